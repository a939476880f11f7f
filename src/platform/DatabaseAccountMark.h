#pragma once
#include <QList>
#include <QString>

#include "platform/DatabaseFileCheck.h"

// Which engines use a local database file. An embedded engine keeps its lock table in its engine folder, on its
// machine: two engines writing one file - of two accounts, of one account with two engine folders
// (KOBRANT_FIREBIRD_ROOT, another cache folder), or of two machines that reach the file through a network folder
// under one account - would not see each other's locks and would overwrite each other's pages. Each program
// therefore marks every local file it has attached with its engine (a shared lock on one byte of the file, beyond
// its end, at a place that stands for its account, its machine and its engine folder: the lock ends with the
// process however it ends), and a program that finds another engine's mark on a file does not attach it. Programs
// that share one engine (one account, one machine, one engine folder) share one lock table: their marks never
// refuse each other.
namespace platform::dbdetail {

// Marks the local database file at path as used by this process's engine, before the engine opens it; raises
// DatabaseError, naming the file and the account of the other engine's program, when another engine has it marked.
// Nothing for a server path or a file that is not there or cannot be read (the engine says what is wrong with it).
void markEngineUse(const QString &path);

// Ends the marks of every file but those of inUse (the files of the attachments the process still keeps).
void keepEngineMarksOf(const QList<FileIdentity> &inUse);

} // namespace platform::dbdetail
