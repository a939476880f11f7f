// A database call that does not answer for a while, with the real boxes of the program: another program (isql-fb)
// holds a table reserved, so a transaction on it waits for the engine's lock. The box shows after the (shortened)
// wait, modal: keys typed into the window meanwhile, through the window system, land nowhere. 中止 cancels the wait
// on the engine and the command ends with its message; with the other program gone, the same work goes through.
//
// A connection being made when 中止 is pressed (a server that takes the connection and never answers): the command
// ends at once, the window going on meanwhile; the same for the existence check and the making of a file on a
// server, and for the detaching of every attachment with the server halted. Every failure of reaching a database
// is said as what happened, with the engine's text only as the detail.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/DialogBoxes.h"
#include "platform/SettingsBackend.h"
#include "support/DatabaseFailure.h"
#include "support/FirebirdServer.h"
#include "support/OrdinaryAccount.h"
#include "support/ProgramCopies.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::DatabaseError;
using platform::Query;
using Kind = platform::DatabaseError::Kind;

namespace {

// A listener on 127.0.0.1 that takes connections and never answers them, as a server that is halted, or whose
// machine hangs, does: the system completes the connections in its queue, and nothing is ever read or sent.
class SilentListener {
public:
    explicit SilentListener(int port = 0)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(quint16(port));
        socklen_t len = sizeof a;
        if (::bind(fd_, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 && ::listen(fd_, 64) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &len) == 0)
            port_ = ntohs(a.sin_port);
    }
    ~SilentListener()
    {
        for (int c : taken_)
            ::close(c);
        ::close(fd_);
    }
    SilentListener(const SilentListener &) = delete;
    SilentListener &operator=(const SilentListener &) = delete;
    int port() const { return port_; }
    QString path() const { return QStringLiteral("127.0.0.1/%1:/data/QX09.FDB").arg(port_); }
    // The connections the client made since the last call (each connect to the port is completed by the system
    // before the client's call returns); they are held open, as a hung server holds them.
    int newConnections()
    {
        int n = 0;
        pollfd p{fd_, POLLIN, 0};
        while (::poll(&p, 1, 0) == 1 && (p.revents & POLLIN)) {
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0)
                break;
            taken_.push_back(c);
            ++n;
        }
        return n;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> taken_;
};

const platform::DatabaseLogin kLogin{QStringLiteral("SYSDBA"), QStringLiteral("masterkey")};

// A select on the database at path, which attaches first: the first statement of a command on a file.
void readOn(const QString &path, const platform::DatabaseLogin &login = kLogin)
{
    Database db(path, login);
    Query q(db);
    q.setSql(QStringLiteral("select 1 as N from rdb$database"));
    q.open();
}

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Other: return "Other";
    case Kind::NoAnswer: return "NoAnswer";
    case Kind::Refused: return "Refused";
    case Kind::UnknownServer: return "UnknownServer";
    case Kind::Login: return "Login";
    case Kind::Missing: return "Missing";
    case Kind::CannotWrite: return "CannotWrite";
    case Kind::TooLong: return "TooLong";
    case Kind::Disk: return "Disk";
    case Kind::ConnectionLost: return "ConnectionLost";
    case Kind::Stopped: return "Stopped";
    case Kind::MaybeStored: return "MaybeStored";
    case Kind::Damaged: return "Damaged";
    case Kind::Conflict: return "Conflict";
    }
    return "?";
}

// A failure said as what happened: the kind, the words that say it, the engine's text only after "詳細: ", and the
// advice to put a backup in place only for a file that is damaged.
void expectSaid(const DatabaseError &e, Kind kind, const QString &says)
{
    const QString m = e.message();
    EXPECT_STREQ(kindName(e.kind()), kindName(kind)) << m.toStdString();
    EXPECT_TRUE(m.contains(says)) << m.toStdString();
    const QString said = m.section(QStringLiteral("\n\n詳細: "), 0, 0);
    for (const char *english : {"Your user name", "connection rejected", "Unable to complete", "I/O error", "no permission"})
        EXPECT_FALSE(said.contains(QLatin1String(english))) << m.toStdString();
    EXPECT_EQ(said.contains(QStringLiteral("バックアップ")), kind == Kind::Damaged) << m.toStdString();
    EXPECT_LT(m.size(), 1000) << "a long path is shown by its beginning and its end, whole";
}

