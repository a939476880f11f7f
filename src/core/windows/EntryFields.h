#pragma once
#include <functional>
#include <initializer_list>
#include <optional>

#include <QString>

#include "core/EntryKinds.h"

class QLineEdit;
class QSpinBox;
namespace platform {
class Grid;
}

// The boxes and grid cells of the windows name their kind of entry here; the rule is the kind's (EntryRefusal).

// Makes BOX a field of KIND called WHAT, of MAXBYTES CP932 bytes (0: no limit): what the user types or pastes is
// checked on Return and when the focus leaves the box, a refused text taken back with the kind's message. Number
// kinds switch the input method off; text kinds leave it as the window sets it.
void SetEntryField(QLineEdit *box, EntryKind kind, const QString &what, int maxBytes = 0);

// Makes BOX the count called WHAT that UPDOWN steps (specimens of a simulation): a whole number within the up-down's
// range, never blank, checked where it is typed as every number field is. The up-down follows the count the box
// takes (or the program puts there), never a number half typed; the box shows the count the up-down is stepped to.
void SetCountField(QLineEdit *box, QSpinBox *upDown, const QString &what);

// Makes BOX a band field called WHAT whose bounds are those of BOUNDS' quantity (a band of temperatures, of masses):
// read and refused as the band kind reads them, ordered, where it is typed.
void SetBandField(QLineEdit *box, const QString &what, const platform::NumberRule &bounds);

// Makes the cells of GRID where isBand says band cells whose bounds are those of BOUNDS' quantity: what the user
// types or pastes there is read and refused as the band kind reads it (ordered, within the bounds), the cell named by
// cellName (by default the grid's name of the cell); MAXBYTES (0: no limit), the most CP932 bytes of the record field
// the band is stored in, refuses a longer band. The grid's other cells keep the check they had.
using EntryCellTest = std::function<bool(int col, int row)>;
using EntryCellName = std::function<QString(int col, int row)>;
void SetBandCells(platform::Grid *grid, EntryCellTest isBand, const platform::NumberRule &bounds,
                  EntryCellName cellName = {}, int maxBytes = 0);

// Makes the cells of GRID for which maxBytes gives more than 0 text cells of the text kind KIND (a name, a print
// name, a free text: an item's name, a unit, a 規格 written as text), each as long as the record field it is stored
// in, maxBytes(col, row) CP932 bytes: what the user types or pastes there is taken as the kind takes a text (without
// the blanks at its ends) or refused with the kind's reason (a control character, a character CP932 lacks, a text
// longer than its field), the cell named by cellName (by default the grid's name of the cell). The grid's other cells
// keep the check they had.
using EntryCellBytes = std::function<int(int col, int row)>;
void SetTextCells(platform::Grid *grid, EntryKind kind, EntryCellBytes maxBytes, EntryCellName cellName = {});

// The kind a field names: a box made a field here or a number field (platform::SetNumberField) of a KindRule; a
// number cell of a grid whose rule is a KindRule, a band cell. None when it names no kind.
std::optional<EntryKind> EntryKindOf(const QLineEdit *box);
std::optional<EntryKind> EntryKindOf(const platform::Grid &grid, int col, int row);
// The rule the cell (col, row) of GRID declares, naming its kind: a number cell's, a band cell's bounds, a text
// cell's kind (SetTextCells).
std::optional<platform::NumberRule> DeclaredRuleOf(const platform::Grid &grid, int col, int row);
// The most CP932 bytes a text cell declares (SetTextCells); 0 for any other cell.
int DeclaredMaxBytesOf(const platform::Grid &grid, int col, int row);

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
