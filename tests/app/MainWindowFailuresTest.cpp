// The main window under failures of its surroundings: each command that meets a missing or damaged file, a
// database that went away or a full disk shows what could not be done and why, the program goes on, the open mix
// stays as it was and the mix file on disk stays whole.

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "RegisteredStart.h"
#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TPlant.h"
#include "core/windows/DropDownComboBox.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

const QString kMainWindowFailuresMix = QStringLiteral("既存配合");

QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers every box and window as a user who cancels would, and records what was shown. The question whether to
// save the edited mix before a new mix or an open is answered 保存しない, so that the command goes on to meet the
// failure.
class CancellingResponder : public platform::DialogResponder {
public:
    CancellingResponder() : previous_(platform::Dialogs::responder()) { platform::Dialogs::setResponder(this); }
    ~CancellingResponder() override { platform::Dialogs::setResponder(previous_); }
    int respond(const platform::Shown &shown, QString *) override
    {
        shown_.push_back(shown);
        if (shown.text.endsWith(QStringLiteral("\n保存しますか？")))
            return platform::mrNo;
        return shown.buttons == platform::Buttons::YesNo ? platform::mrNo : platform::mrCancel;
    }
    const std::vector<platform::Shown> &shown() const { return shown_; }

private:
    platform::DialogResponder *previous_;
    std::vector<platform::Shown> shown_;
};

class MainWindowFailuresTest : public ::testing::Test {
protected:
    void TearDown() override { appWindows().FreeAll(); }

    // The program started with its first plant registered and the mix kMainWindowFailuresMix saved with 印刷名 "保存済み".
    TfrmEditTallomere *startWithSavedMix()
    {
        {
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            r.window(QStringLiteral("TfFormPlant"), registeredstart::registerFirstPlant);
            appWindows().CreateAll();
            appWindows().frmEditTallomere()->show();
        }
        TfrmEditTallomere *w = appWindows().frmEditTallomere();
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        w->ComboBox1->setEditText(kMainWindowFailuresMix);
        w->Edit1->setText(QStringLiteral("保存済み"));
        w->BitBtn2Click();
        mixFile = GetMixDataFolder() + kMainWindowFailuresMix + QStringLiteral(".XGoz");
        saved = contentsOf(mixFile);
        EXPECT_FALSE(saved.isEmpty());
        // An edit on the screen that no failed command may lose.
        w->Edit1->setText(QStringLiteral("編集中"));
        return w;
    }

    QString mixFile;
    QByteArray saved;
};

struct FailureCase {
    const char *name;
    // Sets up the failure, runs the command through the window's own control and puts the surroundings back.
    std::function<void(TfrmEditTallomere &)> run;
    // The start of the error box's text: what could not be done ("" when the case needs no message).
    QString failed;
};

void pressSave(TfrmEditTallomere &w)
{
    w.BitBtn2->click();
}

// Moves the data folder away for the command and back afterwards.
void withDataFolderGone(TfrmEditTallomere &w, const std::function<void(TfrmEditTallomere &)> &command)
{
    QString folder = GetMixDataFolder();
    folder.chop(1);
    const QString away = folder + QStringLiteral(".away");
    ASSERT_TRUE(QDir().rename(folder, away));
    command(w);
    ASSERT_TRUE(QDir().rename(away, folder));
}

