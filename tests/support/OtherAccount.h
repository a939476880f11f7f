#pragma once
#include <QStringList>

#include <functional>
#include <vector>

#include <sys/types.h>

// The users of the program are not root: what a test must see as an ordinary account sees it (permissions, the
// owner and group of what it makes) runs in a child process of such an account. The test suite runs as root, which
// may become any account; run as another user, these tests skip that part.
namespace otheraccount {

// The unprivileged account of every Linux system.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// Whether this process may become another account (it runs as root).
bool available();

// While it lives, this whole process (every thread of it, the database engine's included) acts as the account uid
// with primary group gid and the groups: the files it makes are that account's, and the permissions of that account
// bind it. Threads a forked child would lack (a database call runs on a thread of its own) go on working, on
// the database attachments already open. Afterwards the process is root again. For a process that runs as root.
class Become {
public:
    Become(uid_t uid, gid_t gid, const std::vector<gid_t> &groups);
    ~Become();
    Become(const Become &) = delete;
    Become &operator=(const Become &) = delete;
    bool done() const { return done_; }

private:
    std::vector<gid_t> groups_;
    bool done_ = false;
};

// Runs work in a child process of the account uid, whose primary group is gid and which belongs to groups as well,
// and returns the texts work returned. A child that cannot become that account or report fails the running test.
QStringList run(const std::function<QStringList()> &work, uid_t uid = kNobody, gid_t gid = kNoGroup,
                const std::vector<gid_t> &groups = {});

} // namespace otheraccount
