// The Marshall property tables, their blocks at the set asphalt content and of the plant trial mix, and the plant
// trial-mix sheets as the report build on the preview control draws them: read off recorded operations in page
// centimetres, and a fixture mix's blocks and both sheets on FormPrev exported to PDF.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QProcess>
#include <functional>

#include "MixReportsFixture.h"
#include "RecordingSurface.h"
#include "core/FullWidth.h"
#include "core/SettingsStore.h"
#include "print/draw/CvDraw.h"
#include "print/frame/PageFrame.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/ReportSequencer.h"
#include "print/frame/TFormPrint.h"
#include "print/marshall/MrsReportsRegistration.h"
#include "print/marshall/MrsSeijoBlocks.h"
#include "print/marshall/PlntMrsSheet.h"
#include "print/mixreports/MixReportsRegistration.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TPrevX.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/PreviewPages.h"
#include "support/SettingsInput.h"
#include "support/TestEnvironment.h"
#include "support/PageCheck.h"

using namespace print;
using printtest::RecordingSurface;
using printtest::SurfaceOp;

namespace {

using testenv::setSetting;

// The font name is spelt with full-width letters and a full-width space. The same constant goes to
// the blocks and both sheets, except in the last test, which draws with the form's own font.
const QString kSecondMrsTablesFont = QStringLiteral("ＭＳ ゴシック");

// Laboratory tests 9, 10 and plant tests 11, 12 of six specimens each; specimen s of test i shows "i-s" style
// values so that a cell tells which test and specimen it came from.
std::unique_ptr<TIPData> secondMrsTablesMarshallMix(bool recycled = false)
{
    auto d = recycled ? mixtest::recycledMix() : mixtest::newMaterialMix();
    auto &M = d->IMrs;
    // The density and ring factors are stored in half-width digits here, while the frame tests
    // look for them in the notes after HanToZenText has widened them.
    M.IAsHijyu = QStringLiteral("1.03");
    // The two factors differ so that a block reading the wrong one shows up: the laboratory blocks
    // are expected to print entry 0, the plant block entry 1.
    M.IRikikei[0] = QStringLiteral("0.0245");
    M.IRikikei[1] = QStringLiteral("0.0250");
    for (int i = 9; i <= 12; ++i) {
        auto &g = M.IMrsData[i];
        // Averages carry the test number but no specimen digit, so they stay different texts from
        // the specimen cells: the content of test 11 is "5.11", while value 5 of its specimen 1 is
        // "5.111".
        g.IAsRyo = QStringLiteral("5.%1").arg(i);
        // Specimens are stored from index 0 but numbered from 1 in the text: index 4 of test 9
        // holds "0.95" as value 0, which is what val(0, 9, 5) builds.
        for (int s = 0; s < 6; ++s)
            for (int v = 0; v < 13; ++v)
                g.IKyoSitaiData[s][v] = QStringLiteral("%1.%2%3").arg(v).arg(i).arg(s + 1);
        g.IJituMituHeikin = QStringLiteral("2.3%1").arg(i);
        g.IRironMitudo = QStringLiteral("2.4%1").arg(i);
        g.IAsYosekiRitu = QStringLiteral("13.%1").arg(i);
        g.IKugekiritu = QStringLiteral("4.%1").arg(i);
        g.IKotuKangeki = QStringLiteral("17.%1").arg(i);
        g.IHowado = QStringLiteral("76.%1").arg(i);
        g.IAnteidoHeikin = QStringLiteral("9.%1").arg(i);
        g.IFllowHeikin = QStringLiteral("3%1").arg(i);
        g.IKyoJitumituHeikin = QStringLiteral("2.2%1").arg(i);
    }
    // Entry 10 is the residual stability. The laboratory and plant figures differ so that the
    // tests can tell which of the two a block printed.
    d->IMrsseijo.Situnai[10] = QStringLiteral("88.1");
    d->IMrsseijo.Plant[10] = QStringLiteral("91.2");
    // Shown by default here; the test for the hidden line switches the flag on for itself.
    d->IZanryuAnteidoHide = false;
    return d;
}

// Value v of specimen s (1..6) of test i as the fixture stores it.
QString val(int v, int i, int s) { return QStringLiteral("%1.%2%3").arg(v).arg(i).arg(s); }

// Failure traces print these as numbers: 0 is SetteiAs, 1 is SetteiAs2 and 2 is Seijo.
enum class Block { SetteiAs, SetteiAs2, Seijo };

// Draws one block on a fresh surface, with its left at 3.0 and its top at Y, and hands back the
// recording. Frame rules still begin at 2.5, half a centimetre left of the x passed in.
RecordingSurface drawBlock(const TIPData &D, Block b, double Y = 3.0)
{
    RecordingSurface S;
    // A size other than 10, because the block test expects the surface to be at 10 afterwards and
    // that must come from the block, not from this setup.
    S.setFontSize(8);
    switch (b) {
    case Block::SetteiAs:
        PrintSetteiAsMrs(S, D, kSecondMrsTablesFont, 1, 2, 3.0, Y);
        break;
    case Block::SetteiAs2:
        PrintSetteiAsMrs2(S, D, kSecondMrsTablesFont, 1, 2, 3.0, Y);
        break;
    case Block::Seijo:
        PrintMrsSeijo(S, D, kSecondMrsTablesFont, 1, 2, 3.0, Y);
        break;
    }
    return S;
}

// True if a rule was recorded with exactly these end points, within 0.002 cm. Direction counts: a
// rule drawn from right to left is not found when asked for from left to right, nor is a longer
// rule that merely covers the stretch.
bool hasLine(const RecordingSurface &S, double x1, double y1, double x2, double y2)
{
    for (const auto &op : S.ops)
        if (op.kind == SurfaceOp::Line && std::abs(op.x1 - x1) < 0.002 && std::abs(op.y1 - y1) < 0.002 &&
            std::abs(op.x2 - x2) < 0.002 && std::abs(op.y2 - y2) < 0.002)
            return true;
    return false;
}

// The largest x (or y) a rule reaches.
double lineExtent(const RecordingSurface &S, bool vertical)
{
    // Starting from 0 means a recording without rules gives 0, so the extent checks fail instead
    // of passing on an empty drawing. The casts below give std::max one common type.
    double r = 0;
    for (const auto &op : S.ops)
        if (op.kind == SurfaceOp::Line)
            r = std::max({r, double(vertical ? op.y1 : op.x1), double(vertical ? op.y2 : op.x2)});
    return r;
}

double rightmost(const RecordingSurface &S) { return lineExtent(S, false); }
// Page y grows downwards, so the largest y is the lowest rule.
double secondMrsTablesLowestLine(const RecordingSurface &S) { return lineExtent(S, true); }

} // namespace

