// The storage location window, its path-set buttons and database check, and the shared Enter direction.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

#include "core/DataFolders.h"
#include "core/EnterMode.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "core/YearPlantFolders.h"
#include "core/windows/CommonDialogs.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "core/windows/TfNetpassForm.h"
#include "core/windows/TfSetEnvironment.h"
#include "core/windows/Tfkankyouset.h"
#include "core/windows/TflocalpassForm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/UnsavedEntries.h"
#include "support/ScriptedResponder.h"
#include "support/SettingsInput.h"
#include "support/TestEnvironment.h"

using platform::mrNone;
using platform::mrOk;

namespace {

using testenv::setSetting;

// An absent setting reads as an empty text, which the tests use to prove that nothing was stored.
// Flags are texts as well, so their exact spelling matters in comparisons.
QString setting(const char *name) { return ReadSettingString(QString::fromLatin1(name)); }

// Leaves an empty file, which is enough where a test needs the database merely to be found. A
// failed ASSERT ends this helper only, not the test that called it.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// The default carries Shift in both events; passing Qt::NoModifier gives the plain click that
// serves as the counter-check.
void shiftClick(QWidget *w, Qt::KeyboardModifiers modifiers = Qt::ShiftModifier)
{
    const QPointF p(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, modifiers);
    QApplication::sendEvent(w, &release);
}

// Shows the window modally as its openers do (Edit1 and Edit5 from the settings); act drives it.
int tfkankyousetShow(Tfkankyouset &w, ScriptedResponder &r, const std::function<void()> &act)
{
    // These two boxes are filled by whoever opens the window, so they must be set before
    // showModal. Edit6 is left out because the window fills it itself from HaigoDataPath09F.
    w.Edit1->setText(setting("qx09passdata"));
    w.Edit5->setText(setting("qx09backpassdata"));
    // act runs while showModal is blocking, which keeps the captured reference valid. The handler
    // returns mrNone, so act has to close the window itself, through Button2 or reject(), and that
    // decides the result.
    r.window(QStringLiteral("Tfkankyouset"), [&](QWidget *) {
        act();
        return mrNone;
    });
    return w.showModal();
}

} // namespace

TEST(EnterDirection, ThreeTogglesFromTheStartLeaveItDown)
{
    // The direction is shared by all grids in the process. Resetting it here and again at the end
    // keeps this test independent of the others.
    ResetEnterMode();
    platform::Grid grid, other;
    QPushButton toggle;
    // Besides returning the arrow, this call puts the current direction into the grid and turns on
    // advancing with Enter.
    EXPECT_EQ(SetEnterModeCaption(&grid), QStringLiteral("→"));
    EXPECT_TRUE(grid.advanceOnEnter());
    EXPECT_EQ(grid.advanceDirection(), platform::Grid::AdvanceDirection::LeftRight);
    EXPECT_EQ(SetEnterModeCaption(&grid), QStringLiteral("→")) << "the caption does not toggle";

    // Starting from right, an odd number of toggles ends on down: right to down, down to right,
    // right to down.
    const QString expected[] = {QStringLiteral("↓"), QStringLiteral("→"), QStringLiteral("↓")};
    for (const QString &caption : expected) {
        SetEnterModeAction(&toggle, &grid);
        EXPECT_EQ(toggle.text(), caption);
    }
    EXPECT_EQ(grid.advanceDirection(), platform::Grid::AdvanceDirection::TopBottom);
    // Another window's grid takes the same direction at its next showing.
    EXPECT_EQ(SetEnterModeCaption(&other), QStringLiteral("↓"));
    EXPECT_EQ(other.advanceDirection(), platform::Grid::AdvanceDirection::TopBottom);
    // Both pointers may be null: the shared direction still flips, here from down back to right.
    SetEnterModeAction(nullptr, nullptr);
    EXPECT_EQ(EnterMode(), TEnterMode::Right);
    ResetEnterMode();
}

