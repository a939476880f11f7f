#include "platform/DatabaseEngine.h"

#include <atomic>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

#include <dlfcn.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/AtomicSaveFile.h"
#include "platform/DatabaseCall.h"
#include "platform/FileCall.h"
#include "platform/IcuLookup.h"

// The engine's set-up: its private root folder (configuration and links to the installed engine's files), the
// client library's master interface and dispatcher, and the parameters every attach passes.

using namespace Firebird;

namespace platform {
namespace {

// The folder of the installed engine whose files a private root links to: the one FIREBIRD named before the
// program first set it, else the folder beside the client library, else the usual install places. Found once.
const QString &installedEngineFolder()
{
    static const QString folder = [] {
        QStringList candidates;
        const QString given = qEnvironmentVariable("FIREBIRD");
        if (!given.isEmpty())
            candidates << given;
        Dl_info info{};
        if (dladdr(reinterpret_cast<void *>(&fb_get_master_interface), &info) && info.dli_fname)
            candidates << QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + QStringLiteral("/firebird/3.0");
        candidates << QStringLiteral("/usr/lib/firebird/3.0") << QStringLiteral("/opt/firebird");
        for (const QString &c : candidates)
            if (QFileInfo(c + QStringLiteral("/plugins")).isDir() && !QFileInfo::exists(c + QStringLiteral("/.kobrant")))
                return QDir(c).absolutePath();
        return QString();
    }();
    return folder;
}

// Makes link point at target, replacing whatever link was there in one step, so that another copy of the program
// starting at the same moment never sees the link missing.
bool placeLink(const QString &target, const QString &link)
{
    if (QFileInfo(link).symLinkTarget() == target)
        return true;
    const QString temporary = link + QStringLiteral(".%1.tmp").arg(qint64(getpid()));
    QFile::remove(temporary);
    if (!QFile::link(target, temporary))
        return false;
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(link).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

// What the program's firebird.conf says: SuperClassic keeps the engine's locks in a lock table that every process
// shares, where the default (Super) locks each database file to the one process that opened it first.
constexpr char kEngineConf[] =
    "# The embedded engine of kobrant, written by the program. SuperClassic shares each database file with the\n"
    "# other processes that use it (other copies of the program, isql-fb run with FIREBIRD set to this folder).\n"
    "ServerMode = SuperClassic\n";

// Whether two paths hold the same bytes (the same file, or equal contents).
bool sameFile(const QString &a, const QString &b)
{
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino)
        return true;
    if (sa.st_size != sb.st_size)
        return false;
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

// Puts a real file with source's bytes at path: a hard link where the file system allows one, else a copy.
bool placeFile(const QString &source, const QString &path)
{
    if (!QFileInfo(path).isSymLink() && sameFile(source, path))
        return true;
    const QString temporary = path + QStringLiteral(".%1.tmp").arg(qint64(getpid()));
    QFile::remove(temporary);
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(temporary).constData()) != 0 &&
        !QFile::copy(source, temporary))
        return false;
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

// The character-set folder is a folder of its own: the engine finds its character-set module by the path the
// installed fbintl.conf gives ($(root)/intl/fbintl) and compares it with the real path of the loaded module, so
// that module is a real file here, where a link would make every character set but the built-in ones unknown.
bool prepareIntlFolder(const QString &installed, const QString &folder)
{
    if (QFileInfo(folder).isSymLink())
        QFile::remove(folder);
    if (!QDir().mkpath(folder))
        return false;
    const QFileInfoList entries = QDir(installed).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &e : entries) {
        const QString target = folder + QLatin1Char('/') + e.fileName();
        const bool module = e.fileName().endsWith(QLatin1String(".so"));
        if (!(module ? placeFile(e.absoluteFilePath(), target) : placeLink(e.absoluteFilePath(), target)))
            return false;
    }
    return true;
}


QString engineRootFolder()
{
    const QString given = qEnvironmentVariable("KOBRANT_FIREBIRD_ROOT");
    if (!given.isEmpty())
        return QDir(given).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/kobrant/firebird");
}

// The engine turns a file name given in UTF-8 into the character set of the process's locale before it opens the
// file (nl_langinfo(CODESET), read once at its first use). Qt names files in UTF-8 whatever the locale, so under a
// locale without UTF-8 (LANG unset or C, as for a program started by a script or a service) a folder with a Japanese
// name could not be named to the engine at all. The character type is set to C.UTF-8 then, before the engine's first
// use, as Qt itself assumes; the rest of the locale stays.
void useUtf8FileNames()
{
    const char *codeset = nl_langinfo(CODESET);
    if (codeset && (qstricmp(codeset, "UTF-8") == 0 || qstricmp(codeset, "utf8") == 0))
        return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

} // namespace

bool Database::prepareEngineFolder(const QString &folder, const QByteArray &conf, QString *error)
{
    const auto refuse = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const QString installed = installedEngineFolder();
    if (installed.isEmpty())
        return refuse(QStringLiteral("Firebird のエンジンがインストールされていません。"));
    if (QDir(installed) == QDir(folder) || !QDir().mkpath(folder))
        return refuse(QStringLiteral("エンジンのフォルダー「%1」を用意できません。").arg(QDir::toNativeSeparators(folder)));
    const QFileInfoList entries =
        QDir(installed).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &e : entries) {
        const QString name = e.fileName();
        const QString target = folder + QLatin1Char('/') + name;
        if (name == QLatin1String("firebird.conf"))
            continue;
        const bool placed = name == QLatin1String("intl") ? prepareIntlFolder(e.absoluteFilePath(), target)
                                                          : placeLink(e.absoluteFilePath(), target);
        if (!placed)
            return refuse(QStringLiteral("エンジンのファイル「%1」を用意できません。").arg(QDir::toNativeSeparators(target)));
    }
    // The mark that tells this folder from an installed engine's, should FIREBIRD name it when a program starts.
    const QString mark = folder + QStringLiteral("/.kobrant");
    if (!QFileInfo::exists(mark)) {
        QFile m(mark);
        if (!m.open(QIODevice::WriteOnly))
            return refuse(QStringLiteral("「%1」を作成できません。").arg(QDir::toNativeSeparators(mark)));
    }
    const QString path = folder + QStringLiteral("/firebird.conf");
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == conf)
        return true;
    // Through the program's one save path: a full disk must not leave an emptied configuration, which would start
    // the engine in a mode that keeps the files to one process.
    return AtomicSaveFile::save(path, conf, error);
}

