// The account's own folders on a file system that does not answer at all (support/FrozenMount: every system call
// there waits in the kernel, whoever makes it): the settings file's folder, the engine's configuration folder in the
// account's cache, and the recovery files' folder. The start (RunApplication, all that main() runs, then the
// program's end, platform::EndProcess) shows a box with 中止 within about two seconds; 中止 gives a message and a
// clean end, never an abort; SIGTERM ends the program within 5 s. The recovery an end by a signal writes keeps within
// the end's limit, and the next start says what it could not write.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include "app/Application.h"
#include "app/MixRecovery.h"
#include "core/SettingsStore.h"
#include "platform/CallThreads.h"
#include "platform/Database.h"
#include "platform/DialogBoxes.h"
#include "platform/FileCall.h"
#include "platform/TerminationSignals.h"
#include "record/TIPData.h"
#include "support/EndingCopy.h"
#include "support/FrozenMount.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

enum class Folder { Settings, Engine };
enum class Ending { Signal, Stop };

struct AccountStart {
    const char *what;
    Folder folder;
    Ending ending;
};

const AccountStart kAccountStarts[] = {
    {"the settings file's folder, 中止 on every box", Folder::Settings, Ending::Stop},
    {"the settings file's folder, SIGTERM while it waits", Folder::Settings, Ending::Signal},
    {"the engine's folder, 中止 on every box", Folder::Engine, Ending::Stop},
    {"the engine's folder, SIGTERM while it waits", Folder::Engine, Ending::Signal},
};

// In the copy: the program's start and end with the case's folder frozen (marks/frozen), played by a person who
// presses 中止 on every box with 中止 (in the case of a signal, only marks that the start waits), says いいえ to a
// question, OK to a message and closes any other window. Writes "BOX <ms>" when a box with 中止 first shows, "SAID
// <text>" for each message and "ENDED <code>" when the start returned; then ends as main() does.
[[noreturn]] void playAccountStart(const AccountStart &c, const QString &marks)
{
    const QString frozen = marks + QStringLiteral("/frozen");
    if (c.folder == Folder::Settings) {
        qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(frozen + QStringLiteral("/kobrant/settings.json")));
    } else {
        // The databases' folder is a file: the start, once the engine is up, offers 各種設定, which is declined.
        const QString data = marks + QStringLiteral("/data");
        testenv::writeFile(data, "not a folder");
        WriteSettingString(QStringLiteral("qx09passdata"), data);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), data);
        qputenv("KOBRANT_FIREBIRD_ROOT", QFile::encodeName(frozen + QStringLiteral("/firebird")));
    }
    platform::InstallDialogBoxes();
    platform::Database::setWaitTimes(std::chrono::seconds(2), std::chrono::seconds(120));
    // The program's own calls of the settings file in the frozen folder show their box at once, as their wait before
    // the box would show it in the end; the engine's calls in its folder keep that wait, whose promise of a box
    // within about two seconds those cases check.
    if (c.folder == Folder::Settings)
        platform::setFileCallHook([frozen](const QString &path) {
            if (path == frozen || path.startsWith(frozen + QLatin1Char('/')))
                platform::callthreads::showBoxNow();
        });
    QElapsedTimer clock;
    clock.start();
    bool boxed = false;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            if (auto *window = qobject_cast<QDialog *>(modal))
                window->reject();
            return;
        }
        if (QAbstractButton *stop = box->button(QMessageBox::Abort)) {
            if (!boxed) {
                boxed = true;
                std::printf("BOX %lld\n", clock.elapsed());
                std::fflush(stdout);
                QFile(marks + QStringLiteral("/waiting")).open(QIODevice::WriteOnly);
            }
            if (c.ending == Ending::Stop)
                stop->click();
            return;
        }
        endingcopy::sayAndAnswer(box);
    });
    person.start(10);
    const int code = RunApplication(static_cast<QApplication &>(*QCoreApplication::instance()));
    std::printf("ENDED %d\n", code);
    std::fflush(stdout);
    platform::EndProcess(code);
}

} // namespace

