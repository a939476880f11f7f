#include "platform/Database.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <future>
#include <list>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include <firebird/Interface.h>

#include "platform/Cp932.h"
#include "platform/IcuLookup.h"
#include "platform/RegularFile.h"
#include "platform/System.h"

using namespace Firebird;

namespace platform {
namespace {

// Guards the kept attachments, the pending ones and their transactions; held while a statement runs, so that
// statements of several threads take turns on an attachment. Recursive: the work of inTransaction runs statements.
std::recursive_mutex g_mutex;
using Lock = std::lock_guard<std::recursive_mutex>;

constexpr int kDialect = 3;
constexpr unsigned kCharsetSjis = 5; // SJIS_0208
constexpr char kCharsetName[] = "SJIS_0208";
constexpr int kPageSize = 16384;
// ISC dates count days from 1858-11-17, TDateTime from 1899-12-30.
constexpr int kIscDateOffset = 15018;
constexpr double kTicksPerDay = 864000000.0; // ISC_TIME counts 1/10000 seconds
constexpr unsigned kBlobSegment = 32768;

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

} // namespace

bool Database::prepareEngineFolder(const QString &folder, const QByteArray &conf)
{
    const QString installed = installedEngineFolder();
    if (installed.isEmpty() || QDir(installed) == QDir(folder) || !QDir().mkpath(folder))
        return false;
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
            return false;
    }
    // The mark that tells this folder from an installed engine's, should FIREBIRD name it when a program starts.
    const QString mark = folder + QStringLiteral("/.kobrant");
    if (!QFileInfo::exists(mark)) {
        QFile m(mark);
        if (!m.open(QIODevice::WriteOnly))
            return false;
    }
    const QString path = folder + QStringLiteral("/firebird.conf");
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == conf)
        return true;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(conf);
    return out.commit();
}

namespace {

QString engineRootFolder()
{
    const QString given = qEnvironmentVariable("KOBRANT_FIREBIRD_ROOT");
    if (!given.isEmpty())
        return QDir(given).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/kobrant/firebird");
}

// Prepared once, before the client library reads its configuration (at its first use). When the root cannot be
// prepared, the engine keeps its installed configuration: the program still works, one process to a file.
const QString &engineRootPrepared()
{
    static const QString root = [] {
        const QString r = engineRootFolder();
        if (!Database::prepareEngineFolder(r, QByteArray(kEngineConf)))
            return QString();
        qputenv("FIREBIRD", QFile::encodeName(r));
        return r;
    }();
    return root;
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

void detachKept();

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
        std::atexit([] {
            Lock lock(g_mutex);
            detachKept();
            ThrowStatusWrapper status(master()->getStatus());
            try {
                dispatcher()->shutdown(&status, 0, fb_shutrsn_app_stopped);
            } catch (const FbException &) {
            }
            status.dispose();
        });
        return d;
    }();
    return p;
}

QString decodeMessage(const char *text)
{
    const QByteArray bytes(text);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    if (!utf8.hasError())
        return s;
    return cp932::decode(bytes);
}

// A status vector that throws FbException on error and is disposed of with its scope.
struct Status : ThrowStatusWrapper {
    Status() : ThrowStatusWrapper(master()->getStatus()) {}
    ~Status() { dispose(); }
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;
};

QString engineText(const IStatus *status)
{
    char buffer[2048];
    master()->getUtilInterface()->formatStatus(buffer, sizeof buffer, const_cast<IStatus *>(status));
    return decodeMessage(buffer);
}

// Whether the status carries one of codes as an error code, or the system error number error.
bool carries(const IStatus *status, std::initializer_list<intptr_t> codes, int error = 0)
{
    for (const intptr_t *v = status->getErrors(); *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2)) {
        if (v[0] == isc_arg_gds && std::find(codes.begin(), codes.end(), v[1]) != codes.end())
            return true;
        if (error != 0 && (v[0] == isc_arg_unix || v[0] == isc_arg_win32) && v[1] == error)
            return true;
    }
    return false;
}

// Whether the engine refused because another transaction changed or holds the same rows: worth running again.
bool isConflict(const IStatus *status)
{
    return carries(status, {isc_update_conflict, isc_deadlock, isc_lock_conflict, isc_lock_timeout});
}

// Whether the engine refused a row whose key a stored row holds already (a unique or primary key). The writers of
// the program take turns on a table and look a row up before they add it, so this is no passing clash with another
// writer: running the same work again would be refused again.
bool isDuplicateKey(const IStatus *status) { return carries(status, {isc_unique_key_violation, isc_no_dup}); }

// Whether a refused key is one of the engine's own catalogue (a system index "RDB$INDEX_n" of a system table
// "RDB$..."): two programs making the same table or column at once, never a duplicate of the user's data. The
// indices the engine names for a user table's keys are "RDB$PRIMARYn" and "RDB$FOREIGNn".
bool isCatalogueDuplicate(const IStatus *status)
{
    bool afterDuplicate = false;
    for (const intptr_t *v = status->getErrors(); *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2)) {
        if (v[0] == isc_arg_gds) {
            afterDuplicate = v[1] == isc_unique_key_violation || v[1] == isc_no_dup;
            continue;
        }
        if (!afterDuplicate || (v[0] != isc_arg_string && v[0] != isc_arg_cstring))
            continue;
        const QByteArray name = v[0] == isc_arg_cstring
                                    ? QByteArray(reinterpret_cast<const char *>(v[2]), int(v[1]))
                                    : QByteArray(reinterpret_cast<const char *>(v[1]));
        if (name.startsWith("RDB$") && !name.startsWith("RDB$PRIMARY") && !name.startsWith("RDB$FOREIGN"))
            return true;
    }
    return false;
}

