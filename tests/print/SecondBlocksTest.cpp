// The mix design and plant report blocks as the report build on the preview control draws them: each block read
// off a recording surface that stands for a page of the control, and the two fixture mixes through the whole build
// on FormPrev into a PDF.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QProcess>

#include "MixReportsFixture.h"
#include "RecordingSurface.h"
#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "print/mixreports/BlockDraw.h"
#include "platform/DelphiFormat.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/TFormPrint.h"
#include "print/mixreports/ChusyutuBlock.h"
#include "print/mixreports/GenbaHaigoBlock.h"
#include "print/mixreports/KotuzaiHaigoBlock.h"
#include "print/mixreports/MixReportsRegistration.h"
#include "print/mixreports/SekkeiSinnyudoBlock.h"
#include "print/mixreports/SetteiAsSitunaiBlock.h"
#include "print/mixreports/SinAsRyoBlock.h"
#include "print/mixreports/SitunaiHaigohyoBlock.h"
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

const QString kSecondBlocksFont = QStringLiteral("ＭＳ ゴシック");

// Joins the texts found in the rectangle with no separator, so a cell drawn in pieces, or several
// cells taken at once, read as one string: two rows holding "0" read "00", three dashes read
// "---". With no text there the result is empty, which equals the QString() expected of an empty
// cell. Coordinates count from the block's own corner, since the blocks in these tests are drawn
// at (0, 0).
QString cell(const RecordingSurface &S, double x1, double y1, double x2, double y2)
{
    return S.textsIn(float(x1), float(y1), float(x2), float(y2)).join(QString());
}

// The frame of a block: the first rectangle drawn from (x1, y1).
const SurfaceOp *frameAt(const RecordingSurface &S, float x1, float y1)
{
    // Several rectangles may start at one point; the first of the list is taken as the frame. With
    // none there the result is nullptr.
    const auto r = S.at(SurfaceOp::Rect, x1, y1);
    return r.empty() ? nullptr : r.front();
}

int countStartingWith(const RecordingSurface &S, const QString &prefix)
{
    int n = 0;
    // Adds the bool of the whole && expression, so n grows by one for a matching text and by
    // nothing for a line, a rectangle or another text.
    for (const auto &op : S.ops)
        n += op.kind == SurfaceOp::Text && op.text.startsWith(prefix);
    return n;
}

RecordingSurface genba(const TIPData &D, int Mode = 0)
{
    RecordingSurface S;
    PrintGenbaHaigo(S, D, kSecondBlocksFont, 1, 2, Mode, 0, 0);
    return S;
}

} // namespace