const FailureCase kCases[] = {
    {"SaveWithTheDataFolderMissing", [](TfrmEditTallomere &w) { withDataFolderGone(w, pressSave); },
     QStringLiteral("合材データ「既存配合」を保存できませんでした。")},
    {"SaveWithTheDataFolderNotWritable",
     [](TfrmEditTallomere &w) {
         QString folder = GetMixDataFolder();
         folder.chop(1);
         if (geteuid() != 0) {
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
             pressSave(w);
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         } else {
             // Permissions do not bind the administrator: the folder setting names a plain file instead.
             const QString plain = testenv::root() + QStringLiteral("/plain-file");
             testenv::writeFile(plain, "x");
             const QString stored = ReadSettingString(QStringLiteral("HaigoDataPath09"));
             WriteSettingString(QStringLiteral("HaigoDataPath09"), plain);
             pressSave(w);
             WriteSettingString(QStringLiteral("HaigoDataPath09"), stored);
         }
     },
     QStringLiteral("合材データ「既存配合」を保存できませんでした。")},
    {"SaveOverAReadOnlyMixFile",
     [](TfrmEditTallomere &w) {
         // Made read-only by its owner: the save neither replaces it nor passes it by in silence.
         const QByteArray file = QFile::encodeName(GetMixDataFolder() + kMainWindowFailuresMix + QStringLiteral(".XGoz"));
         ASSERT_EQ(::chmod(file.constData(), 0444), 0);
         pressSave(w);
         ASSERT_EQ(::chmod(file.constData(), 0644), 0);
     },
     QStringLiteral("合材データ「既存配合」を保存できませんでした。")},
    {"DamagedMixFileChosenFromTheList",
     [](TfrmEditTallomere &w) {
         testenv::writeFile(GetMixDataFolder() + QStringLiteral("壊れた配合.XGoz"), "<?xml version=\"1.0\"?><配合設計書><会社");
         w.CheckBox11->setChecked(true); // the list of all mix files
         w.ComboBox1DropDown();
         ASSERT_TRUE(w.ComboBox1->findText(QStringLiteral("壊れた配合")) >= 0);
         w.ComboBox1->setEditText(QStringLiteral("壊れた配合"));
         emit w.ComboBox1->chosen(QStringLiteral("壊れた配合"));
     },
     QStringLiteral("合材データ「壊れた配合」を開けませんでした。")},
    {"NewMixWithADamagedStandardKikaku",
     [](TfrmEditTallomere &w) {
         const QString k02 = GetMixDataFolder() + QStringLiteral("[0]標準.K02");
         const QByteArray good = contentsOf(k02);
         ASSERT_FALSE(good.isEmpty());
         testenv::writeFile(k02, "\xff\xfe<\0?\0x\0");
         w.U1->trigger();
         testenv::writeFile(k02, good);
     },
     QStringLiteral("新規作成できませんでした。")},
    {"DatabaseFileVanished",
     [](TfrmEditTallomere &w) {
         const QString db = GetFileDBNameHaigou();
         const QString away = db + QStringLiteral(".away");
         // The attachment the program keeps would go on using the renamed file: the failure is met when the
         // program next attaches.
         platform::Database::detachAll();
         ASSERT_TRUE(QFile::rename(db, away));
         w.ComboBox2DropDown();
         emit w.ComboBox2->chosen(registeredstart::kPlant);
         w.U1->trigger();
         QFile::remove(db);
         ASSERT_TRUE(QFile::rename(away, db));
     },
     QString()},
    {"DatabaseFileLocked",
     [](TfrmEditTallomere &w) {
         // Another program holds the file exclusively (from before this program attached to it).
         platform::Database::detachAll();
         const int fd = ::open(QFile::encodeName(GetFileDBNameHaigou()).constData(), O_RDWR);
         ASSERT_GE(fd, 0);
         ::flock(fd, LOCK_EX | LOCK_NB);
         w.ComboBox2DropDown();
         emit w.ComboBox2->chosen(registeredstart::kPlant);
         w.U1->trigger();
         ::flock(fd, LOCK_UN);
         ::close(fd);
     },
     QString()},
    {"DiskFullDuringTheSave",
     [](TfrmEditTallomere &w) {
         // A file-size limit makes every write beyond 4 KB fail as a full disk does.
         rlimit before{};
         getrlimit(RLIMIT_FSIZE, &before);
         const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
         rlimit small = before;
         small.rlim_cur = 4096;
         setrlimit(RLIMIT_FSIZE, &small);
         pressSave(w);
         setrlimit(RLIMIT_FSIZE, &before);
         std::signal(SIGXFSZ, oldHandler);
     },
     QStringLiteral("合材データ「既存配合」を保存できませんでした。")},
};

class MainWindowFailureTable : public MainWindowFailuresTest, public ::testing::WithParamInterface<FailureCase> {};

} // namespace

