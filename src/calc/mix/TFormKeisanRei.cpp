#include "calc/mix/TFormKeisanRei.h"

TFormKeisanRei::TFormKeisanRei(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormKeisanRei"));
    setWindowTitle(QStringLiteral("計算例"));
}
