/*
 * Sets up a path-set dialog with four rows by handing TPathSetForm the network path sets and, for
 * each row, two texts and the name of its register button.
 */
#include "core/windows/TfNetpassForm.h"

TfNetpassForm::TfNetpassForm(QWidget *parent)
    : TPathSetForm(NetworkPathSets(),
                   {{QStringLiteral("品質管理保存先"), QStringLiteral("品質管理"), "Button1"},
                    {QStringLiteral("品質管理ネットワーク保存先"), QStringLiteral("品質管理"), "Button2"},
                    {QStringLiteral("配合設計保存先"), QStringLiteral("配合設計"), "BitBtn3"},
                    {QStringLiteral("配合設計ネットワーク保存先"), QStringLiteral("配合設計"), "BitBtn4"}},
                   parent)
{
    setObjectName(QStringLiteral("fNetpassForm"));
    setWindowTitle(QStringLiteral("ネットワーク設定画面"));
}
