// Realistic mix designs printed whole, every report box ticked, on paper (the printed document) and on the preview
// control: every page passes the page check - no text on a ruling or the page frame, none outside it, none over
// another, no chart line outside its plot, nothing off the paper. Their 粒度規格 list from 6 to 10
// sieves, which size the gradation tables; the table reaches the limits a laboratory's design can reach: the most
// materials a design holds, every name the sheets print at its field's length and the blend stored with 0 to 3
// decimals; and the smallest: one material, one asphalt content and a 粒度規格 of one or two sieves.
#include <QCheckBox>
#include <algorithm>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "DesignFixtures.h"
#include "FrameTestSupport.h"
#include "core/SettingsStore.h"
#include "print/draw/CvDraw.h"
#include "print/frame/Contents.h"
#include "print/frame/CoverSheet.h"
#include "print/frame/PrintDriver.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/TFormPrint.h"
#include "print/marshall/MrsReportsRegistration.h"
#include "print/marshall/MrsSheets.h"
#include "print/mixreports/MixReportsRegistration.h"
#include "print/preview/TFormPrev.h"
#include "print/frame/PageFrame.h"
#include "print/preview/TPrevX.h"
#include "print/second/OlderContents.h"
#include "print/second/PreviewDriver.h"
#include "print/summary/SummaryRegistration.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"
#include "support/TestEnvironment.h"

namespace {

// The shortest 粒度規格: 100 % at 19.0 mm, then 95 to 100 % at 13.2 mm.
const mixtest::SieveBand kOneSieve = {{7, "100"}};
const mixtest::SieveBand kTwoSieves = {{7, "100"}, {8, "95_100"}};

struct DesignCase {
    const char *name;
    std::unique_ptr<TIPData> (*make)();
    const mixtest::SieveBand *band; // the design's own when null
    bool longNames = false;         // every printed name at its field's length
    int decimals = -1;              // the blend stored with this many decimals; -1 as the design has it
    int contents = 0;               // the asphalt contents the series is taken to; 0 as the design has it
};

class WholeDesigns : public ::testing::TestWithParam<DesignCase> {
protected:
    // The texts of doc cut short with 「…」: a design whose names are of an everyday length has none, whatever
    // its tables (a heading column of a table of one sieve among them).
    static QStringList cutTexts(const platform::PageDocument &doc)
    {
        QStringList cut;
        for (const platform::Page &page : doc.pages)
            for (const platform::PageOp &op : page.ops)
                if ((op.kind == platform::PageOp::Text || op.kind == platform::PageOp::TextRect) &&
                    op.text.contains(QChar(0x2026)))
                    cut << op.text;
        return cut;
    }
    void SetUp() override
    {
        testenv::useDataFolder();
        print::RegisterSummarySheets();
        print::RegisterMixReports();
        print::RegisterMrsReports();
        WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("True"));
        WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));
        // The chart colours as the program's start writes them.
        for (const char *colour : {"GraphColor", "GraphColorMrs", "GraphColorMrsRange"})
            WriteSettingString(QString::fromLatin1(colour), QStringLiteral("65535"));
        d = GetParam().make();
        if (GetParam().band)
            mixtest::setBand(*d, *GetParam().band);
        if (GetParam().longNames)
            mixtest::namesAtFieldLength(*d);
        if (GetParam().decimals >= 0)
            mixtest::storedWithDecimals(*d, GetParam().decimals);
        if (GetParam().contents > 0)
            mixtest::setContents(*d, GetParam().contents);
        mixtest::fillIndoorMix(*d);
    }
    void TearDown() override
    {
        print::ClearReportRoutines();
        print::MrsReportBlocks() = {};
        FreePrintHaigoritu();
    }
    std::unique_ptr<TIPData> d;
};

TEST_P(WholeDesigns, EveryPrintedPageReadsRight)
{
    platform::TplPrev PL;
    QImage Glyph;
    print::PrintRequest req;
    for (auto &c : req.Check)
        c = true;
    req.Mokuji = true;
    const print::PrintContext ctx{*d, QStringLiteral("ＭＳ ゴシック"), 1.0};
    print::MakePrintDocument(PL, ctx, Glyph, req);
    ASSERT_GE(PL.PageCount(), 10);
    EXPECT_PAGES_READ_RIGHT(PL.Document());
    if (!GetParam().longNames) {
        EXPECT_EQ(cutTexts(PL.Document()).join(QLatin1Char('|')).toStdString(), "");
    }
}

