#include "platform/DatabaseFileClaim.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

DatabaseFileClaim::~DatabaseFileClaim()
{
    if (fd_ >= 0)
        ::close(fd_); // ends the lock
}

bool DatabaseFileClaim::claim(const QString &path)
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!QFileInfo::exists(path))
        return true;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The engines lock the whole file with flock(), shared or exclusive; a lock of another kind would not see them.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

} // namespace platform
