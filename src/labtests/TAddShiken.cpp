/*
 * Keeps the records of three aggregate tests in database tables, one row per project, sample and
 * test day. The base class TAddShiken does the loading, saving, deleting and listing; a derived
 * test supplies its table, its record, an optional kind field and the summary columns that are
 * stored beside the record. The whole record goes into the DATA column as raw bytes, so its memory
 * layout is also the storage format. The head of the record holds the keys, which must be set
 * before GetData, PutData or DeleteShowData is called. Each test object enrols itself on
 * construction, and the accessors at the end return the newest one alive.
 */
#include "labtests/TAddShiken.h"

#include <QPointer>
#include <QTreeWidget>
#include <cmath>
#include <cstring>

#include "core/StoredName.h"
#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/OverwriteQuestion.h"
#include "core/NumberText.h"
#include "core/TdekiDm.h"
#include "labtests/AddShikenKeisan.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TKouji.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/StoredText.h"
#include "registers/KeyedRows.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TSimei.h"
#include "labtests/TestLookups.h"
#include "labtests/TestTable.h"

namespace {

// The newest living instance of each test class.
template <class T>
QList<QPointer<T>> &instances()
{
    // The template gives each test class a list of its own, created at the first call. A QPointer
    // turns null when its object is destroyed, so a leftover entry can be recognised.
    static QList<QPointer<T>> list;
    return list;
}

template <class T>
T *newest()
{
    auto &list = instances<T>();
    // Objects are appended as they are built, so the search from the end meets the newest first;
    // when that one goes, the one before it takes its place.
    for (int i = int(list.size()) - 1; i >= 0; --i)
        if (list.at(i))
            return list.at(i);
    return nullptr;
}

template <class T>
void enrol(T *object)
{
    instances<T>().append(object);
}

// Called from the destructors of the test classes, so that an object being taken down can no
// longer be handed out by newest.
template <class T>
void leave(T *object)
{
    instances<T>().removeAll(object);
}

const QString kKey = QStringLiteral("%1 and %2 and SIKENBI=:SIKENBI")
                         .arg(NamedRowWhere(QStringLiteral("KOUJIID"), QStringLiteral("KOUJIID")),
                              NamedRowWhere(QStringLiteral("SIRYOUMEI"), QStringLiteral("SIRYOUMEI")));
// Built from kKey, which must stay above it: constants of one source file are initialised in the
// order in which they are written.
const QString kByKey = QStringLiteral(" where ") + kKey;

// The project code and the sample name key a test as every register keys its records (StoredNameOf): the store,
// the find and the delete of a code typed with blanks at its ends meet the one row.
// The sample is bound as STORED and the code as CODE, the names its row stores, where those are not the keys
// themselves (StoredNameOfKey, StoredTestCode).
void bindKey(platform::Query &q, const TAddShikenHead &h, platform::TDateTime sikenbi, const StoredRowName &stored = {},
             const StoredRowName &code = {})
{
    // A null name means that the caller looked up no stored spelling; the key's own form is bound
    // then.
    BindNamedRow(q, QStringLiteral("KOUJIID"), code.isNull() ? StoredRowNameOf(StoredNameOf(h.KoujiID.str())) : code);
    BindNamedRow(q, QStringLiteral("SIRYOUMEI"), stored.isNull() ? StoredRowNameOf(StoredNameOf(h.Siryoumei.str())) : stored);
    q.setDateTime(QStringLiteral("SIKENBI"), sikenbi);
}

const QString kSample = QStringLiteral("SIRYOUMEI");

// The rows of the day (as stored, to the moment).
KeyedRowsFilter onDay(platform::TDateTime sikenbi)
{
    // The day is captured by copy, because the filter is returned and its binder runs after this
    // function has ended.
    return {QStringLiteral("SIKENBI=:KEYDAY"), [sikenbi](platform::Query &q) { q.setDateTime(QStringLiteral("KEYDAY"), sikenbi); }};
}

// The project code as the rows of the test of the head's keys on the day store it (StoredTestCode).
StoredRowName storedCode(platform::Query &q, const QString &table, const TAddShikenHead &h, platform::TDateTime sikenbi)
{
    return StoredTestCode(q, table, h.KoujiID.str(), h.Siryoumei.str(), onDay(sikenbi));
}

// The rows of the sample's key (a row an older program stored under " 6号砕石" is the record of "6号砕石",
// KeyedRows) on the day in the project as its rows store its code (CODE; the key's own without one).
KeyedRowsFilter projectAndDay(const TAddShikenHead &h, platform::TDateTime sikenbi, const StoredRowName &code = {})
{
    const StoredRowName bound = code.isNull() ? StoredRowNameOf(StoredNameOf(h.KoujiID.str())) : code;
    return {NamedRowWhere(QStringLiteral("KOUJIID"), QStringLiteral("KEYCODE")) + QStringLiteral(" and SIKENBI=:KEYDAY"),
            [bound, sikenbi](platform::Query &q) {
                BindNamedRow(q, QStringLiteral("KEYCODE"), bound);
                q.setDateTime(QStringLiteral("KEYDAY"), sikenbi);
            }};
}

} // namespace

