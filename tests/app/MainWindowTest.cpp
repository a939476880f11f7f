#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "RegisteredStart.h"
#include "app/DataLocationSetup.h"
#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "calc/marshall/TMRsSimData.h"
#include "calc/marshall/TSIM2.h"
#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/SettingsStore.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/FolderEntries.h"
#include "platform/Grid.h"
#include "platform/UnsavedEntries.h"
#include "print/frame/TFormPrint.h"
#include "platform/System.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TPlant.h"
#include "registers/windows/TfFormPlant.h"
#include "core/windows/DropDownComboBox.h"
#include "support/OtherAccount.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/FolderReads.h"
#include "support/ScaleRatio.h"
#include "support/TestScreen.h"

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void TearDown() override { appWindows().FreeAll(); }

    // Starts the program's windows as the program does and shows the main window; the boxes are answered by r.
    TfrmEditTallomere *start()
    {
        appWindows().CreateAtStartup();
        TfrmEditTallomere *w = appWindows().frmEditTallomere();
        w->show();
        return w;
    }

    // A first run answered in full, then a fresh responder for the test's own boxes.
    static TfrmEditTallomere *startRegistered() { return registeredstart::start(); }

    static void choose(TDropDownComboBox *box, const QString &text)
    {
        box->setEditText(text);
        emit box->chosen(text);
    }
};

} // namespace

TEST_F(MainWindowTest, WindowsAreCreatedInTheStartUpOrder)
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    r.window(QStringLiteral("TfFormPlant"), registeredstart::registerFirstPlant);
    appWindows().CreateAll();
    appWindows().frmEditTallomere()->show();
    EXPECT_EQ(TApplicationWindows::StartupOrder().size(), 58);
    EXPECT_EQ(appWindows().createdOrder(), TApplicationWindows::StartupOrder());
    EXPECT_NE(appWindows().FormPrint(), nullptr);
    EXPECT_EQ(appWindows().windowOf(QStringLiteral("TfFormPlant")), static_cast<QWidget *>(appWindows().fFormPlant()));
}

// The program makes only the windows it relies on at start-up; every other window comes at its first use, once,
// and is freed with the rest.
TEST_F(MainWindowTest, OtherWindowsAreMadeAtTheirFirstUse)
{
    EXPECT_EQ(appWindows().FormPrint(), nullptr) << "nothing before the start";
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    r.window(QStringLiteral("TfFormPlant"), registeredstart::registerFirstPlant);
    start();
    const QStringList made = appWindows().createdOrder();
    for (const QString &name : TApplicationWindows::StartupMade())
        EXPECT_TRUE(made.contains(name)) << name.toStdString();
    EXPECT_EQ(made.mid(0, 2), (QStringList{QStringLiteral("TdekiDm"), QStringLiteral("TfrmEditTallomere")}));
    EXPECT_LT(made.size(), TApplicationWindows::StartupOrder().size());
    EXPECT_EQ(appWindows().windowOf(QStringLiteral("TFormKeisanRei")), nullptr);
    TFormPrint *print = appWindows().FormPrint();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(appWindows().FormPrint(), print) << "made once";
    EXPECT_EQ(appWindows().windowOf(QStringLiteral("TFormPrint")), static_cast<QWidget *>(print));
    EXPECT_EQ(appWindows().createdOrder().size(), made.size() + 1);
    // Making the rest adds each missing window once.
    appWindows().CreateAll();
    QStringList sorted = appWindows().createdOrder();
    QStringList all = TApplicationWindows::StartupOrder();
    sorted.sort();
    all.sort();
    EXPECT_EQ(sorted, all);
}

// A network folder that is set but holds no database (empty, or not connected) never moves the user off the
// databases the stored locations hold: no initial location is announced or stored, nothing is made in it.
TEST_F(MainWindowTest, StartUpKeepsTheUsersDatabasesWhenTheNetworkFolderLacksThem)
{
    startRegistered();
    appWindows().FreeAll();
    const QString docs = platform::documentsFolder();
    for (const QString &net : {testenv::makeFolder(QStringLiteral("空の共有")), testenv::root() + QStringLiteral("/mnt/共有")}) {
        SCOPED_TRACE(net.toStdString());
        WriteSettingString(QStringLiteral("HaigoDataPath09F"), net);
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        start();
        for (const QString &text : r.texts())
            EXPECT_FALSE(text.contains(QStringLiteral("初期保存場所"))) << text.toStdString();
        EXPECT_EQ(ReadSettingString(QStringLiteral("qx09passdata")), docs);
        EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), docs);
        EXPECT_TRUE(QDir(net).entryList(QDir::Files).isEmpty());
        appWindows().FreeAll();
    }
}

