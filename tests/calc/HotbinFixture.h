#pragma once
#include <vector>

#include <QStringList>

#include "calc/sitemix/THotSim.h"

// A full plant for the hot-bin simulation: a 粒度規格 of twelve sieves (53.0 to 75 μm), the eight cold-feed kinds
// from "40" to "SC" with their ratios, and five named bins (four hot bins and a glass bin), numbered coarse first.
namespace hotbinfixture {

// The bands of the twelve sieves, 53.0 mm (row 2) to 75 μm (row 13); the pan is row 14.
inline QStringList Bands()
{
    QStringList b(19);
    b[3] = "100";    b[4] = "95_100"; b[5] = "80_95"; b[6] = "70_90"; b[7] = "60_80"; b[8] = "50_70";
    b[10] = "30_45"; b[11] = "20_35"; b[13] = "10_25"; b[15] = "6_18"; b[16] = "4_12"; b[17] = "2_8";
    return b;
}

// One material column of the input table: its ratio and passing % from row 2 (blank cells left blank).
inline void SetMaterial(THotSim &s, int col, const QString &ratio, const std::vector<const char *> &passing)
{
    s.Ad[15].setCells(col, 1, ratio);
    for (size_t i = 0; i < passing.size(); ++i)
        s.Ad[15].setCells(col, int(i) + 2, QString::fromUtf8(passing[i]));
}

// The plant's bins: names and ranges in weighing order.
inline void SetBins(THotSim &s, const QStringList &names, const QStringList &ranges, const QString &syokiKeiryo)
{
    s.Plant = TIPlant{};
    s.Plant.SyokiKeiryo = syokiKeiryo;
    for (int j = 0; j < names.size() && j < 6; ++j) {
        s.Plant.BinName[0][j] = names[j];
        s.Plant.BinName[1][j] = ranges[j];
    }
}

// The bin columns of Ad17 .. Ad20 as the site mix test lays them out, every hot bin with the ratio given.
inline void SetBinColumns(THotSim &s, const QString &ratio)
{
    s.SetBinColumns();
    for (int t = 17; t <= 20; ++t)
        for (int j = 1; j <= s.GetHotbinCount(); ++j)
            s.Ad[size_t(t)].setCells(j, 1, ratio);
}

// The whole fixture: specification, eight materials, five bins numbered as syokiKeiryo says.
inline void FillFullPlant(THotSim &s, const QString &syokiKeiryo = QStringLiteral("1"))
{
    s.Clear();
    SetBins(s, {"1番", "2番", "3番", "4番", "ガラス"}, {"13_60", "5_13", "2.5_5", "0_2.5", "0_5"}, syokiKeiryo);
    s.SetKikaku(Bands());
    //                 53.0   37.5  31.5  26.5   19.0   13.2   4.75  2.36  600μ  300μ  150μ  75μ
    SetMaterial(s, 1, "12", {"100", "95", "80", "60", "30", "10", "3", "1", "0.5"});
    SetMaterial(s, 2, "15", {"", "100", "98", "70", "20", "3", "1"});
    SetMaterial(s, 3, "18", {"", "", "", "100", "95", "40", "3", "1"});
    SetMaterial(s, 4, "15", {"", "", "", "", "100", "95", "5", "1", "0.5"});
    SetMaterial(s, 5, "10", {"", "", "", "", "", "100", "90", "10", "2", "1"});
    SetMaterial(s, 6, "12", {"", "", "", "", "", "", "100", "90", "50", "20", "5", "1"});
    SetMaterial(s, 7, "10", {"", "", "", "", "", "", "", "100", "70", "40", "20", "10"});
    SetMaterial(s, 8, "8", {"", "", "", "", "", "", "100", "85", "45", "30", "20", "12"});
    SetBinColumns(s, QStringLiteral("25"));
}

} // namespace hotbinfixture