// isql-fb on path, in the engine's shared mode, holding table reserved for writing in a transaction left open.
// Returns once the reservation is held.
bool holdReserved(QProcess &isql, const QString &path, const QString &table)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), Database::engineRoot());
    isql.setProcessEnvironment(env);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("SJIS_0208"), path});
    if (!isql.waitForStarted())
        return false;
    isql.write(QStringLiteral("set transaction wait reserving %1 for protected write;\n"
                              "select 'HELD' from rdb$database;\n")
                   .arg(table)
                   .toUtf8());
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    while (!said.contains("HELD") && clock.elapsed() < 20000) // the value the select returns
        if (isql.waitForReadyRead(200))
            said += isql.readAll();
    return said.contains("HELD") && isql.state() == QProcess::Running;
}

} // namespace

TEST(DatabaseWait, TheRealBoxTakesTheInputAndItsStopEndsTheWaitOnTheEngine)
{
    using namespace std::chrono_literals;
    const QString path = testenv::makeFolder(QStringLiteral("db")) + QStringLiteral("/T.FDB");
    Database::create(path);
    {
        Database db(path);
        Query q(db);
        q.setSql(QStringLiteral("create table T (N integer)"));
        q.execSql();
    }
    QProcess isql;
    ASSERT_TRUE(holdReserved(isql, path, QStringLiteral("T"))) << isql.readAll().toStdString();

    platform::InstallDialogBoxes();
    Database::setWaitTimes(200ms, 60s);
    QWidget window;
    auto *edit = new QLineEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    edit->setFocus();

    // The person at the screen: types into the window while the box stands, then presses 中止; reads the message.
    QString waitText, message;
    bool typed = false;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QAbstractButton *stop = box->button(QMessageBox::Abort)) {
            waitText = box->text();
            if (!typed) {
                for (const char key : {'a', 'b', 'c'}) // as the window system delivers keys
                    QTest::keyClick(window.windowHandle(), key);
                typed = true;
                return;
            }
            stop->click();
        } else if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            message = box->text();
            ok->click();
        }
    });
    person.start(50);

    QElapsedTimer clock;
    clock.start();
    Database db(path);
    EXPECT_FALSE(platform::RunCommand([&] { db.inTransaction({QStringLiteral("T")}, [] {}); }));
    EXPECT_LT(clock.elapsed(), 10000) << "ended by 中止, not by the engine's lock time-out";
    EXPECT_TRUE(typed);
    EXPECT_TRUE(waitText.startsWith(QStringLiteral("データベース「%1」のデータの書き込みをしています。").arg(path)))
        << waitText.toStdString();
    EXPECT_EQ(edit->text(), QString()) << "a key typed while the box stood landed in the window";
    EXPECT_TRUE(message.contains(QStringLiteral("データベース「%1」のデータの書き込みを中止しました。").arg(path)))
        << message.toStdString();

    isql.write("rollback;\nquit;\n");
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(20000));
    person.stop();
    bool ran = false;
    db.inTransaction({QStringLiteral("T")}, [&] {
        Query q(db);
        q.setSql(QStringLiteral("insert into T (N) values (1)"));
        q.execSql();
        ran = true;
    });
    EXPECT_TRUE(ran);
}

// 中止 while the connection of a statement is being made, the server taking the connection and never answering: the
// command ends within a moment of 中止 (not at the connect time-out), and the window goes on processing its events
// all the while, the short wait before the box apart.
TEST(DatabaseWait, StopWhileConnectingEndsTheCommandAtOnceAndTheWindowGoesOn)
{
    using namespace std::chrono_literals;
    SilentListener listener;
    ASSERT_NE(listener.port(), 0);
    platform::InstallDialogBoxes();
    Database::setWaitTimes(200ms, 60s);
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0, longestGap = 0;
    QTimer ticking(&window); // the window's own work, which must not stop
    QObject::connect(&ticking, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    ticking.start(10);
    qint64 stoppedAt = -1, saidAt = -1;
    QString waitText, message;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QAbstractButton *stop = box->button(QMessageBox::Abort)) {
            if (clock.elapsed() - lastTick > 100)
                return; // looked at while the window's work had not yet come round
            waitText = box->text();
            stoppedAt = clock.elapsed();
            stop->click();
        } else if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            if (saidAt < 0)
                saidAt = clock.elapsed();
            message = box->text();
            ok->click();
        }
    });
    person.start(20);

    lastTick = clock.elapsed();
    EXPECT_FALSE(platform::RunCommand([&] { readOn(listener.path()); }));
    const qint64 ended = clock.elapsed();
    person.stop();
    ticking.stop();
    ASSERT_GE(stoppedAt, 0) << "no box with 中止";
    EXPECT_LT(saidAt - stoppedAt, 1000) << "the command ended " << saidAt - stoppedAt << " ms after 中止";
    EXPECT_LT(ended, 5000);
    EXPECT_LT(longestGap, 1000) << "the window processed no event for " << longestGap << " ms";
    const QString place = QStringLiteral("サーバー「127.0.0.1/%1」のデータベース「/data/QX09.FDB」").arg(listener.port());
    EXPECT_TRUE(waitText.startsWith(place + QStringLiteral("の接続をしています。"))) << waitText.toStdString();
    EXPECT_TRUE(message.startsWith(place + QStringLiteral("の接続を中止しました。この操作は行われていません。")))
        << message.toStdString();
    EXPECT_EQ(Database::keptAttachments(), 0);
}

