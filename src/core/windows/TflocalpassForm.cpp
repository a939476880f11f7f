#include "core/windows/TflocalpassForm.h"

TflocalpassForm::TflocalpassForm(QWidget *parent)
    : TPathSetForm(LocalPathSets(),
                   {{QStringLiteral("品質管理保存先"), QString(), "Button1"},
                    {QStringLiteral("配合設計保存先"), QString(), "Button2"}},
                   parent)
{
    setObjectName(QStringLiteral("flocalpassForm"));
    setWindowTitle(QStringLiteral("ローカル設定画面"));
}
