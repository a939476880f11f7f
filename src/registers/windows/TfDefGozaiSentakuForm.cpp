#include "registers/windows/TfDefGozaiSentakuForm.h"

TfDefGozaiSentakuForm::TfDefGozaiSentakuForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fDefGozaiSentakuForm"));
    setWindowTitle(QStringLiteral("合材選択画面"));
}