// Every failure of reaching a database, said as what happened: the kind, its words, the engine's text only as the
// detail, and the advice of a backup only for a damaged file. 中止 ends a statement's connect, the existence check
// and the making of a file on a server at once; within the same command the calls after it are refused at once
// with the same words, rather than waiting for the server again; the next command calls again.
TEST(DatabaseWait, FailuresOfReachingADatabaseAreSaidAsWhatHappened)
{
    using namespace std::chrono_literals;
    SilentListener listener;
    ASSERT_NE(listener.port(), 0);
    const QString silent = QStringLiteral("サーバー「127.0.0.1/%1」").arg(listener.port());
    const QString damaged = testenv::makeFolder(QStringLiteral("db")) + QStringLiteral("/QX09.FDB");
    testenv::writeFile(damaged, QByteArray(64 * 1024, 'x'));
    const QString tooLong = testenv::makeFolderOfLength(4060);
    const struct {
        const char *what;
        std::function<void()> work;
        bool stop; // 中止 pressed on the box
        Kind kind;
        QString says;
    } cases[] = {
        {"no answer within the connect time-out", [&] { readOn(listener.path()); }, false, Kind::NoAnswer,
         silent + QStringLiteral("から 1 秒待っても応答がありませんでした。")},
        {"connection refused",
         [] { readOn(QStringLiteral("127.0.0.1/%1:/data/QX09.FDB").arg(testenv::freeLoopbackPort())); }, false,
         Kind::Refused, QStringLiteral("に接続できませんでした（接続を断られたか、サーバーに届きません）。")},
        {"server name unknown", [] { readOn(QStringLiteral("kobrant-no-such-host.invalid:/data/QX09.FDB")); }, false,
         Kind::UnknownServer, QStringLiteral("サーバー「kobrant-no-such-host.invalid」が見つかりません")},
        {"a path too long", [&] { Database::create(tooLong + QStringLiteral("/QX09.FDB")); }, false, Kind::TooLong,
         QStringLiteral("はパス（フォルダの名前）が長すぎるため（4060 バイト）")},
        {"a damaged file", [&] { readOn(damaged, {}); }, false, Kind::Damaged,
         QStringLiteral("バックアップのファイルで置き換えるか")},
        {"中止 while a statement connects", [&] { readOn(listener.path()); }, true, Kind::Stopped,
         silent + QStringLiteral("のデータベース「/data/QX09.FDB」の接続を中止しました。")},
        {"中止 while the existence is asked", [&] { Database::exists(listener.path(), kLogin); }, true, Kind::Stopped,
         silent + QStringLiteral("のデータベース「/data/QX09.FDB」の接続を中止しました。")},
        {"中止 while a file is to be made on the server", [&] { Database::create(listener.path(), kLogin); }, true,
         Kind::Stopped, silent + QStringLiteral("のデータベース「/data/QX09.FDB」の")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Database::setWaitTimes(c.stop ? 100ms : 10min, 10min, 1s);
        ScriptedResponder r;
        if (c.stop)
            r.answer(platform::mrAbort);
        QElapsedTimer clock;
        clock.start();
        const DatabaseError e = testenv::databaseFailureOf(c.work);
        EXPECT_LT(clock.elapsed(), c.stop ? 1000 : 3000);
        expectSaid(e, c.kind, c.says);
        EXPECT_TRUE(r.allAnswered());
        if (c.kind == Kind::NoAnswer) {
            // A server that did not answer is not waited for again within the command: not even a connect.
            EXPECT_GE(listener.newConnections(), 1);
            EXPECT_EQ(testenv::databaseFailureOf([&] { readOn(listener.path()); }).message(), e.message());
            EXPECT_EQ(listener.newConnections(), 0);
        }
        if (!c.stop) {
            Database::commandEnded();
            continue;
        }
        // Within the command, the calls that follow are refused at once with the same words (a call that waited
        // again would show a box the responder has no answer for); the next command calls again (and is stopped
        // again, here).
        const DatabaseError again = testenv::databaseFailureOf([&] { readOn(listener.path()); });
        EXPECT_EQ(again.message(), e.message());
        Database::commandEnded();
        r.answer(platform::mrAbort);
        expectSaid(testenv::databaseFailureOf([&] { readOn(listener.path()); }), Kind::Stopped, QStringLiteral("の接続を中止しました。"));
        Database::commandEnded();
    }
    EXPECT_EQ(Database::keptAttachments(), 0);
}

namespace {

void insert(const QString &path, const platform::DatabaseLogin &login, int n)
{
    Database db(path, login);
    Query q(db);
    q.setSql(QStringLiteral("insert into T (N) values (:A)"));
    q.setInteger(QStringLiteral("A"), n);
    q.execSql();
}

qint64 countOn(const QString &path, const platform::DatabaseLogin &login, const QString &select)
{
    QCoreApplication::processEvents(); // a select sees what is committed since the last command
    Database db(path, login);
    Query q(db);
    q.setSql(select);
    q.open();
    return q.fieldInteger(QStringLiteral("N"));
}

} // namespace

// On the suite's own Firebird server (one start for all, which costs seconds):
// - Its refusals said as what happened: a wrong password, a file missing on the server (which the existence check
//   takes for missing, not for a failure).
// - Halted (SIGSTOP), as a hanging machine leaves it: detaching every attachment is a call as any other, the box
//   naming the server; 中止 cuts the connection, the other attachment to the same server is cut without a second
//   wait, and every attachment is ended. 中止 while connecting to the halted server ends the command at once; when
//   the server goes on, the connection made meanwhile is dropped as it arrives, and the next call makes its own.
// - Gone (its machine crashed), with something at its address that never answers: 中止 while a store connects
//   again says at once that the store was stopped, not that the file could not be opened.
TEST(DatabaseWaitServer, RefusalsHaltsAndACrashAreSaidAndLeftAtOnce)
{
    using namespace std::chrono_literals;
    FirebirdServer server;
    const QString folder = testenv::makeFolder(QStringLiteral("server"));
    const QString why = server.start(folder);
    if (!why.isEmpty())
        GTEST_SKIP() << "Firebird server unavailable here: " << why.toStdString();
    const platform::DatabaseLogin login{server.user(), server.password()};
    const QString host = server.serverFolder().section(QLatin1Char(':'), 0, 0);
    const QString path = server.serverFolder() + QStringLiteral("/T.FDB");
    const QString other = server.serverFolder() + QStringLiteral("/U.FDB");
    // Two databases of the server, each with a table T.
    ASSERT_TRUE(server.makeDatabaseWithTable(QStringLiteral("T.FDB")));
    ASSERT_TRUE(server.makeDatabaseWithTable(QStringLiteral("U.FDB")));

    {
        SCOPED_TRACE("refusals");
        const platform::DatabaseLogin wrong{login.userName, login.password + QStringLiteral("x")};
        const QString missing = server.serverFolder() + QStringLiteral("/NONE.FDB");
        expectSaid(testenv::databaseFailureOf([&] { readOn(path, wrong); }), Kind::Login,
                   QStringLiteral("サーバー「%1」がユーザー名とパスワードを受け付けませんでした。").arg(host));
        expectSaid(testenv::databaseFailureOf([&] { Database::exists(path, wrong); }), Kind::Login,
                   QStringLiteral("ユーザー名とパスワードを受け付けませんでした。"));
        expectSaid(testenv::databaseFailureOf([&] { readOn(missing, login); }), Kind::Missing,
                   QStringLiteral("サーバー「%1」にこのデータベースのファイルがありません。").arg(host));
        EXPECT_FALSE(Database::exists(missing, login));
    }

    const QString place = QStringLiteral("サーバー「%1」のデータベース「%2/").arg(host, server.dataFolder());
    insert(path, login, 1);
    readOn(other, login);
    ASSERT_EQ(Database::keptAttachments(), 2);
    Database::setWaitTimes(200ms, 10min);
    {
        SCOPED_TRACE("halted");
        const auto halted = server.halt();
        ScriptedResponder r;
        r.answer(platform::mrAbort);
        QElapsedTimer clock;
        clock.start();
        Database::detachAll();
        EXPECT_LT(clock.elapsed(), 2000);
        ASSERT_EQ(r.shown().size(), 1u) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.shown().front().kind, platform::Shown::Wait);
        EXPECT_TRUE(r.shown().front().text.startsWith(place + QStringLiteral("T.FDB」の接続の終了をしています。")))
            << r.shown().front().text.toStdString();
        EXPECT_EQ(Database::keptAttachments(), 0);
        Database::commandEnded();

        r.answer(platform::mrAbort);
        clock.restart();
        expectSaid(testenv::databaseFailureOf([&] { insert(path, login, 2); }), Kind::Stopped,
                   place + QStringLiteral("T.FDB」の接続を中止しました。"));
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_TRUE(r.allAnswered());
        Database::commandEnded();
    }
    {
        SCOPED_TRACE("commit cut");
        // The server halts after the writes of a transaction, before its commit: 中止 cuts the commit, whose answer
        // never comes. The server may have taken it (it does when it goes on: the commit waits in its connection),
        // and the message says so.
        Database::setWaitTimes(10min, 10min);
        readOn(path, login); // connected again, the server having gone on
        Database::setWaitTimes(200ms, 10min);
        std::optional<FirebirdServer::Halt> halted;
        ScriptedResponder r;
        r.answer(platform::mrAbort);
        Database db(path, login);
        const DatabaseError e = testenv::databaseFailureOf([&] {
            db.inTransaction({QStringLiteral("T")}, [&] {
                Query q(db);
                q.setSql(QStringLiteral("insert into T (N) values (5)"));
                q.execSql();
                halted.emplace(server.processId());
            });
        });
        expectSaid(e, Kind::MaybeStored, place + QStringLiteral("T.FDB」の書き込みの確定を中止しました。"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("保存されたかどうかは分かりません。もう一度保存する前に、保存されて"
                                                        "いるかどうかを確かめてください。")))
            << e.message().toStdString();
        EXPECT_TRUE(r.allAnswered());
        Database::commandEnded();
    }
    {
        SCOPED_TRACE("going on");
        // The server answers the connection it was asked for before 中止: it is detached as it arrives, and the
        // attachments cut meanwhile end on the server as it finds them gone.
        Database::setWaitTimes(10min, 10min);
        insert(path, login, 3);
        EXPECT_EQ(Database::keptAttachments(), 1);
        const QString ours = QStringLiteral("select count(*) as N from mon$attachments where mon$system_flag = 0");
        QElapsedTimer clock;
        clock.start();
        qint64 count = countOn(path, login, ours);
        while (count != 1 && clock.elapsed() < 5000) {
            QThread::msleep(20);
            count = countOn(path, login, ours);
        }
        EXPECT_EQ(count, 1);
        EXPECT_EQ(countOn(path, login, QStringLiteral("select count(*) as N from T where N in (1, 2, 3)")),
                  2); // 1 and 3, never 2
    }
    {
        SCOPED_TRACE("crashed");
        server.crash();
        SilentListener impostor(server.port());
        ASSERT_EQ(impostor.port(), server.port());
        Database::setWaitTimes(100ms, 10min);
        ScriptedResponder r;
        r.answer(platform::mrAbort);
        QElapsedTimer clock;
        clock.start();
        const DatabaseError e = testenv::databaseFailureOf([&] { insert(path, login, 4); });
        EXPECT_LT(clock.elapsed(), 1500);
        expectSaid(e, Kind::Stopped, place + QStringLiteral("T.FDB」の接続を中止しました。この操作は行われていません。"));
        EXPECT_FALSE(e.message().contains(QStringLiteral("開けませんでした"))) << e.message().toStdString();
        EXPECT_TRUE(r.allAnswered());
    }
}

