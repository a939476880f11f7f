#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>

#include <cstdio>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/DatabaseSetup.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "core/schema/HaigouSchema.h"
#include "core/schema/QualitySchema.h"
#include "support/OrdinaryAccount.h"
#include "support/ProgramCopies.h"
#include "platform/SystemErrorText.h"
#include "support/SaveFaults.h"
#include "support/TestEnvironment.h"

using platform::DatabaseError;

namespace {

// A column as the catalogue describes it, in the spelling of the CREATE texts.
struct CatalogueColumn {
    QString name;
    QString type;
    bool operator==(const CatalogueColumn &o) const = default;
};
void PrintTo(const CatalogueColumn &c, std::ostream *os) { *os << c.name.toStdString() << " " << c.type.toStdString(); }
using Catalogue = QMap<QString, QList<CatalogueColumn>>;

QString typeText(int type, int subType, int charLength, int charset)
{
    switch (type) {
    case 37: return QStringLiteral("VARCHAR(%1)").arg(charLength);
    case 35: return QStringLiteral("Timestamp");
    case 8: return QStringLiteral("INTEGER");
    case 10: return QStringLiteral("Float");
    case 261:
        return subType == 0 ? QStringLiteral("Blob Sub_Type 0")
                            : QStringLiteral("Blob Sub_Type %1 charset %2").arg(subType).arg(charset);
    default: return QStringLiteral("type %1").arg(type);
    }
}

// Every user table of the file with its columns in position order, read from the system tables.
Catalogue readCatalogue(const QString &path)
{
    platform::Database db(path);
    platform::Query q(db);
    q.setSql({QStringLiteral("select r.rdb$relation_name as T, rf.rdb$field_name as C, f.rdb$field_type as FT,"),
              QStringLiteral("  f.rdb$field_sub_type as ST, f.rdb$character_length as CL, f.rdb$character_set_id as CS"),
              QStringLiteral("from rdb$relations r"),
              QStringLiteral("left join rdb$relation_fields rf on rf.rdb$relation_name = r.rdb$relation_name"),
              QStringLiteral("left join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"),
              QStringLiteral("where r.rdb$system_flag = 0 and r.rdb$view_blr is null"),
              QStringLiteral("order by r.rdb$relation_name, rf.rdb$field_position")});
    q.open();
    Catalogue c;
    for (; !q.eof(); q.next()) {
        auto &cols = c[q.fieldString(QStringLiteral("T")).trimmed()];
        if (!q.fieldIsNull(QStringLiteral("C")))
            cols << CatalogueColumn{q.fieldString(QStringLiteral("C")).trimmed(),
                                    typeText(int(q.fieldInteger(QStringLiteral("FT"))), int(q.fieldInteger(QStringLiteral("ST"))),
                                             int(q.fieldInteger(QStringLiteral("CL"))), int(q.fieldInteger(QStringLiteral("CS"))))};
    }
    return c;
}

QList<CatalogueColumn> createdColumns(const schema::Table &t)
{
    QList<CatalogueColumn> cols;
    for (const schema::Column &c : t.columns) {
        QString type = QLatin1String(c.type);
        if (type == QLatin1String("Integer"))
            type = QStringLiteral("INTEGER");
        cols << CatalogueColumn{QLatin1String(c.name), type};
    }
    return cols;
}

void execOn(const QString &path, const QStringList &sql)
{
    platform::Database db(path);
    platform::Query q(db);
    q.setSql(sql);
    q.execSql();
}

class TdekiDmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    }

    // The start-up sequence for a missing quality-control database file.
    static void fullChecks()
    {
        dekiDm().CheckAll();
        dekiDm().CheckAllHaigou();
    }

    // Both database files without a table, as an older version made them (the program makes its files whole), for
    // the checks that bring such files up to the schema.
    static void emptyFiles(bool quality = true, bool haigou = true)
    {
        if (quality)
            platform::Database::create(GetFileDBName());
        if (haigou)
            platform::Database::create(GetFileDBNameHaigou());
    }

    QString folder;
};

} // namespace

TEST_F(TdekiDmTest, NewFilesHoldExactlyTheListedTablesAndRecheckingChangesNothing)
{
    fullChecks();
    ASSERT_TRUE(QFileInfo::exists(GetFileDBName()));
    ASSERT_TRUE(QFileInfo::exists(GetFileDBNameHaigou()));

    struct Case {
        QString path;
        std::span<const schema::Table> tables;
        QString (*slot)(int);
        int tableCount;
        QStringList neverCreated;
    };
    const Case cases[] = {
        {GetFileDBName(), schema::QualityTables(), TdekiDm::TableMei, 110,
         {"KOKYAKU", "INJIKOJI", "SD2", "INJIV", "INJIVA", "INJIVB", "HEITAN5"}},
        {GetFileDBNameHaigou(), schema::HaigouTables(), TdekiDm::TableMeiHaigou, 17, {"MRSSIMLEAB"}},
    };
    QList<Catalogue> before;
    for (const Case &c : cases) {
        const Catalogue cat = readCatalogue(c.path);
        before << cat;
        EXPECT_EQ(cat.size(), c.tableCount);
        for (int i = 0; i <= 150; ++i) {
            const QString name = c.slot(i);
            if (name.isEmpty())
                continue;
            ASSERT_TRUE(cat.contains(name)) << name.toStdString();
            QList<CatalogueColumn> expected = createdColumns(*schema::FindTable(c.tables, name));
            // The one column an upgrade list names beyond its CREATE text.
            if (name == QLatin1String("TSDEKIGATAKIKAKU"))
                expected << CatalogueColumn{QStringLiteral("ID"), QStringLiteral("INTEGER")};
            EXPECT_EQ(cat.value(name), expected) << name.toStdString();
        }
        for (const QString &absent : c.neverCreated)
            EXPECT_FALSE(cat.contains(absent)) << absent.toStdString();
    }

    // Spot checks of the types a new table gets where an upgrade would give another.
    const Catalogue &qc = before[0];
    auto typeOf = [&](const QString &t, const QString &c) {
        for (const CatalogueColumn &col : qc.value(t))
            if (col.name == c)
                return col.type;
        return QString();
    };
    EXPECT_EQ(typeOf("KOJI", "YOUSIKI"), "INTEGER");
    EXPECT_EQ(typeOf("KOBRANTTORIMATOME", "TANI"), "VARCHAR(16)");
    EXPECT_EQ(typeOf("TSDEKIGATAHAED", "KOUJIID"), "VARCHAR(32)");
    EXPECT_EQ(typeOf("TSROMENKEIKAKU", "DATA"), "Blob Sub_Type 0");
    EXPECT_EQ(qc.value("DEKIGATAHAED").size(), 33);
    EXPECT_EQ(qc.value("DEKIGATAHAED").last().name, "HIDUKE2");

    fullChecks();
    EXPECT_EQ(readCatalogue(cases[0].path), before[0]);
    EXPECT_EQ(readCatalogue(cases[1].path), before[1]);
}

