#include <gtest/gtest.h>

#include <QStringList>

#include "labtests/ItiranTakeOver.h"

namespace {

struct KindCase {
    const char *kind;
    int rows[4];
};

TEST(ItiranTakeOver, DensitiesComeFromTheAverageRowOfTheAggregateKind)
{
    const KindCase cases[] = {{"0", {9, 14, 12, 16}}, {"1", {8, 14, 11, 16}}, {"2", {8, 15, 12, 17}}};
    for (const auto &c : cases) {
        TMitudoKyusui m{};
        m.Kotuzai = QString::fromLatin1(c.kind);
        for (int i = 0; i < 18; ++i) {
            m.SikenData[0][i] = QStringLiteral("x");
            m.SikenData[1][i] = QString::number(i);
        }
        TItiranData d{};
        d.Seijo[4] = QStringLiteral("1.2");
        d.SeijoKikaku[0] = QStringLiteral("2.5以上");
        itiran::ToMitudo(d, m);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d.Seijo[k].str(), QString::number(c.rows[k])) << c.kind << " property " << k;
        EXPECT_TRUE(d.Seijo[4].str().isEmpty());
        EXPECT_TRUE(d.SeijoKikaku[0].str().isEmpty());
    }
}

TEST(ItiranTakeOver, AShortAverageTextShowsADashPastItsLastField)
{
    TItiranData d{};
    d.Furui[4] = QStringLiteral("stale");
    // Four gradation rows and the pan; the text has values for two rows only.
    const QStringList shown = itiran::ToHuruiFurui(d, QStringLiteral("100\t95.25\t"), 5);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("100.0"), QStringLiteral("95.3"), QStringLiteral("-"),
                                  QStringLiteral("-"), QString()}));
    EXPECT_EQ(d.Furui[1].str(), QStringLiteral("95.3"));
    EXPECT_TRUE(d.Furui[2].str().isEmpty());
    EXPECT_TRUE(d.Furui[4].str().isEmpty());
}

TEST(ItiranTakeOver, ThePanValueIsKeptOnlyWhenPositive)
{
    TItiranData d{};
    EXPECT_EQ(itiran::ToHuruiFurui(d, QStringLiteral("100\t0.0"), 2).last(), QString());
    EXPECT_EQ(itiran::ToHuruiFurui(d, QStringLiteral("100\t1.24"), 2).last(), QStringLiteral("1.2"));
    EXPECT_EQ(d.Furui[1].str(), QStringLiteral("1.2"));
}

} // namespace
