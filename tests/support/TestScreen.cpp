#include "support/TestScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <optional>
#include <qpa/qwindowsysteminterface.h>

namespace testscreen {
namespace {

std::optional<std::pair<QRect, QRect>> g_original;

void apply(const QRect &geometry, const QRect &available)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, available);
    QWindowSystemInterface::flushWindowSystemEvents();
}

} // namespace

void setSize(QSize s)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!g_original)
        g_original = std::make_pair(screen->geometry(), screen->availableGeometry());
    apply(QRect(QPoint(0, 0), s), QRect(0, 0, s.width(), s.height() - kTaskBar));
}

void restore()
{
    if (g_original)
        apply(g_original->first, g_original->second);
}

QStringList FitProblems(QWidget *window)
{
    QStringList problems;
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize framed = window->size().grownBy(kWindowFrame);
    // A maximised window takes the available area from the window manager, whatever size the test platform gives it.
    const bool maximised = window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!maximised && (framed.width() > room.width() || framed.height() > room.height()))
        problems << QStringLiteral("%1: needs %2 x %3 pixels with its frame, the screen has %4 x %5")
                        .arg(window->objectName())
                        .arg(framed.width())
                        .arg(framed.height())
                        .arg(room.width())
                        .arg(room.height());
    if (maximised)
        return problems;
    // A page that scrolls in a window the screen has room to grow: the window hides what it could show.
    for (QScrollArea *area : window->findChildren<QScrollArea *>()) {
        if (!area->widget() || !area->isVisibleTo(window))
            continue;
        const QSize page = area->widget()->size();
        const QSize view = area->viewport()->size();
        const QSize hidden(qMax(0, page.width() - view.width()), qMax(0, page.height() - view.height()));
        if ((hidden.width() > 0 && framed.width() + hidden.width() <= room.width()) ||
            (hidden.height() > 0 && framed.height() + hidden.height() <= room.height()))
            problems << QStringLiteral("%1: %2 hides %3 x %4 pixels of its page that the screen has room to show")
                            .arg(window->objectName(), area->objectName())
                            .arg(hidden.width())
                            .arg(hidden.height());
    }
    return problems;
}

void pressCloseBox(QWidget *window)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window->windowHandle());
}

} // namespace testscreen
