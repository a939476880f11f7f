/*
 * Sets up two pick lists on the TfListSentaku base: each constructor passes its window name and
 * title, pairs captions with widths by position, hides the extra area and sets the opening size.
 */
#include "labtests/AddShikenPickLists.h"

TfDatayomikomi::TfDatayomikomi(QWidget *parent)
    : TfListSentaku(QStringLiteral("fDatayomikomi"), QStringLiteral("データの読み込み"), parent)
{
    // The sixth caption is empty but still takes a width.
    SetColumns({QStringLiteral("工事ID"), QStringLiteral("工事名"), QStringLiteral("合材名"), QStringLiteral("印刷名"),
                QStringLiteral("日付"), QString()},
               {60, 200, 190, 190, 80, 80});
    extraArea_->hide();
    resize(860, 460);
}

TfDataItiranMitsudo::TfDataItiranMitsudo(QWidget *parent)
    : TfListSentaku(QStringLiteral("fDataItiranMitsudo"), QStringLiteral("密度選択"), parent)
{
    SetColumns({QStringLiteral("工事名ID"), QStringLiteral("工事名"), QStringLiteral("日付"), QStringLiteral("表乾密度"),
                QStringLiteral("絶乾密度"), QStringLiteral("吸水率")},
               {90, 300, 200, 120, 120, 120});
    extraArea_->hide();
    resize(900, 460);
}
