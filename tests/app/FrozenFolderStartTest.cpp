// The program started through its own entry (RunApplication, all that main() runs) with its data folder on a file
// system that does not answer at all, as a network mount whose server has gone (support/FrozenMount: every system
// call there waits in the kernel, whoever makes it). The start's calls in that folder - the look at its real path,
// the checks of the database files, their making, the engine's attach - wait where 中止 and a termination signal
// can leave them: a person sees a box with 中止 within about two seconds, each 中止 gives the start back at once to
// say what happened, and the start ends when its question is declined; SIGTERM ends the program within 5 s.
#include <gtest/gtest.h>

#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include "app/Application.h"
#include "core/SettingsStore.h"
#include "platform/CallThreads.h"
#include "platform/Database.h"
#include "platform/DialogBoxes.h"
#include "platform/FileCall.h"
#include "support/EndingCopy.h"
#include "support/FrozenMount.h"
#include "support/TestEnvironment.h"

namespace {

enum class StartEnding { Signal, Stop };

struct FrozenStart {
    const char *what;
    StartEnding ending;
    bool used; // the database files were used by an earlier start (an ordinary start), else a first start
    // The program's own wait before the box (2 s), whose promise the case checks; else a call that meets the frozen
    // folder through the program's file calls shows its box at once (platform::callthreads::showBoxNow), as the
    // wait would show it in the end.
    bool ownWait;
};

const FrozenStart kFrozenStarts[] = {
    {"a first start, 中止 on every box", StartEnding::Stop, false, true},
    {"an ordinary start, 中止 on every box", StartEnding::Stop, true, false},
    {"an ordinary start, SIGTERM while it waits", StartEnding::Signal, true, false},
};

// In the copy: the start, by a person who presses 中止 on every box with 中止 (in the case of a signal, only marks
// that the start waits), says いいえ to a question (the start's offer of 各種設定, which then ends the program) and OK
// to a message. Writes "BOX <ms>" when a box with 中止 first shows (ms from the start), "NEXT <ms>" for the first box
// after each 中止 (ms from 中止), and "ENDED <code>".
void playFrozenStart(const FrozenStart &c, const QString &marks)
{
    const QString data = marks + QStringLiteral("/data");
    WriteSettingString(QStringLiteral("qx09passdata"), data);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), data);
    WriteSettingString(QStringLiteral("qx09backpassdata"), testenv::makeFolder(QStringLiteral("backup")));
    if (c.used)
        WriteSettingString(QStringLiteral("UsedDatabaseFiles"),
                           data + QStringLiteral("/QX09.FDB\n") + data + QStringLiteral("/HAIGOUQX09.FDB"));
    platform::InstallDialogBoxes();
    // The program's own waits (the test programs wait minutes before a box).
    platform::Database::setWaitTimes(std::chrono::seconds(2), std::chrono::seconds(120));
    if (!c.ownWait)
        platform::setFileCallHook([data](const QString &path) {
            if (path == data || path.startsWith(data + QLatin1Char('/')))
                platform::callthreads::showBoxNow();
        });
    QElapsedTimer clock;
    clock.start();
    qint64 stoppedAt = -1;
    QWidget *seen = nullptr;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == seen)
            return;
        seen = box;
        if (stoppedAt >= 0) {
            std::printf("NEXT %lld\n", clock.elapsed() - stoppedAt);
            stoppedAt = -1;
        }
        if (QAbstractButton *stop = box->button(QMessageBox::Abort)) {
            std::printf("BOX %lld\n", clock.elapsed());
            std::fflush(stdout);
            if (c.ending == StartEnding::Signal) {
                QFile(marks + QStringLiteral("/waiting")).open(QIODevice::WriteOnly);
                return;
            }
            stoppedAt = clock.elapsed();
            stop->click();
            return;
        }
        endingcopy::sayAndAnswer(box);
    });
    person.start(10);
    if (c.ending == StartEnding::Stop)
        QFile(marks + QStringLiteral("/waiting")).open(QIODevice::WriteOnly);
    const int code = RunApplication(static_cast<QApplication &>(*QCoreApplication::instance()));
    std::printf("ENDED %d\n", code);
    std::fflush(stdout);
}

QList<qint64> frozenStartFigures(const QString &output, const QString &word)
{
    QList<qint64> figures;
    const QRegularExpression line(QStringLiteral("^%1 (\\d+)$").arg(word), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(output); it.hasNext();)
        figures << it.next().captured(1).toLongLong();
    return figures;
}

} // namespace

TEST(FrozenFolderStart, ShowsABoxWithStopSaysWhatHappenedAndEndsWithinItsLimits)
{
    if (const auto copy = endingcopy::thisCopy())
        return playFrozenStart(kFrozenStarts[copy->index], copy->marks);
    for (int i = 0; i < int(std::size(kFrozenStarts)); ++i) {
        const FrozenStart &c = kFrozenStarts[i];
        SCOPED_TRACE(c.what);
        const QString marks = testenv::makeFolder(QStringLiteral("marks%1").arg(i));
        frozen::FrozenMount mount(marks + QStringLiteral("/data"));
        if (!mount.mounted())
            GTEST_SKIP() << "this machine does not allow mounting a file system that does not answer";
        const endingcopy::Ended e = endingcopy::run(i, c.ending == StartEnding::Signal, marks);
        mount.thaw();
        const QString output = QString::fromStdString(e.output);
        ASSERT_TRUE(e.ended) << "the program was still there: " << e.output;
        EXPECT_TRUE(e.normalExit) << e.output;
        const QList<qint64> boxes = frozenStartFigures(output, QStringLiteral("BOX"));
        ASSERT_FALSE(boxes.isEmpty()) << "no box with 中止: " << e.output;
        // Two seconds, and the start of a test program on a busy machine.
        EXPECT_LT(boxes.first(), 6000) << e.output;
        if (c.ending == StartEnding::Signal) {
            EXPECT_LT(e.took, 5000) << e.output;
            continue;
        }
        for (const qint64 next : frozenStartFigures(output, QStringLiteral("NEXT")))
            EXPECT_LT(next, 1500) << "the next box came " << next << " ms after 中止: " << e.output;
        EXPECT_TRUE(output.contains(QStringLiteral("中止しました"))) << e.output;
        EXPECT_TRUE(output.contains(QStringLiteral("ENDED"))) << e.output;
    }
}
