#include "FrameTestSupport.h"

#include "print/draw/PlDraw.h"
#include "print/frame/ReportSequencer.h"
#include "support/PageCheck.h"

using print::ReportChecks;
using print::ReportRoutine;

class ReportSequencerTest : public FrameTest {
protected:
    // Runs the sequencer on a fresh document whose first page is the first report page (numbered 1).
    void run(const ReportChecks &check)
    {
        // Drawn where the print driver draws: the page frame's corner at 2.5, 2.0 cm from the paper's.
        print::CmOriginX = 2.5f;
        print::CmOriginY = 2.0f;
        PL.BeginDoc();
        pnum = 2;
        const print::PrintContext ctx{*D, QStringLiteral("ＭＳ ゴシック"), 1.0};
        print::DocumentSurface S(PL);
        print::ReportSequencer seq(S, ctx, pnum);
        seq.PrintHaigo(check);
        PL.EndDoc();
        EXPECT_PAGES_READ_RIGHT(PL.Document());
    }
    void TearDown() override
    {
        print::CmOriginX = print::CmOriginY = 0;
        FrameTest::TearDown();
    }
    platform::TplPrev PL;
    int pnum = 0;
};

TEST_F(ReportSequencerTest, RecycledAggregatePropertiesAloneOpenWithTheSectionHeading)
{
    makeRecycled(QStringLiteral("29.6"));
    D->PrintMei1 = QStringLiteral("再生密粒");
    D->ISaitenkaryo.IHouhou = 0;
    D->ISaitenkaryo.ISekkei = QStringLiteral("40");
    D->IMrs.ISimekatameKaisu = QStringLiteral("50");
    run(boxes({3}));

    const QStringList texts = textsOn(PL, 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("１．室内配合試験")));
    EXPECT_TRUE(texts.contains(QStringLiteral("再生密粒（配合率 ３０ ％）")));
    EXPECT_TRUE(texts.contains(QStringLiteral("設計針入度")));
    EXPECT_TRUE(texts.contains(QStringLiteral("４０(1/10mm)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("50回")));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].routine, ReportRoutine::KotuzaiSeijo);
    EXPECT_DOUBLE_EQ(calls[0].call.Y, 5.2);
    EXPECT_DOUBLE_EQ(calls[0].call.X, 2.3);
    EXPECT_EQ(calls[0].call.N1, 1);
    EXPECT_EQ(calls[0].call.N2, 1);
    EXPECT_EQ(PL.PageCount(), 1);
}

TEST_F(ReportSequencerTest, AggregatePropertiesVariantFollowsTheSettings)
{
    const struct {
        const char *keijyou, *nendo;
        ReportRoutine expected;
    } cases[] = {
        {"False", "False", ReportRoutine::KotuzaiSeijo},
        {"True", "False", ReportRoutine::KotuzaiSeijo2},
        {"True", "True", ReportRoutine::KotuzaiSeijo3},
        {"", "True", ReportRoutine::KotuzaiSeijo3},
    };
    for (const auto &c : cases) {
        WriteSettingString(QStringLiteral("HaigouKeijyouPrint"), QLatin1String(c.keijyou));
        WriteSettingString(QStringLiteral("HaigouNendoNansekiPrint"), QLatin1String(c.nendo));
        calls.clear();
        run(boxes({3}));
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].routine, c.expected) << c.keijyou << " " << c.nendo;
    }
}

TEST_F(ReportSequencerTest, MarshallChartsNeedThreeAsphaltContentsAndTakeAPageOfTheirOwn)
{
    setAsphaltContents(2);
    run(boxes({11}));
    EXPECT_TRUE(callsOf(ReportRoutine::Mrs).empty());

    calls.clear();
    setAsphaltContents(3);
    run(boxes({11, 16}));
    const auto mrs = callsOf(ReportRoutine::Mrs);
    ASSERT_EQ(mrs.size(), 1u);
    EXPECT_EQ(mrs[0]->page, 2);
    EXPECT_DOUBLE_EQ(mrs[0]->call.Y, 2.5);
    // The next block does not share the charts' page.
    const auto seijo = callsOf(ReportRoutine::MrsSeijo);
    ASSERT_EQ(seijo.size(), 1u);
    EXPECT_EQ(seijo[0]->page, 3);
}

