/*
 * Drives the primary screen and its windows by handing events to Qt's window system interface, as
 * a real platform would. setSize and restore share the saved starting geometry, and FitProblems
 * measures a window against whatever available area was last set, so a test calls setSize first
 * and lays its window out afterwards. A display scale cannot change inside a running process, so
 * runCurrentTestAtScale starts a second one and judges it by exit code and output.
 */
#include "support/TestScreen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <optional>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace testscreen {
namespace {

// Full geometry first, available area second. Filled by the first setSize and never cleared, so
// later calls cannot overwrite the starting values with a test's size.
std::optional<std::pair<QRect, QRect>> g_original;

void apply(const QRect &geometry, const QRect &available)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, available);
    // The change can wait in Qt's event queue; flushing delivers it, so the screen reports the new
    // size on return.
    QWindowSystemInterface::flushWindowSystemEvents();
}

} // namespace

void setSize(QSize s)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!g_original)
        g_original = std::make_pair(screen->geometry(), screen->availableGeometry());
    // At scale 1.5 the bar is 60 monitor pixels: 1920 x 1080 leaves 1920 x 1020.
    const int taskBar = qRound(kTaskBar * screen->devicePixelRatio());
    apply(QRect(QPoint(0, 0), s), QRect(0, 0, s.width(), s.height() - taskBar));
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
    // The frame adds 8 to the width and 34 to the height: 800 x 600 counts as 808 x 634.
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
        // Each direction is judged alone. With 300 pixels hidden below, a framed height of 634
        // would need 934: reported with 960 available, accepted with 728.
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
    // Synchronous delivery: the close has been handled when this returns. The window needs its
    // native handle, so show it first.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window->windowHandle());
}

void endDesktopSession() { QGuiApplicationPrivate::instance()->commitData(); }

double scale() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

QString runCurrentTestAtScale(double factor)
{
    // Null outside a running test. The child runs the same test body, so the test must check
    // scale() or it would start itself again without end.
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QStringLiteral("%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                     QString::fromUtf8(test->name()));
    QProcess scaled;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(factor));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    scaled.setProcessEnvironment(env);
    scaled.setProcessChannelMode(QProcess::MergedChannels);
    scaled.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name});
    // Ten minutes at most; a program that could not start also ends up here.
    if (!scaled.waitForFinished(600000)) {
        scaled.kill();
        scaled.waitForFinished();
        return QStringLiteral("%1 at scale %2 did not finish").arg(name).arg(factor);
    }
    const QString output = QString::fromLocal8Bit(scaled.readAll());
    // Exit code 0 is not enough: a filter that matches nothing also exits with 0, and a skipped
    // test is not counted as passed.
    if (scaled.exitStatus() == QProcess::NormalExit && scaled.exitCode() == 0 &&
        output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        return {};
    // Empty means passed to the caller, so a silent failure gets a message.
    return output.isEmpty() ? QStringLiteral("%1 at scale %2 failed").arg(name).arg(factor) : output;
}

} // namespace testscreen
