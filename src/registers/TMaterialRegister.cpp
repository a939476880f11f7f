#include "registers/TMaterialRegister.h"

#include <cstring>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "core/XmlNode.h"
#include "platform/Database.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/RegularFile.h"
#include "platform/StoredText.h"
#include "platform/XmlDocument.h"
#include "registers/KeyedRows.h"
#include "registers/MaterialFileName.h"
#include "registers/RegisterSaveNotice.h"

using platform::Query;
using platform::TDateTime;

namespace {

const QString kNoName = QStringLiteral("材料名を選択してください。");
const QString kNoDate = QStringLiteral("試験日を入力してください。");

// The whole day of a date-time value.
TDateTime wholeDay(TDateTime t) { return double(platform::Trunc(t)); }

QString dayText(TDateTime t) { return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), t); }

} // namespace

TMaterialRegister::TMaterialRegister(const TMaterialTableInfo &info, void *record, int recordSize)
    : info_(info), record_(record), recordSize_(recordSize)
{
    ensureTable();
}

TMaterialRegister::~TMaterialRegister() = default;

QByteArray TMaterialRegister::recordBytes() const
{
    return QByteArray(static_cast<const char *>(record_), recordSize_);
}

void TMaterialRegister::setRecordBytes(const QByteArray &bytes)
{
    std::memset(record_, 0, size_t(recordSize_));
    clearRecord();
    std::memcpy(record_, bytes.constData(), std::min<size_t>(size_t(bytes.size()), size_t(recordSize_)));
}

void TMaterialRegister::Clear() { clearRecord(); }

void TMaterialRegister::GetData(const QString &S, const QString &DStr) { getData(S, DStr, std::nullopt); }

void TMaterialRegister::PutData(const QString &S, const QString &DStr) { putData(S, DStr, true); }

void TMaterialRegister::PutData2(const QString &S, const QString &DStr) { putData(S, DStr, false); }

void TMaterialRegister::MakeList(QStringList &TS) { makeList(TS, std::nullopt); }

void TMaterialRegister::MakeZList(QStringList &TS) { makeZList(TS, std::nullopt); }

bool TMaterialRegister::DeleteOneData(const QString &S, const QString &DStr) { return deleteOneData(S, DStr, std::nullopt); }

bool TMaterialRegister::seekTest(Query &q, const QString &key, TDateTime day, std::optional<int> kind) const
{
    QString sql = QStringLiteral("select * from %1 where %2 and SHIKENBI=:B")
                      .arg(QLatin1String(info_.table), KeyedRowsWhere(QStringLiteral("ZAIRYONAME")));
    if (kind)
        sql += QStringLiteral(" and KUBUN=:C");
    q.setSql(sql);
    BindKeyedRows(q, key);
    q.setDateTime(QStringLiteral("B"), day);
    if (kind)
        q.setInteger(QStringLiteral("C"), *kind);
    q.open();
    return SeekKeyedRow(q, QStringLiteral("ZAIRYONAME"), key);
}

bool TMaterialRegister::HasTest(const QString &typedName, const QString &DStr, std::optional<int> Kind) const
{
    const QString S = keyOf(typedName);
    const TDateTime day = testDay(DStr);
    if (S.isEmpty())
        return false;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    const bool found = seekTest(db->Query, S, day, Kind);
    FreeDBConnection(db);
    return found;
}

void TMaterialRegister::getData(const QString &typedName, const QString &DStr, std::optional<int> kind)
{
    const QString S = keyOf(typedName);
    if (S.isEmpty() || DStr.isEmpty())
        return;
    const TDateTime day = testDay(DStr);
    beforeLookUp();

    auto db = CreateDBConnection(GetFileDBNameHaigou());
    Query &q = db->Query;
    if (!seekTest(q, S, day, kind)) {
        // The newest test of the material, of either kind.
        q.setSql(QStringLiteral("select * from %1 where %2 order by SHIKENBI DESC")
                     .arg(QLatin1String(info_.table), KeyedRowsWhere(QStringLiteral("ZAIRYONAME"))));
        BindKeyedRows(q, S);
        q.open();
        SeekKeyedRow(q, QStringLiteral("ZAIRYONAME"), S);
    }
    if (q.eof()) {
        whenNoRow();
        return;
    }

    // A blob of an older, shorter layout fills only its own length: the rest is the cleared record (with the row's
    // name and day), never what the previous material left there.
    const QByteArray blob = q.fieldBlob(QStringLiteral("DATA"));
    setRecordBytes(QByteArray());
    // What the database holds is read as it is held; a text longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    // A row an older program stored under the name with blanks around it is the record of the name.
    recordName() = keyOf(q.fieldString(QStringLiteral("ZAIRYONAME")));
    setRecordDate(wholeDay(q.fieldDateTime(QStringLiteral("SHIKENBI"))));
    std::memcpy(record_, blob.constData(), std::min<size_t>(size_t(blob.size()), size_t(recordSize_)));
    afterLoad(info_.columns == TMaterialTableInfo::Columns::RecycledAggregate ? q.fieldBlob(QStringLiteral("KIKAKU"))
                                                                              : QByteArray());
}

