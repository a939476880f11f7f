#pragma once
#include <QString>

struct stat;

namespace platform {

// One state of a regular file: a file written (its size or times change) or replaced (a save renames a new file
// into place: another file number) is in another state. What is known of a file's contents holds while the file is
// in the state it was known in, with one care (settledBefore): a file written again within the same tick of its
// file system's clock could keep its state.
struct FileState {
    qint64 size = 0;
    qint64 modifiedNs = 0; // modification time, nanoseconds since 1970
    qint64 changedNs = 0;  // change time (never set back by a program), nanoseconds since 1970
    quint64 number = 0;    // the file number (inode)
    bool operator==(const FileState &) const = default;
};

// The state of the regular file at path, links followed; false when nothing is there or it is no regular file. A
// file call (platform/FileCall): 中止 leaves it on a folder that stops answering.
bool fileStateAt(const QString &path, FileState &state);
// The state of a regular file whose status is st (as a reader took it when it opened the file).
bool fileStateOfStatus(const struct stat &st, FileState &state);

// The clock the file times are set from, now, in nanoseconds since 1970.
qint64 fileClockNow();

// Whether a file in state, looked at from lookedAtNs (fileClockNow) on, had last changed long enough before that
// whatever changes it afterwards gives it another state, whatever the granularity of its file system's clock: two
// seconds before (past the coarsest clock of a file system a laboratory uses, FAT's, and a little of the difference
// between a file server's clock and this machine's).
bool settledBefore(const FileState &state, qint64 lookedAtNs);
// Tests: how long before a file must have changed to be settled (0: a file written just before is settled); returns
// what it was.
qint64 setSettledAfter(qint64 nanoseconds);

} // namespace platform
