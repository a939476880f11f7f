// The program started through its own entry (RunApplication, all that main() runs) in copies of the test program,
// with the settings file's folder on a drive that answers every call slowly (a network drive answering each call
// after seconds), or whose saves fail (a full disk, an input/output error, a read-only drive). The slow start shows
// one box with 中止 from its first slow call to the end of its file work, never a box per call, and completes; 中止 on
// that box ends the start with a message and a clean end, never an abort. A failing save is said once, naming the
// settings file and why, and the start goes on with the defaults.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include "RegisteredStart.h"
#include "app/Application.h"
#include "app/TApplicationWindows.h"
#include "platform/DialogBoxes.h"
#include "platform/Dialogs.h"
#include "platform/SettingsBackend.h"
#include "support/EndingCopy.h"
#include "support/ProgramCopies.h"
#include "support/SaveFaults.h"
#include "support/SlowFolder.h"
#include "support/TestEnvironment.h"

namespace {

enum class SettingsDrive { Slow, Failing };

struct SettingsStart {
    const char *what;
    SettingsDrive drive;
    int stopAt;             // a slow drive: the slow call 中止 is pressed at (0: never)
    savefaults::Fault fault; // a failing drive: what fails at every save
};

const SettingsStart kSettingsStarts[] = {
    {"slow at every call", SettingsDrive::Slow, 0, {}},
    {"slow, 中止 at the first slow call", SettingsDrive::Slow, 1, {}},
    {"slow, 中止 at a later slow call", SettingsDrive::Slow, 4, {}},
    {"a full disk", SettingsDrive::Failing, 0, {savefaults::Call::Write, ENOSPC}},
    {"an input-output error", SettingsDrive::Failing, 0, {savefaults::Call::Fsync, EIO}},
    {"a read-only drive", SettingsDrive::Failing, 0, {savefaults::Call::Rename, EROFS}},
};

// In the copy, on a slow drive: an ordinary start (a first start before it registered the plant), played by a person
// who lets each slow call answer while the box with 中止 stands (or presses 中止 at the case's call), answers OK to a
// message (いいえ to a question) and closes any other window. Writes "SAID <text>" for each message, "BOXES <n>" for
// the boxes with 中止 the start showed (counted when the main window stands with no box over it, or when the start
// returned), "CALLS <n>" for the slow calls and "ENDED <code>".
void playSlowSettingsStart(const SettingsStart &c)
{
    testenv::useDataFolder();
    registeredstart::start();
    appWindows().FreeAll();
    qputenv("KOBRANT_QUIT_WHEN_SHOWN", "1");
    platform::InstallDialogBoxes();
    std::optional<frozen::SlowFolder> slow;
    slow.emplace(QFileInfo(platform::SettingsBackend::filePath()).absolutePath());
    const frozen::WaitBoxesShown shown;
    int calls = 0;
    int boxes = -1;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (QAbstractButton *stop = box->button(QMessageBox::Abort)) {
                if (calls + 1 == c.stopAt) {
                    ++calls;
                    stop->click();
                } else if (slow && slow->answerWaiting() > 0) {
                    ++calls;
                }
                return;
            }
            endingcopy::sayAndAnswer(box);
            return;
        }
        if (auto *window = qobject_cast<QDialog *>(modal)) {
            window->reject();
            return;
        }
        // The start is through: what comes now (the window's own commands) is no longer the start.
        QWidget *main = appWindows().windowOf(QStringLiteral("TfrmEditTallomere"));
        if (boxes < 0 && main && main->isVisible()) {
            boxes = shown.count();
            slow.reset();
        }
    });
    person.start(5);
    const int code = RunApplication(static_cast<QApplication &>(*QCoreApplication::instance()));
    person.stop();
    std::printf("BOXES %d\nCALLS %d\nENDED %d\n", boxes < 0 ? shown.count() : boxes, calls, code);
    std::fflush(stdout);
}