TEST_F(TdekiDmTest, NewFilesAreDialect3WithPageSize16384AndSjisDefault)
{
    dekiDm().CheckFileDB();
    dekiDm().CheckFileDBHaigou();
    for (const QString &path : {GetFileDBName(), GetFileDBNameHaigou()}) {
        // Read by the command-line tool, independently of our own database layer.
        QProcess isql;
        isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), path});
        ASSERT_TRUE(isql.waitForStarted()) << "isql-fb missing";
        isql.write("show database;\nshow sql dialect;\nquit;\n");
        isql.closeWriteChannel();
        ASSERT_TRUE(isql.waitForFinished(30000));
        const QString out = QString::fromUtf8(isql.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QStringLiteral("PAGE_SIZE 16384"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("Owner: SYSDBA"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("Default Character set: SJIS_0208"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("database SQL dialect is: 3"))) << out.toStdString();
    }
}

// An older file lacks columns: the one-table check appends them in upgrade-list order with the upgrade's types.
TEST_F(TdekiDmTest, OlderTablesGainTheirMissingColumns)
{
    const QString blobText = QStringLiteral("Blob Sub_Type 1 charset 5"); // a blob column appended "CHARACTER SET SJIS_0208"
    struct Case {
        bool haigou;
        QString table;
        QStringList present; // the columns the older table has
        QList<CatalogueColumn> appended;
    };
    const Case cases[] = {
        {false, "HOJITU09",
         {"CODE", "KOUJIMEI", "KOUSYUMEI", "GOUZAIMEI", "PRINTMEI", "KUBUN", "SOKUTENMEI", "ENCYOU", "HUKUIN", "ENCYOU2",
          "HUKUIN2", "BAINDA", "ISIKO", "SIKENBI"},
         {{"MITUDO", "VARCHAR(32)"}, {"DATA", blobText}, {"SOKUTENMEI2", "VARCHAR(32)"}}},
        {false, "KOJI", {"CODE", "KOJIMEI", "TANTOUSYA", "HACYU", "UKEOI", "GOZAILIST"}, {{"YOUSIKI", "VARCHAR(128)"}}},
        {false, "TSROMENKEIKAKU", {"KOUJICODE", "KOUJIMEI"}, {{"DATA", "VARCHAR(8)"}}},
        {false, "TSTORIMATOME", {"KOUJICODE", "KOUJIMEI"}, {{"DATA", "VARCHAR(16)"}}},
        {false, "HEITAN5", {"KOUJICODE", "KOUSYUMEI", "SOKUTEIKI"}, {{"DATA", "VARCHAR(16)"}}},
        {false, "KOBRANTTORIMATOME", {"KOJIMEI", "KOUSYUMEI"}, {}}, // filled below
        {false, "TSDEKIGATAHAED", {"HAEDID", "KOUJIMEI"}, {}},
        {false, "HINKANPRINTOFFSETDATA", {"HOUKOU", "X", "Y"}, {{"DATA", "VARCHAR(255)"}, {"NAME", "VARCHAR(255)"}}},
        {false, "KOUKUMEI", {"KOUKU", "KOJIMEI"}, {{"SORTID", "INTEGER"}, {"KOUJIID", "VARCHAR(64)"}}},
        {false, "ENSHINASCYUSYUTUSIKEN",
         {"KOUJIID", "KOUJIMEI", "SIRYOUMEI", "PRINTMEI", "KUBUN", "SIKENBI", "DATA", "ASCHUGRID1_7", "ASCHUGRID0_7"},
         {{"F236", "VARCHAR(16)"}, {"F75", "VARCHAR(16)"}, {"ASCHUGRID2_7", "VARCHAR(16)"}}},
        {false, "ENSHINASCYUSYUTUSIKENHURUISIM", {"DATA"}, {{"NAME", "VARCHAR(128)"}}},
        {false, "COREMITUDOSIKEN", {"KOUJIID", "KOUJIMEI", "KOUSYUMEI", "KUBUN", "DATA"},
         {{"SIRYOUMEI", "VARCHAR(128)"}, {"KOUKUMEI", "VARCHAR(128)"}, {"SYANAIKIKAKU", "VARCHAR(32)"}}},
        {false, "GENBAMITUDOSIKENTIKAN", {"CODE", "KOUJIMEI", "KOUSYUMEI", "KUBUN", "DATA", "SOKUTEN"},
         {{"KIKAKUTI", "Float"}, {"KOUKUMEI", "VARCHAR(128)"}}},
        {false, "COREKIKAKUDATA", {"DATA"}, {{"NAME", "VARCHAR(16)"}}},
        {true, "REKISEIZAIHAIGOU", {"ZAIRYONAME", "SHIKENBI", "DATA"}, {{"KIKAKU", blobText}}},
        {true, "SAISEIKOTUZAIHAIGOU", {"ZAIRYONAME", "RYUDONAME", "DATA", "KIKAKU"}, {{"SHIKENBI", "Timestamp"}}},
        {true, "SINKOTUZAIHAIGOU", {"ZAIRYONAME", "SHIKENBI", "DATA"}, {{"RYUDONAME", "VARCHAR(128)"}, {"KUBUN", "INTEGER"}}},
    };
    emptyFiles();
    for (Case c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        if (c.table == QLatin1String("KOBRANTTORIMATOME")) {
            // Every column after the first two, TANI as the upgrade's VARCHAR(64).
            for (const schema::Column &col : schema::FindTable(schema::QualityTables(), c.table)->columns)
                if (!c.present.contains(QLatin1String(col.name)))
                    c.appended << CatalogueColumn{QLatin1String(col.name), col.name == std::string_view("TANI")
                                                                             ? QStringLiteral("VARCHAR(64)")
                                                                             : QLatin1String(col.type)};
        }
        if (c.table == QLatin1String("TSDEKIGATAHAED"))
            c.appended = {{"KOUJIID", "VARCHAR(16)"}, {"KOUSYUMEI", "VARCHAR(128)"}, {"KOUKUMEI", "VARCHAR(128)"},
                          {"SOKUTEIKOUMOKU", "VARCHAR(128)"}, {"DATA", blobText}};
        const QString path = c.haigou ? GetFileDBNameHaigou() : GetFileDBName();
        const schema::Table *t = schema::FindTable(c.haigou ? schema::HaigouTables() : schema::QualityTables(), c.table);
        ASSERT_TRUE(t);
        // The older table: the present columns with their CREATE types.
        QStringList sql{QStringLiteral("Create Table ") + c.table + QStringLiteral(" (")};
        QList<CatalogueColumn> expected;
        for (const QString &name : c.present)
            for (const schema::Column &col : t->columns)
                if (name == QLatin1String(col.name)) {
                    sql << (expected.isEmpty() ? QString() : QStringLiteral(",")) + name + QLatin1Char(' ') + QLatin1String(col.type);
                    expected << createdColumns(schema::Table{col.name, {&col, 1}, {}, 31});
                }
        sql << QStringLiteral(")");
        execOn(path, sql);

        if (c.haigou)
            dekiDm().CheckTablesHaigou({c.table});
        else
            dekiDm().CheckTables({c.table});
        expected << c.appended;
        EXPECT_EQ(readCatalogue(path).value(c.table), expected);
    }
    // HEITAN5 stands in no slot; the KOBRANTTORIMATOME case must have found columns to append.
    EXPECT_TRUE(readCatalogue(GetFileDBName()).contains(QStringLiteral("HEITAN5")));
}