// A database file the engine may not write (read-only to the account that runs the program): said as such, without
// the advice of a backup. The super-user writes every file, so then the check runs as nobody in a copy of the test.
TEST(DatabaseFailures, AFileTheEngineMayNotWriteIsSaidAsSuch)
{
    const QString setting = QStringLiteral("TestReadOnlyDatabase");
    if (programcopies::thisCopy()) {
        const DatabaseError e = testenv::databaseFailureOf([&] { readOn(platform::SettingsBackend::read(setting), {}); });
        std::printf("KIND %s\nMESSAGE %s\n", kindName(e.kind()),
                    e.message().replace(QLatin1Char('\n'), QStringLiteral("\\n")).toUtf8().constData());
        return;
    }
    const QString folder = testenv::makeFolder(QStringLiteral("db"));
    const QString file = folder + QStringLiteral("/QX09.FDB");
    Database::create(file);
    Database::detachAll();
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    const QString says = QStringLiteral("データベースのエンジンがこのファイルに書き込めません");
    if (::geteuid() != 0) {
        expectSaid(testenv::databaseFailureOf([&] { readOn(file, {}); }), Kind::CannotWrite, says);
        return;
    }
    // As nobody: the way to the file open to it, its engine working in a folder of its own.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    QString why;
    const QStringList runAs =
        ordinaryaccount::runAs(testenv::makeFolder(QStringLiteral("engine")), {}, {}, &why);
    if (runAs.isEmpty())
        GTEST_SKIP() << why.toStdString();
    platform::SettingsBackend::write(setting, file);
    const QString output = programcopies::run({QStringLiteral("reader")}, {setting}, 0, runAs).value(0);
    const QString kind = output.section(QStringLiteral("KIND "), 1).section(QLatin1Char('\n'), 0, 0);
    const QString message =
        output.section(QStringLiteral("MESSAGE "), 1).section(QLatin1Char('\n'), 0, 0).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    EXPECT_EQ(kind, QLatin1String("CannotWrite")) << output.toStdString();
    expectSaid(DatabaseError(message, kind == QLatin1String("CannotWrite") ? Kind::CannotWrite : Kind::Other),
               Kind::CannotWrite, says);
}