TEST(AccountFolders, AStartOnAFolderThatDoesNotAnswerShowsItsBoxAndEndsCleanly)
{
    if (const auto copy = endingcopy::thisCopy())
        playAccountStart(kAccountStarts[copy->index], copy->marks);
    for (int i = 0; i < int(std::size(kAccountStarts)); ++i) {
        const AccountStart &c = kAccountStarts[i];
        SCOPED_TRACE(c.what);
        const QString marks = testenv::makeFolder(QStringLiteral("marks%1").arg(i));
        frozen::FrozenMount mount(marks + QStringLiteral("/frozen"));
        if (!mount.mounted())
            GTEST_SKIP() << "this machine does not allow mounting a file system that does not answer";
        const endingcopy::Ended e = endingcopy::run(i, c.ending == Ending::Signal, marks);
        mount.thaw();
        const QString output = QString::fromStdString(e.output);
        ASSERT_TRUE(e.ended) << "the program was still there: " << e.output;
        EXPECT_TRUE(e.normalExit) << "never an abort: " << e.output;
        EXPECT_FALSE(output.contains(QStringLiteral("terminate called"))) << e.output;
        const QRegularExpression box(QStringLiteral("^BOX (\\d+)$"), QRegularExpression::MultilineOption);
        const QRegularExpressionMatch first = box.match(output);
        ASSERT_TRUE(first.hasMatch()) << "no box with 中止: " << e.output;
        // Two seconds, and the start of a test program on a busy machine.
        EXPECT_LT(first.captured(1).toLongLong(), 6000) << e.output;
        if (c.ending == Ending::Signal) {
            EXPECT_LT(e.took, 5000) << e.output;
            continue;
        }
        EXPECT_TRUE(output.contains(QStringLiteral("中止しました"))) << e.output;
        EXPECT_TRUE(output.contains(QStringLiteral("ENDED"))) << e.output;
    }
}

namespace {

// In the copy: the end by a signal writes the open mix's recovery, into a recovery folder that does not answer, with
// the settings file in marks. Writes "WRITTEN <ms>" when the write gave up, then ends as main() does.
[[noreturn]] void playRecoveryWrite(const QString &marks)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(marks + QStringLiteral("/frozen")));
    qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(marks + QStringLiteral("/settings.json")));
    platform::InstallDialogBoxes();
    platform::Database::setWaitTimes(std::chrono::seconds(2), std::chrono::seconds(120));
    QFile(marks + QStringLiteral("/waiting")).open(QIODevice::WriteOnly);
    auto data = std::make_unique<TIPData>();
    data->KongoubutuName = QStringLiteral("MIXW");
    QElapsedTimer clock;
    clock.start();
    {
        TMixRecovery ending;
        try {
            ending.write(*data);
            std::printf("KEPT\n");
        } catch (...) {
        }
        std::printf("WRITTEN %lld\n", clock.elapsed());
        std::fflush(stdout);
    }
    platform::EndProcess(0);
}

} // namespace

TEST(AccountFolders, TheRecoveryASignalWritesKeepsWithinTheEndAndTheNextStartSaysWhatWasLost)
{
    if (const auto copy = endingcopy::thisCopy())
        playRecoveryWrite(copy->marks);
    const QString marks = testenv::makeFolder(QStringLiteral("marks"));
    frozen::FrozenMount mount(marks + QStringLiteral("/frozen"));
    if (!mount.mounted())
        GTEST_SKIP() << "this machine does not allow mounting a file system that does not answer";
    const endingcopy::Ended e = endingcopy::run(0, false, marks);
    mount.thaw();
    const QString output = QString::fromStdString(e.output);
    ASSERT_TRUE(e.ended) << "the program was still there: " << e.output;
    EXPECT_TRUE(e.normalExit) << e.output;
    const QRegularExpressionMatch written =
        QRegularExpression(QStringLiteral("^WRITTEN (\\d+)$"), QRegularExpression::MultilineOption).match(output);
    ASSERT_TRUE(written.hasMatch()) << e.output;
    // The program's end comes 4.5 s after the signal: the write and the note of its failure keep within it.
    EXPECT_LT(written.captured(1).toLongLong(), 4500) << e.output;
    EXPECT_FALSE(output.contains(QStringLiteral("KEPT"))) << e.output;

    // The next start, with the copy's settings.
    const struct Back {
        QByteArray settings = qgetenv("KOBRANT_SETTINGS_FILE");
        ~Back() { qputenv("KOBRANT_SETTINGS_FILE", settings); }
    } back;
    qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(marks + QStringLiteral("/settings.json")));
    auto data = std::make_unique<TIPData>();
    TMixRecovery next;
    ScriptedResponder r;
    r.answer(platform::mrOk);
    next.offer(*data, [](const TIPData &) { ADD_FAILURE() << "nothing to restore"; });
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("「MIXW」"))) << r.texts()[0].toStdString();
    EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("失われています")));
}
