// The page check on pages made for it, and the drawing layer's pens, brushes and labels through it: rulings keep
// their style from one line to the next, fills stay opaque after a squeezed text, the gradation chart's sieve
// labels never run into each other, and the LEAB legend's circles stay clear of its names.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/SettingsStore.h"
#include "platform/print/TextMetrics.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CmSurface.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/draw/RyudoCurve.h"
#include "print/leab/LeabPages.h"
#include "print/leab/LeabResultsPage.h"
#include "print/preview/TPrevX.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"
#include "support/PageCheckHook.h"
#include "support/TestEnvironment.h"
#include "LeabPrintFixture.h"

using namespace platform;
using namespace print;

namespace {

// A page of 0.1 mm units on A4 and a canvas on it with a 10 pt font.
struct UnitPage {
    Page page;
    PageCanvas cv{&page, DeviceCaps{}, 254};
    UnitPage()
    {
        page.paperSize = QSizeF(2100, 2970);
        cv.setFontSize(10);
    }
};

} // namespace

TEST(PageCheck, FindsOverlapsTextsOutOfCellOrPaperRulingsThroughTextsChartLinesAndClearFills)
{
    struct Case {
        const char *what;
        std::function<void(PageCanvas &)> draw;
        const char *finding; // nullptr: the page is clean
    } cases[] = {
        {"two labels a digit apart",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("19.0"));
             cv.textOut(100 + cv.textWidth(QStringLiteral("19.00")), 100, QStringLiteral("26.5"));
         },
         nullptr},
        {"two labels half a millimetre apart read as one",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("26.5"));
             cv.textOut(100 + cv.textWidth(QStringLiteral("26.5")) + 5, 100, QStringLiteral("37.5"));
         },
         "labels touch"},
        {"two labels on rows of their own",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("26.5"));
             cv.textOut(100 + cv.textWidth(QStringLiteral("26.5")) + 5, 100 + cv.textHeight(QStringLiteral("3")),
                        QStringLiteral("37.5"));
         },
         nullptr},
        {"two labels run together",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("19.0"));
             cv.textOut(100 + cv.textWidth(QStringLiteral("19.0")) / 2, 100, QStringLiteral("31.5"));
         },
         "texts overlap"},
        {"two numbers squeezed into cells side by side read as one",
         [](PageCanvas &cv) {
             cv.textRect(100, 100, 125, 135, QStringLiteral("3.50"), TextLayout::Justify);
             cv.textRect(125, 100, 150, 135, QStringLiteral("4.00"), TextLayout::Justify);
         },
         "texts touch"},
        {"two numbers squeezed into cells parted by their rule",
         [](PageCanvas &cv) {
             cv.moveTo(125, 95);
             cv.lineTo(125, 140);
             cv.textRect(100, 100, 125, 135, QStringLiteral("3.50"), TextLayout::Justify);
             cv.textRect(125, 100, 150, 135, QStringLiteral("4.00"), TextLayout::Justify);
         },
         nullptr},
        {"a label and the unit of the next cell a hair apart",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("フロー値"));
             cv.textOut(100 + cv.textWidth(QStringLiteral("フロー値")) + 2, 100, QStringLiteral("1/100cm"));
         },
         "labels touch"},
        {"a number and its unit beside it",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("600"));
             cv.textOut(100 + cv.textWidth(QStringLiteral("600")) + 2, 100, QStringLiteral("μm"));
         },
         nullptr},
        {"two lines set into each other",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("通常混合物"));
             cv.textOut(100, 100 + cv.textHeight(QStringLiteral("通")) * 3 / 4, QStringLiteral("施工性改善"));
         },
         "labels touch"},
        {"a table running past the foot of the page's frame",
         [](PageCanvas &cv) {
             cv.brush().style = BrushStyle::Clear;
             cv.rectangle(250, 200, 1950, 2795);
             cv.rectangle(400, 2600, 1300, 2850);
         },
         "a rectangle passes the page frame"},
        {"a note set on the foot of the page's frame",
         [](PageCanvas &cv) {
             cv.brush().style = BrushStyle::Clear;
             cv.rectangle(250, 200, 1950, 2795);
             // On its own opaque ground, which hides the frame's stroke under it.
             cv.brush().style = BrushStyle::Solid;
             cv.textOut(400, 2795 - cv.textHeight(QStringLiteral("注")) / 3, QStringLiteral("[注]上段：抽出骨材"));
         },
         "text passes the page frame"},
        {"a page number and a version line under the page's frame",
         [](PageCanvas &cv) {
             cv.brush().style = BrushStyle::Clear;
             cv.rectangle(250, 200, 1950, 2795);
             cv.textOut(1000, 2810, QStringLiteral("〔7〕"));
             cv.textOut(1700, 2810, QStringLiteral("Ver.1.0.0"));
         },
         nullptr},
        {"rows one line apart", [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("通常混合物"));
             cv.textOut(100, 100 + cv.textHeight(QStringLiteral("通")), QStringLiteral("施工性改善"));
         },
         nullptr},
        {"the same text drawn twice in its place",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("表－１"));
             cv.textOut(100, 100, QStringLiteral("表－１"));
         },
         nullptr},
        {"leading full-width blanks take no room",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("　　　　以上"));
             cv.textOut(100, 100, QStringLiteral("①"));
         },
         nullptr},
        {"a raised digit set into the blank left for it",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("(g/cm )"));
             const double x = 100 + cv.textWidth(QStringLiteral("(g/cm"));
             cv.setFontSize(cv.fontSize() / 2);
             cv.textOut(int(x), 95, QStringLiteral("3"));
         },
         nullptr},
        {"a raised digit over the letters of its unit",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("(g/cm )"));
             const double x = 100 + cv.textWidth(QStringLiteral("(g/"));
             cv.setFontSize(cv.fontSize() / 2);
             cv.textOut(int(x), 95, QStringLiteral("3"));
         },
         "texts overlap"},
        {"a raised digit over the last letter of its unit",
         [](PageCanvas &cv) {
             const int h = cv.textHeight(QStringLiteral("g"));
             cv.textOut(100, 100, QStringLiteral("g/cm"));
             const int end = 100 + cv.textWidth(QStringLiteral("g/cm"));
             cv.setFontSize(cv.fontSize() / 2);
             cv.textOut(end - cv.textWidth(QStringLiteral("3")), 100 - h / 4, QStringLiteral("3"));
         },
         "texts overlap"},
        {"a raised digit after its unit",
         [](PageCanvas &cv) {
             const int h = cv.textHeight(QStringLiteral("g"));
             cv.textOut(100, 100, QStringLiteral("g/cm"));
             const int end = 100 + cv.textWidth(QStringLiteral("g/cm"));
             cv.setFontSize(cv.fontSize() / 2);
             cv.textOut(end + 1, 100 - h / 4, QStringLiteral("3"));
         },
         nullptr},
        {"a character its font has no glyph for", [](PageCanvas &cv) { cv.textOut(100, 100, QStringLiteral("😀")); },
         "has no glyph"},
        {"a text wider than its rectangle",
         [](PageCanvas &cv) {
             // Recorded as a surface that does not fit its texts would record it.
             cv.textRect(100, 100, 150, 140, QStringLiteral("密粒度アスコン"), TextLayout::LeftCentre);
             PageOp &op = cv.page()->ops.back();
             op.font.size = 10;
             op.font.widthScale = 1;
             op.fontHeight = 10 * 254 / 72.0;
         },
         "text leaves its cell"},
        {"a squeezed text stays in its rectangle",
         [](PageCanvas &cv) { cv.textRect(100, 100, 150, 140, QStringLiteral("密粒度アスコン"), TextLayout::Justify); },
         nullptr},
        {"a text past the paper's edge", [](PageCanvas &cv) { cv.textOut(2080, 100, QStringLiteral("106.0")); },
         "text leaves the paper"},
        {"a rule through the middle of a text",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("残留安定度"));
             const int y = 100 + cv.textHeight(QStringLiteral("残")) / 2;
             cv.moveTo(80, y);
             cv.lineTo(400, y);
         },
         "text on a ruling"},
        {"a rule along the foot of a line's glyphs",
         [](PageCanvas &cv) {
             const int h = cv.textHeight(QStringLiteral("残"));
             cv.textOut(100, 100, QStringLiteral("安定度(kN)"));
             cv.moveTo(80, 100 + h - h / 5);
             cv.lineTo(400, 100 + h - h / 5);
         },
         "text on a ruling"},
        {"a number standing on its cell's left rule",
         [](PageCanvas &cv) {
             cv.brush().style = BrushStyle::Clear;
             cv.rectangle(100, 100, 300, 160);
             cv.textOut(100 - cv.textWidth(QStringLiteral("1")) / 2, 115, QStringLiteral("10.020"));
         },
         "text on a ruling"},
        // A text in a cell keeps a small room from the rules around it: a glyph a hair off its frame reads as set
        // on it. Recorded as a surface that does not keep it clear would record it.
        {"a text in its cell a hair off its heavy frame",
         [](PageCanvas &cv) {
             cv.pen().width = 3;
             cv.frameRect(250, 290, 450, 330);
             cv.setFontSize(8);
             cv.textRect(250, 290, 450, 330, QStringLiteral("材 料"), TextLayout::LeftCentre);
             for (QPointF &p : cv.page()->ops.back().points)
                 p.rx() -= 0.5; // 0.03 mm from the frame's stroke
         },
         "text close to a ruling"},
        {"a text in its cell a tenth of a millimetre off its heavy frame",
         [](PageCanvas &cv) {
             cv.pen().width = 3;
             cv.frameRect(250, 290, 450, 330);
             cv.setFontSize(8);
             cv.textRect(250, 290, 450, 330, QStringLiteral("材 料"), TextLayout::LeftCentre);
             for (QPointF &p : cv.page()->ops.back().points)
                 p.rx() += 0.2;
         },
         nullptr},
        {"a rule drawn after a text a hair under its cell's top",
         [](PageCanvas &cv) {
             cv.textRect(100, 100, 400, 140, QStringLiteral("新アスファルト"), TextLayout::CentreCentre);
             const PageOp &op = cv.page()->ops.back();
             const double inkTop = 120 - textmetrics::height(op.font, op.fontHeight) / 2 +
                                   textmetrics::inkExtent(op.font, op.fontHeight, op.text).top;
             cv.moveTo(100, inkTop - 0.8);
             cv.lineTo(400, inkTop - 0.8);
         },
         "text close to a ruling"},
        {"a label at a point a hair off a line: no cell, no rule of its own",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("5.3"));
             const PageOp &op = cv.page()->ops.back();
             const double inkTop = 100 + textmetrics::inkExtent(op.font, op.fontHeight, op.text).top;
             cv.moveTo(80, inkTop - 0.8);
             cv.lineTo(400, inkTop - 0.8);
         },
         nullptr},
        {"a label on its own opaque ground over a grid line",
         [](PageCanvas &cv) {
             cv.moveTo(80, 110);
             cv.lineTo(400, 110);
             cv.textOut(100, 100, QStringLiteral("目標空隙率"));
         },
         nullptr},
        {"a chart's grid line under a label on its own opaque ground: the ground cuts a gap into the scale",
         [](PageCanvas &cv) {
             cv.setPlotArea(QRectF(50, 50, 400, 300));
             cv.moveTo(80, 110);
             cv.lineTo(400, 110);
             cv.textOut(100, 100, QStringLiteral("5.3"));
         },
         "text on a ruling"},
        {"a chart's upright line through a label on its own opaque ground",
         [](PageCanvas &cv) {
             cv.setPlotArea(QRectF(50, 50, 400, 300));
             cv.moveTo(110, 60);
             cv.lineTo(110, 300);
             cv.textOut(100, 100, QStringLiteral("4.7"));
         },
         "text on a ruling"},
        {"a chart's band whose edge runs through a label",
         [](PageCanvas &cv) {
             cv.setPlotArea(QRectF(50, 50, 400, 300));
             cv.polygon({QPointF(60, 60), QPointF(400, 200), QPointF(400, 300), QPointF(60, 300)});
             cv.setPlotArea(QRectF());
             cv.brush().style = BrushStyle::Clear;
             cv.textOut(180, 100, QStringLiteral("粒度規格"));
         },
         "crosses the text"},
        {"a label beside a chart's band",
         [](PageCanvas &cv) {
             cv.setPlotArea(QRectF(50, 50, 400, 300));
             cv.polygon({QPointF(60, 200), QPointF(400, 200), QPointF(400, 300), QPointF(60, 300)});
             cv.setPlotArea(QRectF());
             cv.brush().style = BrushStyle::Clear;
             cv.textOut(180, 100, QStringLiteral("粒度規格"));
         },
         nullptr},
        {"a text between its rules",
         [](PageCanvas &cv) {
             const int h = cv.textHeight(QStringLiteral("残"));
             cv.brush().style = BrushStyle::Clear;
             cv.rectangle(90, 95, 300, 105 + h);
             cv.textOut(100, 100, QStringLiteral("10.020"));
             cv.moveTo(80, 100 + h + 3);
             cv.lineTo(400, 100 + h + 3);
         },
         nullptr},
        {"a slanted stroke through a text is no ruling",
         [](PageCanvas &cv) {
             cv.textOut(100, 100, QStringLiteral("19.0"));
             cv.moveTo(90, 90);
             cv.lineTo(200, 150);
         },
         nullptr},
        {"a chart's curve through a caption drawn before it",
         [](PageCanvas &cv) {
             cv.brush().style = BrushStyle::Clear;
             cv.textOut(150, 150, QStringLiteral("目標空隙率＝4.0％"));
             cv.setPlotArea(QRectF(100, 100, 400, 300));
             cv.moveTo(120, 120);
             cv.lineTo(400, 250);
         },
         "crosses the text"},
        {"a chart's curve that stops at a value on its own ground",
         [](PageCanvas &cv) {
             cv.setPlotArea(QRectF(100, 100, 400, 300));
             cv.moveTo(120, 120);
             cv.lineTo(400, 250);
             cv.setPlotArea({});
             cv.textOut(150, 150, QStringLiteral("5.5"));
         },
         nullptr},
        {"a chart's line left of its plot",
         [](PageCanvas &cv) {
             cv.setPlotArea(QRectF(100, 100, 400, 300));
             cv.moveTo(60, 100);
             cv.lineTo(60, 400);
         },
         "leaves its chart's plot"},
        {"a chart's line on its frame",
         [](PageCanvas &cv) {
             cv.setPlotArea(QRectF(100, 100, 400, 300));
             cv.moveTo(100, 100);
             cv.lineTo(100, 400);
         },
         nullptr},
        {"a chart's point on its plot's frame",
         [](PageCanvas &cv) {
             cv.setPlotArea(QRectF(100, 100, 400, 300));
             cv.ellipse(490, 300, 510, 320);
         },
         "a point of a chart leaves its plot"},
        {"a chart's point inside its plot",
         [](PageCanvas &cv) {
             cv.setPlotArea(QRectF(100, 100, 400, 300));
             cv.ellipse(470, 300, 490, 320);
         },
         nullptr},
        {"a circle of a legend beside a plot",
         [](PageCanvas &cv) {
             cv.setPlotArea(QRectF(100, 100, 400, 300));
             cv.setPlotArea({});
             cv.ellipse(20, 300, 40, 320);
         },
         nullptr},
        {"a paragraph whose second line is set smaller",
         [](PageCanvas &cv) {
             cv.textRect(100, 100, 1800, 140, QString(46, QChar(0x3042)), TextLayout::LeftCentre);
             cv.setFontSize(9);
             cv.textRect(100, 140, 1800, 180, QString(20, QChar(0x3044)), TextLayout::LeftCentre);
         },
         "a paragraph changes its size"},
        {"a paragraph whose first line is squeezed",
         [](PageCanvas &cv) {
             cv.textRect(100, 100, 1800, 140, QString(60, QChar(0x3042)), TextLayout::Justify);
             cv.textRect(100, 140, 1800, 180, QString(20, QChar(0x3044)), TextLayout::LeftCentre);
         },
         "a paragraph changes its size"},
        {"a paragraph of one size",
         [](PageCanvas &cv) {
             cv.textRect(100, 100, 1800, 140, QString(46, QChar(0x3042)), TextLayout::LeftCentre);
             cv.textRect(100, 140, 1800, 180, QString(20, QChar(0x3044)), TextLayout::LeftCentre);
         },
         nullptr},
        {"a heading over a line of another size",
         [](PageCanvas &cv) {
             cv.setFontSize(11);
             cv.textRect(100, 100, 1800, 140, QStringLiteral("４．温度管理範囲"), TextLayout::LeftCentre);
             cv.setFontSize(10);
             cv.textRect(100, 140, 1800, 180, QString(46, QChar(0x3044)), TextLayout::LeftCentre);
         },
         nullptr},
        {"two rows of a table with a rule between",
         [](PageCanvas &cv) {
             cv.textRect(100, 100, 1800, 140, QString(46, QChar(0x3042)), TextLayout::LeftCentre);
             cv.moveTo(100, 140);
             cv.lineTo(1800, 140);
             cv.setFontSize(9);
             cv.textRect(100, 140, 1800, 180, QString(20, QChar(0x3044)), TextLayout::LeftCentre);
         },
         nullptr},
        {"a note at 3 points",
         [](PageCanvas &cv) {
             cv.setFontSize(3);
             cv.textOut(100, 100, QStringLiteral("注記"));
         },
         "text drawn at 3.0 pt"},
        // The sheets' least size is 4.5 points: a raised digit at 4 is below it.
        {"a raised digit at 4 points",
         [](PageCanvas &cv) {
             cv.setFontSize(4);
             cv.textOut(100, 100, QStringLiteral("２"));
         },
         "text drawn at 4.0 pt"},
        {"a note at 4.5 points, its glyphs at half their width",
         [](PageCanvas &cv) {
             cv.setFontSize(4.5);
             cv.font().widthScale = 0.5;
             cv.textOut(100, 100, QStringLiteral("注記"));
         },
         nullptr},
        {"a label at a third of its width",
         [](PageCanvas &cv) {
             cv.font().widthScale = 0.3;
             cv.textOut(100, 100, QStringLiteral("通過質量百分率"));
         },
         "text squeezed to 30 %"},
        {"a character of a column lowered to a fifth of its height",
         [](PageCanvas &cv) {
             cv.font().heightScale = 0.2;
             cv.textOut(100, 100, QStringLiteral("通"));
         },
         "text squeezed to 20 %"},
        {"a rule beyond the paper's edge",
         [](PageCanvas &cv) {
             cv.moveTo(-30, 100);
             cv.lineTo(400, 100);
         },
         "leaves the paper"},
        {"a fill with a clear brush",
         [](PageCanvas &cv) {
             cv.brush().style = BrushStyle::Clear;
             cv.fillRect(100, 100, 200, 200);
         },
         "clear brush"},
        {"a fill after the brush colour was set",
         [](PageCanvas &cv) {
             cv.brush().style = BrushStyle::Clear;
             cv.setBrushColor(QColor(Qt::yellow));
             cv.fillRect(100, 100, 200, 200);
             cv.polygon({{100, 100}, {200, 100}, {150, 150}});
         },
         nullptr},
    };
    for (const Case &c : cases) {
        UnitPage p;
        c.draw(p.cv);
        const QStringList found = testenv::checkPage(p.page);
        if (!c.finding) {
            EXPECT_TRUE(found.isEmpty()) << c.what << ": " << found.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(found.size(), 1) << c.what << ": " << found.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(found[0].contains(QString::fromUtf8(c.finding))) << c.what << ": " << found[0].toStdString();
        }
    }
}

