#include "support/TestEnvironment.h"

#include "platform/Database.h"

#include <filesystem>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/SettingsBackend.h"

namespace testenv {
namespace {
std::unique_ptr<QTemporaryDir> g_root;
}

void resetForTest()
{
    g_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kobrant-test-XXXXXX"));
    const QString r = g_root->path();
    QDir().mkpath(r + QStringLiteral("/home/Documents"));
    QDir().mkpath(r + QStringLiteral("/home/.config"));
    QDir().mkpath(r + QStringLiteral("/runtime"));
    QFile::setPermissions(r + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(r + QStringLiteral("/runtime")));
    qputenv("HOME", QFile::encodeName(r + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(r + QStringLiteral("/home/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(r + QStringLiteral("/home/.local/share")));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(r + QStringLiteral("/home/Documents")));
    qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(r + QStringLiteral("/home/.config/kobrant/settings.json")));
    // Settings kept in memory (the rounding rule) come from the new store, not the previous test's.
    platform::SettingsBackend::recheck();
    // A path left relative (a folder setting a test leaves empty) lands in the test's own folder, never in the
    // checkout the test program was started from.
    QDir::setCurrent(r);
    // A database call slowed by a loaded machine shows no wait box no test expects; a test of the box shortens it.
    platform::Database::setWaitTimes(std::chrono::minutes(10), std::chrono::minutes(10));
    // Each test is a command of its own: a 中止 of the previous one refuses none of its database calls.
    platform::Database::commandEnded();
}

QString root() { return g_root ? g_root->path() : QString(); }
QString home() { return root() + QStringLiteral("/home"); }
QString documents() { return home() + QStringLiteral("/Documents"); }

QString makeFolder(const QString &name)
{
    const QString path = root() + QLatin1Char('/') + name;
    QDir().mkpath(path);
    return path;
}

QString makeFolderOfLength(int bytes)
{
    QString path = root() + QStringLiteral("/長い");
    while (bytes - QFile::encodeName(path).size() > 202)
        path += QLatin1Char('/') + QString(200, QLatin1Char('a'));
    path += QLatin1Char('/') + QString(bytes - QFile::encodeName(path).size() - 1, QLatin1Char('b'));
    QDir().mkpath(path);
    return path;
}

QString useDataFolder()
{
    const QString folder = makeFolder(QStringLiteral("data"));
    platform::SettingsBackend::write(QStringLiteral("qx09passdata"), folder);
    platform::SettingsBackend::write(QStringLiteral("HaigoDataPath09"), folder);
    return folder;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

QString besideTestProgram(const QString &name)
{
    // /proc/self/exe: QCoreApplication::applicationDirPath() needs the application, and the engine's folder is
    // chosen before it is made.
    const QString program = QFile::decodeName(std::filesystem::read_symlink("/proc/self/exe").c_str());
    return QFileInfo(program).absolutePath() + QLatin1Char('/') + name;
}

int freeLoopbackPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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

QString fixture(const QString &relativePath)
{
#ifdef KOBRANT_FIXTURES
    return QStringLiteral(KOBRANT_FIXTURES) + QLatin1Char('/') + relativePath;
#else
    return relativePath;
#endif
}

} // namespace testenv
