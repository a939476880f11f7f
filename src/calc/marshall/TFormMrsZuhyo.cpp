#include "calc/marshall/TFormMrsZuhyo.h"

TFormMrsZuhyo::TFormMrsZuhyo(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormMrsZuhyo"), QStringLiteral("マーシャル試験結果図表"))
{
}
