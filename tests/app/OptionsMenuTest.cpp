// The options and version menus of the main window, its display check boxes, the company file and the seal window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/TApplicationWindows.h"
#include "app/TfHaigouInkanSetForm.h"
#include "app/TfrmEditTallomere.h"
#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/YearPlantFolders.h"
#include "core/windows/TfSetEnvironment.h"
#include "platform/Grid.h"
#include "platform/System.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TPlant.h"
#include "registers/TRyudokikaku.h"
#include "settings/TfXMLConvert.h"
#include "settings/TfverForm.h"
#include "settings/OldRecordRows.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

// Drives the options and version menus as a user does: a test starts the main window with one
// plant registered, triggers a menu action by its object name, and lets a ScriptedResponder act
// inside the modal window that opens. The results are read back from the settings store, the mix
// data folder and the shared record. Handlers and answers are queued before the action is
// triggered, since the trigger returns only after the modal window has closed; allAnswered() then
// shows that the expected windows really came up.
const QString kOptionsMenuPlant = QStringLiteral("第一プラント");

// Registers a plant through the shared Plant() object, as the plant window would: cleared first so
// that nothing of an earlier plant remains, then filled and written with PutData2(). It returns
// mrOk so that it can serve as the plant window's result, but the folder test also calls it
// directly, where the plant goes into the databases of the folder chosen at that moment.
int optionsMenuRegisterPlant(const QString &name)
{
    TPlant &p = Plant();
    p.Clear();
    p.PlantData.PlantName = name;
    p.PlantData.Batch = QStringLiteral("1500");
    p.PlantData.Hyojun = QStringLiteral("cbChecked");
    p.PutData2();
    p.Rslt.ZName = name;
    return platform::mrOk;
}

// Gives an empty array when the file cannot be opened, so two missing files would compare equal.
// The company file test therefore asserts that the file exists before it compares contents.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class OptionsMenuTest : public ::testing::Test {
protected:
    void TearDown() override { appWindows().FreeAll(); }

    // Starts the program's windows with the first plant registered on the way. The inner block
    // ends the responder before the window is returned, so its blanket OK cannot answer a message
    // that a test should notice.
    TfrmEditTallomere *start()
    {
        {
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            r.window(QStringLiteral("TfFormPlant"), [](QWidget *) { return optionsMenuRegisterPlant(kOptionsMenuPlant); });
            appWindows().CreateAll();
            appWindows().frmEditTallomere()->show();
        }
        return appWindows().frmEditTallomere();
    }
    // Searches all descendants of the main window by object name; the result is null when no
    // action bears that name.
    static QAction *action(TfrmEditTallomere *w, const char *name)
    {
        return w->findChild<QAction *>(QString::fromLatin1(name));
    }
};

} // namespace

TEST_F(OptionsMenuTest, PlantFolderOptionFollowsItsSetting)
{
    TfrmEditTallomere *w = start();
    QAction *N13 = action(w, "N13");
    ASSERT_NE(N13, nullptr);
    WriteSettingString(QStringLiteral("PlantKankyouBetsu"), QString());
    // setChecked() does not emit triggered(), so the tick is now out of step with the emptied
    // setting. O1Click() has to read the setting again and take an empty value as off.
    N13->setChecked(true);
    w->O1Click();
    EXPECT_FALSE(N13->isChecked());
    N13->trigger();
    EXPECT_TRUE(N13->isChecked());
    EXPECT_EQ(ReadSettingString(QStringLiteral("PlantKankyouBetsu")), QStringLiteral("True"));
    // The second trigger stores the word "False" rather than clearing the setting, so off can be
    // either empty or "False" in the store.
    N13->trigger();
    EXPECT_EQ(ReadSettingString(QStringLiteral("PlantKankyouBetsu")), QStringLiteral("False"));
    WriteSettingString(QStringLiteral("PlantKankyouBetsu"), QStringLiteral("True"));
    w->O1Click();
    EXPECT_TRUE(N13->isChecked());
}

