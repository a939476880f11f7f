#include "calc/leab/TfKugekiForm.h"

TfKugekiForm::TfKugekiForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fKugekiForm"));
    setWindowTitle(QStringLiteral("空隙率算出"));
}
