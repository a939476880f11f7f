// A local engine that does not answer a call at all (its calls stalled, as on a file copied over while open), and a
// data folder whose file system stops answering (a frozen network mount), which holds the program's own calls of
// the file system on its database file as well as the engine's: 中止 returns control within half a second, every
// time, and the command says what happened; the next command works on a fresh connection once the engine or the
// folder answers again. A termination signal while such a call waits ends a program within its limit, after its
// handler (which writes the recovery file) ran, and a program closed after a 中止 that left such a call ends too.
//
// The folder that stops answering is played through the hook of the program's file calls (support/FrozenFolder),
// which the database layer's own calls of the file system meet too.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/DialogBoxes.h"
#include "platform/RegularFile.h"
#include "platform/Dialogs.h"
#include "platform/TerminationSignals.h"
#include "support/EndingCopy.h"
#include "support/FrozenFolder.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::DatabaseError;
using platform::Query;

namespace {

void selectStalled(const QString &path)
{
    Database db(path);
    Query q(db);
    q.setSql(QStringLiteral("select count(*) as N from rdb$relations"));
    q.open();
}

QString madeStalledDatabase()
{
    const QString path = testenv::makeFolder(QStringLiteral("db")) + QStringLiteral("/T.FDB");
    Database::create(path);
    selectStalled(path); // attached: the stalled call is a statement's, not the attach's
    return path;
}

struct StallEnds {
    ~StallEnds() { Database::stallEngineCalls(false); }
};

// The folder that holds the database file path.
QString folderOf(const QString &path) { return path.section(QLatin1Char('/'), 0, -2); }

// Runs a select on path as a command, as a person who presses 中止 on its box; returns how long after 中止 the
// command had control again (-1: no box) and the message said.
std::pair<qint64, QString> selectStopped(const QString &path)
{
    const frozen::Stopped stopped = frozen::runStopped([&] { selectStalled(path); });
    EXPECT_FALSE(stopped.ranThrough);
    return {stopped.took, stopped.said.value(0)};
}

} // namespace

// The engine does not answer, then the folder: each time 中止 gives control back to the command within half a
// second, the command says what it stopped, and the connection left behind is not used again.
TEST(DatabaseStop, StopReturnsWithinHalfASecondFromACallTheEngineNeverAnswers)
{
    using namespace std::chrono_literals;
    const QString path = madeStalledDatabase();
    platform::InstallDialogBoxes();
    Database::setWaitTimes(100ms, 60s);
    const StallEnds ends;
    Database::stallEngineCalls(true);

    const auto [took, message] = selectStopped(path);
    ASSERT_GE(took, 0) << "no box with 中止";
    EXPECT_LT(took, 500) << "control came back " << took << " ms after 中止";
    EXPECT_TRUE(message.contains(QStringLiteral("のデータの読み込みを中止しました。"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("が答えないため"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("この操作は行われていません。"))) << message.toStdString();
    EXPECT_EQ(Database::keptAttachments(), 0) << "the connection left to the engine is not used again";

    // The engine answers again: the next command runs on a new thread and a new connection; the call left to the
    // engine never comes back.
    Database::stallEngineCalls(false);
    Database::commandEnded();
    EXPECT_NO_THROW(selectStalled(path));
    EXPECT_EQ(Database::keptAttachments(), 1);
}

// The data folder stops answering: the look whether the file is still under its name waits in the file system, and
// so does, in the next command, the check of the file before a fresh attach; 中止 ends each within half a second,
// and once the folder answers the next command works.
TEST(DatabaseStop, StopReturnsWithinHalfASecondEveryTimeFromAFolderThatStopsAnswering)
{
    using namespace std::chrono_literals;
    const QString path = madeStalledDatabase();
    platform::InstallDialogBoxes();
    Database::setWaitTimes(100ms, 60s);
    frozen::FrozenFolder frozen(folderOf(path));
    for (const char *command : {"the first command", "the next command"}) {
        SCOPED_TRACE(command);
        const auto [took, message] = selectStopped(path);
        ASSERT_GE(took, 0) << "no box with 中止: " << message.toStdString();
        EXPECT_LT(took, 500) << "control came back " << took << " ms after 中止";
        EXPECT_TRUE(message.contains(QStringLiteral("「%1」").arg(path))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("を中止しました。"))) << message.toStdString();
        Database::commandEnded();
    }
    frozen.thaw();
    EXPECT_NO_THROW(selectStalled(path));
}

// In a copy of the test program: a call waits (the engine stalled, or the data folder that stops answering) and
// the program is ended by SIGTERM, or closed after a 中止 that left the call waiting. The handler runs (it would
// write the recovery file), and the program ends well within 5 s though the call never ends; an abandoned call does
// not hold the end either. Nor does a call that only the end itself meets: the database being attached ahead (as
// the start does) when its folder stopped answering, which the end's detaching of every attachment waits for. The
// cases are shared out between two tests, every other one each (a test program's shards run them side by side).
class DatabaseStopEnds : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(DatabaseStop, DatabaseStopEnds, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int> &info) {
                             return info.param == 0 ? std::string("FromTheFirstCase") : std::string("FromTheSecondCase");
                         });

