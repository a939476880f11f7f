#include "platform/FileCall.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <QTimer>

#include "platform/Dialogs.h"
#include "platform/TerminationSignals.h"

// The file calls of the main thread run on threads of their own, so that the main thread can show what it waits for
// and leave it: a call on a folder that stops answering never returns until the folder does, and no signal wakes it.

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<Clock::duration> g_beforeBox{std::chrono::milliseconds(2000)};
// How long the two threads look for each other's turn before they sleep: most file calls take a few microseconds,
// and a list reads thousands of files one call after another.
constexpr auto kSpin = std::chrono::microseconds(200);
// How often a waiting main thread looks whether a termination signal came (its box then shows at once: the signal
// is acted on in the event loop the box runs).
constexpr auto kLookForSignal = std::chrono::milliseconds(50);

// A call's state: running, done (its worker let go of it), or left where it waits by a stop.
enum class State { Running, Done, Left };

struct Job {
    std::function<void()> work;
    std::exception_ptr failure;
    std::atomic<State> state{State::Running};
    std::mutex mutex;
    std::condition_variable ended;
};

std::atomic<int> g_left{0};
// How deep this thread is in file calls: a call within a call runs at once, on the thread of the outer one.
thread_local int t_depth = 0;

struct Depth {
    Depth() { ++t_depth; }
    ~Depth() { --t_depth; }
};

// A thread of the file calls: runs one call at a time for the main thread. A thread whose call was left ends when
// that call returns; it is never given another.
class Worker {
public:
    Worker()
    {
        std::thread([this] { loop(); }).detach();
    }
    void start(const std::shared_ptr<Job> &job)
    {
        std::lock_guard lock(mutex_);
        job_ = job;
        hasJob_ = true;
        wake_.notify_all();
    }

private:
    void loop()
    {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                const Clock::time_point spinEnd = Clock::now() + kSpin;
                while (!hasJob_.load() && Clock::now() < spinEnd)
                    std::this_thread::yield();
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return hasJob_.load(); });
                job = std::exchange(job_, nullptr);
                hasJob_ = false;
            }
            {
                const Depth depth;
                try {
                    job->work();
                } catch (...) {
                    job->failure = std::current_exception();
                }
            }
            State running = State::Running;
            std::unique_lock lock(job->mutex);
            if (!job->state.compare_exchange_strong(running, State::Done)) {
                // Left by a stop: the main thread has gone on without this thread, which ends here. What work
                // touched was its own; the worker object is let go of by nobody else.
                lock.unlock();
                --g_left;
                delete this;
                return;
            }
            job->ended.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<Job> job_; // guarded by mutex_
    std::atomic<bool> hasJob_{false};
};

// The threads waiting for a call; used by the main thread alone. A call made while another waits (within its box's
// event loop) takes another thread.
std::vector<Worker *> &idleWorkers()
{
    static auto *idle = [] {
        // A child the process forks (a test that plays another account) has none of the threads: it makes its own.
        ::pthread_atfork(nullptr, nullptr, [] { idleWorkers().clear(); });
        return new std::vector<Worker *>; // never destroyed: threads may still run at the process's end
    }();
    return *idle;
}

Worker *takeWorker()
{
    std::vector<Worker *> &idle = idleWorkers();
    if (idle.empty())
        return new Worker;
    Worker *worker = idle.back();
    idle.pop_back();
    return worker;
}

// Whether job has ended by deadline: looked at a few times before the thread sleeps, which saves both threads a
// wake-up each for the many calls that take microseconds.
bool waitUntil(Job &job, Clock::time_point deadline)
{
    const Clock::time_point spinEnd = std::min(deadline, Clock::now() + kSpin);
    while (job.state.load() == State::Running && Clock::now() < spinEnd)
        std::this_thread::yield();
    if (job.state.load() != State::Running)
        return true;
    std::unique_lock lock(job.mutex);
    return job.ended.wait_until(lock, deadline, [&] { return job.state.load() != State::Running; });
}

bool isMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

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
    case FileDoing::Looking:
        return QStringLiteral("ファイルは読み込んでいません。");
    case FileDoing::Listing:
        return QStringLiteral("フォルダーの一覧は読み終わっていないため、表示していません（フォルダーが空なのではありません）。");
    case FileDoing::Saving:
        return QStringLiteral("保存はしていません。元のファイルはそのままです。");
    case FileDoing::Replacing:
        return QStringLiteral("フォルダーが答えるようになったときに、ファイルが置き換わる（または削除される）ことがあります。"
                              "フォルダーが答えるようになってから、ファイルを確かめてください。");
    case FileDoing::Making:
        return QStringLiteral("フォルダーが答えるようになったときに、フォルダーが作られることがあります。");
    }
    return {};
}

QString boxText(const QString &path, FileDoing doing)
{
    return QStringLiteral("「%1」の%2をしています。フォルダーの応答を待っています…\n\n"
                          "待たずにやめるには「中止」を押してください。")
        .arg(shown(path), doingText(doing));
}

QString stopText(const QString &path, FileDoing doing)
{
    return QStringLiteral("「%1」の%2を中止しました。フォルダーが答えないため、この処理を待たずに残しました。%3\n"
                          "フォルダー（ネットワークのドライブなど）が答えるようになってから、もう一度行ってください。")
        .arg(shown(path), doingText(doing), whatIsLeft(doing));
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

void noteStop(const QString &path, FileDoing doing, const QString &message)
{
    if (g_stop)
        return;
    g_stop = Stop{stoppedFolderOf(path, doing), message};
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
        runFileCallHook(path);
        work();
        return;
    }
    if (const QString refused = refusal(path); !refused.isEmpty())
        throw FileCallStopped(refused);
    auto job = std::make_shared<Job>();
    // The thread's own copies: a call left behind touches nothing of the caller's.
    job->work = [file = QString(path.constData(), path.size()), work] {
        runFileCallHook(file);
        work();
    };
    Worker *worker = takeWorker();
    const Clock::time_point start = Clock::now();
    const Clock::time_point boxAt = start + g_beforeBox.load();
    worker->start(job);
    bool done = waitUntil(*job, std::min(boxAt, start + kLookForSignal));
    while (!done && Clock::now() < boxAt && !TerminationSignalCame() && !Dialogs::isEnding())
        done = waitUntil(*job, std::min(boxAt, Clock::now() + kLookForSignal));
    if (!done) {
        const int answer =
            Dialogs::waitBox(boxText(path, doing), [&job] { return job->state.load() != State::Running; });
        // A program that is ending (a termination signal) waits for nothing.
        bool stopped = answer == mrAbort || Dialogs::isEnding();
        // No box was shown (nothing shows boxes), or it was closed without 中止: the call is waited for.
        while (!stopped && !(done = waitUntil(*job, Clock::now() + kLookForSignal)))
            stopped = Dialogs::isEnding();
        if (stopped) {
            State running = State::Running;
            ++g_left;
            if (job->state.compare_exchange_strong(running, State::Left)) {
                const QString message = stopText(path, doing);
                noteStop(path, doing, message);
                throw FileCallStopped(message);
            }
            // It ended just as it was stopped: done, as if in time.
            --g_left;
        }
    }
    idleWorkers().push_back(worker);
    if (job->failure)
        std::rethrow_exception(job->failure);
}

void putAwayFiles(const QString &path, std::function<void()> work) noexcept
{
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
}

int leftFileCalls() { return g_left.load(); }

} // namespace platform
