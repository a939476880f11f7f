#include "platform/CallThreads.h"

#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>

#include "platform/Dialogs.h"
#include "platform/TerminationSignals.h"

namespace platform::callthreads {
namespace {

// How long the two threads look for each other's turn before they sleep: most calls take a few microseconds, and a
// list reads thousands of files one call after another.
constexpr auto kSpin = std::chrono::microseconds(200);

std::atomic<int> g_left{0};

// The job this thread of the calls runs (showBoxNow).
thread_local Job *t_job = nullptr;

class Worker;

// The idle threads. A child the process forks (a test that plays another account) has none of the threads: it
// makes its own.
std::mutex g_idleMutex;
std::vector<Worker *> &idleWorkers()
{
    static auto *idle = [] {
        ::pthread_atfork(nullptr, nullptr, [] { idleWorkers().clear(); });
        return new std::vector<Worker *>; // never destroyed: threads may still run at the process's end
    }();
    return *idle;
}

class Worker {
public:
    Worker() { std::thread([this] { loop(); }).detach(); }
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
            t_job = job.get();
            try {
                job->work();
            } catch (...) {
                job->failure = std::current_exception();
            }
            t_job = nullptr;
            State running = State::Running;
            {
                // Idle again before the caller can see the job done, so that its next call finds this thread.
                std::lock_guard idle(g_idleMutex);
                if (job->state.compare_exchange_strong(running, State::Done))
                    idleWorkers().push_back(this);
            }
            if (running == State::Left) {
                // Left: the caller has gone on without this thread, which ends here. What work touched was its own.
                --g_left;
                delete this;
                return;
            }
            std::lock_guard lock(job->mutex);
            job->ended.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<Job> job_; // guarded by mutex_
    std::atomic<bool> hasJob_{false};
};

Worker *takeWorker()
{
    {
        std::lock_guard lock(g_idleMutex);
        std::vector<Worker *> &idle = idleWorkers();
        if (!idle.empty()) {
            Worker *worker = idle.back();
            idle.pop_back();
            return worker;
        }
    }
    return new Worker;
}

} // namespace

void start(const std::shared_ptr<Job> &job) { takeWorker()->start(job); }

bool waitUntil(Job &job, Clock::time_point deadline)
{
    const Clock::time_point spinEnd = std::min(deadline, Clock::now() + kSpin);
    while (job.running() && Clock::now() < spinEnd)
        std::this_thread::yield();
    if (!job.running())
        return true;
    std::unique_lock lock(job.mutex);
    return job.ended.wait_until(lock, deadline, [&] { return !job.running(); });
}

void wait(Job &job)
{
    if (waitUntil(job, Clock::now() + kSpin))
        return;
    std::unique_lock lock(job.mutex);
    job.ended.wait(lock, [&] { return !job.running(); });
}

bool waitBeforeBox(Job &job, Clock::time_point boxAt)
{
    bool done = waitUntil(job, std::min(boxAt, Clock::now() + kLookAgain));
    while (!done && Clock::now() < boxAt && !job.boxNow.load() && !TerminationSignalCame() && !Dialogs::isEnding())
        done = waitUntil(job, std::min(boxAt, Clock::now() + kLookAgain));
    return done;
}

void showBoxNow()
{
    if (t_job)
        t_job->boxNow = true;
}

bool leave(Job &job)
{
    State running = State::Running;
    ++g_left;
    if (job.state.compare_exchange_strong(running, State::Left))
        return true;
    --g_left;
    return false;
}

int leftJobs() { return g_left.load(); }

void parksForGood() { --g_left; }

} // namespace platform::callthreads
