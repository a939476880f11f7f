#include "platform/DatabaseCall.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include "platform/Database.h"
#include "platform/DatabaseEngine.h"
#include "platform/DatabaseErrors.h"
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
std::atomic<int> g_connectTimeout{kConnectTimeoutSeconds};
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
    std::atomic<bool> committing{false};
    // What the call does now, as its box and its stop say: a statement that has to connect first connects.
    std::atomic<Doing> doing{Doing::Reading};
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

QString doingText(Doing doing)
{
    switch (doing) {
    case Doing::Connecting: return QStringLiteral("接続");
    case Doing::Creating: return QStringLiteral("ファイルの作成");
    case Doing::Reading: return QStringLiteral("データの読み込み");
    case Doing::Writing: return QStringLiteral("データの書き込み");
    case Doing::Finishing: return QStringLiteral("書き込みの確定");
    case Doing::Ending: return QStringLiteral("処理の後始末");
    case Doing::Disconnecting: return QStringLiteral("接続の終了");
    }
    return {};
}

// Whether a call puts away what earlier calls left: it runs after 中止 too.
bool putsAway(Doing doing) { return doing == Doing::Ending || doing == Doing::Disconnecting; }

QString boxText(const QString &path, Doing doing)
{
    const QString waiting = QStringLiteral("%1の%2をしています。応答を待っています…\n\n").arg(placeOf(path), doingText(doing));
    if (putsAway(doing))
        return waiting + QStringLiteral("待たずに接続を切るには「中止」を押してください。これまでに保存したデータはそのままです。");
    return waiting + QStringLiteral("待たずにやめるには「中止」を押してください。この操作は行われず、これまでに保存したデータは"
                                    "そのままです。");
}

// What a call that was stopped (by 中止, or for no answer within the answer time-out) did, in the words of its
// message after what stopped it.
QString whatStopped(Doing doing, bool committing)
{
    if (committing)
        return maybeStoredText(true);
    if (putsAway(doing))
        return QStringLiteral("接続は切りました。これまでに保存したデータはそのままです。");
    if (doing == Doing::Creating)
        return QStringLiteral("作成は終わっていません。これまでに保存したデータはそのままです。");
    return QStringLiteral("この操作は行われていません。これまでに保存したデータはそのままです。");
}

// The error of a stop of the main thread's calls, which refuses the calls that follow until the command ends.
std::optional<DatabaseError> g_stopped;
// How many commands of the command guard the main thread runs within each other now (a box of a command runs the
// events of other commands within it), and the depth of the one a stop ended.
int g_commandDepth = 0;
int g_stopDepth = 0;

void forgetStop() { g_stopped.reset(); }

[[noreturn]] void refuseAfterStop(const DatabaseError &error)
{
    if (!g_stopped) {
        g_stopped = error;
        g_stopDepth = g_commandDepth;
        // Outside the command guard the command ends when the event loop runs again; within it, when the command
        // ends (commandEnded), not when a box it shows on the way runs the event loop.
        if (g_commandDepth == 0)
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                if (g_stopDepth == 0)
                    forgetStop();
            });
    }
    throw error;
}

