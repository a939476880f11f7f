#include "registers/windows/TfRyudokikakuSave.h"

TfRyudokikakuSave::TfRyudokikakuSave(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fRyudokikakuSave"));
    setWindowTitle(QStringLiteral("粒度規格の登録"));
}