TEST(Tfkankyouset, ShiftClickOnTheGroupSwitchesNetworkMode)
{
    Tfkankyouset w;
    ScriptedResponder r;
    tfkankyousetShow(w, r, [&] {
        EXPECT_FALSE(w.Edit6->isVisible());
        EXPECT_TRUE(w.Button6->isVisible());
        // Comes before any Shift click, so the empty setting checked below proves that a plain
        // click neither switches nor stores.
        shiftClick(w.GroupBox1, Qt::NoModifier);
        EXPECT_FALSE(w.Edit6->isVisible()) << "a click without Shift does nothing";
        EXPECT_TRUE(setting("NetWorkHinkanSave").isEmpty());
        shiftClick(w.GroupBox1);
        EXPECT_TRUE(w.Edit6->isVisible());
        EXPECT_TRUE(w.Label3->isVisible());
        EXPECT_TRUE(w.Button5->isVisible());
        EXPECT_FALSE(w.Button6->isVisible());
        EXPECT_EQ(setting("NetWorkHinkanSave"), QStringLiteral("True"));
        shiftClick(w.GroupBox1);
        EXPECT_FALSE(w.Edit6->isVisible());
        EXPECT_EQ(setting("NetWorkHinkanSave"), QStringLiteral("False"));
        w.reject();
    });
    // Written between two showings of the same window object, so the mode has to be read when the
    // window is shown, not just when it is created.
    setSetting("NetWorkHinkanSave", QStringLiteral("True"));
    tfkankyousetShow(w, r, [&] {
        EXPECT_TRUE(w.Edit6->isVisible()) << "the stored mode at the next showing";
        w.reject();
    });
}

TEST(Tfkankyouset, OkKeepsTheStoredNetworkFolderAndNeedsABackupFolderForItsOptions)
{
    // Both databases are found in the network folder, so nothing is created.
    const QString net = testenv::makeFolder(QStringLiteral("net"));
    // Empty files suffice, because OK looks for the two names in the folder. Without them it would
    // ask to create databases, and the list of messages below would differ.
    touch(net + QStringLiteral("/QX09.FDB"));
    touch(net + QStringLiteral("/HAIGOUQX09.FDB"));
    setSetting("HaigoDataPath09F", net);
    setSetting("qx09passdata", testenv::makeFolder(QStringLiteral("qc")));
    setSetting("SeirekiHyouki", QStringLiteral("0"));
    setSetting("Color80", QStringLiteral("255"));
    Tfkankyouset w;
    ScriptedResponder r;
    const int result = tfkankyousetShow(w, r, [&] {
        // Edit6 is filled whatever the mode, so OK in local mode can write the same folder back
        // instead of wiping it.
        EXPECT_EQ(w.Edit6->text(), net) << "shown although hidden in local mode";
        w.CheckBox5->click();
        w.RadioGroup2->setItemIndex(1);
        w.CheckBox6->click();
        // The message opens inside the click, so its answer has to be queued before Button2 is
        // pressed.
        r.answer(mrOk);
        w.Button2->click();
    });
    // The missing backup folder does not block OK: the window still closes with mrOk and stores
    // the options that do not depend on it.
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("バックアップの保存場所が設定されていません。設定してください。")});
    EXPECT_EQ(setting("HaigoDataPath09F"), net);
    // CheckBox5 belongs to the options stored regardless of a backup folder, unlike the year
    // notation and DataDeleteFormClear checked below.
    EXPECT_EQ(setting("PlantDataAlwaysDefaultUse"), QStringLiteral("True"));
    EXPECT_EQ(setting("Color80"), QStringLiteral("255"));
    EXPECT_EQ(setting("80percent"), QStringLiteral("False"));
    EXPECT_EQ(setting("SeirekiHyouki"), QStringLiteral("0")) << "not stored without a backup folder";
    EXPECT_TRUE(setting("DataDeleteFormClear").isEmpty());

    setSetting("qx09backpassdata", testenv::makeFolder(QStringLiteral("backup")));
    tfkankyousetShow(w, r, [&] {
        // Index 1 was chosen in the first showing but not stored, so the box must be back at the
        // stored 0.
        EXPECT_EQ(w.RadioGroup2->itemIndex(), 0) << "refilled at every showing";
        w.RadioGroup2->setItemIndex(2);
        w.RadioGroup1->setItemIndex(1);
        w.Button2->click();
    });
    EXPECT_EQ(setting("SeirekiHyouki"), QStringLiteral("2"));
    EXPECT_EQ(setting("GoukakuHanteiKeisan"), QStringLiteral("1"));
    // CheckBox6 was ticked in the first showing and not stored. The refill dropped that tick, so
    // this OK writes False.
    EXPECT_EQ(setting("DataDeleteFormClear"), QStringLiteral("False"));
    EXPECT_EQ(setting("qx09backpassdata"), testenv::root() + QStringLiteral("/backup"));
}