// A failed statement on the database at path, said in Japanese: the file, what went wrong in the user's terms and
// what to do, then the engine's own text after "詳細: ".
[[noreturn]] void raise(const FbException &e, const QString &path)
{
    const IStatus *status = e.getStatus();
    const QString file = QDir::toNativeSeparators(path);
    QString message;
    const bool conflict = isConflict(status);
    if (conflict)
        message = QStringLiteral("データベース「%1」の同じデータを別のパソコンまたはプログラムが同時に書き込んでいたため、"
                                 "書き込めませんでした。もう一度行ってください。").arg(file);
    else if (isCatalogueDuplicate(status))
        message = QStringLiteral("データベース「%1」の表または列を作成できませんでした。別のパソコンまたはプログラムが"
                                 "同時に同じ表または列を作成していました。もう一度行ってください。").arg(file);
    else if (isDuplicateKey(status))
        message = QStringLiteral("データベース「%1」には同じ名前または番号のデータが既にあるため、書き込めませんでした。"
                                 "名前または番号を確かめてください。").arg(file);
    else if (carries(status, {}, ENOSPC) || carries(status, {}, EDQUOT))
        message = QStringLiteral("データベース「%1」に書き込めませんでした。ディスクの空きが足りません。"
                                 "空きを作ってからもう一度行ってください。").arg(file);
    else if (carries(status, {}, EFBIG))
        message = QStringLiteral("データベース「%1」に書き込めませんでした。ファイルがこれ以上大きくなれません。").arg(file);
    else if (carries(status, {isc_db_corrupt, isc_bug_check, isc_badpage, isc_page_type_err, isc_bad_db_format}))
        message = QStringLiteral("データベース「%1」が壊れているため読み書きできません。"
                                 "バックアップから戻すか、管理者に相談してください。").arg(file);
    else if (carries(status, {isc_network_error, isc_net_read_err, isc_net_write_err, isc_conn_lost,
                              isc_att_shutdown, isc_shutdown}))
        message = QStringLiteral("データベース「%1」との接続が切れたため読み書きできませんでした。"
                                 "ネットワークとサーバーを確かめてから、もう一度行ってください。").arg(file);
    else if (carries(status, {isc_io_error, isc_io_write_err}))
        message = QStringLiteral("データベース「%1」のファイルを読み書きできませんでした。"
                                 "ディスクまたはネットワークのフォルダを確かめてください。").arg(file);
    else
        message = QStringLiteral("データベース「%1」の処理に失敗しました。").arg(file);
    throw DatabaseError(message + QStringLiteral("\n\n詳細: ") + engineText(status), conflict);
}

// Owns one reference of a Firebird interface; release() for reference-counted objects, dispose() for the rest.
template <class T>
struct Ref {
    T *p = nullptr;
    Ref() = default;
    explicit Ref(T *q) : p(q) {}
    ~Ref() { reset(); }
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
    Ref(Ref &&o) noexcept : p(std::exchange(o.p, nullptr)) {}
    Ref &operator=(Ref &&o) noexcept
    {
        reset(std::exchange(o.p, nullptr));
        return *this;
    }
    void reset(T *q = nullptr)
    {
        if (p) {
            if constexpr (requires(T *t) { t->release(); })
                p->release();
            else
                p->dispose();
        }
        p = q;
    }
    T *operator->() const { return p; }
    T *get() const { return p; }
};

// A plain local path goes to the embedded engine only, so that a missing or locked file is reported as such and
// not as a failed attempt to reach a server; "host:path" and URL forms go through every provider.
bool isLocalPath(const QString &path)
{
#ifdef Q_OS_WIN
    return path.size() < 2 || path.at(1) == QLatin1Char(':') || !path.contains(QLatin1Char(':'));
#else
    return !path.contains(QLatin1Char(':'));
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
    if (creating) {
        dpb->insertInt(&status, isc_dpb_sql_dialect, kDialect);
        dpb->insertInt(&status, isc_dpb_page_size, kPageSize);
        dpb->insertString(&status, isc_dpb_set_db_charset, kCharsetName);
    }
    return QByteArray(reinterpret_cast<const char *>(dpb->getBuffer(&status)), int(dpb->getBufferLength(&status)));
}

// The path as the engine is given it: UTF-8, whatever the locale (see isc_dpb_utf8_filename in buildDpb).
QByteArray enginePath(const QString &path) { return path.toUtf8(); }

// The statement text with every ":NAME" outside quotes and comments turned into "?"; names in order of appearance.
QByteArray positionalSql(const QString &sql, QStringList &names)
{
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
    for (int i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n && sql.at(j) != c)
                ++j;
            out += sql.mid(i, j + 1 - i); // a doubled quote is just two quoted runs back to back
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            int j = int(sql.indexOf(QLatin1Char('\n'), i));
            if (j < 0)
                j = n;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            int j = int(sql.indexOf(QLatin1String("*/"), i + 2));
            j = j < 0 ? n : j + 2;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && isNameChar(sql.at(i + 1))) {
            int j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            names << sql.mid(i + 1, j - i - 1).toUpper();
            out += QLatin1Char('?');
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return cp932::encode(out);
}

TDateTime fromIsc(const ISC_TIMESTAMP &ts)
{
    const double days = double(int(ts.timestamp_date) - kIscDateOffset);
    const double frac = double(ts.timestamp_time) / kTicksPerDay;
    // Before the epoch the whole part counts back and the fraction is still the time of day.
    return days >= 0 ? days + frac : days - frac;
}

ISC_TIMESTAMP toIsc(TDateTime t)
{
    double whole = std::trunc(t);
    double frac = std::fabs(t - whole);
    auto ticks = static_cast<qint64>(std::llround(frac * kTicksPerDay));
    if (ticks >= qint64(kTicksPerDay)) {
        ticks -= qint64(kTicksPerDay);
        whole += t >= 0 ? 1 : -1;
    }
    ISC_TIMESTAMP ts;
    ts.timestamp_date = ISC_DATE(qint64(whole) + kIscDateOffset);
    ts.timestamp_time = ISC_TIME(ticks);
    return ts;
}

// The attachments the process keeps, one per file and account (see Database), each with the transaction its selects
// share. Starting a transaction writes the database's header page and a transaction inventory page, each a
// synchronous write: a transaction per select made every list and every start-up check wait for the disk. Selects
// share one read-only read-committed transaction instead (preparingTransaction), so each still sees everything committed
// before it runs, as a transaction of its own did.
struct Kept {
    Kept(QString k, IAttachment *a) : key(std::move(k)), attachment(a) {}
    QString key;
    IAttachment *attachment;
    ITransaction *reading = nullptr;
    // The transaction of Database::inTransaction while its work runs, and the thread that runs it: statements of
    // that thread on this attachment join it.
    ITransaction *together = nullptr;
    std::thread::id togetherThread;
};
std::list<Kept> g_kept; // a list: a statement holds on to its entry while others may be added


QString keyOf(const QString &path, const DatabaseLogin &login) { return login.userName + QLatin1Char('\n') + path; }

void detachQuietly(IAttachment *att)
{
    Status status;
    try {
        att->detach(&status);
    } catch (const FbException &) {
        att->release(); // already gone (the server went away, the engine was shut down): only the handle remains
    }
}

// Ends the shared reading transaction of k, if it has one (an attachment with a transaction open cannot detach).
void endReading(Kept &k)
{
    ITransaction *tra = std::exchange(k.reading, nullptr);
    if (!tra)
        return;
    Status status;
    try {
        tra->commit(&status);
    } catch (const FbException &) {
        tra->release(); // the attachment is gone with it: only the handle remains
    }
}

void releaseKept(Kept &k)
{
    endReading(k);
    detachQuietly(k.attachment);
}

// Attachments begun on a thread of their own (Database::attachInBackground), not yet taken into the kept ones.
struct Pending {
    QString key;
    std::future<IAttachment *> attachment;
};
std::vector<Pending> g_pending;