TEST_P(WholeDesigns, EveryPageOfThePreviewControlReadsRight)
{
    FakePrinters printers;
    print::CmOriginX = 0;
    print::CmOriginY = 0;
    print::CvInitFromPrinter();
    PrintHaigoritu().PData = *d;
    TFormPrint form;
    print::TFormPrev formPrev;
    for (int b = 1; b <= 18; ++b)
        form.CheckBoxN(b)->setChecked(true);
    print::MakePreview(form, formPrev, false);
    ASSERT_GE(formPrev.PrevX1->Document().pages.size(), 10u);
    EXPECT_PAGES_READ_RIGHT(formPrev.PrevX1->Document());
    if (!GetParam().longNames) {
        EXPECT_EQ(cutTexts(formPrev.PrevX1->Document()).join(QLatin1Char('|')).toStdString(), "");
    }
}

// The offsets at the edges of the room the print window's boxes take: every page of both report sets stays on the
// paper, for the largest design with the quality tests (the summary sheet's page number lowest on the paper) and
// for one without.
TEST(DocumentShifts, EveryPageStaysOnThePaperAtTheEdgesOfTheRoom)
{
    testenv::useDataFolder();
    print::RegisterSummarySheets();
    print::RegisterMixReports();
    print::RegisterMrsReports();
    WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("True"));
    WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));
    const auto document = [](const TIPData &d, double right, double down) {
        platform::TplPrev PL;
        QImage Glyph;
        print::PrintRequest req;
        for (auto &c : req.Check)
            c = true;
        req.Mokuji = true;
        req.OffsetRight = right;
        req.OffsetDown = down;
        print::MakePrintDocument(PL, print::PrintContext{d, QStringLiteral("ＭＳ ゴシック"), 1.0}, Glyph, req);
        return PL.Document();
    };
    auto quality = mixtest::largestMix();
    mixtest::namesAtFieldLength(*quality);
    mixtest::fillIndoorMix(*quality);
    quality->IHinsituSeinouSikenCheck = true;
    quality->IWheelTrackingSikenCheck = true;
    quality->IWheelTracking_Kikaku = QStringLiteral("3000");
    quality->IWheelTracking_DoutekiAnteido = QStringLiteral("5200");
    auto plain = mixtest::realisticRecycledMix();
    mixtest::fillIndoorMix(*plain);
    for (const TIPData *d : {quality.get(), plain.get()}) {
        const print::ShiftRoom room = print::DocumentShiftRoom(*d);
        SCOPED_TRACE(d->KongoubutuName.str().toStdString());
        const platform::PageDocument far = document(*d, room.maxRight, room.maxDown);
        EXPECT_PAGES_READ_RIGHT(far);
        // No smaller than it needs to be: at the room's far edges the frames' ink comes within a millimetre.
        EXPECT_LT(testenv::paperGaps(far).right, 1.0);
        if (d == quality.get())
            EXPECT_PAGES_READ_RIGHT(document(*d, room.minRight, room.minDown));
    }

    print::ClearReportRoutines();
    print::MrsReportBlocks() = {};
}

