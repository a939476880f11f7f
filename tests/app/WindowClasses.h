#pragma once
#include <QStringList>

// Every window class of the source tree: a class deriving, directly or not, from the program's window base, a dialog
// or a main window, as the headers under src define them. The tests that walk every window hold their lists against
// it, so a window added later is walked or left out with its reason.
QStringList WindowClassesOfSourceTree();

// The plant window of a first start, answered as a laboratory does: its first plant registered. mrOk.
int RegisterFirstPlant();