// A start whose quality-control folder cannot hold its database: the reason is said in the one question of the
// start (with the offer of 各種設定), before anything says that the file will be made, and nothing is made. The
// advice to put the backup in place is given only for a file that is itself damaged.
TEST_F(MainWindowTest, AFolderThatCannotHoldTheDatabaseIsRefusedBeforeItsMakingIsAnnounced)
{
    startRegistered();
    appWindows().FreeAll();
    platform::Database::detachAll();
    // A folder path of 4,060 bytes: too long for the hidden files a making names beside the database file.
    const QString tooLong = testenv::makeFolderOfLength(4060);
    ASSERT_EQ(QFile::encodeName(tooLong).size(), 4060);
    ASSERT_TRUE(QFileInfo(tooLong).isDir());
    const QString colon = testenv::makeFolder(QStringLiteral("データ:2024"));
    const QString file = testenv::root() + QStringLiteral("/データ.txt");
    testenv::writeFile(file, "text");
    const QString damaged = testenv::makeFolder(QStringLiteral("damaged"));
    testenv::writeFile(damaged + QStringLiteral("/QX09.FDB"), QByteArray(64 * 1024, 'x'));
    const struct {
        const char *what;
        QString folder;
        QString says;
    } cases[] = {
        {"a folder whose name holds a colon", colon, QStringLiteral("の名前に「:」（コロン）が含まれているため")},
        {"a file where the folder should be", file, QStringLiteral("はフォルダではなくファイルです。")},
        {"a folder path too long", tooLong, QStringLiteral("はパス（フォルダの名前）が長すぎるため（4060 バイト）")},
        {"a damaged file", damaged, QStringLiteral("はデータベースのファイルではないか、ファイルの先頭が壊れています。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WriteSettingString(QStringLiteral("qx09passdata"), c.folder);
        const QStringList before = QDir(c.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        ScriptedResponder r;
        r.answer(platform::mrNo); // 各種設定を開きますか: no, the program ends
        appWindows().CreateAtStartup();
        EXPECT_TRUE(appWindows().frmEditTallomere()->closeRequested());
        EXPECT_TRUE(r.allAnswered());
        ASSERT_EQ(r.shown().size(), 1u) << r.texts().join(QLatin1Char('|')).toStdString();
        const QString text = r.shown().front().text;
        EXPECT_EQ(r.shown().front().kind, platform::Shown::Question);
        EXPECT_TRUE(text.contains(c.says)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("各種設定で別のデータフォルダを選んでください。"))) << text.toStdString();
        const bool damagedFile = c.folder == damaged;
        EXPECT_EQ(text.contains(QStringLiteral("バックアップ")), damagedFile) << text.toStdString();
        EXPECT_LT(text.size(), 1000) << "a long path is shown by its beginning and its end";
        if (QFileInfo(c.folder).isDir()) {
            EXPECT_EQ(QDir(c.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        }
        appWindows().FreeAll();
    }
}

// A first run (no settings) whose Documents folder already holds a database file it cannot use (left by a run under
// another account, or as the super-user with this home): what is wrong with the file is said, and nothing says
// first that the file will be made.
TEST_F(MainWindowTest, AFirstRunSaysWhatIsWrongWithAFileAlreadyThereWithoutAnnouncingItsMaking)
{
    const QString docs = platform::documentsFolder();
    testenv::writeFile(docs + QStringLiteral("/QX09.FDB"), QByteArray(64 * 1024, 'x'));
    ScriptedResponder r;
    r.answer(platform::mrOk); // 初期保存場所
    r.answer(platform::mrNo); // 各種設定を開きますか: no, the program ends
    appWindows().CreateAtStartup();
    EXPECT_TRUE(appWindows().frmEditTallomere()->closeRequested());
    EXPECT_TRUE(r.allAnswered());
    ASSERT_EQ(r.shown().size(), 2u) << r.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.texts().at(0), docs + QStringLiteral("が初期保存場所です。"));
    EXPECT_TRUE(r.texts().at(1).contains(QStringLiteral("はデータベースのファイルではないか、ファイルの先頭が壊れています。")))
        << r.texts().at(1).toStdString();
    appWindows().FreeAll();
}

// A run as the super-user with an account's home leaves files there that the account cannot write (the super-user's,
// 0660): the account's start names those of the places it looks at and their owner, and nothing else: not its own
// files, not the engine's links to the installed engine, not the super-user's files outside the home, and not a file
// of a data folder that it looks at only by the names of its own files (a mix file: its save says so).
TEST(HomeFilesOfAnotherAccount, TheStartNamesThemAndTheirOwner)
{
    if (!otheraccount::available())
        GTEST_SKIP() << "needs root to play the super-user and an account";
    ASSERT_EQ(::chmod(QFile::encodeName(testenv::root()).constData(), 0711), 0);
    const QString home = testenv::makeFolder(QStringLiteral("home"));
    const QString settings = home + QStringLiteral("/.config/kobrant"), engine = home + QStringLiteral("/.cache/firebird");
    const QString docs = home + QStringLiteral("/Documents"), backups = docs + QStringLiteral("/kobrant-backup");
    const QString elsewhere = testenv::makeFolder(QStringLiteral("elsewhere"));
    for (const QString &folder : {settings, engine, docs, backups})
        ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/lib"), engine + QStringLiteral("/plugins")));
    struct Entry {
        QString path;
        bool named; // in the notice
    };
    const Entry entries[] = {{settings + QStringLiteral("/settings.json"), true},
                             {engine + QStringLiteral("/firebird.conf"), true},
                             {docs + QStringLiteral("/QX09.FDB"), true},
                             {docs + QStringLiteral("/配合1.XGoz"), false},
                             {docs + QStringLiteral("/HAIGOUQX09.FDB"), false},
                             {backups, true},
                             {elsewhere + QStringLiteral("/QX09.FDB"), false}};
    for (const Entry &e : entries)
        if (!QFileInfo(e.path).isDir())
            testenv::writeFile(e.path, "x");
    // Everything of the home is the account's but the entries, the super-user's (0660, a folder 0755); elsewhere
    // stays the super-user's.
    for (const QString &folder : {home, home + QStringLiteral("/.config"), settings, home + QStringLiteral("/.cache"),
                                  engine, docs, docs + QStringLiteral("/HAIGOUQX09.FDB")})
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), otheraccount::kNobody, otheraccount::kNoGroup), 0);
    for (const Entry &e : entries)
        ASSERT_EQ(::chmod(QFile::encodeName(e.path).constData(), QFileInfo(e.path).isDir() ? 0755 : 0660), 0);

    TWrittenPlaces places;
    places.ownFolders = {engine};
    places.named = {settings, settings + QStringLiteral("/settings.json"), docs, docs + QStringLiteral("/QX09.FDB"),
                    docs + QStringLiteral("/HAIGOUQX09.FDB"), backups, elsewhere + QStringLiteral("/QX09.FDB")};
    const QStringList said = otheraccount::run([&] { return QStringList{FilesOfAnotherAccountNotice(home, places)}; });
    ASSERT_EQ(said.size(), 1);
    const QString &notice = said.first();
    EXPECT_TRUE(notice.contains(QStringLiteral("別のアカウント（root）"))) << notice.toStdString();
    for (const Entry &e : entries)
        EXPECT_EQ(notice.contains(QLatin1Char('\n') + e.path + QLatin1Char('\n')), e.named) << e.path.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("plugins"))) << notice.toStdString();
    // The super-user itself (or an account whose files are all its own) is told nothing.
    EXPECT_EQ(FilesOfAnotherAccountNotice(home, places), QString());
}

// The start looks at the places it writes and for its database files by their names, never by listing a data
// folder: it lists none (counted through the file layer, through which the program reads every folder's list), and
// its looks take as long beside 100 files as beside 10,000 (a laboratory's years hold tens of thousands), whatever
// way a listing would come in.
TEST(StartLooks, TheirTimeDoesNotGrowWithTheFilesOfTheDataFolders)
{
    const QString root = testenv::makeFolder(QStringLiteral("lab"));
    const auto prepare = [&](int size) {
        const QString folder = root + QStringLiteral("/%1").arg(size);
        if (!QDir(folder).exists()) {
            QDir().mkpath(folder);
            for (int i = 0; i < size; ++i)
                testenv::writeFile(folder + QStringLiteral("/配合%1.XGoz").arg(i), "x");
        }
        for (const char *setting : {"qx09passdata", "HaigoDataPath09", "qx09backpassdata"})
            WriteSettingString(QString::fromLatin1(setting), folder);
        WriteSettingString(QStringLiteral("NetPassSelect"), QStringLiteral("0"));
    };
    // The looks of a start, twenty times over, and the listings they made (the settings saved between them list
    // their own folder once).
    quint64 listed = 0;
    const auto run = [&](int size) {
        const QString folder = root + QStringLiteral("/%1").arg(size);
        const quint64 before = platform::folderListings();
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(FilesOfAnotherAccountNotice(QDir::homePath(), PlacesTheProgramWrites()), QString());
            EXPECT_FALSE(CheckFileDBExists(folder, dbkQuality));
        }
        listed += platform::folderListings() - before;
    };
    // The folder entries they read, in whatever way a listing came in, do not grow with the folder.
    const testenv::Counted entries = testenv::countedGrowth(prepare, run, testenv::folderEntriesRead, 100, 10000);
    EXPECT_TRUE(entries.constant()) << entries;
    // Nor does their processor time: 0.5 to 1.03 measured. One listing of the folder among them makes the larger
    // take 8.4 to 11.7 times as long; a listing in every look far more. The bound leaves room both ways.
    EXPECT_LT(testenv::timeRatio(prepare, run, 100, 10000, 9), 3.0);
    EXPECT_EQ(listed, 0u);
}

