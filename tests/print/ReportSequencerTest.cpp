#include "FrameTestSupport.h"

#include "print/frame/ReportSequencer.h"

using print::ReportChecks;
using print::ReportRoutine;

class ReportSequencerTest : public FrameTest {
protected:
    // Runs the sequencer on a fresh document whose first page is the first report page (numbered 1).
    void run(const ReportChecks &check)
    {
        PL.BeginDoc();
        pnum = 2;
        const print::PrintContext ctx{*D, QStringLiteral("ＭＳ ゴシック"), 1.0};
        print::DocumentSurface S(PL);
        print::ReportSequencer seq(S, ctx, pnum);
        seq.PrintHaigo(check);
        PL.EndDoc();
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
    // Non-recycled, 3 asphalt contents, no 規格: aggregate properties 4.7 to 12.7 (20 × 0.4), then the
    // combined gradation 13.2 to 28.6 (14 + 0.8 + 0.6) no longer fits: it starts a page at 2.5.
    setAsphaltContents(3);
    run(boxes({3, 5, 9}));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].page, 1);
    EXPECT_DOUBLE_EQ(calls[0].call.Y, 4.7);
    EXPECT_EQ(calls[1].routine, ReportRoutine::GoseiRyudo);
    EXPECT_EQ(calls[1].page, 2);
    EXPECT_DOUBLE_EQ(calls[1].call.Y, 2.5);
    // The theoretical maximum density (3.6 + 0.8 + 0.8 = 5.2 high) follows at 2.5 + 15.4 + 0.5 and fits.
    EXPECT_EQ(calls[2].routine, ReportRoutine::RironSaidai);
    EXPECT_EQ(calls[2].page, 2);
    EXPECT_NEAR(calls[2].call.Y, 18.4, 1e-9);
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
