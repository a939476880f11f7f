// The generator settings rows of HINKANSIM on a real quality-control database.
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>

#include "HuruiTestSupport.h"
#include "labtests/THinkanSimData.h"
#include "labtests/TfHuruiwakeSikenSim.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "labtests/TfMitudoKyusuiSim.h"
#include "labtests/TfNewHuruiwakesiken.h"
#include "platform/Database.h"

namespace {

using hurui_test::HuruiTest;

// The helpers each work on a new THinkanSimData, so a list that load returns has come through the
// database and not from what an earlier object still held.
class HinkanSimDataTest : public HuruiTest {
protected:
    static QStringList load(int id)
    {
        // Setting the number is the whole load: SimDataList is read straight after it, with no
        // further call.
        THinkanSimData s;
        s.setSikenNum(id);
        EXPECT_EQ(s.SikenNum(), id);
        return s.SimDataList;
    }
    static bool save(int id, const QStringList &items)
    {
        THinkanSimData s;
        // The number goes first because setting it fills SimDataList from the stored row; items
        // assigned before it would be replaced.
        s.setSikenNum(id);
        s.SimDataList = items;
        return s.PutData();
    }
    static int rowCount()
    {
        // Counts the rows of all test numbers together, which lets a test tell an update from a
        // second insert.
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("select count(*) as N from HINKANSIM"));
        db->Query.open();
        return int(db->Query.fieldInteger(QStringLiteral("N")));
    }
};

