// The settings window "各種設定", driven through its named controls.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/KankyoSettei.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "core/windows/CommonDialogs.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "core/windows/TflocalpassForm.h"
#include "registers/MaterialRegisters.h"
#include "registers/TKongoukikaku.h"
#include "registers/TRyudokikaku.h"
#include "settings/TfKankyousettei.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"
#include "core/TdekiDm.h"
#include "core/WholeSettings.h"
#include "support/DecimalsTexts.h"
#include "support/TestEnvironment.h"

namespace {

QString setting(const char *name) { return ReadSettingString(QString::fromLatin1(name)); }
void store(const char *name, const QString &value) { WriteSettingString(QString::fromLatin1(name), value); }

// A file dialog answered with path.
ScriptedResponder::WindowHandler choose(const QString &path)
{
    return [path](QWidget *dialog) {
        static_cast<QFileDialog *>(dialog)->selectFile(path);
        return platform::mrOk;
    };
}

class KankyousetteiTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        FreeHaigoRyudoKikaku();
        FreeKongoukikaku();
        FreeMaterialRegisters();
    }
    // The window shown afresh, as the options menu shows it.
    TfKankyousettei &shown()
    {
        window.hide();
        window.show();
        return window;
    }
    // The window shown afresh and active, on the tab "計算".
    TfKankyousettei &shownOnCalculationTab()
    {
        TfKankyousettei &w = shown();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.PageControl1->setCurrentWidget(w.findChild<QWidget *>(QStringLiteral("TabSheet3")));
        return w;
    }
    // The locations in use hold both databases, so that 登録 finds nothing to make.
    static void useDatabasesInPlace()
    {
        testenv::useDataFolder();
        dekiDm().CheckFileDB();
        dekiDm().CheckFileDBHaigou();
    }
    // 登録, every notice answered.
    void save()
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        window.Button1->click();
    }

    TfKankyousettei window;
};

} // namespace

TEST_F(KankyousetteiTest, FirstShowingWritesAndShowsTheDefaults)
{
    QString current = QDir::toNativeSeparators(QDir::currentPath());
    if (!current.endsWith(QDir::separator()))
        current += QDir::separator();
    TfKankyousettei &w = shown();
    const std::pair<const char *, QString> defaults[] = {
        {"value1", "false"},          {"value2", "1"},           {"HaigoDataPath09", current},
        {"GraphColor", "65535"},      {"GraphColorMrs", "65535"}, {"GraphColorMrsRange", "65535"},
        {"Prn_HaigoVKetaFloat1", "true"}, {"SaikotsuMitsuHoseiSelect", "1"}, {"NetPassSelect", "0"},
        {"BrevantoHidukeSet", "0"},   {"GenbaHaigoKeiryoMake", "False"}, {"HaigouSetteisyo", "False"},
        {"TOHINKANKAKUBINRYUDOAUTO", "False"}, {"RoundON", "false"}, {"KagamiMonthHide", "false"},
        {"MrsLineIsRag2", ""},        {"GozaiDefUpdateSelect", ""}, {"SeirekiHyouki", ""}};
    for (const auto &[name, value] : defaults)
        EXPECT_EQ(setting(name), value) << name;

    EXPECT_EQ(w.Edit1->text(), current);
    EXPECT_FALSE(w.CheckBox1->isChecked());
    EXPECT_TRUE(w.CheckBox3->isChecked());
    EXPECT_EQ(w.Edit10->text(), QStringLiteral("1"));
    EXPECT_EQ(BoxColour(w.Edit11), 65535);
    EXPECT_EQ(w.RadioGroup4->itemIndex(), 1);
    EXPECT_EQ(w.RadioGroup3->itemIndex(), 0);
    EXPECT_EQ(w.RadioGroup1->itemIndex(), 2);
    EXPECT_EQ(w.RadioGroup2->itemIndex(), 2);
    EXPECT_EQ(w.RadioGroup6->itemIndex(), 2);
    // Hidden by build: the company tab and the settings file buttons.
    EXPECT_FALSE(w.PageControl1->isTabVisible(1));
    EXPECT_TRUE(w.Button13->isHidden());
    EXPECT_TRUE(w.Button14->isHidden());
    // No network folders: the database folder and the connection method are not shown; the local list is.
    EXPECT_TRUE(w.Edit15->isHidden());
    EXPECT_TRUE(w.RadioGroup5->isHidden());
    EXPECT_FALSE(w.Button16->isHidden());
    EXPECT_TRUE(w.Button15->isHidden());
}

