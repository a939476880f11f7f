#include "platform/LongWork.h"

#include <algorithm>

#include "platform/CommandCancelled.h"

namespace platform {
namespace {
// How often a piece of work that shows something lets the window system in.
constexpr std::chrono::milliseconds kLookEvery{50};

std::function<std::unique_ptr<LongWorkView>()> &viewFactory()
{
    static std::function<std::unique_ptr<LongWorkView>()> factory;
    return factory;
}
bool g_showAtOnce = false;
thread_local LongWork *g_current = nullptr;
} // namespace

LongWork::LongWork(const QString &what, qint64 total)
    : what_(what), total_(total), start_(Clock::now()), nextLook_(start_), outer_(g_current)
{
    g_current = this;
    // The outermost piece of work speaks for the command: its cursor, at once.
    if (!outer_ && viewFactory()) {
        view_ = viewFactory()();
        if (view_)
            view_->showWaitCursor();
    }
}

LongWork::~LongWork() { g_current = outer_; }

void LongWork::setViewFactory(std::function<std::unique_ptr<LongWorkView>()> factory)
{
    viewFactory() = std::move(factory);
}

void LongWork::setShowAtOnce(bool on) { g_showAtOnce = on; }

LongWork *LongWork::current() { return g_current; }

void LongWork::showBoxNow()
{
    LongWork *outermost = this;
    while (outermost->outer_)
        outermost = outermost->outer_;
    if (!outermost->view_)
        return;
    outermost->boxShown_ = true;
    if (!outermost->view_->showProgress(outermost->what_, 0, outermost->total_))
        throw CommandCancelled();
}

namespace {
LongWork *outermostWork(LongWork *work, LongWork *(*outerOf)(LongWork *))
{
    while (work && outerOf(work))
        work = outerOf(work);
    return work;
}
} // namespace

bool LongWork::boxStands()
{
    const LongWork *work = outermostWork(g_current, [](LongWork *w) { return w->outer_; });
    return work && work->boxShown_ && work->view_;
}

bool LongWork::stillWantedWhileWaiting()
{
    LongWork *work = outermostWork(g_current, [](LongWork *w) { return w->outer_; });
    return !work || !work->view_ || work->view_->showProgress(work->what_, -1, work->total_);
}

void LongWork::step(qint64 done)
{
    // The outermost piece of work speaks for the command; an inner one only lets it look.
    if (outer_) {
        LongWork *outer = outer_;
        while (outer->outer_)
            outer = outer->outer_;
        outer->step(-1);
        return;
    }
    const Clock::time_point now = Clock::now();
    if (now < nextLook_ && !g_showAtOnce)
        return;
    nextLook_ = now + kLookEvery;
    const auto elapsed = now - start_;
    if (!view_)
        return;
    if (boxShown_ || g_showAtOnce || elapsed >= kBoxAfter) {
        boxShown_ = true;
        if (!view_->showProgress(what_, done < 0 ? -1 : std::min(done, total_), total_))
            throw CommandCancelled();
    } else if (responding_ || elapsed >= kRespondAfter) {
        responding_ = true;
        view_->keepResponsive();
    }
}

} // namespace platform
