#include "calc/sitemix/TfGenbaKetaSet.h"

TfGenbaKetaSet::TfGenbaKetaSet(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fGenbaKetaSet"));
    setWindowTitle(QStringLiteral("現場最終配合表の桁設定"));
}
