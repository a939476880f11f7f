#include "registers/TKongoukikaku.h"
#include "platform/NumberInput.h"
#include "core/KeyedFiles.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "registers/KeyedRows.h"
#include "core/XmlNode.h"
#include "platform/Dialogs.h"
#include "platform/FolderEntries.h"
#include "platform/RegularFile.h"
#include "platform/StoredText.h"
#include "platform/XmlDocument.h"

namespace {

const QString kKongouExtension = QStringLiteral(".K02");
const QString kKongouRoot = QStringLiteral("混合物規格");

const QString kAggregateKinds[2] = {QStringLiteral("細骨材"), QStringLiteral("粗骨材")};
const QString kAggregateNames[7] = {
    QStringLiteral("見掛密度"), QStringLiteral("表乾密度"),   QStringLiteral("かさ密度"),
    QStringLiteral("吸水率"),   QStringLiteral("安定性損失"), QStringLiteral("ロス減量"),
    QStringLiteral("細長扁平石含有量"),
};
const QString kMarshallNames[7] = {
    QStringLiteral("実際密度"), QStringLiteral("空隙率"), QStringLiteral("飽和度"), QStringLiteral("安定度"),
    QStringLiteral("フロー値"), QStringLiteral("SbyF"),   QStringLiteral("残留安定度"),
};
const QString kClay = QStringLiteral("粘土");
const QString kSoft = QStringLiteral("軟石");

// The built-in 規格: every cell "-" but these (fine 表乾密度, fine 安定性損失, coarse 表乾密度,
// coarse 吸水率, coarse 安定性損失, coarse ロス減量, 空隙率, 飽和度, 安定度, フロー値).
struct KongouBuiltIn {
    const char *name;
    const char *cells[10];
};

const KongouBuiltIn kKongouBuiltIns[12] = {
    {"[0]標準", {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {"[1]粗粒度アスコン(20)", {"2.50_", "_12", "2.50_", "_3.0", "_12", "_30", "3_7", "65_85", "4.90_", "20_40"}},
    {"[2]密粒度アスコン(20)", {"2.50_", "_10", "2.60_", "_2.5", "_12", "_30", "3_6", "70_85", "7.35_", "20_40"}},
    {"[2]密粒度アスコン(13)", {"2.50_", "_10", "2.60_", "_2.5", "_12", "_30", "3_6", "70_85", "7.35_", "20_40"}},
    {"[3]細粒度アスコン(13)", {"2.55_", "_10", "2.55_", "_2.5", "_12", "_30", "3_6", "70_85", "4.90_", "20_40"}},
    {"[4]密粒度Gアスコン(13)", {"2.50_", "_10", "2.60_", "_2.5", "_12", "_30", "3_7", "65_85", "4.90_", "20_40"}},
    {"[5]密粒度アスコン(20F)", {"2.50_", "_10", "2.60_", "_2.5", "_12", "_30", "3_5", "75_85", "4.90_", "20_40"}},
    {"[5]密粒度アスコン(13F)", {"2.50_", "_10", "2.60_", "_2.5", "_12", "_30", "3_5", "75_85", "4.90_", "20_40"}},
    {"[6]細粒度Gアスコン(13F)", {"2.55_", "_10", "2.55_", "_2.5", "_12", "_30", "3_5", "75_85", "4.90_", "20_40"}},
    {"[7]細粒度アスコン(13F)", {"2.55_", "_10", "2.55_", "_2.5", "_12", "_30", "2_5", "75_90", "3.43_", "20_80"}},
    {"[8]密粒度Gアスコン(13F)", {"2.50_", "_10", "2.60_", "_2.5", "_12", "_30", "3_5", "75_85", "4.90_", "20_40"}},
    {"[9]開粒度アスコン(13)", {"-", "-", "-", "-", "-", "-", "-", "-", "3.43_", "20_40"}},
};

// The 規格 files of the mix data folder, keyed as every register keys its records: " K1.K02", which an older
// program wrote for the name typed with blanks, is the file of K1 where K1.K02 is not there, and a twin beside it.
KeyedFiles kongouFiles() { return KeyedFiles(GetMixDataFolder(), kKongouExtension); }

// The file a 規格 name stands for (the key's own file, else one under the name with blanks around it), or "" when
// there is none or the name cannot be a file name in the data folder.
QString fileOf(const QString &typedName) { return kongouFiles().fileOf(typedName); }

// The other files of KEY than the one used (twins under the name with blanks around it), as a message names them.
QStringList twinFilesOf(const QString &key, const QString &used)
{
    QStringList twins;
    for (const QString &file : kongouFiles().filesOf(key))
        if (file != used)
            twins << QStringLiteral("「%1」").arg(QFileInfo(file).fileName());
    return twins;
}

void fillIfEmpty(platform::ShortStr<16> &cell, const char *value, bool alsoDash)
{
    if (cell.isEmpty() || (alsoDash && cell.str() == QLatin1String("-")))
        cell = QString::fromLatin1(value);
}

} // namespace

TKongoukikaku::TKongoukikaku(QObject *owner) : QObject(owner)
{
    dekiDm().CheckTableHaigou(QStringLiteral("KONGOUKIKAKU"));
}

namespace {

// Whether the mix data folder holds an entry of the 規格 file of name, of any kind, as its list would name it:
// looked up by its name, never by listing the folder (a laboratory's years hold tens of thousands of files).
bool kongouFileThere(const QString &name)
{
    return !platform::nothingAt(GetMixDataFolder() + name + kKongouExtension);
}

} // namespace

QStringList TKongoukikaku::MakeListXML()
{
    // Every 規格 file of the folder, whoever wrote it (a file copied from another laboratory is listed too), by the
    // key it is the file of: " K1.K02" is listed as K1, which picks it. The folder is listed each time.
    QStringList keys = kongouFiles().keys();
    std::stable_sort(keys.begin(), keys.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return keys;
}

bool TKongoukikaku::CheckDataKongou() { return !kongouFileThere(QString::fromUtf8(kHyoujyunKikakuName)); }

bool TKongoukikaku::HasFile(const QString &Name) { return !fileOf(Name).isEmpty(); }

void TKongoukikaku::writeBuiltIn(int index)
{
    const KongouBuiltIn &b = kKongouBuiltIns[index];
    const QString name = QString::fromUtf8(b.name);
    for (auto &row : kikaku.Kikakuti1)
        for (auto &cell : row)
            cell = QStringLiteral("-");
    for (auto &cell : kikaku.Kikakuti2)
        cell = QStringLiteral("-");
    for (auto &row : kikaku.KIkakuti3)
        for (auto &cell : row)
            cell = QStringLiteral("-");
    kikaku.KikakuName = name;
    platform::ShortStr<16> *const targets[10] = {
        &kikaku.Kikakuti1[0][1], &kikaku.Kikakuti1[0][4], &kikaku.Kikakuti1[1][1], &kikaku.Kikakuti1[1][3],
        &kikaku.Kikakuti1[1][4], &kikaku.Kikakuti1[1][5], &kikaku.Kikakuti2[1],    &kikaku.Kikakuti2[2],
        &kikaku.Kikakuti2[3],    &kikaku.Kikakuti2[4],
    };
    for (int i = 0; i < 10; ++i)
        *targets[i] = QString::fromUtf8(b.cells[i]);
    XMLPutData(name);
}

void TKongoukikaku::CheckDataFile()
{
    for (int i = 0; i < 12; ++i)
        if (!kongouFileThere(QString::fromUtf8(kKongouBuiltIns[i].name)))
            writeBuiltIn(i);
}

void TKongoukikaku::CheckDataFileHyoujyun()
{
    if (!kongouFileThere(QString::fromUtf8(kHyoujyunKikakuName)))
        writeBuiltIn(0);
}

QStringList TKongoukikaku::BuiltInNames()
{
    QStringList names;
    for (const KongouBuiltIn &b : kKongouBuiltIns)
        names << QString::fromUtf8(b.name);
    return names;
}

void TKongoukikaku::Clear()
{
    kikaku.KikakuName.clear();
    for (auto &row : kikaku.Kikakuti1)
        for (auto &cell : row)
            cell.clear();
    for (auto &cell : kikaku.Kikakuti2)
        cell.clear();
}

void TKongoukikaku::GetData(const QString &typedName)
{
    const QString Name = StoredNameOf(typedName);
    if (Name.isEmpty())
        return;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from KONGOUKIKAKU where %1").arg(KeyedRowsWhere(QStringLiteral("ZAIRYONAME"))));
    BindKeyedRows(q, Name);
    q.open();
    if (SeekKeyedRow(q, QStringLiteral("ZAIRYONAME"), Name)) {
        q.fieldRecord(QStringLiteral("KIKAKU"), kikaku);
        // A 規格 an older program stored under its name with blanks around it is the 規格 of the name.
        if (StoredNameOf(kikaku.KikakuName.str()) == Name)
            kikaku.KikakuName = Name;
    }
    FreeDBConnection(db);
}

bool TKongoukikaku::PutData(const QString &typedName)
{
    const QString Name = StoredNameOf(typedName);
    if (Name.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("規格名を選択してください。"));
        return false;
    }
    RequireStoredName(QStringLiteral("混合物規格名"), Name, decltype(TIKongoukikaku::KikakuName)::capacity);
    // The row and the record hold the one key of the name.
    if (StoredNameOf(kikaku.KikakuName.str()) == Name)
        kikaku.KikakuName = Name;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    WriteRows(*db, QStringLiteral("KONGOUKIKAKU"), [&] {
        RekeyPaddedRows(q, QStringLiteral("KONGOUKIKAKU"), QStringLiteral("ZAIRYONAME"), Name);
        q.setSql(QStringLiteral("select * from KONGOUKIKAKU where %1").arg(NamedRowWhere(QStringLiteral("ZAIRYONAME"))));
        BindNamedRow(q, QStringLiteral("A"), Name);
        q.open();
        if (q.eof())
            q.setSql(QStringLiteral("insert into KONGOUKIKAKU (ZAIRYONAME,KIKAKU) values (:A,:B)"));
        else
            q.setSql(QStringLiteral("update KONGOUKIKAKU set ZAIRYONAME=:A, KIKAKU=:B where %1").arg(NamedRowWhere(QStringLiteral("ZAIRYONAME"))));
        BindNamedRow(q, QStringLiteral("A"), kikaku.KikakuName.str());
        q.setRecord(QStringLiteral("B"), kikaku);
        q.execSql();
    });
    FreeDBConnection(db);
    return true;
}

void TKongoukikaku::MakeList(QStringList &List)
{
    List.clear();
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select distinct ZAIRYONAME from KONGOUKIKAKU"));
    q.open();
    List = KeysOfRows(q, QStringLiteral("ZAIRYONAME"));
    FreeDBConnection(db);
}

bool TKongoukikaku::GetDataFlg(const QString &Name)
{
    const QString file = fileOf(Name);
    return !file.isEmpty() && platform::existsAt(file);
}

void TKongoukikaku::AllXMLData()
{
    QStringList names;
    MakeList(names);
    for (const QString &name : names) {
        if (name.isEmpty())
            continue;
        Clear();
        kikaku.KikakuName = name;
        GetData(name);
        XMLPutData(name);
    }
}

bool TKongoukikaku::DeleteAllDataXML(const QString &Name)
{
    // The one file the name stands for; its twins stay, said.
    const QString file = fileOf(Name);
    if (file.isEmpty() || !platform::removeFile(file))
        return false;
    if (const QStringList twins = twinFilesOf(StoredNameOf(Name), file); !twins.isEmpty())
        platform::NoteAfterCommand(QStringLiteral("削除したのは「%1」だけです。名前の前後の空白だけが違うファイル（%2）は、"
                                                  "別の記録として変えずに残しています。")
                                       .arg(QFileInfo(file).fileName(), twins.join(QStringLiteral("、"))));
    platform::Dialogs::beep();
    platform::Dialogs::information(QStringLiteral("ファイルは削除されました。"));
    return true;
}

bool TKongoukikaku::DeleteAllData(const QString &typedName)
{
    const QString Name = StoredNameOf(typedName);
    if (Name.isEmpty())
        return false;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    const bool found = DeleteKeyedRows(*db, QStringLiteral("KONGOUKIKAKU"), QStringLiteral("ZAIRYONAME"), Name);
    FreeDBConnection(db);
    return found;
}

void TKongoukikaku::XmlGetData(const QString &FName)
{
    const QString file = fileOf(FName);
    if (file.isEmpty() || platform::nothingAt(file))
        return;
    platform::XmlDocument doc;
    doc.loadOrThrow(file);
    // A file of another kind under this extension is no 規格: it is not read into the record.
    if (doc.documentElement().tagName() != kKongouRoot)
        return;
    // The texts are read as the file holds them; one longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    LoadFromXML(doc.documentElement());
    // The 規格 is the file picked: a copy a file manager made ("K1 - コピー.K02") still names its original inside,
    // and a 登録 under that name would write over the original's file.
    const QString key = StoredNameOf(FName);
    if (const QString inside = kikaku.KikakuName.str(); inside != key) {
        kikaku.KikakuName = key;
        if (!StoredNameOf(inside).isEmpty() && StoredNameOf(inside) != key)
            platform::NoteAfterCommand(QStringLiteral("ファイル「%1」の中の規格名は「%2」でした。開いたファイルの名前「%3」の"
                                                      "混合物の規格として開いています（登録するとこのファイルに保存します）。")
                                           .arg(QFileInfo(file).fileName(), inside, key));
    }
}

bool TKongoukikaku::XMLPutData(const QString &ZairyoName)
{
    // The key's own file, in place of the one an older program wrote under the name with blanks around it.
    const KeyedFiles files = kongouFiles();
    const QString key = StoredNameOf(ZairyoName);
    const QString file = files.pathOf(key);
    if (file.isEmpty())
        return false;
    const QString replaced = files.fileOf(key);
    platform::XmlDocument doc(platform::XmlEncoding::Utf16);
    SaveToXML(doc.rootOrAdd(kKongouRoot));
    doc.saveOrThrow(file);
    if (QString why; !files.removeOlderFiles(key, replaced, &why))
        throw platform::XmlError(QStringLiteral("混合物の規格「%1」の%2").arg(key, why));
    return true;
}

void TKongoukikaku::SaveToXML(QDomElement Node)
{
    for (auto &row : kikaku.KIkakuti3)
        for (auto &cell : row)
            if (cell.isEmpty())
                cell = QStringLiteral("-");
    AddChildText(Node, QStringLiteral("規格名"), kikaku.KikakuName.str());
    QDomElement criteria = GetOrAddChild(GetOrAddChild(Node, QStringLiteral("規格値")), QStringLiteral("骨材規格"));
    for (int kind = 0; kind < 2; ++kind) {
        QDomElement aggregate = GetOrAddChild(criteria, kAggregateKinds[kind]);
        for (int i = 0; i < 7; ++i)
            AddChildText(aggregate, kAggregateNames[i], kikaku.Kikakuti1[kind][i].str());
        AddChildText(aggregate, kClay, kikaku.KIkakuti3[kind][0].str());
        AddChildText(aggregate, kSoft, kikaku.KIkakuti3[kind][1].str());
    }
    QDomElement marshall = GetOrAddChild(criteria, QStringLiteral("マーシャル試験"));
    for (int i = 0; i < 7; ++i)
        AddChildText(marshall, kMarshallNames[i], kikaku.Kikakuti2[i].str());
}

void TKongoukikaku::LoadFromXML(QDomElement Node)
{
    kikaku.KikakuName = GetChildText(Node, QStringLiteral("規格名"));
    QDomElement criteria = GetOrAddChild(GetOrAddChild(Node, QStringLiteral("規格値")), QStringLiteral("骨材規格"));
    for (int kind = 0; kind < 2; ++kind) {
        const QDomElement aggregate = GetOrAddChild(criteria, kAggregateKinds[kind]);
        for (int i = 0; i < 7; ++i)
            kikaku.Kikakuti1[kind][i] = GetChildText(aggregate, kAggregateNames[i]);
        kikaku.KIkakuti3[kind][0] = GetChildText(aggregate, kClay);
        kikaku.KIkakuti3[kind][1] = GetChildText(aggregate, kSoft);
    }
    const QDomElement marshall = GetOrAddChild(criteria, QStringLiteral("マーシャル試験"));
    for (int i = 0; i < 7; ++i)
        kikaku.Kikakuti2[i] = GetChildText(marshall, kMarshallNames[i]);

    // Files of older releases lack these limits; the standard values stand in for them.
    fillIfEmpty(kikaku.Kikakuti1[0][6], "-", false);
    fillIfEmpty(kikaku.KIkakuti3[0][0], "_1.0", true);
    fillIfEmpty(kikaku.KIkakuti3[0][1], "-", false);
    fillIfEmpty(kikaku.Kikakuti1[1][6], "_10", true);
    fillIfEmpty(kikaku.KIkakuti3[1][0], "_0.25", true);
    fillIfEmpty(kikaku.KIkakuti3[1][1], "_5.0", true);
}

namespace {
std::unique_ptr<TKongoukikaku> &kongouInstance()
{
    static std::unique_ptr<TKongoukikaku> instance;
    return instance;
}
} // namespace

TKongoukikaku &Kongoukikaku()
{
    if (!kongouInstance())
        kongouInstance() = std::make_unique<TKongoukikaku>();
    return *kongouInstance();
}

void FreeKongoukikaku() { kongouInstance().reset(); }