TEST_F(KankyousetteiTest, CheckBoxesFollowTheirOwnLiteralsAndCouplings)
{
    useDatabasesInPlace();
    store("MrsLineIsRag", QStringLiteral("true"));
    store("MrsLineIsRag2", QStringLiteral("true"));
    store("KagamiMonthHide", QStringLiteral("FULLDATE"));
    store("MrsCutLineString", QStringLiteral("true")); // its on literal is "True"
    store("GraphColorMrs", QStringLiteral("yellow"));  // a hand-edited file
    store("BrevantoHidukeSet", QStringLiteral("x"));
    TfKankyousettei &w = shown();
    EXPECT_FALSE(w.CheckBox4->isChecked());
    EXPECT_TRUE(w.CheckBox5->isChecked());
    EXPECT_FALSE(w.CheckBox9->isChecked());
    EXPECT_TRUE(w.CheckBox10->isChecked());
    EXPECT_FALSE(w.CheckBox20->isChecked());
    EXPECT_FALSE(w.CheckBox8->isChecked()); // RoundON defaulted to "false"
    EXPECT_EQ(BoxColour(w.Edit12), 65535);
    EXPECT_EQ(w.RadioGroup3->itemIndex(), 0);
    EXPECT_EQ(w.RadioGroup1->itemIndex(), 2); // the filling went on to the end

    // Month: checking 9 unchecks 10; unchecking 9 leaves both off.
    w.CheckBox9->setChecked(true);
    EXPECT_FALSE(w.CheckBox10->isChecked());
    w.CheckBox9->setChecked(false);
    w.Edit10->clear();
    save();
    EXPECT_EQ(setting("KagamiMonthHide"), QStringLiteral("false"));
    EXPECT_EQ(setting("RoundON"), QStringLiteral("FALSE"));
    EXPECT_EQ(setting("value2"), QStringLiteral("1"));
    EXPECT_EQ(setting("MrsLineIsRag"), QStringLiteral("false"));
    EXPECT_EQ(setting("MrsLineIsRag2"), QStringLiteral("true"));
    EXPECT_EQ(setting("MrsCutLineString"), QStringLiteral("False"));
    EXPECT_EQ(setting("GraphColorMrs"), QStringLiteral("65535"));
    EXPECT_EQ(window.modalResult(), platform::mrOk);

    // Full date is stored as such; CheckBox17 writes at once, before any 登録.
    shown();
    w.CheckBox10->setChecked(true);
    w.CheckBox17->setChecked(true);
    EXPECT_EQ(setting("GenbaHaigoKeiryoMake"), QStringLiteral("True"));
    save();
    EXPECT_EQ(setting("KagamiMonthHide"), QStringLiteral("FULLDATE"));
}

// The rounding rule is kept in memory; the window's 登録 must reach the very next rounding, both ways.
TEST_F(KankyousetteiTest, RoundingRuleSavedByTheWindowIsTheOneTheNextRoundingUses)
{
    EXPECT_EQ(RoundKeta(0, 2.5), 3); // half away from zero by default
    EXPECT_EQ(RoundKeta(2, 2.675), 2.68);
    TfKankyousettei &w = shown();
    w.CheckBox8->setChecked(true);
    save();
    EXPECT_EQ(RoundKeta(0, 2.5), 2) << "half to even at once after 登録";
    EXPECT_EQ(RoundKeta(2, 2.675), 2.67);
    shown().CheckBox8->setChecked(false);
    save();
    EXPECT_EQ(RoundKeta(0, 2.5), 3);
}

