// The copy of the mix design record in table HAIGOUDATA of the mix-design database: one row per name, the whole
// record image as the DATA blob.
#include <cstddef>
#include <cstring>

#include "core/DBConnection.h"
#include "core/StoredName.h"
#include "core/DataFolders.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "record/HaigouDataTable.h"
#include "record/TIPDataImage.h"
#include "record/TPrintHaigoritu.h"
#include "registers/KeyedRows.h"

using platform::Query;

namespace {

// The name as the record and the column hold it: the key of the name (without the blanks at its ends), at most 128
// bytes, never cut inside a character.
QString rowName(const QString &K) { return platform::ShortStr<128>(StoredNameOf(K)).str(); }

} // namespace

bool TPrintHaigoritu::PutData(const QString &K)
{
    if (K.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("混合物名を選択してください。"));
        return false;
    }
    RequireStoredName(QStringLiteral("混合物名"), K, decltype(TIPData::KongoubutuName)::capacity);
    // The row is looked up and written under the one name asked for, so that a store never updates a row other
    // than the one it found (or none at all). The image carries that name too: read back, the record is K.
    const QString name = rowName(K);
    QByteArray image = TIPDataImage(PData);
    const platform::ShortStr<128> nameSlot(name);
    std::memcpy(image.data() + offsetof(TIPData, KongoubutuName), &nameSlot, sizeof nameSlot);

    // The look-up and the insert or update are one transaction that the engine serialises with every other store
    // of a mix (another copy of the program, another PC on the server): two stores of one name at once keep one row.
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    Query &q = db->Query;
    WriteRows(*db, QStringLiteral("HAIGOUDATA"), [&] {
        HaigouDataTable::RekeyPadded(q, name);
        const QString named = NamedRowWhere(QStringLiteral("KONGOUBUTUNAME"));
        q.setSql(QStringLiteral("select KONGOUBUTUNAME from HAIGOUDATA where ") + named);
        BindNamedRow(q, QStringLiteral("A"), name);
        q.open();
        q.setSql(q.eof() ? QStringLiteral("insert into HAIGOUDATA (KONGOUBUTUNAME,DATA) values (:A,:B)")
                         : QStringLiteral("update HAIGOUDATA set KONGOUBUTUNAME=:A,DATA=:B where ") + named);
        BindNamedRow(q, QStringLiteral("A"), name);
        q.setBlob(QStringLiteral("B"), image);
        q.execSql();
    });
    FreeDBConnection(db);
    return true;
}

bool TPrintHaigoritu::GetData(const QString &K)
{
    if (K.isEmpty())
        return false;
    const QString name = rowName(K);
    const std::optional<QByteArray> row = HaigouDataTable::Blob(name);
    if (!row) {
        PData.KongoubutuName = name;
        return true;
    }
    const QByteArray &image = *row;
    // A blob of another length (an older layout, a damaged or foreign row) is not laid over the record: part of it
    // would stay the mix open before and part become the row's.
    if (image.size() != int(sizeof(TIPData))) {
        platform::Dialogs::warning(
            QStringLiteral("混合物データ「%1」は形式が異なるため読み込めません。").arg(name));
        return false;
    }
    LoadTIPDataImage(PData, image);
    return true;
}

void TPrintHaigoritu::MakeZList(QStringList &TS) { TS = HaigouDataTable::Names(); }

void TPrintHaigoritu::DelData(const QString &K)
{
    // The rows of the name asked for; an empty name would select the rows stored without one, so nothing goes.
    if (K.isEmpty())
        return;
    HaigouDataTable::Delete(rowName(K));
}