TEST_F(MainWindowTest, FirstRunSetsUpLocationsDatabasesDefaultsAndThePlant)
{
    const QString docs = platform::documentsFolder();
    const QString backup = DefaultBackupFolder();
    {
        ScriptedResponder r;
        for (int i = 0; i < 7; ++i)
            r.answer(platform::mrOk);
        r.window(QStringLiteral("TfFormPlant"), registeredstart::registerFirstPlant);
        r.answer(platform::mrOk);
        TfrmEditTallomere *w = start();
        EXPECT_TRUE(r.allAnswered());
        const QStringList expected = {
            docs + QStringLiteral("が初期保存場所です。"),
            QStringLiteral("データベースのファイルを作成します。\n") + docs + QStringLiteral("/QX09.FDB"),
            docs + QStringLiteral("が初期保存場所です。"),
            QStringLiteral("データベースのファイルを作成します。\n") + docs + QStringLiteral("/HAIGOUQX09.FDB"),
            QStringLiteral("バックアップの保存場所が指定されていません。保存場所を設定してください。"),
            backup + QStringLiteral("が初期保存場所です。"),
            QStringLiteral("まず最初にプラントの登録を行います。"),
            QStringLiteral("次にアスファルト等,使用する材料を登録してください。\nメニューの「データ→材料」から登録することができます。"),
        };
        EXPECT_EQ(r.texts(), expected);
        EXPECT_EQ(r.shown().at(7).windowClass, QStringLiteral("TfFormPlant"));
        EXPECT_EQ(r.shown().at(8).caption, QStringLiteral("データの作成"));
        EXPECT_EQ(ReadSettingString(QStringLiteral("qx09passdata")), docs);
        EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), docs);
        EXPECT_EQ(ReadSettingString(QStringLiteral("qx09backpassdata")), backup);
        EXPECT_TRUE(QFileInfo(backup).isDir() && QFileInfo(backup).isWritable());
        EXPECT_TRUE(QFileInfo::exists(docs + QStringLiteral("/QX09.FDB")));
        EXPECT_TRUE(QFileInfo::exists(docs + QStringLiteral("/HAIGOUQX09.FDB")));
        const std::pair<const char *, QString> defaults[] = {
            {"NetPassSelect", QStringLiteral("0")},
            {"HAIGOUKAISYAFONTSIZE", QStringLiteral("13")},
            {"HaigouKeijyouPrint", QStringLiteral("False")},
            {"BrevantoHidukeSet", QStringLiteral("0")},
            {"GOUKAKUPLANTNAMECHECK", QStringLiteral("False")},
            {"SeirekiHyouki", QStringLiteral("0")},
            {"SaisyuGenbaKetaList", QStringLiteral("2\t2\t2\t2\t2\t2\t2\t2\t")},
            {"SaisyuGenbaKetaListShinzaiTenkazai", QStringLiteral("2\t2\t2\t2\t2\t2\t2\t2\t")},
            {"HaigouHyoushiInkanSokuteiBottom", QStringLiteral("26.5")},
            {"FormKotuSentakuShow", QStringLiteral("false")},
        };
        for (const auto &[name, value] : defaults)
            EXPECT_EQ(ReadSettingString(QString::fromLatin1(name)), value) << name;
        EXPECT_EQ(PrintHaigoritu().PData.Plant.PlantName.str(), registeredstart::kPlant);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("総括表：") + registeredstart::kPlant + QStringLiteral(":.Goz"));
        EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Edit35"))->text(), QStringLiteral("1500"));
        EXPECT_FALSE(w->closeRequested());
    }
    appWindows().FreeAll();

    // The second start asks nothing and creates nothing.
    ScriptedResponder r;
    TfrmEditTallomere *w = start();
    EXPECT_TRUE(r.shown().empty()) << r.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("総括表：") + registeredstart::kPlant + QStringLiteral(":.Goz"));
}

TEST_F(MainWindowTest, CancelledPlantRegistrationEndsTheProgram)
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    r.window(QStringLiteral("TfFormPlant"), [](QWidget *) { return platform::mrCancel; });
    TfrmEditTallomere *w = start();
    EXPECT_TRUE(w->closeRequested());
    EXPECT_EQ(r.texts().last(),
              QStringLiteral("次にアスファルト等,使用する材料を登録してください。\nメニューの「データ→材料」から登録することができます。"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MainWindowTest, SaveReopenSaveUnderANewNameAndDelete)
{
    // These saves leave the quality-control product alone.
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    TfrmEditTallomere *w = startRegistered();
    TIPData &d = PrintHaigoritu().PData;
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    d.AsKikaku.Kikakuti[0][0] = QStringLiteral("60_80");
    d.AsData.Sikenti[0][0] = QStringLiteral("68");
    d.SinkotuKikaku[0].SinkotuName = QStringLiteral("6号砕石");
    w->CopyGozaiToForm();
    EXPECT_EQ(w->Ad(1)->cells(1, 1), QStringLiteral("60_80"));
    EXPECT_EQ(w->Ad(1)->cells(1, 3), QStringLiteral("68"));
    EXPECT_EQ(w->Ad(5)->cells(0, 2), QStringLiteral("6号砕石"));

    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    name->setEditText(QStringLiteral("密粒度13"));
    w->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("密粒度アスコン"));
    w->findChild<QLineEdit *>(QStringLiteral("Edit3"))->setText(QStringLiteral("2024/04/01"));
    w->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("一行目\n二行目\n三行目"));
    w->findChild<QCheckBox *>(QStringLiteral("CheckBox4"))->setChecked(true);
    w->findChild<QLineEdit *>(QStringLiteral("Edit16"))->setText(QStringLiteral("3000"));
    w->Ad(12)->setCells(1, 2, QStringLiteral(" 5.4 "));

    ScriptedResponder r;
    w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    EXPECT_TRUE(r.shown().empty()) << r.texts().join(QLatin1Char('|')).toStdString();
    const QString file = GetMixDataFolder() + QStringLiteral("密粒度13.XGoz");
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(d.KongoubutuName.str(), QStringLiteral("密粒度13"));
    EXPECT_EQ(d.IMrsseijo.Situnai[0].str(), QStringLiteral("5.4"));
    EXPECT_EQ(d.IExtraSpace2.str(), QStringLiteral("一行目\r二行目\r三行目\r"));

    // Save under a new name keeps the old file.
    r.answer(platform::mrOk, QStringLiteral("密粒度13改"));
    w->findChild<QAction *>(QStringLiteral("C1"))->trigger();
    EXPECT_EQ(name->currentText(), QStringLiteral("密粒度13改"));
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(":密粒度13改.Goz"))) << w->windowTitle().toStdString();
    EXPECT_TRUE(QFileInfo::exists(GetMixDataFolder() + QStringLiteral("密粒度13改.XGoz")));
    EXPECT_TRUE(QFileInfo::exists(file));

    // A new design, then the first mix reopened from the list: the window and the record agree again.
    w->findChild<QAction *>(QStringLiteral("U1"))->trigger();
    EXPECT_TRUE(d.AsKikaku.AsfaltName.isEmpty());
    EXPECT_EQ(w->Ad(1)->cells(1, 3), QString());
    w->findChild<QCheckBox *>(QStringLiteral("CheckBox11"))->setChecked(true);
    w->ComboBox1DropDown();
    EXPECT_GE(name->findText(QStringLiteral("密粒度13")), 0);
    r.answer(platform::mrOk); // opened, the asphalt without a test date is refused by its register
    choose(name, QStringLiteral("密粒度13"));
    EXPECT_EQ(r.texts().last(), QStringLiteral("試験日を入力してください。"));
    EXPECT_EQ(d.AsKikaku.AsfaltName.str(), QStringLiteral("ストアス60-80"));
    EXPECT_EQ(w->Ad(1)->cells(1, 3), QStringLiteral("68"));
    EXPECT_EQ(w->Ad(5)->cells(0, 2), QStringLiteral("6号砕石"));
    EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("密粒度アスコン"));
    // Whatever the file gave back, the window shows the record.
    EXPECT_EQ(w->Ad(12)->cells(1, 2), d.IMrsseijo.Situnai[0].str());
    EXPECT_EQ(w->findChild<QCheckBox *>(QStringLiteral("CheckBox4"))->isChecked(), d.IWheelTrackingSikenCheck);
    EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Edit16"))->text(), d.IWheelTracking_DoutekiAnteido.str());
    EXPECT_EQ(w->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText(),
              d.IExtraSpace2.str().replace(QLatin1Char('\r'), QLatin1Char('\n')).chopped(d.IExtraSpace2.isEmpty() ? 0 : 1));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("総括表：") + registeredstart::kPlant + QStringLiteral(":密粒度13.Goz"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("OMA_Saiyomitudo")), QStringLiteral("false"));

    // Delete asks first, naming the mix whose file it deletes; No keeps the file and the mix, Yes removes it, says
    // so, and the window no longer shows the deleted mix as the open one: a new mix takes its place.
    r.answer(platform::mrNo);
    w->findChild<QAction *>(QStringLiteral("D2"))->trigger();
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(d.AsKikaku.AsfaltName.str(), QStringLiteral("ストアス60-80"));
    r.answer(platform::mrYes).answer(platform::mrOk);
    w->findChild<QAction *>(QStringLiteral("D2"))->trigger();
    EXPECT_FALSE(QFileInfo::exists(file));
    const QStringList asked = r.texts().mid(r.texts().size() - 3);
    ASSERT_EQ(asked.size(), 3);
    for (int i : {0, 1}) {
        EXPECT_TRUE(asked[i].startsWith(QStringLiteral("現在のデータを削除しますか？"))) << asked[i].toStdString();
        EXPECT_TRUE(asked[i].contains(QStringLiteral("「密粒度13」"))) << asked[i].toStdString();
    }
    EXPECT_EQ(asked[2], QStringLiteral("ファイルは削除されました。"));
    EXPECT_TRUE(d.KongoubutuName.isEmpty());
    EXPECT_TRUE(d.AsKikaku.AsfaltName.isEmpty());
    EXPECT_TRUE(name->currentText().isEmpty());
    EXPECT_FALSE(w->windowTitle().contains(QStringLiteral("密粒度13"))) << w->windowTitle().toStdString();
    EXPECT_FALSE(w->IsModified());
}

