#include "support/FirebirdServer.h"

#include <csignal>

#include <arpa/inet.h>
#include <sys/prctl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "platform/Database.h"
#include "support/TestEnvironment.h"

namespace {

bool accepts(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(port));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// The server binary: KOBRANT_FIREBIRD_SERVER, else the one scripts/setup.sh unpacks into the project, else an
// installed one.
QString serverBinary()
{
    QStringList candidates{qEnvironmentVariable("KOBRANT_FIREBIRD_SERVER"),
                           QStringLiteral(KOBRANT_SOURCE_DIR "/.cache/firebird3.0-server/usr/sbin/firebird"),
                           QStringLiteral("/usr/sbin/firebird")};
    for (const QString &c : candidates)
        if (!c.isEmpty() && QFileInfo(c).isExecutable())
            return c;
    return QString();
}

} // namespace

namespace {

QProcessEnvironment engineEnvironment(const QString &root, const QString &lock)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), root);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), lock);
    return env;
}

QByteArray serverConfiguration(int port, const QString &security)
{
    return QStringLiteral("ServerMode = Super\n"
                          "RemoteServicePort = %1\n"
                          "RemoteBindAddress = 127.0.0.1\n"
                          "SecurityDatabase = %2\n"
                          "AuthServer = Srp\n"
                          "UserManager = Srp\n")
        .arg(port)
        .arg(security)
        .toUtf8();
}

// The account of this test program's servers and the security database that holds it, allowed to create databases:
// made once (isql-fb takes the better part of a second, many on a loaded machine), in a temporary folder of the
// program's own that goes with it, and copied for each server.
struct Account {
    std::unique_ptr<QTemporaryDir> folder;
    QString user, password, security, why;
};

const Account &account()
{
    static const Account made = [] {
        Account a;
        a.folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kobrant-firebird-XXXXXX"));
        if (!a.folder->isValid()) {
            a.why = QStringLiteral("no temporary folder for the servers: ") + a.folder->errorString();
            return a;
        }
        const QString base = a.folder->path();
        a.user = QStringLiteral("KOBRANT_TEST");
        a.password = QString::number(QRandomGenerator::system()->generate64(), 36).left(16);
        a.security = base + QStringLiteral("/security3.fdb");
        const QString root = base + QStringLiteral("/isql-root"), lock = base + QStringLiteral("/isql-lock");
        QDir().mkpath(lock);
        QString error;
        if (!platform::Database::prepareEngineFolder(root, serverConfiguration(0, a.security), &error)) {
            a.why = QStringLiteral("the configuration folder of isql-fb could not be prepared: ") + error;
            return a;
        }
        QProcess isql;
        isql.setProcessEnvironment(engineEnvironment(root, lock));
        isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA")});
        if (!isql.waitForStarted()) {
            a.why = QStringLiteral("isql-fb could not be started");
            return a;
        }
        isql.write(QStringLiteral("create database '%1';\n"
                                  "create user %2 password '%3' using plugin Srp;\n"
                                  "grant create database to user %2;\n"
                                  "commit;\nquit;\n")
                       .arg(a.security, a.user, a.password)
                       .toUtf8());
        isql.closeWriteChannel();
        if (!isql.waitForFinished(60000) || isql.exitCode() != 0)
            a.why = QStringLiteral("the servers' security database could not be made: ") +
                    QString::fromLocal8Bit(isql.readAllStandardError());
        return a;
    }();
    return made;
}

// The server the tests of the program share; made after the account, so that it ends before the account's folder
// (which holds its own) is removed.
std::unique_ptr<FirebirdServer> &sharedServer()
{
    account();
    static std::unique_ptr<FirebirdServer> server;
    return server;
}

} // namespace

QString FirebirdServer::start(const QString &folder)
{
    const Account &a = account();
    if (!a.why.isEmpty())
        return a.why;
    return launch(folder);
}