void TMaterialRegister::putData(const QString &S, const QString &DStr, bool showNotice)
{
    // The record is keyed by its name as stored, whatever path filled it (a window, a mix file, a converter): the
    // blanks at its ends, half-width or full-width, are no part of it, so " ASP1　" is the row of ASP1, never a
    // second one.
    recordName() = keyOf(recordName().str());
    if (info_.guard == TMaterialTableInfo::Guard::Record) {
        if (recordName().isEmpty())
            return platform::Dialogs::information(kNoName);
        if (recordDate() == 0)
            return platform::Dialogs::information(kNoDate);
    } else {
        if (S.isEmpty())
            return platform::Dialogs::information(kNoName);
        if (DStr.isEmpty())
            return platform::Dialogs::information(kNoDate);
    }
    // A name the code page or the record cannot hold would be stored as another material's name.
    if (!S.isEmpty())
        RequireStoredName(QStringLiteral("材料名"), keyOf(S), platform::ShortStr<32>::capacity);
    // A date text that is not a date is refused before anything is written.
    testDay(DStr);

    // The row is looked up and written under one key, the record's own name, test day (and kind), so that a store
    // never adds a second row of a key nor reports an update of nothing.
    const QString name = recordName().str();
    const TDateTime day = wholeDay(recordDate());
    const bool newAggregate = info_.columns == TMaterialTableInfo::Columns::NewAggregate;
    const QString table = QLatin1String(info_.table);

    if (showNotice)
        ShowRegisterSaveNotice();
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    Query &q = db->Query;
    const KeyedRowsFilter sameTest{newAggregate ? QStringLiteral("SHIKENBI=:B and KUBUN=:C") : QStringLiteral("SHIKENBI=:B"),
                                   [&](Query &q) {
                                       q.setDateTime(QStringLiteral("B"), day);
                                       if (newAggregate)
                                           q.setInteger(QStringLiteral("C"), recordKind());
                                   }};
    WriteRows(*db, table, [&] {
        // The test stored by an older program under the name with blanks around it is the one this store replaces.
        RekeyPaddedRows(q, table, QStringLiteral("ZAIRYONAME"), name, sameTest);
        const QString named = NamedRowWhere(QStringLiteral("ZAIRYONAME"));
        q.setSql(QStringLiteral("select ZAIRYONAME from %1 where %2 and %3").arg(table, named, sameTest.where));
        BindNamedRow(q, QStringLiteral("A"), name);
        sameTest.bind(q);
        q.open();
        const bool exists = !q.eof();

        switch (info_.columns) {
        case TMaterialTableInfo::Columns::Plain:
            q.setSql(exists ? QStringLiteral("update %1 set ZAIRYONAME=:A, SHIKENBI=:B, DATA=:C, KIKAKU=:D "
                                             "where %2 and SHIKENBI=:B").arg(table, named)
                            : QStringLiteral("insert into %1 (ZAIRYONAME,SHIKENBI,DATA,KIKAKU) values (:A,:B,:C,:D)").arg(table));
            q.setBlob(QStringLiteral("C"), recordBytes());
            q.setNull(QStringLiteral("D"));
            break;
        case TMaterialTableInfo::Columns::RecycledAggregate:
            q.setSql(exists ? QStringLiteral("update %1 set ZAIRYONAME=:A, SHIKENBI=:B,RYUDONAME=:C, DATA=:D, KIKAKU=:E "
                                             "where %2 and SHIKENBI=:B").arg(table, named)
                            : QStringLiteral("insert into %1 (ZAIRYONAME,SHIKENBI,RYUDONAME,DATA,KIKAKU) "
                                             "values (:A,:B,:C,:D,:E)").arg(table));
            q.setString(QStringLiteral("C"), ryudoName());
            q.setBlob(QStringLiteral("D"), recordBytes());
            q.setBlob(QStringLiteral("E"), kikakuBlob());
            break;
        case TMaterialTableInfo::Columns::NewAggregate:
            q.setSql(exists ? QStringLiteral("update %1 set ZAIRYONAME=:A, SHIKENBI=:B,RYUDONAME=:C, DATA=:D, KUBUN=:E "
                                             "where %2 and SHIKENBI=:B and KUBUN=:E").arg(table, named)
                            : QStringLiteral("insert into %1 (ZAIRYONAME,SHIKENBI,RYUDONAME,DATA,KUBUN) "
                                             "values (:A,:B,:C,:D,:E)").arg(table));
            q.setString(QStringLiteral("C"), ryudoName());
            q.setBlob(QStringLiteral("D"), recordBytes());
            q.setInteger(QStringLiteral("E"), recordKind());
            break;
        }
        BindNamedRow(q, QStringLiteral("A"), name);
        q.setDateTime(QStringLiteral("B"), day);
        q.execSql();
    });
}

