#include "core/windows/TflocalpassForm.h"

TflocalpassForm::TflocalpassForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("flocalpassForm"));
    setWindowTitle(QStringLiteral("ローカル設定画面"));
}
