#include "platform/DatabaseFileCheck.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/DatabaseCall.h"
#include "platform/DatabaseEngine.h"
#include "platform/DatabaseErrors.h"
#include "platform/RegularFile.h"
#include "platform/System.h"
#include "platform/SystemErrorText.h"

using namespace Firebird;

namespace platform::dbdetail {
namespace {

// The system error number a failed open or create carries (0 when none).
int systemErrorOf(const IStatus *status)
{
    for (const intptr_t *v = status->getErrors(); *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2))
        if (v[0] == isc_arg_unix)
            return int(v[1]);
    return 0;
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

// The advice of a message about a database file that is there but damaged.
const QString &damagedFileAdvice()
{
    static const QString advice =
        QStringLiteral("バックアップのファイルで置き換えるか、保存場所を設定し直してください。");
    return advice;
}

// The advice of a message about a database file that is there but cannot be read: the disk, the folder or the
// permissions are at fault, not the file's contents.
const QString &unusableFileAdvice()
{
    static const QString advice =
        QStringLiteral("ファイルの種類と権限、ディスクやネットワークの接続を確かめるか、保存場所を設定し直してください。");
    return advice;
}

// The engine's own working folder (its lock or temporary folder, not the database's) that a failure is about, or ""
// when it is about none: the engine names a file or folder in it (the account cannot write there, the folder is
// missing), or says that it cannot use the folder of its lock files.
QString engineFolderRefused(const IStatus *status)
{
    const QStringList folders = engineWorkFolders();
    for (const intptr_t *v = status->getErrors(); *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2)) {
        if (v[0] == isc_arg_gds && v[1] == isc_lock_dir_access)
            return folders.value(0);
        if (v[0] != isc_arg_string && v[0] != isc_arg_cstring)
            continue;
        const QString named = QDir::cleanPath(QFile::decodeName(
            v[0] == isc_arg_cstring ? QByteArray(reinterpret_cast<const char *>(v[2]), int(v[1]))
                                    : QByteArray(reinterpret_cast<const char *>(v[1]))));
        for (const QString &folder : folders)
            if (named == folder || named.startsWith(folder + QLatin1Char('/')))
                return folder;
    }
    return {};
}

} // namespace

bool somethingAt(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    bool found = false;
    fileCall(path, [&name, &found] {
        struct stat st {};
        found = ::lstat(name.constData(), &st) == 0;
    });
    return found;
}

namespace {

// What is wrong with what stands at the local path, read where a stop can leave the reading: that it cannot be read
// as a regular file, else that it is no whole database ("" for each when nothing, or nothing there).
struct FileProblems {
    QString regular, damaged;
};
FileProblems problemsOf(const QString &path)
{
    const QString file = path; // this thread's own: a stop may leave it here after the caller's is gone
    FileProblems found;
    fileCall(file, [&file, &found] {
        if (!somethingAt(file))
            return;
        found.regular = regularFileProblem(file);
        if (found.regular.isEmpty())
            found.damaged = damagedFileProblem(file);
    });
    return found;
}

} // namespace

QString localFileProblem(const QString &path)
{
    const FileProblems found = problemsOf(path);
    return found.regular.isEmpty() ? found.damaged : found.regular;
}

void refuseUnusableFile(const QString &path)
{
    if (!isLocalPath(path))
        return;
    const auto [regular, damaged] = problemsOf(path);
    if (const QString &problem = regular; !problem.isEmpty()) {
        // The file could not be read (an input/output error, a permission): nothing says that it is damaged, so
        // no backup is advised, and the reason stands on its own line.
        const bool said = problem.endsWith(QLatin1Char('\n')) || problem.endsWith(QStringLiteral("。"));
        throw DatabaseError(problem + (said ? QString() : QStringLiteral("。")) +
                            QStringLiteral("\nデータベースのファイルを開けませんでした。") + unusableFileAdvice());
    }
    if (const QString &problem = damaged; !problem.isEmpty())
        throw DatabaseError(problem + QStringLiteral("データベースのファイルを開けませんでした。") + damagedFileAdvice(),
                            DatabaseError::Kind::Damaged);
}

