#pragma once
#include <functional>

#include <QString>

class QWidget;

namespace platform {
class Grid;
}

// What the register windows share.

// Runs one user command of a window: a database or file error is shown as an error box with its message instead
// of escaping the event handler. True when the command ran through.
bool RunCommand(const std::function<void()> &command);

// The data-entry grid modes of the register windows: a click or the end of an edit switches to range selection
// without editing, any key to editing without range selection; entering the grid switches the input method off.
void UseEntryGridModes(platform::Grid *grid);

// A name typed by the user that becomes a file name of the data folder: true when usable, else the refusal is
// shown ("… に使えない文字が含まれています。") and false returned.
bool CheckFileNameShown(const QString &name);
