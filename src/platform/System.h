#pragma once
#include <QString>

namespace platform {

// The user's Documents folder (without a trailing separator).
QString documentsFolder();

// The folder of the running program (where the laboratory puts the pictures the covers draw).
QString programFolder();
// Tests only: the folder programFolder() names from now on ("" for the program's own again), so that a test puts
// its pictures into its own temporary folder instead of beside the test program.
void setProgramFolderForTesting(const QString &folder);

// The program version, from the build ("0.1.0").
QString programVersion();

// The user name of the account id (a user id), or its number for an account without a name.
QString accountName(long long id);

// Why files cannot be made in folder, as one Japanese sentence that names the folder: it is missing (a network
// folder not connected, a path below a file), it is a file, or a file cannot be written in it. Empty when a file of
// its own could be made there and removed again; only trying tells, since the super-user passes every permission
// check while a read-only or kernel file system still refuses. No file of the user's is touched.
QString FolderProblem(const QString &folder);

} // namespace platform
