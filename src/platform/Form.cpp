#include "platform/Form.h"

#include "platform/Dialogs.h"

namespace platform {

Form::Form(QWidget *parent) : QDialog(parent) {}

int Form::showModal() { return Dialogs::execModal(this); }

void Form::setModalResult(int r) { done(r); }

void Form::reject() { done(mrCancel); }

} // namespace platform
