/*
 * These cases print each report block of the asphalt mix documents onto a recording page and check
 * what lands there. Most take a mix record from the fixture, overwrite a few stored strings, call
 * a print function with an origin in centimetres, and then look for whole texts or read the text
 * of a table cell at computed coordinates. Settings are global, so a case that sets one through
 * the `Settings` helper has it emptied again on scope exit; registered report routines and the
 * drawing origin are shared in the same way and are cleared or zeroed by the cases that use them.
 * Later cases run the complete document with its contents page and PDF, and draw the blocks on the
 * preview control.
 */
#include <QDir>
#include <QImage>
#include <functional>
#include <map>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/CommandGuard.h"

#include "calc/mix/AtsuBackFile.h"

#include "calc/mix/TAtsuRtsuShiken.h"
#include "core/SettingsStore.h"
#include "print/frame/Contents.h"
#include "print/frame/PrintDriver.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/ReportSequencer.h"
#include "print/mixreports/AtsuSheet.h"
#include "print/mixreports/HotBinSeijoBlock.h"
#include "print/mixreports/KotuzaiHaigoBlock.h"
#include "print/mixreports/KotuzaiSeijoBlock.h"
#include "print/mixreports/MixReportsRegistration.h"
#include "print/mixreports/RironSaidaiBlock.h"
#include "print/mixreports/SekkeiSinnyudoBlock.h"
#include "print/mixreports/SinAsRyoBlock.h"
#include "print/summary/SummaryRegistration.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"
#include "print/draw/CvDraw.h"
#include "print/preview/TPrevX.h"
#include "MixReportsFixture.h"

using namespace mixtest;

namespace {

const QString kMixReports2Font = QStringLiteral("ＭＳ ゴシック");

// Settings a case sets, put back to empty afterwards so that no case leaks into another.
struct Settings {
    // Holds the names written so far. One object can therefore set several settings, and the
    // destructor empties exactly those.
    std::vector<QString> names;
    // The name is remembered before the write, so the destructor covers it whatever the write
    // does. Both arguments are read as Latin-1, so a value with Japanese characters cannot be
    // passed this way.
    void set(const char *name, const char *value)
    {
        names.push_back(QString::fromLatin1(name));
        WriteSettingString(names.back(), QString::fromLatin1(value));
    }
    // Writes an empty string rather than the value found before the case. Declared inside a loop
    // body, the object empties its settings before the next round starts.
    ~Settings()
    {
        for (const auto &n : names)
            WriteSettingString(n, QString());
    }
};

// Counts whole recorded texts that equal `s`. A dash inside a longer text such as "(比重)-" is not
// counted as "-".
int countOf(const Doc &doc, const QString &s) { return int(doc.allTexts().count(s)); }

} // namespace

// --- aggregate properties ----------------------------------------------------------------------------------------

struct SeijoCase {
    // `name` only labels failure messages. `pma` is the value written to the density setting, and
    // `present` and `absent` are texts that must or must not be drawn.
    const char *name;
    print::KotuzaiSeijoLayout layout;
    const char *pma;
    QStringList present, absent;
};

class KotuzaiSeijoLabels : public ::testing::TestWithParam<SeijoCase> {};

TEST_P(KotuzaiSeijoLabels, RowsFollowTheLayoutAndTheDensitySetting)
{
    const SeijoCase &c = GetParam();
    Settings set;
    // The setting has to be written before the print call. With "true" the oven-dry row 絶乾 takes
    // the place of 表乾 and かさ, as the last parameter set expects.
    set.set("PMA_SaiyoMitudo", c.pma);
    auto d = recycledMix();
    Doc doc;
    print::PrintKotuzaiSeijo(doc.S, *d, kMixReports2Font, c.layout, 1, 1, 2.3, 5.0);
    for (const auto &s : c.present)
        EXPECT_TRUE(doc.has(s)) << c.name << " " << s.toStdString();
    for (const auto &s : c.absent)
        EXPECT_FALSE(doc.has(s)) << c.name << " " << s.toStdString();
}

