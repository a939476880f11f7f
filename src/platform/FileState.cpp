/*
 * Turns a stat result into a FileState that can be compared with an earlier one, and judges by its
 * change time and a clock reading whether that state can be relied on.
 */
#include "platform/FileState.h"

#include <ctime>
#include <utility>

#include <sys/stat.h>

#include "platform/RegularFile.h"

namespace platform {
namespace {

qint64 g_settledAfterNs = 2000000000;

bool fromStat(const struct stat &st, FileState &state)
{
    // Tested before anything is stored, so a false result leaves the caller's state as it was.
    if (!S_ISREG(st.st_mode))
        return false;
    state.size = st.st_size;
    state.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    state.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    state.number = quint64(st.st_ino);
    return true;
}

} // namespace

bool fileStateAt(const QString &path, FileState &state)
{
    const std::optional<struct stat> st = fileStatus(path);
    return st && fromStat(*st, state);
}

bool fileStateOfStatus(const struct stat &st, FileState &state) { return fromStat(st, state); }

qint64 fileClockNow()
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// With the default of 2 s, a look at 10 s finds a change at 7.9 s settled, but not one at exactly
// 8 s.
bool settledBefore(const FileState &state, qint64 lookedAtNs) { return state.changedNs < lookedAtNs - g_settledAfterNs; }

qint64 setSettledAfter(qint64 nanoseconds) { return std::exchange(g_settledAfterNs, nanoseconds); }

} // namespace platform
