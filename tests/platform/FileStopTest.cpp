// A data folder whose file system stops answering (a frozen network mount) holds the program's own calls of the file
// system - a save, a read, a folder's list, the look at one element of an XML file - where nothing wakes them: 中止
// gives control back within half a second each time, the command says what was left undone (a save not made and
// the old file kept, a list not shown), it waits for the folder once, and what the calls left behind is put away
// when the folder answers. A termination signal while such a call waits ends a program within 5 s after its
// handler wrote what it keeps (elsewhere), and a program closed after a 中止 that left such a call ends too.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>

#include "platform/AtomicSaveFile.h"
#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/DialogBoxes.h"
#include "platform/Dialogs.h"
#include "platform/FileCall.h"
#include "platform/FolderEntries.h"
#include "platform/RegularFile.h"
#include "platform/TerminationSignals.h"
#include "platform/XmlDocument.h"
#include "support/EndingCopy.h"
#include "support/FrozenFolder.h"
#include "support/SaveFaults.h"
#include "support/TestEnvironment.h"

using namespace std::chrono_literals;

namespace {

const QByteArray kOld = QByteArrayLiteral("\xFF\xFE<\0a\0/\0>\0");

// The calls of a folder, each as a command would make it, and what its stop says it left undone.
struct Call {
    const char *what;
    std::function<void(const QString &folder)> run;
    const char *said; // in the message of its stop
};

const std::vector<Call> &calls()
{
    static const std::vector<Call> all = {
        {"a save", [](const QString &folder) {
             QString error;
             platform::AtomicSaveFile::save(folder + QStringLiteral("/配合.XGoz"), QByteArray(5000, 'n'), &error);
         }, "保存はしていません。元のファイルはそのままです。"},
        {"a read", [](const QString &folder) {
             QByteArray bytes;
             QString error;
             platform::readRegularFile(folder + QStringLiteral("/配合.XGoz"), bytes, error);
         }, "ファイルは読み込んでいません。"},
        {"an element of an XML file", [](const QString &folder) {
             platform::xml::readText(folder + QStringLiteral("/配合.XGoz"), {QStringLiteral("a")});
         }, "ファイルは読み込んでいません。"},
        {"a list", [](const QString &folder) {
             platform::folderEntries(folder, {QStringLiteral("*.XGoz")}, QDir::Files);
         }, "表示していません（フォルダーが空なのではありません）。"},
    };
    return all;
}

// Waits (a little) for what calls left behind to end once the folder answers.
bool settles(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QThread::msleep(10);
    return done();
}

} // namespace

// Each call, twice in a row: one box, 中止 gives control back within half a second, the message names the file or
// folder and what was left undone. Once the folder answers, the file is as it was, nothing the calls left stays in
// the folder, and the next command works.
TEST(FileStop, StopReturnsWithinHalfASecondFromEveryCallOnAFolderThatStopsAnswering)
{
    platform::Database::setWaitTimes(100ms, 60s);
    for (const Call &call : calls()) {
        SCOPED_TRACE(call.what);
        const QString folder = testenv::makeFolder(QStringLiteral("mount-%1").arg(&call - calls().data()));
        const QString file = folder + QStringLiteral("/配合.XGoz");
        testenv::writeFile(file, kOld);
        const int leftBefore = platform::leftFileCalls();
        {
            frozen::FrozenFolder frozen(folder);
            for (const char *command : {"the first command", "the next command"}) {
                SCOPED_TRACE(command);
                const frozen::Stopped stopped = frozen::runStopped([&] { call.run(folder); });
                EXPECT_FALSE(stopped.ranThrough);
                EXPECT_EQ(stopped.boxes, 1);
                ASSERT_GE(stopped.took, 0) << "no box with 中止";
                EXPECT_LT(stopped.took, 500) << "control came back " << stopped.took << " ms after 中止";
                ASSERT_EQ(stopped.said.size(), 1) << stopped.said.join(QLatin1Char('|')).toStdString();
                const QString message = stopped.said.constFirst();
                EXPECT_TRUE(message.contains(QStringLiteral("を中止しました。"))) << message.toStdString();
                EXPECT_TRUE(message.contains(QStringLiteral("「%1").arg(folder))) << message.toStdString();
                EXPECT_TRUE(message.contains(QString::fromUtf8(call.said))) << message.toStdString();
            }
            EXPECT_EQ(platform::leftFileCalls(), leftBefore + 2);
        }
        EXPECT_TRUE(settles([&] { return platform::leftFileCalls() == leftBefore; }));
        EXPECT_EQ(testenv::readFile(file), kOld);
        EXPECT_EQ(savefaults::temporaries(folder), QStringList());
        EXPECT_TRUE(frozen::runStopped([&] { call.run(folder); }).ranThrough);
    }
}

