#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

// The threads that the main thread's calls which may wait for long run on - the program's own calls of the file
// system (platform/FileCall) and the database layer's calls on an engine or a server (platform/DatabaseCall) - so
// that the main thread can show what it waits for and leave a call that does not answer: a call on a folder that
// stops answering, or on a server that is halted, never returns until it answers, and no signal wakes it.
namespace platform::callthreads {

using Clock = std::chrono::steady_clock;

// How often a main thread that waits for a call without a box looks whether the program is ending.
inline constexpr std::chrono::milliseconds kLookAgain{50};

// A call's state: running, done (its thread let go of it), or left where it waits (leave).
enum class State { Running, Done, Left };

// A call handed to a thread: work runs there, and a failure it raises is kept for the caller.
struct Job {
    std::function<void()> work;
    std::exception_ptr failure;
    std::atomic<State> state{State::Running};
    std::atomic<bool> boxNow{false}; // see showBoxNow
    std::mutex mutex;
    std::condition_variable ended;

    bool running() const { return state.load() == State::Running; }
};

// Runs job's work on an idle thread of the calls, or on a new one when none is idle (a call made while another
// waits, within its box's event loop). The thread is idle again once work has ended; a thread whose job was left
// ends when work returns, and is never given another.
void start(const std::shared_ptr<Job> &job);

// Whether job has ended by deadline. Most calls take microseconds: they are looked at a few times before the
// waiting thread sleeps, which saves both threads a wake-up each.
bool waitUntil(Job &job, Clock::time_point deadline);

// Waits for job to end.
void wait(Job &job);

// Waits for job until boxAt, or until a termination signal came or the program is ending (looked at every 50 ms:
// the box that shows then is where the signal is acted on). Whether job ended.
bool waitBeforeBox(Job &job, Clock::time_point boxAt);

// For tests that play a call that will not answer (a folder that stops answering): says that the call this thread
// runs now waits for good, so that its caller shows its box at once instead of after its wait before the box, which
// is there for calls that are only slow. Nothing on a thread that runs no call.
void showBoxNow();

// Leaves job where it waits: true when it was running (the caller goes on without it; what work touches must be
// its own), false when it had just ended (its result stands, as if in time).
bool leave(Job &job);

// How many jobs were left and are still at work (each waits where it was left until what it waits for answers, then
// ends its work). A job whose thread never comes back to its caller's code (parksForGood) counts no more once it
// parks.
int leftJobs();

// On the thread of a left job that will never return to its caller's code (the database layer's call left to the
// engine, once the engine answers): its job counts as ended for leftJobs. The thread then sleeps for good.
void parksForGood();

} // namespace platform::callthreads
