#include "calc/sitemix/TFormGenbaHaigoSiken.h"

TFormGenbaHaigoSiken::TFormGenbaHaigoSiken(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormGenbaHaigoSiken"), QStringLiteral("現場配合試験"))
{
}
