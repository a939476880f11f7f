#pragma once
#include <QString>

#include <firebird/Interface.h>

#include "platform/Database.h"
#include "platform/DatabaseEngine.h"

// What the database layer (platform/Database*.cpp) makes sure of when it ends a writing transaction: that the file
// it writes is still the one under its path on a server, and what a commit whose answer never came says.
namespace platform::dbdetail {

// Commits tra, which wrote into the database at path, and lets it go. A commit whose connection broke before its
// answer came may have been made by the server: DatabaseError then says so (Kind::MaybeStored, see
// raiseCommitFailure), and tra is left for its rollback. Runs the test hook of Database::setCommitHook first: a hook
// that throws DatabaseError of Kind::MaybeStored has the commit made before its error goes on (a commit whose
// answer never came, played on any database); any other throw leaves the commit unmade.
void commitWriting(Ref<Firebird::ITransaction> &tra, const QString &path);

// Remembers the account statements on the server database at path use under key, for the look of
// serverFileChange at that file (which attaches to it afresh).
void noteServerLogin(const QString &key, const DatabaseLogin &login);

// What became of the server database at path since att, an attachment kept under key, attached to it, looked at
// before writing, a transaction of att that wrote into it, is committed: "" while the file under the path is the one
// att has open; else a Japanese sentence naming the file that says it is no longer there (removed, moved) or is
// another file (an older copy moved over it). The server keeps a removed or replaced file open under its name for
// every attachment, so neither att nor a fresh attachment can tell: the server's statistics service reads the header
// page of the file under the path, which must show att's file's creation and a next transaction at least writing's
// own number (the server writes it to the header before the transaction begins; other programs' work only moves it
// on). One look, one service connection. On the program's main thread the look is made once per command and file,
// and a stop of the call (中止, the answer time-out) leaves it at once (runAside). A server that does not answer
// raises DatabaseError as a statement does; a service the account may not use makes no look ("").
QString serverFileChange(const QString &key, const QString &path, Firebird::IAttachment *att,
                         Firebird::ITransaction *writing);

} // namespace platform::dbdetail
