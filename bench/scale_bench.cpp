// A laboratory's years: the commands that touch every mix file, plant or sample, at 1 ×, 10 × and 100 × a small
// laboratory (100 mix files, 10 plants, 50 samples). The mix list of one plant is timed as the first drop-down after a
// start reads it (the index of the files' plants beside them, nothing of it in memory), as it reads a folder whose
// every file changed since it was last listed (or, the same, a folder without an index), and as every later drop-down
// does; the standard plant as the start and 新規作成 look it up; a plant registered as the plant window stores it; a
// sample saved and deleted in 試料名の登録; the list sort of the report-style lists; a plant's hand-over to the next
// year (100 / 1,000 / 10,000 files); バックアップを作成 of the mix-design database holding 50, 500 and 5,000 tests of
// each kind of material.
//
// The files of a laboratory's years were written long before they are listed: what the program keeps of a file is
// kept from the moment it is written here.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <fcntl.h>
#include <sys/stat.h>

#include "LaboratoryFill.h"
#include "RegisterScaleFill.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "core/YearPlantFolders.h"
#include "platform/FileState.h"
#include "record/MixPlantIndex.h"
#include "record/TPrintHaigoritu.h"
#include "registers/MaterialRegisters.h"
#include "registers/TPlant.h"
#include "registers/TTourokuSiryou.h"
#include "registers/windows/ListViewSort.h"
#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "settings/HaigoBackup.h"
#include "settings/TfHaigoBackUpForm.h"

namespace {

QTemporaryDir &root()
{
    static QTemporaryDir dir;
    return dir;
}

// Both databases, made once.
void databases()
{
    static const bool made = [] {
        qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(root().path() + QStringLiteral("/settings.json")));
        WriteSettingString(QStringLiteral("qx09passdata"), root().path());
        WriteSettingString(QStringLiteral("HaigoDataPath09"), root().path());
        dekiDm().CheckAll();
        dekiDm().CheckAllHaigou();
        return true;
    }();
    (void)made;
}

// A mix folder of count files (a tenth of them of the plant listed), made once per size; the data folder set to it.
QString mixFolder(int count)
{
    databases();
    const QString folder = root().path() + QStringLiteral("/mix%1").arg(count);
    WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), folder);
    if (!QDir(folder).exists()) {
        QDir().mkpath(folder);
        labfill::fillMixFiles(count);
    }
    return folder;
}

// Gives every file of folder a new modification time, so that the list reads them all again.
void touchAll(const QString &folder)
{
    static long stamp = 1000000000;
    ++stamp;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        const struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(folder + QLatin1Char('/') + name).constData(), times, 0);
    }
}

void BM_MixListOfPlantFirst(benchmark::State &state)
{
    const QString folder = mixFolder(int(state.range(0)));
    QStringList list;
    for (auto _ : state) {
        state.PauseTiming();
        touchAll(folder);
        state.ResumeTiming();
        PrintHaigoritu().MakeXMLListPlantBetsu(labfill::plantOfMix(0), list);
    }
    if (list.size() != state.range(0) / 10)
        state.SkipWithError("wrong list");
}
BENCHMARK(BM_MixListOfPlantFirst)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly();

void BM_MixListOfPlantAtStart(benchmark::State &state)
{
    mixFolder(int(state.range(0)));
    QStringList list;
    PrintHaigoritu().MakeXMLListPlantBetsu(labfill::plantOfMix(0), list);
    const quint64 read = MixPlantIndex::filesRead();
    for (auto _ : state) {
        state.PauseTiming();
        MixPlantIndex::forgetKept();
        state.ResumeTiming();
        PrintHaigoritu().MakeXMLListPlantBetsu(labfill::plantOfMix(0), list);
    }
    if (list.size() != state.range(0) / 10 || MixPlantIndex::filesRead() != read)
        state.SkipWithError("wrong list, or files read");
}
BENCHMARK(BM_MixListOfPlantAtStart)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

void BM_MixListOfPlantAgain(benchmark::State &state)
{
    mixFolder(int(state.range(0)));
    QStringList list;
    for (auto _ : state)
        PrintHaigoritu().MakeXMLListPlantBetsu(labfill::plantOfMix(0), list);
}
BENCHMARK(BM_MixListOfPlantAgain)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

void BM_StandardPlantAtStart(benchmark::State &state)
{
    databases();
    const int count = int(state.range(0));
    scalefill::fillPlants(count, count - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Plant().GetDefaultPlantData2());
        Plant().GetDefaultPlantData();
    }
}
BENCHMARK(BM_StandardPlantAtStart)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

