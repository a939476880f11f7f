/*
 * Keeps property sets as whole records in KAISITUSEIJYOU, one row per data name. Reading, storing
 * and deleting first turn the name into the same key, so they agree on which row is meant. Seijyo
 * is the record they share: reading replaces it only once a row is found, and storing writes it
 * under the key.
 */
#include "registers/TKaishitsuSeijo.h"

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/OverwriteQuestion.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "registers/KeyedRows.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"

TKaishitsuSeijo::TKaishitsuSeijo(QObject *owner) : QObject(owner)
{
    dekiDm().CheckTableHaigou(QStringLiteral("KAISITUSEIJYOU"));
}

QString TKaishitsuSeijo::StoredName(const QString &Name) { return StoredNameOf(Name); }

void TKaishitsuSeijo::Clear() { Seijyo = TISeijyo{}; }

bool TKaishitsuSeijo::GetData(const QString &Name)
{
    const QString key = StoredName(Name);
    if (key.isEmpty())
        return false;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    // The condition and its binding belong together; SeekKeyedRow then decides which of the
    // selected rows counts as the one for the key.
    q.setSql(QStringLiteral("select * from KAISITUSEIJYOU where %1").arg(KeyedRowsWhere(QStringLiteral("ZAIRYONAME"))));
    BindKeyedRows(q, key);
    q.open();
    const bool found = SeekKeyedRow(q, QStringLiteral("ZAIRYONAME"), key);
    if (found) {
        // Read into a fresh record, so the part a short blob does not reach is empty instead of
        // keeping cells of the set loaded before.
        TISeijyo read{};
        q.fieldRecord(QStringLiteral("KIKAKU"), read);
        // A set an older program stored under its name with blanks around it is the set of the name.
        if (StoredNameOf(read.kikakuName.str()) == key)
            read.kikakuName = key;
        Seijyo = read;
    }
    FreeDBConnection(db);
    return found;
}

bool TKaishitsuSeijo::PutData(const QString &Name)
{
    // The check comes before Seijyo is touched, so a refused name leaves the record as it was.
    RequireStoredName(QStringLiteral("データ名"), StoredNameOf(Name), decltype(TISeijyo::kikakuName)::capacity);
    const QString key = StoredName(Name);
    if (key.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("データ名を選択してください。"));
        return false;
    }
    // Set before the write so that the name inside the blob equals the ZAIRYONAME column. The
    // record keeps this name even when the question is answered No.
    Seijyo.kikakuName = key;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    // Only the three steps are described here; WriteRowAsked runs them. The lambdas refer to key
    // and q by reference, so both must outlive that call.
    TAskedWrite how;
    how.ask = [] {
        return platform::Dialogs::question(QStringLiteral("データを上書き保存しますか？")) == platform::mrYes;
    };
    how.lookUp = [&] {
        q.setSql(QStringLiteral("select ZAIRYONAME from KAISITUSEIJYOU where %1").arg(KeyedRowsWhere(QStringLiteral("ZAIRYONAME"))));
        BindKeyedRows(q, key);
        q.open();
        return SeekKeyedRow(q, QStringLiteral("ZAIRYONAME"), key);
    };
    how.write = [&](bool exists) {
        // Rows whose stored name has blanks around it are brought to the key first, because the
        // update after it addresses the row by the key.
        RekeyPaddedRows(q, QStringLiteral("KAISITUSEIJYOU"), QStringLiteral("ZAIRYONAME"), key);
        q.setSql(exists ? QStringLiteral("update KAISITUSEIJYOU set ZAIRYONAME=:A, KIKAKU=:B where %1").arg(NamedRowWhere(QStringLiteral("ZAIRYONAME")))
                        : QStringLiteral("insert into KAISITUSEIJYOU (ZAIRYONAME,KIKAKU) values (:A,:B)"));
        BindNamedRow(q, QStringLiteral("A"), key);
        q.setRecord(QStringLiteral("B"), Seijyo);
        q.execSql();
    };
    // False when the overwrite question was not answered Yes; a database error leaves as an
    // exception instead.
    const bool stored = WriteRowAsked(*db, QStringLiteral("KAISITUSEIJYOU"), how);
    FreeDBConnection(db);
    return stored;
}

void TKaishitsuSeijo::MakeList(QStringList &List)
{
    List.clear();
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select distinct ZAIRYONAME from KAISITUSEIJYOU"));
    q.open();
    // KeysOfRows makes the list from the fetched names, so it has to run while the query is still
    // open.
    List = KeysOfRows(q, QStringLiteral("ZAIRYONAME"));
    FreeDBConnection(db);
}

bool TKaishitsuSeijo::DelData(const QString &Name)
{
    const QString key = StoredName(Name);
    if (key.isEmpty())
        return false;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    const bool found = DeleteKeyedRows(*db, QStringLiteral("KAISITUSEIJYOU"), QStringLiteral("ZAIRYONAME"), key);
    FreeDBConnection(db);
    return found;
}