TEST(SecondBlocks, SiteMixTitlesRowsAndDashes)
{
    const std::unique_ptr<TIPData> d = mixtest::recycledMix();
    // Mode 0 alone of the four values tried gives the plain title; 1, 2 and also -1 give the title
    // with 最終.
    const struct {
        int mode;
        const char *title;
    } modes[] = {{0, "1）現場配合"}, {1, "1）最終現場配合"}, {2, "1）最終現場配合"}, {-1, "1）最終現場配合"}};
    for (const auto &m : modes)
        EXPECT_NE(genba(*d, m.mode).text(QString::fromUtf8(m.title)), nullptr) << m.mode;

    // No named row (or only "合計"): a frame of five empty rows.
    auto empty = mixtest::recycledMix();
    for (auto &t : empty->IGenbaHaigoHyo)
        for (auto &row : t.IRow)
            row.IName = QString();
    // A total row is not a material row, so naming it must leave the block in the same state as a
    // mix with no named row at all.
    empty->IGenbaHaigoHyo[0].IRow[3].IName = QStringLiteral("合計");
    const RecordingSurface E = genba(*empty);
    ASSERT_NE(frameAt(E, 2.5f, 1.2f), nullptr);
    // The material rows start at 3.2 and take 0.8 each, and the frame ends 0.8 below the last of
    // them: five empty rows give 3.2 + 0.8 * 5 + 0.8 = 8.0.
    EXPECT_NEAR(frameAt(E, 2.5f, 1.2f)->y2, 8.0, 0.001);

    // "合計" skipped, rows contiguous; ③/④ not positive → "-"; ⑤ empty → vertical "-", "0" a number.
    auto t = mixtest::recycledMix();
    // The fixture's own row names are cleared first, so that no row left over from it can add to
    // the two named ones expected below.
    for (auto &table : t->IGenbaHaigoHyo)
        for (auto &row : table.IRow)
            row.IName = QString();
    mixtest::setSiteTables(*t,
                           {{"合計", "", "", "", "", ""},
                            {"1", "30.0", "18.0", "0", "-3", "0"},
                            {"2", "25.0", "15.0", "x", "143", ""}},
                           {"100.0", "76.0", "75.4", "754", "725"}, 1);
    const RecordingSurface S = genba(*t);
    // The total row is first in the table given above, yet material "1" stands at 3.2, the place
    // of the first row: a skipped row leaves no gap.
    EXPECT_EQ(cell(S, 2.5, 3.2, 4.5, 4.0), QStringLiteral("1"));
    EXPECT_EQ(cell(S, 2.5, 4.0, 4.5, 4.8), QStringLiteral("2"));
    EXPECT_NEAR(frameAt(S, 2.5f, 1.2f)->y2, 4.0 + 0.8 * 2, 0.001);
    // The lower half of the two rows, 0.4 below their tops at 3.2 and 4.0. The third, fourth and
    // fifth strings of a row land at x 8.5, 10.5 and 12.5. In the first two of these columns "0",
    // "-3" and "x" become "-", while the last one keeps "0" and shows a dash just for an empty
    // value.
    const struct {
        double x1, y1;
        const char *text;
        int vertical;
    } cells[] = {{8.5, 3.6, "-", 0}, {10.5, 3.6, "-", 0}, {12.5, 3.6, "0", 0},
                 {8.5, 4.4, "-", 0}, {10.5, 4.4, "143", 0}, {12.5, 4.4, "-", 1}};
    for (const auto &c : cells) {
        EXPECT_EQ(cell(S, c.x1, c.y1, c.x1 + 2, c.y1 + 0.4), QString::fromLatin1(c.text)) << c.x1 << "," << c.y1;
        if (QString::fromLatin1(c.text) == QLatin1String("-")) {
            // The dash must have been recorded exactly at the cell's corner. The direction is
            // compared for dashes only, because it is what tells the empty fifth column from the
            // other two.
            const auto ops = S.at(SurfaceOp::Text, float(c.x1), float(c.y1));
            ASSERT_FALSE(ops.empty());
            EXPECT_EQ(ops.front()->vertical, c.vertical) << c.x1 << "," << c.y1;
        }
    }
}

TEST(SecondBlocks, SiteMixOrderNumbersAndNoteOfARecycledMix)
{
    const QString note = QStringLiteral("[注] 「」内の数値は、計量・記録順番を示す");
    // Order numbers need both conditions: GenbaHaigoKeiryoMake at "False" and no glass bin. The
    // note is expected in all four cases, so it does not depend on either of them.
    const struct {
        const char *keiryoMake; // nullptr: absent
        bool glass;
        bool numbered;
    } cases[] = {{"False", false, true}, {"True", false, false}, {nullptr, false, false}, {"False", true, false}};
    for (const auto &c : cases) {
        auto d = mixtest::recycledMix();
        setSetting("GenbaHaigoKeiryoMake", c.keiryoMake ? c.keiryoMake : "");
        if (c.glass)
            d->Plant.BinName[0][3] = QStringLiteral("ｶﾞﾗｽ");
        // Neither the wording option nor the one-label option of the printed document reaches the control.
        d->KirokuMoji = true;
        setSetting("GenbaHaigoKeiryoJyunOneMake", "True");
        const RecordingSurface S = genba(*d);
        EXPECT_NE(S.text(note), nullptr) << c.keiryoMake << c.glass;
        // The note also contains 「」 but starts with "[注]", so the prefix count does not take it
        // for an order number.
        EXPECT_EQ(countStartingWith(S, QStringLiteral("「")) > 0, c.numbered) << c.keiryoMake << c.glass;
        EXPECT_NE(S.text(QStringLiteral("記録質量")), nullptr);
        EXPECT_NE(S.text(QStringLiteral("記録紙")), nullptr);
        EXPECT_EQ(S.text(QStringLiteral("累計値")), nullptr);
    }

    // Stone dust row (slot 3, order 4) numbered only with two dusts or pigments.
    setSetting("GenbaHaigoKeiryoMake", "False");
    auto d = mixtest::recycledMix();
    EXPECT_EQ(genba(*d).text(QStringLiteral("「4」")), nullptr);
    d->GanryoKikaku[1].GanryoName = QStringLiteral("弁柄");
    EXPECT_NE(genba(*d).text(QStringLiteral("「4」")), nullptr);

    // A new-material mix: no note, no order numbers.
    const RecordingSurface N = genba(*mixtest::newMaterialMix());
    // GenbaHaigoKeiryoMake is still "False" here, the value that numbers a recycled mix, so the
    // missing numbers come from the mix and not from the setting.
    EXPECT_EQ(N.text(note), nullptr);
    EXPECT_EQ(countStartingWith(N, QStringLiteral("「")), 0);
}

