#include "support/TestScreen.h"

#include <QGuiApplication>
#include <QScreen>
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
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize framed = window->size().grownBy(kWindowFrame);
    if (framed.width() <= room.width() && framed.height() <= room.height())
        return {};
    return {QStringLiteral("%1: needs %2 x %3 pixels with its frame, the screen has %4 x %5")
                .arg(window->objectName())
                .arg(framed.width())
                .arg(framed.height())
                .arg(room.width())
                .arg(room.height())};
}

} // namespace testscreen
