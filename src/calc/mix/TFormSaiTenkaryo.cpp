#include "calc/mix/TFormSaiTenkaryo.h"

TFormSaiTenkaryo::TFormSaiTenkaryo(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormSaiTenkaryo"), QStringLiteral("再生添加量の計算"))
{
}
