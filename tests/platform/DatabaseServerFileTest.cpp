// The stores of a running program into a database on the suite's own Firebird server, with the faults a server
// meets: the connection cut after a commit was sent (a relay between the program and the server passes the commit
// on and drops its answer), and the database file removed or replaced on the server while the program has it open.
// Each is said as what happened, and nothing is told stored that is not; stores of several PCs at once through a
// link with latency are never taken for a replaced file.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/SettingsBackend.h"
#include "support/DatabaseFailure.h"
#include "support/FirebirdServer.h"
#include "support/ProgramCopies.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::DatabaseError;
using platform::Query;
using Kind = platform::DatabaseError::Kind;

namespace {

// A relay on 127.0.0.1 between the program and a server: what one side sends goes to the other (each piece
// latency later, as over a link between two buildings), until cut() is asked for. Then the next request of the
// program is passed to the server, whose answer is waited for, read and dropped, and both connections of that
// request are closed: the server did what it was asked and the program never hears of it, as when a cable is
// pulled while the answer travels.
class CuttingRelay {
public:
    explicit CuttingRelay(int serverPort, std::chrono::milliseconds latency = {})
        : serverPort_(serverPort), latency_(latency)
    {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(listen_, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 && ::listen(listen_, 16) == 0 &&
            ::getsockname(listen_, reinterpret_cast<sockaddr *>(&a), &len) == 0)
            port_ = ntohs(a.sin_port);
        threads_.emplace_back([this] { acceptLoop(); });
    }
    ~CuttingRelay()
    {
        stop_ = true;
        for (std::thread &t : threads_)
            t.join();
        for (const int fd : held_)
            ::close(fd);
        ::close(listen_);
    }
    CuttingRelay(const CuttingRelay &) = delete;
    CuttingRelay &operator=(const CuttingRelay &) = delete;
    int port() const { return port_; }
    void cut() { cut_ = true; }
    // From now on a new connection is taken and then left unanswered, as by a server that stopped answering (its
    // system still takes connections); those made before go on.
    void holdNewConnections() { hold_ = true; }
    // Whether a cut asked for has been made.
    bool cutMade() const { return cutMade_; }

private:
    static bool sendAll(int fd, const char *data, ssize_t n)
    {
        while (n > 0) {
            const ssize_t w = ::send(fd, data, size_t(n), MSG_NOSIGNAL);
            if (w <= 0)
                return false;
            data += w;
            n -= w;
        }
        return true;
    }
    void acceptLoop()
    {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int client = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            if (hold_) {
                held_.push_back(client);
                continue;
            }
            const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(quint16(serverPort_));
            if (::connect(server, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
                ::close(client);
                ::close(server);
                continue;
            }
            threads_.emplace_back([this, client, server] { pump(client, server); });
        }
    }
    void pump(int client, int server)
    {
        char buffer[65536];
        while (!stop_) {
            pollfd p[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(p, 2, 20) <= 0)
                continue;
            if (p[0].revents) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                std::this_thread::sleep_for(latency_);
                const bool cutting = cut_.exchange(false);
                if (!sendAll(server, buffer, n))
                    break;
                if (cutting) {
                    // The answer is waited for, so the server has done what it was asked, and then dropped.
                    pollfd s{server, POLLIN, 0};
                    if (::poll(&s, 1, 10000) > 0)
                        (void)::recv(server, buffer, sizeof buffer, 0);
                    while (::poll(&s, 1, 200) > 0 && ::recv(server, buffer, sizeof buffer, 0) > 0) {
                    }
                    cutMade_ = true;
                    break;
                }
            }
            if (p[1].revents) {
                const ssize_t n = ::recv(server, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                std::this_thread::sleep_for(latency_);
                if (!sendAll(client, buffer, n))
                    break;
            }
        }
        ::close(client);
        ::close(server);
    }

    int serverPort_ = 0;
    std::chrono::milliseconds latency_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false}, cut_{false}, cutMade_{false}, hold_{false};
    std::vector<int> held_; // the accepting thread's own until the destructor joins it
    std::vector<std::thread> threads_; // only the accepting thread adds, before the destructor joins
};

void storeRow(const QString &path, const platform::DatabaseLogin &login, int n)
{
    Database db(path, login);
    Query q(db);
    q.setSql(QStringLiteral("insert into T (N) values (:A)"));
    q.setInteger(QStringLiteral("A"), n);
    q.execSql();
}