TEST_F(HinkanSimDataTest, MissingRowLoadsEmptyThenSaveInsertsAndSecondSaveUpdates)
{
    EXPECT_TRUE(load(1003).isEmpty());
    ASSERT_TRUE(save(1003, {QStringLiteral("90_100"), QStringLiteral("名前")}));
    EXPECT_EQ(load(1003), (QStringList{QStringLiteral("90_100"), QStringLiteral("名前")}));
    // The second list is shorter than the first, so the load below also shows that no old item
    // stays behind it.
    ASSERT_TRUE(save(1003, {QStringLiteral("80_90")}));
    EXPECT_EQ(load(1003), QStringList{QStringLiteral("80_90")});
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(HinkanSimDataTest, ItemsKeepTheirPlaces)
{
    // All cases use row 2, so each one overwrites the last. A tab closes each item, which keeps an
    // empty list ("") apart from one empty item (one tab) and keeps empty items at the end. The
    // null strings compare equal to the empty ones that are loaded.
    const QList<QStringList> cases{
        {},
        {QString()},
        {QStringLiteral("1"), QString(), QString(), QStringLiteral("2.55_2.65")},
        {QString(), QStringLiteral("x"), QString()},
    };
    for (const QStringList &items : cases) {
        ASSERT_TRUE(save(2, items));
        EXPECT_EQ(load(2), items) << items.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(HinkanSimDataTest, TooLongSetIsRefusedBeforeAnythingIsStored)
{
    ScriptedResponder responder;
    responder.answer(platform::mrOk);
    // 255 characters and the closing tab make 256, one over the limit of 255. The responder has to
    // exist by now, because the refusal shows a message that needs an answer.
    EXPECT_FALSE(save(1000, {QString(255, QLatin1Char('9'))}));
    EXPECT_EQ(responder.texts(), QStringList{QStringLiteral("設定データが長すぎるため保存できません。")});
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(save(1000, {QString(254, QLatin1Char('9'))})); // with its tab exactly 255
}

QStringList filesBelowRoot()
{
    QStringList files;
    // Hidden and system files are included so that files in dot folders are seen too. Folders
    // themselves are not listed, so a new empty folder goes unnoticed.
    QDirIterator it(testenv::root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Pressing "シミュレーション" in the sieve or density window with each kind of location: the generators look for the
// quality-control database in the network folder, then at the stored location, and only when neither holds it say
// so and set up the documents folder's QX09. The user's database stays in use wherever it is found, and no file is
// made outside the folder of the database in use.
TEST_F(HinkanSimDataTest, GeneratorsKeepTheUsersDatabaseAndSayAnyNewLocation)
{
    // The setting qx09passdata holds the folder, not the file, so the file name is cut off.
    const QString user = GetFileDBName().chopped(QStringLiteral("/QX09.FDB").size());
    // The marker text is item 19 of 21 in the sieve row 1000 and item 6 of 11 in the density row
    // 2. A generator window that shows it has read the user's database; one working on a new
    // database shows an empty name.
    ASSERT_TRUE(save(1000, QStringList(19, QString()) << QStringLiteral("利用者の設定") << QString()));
    ASSERT_TRUE(save(2, {QString(), QString(), QString(), QString(), QString(), QString(), QStringLiteral("利用者の設定"),
                         QString(), QString(), QString(), QString()}));
    const QString docs = testenv::documents() + QStringLiteral("/QX09");
    const QString first = QStringLiteral("データベースのファイルがありません。保存場所を設定してください。");
    const QString second = docs + QStringLiteral("/QX09.FDB") + QStringLiteral("が初期保存場所です。");

    using Folder = std::function<QString(const QString &b)>;
    struct Case {
        const char *what;
        // Functions rather than strings, because the folder b of a case is made only inside the
        // loop.
        Folder net, qc;
        bool docsBlocked;     // a file stands where the documents folder's QX09 would be made
        QStringList says;     // the messages, in order
        QString stored;       // qx09passdata afterwards ("" = as before)
        QString shownName;    // the name the generator window shows
    };
    const Folder none = [](const QString &) { return QString(); };
    const Folder users = [&](const QString &) { return user; };
    const Folder lost = [](const QString &b) { return b + QStringLiteral("/消えた 品管"); };
    const QString blocked = QStringLiteral("初期保存場所を設定できませんでした。「%1」はフォルダではなくファイルです。"
                                          "「保存場所の設定」で品質管理データの保存先を設定してください。")
                                .arg(docs);
    const Case cases[] = {
        {"network folder set and empty", [](const QString &b) {
             // This network folder really exists but holds no database; "/mnt/share" in the other
             // cases is just a path that is never made.
             QDir().mkpath(b + QStringLiteral("/net"));
             return b + QStringLiteral("/net");
         },
         users, false, {}, {}, QStringLiteral("利用者の設定")},
        {"network folder not mounted", [](const QString &b) { return b + QStringLiteral("/mnt/share"); }, users, false, {}, {},
         QStringLiteral("利用者の設定")},
        {"no network folder", none, users, false, {}, {}, QStringLiteral("利用者の設定")},
        {"database nowhere", [](const QString &b) { return b + QStringLiteral("/mnt/share"); }, lost, false,
         {first, second}, docs, QString()},
        {"database nowhere and the documents folder blocked", none, lost, true, {first, second, blocked}, {}, QString()},
    };
    int n = 0;
    for (const bool sieve : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (sieve ? " (sieve)" : " (density)"));
            // The number runs on through both rounds (case1 to case10), so the density round does
            // not meet folders left by the sieve round.
            const QString b = testenv::makeFolder(QStringLiteral("case%1").arg(++n));
            // An earlier case may have set up a database in the documents folder, so the
            // connections are dropped before its files are removed.
            platform::Database::detachAll();
            // What stands at this path may be a folder (after "database nowhere") or a plain file
            // (after the blocked case). Each of the two calls removes one kind and does nothing
            // for the other.
            QDir(docs).removeRecursively();
            QFile::remove(docs);
            if (c.docsBlocked) {
                QFile f(docs);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            }
            // The test window is open on the user's database; the location changes before "シミュレーション".
            WriteSettingString(QStringLiteral("HaigoDataPath09F"), QString());
            WriteSettingString(QStringLiteral("qx09passdata"), user);
            std::unique_ptr<TfNewHuruiwakesiken> huruiWindow;
            std::unique_ptr<TfKotuzaiMitudoKyusui> mitudoWindow;
            if (sieve)
                huruiWindow = std::make_unique<TfNewHuruiwakesiken>();
            else
                mitudoWindow = std::make_unique<TfKotuzaiMitudoKyusui>();
            // Kept in a variable because it is also the value expected afterwards when the case
            // stores no new location.
            const QString qc = c.qc(b);
            WriteSettingString(QStringLiteral("HaigoDataPath09F"), c.net(b));
            WriteSettingString(QStringLiteral("qx09passdata"), qc);
            // Taken after the window is built and c.net has made its folder, so that only files
            // made from the button press onwards count as new.
            const QStringList before = filesBelowRoot();

            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            QString shown;
            if (sieve) {
                huruiWindow->SimWindow()->show(); // what "シミュレーション" does
                shown = huruiWindow->SimWindow()->Edit2->text();
            } else {
                mitudoWindow->Button1->click();
                shown = mitudoWindow->SimWindow()->Edit1->text();
            }
            EXPECT_EQ(r.texts(), c.says);
            const QString now = ReadSettingString(QStringLiteral("qx09passdata"));
            // An empty stored means the setting must still be what the case wrote, even when that
            // folder does not exist, as in the blocked case.
            EXPECT_EQ(now, c.stored.isEmpty() ? qc : c.stored);
            EXPECT_EQ(shown, c.shownName);
            if (!c.stored.isEmpty()) {
                EXPECT_TRUE(QFileInfo::exists(c.stored + QStringLiteral("/QX09.FDB")));
            }
            EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("/QX09.FDB")));
            for (const QString &f : filesBelowRoot()) {
                // New files below .config in the home folder are exempt. The slash added to the
                // folder below keeps a neighbour whose name merely begins the same from passing.
                if (!before.contains(f) && !f.startsWith(testenv::home() + QStringLiteral("/.config"))) {
                    EXPECT_TRUE(f.startsWith(now + QLatin1Char('/'))) << "made outside the database's folder: "
                                                                      << f.toStdString();
                }
            }
        }
    }
}

TEST(MitudoSimRowIdTest, NumberBoxChoosesTheRow)
{
    // Empty text and text that is no number count as 0 and give row 2. A positive number n gives
    // 2000 + n, with blanks around it ignored: " 100 " gives 2100.
    const std::pair<const char *, int> cases[] = {{"0", 2}, {"", 2}, {"abc", 2}, {"1", 2001}, {" 100 ", 2100}};
    for (const auto &[text, id] : cases)
        EXPECT_EQ(MitudoSimRowId(QString::fromUtf8(text)), id) << text;
}

} // namespace