// --- the table frames -------------------------------------------------------------------------------------------

struct FrameCase {
    Block block;
    // Goes into IKyoSitaiPrint and picks between the fifteen-column and the nineteen-column
    // layout.
    bool caliperColumns;
    double bottom;   // from Y
    // Measured from the left of the page, unlike bottom, which is added to Y.
    double right;
    double labelEdge; // the rule closing the test-number column
    int columns;
    // Half-width as in the fixture; the test widens it before looking for the note.
    const char *ringFactor;
};

TEST(SecondMrsFrames, LayoutsBottomsEdgesAndRingFactor)
{
    // The bottoms follow from the row count: the heads take 6.7, then come two groups of 0.4 cm
    // rows. Five specimens and an average make 2.4 a group, so 6.7 + 4.8 = 11.5; six specimens
    // make 2.8, so 6.7 + 5.6 = 12.3.
    const FrameCase cases[] = {
        {Block::SetteiAs, false, 11.5, 19.5, 4.0, 15, "0.0245"},
        {Block::SetteiAs2, false, 12.3, 19.5, 4.0, 15, "0.0245"},
        {Block::SetteiAs2, true, 12.3, 20.5, 3.4, 19, "0.0245"},
        {Block::Seijo, false, 12.3, 19.5, 4.0, 15, "0.0250"},
        {Block::Seijo, true, 12.3, 20.5, 3.4, 19, "0.0250"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.block) << " caliper " << c.caliperColumns);
        auto d = secondMrsTablesMarshallMix();
        d->IMrs.IKyoSitaiPrint = c.caliperColumns;
        d->ISByFPrev = true; // the control has no S/F column whatever the record says
        const double Y = 3.0, B = Y + c.bottom;
        const RecordingSurface S = drawBlock(*d, c.block, Y);
        EXPECT_NEAR(rightmost(S), c.right, 0.002);
        EXPECT_NEAR(secondMrsTablesLowestLine(S), B, 0.002);
        EXPECT_TRUE(hasLine(S, 2.5, B, c.right, B));
        EXPECT_TRUE(hasLine(S, c.labelEdge, Y + 1.2, c.labelEdge, B));
        // The column numbers identify the layout: ⑲ may appear only when there are nineteen
        // columns, while ⑮ is expected once in both layouts.
        EXPECT_EQ(S.texts(QStringLiteral("⑲")).size(), c.columns == 19 ? 1u : 0u);
        EXPECT_EQ(S.texts(QStringLiteral("⑮")).size(), 1u);
        EXPECT_EQ(S.texts(QStringLiteral("フロ｜値")).size(), 1u);
        EXPECT_EQ(S.texts(QStringLiteral("ノギス法")).size(), c.columns == 19 ? 1u : 0u);
        if (c.columns == 19) {
            EXPECT_NEAR(S.text(QStringLiteral("ノギス法"))->x1, 16.9, 0.002);
            // ⑰ takes the raised 2 of an area, ⑲ the 3 over the whole of "g/cm".
            EXPECT_EQ(S.textsIn(17.8, Y + 5.1, 18.7, Y + 5.5), QStringList{QStringLiteral("2")});
        }
        // The notes start 0.4 below the table; the residual stability formula ends 2.2 below it.
        const SurfaceOp *note = S.text(QStringLiteral("備　考"));
        // Stops this test before the pointer is used; a missing text comes back as null.
        ASSERT_NE(note, nullptr);
        EXPECT_NEAR(note->y1, B + 0.4, 0.002);
        const QString ring = QStringLiteral("力　計　の　係　数（Ｂ）＝") + HanToZenText(QString::fromLatin1(c.ringFactor));
        ASSERT_NE(S.text(ring), nullptr);
        // The ring factor note hangs off the table's bottom B, not off Y, so it moves down with
        // the taller six-specimen layout.
        EXPECT_NEAR(S.text(ring)->y1, B + 1.4, 0.002);
        const auto formula = S.texts(QStringLiteral("残 留 安 定 度 ＝ (60℃､48時間水浸後の安定度(kN)／安定度(kN))×100"));
        ASSERT_EQ(formula.size(), 1u);
        EXPECT_NEAR(formula.front()->y2, B + 2.2, 0.002);
        // The block rules: dotted rows from column ② and a solid rule over the averages across the table.
        const double h = c.bottom == 11.5 ? 2.4 : 2.8, colTwo = c.columns == 19 ? 4.3 : 5.0333;
        // The first dotted rule lies one 0.4 row below the group's top at Y + 6.7. Column ② starts
        // one column width after the label edge in the standard layout: 4.0 + 1.0333 = 5.0333.
        EXPECT_TRUE(hasLine(S, colTwo, Y + 7.1, c.right, Y + 7.1));
        EXPECT_TRUE(hasLine(S, 2.5, Y + 6.7 + h - 0.4, c.right, Y + 6.7 + h - 0.4));
    }
}

