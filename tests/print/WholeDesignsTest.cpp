// Realistic mix designs printed whole, every report box ticked, on paper (the printed document) and on the preview
// control: every page passes the page check - no text on a ruling or the page frame, none outside it, none over
// another, no chart line outside its plot, nothing off the paper. Their 粒度規格 list from 6 to 10
// sieves, which size the gradation tables; the table reaches the limits a laboratory's design can reach: the most
// materials a design holds, every name the sheets print at its field's length and the blend stored with 0 to 3
// decimals.
#include <QCheckBox>

#include <gtest/gtest.h>

#include "DesignFixtures.h"
#include "core/SettingsStore.h"
#include "print/draw/CvDraw.h"
#include "print/frame/PrintDriver.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/TFormPrint.h"
#include "print/marshall/MrsReportsRegistration.h"
#include "print/marshall/MrsSheets.h"
#include "print/mixreports/MixReportsRegistration.h"
#include "print/preview/TFormPrev.h"
#include "print/frame/PageFrame.h"
#include "print/preview/TPrevX.h"
#include "print/second/PreviewDriver.h"
#include "print/summary/SummaryRegistration.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"
#include "support/TestEnvironment.h"

namespace {

struct DesignCase {
    const char *name;
    std::unique_ptr<TIPData> (*make)();
    const mixtest::SieveBand *band; // the design's own when null
    bool longNames = false;         // every printed name at its field's length
    int decimals = -1;              // the blend stored with this many decimals; -1 as the design has it
};

class WholeDesigns : public ::testing::TestWithParam<DesignCase> {
protected:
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
        EXPECT_PAGES_READ_RIGHT(document(*d, room.maxRight, room.maxDown));
        if (d == quality.get())
            EXPECT_PAGES_READ_RIGHT(document(*d, room.minRight, room.minDown));
    }

    // The preview control places its pages as the printed document does.
    FakePrinters printers;
    PrintHaigoritu().PData = *quality;
    const print::ShiftRoom room = print::DocumentShiftRoom(*quality);
    TFormPrint form;
    print::TFormPrev formPrev;
    for (int b = 1; b <= 18; ++b)
        form.CheckBoxN(b)->setChecked(true);
    form.Edit1->setText(QString::number(room.maxRight));
    form.Edit2->setText(QString::number(room.maxDown));
    print::MakePreview(form, formPrev, false);
    EXPECT_PAGES_READ_RIGHT(formPrev.PrevX1->Document());
    print::ClearReportRoutines();
    print::MrsReportBlocks() = {};
    FreePrintHaigoritu();
}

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
                             DesignCase{"recycled8SievesLongNames1Decimal", mixtest::realisticRecycledMix,
                                        &mixtest::kDenseBand8, true, 1},
                             DesignCase{"colour7SievesLongNames2Decimals", mixtest::realisticColourMix,
                                        &mixtest::kGapBand7, true, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
