#include "labtests/TfkotuzaiSikenItiranHyou.h"

#include "labtests/TKotuzaiItiran.h"

TfkotuzaiSikenItiranHyou::TfkotuzaiSikenItiranHyou(QWidget *parent)
    : platform::Form(parent), itiran_(new TKotuzaiItiran(this))
{
    setObjectName(QStringLiteral("fkotuzaiSikenItiranHyou"));
    setWindowTitle(QStringLiteral("アスファルト混合物の骨材試験一覧表"));
}
