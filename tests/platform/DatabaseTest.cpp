#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <stdexcept>
#include <thread>

#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QFileInfo>

#include <firebird/Interface.h>

#include "platform/Cp932.h"
#include "platform/Database.h"
#include "platform/StoredText.h"
#include "support/HostileFiles.h"
#include "support/SaveFaults.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::DatabaseError;
using platform::Query;

namespace {

QString newDatabase(const QString &folder = QStringLiteral("db"))
{
    const QString path = testenv::makeFolder(folder) + QStringLiteral("/T.FDB");
    Database::create(path);
    Database db(path);
    Query q(db);
    q.setSql({QStringLiteral("Create Table T"), QStringLiteral("("), QStringLiteral("NAME VARCHAR(128),"),
              QStringLiteral("SDAY Timestamp,"), QStringLiteral("N INTEGER,"), QStringLiteral("F Float,"),
              QStringLiteral("DATA Blob Sub_Type 0"), QStringLiteral(");")});
    q.execSql();
    return path;
}

// The integer in column N of the first row of a statement on file.
qint64 scalar(const QString &file, const QString &sql)
{
    Database db(file);
    Query q(db);
    q.setSql(sql);
    q.open();
    return q.fieldInteger(QStringLiteral("N"));
}

qint64 connectionId(const QString &file)
{
    return scalar(file, QStringLiteral("select current_connection as N from rdb$database"));
}

} // namespace

TEST(Database, TextsAndALargeBlobComeBackByteForByte)
{
    Database db(newDatabase());
    // The characters a UTF8 connection would transliterate wrongly, in CP932: ① 0x8740, ～ 0x8160, － 0x817C.
    const QString text = QStringLiteral("①～－ 密粒度アスコン(13F) ｱｽｺﾝ");
    QByteArray blob(120 * 1024, '\0');
    for (int i = 0; i < blob.size(); ++i)
        blob[i] = char((i * 131 + i / 256) & 0xFF);
    {
        Query q(db);
        q.setSql(QStringLiteral("insert into T (NAME, SDAY, N, F, DATA) values (:A, :B, :C, :D, :E)"));
        q.setString(QStringLiteral("A"), text);
        q.setDateTime(QStringLiteral("B"), 45000.75);
        q.setInteger(QStringLiteral("C"), -7);
        q.setDouble(QStringLiteral("D"), 2.5);
        q.setBlob(QStringLiteral("E"), blob);
        q.execSql();
    }
    Query q(db);
    q.setSql({QStringLiteral("select NAME, SDAY, N, F, DATA, cast(NAME as varchar(128) character set octets) as RAW"),
              QStringLiteral("from T where NAME = :a and N = :C")});
    q.setString(QStringLiteral("A"), text);
    q.setInteger(QStringLiteral("c"), -7);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldString(QStringLiteral("name")), text);
    EXPECT_EQ(q.fieldBlob(QStringLiteral("RAW")), platform::cp932::encode(text));
    EXPECT_EQ(q.fieldBlob(QStringLiteral("RAW")).left(6), QByteArray("\x87\x40\x81\x60\x81\x7C", 6));
    EXPECT_DOUBLE_EQ(q.fieldDateTime(QStringLiteral("SDAY")), 45000.75);
    EXPECT_EQ(q.fieldInteger(QStringLiteral("N")), -7);
    EXPECT_DOUBLE_EQ(q.fieldDouble(QStringLiteral("F")), 2.5);
    EXPECT_EQ(q.fieldBlob(QStringLiteral("DATA")), blob);
    q.next();
    EXPECT_TRUE(q.eof());
}

// A text an insert or an update would store in a column that cannot hold it whole (longer than the column, a
// character CP932 lacks or holds only as another, a byte that starts no character, a control character no list
// holds) is refused before anything is written, naming the column; a list's tabs and line ends are stored.
TEST(Database, AColumnRefusesATextItCannotHoldWholeNamingIt)
{
    Database db(newDatabase());
    const QString fits(128, QChar(0x3042)); // 256 bytes: the whole column
    const struct {
        QString sql;
        QString text;
        QString refusal; // words of the refusal; empty when stored
    } cases[] = {
        {QStringLiteral("insert into T (N, NAME) values (1, :A)"), fits, {}},
        {QStringLiteral("insert into T (N, NAME) values (2, :A)"), fits + QStringLiteral("a"), QStringLiteral("「NAME」が長すぎます")},
        {QStringLiteral("insert into T (N, NAME) values (3, :A)"), QStringLiteral("A\u0001B"), QStringLiteral("制御文字")},
        {QStringLiteral("update T set NAME=:A where N=1"), QStringLiteral("A\u007fB"), QStringLiteral("「NAME」に制御文字")},
        {QStringLiteral("insert into T (N, NAME) values (4, :A)"), QStringLiteral("1\t2\t3\r\n"), {}}, // a list
        {QStringLiteral("insert into T (N, NAME) values (5, :A)"), QString(257, QLatin1Char('\t')), QStringLiteral("長すぎ")},
        {QStringLiteral("insert into T (N, NAME) values (6, :A)"), QStringLiteral("A😀"), QStringLiteral("保存できない文字")},
        // Stored as "～" and "\\" they would come back as other texts.
        {QStringLiteral("insert into T (N, NAME) values (7, :A)"), QStringLiteral("A〜B¥C"),
         QStringLiteral("「NAME」に保存できない文字があります: 「〜」（記録すると「～」） 「¥」")},
        // A byte a packed record kept that starts no character: the column takes whole characters only.
        {QStringLiteral("insert into T (N, NAME) values (8, :A)"), platform::cp932::decode(QByteArray("AB\x81", 3)),
         QStringLiteral("「NAME」に、文字として読めないバイト（0x81）")},
    };
    for (const auto &c : cases) {
        Query q(db);
        q.setSql(c.sql);
        q.setString(QStringLiteral("A"), c.text);
        QString refusal;
        try {
            q.execSql();
        } catch (const platform::StoredTextError &e) {
            refusal = e.message();
        }
        if (c.refusal.isEmpty())
            EXPECT_TRUE(refusal.isEmpty()) << c.sql.toStdString() << ": " << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.contains(c.refusal)) << c.sql.toStdString() << ": " << refusal.toStdString();
    }
    EXPECT_EQ(scalar(db.path(), QStringLiteral("select count(*) as N from T")), 2) << "only what fits is stored";
    Query q(db);
    q.setSql(QStringLiteral("select NAME from T where N = 1"));
    q.open();
    EXPECT_EQ(q.fieldString(QStringLiteral("NAME")), fits) << "the refused update left the row as it was";
}