// A text far too wide for its cell is drawn smaller, down to 5 points, and squeezed no narrower than two fifths of
// its glyphs' width: what still does not fit is left out, the cut marked 「…」, so that the page check finds nothing
// too squeezed. Whether the cell spreads its text, centres it, or its drawer squeezed it beforehand by a width scale
// (the company name of 84 characters at 69.8 points and a scale of 0.03); a text that reads squeezed stays whole.
TEST(PageCheck, ATextFarTooWideForItsCellIsShortenedRatherThanSqueezedPastReading)
{
    const QString longName = QString(84, QChar(0x3042));
    const QString readable = QString(9, QChar(0x3042));
    const struct {
        const char *what;
        QString text;
        std::function<void(PageCanvas &, const QString &)> draw;
        bool whole;
    } cases[] = {
        {"spread over its cell", longName,
         [](PageCanvas &cv, const QString &t) { cv.textRect(100, 100, 300, 150, t, TextLayout::Justify); }, false},
        {"centred in its cell", longName,
         [](PageCanvas &cv, const QString &t) { cv.textRect(100, 100, 300, 150, t, TextLayout::CentreCentre); }, false},
        {"squeezed by its drawer", longName,
         [](PageCanvas &cv, const QString &t) {
             cv.setTextCell(QRectF(100, 100, 300, 100));
             cv.setFontSize(13);
             cv.font().widthScale = 300 / cv.textWidthF(t);
             cv.textOut(100, 110, t);
         },
         false},
        {"spread, squeezed to what reads", readable,
         [](PageCanvas &cv, const QString &t) { cv.textRect(100, 100, 200, 150, t, TextLayout::Justify); }, true},
        // Twenty characters in 13.8 mm: at 4.5 points squeezed to 0.43 of their width they read, and none is left
        // out (at 5 points they would need 0.39).
        {"centred, held at the least size and squeeze", QString(20, QChar(0x3042)),
         [](PageCanvas &cv, const QString &t) { cv.textRect(100, 100, 238, 150, t, TextLayout::CentreCentre); }, true},
    };
    for (const auto &c : cases) {
        UnitPage p;
        c.draw(p.cv, c.text);
        ASSERT_EQ(p.page.ops.size(), 1u) << c.what;
        const QString drawn = p.page.ops[0].text;
        if (c.whole) {
            EXPECT_EQ(drawn, c.text) << c.what;
        } else {
            EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << c.what << ": " << drawn.toStdString();
            EXPECT_TRUE(c.text.startsWith(drawn.chopped(1))) << c.what << ": " << drawn.toStdString();
            EXPECT_GT(drawn.size(), 5) << c.what << ": " << drawn.toStdString(); // as much as reads is kept
        }
        const QStringList found = testenv::checkPage(p.page);
        EXPECT_TRUE(found.isEmpty()) << c.what << ": " << found.join(QLatin1Char('\n')).toStdString();
    }
}