// The layouts build on each other: Basic has neither extra group, Henpei adds the flat-particle
// row, and NendoNanseki adds the clay and soft-stone rows while keeping the flat-particle row.
// Test names come from the index because GoogleTest accepts only letters, digits and underscores
// there, and labels such as "oven-dry" hold other characters.
INSTANTIATE_TEST_SUITE_P(
    Layouts, KotuzaiSeijoLabels,
    ::testing::Values(
        SeijoCase{"basic", print::KotuzaiSeijoLayout::Basic, "", {"ロサンゼルス減量(％)", "表乾", "かさ", "旧アス針入度"},
                  {"細長扁平(％)", "粘土塊量(％)", "軟石量(％)", "絶乾"}},
        SeijoCase{"shape", print::KotuzaiSeijoLayout::Henpei, "", {"細長扁平(％)"}, {"粘土塊量(％)", "軟石量(％)"}},
        SeijoCase{"clay and soft", print::KotuzaiSeijoLayout::NendoNanseki, "",
                  {"細長扁平(％)", "粘土塊量(％)", "軟石量(％)"}, {}},
        SeijoCase{"oven-dry", print::KotuzaiSeijoLayout::Basic, "true", {"絶乾"}, {"表乾", "かさ"}}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(KotuzaiSeijo, TheSequencerChoosesTheLayoutBySetting)
{
    // The clay setting alone also brings the flat-particle row, so the first case expects both.
    // The last case shows that the comparison is case-sensitive: "true" leaves the basic layout,
    // although the density setting is written in lower case elsewhere.
    const struct {
        const char *nendo, *keijyou;
        bool henpei, nendoRows;
    } cases[] = {{"True", "", true, true}, {"", "True", true, false}, {"", "", false, false}, {"true", "", false, false}};
    // Registration must come before `PrintHaigo`, since the sequencer reaches the blocks through
    // the registered routines.
    print::RegisterMixReports();
    for (const auto &c : cases) {
        Settings set;
        set.set("HaigouNendoNansekiPrint", c.nendo);
        set.set("HaigouKeijyouPrint", c.keijyou);
        auto d = recycledMix();
        Doc doc;
        const print::PrintContext ctx{*d, kMixReports2Font, 1.0};
        int pnum = 1;
        print::ReportSequencer seq(doc.S, ctx, pnum);
        // Value-initialisation turns every check off, so entry 2 alone is requested and the
        // properties table is what the texts are searched for.
        print::ReportChecks checks{};
        checks[2] = true;
        seq.PrintHaigo(checks);
        // The texts of all pages are collected because the sequencer, not the test, decides on
        // which page a block starts.
        QStringList all;
        for (int p = 0; p < doc.pl.PageCount(); ++p)
            all << doc.allTexts(p);
        EXPECT_EQ(all.contains(QStringLiteral("細長扁平(％)")), c.henpei) << c.nendo << c.keijyou;
        EXPECT_EQ(all.contains(QStringLiteral("粘土塊量(％)")), c.nendoRows) << c.nendo << c.keijyou;
        EXPECT_EQ(all.contains(QStringLiteral("軟石量(％)")), c.nendoRows) << c.nendo << c.keijyou;
    }
    // The registered routines outlive the case, so they are removed here. Only non-fatal
    // expectations stand above, so this line is reached even when a check fails.
    print::ClearReportRoutines();
}

TEST(KotuzaiSeijo, ColumnsCarryStoredValuesDashesAndGroupHeads)
{
    auto d = recycledMix();
    // `Ryudo` is indexed over the full sieve list while the table shows only the listed ones.
    // Index 7 lands in row 0 (19.0 mm) and index 10 in row 3 (4.75 mm), an offset of 7 for these
    // rows.
    d->SinkotuData[0].Ryudo[7] = QStringLiteral("100");
    d->SinkotuData[0].Ryudo[10] = QStringLiteral("4.2");
    d->SinkotuData[0].Sikenti[0] = QStringLiteral("2.685");
    d->SinkotuKikaku[0].Santi = QStringLiteral("秩父");
    d->ISikoData[0].Sikenti[1] = QStringLiteral("0.3");
    d->SaikotuData[0].Sikenti[1] = QStringLiteral("25");
    d->SaikotuData[0].Sikenti[2] = QStringLiteral("2.451");
    Doc doc;
    print::PrintKotuzaiSeijo(doc.S, *d, kMixReports2Font, print::KotuzaiSeijoLayout::Basic, 2, 3, 2.3, 3.0);
    // Columns: stone dust, new aggregates 1 and 2, recycled: k = 4 → five places of 2.52 cm.
    const double w = 12.6 / 5, x0 = 2.3 + 3.9;
    // Gives the left and right edges of a column. Column 3, the recycled aggregate, runs from 6.2
    // + 3 × 2.52 = 13.76 to 16.28 cm.
    const auto col = [&](int c) { return std::pair{x0 + c * w, x0 + (c + 1) * w}; };
    // Gives the top and bottom edges of a table row, 0.4 cm high, below a 2.4 cm head. Row 0 spans
    // 5.4 to 5.8 cm, and row n + 4 = 13 spans 10.6 to 11.0 cm.
    const auto row = [&](int r) { return std::pair{3.0 + 2.4 + 0.4 * r, 3.0 + 2.8 + 0.4 * r}; };
    // The property rows follow directly below the sieve rows, so their row numbers are written as
    // n plus an offset. A fixture with another number of listed sieves would shift them all.
    const int n = 9; // listed sieves of the fixture
    auto at = [&](int c, int r) {
        auto [x1, x2] = col(c);
        auto [y1, y2] = row(r);
        return doc.cell(x1, y1, x2, y2);
    };
    EXPECT_TRUE(doc.has(QStringLiteral("2） 骨材性状")));
    EXPECT_TRUE(doc.has(QStringLiteral("表－3　使用材料の物理性状")));
    EXPECT_EQ(at(1, 0), QStringLiteral("100"));  // 19.0 mm, the first listed sieve
    EXPECT_EQ(at(1, 3), QStringLiteral("4.2"));  // 4.75 mm
    EXPECT_EQ(at(1, 1), QString());               // empty value: empty cell
    EXPECT_EQ(at(1, n), QStringLiteral("2.685")); // apparent density
    EXPECT_EQ(at(1, n + 1), QStringLiteral("-"));
    EXPECT_EQ(at(0, n + 3), QStringLiteral("(水分)0.3"));
    EXPECT_EQ(at(3, n + 4), QStringLiteral("2.451")); // maximum density of the recycled aggregate
    EXPECT_EQ(at(3, n + 6), QStringLiteral("25"));
    EXPECT_EQ(at(3, n + 7), QStringLiteral("-"));
    EXPECT_EQ(at(1, n + 8), QStringLiteral("-")); // soundness: no aggregate file
    EXPECT_TRUE(doc.has(QStringLiteral("秩父")));
    EXPECT_EQ(countOf(doc, QStringLiteral("-")) > 10, true);
    // Group heads: three new-material columns, then the recycled one; the recycled notes below the table.
    EXPECT_EQ(doc.cell(x0, 3.0 + 1.2, x0 + 3 * w, 3.0 + 1.6), QStringLiteral("新骨材"));
    EXPECT_EQ(doc.cell(x0 + 3 * w, 3.0 + 1.2, x0 + 4 * w, 3.0 + 1.6), QStringLiteral("再生骨材"));
    // Bottom edge of the table: 3.0 + 2.4 + 0.4 × 21 = 13.8 cm. The recycled note is expected in
    // the first 0.4 cm below it.
    const double B = 3.0 + 2.4 + 0.4 * (n + 12);
    EXPECT_EQ(doc.cell(2.3 + 3.6, B, 2.3 + 17, B + 0.4), QStringLiteral("再生骨材の骨材粒度は、アスファルト抽出後の粒度である"));
    // Sieve labels and units.
    EXPECT_EQ(doc.cell(2.3 + 2, row(0).first, 2.3 + 3.2, row(0).second), QStringLiteral("19.0"));
    EXPECT_EQ(doc.cell(2.3 + 3.2, row(0).first, 2.3 + 3.8, row(0).second), QStringLiteral("㎜"));
    // Sieves below one millimetre are labelled in micrometres, so the unit cell has to change
    // together with the figure.
    EXPECT_EQ(doc.cell(2.3 + 2, row(5).first, 2.3 + 3.2, row(5).second), QStringLiteral("600"));
    EXPECT_EQ(doc.cell(2.3 + 3.2, row(5).first, 2.3 + 3.8, row(5).second), QStringLiteral("μm"));
}

TEST(KotuzaiSeijo, SettingsForStoneDustAndIndirectTensileLabel)
{
    Settings set;
    // Both settings must stand before the count and the print below. The first keeps the recovered
    // dust out of the table, and the second puts the label (比重) in front of the value, even when
    // that value is only a dash.
    set.set("ISHIKOKAISYUNOTPRINT", "True");
    set.set("ISHIKOHIJYUMOJISET", "True");
    auto d = newMaterialMix();
    d->IsikoKikaku[1].ISikoName = QStringLiteral("回収ダスト");
    d->IsikoKikaku[1].PrintName = QStringLiteral("回収");
    // With a stored coefficient the table carries the indirect tensile label with its unit.
    d->AtsuKeisu = QStringLiteral("0.65");
    EXPECT_EQ(print::CountSeijoZairyo(*d), 3);
    Doc doc;
    print::PrintKotuzaiSeijo(doc.S, *d, kMixReports2Font, print::KotuzaiSeijoLayout::Basic, 1, 1, 2.3, 3.0);
    EXPECT_FALSE(doc.has(QStringLiteral("回収")));
    EXPECT_TRUE(doc.has(QStringLiteral("(比重)-")));
    EXPECT_TRUE(doc.has(QStringLiteral("圧裂係数(MPa/mm)")));
    EXPECT_FALSE(doc.has(QStringLiteral("再生骨材")));
    EXPECT_FALSE(doc.has(QStringLiteral("[注]")));
}

TEST(KotuzaiSeijo, NoMaterialAndNoBandStillDrawsTheEmptyTable)
{
    // A value-initialised record has no materials and no sieve band. The count is still expected
    // to be 1, and the heading must be drawn without group heads or sieve units.
    TIPData d{};
    EXPECT_EQ(print::CountSeijoZairyo(d), 1);
    Doc doc;
    print::PrintKotuzaiSeijo(doc.S, d, kMixReports2Font, print::KotuzaiSeijoLayout::NendoNanseki, 1, 1, 2.3, 3.0);
    EXPECT_TRUE(doc.has(QStringLiteral("1） 骨材性状")));
    EXPECT_FALSE(doc.has(QStringLiteral("新骨材")));
    EXPECT_FALSE(doc.has(QStringLiteral("㎜")));
    // The third layout stands 0.8 cm higher: the heading shares the caption's line just above the origin.
    EXPECT_EQ(doc.cell(2.3 + 0.7, 2.6, 2.3 + 3.5, 3.0), QStringLiteral("1） 骨材性状"));
}

// --- hot bins ----------------------------------------------------------------------------------------------------

TEST(HotBinSeijo, OnlyTheSmallestSievePassingAllShowsItsValue)
{
    TIPData d{};
    // Entries run from the largest sieve to the smallest. A value of 100 prints as a dash when the
    // next smaller sieve also passes 100: entry 1 is followed by "100.0" and becomes "-", while
    // "100.0" is followed by 95.0 and keeps its stored spelling. The last entry has no smaller
    // sieve after it and prints, and an empty entry stays empty.
    const std::vector<QString> col = {"100", "100", "100.0", "95.0", "", "100"};
    const QStringList expect = {"-", "-", "100.0", "95.0", "", "100"};
    for (int k = 0; k < int(col.size()); ++k)
        EXPECT_EQ(print::HotBinGoseiText(d, col, k), expect[k]) << k;
    // With this flag on, a dash in the grid replaces the value of the same sieve. Entry 3 printed
    // 95.0 in the loop above and now prints "-".
    d.IRyudoJyogai = true;
    d.IKotuhaigo.IGrid2[1][3] = QStringLiteral("-");
    EXPECT_EQ(print::HotBinGoseiText(d, col, 3), QStringLiteral("-"));
}

TEST(HotBinSeijo, TablesNamesAndNote)
{
    auto d = recycledMix();
    auto &G = d->IGenbaHaigo;
    G.IBin[0].IBinName = QStringLiteral("1");
    G.IBin[0].IHaigoritu = QStringLiteral("30.0");
    G.IBin[0].IRyudo[0] = QStringLiteral("100");
    G.IBin[0].IAXB[0] = QStringLiteral("30.0");
    G.IBin[0].IAXB[1] = QStringLiteral("28.0"); // no passing value on that row: not printed
    // A name is matched against the known materials: "石粉A" is printed as "石粉", and a name that is
    // not recognised leaves its head cell empty.
    G.IBin[1].IBinName = QStringLiteral("石粉A");
    G.IBin[2].IBinName = QStringLiteral("知らない材料");
    // The second value is below 100, so the first sieve is the smallest one passing everything.
    // Its 100 must therefore print instead of a dash.
    G.IGosei[0] = QStringLiteral("100");
    G.IGosei[1] = QStringLiteral("97.5");
    Doc doc;
    print::PrintHotBinSeijo(doc.S, *d, kMixReports2Font, 1, 2, 3, 2.5, 3.8);
    // `w1` is the bin column width of the upper table and `w2` that of the lower one. `T` is the
    // height of 12 rows, 4.8 cm, so the first row of the lower table spans 3.8 + 3.2 + 4.8 = 11.8
    // to 12.2 cm.
    const double X = 2.5, Y = 3.8, w1 = 12.4 / 3, w2 = 9.4 / 3, T = 0.4 * (9 + 3);
    EXPECT_EQ(doc.cell(X + 3.6, Y + 2.0, X + 3.6 + w1, Y + 2.4), QStringLiteral("1"));
    EXPECT_EQ(doc.cell(X + 3.6 + w1, Y + 2.0, X + 3.6 + 2 * w1, Y + 2.4), QStringLiteral("石粉"));
    EXPECT_EQ(doc.cell(X + 3.6 + 2 * w1, Y + 2.0, X + 3.6 + 3 * w1, Y + 2.4), QString());
    EXPECT_EQ(doc.cell(X + 3.6, Y + 2.4, X + 3.6 + w1, Y + 2.8), QStringLiteral("30.0"));
    EXPECT_EQ(doc.cell(X + 3.6, Y + 3.2 + T, X + 3.6 + w2, Y + 3.6 + T), QStringLiteral("30.0"));
    EXPECT_EQ(doc.cell(X + 3.6, Y + 3.6 + T, X + 3.6 + w2, Y + 4.0 + T), QString());
    EXPECT_EQ(doc.cell(X + 13, Y + 3.2 + T, X + 14.5, Y + 3.6 + T), QStringLiteral("100"));
    EXPECT_TRUE(doc.has(QStringLiteral("[注]合成粒度は、再生骨材の配合率を一定として試算により求めた。")));
    EXPECT_TRUE(doc.has(QStringLiteral("図－3　合成粒度曲線図")));
    EXPECT_TRUE(doc.has(QStringLiteral("表－2　ホットビンの性状と合成粒度")));
    // The same block without recycled material must leave out the note about holding the recycled
    // ratio constant.
    Doc plain;
    auto n = newMaterialMix();
    print::PrintHotBinSeijo(plain.S, *n, kMixReports2Font, 1, 1, 1, 2.5, 2.5);
    EXPECT_FALSE(plain.has(QStringLiteral("[注]合成粒度は、再生骨材の配合率を一定として試算により求めた。")));
}

// --- theoretical maximum density ---------------------------------------------------------------------------------

TEST(RironSaidai, NotesFollowTheDensityRule)
{
    // Condition 3 uses bulk density and has no second line, and condition 2 has none either.
    // Condition 0 covers fine and coarse aggregate and follows the oven-dry flag. Condition 1
    // names coarse aggregate only. Condition 4 says oven-dry even with the flag off.
    const struct {
        int joken;
        bool zekkan;
        const char *line1, *line2;
    } cases[] = {
        {3, false, "計算に用いる密度は、かさ密度を用いる。", ""},
        {0, false, "計算に用いる密度は、見かけ密度を用いる。",
         "ただし、吸水率１．５％をこえる細・粗骨材については、見かけ密度と表乾密度の平均値を用いる。"},
        {0, true, "計算に用いる密度は、見かけ密度を用いる。",
         "ただし、吸水率１．５％をこえる細・粗骨材については、見かけ密度と絶乾密度の平均値を用いる。"},
        {1, false, "計算に用いる密度は、見かけ密度を用いる。",
         "ただし、吸水率１．５％をこえる粗骨材については、見かけ密度と表乾密度の平均値を用いる。"},
        {4, false, "計算に用いる密度は、見かけ密度を用いる。",
         "ただし、吸水率１．５％をこえる細・粗骨材については、見かけ密度と絶乾密度の平均値を用いる。"},
        {2, true, "計算に用いる密度は、見かけ密度を用いる。", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(print::RironSaidaiNote1(c.joken), QString::fromUtf8(c.line1)) << c.joken;
        EXPECT_EQ(print::RironSaidaiNote2(c.joken, c.zekkan), QString::fromUtf8(c.line2)) << c.joken;
    }
    // The printed block is checked with the oven-dry setting on and condition 3: the bulk density
    // line must still appear.
    Settings set;
    set.set("PMA_SaiyoMitudo", "true");
    auto d = recycledMix();
    d->ISaiyoHijyu.IJoken = 3;
    Doc doc;
    print::PrintRironSaidai(doc.S, *d, kMixReports2Font, 1, 1, 3.0, 2.5);
    EXPECT_TRUE(doc.has(QStringLiteral("計算に用いる密度は、かさ密度を用いる。")));
}

TEST(RironSaidai, RowsValuesAndTheSecondTable)
{
    auto d = recycledMix();
    d->IRironMax.IK[0][0] = QStringLiteral("2.913");
    // A stored factor of zero is expected as a dash in the table, unlike a stored value of 2.913,
    // which prints as it is.
    d->IRironMax.IK[0][1] = QStringLiteral("0");
    d->IRironMax.ISigmaK[0] = QStringLiteral("40.123");
    d->IRironMax.IRironSaidai[0] = QStringLiteral("2.492");
    Doc doc;
    print::PrintRironSaidai(doc.S, *d, kMixReports2Font, 4, 2, 3.0, 2.5);
    // `F` is the top of the first material row, 4.9 cm, and `x0` the left edge of the first
    // content column, 8.9 cm. Each content column is 2 cm wide, split into a ratio half and a
    // factor half; the totals below use the full width.
    const double X = 3.0, F = 2.5 + 2.4, x0 = X + 5.9;
    // Six material rows of 0.8 cm put the total of the factors at 4.9 + 4.8 = 9.7 cm and the
    // maximum density 0.4 cm under it.
    const int n = 6;
    EXPECT_TRUE(doc.has(QStringLiteral("4） 理論最大密度の計算")));
    EXPECT_EQ(doc.cell(X + 0.9, F, X + 2.9, F + 0.4), QStringLiteral("新ｱｽﾌｧﾙﾄ")); // recycled: the asphalt row
    EXPECT_EQ(doc.cell(X + 0.9, F + 0.4, X + 2.9, F + 0.8), QStringLiteral("(1.030)"));
    EXPECT_EQ(doc.cell(X + 2.9, F, X + 4.4, F + 0.8), QStringLiteral("-"));
    EXPECT_EQ(doc.cell(X + 2.9, F + 0.8, X + 4.4, F + 1.6), QStringLiteral("5.0"));
    EXPECT_EQ(doc.cell(X + 4.4, F + 0.8, X + 5.9, F + 1.6), QStringLiteral("-")); // empty ratio
    EXPECT_EQ(doc.cell(x0, F, x0 + 1, F + 0.8), QStringLiteral("2.40"));
    EXPECT_EQ(doc.cell(x0 + 1, F, x0 + 2, F + 0.8), QStringLiteral("2.913"));
    EXPECT_EQ(doc.cell(x0 + 1, F + 0.8, x0 + 2, F + 1.6), QStringLiteral("-")); // K 0
    EXPECT_EQ(doc.cell(x0, F + 0.8 * n, x0 + 2, F + 0.8 * n + 0.4), QStringLiteral("40.123"));
    EXPECT_EQ(doc.cell(x0, F + 0.8 * n + 0.4, x0 + 2, F + 0.8 * n + 1.2), QStringLiteral("2.492"));
    EXPECT_TRUE(doc.has(QStringLiteral("(R材,石粉含む)")));
    EXPECT_FALSE(doc.has(QStringLiteral("6")));
    // Six contents: a second table headed 6 whose values print as stored.
    for (int i = 3; i < 6; ++i)
        d->ISinAsRyo.ISaiAsUti[i] = QString::number(6.0 + 0.5 * (i - 3), 'f', 1);
    // Index 5 is the sixth content, whose figures open the second table. The "6" in its head is
    // therefore the number of the content and not its value, which the loop above set to 6.0 + 0.5
    // × 2 = 7.0.
    d->IRironMax.IHaigoritu[5][1] = QStringLiteral("0");
    Doc two;
    print::PrintRironSaidai(two.S, *d, kMixReports2Font, 4, 2, 3.0, 2.5);
    // `Z` is where the first table ends, 4.9 + 4.8 + 1.2 = 10.9 cm, and `G` is the first material
    // row of the second table, 12.1 cm. A change in the row count or row height of the first table
    // moves both.
    const double Z = F + 0.8 * n + 1.2, G = Z + 1.2;
    EXPECT_EQ(two.cell(x0, Z + 0.4, x0 + 2, Z + 0.8), QStringLiteral("6"));
    EXPECT_EQ(two.cell(x0, G + 0.8, x0 + 1, G + 1.6), QStringLiteral("0"));
    EXPECT_EQ(two.cell(X + 0.9, G, X + 2.9, G + 0.8), QStringLiteral("ストアス"));
    EXPECT_TRUE(two.has(QStringLiteral("（100／ΣK）")));
}

// --- aggregate blend ---------------------------------------------------------------------------------------------

TEST(KotuzaiHaigo, BlendWithOldAsphalt)
{
    // The blend is a / (1 − c / 100) with two decimals: 30.00 with 5.0 gives 30 / 0.95 = 31.58. An
    // empty or non-numeric asphalt amount counts as zero. At 100 the divisor is zero and at 120 it
    // is negative, and both give an empty text.
    const struct {
        const char *a, *c, *b;
    } cases[] = {{"30.00", "5.0", "31.58"}, {"40.0", "", "40.00"}, {"40.0", "abc", "40.00"}, {"40.0", "100", ""},
                 {"40.0", "120", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(print::BlendWithOldAsphalt(QString::fromLatin1(c.a), QString::fromLatin1(c.c)), QString::fromLatin1(c.b))
            << c.a << " " << c.c;
}

TEST(KotuzaiHaigo, RowsTotalsFormulaAndMethods)
{
    auto d = recycledMix();
    d->IHijyuHosei.IGrid1[3][1] = QStringLiteral("30.00");
    d->ISaitenkaryo.ISekkei = QStringLiteral("40");
    // This stored amount is what the difference row prints. The totals differ by 91.58 − 90.00 =
    // 1.58, so a cell reading 2.11 shows that the block takes the record's value and does not
    // subtract.
    d->ISinAsRyo.IKyuAsSoto = QStringLiteral("2.11");
    d->ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("8.5");
    for (int method : {0, 1, 2}) {
        d->ISaitenkaryo.IHouhou = method;
        Doc doc;
        print::PrintKotuzaiHaigo(doc.S, *d, kMixReports2Font, 3, 4, 3.0, 2.0);
        const double X = 3.0, R0 = 2.0 + 1.6;
        // Edges of a 0.8 cm band. Band 3 spans 6.0 to 6.8 cm and the totals in band n + 1 = 5 span
        // 7.6 to 8.4 cm.
        auto band = [&](int i) { return std::pair{R0 + 0.8 * i, R0 + 0.8 * (i + 1)}; };
        const int n = 4;
        // Row 3 is the recycled aggregate: 30.00 with 5.0 % old asphalt.
        auto [y1, y2] = band(3);
        EXPECT_EQ(doc.cell(X + 7.0, y1, X + 8.3, y2), QStringLiteral("31.58"));
        EXPECT_EQ(doc.cell(X + 9.1, y1, X + 14.8, y2), QStringLiteral("②＝①／（１－抽出アス量／１００）"));
        EXPECT_EQ(doc.cell(X + 4.0, y1, X + 4.5, y2), QStringLiteral("①"));
        EXPECT_EQ(doc.cell(X + 1.0, y1, X + 3.8, y2), QStringLiteral("再生13-0"));
        auto [t1, t2] = band(n + 1);
        // The other rows add up to 60.00 and are not changed by old asphalt, so the second total
        // is 60.00 + 31.58 = 91.58.
        EXPECT_EQ(doc.cell(X + 3.9, t1, X + 6.4, t2), QStringLiteral("90.00"));
        EXPECT_EQ(doc.cell(X + 6.4, t1, X + 8.9, t2), QStringLiteral("91.58"));
        auto [o1, o2] = band(n + 3);
        EXPECT_EQ(doc.cell(X + 9.1, o1, X + 13.0, o2), QStringLiteral("②－①"));
        EXPECT_EQ(doc.cell(X + 6.4, o1, X + 8.9, o2), QStringLiteral("③2.11"));
        // The method selects the lines below the table: 0 alone shows the design penetration, 0
        // and 1 share the additive formula, and 2 shows the new asphalt amount instead.
        EXPECT_EQ(doc.has(QStringLiteral("設 計 針 入 度")), method == 0) << method;
        EXPECT_EQ(doc.has(QStringLiteral("③×④／１００")), method != 2) << method;
        EXPECT_EQ(doc.has(QStringLiteral("新アスファルト量")), method == 2) << method;
    }
}

// --- new asphalt amount ------------------------------------------------------------------------------------------

TEST(SinAsRyo, ModifierCasesSetRowsAndNotes)
{
    // The table has five rows and gains two for each modifier named. The continuation text of the
    // formula follows the same count, and a single modifier is written without a number whichever
    // of the two places holds it.
    const struct {
        const char *kai1, *kai2;
        int rows;
        const char *continuation;
    } cases[] = {{"", "", 5, nullptr},
                 {"SBS", "", 7, " 　　 　　　　　　　　　－改質剤量（外割）"},
                 {"", "SBS", 7, " 　　 　　　　　　　　　－改質剤量（外割）"},
                 {"SBS", "EVA", 9, " 　　 　　　　　　　　　－改質剤量1（外割）－改質剤量2（外割）"}};
    for (const auto &c : cases) {
        auto d = recycledMix();
        d->KaisituKikaku[0].kaisituName = QString::fromLatin1(c.kai1);
        d->KaisituKikaku[1].kaisituName = QString::fromLatin1(c.kai2);
        d->ISinAsRyo.IKaiSoto2[0] = QStringLiteral("0.33");
        d->ISinAsRyo.IKyuAsSoto = QStringLiteral("2.11");
        Doc doc;
        print::PrintSinAsRyo(doc.S, *d, kMixReports2Font, 5, 6, 3.0, 2.5);
        const double X = 3.0, Y = 2.5, w = 11.0 / 3;
        // Lower edge of the table: 8.1 cm with five rows, 9.7 with seven and 11.3 with nine.
        // Finding the first note directly below proves the row count.
        const double bottom = Y + 1.6 + 0.8 * c.rows;
        EXPECT_EQ(doc.cell(X + 0.9, bottom, X + 15.5, bottom + 0.4).left(4), QStringLiteral("[注１]")) << c.rows;
        EXPECT_EQ(doc.has(QString::fromUtf8(c.continuation ? c.continuation : "")), c.continuation != nullptr);
        EXPECT_EQ(doc.cell(X + 3.9, Y + 1.6, X + 3.9 + w, Y + 2.4), QStringLiteral("4.5"));
        EXPECT_EQ(doc.cell(X + 3.9 + w, Y + 4.8, X + 3.9 + 2 * w, Y + 5.6), QStringLiteral("3.40"));
        // The old asphalt and additive amounts do not depend on the asphalt content, so each
        // stands once in a cell across all three content columns (11 cm).
        EXPECT_EQ(doc.cell(X + 3.9, Y + 3.2, X + 14.9, Y + 4.0), QStringLiteral("2.11"));
        EXPECT_EQ(doc.cell(X + 3.9, Y + 4.0, X + 14.9, Y + 4.8), QStringLiteral("0.12"));
        // A lone second modifier stands in the rows of the one-modifier layout, inside the frame.
        if (c.kai2[0]) {
            EXPECT_EQ(doc.cell(X + 3.9, bottom - (c.rows == 9 ? 1.6 : 1.6), X + 3.9 + w, bottom - 0.8),
                      QStringLiteral("0.33"))
                << c.rows;
        }
    }
}

// --- design penetration ------------------------------------------------------------------------------------------

TEST(SekkeiSinnyudo, PointTextsRoundByTheSystemRule)
{
    // With "TRUE" a half goes to the even digit (2.5 gives 2, 3.5 gives 4), otherwise it goes up
    // (2.5 gives 3). Row 0 has no decimals for method 0 and two for method 1. An empty first point
    // prints as zero, but an empty or zero later point prints nothing. Digits inside other text
    // are picked out, so "約4部" gives 4.
    const struct {
        const char *round;
        int method, row, point;
        const char *stored, *text;
    } cases[] = {
        {"TRUE", 0, 1, 1, "2.5", "2"}, {"", 0, 1, 1, "2.5", "3"},     {"TRUE", 2, 1, 2, "3.5", "4"},
        {"", 0, 0, 1, "45.4", "45"},   {"", 1, 0, 1, "0.456", "0.46"}, {"", 1, 0, 1, "", "0.00"},
        {"", 0, 1, 1, "", "0"},        {"", 0, 1, 2, "0", ""},         {"", 1, 0, 3, "", ""},
        {"", 0, 1, 2, "約4部", "4"},
    };
    for (const auto &c : cases) {
        Settings set;
        set.set("RoundON", c.round);
        EXPECT_EQ(print::SaitenPointText(c.method, c.row, c.point, QString::fromUtf8(c.stored)), QString::fromUtf8(c.text))
            << c.round << " " << c.method << " " << c.stored;
    }
}

TEST(SekkeiSinnyudo, HeadingsExplainTheMethodAndTheRecordIsKept)
{
    auto d = recycledMix();
    FillReportExtras(*d); // three points, design 50, old asphalt 20, amount 6.5
    auto &s = d->ISaitenkaryo;
    d->AtsuKeisu = QStringLiteral("0.65");
    // The two limits are stored with an underscore between them and must be printed with a wave
    // dash, as "0.5～0.8".
    d->AtsuKikaku = QStringLiteral("0.5_0.8");
    for (int method : {0, 1, 2}) {
        s.IHouhou = method;
        // Copied after the method is set, so that a difference found afterwards can only come from
        // the print call.
        const TISaitenkaryo before = s;
        Doc doc;
        print::PrintSekkeiSinnyudo(doc.S, *d, kMixReports2Font, 2, 7, 3.0, 2.5);
        EXPECT_EQ(std::memcmp(&before, &d->ISaitenkaryo, sizeof before), 0) << method;
        if (method == 0) {
            EXPECT_TRUE(doc.has(QStringLiteral("2）設計針入度への調整")));
            EXPECT_TRUE(doc.has(QStringLiteral("図-7 の針入度検量線より、旧アスファルトの針入度 20 を設計針入度 50 まで回復")));
            EXPECT_TRUE(doc.has(QStringLiteral("図－7　針入度検量線")));
        } else {
            EXPECT_TRUE(doc.has(QStringLiteral("2）設計圧裂係数への調整")));
            EXPECT_TRUE(doc.has(QStringLiteral("設計圧裂係数 0.65  (規格値 0.5～0.8)")));
            // Methods 1 and 2 use the same stored amount, 6.5, but word it as additive relative to
            // asphalt or as the recycled mixing ratio.
            EXPECT_TRUE(doc.has(method == 1 ? QStringLiteral("設計圧裂係数 0.65 まで調整するために、再生用添加剤を 6.5 (対AS)添加する")
                                            : QStringLiteral("設計圧裂係数 0.65 まで調整するために、再生混入率を 6.5 ％とする")));
        }
        // Three point columns from +5.2: point 2 at 8.2..9.7.
        EXPECT_EQ(doc.cell(3.0 + 8.2, 2.5 + 3.0, 3.0 + 9.7, 2.5 + 3.4), QStringLiteral("5"));
        // The first 1.5 cm cell of the row holds its label, which changes with the method. Point 2
        // is checked two cells further on, at 5.2 + 2 × 1.5 = 8.2 cm.
        EXPECT_EQ(doc.cell(3.0 + 5.2, 2.5 + 3.0, 3.0 + 6.7, 2.5 + 3.4),
                  method == 2 ? QStringLiteral("RC混入率") : QStringLiteral("添加量"));
    }
}

// --- indirect tensile sheet --------------------------------------------------------------------------------------

TEST(AtsuSheet, ConditionsMasksAndLayouts)
{
    TAtsuRtsuShiken t;
    auto &A = t.AtsuData;
    A.KoujyoName = QStringLiteral("第一工場");
    A.Jyouken[0] = QStringLiteral("2");
    A.Data[0][0][0] = QStringLiteral("1185.4");
    // The stored text has more decimals than the sheet shows and must be rounded to 2.346. The
    // non-numeric entry below must print as 0, while a measurement left empty stays blank.
    A.Data[0][4][0] = QStringLiteral("2.3456");
    A.Data[0][13][0] = QStringLiteral("abc");
    A.HKeisu[0] = QStringLiteral("0.6549");
    // The fifth condition is filled in for both rounds, but only the layout with `Kazu` 1 has room
    // for it, so 9.0% must be missing in the other.
    A.Jyouken[4] = QStringLiteral("9");
    for (int kazu : {0, 1}) {
        A.Kazu = kazu;
        Doc doc;
        // The horizontal origin is a global that earlier prints may have moved. It is zeroed
        // before the form and the data, which are drawn by separate calls and must line up.
        print::CmOriginX = 0;
        print::AtsuPrintForm(doc.S, A, kMixReports2Font);
        print::AtsuPrintData(doc.S, A);
        // The layout with five conditions uses lower rows. The first data row starts at 3.7 + 6 ×
        // 0.65 = 7.6 cm with four conditions and at 3.7 + 6 × 0.6 = 7.3 cm with five.
        const double h = kazu ? 0.6 : 0.65, B0 = 1.9 + 1.8 + 6 * h;
        EXPECT_TRUE(doc.has(QStringLiteral("添加量決め 圧裂試験")));
        EXPECT_TRUE(doc.has(QStringLiteral("第一工場")));
        EXPECT_TRUE(doc.has(QStringLiteral("2.0%")));
        EXPECT_EQ(countOf(doc, QStringLiteral("0.0%")), kazu ? 3 : 3); // the empty conditions
        EXPECT_EQ(doc.has(QStringLiteral("9.0%")), kazu == 1);
        EXPECT_EQ(doc.cell(1.5 + 2, B0, 1.5 + 3, B0 + h), QStringLiteral("1185.4"));
        EXPECT_EQ(doc.cell(1.5 + 6, B0, 1.5 + 7, B0 + h), QStringLiteral("2.346"));
        EXPECT_EQ(doc.cell(1.5 + 14.1, B0, 1.5 + 15.25, B0 + h), QStringLiteral("0"));
        EXPECT_EQ(doc.cell(1.5 + 17.55, B0 + 5 * h, 1.5 + 18.7, B0 + 6 * h), QStringLiteral("0.65"));
        EXPECT_EQ(doc.cell(1.5 + 2, B0 + h, 1.5 + 3, B0 + 2 * h), QString()); // empty measurement
        // Drawn where the print driver puts it (the document's units start at the paper's corner), the sheet reads
        // right on the paper.
        const Doc &placed = doc;
        EXPECT_PAGES_READ_RIGHT(placed.pl.Document());
        // Each raised "3" stands inside its unit's line (in the blank after "cm", as the check above sees no
        // overlap), not beside it.
        std::vector<QRectF> units, digits;
        // The font size separates the raised digits from any ordinary "3" on the sheet. Units and
        // digits are paired by drawing order in the loop below.
        for (const auto &op : placed.ops())
            if (op.text == QStringLiteral("(cm )") || op.text == QStringLiteral("(g/cm )"))
                units.push_back(testenv::textBox(op));
            else if (op.text == QStringLiteral("3") && op.font.size < 6)
                digits.push_back(testenv::textBox(op));
        // These are assertions because the loop indexes both vectors up to 1 and must not run on
        // shorter ones.
        ASSERT_EQ(units.size(), 2u);
        ASSERT_EQ(digits.size(), 2u);
        for (size_t k = 0; k < 2; ++k) {
            EXPECT_GT(digits[k].left(), units[k].left() + units[k].width() / 2) << k;
            EXPECT_LT(digits[k].right(), units[k].right()) << k;
        }
    }
}

TEST(AtsuSheet, AMissingOrRefusedFilePrintsTheEmptyForm)
{
    for (const QString &name : {QStringLiteral("存在しない試験"), QStringLiteral("../../etc/passwd")}) {
        Doc doc; // its units start at the paper's corner: the sheet stands where the print driver puts it
        print::PrintAtsuSheet(doc.S, name, kMixReports2Font);
        // Four empty conditions are expected, which is the layout with `Kazu` 0. A name without a
        // file and a name that climbs out of the folder must give the same empty form.
        EXPECT_EQ(countOf(doc, QStringLiteral("0.0%")), 4) << name.toStdString();
        EXPECT_TRUE(doc.has(QStringLiteral("備考欄")));
        EXPECT_PAGES_READ_RIGHT(doc.pl.Document());
    }
}

// A stored test holding figures no specimen can have (a file of an earlier version: a thickness read as 0.01 cm with
// its strength) is not printed: the print is refused naming the back data and the specimen; the same test with
// its readings as they should be prints.
TEST(AtsuSheet, AStoredTestWithFiguresNoSpecimenCanHaveIsNotPrinted)
{
    // Written directly and not through `Settings`, so it remains set when this case ends. It must
    // stand before the test file is written and read back.
    WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("atsudata")));
    for (const char *thickness : {"6.30", "0.01"}) {
        TAtsuRtsuShiken t;
        TAtsuback &A = t.AtsuData;
        for (int k = 0; k < 4; ++k)
            A.Data[0][TAtsuback::Atsusa1 + k][0] = QString::fromLatin1(thickness);
        for (int k = 0; k < 2; ++k)
            A.Data[0][TAtsuback::Chokei1 + k][0] = QStringLiteral("10.16");
        A.Data[0][TAtsuback::SaidaiKaju][0] = QStringLiteral("10000");
        // The strength goes with the thickness of the round, and its text also serves as a marker:
        // 0.99 must be drawn, 636.62 must not.
        A.Data[0][TAtsuback::Kyodo][0] = QString::fromLatin1(*thickness == '6' ? "0.99" : "636.62");
        ASSERT_TRUE(AtsuBackFile().write(QStringLiteral("添加量"), A));
        // Declared outside the `try` so that the handler can check what was drawn before the
        // refusal.
        Doc doc;
        try {
            print::PrintAtsuSheet(doc.S, QStringLiteral("添加量"), kMixReports2Font);
            // Reached only when the print did not throw, which is right for 6.30 alone. Together
            // with the check in the handler, each thickness can pass by just one of the two ways.
            EXPECT_EQ(*thickness, '6');
            EXPECT_TRUE(doc.has(QStringLiteral("0.99")));
        } catch (const platform::CommandError &e) {
            EXPECT_EQ(*thickness, '0');
            const QString why = QString::fromUtf8(e.what());
            EXPECT_TRUE(why.contains(QStringLiteral("「添加量」"))) << e.what();
            // Indices from zero are reported counting from one: condition 0, specimen 0 and the
            // first thickness field become 条件1, No.1 and 厚さ1.
            EXPECT_TRUE(why.contains(QStringLiteral("条件1 No.1の厚さ1"))) << e.what();
            EXPECT_FALSE(doc.has(QStringLiteral("636.62")));
        }
    }
}

// --- the complete document ---------------------------------------------------------------------------------------

class MixReportsFullDocument : public ::testing::TestWithParam<bool> {
protected:
    // Clearing in `TearDown` also covers a test body that leaves early through a failed assertion.
    void TearDown() override { print::ClearReportRoutines(); }
};

TEST_P(MixReportsFullDocument, EveryBlockOfBothSectionsPrintsOnTheContentsPages)
{
    const bool recycled = GetParam();
    Settings set;
    set.set("GenbaHaigoKeiryoMake", "False");
    set.set("PrintPageCountMake", "True");
    auto d = recycled ? recycledMix() : newMaterialMix();
    FillReportExtras(*d);
    // Both registrations are needed before the document is made, because it consists of mix report
    // blocks and summary sheets together.
    print::RegisterMixReports();
    print::RegisterSummarySheets();
    platform::TplPrev PL;
    QImage Glyph;
    print::PrintRequest req;
    for (auto &c : req.Check)
        c = true;
    req.Mokuji = true;
    const print::PrintContext ctx{*d, kMixReports2Font, 1.0};
    print::MakePrintDocument(PL, ctx, Glyph, req);

    // The texts and the page number of every page.
    std::vector<QStringList> texts;
    // Maps the number printed in brackets on a page to the page's index. "〔3〕" loses its first and
    // last character and gives "3". The index is the current size of `texts`, since the page's own
    // texts are appended only after its operations have been read.
    std::map<QString, int> pageOfNumber;
    for (const auto &page : PL.Document().pages) {
        QStringList t;
        for (const auto &op : page.ops) {
            t << op.text;
            if (op.text.startsWith(QStringLiteral("〔")))
                pageOfNumber[op.text.mid(1, op.text.size() - 2)] = int(texts.size());
        }
        texts.push_back(t);
    }
    // Returns the index of the first page with a text containing `s`, or -1. A partial match is
    // needed because the headings start with a number that depends on the blocks before them.
    auto pageWith = [&](const QString &s) {
        for (size_t p = 0; p < texts.size(); ++p)
            if (std::any_of(texts[p].begin(), texts[p].end(), [&](const QString &t) { return t.contains(s); }))
                return int(p);
        return -1;
    };
    // The contents name the page on which each block's heading stands.
    const auto entries = print::MakeContentsEntries(ctx, req.Check);
    const struct {
        const char *chapter, *heading;
        bool recycledOnly;
    } blocks[] = {{"使用骨材の性状", "） 骨材性状", false},
                  {"室内試験配合率設定", "）骨材配合", true},
                  {"プラント配合の設定", "）ホットビンの性状と合成粒度", false}};
    for (const auto &b : blocks) {
        const int page = pageWith(QString::fromUtf8(b.heading));
        // The laboratory blend needs recycled material. For a new-material mix its heading must
        // not occur at all, so there is no contents entry to compare.
        if (b.recycledOnly && !recycled) {
            EXPECT_EQ(page, -1) << b.heading;
            continue;
        }
        ASSERT_GE(page, 0) << b.heading;
        // Entries without a page number are passed over, so the match is the line that names a
        // page for the chapter.
        const auto e = std::find_if(entries.begin(), entries.end(), [&](const print::ContentsEntry &c) {
            return c.text.contains(QString::fromUtf8(b.chapter)) && !c.page.isEmpty();
        });
        ASSERT_NE(e, entries.end()) << b.chapter;
        // The presence of the key is asserted first, because `operator[]` on a map would insert a
        // missing number with index 0 and the comparison could then match the first page.
        ASSERT_TRUE(pageOfNumber.count(e->page)) << b.chapter;
        EXPECT_EQ(pageOfNumber[e->page], page) << b.chapter << " listed on " << e->page.toStdString();
    }
    EXPECT_EQ(pageWith(QStringLiteral("）新アスファルト量の計算")) >= 0, recycled);
    EXPECT_EQ(pageWith(QStringLiteral("）設計針入度への調整")) >= 0, recycled);
    EXPECT_GE(pageWith(QStringLiteral("） 理論最大密度の計算")), 0);
    // The indirect tensile sheet closes the document, without a page number.
    EXPECT_EQ(pageWith(QStringLiteral("添加量決め 圧裂試験")), int(texts.size()) - 1);
    EXPECT_PAGES_READ_RIGHT(PL.Document());

    QTemporaryDir tmp;
    // Setting this environment variable keeps the PDFs for viewing; otherwise they go to a
    // temporary folder that is deleted with `tmp`. The two mixes write different file names, so
    // one does not replace the other in a shared folder.
    QString dir = qEnvironmentVariable("KOBRANT_MIXREPORTS_PDF_DIR");
    if (dir.isEmpty())
        dir = tmp.path();
    const QString file = QDir(dir).filePath(recycled ? QStringLiteral("full-recycled.pdf") : QStringLiteral("full-new.pdf"));
    ASSERT_TRUE(PL.SaveToPdf(file));
    // A coarse lower limit that tells a PDF with content from a nearly empty one.
    EXPECT_GT(QFileInfo(file).size(), 10000);
}

INSTANTIATE_TEST_SUITE_P(Mixes, MixReportsFullDocument, ::testing::Values(true, false));

// --- the preview control -----------------------------------------------------------------------------------------

TEST(MixReports2Control, EveryBlockDrawsOnThePreviewControlPageToo)
{
    // The fake printers must exist before `CvInitFromPrinter` reads from the printer, and the
    // global origins are zeroed so that an earlier case cannot shift the drawing.
    FakePrinters printers;
    print::CmOriginX = 0;
    print::CmOriginY = 0;
    print::CvInitFromPrinter();
    auto d = recycledMix();
    FillReportExtras(*d);
    // Each block is wrapped as a function on the abstract surface, so the drawing code used for
    // documents runs unchanged on the preview control. The last entry names a test that does not
    // exist and so draws the empty form.
    const struct {
        std::function<void(print::CmSurface &)> draw;
        const char *text;
    } blocks[] = {
        {[&](print::CmSurface &S) { print::PrintKotuzaiSeijo(S, *d, kMixReports2Font, print::KotuzaiSeijoLayout::Basic, 1, 1, 2.3, 2.5); },
         "1） 骨材性状"},
        {[&](print::CmSurface &S) { print::PrintHotBinSeijo(S, *d, kMixReports2Font, 1, 1, 1, 2.5, 2.5); }, "図－1　合成粒度曲線図"},
        {[&](print::CmSurface &S) { print::PrintRironSaidai(S, *d, kMixReports2Font, 1, 1, 3.0, 2.5); }, "1） 理論最大密度の計算"},
        {[&](print::CmSurface &S) { print::PrintKotuzaiHaigo(S, *d, kMixReports2Font, 1, 1, 3.0, 2.5); }, "1）骨材配合"},
        {[&](print::CmSurface &S) { print::PrintSinAsRyo(S, *d, kMixReports2Font, 1, 1, 3.0, 2.5); }, "1）新アスファルト量の計算"},
        {[&](print::CmSurface &S) { print::PrintSekkeiSinnyudo(S, *d, kMixReports2Font, 1, 1, 3.0, 2.5); }, "図－1　針入度検量線"},
        {[&](print::CmSurface &S) { print::PrintAtsuSheet(S, QStringLiteral("無い"), kMixReports2Font); }, "添加量決め 圧裂試験"},
    };
    for (const auto &b : blocks) {
        // A new control for each block means that page 0 holds that block alone. The surface draws
        // into `prev`, so drawing has to stay between `BeginDoc` and `EndDoc`, and the operations
        // are read afterwards.
        print::TPrevX prev;
        prev.BeginDoc();
        print::PrevXSurface S(prev);
        b.draw(S);
        prev.EndDoc();
        QStringList texts;
        size_t lines = 0;
        for (const auto &op : prev.Document().pages.at(0).ops) {
            texts << op.text;
            // The comparison adds 1 for each line operation. Requiring more than five shows that
            // the table rules reach the preview too and not just the texts.
            lines += op.kind == platform::PageOp::Line;
        }
        EXPECT_TRUE(texts.contains(QString::fromUtf8(b.text))) << b.text;
        EXPECT_GT(lines, 5u) << b.text;
        EXPECT_PAGES_READ_RIGHT(prev.Document());
    }
}
