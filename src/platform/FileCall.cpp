#include "platform/FileCall.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QThread>
#include <QTimer>

#include "platform/CallThreads.h"
#include "platform/DatabaseCall.h"
#include "platform/Dialogs.h"
#include "platform/LongWork.h"

// The file calls of the main thread run on the threads of the calls (platform/CallThreads), so that the main thread
// can show what it waits for and leave it.

namespace platform {
namespace {

using callthreads::Clock;

std::atomic<Clock::duration> g_beforeBox{std::chrono::milliseconds(2000)};

// How deep this thread is in file calls: a call within a call runs at once, on the thread of the outer one.
thread_local int t_depth = 0;

struct Depth {
    Depth() { ++t_depth; }
    ~Depth() { --t_depth; }
};

bool isMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}


QString doingText(FileDoing doing)
{
    switch (doing) {
    case FileDoing::Reading: return QStringLiteral("読み込み");
    case FileDoing::Looking: return QStringLiteral("確認");
    case FileDoing::Listing: return QStringLiteral("一覧の読み込み");
    case FileDoing::Saving: return QStringLiteral("保存");
    case FileDoing::Replacing: return QStringLiteral("置き換え");
    case FileDoing::Making: return QStringLiteral("作成");
    }
    return {};
}

// What a call left by a stop leaves undone, in the words of its box and its message.
QString whatIsLeft(FileDoing doing)
{
    switch (doing) {
    case FileDoing::Reading:
        return QStringLiteral("ファイルは読み込んでいません。");
    case FileDoing::Looking:
        // A look comes before a read as before a save (名前を変えて保存 looks whether the name is taken).
        return QStringLiteral("この操作は行っていません（ファイルの読み込みも保存もしていません）。");
    case FileDoing::Listing:
        return QStringLiteral("フォルダーの一覧は読み終わっていないため、表示していません（フォルダーが空なのではありません）。");
    case FileDoing::Saving:
        return QStringLiteral("保存はしていません。元のファイルはそのままです。");
    case FileDoing::Replacing:
        return QStringLiteral("フォルダーが答えるようになったときに、ファイルが置き換わる（または削除される）ことがあります。"
                              "フォルダーが答えるようになってから、ファイルを確かめてください。");
    case FileDoing::Making:
        return QStringLiteral("作成は終わっていません。フォルダーが答えるようになったときに、作成が進むことがあります。");
    }
    return {};
}

QString boxText(const QString &path, FileDoing doing)
{
    return QStringLiteral("「%1」の%2をしています。フォルダーの応答を待っています…\n\n"
                          "待たずにやめるには「中止」を押してください。")
        .arg(shownFilePath(path), doingText(doing));
}

QString stopText(const QString &path, FileDoing doing)
{
    return QStringLiteral("「%1」の%2を中止しました。フォルダーが答えないため、この処理を待たずに残しました。%3\n"
                          "フォルダー（ネットワークのドライブなど）が答えるようになってから、もう一度行ってください。")
        .arg(shownFilePath(path), doingText(doing), whatIsLeft(doing));
}

// The folder a stop of a call on path leaves: the calls on it and within it are refused for the rest of the command.
QString stoppedFolderOf(const QString &path, FileDoing doing)
{
    QString folder = doing == FileDoing::Listing || doing == FileDoing::Making ? path : path.section(QLatin1Char('/'), 0, -2);
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

bool within(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (folder == QLatin1String("/"))
        return path.startsWith(folder);
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The stop of this command (main thread only): the folder it left and its message.
struct Stop {
    QString folder;
    QString message;
};
std::optional<Stop> g_stop;
int g_commandDepth = 0;
int g_stopDepth = 0;

void forgetStop() { g_stop.reset(); }

void noteStopIn(const QString &folder, const QString &message)
{
    if (g_stop)
        return;
    g_stop = Stop{folder, message};
    g_stopDepth = g_commandDepth;
    // Outside the command guard the command ends when the event loop runs again.
    if (g_commandDepth == 0)
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            if (g_stopDepth == 0)
                forgetStop();
        });
}

// The message refusing a call on path after a stop of this command in its folder; "" when none refuses it.
QString refusal(const QString &path)
{
    return g_stop && within(path, g_stop->folder) ? g_stop->message : QString();
}

// What the main thread's calls of this command waited (the calls slower than a short moment), and the end of the
// calls where nobody answers a box.
QHash<QString, Clock::duration> g_waited; // by folder
bool g_waitedForgetting = false;
std::optional<Clock::time_point> g_endBy;
constexpr auto kQuickCall = std::chrono::milliseconds(250);
// Under the box that stands over the command a call that waits longer than this shows that box's text and takes
// its 中止; the many quick calls of a command never run its event loop.
constexpr auto kUnderStandingBox = std::chrono::milliseconds(20);
bool g_puttingAway = false;

std::mutex g_hookMutex;
std::function<void(const QString &)> g_hook; // guarded by g_hookMutex

} // namespace