// The pages built on the preview control have their own room: at the edges of what the print window's offset
// boxes take (the room both report sets leave), with the page numbers on and off, every page stays on the paper,
// strokes included (the Marshall stability result list, framed down to 29.0 cm, and the summary sheet's quality
// tests lowest); where the control's pages set the edge, a drawing comes within a millimetre of the paper's edge.
TEST(DocumentShifts, ThePreviewControlsPagesStayOnThePaperAtTheEdgesOfTheirRoom)
{
    testenv::useDataFolder();
    print::RegisterSummarySheets();
    print::RegisterMixReports();
    print::RegisterMrsReports();
    WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));
    auto quality = mixtest::largestMix();
    mixtest::namesAtFieldLength(*quality);
    mixtest::fillIndoorMix(*quality);
    quality->IHinsituSeinouSikenCheck = true;
    quality->IWheelTrackingSikenCheck = true;
    auto plain = mixtest::realisticRecycledMix();
    mixtest::fillIndoorMix(*plain);
    FakePrinters printers;
    const struct {
        const TIPData *d;
        const char *numbers;
        bool largest;
    } cases[] = {{quality.get(), "False", false}, {quality.get(), "False", true}, {plain.get(), "True", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.d->KongoubutuName.str().toStdString() + (c.largest ? " largest" : " least") +
                     " page numbers " + c.numbers);
        WriteSettingString(QStringLiteral("PrintPageCountMake"), QString::fromLatin1(c.numbers));
        PrintHaigoritu().PData = *c.d;
        const print::ShiftRoom room = print::PrintShiftRoom(*c.d), own = print::PreviewShiftRoom(*c.d);
        TFormPrint form;
        print::TFormPrev formPrev;
        for (int b = 1; b <= 18; ++b)
            form.CheckBoxN(b)->setChecked(true);
        form.Edit1->setText(QString::number(c.largest ? room.maxRight : room.minRight));
        form.Edit2->setText(QString::number(c.largest ? room.maxDown : room.minDown));
        print::MakePreview(form, formPrev, false);
        const platform::PageDocument &doc = formPrev.PrevX1->Document();
        ASSERT_GE(doc.pages.size(), 10u);
        EXPECT_PAGES_READ_RIGHT(doc);
        const testenv::PaperGaps gaps = testenv::paperGaps(doc);
        if (c.largest ? room.maxRight == own.maxRight : room.minRight == own.minRight) {
            EXPECT_LT(c.largest ? gaps.right : gaps.left, 1.0);
        }
        if (c.largest ? room.maxDown == own.maxDown : room.minDown == own.minDown) {
            EXPECT_LT(c.largest ? gaps.bottom : gaps.top, 1.0);
        }
    }
    // The list's frame binds the room below whatever the first set's page numbers leave.
    EXPECT_EQ(print::PrintShiftRoom(*plain).maxDown, 6);
    print::ClearReportRoutines();
    print::MrsReportBlocks() = {};
    FreePrintHaigoritu();
}

