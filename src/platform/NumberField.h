#pragma once
#include <functional>

#include <QString>
#include <QStringList>

#include "platform/NumberInput.h"

class QLineEdit;
class QWidget;

namespace platform {

// Makes BOX a number field called NAME (the name its window shows beside it): the input method off
// (SetInputMethodOff), and what the user types is checked where it is typed: on Return / Enter and when the focus
// leaves the box. A text the field does not take (NumberRefusal: "abc", "1,05", an empty required field) is
// refused: the box gets back the text it held before the user typed (so nothing the window does next reads the
// refused text, and nothing stores it), the message naming the field is shown (Dialogs::warning), and a Return
// does not reach the window's default button. Texts the program writes into the box are never checked.
void SetNumberField(QLineEdit *box, const QString &name, NumberRule rule = {});

// Why TEXT is refused in a field (empty when the field takes it); it may rewrite TEXT into the form the field keeps.
using FieldCheck = std::function<QString(QString &text)>;

// A field checked as SetNumberField checks a number field, with CHECK in place of NumberRefusal: a range field, a
// number-or-range field. A text CHECK rewrites is shown as rewritten.
void SetCheckedField(QLineEdit *box, FieldCheck check);

// The same for a box of text (a name, a print name, an address): checked as SetCheckedField checks, the input
// method left as the window sets it; a text refused stays in the box as typed, selected, to be mended.
void SetCheckedTextField(QLineEdit *box, FieldCheck check);

// Whether SetNumberField made BOX a number field.
bool IsNumberField(const QLineEdit *box);

// What a checked field declares it takes, so that a walk over the windows can hold each field to its kind: the
// rule it applies, whose NumberRule::kind names its kind of entry (core/EntryKinds; a text's rule names the kind
// alone), and the most CP932 bytes of a text (0: no limit). SetNumberField declares its rule; a field checked
// otherwise is declared by whoever made it. A box that is no checked field declares nothing (kind -1).
struct FieldDeclaration {
    NumberRule rule;
    int maxBytes = 0;
};
void DeclareField(QLineEdit *box, const FieldDeclaration &declaration);
FieldDeclaration DeclarationOf(const QLineEdit *box);

// Checks, as leaving them would, the number fields under WINDOW that the user changed, and ends the edit of a grid
// cell being typed into through the cell's rule (Grid::endEdit): a command run from a menu or a shortcut takes the
// focus from no box or cell, so commands that store or print call this first. False (after the message, the refused
// box or cell back at its text before) when one was refused.
bool CheckNumberFields(QWidget *window);

// Why the checked boxes and the entry cells of the grids under WINDOW (Grid::isEntryCell) refuse the texts they
// hold now, however the texts came there (a file loaded, a record restored), one message per field, in the order of
// the widgets and of the cells, column by column; a blank field is not judged. Nothing is rewritten or shown.
QStringList RefusedEntries(QWidget *window);
// After a record or file was shown in WINDOW: its RefusedEntries said once after the command (NoteAfterCommand),
// the heading first, given the number of fields refused; nothing when every field takes what it shows.
void NoteRefusedEntries(QWidget *window, const std::function<QString(qsizetype refused)> &heading);

} // namespace platform
