#include <gtest/gtest.h>
#include "support/PageCheck.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "labtests/AddShikenSheets.h"
#include "print/acceptance/GokakuSheets.h"
#include "platform/print/TplPrev.h"
#include "print/draw/PlDraw.h"
#include "support/Dates.h"

using platform::PageOp;

namespace {

using testenv::day;

// One sheet drawn at origin 0 on a fresh document: its operations.
struct Sheet {
    std::vector<PageOp> ops;

    static int ux(float x) { return print::PlUnitX(x); }
    static int uy(float y) { return print::PlUnitY(y); }

    const PageOp *text(const QString &s) const
    {
        for (const PageOp &op : ops)
            if (op.kind == PageOp::TextRect && op.text == s)
                return &op;
        return nullptr;
    }
    bool has(const QString &s) const { return text(s) != nullptr; }
    // The cell (left, top) in units of the first text s; (-1, -1) when it is not drawn.
    QPointF at(const QString &s) const
    {
        const PageOp *op = text(s);
        return op ? QPointF(op->x(0), op->y(0)) : QPointF(-1, -1);
    }
    // Whether s is drawn in a cell whose top is y and which lies within x1..x2 (any alignment).
    bool inCell(const QString &s, float x1, float x2, float y) const
    {
        return std::any_of(ops.begin(), ops.end(), [&](const PageOp &op) {
            return op.kind == PageOp::TextRect && op.text == s && op.y(0) == uy(y) && op.x(0) >= ux(x1) &&
                   op.x(1) <= ux(x2);
        });
    }
    bool rect(float x1, float y1, float x2, float y2) const
    {
        return std::any_of(ops.begin(), ops.end(), [&](const PageOp &op) {
            return op.kind == PageOp::Rectangle && op.x(0) == ux(x1) && op.y(0) == uy(y1) && op.x(1) == ux(x2) &&
                   op.y(1) == uy(y2);
        });
    }
    bool line(float x1, float y1, float x2, float y2) const
    {
        return std::any_of(ops.begin(), ops.end(), [&](const PageOp &op) {
            return op.kind == PageOp::Line && op.x(0) == ux(x1) && op.y(0) == uy(y1) && op.x(1) == ux(x2) &&
                   op.y(1) == uy(y2);
        });
    }
};

template <class Draw>
Sheet draw(Draw &&fn)
{
    print::CmOriginX = 0;
    print::CmOriginY = 0;
    platform::TplPrev PL;
    PL.SetMargins(0, 0);
    PL.BeginDoc();
    fn(PL);
    PL.EndDoc();
    EXPECT_PAGES_READ_RIGHT(PL.Document());
    return Sheet{PL.Document().pages.at(0).ops};
}

const QString kFont = QStringLiteral("ＭＳ ゴシック");

TEST(AddShikenSheets, HeaderBoxFollowsThePrintProjectSettingAndTheDateIsLeftOutWhenZero)
{
    TSuriheri d{};
    d.Koujimei = QStringLiteral("本線工事");
    d.Siryoumei = QStringLiteral("6号砕石");
    d.Sikenbi = day(2024, 4, 8);
    for (bool printKoujimei : {true, false}) {
        SCOPED_TRACE(printKoujimei);
        const Sheet s = draw([&](platform::TplPrev &PL) { SuriheriSheet(PL, kFont, d, printKoujimei); });
        EXPECT_TRUE(s.rect(0.4f, printKoujimei ? 1.9f : 2.5f, 15.4f, 4.3f));
        EXPECT_EQ(s.has("工事名"), printKoujimei);
        EXPECT_EQ(s.at("本線工事"), QPointF(Sheet::ux(3.1f), Sheet::uy(1.9f))); // printed either way
        EXPECT_TRUE(s.line(2.7f, printKoujimei ? 1.9f : 2.5f, 2.7f, 3.7f));
        EXPECT_TRUE(s.has("2024年04月08日"));
        EXPECT_TRUE(s.line(0.4f, 4.3f, 7.9f, 3.7f)); // the diagonal
        EXPECT_TRUE(s.text("ロサンゼルス試験機による粗骨材のすりへり試験")->font.bold);
    }
    d.Sikenbi = 0;
    const Sheet s = draw([&](platform::TplPrev &PL) { SuriheriSheet(PL, kFont, d, true); });
    EXPECT_FALSE(std::any_of(s.ops.begin(), s.ops.end(),
                             [](const PageOp &op) { return op.text.contains(QRegularExpression("\\d年")); }));
}

TEST(AddShikenSheets, AbrasionValuesAndRemarks)
{
    TSuriheri d{};
    d.RyudoKubun = QStringLiteral("B");
    d.KoukyuCount = QStringLiteral("11");
    d.AdInputValues[0][0] = QStringLiteral("60.0");
    d.AdInputValues[10][1] = QStringLiteral("500.0");
    d.AdInputValues[13][1] = QStringLiteral("17.9");
    d.Bikou2 = QStringLiteral("二行目だけ");
    const Sheet s = draw([&](platform::TplPrev &PL) { SuriheriSheet(PL, kFont, d, true); });
    EXPECT_EQ(s.at("B"), QPointF(Sheet::ux(2.8f), Sheet::uy(4.7f)));
    EXPECT_TRUE(s.inCell("60.0", 6.6f, 9.2f, 9.6f)); // right-aligned
    EXPECT_EQ(s.at("500.0"), QPointF(Sheet::ux(10.5f), Sheet::uy(17.1f)));
    EXPECT_EQ(s.at("17.9"), QPointF(Sheet::ux(10.5f), Sheet::uy(19.35f)));
    EXPECT_EQ(s.at("二行目だけ"), QPointF(Sheet::ux(2.0f), Sheet::uy(20.2f))); // the first remark line
}

TEST(AddShikenSheets, UnitVolumeTitleKindValuesAndSingleCells)
{
    TTanniyouseki d{};
    d.KotuzaiKubun = 1;
    d.ZekkanMitudo = QStringLiteral("2.65");
    d.AdInputValues[6][0] = QStringLiteral("1.52");
    d.AdInputValues[6][1] = QStringLiteral("1.55");
    d.AdInputValues[7][1] = QStringLiteral("1.54"); // ⑩: one cell across both columns
    d.Situon = QStringLiteral("20");
    d.Situdo = QStringLiteral("55");
    d.Kiji = QStringLiteral("乾燥炉使用");
    d.Bikou3 = QStringLiteral("三行目");
    for (bool labState : {false, true}) {
        const Sheet s = draw([&](platform::TplPrev &PL) { TanniYousekiSheet(PL, kFont, d, false, labState); });
        EXPECT_TRUE(s.has("細骨材の単位容積質量及び実積率試験"));
        EXPECT_TRUE(s.rect(0.4f, 2.5f, 15.4f, 4.3f));
        EXPECT_EQ(s.at("2.65"), QPointF(Sheet::ux(4.9f), Sheet::uy(4.8f)));
        EXPECT_EQ(s.at("1.52"), QPointF(Sheet::ux(6.6f), Sheet::uy(8.05f + 0.75f * 6)));
        EXPECT_EQ(s.at("1.55"), QPointF(Sheet::ux(10.9f), Sheet::uy(8.05f + 0.75f * 6)));
        EXPECT_EQ(s.at("1.54"), QPointF(Sheet::ux(6.6f), Sheet::uy(8.05f + 0.75f * 7)));
        EXPECT_EQ(s.at("三行目"), QPointF(Sheet::ux(2.0f), Sheet::uy(19.15f)));
        // The laboratory conditions are named with their units, on the upper half of the notes row; the notes
        // move to its lower half beneath them.
        EXPECT_FALSE(s.has("20"));
        EXPECT_EQ(s.inCell("室温 20℃", 3.6f, 6.2f, 6.55f), labState);
        EXPECT_EQ(s.inCell("湿度 55％", 6.6f, 9.2f, 6.55f), labState);
        EXPECT_FALSE(s.has("水温 ℃"));
        EXPECT_EQ(s.at("乾燥炉使用"), QPointF(Sheet::ux(3.6f), Sheet::uy(labState ? 6.925f : 6.55f)));
        EXPECT_TRUE(s.line(10.9f, 14.8f, 10.9f, 15.55f));
    }
    d.KotuzaiKubun = 0;
    const Sheet s = draw([&](platform::TplPrev &PL) { TanniYousekiSheet(PL, kFont, d, true, false); });
    EXPECT_TRUE(s.has("粗骨材の単位容積質量及び実積率試験"));
}

TEST(AddShikenSheets, SoundnessCombinesTheTotalsOfBothGrids)
{
    TAnteisei d{};
    d.KoujiID = QStringLiteral("K1");
    d.Sikenbi = day(2024, 4, 8);
    d.AdInputValues[0][6] = QStringLiteral("40.0");  // fine fraction total
    d.AdInputValues[0][14] = QStringLiteral("60.0"); // coarse fraction total
    d.AdInputValues[4][6] = QStringLiteral("4.0");
    d.AdInputValues[4][14] = QStringLiteral("2.5");
    d.SonsituGoukei = QStringLiteral("6.5");
    d.AdInputValues[1][0] = QStringLiteral("100.0");
    d.AdInputValues1[2] = QStringLiteral("2.5");
    const Sheet s = draw([&](platform::TplPrev &PL) {
        AnteiForm(PL, kFont, false);
        AnteiData(PL, kFont, d);
    });
    const float coarseTotal = 8.5f + 0.5f * 15;
    EXPECT_TRUE(s.inCell("100.0", 5.4f, 7.0667f, 8.5f));                   // ② of the first group
    EXPECT_TRUE(s.inCell("100.0", 3.7333f, 5.4f, coarseTotal));            // ① of both grids: 40.0 + 60.0
    EXPECT_TRUE(s.inCell("6.5", 13.7333f, 15.4f, coarseTotal));
    EXPECT_FALSE(s.has("60.0"));
    EXPECT_TRUE(s.inCell("2.5", 6.7f, 8.3f, 17.625f + 1.25f));
    EXPECT_TRUE(s.has("2024年04月08日"));
    EXPECT_TRUE(s.rect(0.4f, 2.5f, 15.4f, 4.3f));
    EXPECT_FALSE(s.line(0.4f, 4.3f, 7.9f, 3.7f)); // no diagonal on this sheet
    EXPECT_TRUE(s.has("破壊") && s.has("状況")); // two lines

    // Only the fine grid: the coarse total as stored; no project code: no date.
    d.AdInputValues[0][14].clear();
    d.AdInputValues[4][14].clear();
    d.KoujiID.clear();
    const Sheet fine = draw([&](platform::TplPrev &PL) {
        AnteiForm(PL, kFont, true);
        AnteiData(PL, kFont, d);
    });
    EXPECT_FALSE(fine.has("6.5"));
    EXPECT_FALSE(fine.has("2024年04月08日"));
    EXPECT_TRUE(fine.has("40.0"));
}

} // namespace

