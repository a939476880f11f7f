#include "core/windows/TfNetpassForm.h"

TfNetpassForm::TfNetpassForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fNetpassForm"));
    setWindowTitle(QStringLiteral("ネットワーク設定画面"));
}