// The hot-bin page with the most sieves a specification lists: its two tables grow with the sieves and the chart
// with its axis titles and legend takes what the page frame leaves below them, or a page of its own where that is
// less than a chart that reads, on both report sets: every page reads right, nothing but the page number stands on
// or below the frame's foot, and the chart's plot is at least 4 cm tall.
TEST(HotBinPage, ManySievesKeepTheChartAndLegendInTheFrame)
{
    testenv::useDataFolder();
    print::RegisterSummarySheets();
    print::RegisterMixReports();
    print::RegisterMrsReports();
    WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("True"));
    const mixtest::SieveBand all = {{0, "100"},    {1, "100"},    {2, "100"},    {3, "100"},   {4, "100"},
                                    {5, "100"},    {6, "100"},    {7, "95_100"}, {8, "75_90"}, {9, "60_80"},
                                    {10, "40_60"}, {11, "30_45"}, {12, "20_35"}, {13, "15_28"}, {14, "12_24"},
                                    {15, "10_20"}, {16, "6_14"},  {17, "4_8"}};
    // The page's ops below the page frame's foot, the page number aside.
    const auto belowTheFrame = [](const platform::Page &page) {
        const platform::PageOp *frame = nullptr;
        const auto area = [](const platform::PageOp &op) {
            const QRectF r = QRectF(op.points[0], op.points[1]).normalized();
            return r.width() * r.height();
        };
        for (const platform::PageOp &op : page.ops)
            if (op.kind == platform::PageOp::Rectangle && (!frame || area(op) > area(*frame)))
                frame = &op;
        QStringList below;
        if (!frame)
            return below;
        const double foot = std::max(frame->points[0].y(), frame->points[1].y());
        for (const platform::PageOp &op : page.ops) {
            if (&op == frame || op.points.empty() ||
                (op.text.startsWith(QStringLiteral("〔")) && op.text.endsWith(QStringLiteral("〕"))))
                continue;
            const bool text = op.kind == platform::PageOp::Text || op.kind == platform::PageOp::TextRect;
            const double bottom = text ? testenv::textBox(op).bottom()
                                       : std::max_element(op.points.begin(), op.points.end(), [](QPointF a, QPointF b) {
                                             return a.y() < b.y();
                                         })->y();
            if (bottom > foot + 1) // a rule drawn along the frame's foot is no drawing below it
                below << (text ? op.text : QStringLiteral("a drawing at %1").arg(bottom));
        }
        return below;
    };
    // The chart keeps a plot that reads, 0 to 100 % over at least 4 cm, and its axis title whole: the least plot
    // height of the page's charts (cm; 0 when it has none) and its cut texts.
    const auto leastPlot = [](const platform::Page &page) {
        double least = 0;
        for (const platform::PageOp &op : page.ops)
            if (!op.plot.isEmpty()) {
                const double cm = op.plot.height() / page.unitsPerInchY * 2.54;
                least = least == 0 ? cm : std::min(least, cm);
            }
        return least;
    };
    const auto readable = [&](const platform::PageDocument &doc) {
        int charts = 0;
        for (const platform::Page &page : doc.pages) {
            const double plot = leastPlot(page);
            if (plot == 0)
                continue;
            ++charts;
            EXPECT_GE(plot, 4.0);
            for (const platform::PageOp &op : page.ops)
                EXPECT_FALSE(op.text.contains(QChar(0x2026))) << op.text.toStdString();
        }
        EXPECT_EQ(charts, 1);
    };
    for (const int sieves : {14, 16, 18}) {
        SCOPED_TRACE(std::to_string(sieves) + " sieves");
        auto d = mixtest::realisticRecycledMix();
        mixtest::setBand(*d, mixtest::SieveBand(all.end() - sieves, all.end()));
        mixtest::fillIndoorMix(*d);
        platform::TplPrev PL;
        QImage Glyph;
        print::PrintRequest req;
        req.Check[13] = true;
        print::MakePrintDocument(PL, print::PrintContext{*d, QStringLiteral("ＭＳ ゴシック"), 1.0}, Glyph, req);
        EXPECT_PAGES_READ_RIGHT(PL.Document());
        for (const platform::Page &page : PL.Document().pages)
            EXPECT_EQ(belowTheFrame(page).join(QLatin1Char('|')).toStdString(), "");
        readable(PL.Document());

        FakePrinters printers;
        PrintHaigoritu().PData = *d;
        TFormPrint form;
        print::TFormPrev formPrev;
        form.CheckBoxN(14)->setChecked(true);
        print::MakePreview(form, formPrev, false);
        EXPECT_PAGES_READ_RIGHT(formPrev.PrevX1->Document());
        for (const platform::Page &page : formPrev.PrevX1->Document().pages)
            EXPECT_EQ(belowTheFrame(page).join(QLatin1Char('|')).toStdString(), "");
        readable(formPrev.PrevX1->Document());
    }
    print::ClearReportRoutines();
    print::MrsReportBlocks() = {};
    FreePrintHaigoritu();
}

// A 粒度規格 of one sieve: the combined gradation and hot-bin charts draw the band their legends list (a bar about
// the sieve's line, 100 % being a band of no height), besides the values' points, on both report sets.
TEST(OneSieveCharts, DrawTheBandTheirLegendsList)
{
    testenv::useDataFolder();
    print::RegisterSummarySheets();
    print::RegisterMixReports();
    print::RegisterMrsReports();
    auto d = mixtest::oneMaterialMix();
    mixtest::setBand(*d, kOneSieve);
    mixtest::setContents(*d, 1);
    mixtest::fillIndoorMix(*d);
    // The filled polygons of a document's pages that have an area, one list per page.
    const auto bands = [](const platform::PageDocument &doc) {
        int n = 0;
        for (const platform::Page &page : doc.pages)
            for (const platform::PageOp &op : page.ops) {
                if (op.kind != platform::PageOp::Polygon || op.points.size() < 3)
                    continue;
                const QRectF r = QPolygonF(QVector<QPointF>(op.points.begin(), op.points.end())).boundingRect();
                n += r.width() > 0 && r.height() > 0 ? 1 : 0;
            }
        return n;
    };
    for (const int box : {5, 14}) {
        SCOPED_TRACE("box " + std::to_string(box));
        platform::TplPrev PL;
        QImage Glyph;
        print::PrintRequest req;
        req.Check[size_t(box - 1)] = true;
        print::MakePrintDocument(PL, print::PrintContext{*d, QStringLiteral("ＭＳ ゴシック"), 1.0}, Glyph, req);
        EXPECT_PAGES_READ_RIGHT(PL.Document());
        EXPECT_EQ(bands(PL.Document()), 1);

        FakePrinters printers;
        PrintHaigoritu().PData = *d;
        TFormPrint form;
        print::TFormPrev formPrev;
        form.CheckBoxN(box)->setChecked(true);
        print::MakePreview(form, formPrev, false);
        EXPECT_PAGES_READ_RIGHT(formPrev.PrevX1->Document());
        EXPECT_EQ(bands(formPrev.PrevX1->Document()), 1);
    }
    print::ClearReportRoutines();
    print::MrsReportBlocks() = {};
    FreePrintHaigoritu();
}

