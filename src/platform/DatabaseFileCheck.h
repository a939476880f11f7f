#pragma once
#include <QString>

#include <firebird/Interface.h>

// The checks of local database files and the messages about files that cannot be opened or made, shared by the
// parts of the database layer (platform/Database*.cpp).
namespace platform::dbdetail {

// Whether anything at all stands under path, a link that leads nowhere included (a path below a file names nothing).
bool somethingAt(const QString &path);

// What keeps the engine from a local database file, said in Japanese naming the file ("" when nothing does, or
// nothing is there): anything but a regular file that can be read - a folder, a named pipe, a device, a link that
// leads nowhere or in a circle, a file without read permission - is refused before the engine sees it (on a link
// to itself the engine would crash, on a pipe it would wait), and so is a file that is plainly no database or has
// lost its end (the engine would fail only when it came to a missing page, in the middle of some later command).
QString localFileProblem(const QString &path);

// Refuses a local database file that localFileProblem finds fault with, before the engine sees it.
void refuseUnusableFile(const QString &path);

// A database file that cannot be opened or made is said in Japanese: the file, what is wrong with it or its folder
// and what to do; the engine's own text follows as detail. Every caller (start-up, the windows, the data module)
// reaches the files through here, so every such message reads alike.
[[noreturn]] void raiseFileFailure(const Firebird::FbException &e, const QString &path, bool creating);

// Which file a local path names: its device and inode ("known" false for a server path or nothing under the path).
struct FileIdentity {
    bool known = false;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity &) const = default;
};
FileIdentity identityOf(const QString &path);

// Refuses a statement on the database at path whose file was removed or replaced after the engine opened it, said
// in Japanese naming the file: nothing of the statement is stored.
[[noreturn]] void raiseMovedFile(const QString &path);
// The same for a server's file, what became of it said by change (serverFileChange).
[[noreturn]] void raiseMovedServerFile(const QString &change);

// Whether a failed attach says that the database file is not there: the open failed with "no such file". The
// embedded engine gives the system's error number; a server sends its system's text instead (a Linux server's,
// or a Windows server's for a missing file or folder).
bool isMissingFile(const Firebird::IStatus *status);

} // namespace platform::dbdetail