// Every entry of the header box as long as its field holds (128 bytes, 64 full-width characters): on each of the
// three sheets the place of origin keeps to its cell before "試験年月日", and nothing crosses a rule or a text.
TEST(AddShikenSheets, EntriesAtTheirFieldsLengthKeepToTheirCells)
{
    QString full;
    for (int i = 0; i < 64; ++i)
        full += QString(QChar(0xFF11 + i % 9)); // １ … ９
    const auto fillHead = [&](TAddShikenHead &h) {
        h.Koujimei = QStringLiteral("工事") + full.left(62);
        h.Siryoumei = QStringLiteral("試料") + full.left(62);
        h.Santi = QStringLiteral("産地") + full.left(62);
        h.Sikensyamei = QStringLiteral("試験者") + full.left(61);
        h.Sikenbi = day(2024, 4, 8);
    };
    TTanniyouseki unit{};
    TSuriheri abrasion{};
    TAnteisei soundness{};
    fillHead(unit);
    fillHead(abrasion);
    fillHead(soundness);
    soundness.KoujiID = QStringLiteral("K1"); // the soundness sheet dates a record with a project code
    ASSERT_EQ(abrasion.Santi.str().size(), 64);
    const std::function<void(platform::TplPrev &)> sheets[] = {
        [&](platform::TplPrev &PL) { TanniYousekiSheet(PL, kFont, unit, true, true); },
        [&](platform::TplPrev &PL) { SuriheriSheet(PL, kFont, abrasion, true); },
        [&](platform::TplPrev &PL) {
            AnteiForm(PL, kFont, true);
            AnteiData(PL, kFont, soundness);
        },
    };
    for (const auto &sheet : sheets) {
        const Sheet s = draw(sheet);
        const PageOp *origin = s.text(abrasion.Santi.str());
        ASSERT_NE(origin, nullptr);
        EXPECT_LE(origin->x(1), Sheet::ux(7.9f));
        EXPECT_TRUE(s.has("2024年04月08日"));
    }
}