TEST_F(TdekiDmTest, AppendedBlobColumnsStillHoldRecordsByteForByte)
{
    emptyFiles(false, true);
    execOn(GetFileDBNameHaigou(), {"Create Table REKISEIZAIHAIGOU (ZAIRYONAME VARCHAR(128), SHIKENBI Timestamp)"});
    dekiDm().GetTableListHaigou();
    dekiDm().CheckFieldAndMakeOneHaigou(QStringLiteral("REKISEIZAIHAIGOU")); // DATA and KIKAKU as text blobs

    QByteArray record(120 * 1024, '\0');
    for (int i = 0; i < record.size(); ++i)
        record[i] = char(i * 7 + 3); // every byte value, ill-formed Shift_JIS included
    const QString name = QStringLiteral("ストアス①～－");
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    db->Query.setSql(QStringLiteral("insert into REKISEIZAIHAIGOU (ZAIRYONAME, SHIKENBI, DATA, KIKAKU) values (:A, :B, :C, :D)"));
    db->Query.setString(QStringLiteral("A"), name);
    db->Query.setDateTime(QStringLiteral("B"), 45123);
    db->Query.setBlob(QStringLiteral("C"), record);
    db->Query.setBlob(QStringLiteral("D"), record.left(1000));
    db->Query.execSql();
    db->Query.setSql(QStringLiteral("select * from REKISEIZAIHAIGOU where ZAIRYONAME = :A"));
    db->Query.setString(QStringLiteral("A"), name);
    db->Query.open();
    ASSERT_FALSE(db->Query.eof());
    EXPECT_EQ(db->Query.fieldString(QStringLiteral("ZAIRYONAME")), name);
    EXPECT_EQ(db->Query.fieldBlob(QStringLiteral("DATA")), record);
    EXPECT_EQ(db->Query.fieldBlob(QStringLiteral("KIKAKU")), record.left(1000));
    FreeDBConnection(db);
}