TEST(Database, NullsAndRecordsRead)
{
    Database db(newDatabase());
    struct Rec {
        char a[10];
        int b;
    };
    Query q(db);
    q.setSql(QStringLiteral("insert into T (NAME, DATA) values (:A, :B)"));
    q.setNull(QStringLiteral("A"));
    q.setBlob(QStringLiteral("B"), QByteArray("abc"));
    q.execSql();
    q.setSql(QStringLiteral("select * from T"));
    q.open();
    ASSERT_EQ(q.rowCount(), 1);
    EXPECT_TRUE(q.fieldIsNull(QStringLiteral("NAME")));
    EXPECT_EQ(q.fieldString(QStringLiteral("NAME")), QString());
    EXPECT_EQ(q.fieldDateTime(QStringLiteral("SDAY")), 0.0);
    Rec r{};
    r.b = 42;
    EXPECT_FALSE(q.fieldRecord(QStringLiteral("DATA"), r)); // short blob: copied as far as it goes
    EXPECT_EQ(QByteArray(r.a, 3), QByteArray("abc"));
    EXPECT_EQ(r.b, 42);
}

TEST(Database, ParametersInsideQuotesAndCommentsAreText)
{
    Database db(newDatabase());
    Query q(db);
    q.setSql({QStringLiteral("insert into T (NAME) values (':X' || :A) -- :Y")});
    q.setString(QStringLiteral("A"), QStringLiteral("b"));
    q.execSql();
    q.setSql(QStringLiteral("select NAME from T where NAME = :A or NAME = :A"));
    q.setString(QStringLiteral("A"), QStringLiteral(":Xb"));
    q.open();
    ASSERT_EQ(q.rowCount(), 1);
    EXPECT_EQ(q.fieldString(QStringLiteral("NAME")), QStringLiteral(":Xb"));
}

TEST(Database, FailuresRaiseFirebirdsMessageAndRollBack)
{
    const QString path = newDatabase();
    Database db(path);
    Query q(db);

    q.setSql(QStringLiteral("select * from NOSUCHTABLE"));
    try {
        q.open();
        FAIL() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NOSUCHTABLE"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Table unknown"))) << e.message().toStdString();
    }

    q.setSql(QStringLiteral("insert into T (NAME) values (:A)"));
    EXPECT_THROW(q.execSql(), DatabaseError); // :A never set

    // A failing statement leaves nothing behind; the connection stays usable.
    q.setSql(QStringLiteral("insert into T (N) values (:A)"));
    q.setString(QStringLiteral("A"), QStringLiteral("not a number"));
    EXPECT_THROW(q.execSql(), DatabaseError);
    q.setSql(QStringLiteral("select count(*) as C from T"));
    q.open();
    EXPECT_EQ(q.fieldInteger(QStringLiteral("C")), 0);
    EXPECT_THROW(q.fieldString(QStringLiteral("NOFIELD")), DatabaseError);

    EXPECT_THROW(Database(path + QStringLiteral(".missing")).open(), DatabaseError);
}

TEST(Database, CreationFailuresAreReported)
{
    const QString path = newDatabase();
    try {
        Database::create(path); // exists already
        FAIL() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_THROW(Database::create(testenv::root() + QStringLiteral("/no/such/folder/X.FDB")), DatabaseError);
}

TEST(Database, PathsWithJapaneseAndQuotes)
{
    const QString folder = testenv::makeFolder(QStringLiteral("データ 2024's \"plant\""));
    const QString path = folder + QStringLiteral("/QX09.FDB");
    Database::create(path);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_GT(scalar(path, QStringLiteral("select count(*) as N from rdb$relations")), 0);
}

TEST(Database, OneAttachmentPerFileAndAccountIsKeptUntilDetachAll)
{
    const QString path = newDatabase();
    const QString other = newDatabase(QStringLiteral("other"));
    const qint64 first = connectionId(path);
    EXPECT_EQ(connectionId(path), first);
    {
        // Two at once share it too: a statement of one between two of the other sees what was committed.
        Database a(path), b(path);
        Query qa(a), qb(b);
        qa.setSql(QStringLiteral("insert into T (N) values (1)"));
        qa.execSql();
        qb.setSql(QStringLiteral("select count(*) as C from T"));
        qb.open();
        EXPECT_EQ(qb.fieldInteger(QStringLiteral("C")), 1);
    }
    EXPECT_EQ(connectionId(path), first);
    connectionId(other);
    EXPECT_EQ(Database::keptAttachments(), 2);

    Database::detachAll();
    EXPECT_EQ(Database::keptAttachments(), 0);
    EXPECT_NE(connectionId(path), first);
    EXPECT_EQ(scalar(path, QStringLiteral("select count(*) as N from mon$attachments where mon$system_flag = 0")), 1);
}

TEST(Database, AnAttachmentLostMeanwhileIsReplacedAtTheNextStatement)
{
    const QString path = newDatabase();
    const qint64 first = connectionId(path);
    {
        // Another attachment ends the kept one, as an administrator's shutdown or a restarted server would.
        Database admin(path, {QStringLiteral("SYSDBA"), QString()});
        Query kill(admin);
        kill.setSql(QStringLiteral("delete from mon$attachments where mon$attachment_id = :ID"));
        kill.setInteger(QStringLiteral("ID"), first);
        kill.execSql();
    }
    EXPECT_NE(connectionId(path), first);
}

// Start-up attaches in the background: the first statement takes that attachment over, one that failed leaves
// the statement to attach and report as always, and a missing file is never made or attached.
TEST(Database, AnAttachmentBegunInTheBackgroundIsTakenOverByTheFirstStatement)
{
    const QString path = newDatabase();
    Database::detachAll();
    Database::attachInBackground(path);
    Database::attachInBackground(path); // once per file and account
    EXPECT_EQ(Database::keptAttachments(), 1);
    const qint64 taken = connectionId(path);
    EXPECT_EQ(scalar(path, QStringLiteral("select count(*) as N from mon$attachments where mon$system_flag = 0")), 1);
    EXPECT_EQ(connectionId(path), taken);

    const QString missing = testenv::makeFolder(QStringLiteral("none")) + QStringLiteral("/QX09.FDB");
    Database::attachInBackground(missing);
    EXPECT_EQ(Database::keptAttachments(), 1);
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A file that is no database: the background attach fails quietly, the statement reports it.
    const QString broken = testenv::makeFolder(QStringLiteral("broken")) + QStringLiteral("/QX09.FDB");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(32768, 'x'));
    }
    Database::attachInBackground(broken);
    EXPECT_EQ(Database::keptAttachments(), 1);
    try {
        connectionId(broken);
        FAIL() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("開けませんでした"))) << e.message().toStdString();
    }
    Database::detachAll();
    EXPECT_EQ(Database::keptAttachments(), 0);
}

