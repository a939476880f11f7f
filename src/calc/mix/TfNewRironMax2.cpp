#include "calc/mix/TfNewRironMax2.h"

TfNewRironMax2::TfNewRironMax2(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fNewRironMax2"));
    setWindowTitle(QStringLiteral("理論最大密度の計算"));
}
