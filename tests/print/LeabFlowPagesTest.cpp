// The design flow pages of the LEAB reports: the fixed page of the first method and the editable page of the second,
// read from the recorded surface operations.
#include <gtest/gtest.h>

#include "core/SettingsStore.h"
#include "print/leab/LeabFlowText.h"
#include "print/leab/LeabPages.h"
#include "LeabFlowFixture.h"
#include "RecordingSurface.h"

using namespace print::leab;
using leabtest::u;
using printtest::RecordingSurface;
using printtest::SurfaceOp;

namespace {

// Lines given as a pattern: "x" a filled line ("L<k>"), "." an empty one.
QStringList pattern(const char *p)
{
    QStringList out;
    for (int k = 0; p[k]; ++k)
        out << (p[k] == 'x' ? QStringLiteral("L%1").arg(k) : QString());
    return out;
}

std::unique_ptr<TIPData> emptyFlows()
{
    auto d = leabtest::leabMix();
    for (int N = 3; N <= 12; ++N)
        for (int i = 0; i < 5; ++i) {
            TIMrsLEAB2 &m = d->IMrsLEAB2;
            platform::ShortStr<255> *t[] = {m.IMrsGaiyo3, m.IMrsGaiyo4,  m.IMrsGaiyo5,  m.IMrsGaiyo6, m.IMrsGaiyo7,
                                            m.IMrsGaiyo8, m.IMrsGaiyo9, m.IMrsGaiyo10, m.IMrsGaiyo11, m.IMrsGaiyo12};
            t[N - 3][i] = QString();
        }
    return d;
}

platform::ShortStr<255> *flowText(TIMrsLEAB2 &m, int N)
{
    platform::ShortStr<255> *t[] = {m.IMrsGaiyo3, m.IMrsGaiyo4,  m.IMrsGaiyo5,  m.IMrsGaiyo6, m.IMrsGaiyo7,
                                    m.IMrsGaiyo8, m.IMrsGaiyo9, m.IMrsGaiyo10, m.IMrsGaiyo11, m.IMrsGaiyo12};
    return t[N - 3];
}

void setFlow(TIMrsLEAB2 &m, int N, const QStringList &lines)
{
    for (int i = 0; i < 5; ++i)
        flowText(m, N)[i] = i < lines.size() ? lines[i] : QString();
}

RecordingSurface drawEditable(const TIPData &d)
{
    RecordingSurface S(print::CmSurface::Target::PreviewDocument);
    TLeabPageContext ctx{d, u("ＭＳ ゴシック"), QImage()};
    PrintNo1Leab2(S, ctx);
    return S;
}

// The rectangles of the flow boxes (left edge 2.3).
std::vector<const SurfaceOp *> boxes(const RecordingSurface &S)
{
    std::vector<const SurfaceOp *> out;
    for (const auto &op : S.ops)
        if (op.kind == SurfaceOp::Rect && std::abs(op.x1 - 2.3f) < 0.001f)
            out.push_back(&op);
    return out;
}

} // namespace

TEST(LeabFlowText, FlowListKeepsOnlyTheLastEmptyLineBeforeAFilledOneAndDropsTrailingEmpties)
{
    struct Case {
        const char *lines;
        QStringList expected;
    };
    const Case cases[] = {
        {"xxxxx", {u("L0"), u("L1"), u("L2"), u("L3"), u("L4")}},
        {"x.x..", {u("L0"), QString(), u("L2")}},
        {"....x", {QString(), u("L4")}},
        {"x...x", {u("L0"), QString(), u("L4")}},
        {"xx...", {u("L0"), u("L1")}},
        {".....", {}},
    };
    for (int N : {3, 7, 8, 12})
        for (const Case &c : cases) {
            auto d = emptyFlows();
            setFlow(d->IMrsLEAB2, N, pattern(c.lines));
            EXPECT_EQ(GetFlowList(d->IMrsLEAB2, N), c.expected) << N << " " << c.lines;
        }
    auto d = leabtest::leabMix();
    EXPECT_TRUE(GetFlowList(d->IMrsLEAB2, 2).isEmpty());
    EXPECT_TRUE(GetFlowList(d->IMrsLEAB2, 13).isEmpty());
}