struct HeadCase {
    // The caliper method is a separate switch from the caliper columns: it changes the heads and
    // formulas of the fifteen-column table without widening it.
    bool nogisu;
    const char *saiyo;
    bool recycled;
    const char *four, *five, *six;
    bool areaFormula;
    const char *one;
    const char *densityNote;
};

TEST(SecondMrsFrames, ColumnHeadsBySettingCaliperMethodAndRecycling)
{
    // The setting is compared with regard to case: "true" turns 表乾質量 into 絶乾質量, while "True" gives
    // the same heads as an empty setting. With the caliper method on, the caliper heads win even
    // though the setting is "true".
    const HeadCase cases[] = {
        {false, "", false, "水中質量", "表乾質量", "⑤－④", false, "アスファルト量", "アスファルトの密度（Ａ）＝"},
        {false, "true", false, "水中質量", "絶乾質量", "⑤－④", false, "アスファルト量", "アスファルトの密度（Ａ）＝"},
        {false, "True", false, "水中質量", "表乾質量", "⑤－④", false, "アスファルト量", "アスファルトの密度（Ａ）＝"},
        {true, "true", false, "供試体直径", "供試体断面積", "②×⑤", true, "アスファルト量", "アスファルトの密度（Ａ）＝"},
        {false, "", true, "水中質量", "表乾質量", "⑤－④", false, "再生アス量", "再生アスファルトの密度（Ａ）＝"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.nogisu << " '" << c.saiyo << "' " << c.recycled);
        setSetting("PMA_SaiyoMitudo", c.saiyo);
        auto d = secondMrsTablesMarshallMix(c.recycled);
        d->IMrs.INogisu = c.nogisu;
        // Keeps the table at fifteen columns, which the column width below relies on.
        d->IMrs.IKyoSitaiPrint = false;
        const RecordingSurface S = drawBlock(*d, Block::SetteiAs2);
        // Fifteen columns share the 15.5 cm between the label edge at 4.0 and the right edge at
        // 19.5, so one is 1.0333 wide.
        const double Y = 3.0, w = 1.0333;
        // Collects the head of column k, counted from 1, and joins its pieces in the order textsIn
        // returns them, since a head may be recorded as several texts. Column 4 covers x from
        // about 7.1 to 8.13.
        auto head = [&](int k) { return S.textsIn(4 + w * (k - 1), Y + 2.5, 4 + w * k, Y + 4.9).join(QString()); };
        EXPECT_EQ(head(1), QString::fromUtf8(c.one));
        EXPECT_EQ(head(4), QString::fromUtf8(c.four));
        EXPECT_EQ(head(5), QString::fromUtf8(c.five));
        // The unit sits in its own strip below the head. The whole list is compared, so a second
        // text straying into the strip fails too.
        EXPECT_EQ(S.textsIn(4 + 3 * w, Y + 5.1, 4 + 4 * w, Y + 5.9), QStringList{c.nogisu ? "cm" : "g"});
        const SurfaceOp *six = S.text(QString::fromUtf8(c.six));
        ASSERT_NE(six, nullptr);
        // "⑤－④" at the caller's font in the standard layout, "②×⑤" at 7 points.
        EXPECT_EQ(six->size, c.nogisu ? 7 : 10);
        EXPECT_EQ(S.texts(QStringLiteral("xπ")).size(), c.areaFormula ? 1u : 0u);
        if (c.areaFormula) {
            EXPECT_EQ(S.text(QStringLiteral("xπ"))->mode, 2);
        }
        // Label and widened density must be one single recorded text; the same words split over
        // two operations would not count.
        bool note = false;
        for (const auto &op : S.ops)
            note |= op.kind == SurfaceOp::Text && op.text == QString::fromUtf8(c.densityNote) + HanToZenText("1.03");
        EXPECT_TRUE(note);
    }
    // The setting outlives the test, so it is emptied again for the tests that follow.
    setSetting("PMA_SaiyoMitudo", "");
}

