// From process start to the main window shown: the program is started with both databases present and up to
// date and a plant registered, shows its main window on the offscreen platform and ends.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "registers/TPlant.h"

namespace {

QTemporaryDir *g_root = nullptr;

void prepare()
{
    // KOBRANT_BENCH_HOME keeps the prepared home (for looking at the program afterwards); else a temporary one.
    QString home = qEnvironmentVariable("KOBRANT_BENCH_HOME");
    if (home.isEmpty()) {
        g_root = new QTemporaryDir;
        home = g_root->path() + QStringLiteral("/home");
    }
    const QString docs = home + QStringLiteral("/Documents");
    QDir().mkpath(docs);
    QDir().mkpath(home + QStringLiteral("/.config"));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(docs));
    qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(home + QStringLiteral("/.config/kobrant.ini")));
    WriteSettingString(QStringLiteral("qx09passdata"), docs);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), docs);
    WriteSettingString(QStringLiteral("qx09backpassdata"), docs);
    TdekiDm &dm = dekiDm();
    dm.CheckFileDB();
    dm.GetTableList();
    dm.CheckTableAndMake();
    dm.CheckFieldAndMake();
    dm.CheckFileDBHaigou();
    dm.GetTableListHaigou();
    dm.CheckTableAndMakeHaigou();
    dm.CheckFieldAndMakeHaigou();
    Plant().Clear();
    Plant().PlantData.PlantName = QStringLiteral("第一プラント");
    Plant().PlantData.Hyojun = QStringLiteral("cbChecked");
    Plant().PutData2();
}

void BM_StartUpToMainWindowShown(benchmark::State &state)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KOBRANT_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KOBRANT_PROGRAM), {});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            state.SkipWithError("the program did not end normally");
            break;
        }
    }
}
BENCHMARK(BM_StartUpToMainWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_root;
    return 0;
}