// The start's looks at a file's catalogue and its windows' first reads are read as the file is attached in the
// background; their rows serve the first statements of the same texts with the same parameter values in the same
// order. No statement may get rows older than a write made before it on the file, nor another statement's rows (nor
// those of its text with other values).
TEST(Database, SelectsReadAheadServeOnlyTheFirstStatementsAndNeverOutliveAWrite)
{
    const QString count = QStringLiteral("select count(*) as N from T");
    const QString names = QStringLiteral("select NAME as N from T order by NAME");
    const QString insert = QStringLiteral("insert into T (NAME) values ('b')");
    // Read ahead with X = "z".
    const QString others = QStringLiteral("select NAME as N from T where NAME <> :X order by NAME");
    struct Step {
        QString sql;
        QString rows;         // the column N of every row, joined by ","; none for the insert
        const char *x = "z"; // the value of :X where the statement has it
    };
    struct Case {
        const char *what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"in their order", {{count, QStringLiteral("1")}, {names, QStringLiteral("a")}}},
        {"a write first", {{insert, {}}, {count, QStringLiteral("2")}, {names, QStringLiteral("a,b")}}},
        {"a write between", {{count, QStringLiteral("1")}, {insert, {}}, {names, QStringLiteral("a,b")}}},
        {"the second first", {{names, QStringLiteral("a")}, {count, QStringLiteral("1")}, {names, QStringLiteral("a")}}},
        {"the first twice", {{count, QStringLiteral("1")}, {count, QStringLiteral("1")}, {names, QStringLiteral("a")}}},
        {"with the value read", {{count, QStringLiteral("1")}, {names, QStringLiteral("a")}, {others, QStringLiteral("a")}}},
        {"with another value",
         {{count, QStringLiteral("1")}, {names, QStringLiteral("a")}, {others, QString(), "a"}, {others, QStringLiteral("a")}}},
        {"a write before the one with a value",
         {{count, QStringLiteral("1")}, {names, QStringLiteral("a")}, {insert, {}}, {others, QStringLiteral("a,b")}}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = newDatabase(QStringLiteral("ahead%1").arg(++n));
        {
            Database db(path);
            Query q(db);
            q.setSql(QStringLiteral("insert into T (NAME) values ('a')"));
            q.execSql();
        }
        Database::detachAll();
        {
            Database db(path);
            Query withValue(db);
            withValue.setSql(others);
            withValue.setString(QStringLiteral("X"), QStringLiteral("z"));
            Database::attachInBackground(path, {}, {count, names, withValue});
        }
        for (const Step &step : c.steps) {
            Database db(path);
            Query q(db);
            q.setSql(step.sql);
            if (step.sql == others)
                q.setString(QStringLiteral("X"), QString::fromUtf8(step.x));
            if (step.sql == insert) {
                q.execSql();
                continue;
            }
            q.open();
            QStringList rows;
            for (; !q.eof(); q.next())
                rows << q.fieldString(QStringLiteral("N")).trimmed();
            EXPECT_EQ(rows.join(QLatin1Char(',')), step.rows) << step.sql.toStdString();
            EXPECT_EQ(q.fieldNames(), QStringList{QStringLiteral("N")});
        }
        Database::detachAll();
    }
}

namespace {

// The other program of the read-ahead test: the test program started again for that test, with the file in this
// variable. It updates T in a transaction of its own, says "begun" on its output, and commits when told "commit" on
// its input.
constexpr char kOtherProgram[] = "KOBRANT_TEST_OTHER_PROGRAM";

void playOtherProgram(const QString &path)
{
    Database db(path);
    db.inTransaction({QStringLiteral("T")}, [&] {
        Query q(db);
        q.setSql(QStringLiteral("update T set NAME = 'new'"));
        q.execSql();
        std::printf("begun\n");
        std::fflush(stdout);
        std::string told;
        std::getline(std::cin, told);
        ASSERT_EQ(told, "commit");
    });
    Database::detachAll();
    std::printf("committed\n");
    std::fflush(stdout);
}

class OtherProgram {
public:
    // Starts it on path and waits until its work has begun.
    explicit OtherProgram(const QString &path)
    {
        const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kOtherProgram), path);
        process_.setProcessEnvironment(env);
        process_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                                   QString::fromUtf8(test->name()))});
        begun_ = waitForLine("begun");
    }
    ~OtherProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    bool begun() const { return begun_; }
    // Tells it to commit and waits for its end: whether it committed and ended well.
    bool commit()
    {
        process_.write("commit\n");
        process_.closeWriteChannel();
        const bool committed = waitForLine("committed");
        return process_.waitForFinished(60000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0 && committed;
    }
    QString output() { return QString::fromLocal8Bit(said_ + process_.readAllStandardOutput() + process_.readAllStandardError()); }

private:
    bool waitForLine(const char *line)
    {
        const QByteArray wanted = QByteArray(line) + '\n';
        while (!said_.startsWith(wanted) && !said_.contains('\n' + wanted)) {
            if (!process_.waitForReadyRead(60000))
                return false;
            said_ += process_.readAllStandardOutput();
        }
        return true;
    }

    QProcess process_;
    QByteArray said_;
    bool begun_ = false;
};

} // namespace

