#include "labtests/TfMitsudoOverRangeForm.h"

TfMitsudoOverRangeForm::TfMitsudoOverRangeForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fMitsudoOverRangeForm"));
    setWindowTitle(QStringLiteral("切り込砕石30-0用"));
}
