#include "calc/mix/TFormKotuHaigo.h"

TFormKotuHaigo::TFormKotuHaigo(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormKotuHaigo"), QStringLiteral("骨材配合率の設定"))
{
}