TEST(SecondBlocks, AggregateBlendInItsDesignPenetrationForm)
{
    auto d = mixtest::recycledMix();
    d->IHijyuHosei.IGrid1[3][1] = QStringLiteral("30.00");
    d->ISaitenkaryo.IHouhou = 1; // the indirect tensile form of the printed document
    RecordingSurface S;
    PrintKotuzaiHaigo(S, *d, kSecondBlocksFont, 1, 2, 0, 0);
    const double C = 1.6;
    // Row r of this table reaches from C + 0.8 * r to C + 0.8 * (r + 1), so this is the cell
    // between y 4.0 and 4.8. C is also the top of the block's frame.
    EXPECT_EQ(cell(S, 7.0, C + 0.8 * 3, 8.3, C + 0.8 * 4), QStringLiteral("31.58"));
    EXPECT_NE(S.text(QStringLiteral("設 計 針 入 度")), nullptr);
    EXPECT_NE(S.text(QStringLiteral("針入度検量線より")), nullptr);
    EXPECT_NE(S.text(QStringLiteral("②－①")), nullptr);
    // IHouhou was set to 1 above and the penetration headings are drawn all the same, so the form
    // shown on the control does not follow IHouhou.
    EXPECT_EQ(S.text(QStringLiteral("設 計 圧 裂 係 数")), nullptr);

    // Two recycled aggregates.
    d->SaikotuKikaku[1].SaikotuName = QStringLiteral("再生骨材5-0");
    // The second recycled aggregate has to be entered in each record the block draws from: its
    // test value here, its row in the blend grid and its row in the density correction grid, the
    // last two under the same name as its entry above.
    d->SaikotuData[1].Sikenti[0] = QStringLiteral("6.0");
    mixtest::fill(d->IKotuhaigo.IGrid1[4], {QStringLiteral("再生骨材5-0"), "10.0"});
    d->IHijyuHosei.IGrid1[5][0] = QStringLiteral("再生骨材5-0");
    d->IHijyuHosei.IGrid1[5][1] = QStringLiteral("10.0");
    // A fresh surface, so that a text recorded by the first drawing cannot satisfy the checks on
    // the second.
    RecordingSurface T;
    PrintKotuzaiHaigo(T, *d, kSecondBlocksFont, 1, 2, 0, 0);
    // The primed labels belong to the second recycled aggregate, and the single difference ②－①
    // turns into the sum of two differences.
    for (const char *s : {"①", "②", "①’", "②’", "(②－①)+(②’－①’)"})
        EXPECT_NE(T.text(QString::fromUtf8(s)), nullptr) << s;

    // One or nine aggregates: frames 5.6 and 12.0 cm high.
    for (const auto &[rows, height] : {std::pair{1, 5.6}, std::pair{9, 12.0}}) {
        auto e = mixtest::recycledMix();
        // The named rows of the grid set the height. From one to nine aggregates the frame grows
        // by 12.0 - 5.6 = 6.4, which is eight more rows of 0.8, or 4.8 + 0.8 * rows in all.
        for (int r = 0; r < 9; ++r)
            e->IKotuhaigo.IGrid1[r][0] = r < rows ? QStringLiteral("A%1").arg(r) : QString();
        RecordingSurface F;
        PrintKotuzaiHaigo(F, *e, kSecondBlocksFont, 1, 2, 0, 0);
        ASSERT_NE(frameAt(F, 0.9f, 1.6f), nullptr) << rows;
        EXPECT_NEAR(frameAt(F, 0.9f, 1.6f)->y2 - 1.6, height, 0.001) << rows;
    }
}