TEST(Tfkankyouset, OkCreatesWhicheverDatabaseThePlaceLacks)
{
    const QString place = testenv::makeFolder(QStringLiteral("place"));
    setSetting("qx09passdata", place);
    setSetting("HaigoDataPath09", place);
    setSetting("qx09backpassdata", place);
    // Leaves the folder with one database of two. The ASSERTs pin that starting state, since the
    // test would prove nothing if the second file already existed.
    dekiDm().CheckAll(); // the quality-control database alone
    ASSERT_TRUE(QFileInfo::exists(place + QStringLiteral("/QX09.FDB")));
    ASSERT_FALSE(QFileInfo::exists(place + QStringLiteral("/HAIGOUQX09.FDB")));

    Tfkankyouset w;
    ScriptedResponder r;
    EXPECT_EQ(tfkankyousetShow(w, r,
                   [&] {
                       r.answer(mrOk);
                       w.Button2->click();
                   }),
              mrOk);
    // A single message although one database was already there: the question covers what is
    // missing, and the existing file raises none of its own.
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データベースのファイルがありません。作成します。")});
    EXPECT_TRUE(QFileInfo::exists(place + QStringLiteral("/HAIGOUQX09.FDB")));

    // Both present: nothing asked, nothing made.
    ScriptedResponder again;
    // A fresh responder starts with an empty list of texts, so messages from the earlier showing
    // cannot blur this check.
    tfkankyousetShow(w, again, [&] { w.Button2->click(); });
    EXPECT_TRUE(again.texts().isEmpty());

    // An empty quality-control folder is refused before anything is stored.
    ScriptedResponder empty;
    // Two questions come in a fixed order: mrOk acknowledges the refusal, which leaves the window
    // open, then mrNo answers the save question raised by reject(). The result is therefore
    // mrCancel.
    EXPECT_EQ(tfkankyousetShow(w, empty,
                   [&] {
                       w.Edit1->clear();
                       empty.answer(mrOk);
                       w.Button2->click();
                       // Closed with the folder cleared: asked, and "破棄" drops it.
                       empty.answer(platform::mrNo);
                       w.reject();
                   }),
              platform::mrCancel);
    EXPECT_EQ(empty.texts(), (QStringList{QStringLiteral("品質管理データの保存先が設定されていません。設定してください。"),
                                          platform::UnsavedEntries::SaveQuestion()}));
    // The cleared box never reached the settings, neither through the refused OK nor on closing.
    EXPECT_EQ(setting("qx09passdata"), place);
}