// A command that goes on after a stop (a writer that tries a second file, a reader that tries the next) waits for
// the folder once: its later calls in that folder are refused at once with the same message, while a file
// elsewhere (the recovery folder, the settings) is still written. The next command calls again.
TEST(FileStop, ACommandWaitsForAFolderOnce)
{
    platform::Database::setWaitTimes(100ms, 60s);
    const QString folder = testenv::makeFolder(QStringLiteral("mount"));
    const QString elsewhere = testenv::makeFolder(QStringLiteral("local")) + QStringLiteral("/kept.XGoz");
    frozen::FrozenFolder frozen(folder);
    QStringList refusals;
    const frozen::Stopped stopped = frozen::runStopped([&] {
        for (const QString &name : {QStringLiteral("/A.XGoz"), QStringLiteral("/B.XGoz"), QStringLiteral("/sub/C.XGoz")}) {
            try {
                platform::AtomicSaveFile::save(folder + name, "new");
            } catch (const platform::FileCallStopped &e) {
                refusals << e.message();
            }
        }
        QString error;
        EXPECT_TRUE(platform::AtomicSaveFile::save(elsewhere, "kept", &error)) << error.toStdString();
    });
    EXPECT_TRUE(stopped.ranThrough);
    EXPECT_EQ(stopped.boxes, 1);
    EXPECT_LT(stopped.took, 500);
    ASSERT_EQ(refusals.size(), 3);
    EXPECT_EQ(refusals.count(refusals.constFirst()), 3) << "the later calls are refused with the first one's words";
    EXPECT_EQ(testenv::readFile(elsewhere), "kept");
    EXPECT_EQ(frozen::runStopped([&] { platform::AtomicSaveFile::save(folder + QStringLiteral("/A.XGoz"), "new"); }).boxes,
              1)
        << "the next command waits again";
}

// In a copy of the test program: a call waits for the folder and the program is ended by SIGTERM (while a save
// waits, while a list waits), or closed after a 中止 that left the call waiting. The handler runs and writes what it
// keeps to a folder that answers (as the program writes its recovery file), and the program ends well within 5 s
// though the call never ends.
TEST(FileStop, AProgramEndsWhileAFileCallWaits)
{
    enum class Ending { Signal, ClosedAfterStop };
    const struct Case {
        const char *what;
        int call; // in calls()
        Ending ending;
    } cases[] = {
        {"a save waits, SIGTERM", 0, Ending::Signal},
        {"a list waits, SIGTERM", 3, Ending::Signal},
        {"a save waits, closed after 中止", 0, Ending::ClosedAfterStop},
    };
    if (const auto copy = endingcopy::thisCopy()) {
        const QString marks = copy->marks;
        const Case &c = cases[copy->index];
        const QString folder = testenv::makeFolder(QStringLiteral("mount"));
        platform::InstallDialogBoxes();
        platform::Database::setWaitTimes(60s, 60s); // the call in the frozen folder shows its box at once
        platform::OnTerminationSignal([marks] {
            // Written while the frozen folder's call waits: a call of its own, on a folder that answers.
            platform::AtomicSaveFile::save(marks + QStringLiteral("/kept"), "recovery");
            platform::EndWithin(4500ms);
            platform::Dialogs::setEnding();
            for (int i = 0; i < 50 && QApplication::activeModalWidget(); ++i)
                QApplication::activeModalWidget()->close();
            QApplication::quit();
        });
        frozen::FrozenFolder frozen(folder);
        QTimer::singleShot(0, [&] {
            if (c.ending == Ending::Signal) {
                // The signal comes while the call waits in the folder and its box stands.
                endingcopy::markWhen(marks + QStringLiteral("/waiting"),
                                     [&frozen] { return frozen.waitingCalls() > 0 && endingcopy::stopBoxStands(); });
                platform::RunCommand([&] { calls()[size_t(c.call)].run(folder); });
                return;
            }
            QFile(marks + QStringLiteral("/waiting")).open(QIODevice::WriteOnly);
            platform::Database::setWaitTimes(100ms, 60s);
            frozen::runStopped([&] { calls()[size_t(c.call)].run(folder); });
            QFile(marks + QStringLiteral("/stopped")).open(QIODevice::WriteOnly);
            QApplication::quit(); // the main window closed
        });
        QApplication::exec();
        std::exit(0); // as the program ends: the exit handlers run
    }
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.what);
        const QString marks = testenv::makeFolder(QStringLiteral("marks%1").arg(i));
        const endingcopy::Ended e = endingcopy::run(i, c.ending == Ending::Signal, marks);
        EXPECT_TRUE(e.ended) << e.output;
        EXPECT_LT(e.took, 5000);
        EXPECT_TRUE(e.normalExit) << e.output;
        if (c.ending == Ending::Signal)
            EXPECT_EQ(testenv::readFile(marks + QStringLiteral("/kept")), "recovery") << e.output;
        else
            EXPECT_TRUE(QFile::exists(marks + QStringLiteral("/stopped"))) << e.output;
    }
}