// A user who reads every box of a first start and goes no further than the start asks: a notice is answered OK, a
// question No, a window Cancel; each box written as "SAID <text>".
class SettingsStartReader : public platform::DialogResponder {
public:
    SettingsStartReader() { platform::Dialogs::setResponder(this); }
    ~SettingsStartReader() override { platform::Dialogs::setResponder(nullptr); }
    int respond(const platform::Shown &shown, QString *) override
    {
        if (shown.kind == platform::Shown::Window)
            return platform::mrCancel;
        std::printf("SAID %s\n", QString(shown.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")).toUtf8().constData());
        std::fflush(stdout);
        return shown.kind == platform::Shown::Question ? platform::mrNo : platform::mrOk;
    }
};

// In the copy, on a failing drive: a first start, every save in the settings file's folder failing with the case's
// fault. Writes "SAID <text>" for
// each box, "FAILURES <n>" for the saves that met the fault, "ENDED <code>" and the database files made in the
// Documents folder (where the defaults put them) as "DOCUMENTS <names>".
void playFailingSettingsStart(const SettingsStart &c)
{
    {
        const savefaults::Injected fault(c.fault, QFileInfo(platform::SettingsBackend::filePath()).absolutePath());
        const SettingsStartReader user;
        const int code = RunApplication(static_cast<QApplication &>(*QCoreApplication::instance()));
        std::printf("FAILURES %d\nENDED %d\n", fault.failures(), code);
    }
    std::printf("DOCUMENTS %s\n", QDir(testenv::documents())
                                      .entryList({QStringLiteral("*.FDB")}, QDir::Files, QDir::Name)
                                      .join(QLatin1Char(' '))
                                      .toUtf8()
                                      .constData());
    std::fflush(stdout);
}

} // namespace

TEST(SlowSettingsStart, OneBoxForTheStartItsStopEndsCleanlyAndAFailingSaveIsSaid)
{
    if (const auto copy = programcopies::thisCopy()) {
        for (const SettingsStart &c : kSettingsStarts)
            if (copy->role == QString::fromUtf8(c.what))
                return c.drive == SettingsDrive::Slow ? playSlowSettingsStart(c) : playFailingSettingsStart(c);
        FAIL() << "no case " << copy->role.toStdString();
    }
    QStringList roles;
    for (const SettingsStart &c : kSettingsStarts)
        roles << QString::fromUtf8(c.what);
    const QStringList outputs = programcopies::run(roles, {});
    ASSERT_EQ(outputs.size(), roles.size());
    for (qsizetype i = 0; i < roles.size(); ++i) {
        const SettingsStart &c = kSettingsStarts[i];
        SCOPED_TRACE(c.what);
        const QString &output = outputs[i];
        const std::string shownOutput = output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("terminate called"))) << shownOutput;
        const QStringList said = programcopies::linesStarting(output, QStringLiteral("SAID "));
        if (c.drive == SettingsDrive::Failing) {
            EXPECT_EQ(programcopies::linesStarting(output, QStringLiteral("ENDED ")), QStringList{QStringLiteral("0")}) << shownOutput;
            EXPECT_NE(programcopies::linesStarting(output, QStringLiteral("FAILURES ")), QStringList{QStringLiteral("0")})
                << "no save met the fault: " << shownOutput;
            // Said once, naming the file and why, in the program's words.
            const QStringList told = said.filter(QStringLiteral("設定ファイル")).filter(QStringLiteral("保存できませんでした"));
            ASSERT_EQ(told.size(), 1) << shownOutput;
            EXPECT_TRUE(told[0].contains(QStringLiteral("/home/.config/kobrant/settings.json"))) << shownOutput;
            EXPECT_TRUE(told[0].contains(c.fault.reason())) << shownOutput;
            // The start goes on with the defaults: the databases made in the Documents folder, the first plant asked.
            EXPECT_EQ(programcopies::linesStarting(output, QStringLiteral("DOCUMENTS ")),
                      QStringList{QStringLiteral("HAIGOUQX09.FDB QX09.FDB")})
                << shownOutput;
            EXPECT_EQ(said.filter(QStringLiteral("まず最初にプラントの登録を行います。")).size(), 1) << shownOutput;
            continue;
        }
        EXPECT_EQ(programcopies::linesStarting(output, QStringLiteral("BOXES ")), QStringList{QStringLiteral("1")})
            << "a box for each slow call: " << shownOutput;
        const QStringList calls = programcopies::linesStarting(output, QStringLiteral("CALLS "));
        ASSERT_EQ(calls.size(), 1) << shownOutput;
        if (c.stopAt == 0) {
            EXPECT_GT(calls[0].toInt(), 2) << "the start made few slow calls: nothing shows one box for many";
            EXPECT_TRUE(said.isEmpty()) << shownOutput;
            EXPECT_EQ(programcopies::linesStarting(output, QStringLiteral("ENDED ")), QStringList{QStringLiteral("0")}) << shownOutput;
            continue;
        }
        EXPECT_EQ(calls[0].toInt(), c.stopAt) << "the start went on after 中止: " << shownOutput;
        ASSERT_EQ(said.size(), 1) << shownOutput;
        EXPECT_TRUE(said[0].contains(QStringLiteral("を中止しました。"))) << shownOutput;
        EXPECT_TRUE(said[0].contains(QStringLiteral("プログラムを終了します。"))) << shownOutput;
        EXPECT_EQ(programcopies::linesStarting(output, QStringLiteral("ENDED ")), QStringList{QStringLiteral("1")}) << shownOutput;
    }
}
