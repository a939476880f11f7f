#include "support/FirebirdServer.h"

#include <csignal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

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

QString FirebirdServer::start(const QString &folder)
{
    const QString binary = serverBinary();
    if (binary.isEmpty())
        return QStringLiteral("no Firebird server binary (scripts/setup.sh unpacks firebird3.0-server into .cache/)");
    port_ = testenv::freeLoopbackPort();
    const QString root = folder + QStringLiteral("/root");
    const QString lock = folder + QStringLiteral("/lock");
    const QString security = folder + QStringLiteral("/security3.fdb");
    security_ = security;
    data_ = folder + QStringLiteral("/data");
    QDir().mkpath(lock);
    QDir().mkpath(data_);
    const QByteArray conf = QStringLiteral("ServerMode = Super\n"
                                           "RemoteServicePort = %1\n"
                                           "RemoteBindAddress = 127.0.0.1\n"
                                           "SecurityDatabase = %2\n"
                                           "AuthServer = Srp\n"
                                           "UserManager = Srp\n")
                                .arg(port_)
                                .arg(security)
                                .toUtf8();
    QString error;
    if (!platform::Database::prepareEngineFolder(root, conf, &error))
        return QStringLiteral("the server's configuration folder could not be prepared: ") + error;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), root);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), lock);

    // The account of this run, in the server's own security database, allowed to create databases.
    user_ = QStringLiteral("KOBRANT_TEST");
    password_ = QString::number(QRandomGenerator::system()->generate64(), 36).left(16);
    QProcess isql;
    isql.setProcessEnvironment(env);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    if (!isql.waitForStarted())
        return QStringLiteral("isql-fb could not be started");
    isql.write(QStringLiteral("create database '%1';\n"
                              "create user %2 password '%3' using plugin Srp;\n"
                              "grant create database to user %2;\n"
                              "commit;\nquit;\n")
                   .arg(security, user_, password_)
                   .toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(30000) || isql.exitCode() != 0)
        return QStringLiteral("the server's security database could not be made: ") +
               QString::fromLocal8Bit(isql.readAllStandardError());

    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(env);
    process_->setProcessChannelMode(QProcess::MergedChannels);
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

void FirebirdServer::stop()
{
    if (!process_)
        return;
    ::kill(pid_t(process_->processId()), SIGCONT); // a halted server could take no signal to end
    platform::Database::detachAll(); // the test's attachments end before their server does
    process_->terminate();
    if (!process_->waitForFinished(10000)) {
        process_->kill();
        process_->waitForFinished(5000);
    }
    process_.reset();
}

void FirebirdServer::crash()
{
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
    const QString made = data_ + QLatin1Char('/') + name;
    if (!QFile::copy(security_, made))
        return false;
    try {
        platform::Database db(made, {QStringLiteral("SYSDBA"), QString()});
        platform::Query q(db);
        q.setSql(QStringLiteral("create table T (N integer)"));
        q.execSql();
        q.setSql(QStringLiteral("grant all on T to user %1").arg(user_));
        q.execSql();
    } catch (const platform::DatabaseError &) {
        return false;
    }
    platform::Database::detachAll();
    return true;
}