// Rows read ahead as the file is attached never stand for a select that runs after another program committed a
// change to them: neither after a commit of work begun once they were read, nor after one of work that was under
// way (not yet committed) while they were read. The other program is a process of its own.
TEST(Database, SelectsReadAheadNeverReturnRowsOlderThanACommitOfAnotherProgram)
{
    if (qEnvironmentVariableIsSet(kOtherProgram))
        return playOtherProgram(qEnvironmentVariable(kOtherProgram));
    const QString names = QStringLiteral("select NAME as N from T order by NAME");
    const struct {
        const char *what;
        bool begunBefore; // the other program's work begins before the attach, and commits after the reads
    } cases[] = {{"work begun after the reads", false}, {"work under way while they were read", true}};
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = newDatabase(QStringLiteral("commit%1").arg(++n));
        {
            Database db(path);
            Query q(db);
            q.setSql(QStringLiteral("insert into T (NAME) values ('old')"));
            q.execSql();
        }
        Database::detachAll();
        std::optional<OtherProgram> other;
        if (c.begunBefore)
            other.emplace(path);
        Database::attachInBackground(path, {}, {names});
        ASSERT_EQ(Database::keptAttachments(), 1); // attached, and read ahead
        if (!c.begunBefore)
            other.emplace(path);
        ASSERT_TRUE(other->begun()) << other->output().toStdString();
        ASSERT_TRUE(other->commit()) << other->output().toStdString();

        Database db(path);
        Query q(db);
        q.setSql(names);
        q.open();
        EXPECT_EQ(q.fieldString(QStringLiteral("N")).trimmed(), QStringLiteral("new"));
        Database::detachAll();
    }
}

// Whatever stands under a database file's name other than a whole database is refused before the engine sees it
// (a link to itself used to crash the engine, a named pipe to hang it, a file cut short to fail only at the first
// missing page), with a message naming the file and what is wrong: every entry of the file readers' table and what
// only a database file meets. Nothing is made over it, the start-up's background attach leaves it, and it is left
// as it was.
TEST(Database, WhatIsNoWholeDatabaseIsRefusedBeforeTheEngineSeesIt)
{
    // A database of some size, so that half of it lacks pages in use.
    const QString whole = newDatabase(QStringLiteral("whole"));
    {
        Database db(whole);
        Query q(db);
        q.setSql(QStringLiteral("insert into T (DATA) values (:B)"));
        q.setBlob(QStringLiteral("B"), QByteArray(1 << 20, 'b'));
        q.execSql();
    }
    Database::detachAll();
    std::vector<hostile::Entry> entries = hostile::entries();
    for (const hostile::Entry &e : hostile::databaseEntries(whole))
        entries.push_back(e);
    int n = 0;
    for (const hostile::Entry &e : entries) {
        SCOPED_TRACE(e.what);
        const QString path = testenv::makeFolder(QStringLiteral("case%1").arg(++n)) + QStringLiteral("/QX09.FDB");
        e.make(path);
        const QByteArray before = hostile::snapshot(path);
        try {
            Database(path).open();
            FAIL() << "no error";
        } catch (const DatabaseError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("「%1」").arg(QDir::toNativeSeparators(path))))
                << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QStringLiteral("データベースのファイルを開けませんでした。")))
                << error.message().toStdString();
        }
        EXPECT_TRUE(Database::exists(path));
        EXPECT_FALSE(Database::createIfMissing(path));
        EXPECT_THROW(Database::create(path), DatabaseError);
        Database::attachInBackground(path);
        EXPECT_EQ(Database::keptAttachments(), 0);
        EXPECT_EQ(hostile::snapshot(path), before);
    }
    // The database-only entries say what is wrong with the file in their own words.
    for (const hostile::Entry &e : hostile::databaseEntries(whole)) {
        SCOPED_TRACE(e.what);
        const QString path = testenv::makeFolder(QStringLiteral("case%1").arg(++n)) + QStringLiteral("/QX09.FDB");
        e.make(path);
        try {
            Database(path).open();
            FAIL() << "no error";
        } catch (const DatabaseError &error) {
            EXPECT_TRUE(error.message().contains(e.phrase)) << error.message().toStdString();
        }
    }
    // The whole file itself opens.
    EXPECT_GT(scalar(whole, QStringLiteral("select count(*) as N from T")), 0);
}

// Several copies of the program that make the same missing database file at once: one makes it, the others find it
// made, and every one can use it at once; the file never stands half made under its name.
TEST(Database, OfCopiesMakingTheSameFileOneMakesItAndTheOthersUseIt)
{
    const QString path = testenv::makeFolder(QStringLiteral("db")) + QStringLiteral("/QX09.FDB");
    EXPECT_TRUE(Database::createIfMissing(path));
    EXPECT_FALSE(Database::createIfMissing(path));
    EXPECT_GT(scalar(path, QStringLiteral("select count(*) as N from rdb$relations")), 0);
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("QX09.FDB")});
}

TEST(Database, LocalAndServerPathsAreToldApart)
{
    EXPECT_FALSE(Database::isServerPath(QStringLiteral("/data/QX09.FDB")));
    EXPECT_FALSE(Database::isServerPath(QStringLiteral("relative/QX09.FDB")));
    EXPECT_TRUE(Database::isServerPath(QStringLiteral("localhost:/data/QX09.FDB")));
    EXPECT_TRUE(Database::isServerPath(QStringLiteral("server/3051:/data/QX09.FDB")));
    EXPECT_TRUE(Database::isServerPath(QStringLiteral("inet://server/data/QX09.FDB")));
    EXPECT_FALSE(Database::isServerPath(QStringLiteral("/home/lab/データ:2026/QX09.FDB")));
    EXPECT_FALSE(Database::isServerPath(QStringLiteral("/vm:/QX09.FDB")));

    const QString path = newDatabase();
    EXPECT_TRUE(Database::exists(path));
    EXPECT_FALSE(Database::exists(path + QStringLiteral(".missing")));
}

