#pragma once
#include <QString>

// Paths of the database files and data folders, built afresh from the location settings at every call.
// The path delimiter is the platform's separator; a folder setting may or may not end in one.

// Database kinds of CheckFileDBExists.
enum TDBKind { dbkQuality = 0, dbkHaigou = 1, dbkInji = 2 };

QString PathDelimiter();

// qx09passdata + delimiter + "QX09.FDB" (the folder is not inspected: a trailing delimiter stays, giving two).
// The three database paths are never made from an unset folder setting: platform::DatabaseError then says that the
// location is not set, so the command that needs the database is refused and no file is looked for or made at the
// top of the file system.
QString GetFileDBName();

// HaigoDataPath09 + "HAIGOUQX09.FDB", with one delimiter between them.
QString GetFileDBNameHaigou();

// Inji09passdata + delimiter + "QXINJI09.FDB" (only read, by the converter of mixture products).
QString GetFileDBNameInji();

// Whether the folder setting of database kind (TDBKind) is set, so that its path can be made.
bool DatabaseFolderSet(int kind);

// qx09backpassdata exactly as stored.
QString GetBackupFolder();

// The mix data folder, always ending in the delimiter: HaigoDataPath09FHaigou when not empty, else HaigoDataPath09.
QString GetMixDataFolder();

// The file name of a database kind: 0 "QX09.FDB", 1 "HAIGOUQX09.FDB", any other "QXINJI09.FDB".
QString DBFileNameOfKind(int kind);

// The hidden file of a mix data folder that keeps which plant each of its mix files names (record/MixPlantIndex.h).
// It describes the files of its own folder only: a hand-over does not copy it.
QString MixPlantIndexFileName();

// Whether database file kind is present in folder: any entry of its name, of any kind (NetPassSelect "0", written
// when absent; the search probe, looked up by name, never by listing the folder), or a file that exists where links
// lead (any other NetPassSelect).
bool CheckFileDBExists(const QString &folder, int kind);

// Why folder cannot hold the database file of kind, as Japanese sentences naming the folder ("" when it can): the
// folder must exist and, unless the file is there already, take a new file (platform::FolderProblem) under a path
// the system can name (platform::Database::pathLengthProblem). A folder on a database server ("host:folder") is
// the server's to judge. A local folder whose path holds ":" can never hold one
// (platform::Database::localPathProblem says why).
QString DatabaseFolderProblem(const QString &folder, int kind);

// Raises platform::DatabaseError saying why, when folder cannot hold the database file of kind
// (DatabaseFolderProblem). Asked before the making of a database file there is announced, so that nothing says a
// file will be made where it cannot be.
void RefuseUnusableDatabaseFolder(const QString &folder, int kind);
// The same for both databases, in the folders their location settings name (a setting not set is said when its
// path is made): for the makings that make both files.
void RefuseUnusableDatabaseFolders();
