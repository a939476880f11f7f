#include "registers/windows/TFormIsiko.h"

TFormIsiko::TFormIsiko(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormIsiko"));
    setWindowTitle(QStringLiteral("石粉の登録"));
}
