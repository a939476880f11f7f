// From process start to the main window shown: the program is started with both databases present and up to
// date and a plant registered, shows its main window on the offscreen platform and ends. For scale, the same run
// measures a bare Qt main window (this program started again as a plain QApplication with an empty QMainWindow)
// and prints the ratio of the two medians.
//
// Each program says on its standard output when its window was shown (on the first pass of its event loop after
// the show, on the system's steady clock); the time from starting it to that moment is the start-up. The time to
// the program's end is printed as well: it adds what each program does on closing (for the program, detaching
// its databases and shutting the database engine down, which a bare window does not have).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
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

// Each run's milliseconds from its start to its window shown, and to its end.
struct Times {
    std::vector<double> shown;
    std::vector<double> ended;
};
Times g_program;
Times g_bare;

long long steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The line a program writes when its window has been shown: "shown at" and the steady clock in nanoseconds.
void sayShown()
{
    std::printf("shown at %lld\n", steadyNow());
    std::fflush(stdout);
}

// The moment in the program's output, or -1 when it said none.
long long shownAt(const QByteArray &output)
{
    const QByteArray mark("shown at ");
    const qsizetype at = output.lastIndexOf(mark);
    if (at < 0)
        return -1;
    bool ok = false;
    const qsizetype end = output.indexOf('\n', at);
    const long long ns = output.mid(at + mark.size(), end < 0 ? -1 : end - at - mark.size()).trimmed().toLongLong(&ok);
    return ok ? ns : -1;
}

// Starts program until it ends, once per iteration, and keeps each run's times; the iteration's time is the
// start-up (to the window shown).
void runProcess(benchmark::State &state, const QString &program, const QProcessEnvironment &env, Times &times)
{
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        const long long started = steadyNow();
        p.start(program, {});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            state.SkipWithError("the program did not end normally");
            break;
        }
        const long long ended = steadyNow();
        const long long shown = shownAt(p.readAllStandardOutput());
        if (shown < started) {
            state.SkipWithError("the program did not say when its window was shown");
            break;
        }
        times.shown.push_back(double(shown - started) / 1e6);
        times.ended.push_back(double(ended - started) / 1e6);
        state.SetIterationTime(double(shown - started) / 1e9);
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
    runProcess(state, QStringLiteral(KOBRANT_PROGRAM), env, g_program);
}
BENCHMARK(BM_StartUpToMainWindowShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_BareQtMainWindowShown(benchmark::State &state)
{
    QProcessEnvironment env = offscreen();
    env.insert(QStringLiteral("KOBRANT_BENCH_BARE_WINDOW"), QStringLiteral("1"));
    runProcess(state, QCoreApplication::applicationFilePath(), env, g_bare);
}
BENCHMARK(BM_BareQtMainWindowShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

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
    QTimer::singleShot(0, &app, [] {
        sayShown();
        QApplication::quit();
    });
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
    if (!g_program.shown.empty() && !g_bare.shown.empty()) {
        const double program = median(g_program.shown), bare = median(g_bare.shown);
        std::printf("start-up to the main window: median %.0f ms; bare Qt main window: median %.0f ms; ratio %.1f\n",
                    program, bare, program / bare);
        const double programEnd = median(g_program.ended), bareEnd = median(g_bare.ended);
        std::printf("to the end of the program: median %.0f ms; of the bare window: median %.0f ms; ratio %.1f\n",
                    programEnd, bareEnd, programEnd / bareEnd);
    }
    delete g_root;
    return 0;
}