TEST(SecondBlocks, SetAsphaltIndoorMixOfNewMaterials)
{
    // The cell to the right of a label: its row, columns 10.5 to 12.5.
    auto valueBeside = [](const RecordingSurface &S, const QString &label) {
        const SurfaceOp *l = S.text(label);
        // A missing label gives "?" and not an empty string. Otherwise the last check of this
        // test, which expects an empty density cell, would also pass on a block that never drew
        // the label.
        return l ? cell(S, 10.5, l->y1, 12.5, l->y2) : QStringLiteral("?");
    };
    auto draw = [](const TIPData &D) {
        RecordingSurface S;
        PrintSetteiAsVSitunai(S, D, kSecondBlocksFont, 1, 2, 0, 0);
        return S;
    };
    auto d = mixtest::newMaterialMix();
    RecordingSurface S = draw(*d);
    const QString sigma = valueBeside(S, QStringLiteral("ΣＫ"));
    ASSERT_FALSE(sigma.isEmpty());
    // The expected density is worked from the ΣＫ read off the page, with 100 on top because the
    // ratios of this mix add up to 100, and is formatted to three decimals like the cell.
    EXPECT_EQ(valueBeside(S, QStringLiteral("理論最大密度")),
              platform::FormatFloat(QStringLiteral("0.000"), 100 / sigma.toDouble()));

    // An additive material with ratio 0: "-" in its cells, TMD = ΣP / ΣK.
    d->TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("繊維");
    d->TenkaZairyouKikaku[0].PrintName = QStringLiteral("繊維");
    d->ISitunai.ITenzai[0] = {QStringLiteral("繊維"), QString(), QStringLiteral("0")};
    S = draw(*d);
    const SurfaceOp *fibre = S.text(QStringLiteral("繊維"));
    ASSERT_NE(fibre, nullptr);
    // Reads across the ratio columns up to the ΣＫ column, so the dashes of the fibre's row come
    // out joined.
    EXPECT_EQ(cell(S, 6.0, fibre->y1, 12.5, fibre->y2), QStringLiteral("---"));
    // With a ratio: TMD = ΣP / ΣK.
    d->ISitunai.ITenzai[0].Uti = QStringLiteral("1.00");
    // The density has to be listed under the same name as the additive, because the block finds
    // densities by material name. Without this entry the new ratio would have no K.
    d->ISaiyoHijyu.IZairyoName[4] = QStringLiteral("繊維");
    d->ISaiyoHijyu.IHijyu[4] = QStringLiteral("1.000");
    S = draw(*d);
    // The additive comes on top of a mix that is already complete: 5.67 + 35.91 + 52.92 + 5.50 =
    // 100.00, plus 1.00 makes 101.00. A fixed 100 as numerator would therefore give too low a
    // density.
    const double sumP = 5.67 + 35.91 + 52.92 + 5.50 + 1.00;
    EXPECT_EQ(valueBeside(S, QStringLiteral("理論最大密度")),
              platform::FormatFloat(QStringLiteral("0.000"), sumP / valueBeside(S, QStringLiteral("ΣＫ")).toDouble()));

    // ΣK of 0: the density is left empty.
    for (auto &n : d->ISaiyoHijyu.IZairyoName)
        n = QString();
    // With the names gone no density is found and no material adds to ΣＫ. The density would need a
    // division by zero, so its cell has to stay empty while ΣＫ itself still prints 0.000.
    S = draw(*d);
    EXPECT_EQ(valueBeside(S, QStringLiteral("ΣＫ")), QStringLiteral("0.000"));
    EXPECT_EQ(valueBeside(S, QStringLiteral("理論最大密度")), QString());
}