// A local folder whose path holds ":", by its own name or where a link on the way leads: the engine refuses such
// paths, so every way in refuses it first, saying that the ":" is why (never a network or a server), and nothing is
// made there.
TEST(Database, ALocalPathHoldingAColonIsRefusedForItsColon)
{
    const QString base = testenv::makeFolder(QStringLiteral("colon"));
    const QString colon = base + QStringLiteral("/データ:2026");
    QDir().mkpath(colon);
    ASSERT_TRUE(QFile::link(colon, base + QStringLiteral("/近道")));
    const QString made = newDatabase(QStringLiteral("colon/whole"));
    ASSERT_TRUE(QFile::copy(made, colon + QStringLiteral("/T.FDB")));
    Database::detachAll();
    const struct {
        QString path;
        QString named; // the place the message names
    } cases[] = {
        {colon + QStringLiteral("/T.FDB"), QStringLiteral("「%1」の名前に").arg(colon)},
        {base + QStringLiteral("/近道/T.FDB"), QStringLiteral("の行き先「%1」の名前に").arg(colon)},
        {colon + QStringLiteral("/NEW.FDB"), QStringLiteral("「%1」の名前に").arg(colon)},
    };
    const std::function<void(const QString &)> ways[] = {
        [](const QString &p) { Database::create(p); },
        [](const QString &p) { Database::createIfMissing(p); },
        [](const QString &p) {
            Database db(p);
            Query q(db);
            q.setSql(QStringLiteral("select 1 as N from rdb$database"));
            q.open();
        },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_FALSE(Database::isServerPath(c.path));
        EXPECT_TRUE(Database::localPathProblem(c.path).contains(c.named)) << Database::localPathProblem(c.path).toStdString();
        Database::attachInBackground(c.path);
        EXPECT_EQ(Database::keptAttachments(), 0);
        for (const auto &way : ways) {
            try {
                way(c.path);
                ADD_FAILURE() << "not refused";
            } catch (const DatabaseError &e) {
                EXPECT_TRUE(e.message().contains(c.named + QStringLiteral("「:」（コロン）が含まれている")))
                    << e.message().toStdString();
                EXPECT_FALSE(e.message().contains(QStringLiteral("ネットワーク")) ||
                             e.message().contains(QStringLiteral("サーバー")))
                    << e.message().toStdString();
            }
        }
    }
    EXPECT_EQ(QDir(colon).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("T.FDB")});
}

// Selects share one read-only read-committed transaction of the kept attachment (starting a transaction costs two
// synchronous page writes): they still see every commit made before them, by this program or another, and the
// schema changes, drops and detaching of the program go on as before.
TEST(Database, SelectsShareOneTransactionAndSeeEveryCommitBeforeThem)
{
    const QString path = newDatabase();
    const QString transactionSql = QStringLiteral("select current_transaction as N from rdb$database");
    const qint64 reading = scalar(path, transactionSql);
    EXPECT_EQ(scalar(path, transactionSql), reading);
    EXPECT_EQ(scalar(path, QStringLiteral("select count(*) as N from T")), 0);

    // A write runs in a transaction of its own and is seen at once.
    Database db(path);
    Query q(db);
    q.setSql(QStringLiteral("insert into T (N) values (6)"));
    q.execSql();
    EXPECT_EQ(scalar(path, QStringLiteral("select sum(N) as N from T")), 6);
    EXPECT_EQ(scalar(path, transactionSql), reading);

    // A column added after the table was read is read.
    q.setSql(QStringLiteral("alter table T add EXTRA integer"));
    q.execSql();
    q.setSql(QStringLiteral("update T set EXTRA = N * 2"));
    q.execSql();
    EXPECT_EQ(scalar(path, QStringLiteral("select sum(EXTRA) as N from T")), 12);
    // Once the event loop has run (the command has ended) nothing holds the table: it can be dropped.
    QCoreApplication::processEvents();
    q.setSql(QStringLiteral("drop table T"));
    q.execSql();
    EXPECT_THROW(scalar(path, QStringLiteral("select count(*) as N from T")), DatabaseError);
    // The next select, after the command and after a failed one, runs in a fresh transaction.
    EXPECT_NE(scalar(path, transactionSql), reading);

    // The open reading transaction does not keep the attachment from ending.
    Database::detachAll();
    EXPECT_EQ(Database::keptAttachments(), 0);
    EXPECT_EQ(scalar(path, QStringLiteral("select count(*) as N from mon$attachments where mon$system_flag = 0")), 1);
}

TEST(Database, ASelectSeesWhatAnotherAttachmentCommittedAfterTheLastOne)
{
    const QString path = newDatabase();
    EXPECT_EQ(scalar(path, QStringLiteral("select count(*) as N from T")), 0);
    // Another copy of the program (an attachment of its own) commits a row; the next select sees it.
    Database other(path, {QStringLiteral("SYSDBA"), QString()});
    Query insert(other);
    insert.setSql(QStringLiteral("insert into T (N) values (5)"));
    insert.execSql();
    EXPECT_EQ(scalar(path, QStringLiteral("select count(*) as N from T")), 1);
    Database::detachAll();
}

namespace {

// How many transactions the attachments of path other than the asking one hold open.
qint64 othersTransactions(const QString &path)
{
    Database watcher(path, {QStringLiteral("SYSDBA"), QString()}); // sees every attachment's transactions
    Query q(watcher);
    q.setSql({QStringLiteral("select count(*) as N from mon$transactions t"),
              QStringLiteral("join mon$attachments a on a.mon$attachment_id = t.mon$attachment_id"),
              QStringLiteral("where a.mon$system_flag = 0 and a.mon$attachment_id <> current_connection")});
    q.open();
    return q.fieldInteger(QStringLiteral("N"));
}

} // namespace

// A schema change ends the reading transactions first: after a select in the same command (no event loop between),
// on the same attachment and from another attachment of the program, it neither fails ("object in use") nor waits.
TEST(Database, ASchemaChangeAfterASelectInTheSameCommandGoesThrough)
{
    const QString path = newDatabase();
    EXPECT_EQ(scalar(path, QStringLiteral("select count(*) as N from T")), 0);
    {
        Database db(path);
        Query q(db);
        q.setSql(QStringLiteral("alter table T add EXTRA integer"));
        q.execSql();
    }
    EXPECT_EQ(scalar(path, QStringLiteral("select count(EXTRA) as N from T")), 0);
    {
        // Another attachment of the program (another account) drops the table the first one has just read.
        Database other(path, {QStringLiteral("SYSDBA"), QString()});
        Query q(other);
        q.setSql(QStringLiteral("drop table T"));
        q.execSql();
    }
    EXPECT_THROW(scalar(path, QStringLiteral("select count(*) as N from T")), DatabaseError);
    Database::detachAll();
}