qint64 rowsWith(const QString &path, const platform::DatabaseLogin &login, int n)
{
    QCoreApplication::processEvents(); // a select sees what is committed since the last command
    Database db(path, login);
    Query q(db);
    q.setSql(QStringLiteral("select count(*) as N from T where N = :A"));
    q.setInteger(QStringLiteral("A"), n);
    q.open();
    return q.fieldInteger(QStringLiteral("N"));
}

// The suite's shared server with a database T.FDB holding a table T (N integer) that the server's account may write,
// and a copy of it made before anything was stored, OLDER.FDB.
class ServerFile : public ::testing::Test {
protected:
    ServerFile() = default;
    explicit ServerFile(bool ownServer) : ownServer_(ownServer) {}

    void SetUp() override
    {
        folder = testenv::makeFolder(QStringLiteral("server"));
        const QString why = ownServer_ ? server.start(folder) : server.useShared(folder);
        if (!why.isEmpty())
            GTEST_SKIP() << "Firebird server unavailable here: " << why.toStdString();
        login = {server.user(), server.password()};
        file = server.dataFolder() + QStringLiteral("/T.FDB");
        path = server.serverFolder() + QStringLiteral("/T.FDB");
        ASSERT_TRUE(server.makeDatabaseWithTable(QStringLiteral("T.FDB")));
        older = server.dataFolder() + QStringLiteral("/OLDER.FDB");
        ASSERT_TRUE(QFile::copy(file, older));
    }
    void TearDown() override
    {
        Database::setCommitHook(nullptr);
        Database::setWaitTimes(std::chrono::minutes(10), std::chrono::minutes(10));
        Database::commandEnded();
        server.stop();
    }

    FirebirdServer server;
    QString folder, file, path, older;
    platform::DatabaseLogin login;

private:
    bool ownServer_ = false;
};

// The same on a server of the test's own, which the test halts and ends.
class HaltedServerFile : public ServerFile {
protected:
    HaltedServerFile() : ServerFile(true) {}
};

} // namespace

// The connection cut after a commit was sent, for a statement's own commit and for a transaction's: the server
// stored the row, and the failure says that it may have been stored and to look before storing again, never that
// nothing was done. The next store of the command is refused at once with the same words; the next command reaches
// the server again.
TEST_F(ServerFile, ACommitCutAfterItWasSentIsSaidAsMaybeStored)
{
    CuttingRelay relay(server.port());
    ASSERT_NE(relay.port(), 0);
    const QString relayed =
        QStringLiteral("127.0.0.1/%1:%2/T.FDB").arg(relay.port()).arg(server.dataFolder());
    struct Case {
        const char *what;
        std::function<void(int n)> store;
    };
    const Case cases[] = {
        {"a statement", [&](int n) { storeRow(relayed, login, n); }},
        {"a transaction",
         [&](int n) {
             Database db(relayed, login);
             db.inTransaction({QStringLiteral("T")}, [&] {
                 Query q(db);
                 q.setSql(QStringLiteral("insert into T (N) values (:A)"));
                 q.setInteger(QStringLiteral("A"), n);
                 q.execSql();
             });
         }},
    };
    int n = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        storeRow(relayed, login, 1); // attached through the relay
        Database::setCommitHook([&](const QString &) { relay.cut(); });
        const DatabaseError e = testenv::databaseFailureOf([&] { c.store(n); });
        Database::setCommitHook(nullptr);
        EXPECT_TRUE(relay.cutMade());
        const QString m = e.message();
        EXPECT_EQ(e.kind(), Kind::MaybeStored) << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("保存されたかどうかは分かりません。もう一度保存する前に、保存されているかどうかを"
                                              "確かめてください。")))
            << m.toStdString();
        EXPECT_FALSE(m.section(QStringLiteral("詳細: "), 0, 0).contains(QStringLiteral("もう一度行ってください")))
            << m.toStdString();
        // The same command stores nothing more and waits for nothing more.
        const DatabaseError again = testenv::databaseFailureOf([&] { storeRow(relayed, login, 99); });
        EXPECT_EQ(again.message(), m);
        Database::commandEnded();
        EXPECT_EQ(rowsWith(path, login, n), 1) << "the server stored it";
        EXPECT_EQ(rowsWith(path, login, 99), 0);
    }
}

