/*
 * Draws the Marshall test sheets into a recorded document and checks the drawn operations: texts
 * read back from cells given in centimetres, rule ends, bars, circles and font sizes. Two builders
 * supply the mixes; the numbers they write encode entry and specimen, so an expected text tells
 * which stored value reached a cell. Parameterised tests then vary flags, settings and blank
 * values before calling the print functions directly. The last test goes through the registered
 * routines instead, which share global state that its fixture clears. Print settings are also
 * shared between tests, so they are written before drawing and mostly put back afterwards.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/SettingsStore.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/ReportLayout.h"
#include "print/marshall/MrsHeadBand.h"
#include "print/marshall/MrsItiranBlock.h"
#include "print/marshall/MrsKekkaBlock.h"
#include "print/marshall/MrsReportsRegistration.h"
#include "print/marshall/MrsSeijoBlocks.h"
#include "print/marshall/MrsSheets.h"
#include "print/marshall/PlntMrsSheet.h"
#include "record/TPrintHaigoritu.h"
#include "MixReportsFixture.h"
#include "support/PageCheck.h"
#include "support/TestEnvironment.h"

using namespace mixtest;

namespace {

const QString kMrsReportsFont = QStringLiteral("ＭＳ ゴシック");

// A mix with n asphalt contents of the Marshall test (4.0, 4.5 …), each with six specimens and its averages, and
// the two plant trial-mix tests.
std::unique_ptr<TIPData> marshallMix(int n)
{
    auto d = newMaterialMix();
    // Whatever contents the base mix brings are blanked first, so that exactly the n written at
    // the end count as tested. With n = 0 the list stays empty, which resultMix relies on.
    for (auto &as : d->ISinAsRyo.ISaiAsUti)
        as = QString();
    auto &M = d->IMrs;
    // An underscore separates two limits. Either side may be missing, as in the compaction
    // temperature "150_", which has just one limit.
    M.IKongoOndo = QStringLiteral("170_160");
    M.ISimekatameOndo = QStringLiteral("150_");
    M.ISikenOndo = QStringLiteral("60");
    M.IAsHijyu = QStringLiteral("1.03");
    // The two load-ring factors differ on purpose: the set-content block prints the first (0.0245)
    // and the plant sheets the second (0.0250), so a mix-up shows in the text.
    M.IRikikei[0] = QStringLiteral("0.0245");
    M.IRikikei[1] = QStringLiteral("0.0250");
    // All 13 entries are filled whatever n is. The content list decides what the result list
    // prints, while the later entries serve fixed purposes: 9 and 10 are the standard and
    // immersion tests at the set content, 11 and 12 the same pair from the plant.
    for (int i = 0; i < 13; ++i) {
        auto &g = M.IMrsData[i];
        g.IAsRyo = QString::number(4.0 + 0.5 * i, 'f', 1);
        for (int s = 0; s < 6; ++s) {
            g.IKyoSitaiData[s][0] = QStringLiteral("6.3%1").arg(s);
            // Entry and specimen number are joined into the mass: entry 0, specimen 0 gives
            // "1200", and entry 10, specimen 0 gives "12100". The tests use this to prove which
            // entry a group was drawn from.
            g.IKyoSitaiData[s][1] = QStringLiteral("12%1%2").arg(i).arg(s);
            g.IKyoSitaiData[s][5] = QStringLiteral("2.3%1").arg(s);
            g.IKyoSitaiData[s][6] = QStringLiteral("41%1").arg(s);
            g.IKyoSitaiData[s][7] = QStringLiteral("9.%1%2").arg(i).arg(s);
            g.IKyoSitaiData[s][8] = QStringLiteral("3%1").arg(s);
            g.IKyoSitaiData[s][13] = QStringLiteral("3.1%1").arg(s);
        }
        // The averages carry the entry number as their last digits. Entry 0 gives "2.350" and
        // entry 12 gives "2.3512", which cannot be confused with a specimen's two-decimal "2.35".
        g.IJituMituHeikin = QStringLiteral("2.35%1").arg(i);
        g.IRironMitudo = QStringLiteral("2.46%1").arg(i);
        g.IKugekiritu = QStringLiteral("4.%1").arg(i);
        g.IAnteidoHeikin = QStringLiteral("9.%1").arg(i);
        g.IFllowHeikin = QStringLiteral("3%1").arg(i);
        g.ISByF = QStringLiteral("3.%1").arg(i);
    }
    // Contents are copied from the entries rather than typed again, so the list and the data
    // agree. Callers must keep n within both arrays.
    for (int i = 0; i < n; ++i)
        d->ISinAsRyo.ISaiAsUti[i] = M.IMrsData[i].IAsRyo.str();
    return d;
}

// The vertical texts (the column names) in drawing order.
QStringList verticalTexts(const Doc &doc, int page = 0)
{
    // The label 試験番号 is also drawn vertically but is not a column name. Leaving it out makes index
    // k - 1 in the result stand for column k.
    QStringList out;
    for (const auto &op : doc.ops(page))
        if (op.kind == platform::PageOp::TextRect && op.layout == platform::TextLayout::JustifyVertical &&
            op.text != QStringLiteral("試験番号"))
            out << op.text;
    return out;
}

// Smallest y of all drawn points in cm, the topmost mark since y grows downwards. The recorded
// points are in hundredths of a centimetre, hence the division. A page without points returns 1e9.
double lowestY(const Doc &doc, int page = 0)
{
    double y = 1e9;
    for (const auto &op : doc.ops(page))
        for (const auto &p : op.points)
            y = std::min(y, p.y() / 100);
    return y;
}

// Largest y in cm, the lowest mark on the paper. A page without points returns -1e9, which would
// pass an upper bound, so tests using this also look for texts.
double highestY(const Doc &doc, int page = 0)
{
    double y = -1e9;
    for (const auto &op : doc.ops(page))
        for (const auto &p : op.points)
            y = std::max(y, p.y() / 100);
    return y;
}

} // namespace

// --- the result list ---------------------------------------------------------------------------------------------

struct ItiranPageCase {
    // Number of contents in the mix, not on the page: of 8 contents, the first page shows five and
    // the continuation page the other three.
    int contents;
    // 0 draws groups one to five, 1 draws the continuation page from the sixth group on.
    int mode;
    QStringList numbers; // the test numbers of the page
    const char *firstAsRyo; // the content of the first group ("" none)
    // Follows from the groups on the page: 13.0 + 2.8 per group, so three groups give 21.4, four
    // give 24.2 and five give 27.0.
    double notesTop;       // y of the notes under the table
};

class ItiranPages : public ::testing::TestWithParam<ItiranPageCase> {};

TEST_P(ItiranPages, GroupsNumbersAndTheTableEnd)
{
    const auto &c = GetParam();
    // Entries beyond the listed contents still hold data, so a sheet that ignored the content list
    // would show too many groups here.
    auto d = marshallMix(c.contents);
    Doc doc;
    print::PrintMrsItiran2(doc.S, *d, kMrsReportsFont, c.mode);
    EXPECT_TRUE(doc.has(QStringLiteral("マーシャル安定度試験結果一覧表")));
    const QStringList all = doc.allTexts();
    const QStringList numbers = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "１０"};
    // The texts are compared whole, so "１０" does not count as "１". Collecting in the order of the
    // number list makes the comparison independent of drawing order.
    QStringList shown;
    for (const QString &n : numbers)
        if (all.contains(n))
            shown << n;
    EXPECT_EQ(shown, c.numbers);
    // This cell is column ① over the full height of the first group. On a continuation page it
    // must hold the sixth content, 4.0 + 5 × 0.5 = 6.5.
    EXPECT_EQ(doc.cell(4.0, 13.0, 5.04, 15.8), QString::fromLatin1(c.firstAsRyo));
    EXPECT_EQ(doc.cell(4.5, c.notesTop, 11.0, c.notesTop + 0.5), QStringLiteral("注－１    （１－⑦／⑧）×１００"));
    // Nothing is drawn above the page head, whatever the count.
    EXPECT_GE(lowestY(doc), 2.0);
    // The bound is that of a full page, five groups of 2.8 and one line of notes, which is 27.5,
    // and it holds for shorter pages too.
    EXPECT_LE(highestY(doc), 13 + 2.8 * 5 + 0.5 + 1e-6);
    // The head values come with the first group only.
    EXPECT_EQ(doc.has(QStringLiteral("試験温度")), !c.numbers.isEmpty());
}

// The cases cover fewer than five contents, more than five, and a continuation page without any
// group, where the notes move up to 13.0 directly under the heads.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItiranPages,
    ::testing::Values(ItiranPageCase{3, 0, {"１", "２", "３"}, "4.0", 21.4},
                      ItiranPageCase{8, 0, {"１", "２", "３", "４", "５"}, "4.0", 27.0},
                      ItiranPageCase{8, 1, {"６", "７", "８"}, "6.5", 21.4},
                      ItiranPageCase{9, 1, {"６", "７", "８", "９"}, "6.5", 24.2},
                      // A continuation page with nothing left closes under its heads.
                      ItiranPageCase{5, 1, {}, "", 13.0},
                      ItiranPageCase{3, 1, {}, "", 13.0}));

TEST(ItiranValues, SpecimensAndAveragesStandInTheirCells)
{
    // The load-ring readings appear while this setting reads "False", so it is written before the
    // drawing that expects "410" in column 13.
    WriteSettingString(QStringLiteral("MrsRikikeiNotPrintFlg"), QStringLiteral("False"));
    auto d = marshallMix(2);
    // A value of nothing but blanks must print as an empty cell. It is the third specimen of the
    // second group, whose row starts at 13.0 + 2.8 + 2 × 0.4 = 16.6.
    d->IMrs.IMrsData[1].IKyoSitaiData[2][1] = QStringLiteral("   ");
    Doc doc;
    print::PrintMrsItiran2(doc.S, *d, kMrsReportsFont, 0);
    const print::MrsColumns c = print::MrsColumns::Standard(false);
    // Columns are counted from 1 as on the sheet, so column k lies between the edges k - 1 and k.
    auto col = [&](int k, double y1, double y2) { return doc.cell(c.X(k - 1), y1, c.X(k), y2); };
    // Each group has six specimen rows of 0.4 and a seventh for the averages. The first group's
    // sixth specimen is therefore at 15.0 and its averages at 15.4.
    EXPECT_EQ(col(3, 13.0, 13.4), QStringLiteral("1200"));
    EXPECT_EQ(col(7, 15.0, 15.4), QStringLiteral("2.35"));
    EXPECT_EQ(col(7, 15.4, 15.8), QStringLiteral("2.350"));
    EXPECT_EQ(col(8, 15.4, 15.8), QStringLiteral("2.460"));
    EXPECT_EQ(col(13, 13.0, 13.4), QStringLiteral("410"));
    EXPECT_EQ(col(14, 15.4, 15.8), QStringLiteral("9.0"));
    EXPECT_EQ(col(3, 16.6, 17.0), QString()); // blanks only
    EXPECT_FALSE(doc.has(QStringLiteral("3.10"))); // no S/F column
    // With the setting no longer "False" the readings disappear, but the column and its head 力計の読み
    // remain, so the table keeps its shape.
    WriteSettingString(QStringLiteral("MrsRikikeiNotPrintFlg"), QString());
    Doc without;
    print::PrintMrsItiran2(without.S, *d, kMrsReportsFont, 0);
    EXPECT_EQ(without.cell(c.X(12), 13.0, c.X(13), 13.4), QString());
    EXPECT_TRUE(without.has(QStringLiteral("力計の読み")));
}

struct OndoCase {
    // Stored form of a temperature: "_170" is an upper limit, "150_" a lower one, and two numbers
    // are a range in either order. "170_160" has to print as 160～170, smaller value first.
    const char *stored;
    const char *printed;
};

class OndoTexts : public ::testing::TestWithParam<OndoCase> {};

TEST_P(OndoTexts, MixingTemperatureRow)
{
    auto d = marshallMix(1);
    d->IMrs.IKongoOndo = QString::fromLatin1(GetParam().stored);
    Doc doc;
    print::PrintMrsItiran2(doc.S, *d, kMrsReportsFont, 0);
    EXPECT_EQ(doc.cell(5.2, 4, 9.2, 5), QString::fromUtf8(GetParam().printed));
    // The row's label depends on the value as well: with nothing stored, neither of them is drawn.
    // The right-hand side tests whether the stored text has a first character.
    EXPECT_EQ(doc.has(QStringLiteral("混合温度")), *GetParam().stored != 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, OndoTexts,
                         ::testing::Values(OndoCase{"_170", "170以下"}, OndoCase{"150_", "150以上"},
                                           OndoCase{"170_160", "160～170"}, OndoCase{"162.5_150", "150～162.5"},
                                           OndoCase{"160", "160"}, OndoCase{"", ""}));

TEST(ItiranHead, IndirectTensileTemperaturesReplaceTheMarshallOnes)
{
    auto d = marshallMix(1);
    // With this coefficient and its own mixing temperature set, the head prints 170以下 and not the
    // 160～170 of the Marshall fields. The compaction row does not fall back either: its label is
    // missing although ISimekatameOndo holds "150_".
    d->AtsuKeisu = QStringLiteral("1.2");
    d->AtsuKongoOndo = QStringLiteral("_170");
    Doc doc;
    print::PrintMrsItiran2(doc.S, *d, kMrsReportsFont, 0);
    EXPECT_EQ(doc.cell(5.2, 4, 9.2, 5), QStringLiteral("170以下"));
    EXPECT_FALSE(doc.has(QStringLiteral("締固温度"))); // AtsuShimeOndo is empty
}

struct AsHijyuCase {
    const char *stored;
    const char *printed;
};

class AsHijyuTexts : public ::testing::TestWithParam<AsHijyuCase> {};

TEST_P(AsHijyuTexts, AsphaltDensityNeverMadeUp)
{
    // A readable number gets three decimals, rounded (" 1.0355" becomes 1.036, the leading blank
    // ignored). Empty stays empty, and text that is no number gives "-" instead of an invented
    // 0.000.
    EXPECT_EQ(print::MrsAsHijyuText(QString::fromLatin1(GetParam().stored)), QString::fromLatin1(GetParam().printed));
}

INSTANTIATE_TEST_SUITE_P(Cases, AsHijyuTexts,
                         ::testing::Values(AsHijyuCase{"1.03", "1.030"}, AsHijyuCase{" 1.0355", "1.036"},
                                           AsHijyuCase{"", ""}, AsHijyuCase{"abc", "-"}));

// --- the column heads --------------------------------------------------------------------------------------------

struct HeadCase {
    const char *name;
    const char *saiyoMitudo; // nullptr: absent
    // The flags act together: nogisu swaps the heads ④ and ⑤ for diameter and section area, sByF
    // adds a sixteenth column, and fivePrev widens the table to the 19-column caliper layout
    // unless nogisu is set.
    bool nogisu, recycled, sByF, fivePrev;
    std::vector<std::pair<int, const char *>> names; // column, name
    QStringList present;
    QStringList absent;
};

class ItiranHeads : public ::testing::TestWithParam<HeadCase> {};

TEST_P(ItiranHeads, NamesUnitsAndFormulas)
{
    const auto &c = GetParam();
    // A null pointer skips the write, so that case runs with the setting as the previous test left
    // it, which is why it is cleared at the end.
    if (c.saiyoMitudo)
        WriteSettingString(QStringLiteral("PMA_SaiyoMitudo"), QString::fromLatin1(c.saiyoMitudo));
    auto d = marshallMix(1);
    d->IMrs.INogisu = c.nogisu;
    d->ISByFPrev = c.sByF;
    d->ISMANogisuFivePrev = c.fivePrev;
    // A name in the first aggregate slot is enough to make the mix a recycled one and to change
    // the wording of column ① and of the density note.
    if (c.recycled)
        d->SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材");
    Doc doc;
    print::PrintMrsItiran2(doc.S, *d, kMrsReportsFont, 0);
    const QStringList names = verticalTexts(doc);
    for (const auto &[k, name] : c.names) {
        // Stops the case before names[k - 1] would read past the end when fewer columns were drawn
        // than expected.
        ASSERT_LT(k, names.size() + 1);
        EXPECT_EQ(names[k - 1], QString::fromUtf8(name)) << c.name << " column " << k;
    }
    for (const QString &s : c.present)
        EXPECT_TRUE(doc.has(s)) << c.name << ": " << s.toStdString();
    for (const QString &s : c.absent)
        EXPECT_FALSE(doc.has(s)) << c.name << ": " << s.toStdString();
    // Cleared so that a later case or test which does not write the setting is not given this
    // one's choice between oven-dry and surface-dry mass.
    WriteSettingString(QStringLiteral("PMA_SaiyoMitudo"), QString());
}

// The setting is matched by exact spelling: "true" selects the oven-dry mass in ⑤, while "True"
// leaves the surface-dry one. When the S/F and caliper flags are both set, the caliper layout wins
// and ⑯ becomes the specimen diameter, with no Ｓ／Ｆ column.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItiranHeads,
    ::testing::Values(
        HeadCase{"oven-dry", "true", false, false, false, false, {{1, "アスファルト量"}, {5, "絶乾質量"}}, {"⑤－④", "⑮"},
                 {"⑯", "ノギス法"}},
        HeadCase{"True is not true", "True", false, false, false, false, {{5, "表乾質量"}}, {}, {}},
        HeadCase{"absent", nullptr, false, false, false, false, {{4, "水中質量"}, {5, "表乾質量"}}, {}, {}},
        HeadCase{"caliper method", "true", true, false, false, true,
                 {{4, "供試体直径"}, {5, "供試体断面積"}}, {"②×⑤", "xπ", "④"}, {"ノギス法", "⑤－④"}},
        HeadCase{"recycled", nullptr, false, true, false, false, {{1, "再生アス量"}}, {"Ａ＝再生アス密度"}, {}},
        HeadCase{"S/F", nullptr, false, false, true, false, {{16, "Ｓ／Ｆ"}}, {"⑯", "⑭／⑮", "kN", "ﾌﾛｰ値", "3.10", "3.0"},
                 {}},
        HeadCase{"caliper layout", nullptr, false, false, true, true,
                 {{16, "供試体直径"}, {17, "供試体断面積"}, {18, "供試体容積"}, {19, "実際密度"}},
                 {"ノギス法", "⑲", "②×⑰", "⑯", "100"}, {"Ｓ／Ｆ"}}));

TEST(ItiranHeads, ContinuationPageTakesTheCaliperFlagOfTheWindow)
{
    auto d = marshallMix(8);
    // This switch stays on to the end of the test. The first page obeys it, while the continuation
    // page drawn below with IKyoSitaiPrint off must not.
    d->ISMANogisuFivePrev = true;
    Doc doc;
    print::PrintMrsItiran2(doc.S, *d, kMrsReportsFont, 0);
    doc.pl.NewPage();
    print::PrintMrsItiran2(doc.S, *d, kMrsReportsFont, 1);
    EXPECT_TRUE(doc.has(QStringLiteral("ノギス法"))); // the first page, with the switch of the five-specimen caliper
    d->IMrs.IKyoSitaiPrint = false;
    // A fresh document is needed, since the first one already contains the caliper heads on its
    // first page.
    Doc second;
    print::PrintMrsItiran2(second.S, *d, kMrsReportsFont, 1);
    EXPECT_FALSE(second.has(QStringLiteral("ノギス法")));
}

// --- the plant trial-mix sheet -----------------------------------------------------------------------------------

struct PlantCase {
    const char *name;
    bool standard, immersion; // which plant tests have a theoretical density
    QStringList labels;
    // The notes start 0.4 below the last band: 13 + 2.8 + 0.4 = 16.2 for one band and 13 + 5.6 +
    // 0.4 = 19.0 for two.
    double notesTop;
};

class PlantBands : public ::testing::TestWithParam<PlantCase> {};

TEST_P(PlantBands, BandsLabelsAndNotesStayInTheFrame)
{
    const auto &c = GetParam();
    auto d = marshallMix(3);
    // Blanking the theoretical density is what removes a test from the sheet; the specimens of
    // entry 11 or 12 stay filled.
    if (!c.standard)
        d->IMrs.IMrsData[11].IRironMitudo = QString();
    if (!c.immersion)
        d->IMrs.IMrsData[12].IRironMitudo = QString();
    Doc doc;
    print::PrintPlntMrs2(doc.S, *d, kMrsReportsFont, kMrsReportsFont);
    EXPECT_TRUE(doc.has(QStringLiteral("プラント試験練りにおける")));
    QStringList labels;
    // Reads the label cell of each expected band, 2.8 apart. A single immersion band must move up
    // into the first place and leave no gap above it.
    for (int t = 0; t < int(c.labels.size()); ++t)
        labels << doc.cell(2.5, 13 + 2.8 * t, 4.0, 15.8 + 2.8 * t);
    EXPECT_EQ(labels, c.labels);
    // Each check counts as 0 or 1, so the sum is the number of different labels on the page. It
    // catches an extra band that the cell reads above would miss.
    EXPECT_EQ(doc.has(QStringLiteral("標準")) + doc.has(QStringLiteral("水浸")), int(c.labels.size()));
    EXPECT_EQ(doc.cell(2.6, c.notesTop, 3.8, c.notesTop + 0.8), QStringLiteral("備考"));
    EXPECT_LE(highestY(doc), c.notesTop + 2.4 + 1e-6);
    const print::MrsColumns cols = print::MrsColumns::Standard(false);
    // The averages of the test the label names.
    if (c.labels.size() == 1 && c.labels[0] == QStringLiteral("水浸")) {
        // 2.3512 is the average density of entry 12. Seeing it in the first band proves that the
        // data moved up together with the label.
        EXPECT_EQ(doc.cell(cols.X(6), 15.4, cols.X(7), 15.8), QStringLiteral("2.3512"));
    }
}

// If neither test has a theoretical density, both bands are drawn all the same, so the sheet never
// comes out without a table.
INSTANTIATE_TEST_SUITE_P(Cases, PlantBands,
                         ::testing::Values(PlantCase{"both", true, true, {"標準", "水浸"}, 19.0},
                                           PlantCase{"immersion only", false, true, {"水浸"}, 16.2},
                                           PlantCase{"standard only", true, false, {"標準"}, 16.2},
                                           PlantCase{"neither", false, false, {"標準", "水浸"}, 19.0}));

TEST(PlantSheet, HeadValuesAndAMissingAverageDensity)
{
    auto d = marshallMix(3);
    // Only the average density of the immersion entry goes; its theoretical density and voids
    // remain stored. The checks below show which printed values depend on it.
    d->IMrs.IMrsData[12].IJituMituHeikin = QString();
    Doc doc;
    print::PrintPlntMrs2(doc.S, *d, kMrsReportsFont, kMrsReportsFont);
    const print::MrsColumns cols = print::MrsColumns::Standard(false);
    EXPECT_EQ(doc.cell(14.5, 6, 16.5, 7), QStringLiteral("0.0250")); // the plant load-ring factor
    EXPECT_EQ(doc.cell(6.5, 6, 8.5, 7), QStringLiteral("1.030"));
    // The content of entry 11 is 4.0 + 0.5 × 11 = 9.5; it fills column ① over the whole first
    // band, 13 to 15.8.
    EXPECT_EQ(doc.cell(cols.X(0), 13, cols.X(1), 15.8), QStringLiteral("9.5"));
    EXPECT_EQ(doc.cell(cols.X(0), 15.8, cols.X(1), 18.6), QString());     // no average density: no content
    EXPECT_EQ(doc.cell(cols.X(7), 18.2, cols.X(8), 18.6), QString());     // … nor theoretical density
    // The voids still print, because they do not depend on the average density: "4.12" is the
    // value stored in entry 12.
    EXPECT_EQ(doc.cell(cols.X(9), 18.2, cols.X(10), 18.6), QStringLiteral("4.12"));
    // ⑫ is a plain fraction on this sheet.
    EXPECT_FALSE(doc.has(QStringLiteral("×100")));
    EXPECT_FALSE(doc.has(QStringLiteral("ノギス法")));
}

TEST(PlantSheet, CaliperLayoutInItsOwnFont)
{
    auto d = marshallMix(3);
    // This flag switches the plant sheet to the caliper layout, which uses the last argument as
    // its font. The font left on the surface shows that it was applied.
    d->IMrs.IKyoSitaiPrint = true;
    d->IMrs.IMrsData[11].IKyoSitaiData[0][9] = QStringLiteral("10.1");
    Doc doc;
    print::PrintPlntMrs2(doc.S, *d, kMrsReportsFont, QStringLiteral("ＭＳ 明朝"));
    EXPECT_TRUE(doc.has(QStringLiteral("ノギス法")));
    EXPECT_TRUE(doc.has(QStringLiteral("10.1")));
    EXPECT_EQ(doc.S.fontName(), QStringLiteral("ＭＳ 明朝"));
}

// --- the property table and its two blocks -----------------------------------------------------------------------

namespace {

// The points of the first text op equal to s (nullptr when none).
const platform::PageOp *textOp(const Doc &doc, const QString &s, int page = 0)
{
    for (const auto &op : doc.ops(page))
        if ((op.kind == platform::PageOp::TextRect || op.kind == platform::PageOp::Text) && op.text == s)
            return &op;
    return nullptr;
}

// Font heights are recorded in tenths of a millimetre, 254 to the inch, and an inch has 72 points.
// A height of about 35.3 is therefore 10 points.
double pointsOf(const platform::PageOp &op) { return op.fontHeight * 72.0 / 254.0; }

// The right end of the horizontal rules of the table (cm).
double rightEnd(const Doc &doc)
{
    // A line counts as horizontal when both ends have the same y. Both x values are compared since
    // a rule may be drawn from either side; without any rule the result is 0.
    double r = 0;
    for (const auto &op : doc.ops())
        if (op.kind == platform::PageOp::Line && std::abs(op.y(0) - op.y(1)) < 1e-6)
            r = std::max({r, op.x(0) / 100, op.x(1) / 100});
    return r;
}

} // namespace

struct SeijoLayoutCase {
    const char *name;
    bool caliper, sByF, nogisu;
    const char *saiyoMitudo;
    // Compared with the circled numbers and, separately, with the vertical names, so a column that
    // lost either its number or its name fails.
    int columns;         // circled numbers drawn
    // With the origin at 3.0, 15 standard columns end at 4.0 + 15 × 1.0333 = 19.5, and 19 caliper
    // columns at 3.4 + 19 × 0.9 = 20.5.
    double right;        // end of the horizontal rules
    const char *col5;    // name of ⑤
    const char *col16;   // name of ⑯ ("" none)
    QStringList present; // formulas and units that must be drawn
};

class SeijoLayouts : public ::testing::TestWithParam<SeijoLayoutCase> {};

TEST_P(SeijoLayouts, ColumnsHeadsAndRules)
{
    const auto &c = GetParam();
    // Written in each case, even where it has no effect, so that no case depends on the one before
    // it.
    WriteSettingString(QStringLiteral("PMA_SaiyoMitudo"), QString::fromLatin1(c.saiyoMitudo));
    auto d = marshallMix(3);
    d->IMrs.IKyoSitaiPrint = c.caliper;
    d->ISByFPrev = c.sByF;
    d->IMrs.INogisu = c.nogisu;
    Doc doc;
    print::DrawMrsSeijoHyo(doc.S, *d, 0, 3.0, 3.0);
    const QStringList circled = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                 "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲"};
    int shown = 0;
    // Each circled number counts once however often it is drawn; ⑤ and ④, for example, also occur
    // inside formulas such as ⑤－④.
    for (const QString &n : circled)
        shown += doc.has(n) ? 1 : 0;
    EXPECT_EQ(shown, c.columns) << c.name;
    EXPECT_NEAR(rightEnd(doc), c.right, 1e-3) << c.name;
    const QStringList names = verticalTexts(doc);
    // Has to stop the case on a mismatch, because the next lines index the names: [4] for ⑤ and,
    // from 16 columns on, [15] for ⑯.
    ASSERT_EQ(names.size(), c.columns) << c.name;
    EXPECT_EQ(names[4], QString::fromUtf8(c.col5)) << c.name;
    EXPECT_EQ(c.columns >= 16 ? names[15] : QString(), QString::fromUtf8(c.col16)) << c.name;
    for (const QString &t : c.present)
        EXPECT_TRUE(doc.has(t)) << c.name << " " << t.toStdString();
    // The head band starts 1.2 below the origin: ① in y 4.2..4.6; no rule or text lies above it.
    EXPECT_EQ(doc.cell(0, 4.2, 21, 4.6).left(2), QStringLiteral("①②"));
    EXPECT_GE(lowestY(doc), 4.2 - 0.02) << c.name;
    EXPECT_NEAR(highestY(doc), 3.0 + 13.8, 0.02) << c.name; // the notes end the block
}

// The caliper layout ignores the S/F flag, so 19 columns come out even with both set. As in the
// result list, "TRUE" does not select the oven-dry mass; the exact text "true" does.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeijoLayouts,
    ::testing::Values(
        SeijoLayoutCase{"caliper ignores S/F", true, true, false, "", 19, 20.5, "表乾質量", "供試体直径",
                        {"ノギス法", "②×⑰", "⑱", "⑨", "×100"}},
        SeijoLayoutCase{"standard", false, false, false, "true", 15, 19.5, "絶乾質量", "", {"⑤－④", "Ｂ×⑬"}},
        SeijoLayoutCase{"standard with S/F", false, true, false, "TRUE", 16, 20.5, "表乾質量", "Ｓ／Ｆ",
                        {"⑭／⑮", "ﾌﾛｰ値"}},
        SeijoLayoutCase{"caliper method", false, false, true, "true", 15, 19.5, "供試体断面積", "",
                        {"②×⑤", "xπ", "④"}}));

struct SeijoBlockCase {
    const char *name;
    bool plant; // PrintMrsSeijo, else PrintSetteiAsMrs2
    bool caliper;
    bool hideZanryu;
    const char *heading, *caption, *noteB;
    // Point size of the table's values. It shrinks with the narrower caliper columns: 10 to 9 in
    // the plant block, 9 to 8 in the set-content block.
    double valuePoints;
    double suisinTop; // top of the water-immersion label (offset from Y)
};

class SeijoBlocks : public ::testing::TestWithParam<SeijoBlockCase> {};

TEST_P(SeijoBlocks, HeadingsGroupsAndResidualStability)
{
    const auto &c = GetParam();
    // In spite of its name this setting governs the readings in ⑬ of both blocks, so it is written
    // for the set-content cases as well.
    WriteSettingString(QStringLiteral("PlantMrsRikikeiNotPrintFlg"), QStringLiteral("False"));
    auto d = marshallMix(3);
    d->IMrs.IKyoSitaiPrint = c.caliper;
    d->IZanryuAnteidoHide = c.hideZanryu;
    // The two residual stabilities differ, so a block that read the other block's record would
    // print the wrong percentage.
    d->IMrsseijo.Plant[10] = QStringLiteral("88.5");
    d->IMrsseijo.Situnai[10] = QStringLiteral("91.2");
    const double Y = 2.0;
    Doc doc;
    if (c.plant)
        print::PrintMrsSeijo(doc.S, *d, kMrsReportsFont, 4, 5, 3.0, Y);
    else
        print::PrintSetteiAsMrs2(doc.S, *d, kMrsReportsFont, 6, 7, 3.0, Y);
    EXPECT_TRUE(doc.has(QString::fromUtf8(c.heading))) << c.name;
    EXPECT_TRUE(doc.has(QString::fromUtf8(c.caption))) << c.name;
    EXPECT_TRUE(doc.has(QString::fromUtf8(c.noteB))) << c.name;
    // Expected with the value of the block being drawn. When the hide flag is set, both this line
    // and the formula explaining it must be missing.
    const QString zanryu = c.plant ? QStringLiteral("残留安定度= 88.5 ％") : QStringLiteral("残留安定度= 91.2 ％");
    EXPECT_EQ(doc.has(zanryu), !c.hideZanryu) << c.name;
    EXPECT_EQ(doc.has(QStringLiteral("残 留 安 定 度 ＝ (60℃､48時間水浸後の安定度(kN)／安定度(kN))×100")),
              !c.hideZanryu);
    // The standard group's values come from entry 11 (plant) or 9 (set content), the water-immersion group's from
    // 12 or 10; the first specimen's mass in air stands in ③ of each group's first row.
    const int e = c.plant ? 11 : 9;
    // Left edge and width of the columns for an origin of 3.0: 15 columns of 1.0333 from 4.0, or
    // 19 of 0.9 from 3.4. Column k then starts at x0 + (k - 1) × w.
    const double x0 = c.caliper ? 3.4 : 4.0, w = c.caliper ? 0.9 : 1.0333;
    // The digit 0 is appended separately because "%10" in the pattern would be read as place
    // marker ten. For entry 11 the result is "12110", for entry 9 "1290". The second group starts
    // 2.8 lower, at 9.5.
    EXPECT_EQ(doc.cell(x0 + 2 * w, Y + 6.7, x0 + 3 * w, Y + 7.1), QStringLiteral("12%1").arg(e) + QLatin1Char('0')) << c.name;
    EXPECT_EQ(doc.cell(x0 + 2 * w, Y + 9.5, x0 + 3 * w, Y + 9.9), QStringLiteral("12%1").arg(e + 1) + QLatin1Char('0')) << c.name;
    // The averages: stability in ⑭ of the seventh row.
    EXPECT_EQ(doc.cell(x0 + 13 * w, Y + 9.1, x0 + 14 * w, Y + 9.5), QStringLiteral("9.%1").arg(e)) << c.name;
    // ⑬ holds the load-ring readings.
    EXPECT_EQ(doc.cell(x0 + 12 * w, Y + 6.7, x0 + 13 * w, Y + 7.1), QStringLiteral("410")) << c.name;
    const auto *value = textOp(doc, QStringLiteral("12%1").arg(e) + QLatin1Char('0'));
    // A missing text has to end the test here, since the pointer is dereferenced on the next line.
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(pointsOf(*value), c.valuePoints, 0.05) << c.name;
    const auto *suisin = textOp(doc, QStringLiteral(" 水　浸 "));
    ASSERT_NE(suisin, nullptr);
    // Half the sum of the two edges, divided by 100, is the middle of the label in cm. The
    // expected middle lies between suisinTop and 11.9, so a top of 9.7 gives 10.8 and a top of 9.5
    // gives 10.7 below the origin.
    EXPECT_NEAR((suisin->y(0) + suisin->y(1)) / 200, Y + (c.suisinTop + 11.9) / 2, 0.02) << c.name;
    EXPECT_NEAR(pointsOf(*suisin), 10, 0.05);
    // The asphalt content of the standard group in ①.
    EXPECT_EQ(doc.cell(x0, Y + 7.5, x0 + w, Y + 8.3), d->IMrs.IMrsData[e].IAsRyo.str()) << c.name;
    // The block changes font sizes while drawing and must leave 10 points behind, because what
    // follows on the same surface starts from that size.
    EXPECT_EQ(doc.S.fontSize(), 10);
    // The residual stability line costs 0.4 at the foot of the block: 14.2 with it, 13.8 without.
    EXPECT_NEAR(highestY(doc), Y + (c.hideZanryu ? 13.8 : 14.2), 0.02) << c.name;
    // The page break reserves all the block draws, so its last line never reaches the frame's bottom rule.
    const double end = c.plant ? print::GetEndYMrsSeijo(*d, Y) : print::GetEndYSetteiAsMrs(*d, Y);
    EXPECT_GE(end + 1e-9, highestY(doc)) << c.name;
}

// The caption numbers are the two arguments passed in (4 and 5, or 6 and 7). The factor is printed
// in full-width digits, 0.0250 for the plant and 0.0245 for the set content.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeijoBlocks,
    ::testing::Values(
        SeijoBlockCase{"plant standard", true, false, false, "4）試験練り混合物のマーシャル性状値",
                       "表－5　マーシャル性状値", "力　計　の　係　数（Ｂ）＝０．０２５０", 10, 9.7},
        SeijoBlockCase{"plant caliper", true, true, true, "4）試験練り混合物のマーシャル性状値",
                       "表－5　マーシャル性状値", "力　計　の　係　数（Ｂ）＝０．０２５０", 9, 9.7},
        SeijoBlockCase{"set content standard", false, false, false, "6）設定アスファルト量におけるマーシャル性状値",
                       "表－7　設定アスファルト量におけるマーシャル性状値", "力　計　の　係　数（Ｂ）＝０．０２４５", 9,
                       9.5},
        SeijoBlockCase{"set content caliper", false, true, true, "6）設定アスファルト量におけるマーシャル性状値",
                       "表－7　設定アスファルト量におけるマーシャル性状値", "力　計　の　係　数（Ｂ）＝０．０２４５", 8,
                       9.7}));

TEST(SeijoBlocks, MissingAverageDensityAndHiddenReadings)
{
    // "True" hides the load-ring readings, so ⑬ is checked to be empty in the first group, whose
    // own data is complete.
    WriteSettingString(QStringLiteral("PlantMrsRikikeiNotPrintFlg"), QStringLiteral("True"));
    auto d = marshallMix(3);
    // Entry 10 is the immersion group of this block. Without its average density the group loses
    // its content, theoretical density and ⑨, while specimens and voids still print.
    d->IMrs.IMrsData[10].IJituMituHeikin = QString();
    d->IMrs.IRikikei[0] = QString();
    d->IMrsseijo.Situnai[10] = QString();
    Doc doc;
    print::PrintSetteiAsMrs2(doc.S, *d, kMrsReportsFont, 1, 1, 3.0, 3.0);
    // Top of the immersion group: origin 3.0 plus 9.5. Its averages row begins six specimen rows
    // lower, at top + 2.4.
    const double x0 = 4.0, w = 1.0333, top = 3.0 + 9.5;
    EXPECT_EQ(doc.cell(x0, top, x0 + w, top + 2.8), QString());                       // no asphalt content
    EXPECT_EQ(doc.cell(x0 + 7 * w, top + 2.4, x0 + 8 * w, top + 2.8), QString());     // no theoretical density
    EXPECT_EQ(doc.cell(x0 + 8 * w, top + 2.4, x0 + 9 * w, top + 2.8), QString());     // (not stored)
    EXPECT_EQ(doc.cell(x0 + 9 * w, top + 2.4, x0 + 10 * w, top + 2.8), QStringLiteral("4.10")); // voids still print
    EXPECT_EQ(doc.cell(x0 + 2 * w, top, x0 + 3 * w, top + 0.4), QStringLiteral("12100")); // specimens still print
    EXPECT_EQ(doc.cell(x0 + 12 * w, 3.0 + 6.7, x0 + 13 * w, 3.0 + 7.1), QString());     // readings hidden
    // A missing factor leaves the text up to the equals sign with nothing behind it; no 0 is put
    // in its place.
    EXPECT_TRUE(doc.has(QStringLiteral("力　計　の　係　数（Ｂ）＝")));
    EXPECT_TRUE(doc.has(QStringLiteral("1）設定アスファルト量におけるマーシャル性状値")));
    EXPECT_FALSE(doc.has(QStringLiteral("残留安定度=  ％")));
    EXPECT_EQ(doc.S.fontSize(), 10);
}

// --- the result page: table, charts, ranges ----------------------------------------------------------------------

namespace {

// n contents 4.5, 5.0 … with the chart window's table and ranges: density criterion none, voids "3_5", saturation
// "70_85", stability "4.9_", flow "20_40", S/F empty.
std::unique_ptr<TIPData> resultMix(int n)
{
    // Starts without any listed contents, since this builder writes its own beginning at 4.5
    // instead of 4.0.
    auto d = marshallMix(0);
    auto &Z = d->IMrsZuhyo;
    for (int j = 0; j < n; ++j) {
        const QString as = QString::number(4.5 + 0.5 * j, 'f', 1);
        d->ISinAsRyo.ISaiAsUti[j] = as;
        Z.IMrsZuhyoData[j][0] = as;
        Z.IMrsZuhyoData[j][9] = QStringLiteral("2.3%1").arg(j);
        Z.IMrsZuhyoData[j][10] = QStringLiteral("2.4%1").arg(j);
        // The values move with the content so that criteria can be met at one end and missed at
        // the other: voids fall from 6.0 by 1 per step, saturation rises from 65 by 5, flow from
        // 20 by 1.
        Z.IMrsZuhyoData[j][11] = QString::number(6.0 - j, 'f', 1);
        Z.IMrsZuhyoData[j][13] = QString::number(65.0 + 5 * j, 'f', 1);
        Z.IMrsZuhyoData[j][14] = QStringLiteral("8.%1").arg(j);
        Z.IMrsZuhyoData[j][15] = QStringLiteral("2%1").arg(j);
        Z.IMrsZuhyoData[j][16] = QStringLiteral("3.%1").arg(j);
        // The rows from 9 on serve two purposes. Their leading columns repeat the contents in six
        // rows, while columns 9 to 16 of row 9 + j repeat the values at content j. The uses stay
        // apart as long as n is at most nine.
        for (int p = 0; p < 6; ++p)
            Z.IMrsZuhyoData[9 + p][j] = as;
        for (int c : {9, 11, 13, 14, 15, 16})
            Z.IMrsZuhyoData[9 + j][c] = Z.IMrsZuhyoData[j][c];
    }
    Z.IKijun[0] = QString();
    Z.IKijun[1] = QStringLiteral("3_5");
    Z.IKijun[2] = QStringLiteral("70_85");
    Z.IKijun[3] = QStringLiteral("4.9_");
    Z.IKijun[4] = QStringLiteral("20_40");
    // The first index is the end of the range, 0 lower and 1 upper; the second is the property, in
    // the order of the criteria (1 voids, 2 saturation).
    Z.IRange[0][1] = QStringLiteral("5.50");
    Z.IRange[1][1] = QStringLiteral("6.50");
    Z.IRange[0][2] = QStringLiteral("5.00");
    Z.IRange[1][2] = QStringLiteral("6.00");
    // Lower and upper end of the common range. Their centre, 5.25, is not stored but worked out
    // when printing.
    Z.IKyotsu[0] = QStringLiteral("4.8");
    Z.IKyotsu[1] = QStringLiteral("5.7");
    d->ISitunai.IAsRyo = QStringLiteral("5.3");
    d->IMokuhyoKugekiritu = QStringLiteral("4.0");
    return d;
}

// The filled rectangles of a page, as cm (x1, x2) pairs of those whose top is y.
std::vector<std::pair<double, double>> barsAt(const Doc &doc, double y)
{
    std::vector<std::pair<double, double>> out;
    // The corners of a rectangle may come in any order, so the top is the smaller y and the left
    // end the smaller x. The tolerance of 0.02 cm absorbs rounding to whole drawing units.
    for (const auto &op : doc.ops())
        if (op.kind == platform::PageOp::FillRect && std::abs(std::min(op.y(0), op.y(1)) / 100 - y) < 0.02)
            out.emplace_back(std::min(op.x(0), op.x(1)) / 100, std::max(op.x(0), op.x(1)) / 100);
    return out;
}

int countOps(const Doc &doc, platform::PageOp::Kind kind)
{
    int k = 0;
    for (const auto &op : doc.ops())
        k += op.kind == kind;
    return k;
}

} // namespace

struct KijunCase {
    // The mask sets the decimals: "20_40" with "0" gives 20～40, and "4.9_" with "0.00" gives
    // 4.90以上.
    const char *kijun, *mask, *printed;
};

class KijunTexts : public ::testing::TestWithParam<KijunCase> {};

TEST_P(KijunTexts, CriterionCell)
{
    const auto &c = GetParam();
    EXPECT_EQ(print::MrsKijunText(QString::fromLatin1(c.kijun), QString::fromLatin1(c.mask)),
              QString::fromUtf8(c.printed));
}

// The mask applies to limits around an underscore. A plain "3" is passed through as it is, not as
// 3.0, and an empty criterion or a lone underscore gives "-".
INSTANTIATE_TEST_SUITE_P(Cases, KijunTexts,
                         ::testing::Values(KijunCase{"_3", "0.0", "3.0以下"}, KijunCase{"3_5", "0.0", "3.0～5.0"},
                                           KijunCase{"20_40", "0", "20～40"}, KijunCase{"4.9_", "0.00", "4.90以上"},
                                           KijunCase{"3", "0.0", "3"}, KijunCase{"-", "0.0", "-"},
                                           KijunCase{"", "0.000", "-"}, KijunCase{"_", "0.0", "-"}));

struct OffsetCase {
    const char *name;
    std::vector<double> contents;
    double lo, hi, a, b;
};

class RangeOffsets : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(RangeOffsets, BarEnds)
{
    const auto &c = GetParam();
    // The axis is 6 cm long, with n contents at equal steps of 6 / (n + 1); content number j,
    // counted from 0, stands at (j + 1) steps. Positions between contents are interpolated, so the
    // axis follows the slots and not the true scale.
    const auto [a, b] = print::MrsRangeOffsets(c.contents, c.lo, c.hi, 6.0 / (c.contents.size() + 1));
    // Equal neighbouring contents would divide by zero when interpolating. The result must then
    // still be a finite position that can be drawn.
    EXPECT_TRUE(std::isfinite(a) && std::isfinite(b)) << c.name;
    EXPECT_NEAR(a, c.a, 1e-9) << c.name;
    EXPECT_NEAR(b, c.b, 1e-9) << c.name;
}

// With five contents a step is 1 cm: 4.8 lies 0.3 / 0.5 of the way from 4.5 to 5.0, so 1.6, and
// 5.9 gives 3.8. Equal contents span first to last slot, 1.5 to 4.5. A blank slot counts as 0, so
// 5.0 falls between 0 at 3.0 and 5.5 at 4.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeOffsets,
    ::testing::Values(OffsetCase{"between contents", {4.5, 5.0, 5.5, 6.0, 6.5}, 4.8, 5.9, 1.6, 3.8},
                      OffsetCase{"on contents", {4.5, 5.0, 5.5, 6.0, 6.5}, 5.0, 6.0, 2.0, 4.0},
                      OffsetCase{"upper beyond the last", {4.5, 5.0, 5.5, 6.0, 6.5}, 5.0, 7.0, 2.0, 6.0},
                      OffsetCase{"equal contents", {5.0, 5.0, 5.0}, 4.8, 5.2, 1.5, 4.5},
                      OffsetCase{"blank middle slot", {4.5, 0.0, 5.5}, 5.0, 5.5, 3.0 + 5.0 * 1.5 / 5.5, 4.5}));

TEST(MrsKyotsu, CentreOfTheCommonRange)
{
    EXPECT_EQ(print::MrsKyotsuCenterText(QStringLiteral("4.8"), QStringLiteral("5.7")), QStringLiteral("5.25"));
    // Centres are rounded to two decimals: (4.85 + 5.10) / 2 = 4.975 prints as 4.98.
    EXPECT_EQ(print::MrsKyotsuCenterText(QStringLiteral("4.85"), QStringLiteral("5.10")), QStringLiteral("4.98"));
}

struct KekkaPageCase {
    const char *name;
    int n;
    bool charts;
    // Without charts the ranges move up by 6.6, from 18.5 to 11.9, into the space the charts would
    // have taken.
    double title; // y of the ranges title, offset from Y
};

class KekkaPages : public ::testing::TestWithParam<KekkaPageCase> {};

TEST_P(KekkaPages, TableChartsAndRanges)
{
    const auto &c = GetParam();
    // Both settings change the ranges (open ends, the S/F row), so they are fixed before drawing.
    WriteSettingString(QStringLiteral("MrsKyotsuhaniHyouji"), QStringLiteral("false"));
    WriteSettingString(QStringLiteral("Prn_SbyFGrphHide"), QStringLiteral("false"));
    auto d = resultMix(c.n);
    const double X = 3.0, Y = 2.5;
    Doc doc;
    print::PrintMrs(doc.S, *d, kMrsReportsFont, 3, 4, X, Y);
    EXPECT_TRUE(doc.has(QStringLiteral("3） マーシャル試験結果")));
    EXPECT_TRUE(doc.has(QStringLiteral("表－4  マーシャル試験結果一覧表")));
    // Criteria: voids "3_5", stability "4.9_", flow "20_40", density "-".
    EXPECT_EQ(doc.cell(X + 4, Y + 3.2, X + 6.5, Y + 3.6), QStringLiteral("3.0～5.0"));
    EXPECT_EQ(doc.cell(X + 4, Y + 4.0, X + 6.5, Y + 4.4), QStringLiteral("4.90以上"));
    EXPECT_EQ(doc.cell(X + 4, Y + 4.4, X + 6.5, Y + 4.8), QStringLiteral("20～40"));
    EXPECT_EQ(doc.cell(X + 4, Y + 2.8, X + 6.5, Y + 3.2), QStringLiteral("-"));
    // The n content columns share a fixed width of 8.5 cm, so two contents get 4.25 each and five
    // get 1.7.
    const double w = 8.5 / c.n;
    EXPECT_EQ(doc.cell(X + 6.5 + (c.n - 1) * w, Y + 2.0, X + 6.5 + c.n * w, Y + 2.4),
              d->IMrsZuhyo.IMrsZuhyoData[c.n - 1][0].str());
    EXPECT_EQ(doc.cell(X + 6.5, Y + 2.4, X + 6.5 + w, Y + 2.8), QStringLiteral("2.40"));
    EXPECT_TRUE(doc.has(QStringLiteral("【アスファルト量の共通範囲及び設定アス量】")));
    EXPECT_EQ(doc.cell(X, Y + c.title, X + 18, Y + c.title + 0.4), QStringLiteral("【アスファルト量の共通範囲及び設定アス量】"));
    // The bar chart has rows of 0.7: one for each of the six properties, then the common range at
    // t + 4.2. The small table at its right lists upper limit, lower limit, centre and set content
    // in the same row height.
    const double t = Y + c.title + 1.0; // top of the bar chart
    EXPECT_EQ(doc.cell(X + 14, t + 1.4, X + 16, t + 2.1), QStringLiteral("5.25"));
    EXPECT_EQ(doc.cell(X + 14, t, X + 16, t + 0.7), QStringLiteral("5.7"));
    EXPECT_EQ(doc.cell(X + 14, t + 2.1, X + 16, t + 2.8), QStringLiteral("5.3"));
    EXPECT_EQ(doc.cell(X + 2.5, t + 4.2, X + 4.5, t + 4.9), QStringLiteral("4.8～5.7"));
    EXPECT_EQ(doc.cell(X + 2.5, t + 0.7, X + 4.5, t + 1.4), QStringLiteral("5.50～6.50"));
    // Captions and the target voids line only over charts; nothing lies above the block or over its table.
    EXPECT_EQ(doc.has(QStringLiteral("空隙率(%)")), c.charts) << c.name;
    EXPECT_EQ(doc.has(QStringLiteral("目標空隙率＝4.0％")), c.charts) << c.name;
    EXPECT_GE(lowestY(doc), Y - 0.02) << c.name;
    EXPECT_EQ(doc.cell(X + 1, Y + 5.2, X + 15, Y + 5.9), QString()) << c.name; // the empty last row stays empty
    EXPECT_EQ(countOps(doc, platform::PageOp::Polygon), 0) << c.name; // no open ends without the setting
    // The common range bar: 4.8..5.7 on the contents' line.
    const auto bars = barsAt(doc, t + 4.2);
    // Exactly one bar may stand in the common row, and the element is read just below, so a
    // different count must end the case.
    ASSERT_EQ(bars.size(), 1u) << c.name;
    const double s = 6.0 / (c.n + 1);
    std::vector<double> A;
    for (int j = 0; j < c.n; ++j)
        A.push_back(4.5 + 0.5 * j);
    const auto [a, b] = print::MrsRangeOffsets(A, 4.8, 5.7, s);
    // The ends are clamped to the 6 cm axis. With five contents the bar runs from 1.6 to 3.4; with
    // two, 5.7 lies past the last content 5.0 and the bar must stop within the chart.
    EXPECT_NEAR(bars[0].first, X + 4.5 + std::clamp(a, 0.0, 6.0), 0.02) << c.name;
    EXPECT_NEAR(bars[0].second, X + 4.5 + std::clamp(b, 0.0, 6.0), 0.02) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, KekkaPages,
                         ::testing::Values(KekkaPageCase{"two contents", 2, false, 11.9},
                                           KekkaPageCase{"five contents", 5, true, 18.5}));

TEST(KekkaRanges, OpenEndsAndTheHiddenSbyF)
{
    // Turns on the open ends: a limit is left out on the side where the outermost content already
    // meets all criteria, as the true range may go on beyond the tested contents.
    WriteSettingString(QStringLiteral("MrsKyotsuhaniHyouji"), QStringLiteral("true"));
    WriteSettingString(QStringLiteral("Prn_SbyFGrphHide"), QStringLiteral("true"));
    auto d = resultMix(5);
    auto &Z = d->IMrsZuhyo;
    // Every criterion met at the first content (voids 6.0 → allow to 7, saturation 65 → from 60), not all at the
    // last (flow 24 beyond "20_23").
    Z.IKijun[1] = QStringLiteral("2_7");
    Z.IKijun[2] = QStringLiteral("60_90");
    Z.IKijun[4] = QStringLiteral("20_23");
    Z.IKijun[5] = QStringLiteral("0_1"); // S/F hidden: counts as 0, met at both ends
    // A range is stored for the hidden S/F row as well, so the checks prove that the row is
    // suppressed and not merely without data.
    Z.IRange[0][5] = QStringLiteral("4.6");
    Z.IRange[1][5] = QStringLiteral("6.2");
    Z.IRange[0][0] = QStringLiteral("5.1"); // only a lower limit: no bar, "5.1～　　"
    // The third line has no line break behind it and so counts as unfinished; just the first two
    // may be printed.
    Z.IOACKiji = QStringLiteral("一行目\r\n二行目\r\n残り");
    const double X = 3.0, Y = 2.5;
    Doc doc;
    print::DrawMrsRanges(doc.S, *d, X, Y);
    // Drawn alone, the ranges take the position they have below the charts: title at 18.5, first
    // bar row 1.0 lower.
    const double t = Y + 19.5;
    EXPECT_EQ(doc.cell(X + 2.5, t + 4.2, X + 4.5, t + 4.9), QStringLiteral("　　～5.7"));
    EXPECT_EQ(doc.cell(X + 14, t, X + 16, t + 0.7), QStringLiteral("5.7"));        // upper limit
    // The lower end is open because the first content meets all criteria. With one limit missing
    // there is no centre either, while the upper limit 5.7 stays.
    EXPECT_EQ(doc.cell(X + 14, t + 0.7, X + 16, t + 1.4), QString());              // lower limit open
    EXPECT_EQ(doc.cell(X + 14, t + 1.4, X + 16, t + 2.1), QString());              // no centre
    EXPECT_EQ(doc.cell(X + 2.5, t, X + 4.5, t + 0.7), QStringLiteral("5.1～　　"));
    EXPECT_TRUE(barsAt(doc, t).empty());
    EXPECT_TRUE(barsAt(doc, t + 3.5).empty());                                    // S/F row hidden
    EXPECT_EQ(doc.cell(X + 1, t + 3.5, X + 2.5, t + 4.2), QString());
    EXPECT_EQ(doc.cell(X + 1, t + 2.8, X + 2.5, t + 3.5), QStringLiteral("フロー値"));
    EXPECT_FALSE(doc.has(QStringLiteral("Ｓ／Ｆ")));
    EXPECT_GE(countOps(doc, platform::PageOp::Polygon), 1);
    // Notes: the legend moves up, the two finished lines print, the rest does not.
    EXPECT_EQ(doc.cell(X + 12, Y + 18.2, X + 16.5, Y + 18.6), QStringLiteral("それぞれの基準値を満足する範囲"));
    EXPECT_EQ(doc.cell(X + 11, Y + 22.7, X + 16.3, Y + 23.1), QStringLiteral("一行目"));
    EXPECT_EQ(doc.cell(X + 11, Y + 23.1, X + 16.3, Y + 23.5), QStringLiteral("二行目"));
    EXPECT_FALSE(doc.has(QStringLiteral("残り")));
    WriteSettingString(QStringLiteral("MrsKyotsuhaniHyouji"), QStringLiteral("false"));
    WriteSettingString(QStringLiteral("Prn_SbyFGrphHide"), QStringLiteral("false"));
}

// A value the chart window left blank (the voids and saturation of a content denser than its theoretical density)
// has no point on the page's chart: the saturation curve never drops to 0 there. Nor does a blank count as meeting
// a criterion at the first content (an open end).
TEST(KekkaCharts, BlankValuesHaveNoPoint)
{
    WriteSettingString(QStringLiteral("MrsKyotsuhaniHyouji"), QStringLiteral("true"));
    WriteSettingString(QStringLiteral("Prn_SbyFGrphHide"), QStringLiteral("false"));
    auto d = resultMix(4);
    auto &z = d->IMrsZuhyo.IMrsZuhyoData;
    // Columns 11 and 13 are voids and saturation. Both the measured value and its copy in the rows
    // from 9 on are cleared, since a value left in either place could still put a point on the
    // chart.
    for (int c : {11, 13}) {
        z[0][c].clear();     // measured at 4.5 %
        z[9 + 0][c].clear(); // its curve point
        z[2][c].clear();     // and at 5.5 %
        z[9 + 2][c].clear();
    }
    d->IMrsZuhyo.IKijun[1] = QStringLiteral("_7"); // a blank read as 0 would meet it
    const double X = 3.0, Y = 2.5;
    Doc doc;
    print::PrintMrs(doc.S, *d, kMrsReportsFont, 3, 4, X, Y);
    // The point circles of each chart (5 cm squares from X + 0.5, Y + 6.6, 5.25 cm apart, the second row 6 cm lower).
    const auto circles = [&](int p) {
        // The six charts stand in two rows of three, so the remainder selects the column and the
        // comparison the row. Chart 4, for example, starts at X + 5.75 and Y + 12.6.
        const double x1 = X + 0.5 + 5.25 * (p % 3), y1 = Y + 6.6 + (p < 3 ? 0 : 6);
        std::vector<double> ys;
        for (const auto &op : doc.ops())
            if (op.kind == platform::PageOp::Ellipse) {
                // Half the sum of two opposite corners, converted to cm, is the centre of the
                // circle. This works whichever corner was recorded first.
                const double cx = (op.x(0) + op.x(1)) / 200, cy = (op.y(0) + op.y(1)) / 200;
                if (cx > x1 && cx < x1 + 5 && cy > y1 && cy < y1 + 5)
                    ys.push_back(cy);
            }
        return ys;
    };
    // Voids (1) and saturation (2) lose two of their four points. The other charts must keep all
    // four, so a blank in one property does not remove the content elsewhere.
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(circles(p).size(), p == 1 || p == 2 ? 2u : 4u) << p;
    // The saturation circles stand between 75 and 85 %, none at the foot of the chart where 0 would be.
    for (const double y : circles(2))
        EXPECT_LT(y, Y + 6.6 + 4.0) << y;
    // The voids chart's first value is blank: its range opens to the right (3.0 % at the last content meets
    // "_7"), not to the left.
    int voidsArrows = 0;
    // Top of the voids row, the second of the bar chart. An arrow is assigned to a row by the y of
    // its first point, and exactly one is expected here.
    const double row = Y + 19.5 + 0.7;
    for (const auto &op : doc.ops())
        if (op.kind == platform::PageOp::Polygon && std::abs(op.y(0) / 100 - row) < 0.01)
            ++voidsArrows;
    EXPECT_EQ(voidsArrows, 1);
    WriteSettingString(QStringLiteral("MrsKyotsuhaniHyouji"), QStringLiteral("false"));
}

// Ranges an older record stored where there was none (0.00 to 0.00 for a property whose curve never met its band,
// a common range whose lower end lies above its upper end) print neither a bar nor a range text nor a centre.
TEST(KekkaRanges, NoRangeTextWhereThereIsNoRange)
{
    WriteSettingString(QStringLiteral("MrsKyotsuhaniHyouji"), QStringLiteral("false"));
    WriteSettingString(QStringLiteral("Prn_SbyFGrphHide"), QStringLiteral("false"));
    auto d = resultMix(5);
    auto &Z = d->IMrsZuhyo;
    // Property 3 is stability. Two zeros mean that no range was found, and printing them would
    // give 0.00～0.00.
    Z.IRange[0][3] = QStringLiteral("0.00");
    Z.IRange[1][3] = QStringLiteral("0.00");
    // The lower end 5.39 lies above the upper end 5.10, so nothing satisfies all criteria; upper
    // limit, lower limit and centre must all stay empty.
    Z.IKyotsu[0] = QStringLiteral("5.39");
    Z.IKyotsu[1] = QStringLiteral("5.10");
    const double X = 3.0, Y = 2.5;
    Doc doc;
    print::DrawMrsRanges(doc.S, *d, X, Y);
    const double t = Y + 19.5;
    EXPECT_EQ(doc.cell(X + 2.5, t + 2.1, X + 4.5, t + 2.8), QString()); // stability
    EXPECT_TRUE(barsAt(doc, t + 2.1).empty());
    EXPECT_EQ(doc.cell(X + 2.5, t + 4.2, X + 4.5, t + 4.9), QString()); // common range
    EXPECT_TRUE(barsAt(doc, t + 4.2).empty());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(doc.cell(X + 14, t + 0.7 * k, X + 16, t + 0.7 * (k + 1)), QString()) << k;
    // The counter-check: a valid range on the same page still prints, so the empty cells above
    // come from their own values.
    EXPECT_EQ(doc.cell(X + 2.5, t + 0.7, X + 4.5, t + 1.4), QStringLiteral("5.50～6.50")); // a range stays
}

// Ranges a record stored over contents that do not rise (a file of an earlier version) print neither a bar nor a
// range text nor a centre: the charts above draw no points for them. The common range's row says why.
TEST(KekkaRanges, NoRangeOverContentsThatDoNotRise)
{
    WriteSettingString(QStringLiteral("MrsKyotsuhaniHyouji"), QStringLiteral("false"));
    WriteSettingString(QStringLiteral("Prn_SbyFGrphHide"), QStringLiteral("false"));
    // The rising order runs as a control with the same ranges, so the order of the contents alone
    // decides whether they are printed.
    for (const bool rising : {true, false}) {
        auto d = resultMix(3);
        // The charts' contents: 4.5 / 5.0 / 5.5, or 4.5 / 5.5 / 5.0.
        if (!rising)
            std::swap(d->IMrsZuhyo.IMrsZuhyoData[1][0], d->IMrsZuhyo.IMrsZuhyoData[2][0]);
        const double X = 3.0, Y = 2.5;
        Doc doc;
        print::DrawMrsRanges(doc.S, *d, X, Y);
        const double t = Y + 19.5;
        EXPECT_EQ(doc.cell(X + 2.5, t + 0.7, X + 4.5, t + 1.4), rising ? QStringLiteral("5.50～6.50") : QString());
        EXPECT_EQ(barsAt(doc, t + 0.7).empty(), !rising);
        EXPECT_EQ(doc.cell(X + 2.5, t + 4.2, X + 4.5, t + 4.9), rising ? QStringLiteral("4.8～5.7") : QString());
        EXPECT_EQ(doc.cell(X + 14, t + 1.4, X + 16, t + 2.1).isEmpty(), !rising); // the centre
        // The message appears just when the order is wrong. It tells the reader why the row is
        // empty, which otherwise looks the same as having no common range.
        EXPECT_EQ(doc.has(QStringLiteral("アスファルト量が小さい順でないため範囲なし")), !rising);
    }
}

TEST(KekkaRanges, LegendStaysBesideTheTableWithoutNotesAndClearOfItWithNotes)
{
    const double X = 3.0, Y = 2.5;
    // The legend boxes: filled rectangles at x 11..11.5, as (top, bottom) in cm from Y.
    auto legendBoxes = [&](const Doc &doc) {
        std::vector<std::pair<double, double>> out;
        // Boxes are recognised by their left edge, 11 cm from the origin; the bars lie on the axis
        // between 4.5 and 10.5 and are not picked up.
        for (const auto &op : doc.ops())
            if (op.kind == platform::PageOp::FillRect && std::abs(std::min(op.x(0), op.x(1)) / 100 - (X + 11)) < 0.01)
                out.emplace_back(std::min(op.y(0), op.y(1)) / 100 - Y, std::max(op.y(0), op.y(1)) / 100 - Y);
        return out;
    };
    // The deciding point is whether the note has printable text. Line feeds, empty lines and a
    // full-width blank count as no note, so the legend keeps its place beside the table.
    const struct {
        const char *name;
        QString note;
        bool notes;
    } cases[] = {
        {"empty", QString(), false},
        {"a line feed only", QStringLiteral("\n"), false},
        {"blank lines", QStringLiteral("\r\n　\n"), false},
        {"one line", QStringLiteral("一行目\n"), true},
    };
    for (const auto &c : cases) {
        auto d = resultMix(5);
        d->IMrsZuhyo.IOACKiji = c.note;
        Doc doc;
        print::DrawMrsRanges(doc.S, *d, X, Y);
        const auto boxes = legendBoxes(doc);
        // One box for the single criteria and one for the common range, in drawing order; the
        // checks below index both.
        ASSERT_EQ(boxes.size(), 2u) << c.name;
        if (!c.notes) {
            EXPECT_NEAR(boxes[0].first, 22.65, 0.02) << c.name;
            EXPECT_NEAR(boxes[1].first, 23.5, 0.02) << c.name;
            EXPECT_EQ(doc.cell(X + 12, Y + 22.7, X + 16.5, Y + 23.1), QStringLiteral("それぞれの基準値を満足する範囲"))
                << c.name;
            // The remaining checks apply to notes that print. Those take the place at 22.7 where
            // the legend's first label stands otherwise, which is why the legend has to move up.
            continue;
        }
        EXPECT_NEAR(boxes[0].first, 18.15, 0.02);
        EXPECT_NEAR(boxes[0].second, 18.65, 0.02);
        EXPECT_NEAR(boxes[1].first, 18.8, 0.02);
        EXPECT_NEAR(boxes[1].second, 19.3, 0.02);
        // The common range table begins at 19.5: the second box and its label keep clear of it.
        EXPECT_LT(boxes[1].second, 19.5 - 0.1);
        EXPECT_EQ(doc.cell(X + 12, Y + 18.85, X + 16.5, Y + 19.25), QStringLiteral("すべてを満足する範囲"));
        EXPECT_EQ(doc.cell(X + 11, Y + 22.7, X + 16.3, Y + 23.1), QStringLiteral("一行目"));
    }
}

// --- registration and the whole pages ----------------------------------------------------------------------------

class MrsReportsPages : public ::testing::Test {
protected:
    // Points the program at the test data folder before the report routines are used.
    void SetUp() override { testenv::useDataFolder(); }
    void TearDown() override
    {
        // Routines and window callbacks are kept globally. Both tables are emptied so that other
        // tests do not find them registered.
        print::ClearReportRoutines();
        print::MrsReportBlocks() = {};
    }
};

TEST_F(MrsReportsPages, RegisteredBlocksDrawTheFixturePagesAndWritePdf)
{
    print::RegisterMrsReports();
    // The calls below depend on these entries; the assertions end the test at once if registration
    // left one of them empty.
    ASSERT_TRUE(print::HasReportRoutine(print::ReportRoutine::MrsItiran2));
    ASSERT_TRUE(print::MrsReportBlocks().PrintMrsItiran2);
    ASSERT_TRUE(print::MrsReportBlocks().PrintPlntMrs2);
    auto d = marshallMix(8);
    // The window callbacks take no mix as an argument and read this shared record, whereas the
    // report routines receive theirs through the context.
    PrintHaigoritu().PData = *d;
    platform::TplPrev PL;
    PL.BeginDoc();
    // The origin is global too and is set before the first page, since centimetre positions are
    // converted relative to it.
    print::CmOriginX = 2.5;
    print::CmOriginY = 2.0;
    print::DocumentSurface S(PL);
    const print::PrintContext ctx{*d, kMrsReportsFont, 1.0};
    print::ReportCall call;
    EXPECT_TRUE(print::CallReportRoutine(print::ReportRoutine::MrsItiran2, S, ctx, call));
    PL.NewPage();
    // The mix has 8 contents, so the list needs a second page with mode 1 for groups six to eight.
    call.Mode = 1;
    EXPECT_TRUE(print::CallReportRoutine(print::ReportRoutine::MrsItiran2, S, ctx, call));
    PL.NewPage();
    PL.SetFontName(kMrsReportsFont);
    print::MrsReportBlocks().PrintPlntMrs2(PL, 1, 1, 3.0, 3.0, kMrsReportsFont);
    // The report's two property blocks on one page, as the document places them.
    PL.NewPage();
    d->IMrsseijo.Situnai[10] = QStringLiteral("91.2");
    d->IMrsseijo.Plant[10] = QStringLiteral("88.5");
    // Resets the call so that the mode of the continuation page is not passed on to the blocks
    // that follow.
    call = {};
    call.N1 = 3;
    call.N2 = 4;
    call.X = 3.0;
    // The block with its residual stability line is 14.2 high, so from 0.5 it ends at 14.7,
    // exactly where the second block is placed.
    call.Y = 0.5;
    EXPECT_TRUE(print::CallReportRoutine(print::ReportRoutine::SetteiAsMrs2, S, ctx, call));
    call.Y = 14.7;
    EXPECT_TRUE(print::CallReportRoutine(print::ReportRoutine::MrsSeijo, S, ctx, call));
    PL.NewPage();
    EXPECT_TRUE(print::CallReportRoutine(print::ReportRoutine::PlntMrs, S, ctx, call));
    // The result page from the report and from the chart window.
    PL.NewPage();
    {
        auto r = resultMix(5);
        // A context of its own, because the result page needs the chart window's table and ranges,
        // which the mix used so far does not fill.
        const print::PrintContext rc{*r, kMrsReportsFont, 1.0};
        call = {};
        call.N1 = 2;
        call.N2 = 3;
        call.X = 3.0;
        call.Y = 2.5;
        EXPECT_TRUE(print::CallReportRoutine(print::ReportRoutine::Mrs, S, rc, call));
        ASSERT_TRUE(print::MrsReportBlocks().PrintMrs);
    }
    // The set-content page of the Marshall window.
    PL.NewPage();
    // Set in the shared record, not in the local mix, as the callback below reads from there; the
    // last page must then show the caliper heads.
    PrintHaigoritu().PData.IMrs.IKyoSitaiPrint = true;
    ASSERT_TRUE(print::MrsReportBlocks().PrintSetteiAsMrs2);
    print::MrsReportBlocks().PrintSetteiAsMrs2(PL, 1, 1, 1, 3.0, 3.0);
    PL.EndDoc();
    // Two list pages, the plant sheet from the window, the page with two blocks, the plant sheet
    // from the report, the result page and the set-content page make 7. The page indexes below
    // count from 0 in this order.
    ASSERT_EQ(PL.PageCount(), 7);
    EXPECT_PAGES_READ_RIGHT(PL.Document());
    // Collects the texts of one page, so that each sheet is looked for on its own page and not
    // just somewhere in the document.
    auto textsOf = [&](int page) {
        QStringList texts;
        for (const auto &op : PL.Document().pages[size_t(page)].ops)
            texts << op.text;
        return texts;
    };
    EXPECT_TRUE(textsOf(2).contains(QStringLiteral("標準")));
    EXPECT_TRUE(textsOf(3).contains(QStringLiteral("3）設定アスファルト量におけるマーシャル性状値")));
    EXPECT_TRUE(textsOf(3).contains(QStringLiteral("3）試験練り混合物のマーシャル性状値")));
    EXPECT_TRUE(textsOf(4).contains(QStringLiteral("マーシャル安定度試験")));
    EXPECT_TRUE(textsOf(5).contains(QStringLiteral("【アスファルト量の共通範囲及び設定アス量】")));
    EXPECT_TRUE(textsOf(6).contains(QStringLiteral("ノギス法")));
    EXPECT_TRUE(textsOf(6).contains(QStringLiteral("1）設定アスファルト量におけるマーシャル性状値")));
    QTemporaryDir tmp;
    // When this variable names a folder, the PDF is written there and can be looked at after the
    // run. Otherwise it goes to the temporary folder, which is deleted with tmp at the end of the
    // test.
    QString dir = qEnvironmentVariable("KOBRANT_MRSREPORTS_PDF_DIR");
    if (dir.isEmpty())
        dir = tmp.path();
    const QString file = QDir(dir).filePath(QStringLiteral("marshall.pdf"));
    ASSERT_TRUE(PL.SaveToPdf(file));
    // A lower bound on the size catches a file that was created without the content of its pages.
    EXPECT_GT(QFileInfo(file).size(), 10000);
}