// Waits for the attachments begun in the background and keeps those that succeeded; one that failed is forgotten
// (the statement that needs its file attaches again, and reports the failure as always). Every look at the kept
// attachments settles them first.
void settlePending()
{
    std::vector<Pending> pending;
    pending.swap(g_pending);
    for (Pending &p : pending) {
        IAttachment *att = p.attachment.get();
        if (!att)
            continue;
        bool kept = false;
        for (const Kept &k : g_kept)
            kept = kept || k.key == p.key;
        if (kept)
            detachQuietly(att);
        else
            g_kept.push_back({p.key, att});
    }
}

void detachKept()
{
    settlePending();
    std::list<Kept> kept;
    kept.swap(g_kept);
    for (Kept &k : kept)
        releaseKept(k);
}

Kept *findKeptEntry(const QString &key)
{
    settlePending();
    for (Kept &k : g_kept)
        if (k.key == key)
            return &k;
    return nullptr;
}

IAttachment *findKept(const QString &key)
{
    const Kept *k = findKeptEntry(key);
    return k ? k->attachment : nullptr;
}

void forgetKept(const QString &key)
{
    settlePending();
    for (auto it = g_kept.begin(); it != g_kept.end(); ++it) {
        if (it->key == key) {
            releaseKept(*it);
            g_kept.erase(it);
            return;
        }
    }
}

bool isMissingFile(const IStatus *status);

// The system error number a failed open or create carries (0 when none).
int systemErrorOf(const IStatus *status)
{
    for (const intptr_t *v = status->getErrors(); *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2))
        if (v[0] == isc_arg_unix)
            return int(v[1]);
    return 0;
}

// Whether anything at all stands under path, a link that leads nowhere included (a path below a file names nothing).
bool somethingAt(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// What a file must look like before the engine is given it: the engine's header page (page 0: page type 1, an
// on-disk structure of Firebird's, a page size it writes) and its first page inventory page (page 1, type 2),
// whose count of pages in use the file must hold. The engine extends a file before it counts a page as used and
// never shrinks one, so a file shorter than that count has lost its end.
constexpr int kHeaderPageType = 1;
constexpr int kInventoryPageType = 2;
constexpr quint16 kFirebirdOds = 0x8000;

template <class T>
T littleEndianAt(const QByteArray &bytes, int offset)
{
    T x{};
    std::memcpy(&x, bytes.constData() + offset, sizeof x);
    return x;
}

// Why a local regular file cannot be a database, naming it, from its first pages: not the engine's header, or
// shorter than the pages its page inventory counts as used. "" when it looks whole (the engine judges the rest).
QString damagedFileProblem(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {}; // the engine says why
    const qint64 size = file.size();
    const QByteArray header = file.read(20);
    const auto pageSize = header.size() == 20 ? littleEndianAt<quint16>(header, 16) : quint16(0);
    const bool knownSize = pageSize == 4096 || pageSize == 8192 || pageSize == 16384 || pageSize == 32768;
    if (header.size() < 20 || header.at(0) != kHeaderPageType ||
        !(littleEndianAt<quint16>(header, 18) & kFirebirdOds) || !knownSize || size < 2 * qint64(pageSize))
        return QStringLiteral("「%1」はデータベースのファイルではないか、ファイルの先頭が壊れています。").arg(shown);
    if (!file.seek(pageSize))
        return {};
    const QByteArray inventory = file.read(28);
    if (inventory.size() == 28 && inventory.at(0) == kInventoryPageType) {
        const auto used = littleEndianAt<quint32>(inventory, 24);
        if (qint64(used) > size / pageSize)
            return QStringLiteral("「%1」は途中から後ろがありません（%2 ページのうち %3 ページしかありません）。")
                .arg(shown)
                .arg(used)
                .arg(size / pageSize);
    }
    return {};
}

// What keeps the engine from a local database file, said in Japanese naming the file ("" when nothing does, or
// nothing is there): anything but a regular file that can be read - a folder, a named pipe, a device, a link that
// leads nowhere or in a circle, a file without read permission - is refused before the engine sees it (on a link
// to itself the engine would crash, on a pipe it would wait), and so is a file that is plainly no database or has
// lost its end (the engine would fail only when it came to a missing page, in the middle of some later command).
QString localFileProblem(const QString &path)
{
    if (!somethingAt(path))
        return {};
    const QString problem = regularFileProblem(path);
    return problem.isEmpty() ? damagedFileProblem(path) : problem;
}

// The advice of a message about a database file that is there but cannot be used.
const QString &unusableFileAdvice()
{
    static const QString advice =
        QStringLiteral("バックアップのファイルで置き換えるか、保存場所を設定し直してください。");
    return advice;
}

// Refuses a local database file that localFileProblem finds fault with, before the engine sees it.
void refuseUnusableFile(const QString &path)
{
    if (!isLocalPath(path))
        return;
    const QString problem = localFileProblem(path);
    if (!problem.isEmpty())
        throw DatabaseError(problem + QStringLiteral("データベースのファイルを開けませんでした。") + unusableFileAdvice());
}

// A database file that cannot be opened or made is said in Japanese: the file, what is wrong with it or its folder
// and what to do; the engine's own text follows as detail. Every caller (start-up, the windows, the data module)
// reaches the files through here, so every such message reads alike.
[[noreturn]] void raiseFileFailure(const FbException &e, const QString &path, bool creating)
{
    const QString detail = engineText(e.getStatus());
    const QString shown = QDir::toNativeSeparators(path);
    QString message = creating ? QStringLiteral("データベースのファイル「%1」を作成できませんでした。").arg(shown)
                               : QStringLiteral("データベースのファイル「%1」を開けませんでした。").arg(shown);
    QString reason;
    if (isLocalPath(path)) {
        const QFileInfo file(path);
        const QString folderProblem = FolderProblem(file.absolutePath());
        const int error = systemErrorOf(e.getStatus());
        if (!creating && file.dir().exists() && !file.exists())
            reason = QStringLiteral("ファイルがありません。");
        else if (!folderProblem.isEmpty() && (creating || !file.exists()))
            reason = folderProblem;
        else if (error == EACCES || error == EROFS || error == EPERM)
            reason = QStringLiteral("ファイルに書き込めません。");
    } else if (systemErrorOf(e.getStatus()) != 0 || isMissingFile(e.getStatus())) {
        reason = QStringLiteral("サーバーのファイルまたはフォルダを確かめてください。");
    }
    if (!reason.isEmpty())
        message += reason + QStringLiteral("フォルダ（ネットワークのフォルダなら接続）を確かめるか、保存場所を設定し直してください。");
    throw DatabaseError(message + QStringLiteral("\n\n詳細: ") + detail);
}

IAttachment *attach(const QString &path, const DatabaseLogin &login)
{
    refuseUnusableFile(path);
    Status status;
    try {
        const QByteArray dpb = buildDpb(status, path, login, false);
        return dispatcher()->attachDatabase(&status, enginePath(path).constData(), unsigned(dpb.size()),
                                            reinterpret_cast<const unsigned char *>(dpb.constData()));
    } catch (const FbException &e) {
        raiseFileFailure(e, path, false);
    }
}

// The kept attachment of the file and account, attaching first when there is none.
IAttachment *keptAttachment(const QString &key, const QString &path, const DatabaseLogin &login)
{
    if (IAttachment *att = findKept(key))
        return att;
    IAttachment *att = attach(path, login);
    g_kept.push_back({key, att});
    return att;
}

// Whether a failure says that the attachment itself is gone (the server stopped or the connection broke, the
// database was shut down by its administrator), so a fresh attachment may succeed where the kept one failed.
bool attachmentLost(IAttachment *att)
{
    Status status;
    try {
        att->ping(&status);
        return false;
    } catch (const FbException &) {
        return true;
    }
}

// Whether a failed attach says that the database file is not there: the open failed with "no such file". The
// embedded engine gives the system's error number; a server sends its system's text instead (a Linux server's,
// or a Windows server's for a missing file or folder).
bool isMissingFile(const IStatus *status)
{
    static const QStringList missingTexts{QStringLiteral("No such file or directory"),
                                          QString::fromLocal8Bit(std::strerror(ENOENT)),
                                          QStringLiteral("The system cannot find the file specified."),
                                          QStringLiteral("The system cannot find the path specified.")};
    bool openFailed = false;
    for (const intptr_t *v = status->getErrors(); *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2)) {
        const intptr_t type = v[0], value = v[1];
        if (type == isc_arg_gds && value == isc_io_open_err)
            openFailed = true;
        else if (openFailed && type == isc_arg_unix && value == ENOENT)
            return true;
        else if (openFailed && type == isc_arg_interpreted &&
                 missingTexts.contains(QString::fromLocal8Bit(reinterpret_cast<const char *>(value)).trimmed()))
            return true;
    }
    return false;
}

} // namespace

