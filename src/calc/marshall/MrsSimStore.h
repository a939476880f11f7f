#pragma once
#include <functional>

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "registers/KeyedRows.h"

// What the two Marshall simulation stores (".MSm1" numeric, ".MSm2" chart method) share: the block elements of
// their lists, the refusal of names that cannot be files and the one-time move of an
// old database table into files.
namespace mrssim {

// Block i's element in a list: "N0" + (i + 1), so N01 .. N09, N010 .. N013.
QString EntryName(int i);
// The direct child elements of e in document order (none for a null element).
QList<QDomElement> Children(const QDomElement &e);
// The message for a simulation name that cannot be a file name.
QString RefusedName(const QString &name);

// The move of the table rows `names` into files when the flag file `flagName` of the data folder is missing: every
// name that is a valid file name and has no file yet (exists) is written (write, which raises on failure); the
// flag file, listing all names one per line, is written only after every file was, so an interrupted move is tried
// again and deleting the flag never overwrites a newer file. Returns the names written; nothing when the flag
// stands (a file, or a link to one). Raises platform::CommandError when the flag cannot be written, a folder or
// anything else but a file standing under its name too.
QStringList MoveTableToFiles(const QString &flagName, const std::function<QStringList()> &names,
                             const std::function<bool(const QString &)> &exists,
                             const std::function<void(const QString &)> &write);

// The rows (DATANAME, DATA = the packed record Rec as a blob) of one simulation table of the mix-design database.
// The table name is the program's own constant, never typed text. Every operation first makes sure the table and
// its columns exist in the database it is about to use (the data folder may change while the program runs), opens
// its own connection and raises platform::DatabaseError on failure.
template <class Rec>
class SimRowTable {
public:
    explicit SimRowTable(QString table) : table_(std::move(table)) {}

    void check() const { dekiDm().CheckTablesHaigou({table_}); }

    // The row of name's key over rec (a shorter blob leaves the rest of rec as it was), storedName := the key: a
    // row an older program stored under " S1" is the simulation S1, unless one is stored as "S1" itself
    // (KeyedRows). False, rec untouched, when there is none.
    bool read(const QString &name, Rec &rec, QString *storedName = nullptr) const
    {
        check();
        const QString key = StoredNameOf(name);
        if (key.isEmpty())
            return false;
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        platform::Query &q = db->Query;
        q.setSql(QStringLiteral("select * from %1 where %2").arg(table_, KeyedRowsWhere(kColumn())));
        BindKeyedRows(q, key);
        q.open();
        const bool found = SeekKeyedRow(q, kColumn(), key);
        if (found) {
            if (storedName)
                *storedName = key;
            q.fieldRecord(QStringLiteral("DATA"), rec);
        }
        FreeDBConnection(db);
        return found;
    }
    bool exists(const QString &name) const
    {
        Rec scratch{};
        return read(name, scratch);
    }
    // rec as the row of name's key: that row replaced (under the key, whatever blanks it was stored with), or a
    // new row.
    void write(const QString &name, const Rec &rec) const
    {
        check();
        const QString key = StoredNameOf(name);
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        const QString named = NamedRowWhere(kColumn());
        PutRow(
            *db, table_, named, {QStringLiteral("insert into %1 (DATANAME,DATA) values (:A,:B)").arg(table_)},
            {QStringLiteral("update %1 set DATANAME=:A,DATA=:B where %2").arg(table_, named)},
            [&](platform::Query &q) {
                BindNamedRow(q, QStringLiteral("A"), key);
                q.setRecord(QStringLiteral("B"), rec);
            },
            [&](platform::Query &q) { RekeyPaddedRows(q, table_, kColumn(), key); });
        FreeDBConnection(db);
    }
    // The names of the rows, each by the key that reads it, each once.
    QStringList names() const
    {
        check();
        QStringList list;
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        platform::Query &q = db->Query;
        q.setSql(QStringLiteral("select DATANAME from %1 order by DATANAME").arg(table_));
        q.open();
        list = KeysOfRows(q, kColumn());
        FreeDBConnection(db);
        return list;
    }
    void remove(const QString &name) const
    {
        check();
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        DeleteKeyedRows(*db, table_, kColumn(), StoredNameOf(name));
        FreeDBConnection(db);
    }

private:
    static QString kColumn() { return QStringLiteral("DATANAME"); }
    QString table_;
};

} // namespace mrssim