TEST_F(ServerFile, AFileReplacedOrRemovedUnderTheProgramIsRefusedNamingIt)
{
    storeRow(path, login, 1);
    // Replaced by its older copy: the store is refused, naming the file, and nothing of it is anywhere; the next
    // store goes into the file that stands there now.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(older, file));
    QCoreApplication::processEvents(); // another command
    DatabaseError e = testenv::databaseFailureOf([&] { storeRow(path, login, 2); });
    EXPECT_TRUE(e.message().contains(QStringLiteral("別のファイルに置き換えられました"))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("T.FDB"))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("何も保存されていません"))) << e.message().toStdString();
    QCoreApplication::processEvents();
    storeRow(path, login, 3);
    EXPECT_EQ(rowsWith(path, login, 1), 0);
    EXPECT_EQ(rowsWith(path, login, 2), 0);
    EXPECT_EQ(rowsWith(path, login, 3), 1);

    // Removed: refused, naming it; the next store finds it missing.
    ASSERT_TRUE(QFile::remove(file));
    QCoreApplication::processEvents();
    e = testenv::databaseFailureOf([&] { storeRow(path, login, 4); });
    EXPECT_TRUE(e.message().contains(QStringLiteral("T.FDB」のファイルがありません"))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("何も保存されていません"))) << e.message().toStdString();
    QCoreApplication::processEvents();
    e = testenv::databaseFailureOf([&] { storeRow(path, login, 5); });
    EXPECT_EQ(e.kind(), Kind::Missing) << e.message().toStdString();
    EXPECT_FALSE(Database::exists(path, login));
}


// A server that stops answering is waited for once per command, also where the program looks at the server's file
// before a commit (through the server's service, a connection of its own that takes no cancel):
// - the look held by a server that takes its connection and never answers: 中止 ends the store at once, long before
//   the look's own connect time-out, as a stopped statement (the program's connection kept, not thrown away);
// - the server halted (SIGSTOP): a command that stores two parts fails the first after the answer time-out and is
//   refused the second at once, with the same words, also after a box of its own ran the events of other commands;
//   the next command waits again.
TEST_F(HaltedServerFile, AServerThatStoppedAnsweringIsWaitedForOncePerCommand)
{
    using namespace std::chrono_literals;
    const auto twoParts = [](const std::function<void(int n)> &store, int n, qint64 &second) {
        QStringList said;
        platform::RunCommand([&] {
            said << testenv::databaseFailureOf([&] { store(n); }).message();
            platform::RunCommand([] {}); // what a box of the command runs meanwhile
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            said << testenv::databaseFailureOf([&] { store(n + 1); }).message();
            second = clock.elapsed();
        });
        return said;
    };
    {
        SCOPED_TRACE("the look at the file held");
        CuttingRelay relay(server.port());
        const QString relayed = QStringLiteral("127.0.0.1/%1:%2/T.FDB").arg(relay.port()).arg(server.dataFolder());
        storeRow(relayed, login, 1); // attached through the relay, the file looked at
        QCoreApplication::processEvents(); // the next command looks again
        // The box comes while the look waits (the statement before it answers at once).
        Database::setWaitTimes(1s, 10min, 10s);
        relay.holdNewConnections();
        ScriptedResponder r;
        r.answer(platform::mrAbort); // the box of the store
        QElapsedTimer clock;
        clock.start();
        qint64 second = -1;
        const QStringList said = twoParts([&](int n) { storeRow(relayed, login, n); }, 2, second);
        EXPECT_LT(clock.elapsed(), 5000) << "the look's own connect time-out is not waited for";
        Database::setWaitTimes(10min, 10min);
        ASSERT_EQ(said.size(), 2);
        EXPECT_TRUE(said[0].contains(QStringLiteral("を中止しました。"))) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(QStringLiteral("この操作は行われていません"))) << said[0].toStdString();
        EXPECT_FALSE(said[0].contains(QStringLiteral("接続を捨てました"))) << said[0].toStdString();
        EXPECT_EQ(said[1], said[0]);
        EXPECT_LT(second, 100);
        EXPECT_EQ(rowsWith(path, login, 2), 0);
        EXPECT_EQ(rowsWith(path, login, 3), 0);
    }
    {
        SCOPED_TRACE("the server halted");
        Database::setWaitTimes(10min, 300ms, 1s); // an answer time-out shorter than the wait before the box
        std::optional<FirebirdServer::Halt> halted(std::in_place, server.processId());
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        qint64 second = -1;
        const QStringList said = twoParts([&](int n) { storeRow(path, login, n); }, 4, second);
        ASSERT_EQ(said.size(), 2);
        EXPECT_TRUE(said[0].contains(QStringLiteral("応答しなかったため"))) << said[0].toStdString();
        EXPECT_EQ(said[1], said[0]);
        EXPECT_LT(second, 100);
        QElapsedTimer clock;
        clock.start();
        platform::RunCommand([&] { testenv::databaseFailureOf([&] { storeRow(path, login, 6); }); });
        EXPECT_GE(clock.elapsed(), 250) << "the next command waits for the server again";
        EXPECT_LT(clock.elapsed(), 5000);
        // Ended rather than continued: what the halted server still holds of the cut calls is not waited for.
        server.crash();
        halted.reset();
        Database::detachAll();
    }
}