// The constructor only keeps the pointers to record and kind and does not read through them, since
// the derived object that passes them is still being built. kubun may be null, as for
// TSuriheriShiken; load and PutData then leave the column KOTUZAIKUBUN out.
TAddShiken::TAddShiken(QObject *owner, const QString &table, TAddShikenHead *record, size_t size, int32_t *kubun,
                       QList<SummaryColumn> summary)
    : QObject(owner), kubun_(kubun), table_(table), head_(record), size_(size), summary_(std::move(summary))
{
    dekiDm().CheckTables({table_, QStringLiteral("KOJI"), QStringLiteral("SIRYOUMEIDB"), QStringLiteral("SIMEI")});
}

void TAddShiken::DataClear()
{
    // Wiping by memset requires a record of plain data without pointers or objects that own
    // memory. The day is set after it, as the wipe would zero it.
    std::memset(bytes(), 0, size_);
    head_->Sikenbi = platform::now();
}

// Fills print name, origin and kind from the sample register. A sample without a row there leaves
// the record as it was. The kind goes through SiryouKubun, because each test decides how its
// record holds it.
void TAddShiken::GetSiryouData()
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    if (OpenKeyedRow(q, QStringLiteral("SIRYOUMEIDB"), QStringLiteral("SIRYOUMEI"), head_->Siryoumei.str())) {
        const platform::ReadingStoredTexts reading; // the row as the database holds it
        head_->Printmei = q.fieldString(QStringLiteral("PRINTMEI"));
        head_->Santi = q.fieldString(QStringLiteral("SANTI"));
        SiryouKubun(q.fieldString(QStringLiteral("KUBUN")));
    }
    FreeDBConnection(db);
}

void TAddShiken::GetSikenbi(QStringList &SL)
{
    SL = TestDaysOfSample(table_, head_->Siryoumei.str(), head_->KoujiID.str());
}

void TAddShiken::GetSokuteisya(QStringList &SL) { Simei().MakeSokuteisyaList(SL); }

void TAddShiken::GetSiryoumei(QStringList &SL)
{
    SL.clear();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    // Each sample once, by its key.
    q.setSql(QStringLiteral("select SIRYOUMEI from SIRYOUMEIDB"));
    q.open();
    // The keys are collected before the next step opens the project's row on the same query, which
    // replaces this result. A project without a row adds nothing.
    SL = KeysOfRows(q, QStringLiteral("SIRYOUMEI"));
    if (OpenKeyedRow(q, QStringLiteral("KOJI"), QStringLiteral("CODE"), head_->KoujiID.str()))
        SL << GozaiListNames(q.fieldBlob(QStringLiteral("GOZAILIST")));
    FreeDBConnection(db);
}

// Names only the first thing missing, in the order project, sample, day: with sample and day both
// missing the text asks for the sample. With nothing missing the text is null.
QString TAddShiken::CreateMessageText(bool kouji, bool siryou, bool sikenbi)
{
    if (kouji)
        return QStringLiteral("工事名を選択してください。");
    if (siryou)
        return QStringLiteral("試料名を選択してください。");
    if (sikenbi)
        return QStringLiteral("試験日を選択してください。");
    return {};
}