// A two-character column in a cell too low for it even at the least size stays at the least size, whole: no text is
// drawn smaller than that. Squeezed past reading there, it is the page check that says its cell is too low.
TEST(PageCheck, ATwoCharacterColumnInALowCellStaysAtTheLeastSize)
{
    UnitPage p;
    p.cv.textRect(100, 100, 140, 116, QStringLiteral("骨材"), TextLayout::JustifyVertical);
    ASSERT_EQ(p.page.ops.size(), 1u);
    EXPECT_EQ(p.page.ops[0].text, QStringLiteral("骨材"));
    EXPECT_LT(p.page.ops[0].font.size, 5.0);
    EXPECT_GE(p.page.ops[0].font.size * std::max(p.page.ops[0].font.heightScale, p.page.ops[0].font.widthScale), 4.5);
    const QStringList found = testenv::checkPage(p.page);
    ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("squeezed"))) << found[0].toStdString();
}

// A text keeps clear of the rules of its cell, however heavy (a 0.3 mm frame here) and wherever its drawer set it:
// flush left on the rule, with a blank before it, spread to the ends of its cell, centred in a band hardly taller
// than its glyphs, or stacked in a column whose rules come after it. Each case once grazed its rule by up to 0.15 mm.
TEST(PageCheck, TextsKeepClearOfTheRulesOfTheirCells)
{
    const auto frame = [](PageCanvas &cv, double x1, double y1, double x2, double y2) {
        cv.pen().width = 3;
        cv.frameRect(x1, y1, x2, y2);
    };
    const struct {
        const char *what;
        std::function<void(PageCanvas &)> draw;
    } cases[] = {
        {"flush left on its rule",
         [&](PageCanvas &cv) {
             frame(cv, 250, 290, 450, 330);
             cv.setFontSize(8);
             cv.textRect(250, 290, 450, 330, QStringLiteral("材 料"), TextLayout::LeftCentre);
         }},
        {"a blank before it, flush left",
         [&](PageCanvas &cv) {
             frame(cv, 619, 2450, 1069, 2529);
             cv.textRect(619, 2450, 1069, 2529, QStringLiteral(" 製造温度"), TextLayout::LeftCentre);
         }},
        {"spread to the ends of its cell",
         [&](PageCanvas &cv) {
             frame(cv, 1439, 1100, 1789, 1139);
             cv.textRect(1439, 1100, 1789, 1139, QStringLiteral("ノギス法"), TextLayout::Justify);
         }},
        {"centred in a band hardly taller than it",
         [&](PageCanvas &cv) {
             frame(cv, 90, 980, 180, 1019);
             cv.textRect(90, 980, 180, 1019, QStringLiteral("①"), TextLayout::CentreCentre);
         }},
        {"two lines of a heading in a band lower than its font",
         [&](PageCanvas &cv) {
             frame(cv, 1641, 477, 1744, 527);
             cv.setFontSize(8);
             cv.textRect(1641, 477, 1744, 502, QStringLiteral("As計量"), TextLayout::CentreCentre);
             cv.textRect(1641, 502, 1744, 527, QStringLiteral("薄膜"), TextLayout::CentreCentre);
         }},
        {"a column whose rules come after it",
         [&](PageCanvas &cv) {
             cv.setFontSize(9);
             cv.textRect(100, 459, 150, 596, QStringLiteral("通過質量百分率"), TextLayout::JustifyVertical);
             frame(cv, 100, 459, 150, 596);
         }},
    };
    for (const auto &c : cases) {
        UnitPage p;
        c.draw(p.cv);
        const QStringList found = testenv::checkPage(p.page);
        EXPECT_TRUE(found.isEmpty()) << c.what << ": " << found.join(QLatin1Char('\n')).toStdString();
        for (const PageOp &op : p.page.ops)
            if (op.kind == PageOp::TextRect)
                EXPECT_FALSE(op.text.endsWith(QChar(0x2026))) << c.what << ": " << op.text.toStdString();
    }
}

