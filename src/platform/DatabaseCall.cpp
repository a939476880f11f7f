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
#include <QSet>
#include <QThread>
#include <QTimer>

#include "platform/CallThreads.h"
#include "platform/Database.h"
#include "platform/DatabaseAccountMark.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabaseEngine.h"
#include "platform/DatabaseErrors.h"
#include "platform/Dialogs.h"
#include "platform/FileCall.h"
#include "platform/TerminationSignals.h"

// The calls of the main thread run on the threads of the calls (platform/CallThreads), so that the main thread can
// show what it waits for and stop it: a server that stops answering (halted, its machine hanging, a cable pulled) would otherwise
// hold the window, and every key typed meanwhile would land wherever the focus is when it wakes.

using namespace Firebird;
using Clock = std::chrono::steady_clock;

namespace platform::dbdetail {
namespace {

// Longer than the lock time-out of a transaction (kLockTimeoutSeconds), so a call that waits for another program's
// lock is never taken for a dead connection.
std::atomic<Clock::duration> g_answerTimeout{std::chrono::seconds(120)};
std::atomic<int> g_connectTimeout{kConnectTimeoutSeconds};
// How long a cancel raised on the engine has to end the call before the connection is cut: an engine that runs
// ends its operation at once; a server that does not answer cannot take the cancel.
// Twice this is the most a stop waits before the call is abandoned: 中止 returns control within half a second, with
// room to spare for a busy machine.
constexpr auto kCancelGrace = std::chrono::milliseconds(150);

// Where the layer's thread is in a call: running the layer's own code, inside a call of the engine or of the file
// system (fileCall), or left there for good (abandoned) while inside one.
enum class Where { Ours, InEngine, Abandoned };

struct Call {
    std::function<void()> work;
    std::thread::id caller;
    std::atomic<bool> done{false}; // work has returned
    std::atomic<bool> stopping{false};
    std::atomic<bool> committing{false};
    std::atomic<Where> where{Where::Ours};
    // What the call does now, as its box and its stop say: a statement that has to connect first connects.
    std::atomic<Doing> doing{Doing::Reading};
    std::mutex noteMutex;
    IAttachment *attachment = nullptr; // guarded by noteMutex
};

thread_local Call *t_call = nullptr;
std::atomic<bool> g_waiting{false};
// Calls left to the engine and connects abandoned that have not ended: the engine is not shut down at the end.
std::atomic<int> g_abandoned{0};

// For tests: every engine call of a call for the main thread waits before it starts, as on an engine that does
// not answer, until the stall ends.
struct Stall {
    std::mutex mutex;
    std::condition_variable ended;
    bool on = false; // guarded by mutex
};
// Never destroyed: a thread left to the engine may wait on it when the process ends.
Stall &stall()
{
    static Stall *s = new Stall;
    return *s;
}

// A thread whose call was abandoned never comes back to the layer's code: what it would touch (the statement, the
// values, the kept attachments) belongs to the main thread again, which has gone on.
[[noreturn]] void parkForever()
{
    callthreads::parksForGood();
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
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
    case Doing::Looking: return QStringLiteral("ファイルの確認");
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

// The places whose last call of the main thread was stopped, or not answered in time, and which have not answered a
// call since: each server, and the folder of each local file (main thread only).
QSet<QString> g_unanswered;

QString unansweredKey(const QString &path)
{
    const QString server = serverOf(path);
    return server.isEmpty() ? path.section(QLatin1Char('/'), 0, -2) : server;
}

// The error of a stop of the main thread's calls, which refuses the calls that follow until the command ends.
std::optional<DatabaseError> g_stopped;
// How many commands of the command guard the main thread runs within each other now (a box of a command runs the
// events of other commands within it), and the depth of the one a stop ended.
int g_commandDepth = 0;
int g_stopDepth = 0;

void forgetStop() { g_stopped.reset(); }

// Notes the stop of a call of this command: the calls that follow are refused with error until the command ends.
void noteStopped(const DatabaseError &error)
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
}

[[noreturn]] void refuseAfterStop(const DatabaseError &error)
{
    noteStopped(error);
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
    // A call that has ended may have let its attachment go since (a cancel runs on a thread of its own, maybe late).
    if (!call.attachment || call.done)
        return;
    Status status;
    try {
        call.attachment->cancelOperation(&status, kind);
    } catch (const FbException &) {
        // nothing running to cancel, or the connection gone already: the call ends by itself
    }
}

// Asks the engine to cancel on a thread of its own: an engine that does not answer may not answer that either.
void cancelAside(const std::shared_ptr<Call> &call, int kind)
{
    std::thread([call, kind] { cancelOn(*call, kind); }).detach();
}

// Ends the running call (job) within twice kCancelGrace whatever the engine does: a cancel raised on the engine, and
// when that does not end it at once, the connection cut (the operation and its transaction then end on the engine's
// side as the connection does); a call that has not ended then is abandoned, left to the engine. Returns whether it
// was.
bool stop(const QString &path, const std::shared_ptr<Call> &call, callthreads::Job &job)
{
    call->stopping = true;
    const Clock::time_point start = Clock::now();
    cancelAside(call, fb_cancel_raise);
    if (callthreads::waitUntil(job, start + kCancelGrace))
        return false;
    cancelAside(call, fb_cancel_abort);
    if (callthreads::waitUntil(job, start + 2 * kCancelGrace)) {
        // The connection is cut: its attachments are of no more use, and putting them away (the rollback of the
        // cut transaction, a detach) would only wait for an engine or a server that does not answer, in a box of
        // its own. They are forgotten; the engine rolls back what a cut connection leaves.
        abandonAttachmentsOf(path);
        return false;
    }
    // Left only while inside a call of the engine or the file system: between them the layer's thread runs its own
    // code for a moment (a connect being made ends at once on the stop).
    for (;;) {
        Where inEngine = Where::InEngine;
        if (call->where.compare_exchange_strong(inEngine, Where::Abandoned))
            break;
        if (callthreads::waitUntil(job, Clock::now() + std::chrono::milliseconds(1)))
            return false;
    }
    // Its thread parks as it leaves the engine: it never ends, and is never given another call.
    callthreads::leave(job);
    ++g_abandoned;
    abandonAttachmentsOf(path);
    return true;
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
    const auto held = std::make_shared<Call>();
    Call &call = *held;
    call.work = work;
    call.doing = doing;
    call.caller = std::this_thread::get_id();
    const auto job = std::make_shared<callthreads::Job>();
    job->work = [held] {
        t_call = held.get();
        const struct Done {
            Call &call;
            ~Done()
            {
                t_call = nullptr;
                call.done = true;
            }
        } done{*held};
        held->work();
    };
    g_waiting = true;
    struct Waiting {
        ~Waiting() { g_waiting = false; }
    } waiting;
    const Clock::time_point start = Clock::now();
    const Clock::time_point timeOut = start + g_answerTimeout.load();
    callthreads::start(job);
    bool stopped = false, timedOut = false, abandoned = false;
    // What a stop left on a place that has not answered since is put away without a box of its own: a command shows
    // one box with 中止, not a second one for a rollback or a detach on the same server or folder.
    const QString place = unansweredKey(path);
    const bool quiet = putsAway(doing) && g_unanswered.contains(place);
    // An answer time-out shorter than the wait before the box ends the call without a box. A termination signal is
    // acted on in the event loop of the box: it shows at once then.
    // Where nobody answers a box (the program's end keeps what it must), the call has until that end.
    const std::optional<Clock::time_point> endBy = callsEndBy();
    const Clock::time_point boxAt = quiet ? start + 2 * kCancelGrace : std::min(callBoxAt(start, path), timeOut);
    const struct Waited {
        Clock::time_point start;
        const QString &path;
        ~Waited() { callWaited(Clock::now() - start, path); }
    } waited{start, path};
    if (endBy && !quiet ? !callthreads::waitUntil(*job, std::min(*endBy, timeOut))
                        : !callthreads::waitBeforeBox(*job, boxAt) && quiet) {
        stopped = true;
        abandoned = stop(path, held, *job);
    } else if (job->running()) {
        timedOut = Clock::now() >= timeOut;
        const int answer = timedOut ? mrNone : Dialogs::waitBox(boxText(path, call.doing), [&] {
            if (!job->running())
                return true;
            timedOut = Clock::now() >= timeOut;
            return timedOut;
        }, {}, waitBoxesStand());
        // A program that is ending (a termination signal) waits for nothing.
        stopped = answer == mrAbort || Dialogs::isEnding();
        if (!stopped && !timedOut && job->running()) // no box was shown, or it was answered without 中止
            timedOut = !callthreads::waitUntil(*job, timeOut);
        if (stopped || timedOut)
            abandoned = stop(path, held, *job);
    }
    if (!abandoned)
        callthreads::wait(*job);
    const std::exception_ptr failure = job->failure;
    // A put-away call that ended proves nothing: it may not have reached the server (its attachment left already).
    if (stopped || timedOut)
        g_unanswered.insert(place);
    else if (!putsAway(doing))
        g_unanswered.remove(place);
    const DatabaseError::Kind kind = call.committing ? DatabaseError::Kind::MaybeStored : DatabaseError::Kind::Stopped;
    doing = call.doing;
    if (!abandoned && !failure) {
        // Done, also when it ended well just as it was stopped; the command is stopped all the same: its later calls
        // (of the database, and of the file system in a local file's folder) are refused as after a stop.
        if (stopped) {
            const DatabaseError error(QStringLiteral("%1の%2を中止しました。").arg(placeOf(path), doingText(doing)) +
                                          QStringLiteral("この後の操作は行われていません。これまでに保存したデータはそのままです。"),
                                      DatabaseError::Kind::Stopped);
            if (serverOf(path).isEmpty())
                fileCallsStoppedIn(shownFile(path).section(QLatin1Char('/'), 0, -2), error.message());
            noteStopped(error);
        }
        return;
    }
    // A call left to the engine: its connection is not used again, and the next command connects afresh.
    const QString left = abandoned ? QStringLiteral("データベースのエンジン（またはファイルのあるフォルダー）が答えないため、この処理を待たずに接続を捨てました"
                                                    "（次の操作は新しい接続で行います）。")
                                   : QString();
    if (stopped || timedOut) {
        const QString server = serverOf(path);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(g_answerTimeout.load()).count();
        const DatabaseError error =
            stopped ? DatabaseError(QStringLiteral("%1の%2を中止しました。").arg(placeOf(path), doingText(doing)) + left +
                                        whatStopped(doing, call.committing),
                                    kind)
                    : DatabaseError(
                          (server.isEmpty()
                               ? QStringLiteral("%1が %2 秒応答しなかったため、%3をやめました。").arg(placeOf(path))
                               : QStringLiteral("サーバー「%1」が %2 秒応答しなかったため、接続を切り、%3をやめました。")
                                     .arg(server))
                                  .arg(seconds)
                                  .arg(doingText(doing)) +
                              left + whatStopped(doing, call.committing) +
                              QStringLiteral("ネットワークとサーバーを確かめてから、もう一度行ってください。"),
                          kind);
        // A local call stopped leaves its folder too (the folder of the file the user knows, which holds a making's
        // hidden folder): the command's file calls there are refused with the same words, and what they would put
        // away goes when the folder answers, so that the command waits for that folder once.
        if (server.isEmpty())
            fileCallsStoppedIn(shownFile(path).section(QLatin1Char('/'), 0, -2), error.message());
        refuseAfterStop(error);
    }
    // One command waits for a server that cannot be reached once: its later calls are refused with the same words.
    if (!putsAway(doing) && serverUnreachable(path, failure)) {
        try {
            std::rethrow_exception(failure);
        } catch (const DatabaseError &e) {
            refuseAfterStop(e);
        }
    }
    std::rethrow_exception(failure);
}

namespace {

// Work of a call running on a thread of its own, which the call that waits for it may abandon.
struct Aside {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;      // guarded by mutex
    bool abandoned = false; // guarded by mutex
    std::exception_ptr failure;
};

// A connect running on a thread of its own.
struct Connecting : Aside {
    IAttachment *attachment = nullptr;
};

// Waits within the running call for aside to end, and raises its failure. A stop of the call abandons it (counted
// until it ends) and raises DatabaseError (Kind::Stopped). The stop is looked at a hundred times a second: it sets a
// flag of the call, which has no way to wake this wait, and a tenth of the cancel's grace is soon enough.
void awaitAside(Aside &aside)
{
    std::unique_lock lock(aside.mutex);
    while (!aside.done) {
        if (t_call->stopping) {
            aside.abandoned = true;
            ++g_abandoned;
            throw DatabaseError(QStringLiteral("中止しました。"), DatabaseError::Kind::Stopped);
        }
        aside.ended.wait_for(lock, std::chrono::milliseconds(10));
    }
    if (aside.failure)
        std::rethrow_exception(aside.failure);
}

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
    // The program of another engine (another account, engine folder or machine) using the file is refused before
    // the engine opens it; a file made here is marked as soon as it is there.
    if (!creating)
        markEngineUse(path);
    const auto marked = [&path, creating](IAttachment *att) {
        if (creating)
            markEngineUse(path);
        return att;
    };
    try {
        if (!t_call)
            return marked(engineCall());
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
                --g_abandoned;
                return;
            }
            state->attachment = att;
            state->failure = failure;
            state->done = true;
            state->ended.notify_all();
        }).detach();
        awaitAside(*state);
        t_call->doing = before;
        return marked(state->attachment);
    } catch (const FbException &e) {
        // The client library reports a server that never answered within the connect time-out as a refusal; one
        // that took the time-out is said as no answer.
        if (carries(e.getStatus(), {isc_connect_reject}) &&
            Clock::now() - start >= std::chrono::seconds(g_connectTimeout.load()) - std::chrono::milliseconds(500))
            throw noAnswerError(path, lead, detailOf(e.getStatus()));
        throw;
    }
}