// Runs a statement on the rows of the head's keys and the given day, and returns the connection
// whose Query holds the result. The verb must end in a blank, because the table name is joined on
// directly. The result may be used only as long as the returned connection lives.
std::unique_ptr<TDBConnection> TAddShiken::keyed(const QString &verb, platform::TDateTime sikenbi, bool select)
{
    auto db = CreateDBConnection(GetFileDBName());
    // The project code is a key as the sample name is: a test stored under the project " K1" is K1's.
    const StoredRowName code = storedCode(db->Query, table_, *head_, sikenbi);
    // The sample's stored spelling is searched among the rows of the project and day, so the
    // code's spelling has to be known first.
    const StoredRowName stored = StoredNameOfKey(db->Query, table_, kSample, StoredNameOf(head_->Siryoumei.str()),
                                                 projectAndDay(*head_, sikenbi, code));
    db->Query.setSql(verb + table_ + kByKey);
    bindKey(db->Query, *head_, sikenbi, stored, code);
    if (select)
        db->Query.open();
    else
        db->Query.execSql();
    return db;
}

// Replaces the whole record by the stored one. When no row matches, the record ends up empty, its
// keys included, with the current moment as its day.
void TAddShiken::load(platform::TDateTime sikenbi)
{
    auto db = keyed(QStringLiteral("select * from "), sikenbi, true);
    platform::Query &q = db->Query;
    if (q.eof()) {
        FreeDBConnection(db);
        DataClear();
        return;
    }
    std::memset(bytes(), 0, size_);
    // What the database holds is read as it is held; a text longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    head_->KoujiID = q.fieldString(QStringLiteral("KOUJIID"));
    head_->Koujimei = q.fieldString(QStringLiteral("KOUJIMEI"));
    head_->Siryoumei = StoredNameOf(q.fieldString(QStringLiteral("SIRYOUMEI"))); // the record of its key
    head_->Printmei = q.fieldString(QStringLiteral("PRINTMEI"));
    head_->Sikenbi = q.fieldDateTime(QStringLiteral("SIKENBI"));
    if (kubun_) {
        // The kind lies at an odd offset of the packed record: its bytes are copied, never read or written in place.
        const int32_t kubun = int32_t(q.fieldInteger(QStringLiteral("KOTUZAIKUBUN")));
        std::memcpy(kubun_, &kubun, sizeof kubun);
    }
    // The summary fields are named by the derived class; each is reached through its field
    // function, which returns a reference into the record.
    for (const SummaryColumn &c : summary_)
        c.field() = q.fieldString(c.column);
    const QByteArray blob = q.fieldBlob(QStringLiteral("DATA"));
    // The bytes are copied last, over what the columns have filled in. At most size_ bytes are
    // taken, and a shorter blob leaves the rest untouched: 300 stored bytes for a record of 400
    // replace the first 300, while the last 100 keep the column values or zeros.
    std::memcpy(bytes(), blob.constData(), std::min(size_, size_t(blob.size())));
    FreeDBConnection(db);
}

void TAddShiken::GetData() { load(head_->Sikenbi); }
void TAddShiken::GetSaisinData(platform::TDateTime Sikenbi) { load(Sikenbi); }

bool TAddShiken::exists(platform::TDateTime sikenbi)
{
    // The temporary connection lives until the end of the full expression, so its query is still
    // valid when eof is asked.
    return !keyed(QStringLiteral("select KOUJIID from "), sikenbi, true)->Query.eof();
}

bool TAddShiken::DeleteShowData()
{
    auto db = CreateDBConnection(GetFileDBName());
    // The stored spelling of the code is looked up first and goes into the filter, so a test that
    // load finds under a code with blanks is also found for deletion.
    const StoredRowName code = storedCode(db->Query, table_, *head_, head_->Sikenbi);
    return DeleteKeyedRows(*db, table_, kSample, StoredNameOf(head_->Siryoumei.str()),
                           projectAndDay(*head_, head_->Sikenbi, code));
}

void TAddShiken::MakeList(QTreeWidget &LV)
{
    LV.clear();
    // The empty condition takes the tests of all projects and samples in the table.
    const QList<TStoredTest> rows = StoredTests(table_, {}, QStringLiteral("KOUJIID,KOUJIMEI,SIRYOUMEI,SIKENBI"));
    if (LV.columnCount() < 5)
        LV.setColumnCount(5);
    // The item's constructor puts it into the list, which then owns it. The project name is looked
    // up from the code through GetKoujiToCode.
    for (const TStoredTest &r : rows)
        new QTreeWidgetItem(&LV, {r.code, GetKoujiToCode(r.code), r.sample, r.print, TestDayText(r.day)});
}

