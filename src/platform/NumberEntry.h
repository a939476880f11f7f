#pragma once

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

// Whether SetInputMethodOff made control a number-entry control.
bool IsNumberEntry(const QWidget *control);

} // namespace platform
