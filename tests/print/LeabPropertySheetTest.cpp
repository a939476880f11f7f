// The property confirmation sheet of the second LEAB method: the stored texts of a second-method LEAB file in their
// cells, the labels and theoretical density of every block, the notes with the mix file's load-ring factor, and
// the rules of the blocks as the printed document draws them.
#include <QDir>
#include <QFile>

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "RecordingSurface.h"
#include "core/SettingsStore.h"
#include "platform/XmlDocument.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CmSurface.h"
#include "print/draw/PlDraw.h"
#include "print/leab/LeabPages.h"
#include "record/LeabSecondFile.h"
#include "record/TIPData.h"
#include "support/TestEnvironment.h"

using printtest::RecordingSurface;
using printtest::SurfaceOp;

namespace {

using testenv::u;

constexpr float W = 19.0f / 16.0f;
constexpr float Q = 3.4f / 7.0f;
float colX(int n) { return 1.0f + float(n) * W; }
float rowY(int block, int row) { return 7.5f + float(block) * 3.4f + float(row) * Q; }

class LeabPropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        D = std::make_unique<TIPData>();
        D->KongoubutuName = u("LEAB配合");
        folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    }
    // The second-method record of the fixture file: every specimen text names its block, column and specimen
    // ("S2.6.3": block 2, load-ring reading, specimen 3), every average its block and kind ("S4a5").
    void loadFixtureRecord()
    {
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.load(testenv::fixture(QStringLiteral("leab/LEAB配合.XGL2"))));
        ASSERT_TRUE(ReadLeabSecondDocument(D->IMrsLEAB2, doc));
    }
    // The mix file with the load-ring factor of its Marshall test.
    void writeMixFile(const QString &keisu)
    {
        platform::XmlDocument doc;
        QDomElement root = doc.rootOrAdd(u("配合設計書"));
        QDomElement data = root.ownerDocument().createElement(u("配合データ"));
        QDomElement mrs = root.ownerDocument().createElement(u("マーシャル試験"));
        QDomElement k = root.ownerDocument().createElement(u("力計係数"));
        k.appendChild(root.ownerDocument().createTextNode(keisu));
        mrs.appendChild(k);
        data.appendChild(mrs);
        root.appendChild(data);
        ASSERT_TRUE(doc.save(QDir(folder).filePath(u("LEAB配合.XGoz"))));
    }
    RecordingSurface &draw()
    {
        S = std::make_unique<RecordingSurface>(print::CmSurface::Target::PreviewDocument);
        QImage glyph;
        print::leab::TLeabPageContext ctx{*D, u("ＭＳ ゴシック"), glyph, false};
        print::leab::PrintMrsLeab2(*S, ctx);
        return *S;
    }
    // The text of the cell of column n (0 labels, 1 to 15) starting at y; "<none>" when there is none.
    QString cell(int n, float y) const
    {
        for (const auto &op : S->ops)
            if (op.kind == SurfaceOp::Text && std::abs(op.x1 - colX(n)) < 0.001f && std::abs(op.y1 - y) < 0.001f)
                return op.text;
        return QStringLiteral("<none>");
    }

    std::unique_ptr<TIPData> D;
    std::unique_ptr<RecordingSurface> S;
    QString folder;
};