// Saves the record under its keys and returns whether it was stored. Missing keys and values that
// Impossible rejects are reported, and false comes back before the database is touched.
bool TAddShiken::PutData()
{
    const bool noKouji = head_->KoujiID.isEmpty() || head_->Koujimei.isEmpty();
    const bool noSiryou = head_->Siryoumei.isEmpty();
    // The constant is one millisecond in days (24 · 60 · 60 · 1000 = 86400000), so a date of zero
    // counts as not set without comparing floating-point numbers for equality.
    const bool noDate = std::abs(head_->Sikenbi) < 1.0 / 86400000.0;
    if (noKouji || noSiryou || noDate) {
        platform::Dialogs::information(CreateMessageText(noKouji, noSiryou, noDate));
        return false;
    }
    if (const QStringList why = Impossible(); !why.isEmpty()) {
        platform::Dialogs::warning(why.join(QLatin1Char('\n')) + QStringLiteral("\n入力を直すまで保存できません。"));
        return false;
    }
    // One list of columns feeds both statements and the binder below, with each parameter named
    // like its column. A column added here needs its value set in the binder too.
    QStringList columns{QStringLiteral("KOUJIMEI"), QStringLiteral("PRINTMEI")};
    if (kubun_)
        columns << QStringLiteral("KOTUZAIKUBUN");
    for (const SummaryColumn &c : summary_)
        columns << c.column;
    columns << QStringLiteral("DATA");
    QStringList sets;
    for (const QString &c : columns)
        sets << c + QStringLiteral("=:") + c;
    // The update sets only the columns that are not keys, such as KOUJIMEI=:KOUJIMEI; the keys
    // appear in its condition alone.
    const QString update = QStringLiteral("update %1 set %2").arg(table_, sets.join(QLatin1Char(','))) + kByKey;
    const QStringList all = QStringList{QStringLiteral("KOUJIID"), QStringLiteral("SIRYOUMEI"),
                                        QStringLiteral("SIKENBI")} + columns;
    // The first colon stands in the pattern and the separator brings the others: KOUJIID,
    // SIRYOUMEI and SIKENBI become :KOUJIID,:SIRYOUMEI,:SIKENBI.
    const QString insert = QStringLiteral("insert into %1 (%2) values (:%3)")
                               .arg(table_, all.join(QLatin1Char(',')), all.join(QStringLiteral(",:")));
    auto db = CreateDBConnection(GetFileDBName());
    const bool stored = PutRowAsked(
        *db, table_, kKey, {insert}, {update},
        [this](platform::Query &q) {
            // Bound without stored spellings, so the row is written under the cleaned keys and not
            // under a padded form that an older row may have.
            bindKey(q, *head_, head_->Sikenbi);
            q.setString(QStringLiteral("KOUJIMEI"), head_->Koujimei);
            q.setString(QStringLiteral("PRINTMEI"), head_->Printmei);
            if (kubun_) {
                int32_t kubun = 0;
                std::memcpy(&kubun, kubun_, sizeof kubun);
                q.setInteger(QStringLiteral("KOTUZAIKUBUN"), kubun);
            }
            for (const SummaryColumn &c : summary_)
                q.setString(c.column, c.field());
            // The blob has the full size of the record, and load copies it back byte by byte.
            // Moving, resizing or inserting a field changes how rows already stored are read.
            q.setBlob(QStringLiteral("DATA"), QByteArray(bytes(), int(size_)));
        },
        [] { return platform::Dialogs::yesNo(QStringLiteral("データを上書きしますか？")); }, ShowRegisterSaveNotice,
        [this](platform::Query &q) {
            // The code is brought to its key form before the sample name. projectAndDay gets no
            // stored code in the next call and binds the cleaned one, which would miss rows that
            // still carry the padded code.
            RekeyTestCode(q, table_, head_->KoujiID.str(), head_->Siryoumei.str(), onDay(head_->Sikenbi));
            RekeyPaddedRows(q, table_, kSample, StoredNameOf(head_->Siryoumei.str()), projectAndDay(*head_, head_->Sikenbi));
        });
    FreeDBConnection(db);
    return stored;
}

QString TAddShiken::GetKoujiToCode(const QString &Code) { return KoujiNameOfCode(Code); }

// --- the three tests ------------------------------------------------------------------------------------------------

