// Both databases on a Firebird server: the test starts a server of its own on a free port of 127.0.0.1, with its
// own configuration, security database and account (nothing of the system's is used or changed), and stops it at
// the end. The settings name the databases as "host/port:path", as a plant that keeps its databases on a server
// does, and the register and mix-record round trips run through it.
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/TdekiDm.h"
#include "platform/Database.h"
#include "record/TIPDataImage.h"
#include "registers/TSimei.h"
#include "MixRecordFiller.h"
#include "RecordTestSupport.h"

namespace {

// A port of 127.0.0.1 nobody listens on at the moment.
int freeLoopbackPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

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

// One Firebird server process in a folder of the test: root (configuration), lock (its lock files), the security
// database with one account made for the run, and the data folder its databases go in.
class FirebirdServer {
public:
    ~FirebirdServer() { stop(); }

    // Starts the server; on failure returns why, and nothing is left running.
    QString start(const QString &folder)
    {
        const QString binary = serverBinary();
        if (binary.isEmpty())
            return QStringLiteral("no Firebird server binary (scripts/setup.sh unpacks firebird3.0-server into .cache/)");
        port_ = freeLoopbackPort();
        const QString root = folder + QStringLiteral("/root");
        const QString lock = folder + QStringLiteral("/lock");
        const QString security = folder + QStringLiteral("/security3.fdb");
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
        if (!platform::Database::prepareEngineFolder(root, conf))
            return QStringLiteral("the server's configuration folder could not be prepared");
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

    void stop()
    {
        if (!process_)
            return;
        platform::Database::detachAll(); // the test's attachments end before their server does
        process_->terminate();
        if (!process_->waitForFinished(10000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
        process_.reset();
    }

    // A folder of the server's machine as a server path names it.
    QString serverFolder() const { return QStringLiteral("127.0.0.1/%1:%2").arg(port_).arg(data_); }
    const QString &dataFolder() const { return data_; }
    const QString &user() const { return user_; }
    const QString &password() const { return password_; }

private:
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    QString data_, user_, password_;
};

class ServerDatabase : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        const QString why = server.start(testenv::makeFolder(QStringLiteral("server")));
        if (!why.isEmpty())
            GTEST_SKIP() << "Firebird server unavailable here: " << why.toStdString();
        WriteSettingString(QStringLiteral("qx09passdata"), server.serverFolder());
        WriteSettingString(QStringLiteral("HaigoDataPath09"), server.serverFolder());
        WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), folder); // the mix files stay on this machine
        WriteSettingString(QStringLiteral("DBUserName"), server.user());
        WriteSettingString(QStringLiteral("DBPassword"), server.password());
    }
    void TearDown() override
    {
        FreeSimei();
        RecordTest::TearDown();
        server.stop();
    }

    FirebirdServer server;
};

} // namespace

TEST_F(ServerDatabase, RegisterAndMixRecordRoundTripsAndTheFilesAreFoundAgain)
{
    // Neither file is there: the probe on the server says so, and both are created there.
    EXPECT_FALSE(DBFileExists(GetFileDBName()));
    Simei().sokuteisya = QStringLiteral("検査①太郎");
    Simei().PutData();
    TPrintHaigoritu &ph = PrintHaigoritu();
    MixRecordFiller(4).fill(ph.PData);
    ph.PData.KongoubutuName = QStringLiteral("密粒度～13");
    const QByteArray image = TIPDataImage(ph.PData);
    ASSERT_TRUE(ph.PutData(QStringLiteral("密粒度～13")));
    EXPECT_TRUE(QFileInfo::exists(server.dataFolder() + QStringLiteral("/QX09.FDB")));
    EXPECT_TRUE(QFileInfo::exists(server.dataFolder() + QStringLiteral("/HAIGOUQX09.FDB")));

    // A later start on fresh attachments: the files are found on the server, not made again over them.
    platform::Database::detachAll();
    FreeSimei();
    FreePrintHaigoritu();
    EXPECT_TRUE(DBFileExists(GetFileDBName()));
    dekiDm().CheckAll();
    dekiDm().CheckAllHaigou();
    QStringList names;
    Simei().MakeSokuteisyaList(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("検査①太郎")});
    TPrintHaigoritu &again = PrintHaigoritu();
    again.PData = TIPData{};
    ASSERT_TRUE(again.GetData(QStringLiteral("密粒度～13")));
    EXPECT_EQ(TIPDataImage(again.PData), image);
}

TEST_F(ServerDatabase, AServerThatRefusesIsAnErrorNotAMissingFile)
{
    dekiDm().CheckFileDB();
    // A wrong password: the file is neither taken for missing nor made again; the server's refusal is the error.
    WriteSettingString(QStringLiteral("DBPassword"), server.password() + QStringLiteral("x"));
    platform::Database::detachAll();
    EXPECT_THROW(DBFileExists(GetFileDBName()), platform::DatabaseError);
    EXPECT_THROW(dekiDm().CheckFileDB(), platform::DatabaseError);

    // No server on the port: the same.
    WriteSettingString(QStringLiteral("DBPassword"), server.password());
    server.stop();
    EXPECT_THROW(dekiDm().CheckFileDB(), platform::DatabaseError);
}