void runFileCallHook(const QString &path)
{
    std::function<void(const QString &)> hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_hook;
    }
    if (hook)
        hook(path);
}

void setFileCallHook(std::function<void(const QString &path)> hook)
{
    std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
}

void runFileCall(const QString &path, FileDoing doing, const std::function<void()> &work)
{
    if (t_depth > 0 || !isMainThread()) {
        const Depth depth;
        // Within a call of the database layer the call's stop may leave it here, as it leaves a call of the engine.
        if (dbdetail::inCall()) {
            dbdetail::fileCall(path, work);
            return;
        }
        runFileCallHook(path);
        work();
        return;
    }
    if (const QString refused = refusal(path); !refused.isEmpty())
        throw FileCallStopped(refused);
    // 中止 on the box that stands over the command, pressed while no call waited under it: the command ends here.
    if (!g_puttingAway && Dialogs::takeStandingWaitBoxStop()) {
        const QString message = stopText(path, doing);
        noteStopIn(stoppedFolderOf(path, doing), message);
        throw FileCallStopped(message);
    }
    auto job = std::make_shared<callthreads::Job>();
    // The thread's own copies: a call left behind touches nothing of the caller's.
    job->work = [file = QString(path.constData(), path.size()), work] {
        const Depth depth;
        runFileCallHook(file);
        work();
    };
    const Clock::time_point start = Clock::now();
    const struct Waited {
        Clock::time_point start;
        const QString &path;
        ~Waited() { callWaited(Clock::now() - start, path); }
    } waited{start, path};
    const auto leaveIt = [&] {
        const QString message = stopText(path, doing);
        noteStopIn(stoppedFolderOf(path, doing), message);
        // A call that ended just as it was stopped is done, as if in time; the command is stopped all the same: its
        // later calls in the folder are refused.
        if (callthreads::leave(*job))
            throw FileCallStopped(message);
    };
    callthreads::start(job);
    if (const std::optional<Clock::time_point> endBy = g_endBy) {
        // Nobody answers a box now: the call has until the end.
        if (!callthreads::waitUntil(*job, *endBy))
            leaveIt();
    } else if (LongWork::boxStands()) {
        // The command's long piece of work shows its box with 中止: the call waits under it, which takes 中止 (and
        // Escape) within a look, and shows no box of its own.
        while (!callthreads::waitUntil(*job, Clock::now() + callthreads::kLookAgain)) {
            if (!LongWork::stillWantedWhileWaiting() || Dialogs::isEnding()) {
                leaveIt();
                break;
            }
        }
    } else if (!callthreads::waitBeforeBox(*job, callBoxAt(start, path))) {
        const int answer = Dialogs::waitBox(boxText(path, doing), [&job] { return !job->running(); }, {},
                                            waitBoxesStand());
        // A program that is ending (a termination signal) waits for nothing.
        bool stopped = answer == mrAbort || Dialogs::isEnding();
        // No box was shown (nothing shows boxes), or it was closed without 中止: the call is waited for.
        while (!stopped && !callthreads::waitUntil(*job, Clock::now() + callthreads::kLookAgain))
            stopped = Dialogs::isEnding();
        if (stopped)
            leaveIt();
    }
    if (job->failure)
        std::rethrow_exception(job->failure);
}