TTanniYousekiShiken::TTanniYousekiShiken(QObject *owner)
    : TAddShiken(owner, QStringLiteral("TANNIYOUSEKISITSURYOU"), &Tanniyouseki, sizeof Tanniyouseki,
                 &Tanniyouseki.KotuzaiKubun,
                 {{QStringLiteral("ZEKKANMITUDO"), [this]() -> auto & { return Tanniyouseki.ZekkanMitudo; }},
                  {QStringLiteral("KYUSUIRITU"), [this]() -> auto & { return Tanniyouseki.Kyusuiritu; }},
                  {QStringLiteral("YOUSEKIHEIKINTI"), [this]() -> auto & { return Tanniyouseki.YousekiHeikinti; }},
                  {QStringLiteral("YOUSEKIHEIKINTISABUN"),
                   [this]() -> auto & { return Tanniyouseki.YousekiHeikintiSabun; }},
                  {QStringLiteral("ZISSEKIRITUHEIKINTI"),
                   [this]() -> auto & { return Tanniyouseki.ZissekirituHeikinti; }},
                  {QStringLiteral("ZISSEKIRITUHEIKINTISABUN"),
                   [this]() -> auto & { return Tanniyouseki.ZissekirituHeikintiSabun; }}})
{
    // Enrolled in the constructor's body, when the base class and the members are complete, so
    // newest does not hand out a half-built object.
    enrol(this);
}

TTanniYousekiShiken::~TTanniYousekiShiken() { leave(this); }

// A text that is no whole number gives kind 0.
void TTanniYousekiShiken::SiryouKubun(const QString &Kubun) { Tanniyouseki.KotuzaiKubun = StrToIntOrZero(Kubun); }

QStringList TTanniYousekiShiken::Impossible() const { return TanniYousekiImpossible(Tanniyouseki); }

// Collects the sample states, packing methods and moisture methods found in all stored tests, each
// text once and in the order met. The object's own record is then rebuilt from the database, so
// entries not yet saved do not outlast the call.
void TTanniYousekiShiken::GetSiryouSikenData(QStringList &States, QStringList &Packings, QStringList &Moistures)
{
    // Copies, because DataClear below wipes the fields they come from.
    const QString code = Tanniyouseki.KoujiID, sample = Tanniyouseki.Siryoumei;
    const platform::TDateTime day = Tanniyouseki.Sikenbi;
    States.clear();
    Packings.clear();
    Moistures.clear();
    // The blobs are read out first and the connection is given back before any of them is decoded.
    QList<QByteArray> blobs;
    {
        auto db = CreateDBConnection(GetFileDBName());
        platform::Query &q = db->Query;
        q.setSql(QStringLiteral("select DATA from TANNIYOUSEKISITSURYOU"));
        q.open();
        for (; !q.eof(); q.next())
            blobs << q.fieldBlob(QStringLiteral("DATA"));
        FreeDBConnection(db);
    }
    auto addOnce = [](QStringList &list, const QString &text) {
        if (!list.contains(text))
            list << text;
    };
    for (const QByteArray &blob : blobs) {
        // Zeroed for each row, so the fields beyond the end of a shorter blob read as empty and
        // not as values of the row before.
        TTanniyouseki row{};
        std::memcpy(&row, blob.constData(), std::min(sizeof row, size_t(blob.size())));
        addOnce(States, row.SiryouZyoutai);
        addOnce(Packings, row.SiryouTumekata);
        addOnce(Moistures, row.GansuirituSokutei);
    }
    DataClear();
    // Only a complete key can name a stored test. With a part missing the record stays cleared;
    // with a full key that has no row, GetData clears it again.
    if (!code.isEmpty() && !sample.isEmpty() && std::abs(day) >= 1.0 / 86400000.0) {
        Tanniyouseki.KoujiID = code;
        Tanniyouseki.Siryoumei = sample;
        Tanniyouseki.Sikenbi = day;
        GetData();
    }
}

