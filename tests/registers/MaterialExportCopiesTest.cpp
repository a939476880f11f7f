// Four copies of the program storing tests of the same materials at once: the per-material file of each register
// that writes one (.Z01 to .Z06) ends holding every test a copy stored, as the table does.
#include <functional>

#include <QSet>
#include <QTextStream>

#include "platform/DelphiFormat.h"
#include "platform/XmlDocument.h"
#include "registers/TAsfalt.h"
#include "registers/TGanryo.h"
#include "registers/TIsiko.h"
#include "registers/TKaisituzai.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTenkazai.h"
#include "support/ProgramCopies.h"
#include "support/ScriptedResponder.h"

#include "RegisterTestSupport.h"

namespace {

namespace x = platform::xml;

// With four roles this makes 4 x 8 = 32 tests per register, the figure expected of the table and
// of the file.
constexpr int kTests = 8; // of each material, per copy
// A role is also a number: testDay uses it to offset the days, and the copy stores it as the test
// value.
const QStringList kRoles{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

// One register with a file, and a store of a test of material on day as the material window makes it (the row,
// then the file).
struct Writer {
    // Returns the base class, so one loop can read tableInfo() of every register, and calls the
    // accessor only when used rather than while kWriters is being initialised.
    std::function<TMaterialRegister &()> reg;
    std::function<void(const QString &material, double day, const QString &value)> store;
};

// Fills the register's current record through fill, then stores it. Clear has to come first, or
// values left from the previous store would go into this one. The date given to PutData is
// formatted from the same day that fill puts into the record.
template <class R, class Fill> void storeTest(R &reg, const QString &material, double day, Fill fill)
{
    reg.Clear();
    fill(reg);
    const QString date = platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), day);
    reg.PutData(material, date);
    // Takes the material but no date: the file covers all tests of a material, which is why
    // several copies end up writing the same one.
    reg.XMLPutData(material);
}

const Writer kWriters[] = {
    {[]() -> TMaterialRegister & { return Asfalt(); },
     [](const QString &m, double d, const QString &v) {
         storeTest(Asfalt(), m, d, [&](TAsfalt &r) {
             r.IAs.IAsKikaku.AsfaltName = m;
             r.IAs.IAsData.Hiduke = d;
             r.IAs.IAsData.Sikenti[0][0] = v;
         });
     }},
    {[]() -> TMaterialRegister & { return Kaisituzai(); },
     [](const QString &m, double d, const QString &v) {
         storeTest(Kaisituzai(), m, d, [&](TKaisituzai &r) {
             r.IKai.IKaikikaku.kaisituName = m;
             r.IKai.IkaiData.Hiduke = d;
             r.IKai.IkaiData.Sikenti[0] = v;
         });
     }},
    {[]() -> TMaterialRegister & { return Tenkazai(); },
     [](const QString &m, double d, const QString &v) {
         storeTest(Tenkazai(), m, d, [&](TTenkazai &r) {
             r.TAll.ITenKikaku.TenkaName = m;
             r.TAll.ItenData.Hiduke = d;
             r.TAll.ItenData.Sikenti[0] = v;
         });
     }},
    {[]() -> TMaterialRegister & { return Isiko(); },
     [](const QString &m, double d, const QString &v) {
         storeTest(Isiko(), m, d, [&](TIsiko &r) {
             r.TAll.IIsikikaku.ISikoName = m;
             r.TAll.IIsiData.Hiduke = d;
             r.TAll.IIsiData.Sikenti[0] = v;
         });
     }},
    {[]() -> TMaterialRegister & { return Ganryo(); },
     [](const QString &m, double d, const QString &v) {
         storeTest(Ganryo(), m, d, [&](TGanryo &r) {
             r.TAll.IGanKikaku.GanryoName = m;
             r.TAll.IGanData.Hiduke = d;
             r.TAll.IGanData.Sikenti[0] = v;
         });
     }},
    {[]() -> TMaterialRegister & { return Sinkotuzai(); },
     [](const QString &m, double d, const QString &v) {
         // Does the steps of storeTest by hand, because PutData of this register takes the
         // record's kubun as a third argument.
         TSinkotuzai &r = Sinkotuzai();
         r.Clear();
         r.TAll.ISinkotuKikaku.SinkotuName = m;
         r.TAll.ISinkotuData.Hiduke = d;
         r.TAll.ISinkotuData.Sikenti[0] = v;
         r.PutData(m, platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), d), r.TAll.ISinkotuKikaku.kubun);
         r.XMLPutData(m);
     }},
};