// The room a page leaves to the paper's edges counts every drawing: a version line under the frame sets the room
// below, the frame's stroke the room to the left.
TEST(PageCheck, PaperGapsCountTextsAsWellAsStrokes)
{
    UnitPage p;
    p.cv.brush().style = BrushStyle::Clear;
    p.cv.pen().width = 3;
    p.cv.rectangle(250, 200, 1950, 2795);
    p.cv.textOut(1700, 2810, QStringLiteral("Ver.1.0.0"));
    platform::PageDocument doc;
    doc.pages.push_back(p.page);
    const testenv::PaperGaps gaps = testenv::paperGaps(doc);
    EXPECT_NEAR(gaps.left, 25 - 0.15, 0.01);
    EXPECT_NEAR(gaps.top, 20 - 0.15, 0.01);
    // The version line's ink ends within its line's height below 281 mm: above the paper's foot by less than the
    // frame's 17.5 mm.
    EXPECT_LT(gaps.bottom, 297 - 281.0);
    EXPECT_GT(gaps.bottom, 297 - 281.0 - p.cv.textHeight(QStringLiteral("V")) / 10.0);
}

// Six dotted rulings under one dotted pen, as the acceptance value sheet draws them, on the printer's pixels and on
// the preview document: every one keeps the style, and the caller's pen is as it set it afterwards.
TEST(PageCheck, EveryRulingKeepsTheStyleOfThePen)
{
    FakePrinters printers;
    CmOriginX2 = CmOriginY2 = 0;
    CvInitFromPrinter2();
    Page page;
    PageCanvas cv(&page, printers.deviceCaps, 600);
    cv.pen().width = 3;
    cv.pen().style = PenStyle::Dot;
    for (int r = 0; r < 6; ++r)
        CvStyledLine2(cv, 5.1f, 10 + r * 0.8f, 15.4f, 10 + r * 0.8f, 1);
    EXPECT_EQ(cv.pen().style, PenStyle::Dot);
    EXPECT_EQ(cv.pen().width, 3);
    cv.pen().style = PenStyle::DashDot;
    CvStyledLine2(cv, 5.1f, 20, 15.4f, 20, 1);
    cv.pen().style = PenStyle::Solid;
    CvStyledLine2(cv, 5.1f, 21, 15.4f, 21, 1);
    const auto styles = testenv::rulingStyles(page);
    EXPECT_EQ(styles, (std::map<PenStyle, int>{{PenStyle::Dot, 6}, {PenStyle::DashDot, 1}}));
    EXPECT_TRUE(testenv::checkPage(page).isEmpty());
    for (const PageOp &op : page.ops)
        EXPECT_EQ(op.pen.style, PenStyle::Solid); // the pattern is drawn as solid strokes

    // A sheet drawn once through the surface gives the same rulings on either output.
    TplPrev PL;
    TPrevX prev;
    PL.BeginDoc();
    prev.BeginDoc();
    CmOriginX = CmOriginY = 0;
    CvInitFromPrinter();
    DocumentSurface doc(PL);
    PrevXSurface ctl(prev);
    for (CmSurface *S : {static_cast<CmSurface *>(&doc), static_cast<CmSurface *>(&ctl)}) {
        S->setPen(PenWeight::Thin);
        S->setPenStyle(PenStyle::Dot);
        for (int r = 0; r < 4; ++r)
            S->line(2, 5 + r * 0.5f, 18, 5 + r * 0.5f);
        S->setPenStyle(PenStyle::Solid);
        S->line(2, 8, 18, 8);
    }
    PL.EndDoc();
    prev.EndDoc();
    EXPECT_EQ(testenv::rulingStyles(PL.Document()), (std::map<PenStyle, int>{{PenStyle::Dot, 4}}));
    EXPECT_EQ(testenv::rulingStyles(prev.Document()), testenv::rulingStyles(PL.Document()));
}

