#pragma once
#include <QString>

class QFont;
class QPainter;
class QWidget;

// Small services that wrap the platform: the program's version text, the screen scale, the input method, the
// Documents folder and text measures in centimetres for the printed sheets.

// The version text Key ("FileVersion") of the file FileName: the program's own version for the running program,
// "" for any other file or key (there are no version resources here).
QString GetVersionInfo(const QString &fileName, const QString &key);
// The same; the version window calls this one.
QString GetVersionInfo2(const QString &fileName, const QString &key);

// The screen's dots per inch divided by 96, truncated to two decimals (120 dpi → 1.25, 110 dpi → 1.14). Windows
// multiply their grid column widths and row heights by it.
double GetDpiRate();
// The same rule for a given resolution.
double GetDpiRateFor(double dpi);
// The same for the screen a window is on (the primary screen before it is placed). This is the display zoom a
// window multiplies its grid widths and row heights by: Qt already scales every window by the screen's device
// pixel ratio (a display scale of 150 % is a ratio of 1.5 with a logical 96 dpi), so that ratio is never applied
// again; only a logical resolution above 96 dpi (a larger font setting) is left to the window.
double GetDpiRateOf(const QWidget *window);

// Switches the input method off for a data-entry grid being entered, so that numbers are typed in half width: the
// pending composition is dropped, the input panel hidden, and the grid (window itself, or the grid inside window
// that has the focus) takes numbers from now on (platform::SetInputMethodOff). Called from the grids'
// focus-entry and click handlers.
void SetImeOff(QWidget *window);

// The path of a shell special folder: 5 (the user's Documents folder) is the only one the system asks for;
// "" for any other identifier or when the folder cannot be determined.
QString GetSpecialFolderPath(int folder);

// Sets the canvas font to trunc(its point size × Scale) (at least 1 point) and leaves it so, then returns the
// width of S in that font on the canvas's device, in centimetres (device pixels × 2.54 / horizontal dpi).
double GetTextWidthCm(QPainter &canvas, const QString &s, double scale);

// The same for a print-preview page, whose canvas measures in units of 0.1 mm: sets font to
// trunc(trunc(its point size) × Scale) (at least 1 point) and leaves it so, then returns the width of S in that
// font in 0.1 mm units / 100, in centimetres. The preview page passes its current font.
double GetTextWidthCmPL(QFont &font, const QString &s, double scale);

// The canvas font's current point size; S and Width are not consulted.
int GetFontSizeFit(QPainter &canvas, const QString &s, double width);
