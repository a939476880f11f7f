#pragma once
#include <QPointer>

#include "platform/Form.h"

class QLabel;
class QProgressBar;
class QPushButton;

// "作業中": a message, a progress bar and an abort button for a long piece of work. While it is shown the
// application's main window is disabled; the abort button sets AbortFlag, and Working, called by the work between
// its steps, lets pending events run and then raises the abort as an error.
class TAbortForm : public platform::Form {
    Q_OBJECT
public:
    explicit TAbortForm(QWidget *parent = nullptr);

    bool AbortFlag = false;

    // Lets pending window events run, then throws std::runtime_error("処理を中断しました") when AbortFlag is set.
    void Working();

    // The window that is disabled while this one is shown.
    void setMainWindow(QWidget *w) { mainWindow_ = w; }

    QLabel *Label1;
    QProgressBar *ProgressBar1;
    QPushButton *Button1;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<QWidget> mainWindow_;
};
