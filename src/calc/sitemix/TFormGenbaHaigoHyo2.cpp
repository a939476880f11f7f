#include "calc/sitemix/TFormGenbaHaigoHyo2.h"

TFormGenbaHaigoHyo2::TFormGenbaHaigoHyo2(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormGenbaHaigoHyo2"), QStringLiteral("現場配合表"))
{
}
