#include "platform/DatabaseCall.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include "platform/Database.h"
#include "platform/DatabaseEngine.h"
#include "platform/Dialogs.h"

// The calls of the main thread run on one thread of the layer's own, so that the main thread can show what it
// waits for and stop it: a server that stops answering (halted, its machine hanging, a cable pulled) would otherwise
// hold the window, and every key typed meanwhile would land wherever the focus is when it wakes.

using namespace Firebird;
using Clock = std::chrono::steady_clock;

namespace platform::dbdetail {
namespace {

std::atomic<Clock::duration> g_beforeBox{std::chrono::milliseconds(2000)};
// Longer than the lock time-out of a transaction (kLockTimeoutSeconds), so a call that waits for another program's
// lock is never taken for a dead connection.
std::atomic<Clock::duration> g_answerTimeout{std::chrono::seconds(120)};
// How long a cancel raised on the engine has to end the call before the connection is cut: an engine that runs
// ends its operation at once; a server that does not answer cannot take the cancel.
constexpr auto kCancelGrace = std::chrono::milliseconds(500);
// How long the two threads look for each other's turn before they sleep.
constexpr auto kSpin = std::chrono::microseconds(200);

struct Call {
    std::function<void()> work;
    std::thread::id caller;
    std::exception_ptr failure;
    std::atomic<bool> done{false}; // set under the worker's mutex
    std::atomic<bool> stopping{false};
    std::mutex noteMutex;
    IAttachment *attachment = nullptr; // guarded by noteMutex
};

thread_local Call *t_call = nullptr;
std::atomic<bool> g_waiting{false};

// The layer's own thread: runs one call at a time for the main thread. Made once and never ended (the process ends
// it), so no call is ever abandoned half run.
class Worker {
public:
    Worker()
    {
        std::thread([this] { loop(); }).detach();
    }
    void start(Call &call)
    {
        std::lock_guard lock(mutex_);
        job_ = &call;
        wake_.notify_all();
    }
    // Whether call is done by deadline. Most calls take well under a millisecond: they are looked at a few times
    // before the thread sleeps, which saves both threads a wake-up each.
    bool waitUntil(Call &call, Clock::time_point deadline)
    {
        const Clock::time_point spinEnd = std::min(deadline, Clock::now() + kSpin);
        while (!call.done && Clock::now() < spinEnd)
            std::this_thread::yield();
        if (call.done)
            return true;
        std::unique_lock lock(mutex_);
        return ended_.wait_until(lock, deadline, [&] { return call.done.load(); });
    }
    void wait(Call &call)
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [&] { return call.done.load(); });
    }
    bool done(Call &call)
    {
        return call.done;
    }

private:
    void loop()
    {
        for (;;) {
            Call *call = nullptr;
            {
                // The next call of a command follows at once, mostly: looked for a while before sleeping.
                const Clock::time_point spinEnd = Clock::now() + kSpin;
                while (!job_.load() && Clock::now() < spinEnd)
                    std::this_thread::yield();
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return job_.load() != nullptr; });
                call = job_.exchange(nullptr);
            }
            t_call = call;
            try {
                call->work();
            } catch (...) {
                call->failure = std::current_exception();
            }
            t_call = nullptr;
            std::lock_guard lock(mutex_);
            call->done = true;
            ended_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, ended_;
    std::atomic<Call *> job_{nullptr};
};

Worker &worker()
{
    static Worker *w = new Worker; // never destroyed: its thread may still wait when the process ends
    return *w;
}

bool isMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The server a server path names ("host", "host/port", the host of a URL); "" for a local path.
QString serverOf(const QString &path)
{
    if (isLocalPath(path))
        return {};
    const qsizetype scheme = path.indexOf(QStringLiteral("://"));
    if (scheme >= 0)
        return path.mid(scheme + 3).section(QLatin1Char('/'), 0, 0);
    return path.left(path.indexOf(QLatin1Char(':')));
}

// The database file as the user knows it, and where it is.
QString placeOf(const QString &path)
{
    const QString server = serverOf(path);
    const QString file = server.isEmpty() || path.contains(QStringLiteral("://"))
                             ? QDir::toNativeSeparators(path)
                             : path.mid(path.indexOf(QLatin1Char(':')) + 1);
    return server.isEmpty() ? QStringLiteral("データベース「%1」").arg(file)
                            : QStringLiteral("サーバー「%1」のデータベース「%2」").arg(server, file);
}