// A squeezed text leaves the canvas brush clear; the sheet's next fill is opaque all the same.
TEST(PageCheck, AFillAfterASqueezedTextIsOpaque)
{
    FakePrinters printers;
    TPrevX prev;
    prev.BeginDoc();
    CmOriginX = CmOriginY = 0;
    CvInitFromPrinter();
    PrevXSurface S(prev);
    S.setFont(QStringLiteral("ＭＳ ゴシック"), 10);
    S.setBrushColor(0xC0C0C0);
    S.textCellFit(QStringLiteral("最大密度（理論密度）g/cm3"), 0, 2, 2, 3, 2.5f, 0);
    S.fillRect(2, 3, 5, 4);
    S.setBrushColor(0x00FFFF);
    S.fillRect(2, 5, 5, 6);
    // A squeezed text straight on the canvas, then a colour: the toolkit's brush turns solid again.
    PageCanvas &cv = *prev.Canvas();
    CvTextOutWidthPct(cv, 0, 50, 2, 7, QStringLiteral("骨材の最大粒径"));
    EXPECT_EQ(cv.brush().style, BrushStyle::Clear);
    cv.setBrushColor(QColor(Qt::red));
    cv.fillRect(100, 100, 200, 200);
    prev.EndDoc();
    int fills = 0;
    for (const PageOp &op : prev.Document().pages[0].ops)
        if (op.kind == PageOp::FillRect) {
            ++fills;
            EXPECT_EQ(op.brush.style, BrushStyle::Solid);
        }
    EXPECT_EQ(fills, 3);
    EXPECT_PAGES_READ_RIGHT(prev.Document());
}

