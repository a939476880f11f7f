#include "settings/TFormselect.h"

TFormselect::TFormselect(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("Formselect"));
    setWindowTitle(QStringLiteral("データ選択"));
}
