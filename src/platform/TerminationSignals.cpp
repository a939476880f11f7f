#include "platform/TerminationSignals.h"

#include <atomic>
#include <csignal>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace platform {
namespace {

// The handler only writes a byte to a pipe (all a signal handler may safely do); the event loop reads it.
int g_pipe[2] = {-1, -1};
std::function<void()> g_onSignal;
// Set by the handler (on whichever thread the signal lands), so lock-free.
std::atomic<bool> g_came{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void writeToPipe(int)
{
    const int saved = errno;
    g_came = true;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void OnTerminationSignal(std::function<void()> onSignal)
{
    g_onSignal = std::move(onSignal);
    if (g_pipe[0] >= 0)
        return;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char buffer[16];
        g_came = false;
        while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
        }
        if (g_onSignal)
            g_onSignal();
    });
    struct sigaction action {};
    action.sa_handler = writeToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A program started to outlive its terminal (nohup) keeps ignoring the hang-up.
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN)
        sigaction(SIGHUP, &action, nullptr);
}

bool TerminationSignalCame() { return g_came.load(); }

void EndWithin(std::chrono::milliseconds limit)
{
    std::thread([limit] {
        std::this_thread::sleep_for(limit);
        ::_exit(0);
    }).detach();
}

} // namespace platform
