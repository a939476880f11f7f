#include "calc/mix/TFormSitunai.h"

TFormSitunai::TFormSitunai(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormSitunai"), QStringLiteral("設定アスファルト量における室内配合"))
{
}