TEST(SecondBlocks, IndoorMixTableWidthsAndDecimals)
{
    auto draw = [](const TIPData &D) {
        RecordingSurface S;
        PrintSitunaiHaigohyo(S, D, kSecondBlocksFont, 1, 2, 3, 4, 6, 0, 0);
        return S;
    };
    for (const auto &[recycled, width] : {std::pair{false, 11.5}, std::pair{true, 14.0}}) {
        const auto d = recycled ? mixtest::recycledMix() : mixtest::newMaterialMix();
        const RecordingSurface S = draw(*d);
        ASSERT_NE(frameAt(S, 0.9f, 1.6f), nullptr);
        // The width is taken from the frame's left edge at x 0.9, so a recycled mix needs a table
        // 2.5 wider than one of new materials.
        EXPECT_NEAR(frameAt(S, 0.9f, 1.6f)->x2 - 0.9, width, 0.001) << recycled;
    }

    // The asphalt cell of kind 1 (lower half of row 0) and the first material column.
    const double low = 4.0, high = 4.4;
    auto d = mixtest::newMaterialMix();
    setSetting("Prn_HaigoVKetaFloat1", "true");
    RecordingSurface S = draw(*d);
    EXPECT_EQ(cell(S, 2.5, low, 3.9, high), QStringLiteral("4.5"));
    // Material columns are 7.5 / b wide.
    const double w = 7.5 / 3;
    // Three material columns start at x 3.9, so the first is 2.5 wide and its right rule stands at
    // 6.4. The same 7.5 is shared by four columns below (1.875 each) and by five (1.5 each).
    EXPECT_FALSE(S.at(SurfaceOp::Line, float(3.9 + w), 1.6f).empty());

    // An additive material keeps two decimals.
    d->TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("繊維");
    d->ISitunai.ITenzai[0].Name = QStringLiteral("繊維");
    d->IRironMax.IZairyoName[4] = QStringLiteral("繊維");
    // Slot 0 of a ratio row is the asphalt, which has its own column at x 2.5, so slot 4 prints in
    // the fourth material column. The one-decimal setting is still on here: "0.3" has to come out
    // as "0.30" in spite of it.
    d->IRironMax.IHaigoritu[0][4] = QStringLiteral("0.3");
    S = draw(*d);
    const double w4 = 7.5 / 4;
    EXPECT_EQ(cell(S, 3.9 + 3 * w4, low, 3.9 + 4 * w4, high), QStringLiteral("0.30"));

    // Both modifiers named and KaisituKetaCheck: the asphalt and the modifier columns in three decimals.
    setSetting("Prn_HaigoVKetaFloat1", "false");
    setSetting("KaisituKetaCheck", "true");
    auto k = mixtest::newMaterialMix();
    k->KaisituKikaku[0].kaisituName = QStringLiteral("改質剤P");
    k->KaisituKikaku[1].kaisituName = QStringLiteral("改質剤Q");
    // Only the first modifier gets a ratio, but both are named and both take a column, which makes
    // five with the three aggregates.
    k->IRironMax.IZairyoName[4] = QStringLiteral("改質剤P");
    k->IRironMax.IHaigoritu[0][4] = QStringLiteral("0.2");
    S = draw(*k);
    const double w5 = 7.5 / 5;
    EXPECT_EQ(cell(S, 2.5, low, 3.9, high), QStringLiteral("4.500"));
    EXPECT_EQ(cell(S, 3.9 + 3 * w5, low, 3.9 + 4 * w5, high), QStringLiteral("0.200"));
    // The aggregate beside them keeps two decimals, so the three-decimal option reaches the
    // asphalt and the modifiers and not the whole row.
    EXPECT_EQ(cell(S, 3.9, low, 3.9 + w5, high), QStringLiteral("5.73"));
}

