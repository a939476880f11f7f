#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <memory>

#include <sys/types.h>

namespace platform {

// The one way every file of the program is saved. The bytes go to a temporary file created beside the target
// (".<name>.<random>.tmp", made exclusively, never an existing file), every write of it checked, then synced to the
// disk and closed, each checked too; only a file known to be whole is renamed over the target, and then the folder
// itself is synced, so that a save that was reported survives a power cut. Any failure leaves the target
// byte-identical and removes the temporary file. The library's buffered save file is not used: it renames although
// its last flush failed, which on a full disk turned small files into empty ones.
//
// Only a regular file or nothing is replaced: a name that is a link (followed by no write), a folder, a device or a
// pipe is refused with a message naming it and where a link leads. The settings store alone may be a link a user
// made to a regular file elsewhere (Links::FollowToRegularFile): then the file it leads to is replaced, in its own
// folder, and the link stays.
//
// The new file is open to the same accounts as the one it replaces: it keeps that file's mode and group (the group
// a laboratory's accounts share, whenever this account belongs to it; its owner only where this account may give
// files away, as the super-user may). An account outside that group saves the file only when the group may do no
// more with it than every account may (0644): else the group would lose its access, and the save is refused naming
// the group. A file made anew in a folder a group shares (set-group-ID) is given that group's reading and writing
// whatever the umask, as the database engine makes its files. A file that holds a password (the settings store,
// Access::OwnerOnly) is made readable by its owner alone, whatever the file it replaces allowed. A file that is read-only (no write
// permission for anyone, or none for this account) is not replaced: the save is refused with a message naming it.
//
// A save interrupted for good (the program killed) leaves its temporary file; the first save of the same name in a
// later run removes it (or in this run, when the run's first save into the folder came later), unless a running copy
// of the program is still writing it (each writer holds a lock on its temporary file until it is renamed). A save
// lists its folder for them once a run, at the first save into it, never at every save.
//
//   AtomicSaveFile out(path);
//   if (!out.open()) … out.errorString();
//   out.write(bytes);                               // as often as needed
//   if (!out.commit()) … out.errorString();          // nothing replaced then
// or, for bytes at hand: if (!AtomicSaveFile::save(path, bytes, &error)) …
//
// errorString() is a Japanese message naming the file, with the reason on a line of its own after "詳細: "
// (ディスクの空きが足りません, ディスクが読み取り専用です, 入出力エラー …).
//
// Every call of the file system of a save is a file call (platform/FileCall): on a folder that stops answering, 中止
// leaves it within half a second, and open(), write(), commit() and save() raise FileCallStopped, whose message
// says that nothing was saved and the old file is kept - or, for a stop in the rename itself, that the folder may
// still replace the file when it answers. What the save left (its temporary file) is removed when the folder answers.
class AtomicSaveFile {
public:
    enum class Links {
        Refuse,             // a link under the name is refused, as anything else but a regular file
        FollowToRegularFile // a link to a regular file is followed and that file replaced (the settings store)
    };

    enum class Access {
        AsReplaced, // the mode, group (and owner where it may be given) of the file replaced; a new file as created
        OwnerOnly   // readable and writable by its owner alone (0600): the file holds a password
    };

    explicit AtomicSaveFile(const QString &fileName, Links links = Links::Refuse, Access access = Access::AsReplaced);
    // Drops what was written unless it was committed.
    ~AtomicSaveFile();
    AtomicSaveFile(const AtomicSaveFile &) = delete;
    AtomicSaveFile &operator=(const AtomicSaveFile &) = delete;

