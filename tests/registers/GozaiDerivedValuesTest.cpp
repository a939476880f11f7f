/*
 * Checks texts derived from numbers for a product's sheet, then values read out of a mix design
 * file. The first four tests call the derivation functions directly with literal input and compare
 * the exact text, so a change in rounding, decimals or separator shows up as a failure. The
 * remaining tests use a fixture that points the data folder setting at a test folder and writes an
 * XML mix file there. The import functions are then given the same product name and have to find
 * that file by it.
 */
#include <gtest/gtest.h>

#include <QDomElement>

#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/XmlNode.h"
#include "platform/XmlDocument.h"
#include "registers/GozaiDerivedValues.h"
#include "registers/GozaiMixImport.h"
#include "support/TestEnvironment.h"

namespace {

TEST(GozaiDerivedValues, BinMassRanges)
{
    // The lower end is 200 times the input in each case: 13 gives 2600, 0.6 gives 120. The width
    // varies with the size of the value, from 10 at zero to 2000 at 50, and zero still yields a
    // range, 0_10.
    const std::pair<double, const char *> cases[] = {
        {13, "2600_2900"}, {5, "1000_1200"}, {50, "10000_12000"}, {2.5, "500_560"}, {0.6, "120_140"}, {0, "0_10"}};
    for (const auto &[s, expected] : cases)
        EXPECT_EQ(JuryoKeisan(s), QString::fromLatin1(expected)) << s;
    // Only the part before the underscore counts, so 13_20 gives the same text as 13 alone above.
    // Text without an underscore is no range and ends up as the zero case, 0_10.
    EXPECT_EQ(JuryoKeisanOfRange(QStringLiteral("13_20")), QStringLiteral("2600_2900"));
    EXPECT_EQ(JuryoKeisanOfRange(QStringLiteral("13")), QStringLiteral("0_10"));
}

TEST(GozaiDerivedValues, ReferenceDensityRange)
{
    // The order of the two limits doesn't matter; the smaller density comes first. Taking 5 and 3
    // percent straight off 2.500 would give 2.375 and 2.425, so the expected range is narrower
    // than that. A single limit gives a single value, and an empty density gives empty text.
    const struct {
        const char *d, *v, *expected;
    } cases[] = {
        {"2.500", "3_5", "2.383～2.417"},
        {"2.500", "5_3", "2.383～2.417"},
        {"2.450", "4", "2.356"},
        {"", "3_5", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KijyunSimSansyutu(QString::fromUtf8(c.d), QString::fromUtf8(c.v)), QString::fromUtf8(c.expected))
            << c.d << " " << c.v;
}

TEST(GozaiDerivedValues, HotBinNumberFormat)
{
    // Three decimals need both row 2 and the head アス or ゴム; アス in row 1 and 6号 in row 2 get two.
    // Empty or unreadable cells become zero with the decimals of their place.
    const struct {
        const char *cell, *head;
        int row;
        const char *expected;
    } cases[] = {
        {"", "6号", 1, "0.00"},   {"", "アス", 2, "0.000"}, {"", "ゴム", 2, "0.000"}, {"", "アス", 1, "0.00"},
        {"30", "6号", 2, "30.00"}, {"5.25", "アス", 2, "5.250"}, {"x", "R1", 1, "0.00"}, {"12.345", "R1", 1, "12.35"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HotBinCellText(QString::fromUtf8(c.cell), QString::fromUtf8(c.head), c.row), QString::fromUtf8(c.expected))
            << c.cell << " " << c.head;
}

TEST(GozaiDerivedValues, BinRangesFromSingleValues)
{
    const QStringList heads = {QStringLiteral("19.0"), QStringLiteral("13.2"), QStringLiteral("4.75"), QStringLiteral("2.36"),
                               QStringLiteral("600μ")};
    // The sieve picks the tolerance: 80 at 4.75 takes 2.0 and becomes 78.0_82.0, while 60 at 2.36
    // takes 0.3 and becomes 59.7_60.3. In the last case below, 1.5 - 2.0 falls under the next
    // value 0.5 and is lifted to 0.6; then 0.5 + 0.3 = 0.8 would pass that 0.6 and is cut to 0.5.
    EXPECT_EQ(BinRanges({"100", "95", "80", "60", "45"}, heads, 2.0f, 0.3f),
              (QStringList{"100", "93.0_97.0", "78.0_82.0", "59.7_60.3", "44.7_45.3"}));
    // Ranges, empty cells and 0 stay; a range above limits the next upper bound only through computed rows.
    EXPECT_EQ(BinRanges({"100", "90_95", "", "0", "3"}, heads, 2.0f, 0.3f),
              (QStringList{"100", "90_95", "", "0", "2.7_3.3"}));
    // A lower bound that would reach the next value is lifted just above it; an upper bound never passes the
    // lower bound of the range above.
    EXPECT_EQ(BinRanges({"1.5", "0.5"}, {QStringLiteral("4.75"), QStringLiteral("2.36")}, 2.0f, 0.3f),
              (QStringList{"0.6_3.5", "0.2_0.5"}));

    // Half-width and full-width spellings are both listed, as a head may come in either form.
    for (const char *other : {"R1", "R2", "石粉1", "石粉2", "顔料", "目標粒度", "ｶﾞﾗｽ", "ガラス", "G", "Ｇ"})
        EXPECT_FALSE(IsBinRangeColumn(QString::fromUtf8(other))) << other;
    EXPECT_TRUE(IsBinRangeColumn(QStringLiteral("6号")));
    EXPECT_TRUE(IsFineSieveRow(QStringLiteral("75μ")));
    EXPECT_FALSE(IsFineSieveRow(QStringLiteral("4.75")));
    EXPECT_FALSE(IsFineSieveRow(QStringLiteral("A")));
}

class GozaiMixImportTest : public ::testing::Test {
protected:
    // Runs before each test body, so the setting is in place when writeMix saves.
    void SetUp() override { WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("data"))); }

    // Writes the mix file of name with the plant, three additives (the second of kind "1"), a final site mix
    // table and the masses in air given.
    static void writeMix(const QString &name, const QStringList &masses10, const QStringList &masses12,
                         const QString &root = QStringLiteral("配合設計書"))
    {
        platform::XmlDocument doc;
        QDomElement r = doc.resetRoot(root);
        AddChildText(GetOrAddChild(r, QStringLiteral("プラント情報")), QStringLiteral("プラント名"), QStringLiteral("第二"));
        const char *additives[3][2] = {{"繊維", "0"}, {"顔料A", "1"}, {"消石灰", "0"}};
        for (int k = 0; k < 3; ++k) {
            QDomElement a = GetOrAddChild(r, QStringLiteral("添加材料%1").arg(k + 1));
            AddChildText(a, QStringLiteral("データ名"), QString::fromUtf8(additives[k][0]));
            AddChildText(GetOrAddChild(a, QStringLiteral("試験値")), QStringLiteral("区分"), QString::fromUtf8(additives[k][1]));
        }
        QDomElement data = GetOrAddChild(r, QStringLiteral("配合データ"));
        QDomElement table = GetOrAddChild(data, QStringLiteral("最終現場配合表"));
        // 消石灰 has no row here although its kind is "0", and 顔料A has a row although its kind is
        // "1". Each is thus left out for one reason only, which tests the two conditions
        // separately.
        const char *rows[3][2] = {{"6号", "30.0"}, {"繊維", "0.3"}, {"顔料A", "1.0"}};
        for (int i = 0; i < 3; ++i) {
            QDomElement row = GetOrAddChild(table, QStringLiteral("データ%1").arg(i + 1));
            AddChildText(row, QStringLiteral("ビンまたは材料名"), QString::fromUtf8(rows[i][0]));
            AddChildText(row, QStringLiteral("混合物配合"), QString::fromUtf8(rows[i][1]));
        }
        // These entries share the table with the numbered rows but carry no name or ratio of their
        // own.
        for (const char *closing : {"合計", "アス量", "添加1", "添加2"})
            AddChildText(table, QString::fromUtf8(closing), QString());
        QDomElement marshall = GetOrAddChild(data, QStringLiteral("マーシャル試験"));
        const std::pair<const char *, QStringList> sets[] = {{"マーシャルデータ10", masses10}, {"マーシャルデータ12", masses12}};
        for (const auto &[set, masses] : sets) {
            QDomElement m = GetOrAddChild(GetOrAddChild(marshall, QString::fromUtf8(set)), QStringLiteral("空中重量"));
            // An empty mass still gets its K element, so a blank reading keeps its number.
            for (int i = 0; i < masses.size(); ++i)
                AddChildText(m, QStringLiteral("K%1").arg(i + 1), masses.at(i));
        }
        doc.saveOrThrow(GozaiMixFilePath(name));
    }
};

TEST_F(GozaiMixImportTest, PlantAdditivesAndMassesInAir)
{
    writeMix(QStringLiteral("密粒13"), {"1205.3", "", "1198"}, {"1210"});
    EXPECT_EQ(GetPlantName(QStringLiteral("密粒13")), QStringLiteral("第二"));
    // The additive of kind "1" and the one missing from the site mix table are not taken.
    const QList<TSotoTenkaImport> additives = GetSotoTenka(QStringLiteral("密粒13"));
    // Stops the test here on a wrong count, since at(0) on an empty list is out of bounds.
    ASSERT_EQ(additives.size(), 1);
    EXPECT_EQ(additives.at(0).Name, QStringLiteral("繊維"));
    EXPECT_EQ(additives.at(0).Ratio, QStringLiteral("0.3"));
    QString range;
    // The smallest mass comes from the first set and the largest from the second, so both have to
    // be read. The blank K2 must be skipped: counted as 0, it would become the lower end.
    EXPECT_TRUE(GetKuuchuJuryoRange(QStringLiteral("密粒13"), range));
    EXPECT_EQ(range, QStringLiteral("1198_1210"));
}

TEST_F(GozaiMixImportTest, NoFileNoRootNoMassesGiveNothing)
{
    writeMix(QStringLiteral("空"), {"", ""}, {});
    // This file has a plant and a mass but another root element, so an empty result shows that the
    // root is checked.
    writeMix(QStringLiteral("別物"), {"1200"}, {}, QStringLiteral("配合データ"));
    // A preset text proves that a failed call leaves the caller's value alone.
    QString range = QStringLiteral("keep");
    for (const char *name : {"空", "別物", "無い", ""}) {
        EXPECT_FALSE(GetKuuchuJuryoRange(QString::fromUtf8(name), range)) << name;
        EXPECT_EQ(range, QStringLiteral("keep"));
    }
    // 空 is not tried here because its file does name a plant; only its masses are blank.
    EXPECT_TRUE(GetPlantName(QStringLiteral("無い")).isEmpty());
    EXPECT_TRUE(GetPlantName(QStringLiteral("別物")).isEmpty());
    EXPECT_TRUE(GetSotoTenka(QString()).isEmpty());
}

} // namespace
