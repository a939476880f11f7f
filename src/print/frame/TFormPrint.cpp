#include "print/frame/TFormPrint.h"

TFormPrint::TFormPrint(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormPrint"));
    setWindowTitle(QStringLiteral("印刷設定フォーム"));
}