TEST(Tfkankyouset, ALocalSetIsStoredAtOnceAndTheOptionsAreReloaded)
{
    // Distinct old values make it visible which setting the dialog rewrites and which it leaves
    // alone.
    setSetting("qx09passdata", QStringLiteral("/old/qc"));
    setSetting("HaigoDataPath09", QStringLiteral("/old/mix"));
    setSetting("HaigoDataPath09FHaigou", QStringLiteral("/old/net"));
    setSetting("UnUseInkan", QStringLiteral("False"));
    TflocalpassForm local;
    Tfkankyouset w;
    // The arguments are the network, the local and the data selection dialog, in that order. Those
    // a test does not open are passed as null.
    w.setDialogs(nullptr, &local, nullptr);
    ScriptedResponder r;
    const int result = tfkankyousetShow(w, r, [&] {
        w.CheckBox2->click(); // not stored: lost on return from the dialog
        // Registered before the click on Button6, because the nested dialog runs to its end inside
        // that click.
        r.window(QStringLiteral("TflocalpassForm"), [&](QWidget *) {
            local.folderBoxes.at(0)->setEditText(QStringLiteral("/new/qc"));
            // An empty box means "leave as it is": HaigoDataPath09 must still hold /old/mix
            // afterwards.
            local.folderBoxes.at(1)->setEditText(QString());
            local.BitBtn1->click();
            return mrNone;
        });
        w.Button6->click();
        EXPECT_EQ(w.Edit1->text(), QStringLiteral("/new/qc"));
        EXPECT_FALSE(w.CheckBox2->isChecked());
        // No answer is queued for a save question: the new folder is already stored and the tick
        // was reloaded, so nothing is left unsaved.
        w.reject(); // the close box
    });
    // Cancelling the outer window does not take back what the inner dialog stored.
    EXPECT_EQ(result, platform::mrCancel);
    EXPECT_EQ(setting("qx09passdata"), QStringLiteral("/new/qc"));
    EXPECT_EQ(setting("HaigoDataPath09"), QStringLiteral("/old/mix"));
    EXPECT_EQ(setting("HaigoDataPath09FHaigou"), QStringLiteral("/old/net"));
}

TEST(Tfkankyouset, ANetworkSetFillsEdit1AndEdit6)
{
    setSetting("NetWorkHinkanSave", QStringLiteral("True"));
    TfNetpassForm net;
    Tfkankyouset w;
    w.setDialogs(&net, nullptr, nullptr);
    ScriptedResponder r;
    tfkankyousetShow(w, r, [&] {
        r.window(QStringLiteral("TfNetpassForm"), [&](QWidget *) {
            // The boxes map to four settings in order: qx09passdata, HaigoDataPath09F,
            // HaigoDataPath09 and HaigoDataPath09FHaigou. The third is empty on purpose, to show
            // that its setting stays empty while its neighbours are filled.
            const QStringList folders = {QStringLiteral("/qc"), QStringLiteral("//srv/qc"), QString(),
                                         QStringLiteral("//srv/mix")};
            for (int i = 0; i < 4; ++i)
                net.folderBoxes.at(size_t(i))->setEditText(folders.at(i));
            net.BitBtn1->click();
            return mrNone;
        });
        w.Button5->click();
        // Edit1 and Edit6 take the first two folders while the window is still open, so the
        // dialog's result has to be shown at once and not at the next showing.
        EXPECT_EQ(w.Edit1->text(), QStringLiteral("/qc"));
        EXPECT_EQ(w.Edit6->text(), QStringLiteral("//srv/qc"));
        w.reject();
    });
    EXPECT_EQ(setting("qx09passdata"), QStringLiteral("/qc"));
    EXPECT_EQ(setting("HaigoDataPath09F"), QStringLiteral("//srv/qc"));
    EXPECT_TRUE(setting("HaigoDataPath09").isEmpty());
    EXPECT_EQ(setting("HaigoDataPath09FHaigou"), QStringLiteral("//srv/mix"));
}

TEST(Tfkankyouset, FoldersComeFromTheBrowserAndTheDataSelection)
{
    const QString chosen = testenv::makeFolder(QStringLiteral("chosen"));
    // The data selection dialog needs an existing year and place folder to offer; its choice comes
    // back as the root followed by both names.
    ASSERT_TRUE(QDir().mkpath(GetDataRootFolder() + QStringLiteral("/2024/本社")));
    TfSetEnvironment selection;
    Tfkankyouset w;
    w.setDialogs(nullptr, nullptr, &selection);
    ScriptedResponder r;
    tfkankyousetShow(w, r, [&] {
        r.window(QStringLiteral("QFileDialog"), [&](QWidget *dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("データの保存先"));
            // The cast relies on the handler having been registered under the class name
            // QFileDialog.
            static_cast<QFileDialog *>(dialog)->selectFile(chosen);
            return mrOk;
        });
        w.Button3->click();
        EXPECT_EQ(w.Edit5->text(), chosen);
        // A cancelled browser must leave its box untouched. Edit1 is still empty from the start,
        // so any text in it would show up.
        r.window(QStringLiteral("QFileDialog"), [](QWidget *) { return platform::mrCancel; });
        w.Button1->click();
        EXPECT_TRUE(w.Edit1->text().isEmpty());
        r.window(QStringLiteral("TfSetEnvironment"), [&](QWidget *) {
            selection.Button3->click();
            return mrNone;
        });
        w.Button4->click();
        EXPECT_EQ(w.Edit1->text(), GetDataRootFolder() + QStringLiteral("/2024/本社"));
        // The backup folder browsed to is not stored yet: closing asks, and "破棄" drops it.
        r.answer(platform::mrNo);
        w.reject();
    });
    // Proves that each scripted dialog really opened; a button that did nothing would otherwise
    // leave its handler unused without failing the test.
    EXPECT_TRUE(r.allAnswered());
}