TEST_F(KankyousetteiTest, SaveOnAFolderWithoutDatabasesCreatesBothAndTheCompanyFile)
{
    const QString folder = testenv::makeFolder(QStringLiteral("new"));
    TfKankyousettei &w = shown();
    w.Edit1->setText(folder);
    w.Edit2->setText(folder);
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    w.Button1->click();
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("品質管理09のデータベースのファイルがありません。作成します。"),
                                      QStringLiteral("dide09のデータベースのファイルを作成します。")}));
    EXPECT_TRUE(QFileInfo::exists(GetFileDBName()));
    EXPECT_TRUE(QFileInfo::exists(GetFileDBNameHaigou()));
    QStringList kikaku;
    HaigoRyudoKikaku().MakeList(kikaku);
    EXPECT_TRUE(kikaku.contains(QStringLiteral("[0]標準"))) << kikaku.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(GetMixDataFolder() + QStringLiteral("PLANT.XML")));

    // A second 登録 finds everything in place and says nothing.
    ScriptedResponder quiet;
    shown().Button1->click();
    EXPECT_TRUE(quiet.shown().empty());
}

// "登録" with a database folder that cannot hold its database: refused in Japanese, naming the folder, before
// anything is stored; the databases in use stay in use. ("Unwritable" as the super-user: /sys refuses new files to
// everyone.)
TEST_F(KankyousetteiTest, SaveRefusesADatabaseFolderThatCannotHoldItsDatabase)
{
    const QString folder = testenv::makeFolder(QStringLiteral("利用者"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    const QString missing = testenv::root() + QStringLiteral("/外した ドライブ");
    const struct {
        bool quality; // the box of the quality-control folder, else that of the mix-design folder
        QString typed;
        QString says;
    } cases[] = {
        {true, missing, QStringLiteral("品質管理データの保存先に設定できません。フォルダ「%1」が見つかりません。")},
        {false, missing, QStringLiteral("配合設計データの保存先に設定できません。フォルダ「%1」が見つかりません。")},
        {true, QStringLiteral("/sys/kernel"),
         QStringLiteral("品質管理データの保存先に設定できません。フォルダ「%1」にファイルを書き込めません。")},
        // A local folder, there and writable, that the engine cannot use: its ":" is the reason said.
        {false, testenv::makeFolder(QStringLiteral("データ:2026")),
         QStringLiteral("配合設計データの保存先に設定できません。「%1」の名前に「:」（コロン）が含まれているため")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        TfKankyousettei &w = shown();
        w.Edit1->setText(c.quality ? folder : c.typed);
        w.Edit2->setText(c.quality ? c.typed : folder);
        w.Edit4->setText(QStringLiteral("変わらない会社"));
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        w.Button1->click();
        ASSERT_EQ(r.texts().size(), 1);
        EXPECT_TRUE(r.texts().at(0).startsWith(c.says.arg(c.typed))) << r.texts().at(0).toStdString();
        EXPECT_EQ(setting("qx09passdata"), folder);
        EXPECT_EQ(setting("HaigoDataPath09"), folder);
        EXPECT_TRUE(setting("LicName").isEmpty()) << "nothing stored";
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

TEST_F(KankyousetteiTest, ImportChangesExactlyTheLinesTheFileHolds)
{
    const QString file = testenv::root() + QStringLiteral("/five.txt");
    testenv::writeFile(file, "true\r\n0\r\nC:\\data\\\r\nC:\\open.bmp\r\nC:\\logo.bmp\r\n");
    store("KaisituKetaCheck", QStringLiteral("true"));
    TfKankyousettei &w = shown();
    const auto before = [] {
        QStringList values;
        for (const QString &name : KankyoSetteiNames())
            values << ReadSettingString(name);
        return values;
    }();
    ScriptedResponder r;
    r.answer(platform::mrYes).window(QStringLiteral("QFileDialog"), choose(file));
    w.Button13->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.texts().value(0), QStringLiteral("環境設定ファイルを読み込むと現在の設定は上書きされますが\nよろしいですか"));
    QStringList after;
    for (const QString &name : KankyoSetteiNames())
        after << ReadSettingString(name);
    const QStringList imported = {QStringLiteral("true"), QStringLiteral("0"), QStringLiteral("C:\\data\\"),
                                  QStringLiteral("C:\\open.bmp"), QStringLiteral("C:\\logo.bmp")};
    EXPECT_EQ(after.mid(0, 5), imported);
    EXPECT_EQ(after.mid(5), before.mid(5));
    // The window shows what was read.
    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("C:\\data\\"));
    EXPECT_EQ(w.Edit14->text(), QStringLiteral("C:\\logo.bmp"));

    // Export, then import of the written file, restores the values.
    const QString out = testenv::root() + QStringLiteral("/out.txt");
    r.window(QStringLiteral("QFileDialog"), choose(out));
    w.Button14->click();
    store("value1", QStringLiteral("false"));
    r.answer(platform::mrYes).window(QStringLiteral("QFileDialog"), choose(out));
    w.Button13->click();
    EXPECT_EQ(setting("value1"), QStringLiteral("true"));

    // No: nothing read.
    r.answer(platform::mrNo);
    store("value1", QStringLiteral("false"));
    w.Button13->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(setting("value1"), QStringLiteral("false"));
}

// The account of a database server is set in the window, where the start's advice on a refused account sends the
// user: shown from the settings (the password masked), stored by 登録 as typed, and what every connection and the
// start read afterwards (an empty user name is the administrator's). The settings file export (27 values the
// original program reads) never carries the password.
TEST_F(KankyousetteiTest, TheServerAccountIsSetHereWithThePasswordMasked)
{
    useDatabasesInPlace();
    store("DBUserName", QStringLiteral("LAB"));
    store("DBPassword", QStringLiteral("old-secret"));
    TfKankyousettei &w = shown();
    EXPECT_EQ(w.EditDBUserName->text(), QStringLiteral("LAB"));
    EXPECT_EQ(w.EditDBPassword->text(), QStringLiteral("old-secret"));
    EXPECT_EQ(w.EditDBPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(w.EditDBPassword->displayText().contains(QStringLiteral("secret")));

    const struct {
        QString user, password, userRead;
    } cases[] = {{QStringLiteral("KENSA"), QStringLiteral("新しい 秘密!"), QStringLiteral("KENSA")},
                 {QString(), QString(), QStringLiteral("SYSDBA")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user.toStdString());
        w.EditDBUserName->setText(c.user);
        w.EditDBPassword->setText(c.password);
        save();
        EXPECT_EQ(setting("DBUserName"), c.user);
        EXPECT_EQ(setting("DBPassword"), c.password);
        const platform::DatabaseLogin login = DBLoginFromSettings();
        EXPECT_EQ(login.userName, c.userRead);
        EXPECT_EQ(login.password, c.password);
        EXPECT_EQ(shown().EditDBPassword->text(), c.password);
    }

    store("DBPassword", QStringLiteral("kept-secret"));
    const QString out = testenv::root() + QStringLiteral("/exported.txt");
    ASSERT_TRUE(SaveKankyoSettei(out));
    QFile exported(out);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_FALSE(exported.readAll().contains("kept-secret"));
}

TEST_F(KankyousetteiTest, DataFolderIsAcceptedOnlyWhenAFileCanBeWrittenThere)
{
    const QString folder = testenv::makeFolder(QStringLiteral("choice"));
    testenv::writeFile(folder + QStringLiteral("/tmp.dat"), "the user's own file");
    TfKankyousettei &w = shown();
    ScriptedResponder r;
    r.window(QStringLiteral("QFileDialog"), choose(folder));
    w.Button3->click();
    EXPECT_TRUE(r.shown().size() == 1); // the folder dialog only
    EXPECT_EQ(w.Edit1->text(), QDir::toNativeSeparators(folder) + QDir::separator());
    // Nothing of the test is left, and the user's file is untouched.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("tmp.dat")});
    QFile mine(folder + QStringLiteral("/tmp.dat"));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("the user's own file"));
    EXPECT_NE(setting("HaigoDataPath09"), w.Edit1->text()); // stored only by 登録

    // A folder that has gone by the time it is tested.
    const QString gone = testenv::makeFolder(QStringLiteral("gone"));
    r.window(QStringLiteral("QFileDialog"), [gone](QWidget *dialog) {
        static_cast<QFileDialog *>(dialog)->selectFile(gone);
        QDir(gone).removeRecursively();
        return platform::mrOk;
    });
    r.answer(platform::mrOk);
    w.Button3->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("このフォルダは設定できません")});
    EXPECT_EQ(w.Edit1->text(), QDir::toNativeSeparators(folder) + QDir::separator());
}

TEST_F(KankyousetteiTest, LocationControlsAndTheLocalPathSetList)
{
    store("HaigoDataPath09FHaigou", QStringLiteral("/net/haigou/"));
    store("NetWorkHinkanSave", QStringLiteral("True"));
    TfKankyousettei &w = shown();
    EXPECT_FALSE(w.Edit15->isHidden());
    EXPECT_FALSE(w.RadioGroup5->isHidden());
    EXPECT_FALSE(w.Button15->isHidden());
    EXPECT_TRUE(w.Button16->isHidden());

    // 登録 with Edit15 emptied hides the connection method at the next showing.
    w.Edit15->clear();
    w.Edit1->setText(testenv::makeFolder(QStringLiteral("d")));
    w.Edit2->setText(w.Edit1->text());
    save();
    store("NetWorkHinkanSave", QString());
    shown();
    EXPECT_TRUE(w.RadioGroup5->isHidden());

    // The local list with only a quality-control folder: the mix-design network folder stays.
    store("HaigoDataPath09FHaigou", QStringLiteral("/net/haigou/"));
    shown();
    ScriptedResponder r;
    r.window(QStringLiteral("TflocalpassForm"), [](QWidget *window) {
        auto *sets = static_cast<TflocalpassForm *>(window);
        sets->folderBoxes.at(0)->setEditText(QStringLiteral("/q/"));
        sets->folderBoxes.at(1)->setEditText(QString());
        return platform::mrOk;
    });
    w.Button16->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(setting("qx09passdata"), QStringLiteral("/q/"));
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("/q/"));
    EXPECT_EQ(setting("HaigoDataPath09FHaigou"), QStringLiteral("/net/haigou/"));
    EXPECT_EQ(w.Edit15->text(), QStringLiteral("/net/haigou/"));
}

