#include "platform/DialogBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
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

    QString displayName() override { return QApplication::applicationDisplayName(); }
    void beep() override { QApplication::beep(); }
};

} // namespace

void InstallDialogBoxes()
{
    static WidgetBoxes boxes;
    Dialogs::setPresenter(&boxes);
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