TEST_F(LeabPropertySheetTest, TheFixtureRecordsTextsStandInTheirCells)
{
    loadFixtureRecord();
    writeMixFile(u("0.0098"));
    WriteSettingString(QStringLiteral("LNameSet"), u("Tulvo"));
    draw();

    EXPECT_NE(S->text(u("性状確認試験（マーシャル試験）結果")), nullptr);
    EXPECT_NE(S->text(u("表－1 Tulvoマーシャル性状値")), nullptr);
    // The specimens: columns ② to ⑦ take the first six texts, ⑬ ⑭ ⑮ the reading, stability and flow.
    const std::pair<int, int> columns[] = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {13, 6}, {14, 7}, {15, 8}};
    for (int b = 0; b < 5; ++b) {
        for (int s = 0; s < 5; ++s)
            for (const auto &[n, i] : columns)
                EXPECT_EQ(cell(n, rowY(b, s)), QStringLiteral("S%1.%2.%3").arg(b + 1).arg(i).arg(s + 1))
                    << "block " << b << " specimen " << s << " column " << n;
        // The averages below the solid rule; the theoretical density of the record in every block.
        const std::pair<int, const char *> averages[] = {{7, "a0"}, {8, nullptr}, {9, "a2"},  {10, "a3"},
                                                         {11, "a4"}, {12, "a5"},  {14, "a6"}, {15, "a7"}};
        for (const auto &[n, kind] : averages)
            EXPECT_EQ(cell(n, rowY(b, 6)), kind ? QStringLiteral("S%1").arg(b + 1) + u(kind) : u("2.468"))
                << "block " << b << " column " << n;
        // Columns ① to ⑥ and ⑬ have no average; the row above the averages stays empty.
        for (int n : {2, 3, 4, 5, 6, 13})
            EXPECT_EQ(cell(n, rowY(b, 6)), u("<none>")) << "block " << b << " column " << n;
        EXPECT_TRUE(S->textsIn(colX(2), rowY(b, 5), 20.0f, rowY(b, 6)).isEmpty()) << "block " << b;
        // The asphalt content over the block, the temperature in the labels.
        EXPECT_EQ(cell(1, rowY(b, 1)), u("5.4"));
        EXPECT_EQ(cell(0, rowY(b, 2)), u("標準"));
        EXPECT_EQ(cell(0, rowY(b, 4)), QStringLiteral("(") + D->IMrsLEAB2.IMrsDataTsujyou[b].IOndo.str() + u("℃)"));
    }
    EXPECT_EQ(cell(0, rowY(0, 4)), u("(145℃)"));
    EXPECT_EQ(cell(0, rowY(4, 4)), u("(105℃)"));
    EXPECT_NE(S->text(u("注-1　：　(1-⑦/⑧)×100")), nullptr);
    EXPECT_NE(S->text(u("アスファルト密度（Ａ）　＝　1.032")), nullptr);
    EXPECT_NE(S->text(u("力計の係数（Ｂ）　＝　0.0098")), nullptr);
}

TEST_F(LeabPropertySheetTest, HeadingsNamesUnitsAndFormulas)
{
    draw();
    const struct {
        int n;
        const char *number, *name, *unit, *formula;
        float nameTop;
    } cases[] = {
        {1, "①", "アスファルト量", "％", "", 3.4f}, {6, "⑥", "容積", "cm3", "⑤-④", 3.4f},
        {7, "⑦", "実際", "g/cm3", "③/⑥", 4.15f},   {8, "⑧", "理論", "g/cm3", "", 4.15f},
        {9, "⑨", "アス容積率", "％", "①×⑦/Ａ", 3.4f}, {12, "⑫", "飽和度", "％", "⑨/⑪×100", 3.4f},
        {13, "⑬", "力計の読み", "", "", 4.15f},     {14, "⑭", "安定度", "kN", "B×⑬", 4.15f},
        {15, "⑮", "フロー値", "1/100cm", "", 3.4f},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cell(c.n, 2.5f), u(c.number));
        EXPECT_EQ(cell(c.n, c.nameTop), u(c.name)) << c.n;
        const auto names = S->at(SurfaceOp::Text, colX(c.n), c.nameTop);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names[0]->vertical, 1) << c.n;
        EXPECT_EQ(cell(c.n, 6.5f), u(c.unit)) << c.n;
        const auto formula = S->at(SurfaceOp::Text, colX(c.n) + 0.15f, 7.0f);
        ASSERT_EQ(formula.size(), 1u) << c.n;
        EXPECT_EQ(formula[0]->text, u(c.formula)) << c.n;
    }
    // The group captions over two columns each.
    const SurfaceOp *density = S->text(u("密 度"));
    const auto stabilityCaption = S->at(SurfaceOp::Text, colX(13), 3.2f);
    ASSERT_TRUE(density && stabilityCaption.size() == 1u);
    const SurfaceOp *stability = stabilityCaption[0];
    EXPECT_EQ(stability->text, u("安定度"));
    EXPECT_FLOAT_EQ(density->x1, colX(7));
    EXPECT_FLOAT_EQ(density->x2, colX(9));
    EXPECT_FLOAT_EQ(stability->x1, colX(13));
    EXPECT_FLOAT_EQ(stability->x2, colX(15));
}