DatabaseError::DatabaseError(const QString &message, bool conflict)
    : std::runtime_error(message.toStdString()), message_(message), conflict_(conflict)
{
}

Database::Database(const QString &path, const DatabaseLogin &login)
    : path_(path), login_(login), key_(keyOf(path, login))
{
}

Database::~Database() = default;

void Database::open()
{
    Lock lock(g_mutex);
    keptAttachment(key_, path_, login_);
}

void Database::detachAll()
{
    Lock lock(g_mutex);
    detachKept();
}

int Database::keptAttachments()
{
    Lock lock(g_mutex);
    settlePending();
    return int(g_kept.size());
}

void Database::attachInBackground(const QString &path, const DatabaseLogin &login)
{
    if (!isLocalPath(path) || !somethingAt(path) || !localFileProblem(path).isEmpty())
        return;
    Lock lock(g_mutex);
    const QString key = keyOf(path, login);
    for (const Pending &p : g_pending)
        if (p.key == key)
            return;
    for (const Kept &k : g_kept)
        if (k.key == key)
            return;
    // The engine's folder, its environment variable and the exit handler are set up here, on the calling thread;
    // the thread only attaches.
    IProvider *provider = dispatcher();
    const QByteArray file = enginePath(path);
    QByteArray dpb;
    try {
        Status status;
        dpb = buildDpb(status, path, login, false);
    } catch (const FbException &) {
        return;
    }
    auto attach = [provider, file, dpb]() -> IAttachment * {
        try {
            Status status;
            return provider->attachDatabase(&status, file.constData(), unsigned(dpb.size()),
                                            reinterpret_cast<const unsigned char *>(dpb.constData()));
        } catch (...) {
            return nullptr;
        }
    };
    g_pending.push_back({key, std::async(std::launch::async, attach)});
}

QString Database::engineRoot() { return engineRootPrepared(); }

bool Database::isServerPath(const QString &path) { return !isLocalPath(path); }

namespace {
// Reached through a function, since test programs install it from the initialiser of a global object.
std::function<QString(const QString &)> &creationSource()
{
    static std::function<QString(const QString &)> source;
    return source;
}
} // namespace

void Database::setCreationSource(std::function<QString(const QString &path)> source)
{
    creationSource() = std::move(source);
}

namespace {

// Where a new local database file is made before it is moved under its own name: beside it, hidden, under a name
// no other making shares (copies on other PCs of a shared folder may have this process's number).
QString creationPlace(const QString &path)
{
    const QFileInfo file(path);
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QLatin1Char('.') +
           QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".new");
}

enum class Placing { Placed, Present, Failed };

// Moves the finished file at temporary under path unless something stands there meanwhile: link() and
// renameat2(RENAME_NOREPLACE) never replace what is there; where the file system offers neither (some network and
// removable ones), a rename after a look, which only a copy creating at that very instant could still meet.
// temporary is gone afterwards whatever the outcome; error is the system's error number of a failure.
Placing placeUnlessPresent(const QString &temporary, const QString &path, int &error)
{
    const QByteArray from = QFile::encodeName(temporary), to = QFile::encodeName(path);
    Placing result = Placing::Failed;
    if (::link(from.constData(), to.constData()) == 0)
        result = Placing::Placed;
    else if (errno == EEXIST)
        result = Placing::Present;
    else if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Placing::Placed;
    else if (errno == EEXIST || somethingAt(path))
        result = Placing::Present;
    else if (::rename(from.constData(), to.constData()) == 0)
        return Placing::Placed;
    error = errno;
    ::unlink(from.constData());
    return result;
}

// Creates the database file at path on the engine and keeps its attachment.
void createOnEngine(const QString &path, const QString &shownPath, const DatabaseLogin &login)
{
    Status status;
    try {
        const QByteArray dpb = buildDpb(status, path, login, true);
        IAttachment *att = dispatcher()->createDatabase(&status, enginePath(path).constData(), unsigned(dpb.size()),
                                                        reinterpret_cast<const unsigned char *>(dpb.constData()));
        const QString key = keyOf(path, login);
        forgetKept(key); // an attachment kept from before belongs to a file that is no more
        g_kept.push_back({key, att});
    } catch (const FbException &e) {
        raiseFileFailure(e, shownPath, true);
    }
}

} // namespace

