#include "platform/AtomicSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

std::atomic<quint64> g_folderSyncs{0};

QString failure(const QString &fileName, const QString &reason)
{
    return QStringLiteral("「%1」に書き込めません。\n詳細: %2").arg(QDir::toNativeSeparators(fileName), reason);
}

} // namespace

bool syncFolderOf(const QString &fileName)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true; // a folder that cannot be opened for reading cannot be synced; the rename itself was done
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    // A folder the file system cannot sync (EINVAL, EROFS) holds the rename as it is; any other failure (EIO, and
    // ENOSPC or EDQUOT on a network file system) may lose it.
    const int error = result == 0 ? 0 : errno;
    ::close(fd);
    if (result == 0)
        ++g_folderSyncs;
    return result == 0 || error == EINVAL || error == EROFS;
}

AtomicSaveFile::AtomicSaveFile(const QString &fileName) : fileName_(fileName), file_(fileName) {}

bool AtomicSaveFile::open()
{
    error_.clear();
    if (!file_.open(QIODevice::WriteOnly)) {
        error_ = failure(fileName_, file_.errorString());
        return false;
    }
    return true;
}

bool AtomicSaveFile::write(const QByteArray &bytes)
{
    if (file_.write(bytes) == bytes.size())
        return true;
    if (error_.isEmpty())
        error_ = failure(fileName_, file_.errorString());
    return false;
}

bool AtomicSaveFile::commit()
{
    // QSaveFile syncs the temporary file before it renames it, and renames only when every write succeeded.
    if (!file_.commit()) {
        if (error_.isEmpty())
            error_ = failure(fileName_, file_.errorString());
        return false;
    }
    if (!syncFolderOf(fileName_)) {
        error_ = failure(fileName_, QStringLiteral("フォルダーをディスクに書き込めませんでした。"));
        return false;
    }
    error_.clear();
    return true;
}

bool AtomicSaveFile::save(const QString &fileName, const QByteArray &bytes, QString *error)
{
    AtomicSaveFile out(fileName);
    const bool saved = out.open() && out.write(bytes) && out.commit();
    if (!saved) {
        out.cancel();
        if (error)
            *error = out.errorString();
    }
    return saved;
}

quint64 AtomicSaveFile::folderSyncs() { return g_folderSyncs.load(); }

} // namespace platform
