#include "registers/TKaishitsuSeijo.h"

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/OverwriteQuestion.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"

TKaishitsuSeijo::TKaishitsuSeijo(QObject *owner) : QObject(owner)
{
    dekiDm().CheckFileDBHaigou();
    dekiDm().GetTableListHaigou();
    dekiDm().CheckTableAndMakeOneHaigou(QStringLiteral("KAISITUSEIJYOU"));
    dekiDm().CheckFieldAndMakeOneHaigou(QStringLiteral("KAISITUSEIJYOU"));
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
    q.setSql(QStringLiteral("select * from KAISITUSEIJYOU where ZAIRYONAME=:A"));
    q.setString(QStringLiteral("A"), key);
    q.open();
    const bool found = !q.eof();
    if (found) {
        TISeijyo read{};
        q.fieldRecord(QStringLiteral("KIKAKU"), read);
        Seijyo = read;
    }
    FreeDBConnection(db);
    return found;
}

bool TKaishitsuSeijo::PutData(const QString &Name)
{
    RequireStoredName(QStringLiteral("データ名"), StoredNameOf(Name), decltype(TISeijyo::kikakuName)::capacity);
    const QString key = StoredName(Name);
    if (key.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("データ名を選択してください。"));
        return false;
    }
    Seijyo.kikakuName = key;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    TAskedWrite how;
    how.ask = [] {
        return platform::Dialogs::question(QStringLiteral("データを上書き保存しますか？")) == platform::mrYes;
    };
    how.lookUp = [&] {
        q.setSql(QStringLiteral("select ZAIRYONAME from KAISITUSEIJYOU where ZAIRYONAME=:A"));
        q.setString(QStringLiteral("A"), key);
        q.open();
        return !q.eof();
    };
    how.write = [&](bool exists) {
        q.setSql(exists ? QStringLiteral("update KAISITUSEIJYOU set ZAIRYONAME=:A, KIKAKU=:B where ZAIRYONAME=:A")
                        : QStringLiteral("insert into KAISITUSEIJYOU (ZAIRYONAME,KIKAKU) values (:A,:B)"));
        q.setString(QStringLiteral("A"), key);
        q.setRecord(QStringLiteral("B"), Seijyo);
        q.execSql();
    };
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
    for (; !q.eof(); q.next())
        List << q.fieldString(QStringLiteral("ZAIRYONAME"));
    FreeDBConnection(db);
}

bool TKaishitsuSeijo::DelData(const QString &Name)
{
    const QString key = StoredName(Name);
    if (key.isEmpty())
        return false;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    const bool found = DeleteRows(*db, QStringLiteral("KAISITUSEIJYOU"), QStringLiteral("ZAIRYONAME=:A"),
                                  [&key](platform::Query &q) { q.setString(QStringLiteral("A"), key); });
    FreeDBConnection(db);
    return found;
}