// A design of two asphalt contents has no Marshall result page: where it would stand both report sets say each of
// its entries (the results table, the charts, the set asphalt content) left out and why, and the tables of contents
// of both sets say them under their item; every page reads right.
TEST(TwoContentDesign, SaysWhereTheMarshallResultPageIsLeftOut)
{
    testenv::useDataFolder();
    print::RegisterSummarySheets();
    print::RegisterMixReports();
    print::RegisterMrsReports();
    WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("True"));
    auto d = mixtest::realisticNewMix();
    mixtest::setContents(*d, 2);
    mixtest::fillIndoorMix(*d);
    const QStringList said = {
        QStringLiteral("※ マーシャル試験結果一覧表は、アスファルト量が3点未満のため省略しています。"),
        QStringLiteral("※ 結果図表は、アスファルト量が3点未満のため省略しています。"),
        QStringLiteral("※ 設定アスファルト量は、アスファルト量が3点未満のため省略しています。"),
    };
    const QStringList listed = {
        QStringLiteral("　　 マーシャル試験結果一覧表：アスファルト量が3点未満のため省略"),
        QStringLiteral("　　 結果図表：アスファルト量が3点未満のため省略"),
        QStringLiteral("　　 設定アスファルト量：アスファルト量が3点未満のため省略"),
    };
    const auto saidOn = [&](const platform::PageDocument &doc) {
        QStringList found;
        for (const platform::Page &page : doc.pages)
            for (const platform::PageOp &op : page.ops)
                if (said.contains(op.text))
                    found << op.text;
        return found;
    };
    const auto linesOf = [](const std::vector<print::ContentsEntry> &entries) {
        QStringList lines;
        for (const auto &e : entries)
            lines << e.text;
        return lines;
    };
    const auto listsEach = [&](const QStringList &contents) {
        for (const QString &line : listed)
            EXPECT_TRUE(contents.contains(line)) << line.toStdString() << " not in\n"
                                                 << contents.join(QLatin1Char('\n')).toStdString();
    };
    platform::TplPrev PL;
    QImage Glyph;
    print::PrintRequest req;
    for (const int box : {10, 11, 12, 13})
        req.Check[size_t(box - 1)] = true;
    req.Mokuji = true;
    const print::PrintContext ctx{*d, QStringLiteral("ＭＳ ゴシック"), 1.0};
    print::MakePrintDocument(PL, ctx, Glyph, req);
    EXPECT_PAGES_READ_RIGHT(PL.Document());
    EXPECT_EQ(saidOn(PL.Document()), said);
    listsEach(linesOf(print::MakeContentsEntries(ctx, req.Check)));
    for (const auto form : {print::OlderContentsForm::Mokuji2, print::OlderContentsForm::Mokuji})
        listsEach(linesOf(print::OlderContentsEntries(*d, req.Check, form)));

    FakePrinters printers;
    PrintHaigoritu().PData = *d;
    TFormPrint form;
    print::TFormPrev formPrev;
    for (const int box : {10, 11, 12, 13})
        form.CheckBoxN(box)->setChecked(true);
    print::MakePreview(form, formPrev, false);
    EXPECT_PAGES_READ_RIGHT(formPrev.PrevX1->Document());
    EXPECT_EQ(saidOn(formPrev.PrevX1->Document()), said);
    print::ClearReportRoutines();
    print::MrsReportBlocks() = {};
    FreePrintHaigoritu();
}