void TMaterialRegister::makeList(QStringList &TS, std::optional<int> kind)
{
    TS.clear();
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    Query &q = db->Query;
    q.setSql(QStringLiteral("select * from %1").arg(QLatin1String(info_.table)) +
             (kind ? QStringLiteral(" where KUBUN=:A") : QString()));
    if (kind)
        q.setInteger(QStringLiteral("A"), *kind);
    for (q.open(); !q.eof(); q.next()) {
        const QString line = keyOf(q.fieldString(QStringLiteral("ZAIRYONAME"))) + QLatin1Char(':') +
                             dayText(q.fieldDateTime(QStringLiteral("SHIKENBI")));
        // A test stored twice, once by an older program under the name with blanks around it, is one test.
        if (!TS.contains(line))
            TS << line;
    }
}

void TMaterialRegister::makeZList(QStringList &TS, std::optional<int> kind)
{
    TS.clear();
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    Query &q = db->Query;
    q.setSql(QStringLiteral("select distinct ZAIRYONAME from %1").arg(QLatin1String(info_.table)) +
             (kind ? QStringLiteral(" where KUBUN=:A") : QString()));
    if (kind)
        q.setInteger(QStringLiteral("A"), *kind);
    q.open();
    TS = KeysOfRows(q, QStringLiteral("ZAIRYONAME"));
}

void TMaterialRegister::MakeDList(const QString &typedName, QStringList &TS)
{
    const QString S = keyOf(typedName);
    TS.clear();
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    Query &q = db->Query;
    if (S.isEmpty())
        return;
    q.setSql(QStringLiteral("select ZAIRYONAME, SHIKENBI from %1 where %2 ORDER BY SHIKENBI DESC")
                 .arg(QLatin1String(info_.table), KeyedRowsWhere(QStringLiteral("ZAIRYONAME"))));
    BindKeyedRows(q, S);
    for (q.open(); !q.eof(); q.next()) {
        const QString day = dayText(q.fieldDateTime(QStringLiteral("SHIKENBI")));
        if (IsNameOfKey(q.fieldString(QStringLiteral("ZAIRYONAME")), S) && !TS.contains(day))
            TS << day;
    }
}

bool TMaterialRegister::deleteOneData(const QString &typedName, const QString &DStr, std::optional<int> kind)
{
    const QString S = keyOf(typedName);
    if (S.isEmpty() || DStr.isEmpty())
        return false;
    const TDateTime day = testDay(DStr);
    return deleteRows(S, {QStringLiteral("SHIKENBI=:B") + (kind ? QStringLiteral(" and KUBUN=:C") : QString()),
                          [&](Query &q) {
                              q.setDateTime(QStringLiteral("B"), day);
                              if (kind)
                                  q.setInteger(QStringLiteral("C"), *kind);
                          }});
}

bool TMaterialRegister::deleteAllData(const QString &typedName, std::optional<int> kind)
{
    const QString S = keyOf(typedName);
    // An empty name would select the rows stored without a name; nothing is deleted then.
    if (S.isEmpty())
        return false;
    if (!kind)
        return deleteRows(S, {});
    return deleteRows(S, {QStringLiteral("KUBUN=:B"), [&](Query &q) { q.setInteger(QStringLiteral("B"), *kind); }});
}

bool TMaterialRegister::deleteRows(const QString &key, const KeyedRowsFilter &filter)
{
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    return DeleteKeyedRows(*db, QLatin1String(info_.table), QStringLiteral("ZAIRYONAME"), key, filter);
}

QString TMaterialRegister::keyOf(const QString &typedName) { return StoredNameOf(typedName); }

bool TMaterialRegister::hinkanZairyouCheck(const QString &typedName)
{
    const QString S = keyOf(typedName);
    auto db = CreateDBConnection(GetFileDBName());
    Query &q = db->Query;
    q.setSql(QStringLiteral("select SIRYOUMEI from SIRYOUMEIDB where %1").arg(KeyedRowsWhere(QStringLiteral("SIRYOUMEI"))));
    BindKeyedRows(q, S);
    q.open();
    return !SeekKeyedRow(q, QStringLiteral("SIRYOUMEI"), S);
}