// The row count further down spells this name out in its SQL condition, so the two must be changed
// together.
const QString kMaterial = QStringLiteral("ASX");

// The test days of copy role: each copy its own days, the same material.
double testDay(const QString &role, int i) { return day("2024/04/01") + role.toInt() * kTests + i; }

// The result contains no blank, which the splitting of the STORED lines into three fields relies
// on.
QString dateOf(double d) { return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), d); }

} // namespace

// One body plays both parts: a process started by programcopies::run takes the first branch,
// stores and returns, while the parent prepares the tables, runs the copies and compares what they
// reported with the table and the file.
TEST_F(RegisterTest, FourCopiesStoringTestsOfOneMaterialKeepEveryTestInItsFile)
{
    if (const auto copy = programcopies::thisCopy()) {
        ScriptedResponder answers;
        answers.answerAllWith(platform::mrOk);
        QTextStream out(stdout);
        // Each copy stores its tests of every register in turn, so that the registers' files are written at once.
        for (int i = 0; i < kTests; ++i) {
            for (const Writer &w : kWriters) {
                // Each role has eight days of its own: role 0 takes 2024/04/01 to 04/08, and role
                // 3 with i = 7 reaches 3 x 8 + 7 = 31 days on, 2024/05/02. No two copies store the
                // same day, so every test must survive as a separate one.
                const double d = testDay(copy->role, i);
                w.store(kMaterial, d, copy->role);
                // Printed only after store has returned, so the parent counts a test as stored
                // once both row and file have been dealt with.
                out << "STORED " << w.reg().tableInfo().extension << ' ' << dateOf(d) << '\n';
                out.flush();
            }
        }
        // Boxes are answered so that a copy cannot hang on one, but any box at all still fails the
        // copy.
        EXPECT_TRUE(answers.shown().empty()) << answers.texts().join(QLatin1Char('\n')).toStdString();
        return;
    }
    // Uses another material name, so these preparatory tests stay out of the counts for ASX.
    for (const Writer &w : kWriters)
        w.store(QStringLiteral("準備"), day("2024/01/01"), QString()); // every table made before the copies start
    const QStringList outputs =
        programcopies::run(kRoles, {QStringLiteral("HaigoDataPath09"), QStringLiteral("HaigoDataPath09FHaigou"),
                                    QStringLiteral("qx09passdata")});

    // Being a set, it counts a day once however often it is reported, so a size of 32 also proves
    // the days distinct.
    QHash<QString, QSet<QString>> stored; // extension -> the days the copies stored
    for (const QString &output : outputs)
        for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (const QStringList f = line.split(QLatin1Char(' ')); f.value(0) == QLatin1String("STORED"))
                stored[f.value(1)].insert(f.value(2));
    for (const Writer &w : kWriters) {
        const TMaterialTableInfo &info = w.reg().tableInfo();
        SCOPED_TRACE(info.extension);
        const QString extension = QLatin1String(info.extension);
        EXPECT_EQ(stored.value(extension).size(), kRoles.size() * kTests);
        EXPECT_EQ(rows(QLatin1String(info.table), QStringLiteral("where ZAIRYONAME = 'ASX'")), kRoles.size() * kTests);
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.load(filePath(kMaterial + extension))) << doc.errorString().toStdString();
        QSet<QString> inFile;
        int tests = 0;
        // Counts elements separately from the set of days: a test written twice would raise tests
        // to 33 while inFile stayed at 32.
        for (QDomElement t = doc.documentElement().firstChildElement(QStringLiteral("試験値")); !t.isNull();
             t = t.nextSiblingElement(QStringLiteral("試験値")), ++tests)
            inFile.insert(x::text(x::child(t, QStringLiteral("試験日"))));
        EXPECT_EQ(tests, kRoles.size() * kTests);
        // The difference names the missing days, which the bare count above cannot tell.
        const QSet<QString> lost = stored.value(extension) - inFile;
        EXPECT_TRUE(lost.isEmpty()) << "tests stored but not in the file: "
                                    << QStringList(lost.cbegin(), lost.cend()).join(QLatin1Char(' ')).toStdString();
    }
}
