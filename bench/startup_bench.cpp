// From process start to the main window shown: the program is started with both databases present and up to
// date and a plant registered, shows its main window on the offscreen platform and ends. For scale, each
// iteration also starts a bare Qt main window (this program started again as a plain QApplication with an empty
// QMainWindow) right after the program, so that both meet the same load of the machine; the ratio of the two
// medians is printed at the end.
//
// Each program says on its standard output when its window was shown (on the first pass of its event loop after
// the show, on the system's steady clock); the time from starting it to that moment is the start-up. The time to
// the program's end is printed as well: it adds what each program does on closing (for the program, detaching
// its databases and shutting the database engine down, which a bare window does not have).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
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
#include "RegisterScaleFill.h"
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
    // No recovery file of the user's is offered at the start being timed.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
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
    // KOBRANT_BENCH_PLANTS=n registers n plants instead (the last in name order standard), for the start of a larger laboratory.
    if (const int plants = qEnvironmentVariableIntValue("KOBRANT_BENCH_PLANTS"); plants > 1)
        scalefill::fillPlants(plants, plants - 1);
}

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

// One run's milliseconds from its start to its window shown, and to its end.
struct Run {
    double shown = 0;
    double ended = 0;
};

// Starts program and waits for its end; the reason in error when it did not end normally or did not say when its
// window was shown.
std::optional<Run> runOnce(const QString &program, const QProcessEnvironment &env, const char *&error)
{
    QProcess p;
    p.setProcessEnvironment(env);
    const long long started = steadyNow();
    p.start(program, {});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = "a program did not end normally";
        return std::nullopt;
    }
    const long long ended = steadyNow();
    const long long shown = shownAt(p.readAllStandardOutput());
    if (shown < started) {
        error = "a program did not say when its window was shown";
        return std::nullopt;
    }
    return Run{double(shown - started) / 1e6, double(ended - started) / 1e6};
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<Run> g_program;
std::vector<Run> g_bare;

// Each iteration starts the program, then the bare window (this program started again as a plain QApplication),
// so that the two meet the same load of the machine; the iteration's time is the program's start-up.
void BM_StartUpToMainWindowShown(benchmark::State &state)
{
    QProcessEnvironment programEnv = offscreen();
    programEnv.insert(QStringLiteral("KOBRANT_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    QProcessEnvironment bareEnv = offscreen();
    bareEnv.insert(QStringLiteral("KOBRANT_BENCH_BARE_WINDOW"), QStringLiteral("1"));
    for (auto _ : state) {
        const char *error = nullptr;
        const std::optional<Run> program = runOnce(QStringLiteral(KOBRANT_PROGRAM), programEnv, error);
        const std::optional<Run> bare =
            program ? runOnce(QCoreApplication::applicationFilePath(), bareEnv, error) : std::nullopt;
        if (!program || !bare) {
            state.SkipWithError(error);
            break;
        }
        g_program.push_back(*program);
        g_bare.push_back(*bare);
        state.SetIterationTime(program->shown / 1e3);
    }
    std::vector<double> bare;
    for (const Run &r : g_bare)
        bare.push_back(r.shown);
    state.counters["bare_ms"] = median(bare);
}
BENCHMARK(BM_StartUpToMainWindowShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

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
    // The temporary home holds the database engine's folder, lock files included: it goes after the engine has shut
    // down at the program's end (a handler registered before the engine's first use runs after the engine's own).
    std::atexit([] { delete g_root; });
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!g_program.empty() && g_program.size() == g_bare.size()) {
        // Medians of the times, and of the ratios of the runs made one after the other.
        std::vector<double> programShown, bareShown, programEnded, bareEnded, ratios;
        for (size_t i = 0; i < g_program.size(); ++i) {
            programShown.push_back(g_program[i].shown);
            bareShown.push_back(g_bare[i].shown);
            programEnded.push_back(g_program[i].ended);
            bareEnded.push_back(g_bare[i].ended);
            ratios.push_back(g_program[i].shown / g_bare[i].shown);
        }
        const double program = median(programShown), bare = median(bareShown);
        std::printf("start-up to the main window: median %.0f ms; bare Qt main window: median %.0f ms; ratio %.1f "
                    "(median of the runs' ratios %.1f)\n",
                    program, bare, program / bare, median(ratios));
        const double programEnd = median(programEnded), bareEnd = median(bareEnded);
        std::printf("to the end of the program: median %.0f ms; of the bare window: median %.0f ms; ratio %.1f\n",
                    programEnd, bareEnd, programEnd / bareEnd);
    }
    return 0;
}
