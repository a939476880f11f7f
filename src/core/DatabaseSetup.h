#pragma once
#include <QStringList>

// Whether the quality-control (resp. mix-design) database counts as missing: looked for in the network folder
// HaigoDataPath09F when that is set (CheckFileDBExists), else at its own path (GetFileDBName,
// GetFileDBNameHaigou; a server path by attaching on the server, see DBFileExists). Raises platform::DatabaseError
// when a server cannot be asked.
bool QualityDatabaseMissing();
bool HaigouDatabaseMissing();

// Creates both database files when missing and brings every table and column of both up to date, then makes the
// quality-control tables of extraQualityTables one by one (tables of the later versions that the full check of a
// newly made file leaves out). Raises platform::DatabaseError.
void CreateDatabasesAndTables(const QStringList &extraQualityTables);

// Opens both databases as the objects that own their tables are about to: each file made when missing, checked and
// attached, its table list read and its kind confirmed (TdekiDm::CheckFileDB, GetTableList and the Haigou twins),
// and what it lacks of a whole file made (TdekiDm::CheckWhole), the line that says so appended to said, as are
// the lines on what other accounts' makings that ended left and this account cannot remove. Raises
// platform::DatabaseError naming the file that cannot be used. For the start-up, before any window reaches the
// files; run at every start.
void OpenDatabases(QStringList *said = nullptr);

// The databases the program has used: their paths are kept in the setting "UsedDatabaseFiles" (one a line), so that
// a start that finds one of them missing asks before it makes an empty one in its place (a file removed or moved,
// a server folder renamed: the data may still be elsewhere). RememberUsedDatabases notes both files of the settings
// now (after they opened); MissingUsedDatabase returns the path of the first of them that was used before and is
// not there now ("" when none; raises platform::DatabaseError when a server cannot be asked); ForgetUsedDatabase
// drops path from the list (the user chose to make it anew).
void RememberUsedDatabases();
QString MissingUsedDatabase();
void ForgetUsedDatabase(const QString &path);