// The largest design the record holds (ten material columns, 1 to 9 asphalt contents, eighteen sieves, every name
// at its field's length), with every option that draws near the paper's edge (page numbers, the version line, the
// remarks, the stamp and GHS boxes, a company file of long texts and a logo), printed on both report sets at the
// corners of the room the print window's offset boxes take: every page reads right (the hook checks every document
// the test finishes: nothing passes its frame, no two texts touch), no page holds a heading alone, and the ink of
// every drawing, texts included, stays on the paper. Nine contents are printed whole at both corners; the other
// counts print whole at the far corner, or only the blocks that grow with the contents.
struct LargestCase {
    const char *name;
    int contents;
    std::vector<int> boxes; // the report boxes ticked (1-based); empty: every box, the contents page too
    bool bothCorners;
};

class LargestRecord : public ::testing::TestWithParam<LargestCase> {
protected:
    void SetUp() override
    {
        const QString folder = testenv::useDataFolder();
        QFile plant(QDir(folder).filePath(QStringLiteral("PLANT.XML")));
        ASSERT_TRUE(plant.open(QIODevice::WriteOnly));
        const QByteArray longest = QStringLiteral("道路舗装アスファルト合材製造販売株式会社東日本支社中央技術研究所品質管理課")
                                       .toUtf8();
        plant.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<会社情報><会社名>" + longest + "</会社名><事業所名>" +
                    longest + "第一合材工場試験室</事業所名><住所1>" + longest + "</住所1><住所2>" + longest +
                    "</住所2><電話>0120-123-456-7890（代表）内線1234 試験室直通 0120-987-654-3210</電話><FAX>"
                    "0120-123-456-7891（代表）試験室直通 0120-987-654-3211 夜間休日 0120-000-000-0000</FAX><画像>" +
                    logoBase64() + "</画像></会社情報>\n");
        plant.close();
        print::RegisterSummarySheets();
        print::RegisterMixReports();
        print::RegisterMrsReports();
        print::RegisterCoverSheet();
        for (const auto &[name, value] :
             {std::pair{"PrintPageCountMake", "True"}, {"HaigouFASaiKeisan", "True"}, {"VerSionVisible", "true"},
              {"Haigo_Printbikou", "on"}, {"StampBox", "TRUE"}, {"HaigouGHS", "True"},
              {"HaigouMainTeisyutuHiduke", "2024/04/01"}, {"GraphColor", "65535"}, {"GraphColorMrs", "65535"},
              {"GraphColorMrsRange", "65535"}})
            WriteSettingString(QString::fromLatin1(name), QString::fromLatin1(value));
        d = mixtest::largestRecord(GetParam().contents);
        d->Sakuseibi = QStringLiteral("2024/04/01");
        QString remarks;
        for (int i = 0; i < 24; ++i)
            remarks += QStringLiteral("備考の行") + QString::number(i + 1) + QLatin1Char('\r');
        d->IExtraSpace2 = remarks.left(120);
    }
    void TearDown() override
    {
        print::ClearReportRoutines();
        print::MrsReportBlocks() = {};
        FreePrintHaigoritu();
    }
    std::unique_ptr<TIPData> d;
};