// Three PCs store into one file on the server at once, flat out, each through a link with latency (a relay that
// holds every piece a few milliseconds each way), each store a command of its own that reads before it writes, with
// its look at the file: no store is refused as if the file had been replaced (the others' transactions begun a moment
// before are in the server's view of the file before they are in its header on the disk), and every row told stored
// is there. Then the file is replaced
// by its older copy, and the next store through the same link is refused naming it.
TEST(ServerFileShared, StoresOfThreePCsAtOnceAreNeverTakenForAReplacedFile)
{
    constexpr int kStores = 20;
    const auto setting = [](const char *name) { return platform::SettingsBackend::read(QString::fromLatin1(name)); };
    if (const auto copy = programcopies::thisCopy()) {
        const platform::DatabaseLogin login{setting("DBUserName"), setting("DBPassword")};
        const int first = 1000 * (copy->role.at(0).unicode() - 'A' + 1);
        QStringList refused;
        for (int i = 0; i < kStores; ++i) {
            try {
                // As a register's window stores: the row looked up first (in the read-only transaction of the
                // command's reading), then stored.
                Database db(setting("TestServerFile"), login);
                Query q(db);
                q.setSql(QStringLiteral("select count(*) as N from T where N = :A"));
                q.setInteger(QStringLiteral("A"), first + i);
                q.open();
                storeRow(setting("TestServerFile"), login, first + i);
            } catch (const DatabaseError &e) {
                refused << e.message();
            }
            QCoreApplication::processEvents(); // the next store is another command, which looks again
        }
        std::printf("refused %lld\n%s\n", static_cast<long long>(refused.size()),
                    refused.join(QLatin1Char('\n')).toUtf8().constData());
        return;
    }
    FirebirdServer server;
    const QString why = server.useShared(testenv::makeFolder(QStringLiteral("server")));
    if (!why.isEmpty())
        GTEST_SKIP() << "Firebird server unavailable here: " << why.toStdString();
    ASSERT_TRUE(server.makeDatabaseWithTable(QStringLiteral("T.FDB")));
    const QString file = server.dataFolder() + QStringLiteral("/T.FDB");
    const QString older = server.dataFolder() + QStringLiteral("/OLDER.FDB");
    ASSERT_TRUE(QFile::copy(file, older));
    using namespace std::chrono_literals;
    CuttingRelay link(server.port(), 2ms);
    ASSERT_NE(link.port(), 0);
    const QString relayed = QStringLiteral("127.0.0.1/%1:%2/T.FDB").arg(link.port()).arg(server.dataFolder());
    const platform::DatabaseLogin login{server.user(), server.password()};
    platform::SettingsBackend::write(QStringLiteral("TestServerFile"), relayed);
    platform::SettingsBackend::write(QStringLiteral("DBUserName"), login.userName);
    platform::SettingsBackend::write(QStringLiteral("DBPassword"), login.password);

    const QStringList outputs = programcopies::run({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                                                   {QStringLiteral("TestServerFile"), QStringLiteral("DBUserName"),
                                                    QStringLiteral("DBPassword")});
    ASSERT_EQ(outputs.size(), 3);
    for (const QString &output : outputs)
        EXPECT_TRUE(output.contains(QStringLiteral("refused 0\n"))) << output.toStdString();
    QCoreApplication::processEvents();
    Database db(relayed, login);
    Query q(db);
    q.setSql(QStringLiteral("select count(*) as N from T"));
    q.open();
    EXPECT_EQ(q.fieldInteger(QStringLiteral("N")), 3 * kStores);

    storeRow(relayed, login, 1); // the program has the file open
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(older, file));
    QCoreApplication::processEvents();
    const DatabaseError e = testenv::databaseFailureOf([&] { storeRow(relayed, login, 2); });
    EXPECT_TRUE(e.message().contains(QStringLiteral("T.FDB」のファイルは、プログラムが開いた後で別のファイルに置き換えられました")))
        << e.message().toStdString();
    QCoreApplication::processEvents();
    Database::detachAll();
    server.stop();
}