TEST_F(TdekiDmTest, TableChecksCompareExactNamesAndMakeOnlyKnownTables)
{
    emptyFiles();
    execOn(GetFileDBName(), {"Create Table \"Plant\" (X INTEGER)"});
    dekiDm().GetTableList();
    dekiDm().CheckTableAndOneMake(QStringLiteral("PLANT")); // "Plant" is another table
    for (const QString &name : {QString(), QStringLiteral("plant"), QStringLiteral("NOSUCHTABLE")})
        dekiDm().MakeTable(name);
    dekiDm().MakeTableHaigou(QStringLiteral("PLANT"));
    // Tables in no slot are made only when asked by name, and whole.
    for (const char *name : {"KOKYAKU", "INJIKOJI", "SD2", "INJIV", "INJIVA", "INJIVB", "HEITAN5"}) {
        dekiDm().MakeTable(QLatin1String(name));
        dekiDm().CheckFieldAndOneMake(QLatin1String(name));
    }
    dekiDm().MakeTableHaigou(QStringLiteral("MRSSIMLEAB"));

    const Catalogue qc = readCatalogue(GetFileDBName());
    EXPECT_EQ(QSet<QString>(qc.keyBegin(), qc.keyEnd()),
              (QSet<QString>{"Plant", "PLANT", "KOKYAKU", "INJIKOJI", "SD2", "INJIV", "INJIVA", "INJIVB", "HEITAN5"}));
    for (const char *name : {"PLANT", "KOKYAKU", "INJIVB", "HEITAN5"})
        EXPECT_EQ(qc.value(QLatin1String(name)), createdColumns(*schema::FindTable(schema::QualityTables(), QLatin1String(name))));
    const Catalogue mix = readCatalogue(GetFileDBNameHaigou());
    EXPECT_EQ(mix.keys(), QStringList{QStringLiteral("MRSSIMLEAB")});
}

TEST_F(TdekiDmTest, TableListsOfBothDatabases)
{
    EXPECT_EQ(TdekiDm::TableMei(0), "KOJI");
    EXPECT_EQ(TdekiDm::TableMei(113), "KAKUBINDATA");
    for (int i : {-1, 54, 57, 114, 150, 151})
        EXPECT_EQ(TdekiDm::TableMei(i), QString()) << i;
    EXPECT_EQ(TdekiDm::TableMeiHaigou(0), "REKISEIZAIHAIGOU");
    EXPECT_EQ(TdekiDm::TableMeiHaigou(19), "GHSIM");
    for (int i : {-1, 2, 5, 9, 20, 150})
        EXPECT_EQ(TdekiDm::TableMeiHaigou(i), QString()) << i;
    // Every table name is distinct and every upgrade code has a type.
    for (auto tables : {schema::QualityTables(), schema::HaigouTables()}) {
        QSet<QString> names;
        for (const schema::Table &t : tables) {
            EXPECT_FALSE(names.contains(QLatin1String(t.name))) << t.name;
            names << QLatin1String(t.name);
            EXPECT_LE(int(schema::UpgradeList(t).size()), t.upgradeSlots) << t.name;
            for (const schema::UpgradeColumn &u : schema::UpgradeList(t))
                EXPECT_FALSE(schema::ColumnTypeOfCode(QLatin1String(u.code)).isEmpty()) << t.name << " " << u.name;
        }
    }
    EXPECT_EQ(schema::QualityTables().size(), 117u);
    EXPECT_EQ(schema::HaigouTables().size(), 18u);
}

TEST_F(TdekiDmTest, TheFullColumnCheckOfTheMixDatabaseStopsAtSlot9)
{
    emptyFiles(false, true);
    execOn(GetFileDBNameHaigou(), {"Create Table HAIGOUDATA (KONGOUBUTUNAME VARCHAR(128))"});
    dekiDm().GetTableListHaigou();
    dekiDm().CheckTableAndMakeHaigou();
    dekiDm().CheckFieldAndMakeHaigou();
    EXPECT_EQ(readCatalogue(GetFileDBNameHaigou()).value("HAIGOUDATA").size(), 1);
    dekiDm().CheckFieldAndMakeOneHaigou(QStringLiteral("HAIGOUDATA"));
    EXPECT_EQ(readCatalogue(GetFileDBNameHaigou()).value("HAIGOUDATA").size(), 2);
}

TEST_F(TdekiDmTest, CreationIsReportedAndNeverReplacesAFile)
{
    // A folder that does not exist: the failure reaches the caller.
    WriteSettingString(QStringLiteral("qx09passdata"), folder + QStringLiteral("/missing"));
    EXPECT_THROW(dekiDm().CheckFileDB(), DatabaseError);

    // Looked for in an empty network folder, but the file is there at its own path: it is kept as it is.
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    dekiDm().CheckFileDB();
    execOn(GetFileDBName(), {"Create Table KEEP (X INTEGER)"});
    WriteSettingString(QStringLiteral("HaigoDataPath09F"), testenv::makeFolder(QStringLiteral("net")));
    dekiDm().CheckFileDB();
    EXPECT_TRUE(readCatalogue(GetFileDBName()).contains(QStringLiteral("KEEP")));
}

TEST_F(TdekiDmTest, AFailingStatementRaisesFirebirdsMessageAndFreesTheConnection)
{
    emptyFiles(true, false);
    dekiDm().GetTableList();
    // PLANT is missing, so the column check appends to a table that does not exist.
    try {
        dekiDm().CheckFieldAndOneMake(QStringLiteral("PLANT"));
        FAIL() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("PLANT"))) << e.message().toStdString();
    }
    // The failure leaves no attachment behind: the one the program keeps is the only one.
    platform::Database db(GetFileDBName(), DBLoginFromSettings());
    platform::Query q(db);
    q.setSql(QStringLiteral("select count(*) as N from mon$attachments where mon$system_flag = 0"));
    q.open();
    EXPECT_EQ(q.fieldInteger(QStringLiteral("N")), 1);

    // A file that is not a database.
    QFile junk(folder + QStringLiteral("/QX09.FDB"));
    platform::Database::detachAll();
    ASSERT_TRUE(junk.remove());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(40000, 'x'));
    junk.close();
    EXPECT_THROW(dekiDm().GetTableList(), DatabaseError);
}

