/*
 * Plays a person's mouse against a dialog in a real modal run. Run() queues its work on a zero
 * timer, so inside executes once exec() turns the event loop; there PressableButton() can pick a
 * target for TakesPress() or Click(). Both send their events synchronously through the platform
 * layer rather than to the widget, so a window blocked by another modal one does not get them.
 */
#include "support/ModalRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace modalrun {
namespace {

void mouse(QWidget *over, QPoint at, QEvent::Type type)
{
    QWidget *top = over->window();
    const QPoint global = over->mapToGlobal(at);
    const QPointF local = top->mapFromGlobal(global);
    const bool press = type == QEvent::MouseButtonPress;
    // The state argument holds the buttons still down after the event: left for a press, none for
    // a release.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        top->windowHandle(), local, QPointF(global), press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type);
    QCoreApplication::processEvents();
}

void endModalRuns(QDialog *window)
{
    // Each pass ends the active modal widget, the innermost first; the limit of 20 keeps one that
    // refuses to close from holding the test here.
    for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i) {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        QCoreApplication::processEvents();
    }
    if (window && window->isVisible())
        window->reject();
}

} // namespace

int Run(QDialog *window, const std::function<void()> &inside)
{
    QPointer<QDialog> guarded(window);
    QTimer::singleShot(0, window, [guarded, &inside] {
        inside();
        endModalRuns(guarded);
    });
    // Modality has to be set before show(); exec() puts back the flag it found, so it is cleared
    // afterwards.
    window->setAttribute(Qt::WA_ShowModal, true);
    window->show();
    const int result = window->exec();
    window->setAttribute(Qt::WA_ShowModal, false);
    return result;
}

bool TakesPress(QAbstractButton *button)
{
    if (!button || !button->isVisible() || !button->window()->windowHandle())
        return false;
    QSignalSpy pressed(button, &QAbstractButton::pressed);
    mouse(button, button->rect().center(), QEvent::MouseButtonPress);
    // The point lies 20 left of and above the button's corner, so the release emits no clicked().
    mouse(button, QPoint(-20, -20), QEvent::MouseButtonRelease);
    return pressed.count() == 1;
}

QAbstractButton *PressableButton(QWidget *window)
{
    if (!window)
        return nullptr;
    // Push buttons first: a check box's click area is only its box and text, not the middle of a stretched one.
    const auto pressable = [window](QAbstractButton *b) {
        return b->window() == window && b->isVisible() && b->isEnabled() && b->visibleRegion().contains(b->rect().center());
    };
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (pressable(b))
            return b;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (pressable(b))
            return b;
    return nullptr;
}

void Click(QAbstractButton *button)
{
    mouse(button, button->rect().center(), QEvent::MouseButtonPress);
    mouse(button, button->rect().center(), QEvent::MouseButtonRelease);
}

} // namespace modalrun
