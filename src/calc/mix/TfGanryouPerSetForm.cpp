#include "calc/mix/TfGanryouPerSetForm.h"

TfGanryouPerSetForm::TfGanryouPerSetForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fGanryouPerSetForm"));
    setWindowTitle(QStringLiteral("fGanryouPerSetForm"));
}
