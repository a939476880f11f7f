#include "core/windows/TfSetName.h"

TfSetName::TfSetName(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fSetName"));
    setWindowTitle(QStringLiteral("名前の登録"));
}
