#include "print/frame/Tfprinterset.h"

Tfprinterset::Tfprinterset(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fprinterset"));
    setWindowTitle(QStringLiteral("印刷設定"));
}
