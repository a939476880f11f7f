#include "calc/marshall/TFormMrsSim2.h"

TFormMrsSim2::TFormMrsSim2(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormMrsSim2"));
    setWindowTitle(QStringLiteral("シミュレーション設定"));
}