// The gradation decimals take a whole number only: "abc" is refused where it is typed, and 登録 stores the number
// before it (never a text that would read as 0).
TEST_F(KankyousetteiTest, GradationDecimalsRefuseWhatIsNoWholeNumber)
{
    TfKankyousettei &w = shownOnCalculationTab();
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    hostile::checkBox(r, w.Edit10, QStringLiteral("合成粒度の計算の小数点以下の桁数"), QStringLiteral("1"),
                      hostile::kWholeNonNegative);
    w.Edit10->setText(QStringLiteral("0"));
    hostile::typeInto(w.Edit10, QStringLiteral("abc"));
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    EXPECT_EQ(setting("value2"), QStringLiteral("0"));
}

// The gradation decimals read one way: a text an older version stored shows as the number every reader uses, and
// each text typed is kept as its plain number or refused where typed, so that 登録 stores what the box shows and
// every reader (BlendDecimalsSetting) takes that number.
TEST_F(KankyousetteiTest, GradationDecimalsStoredOrTypedReadAsOneNumber)
{
    for (const hostile::DecimalsText &t : hostile::kDecimalsTexts) {
        SCOPED_TRACE(std::string("'") + t.text + "'");
        store("value2", QString::fromUtf8(t.text));
        EXPECT_EQ(shown().Edit10->text(), QString::number(t.reads));
        EXPECT_EQ(BlendDecimalsSetting(), t.reads);

        store("value2", QStringLiteral("0"));
        TfKankyousettei &w = shownOnCalculationTab();
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        hostile::typeInto(w.Edit10, QString::fromUtf8(t.text));
        QTest::keyClick(w.Edit10, Qt::Key_Tab);
        const int expected = t.taken ? t.reads : 0;
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        // Refused once, before anything is stored (登録 may also say it creates the databases).
        const auto refusals = std::count_if(r.shown().begin(), r.shown().end(), [](const auto &shown) {
            return shown.text.contains(QStringLiteral("「合成粒度の計算の小数点以下の桁数」"));
        });
        EXPECT_EQ(refusals, t.taken ? 0 : 1);
        EXPECT_EQ(setting("value2"), QString::number(expected));
        EXPECT_EQ(BlendDecimalsSetting(), expected);
        EXPECT_EQ(shown().Edit10->text(), QString::number(expected));
    }
}
