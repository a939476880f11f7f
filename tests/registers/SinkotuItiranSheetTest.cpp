#include <gtest/gtest.h>

#include "registers/SinkotuItiranSheet.h"

namespace {

TEST(SinkotuItiranSheet, SievesWithoutABandShowADashAsValueAndSpec)
{
    uSinkotuUnit::TDataAll rec{};
    auto &k = rec.ISinkotuKikaku;
    k.SinkotuName = QStringLiteral("6号砕石");
    k.PrintName = QStringLiteral("印刷名は使われない");
    k.Santi = QStringLiteral("岩手県");
    k.Nonyusya = QStringLiteral("東北砕石");
    k.kubun = 1;
    // Bands on the twelve sieves from 19.0 mm (position 7) to the pan's neighbour 75 μm (position 17), and the pan.
    for (int p = 6; p <= 18; ++p) {
        k.Ryudo[p] = QStringLiteral("%1_100").arg(p);
        rec.ISinkotuData.Ryudo[p] = QString::number(p * 5);
    }
    k.Ryudo[6].clear();
    rec.ISinkotuData.Ryudo[3] = QStringLiteral("99"); // a value at a sieve without a band is not printed
    for (int i = 0; i < 6; ++i)
        rec.ISinkotuData.Sikenti[i] = QStringLiteral("v%1").arg(i);

    const TItiranSheetValues v = ItiranSheetValuesOf(rec, QStringLiteral("山田太郎"));
    EXPECT_EQ(v.PrintName, QStringLiteral("6号砕石"));
    EXPECT_EQ(v.Sanchi, QStringLiteral("岩手県"));
    EXPECT_EQ(v.NouNyu, QStringLiteral("東北砕石"));
    EXPECT_EQ(v.Sikensya, QStringLiteral("山田太郎"));
    EXPECT_EQ(v.Syurui, QStringLiteral("1"));
    int dashes = 0;
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        if (i < 7) {
            EXPECT_EQ(v.Furui[i], QStringLiteral("-"));
            EXPECT_EQ(v.Kikaku[i], QStringLiteral("-"));
            ++dashes;
        } else {
            EXPECT_EQ(v.Furui[i], QString::number(i * 5));
            EXPECT_EQ(v.Kikaku[i], QStringLiteral("%1_100").arg(i));
        }
    }
    EXPECT_EQ(dashes, 18 - 11);
    // The sheet's rows begin with the surface-dry density; the register's with the apparent one.
    const std::array<QString, 6> seijo{QStringLiteral("v1"), QStringLiteral("v0"), QStringLiteral("v2"),
                                       QStringLiteral("v3"), QStringLiteral("v4"), QStringLiteral("v5")};
    EXPECT_EQ(v.Seijo, seijo);
}

TEST(SinkotuItiranSheet, BandsOnTwelveSievesLeaveTheOtherSixOfTheFirstEighteenDashed)
{
    uSinkotuUnit::TDataAll rec{};
    for (int p = 0; p < 12; ++p) {
        rec.ISinkotuKikaku.Ryudo[p * 3 / 2] = QStringLiteral("0_100");
        rec.ISinkotuData.Ryudo[p * 3 / 2] = QStringLiteral("50");
    }
    const TItiranSheetValues v = ItiranSheetValuesOf(rec, QString());
    EXPECT_EQ(std::count(v.Furui.begin(), v.Furui.end(), QStringLiteral("-")), 6);
    EXPECT_EQ(std::count(v.Kikaku.begin(), v.Kikaku.end(), QStringLiteral("-")), 6);
    EXPECT_EQ(v.Syurui, QStringLiteral("0"));
}

TEST(SinkotuItiranSheet, LandscapeOriginFollowsThePrintPosition)
{
    struct Case {
        int position;
        const char *right, *down;
        double x, y;
    };
    const Case cases[] = {
        {0, "15", "5", -1.5, -0.5},            // offset: the shift itself
        {0, "-10", "x", 1.0, 0.0},             // a box without a number counts 0
        {1, "20", "0", -3.5, 0.0},             // margin: half the room left, then the shift
        {1, "10", "10", -3.0, -3.1},
        {1, "-5", "", 0.0, 0.0},               // no positive shift: no origin
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.right);
        const QPointF o = ItiranLandscapeOrigin(c.position, QString::fromLatin1(c.right), QString::fromLatin1(c.down));
        EXPECT_NEAR(o.x(), c.x, 1e-9);
        EXPECT_NEAR(o.y(), c.y, 1e-9);
    }
}

} // namespace
