#pragma once
#include <functional>
#include <memory>

#include <QString>

#include "platform/Database.h"

// The short-lived connection and query of one database operation. The usual shape of an operation:
//
//   auto db = CreateDBConnection(GetFileDBNameHaigou());
//   db->Query.setSql({"select KIKAKU from HAIGORYUDO", "where ZAIRYONAME = :A"});
//   db->Query.setString("A", name);
//   db->Query.open();
//   if (!db->Query.eof())
//       db->Query.fieldRecord("KIKAKU", RK);
//   FreeDBConnection(db);
//
// The connection opens at the first statement. When a statement raises platform::DatabaseError the unique_ptr
// still frees the connection and query on the way out, so nothing is left open whichever way the operation ends.
struct TDBConnection {
    explicit TDBConnection(const QString &DBFile);
    platform::Database Conn;
    platform::Query Query;
};

// A new connection and query on the database file DBFile (a path, or "host:path" for a Firebird server), with the
// connection character set SJIS_0208 and the account of DBLoginFromSettings.
std::unique_ptr<TDBConnection> CreateDBConnection(const QString &DBFile);

// Whether the database DBFile exists: a local path by the file system, a server path ("host:path") by attaching on
// the server, so that a server's file is never taken for missing because this machine cannot see it. Raises
// platform::DatabaseError when the server cannot be asked.
bool DBFileExists(const QString &DBFile);

// Frees the query and the connection (closing it); connection is empty afterwards.
void FreeDBConnection(std::unique_ptr<TDBConnection> &connection);

// The database account, from the settings "DBUserName" (default "SYSDBA", the administrator, who owns the files
// the system creates) and "DBPassword" (empty by default: the embedded engine asks for none; a Firebird server
// needs it set). No password is built into the program, and it is never written to any log or message.
platform::DatabaseLogin DBLoginFromSettings();

// Begins attaching to both databases, where their locations are set and their files already in place, while the
// program builds its windows (see platform::Database::attachInBackground). For start-up only: the first statements
// take over. Beside the start's looks at the catalogue, each file reads ahead the selects its reads set on a query
// of its own, in their order: the first selects the start runs on the file after its check, before any write.
using ReadAhead = std::function<void(platform::Query &)>;
void AttachDatabasesInBackground(const std::vector<ReadAhead> &qualityReads = {},
                                 const std::vector<ReadAhead> &haigouReads = {});

// Runs work as one transaction that the engine serialises with every other writer of table
// (platform::Database::inTransaction on c's file): the look-up of a row and its insert or update, and the number
// a new row takes (NewRowID), so that two copies of the program storing at once neither store a row twice nor give
// out one number twice, and a conflict is run again or reported, never taken for success. The table's key
// constraints and generator are brought up to date first (schema::UpgradeRowKeys, once per file and process).
void WriteRows(TDBConnection &c, const QString &table, const std::function<void()> &work);

// Stores one row of table by its key, as one WriteRows transaction: the row where holds (a condition on the key, with
// parameters) is looked up, then updateSql runs when it is there and insertSql when it is not. bind sets the
// parameters of the three statements, by the same names, on the query it is given; it runs before each of them. With
// updateSql empty a row already there is left as it is (the caller reports it: a new row only). Returns whether the
// row was there. beforeLookUp, where given, runs on the query inside the transaction before the look-up (a row
// stored under the key with blanks around it takes the key: RekeyPaddedRows). Raises platform::DatabaseError;
// nothing is written then.
bool PutRow(TDBConnection &c, const QString &table, const QString &where, const QStringList &insertSql,
            const QStringList &updateSql, const std::function<void(platform::Query &)> &bind,
            const std::function<void(platform::Query &)> &beforeLookUp = {});

// Deletes the rows of table where holds (a condition on a register's key, with parameters that bind sets), as one
// WriteRows transaction: the rows are looked up first, so a delete of a key no row holds says so. Returns whether
// any row was there (and is deleted). Raises platform::DatabaseError; nothing is deleted then.
bool DeleteRows(TDBConnection &c, const QString &table, const QString &where,
                const std::function<void(platform::Query &)> &bind);

// The next number for the ID column of table, from the table's generator (never the highest stored plus one, which
// two copies would both take). Within WriteRows. Raises platform::DatabaseError.
qint64 NewRowID(TDBConnection &c, const QString &table);
