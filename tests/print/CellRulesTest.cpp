// Numbers and headings of the mix design tables keep clear of the rules of their cells: a recycled mix whose
// totals reach 100.00 and whose K values reach two digits, drawn on the printed document and on the preview
// control, passes the page check, and no text of the indoor mix table, the theoretical maximum density table or
// the Marshall results page (legend, range labels, target air voids) touches a ruling or the page frame at all.
#include <gtest/gtest.h>

#include <functional>

#include "DesignFixtures.h"
#include "MixReportsFixture.h"
#include "print/draw/CvDraw.h"
#include "print/frame/PageFrame.h"
#include "print/frame/ReportLayout.h"
#include "print/marshall/MrsKekkaBlock.h"
#include "print/mixreports/ChusyutuBlock.h"
#include "print/mixreports/GenbaHaigoBlock.h"
#include "print/mixreports/KotuzaiSeijoBlock.h"
#include "print/mixreports/RironSaidaiBlock.h"
#include "print/mixreports/SetteiAsSitunaiBlock.h"
#include "print/mixreports/SitunaiHaigohyoBlock.h"
#include "print/preview/TPrevX.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"

using namespace mixtest;

namespace {

const QString kCellRulesFont = QStringLiteral("ＭＳ ゴシック");

// The recycled fixture with the values that fill the narrow cells: the first content's row sums to 100.00, and
// the K values of the first three contents run to two whole digits.
std::unique_ptr<TIPData> cellRulesWideMix()
{
    auto d = recycledMix();
    d->IRironMax.IHaigoritu[0][0] = QStringLiteral("4.37"); // 4.37 + 4.78 + 28.65 + 23.88 + 38.20 + 0.12 = 100.00
    const char *k[] = {"1.711", "10.020", "11.588", "9.012", "15.301", "0.045"};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 6; ++r)
            d->IRironMax.IK[c][r] = QString::fromLatin1(k[r]);
    return d;
}

struct CellRulesBlock {
    const char *name;
    std::function<void(print::CmSurface &, const TIPData &)> draw;
};

const CellRulesBlock kCellRulesBlocks[] = {
    {"室内配合表",
     [](print::CmSurface &S, const TIPData &D) { print::PrintSitunaiHaigohyo(S, D, kCellRulesFont, 2, 5, 3, 4, 6, 3.0, 3.0); }},
    {"理論最大密度の計算", [](print::CmSurface &S, const TIPData &D) { print::PrintRironSaidai(S, D, kCellRulesFont, 3, 7, 3.0, 3.0); }},
    // 「材 料」 flush left against the heavy frame, 「新アスファルト」 filling its row title from rule to rule.
    {"最終現場配合表",
     [](print::CmSurface &S, const TIPData &D) { print::PrintGenbaHaigo(S, D, kCellRulesFont, 3, 4, 1, 2.5, 3.0); }},
    // Its headings drawn before the rules along their cells.
    {"抽出試験", [](print::CmSurface &S, const TIPData &D) { print::PrintChusyutu(S, D, kCellRulesFont, 4, 3.0, 3.0); }},
    // The results page as the report places it, at the top of a page of its own inside the page frame.
    {"マーシャル試験結果",
     [](print::CmSurface &S, const TIPData &D) {
         print::DrawPageFrame(S, print::FrameRight(D));
         print::PrintMrs(S, D, kCellRulesFont, 6, 7, 3.0, print::kPageTop);
     }},
};

// Every finding of the page check (a text touching a ruling among them), on each page of doc.
QStringList cellFindings(const platform::PageDocument &doc) { return testenv::checkPages(doc); }

// The findings of cellFindings for what draw sets on a page of the preview control.
QStringList previewControlFindings(const std::function<void(print::CmSurface &)> &draw)
{
    FakePrinters printers;
    print::TPrevX prev;
    print::CmOriginX = 0;
    print::CmOriginY = 0;
    print::CvInitFromPrinter();
    prev.BeginDoc();
    print::PrevXSurface S(prev);
    draw(S);
    prev.EndDoc();
    return cellFindings(prev.Document());
}

} // namespace

