#include <gtest/gtest.h>

#include "registers/KikakuNameOrder.h"

TEST(KikakuNameOrder, BracketNumbersAscendNumericallyAndOtherNamesFollowInTheirOrder)
{
    struct Case {
        QStringList in;
        QStringList out;
    };
    const Case cases[] = {
        {{"[10]X", "[2]Y", "Free", "[0]標準"}, {"[0]標準", "[2]Y", "[10]X", "Free"}},
        {{"[2]密粒度アスコン(20)", "[10]自社", "[2]密粒度アスコン(13)"},
         {"[2]密粒度アスコン(20)", "[2]密粒度アスコン(13)", "[10]自社"}},
        {{"B", "[AA]アスファルト安定処理", "A", "[1]x"}, {"[1]x", "B", "[AA]アスファルト安定処理", "A"}},
        {{}, {}},
    };
    for (const Case &c : cases) {
        QStringList names = c.in;
        SortKikakuList(names);
        EXPECT_EQ(names, c.out) << c.in.join(QLatin1Char(',')).toStdString();
    }
    int n = -1;
    EXPECT_FALSE(KikakuBracketNumber(QStringLiteral("[S1]S-5"), n));
    EXPECT_TRUE(KikakuBracketNumber(QStringLiteral("[12]x"), n));
    EXPECT_EQ(n, 12);
}
