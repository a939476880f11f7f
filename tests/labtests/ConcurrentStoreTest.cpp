// Two copies of the program storing into the same database files at once, as two PCs of a laboratory do: the
// embedded engine on local files, and the test's own Firebird server. Both copies store the same mix names (the
// race of a look-up followed by an insert) and new rows of the numbered registers (the race for a new number), as
// fast as they can, over several rounds. Afterwards no mix name is stored twice, no number is given out twice, and
// every write a copy reported as done is there with what it wrote; any other write was reported as failed. The
// copies are this test program started again for the same test, with the settings of the parent in the environment.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTextStream>
#include <QThread>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/TdekiDm.h"
#include "platform/Database.h"
#include "registers/THotBinHaigoritu.h"
#include "registers/TRyudoRange.h"
#include "registers/TTourokuSiryou.h"
#include "FirebirdServer.h"
#include "RecordTestSupport.h"

namespace {

constexpr char kCopyVariable[] = "KOBRANT_CONCURRENT_STORE_COPY";
constexpr int kRounds = 3;
constexpr int kWrites = 20; // of each kind, per copy and round

// The settings the copies share, passed to them one a line.
const QStringList kSharedSettings{QStringLiteral("qx09passdata"), QStringLiteral("HaigoDataPath09"),
                                  QStringLiteral("HaigoDataPath09FHaigou"), QStringLiteral("DBUserName"),
                                  QStringLiteral("DBPassword")};

bool waitFor(const QString &path)
{
    const QDeadlineTimer deadline(60000);
    while (!QFile::exists(path)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

void touch(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

// One copy's part: the writes of one round, each outcome on a line of its own: "STORED <kind> <key> <value>" or
// "REPORTED <kind> <key>".
void storeAsCopy(const QStringList &given)
{
    for (int i = 0; i < kSharedSettings.size(); ++i)
        WriteSettingString(kSharedSettings.at(i), given.value(i));
    const QString folder = given.value(5), role = given.value(6), round = given.value(7);
    TPrintHaigoritu &ph = PrintHaigoritu();
    touch(folder + QStringLiteral("/ready-") + role);
    ASSERT_TRUE(waitFor(folder + QStringLiteral("/go-") + round));

    QTextStream out(stdout);
    auto attempt = [&](const QString &kind, const QString &key, const std::function<QString()> &store) {
        try {
            const QString value = store();
            out << "STORED " << kind << ' ' << key << ' ' << value << '\n';
        } catch (const platform::DatabaseError &e) {
            out << "REPORTED " << kind << ' ' << key << '\n';
        }
        out.flush();
    };
    for (int i = 0; i < kWrites; ++i) {
        const QString mark = QStringLiteral("%1-%2-%3").arg(role, round).arg(i);
        const QString mix = QStringLiteral("混合物%1").arg(i); // the same names in both copies
        attempt(QStringLiteral("MIX"), mix, [&] {
            ph.PData.KongoubutuName = mark; // the row's name is mix, the record tells whose store it was
            if (!ph.PutData(mix))
                throw platform::DatabaseError(QStringLiteral("not stored"));
            return mark;
        });
        attempt(QStringLiteral("SAMPLE"), QStringLiteral("試料") + mark, [&] {
            TTourokuSiryou s;
            s.Siryoumei = QStringLiteral("試料") + mark;
            s.Kubunmei = QStringLiteral("新規骨材");
            s.PutData();
            return QString::number(s.ID);
        });
        attempt(QStringLiteral("RANGE"), mark, [&] {
            TRyudoRange r;
            r.Clear();
            r.RData[0] = mark;
            r.PutData();
            return QString::number(r.ID());
        });
        attempt(QStringLiteral("HOTBIN"), mark, [&] {
            THotBinHaigoritu h;
            h.Clear();
            h.HData[0] = (role == QLatin1String("A") ? 1000 : 2000) + round.toInt() * 100 + i;
            h.PutData();
            return QString::number(h.ID());
        });
    }
}

// Every value of column of table, by key, for the checks; and the number of rows.
QMultiHash<QString, QString> column(const QString &path, const QString &sql)
{
    auto db = CreateDBConnection(path);
    db->Query.setSql(sql);
    db->Query.open();
    QMultiHash<QString, QString> values;
    for (; !db->Query.eof(); db->Query.next())
        values.insert(db->Query.fieldString(QStringLiteral("K")).trimmed(), db->Query.fieldString(QStringLiteral("V")));
    return values;
}

class ConcurrentStore : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        child = qEnvironmentVariable(kCopyVariable).split(QLatin1Char('\n'));
        if (!qEnvironmentVariableIsSet(kCopyVariable))
            child.clear();
    }
    void TearDown() override
    {
        RecordTest::TearDown();
        server.stop();
    }

    // Runs the rounds with two copies on the databases the settings name, and checks the tables after each.
    void runRounds()
    {
        dekiDm().CheckAll();
        dekiDm().CheckAllHaigou();
        const QString sync = testenv::makeFolder(QStringLiteral("sync"));
        QStringList settings;
        for (const QString &name : kSharedSettings)
            settings << ReadSettingString(name);
        const QString test = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                             QLatin1Char('.') +
                             QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(round);
            QList<QProcess *> copies;
            QStringList outputs;
            for (const QString &role : {QStringLiteral("A"), QStringLiteral("B")}) {
                auto *p = new QProcess;
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QString::fromLatin1(kCopyVariable),
                           (settings + QStringList{sync, role, QString::number(round)}).join(QLatin1Char('\n')));
                p->setProcessEnvironment(env);
                p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
                copies << p;
            }
            ASSERT_TRUE(waitFor(sync + QStringLiteral("/ready-A")) && waitFor(sync + QStringLiteral("/ready-B")));
            touch(sync + QStringLiteral("/go-%1").arg(round));
            for (QProcess *p : copies) {
                EXPECT_TRUE(p->waitForFinished(240000));
                const QString output = QString::fromUtf8(p->readAllStandardOutput());
                EXPECT_EQ(p->exitCode(), 0) << output.toStdString() << p->readAllStandardError().toStdString();
                outputs << output;
                delete p;
            }
            QFile::remove(sync + QStringLiteral("/ready-A"));
            QFile::remove(sync + QStringLiteral("/ready-B"));
            checkTables(outputs);
        }
    }