TEST_F(OptionsMenuTest, CheckBoxesStoreTheirState)
{
    TfrmEditTallomere *w = start();
    // Each setting has its own pair of words, and CheckBox2 runs the other way round: ticking it
    // stores "off", unticking it stores "on".
    const struct {
        const char *box, *setting, *ticked, *unticked;
    } cases[] = {
        {"CheckBox1", "Haigo_Printbikou", "on", "off"},
        {"CheckBox2", "OnlineCheck_Haigo", "off", "on"},
        {"CheckBox25", "HaigouGHS", "True", "False"},
    };
    for (const auto &c : cases) {
        auto *box = w->findChild<QCheckBox *>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        // Brings the box to a known state whatever the start-up loaded. The first click() then
        // ticks it and the second unticks it, and each must write its word at once.
        box->setChecked(false);
        box->click();
        EXPECT_EQ(ReadSettingString(QString::fromLatin1(c.setting)), QString::fromLatin1(c.ticked)) << c.box;
        box->click();
        EXPECT_EQ(ReadSettingString(QString::fromLatin1(c.setting)), QString::fromLatin1(c.unticked)) << c.box;
    }
}

TEST_F(OptionsMenuTest, CompanyFileIsWrittenAtTheFirstShowingOnlyWhenMissing)
{
    WriteSettingString(QStringLiteral("LicName"), QStringLiteral("株式会社テスト舗装"));
    start();
    const QString file = GetMixDataFolder() + QStringLiteral("PLANT.XML");
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(readAll(file).contains(QStringLiteral("<会社名>株式会社テスト舗装</会社名>").toUtf8()));
    // Freeing the windows and creating them again below plays a second program start over the same
    // data folder.
    appWindows().FreeAll();

    // The company name is changed and a line is appended to the file, so a rewrite at the second
    // start would show in the bytes either way.
    WriteSettingString(QStringLiteral("LicName"), QStringLiteral("別の会社"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("<!-- kept -->\n");
    f.close();
    const QByteArray before = readAll(file);
    // No answer is prepared: the plant is already registered, so this start has nothing to ask and
    // must show no window or message.
    ScriptedResponder r;
    appWindows().CreateAll();
    appWindows().frmEditTallomere()->show();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(readAll(file), before);
}

TEST_F(OptionsMenuTest, SealWindowStoresOnlyWithItsStoreButton)
{
    TfrmEditTallomere *w = start();
    const QString picture = testenv::makeFolder(QStringLiteral("pics")) + QStringLiteral("/社印.bmp");
    // Only the path of the picture matters here; its pixels are never set or compared.
    QImage(20, 20, QImage::Format_RGB32).save(picture);
    // A reporter's seal is stored beforehand so that 初期化 has something to clear. The test makes no
    // such file, and the window is expected to show the stored path as it stands.
    WriteSettingString(QStringLiteral("HaigouHyoushiInkanSokuteiPass"), QStringLiteral("/old/報告者.bmp"));

    ScriptedResponder r;
    // The click on BitBtn1 inside this handler opens the picture dialog, so the QFileDialog
    // handler must be queued as well before the menu action is triggered. The two handlers run
    // nested, the dialog's within this one.
    r.window(QStringLiteral("TfHaigouInkanSetForm"), [](QWidget *window) {
        auto *seal = static_cast<TfHaigouInkanSetForm *>(window);
        // Filled from the settings (the defaults of the first showing).
        EXPECT_EQ(seal->Edit1->text(), QStringLiteral("2.5"));
        EXPECT_EQ(seal->Edit6->text(), QStringLiteral("26.5"));
        EXPECT_EQ(seal->Label2->text(), QStringLiteral("/old/報告者.bmp"));
        seal->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click(); // 社印: the picture dialog
        seal->findChild<QPushButton *>(QStringLiteral("BitBtn4"))->click(); // 初期化 of the reporter's seal
        seal->Edit1->setText(QStringLiteral("3.0"));
        return platform::mrNone;
    });
    r.window(QStringLiteral("QFileDialog"), [&picture](QWidget *dialog) {
        static_cast<QFileDialog *>(dialog)->selectFile(picture);
        return platform::mrOk;
    });
    action(w, "N16")->trigger();
    EXPECT_TRUE(r.allAnswered());
    // Closed without "設定": nothing stored.
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouHyoushiInkanPass")), QString());
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouHyoushiInkanSokuteiPass")), QStringLiteral("/old/報告者.bmp"));

    // The second showing repeats the same changes but presses 設定 before closing. The empty Label1
    // proves that the picture chosen in the first showing was dropped with that window.
    r.window(QStringLiteral("TfHaigouInkanSetForm"), [](QWidget *window) {
        auto *seal = static_cast<TfHaigouInkanSetForm *>(window);
        EXPECT_EQ(seal->Label1->text(), QString()); // refilled from the settings
        seal->BitBtn1Click();
        seal->BitBtn4Click();
        seal->Edit1->setText(QStringLiteral("3.0"));
        seal->findChild<QPushButton *>(QStringLiteral("BitBtn5"))->click(); // 設定
        seal->findChild<QPushButton *>(QStringLiteral("BitBtn6"))->click(); // 閉じる
        return platform::mrNone;
    });
    r.window(QStringLiteral("QFileDialog"), [&picture](QWidget *dialog) {
        static_cast<QFileDialog *>(dialog)->selectFile(picture);
        return platform::mrOk;
    });
    action(w, "N16")->trigger();
    EXPECT_TRUE(r.allAnswered());
    // The chosen picture is stored by its absolute path, and the cleared reporter's seal below as
    // an empty string. The last check covers a box nobody touched: 設定 writes it too, with its
    // default 26.5.
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouHyoushiInkanPass")), QFileInfo(picture).absoluteFilePath());
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouHyoushiInkanSize")), QStringLiteral("3.0"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouHyoushiInkanSokuteiPass")), QString());
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouHyoushiInkanSokuteiBottom")), QStringLiteral("26.5"));
}