void putAwayFiles(const QString &path, std::function<void()> work) noexcept
{
    // A 中止 on the command's standing box is for its next call of its own, not for what a failure puts away.
    const bool outer = std::exchange(g_puttingAway, true);
    const struct Back {
        bool outer;
        ~Back() { g_puttingAway = outer; }
    } back{outer};
    try {
        if (t_depth == 0 && isMainThread() && !refusal(path).isEmpty()) {
            // The folder did not answer in this command: nobody waits for it again.
            std::thread([work = std::move(work)] {
                try {
                    work();
                } catch (...) {
                }
            }).detach();
            return;
        }
        runFileCall(path, FileDoing::Replacing, work);
    } catch (...) {
        // Stopped: the thread left with it puts the files away when the folder answers.
    }
}

std::chrono::milliseconds fileCallWaitBeforeBox()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(g_beforeBox.load());
}

void setFileCallWaitBeforeBox(std::chrono::milliseconds wait)
{
    g_beforeBox = std::chrono::duration_cast<Clock::duration>(wait);
}

void fileCallsStoppedIn(const QString &folder, const QString &message)
{
    if (isMainThread())
        noteStopIn(stoppedFolderOf(folder, FileDoing::Listing), message);
}

CallsEndWithin::CallsEndWithin(std::chrono::milliseconds limit)
{
    if (!isMainThread())
        return;
    before_ = g_endBy;
    const Clock::time_point end = Clock::now() + limit;
    g_endBy = g_endBy ? std::min(*g_endBy, end) : end;
}

CallsEndWithin::~CallsEndWithin()
{
    if (isMainThread())
        g_endBy = before_;
}

std::optional<Clock::time_point> callsEndBy() { return isMainThread() ? g_endBy : std::nullopt; }

Clock::time_point callBoxAt(Clock::time_point start, const QString &path)
{
    const Clock::duration before = g_beforeBox.load();
    if (!isMainThread())
        return start + before;
    // A box stands over the command already: a call that waits shows it at once.
    if (Dialogs::standingWaitBoxShown())
        return start + std::min<Clock::duration>(before, kUnderStandingBox);
    const Clock::duration waited = g_waited.value(stoppedFolderOf(path, FileDoing::Reading));
    if (waited == Clock::duration{})
        return start + before;
    // A quick call never shows it, however long the command waited before.
    return start + std::max<Clock::duration>(before - waited, std::min<Clock::duration>(before, kQuickCall));
}

void callWaited(Clock::duration waited, const QString &path)
{
    if (!isMainThread() || waited < kQuickCall)
        return;
    g_waited[stoppedFolderOf(path, FileDoing::Reading)] += waited;
    // Outside the command guard the command ends when the event loop runs again.
    if (g_commandDepth == 0 && !g_waitedForgetting) {
        g_waitedForgetting = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            g_waitedForgetting = false;
            if (g_commandDepth == 0)
                g_waited.clear();
        });
    }
}

void fileCallsCommandBegun()
{
    if (isMainThread())
        ++g_commandDepth;
}

void fileCallsCommandEnded()
{
    if (!isMainThread())
        return;
    if (g_commandDepth > 0)
        --g_commandDepth;
    if (g_commandDepth == 0 || g_commandDepth < g_stopDepth)
        forgetStop();
    if (g_commandDepth == 0) {
        g_waited.clear();
        Dialogs::closeStandingWaitBox();
    }
}

bool waitBoxesStand() { return isMainThread() && g_commandDepth > 0; }

int leftFileCalls() { return callthreads::leftJobs(); }

} // namespace platform
