#pragma once
#include <functional>

#include <QString>
#include <QStringList>

#include "core/EntryKinds.h"
#include "core/windows/EntryFields.h"
#include "platform/CommandGuard.h"
#include "platform/Grid.h"

class QComboBox;
class QLineEdit;
class QWidget;

// What the register windows share.

// The register windows run their commands through the program's one command guard.
using platform::RunCommand;

// The data-entry grid modes of the register windows: a click or the end of an edit switches to range selection
// without editing, any key to editing without range selection; it takes entries in both (platform::Grid::
// setEntryGrid); entering the grid switches the input method off.
void UseEntryGridModes(platform::Grid *grid);

// The band column COL of a 粒度規格 grid (a sieve label in column 0 of each row): what the user types or pastes is
// read as a range (ReadKikakuRangeInput: '95-100', '９５－１００', '95～100' are kept as "95_100") and a text that is
// no band is refused with the message saying how to write one; the bands are of percentages passing, so a bound
// beyond 0 to 100 is refused too (the band kind, SetBandCells).
void UseRangeCells(platform::Grid *grid, int col);

// The cells of a grid that hold a number or a range: where isRange says, what the user types or pastes is read as
// a range as UseRangeCells reads it; where isNumber says, as a number cell of the grid under RULE (platform::Grid::
// setNumberCells: "abc", "1,05" and "2.5e1" refused, "-5" where the rule wants no sign, full-width digits kept in
// half width). A refused text leaves the cell as it was and the message names the cell (cellName, by default its
// row's and its column's titles). Cells that are neither (names, remarks, "合"/"否" results, 規格 written as text)
// are free texts of the record field they are stored in, textBytes(col, row) CP932 bytes (SetTextCells).
void UseValueCells(platform::Grid *grid, std::function<bool(int col, int row)> isNumber,
                   std::function<bool(int col, int row)> isRange = {},
                   std::function<QString(int col, int row)> cellName = {},
                   platform::Grid::CellRule rule = KindRule(EntryKind::Decimal), EntryCellBytes textBytes = {});

// What the value of the asphalt property in row ROW (1 to 15, in the order of kSeijyoTitles) takes: the density
// more than zero; the softening point, the flash point and the Fraass breaking point (temperatures, the last below
// zero) and the mass change on heating (a loss) any sign; the other properties no less than zero.
platform::NumberRule AsphaltPropertyRule(int row);

// A box that holds a range called NAME ('95-100', '3.8_' or one number), read and refused as UseRangeCells reads
// a cell, where it is typed: a band field of any number (SetBandField).
void UseRangeField(QLineEdit *box, const QString &name);

// The long weekday name of a date text ("月曜日" …, in Japanese whatever the desktop's language); "" when the text is
// not a date.
QString LongDayNameOf(const QString &dateText);

// A name typed by the user that becomes a file name of the data folder: true when usable, else the refusal is
// shown ("… に使えない文字が含まれています。") and false returned.
bool CheckFileNameShown(const QString &name);

// A name typed into a register window in the one form it is compared, stored and made a file name in: without the
// blanks at its ends, half-width and full-width (StoredNameOf, the one rule of stored names). "ASP1 " and "ASP1　"
// are the record ASP1, so one record stays one row and one file.
QString RegisterName(const QString &typed);

// After a register window stored its entries under name: the name box shows the name as stored (without the
// blanks typed at its ends), changing nothing else.
void ShowStoredName(QComboBox *box, const QString &name);

// After a store under name: the box's list holds name, in the order of the names, where it did not yet; the store's
// names are not read again (a store lists no folder).
void ListStoredName(QComboBox *box, const QString &name);

// The name typed into box (what the user calls it, e.g. "シミュレーション名") as it is stored, under the one rule of
// stored names in a field of maxBytes CP932 bytes; the box then shows it so. A null string, the refusal shown,
// when it cannot be stored (blank, a control character, too long, characters CP932 lacks).
QString TakeTypedName(QComboBox *box, const QString &what, int maxBytes);

// After a register window showed a stored record (RECORD names it: 「粒度規格「標準」」): the values its fields refuse
// when typed, said once after the command. A register filled by another program, or an older one of ours, may hold
// them; they stay shown as stored until the user mends them, since a save then refuses them.
void NoteRefusedEntriesOfRecord(QWidget *window, const QString &record);

// Before a register window stores its entries under name: when name is registered (among registered, compared in
// the form above) and is not the record the window loaded (loaded), asks "「name」は既に登録されています。上書き
// しますか？"; true when the save may go on. Storing the loaded record again asks nothing.
bool MayStoreOverOther(const QString &name, const QString &loaded, const QStringList &registered);
// The same where the store looked up by name whether name's key is taken (taken), rather than listing its records.
bool MayStoreOverOther(const QString &name, const QString &loaded, bool taken);