// The seal window's six numbers are centimetres on the cover: each box gets the hostile table, a size of no more
// than 10 cm and a place on the page (21 × 29.7 cm) are taken, anything beyond is refused where it is typed, naming
// the box and its range, and "設定" stores the numbers the boxes kept.
TEST_F(OptionsMenuTest, SealWindowTakesOnlySizesAndPlacesOnThePage)
{
    TfrmEditTallomere *w = start();
    ScriptedResponder r;
    r.window(QStringLiteral("TfHaigouInkanSetForm"), [&r](QWidget *window) -> int {
        auto *seal = static_cast<TfHaigouInkanSetForm *>(window);
        r.answerAllWith(platform::mrOk);
        seal->activateWindow();
        // The boxes are judged when the focus leaves them, and focus moves by key only work in an
        // active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(seal));
        // The before column holds the value each box starts with, which is also what it must
        // return to after a refusal. The beyond column tries both sides of the range: 10.1 is just
        // over the 10 cm allowed for a size, -5 lies below it, and 1e299 is a readable number far
        // off the page.
        const struct {
            QLineEdit *box;
            const char *name;
            const char *before;
            hostile::Field field;
            const char *beyond; // just beyond the range
        } boxes[] = {
            {seal->Edit1, "社印のサイズ", "2.5", hostile::kDensity, "10.1"},
            {seal->Edit2, "社印の右へ", "15.0", hostile::kNonNegative, "21.5"},
            {seal->Edit3, "社印の下へ", "3.0", hostile::kNonNegative, "29.8"},
            {seal->Edit4, "報告者印のサイズ", "2.0", hostile::kDensity, "-5"},
            {seal->Edit5, "報告者印の右へ", "17.0", hostile::kNonNegative, "100"},
            {seal->Edit6, "報告者印の下へ", "26.5", hostile::kNonNegative, "1e299"},
        };
        for (const auto &b : boxes) {
            const QString name = QString::fromUtf8(b.name);
            hostile::checkBox(r, b.box, name, QString::fromUtf8(b.before), b.field);
            // The count is taken after the hostile table has run, so exactly one more message must
            // come from the value beyond the range. For 社印の右へ, 21.5 is typed over 15.0; Tab brings
            // one message naming the box, and 15.0 returns.
            const size_t shown = r.shown().size();
            hostile::typeInto(b.box, QString::fromUtf8(b.beyond));
            QTest::keyClick(b.box, Qt::Key_Tab);
            EXPECT_EQ(b.box->text(), QString::fromUtf8(b.before)) << b.name;
            EXPECT_EQ(r.shown().size(), shown + 1) << b.name;
            // EXPECT does not stop the test, so without this guard a missing message would have
            // back() read an older one, or an empty list.
            if (r.shown().size() > shown) {
                EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("「%1」").arg(name))) << b.name;
            }
        }
        // The box is not left with Tab here, and click() from code moves no focus, so the button
        // itself has to check the typed size. The first click puts 2.5 back; the second stores the
        // numbers as they then stand.
        hostile::typeInto(seal->Edit1, QStringLiteral("-5"));
        seal->findChild<QPushButton *>(QStringLiteral("BitBtn5"))->click(); // 設定: the typed size is checked first
        EXPECT_EQ(seal->Edit1->text(), QStringLiteral("2.5"));
        seal->findChild<QPushButton *>(QStringLiteral("BitBtn5"))->click();
        seal->findChild<QPushButton *>(QStringLiteral("BitBtn6"))->click();
        return platform::mrNone;
    });
    action(w, "N16")->trigger();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouHyoushiInkanSize")), QStringLiteral("2.5"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouHyoushiInkanRight")), QStringLiteral("15.0"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouHyoushiInkanSokuteiSize")), QStringLiteral("2.0"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouHyoushiInkanSokuteiBottom")), QStringLiteral("26.5"));
}

