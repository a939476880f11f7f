#include "calc/mix/TfSetAsKotuHaigoUnit.h"

TfSetAsKotuHaigoUnit::TfSetAsKotuHaigoUnit(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("fSetAsKotuHaigoUnit"), QStringLiteral("設定AS量における骨材配合率の設定"))
{
}