// A select run on another thread has a transaction of its own, ended with it: nothing stays open behind the
// program's back, and the bookkeeping of the attachments holds with threads taking turns.
TEST(Database, StatementsOfAnotherThreadLeaveNoTransactionOpen)
{
    const QString path = newDatabase();
    std::vector<std::thread> threads;
    std::atomic<int> rows{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20; ++i) {
                Database db(path);
                Query q(db);
                q.setSql(QStringLiteral("insert into T (N) values (1)"));
                q.execSql();
                q.setSql(QStringLiteral("select count(*) as C from T"));
                q.open();
                rows += q.fieldInteger(QStringLiteral("C")) > 0 ? 1 : 0;
            }
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(rows.load(), 80);
    EXPECT_EQ(Database::keptAttachments(), 1);
    EXPECT_EQ(othersTransactions(path), 0);
    EXPECT_EQ(scalar(path, QStringLiteral("select count(*) as N from T")), 80);
    Database::detachAll();
}

namespace {

// Another program's writer, made with the client API directly (the program's own layer lets its threads take turns,
// so it cannot stand for another program): each named row of T is updated (N + 1) in a transaction of its own and
// held uncommitted; each such transaction commits once a statement of another attachment waits for that row, so
// the waiting statement meets an update conflict. The rest commit when the holder ends.
class RowHolder {
public:
    RowHolder(const QString &path, const QStringList &names)
    {
        std::promise<void> held;
        std::future<void> ready = held.get_future();
        thread_ = std::thread([this, path, names, held = std::move(held)]() mutable { run(path, names, held); });
        ready.wait();
    }
    ~RowHolder()
    {
        stop_ = true;
        thread_.join();
    }
    RowHolder(const RowHolder &) = delete;
    RowHolder &operator=(const RowHolder &) = delete;
    // The engine's text of a failure of the holder, "" without one.
    QString failure() const { return failure_; }

private:
    void run(const QString &path, const QStringList &names, std::promise<void> &held)
    {
        using namespace Firebird;
        IMaster *master = fb_get_master_interface();
        ThrowStatusWrapper status(master->getStatus());
        IAttachment *att = nullptr;
        std::vector<ITransaction *> open;
        bool told = false;
        try {
            IXpbBuilder *dpb = master->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
            dpb->insertString(&status, isc_dpb_user_name, "SYSDBA"); // sees the statements of every attachment
            dpb->insertString(&status, isc_dpb_config, "Providers=Engine12");
            dpb->insertTag(&status, isc_dpb_utf8_filename);
            att = master->getDispatcher()->attachDatabase(&status, path.toUtf8().constData(),
                                                          dpb->getBufferLength(&status), dpb->getBuffer(&status));
            dpb->dispose();
            for (const QString &name : names) {
                open.push_back(att->startTransaction(&status, 0, nullptr));
                const QByteArray sql = QStringLiteral("update T set N = N + 1 where NAME = '%1'").arg(name).toUtf8();
                att->execute(&status, open.back(), 0, sql.constData(), 3, nullptr, nullptr, nullptr, nullptr);
            }
            held.set_value();
            told = true;
            for (size_t i = 0; i < open.size(); ++i) {
                // A bounded number of looks; a statement that never comes leaves the rest to the end.
                for (int pass = 0; pass < 20000 && !stop_ && !waitedFor(status, att, names.at(qsizetype(i))); ++pass)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                open[i]->commit(&status);
                open[i] = nullptr;
            }
        } catch (const FbException &e) {
            char text[1024];
            master->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
            failure_ = QString::fromUtf8(text);
        }
        for (ITransaction *t : open) {
            try {
                if (t)
                    t->commit(&status);
            } catch (const FbException &) {
            }
        }
        try {
            if (att)
                att->detach(&status);
        } catch (const FbException &) {
        }
        status.dispose();
        if (!told)
            held.set_value();
    }