TEST(SecondBlocks, IndoorMixExampleWithAnExtractedContentOf100LeavesItsCellsEmpty)
{
    auto d = mixtest::recycledMix();
    // An extracted content of 100 leaves 100 - 100 = 0 % aggregate in the recycled material, so no
    // meaningful share can be shown for it.
    d->SaikotuData[0].Sikenti[0] = QStringLiteral("100");
    RecordingSurface S;
    PrintSitunaiHaigohyo(S, *d, kSecondBlocksFont, 1, 2, 3, 4, 6, 0, 0);
    // The recycled row of the example: the old asphalt and its inner share stay empty.
    const auto names = S.texts(QStringLiteral("再生13-0"));
    ASSERT_EQ(names.size(), 2u); // the column head and the example's row
    const double top = names.back()->y1;
    // The example's figures stand in the lower half of its row, hence 0.4 to 0.8 below the top of
    // the name.
    EXPECT_EQ(cell(S, 7.65, top + 0.4, 8.9, top + 0.8), QString());
    EXPECT_EQ(cell(S, 11.4, top + 0.4, 12.9, top + 0.8), QString());
    const SurfaceOp *total = S.texts(QStringLiteral("計")).back(); // the example's total row: the block is drawn to its end
    EXPECT_EQ(cell(S, 9.9, total->y1, 12.9, total->y2), QStringLiteral("100.00"));
}

TEST(SecondBlocks, NewAsphaltAmountByModifiers)
{
    // Each named modifier adds two rows of 0.8, one for the outer and one for the inner share:
    // 5.6, then 7.2, then 8.8. An unnamed one takes no room.
    const struct {
        const char *kai0, *kai1;
        double bottom;
    } cases[] = {{"", "", 5.6}, {"P", "", 7.2}, {"", "Q", 7.2}, {"P", "Q", 8.8}};
    for (const auto &c : cases) {
        auto d = mixtest::recycledMix();
        d->KaisituKikaku[0].kaisituName = QString::fromLatin1(c.kai0);
        d->KaisituKikaku[1].kaisituName = QString::fromLatin1(c.kai1);
        d->ISinAsRyo.IKaiSoto2[0] = QStringLiteral("0.44");
        d->ISinAsRyo.IKaiUti2[0] = QStringLiteral("0.42");
        RecordingSurface S;
        PrintSinAsRyo(S, *d, kSecondBlocksFont, 1, 2, 0, 0);
        ASSERT_NE(frameAt(S, 0.9f, 1.6f), nullptr);
        EXPECT_NEAR(frameAt(S, 0.9f, 1.6f)->y2, c.bottom, 0.001) << c.kai0 << c.kai1;
        // The label is recorded as it was passed to the surface, so the expected text holds the
        // two backslashes too.
        EXPECT_NE(S.text(QStringLiteral("再生アスファルト量\\\\（内割）")), nullptr);
        if (QLatin1String(c.kai1) == QLatin1String("Q") && !*c.kai0) {
            EXPECT_NE(S.text(QStringLiteral("改質剤量\\\\（外割）")), nullptr);
            // With only the second modifier named, its rows move up to where the first one's would
            // stand, directly below 5.6. The cell spans the whole width, so a second value in the
            // row would show up in the joined text.
            EXPECT_EQ(cell(S, 3.9, 5.6, 14.9, 6.4), QStringLiteral("0.44"));
            EXPECT_EQ(cell(S, 3.9, 6.4, 14.9, 7.2), QStringLiteral("0.42"));
        }
    }
}

