#include "registers/windows/TfEditGozaiDef.h"

TfEditGozaiDef::TfEditGozaiDef(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fEditGozaiDef"));
    setWindowTitle(QStringLiteral("合材データの登録"));
}
