#pragma once
#include <functional>

#include <QString>
#include <QStringList>

#include "core/DBConnection.h"

// The rows of a register's key, whatever blanks an older program stored around the name.
//
// Every register keys its records by the name without the blanks at its ends (StoredNameOf): " GUIASP" is the
// record GUIASP. The original program, and earlier versions of this one, stored the name as it was typed, so a
// database they wrote may hold a row under " GUIASP", "N1　" or "\tN1": that row is the record of the trimmed name,
// found, listed, deleted and stored by it. The engine cannot say so itself (its TRIM trims the half-width space
// only): KeyedRowsWhere selects every row a key may stand for by a condition an index on the name can serve (the
// name begins with the key, or with a blank), and the program tells them apart by the key rule.
//
//   q.setSql("select * from KONGOUKIKAKU where " + KeyedRowsWhere("ZAIRYONAME"));
//   BindKeyedRows(q, key);
//   q.open();
//   if (SeekKeyedRow(q, "ZAIRYONAME", key))
//       ... the row of key
//
// A store puts the row back under its key (RekeyPaddedRows): the row of " GUIASP" becomes the row of GUIASP, never
// a second row beside it. Rows whose names trim to one key (" K1" beside "K1", or " K2" beside "K2　") are twins:
// the key stands for one of them (ShownNameOfKey); the others are never merged into it nor deleted with it, and
// the store or delete that meets them says so, naming them.

// The key rule goes by the characters of a name, not by its bytes: an older program may have written another CP932
// byte form of the same characters (the NEC and IBM extensions hold 髙, 﨑, ⅰ, №, ㈱, ￢ … twice, as 0xEEE0 and
// 0xFBFC), and such a row is the record of the key as well. A row is reached by the bytes it stores (StoredRowName), so a
// store or a delete touches that row, and a row of the key in another byte form beside the one the key shows is a
// twin, kept and named as one with blanks around the name is.

// A name as one row stores it: its very bytes, and the text they read as.
struct StoredRowName {
    QByteArray bytes;
    QString text() const;
    bool isNull() const { return bytes.isNull(); }
    bool operator==(const StoredRowName &other) const { return bytes == other.bytes; }
};
// The name as this program stores it.
StoredRowName StoredRowNameOf(const QString &name);

// The condition, on the name column COLUMN, that holds for every row whose name is KEY by the key rule (and for
// some others, which SeekKeyedRow and the functions below pass over). Its parameters are set by BindKeyedRows. It
// is a few ranges of the name, which the name's index serves: the rows that begin with the key in any of its byte
// forms, and those that begin with a blank.
QString KeyedRowsWhere(const QString &column);
void BindKeyedRows(platform::Query &q, const QString &key);

// Whether a name stored in a row is the name KEY by the key rule.
bool IsNameOfKey(const QString &stored, const QString &key);

// Of the names STORED (rows of one register), the one whose row is the record of KEY: the key itself, else a name
// the engine takes for it (blanks after it), else the first in order of those with blanks around it; null when
// none is a name of the key. Its twins (the others of the key) are records of their own: a store or a delete by
// the key leaves them as they are and says so.
QString ShownNameOfKey(const QStringList &stored, const QString &key);

// Whether TABLE of the database file DBFILE holds a row whose name in COLUMN is KEY by the key rule (one stored
// with blanks around it included), looked up by the key on a connection of its own; false for an empty key.
bool HasKeyedRow(const QString &dbFile, const QString &table, const QString &column, const QString &key);

// Opens on q every column of the row of TABLE whose name in COLUMN is KEY by the key rule (KEY is taken as the key
// of a name typed: StoredNameOf), q standing on it; false, q at its end, when no row is. A look-up of a record by a
// name a window or another record holds (a sample's print name, a project's products).
bool OpenKeyedRow(platform::Query &q, const QString &table, const QString &column, const QString &key);

// Moves q, opened on a select with KeyedRowsWhere, to the first row (in the select's order) whose name in COLUMN
// is KEY: one stored as the key itself before one stored with blanks. False, q at its end, when no row is.
bool SeekKeyedRow(platform::Query &q, const QString &column, const QString &key);

// The names of COLUMN in the rows of q from its current row on, each as its key (without the blanks at its ends),
// each once, in the order of the rows: a list of a register's records.
QStringList KeysOfRows(platform::Query &q, const QString &column);

// The names of COLUMN in the rows of q from its current row on, each as it is stored, each once, in the order of
// the rows: where "select distinct" would take "S1 " and "S1" for one name and return either.
QStringList StoredNamesOfRows(platform::Query &q, const QString &column);

// The condition on COLUMN that holds for the rows stored under exactly the name of parameter PARAM, which
// BindNamedRow sets. The engine's "=" passes over half-width spaces at the end ("K1 " = "K1"), so the stored length
// tells such twins apart: every statement that reads, writes or deletes the row of one stored name uses it, never
// a bare "=".
QString NamedRowWhere(const QString &column, const QString &param = QStringLiteral("A"));
void BindNamedRow(platform::Query &q, const QString &param, const QString &name);
void BindNamedRow(platform::Query &q, const QString &param, const StoredRowName &name);

// The extra condition on other columns of the rows of a key (a test day, a kind), with its parameters; empty for
// none.
struct KeyedRowsFilter {
    QString where;
    std::function<void(platform::Query &)> bind;
};

// The name stored in the row of TABLE that KEY stands for (ShownNameOfKey among the rows whose name in COLUMN is
// KEY and that FILTER holds for), to bind with BindNamedRow where a statement reads or deletes that row; KEY itself
// when no row is there. Uses q, whose statement and rows it leaves changed.
StoredRowName StoredNameOfKey(platform::Query &q, const QString &table, const QString &column, const QString &key,
                        const KeyedRowsFilter &filter = {});

// Of the names as rows store them, the one whose row is the record of KEY (as ShownNameOfKey says for texts: the key
// as this program writes it, else the key in another byte form, else with blanks after it, else the first of the
// others); null when none is a name of the key.
StoredRowName ShownStoredRowOfKey(const QList<StoredRowName> &stored, const QString &key);

// The names of COLUMN in the rows of q from its current row on, each as its row stores it, each once, in row order.
QList<StoredRowName> StoredRowNamesOfRows(platform::Query &q, const QString &column);

// Deletes the rows of TABLE whose name in COLUMN is the one KEY stands for (ShownNameOfKey; and that FILTER holds
// for), as one WriteRows transaction; twins stay, said. Returns whether there was any. Raises platform::DatabaseError; nothing is deleted then.
bool DeleteKeyedRows(TDBConnection &c, const QString &table, const QString &column, const QString &key,
                     const KeyedRowsFilter &filter = {});

// Within a WriteRows transaction of TABLE, before the row of KEY is looked up and written: a row stored under the
// key with blanks around it (and that FILTER holds for) takes the key as its name, so that the store replaces it,
// where it is the row the key stands for and none stored as the key is there; its twins stay, said. Uses q, whose
// statement and rows it leaves changed.
void RekeyPaddedRows(platform::Query &q, const QString &table, const QString &column, const QString &key,
                     const KeyedRowsFilter &filter = {});