TEST_P(LargestRecord, BothReportSetsAtTheCornersOfTheRoomKeepEveryDrawingOnThePaper)
{
    const LargestCase &c = GetParam();
    const bool whole = c.boxes.empty();
    const print::ShiftRoom room = print::PrintShiftRoom(*d);
    FakePrinters printers;
    PrintHaigoritu().PData = *d;
    for (const bool largest : {true, false}) {
        if (!largest && !c.bothCorners)
            continue;
        const int right = largest ? room.maxRight : room.minRight, down = largest ? room.maxDown : room.minDown;
        SCOPED_TRACE("offsets " + std::to_string(right) + " mm right, " + std::to_string(down) + " mm down");
        platform::TplPrev PL;
        QImage Glyph;
        print::PrintRequest req;
        for (size_t b = 0; b < req.Check.size(); ++b)
            req.Check[b] = whole || std::find(c.boxes.begin(), c.boxes.end(), int(b) + 1) != c.boxes.end();
        req.Mokuji = whole;
        req.OffsetRight = right;
        req.OffsetDown = down;
        print::MakePrintDocument(PL, print::PrintContext{*d, QStringLiteral("ＭＳ ゴシック"), 1.0}, Glyph, req);

        TFormPrint form;
        print::TFormPrev formPrev;
        for (int b = 1; b <= 18; ++b)
            form.CheckBoxN(b)->setChecked(req.Check[size_t(b - 1)]);
        form.Edit1->setText(QString::number(right));
        form.Edit2->setText(QString::number(down));
        print::MakePreview(form, formPrev, false);

        // No page holds a heading alone: every page has more to read than one text and its page number.
        for (const platform::PageDocument *doc : {&PL.Document(), &formPrev.PrevX1->Document()})
            for (size_t p = 0; p < doc->pages.size(); ++p) {
                QStringList texts;
                for (const platform::PageOp &op : doc->pages[p].ops)
                    if ((op.kind == platform::PageOp::Text || op.kind == platform::PageOp::TextRect) &&
                        !op.text.trimmed().isEmpty() && !op.text.startsWith(QStringLiteral("〔")))
                        texts << op.text;
                EXPECT_GE(texts.size(), 2) << "page " << p + 1 << ": " << texts.join(QLatin1Char('|')).toStdString();
            }

        testenv::PaperGaps gaps = testenv::paperGaps(PL.Document());
        testenv::addPaperGaps(gaps, formPrev.PrevX1->Document());
        for (const double gap : {gaps.left, gaps.top, gaps.right, gaps.bottom})
            EXPECT_GE(gap, 0.0) << gaps.left << " " << gaps.top << " " << gaps.right << " " << gaps.bottom;
        // The room is no smaller than it needs to be: at its corners a drawing of the whole document comes within a
        // millimetre of the paper's edge on one side or the other.
        if (whole) {
            EXPECT_LT(largest ? std::min(gaps.right, gaps.bottom) : std::min(gaps.left, gaps.top), 1.0);
        }
    }
}

// The blocks whose tables and labels grow with the asphalt contents: the lab mix table, the theoretical maximum
// density, the Marshall result list and charts, the set content's mix and Marshall tests.
const std::vector<int> kContentsBlocks = {8, 9, 10, 11, 12, 13};

INSTANTIATE_TEST_SUITE_P(Contents, LargestRecord,
                         ::testing::Values(LargestCase{"nineWhole", 9, {}, true}, LargestCase{"oneWhole", 1, {}, false},
                                           LargestCase{"sevenContentsBlocks", 7, kContentsBlocks, false},
                                           LargestCase{"threeContentsBlocks", 3, kContentsBlocks, false}),
                         [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Designs, WholeDesigns,
                         ::testing::Values(
                             DesignCase{"newMaterial8Sieves", mixtest::realisticNewMix, &mixtest::kDenseBand8},
                             DesignCase{"recycledTwoAggregatesFA9Sieves", mixtest::realisticRecycledMix, nullptr},
                             DesignCase{"modifierAndAdditive10Sieves", mixtest::realisticModifiedMix,
                                        &mixtest::kDenseBand10},
                             DesignCase{"colourWithPigment7Sieves", mixtest::realisticColourMix, &mixtest::kGapBand7},
                             DesignCase{"porous6Sieves", mixtest::realisticNewMix, &mixtest::kPorousBand6},
                             DesignCase{"largest10SievesLongNames3Decimals", mixtest::largestMix,
                                        &mixtest::kDenseBand10, true, 3},
                             DesignCase{"largest6SievesLongNames0Decimals", mixtest::largestMix,
                                        &mixtest::kPorousBand6, true, 0},
                             // Every kind of other material and a final site mix of fourteen entries.
                             DesignCase{"everyMaterialFourteenSiteEntries8Sieves", mixtest::everyMaterialMix,
                                        &mixtest::kDenseBand8},
                             DesignCase{"recycled8SievesLongNames1Decimal", mixtest::realisticRecycledMix,
                                        &mixtest::kDenseBand8, true, 1},
                             DesignCase{"colour7SievesLongNames2Decimals", mixtest::realisticColourMix,
                                        &mixtest::kGapBand7, true, 2},
                             // The smallest design the sheets take: one material, one asphalt content and a
                             // gradation of one sieve (its charts framed, labelled and the value marked), or two.
                             DesignCase{"smallestOneSieveOneContent", mixtest::oneMaterialMix, &kOneSieve, false,
                                        -1, 1},
                             DesignCase{"smallestTwoSievesOneContent", mixtest::oneMaterialMix, &kTwoSieves, false,
                                        -1, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
