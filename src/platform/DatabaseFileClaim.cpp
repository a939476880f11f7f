#include "platform/DatabaseFileClaim.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

DatabaseFileClaim::~DatabaseFileClaim()
{
    if (fd_ >= 0)
        ::close(fd_); // ends the lock
}

DatabaseFileClaim::Result DatabaseFileClaim::claim(const QString &path)
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    failure_.clear();
    // Without waiting on a pipe that stands under the name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Claimed;
        failure_ = QString::fromLocal8Bit(std::strerror(errno));
        return NotOpened;
    }
    // The engines lock the whole file with flock(), shared or exclusive; a lock of another kind would not see them.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return InUse;
        failure_ = QString::fromLocal8Bit(std::strerror(error));
        return NotOpened;
    }
    fd_ = fd;
    return Claimed;
}

} // namespace platform
