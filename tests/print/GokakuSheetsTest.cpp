// The two acceptance sheets of a recycled mix on the preview control, at the margins a laboratory can set: the
// settings window's defaults, none at all, the largest the window takes (52 and 60 mm) and the least. Every page passes the page check; the calculation sheet's note on
// the handbook stays on the paper, just above the frame where there is room for it; a mix with a pigment as well.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/print/PageTypes.h"
#include "print/acceptance/GokakuSheets.h"
#include "print/draw/CvDraw.h"
#include "print/preview/TPrevX.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"

namespace {

// A recycled mix of four bins, recycled aggregate, stone dust, asphalt and additive, batch 1000 kg.
print::TGokakuSheetData recycledSheet()
{
    print::TGokakuSheetData d;
    d.bins = {QStringLiteral("1B"), QStringLiteral("2B"), QStringLiteral("3B"), QStringLiteral("4B")};
    d.syokiKeiryo = QStringLiteral("1");
    d.plantName = QStringLiteral("第一プラント");
    d.printName = QStringLiteral("再生密粒度アスコン(13)");
    d.batch = QStringLiteral("1000");
    d.defNo = 2;
    d.recycled = true;
    d.mask = QStringLiteral("0.00");
    d.keisanMethod = QStringLiteral("1");
    auto &r = d.r;
    r.W = 1000;
    r.WD = 640;
    r.Wa = 560;
    r.A = 4.2;
    r.F = 3.1;
    const double ratios[9] = {18.0, 15.0, 12.0, 11.0, 35.0, 3.1, 4.1, 0.1, 0};
    double total = 0;
    for (int e = 0; e < 9; ++e) {
        r.Haigoritu[e] = ratios[e];
        r.Jyuryo[e] = ratios[e] * 10;
        total += ratios[e] * 10;
        r.Ruikei[e] = total;
    }
    return d;
}

// Both sheets of d on the control, as the print command draws them: the value sheet, then the calculation sheet.
void printBothSheets(print::TPrevX &prev, const print::TGokakuSheetData &d)
{
    prev.BeginDoc();
    print::PrintGokakuhanteitiForm(prev, QStringLiteral("ＭＳ ゴシック"), d);
    print::PrintGokakuhanteitiData(prev, QStringLiteral("ＭＳ ゴシック"), d);
    prev.NewPage();
    print::PrintKeisanHyoForm(prev, QStringLiteral("ＭＳ ゴシック"), d);
    print::PrintKeisanHyoData(prev, QStringLiteral("ＭＳ ゴシック"), d);
    prev.EndDoc();
}

} // namespace

TEST(AcceptanceSheetPages, BothSheetsStayOnThePaperAtEveryMargin)
{
    struct Case {
        int right, down; // mm, as the settings window's boxes hold them
        bool noteAbove;  // the note stands above the frame
    };
    const int largestRight = print::GokakuLargestMarginX(), largestDown = print::GokakuLargestMarginY();
    for (const Case c : {Case{20, 10, true}, Case{0, 0, true}, Case{largestRight, largestDown, true},
                         Case{-largestRight, -largestDown, false}}) {
        for (const bool pigment : {false, true}) {
            FakePrinters printers;
            print::CmOriginX2 = print::GokakuOriginX(c.right);
            print::CmOriginY2 = print::GokakuOriginY(c.down);
            print::CvInitFromPrinter2();
            print::TPrevX prev;
            print::TGokakuSheetData d = recycledSheet();
            // A mix with a pigment names its stone dust "石粉+顔料", the longest of the sheets' vertical labels.
            d.ganryoMoji = pigment;
            printBothSheets(prev, d);
            const platform::PageDocument &doc = prev.Document();
            ASSERT_EQ(doc.pages.size(), 2u);
            SCOPED_TRACE(std::to_string(c.right) + (pigment ? " with a pigment" : ""));
            EXPECT_PAGES_READ_RIGHT(doc);

            // The note lies above the frame's top rule or below its bottom one, never inside.
            const platform::Page &page = doc.pages[1];
            const auto note = std::find_if(page.ops.begin(), page.ops.end(), [](const platform::PageOp &op) {
                return op.text == QStringLiteral("計算方法は舗装再生便覧による");
            });
            ASSERT_NE(note, page.ops.end()) << c.down;
            const QRectF box = testenv::textBox(*note);
            const QRectF paper(-page.origin, page.paperSize);
            EXPECT_TRUE(paper.contains(box)) << c.down;
            // The frame is the sheet's first drawing, its four sides.
            double top = 1e9, bottom = -1e9;
            for (size_t i = 0; i < 4 && i < page.ops.size(); ++i)
                for (const QPointF &p : page.ops[i].points) {
                    top = std::min(top, p.y());
                    bottom = std::max(bottom, p.y());
                }
            const QRectF sheet(QPointF(0, top), QPointF(1, bottom));
            ASSERT_GT(sheet.height(), 2000) << c.down;
            EXPECT_EQ(box.bottom() <= sheet.top(), c.noteAbove) << c.down;
            EXPECT_EQ(box.top() >= sheet.bottom(), !c.noteAbove) << c.down;
        }
    }
}

// The product's print name at its field's 128 bytes and the plant's name at 64, after 「種別：」 and in the head of
// the value sheet: every text reads (the page check finds none too small or squeezed past reading), each name
// drawn at 4.5 points or more, as much of it as its cell holds, a cut marked 「…」.
TEST(AcceptanceSheetPages, NamesAtTheirFieldLengthRead)
{
    FakePrinters printers;
    print::CmOriginX2 = print::GokakuOriginX(20);
    print::CmOriginY2 = print::GokakuOriginY(10);
    print::CvInitFromPrinter2();
    print::TPrevX prev;
    print::TGokakuSheetData d = recycledSheet();
    d.printName = QStringLiteral("再生密粒度アスコン(13)") + QString(53, QChar(0x5B57)); // 128 bytes in CP932
    d.plantName = QString(32, QChar(0x5DE5));                                            // 64 bytes
    printBothSheets(prev, d);
    const platform::PageDocument &doc = prev.Document();
    EXPECT_PAGES_READ_RIGHT(doc);
    int names = 0;
    for (const platform::Page &page : doc.pages)
        for (const platform::PageOp &op : page.ops) {
            const QString head = op.text.chopped(op.text.endsWith(QChar(0x2026)) ? 1 : 0);
            if (head.size() < 8 || !(d.printName.startsWith(head) || d.plantName.startsWith(head)))
                continue;
            ++names;
            EXPECT_GE(op.fontHeight * 72.0 / page.unitsPerInchY, 4.45) << op.text.toStdString();
        }
    EXPECT_EQ(names, 3); // the print name on both sheets, the plant's name on the value sheet
}