TEST_F(MainWindowTest, SaveIsRefusedInTheOrderOfItsTests)
{
    // These saves leave the quality-control product alone.
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    TfrmEditTallomere *w = startRegistered();
    TIPData &d = PrintHaigoritu().PData;
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);

    d.Plant.PlantName.clear();
    name->setEditText(QString());
    w->BitBtn2Click();
    EXPECT_EQ(r.texts().last(), QStringLiteral("プラント情報を登録して下さい"));

    d.Plant.PlantName = registeredstart::kPlant;
    w->BitBtn2Click();
    EXPECT_EQ(r.texts().last(), QStringLiteral("混合物名を入力して下さい"));

    name->setEditText(QStringLiteral("多材料"));
    for (int i = 0; i < 7; ++i)
        d.SinkotuKikaku[i].SinkotuName = QStringLiteral("骨材%1").arg(i);
    for (int i = 0; i < 3; ++i)
        d.GanryoKikaku[i].GanryoName = QStringLiteral("顔料%1").arg(i);
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス");
    EXPECT_EQ(w->KotuzaiCount(), 11);
    w->BitBtn2Click();
    EXPECT_EQ(r.texts().last(), QStringLiteral("組付する材料は10個迄です"));
    EXPECT_FALSE(QFileInfo::exists(GetMixDataFolder() + QStringLiteral("多材料.XGoz")));

    d.GanryoKikaku[2].GanryoName.clear();
    const int before = static_cast<int>(r.shown().size());
    w->BitBtn2Click();
    EXPECT_EQ(static_cast<int>(r.shown().size()), before);
    EXPECT_TRUE(QFileInfo::exists(GetMixDataFolder() + QStringLiteral("多材料.XGoz")));
}

TEST_F(MainWindowTest, OpeningByPlantClearsTheRecordFirst)
{
    TfrmEditTallomere *w = startRegistered();
    TIPData &d = PrintHaigoritu().PData;
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    // Mix B without asphalt, then mix A with one.
    name->setEditText(QStringLiteral("配合B"));
    w->BitBtn2Click();
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス");
    w->CopyGozaiToForm();
    name->setEditText(QStringLiteral("配合A"));
    w->BitBtn2Click();
    ASSERT_EQ(d.AsKikaku.AsfaltName.str(), QStringLiteral("ストアス"));

    r.window(QStringLiteral("TfPlantBetuDataForm"), [](QWidget *window) {
        auto *list = window->findChild<QListWidget *>(QStringLiteral("ListBox1"));
        const auto items = list->findItems(QStringLiteral("配合B"), Qt::MatchExactly);
        if (items.isEmpty())
            return int(platform::mrCancel);
        list->setCurrentItem(items.first());
        return int(platform::mrOk);
    });
    w->findChild<QAction *>(QStringLiteral("O4"))->trigger();
    EXPECT_EQ(name->currentText(), QStringLiteral("配合B"));
    EXPECT_TRUE(d.AsKikaku.AsfaltName.isEmpty());
    EXPECT_EQ(w->Ad(10)->colCount(), 2);
}

TEST_F(MainWindowTest, RefusedNamesAreNeverActedOn)
{
    TfrmEditTallomere *w = startRegistered();
    TIPData &d = PrintHaigoritu().PData;
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    name->setEditText(QStringLiteral("正規"));
    w->BitBtn2Click();

    // A file beside the data folder that a name with ".." would reach.
    const QString outside = QFileInfo(GetMixDataFolder()).absolutePath() + QStringLiteral("/../victim.XGoz");
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    name->setEditText(QStringLiteral("../victim"));
    w->D2Click();
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_EQ(r.texts().last(), RefusedMixNameMessage());

    name->setEditText(QStringLiteral("正規"));
    r.answer(platform::mrOk, QStringLiteral("sub/name"));
    w->C1Click();
    EXPECT_EQ(d.KongoubutuName.str(), QStringLiteral("正規"));
    EXPECT_EQ(name->currentText(), QStringLiteral("正規"));
    EXPECT_EQ(r.texts().last(), RefusedMixNameMessage());
}

TEST_F(MainWindowTest, ActivationPutsBackTheStandardKikakuAndThePlant)
{
    TfrmEditTallomere *w = startRegistered();
    auto *ryudo = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox3"));
    auto *plant = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox2"));
    ryudo->setEditText(QStringLiteral("  "));
    plant->setEditText(QString());
    w->FormActivate();
    EXPECT_EQ(ryudo->currentText(), QStringLiteral("[0]標準"));
    EXPECT_EQ(plant->currentText(), registeredstart::kPlant);
}

