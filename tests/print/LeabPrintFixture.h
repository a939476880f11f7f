#pragma once
// A mix with a finished first-method LEAB test: five compaction temperatures of three specimens for the normal
// mixture (160 … 120 ℃) and the LEAB mixture (140 … 100 ℃), computed by the LEAB computation into its blocks
// and the results table, with the criteria and the recommended temperature ranges a laboratory enters.
#include <QString>

#include "calc/leab/LeabMarshall.h"
#include "record/TIPData.h"

namespace leabprint {

inline void FillBlocks(TIMrsDataLEAB *blocks, int firstOndo, double densityLoss)
{
    for (int t = 0; t < 5; ++t) {
        TIMrsDataLEAB &b = blocks[t];
        b.IOndo = QString::number(firstOndo - 10 * t);
        for (int s = 0; s < 3; ++s) {
            const double air = 1200.0 + 2 * s;
            const double volume = 503.0 + densityLoss * t + 0.6 * s;
            const double dry = air + 1.4;
            auto &sp = b.IKyoSitaiData[s];
            sp[0] = QStringLiteral("6.30");
            sp[1] = QString::number(air, 'f', 1);
            sp[2] = QString::number(dry - volume, 'f', 1);
            sp[3] = QString::number(dry, 'f', 1);
            sp[6] = QString::number(180 - 12 * t - 3 * s);
            sp[8] = QString::number(28 + t + s);
        }
    }
}

// The test of the fixture mix in d.IMrsLEAB.
inline void FillLeabTest(TIPData &d)
{
    d.KongoubutuName = QStringLiteral("密粒度13LEAB");
    d.PrintMei1 = QStringLiteral("密粒度アスコン");
    d.PrintMei2 = QStringLiteral("(13)");
    TIMrsLEAB &m = d.IMrsLEAB;
    m = TIMrsLEAB{};
    m.IAsRyo = QStringLiteral("5.2");
    m.IAsMitsudo = QStringLiteral("1.030");
    m.IRironMax = QStringLiteral("2.500");
    m.IPlantMitsudo = QStringLiteral("2.400");
    m.ITsukikatameKaisu = QStringLiteral("75");
    m.IShimekatameMokuhyo = QStringLiteral("2.5");
    m.IPlantRikikei = QStringLiteral("0.0246");
    m.IShikenbi = QStringLiteral("2026/12/01");
    m.IMakeOndo = QStringLiteral("150_170");
    m.IFirstTenatsuOndo = QStringLiteral("110_130");
    m.ITenatsuKijyun = QStringLiteral("100_");
    FillBlocks(m.IMrsDataTsujyou, 160, 4.0);
    FillBlocks(m.IMrsDataINLeab, 140, 2.0);
    LeabShikenBlocks(m, 0.05);
    m.IMrsKekkaSyosai[0] = QStringLiteral("110_150");
    LeabKekka(m, QStringLiteral("4.90_"), QStringLiteral("20_40"));
}

} // namespace leabprint
