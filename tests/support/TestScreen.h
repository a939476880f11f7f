#pragma once
#include <QMargins>
#include <QSize>
#include <QStringList>

class QWidget;

// The screens the program's windows must fit: a laptop's 1366 x 768 and a desktop's 1600 x 1000.
namespace testscreen {

// The desk a window manager gives a window: a task bar at the foot of the screen takes kTaskBar pixels of its
// height, and every window wears a frame with its title bar.
constexpr int kTaskBar = 40;
constexpr QMargins kWindowFrame{4, 30, 4, 4};

// Gives the offscreen platform's screen the size s (its available area leaves the task bar out), as a monitor of
// that size would; windows laid out afterwards see it through QWidget::screen() and QScreen::availableGeometry().
void setSize(QSize s);
// Puts back the size the screen had before the first setSize.
void restore();

// One line when the window, with its frame, is larger than the screen's available area (a maximised window is
// given that area), and one for each page of a scroll area that scrolls although the screen has room for the
// window to show it.
QStringList FitProblems(QWidget *window);

// A click on the window's close box: the window system asks the shown window to close, as a person's click does.
void pressCloseBox(QWidget *window);

} // namespace testscreen