    // Checks what stands under the name and creates the temporary file. False when the name may not be replaced
    // (not a regular file, or read-only) or the folder cannot be written.
    bool open();
    // Appends bytes, writing until all are written; a failure is kept and makes commit() fail.
    bool write(const QByteArray &bytes);
    // The temporary file as a device, for writers that stream into a QIODevice; what it writes goes through write().
    QIODevice &device();
    // Gives the new file these permissions (by default it keeps those of the file it replaces).
    bool setPermissions(QFileDevice::Permissions permissions);
    // The same from a file's mode bits (what stat() gives of the file copied). False when the file system refused
    // (modeKept() then says what the new file allows instead).
    bool setMode(mode_t mode);
    // The permission bits the new file has after setMode was refused (what it was made with).
    mode_t modeKept() const { return modeKept_; }
    // (Without setMode, a new file that could not be given the mode of the file it replaces - or the owner's alone,
    // for Access::OwnerOnly - is said after the command once it replaced it: accessNotKeptNote.)
    // Syncs and closes the temporary file, replaces the target by it and syncs the folder. False (the target
    // unchanged, the temporary file removed) when anything could not be written, synced, closed or renamed.
    bool commit();
    // Drops what was written; the target stays as it was and the temporary file is removed.
    void cancel();
    // Files whose names never come back (a backup's carries its time): open() also removes the dead temporary files
    // that saves of any name of the folder ending in ending left, not only those of its own name.
    void setSiblingsEnding(const QString &ending);

    QString errorString() const { return error_; }
    QString fileName() const { return fileName_; }
    // Whether commit() put the new file in the target's place, also when it then failed to sync the folder (the
    // message then says that the file was saved): a caller's headline says what happened.
    bool replaced() const { return replaced_; }

    // open(), write(bytes) and commit() in one call; error (when given) receives errorString().
    static bool save(const QString &fileName, const QByteArray &bytes, QString *error = nullptr,
                     Links links = Links::Refuse, Access access = Access::AsReplaced);

    // How many saves have synced their folder since the program started: lets a test see that a save went
    // through here.
    static quint64 folderSyncs();

    // The system calls of a save, for tests to make them fail (a full disk, a read-only disk, an input/output
    // error at each step) where the machine offers no small file system to fill.
    struct SystemCalls {
        int (*open)(const char *path, int flags, mode_t mode);
        ssize_t (*write)(int fd, const void *bytes, size_t count);
        int (*fsync)(int fd);
        int (*close)(int fd);
        int (*rename)(const char *from, const char *to);
    };
    // The calls in use: the system's own unless a test installed others.
    static const SystemCalls &systemCalls();
    static const SystemCalls &realSystemCalls();
    // Installs calls (nullptr: the system's own again). For tests.
    static void setSystemCalls(const SystemCalls *calls);

    struct Temporary;

private:
    class Stream;
    void fail(const QString &reason);
    void failWith(int error);
    void removeTemporary();

    QString fileName_; // as the caller named it, for messages
    QString target_;   // what is replaced: fileName_, or where its link leads
    Links links_;
    Access access_;
    QByteArray siblings_; // setSiblingsEnding
    // The temporary file and its descriptors, shared with the file calls that write it (see platform/FileCall).
    std::shared_ptr<Temporary> temporary_;
    bool failed_ = false;
    bool replaced_ = false;
    mode_t modeKept_ = 0, modeWanted_ = 0;
    bool modeRefused_ = false, modeSet_ = false;
    QString error_;
    std::unique_ptr<Stream> stream_;
};

// Syncs the folder holding fileName, so that a file created or renamed in it is on the disk. False only when the
// disk reports a failure; a file system that cannot sync folders counts as synced.
bool syncFolderOf(const QString &fileName);

// What a copy whose mode could not be made that of its original (wanted) says after the command
// (platform::NoteAfterCommand): the copy is kept with the permissions it has (kept), which the other accounts of the
// laboratory may need to know - who may read and write it, said as it is.
QString accessNotKeptNote(const QString &fileName, mode_t wanted, mode_t kept);

// The message a save refused for what stands under fileName gives ("" when a save may replace it: a regular file
// or nothing; with followLinks, a link to a regular file as well): a link, named with where it leads, a folder, a
// device or pipe.
QString saveTargetProblem(const QString &fileName, bool followLinks = false);

} // namespace platform