void BM_RegisterPlant(benchmark::State &state)
{
    databases();
    const int count = int(state.range(0));
    scalefill::fillPlants(count, count - 1);
    for (auto _ : state) {
        TPlant &p = Plant();
        p.Clear();
        p.PlantData.PlantName = QStringLiteral("新しいプラント");
        p.PutData(QStringLiteral("新しいプラント"));
        state.PauseTiming();
        p.DelData();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterPlant)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

void BM_SampleSaved(benchmark::State &state)
{
    databases();
    QStringList names = scalefill::fillSampleOrder(int(state.range(0)));
    int i = 0;
    for (auto _ : state)
        TourokuSiryou().MoveToEndOfNarabi(names.at(i++ % names.size()));
}
BENCHMARK(BM_SampleSaved)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

void BM_SampleDeleted(benchmark::State &state)
{
    databases();
    QStringList names = scalefill::fillSampleOrder(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const QString name = names.at(i++ % names.size());
        TourokuSiryou().RemoveFromNarabi(name);
        state.PauseTiming();
        TourokuSiryou().MoveToEndOfNarabi(name);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SampleDeleted)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

void BM_ListSort(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTreeWidget list;
    list.setColumnCount(2);
    for (int i = 0; i < count; ++i)
        new QTreeWidgetItem(&list, {QStringLiteral("試料%1").arg((i * 7919) % count), QString::number(i)});
    TListViewSort sort;
    for (auto _ : state)
        sort.ColumnClick(&list, 0);
}
BENCHMARK(BM_ListSort)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

// A plant of count files in the year 2024 of the data root (files of 16 KB: what is timed is the walk and the atomic
// saves, which grow with the files; the bytes copied grow with their size alike), handed over into a new year at
// each run.
void BM_HandOver(benchmark::State &state)
{
    databases();
    const int count = int(state.range(0));
    const QString from = GetDataRootFolder() + QStringLiteral("/2024/本社%1").arg(count);
    if (!QDir(from).exists()) {
        QDir().mkpath(from);
        const QByteArray content(16 * 1024, 'x');
        for (int i = 0; i < count; ++i) {
            QFile f(from + QStringLiteral("/配合%1.XGoz").arg(i, 5, 10, QLatin1Char('0')));
            if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
                state.SkipWithError("cannot make the plant's files");
        }
    }
    int round = 0;
    for (auto _ : state) {
        const QString toYear = QStringLiteral("h%1_%2").arg(count).arg(round++);
        QString error;
        int copied = 0;
        if (!HandOverPlants(QStringLiteral("2024"), toYear, {QStringLiteral("本社%1").arg(count)}, {}, &error, nullptr,
                            &copied) ||
            copied != count)
            state.SkipWithError("the hand-over did not copy every file");
        state.PauseTiming();
        QDir(GetDataRootFolder() + QLatin1Char('/') + toYear).removeRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HandOver)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly();

// バックアップを作成 as the program makes it: the window's copy button, the mix-design database holding count tests
// of each kind of material (5,000 at 100 ×) and attached as the program keeps it (the copy ends the attachments
// first), the backup folder on the disk the Documents folder lies on (a temporary folder may lie in memory, where the
// sync that takes most of a backup's time costs nothing), a file written within the last two seconds read once more
// as the program does.
void BM_Backup(benchmark::State &state)
{
    databases();
    const int count = int(state.range(0));
    // Filled once per size, so that the file is of the size a laboratory's would be, not grown by refills.
    static int filled = -1;
    if (filled != count) {
        labfill::fillMaterialRows(count);
        FreeMaterialRegisters();
        filled = count;
    }
    static QTemporaryDir onDisk(QDir::currentPath() + QStringLiteral("/backup-bench-XXXXXX"));
    WriteSettingString(QStringLiteral("qx09backpassdata"), onDisk.path());
    const qint64 settled = platform::setSettledAfter(2'000'000'000); // the program's own
    TfHaigoBackUpForm window;
    window.show();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString name = QStringLiteral("b%1_%2").arg(count).arg(round++);
        {
            auto db = CreateDBConnection(GetFileDBNameHaigou());
            db->Query.setSql(QStringLiteral("select count(*) as N from REKISEIZAIHAIGOU"));
            db->Query.open();
            FreeDBConnection(db);
        }
        window.Edit2->setText(name);
        state.ResumeTiming();
        window.Button2->click();
        state.PauseTiming();
        if (!QFile::remove(HaigoBackup::TargetPath(onDisk.path(), name)))
            state.SkipWithError("no backup was made");
        state.ResumeTiming();
    }
    platform::setSettledAfter(settled);
    state.counters["MB"] = double(QFileInfo(GetFileDBNameHaigou()).size()) / (1024 * 1024);
}
BENCHMARK(BM_Backup)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly();

// A material's test picked in its register window by name and day, the days of the material listed and the test
// stored again (保存), in a register of count tests of each material: the rows of the name are looked up through the
// key rule, which also finds a row an older program stored under the name with blanks around it.
void BM_MaterialTestFound(benchmark::State &state)
{
    databases();
    const int count = int(state.range(0));
    labfill::fillMaterialRows(count);
    FreeMaterialRegisters();
    const QString name = QStringLiteral("M%1").arg(count / 2, 5, 10, QLatin1Char('0'));
    const QString day = QStringLiteral("2023/03/15"); // the day of every test of the fill
    for (auto _ : state) {
        TAsfalt &a = Asfalt();
        a.GetData(name, day);
        QStringList days;
        a.MakeDList(name, days);
        a.PutData2(name, day);
        if (days != QStringList{day})
            state.SkipWithError("the test was not found");
    }
}
BENCHMARK(BM_MaterialTestFound)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

} // namespace

int main(int argc, char **argv)
{
    // The data root lies under the Documents folder of HOME: a home of the benchmark's own keeps it off the account's.
    qputenv("HOME", QFile::encodeName(root().path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setSettledAfter(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreePlant();
    FreeTourokuSiryou();
    FreePrintHaigoritu();
    return 0;
}
