#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// Faults of a disk for the save path of every file: a full disk, a read-only one and an input/output error at each
// system call of a save (the calls a save makes are swapped for failing ones, platform::AtomicSaveFile's seam), and
// a small file system really mounted and filled where the machine allows it.
namespace savefaults {

enum class Call { Write, Fsync, Close, Rename };

struct Fault {
    Call call;
    int error; // ENOSPC, EIO or EROFS
    QString what() const;
    // The sentence the message of a save gives for this fault's error.
    QString reason() const;
};

// Every call of a save × a full disk, an input/output error and a read-only disk.
const std::vector<Fault> &all();

// While it lives, every call of the fault's kind fails with its error: a write writes nothing, a sync syncs
// nothing, a close closes the descriptor and then reports the error (as a network file system does), a rename
// renames nothing. The other calls are the system's own. With folder, only the saves of files in folder (or below)
// fail: a disk of its own beside the others.
class Injected {
public:
    explicit Injected(const Fault &fault, const QString &folder = {});
    ~Injected();
    Injected(const Injected &) = delete;
    Injected &operator=(const Injected &) = delete;
    // How many calls failed: a writer whose save made no such call did not go through the save path.
    int failures() const;
};

// While it lives, every write writes at most a few bytes (a short write, as on a pipe or a signal): a save must
// write on until all are written.
class ShortWrites {
public:
    ShortWrites();
    ~ShortWrites();
    ShortWrites(const ShortWrites &) = delete;
    ShortWrites &operator=(const ShortWrites &) = delete;
};

// A small file system mounted at folder (made if missing) for the life of the object; mounted() false where the
// machine does not allow it (no permission to mount), and the test then skips that part.
class SmallDisk {
public:
    // files: how many files and folders it holds at most (0: as many as its size allows).
    SmallDisk(const QString &folder, int kilobytes, int files = 0);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return mounted_; }
    // Fills what is left of it with a file of its own, so that the next block asked for is refused.
    void fill();
    // Adds empty files, in a folder .filler of its own, until it takes no more: bytes are left, but no file can be
    // added (as on a disk whose file slots, its inodes, are used up).
    void fillFiles();

private:
    QString folder_;
    bool mounted_ = false;
};

// The temporary files of saves left in folder (hidden names ending in ".tmp").
QStringList temporaries(const QString &folder);

} // namespace savefaults
