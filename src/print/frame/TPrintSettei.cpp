#include "print/frame/TPrintSettei.h"

#include <cstring>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/TdekiDm.h"

namespace {
const QString kTable = QStringLiteral("HAIGOUPRINT");
}

TPrintSettei::TPrintSettei(QObject *owner) : QObject(owner)
{
    dekiDm().CheckTableHaigou(kTable);
}

void TPrintSettei::Clear()
{
    Data.OFFX = 0;
    Data.OFFY = 0;
}

void TPrintSettei::GetData()
{
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    db->Query.setSql(QStringLiteral("select * from HAIGOUPRINT"));
    db->Query.open();
    if (!db->Query.eof()) {
        const QByteArray blob = db->Query.fieldBlob(QStringLiteral("DATA"));
        std::memcpy(static_cast<void *>(&Data), blob.constData(),
                    std::min<size_t>(size_t(blob.size()), sizeof(TIPrintSettei)));
    }
    FreeDBConnection(db);
}

void TPrintSettei::PutData()
{
    // The table's one row: two copies storing at once into an empty table add it once.
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    PutRow(*db, QStringLiteral("HAIGOUPRINT"), QStringLiteral("1=1"),
           {QStringLiteral("insert into HAIGOUPRINT (DATA) values (:A)")},
           {QStringLiteral("update HAIGOUPRINT set DATA=:A")},
           [this](platform::Query &q) { q.setRecord(QStringLiteral("A"), Data); });
    FreeDBConnection(db);
}
