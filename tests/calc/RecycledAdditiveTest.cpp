// The recycled-additive amount: the straight line of the design-penetration method with what it stores, the
// curve read-off of the two coefficient methods, the chart as drawn on a canvas and on a print page (and into a
// PDF), and the last-input text of the settings.
#include <QFileInfo>
#include <algorithm>

#include <gtest/gtest.h>

#include "calc/mix/TSaitenkaryo.h"
#include "core/SettingsStore.h"
#include "graph/ChartCanvas.h"
#include "graph/GraphModel.h"
#include "platform/CommandGuard.h"
#include "platform/print/TplPrev.h"
#include "record/TIPData.h"
#include "support/PageCheck.h"
#include "support/TestEnvironment.h"

namespace {

struct Pt {
    const char *amount;
    const char *value;
};

TISaitenkaryo block(std::initializer_list<Pt> points, const char *design, const char *stored = "")
{
    TISaitenkaryo s{};
    int i = 0;
    for (const Pt &p : points) {
        s.ITenkaryo[i] = QString::fromUtf8(p.amount);
        s.ISinNyudo[i] = QString::fromUtf8(p.value);
        ++i;
    }
    s.ISekkei = QString::fromUtf8(design);
    s.ISaiSeiTenkaRyo = QString::fromUtf8(stored);
    return s;
}

// A canvas that records what is drawn, in the order drawn, with the pen colour and brush of each call.
class RecordingCanvas : public graph::ChartCanvas {
public:
    struct Op {
        char kind; // 'L' line, 'R' rectangle, 'E' ellipse, 'T' text
        int x1, y1, x2, y2;
        QString text;
        QColor pen;
        QColor brush;
        bool clear;
    };
    int TextWidth(const QString &text) override { return 7 * int(text.size()); }
    int TextHeight(const QString &) override { return 12; }
    void Line(int x1, int y1, int x2, int y2) override { add('L', x1, y1, x2, y2); }
    void Rectangle(const graph::TRect &r) override { add('R', r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const graph::TRect &r) override { add('F', r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(const graph::TRect &r) override { add('E', r.Left, r.Top, r.Right, r.Bottom); }
    void TextOut(int x, int y, const QString &text, int) override { add('T', x, y, 0, 0, text); }

    std::vector<Op> ops;
    std::vector<Op> of(char kind) const
    {
        std::vector<Op> v;
        for (const Op &o : ops)
            if (o.kind == kind)
                v.push_back(o);
        return v;
    }
    QStringList texts() const
    {
        QStringList t;
        for (const Op &o : of('T'))
            t << o.text;
        return t;
    }
    std::vector<Op> redLines() const
    {
        std::vector<Op> v;
        for (const Op &o : of('L'))
            if (o.pen == QColor(255, 0, 0))
                v.push_back(o);
        return v;
    }

private:
    void add(char k, int x1, int y1, int x2, int y2, const QString &t = {})
    {
        ops.push_back({k, x1, y1, x2, y2, t, PenColor(), BrushColor(), BrushClear()});
    }
};

const graph::TRect kWindowChart{0, 0, 340, 273};

} // namespace

TEST(RecycledAdditiveLine, AmountsAndZeroPointsOfTheDesignPenetrationMethod)
{
    struct Case {
        const char *name;
        TISaitenkaryo s;
        const char *amount;
        const char *zero;
    };
    const Case cases[] = {
        {"two points", block({{"0", "20"}, {"10", "80"}}, "60"), "7.9", "20"},
        {"three points: first and middle of the last two", block({{"0", "20"}, {"5", "45"}, {"10", "90"}}, "60"),
         "7.1", "20"},
        {"four points", block({{"0", "20"}, {"3", "30"}, {"6", "50"}, {"9", "80"}}, "60"), "7.2", "20"},
        {"four points, the second does not count", block({{"0", "20"}, {"3", "99"}, {"6", "50"}, {"9", "80"}}, "60"),
         "7.2", "20"},
        {"five points", block({{"0", "20"}, {"2", "26"}, {"4", "33"}, {"6", "45"}, {"8", "60"}}, "60"), "8.1", "20"},
        {"five points, design beyond the last",
         block({{"0", "20"}, {"2", "26"}, {"4", "33"}, {"6", "45"}, {"8", "60"}}, "80"), "10.2", "20"},
        {"three points typed backwards", block({{"10", "90"}, {"5", "45"}, {"0", "20"}}, "60"), "7.1", "20"},
        {"five points typed backwards",
         block({{"8", "60"}, {"6", "45"}, {"4", "33"}, {"2", "26"}, {"0", "20"}}, "60"), "8.1", "20"},
        {"an empty second row: rows 1 and 3", block({{"0", "20"}, {"", ""}, {"10", "80"}}, "60"), "7.9", "20"},
        {"penetration falling with the amount", block({{"0", "80"}, {"10", "20"}}, "60"), "0.0", "80"},
        {"hand-adjusted amount kept", block({{"0", "20"}, {"10", "80"}}, "60", "6.5"), "6.5", "20"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TISaitenkaryo s = c.s;
        const bool editflg = !s.ISaiSeiTenkaRyo.isEmpty();
        EXPECT_EQ(TSaitenkaryo::Compute(s, editflg), TSaitenkaryo::LineStatus::Ok);
        EXPECT_EQ(s.ISaiSeiTenkaRyo.str(), QString::fromUtf8(c.amount));
        EXPECT_EQ(s.IZeroChi.str(), QString::fromUtf8(c.zero));
        // The typed order stays in the record.
        EXPECT_EQ(s.ITenkaryo[0].str(), c.s.ITenkaryo[0].str());
    }
}

// A design penetration the recovered asphalt already has at amount 0 needs no additive: the amount is 0.0, never
// the line's negative read-off, and the note says why. An amount below 0 (typed, or from an older file) cannot be
// and is named with its step.
TEST(RecycledAdditiveLine, TheAmountIsNeverBelowZero)
{
    struct Case {
        const char *name;
        TISaitenkaryo s;
        bool meets;
        const char *zero;
    };
    const Case cases[] = {
        {"design 20 below the 25 at amount 0", block({{"0", "25"}, {"5", "45"}, {"10", "75"}}, "20"), true, "25"},
        {"design 12 below the 20 at amount 0", block({{"0", "20"}, {"5", "40"}, {"10", "70"}}, "12"), true, "20"},
        {"design exactly the penetration at amount 0", block({{"0", "20"}, {"10", "80"}}, "20"), false, "20"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TISaitenkaryo s = c.s;
        EXPECT_EQ(TSaitenkaryo::Compute(s, false), TSaitenkaryo::LineStatus::Ok);
        EXPECT_EQ(s.ISaiSeiTenkaRyo.str(), QStringLiteral("0.0"));
        EXPECT_EQ(s.IZeroChi.str(), QString::fromUtf8(c.zero));
        const TSaitenkaryo::Line line = TSaitenkaryo::ComputeLine(s, false);
        EXPECT_EQ(line.meetsDesign, c.meets);
        const QString note = TSaitenkaryo::MeetsDesignNote(line);
        EXPECT_EQ(note.contains(QStringLiteral("添加量 0％ での針入度 %1 が設計針入度を上回り").arg(c.zero)), c.meets)
            << note.toStdString();
        EXPECT_TRUE(TSaitenkaryo::AmountImpossible(s).isEmpty());
    }

    struct Stored {
        const char *amount;
        int method;
        const char *said; // "" = it can be
    };
    for (const Stored &t : {Stored{"-2.0", 0, "「再生添加量の計算」の添加量 -2.0％"}, Stored{"-0.1", 1, "添加量 -0.1％"},
                            Stored{"-5", 2, "「再生添加量の計算」のRC混入率 -5％"}, Stored{"0.0", 0, ""},
                            Stored{"7.9", 0, ""}, Stored{"", 0, ""}, Stored{"abc", 0, ""}}) {
        TISaitenkaryo s = block({{"0", "20"}, {"10", "80"}}, "60", t.amount);
        s.IHouhou = t.method;
        const QString why = TSaitenkaryo::AmountImpossible(s);
        EXPECT_EQ(why.isEmpty(), !*t.said) << t.amount;
        EXPECT_TRUE(why.contains(QString::fromUtf8(t.said))) << why.toStdString();
    }
}

TEST(RecycledAdditiveLine, AmountAxisLength)
{
    const auto xmax = [](const char *largest) {
        return TSaitenkaryo::ComputeLine(block({{"0", "20"}, {largest, "80"}}, "60"), false).XMax;
    };
    EXPECT_EQ(xmax("7.5"), 13);
    EXPECT_EQ(xmax("7.6"), 10);
    EXPECT_EQ(xmax("9"), 11);
    EXPECT_EQ(xmax("20"), 26);
}

TEST(RecycledAdditiveLine, WhatCannotBeComputedLeavesTheResultsAsTheyWere)
{
    TISaitenkaryo one = block({{"0", "20"}, {"10", ""}}, "60", "4.0");
    one.IZeroChi = QStringLiteral("15");
    EXPECT_EQ(TSaitenkaryo::Compute(one, false), TSaitenkaryo::LineStatus::TooFewPoints);
    EXPECT_EQ(one.ISaiSeiTenkaRyo.str(), QStringLiteral("4.0"));
    EXPECT_EQ(one.IZeroChi.str(), QStringLiteral("15"));

    TISaitenkaryo notNumber = block({{"0", "20"}, {"10", "80"}}, "約60", "4.0");
    EXPECT_EQ(TSaitenkaryo::Compute(notNumber, false), TSaitenkaryo::LineStatus::DesignNotNumber);
    EXPECT_EQ(notNumber.ISaiSeiTenkaRyo.str(), QStringLiteral("4.0"));

    TISaitenkaryo same = block({{"5", "20"}, {"5", "80"}}, "60", "4.0");
    EXPECT_EQ(TSaitenkaryo::Compute(same, false), TSaitenkaryo::LineStatus::SameAmount);
    EXPECT_EQ(same.ISaiSeiTenkaRyo.str(), QStringLiteral("4.0"));
    EXPECT_TRUE(same.IZeroChi.isEmpty());
}

TEST(RecycledAdditiveChart, FrameOfTheWindowPicture)
{
    TISaitenkaryo s = block({{"0", "20"}, {"10", "80"}}, "60", "3.3");
    RecordingCanvas cv;
    TSaitenkaryo::DrawGraph(cv, kWindowChart, 1, false, s);

    // The plot spans X 34..323 and Y 27..232; nothing of the data is drawn or stored.
    ASSERT_FALSE(cv.ops.empty());
    EXPECT_EQ(cv.ops[0].kind, 'R');
    EXPECT_EQ(cv.ops[0].x1, 34);
    EXPECT_EQ(cv.ops[0].y1, 27);
    EXPECT_EQ(cv.ops[0].x2, 323);
    EXPECT_EQ(cv.ops[0].y2, 232);
    EXPECT_TRUE(cv.redLines().empty());
    EXPECT_TRUE(cv.of('E').empty());
    EXPECT_EQ(s.ISaiSeiTenkaRyo.str(), QStringLiteral("3.3"));
    EXPECT_TRUE(s.IZeroChi.isEmpty());

    // XMax 13: amount labels 1..12, penetration labels 10..250, the titles.
    const QStringList t = cv.texts();
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(t.contains(QString::number(i))) << i;
    EXPECT_FALSE(t.contains(QStringLiteral("13")));
    for (const char *v : {"10", "20", "100", "200", "250", "0", "針", "入", "度", "(1/10mm)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(v))) << v;
    // No penetration label runs into a letter of the caption left of it: "150", level with "針" and as wide as the
    // room between, is left out.
    EXPECT_FALSE(t.contains(QStringLiteral("150")));
    for (const auto &letter : cv.of('T')) {
        if (letter.text != QStringLiteral("針") && letter.text != QStringLiteral("入") && letter.text != QStringLiteral("度"))
            continue;
        for (const auto &o : cv.of('T'))
            if (o.x1 < 34 && o.text.toInt() >= 10 && o.y1 < letter.y1 + 12 && letter.y1 < o.y1 + 12) {
                EXPECT_GE(o.x1, letter.x1 + 7 * int(letter.text.size()) + 3) << o.text.toStdString();
            }
    }
    // The log axis crowds 60 to 100 into 40 pixels: a label that would touch another (12 pixels high) is left out,
    // "100" and the fine end keep theirs.
    std::vector<int> tops;
    for (const auto &o : cv.of('T'))
        if (o.x1 < 34 && o.text.toInt() >= 10)
            tops.push_back(o.y1);
    std::sort(tops.begin(), tops.end());
    for (size_t i = 1; i < tops.size(); ++i)
        EXPECT_GE(tops[i] - tops[i - 1], 12) << tops[i];
    EXPECT_FALSE(t.contains(QStringLiteral("90")));
    EXPECT_TRUE(t.contains(QStringLiteral("添加量（質量部：旧アス１００質量部に対して）％")));
    // 24 penetration grid lines (20..250) and 12 amount grid lines.
    EXPECT_EQ(cv.of('L').size(), 24u + 12u);
    // The penetration labels go on a clear brush, the amount labels on the solid one.
    const QStringList clearLabels = {"20", "30", "40", "50", "60", "70", "80", "90", "100", "200", "250"};
    for (const auto &o : cv.of('T'))
        EXPECT_EQ(o.clear, clearLabels.contains(o.text)) << o.text.toStdString();
}

TEST(RecycledAdditiveChart, DataOfTheWindowPicture)
{
    TISaitenkaryo s = block({{"0", "20"}, {"5", "45"}, {"10", "90"}, {"12", "120"}}, "60");
    RecordingCanvas cv;
    TSaitenkaryo::DrawGraph(cv, kWindowChart, 2, false, s); // data only
    EXPECT_TRUE(cv.of('R').empty());
    const auto red = cv.redLines();
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].x1, red[0].x2); // vertical, from the axis to the top
    EXPECT_EQ(red[0].y1, 232);
    EXPECT_EQ(red[0].y2, 27);
    // Four white circles on the points and one at the design point.
    const auto circles = cv.of('E');
    ASSERT_EQ(circles.size(), 5u);
    for (const auto &c : circles)
        EXPECT_EQ(c.brush, QColor(Qt::white));
    EXPECT_EQ(cv.texts().back(), QStringLiteral("添加量") + s.ISaiSeiTenkaRyo.str() + QStringLiteral("％"));
    EXPECT_FALSE(s.ISaiSeiTenkaRyo.isEmpty());

    // Two points: black circles at the start of the line and at the second point, then the design point in white.
    TISaitenkaryo two = block({{"0", "20"}, {"10", "80"}}, "60");
    RecordingCanvas cv2;
    TSaitenkaryo::DrawGraph(cv2, kWindowChart, 0, false, two);
    const auto c2 = cv2.of('E');
    ASSERT_EQ(c2.size(), 3u);
    EXPECT_EQ(c2[0].brush, QColor(Qt::black));
    EXPECT_EQ(c2[1].brush, QColor(Qt::black));
    EXPECT_EQ(c2[2].brush, QColor(Qt::white));
    EXPECT_EQ(two.ISaiSeiTenkaRyo.str(), QStringLiteral("7.9"));
}

TEST(RecycledAdditiveChart, ErrorsComeAfterWhatPrecedesThem)
{
    TISaitenkaryo notNumber = block({{"0", "20"}, {"10", "80"}}, "abc", "2.0");
    RecordingCanvas cv;
    EXPECT_THROW(TSaitenkaryo::DrawGraph(cv, kWindowChart, 0, false, notNumber), platform::CommandError);
    EXPECT_EQ(cv.ops.front().kind, 'R'); // the frame is there
    EXPECT_EQ(cv.of('L').size(), 36u);   // and nothing after it
    EXPECT_EQ(notNumber.ISaiSeiTenkaRyo.str(), QStringLiteral("2.0"));

    TISaitenkaryo same = block({{"4", "20"}, {"4", "80"}}, "60", "2.0");
    RecordingCanvas cv2;
    EXPECT_THROW(TSaitenkaryo::DrawGraph(cv2, kWindowChart, 0, false, same), platform::CommandError);
    EXPECT_EQ(cv2.of('L').size(), 37u); // the frame and the design level
    EXPECT_EQ(same.ISaiSeiTenkaRyo.str(), QStringLiteral("2.0"));
}

TEST(RecycledAdditiveChart, PrintPageAndPdf)
{
    TISaitenkaryo s = block({{"0", "20"}, {"10", "80"}}, "60", "6.5");

    platform::TplPrev pl;
    pl.BeginDoc();
    pl.SetFontSize(9);
    TSaitenkaryo::DrawGraph(pl, {200, 300, 1200, 1100}, 0, true, s);
    pl.EndDoc();

    // The stored amount is drawn and written again; every text is transparent on paper but the amount's label,
    // which stands on its own white ground over the grid.
    EXPECT_EQ(s.ISaiSeiTenkaRyo.str(), QStringLiteral("6.5"));
    EXPECT_EQ(s.IZeroChi.str(), QStringLiteral("20"));
    const platform::Page *page = pl.CurrentPage();
    ASSERT_NE(page, nullptr);
    int texts = 0;
    bool label = false;
    for (const platform::PageOp &op : page->ops)
        if (op.kind == platform::PageOp::Text) {
            ++texts;
            const bool amount = op.text == QStringLiteral("添加量6.5％");
            EXPECT_EQ(op.brush.style, amount ? platform::BrushStyle::Solid : platform::BrushStyle::Clear)
                << op.text.toStdString();
            label = label || amount;
        }
    EXPECT_GT(texts, 20);
    EXPECT_TRUE(label);
    // The log axis crowds 60 to 100 on a small chart: none of its labels runs into another.
    EXPECT_PAGES_READ_RIGHT(pl.Document());

    const QString pdf = testenv::root() + QStringLiteral("/chart.pdf");
    ASSERT_TRUE(pl.SaveToPdf(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

TEST(RecycledAdditiveCurve, ReadOffOfTheCoefficientMethods)
{
    struct Case {
        const char *name;
        const char *lagrange; // setting MrsLineIsRag2
        TISaitenkaryo s;
        double atais;
        bool f1f;
        const char *expected;
    };
    const Case cases[] = {
        {"least squares, rising coefficient", "", block({{"0", "0.3"}, {"5", "0.5"}, {"10", "0.7"}}, "0.6"), 0, true,
         "7.5"},
        {"least squares keeps a typed amount", "", block({{"0", "0.3"}, {"5", "0.5"}, {"10", "0.7"}}, "0.6"), 4.2,
         false, "4.2"},
        {"least squares recomputes with F1F", "", block({{"0", "0.3"}, {"5", "0.5"}, {"10", "0.7"}}, "0.6"), 4.2,
         true, "7.5"},
        {"Lagrange, falling coefficient", "true", block({{"0", "0.9"}, {"5", "0.7"}, {"10", "0.5"}}, "0.6"), 4.2,
         false, "7.5"},
        {"points typed backwards: nothing read off", "", block({{"10", "0.7"}, {"5", "0.5"}, {"0", "0.3"}}, "0.6"), 0,
         true, "前回"},
        {"design not reached", "", block({{"0", "0.3"}, {"5", "0.5"}, {"10", "0.7"}}, "0.9"), 0, true, "前回"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettingString(QStringLiteral("MrsLineIsRag2"), QString::fromUtf8(c.lagrange));
        EXPECT_EQ(TSaitenkaryo::CurveAmount(c.s, c.atais, c.f1f, QStringLiteral("前回")), QString::fromUtf8(c.expected));
    }
}

// A row left blank is no point of any method's chart, wherever it stands: the points, the axes and the amount
// stand on the rows that have both values, as if the blank row were not there.
TEST(RecycledAdditiveCurve, ABlankRowHasNoPointAndTheAmountComesFromTheOthers)
{
    struct Case {
        const char *name;
        TISaitenkaryo s;
        std::vector<int> rows;  // the row of each point
        TISaitenkaryo without; // the same points with no blank row
    };
    const Case cases[] = {
        {"a blank row between", block({{"2", "0.3"}, {"", ""}, {"5", "0.5"}, {"10", "0.7"}}, "0.6"), {0, 2, 3},
         block({{"2", "0.3"}, {"5", "0.5"}, {"10", "0.7"}}, "0.6")},
        {"a coefficient left blank", block({{"2", "0.3"}, {"4", ""}, {"5", "0.5"}, {"10", "0.7"}}, "0.6"),
         {0, 2, 3}, block({{"2", "0.3"}, {"5", "0.5"}, {"10", "0.7"}}, "0.6")},
        {"an amount left blank", block({{"2", "0.3"}, {"", "0.9"}, {"5", "0.5"}, {"10", "0.7"}}, "0.6"),
         {0, 2, 3}, block({{"2", "0.3"}, {"5", "0.5"}, {"10", "0.7"}}, "0.6")},
        {"the last row after a gap", block({{"2", "0.3"}, {"5", "0.5"}, {"", ""}, {"", ""}, {"10", "0.7"}}, "0.6"),
         {0, 1, 4}, block({{"2", "0.3"}, {"5", "0.5"}, {"10", "0.7"}}, "0.6")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        graph::GraphModel g;
        ASSERT_EQ(TSaitenkaryo::FillCurve(g, c.s), int(c.rows.size()));
        ASSERT_EQ(g.DataCount(), int(c.rows.size()));
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(g.PointSource[i], c.rows[i]) << i;
            EXPECT_GT(g.PVal[i].X, 0) << i;
            EXPECT_GT(g.TVal[i].Y, 0) << i;
        }
        // The amount axis starts near the smallest amount there is, not at 0.
        g.SetRangesMetrics(30, 20, kWindowChart);
        EXPECT_GT(g.MinX(), 1.5);
        const QString amount = TSaitenkaryo::CurveAmount(c.s, 0, true, QStringLiteral("前回"));
        EXPECT_EQ(amount, TSaitenkaryo::CurveAmount(c.without, 0, true, QStringLiteral("前回")));
        EXPECT_NE(amount, QStringLiteral("前回"));
    }

    // Fewer than two rows with both values: no curve, and no amount rather than the one read off before.
    for (const TISaitenkaryo &s : {block({{"0", "0.3"}, {"5", ""}, {"", "0.7"}}, "0.6"),
                                   block({{"", ""}, {"", ""}, {"", ""}}, "0.6")})
        EXPECT_EQ(TSaitenkaryo::CurveAmount(s, 0, true, QStringLiteral("前回")), QString());

    // The design-penetration line, too, stands on the rows with both values.
    struct Line {
        const char *name;
        TISaitenkaryo s;
        const char *amount;
    };
    const Line lines[] = {
        {"a blank first row", block({{"", ""}, {"0", "20"}, {"10", "80"}}, "60"), "7.9"},
        {"a penetration without its amount", block({{"0", "20"}, {"", "45"}, {"10", "80"}}, "60"), "7.9"},
        {"a blank row among three", block({{"0", "20"}, {"", ""}, {"5", "45"}, {"10", "90"}}, "60"), "7.1"},
    };
    for (const Line &l : lines) {
        SCOPED_TRACE(l.name);
        TISaitenkaryo s = l.s;
        EXPECT_EQ(TSaitenkaryo::Compute(s, false), TSaitenkaryo::LineStatus::Ok);
        EXPECT_EQ(s.ISaiSeiTenkaRyo.str(), QString::fromUtf8(l.amount));
        for (const TSaitenkaryo::Point &p : TSaitenkaryo::ComputeLine(l.s, false).points)
            EXPECT_GT(p.penetration, 0);
    }
}

TEST(RecycledAdditiveSettings, LastInputText)
{
    EXPECT_EQ(TSaitenkaryo::LastInputName(0), QStringLiteral("LASTTENKARYODATA"));
    EXPECT_EQ(TSaitenkaryo::LastInputName(1), QStringLiteral("LASTTENKARYODATATen"));
    EXPECT_EQ(TSaitenkaryo::LastInputName(2), QStringLiteral("LASTTENKARYODATARC"));

    const TSaitenkaryo::LastInput fields = {"0", "20", "5", "45", "60", "7.1", "10", "90", "", "", "", "", "", "0"};
    const QString text = TSaitenkaryo::JoinLastInput(fields);
    EXPECT_EQ(text, QStringLiteral("0/20/5/45/60/7.1/10/90//////0/"));
    EXPECT_EQ(text.count(QLatin1Char('/')), 14);
    EXPECT_EQ(TSaitenkaryo::SplitLastInput(text), fields);

    // A shorter text, and a last piece without its "/", leave the missing fields empty.
    const TSaitenkaryo::LastInput shortOne = TSaitenkaryo::SplitLastInput(QStringLiteral("1/2/3"));
    EXPECT_EQ(shortOne[0], QStringLiteral("1"));
    EXPECT_EQ(shortOne[1], QStringLiteral("2"));
    EXPECT_TRUE(shortOne[2].isEmpty());
    EXPECT_TRUE(shortOne[13].isEmpty());
}