// A database file that cannot be opened or made is said in Japanese wherever it is reached (the data module's
// creation, any operation's connection): the file, what is wrong with it or its folder and what to do, the engine's
// own text after it as detail. "Unwritable" for a test that may run as the super-user: a folder of the kernel's
// file system (/sys refuses new files to everyone) and a folder below a regular file.
TEST_F(TdekiDmTest, AFileThatCannotBeReachedIsSaidInJapanese)
{
    QFile note(folder + QStringLiteral("/メモ.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    struct Case {
        const char *what;
        QString qc;                              // qx09passdata
        bool create;                             // through CheckFileDB (else a query)
        QStringList says;                        // %1 the file, %2 the folder
    };
    const QString missing = folder + QStringLiteral("/無い フォルダ");
    const QString below = folder + QStringLiteral("/メモ.txt/品管");
    const QString empty = testenv::makeFolder(QStringLiteral("空"));
    const Case cases[] = {
        {"missing folder, made", missing, true,
         {QStringLiteral("データベースのファイル「%1」を作成できませんでした。"), QStringLiteral("フォルダ「%2」が見つかりません。")}},
        {"missing folder, opened", missing, false,
         {QStringLiteral("データベースのファイル「%1」を開けませんでした。"), QStringLiteral("フォルダ「%2」が見つかりません。")}},
        {"folder below a file", below, true, {QStringLiteral("メモ.txt」がフォルダではなくファイルです。")}},
        {"folder refusing new files", QStringLiteral("/sys/kernel"), true,
         {QStringLiteral("フォルダ「%2」にファイルを書き込めません。")}},
        {"file missing, opened", empty, false,
         {QStringLiteral("データベースのファイル「%1」を開けませんでした。ファイルがありません。")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteSettingString(QStringLiteral("qx09passdata"), c.qc);
        try {
            if (c.create) {
                dekiDm().CheckFileDB();
            } else {
                auto db = CreateDBConnection(GetFileDBName());
                db->Query.setSql(QStringLiteral("select 1 as N from rdb$database"));
                db->Query.open();
            }
            FAIL() << "no error";
        } catch (const DatabaseError &e) {
            const QString m = e.message();
            for (const QString &part : c.says)
                EXPECT_TRUE(m.contains(QString(part).replace(QStringLiteral("%1"), GetFileDBName())
                                           .replace(QStringLiteral("%2"), c.qc)))
                    << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("保存場所を設定し直してください。"))) << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("\n\n詳細: "))) << "the engine's text follows";
        }
        EXPECT_FALSE(QFileInfo::exists(missing));
        EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/メモ.txt")).isFile());
    }
}

