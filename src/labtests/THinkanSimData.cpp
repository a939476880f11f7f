#include "labtests/THinkanSimData.h"

#include <optional>

#include <QDir>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/FolderEntries.h"
#include "platform/System.h"

namespace {

const QString kSelect = QStringLiteral("select * from HINKANSIM Where ID=:ID");

// Where the generators' settings live, decided as the main window does at start-up: the network folder when it
// holds the quality-control database; else the stored location when the database is there (the user's own file
// stays in use even when the network folder lacks it); only when neither holds one, the documents folder's QX09,
// said to the user before it is stored. The location setting names a folder (the rest of the system appends the
// file name to it), so the folder is what is stored, and it is made at once so that the database can be created
// in it. A folder that cannot be made is said and nothing is stored. Returns whether the location was set here.
bool checkLocation()
{
    const QString network = ReadSettingString(QStringLiteral("HaigoDataPath09F"));
    if (!network.isEmpty() && CheckFileDBExists(network, dbkQuality))
        return false;
    if (DBFileExists(GetFileDBName()))
        return false;
    const QString folder = platform::documentsFolder() + QStringLiteral("/QX09");
    platform::Dialogs::information(QStringLiteral("データベースのファイルがありません。保存場所を設定してください。"));
    platform::Dialogs::information(QDir::toNativeSeparators(folder + QStringLiteral("/QX09.FDB")) +
                                   QStringLiteral("が初期保存場所です。"));
    platform::makeFolder(folder);
    const QString problem = platform::FolderProblem(folder);
    if (!problem.isEmpty())
        throw platform::CommandError(QStringLiteral("初期保存場所を設定できませんでした。") + problem +
                                     QStringLiteral("「保存場所の設定」で品質管理データの保存先を設定してください。"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    return true;
}

} // namespace

THinkanSimData::THinkanSimData(QObject *owner) : QObject(owner)
{
    // A location set here, as the user was told, gets its database file made.
    std::optional<TdekiDm::MakingMissingFiles> making;
    if (checkLocation())
        making.emplace();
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
    PutRow(*db, QStringLiteral("HINKANSIM"), QStringLiteral("ID=:ID"),
           {QStringLiteral("insert into HINKANSIM(ID,SIMDATA) values(:ID,:SIMDATA)")},
           {QStringLiteral("upDate HINKANSIM set ID=:ID,SIMDATA=:SIMDATA where ID=:ID")}, [&](platform::Query &q) {
               q.setInteger(QStringLiteral("ID"), id);
               q.setString(QStringLiteral("SIMDATA"), text);
           });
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