QString FirebirdServer::launch(const QString &folder)
{
    const Account &a = account();
    const QString binary = serverBinary();
    if (binary.isEmpty())
        return QStringLiteral("no Firebird server binary (scripts/setup.sh unpacks firebird3.0-server into .cache/)");
    port_ = testenv::freeLoopbackPort();
    const QString root = folder + QStringLiteral("/root");
    const QString lock = folder + QStringLiteral("/lock");
    security_ = folder + QStringLiteral("/security3.fdb");
    data_ = folder + QStringLiteral("/data");
    user_ = a.user;
    password_ = a.password;
    QDir().mkpath(lock);
    QDir().mkpath(data_);
    if (!QFile::copy(a.security, security_))
        return QStringLiteral("the server's security database could not be copied to ") + security_;
    QString error;
    if (!platform::Database::prepareEngineFolder(root, serverConfiguration(port_, security_), &error))
        return QStringLiteral("the server's configuration folder could not be prepared: ") + error;

    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(engineEnvironment(root, lock));
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // Killed with the test program: a program ended by a crash or its time-out leaves no server on a port.
    const pid_t parent = ::getpid();
    process_->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(1);
    });
    process_->start(binary, {});
    if (!process_->waitForStarted())
        return QStringLiteral("the server binary %1 could not be started: %2").arg(binary, process_->errorString());
    const QDeadlineTimer deadline(15000);
    while (!accepts(port_)) {
        if (process_->state() != QProcess::Running || deadline.hasExpired()) {
            const QString output = QString::fromLocal8Bit(process_->readAll());
            stop();
            return QStringLiteral("the server did not listen on 127.0.0.1:%1: %2").arg(port_).arg(output);
        }
        QThread::msleep(20);
    }
    return QString();
}

QString FirebirdServer::useShared(const QString &folder)
{
    const Account &a = account();
    if (!a.why.isEmpty())
        return a.why;
    std::unique_ptr<FirebirdServer> &server = sharedServer();
    if (!server || !server->process_ || server->process_->state() != QProcess::Running) {
        server = std::make_unique<FirebirdServer>();
        const QString why = server->launch(a.folder->path() + QStringLiteral("/shared"));
        if (!why.isEmpty()) {
            server.reset();
            return why;
        }
    }
    shared_ = true;
    port_ = server->port_;
    user_ = server->user_;
    password_ = server->password_;
    security_ = a.security;
    data_ = folder + QStringLiteral("/data");
    QDir().mkpath(data_);
    return QString();
}

void FirebirdServer::stopShared() { sharedServer().reset(); }

qint64 FirebirdServer::processId() const
{
    if (shared_) {
        ADD_FAILURE() << "the shared server is left as it is: a test that halts or ends it starts one of its own";
        return 0;
    }
    return process_ ? process_->processId() : 0;
}

void FirebirdServer::stop()
{
    if (shared_)
        platform::Database::detachAll();
    if (!process_)
        return;
    ::kill(pid_t(process_->processId()), SIGCONT); // a halted server could take no signal to end
    platform::Database::detachAll(); // the test's attachments end before their server does
    process_->terminate();
    // It ends in a tenth of a second; now and then it waits for an attachment cut under it until its own time-out
    // (10 s). Nothing of its files is used afterwards, so it is not waited for that long.
    if (!process_->waitForFinished(2000)) {
        process_->kill();
        process_->waitForFinished(5000);
    }
    process_.reset();
}

void FirebirdServer::crash()
{
    if (shared_)
        ADD_FAILURE() << "the shared server is left as it is: a test that halts or ends it starts one of its own";
    if (!process_)
        return;
    ::kill(pid_t(process_->processId()), SIGKILL);
    process_->waitForFinished(10000);
    process_.reset();
}

FirebirdServer::Halt::Halt(qint64 pid) : pid_(pid)
{
    if (pid_ > 0)
        ::kill(pid_t(pid_), SIGSTOP);
}

FirebirdServer::Halt::~Halt()
{
    if (pid_ > 0)
        ::kill(pid_t(pid_), SIGCONT);
}

bool FirebirdServer::makeDatabaseWithTable(const QString &name) const
{
    // Made once per program (through the engine a database takes a tenth of a second or more) and copied.
    static const QString made = [] {
        const Account &a = account();
        const QString path = a.folder->path() + QStringLiteral("/table.fdb");
        if (!QFile::copy(a.security, path))
            return QString();
        try {
            platform::Database db(path, {QStringLiteral("SYSDBA"), QString()});
            platform::Query q(db);
            q.setSql(QStringLiteral("create table T (N integer)"));
            q.execSql();
            q.setSql(QStringLiteral("grant all on T to user %1").arg(a.user));
            q.execSql();
        } catch (const platform::DatabaseError &) {
            platform::Database::detachAll();
            return QString();
        }
        platform::Database::detachAll();
        return path;
    }();
    return !made.isEmpty() && QFile::copy(made, data_ + QLatin1Char('/') + name);
}