TEST_P(DatabaseStopEnds, AProgramEndsWhileACallWaits)
{
    enum class Ending { Signal, Closed, ClosedAfterStop, ClosedAfterFileStop };
    const struct Case {
        const char *what;
        bool folder; // the folder stops answering (else the engine)
        Ending ending;
        bool ahead = false; // the database is being attached ahead, and no command waits
    } cases[] = {
        {"the engine stalled, SIGTERM", false, Ending::Signal},
        {"the folder stopped answering, SIGTERM", true, Ending::Signal},
        {"the folder stopped answering, closed after 中止", true, Ending::ClosedAfterStop},
        // A read of a file there was left, not a call of the database: the database stays attached, and its end
        // at the program's end meets the folder that does not answer.
        {"the folder stopped answering, closed after 中止 of a file's read", true, Ending::ClosedAfterFileStop},
        {"an attach ahead waits for the folder, SIGTERM", true, Ending::Signal, true},
        {"an attach ahead waits for the folder, closed", true, Ending::Closed, true},
    };
    if (const auto copy = endingcopy::thisCopy()) {
        using namespace std::chrono_literals;
        const QString marks = copy->marks;
        const Case &c = cases[copy->index];
        const QString path = madeStalledDatabase();
        platform::InstallDialogBoxes();
        // The copy has no main window: the last box answered does not end it, as the program's window would not.
        QApplication::setQuitOnLastWindowClosed(false);
        Database::setWaitTimes(100ms, 60s);
        platform::OnTerminationSignal([marks] {
            QFile(marks + QStringLiteral("/handled")).open(QIODevice::WriteOnly);
            platform::Dialogs::setEnding();
            for (int i = 0; i < 50 && QApplication::activeModalWidget(); ++i)
                QApplication::activeModalWidget()->close();
            QApplication::quit();
        });
        if (c.ahead)
            Database::detachAll();
        std::optional<frozen::FrozenFolder> frozen;
        if (c.folder)
            frozen.emplace(folderOf(path));
        else
            Database::stallEngineCalls(true);
        if (c.ahead)
            Database::attachInBackground(path, {}, {});
        QTimer::singleShot(0, [&] {
            if (c.ending != Ending::Signal)
                QFile(marks + QStringLiteral("/waiting")).open(QIODevice::WriteOnly);
            else if (c.ahead) // the signal comes while the attach ahead waits in the folder
                endingcopy::markWhen(marks + QStringLiteral("/waiting"), [&frozen] { return frozen->waitingCalls() > 0; });
            else // while the command's call waits (in the folder) and its box stands; a message the command shows
                 // meanwhile (a statement refused while the call waits) is read, and the box stands again
                endingcopy::markWhen(marks + QStringLiteral("/waiting"), [&frozen] {
                    endingcopy::answerMessages();
                    return (!frozen || frozen->waitingCalls() > 0) && endingcopy::stopBoxStands();
                });
            if (c.ahead) {
                if (c.ending == Ending::Closed) {
                    QFile(marks + QStringLiteral("/stopped")).open(QIODevice::WriteOnly);
                    QApplication::quit();
                }
                return;
            }
            if (c.ending == Ending::Signal) {
                platform::RunCommand([&] { selectStalled(path); });
                return;
            }
            if (c.ending == Ending::ClosedAfterFileStop)
                frozen::runStopped([&] {
                    QByteArray bytes;
                    QString error;
                    platform::readRegularFile(folderOf(path) + QStringLiteral("/配合.XGoz"), bytes, error);
                });
            else
                selectStopped(path);
            QFile(marks + QStringLiteral("/stopped")).open(QIODevice::WriteOnly);
            QApplication::quit(); // the main window closed
        });
        QApplication::exec();
        std::exit(0); // as the program ends: the exit handlers run, the engine's included
    }
    for (int i = GetParam(); i < int(std::size(cases)); i += 2) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.what);
        const QString marks = testenv::makeFolder(QStringLiteral("marks%1").arg(i));
        const endingcopy::Ended e = endingcopy::run(i, c.ending == Ending::Signal, marks);
        EXPECT_TRUE(e.ended) << e.output;
        EXPECT_LT(e.took, 5000);
        const QString reached = c.ending == Ending::Signal ? QStringLiteral("/handled") : QStringLiteral("/stopped");
        EXPECT_TRUE(QFile::exists(marks + reached)) << e.output;
        EXPECT_TRUE(e.normalExit) << e.output;
    }
}