TEST(LeabFlowText, FlowCountTakesEveryFlowWithABoxTextOrASideNote)
{
    struct Case {
        const char *boxes; // per flow: x box text filled
        const char *notes; // per flow: x side note filled
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"xxxxx", ".....", {0, 1, 2, 3, 4}},
        {"xx.x.", ".....", {0, 1, 3}},
        {".....", ".....", {}},
        {"x....", "..x..", {0, 2}},
        {"....x", ".....", {4}},
    };
    for (const Case &c : cases) {
        auto d = emptyFlows();
        for (int i = 0; i < 5; ++i) {
            if (c.boxes[i] == 'x')
                setFlow(d->IMrsLEAB2, 3 + i, {u("箱")});
            if (c.notes[i] == 'x')
                setFlow(d->IMrsLEAB2, 8 + i, {QString(), u("注")});
        }
        EXPECT_EQ(LeabShownFlows(d->IMrsLEAB2), c.shown) << c.boxes << c.notes;
        EXPECT_EQ(GetFlowCount(d->IMrsLEAB2), int(c.shown.size()));
    }
}

TEST(LeabFlowText, LinesOfABoxGetTheInsetOfTheirCountAndShrinkOnlyWhenTheBoxIsLow)
{
    struct Case {
        int n;
        double h;
        double inset, lineHeight, points;
    };
    const Case cases[] = {
        {1, 3.9, 0, 2.9, 10},      {2, 3.9, 0.5, 0.95, 10}, {3, 3.9, 0.3, 0.766667, 10},
        {4, 3.9, 0.2, 0.625, 10},  {5, 3.9, 0, 0.58, 10},   // four filled flows of a full frame
        {2, 2.2, 0, 0.6, 10},      // the inset is given up before the font shrinks
        {5, 2.2, 0, 0.24, 0.24 / 0.035},
    };
    for (const Case &c : cases) {
        const TLeabFlowLines l = LeabFlowLineLayout(c.n, c.h);
        EXPECT_NEAR(l.inset, c.inset, 1e-6) << c.n << " " << c.h;
        EXPECT_NEAR(l.lineHeight, c.lineHeight, 1e-6) << c.n << " " << c.h;
        EXPECT_NEAR(l.points, c.points, 1e-6) << c.n << " " << c.h;
    }
}

TEST(LeabFlowText, AChartThatWouldRunBelowThePageIsSqueezedOrContinuedOnAFurtherPage)
{
    struct Case {
        double F;
        std::vector<int> counts;
        bool newPage;
        double top, height;
    };
    const Case cases[] = {
        {9.8, {5, 5, 5, 5, 5}, false, 9.8, 16},   // fits as laid out
        {11.6, {5, 5, 5, 5, 5}, false, 11.6, 14.2}, // both text blocks full: squeezed to the room left
        {17.5, {1}, false, 17.5, 8.3},             // one flow of one line reads well in a low chart
        {17.5, {5, 5, 5, 5, 5}, true, 2, 16},       // five lines in boxes 0.6 cm high: not readable
        {19, {}, true, 2, 16},                      // less than half the chart's height left
    };
    for (const Case &c : cases) {
        const TLeabFlowPlacement p = LeabPlaceFlowChart(c.F, 27.3, 2, c.counts);
        EXPECT_EQ(p.newPage, c.newPage) << c.F;
        EXPECT_NEAR(p.top, c.top, 1e-9) << c.F;
        EXPECT_NEAR(p.height, c.height, 1e-9) << c.F;
    }
}

