#pragma once
#include <functional>

#include <QString>

#include "platform/CommandGuard.h"

class QWidget;

namespace platform {
class Grid;
}

// What the register windows share.

// The register windows run their commands through the program's one command guard.
using platform::RunCommand;

// The data-entry grid modes of the register windows: a click or the end of an edit switches to range selection
// without editing, any key to editing without range selection; entering the grid switches the input method off.
void UseEntryGridModes(platform::Grid *grid);

// The long weekday name of a date text ("月曜日" …, in the system's locale); "" when the text is not a date.
QString LongDayNameOf(const QString &dateText);

// A name typed by the user that becomes a file name of the data folder: true when usable, else the refusal is
// shown ("… に使えない文字が含まれています。") and false returned.
bool CheckFileNameShown(const QString &name);
