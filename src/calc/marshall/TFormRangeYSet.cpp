#include "calc/marshall/TFormRangeYSet.h"

TFormRangeYSet::TFormRangeYSet(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormRangeYSet"));
    setWindowTitle(QStringLiteral("手動設定"));
}
