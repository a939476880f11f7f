#include "registers/windows/TFormTenkazai.h"

TFormTenkazai::TFormTenkazai(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormTenkazai"));
    setWindowTitle(QStringLiteral("再生添加剤の登録"));
}
