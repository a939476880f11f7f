#pragma once
#include <QStringList>

class QWidget;

// The geometry rules every window of the program keeps, as a user sees it: no visible control covers a sibling or
// leaves its parent, and every data-entry grid shows all its rows and columns and its titles whole with the fonts
// this platform has. The window is laid out at its own size (not shown, so no show handler runs).
//
// Returns one line per broken rule, naming the window and the controls; empty when the window keeps them all.
// A test walks every window of the program with it (the windows made at start-up through TApplicationWindows, so
// a window that a later change adds there is walked without further code).
QStringList WindowGeometryProblems(QWidget *window);