void runAside(const std::function<void()> &work)
{
    if (!t_call) {
        work();
        return;
    }
    refuseWhenStopping();
    auto state = std::make_shared<Aside>();
    std::thread([state, work] {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard lock(state->mutex);
        if (state->abandoned) {
            --g_abandoned;
            return;
        }
        state->failure = failure;
        state->done = true;
        state->ended.notify_all();
    }).detach();
    awaitAside(*state);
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

void enteringEngine()
{
    if (!t_call)
        return;
    t_call->where = Where::InEngine;
    Stall &s = stall();
    std::unique_lock lock(s.mutex);
    if (!s.on)
        return;
    s.ended.wait(lock, [&s] { return !s.on; });
    lock.unlock();
    if (t_call->where == Where::Abandoned)
        parkForever(); // the engine that stalled never answered this call
}

void leftEngine()
{
    if (!t_call)
        return;
    Where inEngine = Where::InEngine;
    if (!t_call->where.compare_exchange_strong(inEngine, Where::Ours) && inEngine == Where::Abandoned)
        parkForever();
}

namespace {
// How deep this thread is in calls of fileCall (only the outermost says where the thread is).
thread_local int t_fileCallDepth = 0;
} // namespace

void fileCall(const QString &path, const std::function<void()> &work)
{
    // work must use only what its thread owns (its own locals, copies of the caller's values made before the call):
    // a thread left here goes on with work when the file system answers, after the main thread has gone on and let
    // go of its own; its results are taken only by a thread that was not left (leftEngine parks the other).
    if (!t_call || t_fileCallDepth > 0) {
        ++t_fileCallDepth;
        const struct Depth {
            ~Depth() { --t_fileCallDepth; }
        } depth;
        runFileCallHook(path);
        work();
        return;
    }
    const QString file = path;
    // Outside the layer's code, as inside the engine: a stop may leave the thread here.
    ++t_fileCallDepth;
    t_call->where = Where::InEngine;
    std::exception_ptr failure;
    try {
        runFileCallHook(file);
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    --t_fileCallDepth;
    leftEngine(); // never returns on a thread that was left here
    if (failure)
        std::rethrow_exception(failure);
}

bool abandonedWork() { return g_abandoned > 0; }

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
    setFileCallWaitBeforeBox(beforeBox);
    dbdetail::g_answerTimeout = std::chrono::duration_cast<Clock::duration>(answerTimeout);
}

void platform::Database::setFileCallHook(std::function<void(const QString &path)> hook)
{
    platform::setFileCallHook(std::move(hook));
}

void platform::Database::stallEngineCalls(bool on)
{
    dbdetail::Stall &s = dbdetail::stall();
    {
        std::lock_guard lock(s.mutex);
        s.on = on;
    }
    s.ended.notify_all();
}
