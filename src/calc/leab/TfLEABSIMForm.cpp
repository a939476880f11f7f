#include "calc/leab/TfLEABSIMForm.h"

TfLEABSIMForm::TfLEABSIMForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fLEABSIMForm"));
    setWindowTitle(QStringLiteral("ＬＥＡＢシミュレーション"));
}