TEST(Tfkankyouset, RoundingIsReadAtCreationAndStoredAtEveryClick)
{
    setSetting("RoundON", QStringLiteral("TRUE"));
    Tfkankyouset w;
    // Changed between construction and showing, so the two moments give different values and the
    // tick tells which one was read.
    setSetting("RoundON", QStringLiteral("FALSE"));
    ScriptedResponder r;
    tfkankyousetShow(w, r, [&] {
        EXPECT_TRUE(w.CheckBox1->isChecked()) << "the value read at creation";
        // The setting follows the click directly, without OK, and the spelling is upper case here,
        // unlike the True and False of other options.
        w.CheckBox1->click();
        EXPECT_EQ(setting("RoundON"), QStringLiteral("FALSE"));
        w.CheckBox1->click();
        EXPECT_EQ(setting("RoundON"), QStringLiteral("TRUE"));
        w.reject();
    });
}

TEST(Tfkankyouset, LineColoursFollowTheSettingsAndCheckBox3)
{
    setSetting("80percent", QStringLiteral("True"));
    // Only the leading whole number counts: the fraction and the letters are dropped, leaving 12.
    setSetting("Color50", QStringLiteral("12.7abc"));
    Tfkankyouset w;
    ScriptedResponder r;
    tfkankyousetShow(w, r, [&] {
        EXPECT_TRUE(w.Edit2->isEnabled());
        EXPECT_EQ(BoxColour(w.Edit3), 12);
        EXPECT_EQ(BoxColour(w.Edit2), 0) << "absent: black";
        // Unticking switches off the dependent controls but stores nothing, which the activation
        // further down relies on.
        w.CheckBox3->click();
        EXPECT_FALSE(w.Edit4->isEnabled());
        EXPECT_FALSE(w.CheckBox4->isEnabled());
        // Activation shows the settings again.
        // A double-click on a colour box opens the colour dialog; the colour is stored by "ＯＫ" only.
        r.window(QStringLiteral("QColorDialog"), [](QWidget *dialog) {
            static_cast<QColorDialog *>(dialog)->setCurrentColor(QColor(255, 0, 0));
            return mrOk;
        });
        const QPointF p(3, 3);
        QMouseEvent twice(QEvent::MouseButtonDblClick, p, w.Edit2->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w.Edit2, &twice);
        // Pure red gives 255, so red occupies the lowest byte of the stored number, the reverse of
        // the usual RRGGBB order.
        EXPECT_EQ(BoxColour(w.Edit2), 255);
        // Activation reloads from the settings. 80percent is still True there, so the tick returns
        // and Edit4 is enabled again.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        EXPECT_TRUE(w.CheckBox3->isChecked());
        EXPECT_TRUE(w.Edit4->isEnabled());
        w.reject();
    });
}

