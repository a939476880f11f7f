#pragma once
#include <QList>
#include <QString>

#include "platform/DatabaseFileCheck.h"

// Which accounts' programs use a local database file. The embedded engine of each account keeps its lock table in
// that account's own engine folder, so two accounts' engines writing one file would not see each other's locks and
// would overwrite each other's pages. Each program therefore marks every local file it has attached with its
// account (a shared lock on one byte of the file, beyond its end, at the account's number: the lock ends with the
// process however it ends), and a program that finds another account's mark on a file does not attach it.
// Programs of one account share one engine folder, and so one lock table: their marks never refuse each other.
namespace platform::dbdetail {

// Marks the local database file at path as used by this process's account, before the engine opens it; raises
// DatabaseError, naming the file and the other account, when another account's program has it marked. Nothing
// for a server path or a file that is not there or cannot be read (the engine says what is wrong with it).
void markAccountUse(const QString &path);

// Ends the marks of every file but those of inUse (the files of the attachments the process still keeps).
void keepAccountMarksOf(const QList<FileIdentity> &inUse);

// The account whose program has the local file at path marked, other than this process's account ("" when none).
QString otherAccountUsing(const QString &path);

} // namespace platform::dbdetail
