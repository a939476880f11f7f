// Start-up cost of the schema checks on a pair of up-to-date database files.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "platform/Database.h"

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

// The check one table-owning object runs in its constructor.
void BM_OneTableCheck(benchmark::State &state)
{
    files();
    for (auto _ : state)
        dekiDm().CheckTables({QStringLiteral("PLANT")});
}
BENCHMARK(BM_OneTableCheck)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