    // Whether a statement of another attachment that names the row is running (waiting for the row's lock).
    static bool waitedFor(Firebird::ThrowStatusWrapper &status, Firebird::IAttachment *att, const QString &name)
    {
        using namespace Firebird;
        const QByteArray sql = QStringLiteral("select cast(count(*) as integer) from mon$statements "
                                              "where mon$state = 1 and mon$attachment_id <> current_connection "
                                              "and mon$sql_text containing 'NAME = ''%1'''")
                                   .arg(name)
                                   .toUtf8();
        ITransaction *t = att->startTransaction(&status, 0, nullptr); // a fresh look at the monitoring tables
        IStatement *stmt = att->prepare(&status, t, 0, sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata *meta = stmt->getOutputMetadata(&status);
        std::vector<unsigned char> row(meta->getMessageLength(&status));
        IResultSet *rs = stmt->openCursor(&status, t, nullptr, nullptr, meta, 0);
        rs->fetchNext(&status, row.data());
        std::int32_t count = 0;
        std::memcpy(&count, row.data() + meta->getOffset(&status, 0), sizeof count);
        rs->close(&status);
        meta->release();
        stmt->free(&status);
        t->commit(&status);
        return count > 0;
    }

    std::thread thread_;
    std::atomic<bool> stop_{false};
    QString failure_;
};

} // namespace

// inTransaction: the work's statements are one transaction (a failure takes back all of it), they see its own
// writes, a nested call joins it, and a conflict (another program's transaction updating the same row, committed
// while the work waits for it) runs the work again; a conflict that stays is reported, never taken for success. A
// row refused for a key stored already is no conflict: reported at once, as such, without running the work again.
TEST(Database, WorkInOneTransactionIsAllOrNothingAndRunsAgainOnAConflict)
{
    const QString path = newDatabase();
    Database db(path);
    {
        Query q(db);
        q.setSql(QStringLiteral("alter table T add constraint UQ_T_NAME unique (NAME)"));
        q.execSql();
    }
    auto count = [&](const QString &name) {
        Query q(db);
        q.setSql(QStringLiteral("select count(*) as C from T where NAME = :A"));
        q.setString(QStringLiteral("A"), name);
        q.open();
        return q.fieldInteger(QStringLiteral("C"));
    };
    auto valueOf = [&](const QString &name) {
        return scalar(path, QStringLiteral("select N from T where NAME = '%1'").arg(name));
    };
    // All or nothing, and the work reads its own writes.
    EXPECT_THROW(db.inTransaction({QStringLiteral("T")}, [&] {
        Query q(db);
        q.setSql(QStringLiteral("insert into T (NAME) values ('a')"));
        q.execSql();
        EXPECT_EQ(count(QStringLiteral("a")), 1);
        db.inTransaction({QStringLiteral("T")}, [&] {
            q.setSql(QStringLiteral("insert into T (NAME) values ('b')"));
            q.execSql();
        });
        throw std::runtime_error("the user's command fails after the writes");
    }), std::runtime_error);
    EXPECT_EQ(count(QStringLiteral("a")) + count(QStringLiteral("b")), 0);

    constexpr int kHeld = 12; // more than the runs a persisting conflict is given
    for (int i = 0; i <= kHeld; ++i) {
        Query q(db);
        q.setSql(QStringLiteral("insert into T (NAME, N) values (:A, :B)"));
        q.setString(QStringLiteral("A"), i == 0 ? QStringLiteral("k") : QStringLiteral("p%1").arg(i));
        q.setInteger(QStringLiteral("B"), i == 0 ? 1 : 0);
        q.execSql();
    }

    // Another program updates the row the work updates and commits while the work waits for it: the work's update
    // conflicts, and the work runs again on the other's value.
    int runs = 0;
    {
        RowHolder other(path, {QStringLiteral("k")});
        db.inTransaction({}, [&] {
            ++runs;
            Query q(db);
            q.setSql(QStringLiteral("update T set N = N + 10 where NAME = 'k'"));
            q.execSql();
        });
        EXPECT_EQ(other.failure(), QString());
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(valueOf(QStringLiteral("k")), 12);

    // A conflict every time (each run updates a row another program holds): reported as such after a few runs,
    // nothing of the work stored.
    runs = 0;
    {
        QStringList rows;
        for (int i = 1; i <= kHeld; ++i)
            rows << QStringLiteral("p%1").arg(i);
        RowHolder other(path, rows);
        try {
            db.inTransaction({}, [&] {
                ++runs;
                Query q(db);
                q.setSql(QStringLiteral("update T set N = N + 10 where NAME = 'p%1'").arg(runs));
                q.execSql();
            });
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.conflict());
            EXPECT_GT(runs, 1);
            EXPECT_LT(runs, kHeld);
            EXPECT_TRUE(e.message().contains(QStringLiteral("同時に書き込んでいた"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("\n\n詳細: "))) << e.message().toStdString();
        }
        EXPECT_EQ(other.failure(), QString());
    }
    for (int i = 1; i <= kHeld; ++i)
        EXPECT_EQ(valueOf(QStringLiteral("p%1").arg(i)), 1) << i;

    // A row whose key is stored already: refused at once, said to exist, the work not run again.
    runs = 0;
    try {
        db.inTransaction({QStringLiteral("T")}, [&] {
            ++runs;
            Query q(db);
            q.setSql(QStringLiteral("insert into T (NAME, N) values ('k', 3)"));
            q.execSql();
        });
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_FALSE(e.conflict());
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(e.message().contains(QStringLiteral("同じ名前または番号のデータが既にある"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("同時に書き込んでいた"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("\n\n詳細: "))) << e.message().toStdString();
    }
    EXPECT_EQ(valueOf(QStringLiteral("k")), 12);
    Database::detachAll();
}

// Under a locale without UTF-8 (a program started by a script or a service) a folder with a Japanese name opens:
// the path goes to the engine said to be UTF-8. The test runs itself again as a child under LC_ALL=C.
TEST(Database, AFolderWithAJapaneseNameOpensUnderTheCLocale)
{
    const QByteArray given = qgetenv("KOBRANT_TEST_C_LOCALE_FOLDER");
    if (!given.isEmpty()) {
        const QString path = QString::fromUtf8(given) + QStringLiteral("/QX09.FDB");
        Database::create(path);
        Database db(path);
        Query q(db);
        q.setSql(QStringLiteral("create table T (N integer)"));
        q.execSql();
        q.setSql(QStringLiteral("insert into T (N) values (8)"));
        q.execSql();
        Database::detachAll();
        EXPECT_EQ(scalar(path, QStringLiteral("select N from T")), 8);
        Database::detachAll();
        return;
    }
    const QString folder = testenv::makeFolder(QStringLiteral("令和8年度")) + QStringLiteral("/第一プラント");
    ASSERT_TRUE(QDir().mkpath(folder));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANG"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("KOBRANT_TEST_C_LOCALE_FOLDER"), folder);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Database.AFolderWithAJapaneseNameOpensUnderTheCLocale")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/QX09.FDB")).isFile());
}

// Failures after the file was opened are said in Japanese, naming the file, with the engine's text after "詳細: ":
// a write the file system refuses (the file may grow no further, as on a full disk) and a damaged page.
TEST(Database, FailuresAfterOpeningAreSaidInJapanese)
{
    const QString path = newDatabase();
    const QString shown = QDir::toNativeSeparators(path);
    Database db(path);
    Query q(db);
    q.setSql(QStringLiteral("insert into T (NAME, N) values ('a', 1)"));
    q.execSql();

    {
        // The file may grow no further than it is: a row that needs new pages cannot be written.
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        limit.rlim_cur = rlim_t(QFileInfo(path).size());
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        QString message;
        try {
            for (int i = 0; i < 64 && message.isEmpty(); ++i) {
                q.setSql(QStringLiteral("insert into T (NAME, DATA) values ('big', :B)"));
                q.setBlob(QStringLiteral("B"), QByteArray(1 << 20, char('a' + i % 26)));
                q.execSql();
            }
        } catch (const DatabaseError &e) {
            message = e.message();
        }
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        EXPECT_TRUE(message.startsWith(QStringLiteral("データベース「%1」").arg(shown))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("書き込めませんでした"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("\n\n詳細: "))) << message.toStdString();
    }

    {
        // The table's pointer page overwritten.
        Query pages(db);
        pages.setSql({QStringLiteral("select p.rdb$page_number as N from rdb$pages p"),
                      QStringLiteral("join rdb$relations r on r.rdb$relation_id = p.rdb$relation_id"),
                      QStringLiteral("where r.rdb$relation_name = 'T' and p.rdb$page_type = 4")});
        pages.open();
        ASSERT_FALSE(pages.eof());
        const qint64 page = pages.fieldInteger(QStringLiteral("N"));
        Database::detachAll();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(page * 16384));
        file.write(QByteArray(16384, char(0x5A)));
        file.close();
        try {
            q.setSql(QStringLiteral("select count(*) as C from T"));
            q.open();
            FAIL() << "no error";
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("データベース「%1」が壊れている").arg(shown)))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("\n\n詳細: "))) << e.message().toStdString();
        }
        Database::detachAll();
    }
}