TEST(SchemaTexts, CreateAndAlterStatementsReadAsTheSystemWritesThem)
{
    EXPECT_EQ(schema::CreateText(*schema::FindTable(schema::QualityTables(), QStringLiteral("GYOUSYA"))),
              (QStringList{"Create Table GYOUSYA", "(", "GYOUSYANAME VARCHAR(128)", ");"}));
    EXPECT_EQ(schema::CreateText(*schema::FindTable(schema::HaigouTables(), QStringLiteral("HAIGOUDATA"))),
              (QStringList{"Create Table HAIGOUDATA", "(", "KONGOUBUTUNAME VARCHAR(128),", "DATA Blob Sub_Type 0", ");"}));
    struct Case {
        const char *column, *code, *line;
    };
    const Case cases[] = {
        {"ZAIRYONAME", "128", "ZAIRYONAME VARCHAR(128) CHARACTER SET SJIS_0208"},
        {"DATA", "B", "DATA Blob Sub_Type 0 CHARACTER SET SJIS_0208"},
        {"KIKAKU", "BK", "KIKAKU Blob Sub_Type 0 CHARACTER SET SJIS_0208"},
        {"SHIKENBI", "T", "SHIKENBI Timestamp"},
        {"KUBUN", "I", "KUBUN INTEGER"},
        {"SOKUTEN", "F", "SOKUTEN Float"},
        {"X", "8", "X VARCHAR(8) CHARACTER SET SJIS_0208"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(schema::AlterText(QStringLiteral("T"), QLatin1String(c.column), schema::ColumnTypeOfCode(QLatin1String(c.code))),
                  (QStringList{"ALTER TABLE T ADD", QLatin1String(c.line)}));
    EXPECT_EQ(schema::ColumnTypeOfCode(QStringLiteral("b")), QString()); // codes are case-sensitive
}

namespace {

QStringList namesOf(const QString &path, const QString &sql)
{
    platform::Database db(path);
    platform::Query q(db);
    q.setSql(sql);
    q.open();
    QStringList names;
    for (; !q.eof(); q.next())
        names << q.fieldString(QStringLiteral("N")).trimmed();
    return names;
}

QStringList uniqueColumns(const QString &path, const QString &table)
{
    return namesOf(path, QStringLiteral("select trim(s.rdb$field_name) as N from rdb$indices i "
                                        "join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name "
                                        "where i.rdb$unique_flag = 1 and i.rdb$relation_name = '%1'")
                             .arg(table));
}

} // namespace

// A file from before the row keys: its numbered tables get a generator started past the highest number stored and
// their key columns a unique constraint; a table whose stored rows already hold a key twice is left as it is (the
// upgrade does not fail, nothing is deleted, the rows read as before); a second check changes nothing.
TEST_F(TdekiDmTest, AnOlderFileGainsItsRowKeysAndGeneratorsWithoutLosingARow)
{
    const QString qc = GetFileDBName();
    const QString haigou = GetFileDBNameHaigou();
    for (const QString &path : {qc, haigou})
        platform::Database::create(path);
    for (const char *table : {"SIRYOUMEIDB", "RYUDORANGE", "RYUDOKIKAKU"})
        execOn(qc, schema::CreateText(*schema::FindTable(schema::QualityTables(), QLatin1String(table))));
    execOn(haigou, schema::CreateText(*schema::FindTable(schema::HaigouTables(), QStringLiteral("HAIGOUDATA"))));
    execOn(qc, {QStringLiteral("insert into SIRYOUMEIDB (SIRYOUMEI, ID) values ('砕石6号', 7)")});
    execOn(qc, {QStringLiteral("insert into SIRYOUMEIDB (SIRYOUMEI, ID) values ('砕石7号', 3)")});
    execOn(qc, {QStringLiteral("insert into RYUDORANGE (ID, R0) values (4, 'a')")});
    execOn(qc, {QStringLiteral("insert into RYUDORANGE (ID, R0) values (4, 'b')")}); // stored twice by an older copy
    for (const char *name : {"密粒度(13)", "密粒度(13)", "細粒度(13)"})
        execOn(haigou, {QStringLiteral("insert into HAIGOUDATA (KONGOUBUTUNAME) values ('%1')").arg(QString::fromUtf8(name))});

    fullChecks();
    fullChecks();

    EXPECT_EQ(uniqueColumns(qc, QStringLiteral("SIRYOUMEIDB")).size(), 2); // ID and SIRYOUMEI
    EXPECT_TRUE(uniqueColumns(qc, QStringLiteral("RYUDORANGE")).isEmpty());
    EXPECT_TRUE(uniqueColumns(haigou, QStringLiteral("HAIGOUDATA")).isEmpty());
    EXPECT_EQ(namesOf(qc, QStringLiteral("select count(*) as N from RYUDORANGE")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(namesOf(haigou, QStringLiteral("select count(*) as N from HAIGOUDATA")), QStringList{QStringLiteral("3")});
    // The next numbers: past 7 and past 4, and past nothing for an empty table.
    struct Case {
        const char *table;
        qint64 next;
    };
    for (const Case c : {Case{"SIRYOUMEIDB", 8}, Case{"RYUDORANGE", 5}, Case{"RYUDOKIKAKU", 1}}) {
        auto db = CreateDBConnection(qc);
        qint64 id = 0;
        WriteRows(*db, QLatin1String(c.table), [&] { id = NewRowID(*db, QLatin1String(c.table)); });
        EXPECT_EQ(id, c.next) << c.table;
    }
}

// A copy of the quality-control file put in place of the mix-design file (or the other way round) is refused with
// a message naming it, before a table is made in it.
TEST_F(TdekiDmTest, AFileOfTheOtherDatabaseIsRefused)
{
    dekiDm().CheckAll();
    platform::Database::detachAll();
    ASSERT_TRUE(QFile::copy(GetFileDBName(), GetFileDBNameHaigou()));
    const QByteArray before = [&] {
        QFile f(GetFileDBNameHaigou());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    try {
        dekiDm().CheckAllHaigou();
        FAIL() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("データベースのファイル「%1」には品質管理のデータベースの表")
                                               .arg(QDir::toNativeSeparators(GetFileDBNameHaigou()))))
            << e.message().toStdString();
    }
    EXPECT_FALSE(namesOf(GetFileDBNameHaigou(), QStringLiteral("select trim(rdb$relation_name) as N from rdb$relations"))
                     .contains(QStringLiteral("HAIGOUDATA")));
    EXPECT_THROW(dekiDm().CheckTablesHaigou({QStringLiteral("HAIGOUDATA")}), DatabaseError);
    platform::Database::detachAll();
    QFile f(GetFileDBNameHaigou());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().size(), before.size());
}

namespace {

// Several copies of the program making the same tables, columns and files at the same moment, as the PCs of a
// laboratory do when they first start on a new shared folder or meet a table or column that one of them lacks.
struct RaceCase {
    int copies;
    const char *what; // "folder": both files of an empty folder and all their tables; "table": every table of
                      // both files made on demand, one at a time, as the windows and simulations make theirs at
                      // their first use; "columns": an older table gaining its missing columns
};

void PrintTo(const RaceCase &c, std::ostream *os) { *os << c.copies << " copies, " << c.what; }

class SchemaRace : public TdekiDmTest, public ::testing::WithParamInterface<RaceCase> {
protected:
    static constexpr char kOlderTable[] = "KOBRANTTORIMATOME";

    static QStringList namesOf(std::span<const schema::Table> tables)
    {
        QStringList names;
        for (const schema::Table &t : tables)
            names << QLatin1String(t.name);
        return names;
    }

    // What each copy does, as the program does it.
    static void make(const QString &what)
    {
        if (what == QLatin1String("folder")) {
            CreateDatabasesAndTables({});
        } else if (what == QLatin1String("table")) {
            dekiDm().CheckTables(namesOf(schema::QualityTables()));
            dekiDm().CheckTablesHaigou(namesOf(schema::HaigouTables()));
        } else {
            dekiDm().CheckTables({QLatin1String(kOlderTable)});
        }
    }

    // Both files of folder, as the race leaves them (or as they are before it).
    static void prepare(const QString &what)
    {
        if (what == QLatin1String("folder"))
            return;
        emptyFiles();
        if (what == QLatin1String("columns"))
            execOn(GetFileDBName(), {QStringLiteral("Create Table %1 (KOJIMEI VARCHAR(128), KOUSYUMEI VARCHAR(128))")
                                         .arg(QLatin1String(kOlderTable))});
        platform::Database::detachAll();
    }
};

} // namespace

// Every copy succeeds (the one that finds a table, column or file made by another meanwhile uses it), and the files
// hold what one copy alone would have made.
TEST_P(SchemaRace, EveryCopySucceedsAndTheFilesHoldWhatOneWouldMake)
{
    const RaceCase c = GetParam();
    const QString what = QLatin1String(c.what);
    if (programcopies::thisCopy()) {
        try {
            make(what);
            std::printf("MADE\n");
        } catch (const DatabaseError &e) {
            std::printf("FAILED %s\n", e.message().simplified().toUtf8().constData());
        }
        return;
    }
    // What one copy alone makes.
    const QString alone = testenv::makeFolder(QStringLiteral("alone"));
    WriteSettingString(QStringLiteral("qx09passdata"), alone);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), alone);
    prepare(what);
    make(what);
    const Catalogue quality = readCatalogue(GetFileDBName()), haigou = readCatalogue(GetFileDBNameHaigou());
    platform::Database::detachAll();

    const QString shared = testenv::makeFolder(QStringLiteral("shared"));
    WriteSettingString(QStringLiteral("qx09passdata"), shared);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), shared);
    prepare(what);
    QStringList roles;
    for (int i = 0; i < c.copies; ++i)
        roles << QString::number(i);
    for (const QString &output :
         programcopies::run(roles, {QStringLiteral("qx09passdata"), QStringLiteral("HaigoDataPath09")}))
        EXPECT_TRUE(output.contains(QStringLiteral("\nMADE\n"))) << output.toStdString();
    EXPECT_EQ(readCatalogue(GetFileDBName()), quality);
    EXPECT_EQ(readCatalogue(GetFileDBNameHaigou()), haigou);
    EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("HAIGOUQX09.FDB"), QStringLiteral("QX09.FDB")}));
}

