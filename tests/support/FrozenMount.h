#pragma once
#include <QString>

// A folder on a file system that does not answer at all, as a network mount whose server has gone: every system call
// on the folder or on anything in it - open, stat, readlink, mkdir, the database engine's own - waits in the kernel,
// whoever makes it, and no hook of the program is needed to meet it. Made as a FUSE mount whose server never answers
// (the calls wait for its first answer); thaw() cuts the connection, the waiting calls then fail as on a mount given
// up, and unmounts it. Only root may mount: mounted() is false elsewhere, and the test skips.
namespace frozen {

class FrozenMount {
public:
    // Mounts the frozen file system on folder (made if missing), open to every account.
    explicit FrozenMount(const QString &folder);
    ~FrozenMount();
    FrozenMount(const FrozenMount &) = delete;
    FrozenMount &operator=(const FrozenMount &) = delete;

    bool mounted() const { return fd_ >= 0; }
    const QString &folder() const { return folder_; }
    void thaw();

private:
    QString folder_;
    int fd_ = -1;
};

} // namespace frozen