namespace {

// Every file below the test's root, by path.
QStringList filesBelowRoot()
{
    QStringList files;
    // Hidden and system entries are included so that a stray dot file or special file also counts
    // as new.
    QDirIterator it(testenv::root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The iterator promises no order; sorting keeps the lists, and any failure output, the same
    // from run to run.
    files.sort();
    return files;
}

// The files that appeared since before, outside the folders allowed.
QStringList newFilesOutside(const QStringList &before, const QStringList &allowed)
{
    QStringList out;
    for (const QString &f : filesBelowRoot()) {
        // Settings are written below the home folder's .config during a run, so changes there say
        // nothing about databases.
        if (before.contains(f) || f.startsWith(testenv::home() + QStringLiteral("/.config")))
            continue;
        // The slash is added so that a folder allows what lies inside it and not a neighbour whose
        // name merely begins the same way, such as net2 beside net.
        if (std::none_of(allowed.begin(), allowed.end(),
                         [&f](const QString &a) { return f.startsWith(a + QLatin1Char('/')); }))
            out << f;
    }
    return out;
}

} // namespace

// "ＯＫ" with each kind of location: a folder that cannot hold the database is refused in Japanese, naming it, and
// every setting stays; the user's quality-control database stays in use unless another usable folder was chosen.
// "Unwritable" for a test that may run as the super-user: a folder of the kernel's file system (/sys refuses new
// files to everyone) and a folder below a regular file.
TEST(Tfkankyouset, OkChecksTheLocationBeforeStoringIt)
{
    // Each case works in a folder of its own, b; the user's databases lie in b/利用者.
    using Folder = std::function<QString(const QString &b)>;
    // The folders are functions because the base folder of a case is created inside the loop,
    // after the table has been built.
    struct Case {
        const char *what;
        Folder qc;  // Edit1
        Folder net; // Edit6 ("" for none)
        bool accepted;
        QStringList says; // parts of the one message; %1 stands for the folder refused
    };
    const Folder user = [](const QString &b) { return b + QStringLiteral("/利用者"); };
    const Folder none = [](const QString &) { return QString(); };
    // Used both as input and as the final check, and deliberately not created in the loop: it
    // stands for a share that is not mounted.
    const Folder mnt = [](const QString &b) { return b + QStringLiteral("/mnt/server/share"); };
    const Case cases[] = {
        {"network folder set and empty", user, [](const QString &b) { return b + QStringLiteral("/net"); }, true,
         {QStringLiteral("データベースのファイルがありません。作成します。")}},
        {"network folder not mounted", user, mnt, false,
         {QStringLiteral("品管ﾃﾞｰﾀﾈｯﾄﾜｰｸに設定できません。"), QStringLiteral("フォルダ「%1」が見つかりません。"),
          QStringLiteral("設定は変更していません。")}},
        {"local folder missing", [](const QString &b) { return b + QStringLiteral("/消えた"); }, none, false,
         {QStringLiteral("品質管理データの保存先に設定できません。"), QStringLiteral("フォルダ「%1」が見つかりません。"),
          QStringLiteral("設定は変更していません。")}},
        {"folder below a file", [](const QString &b) { return b + QStringLiteral("/メモ.txt/品管"); }, none, false,
         {QStringLiteral("フォルダ「%1」は作れません。"), QStringLiteral("メモ.txt」がフォルダではなくファイルです。")}},
        {"folder that refuses new files", [](const QString &) { return QStringLiteral("/sys/kernel"); }, none, false,
         {QStringLiteral("フォルダ「%1」にファイルを書き込めません。")}},
        // The engine refuses a path holding ":": such a folder is local all the same, and refused for its ":", never
        // as a network or server problem; also where a link leads there.
        {"local folder whose name holds a colon", [](const QString &b) { return b + QStringLiteral("/データ:2026"); },
         none, false,
         {QStringLiteral("品質管理データの保存先に設定できません。「%1」の名前に「:」（コロン）が含まれているため"),
          QStringLiteral("設定は変更していません。")}},
        {"link to a folder whose name holds a colon", [](const QString &b) { return b + QStringLiteral("/近道"); }, none,
         false, {QStringLiteral("品質管理データの保存先に設定できません。「%1」の行き先"), QStringLiteral("データ:2026」の名前に「:」")}},
        {"name with spaces and Japanese", [](const QString &b) { return b + QStringLiteral("/品質 データ フォルダ"); },
         none, true, {QStringLiteral("データベースのファイルがありません。作成します。")}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The counter gives case1, case2 and so on, so files left by one case cannot satisfy or
        // disturb the next.
        const QString b = testenv::makeFolder(QStringLiteral("case%1").arg(++n));
        // Creates the folders that have to exist. The missing local folder and the unmounted share
        // are left out, since their absence is what those cases test.
        for (const char *folder : {"利用者", "net", "品質 データ フォルダ", "データ:2026"})
            QDir().mkpath(b + QLatin1Char('/') + QString::fromUtf8(folder));
        // The target comes first and the link name second, so the harmless looking name leads to
        // the folder with the colon.
        QFile::link(b + QStringLiteral("/データ:2026"), b + QStringLiteral("/近道"));
        QFile note(b + QStringLiteral("/メモ.txt"));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        note.close();
        const QString place = user(b);
        // Set anew in each round, because an accepted case has stored its own folders.
        setSetting("qx09passdata", place);
        setSetting("HaigoDataPath09", place);
        setSetting("HaigoDataPath09F", QString());
        setSetting("qx09backpassdata", place);
        // Both databases must exist in the user's folder before the snapshot is taken, or their
        // creation would later count as new files.
        dekiDm().CheckAll();
        dekiDm().CheckAllHaigou();
        const QString qc = c.qc(b);
        const QString net = c.net(b);
        // When a refused case names a network folder, that is the one at fault, since its Edit1
        // holds the valid user folder. Otherwise the message has to name the folder in Edit1.
        const QString refused = !c.accepted && !net.isEmpty() ? net : qc;
        const QStringList before = filesBelowRoot();

        Tfkankyouset w;
        ScriptedResponder r;
        const int result = tfkankyousetShow(w, r, [&] {
            w.Edit1->setText(qc);
            w.Edit6->setText(net);
            // The same answer serves both outcomes: it confirms creating a database or
            // acknowledges a refusal.
            r.answer(mrOk);
            w.Button2->click();
            // Refused, the folders typed are still unsaved: closing asks, and "破棄" drops them.
            if (w.isVisible()) {
                r.answer(platform::mrNo);
                w.reject();
            }
        });
        EXPECT_EQ(result, c.accepted ? mrOk : platform::mrCancel);
        // An accepted case shows one message; a refused one adds the save question on closing.
        // This has to be an ASSERT because the next line takes the first text.
        ASSERT_EQ(r.texts().size(), c.accepted ? 1 : 2) << r.texts().join(QLatin1Char('|')).toStdString();
        const QString said = r.texts().at(0);
        // Selected by the word in the description, so renaming those cases would switch this check
        // off.
        if (QByteArray(c.what).contains("colon")) { // the ":" is the reason, never a network or a server
            EXPECT_FALSE(said.contains(QStringLiteral("サーバー")) || said.contains(QStringLiteral("接続")))
                << said.toStdString();
        }
        // Parts without a placeholder are compared as they are, since arg() has nothing to replace
        // in them and would print a warning.
        for (const QString &part : c.says)
            EXPECT_TRUE(said.contains(part.contains(QStringLiteral("%1")) ? part.arg(refused) : part))
                << said.toStdString() << " / " << part.toStdString();
        EXPECT_EQ(setting("qx09passdata"), c.accepted ? qc : place);
        EXPECT_EQ(setting("HaigoDataPath09F"), c.accepted ? net : QString());
        EXPECT_EQ(setting("HaigoDataPath09"), place);
        EXPECT_TRUE(QFileInfo::exists(place + QStringLiteral("/QX09.FDB")));
        // The database in use follows the accepted folder at once, while a refusal leaves it at
        // the user's own.
        EXPECT_EQ(GetFileDBName(), (c.accepted ? qc : place) + QStringLiteral("/QX09.FDB"));
        EXPECT_TRUE(QFileInfo::exists(GetFileDBName())) << "the database in use is there";
        // Only the folder from Edit1 may gain files. Even the accepted, empty network folder must
        // gain none, as it is not in the allowed list.
        EXPECT_EQ(newFilesOutside(before, {qc}), QStringList());
        EXPECT_FALSE(QFileInfo::exists(mnt(b))) << "an unmounted folder is never made";
    }
}
