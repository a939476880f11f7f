#pragma once
#include <QDialog>

namespace platform {

// Base of the system's windows: a dialog that is run modally through the dialog service and answers with the
// toolkit's modal results (mrOk, mrCancel, mrRetry ...). The close box and Escape answer mrCancel. A window hidden
// and shown again keeps its state; windows are created once and shown many times.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Runs the window modally (through Dialogs::execModal, so tests can answer it) and returns its modal result.
    int showModal();

    // Ends the modal run with result r (what setting ModalResult did in the original).
    void setModalResult(int r);
    int modalResult() const { return result(); }

public slots:
    void reject() override;
};

} // namespace platform
