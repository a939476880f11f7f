// Start-up cost of the schema checks on a pair of up-to-date database files, and the cost of the stores that other
// copies of the program may run at the same moment: one mix record, one new row of a numbered register, and one
// row of the sample list order stored by its key, beside the same look-up and write without taking turns.
#include <benchmark/benchmark.h>

#include <memory>

#include <QTemporaryDir>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/DatabaseSetup.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "platform/Database.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TTourokuSiryou.h"

namespace {

// Both files made and brought up to date once, in a temporary folder with temporary settings.
struct Files {
    QTemporaryDir dir;
    Files()
    {
        qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(dir.path() + QStringLiteral("/settings.json")));
        WriteSettingString(QStringLiteral("qx09passdata"), dir.path());
        WriteSettingString(QStringLiteral("HaigoDataPath09"), dir.path());
        runAll();
    }
    static void runAll()
    {
        dekiDm().CheckAll();
        dekiDm().CheckAllHaigou();
    }
};

Files &files()
{
    static Files f;
    return f;
}

// The full file, table and column checks of both databases, as start-up runs them, on the kept attachments.
void BM_FullChecksOfBothDatabases(benchmark::State &state)
{
    files();
    for (auto _ : state)
        Files::runAll();
}
BENCHMARK(BM_FullChecksOfBothDatabases)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same with every attachment made anew each time: what a first command on each file pays.
void BM_FullChecksOfBothDatabasesAttachingAnew(benchmark::State &state)
{
    files();
    for (auto _ : state) {
        platform::Database::detachAll();
        Files::runAll();
    }
}
BENCHMARK(BM_FullChecksOfBothDatabasesAttachingAnew)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The look at both files for what they lack of a whole one, which every start runs (TdekiDm::CheckWhole): one read
// of the catalogue's columns each when nothing is missing.
void BM_WholenessCheckOfBothDatabases(benchmark::State &state)
{
    files();
    for (auto _ : state) {
        dekiDm().CheckWhole();
        dekiDm().CheckWholeHaigou();
    }
}
BENCHMARK(BM_WholenessCheckOfBothDatabases)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What the start runs on both files before any window reaches them (OpenDatabases: the files, their kind, the look
// above).
void BM_OpenDatabasesAtStart(benchmark::State &state)
{
    files();
    for (auto _ : state)
        OpenDatabases();
}
BENCHMARK(BM_OpenDatabasesAtStart)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The check one table-owning object runs in its constructor.
void BM_OneTableCheck(benchmark::State &state)
{
    files();
    for (auto _ : state)
        dekiDm().CheckTables({QStringLiteral("PLANT")});
}
BENCHMARK(BM_OneTableCheck)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One store of a mix record (the whole record image as a blob) under a name already stored: the look-up and the
// update, as the mix's save runs it.
void BM_MixStore(benchmark::State &state)
{
    files();
    auto ph = std::make_unique<TPrintHaigoritu>();
    ph->PutData(QStringLiteral("密粒度アスコン(13)"));
    for (auto _ : state)
        ph->PutData(QStringLiteral("密粒度アスコン(13)"));
}
BENCHMARK(BM_MixStore)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One new row of the sample register: the look-up of its name, its new number and the insert.
void BM_RegisterInsert(benchmark::State &state)
{
    files();
    TTourokuSiryou s;
    int n = 0;
    for (auto _ : state) {
        s.Siryoumei = QStringLiteral("試料%1").arg(++n);
        s.Kubunmei = QStringLiteral("新規骨材");
        s.PutData();
    }
}
BENCHMARK(BM_RegisterInsert)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One row of the sample list order stored by its name, already stored: the look-up and the update as one
// transaction that takes turns with every other writer of the table (PutRow).
void BM_KeyedRowStore(benchmark::State &state)
{
    files();
    TTourokuSiryou s;
    int n = 0;
    for (auto _ : state)
        s.PutData2(QStringLiteral("試料A"), ++n);
}
BENCHMARK(BM_KeyedRowStore)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same look-up and update as two statements each in a transaction of its own, without taking turns: what the
// store cost before two copies storing at once were kept from adding the row twice.
void BM_KeyedRowStoreWithoutTurns(benchmark::State &state)
{
    files();
    int n = 0;
    for (auto _ : state) {
        auto db = CreateDBConnection(GetFileDBName());
        platform::Query &q = db->Query;
        q.setSql(QStringLiteral("select * from GOUZAINARABI where NAME=:A"));
        q.setString(QStringLiteral("A"), QStringLiteral("試料B"));
        q.open();
        q.setSql(q.eof() ? QStringLiteral("insert into GOUZAINARABI (NAME,SortID) values (:A,:B)")
                         : QStringLiteral("update GOUZAINARABI set NAME=:A,SortID=:B where NAME=:A"));
        q.setString(QStringLiteral("A"), QStringLiteral("試料B"));
        q.setInteger(QStringLiteral("B"), ++n);
        q.execSql();
    }
}
BENCHMARK(BM_KeyedRowStoreWithoutTurns)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
