#pragma once
#include <initializer_list>

#include <QString>

#include "core/EntryKinds.h"

class QLineEdit;
namespace platform {
class Grid;
}

// The boxes and grid cells of the windows name their kind of entry here; the rule is the kind's (EntryRefusal).

// Makes BOX a field of KIND called WHAT, of MAXBYTES CP932 bytes (0: no limit): what the user types or pastes is
// checked on Return and when the focus leaves the box, a refused text taken back with the kind's message. Number
// kinds switch the input method off; text kinds leave it as the window sets it.
void SetEntryField(QLineEdit *box, EntryKind kind, const QString &what, int maxBytes = 0);

// One box of a store and its kind.
struct EntryOfBox {
    QLineEdit *box;
    EntryKind kind;
    QString what;
    int maxBytes = 0;
};

// The check a store makes before it takes its boxes, whether or not the user typed into them (a text loaded from
// a file or picked from a register goes through the same rule): the first box refused is named in a warning and
// false returned, nothing rewritten; otherwise every box shows the form its kind keeps (a name without the blanks
// at its ends) and true is returned.
bool TakeEntries(std::initializer_list<EntryOfBox> entries);