TEST_F(MainWindowTest, FormClearShowsTitlesAndTheStandardMixtureKikaku)
{
    TfrmEditTallomere *w = startRegistered();
    w->FormClear();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("総括表"));
    for (int n = 1; n <= 9; ++n)
        for (int r = 2; r < w->Ad(n)->rowCount(); ++r)
            for (int c = w->Ad(n)->fixedCols(); c < w->Ad(n)->colCount(); ++c)
                ASSERT_TRUE(w->Ad(n)->cells(c, r).isEmpty()) << "Ad" << n << " " << c << "," << r;
    EXPECT_EQ(w->Ad(5)->cells(0, 0), QStringLiteral("材料名"));
    EXPECT_EQ(w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox4"))->currentText(),
              QStringLiteral("[0]標準"));
}

TEST_F(MainWindowTest, SaveUnderANewNameKeepsTheSimulationSettings)
{
    TfrmEditTallomere *w = startRegistered();
    PrintHaigoritu().PData.KongoubutuName = QStringLiteral("旧配合");
    const QString old = QStringLiteral("旧配合");
    TMRsSimData store;
    store.MrsSim.IKuchu_R[0] = QStringLiteral("1180_1200");
    ASSERT_TRUE(store.PutData(old));
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    r.answer(platform::mrOk, QStringLiteral("新しい配合"));
    w->C1Click();
    ASSERT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), QStringLiteral("新しい配合"));
    TMRsSimData copy;
    ASSERT_TRUE(copy.CheckData(QStringLiteral("新しい配合")));
    copy.GetData(QStringLiteral("新しい配合"));
    EXPECT_EQ(copy.MrsSim.IKuchu_R[0].str(), QStringLiteral("1180_1200"));
    EXPECT_TRUE(copy.CheckData(old));
    // The chart method's table: the old name has no row, so the new one gets the mix's defaults.
    TSIM2 sim2;
    QStringList names;
    sim2.MakeList(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("新しい配合")});
}

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The mix file of name as another copy of the program writes it: the record read back, one print name changed.
void writeFromAnotherCopy(const QString &name, const QString &printName)
{
    TPrintHaigoritu other;
    other.PData = PrintHaigoritu().PData;
    other.PData.KongoubutuName = name;
    other.PData.PrintMei1 = printName;
    other.PutDataXML(name);
}

QString printNameInFile(const QString &name)
{
    TPrintHaigoritu reader;
    reader.DataClear();
    reader.GetDataXML(name);
    return reader.PData.PrintMei1.str();
}

const QStringList kSaveChoices{QStringLiteral("保存"), QStringLiteral("破棄"), QStringLiteral("キャンセル")};

// The question every window asks before changed entries of the named mix are dropped.
QString saveQuestion(const QString &mix) { return platform::UnsavedEntries::SaveQuestion(mix); }

} // namespace

TEST_F(MainWindowTest, ClosingWithUnsavedChangesAsksToSave)
{
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    TfrmEditTallomere *w = startRegistered();
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    auto *print1 = w->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    const QString file = GetMixDataFolder() + QStringLiteral("密粒度13.XGoz");
    {
        ScriptedResponder r;
        name->setEditText(QStringLiteral("密粒度13"));
        w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        ASSERT_TRUE(QFileInfo::exists(file));
        EXPECT_TRUE(r.shown().empty()) << r.texts().join(QLatin1Char('|')).toStdString();
    }
    const QByteArray saved = fileBytes(file);

    // Nothing changed since the save: the menu's 閉じる and the close box close at once.
    for (const bool closeBox : {false, true}) {
        ScriptedResponder none;
        if (closeBox)
            testscreen::pressCloseBox(w);
        else
            w->findChild<QAction *>(QStringLiteral("C2"))->trigger();
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(none.shown().empty());
        w->show();
    }

    struct Case {
        const char *what;
        bool closeBox;
        int answer;
        bool closes;
        bool fileChanged;
    };
    const Case cases[] = {
        {"キャンセル from the menu", false, platform::mrCancel, false, false},
        {"キャンセル from the close box", true, platform::mrCancel, false, false},
        {"保存しない", true, platform::mrNo, true, false},
        {"保存", false, platform::mrYes, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(w->isVisible());
        print1->setFocus();
        print1->end(false);
        QTest::keyClicks(print1, QStringLiteral("B"));
        const QString typed = print1->text();
        ScriptedResponder r;
        r.answer(c.answer);
        if (c.closeBox)
            testscreen::pressCloseBox(w);
        else
            w->findChild<QAction *>(QStringLiteral("C2"))->trigger();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].text, saveQuestion(QStringLiteral("密粒度13")));
        EXPECT_EQ(r.shown()[0].buttonTexts, kSaveChoices);
        EXPECT_EQ(w->isVisible(), !c.closes);
        EXPECT_EQ(fileBytes(file) != saved, c.fileChanged);
        if (c.fileChanged) {
            EXPECT_EQ(printNameInFile(QStringLiteral("密粒度13")), typed);
        }
        EXPECT_EQ(print1->text(), typed) << "the window keeps what was typed";
        if (c.closes)
            w->show();
    }

    // The end by a signal asks nothing, whatever is unsaved.
    QTest::keyClicks(print1, QStringLiteral("C"));
    ScriptedResponder none;
    platform::Dialogs::setEnding();
    w->close();
    platform::Dialogs::setEnding(false);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(none.shown().empty());
}

// 名前を変えて保存 checks the mix as 保存 does: a refused check saves nothing and keeps the name; a check passed
// saves what the window shows under the new name, which the title then names.
TEST_F(MainWindowTest, SaveUnderANewNameSavesWhatTheWindowShowsOrNothing)
{
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    TfrmEditTallomere *w = startRegistered();
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    auto *print1 = w->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *date = w->findChild<QLineEdit *>(QStringLiteral("Edit3"));
    name->setEditText(QStringLiteral("密粒度13"));
    print1->setText(QStringLiteral("一版"));
    {
        ScriptedResponder none;
        w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        ASSERT_TRUE(none.shown().empty()) << none.texts().join(QLatin1Char('|')).toStdString();
    }
    const QString renamed = GetMixDataFolder() + QStringLiteral("密粒度13改.XGoz");
    print1->setText(QStringLiteral("二版"));
    date->setText(QStringLiteral("2024/13/45"));

    const QString title = w->windowTitle();
    ScriptedResponder r;
    r.answer(platform::mrOk, QStringLiteral("密粒度13改")).answer(platform::mrOk);
    w->findChild<QAction *>(QStringLiteral("C1"))->trigger();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.texts().last(), QStringLiteral("正しい日付を入力して下さい"));
    EXPECT_FALSE(QFileInfo::exists(renamed)) << "nothing saved";
    EXPECT_EQ(name->currentText(), QStringLiteral("密粒度13"));
    EXPECT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), QStringLiteral("密粒度13"));
    EXPECT_EQ(w->windowTitle(), title);

    date->setText(QStringLiteral("2024/04/01"));
    r.answer(platform::mrOk, QStringLiteral("密粒度13改"));
    w->findChild<QAction *>(QStringLiteral("C1"))->trigger();
    EXPECT_TRUE(r.allAnswered());
    ASSERT_TRUE(QFileInfo::exists(renamed));
    EXPECT_EQ(printNameInFile(QStringLiteral("密粒度13改")), QStringLiteral("二版"));
    EXPECT_EQ(printNameInFile(QStringLiteral("密粒度13")), QStringLiteral("一版"));
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(":密粒度13改.Goz"))) << w->windowTitle().toStdString();
    EXPECT_FALSE(w->IsModified());
}

