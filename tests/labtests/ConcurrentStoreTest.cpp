// Two copies of the program storing into the same database files at once, as two PCs of a laboratory do: the
// embedded engine on local files, and the test's own Firebird server. Both copies store the same mix names, project
// codes and aggregate tests (the race of a look-up followed by an insert or update), the same new tests that may
// only be added once, and new rows of the numbered registers (the race for a new number), as fast as they can, over
// several rounds. Afterwards no key is stored twice, no number is given out twice, every write is stored and there
// with what it wrote, and of the new tests each is stored by one copy, the other told that it exists. The copies
// are this test program started again for the same test (support/ProgramCopies), with the parent's settings.
#include <optional>

#include <QSet>
#include <QTextStream>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/TdekiDm.h"
#include "labtests/THurui.h"
#include "labtests/TKouji.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "platform/Database.h"
#include "registers/THotBinHaigoritu.h"
#include "registers/TRyudoRange.h"
#include "registers/TTourokuSiryou.h"
#include "record/RecordTestSupport.h"
#include "support/FirebirdServer.h"
#include "support/ProgramCopies.h"
#include "support/ScriptedResponder.h"

namespace {

constexpr int kRounds = 3;
constexpr int kWrites = 20; // of each kind, per copy and round
constexpr int kKinds = 8;
constexpr double kTestDay = 46000; // the day of the aggregate tests

// The settings the copies share.
const QStringList kSharedSettings{QStringLiteral("qx09passdata"), QStringLiteral("HaigoDataPath09"),
                                  QStringLiteral("HaigoDataPath09FHaigou"), QStringLiteral("DBUserName"),
                                  QStringLiteral("DBPassword")};

// One copy's part: the writes of one round, each outcome on a line of its own: "STORED <kind> <key> <value>" or
// "REPORTED <kind> <key>".
void storeAsCopy(const programcopies::Copy &copy)
{
    const QString role = copy.role, round = QString::number(copy.round);
    TPrintHaigoritu &ph = PrintHaigoritu();

    // The questions and notices the other copy's rows raise: overwrite (Yes), a new test stored meanwhile.
    ScriptedResponder answers;
    answers.answerAllWith(platform::mrYes);
    QTextStream out(stdout);
    // store returns the value stored, or nothing when it was refused with a message.
    auto attempt = [&](const QString &kind, const QString &key, const std::function<std::optional<QString>()> &store) {
        try {
            const std::optional<QString> value = store();
            if (value)
                out << "STORED " << kind << ' ' << key << ' ' << *value << '\n';
            else
                out << "REPORTED " << kind << ' ' << key << '\n';
        } catch (const platform::DatabaseError &e) {
            out << "REPORTED " << kind << ' ' << key << ' ' << e.message().simplified() << '\n';
        }
        out.flush();
    };
    THurui sieve;
    TMitudoKyusuiShiken density;
    for (int i = 0; i < kWrites; ++i) {
        const QString mark = QStringLiteral("%1-%2-%3").arg(role, round).arg(i);
        const QString mix = QStringLiteral("混合物%1").arg(i); // the same names in both copies
        attempt(QStringLiteral("MIX"), mix, [&] {
            ph.PData.KongoubutuName = mark; // the row's name is mix, the record tells whose store it was
            if (!ph.PutData(mix))
                throw platform::DatabaseError(QStringLiteral("not stored"));
            return mark;
        });
        attempt(QStringLiteral("SAMPLE"), QStringLiteral("試料") + mark, [&] {
            TTourokuSiryou s;
            s.Siryoumei = QStringLiteral("試料") + mark;
            s.Kubunmei = QStringLiteral("新規骨材");
            s.PutData();
            return QString::number(s.ID);
        });
        attempt(QStringLiteral("RANGE"), mark, [&] {
            TRyudoRange r;
            r.Clear();
            r.RData[0] = mark;
            r.PutData();
            return QString::number(r.ID());
        });
        attempt(QStringLiteral("HOTBIN"), mark, [&] {
            THotBinHaigoritu h;
            h.Clear();
            h.HData[0] = (role == QLatin1String("A") ? 1000 : 2000) + round.toInt() * 100 + i;
            h.PutData();
            return QString::number(h.ID());
        });
        // The same project codes, sieve tests and density tests in both copies; each row tells whose store it was.
        const QString code = QStringLiteral("K%1").arg(i);
        attempt(QStringLiteral("PROJECT"), code, [&]() -> std::optional<QString> {
            if (!PutKouji(code, mark))
                return std::nullopt;
            return mark;
        });
        const QString sample = QStringLiteral("試料%1").arg(i);
        auto sieveTest = [&](int number) {
            sieve.DBClear();
            sieve.HuData.CODE = code;
            sieve.HuData.Koujimei = mark;
            sieve.HuData.fZairyoName = sample;
            sieve.HuData.PrintName = mark;
            sieve.HuData.fShikenbi = kTestDay + round.toInt();
            sieve.HuData.DNo = number;
        };
        attempt(QStringLiteral("SIEVE"), code + QLatin1Char('/') + sample, [&]() -> std::optional<QString> {
            sieveTest(1);
            if (!sieve.PutData())
                return std::nullopt;
            return mark;
        });
        // A new test only: the copy that comes second is told that the test exists.
        attempt(QStringLiteral("SIEVENEW"), code + QLatin1Char('/') + sample, [&]() -> std::optional<QString> {
            sieveTest(2);
            if (!sieve.PutDataHidukeAll())
                return std::nullopt;
            return mark;
        });
        attempt(QStringLiteral("DENSITY"), code + QLatin1Char('/') + sample, [&]() -> std::optional<QString> {
            density.Clear();
            density.MKData.CODE = code;
            density.MKData.Koujimei = mark;
            density.MKData.fZairyoName = sample;
            density.MKData.PrintName = mark;
            density.MKData.fShikenbi = kTestDay + round.toInt();
            if (!density.PutData())
                return std::nullopt;
            return mark;
        });
    }
}

// Every value of column of table, by key, for the checks; and the number of rows.
QMultiHash<QString, QString> column(const QString &path, const QString &sql)
{
    auto db = CreateDBConnection(path);
    db->Query.setSql(sql);
    db->Query.open();
    QMultiHash<QString, QString> values;
    for (; !db->Query.eof(); db->Query.next())
        values.insert(db->Query.fieldString(QStringLiteral("K")).trimmed(), db->Query.fieldString(QStringLiteral("V")));
    return values;
}

class ConcurrentStore : public RecordTest {
protected:
    void TearDown() override
    {
        RecordTest::TearDown();
        server.stop();
    }