// The full sieve axis (19 entries with the pan) on the screen, on the preview document and on the list sheet: the
// crowded coarse end sets its labels apart or leaves some out, none touches another or runs past the chart.
TEST(PageCheck, GradationLabelsOfTheFullSieveAxisNeverRunTogether)
{
    FDArray d;
    for (int i = 0; i < 19; ++i)
        d[size_t(i)] = {i + 1, i < 18 ? QString::number(100 - 5 * i) : QStringLiteral("-")};
    struct Case {
        const char *where;
        int kind; // 0 screen, 1 document, 2 list sheet
        int itiranSmall;
    } cases[] = {{"screen", 0, 0}, {"document", 1, 0}, {"list sheet", 2, 0}, {"list sheet, small labels", 2, 1}};
    for (const Case &c : cases) {
        WriteSettingString(QStringLiteral("ITIRANMOJISIZE"), c.itiranSmall ? QStringLiteral("True") : QString());
        Page screen;
        TplPrev PL;
        const Page *page = &screen;
        QRectF chart;
        if (c.kind == 0) {
            screen.paperSize = QSizeF(401, 301);
            screen.unitsPerInchX = screen.unitsPerInchY = 96; // the screen's pixels, as the chart window records them
            PageCanvas cv(&screen, DeviceCaps{96, 96, 0, 0, 0, 0, 0, 0}, 96);
            DrawRyudoCurve(d, cv, QRect(0, 0, 401, 301), 0, 1, 1.0);
            chart = QRectF(0, 0, 401, 301);
        } else {
            PL.BeginDoc();
            const std::array<float, 4> rect{2.0f, 1.5f, 9.5f, 7.0f}; // top, left, right, bottom
            if (c.kind == 1)
                DrawRyudoCurvePL(d, PL, rect, 0, 2);
            else
                DrawRyudoCurvePL2(d, PL, rect, 0, 2);
            PL.EndDoc();
            page = &PL.Document().pages.at(0);
            chart = QRectF(150, 200, 800, 500);
        }
        EXPECT_TRUE(testenv::checkPage(*page).isEmpty())
            << c.where << ": " << testenv::checkPage(*page).join(QLatin1Char('\n')).toStdString();
        QStringList labels;
        for (const PageOp &op : page->ops) {
            if (op.kind != PageOp::Text)
                continue;
            labels << op.text;
            // Small on the list sheet, yet legible.
            EXPECT_GE(op.font.size, 5.0) << c.where << " " << op.text.toStdString();
            const QRectF box = testenv::textBox(op);
            EXPECT_GE(box.left(), chart.left() - 1) << c.where << " " << op.text.toStdString();
            EXPECT_LE(box.right(), chart.right() + 1) << c.where << " " << op.text.toStdString();
        }
        // The ends of the axis and the sieves that stand apart keep their labels.
        for (const char *kept : {"106.0", "75μ", "150μ", "600μ", "2.36", "4.75", "13.2", "19.0"})
            EXPECT_TRUE(labels.contains(QString::fromUtf8(kept))) << c.where << " " << kept;
    }
}