bool Database::createIfMissing(const QString &path, const DatabaseLogin &login)
{
    Lock lock(g_mutex);
    if (!isLocalPath(path)) {
        if (exists(path, login))
            return false;
        try {
            createOnEngine(path, path, login);
        } catch (const DatabaseError &) {
            if (exists(path, login)) // made by another copy meanwhile
                return false;
            throw;
        }
        return true;
    }
    if (somethingAt(path))
        return false;
    // Made whole under a name of its own, then moved into place: another copy of the program that finds the file
    // under its name finds it finished, and of two copies making it at once one places its file and the other
    // uses that one.
    const QString temporary = creationPlace(path);
    const QString prepared = creationSource() ? creationSource()(path) : QString();
    if (prepared.isEmpty() || !QFile::copy(prepared, temporary)) {
        createOnEngine(temporary, path, login);
        forgetKept(keyOf(temporary, login)); // the file is attached again under its own name
    }
    int error = 0;
    switch (placeUnlessPresent(temporary, path, error)) {
    case Placing::Placed:
        forgetKept(keyOf(path, login)); // an attachment kept from before belongs to a file that is no more
        return true;
    case Placing::Present:
        return false;
    case Placing::Failed:
        break;
    }
    throw DatabaseError(QStringLiteral("データベースのファイル「%1」を作成できませんでした。\n\n詳細: %2")
                            .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error))));
}

void Database::create(const QString &path, const DatabaseLogin &login)
{
    if (!createIfMissing(path, login))
        throw DatabaseError(QStringLiteral("データベースのファイル「%1」を作成できませんでした。同じ名前のファイルまたは"
                                           "フォルダが既にあります。").arg(QDir::toNativeSeparators(path)));
}

bool Database::exists(const QString &path, const DatabaseLogin &login)
{
    if (isLocalPath(path))
        return somethingAt(path);
    Lock lock(g_mutex);
    const QString key = keyOf(path, login);
    if (findKept(key))
        return true;
    Status status;
    try {
        const QByteArray dpb = buildDpb(status, path, login, false);
        IAttachment *att = dispatcher()->attachDatabase(&status, enginePath(path).constData(),
                                                        unsigned(dpb.size()),
                                                        reinterpret_cast<const unsigned char *>(dpb.constData()));
        g_kept.push_back({key, att});
        return true;
    } catch (const FbException &e) {
        if (isMissingFile(e.getStatus()))
            return false;
        raise(e, path);
    }
}

// ---------------------------------------------------------------------------------------------------------------

Query::Query(Database &db) : db_(db) {}
Query::~Query() = default;

void Query::setSql(const QStringList &lines)
{
    lines_ = lines;
    params_.clear();
    close();
}

void Query::addLine(const QString &line)
{
    lines_ << line;
    close();
}

void Query::setString(const QString &name, const QString &value)
{
    Value v;
    v.kind = Kind::Text;
    v.bytes = cp932::encode(value);
    params_.insert(name.toUpper(), v);
}

void Query::setInteger(const QString &name, qint64 value)
{
    Value v;
    v.kind = Kind::Integer;
    v.integer = value;
    params_.insert(name.toUpper(), v);
}

void Query::setDouble(const QString &name, double value)
{
    Value v;
    v.kind = Kind::Double;
    v.number = value;
    params_.insert(name.toUpper(), v);
}

void Query::setDateTime(const QString &name, TDateTime value)
{
    Value v;
    v.kind = Kind::DateTime;
    v.number = value;
    params_.insert(name.toUpper(), v);
}

void Query::setBlob(const QString &name, const QByteArray &bytes)
{
    Value v;
    v.kind = Kind::Blob;
    v.bytes = bytes;
    params_.insert(name.toUpper(), v);
}

void Query::setNull(const QString &name) { params_.insert(name.toUpper(), Value{}); }

void Query::open() { run(); }
void Query::execSql() { run(); }

void Query::close()
{
    columns_.clear();
    rows_.clear();
    row_ = 0;
}