TEST_F(ReportSequencerTest, MarshallListOpeningTheSectionStaysOnTheFirstPageAndSixContentsAddASecond)
{
    setAsphaltContents(6);
    run(boxes({10}));
    const auto list = callsOf(ReportRoutine::MrsItiran2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->page, 1);
    EXPECT_EQ(list[0]->call.Mode, 0);
    EXPECT_DOUBLE_EQ(list[0]->call.Y, 0.5);
    EXPECT_EQ(list[1]->page, 2);
    EXPECT_EQ(list[1]->call.Mode, 1);
    EXPECT_EQ(PL.PageCount(), 2);

    // After another block the list moves to a page of its own, drawn from the top.
    calls.clear();
    run(boxes({8, 10}));
    const auto after = callsOf(ReportRoutine::MrsItiran2);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0]->page, 2);
    EXPECT_DOUBLE_EQ(after[0]->call.Y, 0.0);
    EXPECT_EQ(after[1]->page, 3);
}

TEST_F(ReportSequencerTest, PageBreaksFollowTheHeightEstimates)
{
    // Non-recycled, 3 asphalt contents, no 規格: aggregate properties 4.7 to 14.3 (24 × 0.4: the gradation
    // tables take five rows), then the combined gradation (14 + 5 × 0.8 + 0.6) no longer fits: it starts a page
    // at 2.5.
    setAsphaltContents(3);
    run(boxes({3, 5, 9}));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].page, 1);
    EXPECT_DOUBLE_EQ(calls[0].call.Y, 4.7);
    EXPECT_EQ(calls[1].routine, ReportRoutine::GoseiRyudo);
    EXPECT_EQ(calls[1].page, 2);
    EXPECT_DOUBLE_EQ(calls[1].call.Y, 2.5);
    // The theoretical maximum density (3.6 + 0.8 + 0.8 = 5.2 high) follows at 2.5 + 18.6 + 0.5 and fits.
    EXPECT_EQ(calls[2].routine, ReportRoutine::RironSaidai);
    EXPECT_EQ(calls[2].page, 2);
    EXPECT_NEAR(calls[2].call.Y, 21.6, 1e-9);
    // Item and table numbers: aggregate 1/1, gradation (with density correction) 2/2 and figure 1, then items
    // 2 and 3 and tables 2 to 4 taken: the density block is item 4, table 5.
    EXPECT_EQ(calls[1].call.N1, 2);
    EXPECT_EQ(calls[1].call.N2, 2);
    EXPECT_EQ(calls[1].call.N3, 1);
    EXPECT_EQ(calls[2].call.N1, 4);
    EXPECT_EQ(calls[2].call.N2, 5);
    EXPECT_EQ(pnum, 3);
}

TEST_F(ReportSequencerTest, PageNumbersAreDrawnOnlyWhenSwitchedOn)
{
    setAsphaltContents(3);
    WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("True"));
    run(boxes({3, 5}));
    EXPECT_TRUE(textsOn(PL, 2).contains(QStringLiteral("〔2〕")));
    WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("true"));
    run(boxes({3, 5}));
    EXPECT_FALSE(textsOn(PL, 2).contains(QStringLiteral("〔2〕")));
    EXPECT_EQ(pnum, 3);
}

TEST_F(ReportSequencerTest, SecondSectionWithoutHotBinsStartsANumberedPageAndCountsAfresh)
{
    setAsphaltContents(3);
    WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("True"));
    run(boxes({9, 15, 16}));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].page, 1);
    EXPECT_EQ(calls[1].routine, ReportRoutine::GenbaHaigo);
    EXPECT_EQ(calls[1].call.Mode, 0);
    EXPECT_EQ(calls[1].page, 2);
    EXPECT_DOUBLE_EQ(calls[1].call.Y, 2.5);
    EXPECT_EQ(calls[1].call.N1, 1);
    EXPECT_EQ(calls[1].call.N2, 1);
    EXPECT_EQ(calls[2].call.N1, 2);
    EXPECT_EQ(calls[2].call.N2, 2);
    EXPECT_TRUE(textsOn(PL, 2).contains(QStringLiteral("〔2〕")));
}

TEST_F(ReportSequencerTest, HotBinSectionHeadingOnANewPageAfterTheFirstSection)
{
    setAsphaltContents(3);
    run(boxes({9, 14}));
    const auto hot = callsOf(ReportRoutine::HotBinSeijo);
    ASSERT_EQ(hot.size(), 1u);
    EXPECT_EQ(hot[0]->page, 2);
    EXPECT_DOUBLE_EQ(hot[0]->call.Y, 3.8);
    EXPECT_TRUE(textsOn(PL, 2).contains(QStringLiteral("２．現場配合試験")));
}

