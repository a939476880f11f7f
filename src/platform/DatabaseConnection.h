#pragma once
#include <mutex>

#include <QString>

#include <firebird/Interface.h>

#include "platform/Database.h"

// The attachments the process keeps (one per file and account), as the other parts of the database layer
// (platform/Database*.cpp) reach them. Every use holds a ConnectionLock.
namespace platform::dbdetail {

// Guards the kept attachments, the pending ones and their transactions; held while a statement runs, so that
// statements of several threads take turns on an attachment. Recursive: the work of inTransaction runs statements.
std::recursive_mutex &connectionMutex();
// Held by the main thread while a call of its runs on the layer's thread (runCall), which then works under it
// without taking it. Taken on the main thread while it waits for such a call (code run by the event loop of the
// waiting box), it raises DatabaseError instead: the call still runs.
class ConnectionLock {
public:
    ConnectionLock();
    ~ConnectionLock();
    ConnectionLock(const ConnectionLock &) = delete;
    ConnectionLock &operator=(const ConnectionLock &) = delete;

private:
    bool locked_ = false;
};

// The key under which the attachment of path under login is kept, and the path of a key.
QString keyOf(const QString &path, const DatabaseLogin &login);
QString pathOfKey(const QString &key);
// The attachment kept under key, or nullptr.
Firebird::IAttachment *findKept(const QString &key);
// Whether an attachment is kept under key whose file has not been found gone from its path (removed or replaced
// since the attach, which the engine or server keeps open for it).
bool keptInPlace(const QString &key);
// Keeps att under key; the kept attachments own it from now on.
void keepAttachment(const QString &key, Firebird::IAttachment *att);
// Ends and forgets the attachment kept under key, if there is one.
void forgetKept(const QString &key);
// Drops the database of the attachment kept under key (the file is removed by its engine) and forgets the
// attachment; false, the attachment still kept, when the engine refuses (another attachment has the file open).
bool dropKept(const QString &key);
// Forgets every attachment kept for path without ending it: a call on it was left to the engine, which may never
// answer again (see runCall). The next statement on path attaches afresh.
void abandonAttachmentsOf(const QString &path);
// Told after a schema change on the attachment kept under key was committed (see Database::MakingStep::Filled).
void schemaChanged(const QString &key);

// While it lives, this thread holds the schema lock of the local file at path (Database::withSchemaLock): taken
// again at once by the thread that holds it, waited for by other threads and other copies of the program (a bounded
// time, with the box and its 中止, which raises DatabaseError); nothing for a server path.
class SchemaTurn {
public:
    explicit SchemaTurn(const QString &path);
    ~SchemaTurn();
    SchemaTurn(const SchemaTurn &) = delete;
    SchemaTurn &operator=(const SchemaTurn &) = delete;

private:
    QString path_; // "" when nothing is held
};

} // namespace platform::dbdetail