// The legend of the LEAB results page keys the chart's two series: each circle stands just before its own name as
// the name is drawn, in the colour the chart draws that series in (the LEAB mixture red, the usual mixture blue),
// whatever the trade name's length: a long one sets the legend smaller, one too long for the smallest size is cut
// with "…", and nothing leaves the legend's place right of the chart's left edge.
TEST(PageCheck, LeabLegendCirclesStandBeforeTheirNamesInTheChartsColours)
{
    WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("data")));
    auto d = std::make_unique<TIPData>();
    leabprint::FillLeabTest(*d);
    const QString fourteen = QStringLiteral("ＬＥＡＢ改良型アスファルト材"), seventeen = fourteen + QStringLiteral("ＸＹＺ");
    const struct {
        QString name;
        bool whole; // the name printed whole
    } cases[] = {{QStringLiteral("Tulvo"), true},
                 {fourteen, true},
                 {seventeen, true},
                 {seventeen.repeated(2), true},
                 {seventeen.repeated(6), false}};
    for (const auto &c : cases) {
        const std::string what = std::to_string(c.name.size()) + " characters";
        WriteSettingString(QStringLiteral("LNameSet"), c.name);
        TplPrev PL;
        PL.SetMargins(0, 0); // unit (0, 0) on the paper's corner: the sheet stands where the print driver puts it
        PL.BeginDoc();
        CmOriginX = CmOriginY = 0;
        DocumentSurface S(PL);
        leab::TLeabPageContext ctx{*d, QStringLiteral("ＭＳ ゴシック"), {}, false};
        leab::PrintMrs(S, ctx);
        PL.EndDoc();
        const Page &page = PL.Document().pages.at(0);
        const PageOp *normal = nullptr, *leabName = nullptr;
        for (const PageOp &op : page.ops) {
            if (op.kind != PageOp::TextRect)
                continue;
            if (op.text == QStringLiteral("通常混合物"))
                normal = &op;
            if (op.text.startsWith(QStringLiteral("施工性改善(")))
                leabName = &op;
        }
        ASSERT_TRUE(normal && leabName) << what;
        if (c.whole)
            EXPECT_EQ(leabName->text, QStringLiteral("施工性改善(") + c.name + QStringLiteral(")")) << what;
        else
            EXPECT_TRUE(leabName->text.endsWith(QStringLiteral("…)"))) << what;
        const QRectF normalBox = testenv::textBox(*normal), leabBox = testenv::textBox(*leabName);
        EXPECT_LE(normalBox.right(), leabBox.left()) << what;
        EXPECT_GE(normalBox.left(), 400) << what << ": the legend stays right of the chart's left edge";
        EXPECT_LE(leabBox.right(), 1525) << what;
        std::vector<const PageOp *> circles;
        for (const PageOp &op : page.ops)
            if (op.kind == PageOp::Ellipse && op.y(0) >= normalBox.top() - 30 && op.y(1) <= normalBox.bottom() + 30)
                circles.push_back(&op);
        ASSERT_EQ(circles.size(), 2u) << what;
        for (const auto &[box, colour] : {std::pair{normalBox, QColor(Qt::blue)}, std::pair{leabBox, QColor(Qt::red)}}) {
            // The circle nearest before this name: right of the other name, within 2 mm of this one.
            const PageOp *before = nullptr;
            for (const PageOp *circle : circles) {
                const QRectF r = QRectF(circle->points[0], circle->points[1]).normalized();
                if (r.right() <= box.left() && box.left() - r.right() <= 20)
                    before = circle;
            }
            ASSERT_TRUE(before) << what << ": no circle just before the name at " << box.left();
            EXPECT_EQ(before->pen.color, colour) << what;
            const QRectF r = QRectF(before->points[0], before->points[1]).normalized();
            EXPECT_TRUE(r.center().y() > box.top() && r.center().y() < box.bottom()) << what;
            if (box == leabBox) {
                EXPECT_GE(r.left(), normalBox.right()) << what << ": the red circle stands clear of 通常混合物";
            }
        }
    }
}

