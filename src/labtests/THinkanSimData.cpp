#include "labtests/THinkanSimData.h"

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/DatabaseSetup.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "platform/Dialogs.h"
#include "platform/System.h"

namespace {

const QString kSelect = QStringLiteral("select * from HINKANSIM Where ID=:ID");

// When the quality-control database is nowhere to be found the user is told where it will be made. The location
// setting names a folder (the rest of the system appends the file name to it), so the folder is what is stored.
void checkLocation()
{
    if (!QualityDatabaseMissing())
        return;
    const QString folder = platform::documentsFolder() + QStringLiteral("/QX09");
    platform::Dialogs::information(QStringLiteral("データベースのファイルがありません。保存場所を設定してください。"));
    platform::Dialogs::information(folder + QStringLiteral("/QX09.FDB") + QStringLiteral("が初期保存場所です。"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
}

} // namespace

THinkanSimData::THinkanSimData(QObject *owner) : QObject(owner)
{
    checkLocation();
    dekiDm().CheckTables({QStringLiteral("HINKANSIM")});
}

QString THinkanSimData::Join(const QStringList &items)
{
    QString text;
    for (const QString &item : items)
        text += item + QLatin1Char('\t');
    return text;
}

QStringList THinkanSimData::Split(const QString &text)
{
    QStringList items = text.split(QLatin1Char('\t'));
    items.removeLast(); // the piece after the last tab is no item
    return items;
}

void THinkanSimData::setSikenNum(int id)
{
    SimDataList.clear();
    auto db = CreateDBConnection(GetFileDBName());
    db->Query.setSql(kSelect);
    db->Query.setInteger(QStringLiteral("ID"), id);
    db->Query.open();
    FID = id;
    if (db->Query.eof())
        return;
    FID = int(db->Query.fieldInteger(QStringLiteral("ID")));
    SimDataList = Split(db->Query.fieldString(QStringLiteral("SIMDATA")));
}

bool THinkanSimData::PutData() { return putRow(FID); }

bool THinkanSimData::PutDataSaidaiMitudo(int N) { return putRow(N); }

bool THinkanSimData::putRow(int id)
{
    const QString text = Join(SimDataList);
    if (text.size() > MaxTextLength) {
        platform::Dialogs::warning(QStringLiteral("設定データが長すぎるため保存できません。"));
        return false;
    }
    auto db = CreateDBConnection(GetFileDBName());
    db->Query.setSql(kSelect);
    db->Query.setInteger(QStringLiteral("ID"), id);
    db->Query.open();
    const bool exists = !db->Query.eof();
    db->Query.setSql(exists ? QStringLiteral("upDate HINKANSIM set ID=:ID,SIMDATA=:SIMDATA where ID=:ID")
                            : QStringLiteral("insert into HINKANSIM(ID,SIMDATA) values(:ID,:SIMDATA)"));
    db->Query.setInteger(QStringLiteral("ID"), id);
    db->Query.setString(QStringLiteral("SIMDATA"), text);
    db->Query.execSql();
    return true;
}

bool THinkanSimData::CheckData(int N)
{
    SimDataList.clear();
    auto db = CreateDBConnection(GetFileDBName());
    db->Query.setSql(kSelect);
    db->Query.setInteger(QStringLiteral("ID"), N);
    db->Query.open();
    return !db->Query.eof();
}

int MitudoSimRowId(const QString &numberText)
{
    bool ok = false;
    const int n = numberText.trimmed().toInt(&ok);
    return ok && n != 0 ? 2000 + n : 2;
}
