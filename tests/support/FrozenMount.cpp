/*
 * Mounts a FUSE file system and never reads a request from its descriptor, so calls on the folder
 * keep waiting from the constructor until thaw() closes it.
 */
#include "support/FrozenMount.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace frozen {

FrozenMount::FrozenMount(const QString &folder) : folder_(QDir::cleanPath(folder))
{
    QDir().mkpath(folder_);
    const int fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    // rootmode is octal: 40000 marks the root as a directory, with no permission bits.
    const QByteArray options = QStringLiteral("fd=%1,rootmode=40000,user_id=%2,group_id=%3,allow_other")
                                   .arg(fd)
                                   .arg(::getuid())
                                   .arg(::getgid())
                                   .toLatin1();
    if (::mount("kobrant-frozen", QFile::encodeName(folder_).constData(), "fuse", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        ::close(fd);
        return;
    }
    // Set only after the mount succeeded, so thaw() has nothing to undo otherwise.
    fd_ = fd;
}

FrozenMount::~FrozenMount() { thaw(); }

void FrozenMount::thaw()
{
    if (fd_ < 0)
        return;
    ::close(std::exchange(fd_, -1)); // the connection ends: the waiting calls fail
    ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

} // namespace frozen