// Lists the densities and absorptions of the sample's density tests to choose from, two lines per
// test day. Mitudo serves as the working object: its record is overwritten and holds the last day
// read when the function returns.
void TTanniYousekiShiken::MakeTaniMitsudo(QTreeWidget &LV, TMitudoKyusuiShiken &Mitudo)
{
    LV.clear();
    if (LV.columnCount() < 6)
        LV.setColumnCount(6);
    const QString code = Tanniyouseki.KoujiID, sample = Tanniyouseki.Siryoumei;
    Mitudo.Clear();
    Mitudo.MKData.CODE = code;
    Mitudo.MKData.fZairyoName = sample;
    QStringList days; // newest first
    Mitudo.GetHiduke(days);
    const QString kouji = GetKoujiToCode(code);
    for (const QString &date : days) {
        // Cleared for each day, so that nothing of the previous test remains; the keys therefore
        // have to be set again before GetData.
        Mitudo.Clear();
        Mitudo.MKData.CODE = code;
        Mitudo.MKData.fZairyoName = sample;
        Mitudo.MKData.fShikenbi = StrToDateOrZero(date);
        Mitudo.GetData();
        // The averages stand in measurement 2; the rows that hold them depend on the layout of the test's kind.
        const auto &avg = Mitudo.MKData.SikenData[1];
        const QString kind = Mitudo.MKData.Kotuzai;
        // The defaults are the coarse rows, and the fine kinds change only what differs: kind "1"
        // reads 8, 11 and 16, kind "2" reads 8, 12 and 17.
        int dry = 9, oven = 12, absorption = 16; // coarse ("0")
        if (kind == QLatin1String("1")) {
            dry = 8;
            oven = 11;
        } else if (kind == QLatin1String("2")) {
            dry = 8;
            absorption = 17;
        } else if (kind != QLatin1String("0")) {
            dry = oven = absorption = -1; // a kind no layout knows: no values to offer
        }
        // A negative row stands for no value and gives an empty text, so it never reaches the
        // array as an index.
        auto value = [&avg](int i) { return i < 0 ? QString() : QString(avg[i]); };
        // The first line offers the dry density together with the absorption, the second the oven
        // density alone; the unused columns stay empty.
        new QTreeWidgetItem(&LV, {code, kouji, date, value(dry), QString(), value(absorption)});
        new QTreeWidgetItem(&LV, {code, kouji, date, QString(), value(oven), QString()});
    }
}

TSuriheriShiken::TSuriheriShiken(QObject *owner)
    : TAddShiken(owner, QStringLiteral("SURIHERISIKEN"), &Suriheri, sizeof Suriheri, nullptr,
                 {{QStringLiteral("SIKENMAESIRYOUGOUKEI"), [this]() -> auto & { return Suriheri.SikenmaeSiryouGoukei; }},
                  {QStringLiteral("SURIHERIGENRYOU"), [this]() -> auto & { return Suriheri.SuriheriGenryou; }}})
{
    // This test has no kind field: its base was given a null pointer for it, so its table needs no
    // column KOTUZAIKUBUN.
    enrol(this);
}

TSuriheriShiken::~TSuriheriShiken() { leave(this); }

QStringList TSuriheriShiken::Impossible() const { return SuriheriImpossible(Suriheri); }

TAnteiseiShiken::TAnteiseiShiken(QObject *owner)
    : TAddShiken(owner, QStringLiteral("KOTUZAIANTEISEI"), &Anteisei, sizeof Anteisei, &Anteisei.KotuzaiKubun,
                 {{QStringLiteral("KOTUZAISONSITU"), [this]() -> auto & { return Anteisei.KotuzaiSonsitsu; }},
                  {QStringLiteral("GANSEKISONSITU"), [this]() -> auto & { return Anteisei.GansekiSonsitsu; }},
                  {QStringLiteral("SONSITUGOUKEI"), [this]() -> auto & { return Anteisei.SonsituGoukei; }},
                  {QStringLiteral("SAIKOTUSONSITU"), [this]() -> auto & { return Anteisei.SaikotuSonsitu; }}})
{
    enrol(this);
}

TAnteiseiShiken::~TAnteiseiShiken() { leave(this); }

QStringList TAnteiseiShiken::Impossible() const { return AnteiseiImpossible(Anteisei); }

// Null when no object of the class is alive, so callers have to check. The pointer should not be
// kept, because the object can go and a newer one can take its place.
TTanniYousekiShiken *TanniYousekiShiken() { return newest<TTanniYousekiShiken>(); }
TSuriheriShiken *SuriheriShiken() { return newest<TSuriheriShiken>(); }
TAnteiseiShiken *AnteiseiShiken() { return newest<TAnteiseiShiken>(); }