[[noreturn]] void raiseFileFailure(const FbException &e, const QString &path, bool creating)
{
    const QString detail = shownEngineText(e.getStatus());
    const QString shown = shownPath(path);
    QString message = creating ? QStringLiteral("データベースのファイル「%1」を作成できませんでした。").arg(shown)
                               : QStringLiteral("データベースのファイル「%1」を開けませんでした。").arg(shown);
    QString reason;
    const int error = systemErrorOf(e.getStatus());
    if (const QString folder = engineFolderRefused(e.getStatus()); !folder.isEmpty()) {
        // The engine's working folder, never the data folder or the file: said as such, with the engine's folder
        // the user can look at, and why the program's own could not be used when it could not.
        const QString rootProblem = engineRootProblem();
        throw DatabaseError(
            message +
            QStringLiteral("\nデータベースのエンジンが作業用のフォルダー「%1」を使えません"
                           "（データフォルダやデータベースのファイルではなく、エンジンのフォルダーの問題です）。\n")
                .arg(QDir::toNativeSeparators(folder)) +
            (rootProblem.isEmpty() ? QString() : rootProblem + QLatin1Char('\n')) +
            QStringLiteral("エンジンのフォルダー「%1」が書き込めるか（権限とディスクの空き）を確かめてください。\n\n詳細: ")
                .arg(engineRootShown()) +
            detail);
    }
    // A file to be made on a server in a folder that is not there: the folder is what is missing.
    if (creating && !isLocalPath(path) && failureKind(e.getStatus(), true) == DatabaseError::Kind::Missing) {
        const QString file = path.mid(path.indexOf(QLatin1Char(':')) + 1);
        const qsizetype slash = std::max(file.lastIndexOf(QLatin1Char('/')), file.lastIndexOf(QLatin1Char('\\')));
        throw DatabaseError(message +
                                QStringLiteral("サーバー「%1」にフォルダ「%2」がありません。サーバーのフォルダを確かめるか、"
                                               "保存場所を設定し直してください。\n\n詳細: ")
                                    .arg(serverOf(path), slash > 0 ? file.left(slash) : file) +
                                detail,
                            DatabaseError::Kind::Missing);
    }
    // The server, the account, a file the engine may not write, a path too long ...: said as what happened.
    raiseKnownFailure(e.getStatus(), path, message);
    if (error == ENOSPC || error == EDQUOT || error == EIO || error == EROFS) {
        // The disk itself failed: said on a line of its own, and no file is to be replaced by a backup.
        throw DatabaseError(message + QLatin1Char('\n') + systemErrorText(error) +
                                QStringLiteral("\nディスクの空きと状態（ネットワークのフォルダなら接続）を確かめてください。\n\n詳細: ") +
                                detail,
                            error == EROFS ? DatabaseError::Kind::CannotWrite : DatabaseError::Kind::Disk);
    }
    if (isLocalPath(path)) {
        const QFileInfo file(path);
        const QString folderProblem = FolderProblem(file.absolutePath());
        if (!creating && file.dir().exists() && !file.exists())
            reason = QStringLiteral("ファイルがありません。");
        else if (!folderProblem.isEmpty() && (creating || !file.exists()))
            reason = folderProblem;
        else if (error == EACCES || error == EROFS || error == EPERM)
            reason = QStringLiteral("ファイルに書き込めません。");
    } else if (error != 0 || isMissingFile(e.getStatus())) {
        reason = QStringLiteral("サーバーのファイルまたはフォルダを確かめてください。");
    }
    if (!reason.isEmpty())
        message += reason + QStringLiteral("フォルダ（ネットワークのフォルダなら接続）を確かめるか、保存場所を設定し直してください。");
    throw DatabaseError(message + QStringLiteral("\n\n詳細: ") + detail, failureKind(e.getStatus(), !isLocalPath(path)));
}

FileIdentity identityOf(const QString &path)
{
    if (!isLocalPath(path))
        return {};
    const QByteArray name = QFile::encodeName(path);
    FileIdentity identity;
    fileCall(path, [&name, &identity] {
        struct stat st {};
        if (::stat(name.constData(), &st) == 0)
            identity = {true, quint64(st.st_dev), quint64(st.st_ino)};
    });
    return identity;
}

[[noreturn]] void raiseMovedFile(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QString what = somethingAt(path)
                             ? QStringLiteral("データベースのファイル「%1」は、プログラムが開いた後で別のファイルに置き換えられました。")
                             : QStringLiteral("データベースのファイル「%1」がありません。プログラムが開いた後で、ファイルまたはその"
                                              "フォルダが削除されたか移動されました。");
    throw DatabaseError(what.arg(shown) +
                        QStringLiteral("この操作は行われていません（何も保存されていません）。\n"
                                       "データフォルダとファイルを確かめてから、もう一度行ってください。"));
}

[[noreturn]] void raiseMovedServerFile(const QString &change)
{
    throw DatabaseError(change + QStringLiteral("この操作は行われていません（何も保存されていません）。\n"
                                                "サーバーのフォルダとファイルを確かめてから、もう一度行ってください。"));
}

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

} // namespace platform::dbdetail
