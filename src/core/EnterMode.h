#pragma once
#include <QString>

// The Enter direction that the data-entry grids of the aggregate test windows share: one state for the whole
// program, not stored, "right" at every start. Toggling in one window changes the direction another window takes at
// its next showing. The grid and button side is SetEnterModeCaption / SetEnterModeAction (core/windows/Tfkankyouset).
enum class TEnterMode { Start = 0, Down = 1, Right = 2 }; // Start also means right

TEnterMode EnterMode();
// Toggles the direction (down → right, right or start → down) and returns the new one.
TEnterMode ToggleEnterMode();
// "↓" for down, "→" otherwise.
QString EnterModeCaption();
// Back to the state of a fresh start (the program never does this; tests do).
void ResetEnterMode();
