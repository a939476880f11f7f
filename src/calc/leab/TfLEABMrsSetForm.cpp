#include "calc/leab/TfLEABMrsSetForm.h"

TfLEABMrsSetForm::TfLEABMrsSetForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fLEABMrsSetForm"));
    setWindowTitle(QStringLiteral("LEABマーシャル試験"));
}