// 新規作成, the two open commands and a mix picked from the name list leave a mix with unsaved changes only as the
// close does: they ask whether to save the mix, naming it; キャンセル keeps the mix and does nothing more, 保存しない goes on, 保存 saves
// first (under the name the mix had before a pick), and a save that is refused or fails stops the command.
TEST_F(MainWindowTest, NewAndOpenAskBeforeLeavingUnsavedChanges)
{
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    TfrmEditTallomere *w = startRegistered();
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    auto *print1 = w->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *date = w->findChild<QLineEdit *>(QStringLiteral("Edit3"));
    const QString fileA = GetMixDataFolder() + QStringLiteral("配合A.XGoz");
    {
        ScriptedResponder none;
        name->setEditText(QStringLiteral("配合B"));
        print1->setText(QStringLiteral("B版"));
        w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        ASSERT_TRUE(none.shown().empty()) << none.texts().join(QLatin1Char('|')).toStdString();
    }
    const auto pickB = [](QWidget *window) {
        auto *list = window->findChild<QListWidget *>(QStringLiteral("ListBox1"));
        const auto items = list->findItems(QStringLiteral("配合B"), Qt::MatchExactly);
        if (items.isEmpty())
            return int(platform::mrCancel);
        list->setCurrentItem(items.first());
        return int(platform::mrOk);
    };
    struct Command {
        const char *action; // nullptr: 配合B picked from the name list's drop-down with the keys
        const char *window; // the window the command shows once it goes on; nullptr for none
        QString leftFor;    // the mix shown once the command has gone on
    };
    const Command commands[] = {
        {"U1", nullptr, QString()},
        {"O3", "TplOpenDialog", QStringLiteral("配合B")},
        {"O4", "TfPlantBetuDataForm", QStringLiteral("配合B")},
        {nullptr, nullptr, QStringLiteral("配合B")},
    };
    enum Save { None, Saved, Refused, Failed };
    struct Answer {
        const char *what;
        int answer;
        Save save;
    };
    const Answer answers[] = {
        {"キャンセル", platform::mrCancel, None},
        {"保存しない", platform::mrNo, None},
        {"保存", platform::mrYes, Saved},
        {"保存, refused", platform::mrYes, Refused},
        {"保存, failing", platform::mrYes, Failed},
    };
    for (const Command &c : commands) {
        for (const Answer &a : answers) {
            SCOPED_TRACE(std::string(c.action ? c.action : "name list") + " " + a.what);
            {
                // The mix A saved, then typed into.
                ScriptedResponder none;
                if (w->IsModified())
                    none.answer(platform::mrNo); // 保存しない: the mix left by the case before
                if (QFileInfo::exists(fileA))
                    none.answer(platform::mrYes); // 上書き: the new mix goes over the file of the case before
                w->findChild<QAction *>(QStringLiteral("U1"))->trigger();
                name->setEditText(QStringLiteral("配合A"));
                print1->setText(QStringLiteral("保存済み"));
                w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
                ASSERT_TRUE(none.allAnswered());
            }
            print1->setFocus();
            print1->end(false);
            QTest::keyClicks(print1, QStringLiteral("Z"));
            ASSERT_TRUE(w->IsModified());
            if (a.save == Refused)
                date->setText(QStringLiteral("2024/13/45"));
            if (!c.action) {
                // The list drops down (and is filled) while the data folder is still there.
                QTest::keyClick(name, Qt::Key_Down, Qt::AltModifier);
                ASSERT_TRUE(name->view()->isVisible());
                name->view()->setCurrentIndex(
                    name->model()->index(name->findText(QStringLiteral("配合B"), Qt::MatchExactly), 0));
                ASSERT_TRUE(name->view()->currentIndex().isValid());
            }
            QString folder = GetMixDataFolder();
            folder.chop(1);
            if (a.save == Failed) {
                ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".away")));
            }

            ScriptedResponder r;
            r.answer(a.answer);
            const bool goesOn = a.answer == platform::mrNo || a.save == Saved;
            if (a.save == Refused || a.save == Failed)
                r.answer(platform::mrOk); // the refusal or the failure
            if (goesOn && c.window)
                r.window(QString::fromLatin1(c.window), pickB);
            if (c.action)
                w->findChild<QAction *>(QString::fromLatin1(c.action))->trigger();
            else
                QTest::keyClick(name->view(), Qt::Key_Return);
            if (a.save == Failed) {
                ASSERT_TRUE(QDir().rename(folder + QStringLiteral(".away"), folder));
            }
            date->clear();

            EXPECT_TRUE(r.allAnswered());
            ASSERT_FALSE(r.shown().empty());
            EXPECT_EQ(r.shown()[0].text, (c.action ? QString() : QStringLiteral("混合物「配合B」を開きます。\n")) +
                                             saveQuestion(QStringLiteral("配合A")));
            EXPECT_EQ(r.shown()[0].buttonTexts, kSaveChoices);
            if (a.save == Failed) {
                EXPECT_EQ(r.shown().back().kind, platform::Shown::Error);
            }
            EXPECT_EQ(printNameInFile(QStringLiteral("配合A")),
                      a.save == Saved ? QStringLiteral("保存済みZ") : QStringLiteral("保存済み"));
            EXPECT_TRUE(QFileInfo::exists(fileA));
            if (goesOn) {
                EXPECT_EQ(name->currentText(), c.leftFor);
                EXPECT_FALSE(w->IsModified());
            } else {
                EXPECT_EQ(name->currentText(), QStringLiteral("配合A"));
                EXPECT_EQ(print1->text(), QStringLiteral("保存済みZ")) << "the typed text stays";
                EXPECT_TRUE(w->IsModified());
            }
        }
    }
}