namespace dbdetail {

namespace {
// Why the engine's root could not be prepared ("" when it was), for the message of a failure it causes later.
QString g_rootProblem;
} // namespace

// Prepared once, before the client library reads its configuration (at its first use). The engine keeps its lock
// files (and the trace's, which it keeps beside them) in the lock folder its environment names, and its temporary
// files in the temporary one; left to itself it uses a folder of the system (the Debian packages make /tmp/firebird
// for the engine's group only), which an ordinary account cannot use. Both are folders of the root, named to the
// engine before its first use, so that nothing of the system's set-up is used or changed, and every copy of the
// program of the account (and isql-fb started with the same variables) shares the one lock table the shared mode
// needs. When the root cannot be prepared, the engine keeps its installed configuration and folders: the program
// still works where those serve, one process to a file, and a failure they cause is said with the reason.
const QString &engineRootPrepared()
{
    static const QString root = [] {
        const QString r = engineRootFolder();
        QString error;
        // The folder is the account's own (in its cache), which may lie on a network mount that stops answering: its
        // making waits where 中止 and a termination signal can leave it. Left so, the engine keeps its installed
        // configuration, as for a folder that cannot be made, and the stop is said with the failure it causes.
        bool prepared = false;
        try {
            std::tie(prepared, error) = fileCall(r, FileDoing::Making, [r = QString(r.constData(), r.size())] {
                QString failure;
                const bool made = Database::prepareEngineFolder(r, QByteArray(kEngineConf), &failure);
                if (made) {
                    // A folder that cannot be made is named by the engine's failure at the first attach, and said
                    // as the engine's (see raiseFileFailure); nothing falls back to the system's folders.
                    QDir().mkpath(r + QStringLiteral("/lock"));
                    QDir().mkpath(r + QStringLiteral("/tmp"));
                }
                return std::make_pair(made, failure);
            });
        } catch (const FileCallStopped &stopped) {
            error = stopped.message();
        }
        if (!prepared) {
            // Before any window: the log is where this is told; every database still opens, one process to a file.
            qWarning().noquote() << error;
            g_rootProblem = error;
            return QString();
        }
        const QString lock = r + QStringLiteral("/lock"), temporary = r + QStringLiteral("/tmp");
        qputenv("FIREBIRD", QFile::encodeName(r));
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lock));
        qputenv("FIREBIRD_TMP", QFile::encodeName(temporary));
        return r;
    }();
    return root;
}