// --- the property blocks ----------------------------------------------------------------------------------------

struct BlockCase {
    Block block;
    bool caliperColumns;
    int specimens;      // rows printed a group
    double valueSize;   // of the specimen cells
    double asRyoTop;    // of the standard group's asphalt content, from the group's top
    const char *zanryu; // the residual stability shown
};

TEST(SecondMrsBlocks, SpecimensFontsAsphaltContentAndResidualStability)
{
    // SetteiAs is the one block that prints five specimens a group. Value sizes drop by one point
    // in the caliper layout to fit its nineteen columns: 9 to 8 for SetteiAs2, 10 to 9 for Seijo.
    const BlockCase cases[] = {
        {Block::SetteiAs, false, 5, 9, 0.8, "88.1"},  {Block::SetteiAs2, false, 6, 9, 1.2, "88.1"},
        {Block::SetteiAs2, true, 6, 8, 1.2, "88.1"},  {Block::Seijo, false, 6, 10, 0.8, "91.2"},
        {Block::Seijo, true, 6, 9, 0.8, "91.2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.block) << " caliper " << c.caliperColumns);
        auto d = secondMrsTablesMarshallMix();
        d->IMrs.IKyoSitaiPrint = c.caliperColumns;
        // The standard test comes first in each pair and the water-immersion test is the next
        // index: 9 and 10 for the laboratory, 11 and 12 for the plant.
        const int first = c.block == Block::Seijo ? 11 : 9;
        const RecordingSurface S = drawBlock(*d, c.block);
        const double T = 3.0 + 6.7;
        // The thickness of specimen 5 and 6 of the standard test.
        const SurfaceOp *fifth = S.text(val(0, first, 5));
        ASSERT_NE(fifth, nullptr);
        EXPECT_EQ(fifth->size, c.valueSize);
        // Specimen 5 has four rows of 0.4 above it in its group, hence 1.6.
        EXPECT_NEAR(fifth->y1, T + 1.6, 0.002);
        // The fixture holds a sixth specimen for all four tests, so its absence in SetteiAs comes
        // from the block and not from missing data.
        EXPECT_EQ(S.texts(val(0, first, 6)).size(), c.specimens == 6 ? 1u : 0u);
        // The caliper columns only in the wide layout.
        EXPECT_EQ(S.texts(val(9, first, 1)).size(), c.caliperColumns ? 1u : 0u);
        const SurfaceOp *asRyo = S.text(QStringLiteral("5.%1").arg(first));
        ASSERT_NE(asRyo, nullptr);
        EXPECT_NEAR(asRyo->y1, T + c.asRyoTop, 0.002);
        EXPECT_NEAR(asRyo->x1, c.caliperColumns ? 3.4 : 4.0, 0.002);
        // The labels over the last rows of specimens of their group, the water-immersion one at the laboratory
        // blocks' value size.
        const double h = 0.4 * (c.specimens + 1);
        const SurfaceOp *hyojun = S.text(QStringLiteral("標　準"));
        const SurfaceOp *suisin = S.text(QStringLiteral("水　浸"));
        ASSERT_TRUE(hyojun && suisin);
        // With five specimens h is 2.4 and the label starts at the group's top; with six h is 2.8
        // and it starts one row lower, at T + 0.4.
        EXPECT_NEAR(hyojun->y1, T + h - 2.4, 0.002);
        // The water label ends one row above the table's bottom, leaving the average row free: 9.7
        // + 4.8 - 0.4 = 14.1 with five specimens.
        EXPECT_NEAR(suisin->y2, T + 2 * h - 0.4, 0.002);
        EXPECT_EQ(hyojun->vertical, 1);
        EXPECT_EQ(hyojun->size, 10);
        // In the wide plant block the label stays at 10 although the specimen cells shrink to 9.
        EXPECT_EQ(suisin->size, c.block == Block::Seijo ? 10 : c.valueSize);
        // The block leaves size 10 on the surface, which is what anything drawn after it starts
        // from.
        EXPECT_EQ(S.fontSize(), 10);
        EXPECT_EQ(S.texts(QStringLiteral("残留安定度= %1 ％").arg(QString::fromLatin1(c.zanryu))).size(), 1u);
    }
}

TEST(SecondMrsBlocks, EmptyDensityHidesContentAndTheoryAndResidualCanBeHidden)
{
    for (const Block b : {Block::SetteiAs, Block::SetteiAs2, Block::Seijo}) {
        SCOPED_TRACE(int(b));
        const int first = b == Block::Seijo ? 11 : 9;
        auto d = secondMrsTablesMarshallMix();
        // An empty average density of the standard test should suppress that test's asphalt
        // content and theoretical density, and nothing of the water-immersion test at first + 1.
        d->IMrs.IMrsData[first].IJituMituHeikin = QString();
        RecordingSurface S = drawBlock(*d, b);
        EXPECT_EQ(S.text(QStringLiteral("5.%1").arg(first)), nullptr);
        EXPECT_EQ(S.text(QStringLiteral("2.4%1").arg(first)), nullptr);
        EXPECT_NE(S.text(QStringLiteral("4.%1").arg(first)), nullptr); // the other averages still print
        EXPECT_NE(S.text(QStringLiteral("5.%1").arg(first + 1)), nullptr);
        EXPECT_NE(S.text(QStringLiteral("2.4%1").arg(first + 1)), nullptr);

        d = secondMrsTablesMarshallMix();
        d->IZanryuAnteidoHide = true;
        S = drawBlock(*d, b);
        // The area spans the whole table and its notes. Searching for the single character 残
        // catches both the result line and the spaced-out formula in the notes, so hiding must
        // remove both.
        EXPECT_TRUE(S.textsIn(2.5, 0, 21, 30).filter(QStringLiteral("残")).isEmpty());
        d = secondMrsTablesMarshallMix();
        // A blank and a null string both have to count as no value. The laboratory blocks meet the
        // blank one, the plant block the null one.
        d->IMrsseijo.Situnai[10] = QStringLiteral(" ");
        d->IMrsseijo.Plant[10] = QString();
        S = drawBlock(*d, b);
        EXPECT_TRUE(S.textsIn(2.5, 0, 21, 30).filter(QStringLiteral("残")).isEmpty());
    }
}

// --- the plant trial-mix sheets ---------------------------------------------------------------------------------

enum class Sheet { Plnt2, Plnt2Wide, PlntOlder };

// Draws one sheet at its fixed place on the page. For the newer sheet the choice of Sheet decides
// the column layout and overrides the record's flag; the older sheet receives the record as the
// caller left it.
RecordingSurface drawSheet(const TIPData &D, Sheet s)
{
    RecordingSurface S;
    if (s == Sheet::PlntOlder) {
        PrintPlntMrs(S, D, kSecondMrsTablesFont);
    } else {
        // A copy, because the flag has to be set and the caller's mix is const.
        TIPData wide = D;
        wide.IMrs.IKyoSitaiPrint = s == Sheet::Plnt2Wide;
        PrintPlntMrs2(S, wide, kSecondMrsTablesFont, kSecondMrsTablesFont);
    }
    return S;
}

struct SheetCase {
    Sheet sheet;
    bool standard, water; // which tests carry a theoretical density
    // Measured from the top of the page, as the sheets take no Y.
    double bottom;
    // In drawing order, since the lists are compared element by element.
    QStringList labels;
    bool valuesOfWater; // the one band shows the water-immersion test
};

TEST(SecondMrsSheets, BandsByTheoreticalDensity)
{
    // The bands start at 13.0 and are 2.8 high on the newer sheet, 2.4 on the older. Two bands
    // therefore end at 18.6 or 17.8 and one at 15.8 or 15.4. When neither test has a theoretical
    // density both bands are drawn, just as when both have one.
    const SheetCase cases[] = {
        {Sheet::Plnt2, true, true, 18.6, {"標準", "水浸"}, false},
        {Sheet::PlntOlder, true, true, 17.8, {"標準", "水浸"}, false},
        {Sheet::Plnt2, false, false, 18.6, {"標準", "水浸"}, false},
        {Sheet::PlntOlder, false, false, 17.8, {"標準", "水浸"}, false},
        {Sheet::Plnt2, false, true, 15.8, {"水浸"}, true},
        {Sheet::PlntOlder, false, true, 15.4, {"水浸"}, true},
        {Sheet::PlntOlder, true, false, 15.4, {"標準"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.sheet) << " " << c.standard << c.water);
        auto d = secondMrsTablesMarshallMix();
        // Left empty on purpose: the sheet is still expected to print a figure, 0.000, which is
        // checked further down.
        d->IMrs.IAsHijyu = QString();
        if (!c.standard)
            d->IMrs.IMrsData[11].IRironMitudo = QString();
        if (!c.water)
            d->IMrs.IMrsData[12].IRironMitudo = QString();
        const RecordingSurface S = drawSheet(*d, c.sheet);
        EXPECT_NEAR(secondMrsTablesLowestLine(S), c.bottom, 0.002);
        EXPECT_TRUE(hasLine(S, 2.5, c.bottom, 19.5, c.bottom));
        // Filtering by size 11 keeps to the band labels, should the same words occur elsewhere on
        // the sheet at another size.
        QStringList labels;
        for (const auto &op : S.ops)
            if (op.kind == SurfaceOp::Text && op.size == 11 && (op.text == "標準" || op.text == "水浸"))
                labels << op.text;
        EXPECT_EQ(labels, c.labels);
        // The one band holds the test that has data.
        if (c.labels.size() == 1) {
            const SurfaceOp *v = S.text(val(0, c.valuesOfWater ? 12 : 11, 1));
            ASSERT_NE(v, nullptr);
            // The single band sits at the top position whichever test it holds, so a lone
            // water-immersion test moves up to 13.0.
            EXPECT_NEAR(v->y1, 13.0, 0.002);
        }
        EXPECT_NEAR(S.text(QStringLiteral("備考"))->y1, c.bottom + 0.4, 0.002);
        EXPECT_NE(S.text(QStringLiteral("0.000")), nullptr);
        const bool older = c.sheet == Sheet::PlntOlder;
        // The newer sheet prints all six specimens, the older one stops at five.
        EXPECT_EQ(S.texts(val(0, c.valuesOfWater ? 12 : 11, 6)).size(), older ? 0u : 1u);
        EXPECT_EQ(S.texts(QStringLiteral("xπ")).size(), 0u);
    }
}

TEST(SecondMrsSheets, LayoutsOfTheControl)
{
    // The heads depend on this setting, so the test fixes it instead of relying on what ran
    // before.
    setSetting("PMA_SaiyoMitudo", "");
    for (const Sheet s : {Sheet::Plnt2, Sheet::Plnt2Wide, Sheet::PlntOlder}) {
        SCOPED_TRACE(int(s));
        auto d = secondMrsTablesMarshallMix();
        d->IMrs.INogisu = true;
        d->IMrs.IKyoSitaiPrint = true; // the older sheet keeps its fifteen columns
        const RecordingSurface S = drawSheet(*d, s);
        const bool wide = s == Sheet::Plnt2Wide;
        // Band height follows the rows: five specimens and an average on the older sheet give 2.4,
        // six and an average on the newer 2.8.
        const double R = wide ? 20.5 : 19.5, H = s == Sheet::PlntOlder ? 2.4 : 2.8;
        EXPECT_NEAR(rightmost(S), R, 0.002);
        // The solid rule over the averages: across the test-number column in the standard layout.
        EXPECT_TRUE(hasLine(S, wide ? 4.3 : 2.5, 13 + H - 0.4, R, 13 + H - 0.4));
        // First dotted rule, one 0.4 row below the band's top at 13.0, again from column ② on.
        EXPECT_TRUE(hasLine(S, wide ? 4.3 : 5.0333, 13.4, R, 13.4));
        EXPECT_EQ(S.texts(QStringLiteral("フロ｜値")).size(), 1u);
        EXPECT_EQ(S.texts(QStringLiteral("⑯")).size(), wide ? 2u : 0u); // its number and ⑰'s formula
        const auto pi = S.texts(QStringLiteral("xπ"));
        ASSERT_EQ(pi.size(), wide ? 2u : 1u);
        EXPECT_EQ(pi.front()->mode, wide ? 2 : 3);
        const SurfaceOp *label = S.text(QStringLiteral("標準"));
        // On the sheets the label is given the full height of its band, unlike the blocks, where
        // it covers only the lower rows of specimens.
        EXPECT_NEAR(label->y2 - label->y1, H, 0.002);
    }
}

// --- the dial readings ------------------------------------------------------------------------------------------

TEST(SecondMrsReadings, ShownUnlessTheBoxNamesThemHidden)
{
    struct Case {
        const char *setting;
        bool shown;
    };
    // Of these values only "True" hides the readings; both spellings of false and an empty setting
    // leave them visible.
    const Case cases[] = {{"", true}, {"True", false}, {"False", true}, {"false", true}};
    // A plain local enum may repeat these names because Block and Sheet are scoped enums, so the
    // bare names here mean Target.
    enum Target { SetteiAs, SetteiAs2, Seijo, Plnt2, PlntOlder };
    for (const auto &c : cases)
        for (const Target t : {SetteiAs, SetteiAs2, Seijo, Plnt2, PlntOlder}) {
            SCOPED_TRACE(testing::Message() << "'" << c.setting << "' " << int(t));
            setSetting("PlantMrsRikikeiNotPrintFlg", c.setting);
            auto d = secondMrsTablesMarshallMix();
            RecordingSurface S;
            switch (t) {
            case SetteiAs: S = drawBlock(*d, Block::SetteiAs); break;
            case SetteiAs2: S = drawBlock(*d, Block::SetteiAs2); break;
            case Seijo: S = drawBlock(*d, Block::Seijo); break;
            case Plnt2: S = drawSheet(*d, Sheet::Plnt2); break;
            case PlntOlder: S = drawSheet(*d, Sheet::PlntOlder); break;
            }
            const int first = t == SetteiAs || t == SetteiAs2 ? 9 : 11;
            // Value 6 is the dial reading and value 7 the stability worked from it. Hiding must
            // blank the reading alone, for instance "6.91" but not "7.91" in a laboratory block.
            EXPECT_EQ(S.texts(val(6, first, 1)).size(), c.shown ? 1u : 0u);
            EXPECT_EQ(S.texts(val(7, first, 1)).size(), 1u); // the stability stays
        }
    setSetting("PlantMrsRikikeiNotPrintFlg", "");
}

// --- the whole build ----------------------------------------------------------------------------------------------

// A fixture mix's property blocks through the preview driver on FormPrev, then both plant sheets on a second
// recording of the control (the older one through the sequencer's page wrapper), each written as PDF and rendered.
// Set KOBRANT_SECOND_MRS_PDF to a folder to keep the files for a look.
TEST(SecondMrsOutput, FixtureMixPreviewsOnFormPrevAndExportsToPdf)
{
    testenv::useDataFolder();
    // Stands for the whole test, as both recordings below need a printer to take their page from.
    FakePrinters printers;
    RegisterMixReports();
    RegisterMrsReports();
    auto d = secondMrsTablesMarshallMix();
    mixtest::FillReportExtras(*d);
    d->ISinAsRyo.ISaiAsUti[0] = QStringLiteral("5.0");
    d->IMrs.IKyoSitaiPrint = true;
    // The preview build is passed no mix, so the data reaches it through this shared record, which
    // has to be filled before either recording starts.
    PrintHaigoritu().PData = *d;

    QString folder = qEnvironmentVariable("KOBRANT_SECOND_MRS_PDF");
    if (folder.isEmpty())
        folder = testenv::root();
    // Exports a preview to PDF, renders its pages at 40 dpi and checks that none is nearly blank.
    // The ASSERT and SKIP macros in here return from the lambda only, so the test body goes on
    // with its next statement.
    auto render = [&](const TFormPrev &formPrev, const QString &name, int pages) {
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".pdf");
        ASSERT_TRUE(testenv::writePreviewPdf(formPrev, file));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), file,
                                             folder + QLatin1Char('/') + name});
        // Also false when the program could not be started, so a machine without it skips the
        // rendering after the PDF has been written.
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            GTEST_SKIP() << "pdftoppm is not installed";
        for (int i = 1; i <= pages; ++i) {
            // pdftoppm pads page numbers to the width of the last one, so a plain 1, 2, 3 matches
            // documents of up to nine pages.
            const QImage image(folder + QStringLiteral("/%1-%2.png").arg(name).arg(i));
            ASSERT_FALSE(image.isNull()) << i;
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 128;
            EXPECT_GT(dark, 500) << name.toStdString() << " " << i;
        }
    };

    {
        TFormPrint form;
        TFormPrev formPrev;
        for (int box : {13, 16})
            form.CheckBoxN(box)->setChecked(true);
        testenv::buildPreview(form, formPrev);
        EXPECT_PAGES_READ_RIGHT(formPrev.PrevX1->Document());
        // Texts are joined with bars so that "|⑲|" matches the column number standing alone and
        // not one inside a longer formula.
        QString all;
        for (const auto &page : formPrev.PrevX1->Document().pages)
            for (const auto &op : page.ops)
                all += op.text + QLatin1Char('|');
        // The search starts at the closing bracket, leaving out the number before it, which
        // depends on which reports are selected.
        EXPECT_TRUE(all.contains(QStringLiteral("）設定アスファルト量におけるマーシャル性状値")));
        EXPECT_TRUE(all.contains(QStringLiteral("）試験練り混合物のマーシャル性状値")));
        EXPECT_TRUE(all.contains(QStringLiteral("|⑲|")));
        render(formPrev, QStringLiteral("mrs-blocks"), formPrev.PrevX1->PageCount());
    }
    {
        TFormPrint form;
        TFormPrev formPrev;
        TPrevX &X = *formPrev.PrevX1;
        // Page measures are taken from the printer before the document is begun.
        CvInitFromPrinter();
        X.BeginDoc();
        {
            // This scope ends the surface and the sequencer before EndDoc closes the recording
            // they draw on.
            PrevXSurface S(X);
            S.setFontName(form.Fontmei);
            // The newer sheet in its wide frame on the first page, then the older one through the sequencer's
            // page wrapper, which starts and frames a page of its own.
            DrawPageFrame(S, 20.5);
            PrintPlntMrs2(S, PrintHaigoritu().PData, form.Fontmei, form.Fontmei);
            const PrintContext ctx{PrintHaigoritu().PData, form.Fontmei};
            int PNum = 1;
            ReportSequencer seq(S, ctx, PNum, ReportSet::PreviewControl);
            seq.F1 = seq.F2 = 28.0;
            seq.PPlntMrs();
        }
        X.EndDoc();
        // One page for each sheet at least; a single page would mean the older sheet was drawn
        // over the newer one.
        ASSERT_GE(X.PageCount(), 2);
        render(formPrev, QStringLiteral("plnt-mrs"), X.PageCount());
    }
    // The registered routines and the shared record outlive the test, so both are cleared for the
    // tests that follow.
    ClearReportRoutines();
    FreePrintHaigoritu();
}