TEST_F(OptionsMenuTest, XmlConversionWritesTheTickedRowsOnly)
{
    TfrmEditTallomere *w = start();
    {
        // Without old rows the check list is not shown.
        ScriptedResponder r;
        action(w, "XML1")->trigger();
        EXPECT_TRUE(r.shown().empty());
    }
    // One record is reused for the three rows, with only its name changed before each insert.
    UPDataXMLConvert::TIPData old{};
    for (const char *name : {"旧A", "旧B", "旧C"}) {
        old.KongoubutuName = QString::fromUtf8(name);
        insertOldRow(QString::fromUtf8(name), old);
    }
    ScriptedResponder r;
    r.window(QStringLiteral("TfXMLConvert"), [](QWidget *window) {
        auto *convert = static_cast<TfXMLConvert *>(window);
        QStringList listed;
        // Row 0 of the grid is the heading, so the data starts at 1. The names are sorted before
        // comparing because the rows come in the database's order.
        for (int row = 1; row <= 3; ++row)
            listed << convert->Ad1->cells(1, row);
        listed.sort();
        EXPECT_EQ(listed, (QStringList{QStringLiteral("旧A"), QStringLiteral("旧B"), QStringLiteral("旧C")}));
        // The first and the third row ticked.
        convert->Ad1->setCheckBoxState(0, 1, true);
        convert->Ad1->setCheckBoxState(0, 3, true);
        convert->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        return platform::mrNone;
    });
    action(w, "XML1")->trigger();
    EXPECT_TRUE(r.allAnswered());
    // Which names stand in rows 1 and 3 depends on the database, so the files are counted instead
    // of named: three rows listed, two ticked, two files.
    const QStringList written = QDir(GetMixDataFolder()).entryList({QStringLiteral("旧*.XGoz")}, QDir::Files);
    EXPECT_EQ(written.size(), 2) << written.join(QLatin1Char(',')).toStdString();
    // The conversion window must be destroyed by the time the action returns, or each use would
    // leave another child on the main window.
    EXPECT_TRUE(w->findChildren<TfXMLConvert *>().isEmpty());

    // "閉じる" converts nothing.
    for (const QString &f : written)
        QFile::remove(GetMixDataFolder() + f);
    // Button3Click() ticks the rows, so this run differs from a real conversion only in its
    // result: with mrCancel even ticked rows must write nothing.
    r.window(QStringLiteral("TfXMLConvert"), [](QWidget *window) {
        static_cast<TfXMLConvert *>(window)->Button3Click();
        return platform::mrCancel;
    });
    action(w, "XML1")->trigger();
    EXPECT_TRUE(QDir(GetMixDataFolder()).entryList({QStringLiteral("旧*.XGoz")}, QDir::Files).isEmpty());
}