    // Runs the rounds with two copies on the databases the settings name, and checks the tables after each.
    void runRounds()
    {
        dekiDm().CheckAll();
        dekiDm().CheckAllHaigou();
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(round);
            const QStringList outputs =
                programcopies::run({QStringLiteral("A"), QStringLiteral("B")}, kSharedSettings, round);
            checkTables(outputs, round);
        }
    }

    void checkTables(const QStringList &outputs, int round)
    {
        const QString qc = GetFileDBName(), haigou = GetFileDBNameHaigou();
        const QMultiHash<QString, QString> mixes =
            column(haigou, QStringLiteral("select KONGOUBUTUNAME as K, '' as V from HAIGOUDATA"));
        const QMultiHash<QString, QString> samples =
            column(qc, QStringLiteral("select SIRYOUMEI as K, ID as V from SIRYOUMEIDB"));
        const QMultiHash<QString, QString> ranges = column(qc, QStringLiteral("select ID as K, R0 as V from RYUDORANGE"));
        const QMultiHash<QString, QString> hotbins =
            column(qc, QStringLiteral("select ID as K, D00 as V from HOTBINHAIGORITU"));
        const QMultiHash<QString, QString> projects = column(qc, QStringLiteral("select CODE as K, KOJIMEI as V from KOJI"));
        // The tests of this round's day, by project code and sample.
        const QString day = QStringLiteral("cast(SIKENBI as date) = dateadd(%1 day to date '1899-12-30')").arg(kTestDay + round);
        const QMultiHash<QString, QString> sieves = column(
            qc, QStringLiteral("select trim(KOUJIID) || '/' || trim(SIRYOUMEI) as K, PRINTMEI as V "
                               "from KOTUZAIHURUIWAKESIKEN where DNO = 1 and ") + day);
        const QMultiHash<QString, QString> newSieves = column(
            qc, QStringLiteral("select trim(KOUJIID) || '/' || trim(SIRYOUMEI) as K, PRINTMEI as V "
                               "from KOTUZAIHURUIWAKESIKEN where DNO = 2 and ") + day);
        const QMultiHash<QString, QString> densities = column(
            qc, QStringLiteral("select trim(KOUJIID) || '/' || trim(SIRYOUMEI) as K, PRINTMEI as V "
                               "from KOTUZAIMITUDOHIJYUSIKEN where ") + day);
        // No key stored twice, no number given out twice.
        for (const auto *table : {&mixes, &ranges, &hotbins, &projects, &sieves, &newSieves, &densities})
            EXPECT_EQ(QSet<QString>(table->keyBegin(), table->keyEnd()).size(), table->size());
        QSet<QString> sampleIds;
        for (const QString &id : samples)
            sampleIds.insert(id);
        EXPECT_EQ(sampleIds.size(), samples.size());

        // Every write is stored (and there), as the serialised look-up and store promise whatever the other copy
        // does at the same moment; only a new test is stored by one copy, the other told that it exists.
        int lines = 0;
        QMultiHash<QString, QString> newSievesStored;
        for (const QString &output : outputs) {
            for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QStringList f = line.split(QLatin1Char(' '));
                if (f.value(0) != QLatin1String("STORED") && f.value(0) != QLatin1String("REPORTED"))
                    continue;
                ++lines;
                const QString kind = f.value(1), key = f.value(2), value = f.value(3);
                if (kind != QLatin1String("SIEVENEW")) {
                    EXPECT_EQ(f.value(0), QLatin1String("STORED")) << line.toStdString();
                }
                if (f.value(0) != QLatin1String("STORED"))
                    continue;
                if (kind == QLatin1String("MIX"))
                    EXPECT_TRUE(mixes.contains(key)) << line.toStdString();
                else if (kind == QLatin1String("SAMPLE"))
                    EXPECT_EQ(samples.values(key), QStringList{value}) << line.toStdString();
                else if (kind == QLatin1String("RANGE"))
                    EXPECT_EQ(ranges.values(value), QStringList{key}) << line.toStdString();
                else if (kind == QLatin1String("HOTBIN"))
                    EXPECT_EQ(hotbins.values(value).size(), 1) << line.toStdString();
                else if (kind == QLatin1String("PROJECT"))
                    EXPECT_EQ(projects.values(key).size(), 1) << line.toStdString();
                else if (kind == QLatin1String("SIEVE"))
                    EXPECT_EQ(sieves.values(key).size(), 1) << line.toStdString();
                else if (kind == QLatin1String("DENSITY"))
                    EXPECT_EQ(densities.values(key).size(), 1) << line.toStdString();
                else if (kind == QLatin1String("SIEVENEW"))
                    newSievesStored.insert(key, value);
            }
        }
        EXPECT_EQ(lines, 2 * kKinds * kWrites);
        // The new test of each key is stored once, and it is the store the copy was told of.
        EXPECT_EQ(newSievesStored.size(), kWrites);
        for (auto it = newSievesStored.cbegin(); it != newSievesStored.cend(); ++it)
            EXPECT_EQ(newSieves.values(it.key()), QStringList{it.value()}) << it.key().toStdString();
    }

    FirebirdServer server;
};

} // namespace

TEST_F(ConcurrentStore, TwoCopiesOnTheSameLocalFiles)
{
    if (const auto copy = programcopies::thisCopy())
        return storeAsCopy(*copy);
    runRounds();
}

TEST_F(ConcurrentStore, TwoCopiesOnTheSameServer)
{
    if (const auto copy = programcopies::thisCopy())
        return storeAsCopy(*copy);
    const QString why = server.useShared(testenv::makeFolder(QStringLiteral("server")));
    if (!why.isEmpty())
        GTEST_SKIP() << "Firebird server unavailable here: " << why.toStdString();
    WriteSettingString(QStringLiteral("qx09passdata"), server.serverFolder());
    WriteSettingString(QStringLiteral("HaigoDataPath09"), server.serverFolder());
    WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), folder);
    WriteSettingString(QStringLiteral("DBUserName"), server.user());
    WriteSettingString(QStringLiteral("DBPassword"), server.password());
    runRounds();
}
