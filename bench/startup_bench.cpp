// From process start to the main window shown, for a laboratory at 1 ×, 10 × and 100 × a small one (the data folder of
// labfill: 100, 1,000 and 10,000 mix files, 50, 500 and 5,000 materials of each kind, 10, 100 and 1,000 plants, their
// LEAB sets): the program is started with both databases present and up to date, shows its main window and ends.
// Each iteration starts, one after the other, a bare Qt main window (this program started again as a plain
// QApplication with an empty QMainWindow) and the program on each laboratory, so that all meet the same load of the
// machine; the medians and their ratios are printed at the end: the start of the largest laboratory against the
// smallest's, and the smallest's against the bare window.
//
// Both are shown on a display, as a user sees them: an X server of the bench's own (Xvfb, 1366 × 768, on a display
// number it picks free) where Xvfb is installed, the programs on Qt's xcb platform. Without Xvfb they run on Qt's
// offscreen platform, and the bench says so: there a bare window opens no display connection and loads no fonts, so
// the ratio to it is much higher than on a display.
//
// Each program says on its standard output when its window was shown (on the first pass of its event loop after
// the show, on the system's steady clock); the time from starting it to that moment is the start-up. The time to
// the program's end is printed as well: it adds what each program does on closing (for the program, detaching
// its databases and shutting the database engine down, which a bare window does not have).
//
// KOBRANT_BENCH_HOME keeps the prepared home (and uses it again: a laboratory already filled is not filled again).
// KOBRANT_BENCH_PROGRAM names another build of the program to measure (an older one, to set figures side by side).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "LaboratoryFill.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "platform/Database.h"
#include "registers/MaterialRegisters.h"
#include "registers/TPlant.h"

namespace {

QTemporaryDir *g_root = nullptr;

// The laboratories, by their scale.
constexpr int kScales[] = {1, 10, 100};

QString settingsFileOf(const QString &home, int scale)
{
    return home + QStringLiteral("/.config/kobrant-%1.json").arg(scale);
}

QString g_home;

void prepare()
{
    g_home = qEnvironmentVariable("KOBRANT_BENCH_HOME");
    if (g_home.isEmpty()) {
        g_root = new QTemporaryDir;
        g_home = g_root->path() + QStringLiteral("/home");
    }
    const QString docs = g_home + QStringLiteral("/Documents");
    QDir().mkpath(docs);
    QDir().mkpath(g_home + QStringLiteral("/.config"));
    // One home for every program started: one engine folder serves them all, and the bench's own preparation.
    qputenv("HOME", QFile::encodeName(g_home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_home + QStringLiteral("/.config")));
    // No recovery file of the user's is offered at the start being timed.
    qputenv("XDG_DATA_HOME", QFile::encodeName(g_home + QStringLiteral("/.local/share")));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(docs));
    for (const int scale : kScales) {
        const QString data = docs + QStringLiteral("/lab%1").arg(scale);
        const QString filled = data + QStringLiteral("/.bench-filled");
        qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(settingsFileOf(g_home, scale)));
        if (QFileInfo::exists(filled))
            continue;
        QDir().mkpath(data);
        WriteSettingString(QStringLiteral("qx09passdata"), data);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), data);
        WriteSettingString(QStringLiteral("qx09backpassdata"), data + QStringLiteral("-backup"));
        dekiDm().CheckAll();
        dekiDm().CheckAllHaigou();
        labfill::fill(scale);
        FreePlant();
        FreeMaterialRegisters();
        FreePrintHaigoritu();
        platform::Database::detachAll();
        labfill::writeBytes(filled, "filled");
    }
    platform::Database::detachAll();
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

// The X server the programs are shown on, and the display it serves (":<number>"); none without Xvfb.
QProcess *g_xServer = nullptr;
QString g_display;

// Starts an X server of the bench's own where Xvfb is installed; it picks a free display number and says it on its
// standard output (-displayfd). False (and no server) when there is no Xvfb or it did not start.
bool startDisplay()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return false;
    auto *server = new QProcess;
    server->setProcessChannelMode(QProcess::SeparateChannels);
    server->setStandardErrorFile(QProcess::nullDevice());
    server->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray said;
    while (!said.contains('\n') && server->waitForReadyRead(10000))
        said += server->readAllStandardOutput();
    bool ok = false;
    const int number = said.trimmed().toInt(&ok);
    if (!ok) {
        server->kill();
        server->waitForFinished(3000);
        delete server;
        return false;
    }
    g_xServer = server;
    g_display = QStringLiteral(":%1").arg(number);
    return true;
}

