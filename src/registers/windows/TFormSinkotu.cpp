#include "registers/windows/TFormSinkotu.h"

TFormSinkotu::TFormSinkotu(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormSinkotu"));
    setWindowTitle(QStringLiteral("新骨材の登録"));
}
