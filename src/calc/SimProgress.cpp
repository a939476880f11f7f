#include "calc/SimProgress.h"

#include <QApplication>
#include <QProgressDialog>

#include "platform/Timer.h"

namespace {
// The run that takes longer than this shows its progress.
constexpr std::chrono::milliseconds kShowAfter{1000};
// How often a shown window is kept responsive.
constexpr std::chrono::milliseconds kEventsEvery{50};
QProgressDialog *g_current = nullptr;
} // namespace

SimProgress::SimProgress(QWidget *parent)
    : parent_(parent), start_(SimNow()), nextEvents_(start_)
{
}

SimProgress::~SimProgress()
{
    if (g_current == dialog_.get())
        g_current = nullptr;
}

QProgressDialog *SimProgress::current() { return g_current; }

SimRunControl SimProgress::control()
{
    SimRunControl c;
    c.checkpoint = [this](double done) { return checkpoint(done); };
    return c;
}

bool SimProgress::checkpoint(double done)
{
    const auto now = SimNow();
    const bool look = firstLook_ || now >= nextEvents_;
    firstLook_ = false;
    if (!look)
        return true;
    nextEvents_ = now + kEventsEvery;
    if (!dialog_ && (platform::Timer::instant() || now - start_ >= kShowAfter)) {
        dialog_ = std::make_unique<QProgressDialog>(QStringLiteral("シミュレーション実行中"), QStringLiteral("中止"), 0,
                                                    1000, parent_);
        dialog_->setObjectName(QStringLiteral("SimProgress"));
        dialog_->setWindowTitle(QStringLiteral("シミュレーション"));
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->show();
        g_current = dialog_.get();
    }
    if (!dialog_)
        return true;
    dialog_->setValue(int(done * 1000));
    // The shown window is modal: only it takes input while the run goes on.
    QApplication::processEvents();
    return !dialog_->wasCanceled();
}