// The mix-name box opens a mix only when another one is picked from its list, asking once before unsaved changes
// are left. Its list dropped down and closed, or the mix shown picked again, asks nothing and keeps the changes; a
// name typed into it and the 保存 button save under that name, asking before another mix's file is replaced.
TEST_F(MainWindowTest, TheNameBoxAsksOnceAndOnlyWhenAnotherMixIsPicked)
{
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    TfrmEditTallomere *w = startRegistered();
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    auto *print1 = w->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *save = w->findChild<QPushButton *>(QStringLiteral("BitBtn2"));
    const QString fileB = GetMixDataFolder() + QStringLiteral("配合B.XGoz");
    {
        ScriptedResponder none;
        for (const QString &mix : {QStringLiteral("配合B"), QStringLiteral("配合A")}) {
            name->setEditText(mix);
            print1->setText(mix + QStringLiteral("版"));
            save->click();
        }
        ASSERT_TRUE(none.shown().empty()) << none.texts().join(QLatin1Char('|')).toStdString();
    }
    const QByteArray savedB = fileBytes(fileB);
    print1->setFocus();
    print1->end(false);
    QTest::keyClicks(print1, QStringLiteral("Z"));
    ASSERT_TRUE(w->IsModified());
    // The box's own signal for a pick, also sent where nobody picked (typing that ends on a listed name, the list
    // dropping down): each part below sees it at least once.
    int activations = 0;
    QObject::connect(name, &QComboBox::activated, w, [&activations] { ++activations; });
    const auto pickFromList = [name](const QString &mix) {
        name->lineEdit()->setFocus();
        QTest::keyClick(name, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(name->view()->isVisible());
        name->view()->setCurrentIndex(name->model()->index(name->findText(mix, Qt::MatchExactly), 0));
        ASSERT_TRUE(name->view()->currentIndex().isValid());
        QTest::keyClick(name->view(), Qt::Key_Return);
    };

    {
        ScriptedResponder none;
        name->lineEdit()->setFocus();
        QTest::keyClick(name, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(name->view()->isVisible());
        QTest::keyClick(name->view(), Qt::Key_Escape);
        pickFromList(QStringLiteral("配合A"));
        print1->setFocus();
        EXPECT_GE(activations, 1);
        EXPECT_TRUE(none.shown().empty()) << none.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(name->currentText(), QStringLiteral("配合A"));
        EXPECT_EQ(print1->text(), QStringLiteral("配合A版Z"));
        EXPECT_TRUE(w->IsModified());
    }
    {
        ScriptedResponder r;
        r.answer(platform::mrCancel);
        name->lineEdit()->setFocus();
        name->lineEdit()->selectAll();
        for (const QChar ch : QStringLiteral("配合B"))
            QTest::sendKeyEvent(QTest::Click, name->lineEdit(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        ASSERT_EQ(name->currentText(), QStringLiteral("配合B"));
        activations = 0;
        // The press moves the focus to the button, as the window system does, before the click.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        save->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_EQ(activations, 0) << "leaving the box is no pick";
        EXPECT_TRUE(r.allAnswered());
        ASSERT_EQ(r.shown().size(), 1u) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(r.texts()[0].startsWith(QStringLiteral("合材データ「配合B」のファイルは既にあります。")))
            << r.texts()[0].toStdString();
        EXPECT_EQ(fileBytes(fileB), savedB);
        EXPECT_EQ(name->currentText(), QStringLiteral("配合B"));
        EXPECT_EQ(print1->text(), QStringLiteral("配合A版Z"));
    }
    name->setEditText(QStringLiteral("配合A"));
    for (const int answer : {int(platform::mrCancel), int(platform::mrNo)}) {
        SCOPED_TRACE(answer);
        ScriptedResponder r;
        r.answer(answer);
        pickFromList(QStringLiteral("配合B"));
        print1->setFocus();
        EXPECT_TRUE(r.allAnswered());
        ASSERT_EQ(r.shown().size(), 1u) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.texts()[0], QStringLiteral("混合物「配合B」を開きます。\n") + saveQuestion(QStringLiteral("配合A")));
        const bool opened = answer == platform::mrNo;
        EXPECT_EQ(name->currentText(), opened ? QStringLiteral("配合B") : QStringLiteral("配合A"));
        EXPECT_EQ(print1->text(), opened ? QStringLiteral("配合B版") : QStringLiteral("配合A版Z"));
    }
    EXPECT_EQ(fileBytes(fileB), savedB);
}

// Files a file manager or an older program left in the mix folder: a copy of M1 that still names M1 inside, and
// files whose names have blanks at their ends. Each is listed under a text of its own; a pick opens the file picked
// and keeps it (leaving the box loads nothing), and 保存 writes that file, never the original's.
TEST_F(MainWindowTest, APickedCopyStaysTheFilePickedAndIsSavedToItself)
{
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    TfrmEditTallomere *w = startRegistered();
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    auto *print1 = w->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *save = w->findChild<QPushButton *>(QStringLiteral("BitBtn2"));
    const QString folder = GetMixDataFolder();
    const QString copy = QStringLiteral("M1 - コピー");
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrYes);
        name->setEditText(QStringLiteral("M1"));
        print1->setText(QStringLiteral("複写前"));
        save->click();
        ASSERT_TRUE(QFile::copy(folder + QStringLiteral("M1.XGoz"), folder + copy + QStringLiteral(".XGoz")));
        ASSERT_TRUE(QFile::copy(folder + QStringLiteral("M1.XGoz"), folder + QStringLiteral("M1 .XGoz")));
        print1->setText(QStringLiteral("原本"));
        save->click();
    }
    const QByteArray original = fileBytes(folder + QStringLiteral("M1.XGoz"));
    // Focus moves as the window system moves it: in the active window.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    name->lineEdit()->setFocus();
    QTest::keyClick(name, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(name->view()->isVisible());
    QStringList listed;
    for (int i = 0; i < name->count(); ++i)
        listed << name->itemText(i);
    EXPECT_EQ(listed.count(QStringLiteral("M1")), 1) << listed.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(listed.removeDuplicates(), 0) << "every file under a text of its own";
    EXPECT_TRUE(listed.contains(QStringLiteral("「M1 」"))) << listed.join(QLatin1Char('|')).toStdString();
    {
        // The file under the padded name opens as M1, the name it stands for; leaving the box loads no M1.XGoz.
        ScriptedResponder r;
        r.answerAllWith(platform::mrNo);
        name->view()->setCurrentIndex(name->model()->index(name->findText(QStringLiteral("「M1 」"), Qt::MatchExactly), 0));
        QTest::keyClick(name->view(), Qt::Key_Return);
        EXPECT_EQ(print1->text(), QStringLiteral("複写前"));
        print1->setFocus();
        name->lineEdit()->setFocus();
        print1->setFocus();
        EXPECT_EQ(print1->text(), QStringLiteral("複写前")) << "leaving the box is no pick";
    }
    name->lineEdit()->setFocus();
    QTest::keyClick(name, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(name->view()->isVisible());
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrNo);
        name->view()->setCurrentIndex(name->model()->index(name->findText(copy, Qt::MatchExactly), 0));
        QTest::keyClick(name->view(), Qt::Key_Return);
        EXPECT_EQ(name->currentText(), copy);
        EXPECT_EQ(print1->text(), QStringLiteral("複写前"));
        // Leaving the box for another: nothing is loaded.
        print1->setFocus();
        name->lineEdit()->setFocus();
        print1->setFocus();
        EXPECT_EQ(name->currentText(), copy);
        EXPECT_EQ(print1->text(), QStringLiteral("複写前"));
        print1->setText(QStringLiteral("複写後"));
        save->click();
    }
    EXPECT_EQ(fileBytes(folder + QStringLiteral("M1.XGoz")), original) << "the original's file is not written";
    EXPECT_EQ(printNameInFile(copy), QStringLiteral("複写後"));
}

TEST_F(MainWindowTest, AMixFileChangedOnDiskSinceItWasOpenedOrSavedIsNotOverwrittenSilently)
{
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    TfrmEditTallomere *w = startRegistered();
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    auto *print1 = w->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *save = w->findChild<QPushButton *>(QStringLiteral("BitBtn2"));
    const QString mix = QStringLiteral("密粒度13");
    const QString file = GetMixDataFolder() + mix + QStringLiteral(".XGoz");
    name->setEditText(mix);
    print1->setText(QStringLiteral("この版"));
    {
        // Saving twice with nobody else writing asks nothing.
        ScriptedResponder none;
        save->click();
        print1->setText(QStringLiteral("この版2"));
        save->click();
        EXPECT_TRUE(none.shown().empty()) << none.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(printNameInFile(mix), QStringLiteral("この版2"));
    }

    struct Case {
        const char *what;
        int answer;
        QString other;     // the print name the other copy writes
        QString inFile;    // the print name the file holds afterwards
        QString savedAs;   // a file made under another name, if any
    };
    const Case cases[] = {
        {"キャンセル", platform::mrCancel, QStringLiteral("他の版1"), QStringLiteral("他の版1"), QString()},
        {"名前を変えて保存", platform::mrNo, QStringLiteral("他の版2"), QStringLiteral("他の版2"),
         QStringLiteral("密粒度13この版")},
        {"上書き", platform::mrYes, QStringLiteral("他の版3"), QStringLiteral("この版3"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // This copy opens the mix as it is on disk now, leaving what was typed in the case before.
            ScriptedResponder opening;
            if (w->IsModified())
                opening.answer(platform::mrNo);
            opening.answerAllWith(platform::mrOk);
            choose(name, mix);
        }
        writeFromAnotherCopy(mix, c.other);
        print1->setText(QStringLiteral("この版3"));
        ScriptedResponder r;
        r.answer(c.answer);
        if (!c.savedAs.isEmpty())
            r.answer(platform::mrOk, c.savedAs);
        save->click();
        ASSERT_FALSE(r.shown().empty());
        EXPECT_TRUE(r.shown()[0].text.contains(QDir::toNativeSeparators(file))) << "the file is named";
        EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("上書きしますか？")));
        EXPECT_EQ(r.shown()[0].buttonTexts,
                  (QStringList{QStringLiteral("上書き"), QStringLiteral("名前を変えて保存"), QStringLiteral("キャンセル")}));
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(printNameInFile(mix), c.inFile);
        if (!c.savedAs.isEmpty()) {
            EXPECT_EQ(printNameInFile(c.savedAs), QStringLiteral("この版3"));
            EXPECT_EQ(name->currentText(), c.savedAs);
        }
    }
}