// 中止 while a connection to a server that never answers is being made: the connect is abandoned, and the program's
// end does not wait for it (the connect time-out, 10 s).
TEST(DatabaseWait, AnAbandonedConnectDoesNotHoldTheEnd)
{
    if (qEnvironmentVariableIsSet("KOBRANT_TEST_ABANDONING_COPY")) {
        using namespace std::chrono_literals;
        SilentListener listener;
        ASSERT_NE(listener.port(), 0);
        Database::setWaitTimes(100ms, 60s, 10s);
        ScriptedResponder r;
        r.answer(platform::mrAbort);
        EXPECT_THROW(readOn(listener.path()), DatabaseError);
        std::printf("STOPPED\n");
        std::fflush(stdout);
        std::exit(0); // as the program ends: the exit handlers run, the engine's included
    }
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KOBRANT_TEST_ABANDONING_COPY"), QStringLiteral("1"));
    copy.setProcessEnvironment(env);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=DatabaseWait.AnAbandonedConnectDoesNotHoldTheEnd")});
    ASSERT_TRUE(copy.waitForStarted(10000));
    QByteArray said;
    const QDeadlineTimer deadline(30000);
    while (!said.contains("STOPPED") && !deadline.hasExpired() && copy.state() == QProcess::Running)
        if (copy.waitForReadyRead(100))
            said += copy.readAll();
    ASSERT_TRUE(said.contains("STOPPED")) << said.toStdString();
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(copy.waitForFinished(10000));
    EXPECT_LT(clock.elapsed(), 3000) << "the end waited for the abandoned connect";
    EXPECT_EQ(copy.exitCode(), 0) << (said + copy.readAll()).toStdString();
}