// The engine's configuration under a failing disk: the old firebird.conf stays byte-identical (an emptied one would
// start the engine keeping each file to one process), no temporary file is left, and the message names the file
// and the reason; once the disk is sound the new configuration is written.
TEST(DatabaseEngine, AFailingWriteOfTheConfigurationKeepsTheOldOneAndSaysWhy)
{
    const QString folder = testenv::makeFolder(QStringLiteral("エンジン"));
    const QString conf = folder + QStringLiteral("/firebird.conf");
    QString error;
    ASSERT_TRUE(Database::prepareEngineFolder(folder, "ServerMode = SuperClassic\n", &error)) << error.toStdString();
    int round = 0;
    for (const savefaults::Fault &fault : savefaults::all()) {
        SCOPED_TRACE(fault.what().toStdString());
        const QByteArray before = hostile::snapshot(conf);
        const QByteArray changed = "ServerMode = SuperClassic\n# " + QByteArray::number(++round) + "\n";
        error.clear();
        bool prepared = true;
        {
            const savefaults::Injected injected(fault);
            prepared = Database::prepareEngineFolder(folder, changed, &error);
            EXPECT_GE(injected.failures(), 1) << "the configuration is saved through the one save path";
        }
        EXPECT_FALSE(prepared);
        EXPECT_EQ(hostile::snapshot(conf), before);
        EXPECT_EQ(savefaults::temporaries(folder), QStringList());
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(conf))) << error.toStdString();
        EXPECT_TRUE(error.contains(fault.reason())) << error.toStdString();
        ASSERT_TRUE(Database::prepareEngineFolder(folder, changed, &error)) << error.toStdString();
        EXPECT_EQ(testenv::readFile(conf), changed);
    }
}

// The engine keeps a file open after it is removed, and goes on writing into it: a store after the data folder was
// removed, or the file replaced by another, under the running program would succeed on a file that is no more, and
// go with it. Every statement and every commit looks first whether the path still names the file the attachment
// opened: a store is refused with a message naming the file, nothing is stored, and the next statement takes what
// stands under the path then (says that nothing does, or uses the file put there).
TEST(Database, AStoreIntoAFileRemovedOrReplacedUnderTheProgramIsRefused)
{
    const QString made = newDatabase(QStringLiteral("made"));
    Database::detachAll();
    struct Case {
        const char *what;
        bool replace;       // another database put in its place, else the data folder removed
        bool inTransaction; // between the statements of a transaction and its commit, else between commands
    };
    for (const Case c : {Case{"folder removed between commands", false, false},
                         Case{"file replaced between commands", true, false},
                         Case{"folder removed before the commit", false, true},
                         Case{"file replaced before the commit", true, true}}) {
        SCOPED_TRACE(c.what);
        const QString folder = testenv::makeFolder(QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QString path = folder + QStringLiteral("/T.FDB"), other = testenv::root() + QStringLiteral("/other.FDB");
        ASSERT_TRUE(QFile::copy(made, path));
        QFile::remove(other);
        ASSERT_TRUE(QFile::copy(made, other));
        Database db(path);
        const auto store = [&db](const QString &name) {
            Query q(db);
            q.setSql(QStringLiteral("insert into T (NAME) values (:A)"));
            q.setString(QStringLiteral("A"), name);
            q.execSql();
        };
        store(QStringLiteral("before")); // attached, and kept
        const auto pullAway = [&] {
            if (c.replace)
                ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
            else
                ASSERT_TRUE(QDir(folder).removeRecursively());
        };
        QString refused;
        try {
            if (c.inTransaction) {
                db.inTransaction({QStringLiteral("T")}, [&] {
                    store(QStringLiteral("lost"));
                    pullAway();
                });
            } else {
                pullAway();
                store(QStringLiteral("lost"));
            }
        } catch (const DatabaseError &e) {
            refused = e.message();
        }
        EXPECT_TRUE(refused.startsWith(QStringLiteral("データベースのファイル「%1」").arg(QDir::toNativeSeparators(path))))
            << refused.toStdString();
        EXPECT_TRUE(refused.contains(c.replace ? QStringLiteral("別のファイルに置き換えられました")
                                               : QStringLiteral("削除されたか移動されました")))
            << refused.toStdString();
        EXPECT_TRUE(refused.contains(QStringLiteral("何も保存されていません"))) << refused.toStdString();
        // The next statement: on the file put in the place, which holds nothing of the refused store; or refused
        // for the missing file, as any statement on a missing file is.
        if (c.replace) {
            store(QStringLiteral("after"));
            EXPECT_EQ(scalar(path, QStringLiteral("select count(*) as N from T where NAME = 'lost'")), 0);
            EXPECT_EQ(scalar(path, QStringLiteral("select count(*) as N from T where NAME = 'after'")), 1);
        } else {
            EXPECT_THROW(store(QStringLiteral("after")), DatabaseError);
            EXPECT_FALSE(QFileInfo::exists(path));
        }
        Database::detachAll();
    }
}