TEST_F(OptionsMenuTest, XmlConversionSaysAGoneRowAndAsksBeforeReplacingAFile)
{
    TfrmEditTallomere *w = start();
    UPDataXMLConvert::TIPData old{};
    old.KongoubutuName = QStringLiteral("残る");
    insertOldRow(QStringLiteral("残る"), old);
    // The record still bears the name 残る, but the row is stored under 消える. The row is deleted
    // before it can be converted, so only the row's name matters.
    insertOldRow(QStringLiteral("消える"), old);
    const QString existing = GetMixDataFolder() + QStringLiteral("残る.XGoz");
    {
        // The block closes the file, which flushes the seven bytes to disk before the conversion
        // looks at it.
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    // Ticks the rows and then deletes one of them from the database behind the window's back, so
    // that the conversion meets a ticked name whose row is gone.
    const auto tickAll = [](QWidget *window) {
        auto *convert = static_cast<TfXMLConvert *>(window);
        convert->Button3Click();
        // The row goes after the list was made.
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        db->Query.setSql(QStringLiteral("delete from HAIGOUDATA where KONGOUBUTUNAME='消える'"));
        db->Query.execSql();
        FreeDBConnection(db);
        return platform::mrOk;
    };
    ScriptedResponder r;
    r.window(QStringLiteral("TfXMLConvert"), tickAll);
    // Answers are handed out in the order they were queued, so if the question comes first it gets
    // mrOk and the message gets mrNo. Neither is the mrYes that allows replacing, so the existing
    // file stays in both orders.
    r.answer(platform::mrOk); // the gone row (the list comes in the database's order: answer whichever comes)
    r.answer(platform::mrNo); // keep the existing file
    action(w, "XML1")->trigger();
    EXPECT_TRUE(r.allAnswered());
    // Sorted for the same reason: the two texts may come in either order. After sorting, 残る stands
    // before 消える by character code.
    QStringList texts = r.texts();
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("「残る」の合材ファイルは既にあります。上書きしますか？"),
                                  QStringLiteral("「消える」のデータが見つかりません。変換しませんでした。")}));
    EXPECT_FALSE(QFileInfo::exists(GetMixDataFolder() + QStringLiteral("消える.XGoz")));
    EXPECT_EQ(readAll(existing), QByteArray("earlier"));

    // The deleted row is no longer listed, so this run raises only the question about the existing
    // file. With mrYes the seven bytes must give way to a real mix file, which the size check
    // tells apart.
    r.window(QStringLiteral("TfXMLConvert"), [](QWidget *window) {
        static_cast<TfXMLConvert *>(window)->Button3Click();
        return platform::mrOk;
    });
    r.answer(platform::mrYes);
    action(w, "XML1")->trigger();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(readAll(existing).size() > 100);
}

TEST_F(OptionsMenuTest, XmlConversionIntoAMissingFolderNamesTheMixFileAskedFor)
{
    TfrmEditTallomere *w = start();
    UPDataXMLConvert::TIPData old{};
    old.KongoubutuName = QStringLiteral("旧A");
    insertOldRow(QStringLiteral("旧A"), old);
    // The folder is only named, never made, so the mix data folder setting points to a place that
    // does not exist, as with a drive taken away.
    const QString gone = testenv::root() + QStringLiteral("/外した ドライブ");
    WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), gone);
    ScriptedResponder r;
    r.window(QStringLiteral("TfXMLConvert"), [](QWidget *window) {
        static_cast<TfXMLConvert *>(window)->Button3Click();
        return platform::mrOk;
    });
    r.answer(platform::mrOk);
    action(w, "XML1")->trigger();
    EXPECT_TRUE(r.allAnswered());
    // An ASSERT, because at(0) on an empty list would abort the whole test program.
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_EQ(r.texts().at(0), QStringLiteral("「旧A.XGoz」に変換できません。フォルダ「%1」が見つかりません。"
                                              "配合設計データの保存先を確かめてください。")
                                   .arg(gone));
    // The refusal must not create the missing folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST_F(OptionsMenuTest, BackupCommandShowsTheBackupWindowOnce)
{
    TfrmEditTallomere *w = start();
    ScriptedResponder r;
    r.window(QStringLiteral("TfHaigoBackUpForm"), [](QWidget *window) {
        EXPECT_TRUE(window->findChild<QLineEdit *>(QStringLiteral("Edit2"))->text().startsWith(QStringLiteral("配合設計")));
        return platform::mrCancel;
    });
    action(w, "B1")->trigger();
    EXPECT_TRUE(r.allAnswered());
    // The responder finds the window by its class, this search by its object name. An empty result
    // means that the window was destroyed before the action returned.
    EXPECT_TRUE(w->findChildren<QDialog *>(QStringLiteral("fHaigoBackUpForm")).isEmpty());
}