QString doingText(Doing doing)
{
    switch (doing) {
    case Doing::Connecting: return QStringLiteral("接続");
    case Doing::Reading: return QStringLiteral("データの読み込み");
    case Doing::Writing: return QStringLiteral("データの書き込み");
    case Doing::Finishing: return QStringLiteral("書き込みの確定");
    }
    return {};
}

QString boxText(const QString &path, Doing doing)
{
    return QStringLiteral("%1の%2をしています。応答を待っています…\n\n待たずにやめるには「中止」を押してください。"
                          "この操作は行われず、これまでに保存したデータはそのままです。")
        .arg(placeOf(path), doingText(doing));
}

void cancelOn(Call &call, int kind)
{
    std::lock_guard lock(call.noteMutex);
    if (!call.attachment)
        return;
    Status status;
    try {
        call.attachment->cancelOperation(&status, kind);
    } catch (const FbException &) {
        // nothing running to cancel, or the connection gone already: the call ends by itself
    }
}

// Ends the running call: a cancel raised on the engine, and when that does not end it at once, the connection cut
// (the operation and its transaction then end on the engine's side as the connection does). Returns when the call
// has ended.
void stop(Call &call)
{
    call.stopping = true;
    cancelOn(call, fb_cancel_raise);
    if (!worker().waitUntil(call, Clock::now() + kCancelGrace))
        cancelOn(call, fb_cancel_abort);
    worker().wait(call);
}

} // namespace

void runCall(const QString &path, Doing doing, const std::function<void()> &work)
{
    if (t_call || !isMainThread()) {
        work();
        return;
    }
    Call call;
    call.work = work;
    call.caller = std::this_thread::get_id();
    g_waiting = true;
    struct Waiting {
        ~Waiting() { g_waiting = false; }
    } waiting;
    const Clock::time_point start = Clock::now();
    const Clock::time_point timeOut = start + g_answerTimeout.load();
    worker().start(call);
    bool stopped = false, timedOut = false;
    if (!worker().waitUntil(call, start + g_beforeBox.load())) {
        const int answer = Dialogs::waitBox(boxText(path, doing), [&] {
            if (worker().done(call))
                return true;
            timedOut = Clock::now() >= timeOut;
            return timedOut;
        });
        stopped = answer == mrAbort;
        if (!stopped && !timedOut && !worker().done(call)) // no box was shown, or it was answered without 中止
            timedOut = !worker().waitUntil(call, timeOut);
        if (stopped || timedOut)
            stop(call);
    }
    worker().wait(call);
    if (!call.failure)
        return; // done, also when it ended well just as it was stopped
    if (stopped)
        throw DatabaseError(QStringLiteral("%1の%2を中止しました。この操作は行われていません。これまでに保存したデータは"
                                           "そのままです。")
                                .arg(placeOf(path), doingText(doing)));
    if (timedOut) {
        const QString server = serverOf(path);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(g_answerTimeout.load()).count();
        throw DatabaseError(
            (server.isEmpty() ? QStringLiteral("%1が %2 秒応答しなかったため、%3をやめました。").arg(placeOf(path))
                              : QStringLiteral("サーバー「%1」が %2 秒応答しなかったため、接続を切り、%3をやめました。")
                                    .arg(server))
                .arg(seconds)
                .arg(doingText(doing)) +
            QStringLiteral("この操作は行われていません。これまでに保存したデータはそのままです。"
                           "ネットワークとサーバーを確かめてから、もう一度行ってください。"));
    }
    std::rethrow_exception(call.failure);
}

void noteAttachment(IAttachment *att)
{
    if (!t_call)
        return;
    std::lock_guard lock(t_call->noteMutex);
    t_call->attachment = att;
}

void unnoteAttachment(IAttachment *att)
{
    if (!t_call)
        return;
    std::lock_guard lock(t_call->noteMutex);
    if (t_call->attachment == att)
        t_call->attachment = nullptr;
}

void refuseWhenStopping()
{
    if (t_call && t_call->stopping)
        throw DatabaseError(QStringLiteral("中止しました。"));
}

bool inCall() { return t_call != nullptr; }

bool callWaiting() { return g_waiting; }

std::thread::id callerThread() { return t_call ? t_call->caller : std::this_thread::get_id(); }

bool onMainThread() { return t_call || isMainThread(); }

} // namespace platform::dbdetail

void platform::Database::setWaitTimes(std::chrono::milliseconds beforeBox, std::chrono::milliseconds answerTimeout)
{
    dbdetail::g_beforeBox = std::chrono::duration_cast<Clock::duration>(beforeBox);
    dbdetail::g_answerTimeout = std::chrono::duration_cast<Clock::duration>(answerTimeout);
}
