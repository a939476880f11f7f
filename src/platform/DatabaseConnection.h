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
struct ConnectionLock : std::lock_guard<std::recursive_mutex> {
    ConnectionLock() : std::lock_guard<std::recursive_mutex>(connectionMutex()) {}
};

// The key under which the attachment of path under login is kept.
QString keyOf(const QString &path, const DatabaseLogin &login);
// The attachment kept under key, or nullptr.
Firebird::IAttachment *findKept(const QString &key);
// Keeps att under key; the kept attachments own it from now on.
void keepAttachment(const QString &key, Firebird::IAttachment *att);
// Ends and forgets the attachment kept under key, if there is one.
void forgetKept(const QString &key);

} // namespace platform::dbdetail