TEST(LeabFlowPages, FixedPageNamesTheTradeNameAndTheTolerance)
{
    WriteSettingString(QStringLiteral("LNameSet"), QStringLiteral("Tulvo"));
    auto d = leabtest::leabMix();
    RecordingSurface S(print::CmSurface::Target::PreviewDocument);
    TLeabPageContext ctx{*d, u("ＭＳ ゴシック"), QImage()};
    PrintNo1(S, ctx);

    const SurfaceOp *title = S.text(u("施工性改善型アスファルト混合物の配合試験"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->size, 13);
    EXPECT_EQ(title->mode, 3);
    const SurfaceOp *note = S.text(u("　が100±0.5％となる温度範囲を求める※2"));
    ASSERT_NE(note, nullptr);
    EXPECT_FLOAT_EQ(note->x1, 11);
    EXPECT_FLOAT_EQ(note->y1, 21.7f);
    const SurfaceOp *caption = S.text(u("図－１　施工性改善型アスファルト混合物（Tulvo）の配合設計フロー"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->mode, 1);
    EXPECT_NE(S.text(u("ルトを使用して混合物(Tulvo)を製造")), nullptr);
    EXPECT_NE(S.text(u("Tulvoの締固め温度範囲を決定")), nullptr);
    EXPECT_EQ(S.at(SurfaceOp::Rect, 2.2f, 23.6f).size(), 1u);
    // Four arrows: a shaft and two strokes each.
    int lines = 0;
    for (const auto &op : S.ops)
        lines += op.kind == SurfaceOp::Line;
    EXPECT_EQ(lines, 12);
    for (const auto &op : S.ops)
        EXPECT_LE(op.y2, 27.5f);
}

TEST(LeabFlowPages, TextBlocksKeepEveryLineAfterAnEmptyOne)
{
    struct Case {
        const char *overview;
        int rows;        // lines drawn, blank ones included
        QString present; // a line that must be drawn
    };
    const Case cases[] = {
        {"xxxxxxx", 7, u("L6")},
        {"xxxxxx.", 6, u("L5")},
        {"x.x....", 3, u("L2")},
        {"x..x...", 3, u("L3")},  // two empty lines no longer end the block
        {"xxxxx.x", 7, u("L6")},  // the last line below an empty one gets its own row
        {".......", 0, QString()},
    };
    for (const Case &c : cases) {
        auto d = leabtest::leabMix();
        leabtest::setLines(d->IMrsLEAB2.IMrsGaiyo0, pattern(c.overview));
        const RecordingSurface S = drawEditable(*d);
        const SurfaceOp *handbook = S.text(d->IMrsLEAB2.IMrsGaiyo1.str());
        ASSERT_NE(handbook, nullptr);
        EXPECT_NEAR(handbook->y1, 3.5 + 0.35 * c.rows + 0.5, 1e-5) << c.overview;
        EXPECT_EQ(handbook->color, 255);
        if (!c.present.isEmpty()) {
            const SurfaceOp *line = S.text(c.present);
            ASSERT_NE(line, nullptr) << c.overview;
            EXPECT_LT(line->y1, handbook->y1);
        }
        // The design-method block follows 0.85 + 0.85 below the handbook note.
        const SurfaceOp *design = S.text(d->IMrsLEAB2.IMrsGaiyo2[0].str());
        ASSERT_NE(design, nullptr);
        EXPECT_NEAR(design->y1, handbook->y1 + 1.7, 1e-5);
    }
}

TEST(LeabFlowPages, EveryFilledFlowGetsABoxInOrderAndAnEmptyFlowIsSkipped)
{
    auto d = leabtest::leabMix();
    setFlow(d->IMrsLEAB2, 5, {});  // flow 3: no box text
    setFlow(d->IMrsLEAB2, 10, {}); // and no side note
    setFlow(d->IMrsLEAB2, 7, {});
    setFlow(d->IMrsLEAB2, 12, {});
    setFlow(d->IMrsLEAB2, 6, {u("四番目の箱"), QString(), u("三行目")});
    setFlow(d->IMrsLEAB2, 9, {}); // flow 2 without a side note
    const RecordingSurface S = drawEditable(*d);

    const auto b = boxes(S);
    ASSERT_EQ(b.size(), 3u);
    // The default texts put F at 3.5 + 1.05 + 0.5 + 0.85 + 0.85 + 1.05 + 1: the full frame fits.
    const float F = 8.8f;
    EXPECT_EQ(S.at(SurfaceOp::Rect, 2, F).size(), 1u);
    const double h = 15.6 / 3;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b[size_t(i)]->y1, F + 0.2 + i * h, 1e-4);
        EXPECT_NEAR(b[size_t(i)]->y2, F + 0.2 + (i + 1) * h - 1, 1e-4);
    }
    // The third box holds flow 4: three lines, the blank one kept, with an inset of 0.3.
    const SurfaceOp *fourth = S.text(u("四番目の箱"));
    ASSERT_NE(fourth, nullptr);
    EXPECT_NEAR(fourth->y1, F + 0.2 + 2 * h + 0.3, 1e-4);
    EXPECT_FALSE(fourth->fit);
    EXPECT_EQ(fourth->mode, 1);
    const SurfaceOp *third = S.text(u("三行目"));
    ASSERT_NE(third, nullptr);
    EXPECT_NEAR(third->y1 - fourth->y1, 2 * (h - 1 - 0.6) / 3, 1e-4);
    // The box of flow 2 has no side note: nothing right of 10.8 at its height.
    EXPECT_TRUE(S.textsIn(10.8f, float(F + 0.2 + h), 19, float(F + 0.2 + 2 * h)).isEmpty());
    // Arrows between the boxes only: two shafts of 0.5 and two heads.
    int lines = 0;
    for (const auto &op : S.ops)
        lines += op.kind == SurfaceOp::Line;
    EXPECT_EQ(lines, 6);
}

