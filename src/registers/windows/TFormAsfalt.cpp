#include "registers/windows/TFormAsfalt.h"

TFormAsfalt::TFormAsfalt(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormAsfalt"));
    setWindowTitle(QStringLiteral("アスファルトの登録"));
}