TEST_F(LeabPropertySheetTest, BlocksWithoutDataKeepTheirLabelsAndANoFactorLineWithoutTheMixFile)
{
    D->IMrsLEAB2.IRironMax = u("2.455");
    D->IMrsLEAB2.IAsRyo = u("5.6");
    draw();
    for (int b = 0; b < 5; ++b) {
        EXPECT_EQ(cell(8, rowY(b, 6)), u("2.455")) << b;
        EXPECT_EQ(cell(1, rowY(b, 1)), u("5.6")) << b;
        EXPECT_EQ(cell(0, rowY(b, 2)), u("標準")) << b;
        EXPECT_EQ(cell(0, rowY(b, 4)), u("(℃)")) << b;
    }
    EXPECT_NE(S->text(u("力計の係数（Ｂ）　＝　")), nullptr);
    EXPECT_NE(S->text(u("アスファルト密度（Ａ）　＝　")), nullptr);
}

// The rules as the printed document records them (origin 0: a unit is 0.1 mm of the page position, which lies on
// the paper's corner, so the sheet stands where the print driver puts it).
TEST_F(LeabPropertySheetTest, RulesOfTheBlocks)
{
    print::CmOriginX = 0;
    print::CmOriginY = 0;
    platform::TplPrev PL;
    PL.SetMargins(0, 0);
    PL.BeginDoc();
    print::DocumentSurface surface(PL);
    QImage glyph;
    print::leab::TLeabPageContext ctx{*D, u("ＭＳ ゴシック"), glyph, false};
    print::leab::PrintMrsLeab2(surface, ctx);
    PL.EndDoc();

    struct Rule {
        double x1, y1, x2, y2;
        int width;
        platform::PenStyle style;
    };
    std::vector<Rule> rules;
    for (const auto &op : PL.Document().pages.at(0).ops)
        if (op.kind == platform::PageOp::Line)
            rules.push_back({op.x(0), op.y(0), op.x(1), op.y(1), op.pen.width, op.pen.style});
    const auto find = [&rules](double y, double x1) -> const Rule * {
        for (const auto &r : rules)
            if (std::abs(r.y1 - y) < 1.5 && std::abs(r.y2 - y) < 1.5 && std::abs(r.x1 - x1) < 1.5)
                return &r;
        return nullptr;
    };
    for (int b = 0; b < 5; ++b) {
        for (int j = 1; j <= 5; ++j) {
            // Dashed and thin from column ②: the labels and column ① form one cell.
            const Rule *r = find(rowY(b, j) * 100, colX(2) * 100);
            ASSERT_NE(r, nullptr) << b << " " << j;
            EXPECT_EQ(r->style, platform::PenStyle::Dash);
            EXPECT_EQ(r->width, 1);
            EXPECT_NEAR(r->x2, 2000, 1.5);
            EXPECT_EQ(find(rowY(b, j) * 100, 100), nullptr);
        }
        const Rule *averages = find(rowY(b, 6) * 100, 100);
        ASSERT_NE(averages, nullptr) << b;
        EXPECT_EQ(averages->style, platform::PenStyle::Solid);
        EXPECT_EQ(averages->width, 1);
        const Rule *bottom = find(rowY(b, 7) * 100, 100);
        ASSERT_NE(bottom, nullptr) << b;
        EXPECT_EQ(bottom->width, 2);
        EXPECT_EQ(bottom->style, platform::PenStyle::Solid);
    }
    // The rules between ⑦ ⑧ and ⑬ ⑭ leave their group captions whole.
    for (int n = 1; n <= 15; ++n) {
        const double x = colX(n) * 100;
        int pieces = 0;
        for (const auto &r : rules)
            if (std::abs(r.x1 - x) < 1.5 && std::abs(r.x2 - x) < 1.5) {
                ++pieces;
                EXPECT_EQ(r.width, 2) << n;
                if (n == 8 || n == 14) { // not across the caption row 3.2 to 4.0
                    EXPECT_FALSE(std::min(r.y1, r.y2) < 390 && std::max(r.y1, r.y2) > 330) << "column " << n;
                }
            }
        if (n == 8 || n == 14)
            EXPECT_EQ(pieces, 2) << n;
        else
            EXPECT_EQ(pieces, 1) << n;
    }
}

} // namespace
