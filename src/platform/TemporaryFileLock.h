#pragma once
#include <QByteArray>

namespace platform {

// The temporary files a save or a database making keeps beside its target while it runs are told from those of
// a copy of the program that has ended by a lock: the writer holds it from the file's creation until the file is
// renamed or removed, and whoever can take it finds a file nobody is writing.

// Whether entry is prefix + hexDigits hexadecimal digits + suffix: a temporary name of the target whose temporary
// names start with prefix.
bool isTemporaryName(const QByteArray &entry, const QByteArray &prefix, int hexDigits, const QByteArray &suffix);

// Whether path still names the file open as fd (not one made since under the name, nor nothing).
bool stillNamed(int fd, const QByteArray &path);

// Takes the writer's lock of the temporary file it has just created as path and holds open as fd, without waiting.
// False when a look at the left-overs came between the creation and the lock and took the file for a dead copy's:
// that look holds the lock, or has removed the file, and removes it in any case, also once it is written; the
// writer then gives the name up for a new one. True also where the file system has no locks: the file stays
// unlocked, and no look can lock it either.
bool lockNewTemporary(int fd, const QByteArray &path);

// Takes the lock of the file open as fd, which was opened as path, without waiting: true when it was free and path
// still names that file (not one made since under the name). The lock lasts until fd is closed.
bool lockStillNamed(int fd, const QByteArray &path);

} // namespace platform