// A store on a database whose folder stops answering at each of the store's calls of the file system in turn (a
// table of freeze points), as one command and as the next command after it: each shows its box with 中止, comes
// back within half a second of 中止 and says what it stopped; none fails without a word.
TEST(DatabaseStop, AStoreStoppedAtEachFolderCallSaysSo)
{
    using namespace std::chrono_literals;
    const QString path = madeStalledDatabase();
    {
        Database db(path);
        Query q(db);
        q.setSql(QStringLiteral("create table T (N integer)"));
        q.execSql();
    }
    platform::InstallDialogBoxes();
    Database::setWaitTimes(100ms, 60s);
    int n = 0;
    const auto store = [&] {
        Database db(path);
        db.inTransaction({QStringLiteral("T")}, [&] {
            Query q(db);
            q.setSql(QStringLiteral("insert into T (N) values (:N)"));
            q.setInteger(QStringLiteral("N"), ++n);
            q.execSql();
        });
    };
    Database::detachAll();
    const int calls = frozen::fileCallsOf(folderOf(path), [&] { platform::RunCommand(store); });
    ASSERT_GT(calls, 0);
    for (int at = 0; at < calls; ++at) {
        SCOPED_TRACE(testing::Message() << "frozen at call " << at << " of " << calls);
        Database::detachAll();
        frozen::FrozenFolder frozen(folderOf(path), at);
        for (const char *command : {"the store", "the next store"}) {
            SCOPED_TRACE(command);
            const frozen::Stopped stopped = frozen::runStopped(store);
            EXPECT_FALSE(stopped.ranThrough);
            EXPECT_EQ(stopped.boxes, 1);
            EXPECT_GE(stopped.took, 0);
            EXPECT_LT(stopped.took, 500);
            ASSERT_EQ(stopped.said.size(), 1) << stopped.said.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(stopped.said.front().contains(QStringLiteral("を中止しました。"))) << stopped.said.front().toStdString();
        }
        frozen.thaw();
    }
}
