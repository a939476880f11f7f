// From process start to the main window shown: the program is started with both databases present and up to
// date and a plant registered, shows its main window on the offscreen platform and ends. For scale, the same run
// measures a bare Qt main window (this program started again as a plain QApplication with an empty QMainWindow)
// and prints the ratio of the two medians.
#include <algorithm>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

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

std::vector<double> g_programMs;
std::vector<double> g_bareMs;

// Starts program until it ends, once per iteration, and keeps each run's wall time.
void runProcess(benchmark::State &state, const QString &program, const QProcessEnvironment &env,
                std::vector<double> &times)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, {});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            state.SkipWithError("the program did not end normally");
            break;
        }
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

void BM_StartUpToMainWindowShown(benchmark::State &state)
{
    QProcessEnvironment env = offscreen();
    env.insert(QStringLiteral("KOBRANT_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    runProcess(state, QStringLiteral(KOBRANT_PROGRAM), env, g_programMs);
}
BENCHMARK(BM_StartUpToMainWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_BareQtMainWindowShown(benchmark::State &state)
{
    QProcessEnvironment env = offscreen();
    env.insert(QStringLiteral("KOBRANT_BENCH_BARE_WINDOW"), QStringLiteral("1"));
    runProcess(state, QCoreApplication::applicationFilePath(), env, g_bareMs);
}
BENCHMARK(BM_BareQtMainWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The bare window: what any Qt program pays to show a main window on this machine.
int bareMainWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("KOBRANT_BENCH_BARE_WINDOW"))
        return bareMainWindow(argc, argv);
    QCoreApplication app(argc, argv);
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!g_programMs.empty() && !g_bareMs.empty()) {
        const double program = median(g_programMs), bare = median(g_bareMs);
        std::printf("start-up to the main window: median %.0f ms; bare Qt main window: median %.0f ms; ratio %.1f\n",
                    program, bare, program / bare);
    }
    delete g_root;
    return 0;
}
