#pragma once
#include <QString>

namespace platform {

// Holds a local database file so that no engine has it open while the file is replaced: every Firebird engine on
// this machine (the embedded one of this program and of any other copy, isql-fb, a server) keeps a lock on each
// database file it has attached - shared in the shared-server mode the program runs in, exclusive otherwise - so an
// exclusive claim succeeds only when no engine has the file open, and while it is held no engine can attach the
// file. A file replaced by rename while an engine has it open stays open under the engine, which goes on writing
// into the unlinked old file: what is entered afterwards would be lost at the next start.
//
// Attachments this process keeps count as open (see Database::detachAll()). The claim ends with the object.
class DatabaseFileClaim {
public:
    enum Result {
        Claimed,   // held now; a missing file is claimed at once: there is nothing open to replace
        InUse,     // an engine has the file open
        NotOpened  // the file cannot be opened for the claim (no permission, a link that leads nowhere, ...)
    };

    DatabaseFileClaim() = default;
    ~DatabaseFileClaim();
    DatabaseFileClaim(const DatabaseFileClaim &) = delete;
    DatabaseFileClaim &operator=(const DatabaseFileClaim &) = delete;

    // Claims path, ending an earlier claim of this object.
    Result claim(const QString &path);
    // Why the last claim gave NotOpened: the system's text.
    QString failure() const { return failure_; }

private:
    int fd_ = -1;
    QString failure_;
};

} // namespace platform
