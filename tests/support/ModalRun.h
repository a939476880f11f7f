#pragma once
#include <functional>

class QAbstractButton;
class QDialog;
class QWidget;

// Windows run modally for real, as a person meets them: the window system's modal blocking is in force, which a
// test that answers windows through the responder never sees (the responder shows them without a modal run).
namespace modalrun {

// Runs window modally (shown modal, then its event loop, as the dialog service runs it without a responder) and,
// once the loop runs, calls inside; then ends every modal run still open, the window's own last. Boxes and
// windows the code shows through the dialog service still go to the test's responder. Returns the window's
// modal result.
int Run(QDialog *window, const std::function<void()> &inside);

// Presses the left mouse button over the button through the window system and lets it go away from it, as a
// person who changes their mind does: true when the press reached the button (its window takes input); no click
// follows, so no command runs.
bool TakesPress(QAbstractButton *button);

// A button of the window a person can press: shown, enabled and not scrolled out of view, a push button where the
// window has one (nullptr when none is).
QAbstractButton *PressableButton(QWidget *window);

// Clicks the button through the window system (press and release over it), as a person does.
void Click(QAbstractButton *button);

} // namespace modalrun
