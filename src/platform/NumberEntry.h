#pragma once

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace platform {

// Number entry: switches the input method off for a control that takes numbers only (a box, a data-entry grid and
// every cell editor the grid opens from then on), so that key presses reach it as they are, in half width, rather
// than through a Japanese input method's composition (where a key could still wait while Enter recalculates).
//
// On this platform Qt asks the input method (ibus, fcitx, the Wayland text input) only for a focus widget with
// Qt::WA_InputMethodEnabled; that attribute is what every input context honours. Hints alone (Qt::ImhDigitsOnly,
// Qt::ImhPreferLatin) are advice most of them ignore, so they are only added for on-screen keyboards. Full-width
// characters that still arrive (the input method switched on by hand, a paste) become their half-width forms as
// they are typed or pasted (HalfWidthNumberText), so the control holds, and a record keeps, the number in half width.
void SetInputMethodOff(QWidget *control);

// Makes BOX take each character the code page lacks but holds one that looks the same ("〜" U+301C, "−", "‖", "¥"
// …) as that one (cp932::lookAlikesHeld), as it is typed or pasted, shown so at once: the box holds what a record
// keeps. A box that names a file or folder (MakePathBox), one of a file dialog and a spin box's keep what is typed.
// The program's application object makes every box so as it is first shown.
void KeepTypedTextHeld(QLineEdit *box);
// The same for a box of lines (a memo).
void KeepTypedTextHeld(QPlainTextEdit *box);

// Whether SetInputMethodOff made control a number-entry control.
bool IsNumberEntry(const QWidget *control);

} // namespace platform