TEST_F(ReportSequencerTest, RecycledOnlyBlocksAreLeftOutOfANewMaterialMix)
{
    setAsphaltContents(3);
    D->SaiseiTenkaKikaku.TenkaName = QStringLiteral("添加剤");
    run(boxes({4, 6, 7, 17}));
    for (ReportRoutine r : {ReportRoutine::SekkeiSinnyudo, ReportRoutine::KotuzaiHaigo, ReportRoutine::SinAsRyo,
                            ReportRoutine::Chusyutu})
        EXPECT_TRUE(callsOf(r).empty());

    makeRecycled();
    run(boxes({4, 6, 7, 17}));
    for (ReportRoutine r : {ReportRoutine::SekkeiSinnyudo, ReportRoutine::KotuzaiHaigo, ReportRoutine::SinAsRyo,
                            ReportRoutine::Chusyutu})
        EXPECT_EQ(callsOf(r).size(), 1u);
}

TEST_F(ReportSequencerTest, SetAsphaltContentBlockVariants)
{
    setAsphaltContents(3);
    run(boxes({12}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].routine, ReportRoutine::SetteiAsVSitunai);

    calls.clear();
    D->IRironMax.IFbyA = QStringLiteral("1.2");
    WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));
    run(boxes({12, 13}));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].routine, ReportRoutine::GoseiRyudoAsSettei);
    EXPECT_EQ(calls[1].routine, ReportRoutine::SetteiAsVSitunaiAsSettei);
    EXPECT_EQ(calls[2].routine, ReportRoutine::SetteiAsMrs2);

    calls.clear();
    makeRecycled();
    run(boxes({12}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].routine, ReportRoutine::SetteiAsSitunai);
}

TEST_F(ReportSequencerTest, UnregisteredBlocksKeepTheirPlace)
{
    print::ClearReportRoutines();
    setAsphaltContents(3);
    run(boxes({3, 5, 9}));
    EXPECT_EQ(PL.PageCount(), 2);
}

TEST_F(ReportSequencerTest, SetAsphaltContentGradationTakesOneItemOneTableOneFigure)
{
    // A new-material mix with F/A recalculation and the density correction: the combined gradation takes items 1
    // and 2 and tables 1 to 3; the gradation at the set asphalt content prints one item and one table.
    setAsphaltContents(3);
    D->IHijyuHosei.IHosei = 0;
    D->IRironMax.IFbyA = QStringLiteral("1.2");
    WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));
    run(boxes({5, 12, 13}));
    const struct {
        ReportRoutine routine;
        int N1, N2, N3;
    } expected[] = {
        {ReportRoutine::GoseiRyudo, 1, 1, 1},
        {ReportRoutine::GoseiRyudoAsSettei, 3, 4, 2},
        {ReportRoutine::SetteiAsVSitunaiAsSettei, 4, 5, 0},
        {ReportRoutine::SetteiAsMrs2, 5, 6, 0},
    };
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].routine, expected[i].routine) << i;
        EXPECT_EQ(calls[i].call.N1, expected[i].N1) << i;
        EXPECT_EQ(calls[i].call.N2, expected[i].N2) << i;
        if (expected[i].N3 > 0) {
            EXPECT_EQ(calls[i].call.N3, expected[i].N3) << i;
        }
    }
}

TEST_F(ReportSequencerTest, IndoorMixNotesCiteTheTableNumbersOfThisDocument)
{
    // N3 the aggregate blend's table, N4 the new asphalt amount's (0 when not printed), N5 the number reserved
    // for the calculation example, which the next table does not take again.
    makeRecycled();
    setAsphaltContents(3);
    D->IHijyuHosei.IHosei = 0;
    const struct {
        std::initializer_list<int> boxes;
        int N2, N3, N4, N5, nextTable;
    } cases[] = {
        {{5, 6, 7, 8, 9}, 6, 4, 5, 7, 8}, // gradation with correction: tables 1-3
        {{3, 7, 8, 9}, 3, 0, 2, 4, 5},
        {{6, 8, 9}, 2, 1, 0, 3, 4},
        {{8, 9}, 1, 0, 0, 2, 3},
    };
    for (const auto &c : cases) {
        calls.clear();
        run(boxes(c.boxes));
        const auto table = callsOf(ReportRoutine::SitunaiHaigohyo);
        ASSERT_EQ(table.size(), 1u);
        const auto &call = table[0]->call;
        EXPECT_EQ(call.N2, c.N2);
        EXPECT_EQ(call.N3, c.N3);
        EXPECT_EQ(call.N4, c.N4);
        EXPECT_EQ(call.N5, c.N5);
        const auto next = callsOf(ReportRoutine::RironSaidai);
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(next[0]->call.N2, c.nextTable);
    }
}

