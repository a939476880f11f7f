#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>

#include "platform/SystemErrorText.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

// What is wrong with something under path that is not a regular file, from its status (of the link's target).
QString notRegular(const QString &path, const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("「%1」はファイルではなくフォルダーです。").arg(shown(path));
    return QStringLiteral("「%1」は通常のファイルではないため読み込めません（名前付きパイプ、デバイスなど）。")
        .arg(shown(path));
}

QString openFailure(const QString &path, int error)
{
    switch (error) {
    case ENOENT: {
        struct stat link {};
        if (::lstat(QFile::encodeName(path).constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return QStringLiteral("「%1」はリンクですが、リンク先のファイルがありません。").arg(shown(path));
        return QStringLiteral("「%1」が見つかりません。").arg(shown(path));
    }
    case EACCES:
    case EPERM:
        return QStringLiteral("「%1」を開けません。読み取りの権限がありません。").arg(shown(path));
    case ELOOP:
        return QStringLiteral("「%1」を開けません。リンクが循環しています。").arg(shown(path));
    default:
        return QStringLiteral("「%1」を開けません。\n詳細: %2").arg(shown(path), systemErrorText(error));
    }
}

QString tooLarge(const QString &path, qint64 maxBytes)
{
    return QStringLiteral("「%1」は大きすぎるため読み込めません（上限 %2 MB）。").arg(shown(path)).arg(maxBytes / (1024 * 1024));
}

// Opens path for reading when it is a regular file: the descriptor, with st its status; -1 with error set otherwise.
int openRegular(const QString &path, struct stat &st, QString &error)
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = openFailure(path, errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        error = openFailure(path, errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = notRegular(path, st);
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QString regularFileProblem(const QString &path)
{
    struct stat st {};
    QString error;
    const int fd = openRegular(path, st, error);
    if (fd >= 0)
        ::close(fd);
    return error;
}

bool openRegularFile(const QString &path, QFile &file, QString &error)
{
    error.clear();
    struct stat st {};
    const int fd = openRegular(path, st, error);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = openFailure(path, EIO);
        ::close(fd);
        return false;
    }
    return true;
}

bool readRegularFile(const QString &path, QByteArray &bytes, QString &error, qint64 maxBytes)
{
    bytes.clear();
    error.clear();
    struct stat st {};
    const int fd = openRegular(path, st, error);
    if (fd < 0)
        return false;
    if (st.st_size > maxBytes) {
        error = tooLarge(path, maxBytes);
        ::close(fd);
        return false;
    }
    // Read up to one byte past the bound: a file that grows while it is read is refused, not cut.
    QByteArray data;
    data.resize(qsizetype(st.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == data.size()) {
            if (filled > maxBytes)
                break;
            data.resize(qsizetype(std::min<qint64>(maxBytes + 1, qint64(data.size()) * 2 + 4096)));
        }
        const ssize_t n = ::read(fd, data.data() + filled, size_t(data.size() - filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = QStringLiteral("「%1」を読み込めません。\n詳細: %2")
                        .arg(shown(path), systemErrorText(errno));
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        filled += n;
    }
    ::close(fd);
    if (filled > maxBytes) {
        error = tooLarge(path, maxBytes);
        return false;
    }
    data.truncate(filled);
    bytes = std::move(data);
    return true;
}

bool nothingAt(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT;
}

} // namespace platform
