#include "calc/mix/TFormSaiyohijyu.h"

TFormSaiyohijyu::TFormSaiyohijyu(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormSaiyohijyu"), QStringLiteral("計算に用いる材料の密度"))
{
}