TEST_F(ReportSequencerTest, PageTheCorrectedGradationStartsIsNumberedAndCounted)
{
    // The combined gradation with the density correction goes on to a page of its own, as the real block does.
    D->IHijyuHosei.IHosei = 0;
    print::RegisterReportRoutine(ReportRoutine::GoseiRyudo, [this](print::CmSurface &S, const print::PrintContext &,
                                                                 const print::ReportCall &call) {
        calls.push_back({ReportRoutine::GoseiRyudo, call, S.pageCount()});
        S.newPage();
    });
    setAsphaltContents(3);
    WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("True"));
    const ReportChecks check = boxes({3, 5, 9, 10});
    run(check);
    // Aggregate properties on page 1, the gradation breaks to page 2 and goes on to page 3, where the theoretical
    // maximum density follows; the Marshall list takes page 4.
    ASSERT_EQ(PL.PageCount(), 4);
    for (int p = 2; p <= 4; ++p)
        EXPECT_TRUE(textsOn(PL, p).contains(QStringLiteral("〔%1〕").arg(p))) << p;
    EXPECT_EQ(pnum, 5);
    EXPECT_EQ(callsOf(ReportRoutine::RironSaidai).at(0)->page, 3);
    EXPECT_EQ(callsOf(ReportRoutine::MrsItiran2).at(0)->page, 4);

    // Laid out without drawing (the contents' replay), the blocks land on the same pages.
    std::vector<int> drawnPages;
    for (const auto &c : calls)
        drawnPages.push_back(c.page - 1);
    platform::TplPrev scratch;
    scratch.BeginDoc();
    print::DocumentSurface S(scratch);
    const print::PrintContext ctx{*D, QStringLiteral("ＭＳ ゴシック"), 1.0};
    int replayNum = 2;
    print::ReportSequencer replay(S, ctx, replayNum);
    replay.setDrawBlocks(false);
    replay.PrintHaigo(check);
    scratch.EndDoc();
    std::vector<int> replayPages;
    for (const auto &p : replay.placements())
        replayPages.push_back(p.pagesBefore);
    EXPECT_EQ(replayPages, drawnPages);
    EXPECT_EQ(replayNum, pnum);
}

TEST_F(ReportSequencerTest, MarshallListFramesHoldTheCaliperColumnsOfTheirPage)
{
    // The first list page draws the caliper columns by ISMANogisuFivePrev, the continuation page by
    // IKyoSitaiPrint; each page's frame reaches as far as its table.
    setAsphaltContents(6);
    auto frameRight = [this](int page) {
        double right = 0;
        for (const auto &op : PL.Document().pages.at(size_t(page - 1)).ops)
            if (op.kind != platform::PageOp::TextRect && op.kind != platform::PageOp::Text)
                for (const auto &p : op.points)
                    right = std::max(right, p.x());
        return right;
    };
    const struct {
        bool five, kyoSitai, nogisu;
        double first, second;
    } cases[] = {
        {true, false, false, 20.5, 19.5},
        {false, true, false, 20.5, 20.5},
        {true, false, true, 19.5, 19.5}, // volumes by caliper: the standard layout on both pages
        {false, false, false, 19.5, 19.5},
    };
    for (const auto &c : cases) {
        D->ISMANogisuFivePrev = c.five;
        D->IMrs.IKyoSitaiPrint = c.kyoSitai;
        D->IMrs.INogisu = c.nogisu;
        run(boxes({9, 10}));
        ASSERT_EQ(PL.PageCount(), 3);
        EXPECT_NEAR(frameRight(2), print::PlUnitX(float(c.first)), 1) << c.five << c.kyoSitai << c.nogisu;
        EXPECT_NEAR(frameRight(3), print::PlUnitX(float(c.second)), 1) << c.five << c.kyoSitai << c.nogisu;
    }
}
