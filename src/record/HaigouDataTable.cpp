/*
 * Looks up and deletes mix designs in HAIGOUDATA by name. Names, Blob and Delete each open their
 * own connection and free it once their result is copied out, while RekeyPadded runs on the
 * caller's query and so inside the caller's transaction. Blob and Delete both turn the name into
 * its stored key first, so a name reaches the table in the same form either way.
 */
#include "record/HaigouDataTable.h"

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "registers/KeyedRows.h"

namespace HaigouDataTable {

const QString kColumn = QStringLiteral("KONGOUBUTUNAME");

QStringList Names()
{
    QStringList names;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    db->Query.setSql(QStringLiteral("select distinct KONGOUBUTUNAME from HAIGOUDATA"));
    db->Query.open();
    for (; !db->Query.eof(); db->Query.next()) {
        const QString name = db->Query.fieldString(QStringLiteral("KONGOUBUTUNAME"));
        if (!name.isEmpty())
            names << name;
    }
    FreeDBConnection(db);
    return names;
}

std::optional<QByteArray> Blob(const QString &name)
{
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    // The row of the name's key: one an older program stored under " M1" is the record M1 (KeyedRows).
    const QString key = StoredNameOf(name);
    db->Query.setSql(QStringLiteral("select * from HAIGOUDATA where ") + KeyedRowsWhere(kColumn));
    BindKeyedRows(db->Query, key);
    db->Query.open();
    std::optional<QByteArray> blob;
    // The condition can match several rows that differ only in blanks, so the seek picks the key's
    // own; without one, blob stays unset.
    if (SeekKeyedRow(db->Query, kColumn, key))
        blob = db->Query.fieldBlob(QStringLiteral("DATA"));
    FreeDBConnection(db);
    return blob;
}

void RekeyPadded(platform::Query &q, const QString &key)
{
    RekeyPaddedRows(q, QStringLiteral("HAIGOUDATA"), kColumn, key);
}

bool Delete(const QString &name)
{
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    const bool found = DeleteKeyedRows(*db, QStringLiteral("HAIGOUDATA"), kColumn, StoredNameOf(name));
    FreeDBConnection(db);
    return found;
}

} // namespace HaigouDataTable