// Whether a failure of a call on the server at path says that the server cannot be reached now (no answer, the
// connection broken): the command's other calls to it would wait and fail the same way.
bool serverUnreachable(const QString &path, const std::exception_ptr &failure)
{
    if (serverOf(path).isEmpty())
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const DatabaseError &e) {
        return e.kind() == DatabaseError::Kind::NoAnswer || e.kind() == DatabaseError::Kind::ConnectionLost ||
               e.kind() == DatabaseError::Kind::MaybeStored;
    } catch (...) {
        return false;
    }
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
    if (g_stopped && !putsAway(doing))
        throw *g_stopped;
    Call call;
    call.work = work;
    call.doing = doing;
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
        const int answer = Dialogs::waitBox(boxText(path, call.doing), [&] {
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
    const DatabaseError::Kind kind = call.committing ? DatabaseError::Kind::MaybeStored : DatabaseError::Kind::Stopped;
    doing = call.doing;
    if (stopped)
        refuseAfterStop(DatabaseError(
            QStringLiteral("%1の%2を中止しました。").arg(placeOf(path), doingText(doing)) + whatStopped(doing, call.committing),
            kind));
    if (timedOut) {
        const QString server = serverOf(path);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(g_answerTimeout.load()).count();
        refuseAfterStop(DatabaseError(
            (server.isEmpty() ? QStringLiteral("%1が %2 秒応答しなかったため、%3をやめました。").arg(placeOf(path))
                              : QStringLiteral("サーバー「%1」が %2 秒応答しなかったため、接続を切り、%3をやめました。")
                                    .arg(server))
                    .arg(seconds)
                    .arg(doingText(doing)) +
                whatStopped(doing, call.committing) +
                QStringLiteral("ネットワークとサーバーを確かめてから、もう一度行ってください。"),
            kind));
    }
    // One command waits for a server that cannot be reached once: its later calls are refused with the same words.
    if (!putsAway(doing) && serverUnreachable(path, call.failure)) {
        try {
            std::rethrow_exception(call.failure);
        } catch (const DatabaseError &e) {
            refuseAfterStop(e);
        }
    }
    std::rethrow_exception(call.failure);
}

namespace {

// A connect running on a thread of its own, which the call that waits for it may abandon.
struct Connecting {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;      // guarded by mutex
    bool abandoned = false; // guarded by mutex
    IAttachment *attachment = nullptr;
    std::exception_ptr failure;
};

void detachAbandoned(IAttachment *att)
{
    Status status;
    try {
        att->detach(&status);
    } catch (const FbException &) {
        att->release(); // the connection is gone: only the handle remains
    }
}

} // namespace

IAttachment *connectStoppably(const QString &path, const QByteArray &file, const QByteArray &dpb, bool creating,
                              const QString &lead)
{
    IProvider *provider = dispatcher();
    // Owns all it uses: an abandoned connect runs on after the call that began it has ended.
    auto engineCall = [provider, file, dpb, creating]() -> IAttachment * {
        Status status;
        const auto *parameters = reinterpret_cast<const unsigned char *>(dpb.constData());
        return creating ? provider->createDatabase(&status, file.constData(), unsigned(dpb.size()), parameters)
                        : provider->attachDatabase(&status, file.constData(), unsigned(dpb.size()), parameters);
    };
    const Clock::time_point start = Clock::now();
    try {
        if (!t_call)
            return engineCall();
        refuseWhenStopping();
        const Doing before = t_call->doing.exchange(creating ? Doing::Creating : Doing::Connecting);
        auto state = std::make_shared<Connecting>();
        std::thread([state, engineCall] {
            IAttachment *att = nullptr;
            std::exception_ptr failure;
            try {
                att = engineCall();
            } catch (...) {
                failure = std::current_exception();
            }
            std::unique_lock lock(state->mutex);
            if (state->abandoned) {
                lock.unlock();
                if (att)
                    detachAbandoned(att); // nobody takes it: the call that wanted it was stopped
                return;
            }
            state->attachment = att;
            state->failure = failure;
            state->done = true;
            state->ended.notify_all();
        }).detach();
        std::unique_lock lock(state->mutex);
        // The stop is looked at a hundred times a second: it sets a flag of the call, which has no way to wake this
        // wait, and a tenth of the cancel's grace is soon enough.
        while (!state->done) {
            if (t_call->stopping) {
                state->abandoned = true;
                throw DatabaseError(QStringLiteral("中止しました。"), DatabaseError::Kind::Stopped);
            }
            state->ended.wait_for(lock, std::chrono::milliseconds(10));
        }
        if (state->failure)
            std::rethrow_exception(state->failure);
        t_call->doing = before;
        return state->attachment;
    } catch (const FbException &e) {
        // The client library reports a server that never answered within the connect time-out as a refusal; one
        // that took the time-out is said as no answer.
        if (carries(e.getStatus(), {isc_connect_reject}) &&
            Clock::now() - start >= std::chrono::seconds(g_connectTimeout.load()) - std::chrono::milliseconds(500))
            throw noAnswerError(path, lead, detailOf(e.getStatus()));
        throw;
    }
}

int connectTimeoutSeconds() { return g_connectTimeout; }

void noteCommitting(bool committing)
{
    if (t_call)
        t_call->committing = committing;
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

void platform::Database::commandBegun()
{
    if (dbdetail::isMainThread())
        ++dbdetail::g_commandDepth;
}

void platform::Database::commandEnded()
{
    if (!dbdetail::isMainThread())
        return;
    if (dbdetail::g_commandDepth > 0)
        --dbdetail::g_commandDepth;
    if (dbdetail::g_commandDepth == 0 || dbdetail::g_commandDepth < dbdetail::g_stopDepth)
        dbdetail::forgetStop();
}

void platform::Database::setWaitTimes(std::chrono::milliseconds beforeBox, std::chrono::milliseconds answerTimeout,
                                      std::chrono::seconds connectTimeout)
{
    dbdetail::g_connectTimeout = int(std::max<std::chrono::seconds::rep>(1, connectTimeout.count()));
    dbdetail::g_beforeBox = std::chrono::duration_cast<Clock::duration>(beforeBox);
    dbdetail::g_answerTimeout = std::chrono::duration_cast<Clock::duration>(answerTimeout);
}