namespace {

using dbdetail::Kind;
using dbdetail::Value;

void writeBlob(Status &status, IAttachment *att, ITransaction *tra, const QByteArray &bytes, ISC_QUAD *id)
{
    Ref<IBlob> blob(att->createBlob(&status, tra, id, 0, nullptr));
    for (qsizetype pos = 0; pos < bytes.size(); pos += kBlobSegment) {
        const auto len = unsigned(std::min<qsizetype>(kBlobSegment, bytes.size() - pos));
        blob->putSegment(&status, len, bytes.constData() + pos);
    }
    blob->close(&status);
    blob.p = nullptr; // closed and released
}

QByteArray readBlob(Status &status, IAttachment *att, ITransaction *tra, ISC_QUAD *id)
{
    Ref<IBlob> blob(att->openBlob(&status, tra, id, 0, nullptr));
    QByteArray bytes;
    std::vector<char> buffer(kBlobSegment);
    for (;;) {
        unsigned got = 0;
        const int r = blob->getSegment(&status, unsigned(buffer.size()), buffer.data(), &got);
        if (r != IStatus::RESULT_OK && r != IStatus::RESULT_SEGMENT)
            break;
        bytes.append(buffer.data(), int(got));
    }
    blob->close(&status);
    blob.p = nullptr;
    return bytes;
}

// The input message of a statement: its described parameters retyped to the kinds of the values given, in order.
Ref<IMessageMetadata> inputMetadata(Status &status, IStatement *stmt, const std::vector<const Value *> &values)
{
    Ref<IMessageMetadata> described(stmt->getInputMetadata(&status));
    Ref<IMetadataBuilder> builder(described->getBuilder(&status));
    for (unsigned i = 0; i < unsigned(values.size()); ++i) {
        const Value &v = *values[i];
        switch (v.kind) {
        case Kind::Text:
            builder->setType(&status, i, SQL_VARYING + 1);
            builder->setLength(&status, i, unsigned(std::max<qsizetype>(1, v.bytes.size())));
            builder->setCharSet(&status, i, kCharsetSjis);
            break;
        case Kind::Integer:
            builder->setType(&status, i, SQL_INT64 + 1);
            builder->setLength(&status, i, sizeof(ISC_INT64));
            builder->setScale(&status, i, 0);
            break;
        case Kind::Double:
            builder->setType(&status, i, SQL_DOUBLE + 1);
            builder->setLength(&status, i, sizeof(double));
            builder->setScale(&status, i, 0);
            break;
        case Kind::DateTime:
            builder->setType(&status, i, SQL_TIMESTAMP + 1);
            builder->setLength(&status, i, sizeof(ISC_TIMESTAMP));
            break;
        case Kind::Blob:
            builder->setType(&status, i, SQL_BLOB + 1);
            builder->setLength(&status, i, sizeof(ISC_QUAD));
            builder->setSubType(&status, i, 0);
            break;
        case Kind::Null:
            break; // the described type, marked null
        }
    }
    return Ref<IMessageMetadata>(builder->getMetadata(&status));
}

// Fills the input message; blob values are written first and their ids put in the message.
void fillInput(Status &status, IAttachment *att, ITransaction *tra, IMessageMetadata *meta,
               const std::vector<const Value *> &values, std::vector<unsigned char> &buffer)
{
    buffer.assign(meta->getMessageLength(&status), 0);
    for (unsigned i = 0; i < unsigned(values.size()); ++i) {
        const Value &v = *values[i];
        unsigned char *p = buffer.data() + meta->getOffset(&status, i);
        const short nullFlag = v.kind == Kind::Null ? -1 : 0;
        std::memcpy(buffer.data() + meta->getNullOffset(&status, i), &nullFlag, sizeof nullFlag);
        switch (v.kind) {
        case Kind::Text: {
            const auto len = ISC_USHORT(v.bytes.size());
            std::memcpy(p, &len, sizeof len);
            std::memcpy(p + sizeof len, v.bytes.constData(), size_t(v.bytes.size()));
            break;
        }
        case Kind::Integer: {
            const ISC_INT64 x = v.integer;
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case Kind::Double:
            std::memcpy(p, &v.number, sizeof v.number);
            break;
        case Kind::DateTime: {
            const ISC_TIMESTAMP ts = toIsc(v.number);
            std::memcpy(p, &ts, sizeof ts);
            break;
        }
        case Kind::Blob: {
            ISC_QUAD id{};
            writeBlob(status, att, tra, v.bytes, &id);
            std::memcpy(p, &id, sizeof id);
            break;
        }
        case Kind::Null:
            break;
        }
    }
}

template <class T>
T load(const unsigned char *p)
{
    T x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// Column i of a fetched row; blobs are read in full.
Value readColumn(Status &status, IAttachment *att, ITransaction *tra, IMessageMetadata *meta, unsigned i,
                 const unsigned char *buffer)
{
    Value v;
    if (load<short>(buffer + meta->getNullOffset(&status, i)))
        return v;
    const unsigned char *p = buffer + meta->getOffset(&status, i);
    const int scale = meta->getScale(&status, i);
    auto integer = [&](qint64 raw) {
        if (scale == 0) {
            v.kind = Kind::Integer;
            v.integer = raw;
        } else {
            v.kind = Kind::Double;
            v.number = double(raw) * std::pow(10.0, scale);
        }
    };
    auto number = [&](double x, Kind kind = Kind::Double) {
        v.kind = kind;
        v.number = x;
    };
    switch (meta->getType(&status, i)) {
    case SQL_TEXT:
        v.kind = Kind::Text;
        v.bytes = QByteArray(reinterpret_cast<const char *>(p), int(meta->getLength(&status, i)));
        break;
    case SQL_VARYING:
        v.kind = Kind::Text;
        v.bytes = QByteArray(reinterpret_cast<const char *>(p + sizeof(ISC_USHORT)), int(load<ISC_USHORT>(p)));
        break;
    case SQL_SHORT: integer(load<ISC_SHORT>(p)); break;
    case SQL_LONG: integer(load<ISC_LONG>(p)); break;
    case SQL_INT64: integer(load<ISC_INT64>(p)); break;
    case SQL_BOOLEAN: integer(*p ? 1 : 0); break;
    case SQL_FLOAT: number(load<float>(p)); break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: number(load<double>(p)); break;
    case SQL_TIMESTAMP: number(fromIsc(load<ISC_TIMESTAMP>(p)), Kind::DateTime); break;
    case SQL_TYPE_DATE: number(fromIsc(ISC_TIMESTAMP{load<ISC_DATE>(p), 0}), Kind::DateTime); break;
    case SQL_TYPE_TIME: number(double(load<ISC_TIME>(p)) / kTicksPerDay, Kind::DateTime); break;
    case SQL_BLOB: {
        ISC_QUAD id = load<ISC_QUAD>(p);
        v.kind = Kind::Blob;
        v.bytes = readBlob(status, att, tra, &id);
        break;
    }
    default:
        break; // a type this system never stores reads as NULL
    }
    return v;
}

// Rolls a transaction back unless it was committed (and so released) before the end of the scope.
struct RollbackUnlessCommitted {
    Ref<ITransaction> &tra;
    ~RollbackUnlessCommitted()
    {
        if (!tra.get())
            return;
        Status rb;
        try {
            tra->rollback(&rb);
            tra.p = nullptr; // a transaction rolled back is released
        } catch (const FbException &) {
        }
    }
};

const unsigned char kReadingTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};

// How long a schema change or a transaction of inTransaction waits for another program's transaction that holds
// what it needs, before it fails: a program's transactions last a command at most, so this is long enough for any
// of them and still ends a wait on a program that hangs.
constexpr int kLockTimeoutSeconds = 30;

// The transaction parameters: read-write read-committed, waiting kLockTimeoutSeconds for a lock, reserving tables
// for protected writing (the engine then lets one such transaction at a time write them).
QByteArray writingTpb(Status &status, const QStringList &tables)
{
    Ref<IXpbBuilder> tpb(master()->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::TPB, nullptr, 0));
    tpb->insertTag(&status, isc_tpb_write);
    tpb->insertTag(&status, isc_tpb_read_committed);
    tpb->insertTag(&status, isc_tpb_rec_version);
    tpb->insertTag(&status, isc_tpb_wait);
    tpb->insertInt(&status, isc_tpb_lock_timeout, kLockTimeoutSeconds);
    QStringList names;
    for (const QString &t : tables)
        names << t.trimmed().toUpper();
    names.sort(); // one order for every transaction, so two never wait for each other's reservations
    names.removeDuplicates();
    for (const QString &t : names) {
        tpb->insertString(&status, isc_tpb_lock_write, cp932::encode(t).constData());
        tpb->insertTag(&status, isc_tpb_protected);
    }
    return QByteArray(reinterpret_cast<const char *>(tpb->getBuffer(&status)), int(tpb->getBufferLength(&status)));
}

ITransaction *startWith(Status &status, IAttachment *att, const QByteArray &tpb)
{
    return att->startTransaction(&status, unsigned(tpb.size()), reinterpret_cast<const unsigned char *>(tpb.constData()));
}

// Ends the shared reading transaction of the attachment kept under key, if it still has one.
void endReadingOf(const QString &key)
{
    Lock lock(g_mutex);
    for (Kept &k : g_kept)
        if (k.key == key)
            endReading(k);
}

// Ends the reading transactions of every kept attachment: before a schema change, which the engine refuses or
// makes wait while any transaction of the process has read the table it changes.
void endEveryReading()
{
    for (Kept &k : g_kept)
        endReading(k);
}

// Whether selects of this thread share the attachment's reading transaction: only on the program's main thread,
// whose event loop ends it; another thread's select runs in a transaction of its own.
bool sharesReading()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The kept entry of db, attaching first when there is none.
Kept &keptEntry(Database &db)
{
    const QString key = keyOf(db.path(), db.login());
    keptAttachment(key, db.path(), db.login());
    return *findKeptEntry(key);
}

// The transaction of inTransaction that statements of this thread on k join, or nullptr.
ITransaction *joinedTransaction(const Kept &k)
{
    return k.together && k.togetherThread == std::this_thread::get_id() ? k.together : nullptr;
}

// The transaction a statement of this thread prepares in on k: the one of inTransaction it joins, else the shared
// reading transaction (started when there is none; it ends when the event loop next runs), else one of its own.
ITransaction *preparingTransaction(Status &status, Kept &k, Ref<ITransaction> &own)
{
    if (ITransaction *t = joinedTransaction(k))
        return t;
    if (sharesReading()) {
        if (!k.reading) {
            k.reading = k.attachment->startTransaction(&status, sizeof kReadingTpb, kReadingTpb);
            const QString key = k.key;
            QTimer::singleShot(0, QCoreApplication::instance(), [key] { endReadingOf(key); });
        }
        return k.reading;
    }
    own.reset(k.attachment->startTransaction(&status, 0, nullptr));
    return own.get();
}

// Prepares text on db's kept attachment in the transaction preparingTransaction chooses. A kept attachment lost
// meanwhile (the server was restarted, the connection broke, the database was shut down) is replaced by a fresh
// one, once: nothing has run on it yet. Not within inTransaction, whose transaction goes with its attachment.
IStatement *prepareOnKept(Database &db, Status &status, const QByteArray &text, Kept *&session, ITransaction *&tra,
                          Ref<ITransaction> &own)
{
    session = &keptEntry(db);
    try {
        tra = preparingTransaction(status, *session, own);
        return session->attachment->prepare(&status, tra, 0, text.constData(), kDialect,
                                            IStatement::PREPARE_PREFETCH_METADATA);
    } catch (const FbException &) {
        if (joinedTransaction(*session) || !attachmentLost(session->attachment))
            throw;
    }
    own.reset();
    forgetKept(session->key);
    session = &keptEntry(db);
    tra = preparingTransaction(status, *session, own);
    return session->attachment->prepare(&status, tra, 0, text.constData(), kDialect,
                                        IStatement::PREPARE_PREFETCH_METADATA);
}

// After a failed statement the shared reading transaction of db is ended, so that the next statement starts afresh
// whatever state the failure left it in.
void endReadingAfterFailure(Database &db)
{
    if (Kept *k = findKeptEntry(keyOf(db.path(), db.login())))
        endReading(*k);
}

bool hasBlobValue(const std::vector<const Value *> &values)
{
    return std::any_of(values.begin(), values.end(), [](const Value *v) { return v->kind == Kind::Blob; });
}

// Whether a statement text changes the schema: its first word (after blanks and comments) is one of the
// definition statements'.
bool isSchemaChange(const QString &sql)
{
    static const QStringList words{QStringLiteral("CREATE"), QStringLiteral("ALTER"),   QStringLiteral("DROP"),
                                   QStringLiteral("RECREATE"), QStringLiteral("COMMENT"), QStringLiteral("GRANT"),
                                   QStringLiteral("REVOKE"), QStringLiteral("DECLARE")};
    int i = 0;
    const int n = int(sql.size());
    for (;;) {
        while (i < n && sql.at(i).isSpace())
            ++i;
        if (sql.mid(i, 2) == QLatin1String("--")) {
            const int end = int(sql.indexOf(QLatin1Char('\n'), i));
            i = end < 0 ? n : end + 1;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const int end = int(sql.indexOf(QLatin1String("*/"), i + 2));
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    int j = i;
    while (j < n && sql.at(j).isLetter())
        ++j;
    return words.contains(sql.mid(i, j - i).toUpper());
}

// Runs schema changes in one transaction of their own on db's kept attachment (within inTransaction, in its
// transaction), after ending every reading transaction of the process.
void runSchemaChanges(Database &db, const QList<QByteArray> &texts)
{
    Status status;
    Ref<ITransaction> own;
    RollbackUnlessCommitted rollback{own};
    try {
        Kept &k = keptEntry(db);
        endEveryReading();
        ITransaction *tra = joinedTransaction(k);
        if (!tra) {
            try {
                own.reset(startWith(status, k.attachment, writingTpb(status, {})));
            } catch (const FbException &) {
                if (!attachmentLost(k.attachment))
                    throw;
                forgetKept(k.key);
                Kept &fresh = keptEntry(db);
                own.reset(startWith(status, fresh.attachment, writingTpb(status, {})));
            }
            tra = own.get();
        }
        IAttachment *att = findKeptEntry(keyOf(db.path(), db.login()))->attachment;
        for (const QByteArray &text : texts)
            att->execute(&status, tra, 0, text.constData(), kDialect, nullptr, nullptr, nullptr, nullptr);
        if (own.get()) {
            own->commit(&status);
            own.p = nullptr;
        }
    } catch (const FbException &e) {
        raise(e, db.path());
    }
}

} // namespace

void Query::run()
{
    close();
    QStringList names;
    const QByteArray text = positionalSql(sql(), names);
    std::vector<const Value *> values;
    for (const QString &n : names) {
        const auto it = params_.constFind(n);
        if (it == params_.constEnd())
            throw DatabaseError(QStringLiteral("Parameter :%1 has no value").arg(n));
        values.push_back(&it.value());
    }

    Lock lock(g_mutex);
    if (values.empty() && isSchemaChange(sql())) {
        runSchemaChanges(db_, {text});
        return;
    }
    Status status;
    Ref<ITransaction> own;
    RollbackUnlessCommitted rollback{own}; // declared after own: runs before its release
    try {
        Kept *session = nullptr;
        ITransaction *tra = nullptr;
        Ref<IStatement> stmt(prepareOnKept(db_, status, text, session, tra, own));
        IAttachment *att = session->attachment;
        const unsigned type = stmt->getType(&status);
        // A plain select runs in the transaction it was prepared in; everything else (and a select given a blob,
        // which is written before the statement runs) in a transaction of its own, committed at its end, unless it
        // joins the transaction of inTransaction.
        if (tra == session->reading && (type != isc_info_sql_stmt_select || hasBlobValue(values))) {
            own.reset(att->startTransaction(&status, 0, nullptr));
            tra = own.get();
        }
        Ref<IMessageMetadata> inMeta;
        std::vector<unsigned char> inBuffer;
        if (!values.empty()) {
            inMeta = inputMetadata(status, stmt.get(), values);
            fillInput(status, att, tra, inMeta.get(), values, inBuffer);
        }
        void *in = inBuffer.empty() ? nullptr : inBuffer.data();

        if (type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd) {
            Ref<IMessageMetadata> outMeta(stmt->getOutputMetadata(&status));
            const unsigned count = outMeta->getCount(&status);
            for (unsigned i = 0; i < count; ++i)
                columns_ << QString::fromUtf8(outMeta->getAlias(&status, i)).trimmed().toUpper();
            std::vector<unsigned char> row(outMeta->getMessageLength(&status));
            Ref<IResultSet> cursor(stmt->openCursor(&status, tra, inMeta.get(), in, outMeta.get(), 0));
            while (cursor->fetchNext(&status, row.data()) == IStatus::RESULT_OK) {
                std::vector<Value> cells(count);
                for (unsigned i = 0; i < count; ++i)
                    cells[i] = readColumn(status, att, tra, outMeta.get(), i, row.data());
                rows_.push_back(std::move(cells));
            }
            cursor->close(&status);
            cursor.p = nullptr; // closed and released
        } else {
            stmt->execute(&status, tra, inMeta.get(), in, nullptr, nullptr);
        }
        if (own.get()) {
            own->commit(&status);
            own.p = nullptr; // committed and released
        }
    } catch (const FbException &e) {
        close();
        endReadingAfterFailure(db_);
        raise(e, db_.path());
    } catch (...) {
        close();
        endReadingAfterFailure(db_);
        throw;
    }
}

void Query::execSqlTogether(const QList<QStringList> &statements)
{
    close();
    if (statements.isEmpty())
        return;
    QList<QByteArray> texts;
    for (const QStringList &lines : statements)
        texts << cp932::encode(lines.join(QLatin1Char('\n')));
    Lock lock(g_mutex);
    runSchemaChanges(db_, texts);
}

void Database::inTransaction(const QStringList &tables, const std::function<void()> &work)
{
    Lock lock(g_mutex);
    {
        Kept *k = findKeptEntry(key_);
        if (k && joinedTransaction(*k)) {
            work();
            return;
        }
    }
    constexpr int kAttempts = 8;
    std::minstd_rand random(std::random_device{}());
    auto leave = [this] {
        if (Kept *k = findKeptEntry(key_)) {
            k->together = nullptr;
            k->togetherThread = {};
        }
    };
    for (int attempt = 1;; ++attempt) {
        {
            Status status;
            Ref<ITransaction> tra;
            RollbackUnlessCommitted rollback{tra}; // a failed attempt is rolled back before the next one waits
            try {
                Kept &k = keptEntry(*this);
                try {
                    tra.reset(startWith(status, k.attachment, writingTpb(status, tables)));
                } catch (const FbException &) {
                    if (!attachmentLost(k.attachment))
                        throw;
                    forgetKept(key_);
                    tra.reset(startWith(status, keptEntry(*this).attachment, writingTpb(status, tables)));
                }
            } catch (const FbException &e) {
                raise(e, path_); // the reservation waited its time out, or the file cannot be reached
            }
            try {
                Kept &k = *findKeptEntry(key_);
                k.together = tra.get();
                k.togetherThread = std::this_thread::get_id();
                work();
                leave();
                tra->commit(&status);
                tra.p = nullptr;
                return;
            } catch (const FbException &e) {
                leave();
                if (!isConflict(e.getStatus()) || attempt == kAttempts)
                    raise(e, path_);
            } catch (const DatabaseError &e) {
                leave();
                if (!e.conflict() || attempt == kAttempts)
                    throw;
            } catch (...) {
                leave();
                throw;
            }
        }
        // The other writer goes first; a wait of random length keeps two retrying writers from meeting again.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 10 * attempt)(random)));
    }
}

namespace {

// The schema locks this process holds, by file, with how deep work under each has taken it again; the mutex lets
// one thread at a time hold any of them.
std::recursive_mutex g_schemaMutex;
struct SchemaLock {
    int fd = -1;
    int depth = 0;
};
QHash<QString, SchemaLock> g_schemaLocks;

// The byte the schema lock covers: far past the end of any database file, where no engine reads or writes.
constexpr off_t kSchemaLockByte = off_t(1) << 60;

// An open description of path holding the schema lock, or -1 when it could not be had in time.
int takeSchemaLock(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = kSchemaLockByte;
    range.l_len = 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kLockTimeoutSeconds);
    // Asked again and again rather than waited for: a copy that hangs holding it never holds this one for ever.
    for (int wait = 1; ::fcntl(fd, F_OFD_SETLK, &range) != 0; wait = std::min(wait * 2, 50)) {
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || std::chrono::steady_clock::now() > deadline) {
            ::close(fd);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
    return fd;
}

} // namespace

void Database::withSchemaLock(const std::function<void()> &work)
{
    if (!isLocalPath(path_)) {
        work();
        return;
    }
    std::lock_guard<std::recursive_mutex> thread(g_schemaMutex);
    SchemaLock &held = g_schemaLocks[path_];
    if (held.depth == 0)
        held.fd = takeSchemaLock(path_);
    ++held.depth;
    const auto release = qScopeGuard([this] {
        SchemaLock &lock = g_schemaLocks[path_];
        if (--lock.depth == 0) {
            if (lock.fd >= 0)
                ::close(lock.fd); // ends the lock
            g_schemaLocks.remove(path_);
        }
    });
    work();
}

bool Query::hasField(const QString &name) const { return columns_.contains(name.toUpper()); }

const Query::Value &Query::field(const QString &name) const
{
    const qsizetype i = columns_.indexOf(name.toUpper());
    if (i < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    if (eof())
        throw DatabaseError(QStringLiteral("No current row to read field '%1'").arg(name));
    return rows_[row_][size_t(i)];
}

bool Query::fieldIsNull(const QString &name) const { return field(name).kind == Kind::Null; }

QString Query::fieldString(const QString &name) const
{
    const Value &v = field(name);
    switch (v.kind) {
    case Kind::Text:
    case Kind::Blob: return cp932::decode(v.bytes);
    case Kind::Integer: return QString::number(v.integer);
    case Kind::Double: return QString::number(v.number, 'g', 15);
    case Kind::DateTime: return toQDateTime(v.number).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    case Kind::Null: break;
    }
    return QString();
}

qint64 Query::fieldInteger(const QString &name) const
{
    const Value &v = field(name);
    switch (v.kind) {
    case Kind::Integer: return v.integer;
    case Kind::Double:
    case Kind::DateTime: return qint64(v.number);
    case Kind::Text: return v.bytes.trimmed().toLongLong();
    default: return 0;
    }
}

double Query::fieldDouble(const QString &name) const
{
    const Value &v = field(name);
    switch (v.kind) {
    case Kind::Integer: return double(v.integer);
    case Kind::Double:
    case Kind::DateTime: return v.number;
    case Kind::Text: return v.bytes.trimmed().toDouble();
    default: return 0.0;
    }
}

TDateTime Query::fieldDateTime(const QString &name) const
{
    const Value &v = field(name);
    switch (v.kind) {
    case Kind::DateTime:
    case Kind::Double: return v.number;
    case Kind::Integer: return double(v.integer);
    default: return 0.0;
    }
}

QByteArray Query::fieldBlob(const QString &name) const
{
    const Value &v = field(name);
    return v.kind == Kind::Blob || v.kind == Kind::Text ? v.bytes : QByteArray();
}

} // namespace platform
