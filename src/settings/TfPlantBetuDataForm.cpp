#include "settings/TfPlantBetuDataForm.h"

TfPlantBetuDataForm::TfPlantBetuDataForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fPlantBetuDataForm"));
    setWindowTitle(QStringLiteral("プラント別混合物データ"));
}