TEST_F(OptionsMenuTest, VersionAndCompanyWindows)
{
    TfrmEditTallomere *w = start();
    ScriptedResponder r;
    r.window(QStringLiteral("TfverForm"), [](QWidget *window) {
        EXPECT_EQ(static_cast<TfverForm *>(window)->Label2->text(), QStringLiteral("Ver.") + platform::programVersion());
        return platform::mrOk;
    });
    action(w, "V2")->trigger();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(w->findChildren<TfverForm *>().isEmpty());

    // The company window is the one made at start-up.
    r.window(QStringLiteral("TfEditKaisya"), [](QWidget *window) {
        // Compared by address: the command must show the one long-lived company window, unlike the
        // version window above, which is made for the showing and destroyed after it.
        EXPECT_EQ(window, appWindows().windowOf(QStringLiteral("TfEditKaisya")));
        return platform::mrCancel;
    });
    action(w, "K2")->trigger();
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(OptionsMenuTest, SettingsCommandWithoutPlantFoldersWritesTheDefaults)
{
    TfrmEditTallomere *w = start();
    // Emptied so that the default 1 found afterwards must have been written by this command. The
    // window is cancelled, so the defaults do not depend on its being accepted.
    WriteSettingString(QStringLiteral("value2"), QString());
    ScriptedResponder r;
    r.window(QStringLiteral("TfKankyousettei"), [](QWidget *) { return platform::mrCancel; });
    action(w, "O2")->trigger();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(ReadSettingString(QStringLiteral("value2")), QStringLiteral("1"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("SaikotsuMitsuHoseiSelect")), QStringLiteral("1"));
    // Compared as QDir objects because GetMixDataFolder() ends in a slash and currentPath() does
    // not.
    EXPECT_EQ(QDir(QDir::currentPath()), QDir(GetMixDataFolder()));
}

TEST_F(OptionsMenuTest, SettingsCommandWithPlantFoldersSwitchesToTheChosenFolder)
{
    TfrmEditTallomere *w = start();
    WriteSettingString(QStringLiteral("PlantKankyouBetsu"), QStringLiteral("True"));
    // Lets the menu take over the setting just written, so that O2Click() opens the year and plant
    // window instead of the plain settings window.
    w->O1Click();
    // One year with two plants; the window restores the first, the user clicks the second and presses "設定".
    const QString year = GetDataRootFolder() + QStringLiteral("/2024");
    ASSERT_TRUE(QDir().mkpath(year + QStringLiteral("/本社工場")));
    const QString folder = year + QStringLiteral("/第二工場");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Picks the second plant and presses 設定. value(0) gives a null item when the name is not
    // listed, so a wrong list fails the size check without an index error. The button closes the
    // window itself, hence mrNone.
    auto choose = [](QWidget *window) {
        auto *plants = window->findChild<QListWidget *>(QStringLiteral("ListBox2"));
        const QList<QListWidgetItem *> second = plants->findItems(QStringLiteral("第二工場"), Qt::MatchExactly);
        EXPECT_EQ(second.size(), 1);
        plants->setCurrentItem(second.value(0));
        window->findChild<QPushButton *>(QStringLiteral("Button3"))->click();
        return platform::mrNone;
    };

    {
        // Cancel changes nothing.
        const QString before = ReadSettingString(QStringLiteral("HaigoDataPath09"));
        ScriptedResponder r;
        r.window(QStringLiteral("TfSetEnvironment"), [](QWidget *window) {
            EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                      GetDataRootFolder() + QStringLiteral("/2024/本社工場"));
            window->findChild<QPushButton *>(QStringLiteral("Button4"))->click();
            return platform::mrNone;
        });
        w->O2Click();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), before);
    }
    {
        // A plant folder whose name holds ":" (made outside the program) cannot hold the databases: refused with
        // the reason before anything says that they will be made, and nothing is stored; the window stays.
        const QString before = ReadSettingString(QStringLiteral("HaigoDataPath09"));
        ASSERT_TRUE(QDir().mkpath(year + QStringLiteral("/第三:工場")));
        ScriptedResponder r;
        r.window(QStringLiteral("TfSetEnvironment"), [](QWidget *window) {
            auto *plants = window->findChild<QListWidget *>(QStringLiteral("ListBox2"));
            plants->setCurrentItem(plants->findItems(QStringLiteral("第三:工場"), Qt::MatchExactly).value(0));
            window->findChild<QPushButton *>(QStringLiteral("Button3"))->click();
            // The refusal leaves the window open, so the handler has to end it with mrCancel; the
            // single OK queued below is for the warning.
            return platform::mrCancel; // left as it stands, after the refusal
        });
        r.answer(platform::mrOk);
        w->O2Click();
        EXPECT_TRUE(r.allAnswered());
        // shown() counts the settings window as well as the message, so the warning is entry 1.
        // texts(), used further down, holds only the messages.
        ASSERT_EQ(r.shown().size(), 2u) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.shown().at(1).kind, platform::Shown::Warning);
        EXPECT_TRUE(r.shown().at(1).text.contains(QStringLiteral("第三:工場」の名前に「:」（コロン）が含まれているため")))
            << r.shown().at(1).text.toStdString();
        EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), before);
        EXPECT_TRUE(QDir(year + QStringLiteral("/第三:工場")).isEmpty());
        // Removed so that the next steps again start from the two ordinary plant folders.
        ASSERT_TRUE(QDir(year + QStringLiteral("/第三:工場")).removeRecursively());
    }
    {
        ScriptedResponder r;
        r.window(QStringLiteral("TfSetEnvironment"), choose);
        // The two OKs match the two messages checked below, in order: the databases are about to
        // be made, then a plant has to be registered because the new ones hold none.
        r.answer(platform::mrOk).answer(platform::mrOk);
        w->O2Click();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("データベースのファイルがありません。作成します。"),
                                          QStringLiteral("プラントデータを登録してください。")}));
        // The plant of the folder left before is not kept.
        EXPECT_TRUE(PrintHaigoritu().PData.Plant.PlantName.isEmpty());
        // The chosen folder is stored under two settings, with the year and the plant name apart
        // from it. All four must agree, since the database and mix paths checked below follow from
        // the choice.
        EXPECT_EQ(ReadSettingString(QStringLiteral("qx09passdata")), folder);
        EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), folder);
        EXPECT_EQ(ReadSettingString(QStringLiteral("選択年度")), QStringLiteral("2024"));
        EXPECT_EQ(ReadSettingString(QStringLiteral("選択プラント")), QStringLiteral("第二工場"));
        EXPECT_EQ(GetMixDataFolder(), folder + QStringLiteral("/")) << "the mix files move with the databases";
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/QX09.FDB")));
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/HAIGOUQX09.FDB")));
        // The standard grading comes with the new folder twice over, as a file and as an entry in
        // the list read back through HaigoRyudoKikaku().
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/[0]標準.K02")));
        QStringList specs;
        HaigoRyudoKikaku().MakeList(specs);
        EXPECT_TRUE(specs.contains(QStringLiteral("[0]標準")));
    }

    // A plant registered in that folder is its standard plant when the folder is chosen again.
    optionsMenuRegisterPlant(QStringLiteral("第二工場"));
    ScriptedResponder r;
    r.window(QStringLiteral("TfSetEnvironment"), choose);
    w->O2Click();
    // No answer is queued this time: the databases exist and hold a plant, so choosing the folder
    // again raises neither message, and that plant goes straight into the mix record and the
    // window title.
    EXPECT_TRUE(r.texts().isEmpty());
    EXPECT_EQ(PrintHaigoritu().PData.Plant.PlantName.str(), QStringLiteral("第二工場"));
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("総括表：第二工場:")));
}
