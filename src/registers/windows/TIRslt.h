#pragma once
#include <QString>

// The chosen material of "保存して閉じる" of the aggregate, stone-dust windows: its name and test date; the
// new-aggregate window also gives the kind (0 coarse, 1 fine aggregate).
struct TIRslt {
    QString ZName;
    QString Hiduke;
    int ZKubun = 0;
    int Syurui = 0;
};
