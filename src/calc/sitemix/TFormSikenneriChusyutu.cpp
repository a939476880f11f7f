#include "calc/sitemix/TFormSikenneriChusyutu.h"

TFormSikenneriChusyutu::TFormSikenneriChusyutu(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormSikenneriChusyutu"), QStringLiteral("試験練り混合物の抽出試験"))
{
}