TEST(CellRules, NarrowCellsOfTheMixTablesOnBothSurfaces)
{
    auto d = cellRulesWideMix();
    // The Marshall results of a realistic recycled design: five contents, the common range and its centre.
    const auto marshall = realisticRecycledMix();
    d->IMrs = marshall->IMrs;
    d->IMrsZuhyo = marshall->IMrsZuhyo;
    d->KonGouKikaku = marshall->KonGouKikaku;
    d->IMokuhyoKugekiritu = marshall->IMokuhyoKugekiritu;
    d->ISitunai.IAsRyo = QStringLiteral("5.3");
    d->ISinAsRyo.ISaiAsUti[1] = QStringLiteral("4.80"); // the recycled asphalt column's widest content
    for (const CellRulesBlock &b : kCellRulesBlocks) {
        {
            Doc doc;
            b.draw(doc.S, *d);
            const QStringList findings = cellFindings(doc.pl.Document());
            EXPECT_TRUE(findings.isEmpty()) << b.name << " (document)\n"
                                            << findings.join(QLatin1Char('\n')).toStdString();
        }
        {
            const QStringList findings = previewControlFindings([&](print::CmSurface &S) { b.draw(S, *d); });
            EXPECT_TRUE(findings.isEmpty()) << b.name << " (preview control)\n"
                                            << findings.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// A material's print name at its 32 bytes, squeezed into a cell narrower than it in every alignment, stands clear
// of the rules at both sides of the cell on either surface (it once began on the left rule of the frame).
TEST(CellRules, ANameSqueezedToItsCellKeepsClearOfItsRules)
{
    const QString name = QStringLiteral("石粉１２３４５６７８９０１２３４");
    const auto draw = [&](print::CmSurface &S) {
        S.setFontName(kCellRulesFont);
        S.setFontSize(10);
        for (int mode = 0; mode < 3; ++mode) {
            const float top = 1.0f + 0.5f * float(mode);
            S.frameRect(1.0f, top, 3.0f, top + 0.5f);
            S.textCellFit(name, mode, 1.0f, top, 3.0f, top + 0.5f, 0);
        }
    };
    {
        Doc doc;
        draw(doc.S);
        ASSERT_GT(doc.S.textWidth(name), 2.0) << "the name is wider than its cell";
        EXPECT_EQ(cellFindings(doc.pl.Document()).join(QLatin1Char('\n')).toStdString(), "") << "document";
    }
    EXPECT_EQ(previewControlFindings(draw).join(QLatin1Char('\n')).toStdString(), "") << "preview control";
}

// The label 「新骨材」 of the new aggregate block of the table at the set asphalt content stands up a block of one row
// in a mix of one aggregate: stacked in that low cell it is drawn no smaller than the sheets' least size on either
// surface (it once fell to 3.94 points), and the page check finds nothing.
TEST(CellRules, TheNewAggregateLabelOfAOneAggregateMixKeepsTheLeastSize)
{
    auto d = recycledMix();
    auto &s = d->ISitunai;
    for (auto &p : s.IIsiko)
        p.Name = QString();
    for (auto &p : s.IGanryo)
        p.Name = QString();
    for (size_t i = 1; i < std::size(s.ISinkotu); ++i)
        s.ISinkotu[i].Name = QString();
    ASSERT_FALSE(s.ISinkotu[0].Name.isEmpty());
    for (size_t i = 1; i < std::size(d->SinkotuKikaku); ++i)
        d->SinkotuKikaku[i].SinkotuName = QString();
    for (auto &k : d->IsikoKikaku)
        k.ISikoName = QString();
    for (auto &k : d->GanryoKikaku)
        k.GanryoName = QString();
    // The table at the set asphalt content, and the table of the materials' properties over its one column.
    const auto draw = [&](print::CmSurface &S) {
        print::PrintSetteiAsSitunai(S, *d, kCellRulesFont, 5, 7, 3.0, 3.0);
        print::PrintKotuzaiSeijo(S, *d, kCellRulesFont, print::KotuzaiSeijoLayout::Basic, 2, 3, 2.3, 14.0);
    };
    const auto leastOfLabel = [](const platform::PageDocument &doc) {
        double least = 1e9;
        for (const platform::Page &page : doc.pages)
            for (const platform::PageOp &op : page.ops)
                if (!op.text.isEmpty() && QStringLiteral("新骨材").contains(op.text))
                    least = std::min(least, op.fontHeight * std::max(op.font.widthScale, op.font.heightScale) * 72.0 /
                                                page.unitsPerInchY);
        return least;
    };
    {
        Doc doc;
        draw(doc.S);
        EXPECT_EQ(cellFindings(doc.pl.Document()).join(QLatin1Char('\n')).toStdString(), "") << "document";
        const double least = leastOfLabel(doc.pl.Document());
        EXPECT_LT(least, 1e9) << "document: the label is drawn";
        EXPECT_GE(least, 4.49) << "document";
    }
    FakePrinters printers;
    print::TPrevX prev;
    print::CmOriginX = 0;
    print::CmOriginY = 0;
    print::CvInitFromPrinter();
    prev.BeginDoc();
    print::PrevXSurface S(prev);
    draw(S);
    prev.EndDoc();
    EXPECT_EQ(cellFindings(prev.Document()).join(QLatin1Char('\n')).toStdString(), "") << "preview control";
    const double least = leastOfLabel(prev.Document());
    EXPECT_LT(least, 1e9) << "preview control: the label is drawn";
    EXPECT_GE(least, 4.49) << "preview control";
}
