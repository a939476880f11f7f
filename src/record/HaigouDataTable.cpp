#include "record/HaigouDataTable.h"

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "registers/KeyedRows.h"

namespace HaigouDataTable {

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
    db->Query.setSql(QStringLiteral("select * from HAIGOUDATA where ") + NamedRowWhere(QStringLiteral("KONGOUBUTUNAME")));
    BindNamedRow(db->Query, QStringLiteral("A"), name);
    db->Query.open();
    std::optional<QByteArray> blob;
    if (!db->Query.eof())
        blob = db->Query.fieldBlob(QStringLiteral("DATA"));
    FreeDBConnection(db);
    return blob;
}

} // namespace HaigouDataTable