TEST_P(MainWindowFailureTable, ShowsTheFailureAndKeepsTheMixAndItsFile)
{
    const FailureCase &c = GetParam();
    TfrmEditTallomere *w = startWithSavedMix();
    CancellingResponder r;
    c.run(*w);

    if (!c.failed.isEmpty()) {
        ASSERT_FALSE(r.shown().empty());
        const platform::Shown &box = r.shown().back();
        EXPECT_EQ(box.kind, platform::Shown::Error);
        EXPECT_TRUE(box.text.startsWith(c.failed + QLatin1Char('\n'))) << box.text.toStdString();
        EXPECT_GT(box.text.size(), c.failed.size() + 1) << "the reason follows what failed";
    }
    for (const platform::Shown &s : r.shown())
        EXPECT_NE(s.kind, platform::Shown::Window) << "no window opens on a failure";
    // The open mix as it was, the file on disk whole.
    EXPECT_EQ(w->ComboBox1->currentText(), kMainWindowFailuresMix);
    EXPECT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), kMainWindowFailuresMix);
    if (!QString::fromLatin1(c.name).startsWith(QLatin1String("Database"))) {
        EXPECT_EQ(w->Edit1->text(), QStringLiteral("編集中"));
    }
    EXPECT_EQ(contentsOf(mixFile), saved);

    // The program goes on: the next save works.
    ScriptedResponder ok;
    ok.answerAllWith(platform::mrOk);
    w->ComboBox1->setEditText(kMainWindowFailuresMix);
    w->BitBtn2->click();
    EXPECT_NE(contentsOf(mixFile), saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowFailureTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

// Every menu item and button of the main window pressed with the data folder gone, each box and window answered
// as a cancelling user would: the program is still running and the mix file is untouched.
TEST_F(MainWindowFailuresTest, EveryCommandSurvivesTheDataFolderGone)
{
    TfrmEditTallomere *w = startWithSavedMix();
    QString folder = GetMixDataFolder();
    folder.chop(1);
    const QString away = folder + QStringLiteral(".away");
    ASSERT_TRUE(QDir().rename(folder, away));
    {
        CancellingResponder r;
        int pressed = 0;
        for (QAction *a : w->findChildren<QAction *>()) {
            if (a->objectName().isEmpty() || a->menu() || a->objectName() == QStringLiteral("C2"))
                continue;
            a->trigger();
            ++pressed;
        }
        for (QPushButton *b : w->findChildren<QPushButton *>()) {
            if (b->objectName().isEmpty())
                continue;
            b->click();
            ++pressed;
        }
        for (TDropDownComboBox *box : w->findChildren<TDropDownComboBox *>()) {
            emit box->dropDown();
            emit box->chosen(box->currentText());
            ++pressed;
        }
        EXPECT_GT(pressed, 40);
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != w && top->isVisible() && !top->isModal())
                top->hide();
        w->C2->trigger();
    }
    ASSERT_TRUE(QDir().rename(away, folder));
    EXPECT_EQ(contentsOf(mixFile), saved);
    EXPECT_EQ(appWindows().frmEditTallomere(), w);
}

TEST_F(MainWindowFailuresTest, FirstShowingWritesTheSettingsDefaultsAndN1OpensOnTheRecordsKikaku)
{
    TfrmEditTallomere *w = startWithSavedMix();
    EXPECT_EQ(ReadSettingString(QStringLiteral("value2")), QStringLiteral("1"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("RoundON")), QStringLiteral("false"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("GraphColor")), QStringLiteral("65535"));

    PrintHaigoritu().PData.KonGouKikaku.KikakuName = QStringLiteral("[2]密粒度アスコン(13)");
    ScriptedResponder r;
    QString shownName;
    r.window(QStringLiteral("TfrmEditKongoukikaku"), [&](QWidget *window) {
        shownName = window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->currentText();
        return platform::mrCancel;
    });
    w->N1->trigger();
    EXPECT_EQ(shownName, QStringLiteral("[2]密粒度アスコン(13)"));
}