// Every document a test finishes is checked without the test asking: on either surface, ended or left unfinished
// when it goes away, a deliberate overlap fails the test that drew it, naming the test; a document ended again
// with the same fault fails it once.
TEST(PageCheck, EveryFinishedDocumentIsCheckedByItself)
{
    FakePrinters printers;
    const auto overlapOnDocument = [](TplPrev &PL, const QString &tag) {
        PL.SetFontSize(10);
        PL.TextRectLC(300, 900, 300, 360, tag + QStringLiteral("19.0"));
        PL.TextRectLC(320, 900, 300, 360, tag + QStringLiteral("26.5"));
    };
    const auto overlapOnControl = [](TPrevX &prev, const QString &tag) {
        prev.Canvas()->setFontSize(10);
        prev.Canvas()->textOut(600, 600, tag + QStringLiteral("19.0"));
        prev.Canvas()->textOut(640, 600, tag + QStringLiteral("26.5"));
    };
    const struct {
        const char *what;
        std::function<void()> draw;
    } cases[] = {
        {"document ended",
         [&] {
             TplPrev PL;
             PL.BeginDoc();
             overlapOnDocument(PL, QStringLiteral("a"));
             PL.EndDoc();
         }},
        {"document gone unended",
         [&] {
             TplPrev PL;
             PL.BeginDoc();
             overlapOnDocument(PL, QStringLiteral("b"));
         }},
        {"control ended, then a page more and ended again",
         [&] {
             TPrevX prev;
             prev.BeginDoc();
             overlapOnControl(prev, QStringLiteral("c"));
             prev.EndDoc();
             prev.NewPage();
             prev.EndDoc();
         }},
        {"control gone unended",
         [&] {
             TPrevX prev;
             prev.BeginDoc();
             overlapOnControl(prev, QStringLiteral("d"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NONFATAL_FAILURE(c.draw(), "PageCheck.EveryFinishedDocumentIsCheckedByItself:\npage 1: texts overlap");
    }
    // A clean document passes without a word.
    TplPrev PL;
    PL.BeginDoc();
    PL.SetFontSize(10);
    PL.TextRectLC(300, 900, 300, 360, QStringLiteral("19.0"));
    PL.EndDoc();
}

TEST(PageCheck, EveryOptOutNamesItsReason)
{
    for (const auto &entry : testenv::pageCheckOptOuts())
        EXPECT_GT(std::strlen(entry.reason), 20u) << entry.testPattern;
    EXPECT_NE(testenv::pageCheckOptOutFor(QStringLiteral("PlPage.TextModesPlaceTheTextInTheCell")), nullptr);
    EXPECT_EQ(testenv::pageCheckOptOutFor(QStringLiteral("PlPage.ModeFiveSplitsANumberAtItsPoint")), nullptr);
}
