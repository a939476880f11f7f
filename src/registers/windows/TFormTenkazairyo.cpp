#include "registers/windows/TFormTenkazairyo.h"

TFormTenkazairyo::TFormTenkazairyo(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormTenkazairyo"));
    setWindowTitle(QStringLiteral("添加材料の登録"));
}
