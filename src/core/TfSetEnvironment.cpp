#include "core/TfSetEnvironment.h"

TfSetEnvironment::TfSetEnvironment(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fSetEnvironment"));
    setWindowTitle(QStringLiteral("データ選択"));
}
