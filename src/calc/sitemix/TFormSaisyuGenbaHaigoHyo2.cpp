#include "calc/sitemix/TFormSaisyuGenbaHaigoHyo2.h"

TFormSaisyuGenbaHaigoHyo2::TFormSaisyuGenbaHaigoHyo2(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormSaisyuGenbaHaigoHyo2"), QStringLiteral("最終現場配合表"))
{
}
