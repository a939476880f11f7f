// The blend table of the mix record built from its materials, unsorted and sorted.
#include <gtest/gtest.h>

#include "calc/mix/TKotuHaigo.h"
#include "core/SettingsStore.h"
#include "record/TIPData.h"
#include "support/PackedField.h"

namespace {

// Checks how the mix record's blend table is filled from its named materials. Each test starts
// from a fresh record holding a gradation band, tagged passings for five materials and a few
// leftovers in the table. It then calls SetData or SetData2 on that record and reads back the
// names, passings and column indexes. The helpers read the same record, so they show the new table
// only after that call.
class BlendTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        d = std::make_unique<TIPData>();
        // Sieves 13.2, 4.75, 2.36, 0.600, 0.300, 0.075 and the pan.
        for (int s : {8, 10, 11, 13, 15, 17})
            d->MainRyudo.kikakuti[s] = QStringLiteral("10_20");
        d->MainRyudo.kikakuti[9] = QStringLiteral("-"); // 9.5: not listed unless value1
        // Each cell holds its material's tag and sieve index, so "s1-13" in a result shows both
        // where it came from and which sieve it belongs to. Unlisted sieves are filled too, so one
        // that slips into the table is noticed.
        for (int s = 0; s < 19; ++s) {
            d->SinkotuData[0].Ryudo[s] = QStringLiteral("s1-") + QString::number(s);
            d->SinkotuData[4].Ryudo[s] = QStringLiteral("s5-") + QString::number(s);
            d->SaikotuData[1].Ryudo[s] = QStringLiteral("r2-") + QString::number(s);
            d->ISikoData[0].Ryudo[s] = QStringLiteral("i1-") + QString::number(s);
            d->GanryoData[2].Ryudo[s] = QStringLiteral("g3-") + QString::number(s);
            d->IMokuhyoRyudo.MokuhyoRyudo[s] = QStringLiteral("t") + QString::number(s);
        }
        d->SinkotuKikaku[0].SinkotuName = QStringLiteral("粗目砂");
        d->SinkotuKikaku[4].SinkotuName = QStringLiteral("6号砕石");
        d->SaikotuKikaku[1].SaikotuName = QStringLiteral("再生骨材");
        d->IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        d->GanryoKikaku[2].GanryoName = QStringLiteral("顔料");
        d->IKotuhaigo.IGrid1[0][1] = QStringLiteral("12.5"); // a stored ratio stays with its column
        // Leftovers in column 7 and in the index of an unnamed aggregate: the unsorted test
        // expects the name to be blank and the index 0 after the fill.
        d->IKotuhaigo.IGrid1[7][0] = QStringLiteral("古い骨材");
        d->IKotuhaigo.ISinkotuIndex[2] = 9;
    }

    QStringList names() const
    {
        QStringList n;
        for (const auto &c : d->IKotuhaigo.IGrid1)
            n << c[0].str();
        return n;
    }
    QStringList column(int c) const
    {
        QStringList v;
        // Rows 0 and 1 hold the name and the ratio, so the passings start at row 2: six listed
        // sieves, then the pan in row 8.
        for (int r = 2; r < 9; ++r)
            v << d->IKotuhaigo.IGrid1[c][r].str();
        return v;
    }

    std::unique_ptr<TIPData> d;
};

TEST_F(BlendTable, UnsortedPutsStoneDustsAndPigmentsFirst)
{
    TKotuHaigo::SetData(*d);
    EXPECT_EQ(names(), (QStringList{"石粉", "顔料", "粗目砂", "6号砕石", "再生骨材", "", "", "", ""}));
    const auto &k = d->IKotuhaigo;
    // Indexes are looked up by material slot and hold the column counted from 1, with 0 for a
    // material that has no column. The grid itself counts columns from 0.
    EXPECT_EQ(testenv::fieldValue(k.IIsikoIndex[0]), 1);
    EXPECT_EQ(testenv::fieldValue(k.IIsikoIndex[1]), 0);
    EXPECT_EQ(testenv::fieldValue(k.IGanryoIndex), 2);
    EXPECT_EQ(testenv::fieldValue(k.ISinkotuIndex[0]), 3);
    EXPECT_EQ(testenv::fieldValue(k.ISinkotuIndex[4]), 4);
    EXPECT_EQ(testenv::fieldValue(k.ISinkotuIndex[2]), 0);
    EXPECT_EQ(testenv::fieldValue(k.ISaikotuIndex[1]), 5);
    EXPECT_EQ(k.IGrid1[0][1].str(), QStringLiteral("12.5"));
    // Stone dust from 0.600 mm, pigment from 0.300 mm down, never the pan; aggregates at every listed sieve.
    EXPECT_EQ(column(0), (QStringList{"", "", "", "i1-13", "i1-15", "i1-17", ""}));
    EXPECT_EQ(column(1), (QStringList{"", "", "", "", "g3-15", "g3-17", ""}));
    EXPECT_EQ(column(2), (QStringList{"s1-8", "s1-10", "s1-11", "s1-13", "s1-15", "s1-17", ""}));
    // The target column of the gradation table.
    EXPECT_EQ(k.IGrid2[1][0].str(), QStringLiteral("t8"));
    // This grid has no name or ratio row, so sieve 17 is in row 5 here but in row 7 of IGrid1.
    EXPECT_EQ(k.IGrid2[1][5].str(), QStringLiteral("t17"));
    EXPECT_EQ(k.IGrid2[1][6].str(), QString());
}

TEST_F(BlendTable, SortedGoesCoarseFineRecycledStoneDustPigment)
{
    TKotuHaigo::SetData2(*d);
    EXPECT_EQ(names(), (QStringList{"6号砕石", "粗目砂", "再生骨材", "石粉", "顔料", "", "", "", ""}));
    EXPECT_EQ(testenv::fieldValue(d->IKotuhaigo.ISinkotuIndex[4]), 1);
    EXPECT_EQ(testenv::fieldValue(d->IKotuhaigo.IIsikoIndex[0]), 4);
    EXPECT_EQ(testenv::fieldValue(d->IKotuhaigo.IGanryoIndex), 5);
    // The passings move with the name: the third column now holds the recycled aggregate.
    EXPECT_EQ(column(2).first(), QStringLiteral("r2-8"));
}

TEST_F(BlendTable, ListedSievesFollowValue1AndTheTableHoldsNine)
{
    WriteSettingString(QStringLiteral("value1"), QStringLiteral("true"));
    for (int i = 0; i < 7; ++i)
        d->SinkotuKikaku[i].SinkotuName = QStringLiteral("新骨材") + QString::number(i + 1);
    // Stone dust and pigment take the first two columns, so aggregate slot 1 lands in grid column
    // 3.
    d->SinkotuData[1].Ryudo[9] = QStringLiteral("9.5mm");
    TKotuHaigo::SetData(*d);
    // Ten named materials: the first nine get columns, the recycled aggregate none.
    EXPECT_EQ(names().last(), QStringLiteral("新骨材7"));
    EXPECT_EQ(testenv::fieldValue(d->IKotuhaigo.ISinkotuIndex[6]), 9);
    EXPECT_EQ(testenv::fieldValue(d->IKotuhaigo.ISaikotuIndex[1]), 0);
    // The "-" sieve is listed with value1: 9.5 is the second row.
    EXPECT_EQ(d->IKotuhaigo.IGrid1[3][3].str(), QStringLiteral("9.5mm"));
}

} // namespace
