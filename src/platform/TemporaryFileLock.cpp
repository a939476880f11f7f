#include "platform/TemporaryFileLock.h"

#include <cctype>
#include <cerrno>

#include <sys/file.h>
#include <sys/stat.h>

namespace platform {

bool isTemporaryName(const QByteArray &entry, const QByteArray &prefix, int hexDigits, const QByteArray &suffix)
{
    if (entry.size() != prefix.size() + hexDigits + suffix.size() || !entry.startsWith(prefix) ||
        !entry.endsWith(suffix))
        return false;
    for (int i = prefix.size(); i < prefix.size() + hexDigits; ++i)
        if (!std::isxdigit(uchar(entry.at(i))))
            return false;
    return true;
}

bool stillNamed(int fd, const QByteArray &path)
{
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

bool lockNewTemporary(int fd, const QByteArray &path)
{
    return (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) && stillNamed(fd, path);
}

bool lockStillNamed(int fd, const QByteArray &path) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, path); }

} // namespace platform