TEST(LeabFlowPages, WithoutFlowsTheFrameCaptionAndNoteStillPrint)
{
    auto d = emptyFlows();
    const RecordingSurface S = drawEditable(*d);
    EXPECT_TRUE(boxes(S).empty());
    EXPECT_EQ(S.at(SurfaceOp::Rect, 2, 8.8f).size(), 1u);
    const SurfaceOp *caption = S.text(d->IMrsLEAB2.IMrsGaiyo13.str());
    ASSERT_NE(caption, nullptr);
    EXPECT_NEAR(caption->y1, 8.8 + 16.1, 1e-4);
    EXPECT_EQ(caption->mode, 1);
    const SurfaceOp *note = S.text(d->IMrsLEAB2.IMrsGaiyo14.str());
    ASSERT_NE(note, nullptr);
    EXPECT_NEAR(note->y1, 8.8 + 17.1, 1e-4);
    EXPECT_EQ(note->color, 255);
}

TEST(LeabFlowPages, FullTextsStayInsideThePageFrame)
{
    // Every block and every flow at its most lines: the chart is squeezed into the room above the frame's bottom,
    // and its lines still fit their rows at full size.
    auto d = leabtest::leabMix();
    TIMrsLEAB2 &m = d->IMrsLEAB2;
    leabtest::setLines(m.IMrsGaiyo0, pattern("xxxxxxx"));
    leabtest::setLines(m.IMrsGaiyo2, pattern("xxxxxxx"));
    for (int N = 3; N <= 12; ++N)
        setFlow(m, N, pattern("xxxxx"));
    const RecordingSurface S = drawEditable(*d);

    EXPECT_EQ(S.pageCount(), 1);
    const auto frame = S.at(SurfaceOp::Rect, 2, 11.6f);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_NEAR(frame[0]->y2, 11.6 + 14.2, 1e-4);
    EXPECT_EQ(boxes(S).size(), 5u);
    for (const auto &op : S.ops) {
        EXPECT_LE(op.y2, 27.5f) << op.text.toStdString();
        if (op.kind == SurfaceOp::Text && op.y1 > 11.6f && !op.text.isEmpty()) {
            EXPECT_LE(op.size * 0.035, op.y2 - op.y1 + 1e-4) << op.text.toStdString();
        }
    }
}
