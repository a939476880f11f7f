#include "calc/mix/TFormSinAsRyo.h"

TFormSinAsRyo::TFormSinAsRyo(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormSinAsRyo"), QStringLiteral("新アスファルト量の計算"))
{
}
