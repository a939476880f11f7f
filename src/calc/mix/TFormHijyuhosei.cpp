#include "calc/mix/TFormHijyuhosei.h"

TFormHijyuhosei::TFormHijyuhosei(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormHijyuhosei"), QStringLiteral("比重補正"))
{
}
