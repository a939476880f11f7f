#include <csignal>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "platform/Database.h"
#include "platform/TerminationSignals.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::Query;

namespace {

bool processEventsUntil(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

// The embedded engine installs its own handlers for SIGINT and SIGTERM when it starts, and those keep a program
// running; the program's handler still hears each signal, and a hang-up, in the event loop, and the engine goes on
// working meanwhile.
TEST(TerminationSignals, ReachTheEventLoopBeforeAndAfterTheEngineStarts)
{
    int heard = 0;
    platform::OnTerminationSignal([&] { ++heard; });
    std::raise(SIGTERM);
    ASSERT_TRUE(processEventsUntil([&] { return heard == 1; }));

    const QString path = testenv::makeFolder(QStringLiteral("db")) + QStringLiteral("/T.FDB");
    Database::create(path);
    Database db(path);
    Query q(db);
    q.setSql(QStringLiteral("select count(*) as N from rdb$relations"));
    q.open();
    std::raise(SIGINT);
    ASSERT_TRUE(processEventsUntil([&] { return heard == 2; }));
    std::raise(SIGTERM);
    ASSERT_TRUE(processEventsUntil([&] { return heard == 3; }));
    std::raise(SIGHUP);
    ASSERT_TRUE(processEventsUntil([&] { return heard == 4; }));
    q.open();
    EXPECT_GT(q.fieldInteger(QStringLiteral("N")), 0);
}