TEST(SecondBlocks, DesignPenetrationPointTable)
{
    // The table has at least three point columns and starts at 5.2; from four points on it starts
    // at 3.7 and has one column per point.
    const struct {
        int points;
        double left;
        int columns;
    } cases[] = {{0, 5.2, 3}, {3, 5.2, 3}, {4, 3.7, 4}, {5, 3.7, 5}};
    for (const auto &c : cases) {
        auto d = mixtest::recycledMix();
        for (int p = 0; p < 5; ++p) {
            d->ISaitenkaryo.ISinNyudo[p] = p < c.points ? QString::number(20 + 10 * p) : QString();
            d->ISaitenkaryo.ITenkaryo[p] = p < c.points ? QString::number(2 * p) : QString();
        }
        d->ISaitenkaryo.IHouhou = 2; // not the control's form: it still shows the penetration adjustment
        RecordingSurface S;
        PrintSekkeiSinnyudo(S, *d, kSecondBlocksFont, 1, 2, 0, 0);
        EXPECT_NE(S.text(QStringLiteral("1）設計針入度への調整")), nullptr);
        EXPECT_NEAR(S.text(QStringLiteral("1）設計針入度への調整"))->y1, 0, 0.001);
        EXPECT_FALSE(S.at(SurfaceOp::Line, float(c.left), 2.2f).empty()) << c.points;
        // One head column comes before the point columns, all 1.5 wide. Three points end at 5.2 +
        // 1.5 * 4 = 11.2, five at 3.7 + 1.5 * 6 = 12.7.
        EXPECT_FALSE(S.at(SurfaceOp::Line, float(c.left + 1.5 * (c.columns + 1)), 2.2f).empty()) << c.points;
        const QString numbers = QStringLiteral("12345").left(c.columns);
        EXPECT_EQ(cell(S, c.left, 2.2, c.left + 1.5 * (c.columns + 1), 2.6), numbers) << c.points;
        if (c.points == 0) {
            // Without any point the first column still shows "0" in both its rows, penetration and
            // additive amount, which join to "00". The two columns after it stay empty.
            EXPECT_EQ(cell(S, c.left + 1.5, 2.6, c.left + 3, 3.4), QStringLiteral("00"));
            EXPECT_EQ(cell(S, c.left + 3, 2.6, c.left + 6, 3.4), QString());
        }
    }
    // 2.5 lies exactly between two integers, so it tells the two rounding modes apart: "2" is half
    // to even, "3" is half up.
    for (const auto &[roundOn, shown] : {std::pair{"TRUE", "2"}, std::pair{"FALSE", "3"}}) {
        setSetting("RoundON", roundOn);
        auto d = mixtest::recycledMix();
        d->ISaitenkaryo.ISinNyudo[1] = QStringLiteral("40");
        d->ISaitenkaryo.ITenkaryo[1] = QStringLiteral("2.5");
        RecordingSurface S;
        PrintSekkeiSinnyudo(S, *d, kSecondBlocksFont, 1, 2, 0, 0);
        // The second point column: after the head column (5.2 to 6.7) and the first point (6.7 to
        // 8.2). The additive amounts are in the lower of the two rows.
        EXPECT_EQ(cell(S, 5.2 + 3, 3.0, 5.2 + 4.5, 3.4), QString::fromLatin1(shown)) << roundOn;
    }
}

TEST(SecondBlocks, ExtractionSheetSieveHeads)
{
    // A sieve's number is its slot plus one, so these are slots 7, 15 and 17. The cases below rely
    // on the first being above 1 mm and the other two not, since that decides which unit a head
    // gets.
    ASSERT_GT(GetFuruimeValue(8), 1);
    ASSERT_LE(GetFuruimeValue(16), 1);
    ASSERT_LE(GetFuruimeValue(18), 1);
    // "#n": the label of the sieve of slot n.
    const struct {
        const char *value1;
        std::vector<std::pair<int, const char *>> bands; // slot, band
        QStringList heads;                               // labels and units in column order
        int columns;
    } cases[] = {
        {"", {{7, "100"}, {15, "x"}, {17, "4_8"}}, {"#7", "㎜", "#15", "μm", "#17"}, 3},
        {"", {{15, "x"}, {17, "4_8"}}, {"#15", "μm", "#17"}, 2},
        {"", {{7, "100"}, {9, "-"}, {17, "4_8"}}, {"#7", "㎜", "#17", "μm"}, 2},
        {"true", {{7, "100"}, {9, "-"}, {17, "4_8"}}, {"#7", "㎜", "#9", "#17", "μm"}, 3},
    };
    for (const auto &c : cases) {
        setSetting("value1", c.value1);
        auto d = mixtest::recycledMix();
        // The fixture's bands are emptied so that the columns come from the slots of the case
        // alone.
        for (auto &k : d->MainRyudo.kikakuti)
            k = QString();
        for (const auto &[slot, band] : c.bands)
            d->MainRyudo.kikakuti[slot] = QString::fromLatin1(band);
        RecordingSurface S;
        PrintChusyutu(S, *d, kSecondBlocksFont, 1, 0, 0);
        // Collects the texts lying wholly in the head row, right of the label column. They are
        // taken in drawing order, so the comparison also requires the block to draw the heads from
        // left to right with the unit after its label. The 0.001 absorbs float rounding at the
        // edges.
        QStringList heads;
        for (const auto &op : S.ops)
            if (op.kind == SurfaceOp::Text && op.y1 >= 1.6f - 0.001f && op.y2 <= 2.4f + 0.001f && op.x1 >= 3.5f - 0.001f)
                heads << op.text;
        QStringList expected;
        for (const QString &h : c.heads)
            expected << (h.startsWith(QLatin1Char('#')) ? SieveSizeLabel(h.mid(1).toInt() + 1) : h);
        EXPECT_EQ(heads, expected) << c.value1 << " " << heads.join(QLatin1Char(' ')).toStdString();
        // Columns: one per counted band, 11.5 cm shared.
        const double w = 11.5 / c.columns;
        EXPECT_FALSE(S.at(SurfaceOp::Line, float(3.5 + w), 1.6f).empty()) << c.value1;
    }
}