INSTANTIATE_TEST_SUITE_P(Copies, SchemaRace,
                         ::testing::Values(RaceCase{2, "folder"}, RaceCase{4, "folder"}, RaceCase{2, "table"},
                                           RaceCase{4, "table"}, RaceCase{2, "columns"}, RaceCase{4, "columns"}),
                         [](const ::testing::TestParamInfo<RaceCase> &info) {
                             return std::string(info.param.what) + std::to_string(info.param.copies);
                         });

namespace {

// Everything in folder, hidden entries included, by name.
QStringList entriesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The start of the mix-design database, as OpenDatabases runs it: the file made when missing, its kind confirmed,
// what it lacks made; returns the line said.
QString startHaigou()
{
    dekiDm().CheckFileDBHaigou();
    dekiDm().GetTableListHaigou();
    return dekiDm().CheckWholeHaigou();
}

// Whether the mix-design file at path holds exactly the tables and columns of a new one.
void expectWholeHaigou(const QString &path)
{
    const Catalogue cat = readCatalogue(path);
    int tables = 0;
    for (int i = 0; i <= 150; ++i)
        if (const schema::Table *t = schema::FindTable(schema::HaigouTables(), TdekiDm::TableMeiHaigou(i))) {
            ++tables;
            EXPECT_EQ(cat.value(QLatin1String(t->name)), createdColumns(*t)) << t->name;
        }
    EXPECT_EQ(cat.size(), tables);
}

// A table's own check is left out while the file under the path is the one the start checked whole in this run,
// through the attachment it checked it by; a file put in its place since (an older copy moved there, or copied over
// it in place as cp does, which keeps the file's number) gets the table it lacks at the table's check.
TEST_F(TdekiDmTest, TheTableCheckIsLeftOutOnlyForTheFileTheStartCheckedWhole)
{
    fullChecks();
    const QString haigou = GetFileDBNameHaigou();
    const QString older = folder + QStringLiteral("/older.FDB");
    const struct {
        const char *how;
        bool inPlace;
    } cases[] = {{"moved over it", false}, {"copied over it in place", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        platform::Database::detachAll();
        EXPECT_FALSE(dekiDm().WholeCheckedHaigou());
        EXPECT_EQ(startHaigou(), QString());
        EXPECT_TRUE(dekiDm().WholeCheckedHaigou());
        platform::Database::detachAll();
        QFile::remove(older);
        ASSERT_TRUE(QFile::copy(haigou, older));
        execOn(older, {QStringLiteral("drop table GHSIM")});
        platform::Database::detachAll();
        if (c.inPlace) {
            const auto inode = [&haigou] {
                struct stat st {};
                return ::stat(QFile::encodeName(haigou).constData(), &st) == 0 ? st.st_ino : ino_t(0);
            };
            const ino_t before = inode();
            QFile from(older), to(haigou);
            ASSERT_TRUE(from.open(QIODevice::ReadOnly));
            ASSERT_TRUE(to.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(to.write(from.readAll()), from.size());
            to.close();
            ASSERT_EQ(inode(), before); // the same file, other contents
        } else {
            ASSERT_EQ(std::rename(QFile::encodeName(older).constData(), QFile::encodeName(haigou).constData()), 0);
        }
        EXPECT_FALSE(dekiDm().WholeCheckedHaigou());
        dekiDm().CheckTableHaigou(QStringLiteral("GHSIM"));
        EXPECT_TRUE(readCatalogue(haigou).contains(QStringLiteral("GHSIM")));
    }
}

struct CutStage {
    const char *role;
    platform::Database::MakingStep step;
};
constexpr CutStage kCutStages[] = {{"made", platform::Database::MakingStep::Made},
                                   {"filled", platform::Database::MakingStep::Filled},
                                   {"written", platform::Database::MakingStep::Written}};

} // namespace

// The program killed while it makes a database file, at each stage of the making - the file made, its first tables
// made, the file whole before it takes its name: nothing stands under the name, and the next start makes the file
// whole and removes what the killed making left. A file an older version left under the name lacking a table and a
// column is completed at the next start, said in one line; a whole one is only read.
TEST_F(TdekiDmTest, AMakingCutShortAtAnyStageIsMadeWholeAtTheNextStart)
{
    if (const auto copy = programcopies::thisCopy()) {
        const QString folder = ReadSettingString(QStringLiteral("HaigoDataPath09")) + QLatin1Char('/') + copy->role;
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        for (const CutStage &stage : kCutStages)
            if (copy->role == QLatin1String(stage.role))
                platform::Database::setMakingPause([step = stage.step](platform::Database::MakingStep at, const QString &) {
                    if (at == step) {
                        std::fflush(stdout);
                        ::_exit(0); // killed: nothing of the making runs on
                    }
                });
        dekiDm().CheckFileDBHaigou();
        std::printf("NOT CUT\n");
        return;
    }
    const QString base = testenv::makeFolder(QStringLiteral("cut"));
    QStringList roles;
    for (const CutStage &stage : kCutStages) {
        roles << QLatin1String(stage.role);
        testenv::makeFolder(QStringLiteral("cut/") + QLatin1String(stage.role));
    }
    WriteSettingString(QStringLiteral("HaigoDataPath09"), base);
    // As a user of the program, with an engine folder of the test's own: what the engine leaves of a killed program
    // (its monitoring files) stays in the test's folder.
    QStringList folders{base};
    for (const QString &role : roles)
        folders << base + QLatin1Char('/') + role;
    const QString engine = testenv::root() + QStringLiteral("/engine");
    QStringList runAs = ordinaryaccount::runAs(engine, folders, {}, nullptr);
    if (runAs.isEmpty()) // no other account to be had: as this one
        runAs = {QStringLiteral("env"), QStringLiteral("KOBRANT_FIREBIRD_ROOT=") + engine};
    for (const QString &output : programcopies::run(roles, {QStringLiteral("HaigoDataPath09")}, 0, runAs))
        EXPECT_FALSE(output.contains(QStringLiteral("NOT CUT"))) << output.toStdString();
    // The first start makes its file for real; the others, whose making is the same, copy that one.
    const QString whole = testenv::root() + QStringLiteral("/whole.FDB");
    const auto unset = qScopeGuard([] { platform::Database::setCreationSource({}); });
    for (const QString &role : roles) {
        SCOPED_TRACE(role.toStdString());
        const QString folder = base + QLatin1Char('/') + role;
        const QStringList left = entriesIn(folder);
        EXPECT_FALSE(left.contains(QStringLiteral("HAIGOUQX09.FDB"))) << left.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(left.isEmpty()) << "the killed making left its hidden file";
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        EXPECT_EQ(startHaigou(), QString()); // made new, whole: nothing to say
        EXPECT_EQ(entriesIn(folder), QStringList{QStringLiteral("HAIGOUQX09.FDB")});
        expectWholeHaigou(GetFileDBNameHaigou());
        if (!QFileInfo::exists(whole)) {
            platform::Database::detachAll();
            ASSERT_TRUE(QFile::copy(GetFileDBNameHaigou(), whole));
            platform::Database::setCreationSource([whole](const QString &) { return whole; });
        }
    }

    // A file of an older version, lacking a table and a column.
    const QString older = testenv::makeFolder(QStringLiteral("older"));
    WriteSettingString(QStringLiteral("HaigoDataPath09"), older);
    ASSERT_TRUE(QFile::copy(whole, GetFileDBNameHaigou()));
    execOn(GetFileDBNameHaigou(), {QStringLiteral("drop table GHSIM")});
    execOn(GetFileDBNameHaigou(), {QStringLiteral("alter table REKISEIZAIHAIGOU drop KIKAKU")});
    EXPECT_EQ(startHaigou(), QStringLiteral("データベースのファイル「%1」に足りなかった表と項目（表 1、項目 1）を作成しました。")
                                 .arg(QDir::toNativeSeparators(GetFileDBNameHaigou())));
    EXPECT_EQ(startHaigou(), QString());
    EXPECT_EQ(readCatalogue(GetFileDBNameHaigou()).size(), 17);
}

// A disk that fills up while the tables of a new file are made: the making is said with the reason, nothing stands
// under the name and nothing of the making is left; once there is room, the next start makes the file whole. Skipped
// where the machine does not allow mounting a small file system.
TEST_F(TdekiDmTest, AMakingOnADiskThatFillsUpWhileItsTablesAreMadeIsMadeWholeOnceThereIsRoom)
{
    const QString disk = testenv::root() + QStringLiteral("/small-disk");
    savefaults::SmallDisk small(disk, 8192);
    if (!small.mounted())
        GTEST_SKIP() << "this machine does not allow mounting a small file system";
    // Room for a new file without tables (3.0 MB), not for its tables (3.8 MB the whole file).
    struct statvfs fs {};
    ASSERT_EQ(::statvfs(QFile::encodeName(disk).constData(), &fs), 0);
    const qint64 room = 3100 * 1024;
    {
        QFile filler(disk + QStringLiteral("/.filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const qint64 size = qint64(fs.f_bavail) * qint64(fs.f_frsize) - room;
        ASSERT_EQ(filler.write(QByteArray(int(size), 'f')), size);
    }
    WriteSettingString(QStringLiteral("HaigoDataPath09"), disk);
    bool made = false;
    platform::Database::setMakingPause([&made](platform::Database::MakingStep step, const QString &) {
        made = made || step == platform::Database::MakingStep::Made;
    });
    const auto unset = qScopeGuard([] { platform::Database::setMakingPause({}); });
    try {
        dekiDm().CheckFileDBHaigou();
        ADD_FAILURE() << "made on a full disk";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("「%1」").arg(QDir::toNativeSeparators(GetFileDBNameHaigou()))))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("ディスクの空き"))) << e.message().toStdString();
    }
    EXPECT_TRUE(made) << "the disk filled up before the tables were made";
    platform::Database::detachAll();
    EXPECT_EQ(entriesIn(disk), QStringList{QStringLiteral(".filler")}) << "nothing under the name, nothing left";

    ASSERT_TRUE(QFile::remove(disk + QStringLiteral("/.filler")));
    EXPECT_EQ(startHaigou(), QString());
    expectWholeHaigou(GetFileDBNameHaigou());
    EXPECT_EQ(entriesIn(disk), QStringList{QStringLiteral("HAIGOUQX09.FDB")});
    platform::Database::detachAll();
}
