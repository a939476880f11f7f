#include "registers/windows/TfGouzaiConverter.h"

TfGouzaiConverter::TfGouzaiConverter(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fGouzaiConverter"));
    setWindowTitle(QStringLiteral("合材コンバーター"));
}
