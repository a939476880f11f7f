/*
 * Lets a root test act as another account in two ways. Become switches the effective ids of the
 * running process and its destructor takes them back; run() forks a child that gives root up for
 * good and returns its texts through a pipe. Both set the user id last, since changing the groups
 * needs the privilege it gives away.
 */
#include "support/OtherAccount.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace otheraccount {

bool available() { return ::geteuid() == 0; }

Become::Become(uid_t uid, gid_t gid, const std::vector<gid_t> &groups)
{
    const int count = ::getgroups(0, nullptr);
    groups_.resize(size_t(qMax(0, count)));
    if (count > 0)
        ::getgroups(count, groups_.data());
    // The saved user stays root, so that the process can come back.
    done_ = ::setgroups(groups.size(), groups.data()) == 0 && ::setegid(gid) == 0 && ::seteuid(uid) == 0;
    EXPECT_TRUE(done_) << "could not become the account " << uid;
}

Become::~Become()
{
    // The user comes first here: only as root can the group and the saved groups be put back.
    const bool back =
        ::seteuid(0) == 0 && ::setegid(0) == 0 && ::setgroups(groups_.size(), groups_.data()) == 0;
    EXPECT_TRUE(back) << "could not become root again";
}

QStringList run(const std::function<QStringList()> &work, uid_t uid, gid_t gid, const std::vector<gid_t> &groups)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe to the child";
        return {};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no child process";
        ::close(channel[0]);
        ::close(channel[1]);
        return {};
    }
    if (child == 0) {
        ::close(channel[0]);
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        const QByteArray report = work().join(QLatin1Char('\x1f')).toUtf8();
        const bool sent = ::write(channel[1], report.constData(), size_t(report.size())) == report.size();
        ::_exit(sent ? 0 : 3);
    }
    ::close(channel[1]);
    // Reading to the end comes before waitpid(): a child whose report is larger than the pipe
    // holds would otherwise block in write() while the parent waits for it.
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, qsizetype(n));
    ::close(channel[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child of the account " << uid << " failed";
    // An empty list from work comes back as one empty text, since splitting an empty report yields
    // one part.
    return QString::fromUtf8(report).split(QLatin1Char('\x1f'));
}

} // namespace otheraccount
