/*
 * Draws the aggregate summary sheet into a preview document and checks the recorded drawing
 * operations instead of an image. Each check starts from one standard record, changes a few fields
 * or a setting, draws form and data on one landscape page and searches the operations by text or
 * by position. Expected positions are given in the sheet's centimetres and go through the same
 * conversion to page units as the drawing, so they can be compared exactly. The display setting is
 * read from the shared settings store, so the table of cases writes it before every drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/SettingsStore.h"
#include "labtests/ItiranPrint.h"
#include "print/draw/CmSurface.h"
#include "print/draw/PlDraw.h"
#include "print/preview/Tfprinterset.h"

#include <QLineEdit>

using platform::PageOp;

namespace {

// The sheet as the new-aggregate register fills it: all 18 sieves (six of them "-"), six properties, no date,
// no remarks, an empty display mode.
TItiranData registerRecord()
{
    // Value-initialised, so fields not set here, such as the date, start at zero or empty.
    TItiranData d{};
    d.PrintName = QStringLiteral("6号砕石");
    d.Sanchi = QStringLiteral("岩手県");
    d.NouNyu = QStringLiteral("東北砕石");
    d.Sikensya = QStringLiteral("山田");
    d.Syurui = QStringLiteral("0");
    for (int i = 0; i < 18; ++i) {
        // Index 6 gets value 70 and band 60_88, and index 17 gets 15 and 5_66. The checks for "70"
        // and "60～88" rest on these formulas.
        d.Furui[i] = i < 6 ? QStringLiteral("-") : QString::number(100 - 5 * i);
        d.Kikaku[i] = i < 6 ? QStringLiteral("-") : QStringLiteral("%1_%2").arg(90 - 5 * i).arg(100 - 2 * i);
    }
    // Gives 2.0 to 2.5, all different, so a drawn value tells which property it belongs to.
    for (int i = 0; i < 6; ++i)
        d.Seijo[i] = QStringLiteral("2.%1").arg(i);
    return d;
}

// One drawn sheet: its operations and where the sheet's centimetres lie.
struct ItiranPrintSheet {
    std::vector<PageOp> ops;

    static int ux(float x) { return print::PlUnitX(x); }
    static int uy(float y) { return print::PlUnitY(y); }

    // Matches the whole text, so "記1" does not find "記10". The pointers lead into ops and are
    // valid only as long as this sheet lives and ops is not changed.
    std::vector<const PageOp *> texts(const QString &s) const
    {
        std::vector<const PageOp *> found;
        for (const PageOp &op : ops)
            if (op.kind == PageOp::TextRect && op.text == s)
                found.push_back(&op);
        return found;
    }
    bool has(const QString &s) const { return !texts(s).empty(); }
    // The top of the first cell of s in units; -1 when it is not drawn.
    double topOf(const QString &s) const
    {
        // The first match in drawing order, which need not be the highest on the page.
        const auto t = texts(s);
        return t.empty() ? -1 : t[0]->y(0);
    }
    int lines(float x1, float y1, float x2, float y2) const
    {
        // Both ends must match exactly and in drawing direction; a line drawn from right to left
        // would not be counted.
        return int(std::count_if(ops.begin(), ops.end(), [&](const PageOp &op) {
            return op.kind == PageOp::Line && op.x(0) == ux(x1) && op.y(0) == uy(y1) && op.x(1) == ux(x2) &&
                   op.y(1) == uy(y2);
        }));
    }
    // The vertical rules of the sieve table, left to right (x in units), down to y2.
    std::vector<double> sieveRules(float y2) const
    {
        // Collected in drawing order and not sorted, so comparing them one by one also checks that
        // the rules are drawn from left to right. The given y2 must be the table's bottom, 5.3
        // with three rows or 4.8 with two.
        std::vector<double> xs;
        for (const PageOp &op : ops)
            if (op.kind == PageOp::Line && op.x(0) == op.x(1) && op.y(0) == uy(3.8f) && op.y(1) == uy(y2))
                xs.push_back(op.x(0));
        return xs;
    }
    const PageOp *firstOf(PageOp::Kind kind) const
    {
        for (const PageOp &op : ops)
            if (op.kind == kind)
                return &op;
        return nullptr;
    }
    const PageOp *rect(float x1, float y1, float x2, float y2) const
    {
        for (const PageOp &op : ops)
            if (op.kind == PageOp::Rectangle && op.x(0) == ux(x1) && op.y(0) == uy(y1) && op.x(1) == ux(x2) &&
                op.y(1) == uy(y2))
                return &op;
        return nullptr;
    }
};

// Draws form and data with the same shift onto one page without margins. The operations are copied
// before EndDoc, so the result does not depend on the document, which ends with this function.
ItiranPrintSheet itiranPrintDraw(const TItiranData &d, TItiranShift shift = {})
{
    platform::TplPrev pl;
    pl.SetOrientation(platform::poLandscape);
    pl.SetMargins(0, 0);
    pl.BeginDoc();
    print::DocumentSurface S(pl);
    ItiranPrintForm(S, QStringLiteral("ＭＳ　ゴシック"), d, shift);
    ItiranPrintData(S, QStringLiteral("ＭＳ　ゴシック"), d, shift);
    ItiranPrintSheet s{pl.CurrentPage()->ops};
    pl.EndDoc();
    return s;
}

// The chart's area on the page (units): its first drawing clears it.
QRectF chartArea(const ItiranPrintSheet &s)
{
    // Relies on the chart's background being the first filled rectangle on the sheet. Without one
    // the result is an empty rectangle at the origin, which the position checks would reject.
    const PageOp *fill = s.firstOf(PageOp::FillRect);
    return fill ? QRectF(fill->points[0], fill->points[1]) : QRectF();
}

// Runs a table of cases, each with a name, an optional change to the record, a value for
// KagamiMonthHide and a check of the drawn sheet. An ASSERT inside a check leaves only that
// lambda, so the remaining cases still run.
TEST(ItiranPrint, TheSheetFollowsItsRecord)
{
    struct Case {
        const char *name;
        std::function<void(TItiranData &)> edit;
        const char *monthHide;
        std::function<void(const ItiranPrintSheet &)> check;
    };
    const Case cases[] = {
        {"18 sieves: 18 columns, a '-' column with label and '-' in both rows", {}, "",
         [](const ItiranPrintSheet &s) {
             const auto rules = s.sieveRules(5.3f);
             // The table is 17.5 cm wide from 0.3, so 18 sieves get columns of about 0.97 cm and
             // the last rule falls on its right edge at 17.8.
             ASSERT_EQ(rules.size(), 18u);
             for (int k = 1; k <= 18; ++k)
                 EXPECT_EQ(rules[size_t(k - 1)], ItiranPrintSheet::ux(float(k) * (17.5f / 18) + 0.3f)) << k;
             EXPECT_EQ(s.texts(QStringLiteral("106.0")).size(), 1u);
             // Six sieves with "-" in both the band row and the value row.
             EXPECT_EQ(s.texts(QStringLiteral("-")).size(), 12u);
             EXPECT_EQ(s.topOf(QStringLiteral("75μ")), ItiranPrintSheet::uy(3.8f));
             EXPECT_EQ(s.topOf(QStringLiteral("600μ")), ItiranPrintSheet::uy(3.8f));
             EXPECT_EQ(s.topOf(QStringLiteral("1.18")), ItiranPrintSheet::uy(3.8f));
         }},
        {"under 8 sieves: 8 columns of 2.1875 cm",
         [](TItiranData &d) {
             // Keeps indices 1, 5, 9, 13 and 17. Index 1 holds "-", which still counts as a sieve;
             // only an empty entry loses its column.
             for (int i = 0; i < 18; ++i)
                 if (i % 4 != 1)
                     d.Furui[i].clear();
         },
         "",
         [](const ItiranPrintSheet &s) {
             const auto rules = s.sieveRules(5.3f);
             // Five sieves are left, but the table never has fewer than eight columns: 17.5 / 8 =
             // 2.1875 cm.
             ASSERT_EQ(rules.size(), 8u);
             for (int k = 1; k <= 8; ++k)
                 EXPECT_EQ(rules[size_t(k - 1)], ItiranPrintSheet::ux(float(k) * 2.1875f + 0.3f));
             // Sieves 2, 6, 10, 14 and 18 (75.0 … 75 μm) fill the first five columns.
             const auto label = s.texts(QStringLiteral("75μ"));
             ASSERT_EQ(label.size(), 1u);
             // The fifth column starts at 4 * 2.1875 + 0.3 = 9.05 cm.
             EXPECT_EQ(label[0]->x(0), ItiranPrintSheet::ux(4 * 2.1875f + 0.3f));
             EXPECT_FALSE(s.has(QStringLiteral("106.0")));
         }},
        {"empty display mode: three rows without the 規格 line, no property 規格 values, chart to 17.8", {}, "",
         [](const ItiranPrintSheet &s) {
             // Three rows of 0.5 cm from 3.8: sieve sizes, bands at 4.3 and values at 4.8.
             EXPECT_NE(s.rect(0.3f, 3.8f, 17.8f, 5.3f), nullptr);
             EXPECT_EQ(s.lines(0.3f, 4.8f, 17.8f, 4.8f), 0);
             EXPECT_EQ(s.topOf(QStringLiteral("60～88")), ItiranPrintSheet::uy(4.3f)); // sieve 6 (19.0 mm): spec in the middle row
             EXPECT_EQ(s.topOf(QStringLiteral("70")), ItiranPrintSheet::uy(4.8f));      // and its value at the bottom
             EXPECT_NE(s.rect(18, 5.2f, 23, 8.2f), nullptr);
             EXPECT_FALSE(s.has(QStringLiteral("規格")));
             EXPECT_FALSE(s.has(QStringLiteral("性状")));
             // The sheet lies 2 cm inside the page and a centimetre is 100 units. As a float 17.8
             // + 2.0 is slightly below 19.8, so truncation gives 1979; expecting a rounded 1980
             // would fail.
             EXPECT_EQ(chartArea(s).right(), std::trunc(double(17.8f + 2.0f) * 100.0));
             EXPECT_EQ(chartArea(s).left(), std::trunc(double(1.5f + 2.0f) * 100.0));
         }},
        {"mode 1: two rows, red property 規格 values, chart to 18.3",
         [](TItiranData &d) {
             d.KikakuHyouji = QStringLiteral("1");
             // A band with nothing after the underscore has only a lower limit and is printed as
             // "2.45以上".
             d.SeijoKikaku[0] = QStringLiteral("2.45_");
         },
         "",
         [](const ItiranPrintSheet &s) {
             EXPECT_NE(s.rect(0.3f, 3.8f, 17.8f, 4.8f), nullptr);
             EXPECT_EQ(s.sieveRules(4.8f).size(), 18u);
             // With the band row gone the values move up from 4.8 to 4.3.
             EXPECT_EQ(s.topOf(QStringLiteral("70")), ItiranPrintSheet::uy(4.3f));
             EXPECT_FALSE(s.has(QStringLiteral("60～88")));
             // The property box is 1 cm wider than in the empty mode, which makes room for the
             // column with the limits.
             EXPECT_NE(s.rect(18, 5.2f, 24, 8.2f), nullptr);
             EXPECT_TRUE(s.has(QStringLiteral("規格")) && s.has(QStringLiteral("性状")));
             const auto spec = s.texts(QStringLiteral("2.45以上"));
             ASSERT_EQ(spec.size(), 1u);
             EXPECT_EQ(spec[0]->font.color, QColor(Qt::red));
             EXPECT_EQ(s.lines(19.5f, 5.7f, 24, 5.7f), 1);
             EXPECT_EQ(chartArea(s).right(), std::trunc(double(18.3f + 2.0f) * 100.0));
         }},
        {"mode 3: three rows with the 規格 line", [](TItiranData &d) { d.KikakuHyouji = QStringLiteral("3"); }, "",
         [](const ItiranPrintSheet &s) {
             // The rule at 4.8 and the heading are what set this mode apart from the empty one;
             // the chart ends at 17.8 in both.
             EXPECT_EQ(s.lines(0.3f, 4.8f, 17.8f, 4.8f), 1);
             EXPECT_TRUE(s.has(QStringLiteral("規格")));
             EXPECT_EQ(chartArea(s).right(), std::trunc(double(17.8f + 2.0f) * 100.0));
         }},
        {"date 0: no creation month", {}, "FULLDATE",
         [](const ItiranPrintSheet &s) { EXPECT_FALSE(s.has(QStringLiteral("作成月"))); }},
        {"KagamiMonthHide empty: year and month",
         [](TItiranData &d) { d.fShikenbi = platform::toTDateTime(QDate(2024, 4, 1)); }, "",
         [](const ItiranPrintSheet &s) {
             // April 2024 lies in the sixth year of Reiwa. "true" gives the same text as an empty
             // setting; FULLDATE is what adds the day.
             EXPECT_TRUE(s.has(QStringLiteral("令和6年4月")));
             EXPECT_EQ(s.topOf(QStringLiteral("作成月")), ItiranPrintSheet::uy(1.0f));
         }},
        {"KagamiMonthHide true: year and month",
         [](TItiranData &d) { d.fShikenbi = platform::toTDateTime(QDate(2024, 4, 1)); }, "true",
         [](const ItiranPrintSheet &s) { EXPECT_TRUE(s.has(QStringLiteral("令和6年4月"))); }},
        {"KagamiMonthHide FULLDATE: the day too, still titled 作成月",
         [](TItiranData &d) { d.fShikenbi = platform::toTDateTime(QDate(2024, 4, 1)); }, "FULLDATE",
         [](const ItiranPrintSheet &s) {
             EXPECT_TRUE(s.has(QStringLiteral("令和6年4月1日")));
             EXPECT_TRUE(s.has(QStringLiteral("作成月")));
         }},
        {"coarse: six properties", {}, "",
         [](const ItiranPrintSheet &s) {
             EXPECT_TRUE(s.has(QStringLiteral("粗骨材")));
             // Property rows start at 5.2 and are 0.5 cm apart, so the sixth is at 5.2 + 5 * 0.5 =
             // 7.7.
             EXPECT_EQ(s.topOf(QStringLiteral("すり減り量 %")), ItiranPrintSheet::uy(7.7f));
             EXPECT_EQ(s.texts(QStringLiteral("3")).size(), 3u); // the raised 3 of the three densities
         }},
        {"Syurui empty: fine, five properties", [](TItiranData &d) { d.Syurui.clear(); }, "",
         [](const ItiranPrintSheet &s) {
             EXPECT_TRUE(s.has(QStringLiteral("細骨材")));
             EXPECT_FALSE(s.has(QStringLiteral("すり減り量 %")));
             // The record still holds 2.5 as its sixth property; for fine aggregate neither that
             // value nor its label may appear.
             EXPECT_FALSE(s.has(QStringLiteral("2.5")));
             EXPECT_EQ(s.topOf(QStringLiteral("安定性 %")), ItiranPrintSheet::uy(7.2f));
         }},
        {"Syurui 1: fine", [](TItiranData &d) { d.Syurui = QStringLiteral("1"); }, "",
         [](const ItiranPrintSheet &s) {
             EXPECT_TRUE(s.has(QStringLiteral("細骨材")));
             EXPECT_FALSE(s.has(QStringLiteral("粗骨材")));
             EXPECT_FALSE(s.has(QStringLiteral("すり減り量 %")));
         }},
        {"an empty property entry moves the later rows up", [](TItiranData &d) { d.Seijo[1].clear(); }, "",
         [](const ItiranPrintSheet &s) {
             // Entry 1 is the apparent density. Without it the entry after it moves from 6.2 to
             // 5.7 together with its value 2.2, and the last from 7.7 to 7.2, so label and value
             // must move as a pair.
             EXPECT_FALSE(s.has(QStringLiteral("見掛密度 g/㎝")));
             EXPECT_EQ(s.topOf(QStringLiteral("表乾密度 g/㎝")), ItiranPrintSheet::uy(5.2f));
             EXPECT_EQ(s.topOf(QStringLiteral("絶乾密度 g/㎝")), ItiranPrintSheet::uy(5.7f));
             EXPECT_EQ(s.topOf(QStringLiteral("2.2")), ItiranPrintSheet::uy(5.7f));
             EXPECT_EQ(s.topOf(QStringLiteral("すり減り量 %")), ItiranPrintSheet::uy(7.2f));
         }},
        {"header values and no shape box without its results", {}, "",
         [](const ItiranPrintSheet &s) {
             EXPECT_EQ(s.topOf(QStringLiteral("6号砕石")), ItiranPrintSheet::uy(2.7f));
             EXPECT_EQ(s.topOf(QStringLiteral("岩手県")), ItiranPrintSheet::uy(2.7f));
             EXPECT_EQ(s.topOf(QStringLiteral("山田")), ItiranPrintSheet::uy(2.2f));
             // The standard record has no shape results, so the box's title must be absent too.
             EXPECT_FALSE(s.has(QStringLiteral("骨材の形状試験(%)")));
         }},
        {"shape and clay lumps", [](TItiranData &d) { d.NendoPer = QStringLiteral("0.12"); }, "",
         [](const ItiranPrintSheet &s) {
             // The clay lump result alone is enough to bring up the box, with the value in its
             // lower half.
             EXPECT_NE(s.rect(18, 3.8f, 23.5f, 4.8f), nullptr);
             EXPECT_TRUE(s.has(QStringLiteral("粘土塊量試験　(%)")));
             EXPECT_EQ(s.topOf(QStringLiteral("0.12")), ItiranPrintSheet::uy(4.3f));
         }},
        {"remarks: at most eight lines, all inside the box",
         [](TItiranData &d) {
             QString bikou;
             // Ten entries, each closed by a TAB, so the limit of eight is what drops the last two
             // and not an unfinished entry.
             for (int k = 1; k <= 10; ++k)
                 bikou += QStringLiteral("記%1\t").arg(k);
             d.bikou = bikou;
         },
         "",
         [](const ItiranPrintSheet &s) {
             EXPECT_TRUE(s.has(QStringLiteral("記8")));
             EXPECT_FALSE(s.has(QStringLiteral("記9")));
             for (int k = 1; k <= 8; ++k) {
                 const auto t = s.texts(QStringLiteral("記%1").arg(k));
                 ASSERT_EQ(t.size(), 1u);
                 EXPECT_GE(t[0]->y(0), ItiranPrintSheet::uy(12));
                 // Eight lines at the usual 0.5 cm would reach 16 cm, past the box's end at 15.5,
                 // so a full box needs a closer spacing.
                 EXPECT_LE(t[0]->y(1), ItiranPrintSheet::uy(15.5f)) << k;
             }
         }},
        {"remarks: a few lines 0.5 cm apart, the text after the last TAB left out",
         [](TItiranData &d) { d.bikou = QStringLiteral("一行目\t二行目\t三行目\t残り"); }, "",
         [](const ItiranPrintSheet &s) {
             // The lines lie at 12.0, 12.5 and 13.0. A TAB ends a line, so text with no TAB after
             // it is not a line and is not drawn.
             EXPECT_EQ(s.topOf(QStringLiteral("一行目")), ItiranPrintSheet::uy(12.0f));
             EXPECT_EQ(s.topOf(QStringLiteral("三行目")), ItiranPrintSheet::uy(13.0f));
             EXPECT_FALSE(s.has(QStringLiteral("残り")));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Written for every case, the empty ones included, so that no case inherits the setting of
        // the one before.
        WriteSettingString(QStringLiteral("KagamiMonthHide"), QString::fromLatin1(c.monthHide));
        TItiranData d = registerRecord();
        // A case without a change has an empty function, and calling that would throw.
        if (c.edit)
            c.edit(d);
        c.check(itiranPrintDraw(d));
    }
}

// Compares a shifted sheet with an unshifted one, operation by operation. The shift is in
// millimetres, so 15 and 5 become 150 and 50 units, and the frame's corner goes from (200, 200) to
// (350, 250).
TEST(ItiranPrint, TheShiftMovesEverythingTheChartIncluded)
{
    const TItiranData d = registerRecord();
    const ItiranPrintSheet base = itiranPrintDraw(d);
    EXPECT_NE(base.rect(0, 0, 24.7f, 15.8f), nullptr);
    EXPECT_EQ(base.ops.front().points[0], QPointF(200, 200)); // the frame 2 cm from the page's corner

    const ItiranPrintSheet moved = itiranPrintDraw(d, {15, 5}); // 3.5 cm right and 2.5 cm down
    EXPECT_EQ(moved.ops.front().points[0], QPointF(350, 250));
    // Unshifted, the chart starts at (350, 800), that is 1.5 and 6 cm inside the frame. It is
    // checked separately because it has to follow the shift like the rest.
    EXPECT_EQ(chartArea(moved).topLeft(), QPointF(150 + 350, 600 + 250));
    // Equal counts let the two sheets be paired by index; the loop would read past the end
    // otherwise.
    ASSERT_EQ(moved.ops.size(), base.ops.size());
    for (size_t i = 0; i < base.ops.size(); ++i) {
        ASSERT_EQ(moved.ops[i].points.size(), base.ops[i].points.size());
        for (size_t p = 0; p < base.ops[i].points.size(); ++p) {
            const QPointF delta = moved.ops[i].points[p] - base.ops[i].points[p];
            if (base.ops[i].kind == PageOp::RoundRect && p == 2)
                continue; // corner sizes, not points
            // One unit of tolerance, since the conversion to whole units can fall differently on
            // the shifted position.
            EXPECT_NEAR(delta.x(), 150, 1) << i;
            EXPECT_NEAR(delta.y(), 50, 1) << i;
        }
    }
}

// Edit5 gives the shift to the right and Edit6 the shift down. Text that is not entirely a whole
// number counts as 0, so "5mm" does not become 5.
TEST(ItiranPrint, TheShiftIsReadFromThePortraitBoxesOfThePrintSettings)
{
    print::Tfprinterset settings;
    settings.Edit5->setText(QStringLiteral("15"));
    settings.Edit6->setText(QStringLiteral("5mm")); // no whole number: 0
    const TItiranShift shift = ItiranShiftOf(settings);
    EXPECT_EQ(shift.mx, 15);
    EXPECT_EQ(shift.my, 0);
}

TEST(ItiranPrint, FrameAndTitleUseTheSheetFont)
{
    const ItiranPrintSheet s = itiranPrintDraw(registerRecord());
    const auto title = s.texts(QStringLiteral("アスファルト混合物の骨材試験一覧表"));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0]->font.size, 15);
    EXPECT_EQ(title[0]->font.name, QStringLiteral("ＭＳ　ゴシック"));
    // The frame is the first operation on the sheet, which the shift test relies on as well.
    EXPECT_EQ(s.ops.front().pen.width, 3);
    for (const char *heading : {"材料名", "産地", "納入者", "測定者", "記事", "通過質量百分率", "フルイの寸法"})
        EXPECT_TRUE(s.has(QString::fromUtf8(heading))) << heading;
}

} // namespace
