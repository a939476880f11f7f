/*
 * Answers questions about the program and its surroundings, such as its version, the display scale
 * and the width of a text in centimetres, and switches the input method off for a grid. The scale
 * functions pick a screen and leave the arithmetic to GetDpiRateFor. The two width functions
 * measure with a scaled font, one on the painter's own device and one on the preview page's unit.
 */
#include "core/SystemInfo.h"

#include "platform/Grid.h"
#include "platform/System.h"
#include "platform/NumberEntry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethod>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {
constexpr int kDocumentsFolder = 5;
} // namespace

QString GetVersionInfo(const QString &fileName, const QString &key)
{
    if (key != QLatin1String("FileVersion") || fileName.isEmpty())
        return QString();
    const QFileInfo asked(fileName);
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // canonicalFilePath is empty for a file that does not exist, so the first test keeps two
    // missing paths from comparing equal.
    if (asked.canonicalFilePath().isEmpty() || asked.canonicalFilePath() != program.canonicalFilePath())
        return QString();
    return platform::programVersion();
}

QString GetVersionInfo2(const QString &fileName, const QString &key) { return GetVersionInfo(fileName, key); }

// The rate is cut, not rounded, to two decimals: 120 dpi gives 1.25, and 110 dpi (1.1458…) gives
// 1.14.
double GetDpiRateFor(double dpi) { return std::trunc(dpi / 96.0 * 100.0) / 100.0; }

double GetDpiRate()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return GetDpiRateFor(screen ? screen->logicalDotsPerInchX() : 96.0);
}

double GetDpiRateOf(const QWidget *window)
{
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return GetDpiRateFor(screen && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0);
}

void SetImeOff(QWidget *window)
{
    if (!window || !qGuiApp)
        return;
    QInputMethod *im = QGuiApplication::inputMethod();
    im->reset();
    im->hide();
    // The grid being entered: the one named, or the one holding the focus inside the window named.
    auto *grid = qobject_cast<platform::Grid *>(window);
    // Climbs from the focus widget to the nearest grid inside window; isAncestorOf keeps out a
    // grid that encloses the window or belongs to another one.
    for (QWidget *w = QApplication::focusWidget(); !grid && w; w = w->parentWidget())
        if (auto *g = qobject_cast<platform::Grid *>(w); g && window->isAncestorOf(g))
            grid = g;
    if (grid)
        platform::SetInputMethodOff(grid);
}

QString GetSpecialFolderPath(int folder)
{
    return folder == kDocumentsFolder ? platform::documentsFolder() : QString();
}

double GetTextWidthCm(QPainter &canvas, const QString &s, double scale)
{
    QFont font = canvas.font();
    const double size = font.pointSize() > 0 ? font.pointSize() : font.pointSizeF();
    // setPointSize needs a positive size: 9 points at scale 0.1 cut to 0 and are raised to 1.
    font.setPointSize(std::max(1, int(std::trunc(size * scale))));
    // The scaled font stays set on the canvas after the call, so text drawn next has the size
    // measured here.
    canvas.setFont(font);
    const QPaintDevice *device = canvas.device();
    const int dpi = device ? device->logicalDpiX() : 96;
    const QFontMetricsF metrics(font, const_cast<QPaintDevice *>(device));
    return dpi > 0 ? metrics.horizontalAdvance(s) * 2.54 / dpi : 0.0;
}

double GetTextWidthCmPL(QFont &font, const QString &s, double scale)
{
    const double size = font.pointSize() > 0 ? font.pointSize() : std::trunc(font.pointSizeF());
    font.setPointSize(std::max(1, int(std::trunc(size * scale))));
    // A device of 254 dots per inch has pixels of 0.1 mm, the unit of the preview page.
    static QImage tenthMillimetre = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(10000);
        image.setDotsPerMeterY(10000);
        return image;
    }();
    const QFontMetricsF metrics(font, &tenthMillimetre);
    // A pixel of 0.1 mm is 0.01 cm, so an advance of 250 pixels is 2.5 cm.
    return metrics.horizontalAdvance(s) / 100.0;
}

int GetFontSizeFit(QPainter &canvas, const QString &, double) { return canvas.font().pointSize(); }
