#include "platform/Form.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "platform/Dialogs.h"

namespace platform {

Form::Form(QWidget *parent) : QDialog(parent) {}

int Form::showModal() { return Dialogs::execModal(this); }

void Form::setModalResult(int r) { done(r); }

void Form::setButtonModalResult(QAbstractButton *button, int r)
{
    if (!button)
        return;
    // Ending the run only hides the window, so click handlers connected after this one still see its controls.
    connect(button, &QAbstractButton::clicked, this, [this, r] { setModalResult(r); });
}

void Form::setDefaultButton(QPushButton *button)
{
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setDefault(false);
    if (button)
        button->setDefault(true);
}

void Form::setClientSize(int width, int height) { resize(width, height); }

void Form::centreOnScreen()
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    QRect r = frameGeometry();
    r.moveCenter(s->availableGeometry().center());
    move(r.topLeft());
}

void Form::reject() { done(mrCancel); }

} // namespace platform
