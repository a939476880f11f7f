#include "platform/Timer.h"

#include <QTimer>

namespace platform {
namespace {
bool g_instant = false;
qint64 g_simulatedMs = 0;
} // namespace

Timer::Timer(QObject *parent) : QObject(parent), timer_(new QTimer(this))
{
    connect(timer_, &QTimer::timeout, this, &Timer::fire);
}

void Timer::setInterval(int ms)
{
    interval_ = qMax(0, ms);
    if (enabled_)
        restart();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    if (on)
        restart();
    else
        timer_->stop();
}

void Timer::restart()
{
    // An interval of 0 never ticks, as in the toolkit.
    if (interval_ <= 0) {
        timer_->stop();
        return;
    }
    timer_->start(g_instant ? 0 : interval_);
}

void Timer::fire()
{
    if (!enabled_)
        return;
    if (timer_->interval() == 0)
        g_simulatedMs += interval_;
    emit tick();
}

void Timer::setInstant(bool on) { g_instant = on; }
bool Timer::instant() { return g_instant; }
qint64 Timer::simulatedMs() { return g_simulatedMs; }

} // namespace platform
