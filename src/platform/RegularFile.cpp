/*
 * Opens, reads, examines and removes files by path, turning failed opens and reads into Japanese
 * messages. Work on a path runs inside fileCall, in lambdas that hold their own copies or shared
 * ownership and hand results back by value, so a call left unfinished touches none of its caller's
 * variables. Whole-file reads, the reader class and the problem check all open through
 * openRegular, which settles what counts as readable. The reader must be opened before it is read,
 * and successive reads continue from the descriptor's position.
 */
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>

#include "platform/FileCall.h"
#include "platform/SystemErrorText.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {


// What is wrong with something under path that is not a regular file, from its status (of the link's target).
QString notRegular(const QString &path, const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("「%1」はファイルではなくフォルダーです。").arg(shownFilePath(path));
    return QStringLiteral("「%1」は通常のファイルではないため読み込めません（名前付きパイプ、デバイスなど）。")
        .arg(shownFilePath(path));
}

// Takes the error as a parameter because the lstat below may overwrite errno.
QString openFailure(const QString &path, int error)
{
    switch (error) {
    // Opening a link whose target is gone also gives ENOENT; lstat looks at the link itself and so
    // tells the two cases apart.
    case ENOENT: {
        struct stat link {};
        if (::lstat(QFile::encodeName(path).constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return QStringLiteral("「%1」はリンクですが、リンク先のファイルがありません。").arg(shownFilePath(path));
        return QStringLiteral("「%1」が見つかりません。").arg(shownFilePath(path));
    }
    case EACCES:
    case EPERM:
        return QStringLiteral("「%1」を開けません。読み取りの権限がありません。").arg(shownFilePath(path));
    case ELOOP:
        return QStringLiteral("「%1」を開けません。リンクが循環しています。").arg(shownFilePath(path));
    default:
        return QStringLiteral("「%1」を開けません。\n詳細: %2").arg(shownFilePath(path), systemErrorText(error));
    }
}

QString tooLarge(const QString &path, qint64 maxBytes)
{
    // The division drops any fraction: a bound of 10485760 bytes is shown as 10, and so is one
    // slightly larger.
    return QStringLiteral("「%1」は大きすぎるため読み込めません（上限 %2 MB）。").arg(shownFilePath(path)).arg(maxBytes / (1024 * 1024));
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
        // The message is built before the close, which could change errno.
        error = openFailure(path, errno);
        ::close(fd);
        return -1;
    }
    // Checked on the open descriptor, not the path, so the file judged is the one later read even
    // if the path is replaced meanwhile. A folder gets this far because opening it read-only
    // succeeds.
    if (!S_ISREG(st.st_mode)) {
        error = notRegular(path, st);
        ::close(fd);
        return -1;
    }
    return fd;
}


// Reads the whole regular file at path (see readRegularFile); error set when it cannot.
void readWhole(const QString &path, qint64 maxBytes, QByteArray &bytes, QString &error)
{
    struct stat st {};
    const int fd = openRegular(path, st, error);
    if (fd < 0)
        return;
    if (st.st_size > maxBytes) {
        error = tooLarge(path, maxBytes);
        ::close(fd);
        return;
    }
    // Read up to one byte past the bound: a file that grows while it is read is refused, not cut.
    QByteArray data;
    // The extra byte leaves room for the read that finds the end: a 10-byte file gets an 11-byte
    // buffer, 10 bytes arrive, and the next read returns 0 without growing it.
    data.resize(qsizetype(st.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == data.size()) {
            if (filled > maxBytes)
                break;
            // Reached when the file holds more than its status reported: a reported size of 0
            // starts at 1 byte and grows to 4098, if the bound allows. The cap of maxBytes + 1
            // still exceeds filled here, so read is never asked for zero bytes, whose result would
            // look like the end of the file.
            data.resize(qsizetype(std::min<qint64>(maxBytes + 1, qint64(data.size()) * 2 + 4096)));
        }
        const ssize_t n = ::read(fd, data.data() + filled, size_t(data.size() - filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = QStringLiteral("「%1」を読み込めません。\n詳細: %2").arg(shownFilePath(path), systemErrorText(errno));
            ::close(fd);
            return;
        }
        if (n == 0)
            break;
        filled += n;
    }
    ::close(fd);
    if (filled > maxBytes) {
        error = tooLarge(path, maxBytes);
        return;
    }
    // Drops the unused tail, so the size is what was read and not what the status said.
    data.truncate(filled);
    bytes = std::move(data);
}

} // namespace

// Tries a real open, so missing permission is found as well as a wrong kind of file; the result is
// empty when the open succeeds.
QString regularFileProblem(const QString &path)
{
    return fileCall(path, FileDoing::Looking, [path = QString(path.constData(), path.size())] {
        struct stat st {};
        QString error;
        const int fd = openRegular(path, st, error);
        if (fd >= 0)
            ::close(fd);
        return error;
    });
}

// The descriptor of a file open for reading, closed with the last of its owners: a read left by a stop owns it too.
struct RegularFileReader::Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

RegularFileReader::RegularFileReader() = default;

RegularFileReader::~RegularFileReader()
{
    // Closing is a call of the file system too (a network file system writes back on close).
    putAway(path_, std::move(fd_));
}

bool RegularFileReader::open(const QString &path, QString &error)
{
    path_ = path;
    error.clear();
    struct Opened {
        std::shared_ptr<Descriptor> fd;
        struct stat status {};
        QString error;
    };
    // The path is copied character by character into a new string that shares no buffer with the
    // caller's.
    Opened opened = fileCall(path, FileDoing::Reading, [path = QString(path.constData(), path.size())] {
        Opened result;
        const int fd = openRegular(path, result.status, result.error);
        if (fd >= 0) {
            result.fd = std::make_shared<Descriptor>();
            result.fd->fd = fd;
        }
        return result;
    });
    // After a failed open this is null, so a descriptor from an earlier open is not read by
    // mistake.
    fd_ = std::move(opened.fd);
    status_ = opened.status;
    error = opened.error;
    return bool(fd_);
}

// Makes one successful read of at most maxBytes, so fewer bytes may come back before the end. An
// empty result with an empty error means the end of the file, no open file, or a maxBytes of zero
// or less.
QByteArray RegularFileReader::read(qint64 maxBytes, QString &error)
{
    error.clear();
    if (!fd_ || maxBytes <= 0)
        return {};
    // Capturing the shared pointer keeps the descriptor open until this read is done, even if the
    // reader is destroyed first. The errno travels back as a value, taken right after the failing
    // call.
    const auto [bytes, failure] = fileCall(path_, FileDoing::Reading, [fd = fd_, maxBytes]() -> std::pair<QByteArray, int> {
        QByteArray data(qsizetype(maxBytes), Qt::Uninitialized);
        for (;;) {
            const ssize_t n = ::read(fd->fd, data.data(), size_t(data.size()));
            if (n >= 0) {
                data.truncate(n);
                return {data, 0};
            }
            if (errno != EINTR)
                return {QByteArray(), errno};
        }
    });
    if (failure != 0)
        error = QStringLiteral("「%1」を読み込めません。\n詳細: %2").arg(shownFilePath(path_), systemErrorText(failure));
    return bytes;
}

bool readRegularFile(const QString &path, QByteArray &bytes, QString &error, qint64 maxBytes)
{
    // Cleared first, so after a failure the caller holds no bytes of an earlier file.
    bytes.clear();
    error.clear();
    auto [data, failure] = fileCall(path, FileDoing::Reading, [path = QString(path.constData(), path.size()), maxBytes] {
        std::pair<QByteArray, QString> result;
        readWhole(path, maxBytes, result.first, result.second);
        return result;
    });
    error = failure;
    if (!error.isEmpty())
        return false;
    bytes = std::move(data);
    return true;
}

// True only when the lookup says ENOENT. A link with a missing target counts as something there,
// and any other failure, such as a folder that may not be searched, gives false.
bool nothingAt(const QString &path)
{
    return fileCall(path, FileDoing::Looking, [name = QFile::encodeName(path)] {
        struct stat st {};
        return ::lstat(name.constData(), &st) != 0 && errno == ENOENT;
    });
}

// Follows links, and gives no value on any failure, so an absent status does not prove that the
// name is free; nothingAt answers that.
std::optional<struct stat> fileStatus(const QString &path)
{
    return fileCall(path, FileDoing::Looking, [name = QFile::encodeName(path)]() -> std::optional<struct stat> {
        struct stat st {};
        if (::stat(name.constData(), &st) != 0)
            return std::nullopt;
        return st;
    });
}

bool existsAt(const QString &path) { return !path.isEmpty() && fileStatus(path).has_value(); }

bool isRegularFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const std::optional<struct stat> st = fileStatus(path);
    return st && S_ISREG(st->st_mode);
}

// Removes the name itself: for a link, the link goes and its target stays. A missing file counts
// as a failure, and an empty path returns false with the error text left untouched.
bool removeFile(const QString &path, QString *error)
{
    if (path.isEmpty())
        return false;
    const int failure = fileCall(path, FileDoing::Replacing,
                                 [name = QFile::encodeName(path)] { return ::unlink(name.constData()) == 0 ? 0 : errno; });
    if (failure != 0 && error)
        *error = systemErrorText(failure);
    return failure == 0;
}

} // namespace platform
