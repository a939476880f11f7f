#pragma once
#include <QMargins>
#include <QSize>
#include <QStringList>

class QWidget;

// The screens the program's windows must fit: a laptop's 1366 x 768, a desktop's 1600 x 1000, and a 1920 x 1080
// monitor at a display scale of 150 % (1280 x 720 pixels as the windows count them).
namespace testscreen {

// The desk a window manager gives a window: a task bar at the foot of the screen takes kTaskBar pixels of its
// height, and every window wears a frame with its title bar.
constexpr int kTaskBar = 40;
constexpr QMargins kWindowFrame{4, 30, 4, 4};

// Gives the offscreen platform's screen the size s in the monitor's own pixels (its available area leaves the task
// bar out, as tall as the display scale makes it), as a monitor of that size would; windows laid out afterwards
// see it through QWidget::screen() and QScreen::availableGeometry(), divided by the display scale.
void setSize(QSize s);
// Puts back the size the screen had before the first setSize.
void restore();

// One line when the window, with its frame, is larger than the screen's available area (a maximised window is
// given that area), and one for each page of a scroll area that scrolls although the screen has room for the
// window to show it.
QStringList FitProblems(QWidget *window);

// A click on the window's close box: the window system asks the shown window to close, as a person's click does.
void pressCloseBox(QWidget *window);

// The desktop session ends (a log-out): the session manager asks the program to keep its data, as Qt passes on by
// QGuiApplication::commitDataRequest.
void endDesktopSession();

// The display scale of this program: the screen's device pixel ratio (1 unless QT_SCALE_FACTOR set it).
double scale();

// A display scale holds for a whole process from its start. Runs the test now running again, alone, in this test
// program started at the display scale `factor`, and returns what it printed when it failed; empty when it passed.
QString runCurrentTestAtScale(double factor);

} // namespace testscreen