    void checkTables(const QStringList &outputs)
    {
        const QString qc = GetFileDBName(), haigou = GetFileDBNameHaigou();
        const QMultiHash<QString, QString> mixes =
            column(haigou, QStringLiteral("select KONGOUBUTUNAME as K, '' as V from HAIGOUDATA"));
        const QMultiHash<QString, QString> samples =
            column(qc, QStringLiteral("select SIRYOUMEI as K, ID as V from SIRYOUMEIDB"));
        const QMultiHash<QString, QString> ranges = column(qc, QStringLiteral("select ID as K, R0 as V from RYUDORANGE"));
        const QMultiHash<QString, QString> hotbins =
            column(qc, QStringLiteral("select ID as K, D00 as V from HOTBINHAIGORITU"));
        // No mix name stored twice, no number given out twice.
        for (const auto *table : {&mixes, &ranges, &hotbins})
            EXPECT_EQ(QSet<QString>(table->keyBegin(), table->keyEnd()).size(), table->size());
        QSet<QString> sampleIds;
        for (const QString &id : samples)
            sampleIds.insert(id);
        EXPECT_EQ(sampleIds.size(), samples.size());

        // Every write was either stored (and is there) or reported.
        int lines = 0;
        for (const QString &output : outputs) {
            for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QStringList f = line.split(QLatin1Char(' '));
                if (f.value(0) != QLatin1String("STORED") && f.value(0) != QLatin1String("REPORTED"))
                    continue;
                ++lines;
                if (f.value(0) != QLatin1String("STORED"))
                    continue;
                const QString kind = f.value(1), key = f.value(2), value = f.value(3);
                if (kind == QLatin1String("MIX"))
                    EXPECT_TRUE(mixes.contains(key)) << line.toStdString();
                else if (kind == QLatin1String("SAMPLE"))
                    EXPECT_EQ(samples.values(key), QStringList{value}) << line.toStdString();
                else if (kind == QLatin1String("RANGE"))
                    EXPECT_EQ(ranges.values(value), QStringList{key}) << line.toStdString();
                else if (kind == QLatin1String("HOTBIN"))
                    EXPECT_EQ(hotbins.values(value).size(), 1) << line.toStdString();
            }
        }
        EXPECT_EQ(lines, 2 * 4 * kWrites);
    }

    QStringList child;
    FirebirdServer server;
};

} // namespace

TEST_F(ConcurrentStore, TwoCopiesOnTheSameLocalFiles)
{
    if (!child.isEmpty())
        return storeAsCopy(child);
    runRounds();
}

TEST_F(ConcurrentStore, TwoCopiesOnTheSameServer)
{
    if (!child.isEmpty())
        return storeAsCopy(child);
    const QString why = server.start(testenv::makeFolder(QStringLiteral("server")));
    if (!why.isEmpty())
        GTEST_SKIP() << "Firebird server unavailable here: " << why.toStdString();
    WriteSettingString(QStringLiteral("qx09passdata"), server.serverFolder());
    WriteSettingString(QStringLiteral("HaigoDataPath09"), server.serverFolder());
    WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), folder);
    WriteSettingString(QStringLiteral("DBUserName"), server.user());
    WriteSettingString(QStringLiteral("DBPassword"), server.password());
    runRounds();
}