void TMaterialRegister::xmlPutData(const QString &typedName)
{
    // The file is named as the record's row is keyed: the name as stored.
    const QString ZairyoName = keyOf(typedName);
    if (ZairyoName.isEmpty() || !info_.extension)
        return;
    const QString refusal = CheckMaterialFileName(ZairyoName);
    if (!refusal.isEmpty())
        return platform::Dialogs::warning(refusal);
    if (ReadSettingString(QStringLiteral("HaigoDataPath09FHaigou")).isEmpty() &&
        ReadSettingString(QStringLiteral("HaigoDataPath09")).isEmpty())
        return platform::Dialogs::warning(QStringLiteral("配合データの保存場所が設定されていません。"));

    const QString path = GetMixDataFolder() + ZairyoName + QLatin1String(info_.extension);
    // The file holds every test of the material: it is read, changed and written back. Another copy of the program
    // storing a test of the same material at once would write back what it read before this test was added, so the
    // whole turn runs under the serialisation of the register's rows, the file read afresh inside it.
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    WriteRows(*db, QLatin1String(info_.table), [&] {
        platform::XmlDocument doc(platform::XmlEncoding::Utf16);
        if (!platform::nothingAt(path))
            doc.loadOrThrow(path); // a file that is not XML stays as it was
        QDomElement root = doc.rootOrAdd(QString::fromUtf8(info_.rootElement));
        if (root.isNull())
            throw platform::XmlError(QStringLiteral("%1 は%2のファイルではありません。")
                                         .arg(path, QString::fromUtf8(info_.rootElement)));
        fillXml(root);
        doc.saveOrThrow(path);
    });
}

QDomElement TMaterialRegister::getOrAddChild(QDomElement &Node, const QString &Name)
{
    return GetOrAddChild(Node, Name);
}

QDomElement TMaterialRegister::addChildText(QDomElement &Node, const QString &Name, const QString &Value)
{
    return AddChildText(Node, Name, Value);
}

QDomElement TMaterialRegister::setChildText(QDomElement &Node, const QString &Name, const QString &Value)
{
    QDomElement child = GetOrAddChild(Node, Name);
    platform::xml::setText(child, Value);
    return child;
}

void TMaterialRegister::setMaterialElements(QDomElement &ND, const QString &name, const QString &printName,
                                            const QString &santi, const QString &nonyusya)
{
    setChildText(ND, QStringLiteral("データ名"), name);
    setChildText(ND, QStringLiteral("印刷名"), printName);
    setChildText(ND, QStringLiteral("産地"), santi);
    setChildText(ND, QStringLiteral("納入者"), nonyusya);
}

QDomElement TMaterialRegister::replaceTestElement(QDomElement &ND, const QString &DateText, bool last)
{
    const QString testName = QStringLiteral("試験値");
    const QString dateName = QStringLiteral("試験日");
    QDomElement match;
    for (QDomElement e = ND.firstChildElement(testName); !e.isNull(); e = e.nextSiblingElement(testName)) {
        const QDomElement date = platform::xml::child(e, dateName);
        if (!date.isNull() && platform::xml::text(date) == DateText) {
            match = e;
            if (!last)
                break;
        }
    }
    if (!match.isNull())
        ND.removeChild(match);
    QDomElement test = AddChildText(ND, testName, QString());
    AddChildText(test, dateName, DateText);
    return test;
}

TDateTime TMaterialRegister::testDay(const QString &DStr)
{
    if (!IsDateStr(DStr))
        throw MaterialDateError(QStringLiteral("'%1' は正しい日付ではありません。").arg(platform::Trim(DStr)));
    return StrToDateOrZero(DStr);
}

void TMaterialRegister::ensureTable()
{
    const QString table = QLatin1String(info_.table);
    dekiDm().CheckTableHaigou(table);
}

QString TMaterialRegister::dateText() { return dayText(recordDate()); }

void TMaterialRegister::fillPowderXml(QDomElement &ND, const PowderXml &x)
{
    QDomElement kikaku = getOrAddChild(ND, "規格値");
    QDomElement bands = getOrAddChild(kikaku, "粒度");
    for (int i : x.sieves)
        setChildText(bands, sieveElement(i), x.specBands[i]);
    for (size_t i = 0; i < x.items.size(); ++i)
        setChildText(kikaku, x.items[i], x.specItems[i]);

    QDomElement test = replaceTestElement(ND, dateText());
    QDomElement passing = addChildText(test, "粒度", QString());
    for (int i : x.sieves)
        addChildText(passing, sieveElement(i), x.testBands[i]);
    for (size_t i = 0; i < x.items.size(); ++i)
        addChildText(test, x.items[i], x.testItems[i]);
}

QString TMaterialRegister::sieveElement(int i) { return QStringLiteral("F") + GetFuruimeStr0(i); }
