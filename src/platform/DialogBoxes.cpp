#include "platform/DialogBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "platform/Dialogs.h"
#include "platform/ScrollPage.h"

namespace platform {
namespace {

// Keeps a window that has just been shown on the screen's available area: larger than the area (with its frame),
// it is made as small as the area allows (its controls scroll where the window has scroll areas); a window
// hanging over an edge is moved inside.
void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen || window->isMaximized() || window->isFullScreen())
        return;
    const QRect area = screen->availableGeometry();
    const QRect frameRect = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins frame(qMax(kWindowFrameAllowance.left(), client.left() - frameRect.left()),
                         qMax(kWindowFrameAllowance.top(), client.top() - frameRect.top()),
                         qMax(kWindowFrameAllowance.right(), frameRect.right() - client.right()),
                         qMax(kWindowFrameAllowance.bottom(), frameRect.bottom() - client.bottom()));
    const QSize room = area.size().shrunkBy(frame);
    if (window->width() > room.width() || window->height() > room.height()) {
        QSize kept = window->size().boundedTo(room);
        // A page that now scrolls down brings its scroll bar, which would take the page's width: the window grows
        // by it where the screen has room, so the page does not scroll sideways as well.
        if (kept.height() < window->height())
            if (const auto *page = window->findChild<QScrollArea *>(); page && page->isVisibleTo(window))
                kept.setWidth(qMin(room.width(),
                                   kept.width() + page->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, page)));
        window->resize(kept.expandedTo(window->minimumSize()));
    }
    const QSize outer = window->size().grownBy(frame);
    const int left = qBound(area.left(), window->x(), qMax(area.left(), area.right() + 1 - outer.width()));
    const int top = qBound(area.top(), window->y(), qMax(area.top(), area.bottom() + 1 - outer.height()));
    if (left != window->x() || top != window->y())
        window->move(left, top);
}

class WidgetBoxes : public DialogPresenter {
public:
    int showBox(const Shown &shown) override
    {
        QMessageBox::Icon icon = QMessageBox::Information;
        switch (shown.kind) {
        case Shown::Warning: icon = QMessageBox::Warning; break;
        case Shown::Error: icon = QMessageBox::Critical; break;
        case Shown::Question: icon = QMessageBox::Question; break;
        default: break;
        }
        QMessageBox::StandardButtons sb = QMessageBox::Ok;
        switch (shown.buttons) {
        case Buttons::Ok: sb = QMessageBox::Ok; break;
        case Buttons::OkCancel: sb = QMessageBox::Ok | QMessageBox::Cancel; break;
        case Buttons::YesNo: sb = QMessageBox::Yes | QMessageBox::No; break;
        case Buttons::YesNoCancel: sb = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        case Buttons::RetryCancel: sb = QMessageBox::Retry | QMessageBox::Cancel; break;
        case Buttons::AbortRetryIgnore: sb = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
        }
        QMessageBox box(icon, shown.caption, shown.text, sb, QApplication::activeWindow());
        static const std::pair<QMessageBox::StandardButton, const char *> kTexts[] = {
            {QMessageBox::Yes, "はい(&Y)"},     {QMessageBox::No, "いいえ(&N)"},  {QMessageBox::Cancel, "キャンセル"},
            {QMessageBox::Retry, "再試行(&R)"}, {QMessageBox::Abort, "中止(&A)"}, {QMessageBox::Ignore, "無視(&I)"},
        };
        for (const auto &[button, text] : kTexts) {
            if (QAbstractButton *shownButton = box.button(button))
                shownButton->setText(QString::fromUtf8(text));
        }
        const QMessageBox::StandardButton inOrder[] = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        for (qsizetype i = 0; i < shown.buttonTexts.size() && i < 3; ++i)
            if (QAbstractButton *shownButton = box.button(inOrder[i]))
                shownButton->setText(shown.buttonTexts[i]);
        switch (box.exec()) {
        case QMessageBox::Ok: return mrOk;
        case QMessageBox::Yes: return mrYes;
        case QMessageBox::No: return mrNo;
        case QMessageBox::Retry: return mrRetry;
        case QMessageBox::Abort: return mrAbort;
        case QMessageBox::Ignore: return mrIgnore;
        default: return shown.buttons == Buttons::YesNo ? mrNo : mrCancel;
        }
    }

