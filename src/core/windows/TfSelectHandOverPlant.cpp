#include "core/windows/TfSelectHandOverPlant.h"

TfSelectHandOverPlant::TfSelectHandOverPlant(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fSelectHandOverPlant"));
    setWindowTitle(QStringLiteral("引き継ぐプラントの選択"));
}
