#pragma once
#include "labtests/TfTestPickLists.h"

// The pick lists of the additional-test window; like the other pick lists, "選択" or a double click on a row
// answers OK and "閉じる" Cancel, and the caller reads the selected row.

// "データの読み込み": the stored tests of the active tab: 工事ID, 工事名, 合材名, 印刷名, 日付.
class TfDatayomikomi : public TfListSentaku {
    Q_OBJECT
public:
    explicit TfDatayomikomi(QWidget *parent = nullptr);
};

// "密度選択": the density tests of the shown project and sample: 工事名ID, 工事名, 日付, 表乾密度, 絶乾密度, 吸水率.
class TfDataItiranMitsudo : public TfListSentaku {
    Q_OBJECT
public:
    explicit TfDataItiranMitsudo(QWidget *parent = nullptr);
};