void stopDisplay()
{
    if (!g_xServer)
        return;
    g_xServer->terminate();
    if (!g_xServer->waitForFinished(3000))
        g_xServer->kill();
    g_xServer->waitForFinished(3000);
    delete g_xServer;
    g_xServer = nullptr;
}

// The environment of a program measured: shown on the bench's X server, or offscreen without one.
QProcessEnvironment shownEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (g_xServer) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), g_display);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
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

// The runs of each laboratory (by its index in kScales) and of the bare window.
std::vector<Run> g_program[std::size(kScales)];
std::vector<Run> g_bare;

// Each iteration starts the bare window (this program started again as a plain QApplication), then the program on
// each laboratory, so that all meet the same load of the machine; the iteration's time is the smallest laboratory's
// start-up.
void BM_StartUpToMainWindowShown(benchmark::State &state)
{
    const QString program = qEnvironmentVariableIsSet("KOBRANT_BENCH_PROGRAM")
                                ? qEnvironmentVariable("KOBRANT_BENCH_PROGRAM")
                                : QStringLiteral(KOBRANT_PROGRAM);
    QProcessEnvironment bareEnv = shownEnvironment();
    bareEnv.insert(QStringLiteral("KOBRANT_BENCH_BARE_WINDOW"), QStringLiteral("1"));
    for (auto _ : state) {
        const char *error = nullptr;
        const std::optional<Run> bare = runOnce(QCoreApplication::applicationFilePath(), bareEnv, error);
        std::optional<Run> runs[std::size(kScales)];
        for (size_t i = 0; i < std::size(kScales) && bare; ++i) {
            QProcessEnvironment env = shownEnvironment();
            env.insert(QStringLiteral("KOBRANT_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
            env.insert(QStringLiteral("KOBRANT_SETTINGS_FILE"), settingsFileOf(g_home, kScales[i]));
            runs[i] = runOnce(program, env, error);
            if (!runs[i])
                break;
        }
        if (error) {
            state.SkipWithError(error);
            break;
        }
        g_bare.push_back(*bare);
        for (size_t i = 0; i < std::size(kScales); ++i)
            g_program[i].push_back(*runs[i]);
        state.SetIterationTime(runs[0]->shown / 1e3);
    }
    std::vector<double> bare;
    for (const Run &r : g_bare)
        bare.push_back(r.shown);
    state.counters["bare_ms"] = median(bare);
    for (size_t i = 0; i < std::size(kScales); ++i) {
        std::vector<double> shown;
        for (const Run &r : g_program[i])
            shown.push_back(r.shown);
        state.counters["x" + std::to_string(kScales[i]) + "_ms"] = median(shown);
    }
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
    const bool display = startDisplay();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stopDisplay();
    if (display)
        std::printf("shown on a display: Qt's xcb platform, an X server of the bench's own (Xvfb %s, 1366 × 768)\n",
                    qPrintable(g_display));
    else
        std::printf("shown on Qt's offscreen platform (Xvfb is not installed): a bare window there opens no display "
                    "and loads no fonts, so the ratio to it is much higher than on a display\n");
    if (!g_bare.empty()) {
        const auto shownOf = [](const std::vector<Run> &runs) {
            std::vector<double> v;
            for (const Run &r : runs)
                v.push_back(r.shown);
            return v;
        };
        const auto endedOf = [](const std::vector<Run> &runs) {
            std::vector<double> v;
            for (const Run &r : runs)
                v.push_back(r.ended);
            return v;
        };
        const double bare = median(shownOf(g_bare));
        std::printf("bare Qt main window: median %.0f ms (to its end %.0f ms)\n", bare, median(endedOf(g_bare)));
        for (size_t i = 0; i < std::size(kScales); ++i) {
            const labfill::Size size = labfill::sizeAt(kScales[i]);
            std::printf("start-up to the main window at %d × (%d mix files, %d materials of each kind, %d plants): "
                        "median %.0f ms, %.1f × the bare window (to its end %.0f ms)\n",
                        kScales[i], size.mixes, size.materials, size.plants, median(shownOf(g_program[i])),
                        median(shownOf(g_program[i])) / bare, median(endedOf(g_program[i])));
        }
        // Medians of the ratios of the runs made one after the other.
        std::vector<double> largest, smallest;
        for (size_t k = 0; k < g_bare.size(); ++k) {
            largest.push_back(g_program[std::size(kScales) - 1][k].shown / g_program[0][k].shown);
            smallest.push_back(g_program[0][k].shown / g_bare[k].shown);
        }
        std::printf("ratio of the start at %d × to the start at 1 ×: %.2f (median of the runs' ratios); of the start at "
                    "1 × to the bare window: %.2f\n",
                    kScales[std::size(kScales) - 1], median(largest), median(smallest));
    }
    return 0;
}
