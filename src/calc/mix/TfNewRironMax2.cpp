#include "calc/mix/TfNewRironMax2.h"

TfNewRironMax2::TfNewRironMax2(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("fNewRironMax2"), QStringLiteral("理論最大密度の計算"))
{
}