// Saving onto the file of another mix, by a name typed in the mix-name box and 保存 or by 名前を変えて保存, asks first,
// naming the file: キャンセル stores nothing, 名前を変えて保存 asks for another name, 上書き replaces that mix's file.
TEST_F(MainWindowTest, SavingOntoAnotherMixsFileAsksFirst)
{
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    TfrmEditTallomere *w = startRegistered();
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    auto *print1 = w->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    const QString other = QStringLiteral("MIXA");
    const QString otherFile = GetMixDataFolder() + other + QStringLiteral(".XGoz");
    enum Via { NameBox, SaveAs };
    struct Case {
        const char *what;
        Via via;
        int answer;
        QString inOther; // the print name MIXA's file holds afterwards
        QString savedAs; // the name given after 名前を変えて保存, if any
    };
    const Case cases[] = {
        {"name box, キャンセル", NameBox, platform::mrCancel, QStringLiteral("AAA"), QString()},
        {"name box, 名前を変えて保存", NameBox, platform::mrNo, QStringLiteral("AAA"), QStringLiteral("MIXC1")},
        {"name box, 上書き", NameBox, platform::mrYes, QStringLiteral("BBB"), QString()},
        {"名前を変えて保存, キャンセル", SaveAs, platform::mrCancel, QStringLiteral("AAA"), QString()},
        {"名前を変えて保存, 名前を変えて保存", SaveAs, platform::mrNo, QStringLiteral("AAA"), QStringLiteral("MIXC2")},
        {"名前を変えて保存, 上書き", SaveAs, platform::mrYes, QStringLiteral("BBB"), QString()},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // MIXA printed AAA on disk; a mix of its own name, printed BBB, saved and shown.
            writeFromAnotherCopy(other, QStringLiteral("AAA"));
            ScriptedResponder none;
            if (w->IsModified())
                none.answer(platform::mrNo); // the mix the case before left
            w->findChild<QAction *>(QStringLiteral("U1"))->trigger();
            name->setEditText(QStringLiteral("MIXB%1").arg(++n));
            print1->setText(QStringLiteral("BBB"));
            w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
            ASSERT_TRUE(none.allAnswered());
        }
        const QByteArray before = fileBytes(otherFile);
        ScriptedResponder r;
        if (c.via == SaveAs)
            r.answer(platform::mrOk, other);
        r.answer(c.answer);
        if (!c.savedAs.isEmpty())
            r.answer(platform::mrOk, c.savedAs);
        if (c.via == NameBox) {
            name->setEditText(other);
            w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        } else {
            w->findChild<QAction *>(QStringLiteral("C1"))->trigger();
        }
        EXPECT_TRUE(r.allAnswered());
        const size_t question = c.via == SaveAs ? 1 : 0;
        ASSERT_GT(r.shown().size(), question);
        const platform::Shown &asked = r.shown()[question];
        EXPECT_TRUE(asked.text.contains(QStringLiteral("「MIXA」のファイルは既にあります"))) << asked.text.toStdString();
        EXPECT_TRUE(asked.text.contains(QDir::toNativeSeparators(otherFile))) << "the file is named";
        EXPECT_EQ(asked.buttonTexts,
                  (QStringList{QStringLiteral("上書き"), QStringLiteral("名前を変えて保存"), QStringLiteral("キャンセル")}));
        EXPECT_EQ(printNameInFile(other), c.inOther);
        if (c.answer != platform::mrYes) {
            EXPECT_EQ(fileBytes(otherFile), before) << "nothing is stored over MIXA";
        }
        if (!c.savedAs.isEmpty()) {
            EXPECT_EQ(printNameInFile(c.savedAs), QStringLiteral("BBB"));
            EXPECT_EQ(name->currentText(), c.savedAs);
        }
    }
}

// Two mix names that differ only in a character CP932 lacks would be stored under one key, the second replacing the
// first; a name longer than the record's name field would be cut there. Both are refused with a message, by "保存"
// and by "名前を変えて保存", and nothing is written.
TEST_F(MainWindowTest, MixNamesTheRecordCannotHoldAreRefused)
{
    TfrmEditTallomere *w = startRegistered();
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    auto *print1 = w->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *save = w->findChild<QPushButton *>(QStringLiteral("BitBtn2"));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    const struct {
        QString mix, print, named;
    } refused[] = {
        {QStringLiteral("😀衝突"), QStringLiteral("一つ目"), QStringLiteral("「😀」")},
        {QStringLiteral("😁衝突"), QStringLiteral("二つ目"), QStringLiteral("「😁」")},
        {QString(129, QLatin1Char('a')), QStringLiteral("長い"), QStringLiteral("半角128文字")},
    };
    for (const auto &c : refused) {
        name->setEditText(c.mix);
        print1->setText(c.print);
        save->click();
        EXPECT_TRUE(r.texts().last().startsWith(QStringLiteral("混合物名")) && r.texts().last().contains(c.named))
            << r.texts().last().toStdString();
    }
    EXPECT_TRUE(QDir(GetMixDataFolder()).entryList({QStringLiteral("*.XGoz")}).isEmpty());

    name->setEditText(QStringLiteral("正規"));
    save->click();
    ASSERT_TRUE(QFileInfo::exists(GetMixDataFolder() + QStringLiteral("正規.XGoz")));
    r.answer(platform::mrOk, QStringLiteral("😀衝突"));
    w->findChild<QAction *>(QStringLiteral("C1"))->trigger();
    EXPECT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), QStringLiteral("正規"));
    EXPECT_EQ(name->currentText(), QStringLiteral("正規"));
    EXPECT_TRUE(r.texts().last().contains(QStringLiteral("「😀」"))) << r.texts().last().toStdString();
    EXPECT_EQ(QDir(GetMixDataFolder()).entryList({QStringLiteral("*.XGoz")}), QStringList{QStringLiteral("正規.XGoz")});
}