namespace {

struct OtherStore {
    bool stored = false;
    QString said;
};

// Another program (isql-fb, as on another PC) reserves table T of the server's database at path for writing, as
// the program's stores do, and stores n in it; a reservation still held elsewhere fails it after 5 s.
OtherStore storeFromAnotherProgram(const FirebirdServer &server, const QString &path, int n)
{
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), server.user(),
                                           QStringLiteral("-password"), server.password(), path});
    if (!isql.waitForStarted())
        return {false, QStringLiteral("isql-fb could not be started")};
    isql.write(QStringLiteral("set transaction wait lock timeout 5 reserving T for protected write;\n"
                              "insert into T (N) values (%1);\ncommit;\nquit;\n")
                   .arg(n)
                   .toUtf8());
    isql.closeWriteChannel();
    const bool ended = isql.waitForFinished(10000);
    OtherStore store;
    store.said = QString::fromLocal8Bit(isql.readAll());
    store.stored = ended && isql.exitCode() == 0 && !store.said.contains(QLatin1String("Statement failed"));
    return store;
}

} // namespace

// The server halts after the writes of a transaction, before its commit, round after round, while the other
// database of the server has a reading transaction of its own to end: 中止 cuts the commit, and the command shows
// that one box - no second one for the rollback or the end of a reading transaction on the server that did not
// answer (「処理の後始末」), neither within the command nor as the event loop runs on while the server is halted.
// The server goes on, and the connection the stop cut holds nothing there: the next store of the program and one
// of another program on the same table go through at once (a server keeps the reservation of a connection that
// was left standing, and both would wait for it).
TEST(DatabaseWaitServer, ACommitCutOnAHaltedServerShowsOneBoxEveryRound)
{
    using namespace std::chrono_literals;
    FirebirdServer server;
    const QString why = server.start(testenv::makeFolder(QStringLiteral("server")));
    if (!why.isEmpty())
        GTEST_SKIP() << "Firebird server unavailable here: " << why.toStdString();
    const platform::DatabaseLogin login{server.user(), server.password()};
    const QString path = server.serverFolder() + QStringLiteral("/T.FDB");
    const QString other = server.serverFolder() + QStringLiteral("/U.FDB");
    ASSERT_TRUE(server.makeDatabaseWithTable(QStringLiteral("T.FDB")));
    ASSERT_TRUE(server.makeDatabaseWithTable(QStringLiteral("U.FDB")));
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        Database::setWaitTimes(10min, 10min);
        readOn(path, login);
        readOn(other, login); // its reading transaction ends when the event loop next runs
        Database::setWaitTimes(200ms, 10min);
        std::optional<FirebirdServer::Halt> halted;
        ScriptedResponder r;
        r.answerAllWith(platform::mrAbort);
        Database db(path, login);
        const DatabaseError e = testenv::databaseFailureOf([&] {
            db.inTransaction({QStringLiteral("T")}, [&] {
                Query q(db);
                q.setSql(QStringLiteral("insert into T (N) values (:N)"));
                q.setInteger(QStringLiteral("N"), 100 + round);
                q.execSql();
                halted.emplace(server.processId());
            });
        });
        // Cut in the look at the server's file before the commit, or in the commit itself.
        EXPECT_TRUE(e.kind() == Kind::Stopped || e.kind() == Kind::MaybeStored) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("を中止しました。"))) << e.message().toStdString();
        // The event loop runs on, the server still halted: the other file's reading transaction is put away (its
        // connection cut, without a box of its own).
        EXPECT_TRUE(QTest::qWaitFor([] { return Database::keptAttachments() == 0; }, 20000))
            << Database::keptAttachments() << " attachments kept";
        Database::commandEnded();
        QStringList boxes;
        for (const platform::Shown &s : r.shown())
            boxes << s.text.section(QLatin1Char('\n'), 0, 0);
        EXPECT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('|')).toStdString();
        for (const QString &box : boxes)
            EXPECT_FALSE(box.contains(QStringLiteral("処理の後始末"))) << box.toStdString();
        halted.reset();

        // The server goes on: nothing of the cut connection holds the table any more, so the next store of the
        // program and a store of another program (another PC) each go through at once, without a box.
        Database::setWaitTimes(2s, 10min);
        ScriptedResponder after;
        after.answerAllWith(platform::mrAbort);
        EXPECT_NO_THROW(db.inTransaction({QStringLiteral("T")}, [&] {
            Query q(db);
            q.setSql(QStringLiteral("insert into T (N) values (:N)"));
            q.setInteger(QStringLiteral("N"), 200 + round);
            q.execSql();
        }));
        EXPECT_TRUE(after.shown().empty()) << after.texts().join(QLatin1Char('|')).toStdString();
        Database::commandEnded();
        const auto [stored, said] = storeFromAnotherProgram(server, path, 300 + round);
        EXPECT_TRUE(stored) << said.toStdString();
    }
}