// The three sheets placed by the portrait margins of "印刷設定" (TestSheetOrigin), at the largest margins the
// window takes for them (51 mm right, 59 mm down), at none and at the least: every drawing stays on the paper, and
// at the largest a sheet reaches within a millimetre of the paper's right and bottom edges (the room is no smaller
// than it needs to be).
TEST(AddShikenSheets, EverySheetStaysOnThePaperAtTheMarginsTheSettingsTake)
{
    TTanniyouseki unit{};
    TSuriheri abrasion{};
    TAnteisei soundness{};
    soundness.KoujiID = QStringLiteral("K1");
    const std::function<void(platform::TplPrev &)> sheets[] = {
        [&](platform::TplPrev &PL) { TanniYousekiSheet(PL, kFont, unit, true, true); },
        [&](platform::TplPrev &PL) { SuriheriSheet(PL, kFont, abrasion, true); },
        [&](platform::TplPrev &PL) {
            AnteiForm(PL, kFont, true);
            AnteiData(PL, kFont, soundness);
        },
    };
    const int right = print::GokakuLargestMarginX(), down = print::GokakuLargestMarginY();
    double reachRight = 0, reachDown = 0; // the farthest a drawing reaches at the largest margins (paper units)
    for (const auto &sheet : sheets) {
        for (const auto &[r, d] : {std::pair{right, down}, std::pair{0, 0}, std::pair{-right, -down}}) {
            print::CmOriginX = print::GokakuOriginX(r);
            print::CmOriginY = print::GokakuOriginY(d);
            platform::TplPrev PL;
            PL.SetPaperNumber(9);
            PL.SetMargins(0, 0);
            PL.BeginDoc();
            sheet(PL);
            PL.EndDoc();
            SCOPED_TRACE(r);
            EXPECT_PAGES_READ_RIGHT(PL.Document());
            if (r != right)
                continue;
            for (const platform::Page &page : PL.Document().pages)
                for (const PageOp &op : page.ops)
                    if (op.kind != PageOp::Text && op.kind != PageOp::TextRect)
                        for (const QPointF &p : op.points) {
                            reachRight = std::max(reachRight, p.x() + page.origin.x());
                            reachDown = std::max(reachDown, p.y() + page.origin.y());
                        }
        }
    }
    EXPECT_GT(reachRight, 2100 - 10);
    EXPECT_GT(reachDown, 2970 - 10);
}