QStringList engineWorkFolders()
{
    engineRootPrepared();
    QStringList folders;
    for (const char *variable : {"FIREBIRD_LOCK", "FIREBIRD_TMP"})
        if (const QString folder = qEnvironmentVariable(variable); !folder.isEmpty())
            folders << QDir::cleanPath(folder);
    // The engine's own lock folder, where none was named to it (the root could not be prepared).
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        folders << QStringLiteral("/tmp/firebird");
    return folders;
}

QString engineRootProblem()
{
    engineRootPrepared();
    return g_rootProblem;
}

QString engineRootShown() { return QDir::toNativeSeparators(engineRootFolder()); }

IMaster *master()
{
    static IMaster *m = [] {
        engineRootPrepared();
        prepareIcuLookup();
        useUtf8FileNames();
        return fb_get_master_interface();
    }();
    return m;
}

// How long the program's end waits for the attachments' and the engine's ends.
constexpr auto kEndLimit = std::chrono::seconds(3);

std::atomic<bool> g_engineStarted{false};

// Ends the kept attachments and the engine, so that it closes its files, for at most kEndLimit: returns once they
// ended, or ends the process with exitStatus when they have not by then.
void endEngineWithin(const int exitStatus)
{
    // A call left to the engine, or a connect abandoned, would hold the end for as long as the engine does not
    // answer (the client library's own end waits for them too): the process ends here, with its status, and the
    // files are left as a program that was killed leaves them, what was stored committed.
    if (abandonedWork()) {
        std::fflush(nullptr);
        ::_exit(exitStatus);
    }
    // The ends of the attachments and of the engine write what the engine holds to the files: on a thread of their
    // own, for at most kEndLimit, since a data folder may stop answering just then (and one a stop left does not
    // answer): the program's end waits for nothing, and the engine's marks and locks end with the process.
    // Unwaited for, the files are left as a killed program leaves them, what was stored committed.
    struct Ending {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
    };
    auto *ending = new Ending; // never destroyed: a thread left waiting may still use it
    std::thread([ending] {
        Database::detachAll();
        ThrowStatusWrapper status(master()->getStatus());
        try {
            dispatcher()->shutdown(&status, 0, fb_shutrsn_app_stopped);
        } catch (const FbException &) {
        }
        status.dispose();
        std::lock_guard lock(ending->mutex);
        ending->done = true;
        ending->ended.notify_all();
    }).detach();
    std::unique_lock lock(ending->mutex);
    if (!ending->ended.wait_for(lock, kEndLimit, [ending] { return ending->done; })) {
        std::fflush(nullptr);
        ::_exit(exitStatus);
    }
}

// The Y-valve that routes a path to the embedded engine or a server; one per process. At exit the kept
// attachments are detached and the engine shut down, so it closes its files before the program ends.
IProvider *dispatcher()
{
    static IProvider *p = [] {
        IProvider *d = master()->getDispatcher();
        // The engine's own handlers of SIGINT and SIGTERM would shut it down under the running program, which
        // would then go on with every attachment dead. It is asked first, and refused: the program ends on those
        // signals by itself (OnTerminationSignal), and shuts the engine down at its end.
        ISC_STATUS_ARRAY vector{};
        fb_shutdown_callback(
            vector, [](const int reason, const int, void *) { return reason == fb_shutrsn_signal ? 1 : 0; },
            fb_shut_confirmation, nullptr);
        on_exit([](const int exitStatus, void *) { endEngineWithin(exitStatus); }, nullptr);
        g_engineStarted = true;
        return d;
    }();
    return p;
}

bool isLocalPath(const QString &path)
{
#ifdef Q_OS_WIN
    return path.size() < 2 || path.at(1) == QLatin1Char(':') || !path.contains(QLatin1Char(':'));
#else
    // An absolute path names a file of this machine whatever characters its folders' names hold; only the forms
    // "host:folder" and "host/port:folder" (and URLs) name a server.
    return path.startsWith(QLatin1Char('/')) || !path.contains(QLatin1Char(':'));
#endif
}