    bool inputQuery(const QString &caption, const QString &prompt, QString &value) override
    {
        bool ok = false;
        const QString entered =
            QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
        if (ok)
            value = entered;
        return ok;
    }

    int showWaitBox(const Shown &shown, const std::function<bool()> &finished) override
    {
        QMessageBox box(QMessageBox::Information, shown.caption, shown.text, QMessageBox::Abort,
                        QApplication::activeWindow());
        box.button(QMessageBox::Abort)->setText(QStringLiteral("中止(&A)"));
        box.setEscapeButton(QMessageBox::Abort);
        bool ended = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            if (!ended && finished()) {
                ended = true;
                box.done(QMessageBox::Ok);
            }
        });
        poll.start(20);
        const int result = box.exec();
        return ended || result == QMessageBox::Ok ? mrOk : mrAbort;
    }

    QString displayName() override { return QApplication::applicationDisplayName(); }
    void beep() override { QApplication::beep(); }
};

// A window a modal window opens without running it modally (a simulation settings window beside its step window,
// a test's simulation window, a preview) would be blocked by that modal window like every other window, and would
// ignore every click and key until the modal run ended. Such a window is made a child of the running modal window
// for as long as it is shown: both take input, the rest of the program stays blocked. Shown again with no modal
// window running, it belongs to its own parent again.
class ModalWindowChildren : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            attach(static_cast<QWidget *>(watched));
        return false;
    }

private:
    static constexpr const char *kAttached = "platformModalChild";

    // The window is the modal window or one of its own (grand)children, which the modal run never blocks.
    static bool ownedBy(const QWidget *window, const QWidget *modal)
    {
        for (const QWidget *w = window; w; w = w->parentWidget())
            if (w == modal)
                return true;
        return false;
    }

    static void attach(QWidget *window)
    {
        if (!window->isWindow() || window->windowModality() != Qt::NonModal)
            return;
        const Qt::WindowType type = window->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
            return;
        QWindow *handle = window->windowHandle();
        if (!handle)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->windowHandle() && !ownedBy(window, modal)) {
            handle->setTransientParent(modal->windowHandle());
            window->setProperty(kAttached, true);
        } else if (window->property(kAttached).toBool()) {
            QWidget *parent = window->parentWidget();
            handle->setTransientParent(parent ? parent->window()->windowHandle() : nullptr);
            window->setProperty(kAttached, QVariant());
        }
    }
};

} // namespace

void InstallDialogBoxes()
{
    static WidgetBoxes boxes;
    Dialogs::setPresenter(&boxes);
    static QPointer<ModalWindowChildren> children;
    if (!children && qApp) {
        children = new ModalWindowChildren;
        children->setParent(qApp);
        qApp->installEventFilter(children);
    }
}

int Dialogs::execModal(QDialog *window)
{
    if (!window || isEnding())
        return mrCancel;
    if (DialogResponder *answering = responder()) {
        Shown shown;
        shown.kind = Shown::Window;
        shown.caption = window->windowTitle();
        shown.windowClass = QString::fromLatin1(window->metaObject()->className());
        shown.window = window;
        window->setResult(mrNone);
        window->show(); // the window's show logic runs as it would for a person
        keepOnScreen(window);
        const int answered = answering->respond(shown, nullptr);
        const int result = answered != mrNone ? answered : window->result();
        window->hide();
        return result;
    }
    // Shown modal first, as exec shows it, so that it can be kept on the screen before the modal loop runs.
    const bool wasModal = window->testAttribute(Qt::WA_ShowModal);
    window->setAttribute(Qt::WA_ShowModal, true);
    window->show();
    keepOnScreen(window);
    const int result = window->exec();
    window->setAttribute(Qt::WA_ShowModal, wasModal);
    return result;
}

} // namespace platform