// The recycled and the new-material fixture mixes with every block of this set chosen, built on FormPrev and
// written as PDF; set KOBRANT_SECOND_BLOCKS_PDF to keep the files for a look.
TEST(SecondBlocksOutput, FixtureMixesPreviewOnFormPrevAndExportToPdf)
{
    testenv::useDataFolder();
    FakePrinters printers;
    setSetting("GenbaHaigoKeiryoMake", "False");
    for (const bool recycled : {true, false}) {
        RegisterMixReports();
        auto d = recycled ? mixtest::recycledMix() : mixtest::newMaterialMix();
        mixtest::FillReportExtras(*d);
        PrintHaigoritu().PData = *d;
        TFormPrint form;
        TFormPrev formPrev;
        for (int box : {4, 6, 7, 8, 12, 15, 17, 18})
            form.CheckBoxN(box)->setChecked(true);
        testenv::buildPreview(form, formPrev);
        // The registered routines and the print record are shared state that the next round of the
        // loop sets up anew. Both go as soon as the build is over, so the pages read below must
        // stand on their own.
        ClearReportRoutines();
        FreePrintHaigoritu();

        const TPrevX &X = *formPrev.PrevX1;
        ASSERT_GE(X.PageCount(), 2);
        EXPECT_PAGES_READ_RIGHT(X.Document());
        QString all;
        for (const auto &page : X.Document().pages)
            for (const auto &op : page.ops)
                all += op.text;
        // The titles are given without the number in front. The bracket has to stay: "）現場配合" does
        // not occur in "）最終現場配合", while a bare "現場配合" would, and one title could then pass for the
        // other.
        QStringList expected{QStringLiteral("）室内配合表"), QStringLiteral("）設定アスファルト量における室内配合"),
                             QStringLiteral("）現場配合"), QStringLiteral("）最終現場配合")};
        if (recycled)
            expected << QStringLiteral("）骨材配合") << QStringLiteral("）新アスファルト量の計算")
                     << QStringLiteral("）設計針入度への調整") << QStringLiteral("）試験練り混合物の抽出試験")
                     << QStringLiteral("[注] 「」内の数値は、計量・記録順番を示す");
        for (const QString &s : expected)
            EXPECT_TRUE(all.contains(s)) << recycled << " " << s.toStdString();

        const QString name = recycled ? QStringLiteral("recycled") : QStringLiteral("new");
        // The variable names a folder here, and each mix writes its own file into it; unset, the
        // test's root folder is used.
        QString file = qEnvironmentVariable("KOBRANT_SECOND_BLOCKS_PDF");
        file = (file.isEmpty() ? testenv::root() : file) + QLatin1Char('/') + name + QStringLiteral(".pdf");
        ASSERT_TRUE(testenv::writePreviewPdf(formPrev, file));
        // Renders page 1 alone, at 30 dpi, which is enough to see whether there is ink on it.
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), file, testenv::root() + QLatin1Char('/') + name});
        // A program that cannot be started makes waitForFinished return false. The skip leaves the
        // test at once, so the second mix is not built then.
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            GTEST_SKIP() << "pdftoppm is not installed";
        const QImage image(testenv::root() + QLatin1Char('/') + name + QStringLiteral("-1.png"));
        ASSERT_FALSE(image.isNull());
        // Counts the pixels darker than mid-grey. The limit of 300 separates a drawn page from a
        // blank one and says nothing about the layout, which the surface tests check.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(dark, 300) << name.toStdString();
    }
}
