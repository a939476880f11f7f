#pragma once
#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QPushButton;

namespace platform {

// Base of the system's windows: a dialog that is run modally through the dialog service and answers with the
// toolkit's modal results (mrOk, mrCancel, mrRetry ...). The close box and Escape answer mrCancel. Enter presses
// the default button (unless the focused control uses Enter itself, as a grid does). A window hidden and shown
// again keeps its state; windows are created once and shown many times.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Runs the window modally (through Dialogs::execModal, so tests can answer it) and returns its modal result.
    virtual int showModal();

    // Ends the modal run with result r (what setting ModalResult did in the original).
    void setModalResult(int r);
    int modalResult() const { return result(); }

    // A button whose click ends the modal run with result r (the toolkit's button ModalResult).
    void setButtonModalResult(QAbstractButton *button, int r);

    // The button that Enter presses (none by default: Enter then presses only a focused button).
    void setDefaultButton(QPushButton *button);
    QPushButton *defaultButton() const;

    // Sets the client area size in the toolkit's pixels.
    void setClientSize(int width, int height);

    // Centres the window on the screen it is on (the toolkit's poScreenCenter).
    void centreOnScreen();

    // For a window that shows pages (the previews), called as it is shown: maximised where the desktop maximises
    // windows, and a normal size - where the desktop does not, or once the user restores it - of most of the
    // screen's available area, centred, so that a page shows rather than a strip below the buttons.
    void maximiseOverPageSize();

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QPushButton> defaultButton_;
};

} // namespace platform