QByteArray buildDpb(ThrowStatusWrapper &status, const QString &path, const DatabaseLogin &login, bool creating)
{
    Ref<IXpbBuilder> dpb(master()->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0));
    dpb->insertString(&status, isc_dpb_lc_ctype, kCharsetName);
    // The path is passed as UTF-8 (enginePath); without this the engine reads it in the process's character set,
    // and under a locale without UTF-8 a folder with a Japanese name cannot be opened.
    dpb->insertTag(&status, isc_dpb_utf8_filename);
    if (!login.userName.isEmpty())
        dpb->insertString(&status, isc_dpb_user_name, login.userName.toUtf8().constData());
    if (!login.password.isEmpty())
        dpb->insertString(&status, isc_dpb_password, login.password.toUtf8().constData());
    if (isLocalPath(path))
        dpb->insertString(&status, isc_dpb_config, "Providers=Engine12");
    else
        dpb->insertInt(&status, isc_dpb_connect_timeout, connectTimeoutSeconds());
    if (creating) {
        dpb->insertInt(&status, isc_dpb_sql_dialect, kDialect);
        dpb->insertInt(&status, isc_dpb_page_size, kPageSize);
        dpb->insertString(&status, isc_dpb_set_db_charset, kCharsetName);
    }
    return QByteArray(reinterpret_cast<const char *>(dpb->getBuffer(&status)), int(dpb->getBufferLength(&status)));
}

QByteArray enginePath(const QString &path)
{
    if (isLocalPath(path)) {
        if (const QString problem = Database::localPathProblem(path); !problem.isEmpty())
            throw DatabaseError(problem);
    }
    return path.toUtf8();
}

namespace {

// The part of path up to and with the first name holding ":", or "" when no name does.
QString upToColon(const QString &path)
{
    const qsizetype colon = path.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {};
    const qsizetype end = path.indexOf(QLatin1Char('/'), colon);
    return end < 0 ? path : path.left(end);
}

// The real path of path's nearest part that exists (links and "..", resolved), with the rest appended. A file call:
// the links are read in the folders of path, which may stop answering.
QString realPath(const QString &path)
{
    return platform::fileCall(path, FileDoing::Looking, [path = QString(path.constData(), path.size())] {
        QString rest;
        for (QFileInfo at(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));;) {
            const QString real = at.canonicalFilePath();
            if (!real.isEmpty())
                return real + rest;
            if (at.isRoot() || at.absoluteFilePath().isEmpty())
                return path;
            rest.prepend(QLatin1Char('/') + at.fileName());
            at = QFileInfo(at.absolutePath());
        }
    });
}

} // namespace

} // namespace dbdetail

QString Database::localPathProblem(const QString &path)
{
    if (!dbdetail::isLocalPath(path))
        return {};
    const QString given = dbdetail::upToColon(QDir::cleanPath(path));
    const QString real = given.isEmpty() ? dbdetail::upToColon(dbdetail::realPath(path)) : given;
    if (real.isEmpty())
        return {};
    const QString named = given.isEmpty()
                              ? QStringLiteral("「%1」の行き先「%2」").arg(QDir::toNativeSeparators(path),
                                                                       QDir::toNativeSeparators(real))
                              : QStringLiteral("「%1」").arg(QDir::toNativeSeparators(given));
    return named + QStringLiteral("の名前に「:」（コロン）が含まれているため、そこにはデータベースのファイルを置けません"
                                  "（データベースは「:」を含む場所のファイルを開けません）。「:」を含まない名前のフォルダを"
                                  "選ぶか、フォルダの名前を変えてください。");
}

namespace dbdetail {

} // namespace dbdetail

QString Database::engineRoot() { return dbdetail::engineRootPrepared(); }

bool Database::isServerPath(const QString &path) { return !dbdetail::isLocalPath(path); }

void EndProcess(const int status)
{
    std::fflush(nullptr);
    // The engine's own exit routines (its plugins' among them, which the C library runs before any routine the
    // program set up earlier) close and write the database files on the thread that ends the process: on a folder
    // that stopped answering they would hold the end until it answers. The engine is ended here on a thread of its
    // own, within its limit, and the process ends without running them.
    if (dbdetail::g_engineStarted.load())
        dbdetail::endEngineWithin(status);
    std::fflush(nullptr);
    ::_exit(status);
}

} // namespace platform
