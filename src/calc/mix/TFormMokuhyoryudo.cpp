#include "calc/mix/TFormMokuhyoryudo.h"

TFormMokuhyoryudo::TFormMokuhyoryudo(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormMokuhyoryudo"), QStringLiteral("目標粒度の設定"), false)
{
}
