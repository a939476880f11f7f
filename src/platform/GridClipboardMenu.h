#pragma once
#include <QString>

class QMenu;

namespace platform {

class Grid;

// The object names of a grid's clipboard pop-up menu and of its items; an empty name leaves that item out.
struct GridClipboardMenuNames {
    QString menu;
    QString copy;   // "コピー(&C)": the selection to the clipboard
    QString cut;    // "切り取り(&X)": the selection to the clipboard, then emptied
    QString paste;  // "貼り付け(&V)": the clipboard at every selected cell
    QString remove; // "削除(&D)": the selection emptied
};

// Gives grid a pop-up menu (owned by the grid, opened by a right click) whose items act on that grid's selection
// through the grid's own clipboard operations. Returns the menu.
QMenu *AddGridClipboardMenu(Grid *grid, const GridClipboardMenuNames &names);

} // namespace platform
