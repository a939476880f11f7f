#include "FrameTestSupport.h"

#include "print/draw/PlDraw.h"
#include "print/frame/Contents.h"
#include "print/frame/ReportSequencer.h"
#include "support/PageCheck.h"

using print::ContentsEntry;
using print::ReportChecks;

class ContentsTest : public FrameTest {
protected:
    std::vector<ContentsEntry> entries(const ReportChecks &check)
    {
        const print::PrintContext ctx{*D, QStringLiteral("ＭＳ ゴシック"), 1.0};
        return print::MakeContentsEntries(ctx, check);
    }
    static QString pageOf(const std::vector<ContentsEntry> &list, const QString &start)
    {
        for (const auto &e : list)
            if (e.text.startsWith(start))
                return e.page;
        return QStringLiteral("(missing)");
    }
    static bool has(const std::vector<ContentsEntry> &list, const QString &text)
    {
        return std::any_of(list.begin(), list.end(), [&](const ContentsEntry &e) { return e.text == text; });
    }
};

TEST_F(ContentsTest, SummaryOnly)
{
    const auto list = entries(boxes({2}));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].text, QStringLiteral("Ａ.　加熱アスファルト混合物配合設定総括表"));
    EXPECT_EQ(list[0].page, QString());
    EXPECT_EQ(list[1].text,
              QStringLiteral("   1 加熱アスファルト混合物配合設定総括表－－－－－－－－－－－－－－－－－"));
    EXPECT_EQ(list[1].page, QStringLiteral("1"));
    EXPECT_EQ(list[2].text, QString());
    EXPECT_EQ(list[3].text, QStringLiteral("Ｂ.　室内配合試験"));

    makeRecycled();
    const auto recycled = entries(boxes({2}));
    EXPECT_EQ(recycled[0].text, QStringLiteral("Ａ. 再生加熱アスファルト混合物配合設定総括表"));
}

TEST_F(ContentsTest, ChaptersAndSubItemsWithTheirNumbers)
{
    setAsphaltContents(3);
    const auto list = entries(boxes({2, 3, 5, 8, 10, 15, 18}));
    QStringList texts;
    for (const auto &e : list)
        texts << e.text;
    const QStringList expected = {
        QStringLiteral("Ａ.　加熱アスファルト混合物配合設定総括表"),
        QStringLiteral("   1 加熱アスファルト混合物配合設定総括表－－－－－－－－－－－－－－－－－"),
        QString(),
        QStringLiteral("Ｂ.　室内配合試験"),
        QStringLiteral("　1　使用骨材の性状－－－－－－－－－－－－－－－－－－－－－－－－－－－－"),
        QStringLiteral("　　 使用骨材の性状、産地等"),
        QStringLiteral("　　 使用骨材の物理性状"),
        QStringLiteral("　2　骨材配合率の設定－－－－－－－－－－－－－－－－－－－－－－－－－－－"),
        QStringLiteral("　　 使用骨材の合成粒度"),
        QStringLiteral("　3　アスファルト量の設定"),
        QStringLiteral("  (1)理論最大密度の計算－－－－－－－－－－－－－－－－－－－－－－－－－－"),
        QStringLiteral("　　 理論最大密度に用いる材料の比重及密度"),
        QStringLiteral("　　 理論最大密度の計算"),
        QStringLiteral("  (1)マーシャル安定度試験－－－－－－－－－－－－－－－－－－－－－－－－－"),
        QStringLiteral("　　 マーシャル安定度試験"),
        QStringLiteral(" "),
        QStringLiteral("Ｃ.　現場配合試験"),
        QStringLiteral("　1　プラント配合の設定－－－－－－－－－－－－－－－－－－－－－－－－－－"),
        QStringLiteral("　1　プラント試験練り－－－－－－－－－－－－－－－－－－－－－－－－－－－"),
        QStringLiteral("　　 プラント配合表"),
        QStringLiteral("　2　最終現場配合表－－－－－－－－－－－－－－－－－－－－－－－－－－－－"),
        QStringLiteral("　　 最終決定現場配合表"),
    };
    EXPECT_EQ(texts, expected);
}

TEST_F(ContentsTest, PagesAreThoseOfTheLaidOutBlocks)
{
    // Aggregate properties on report page 1 (document page 2 after the summary), the combined gradation does not
    // fit under it (page 3) and, corrected by the densities, goes on to page 4, its tables of five rows leaving
    // no room for the laboratory mix table, which takes page 5; the Marshall list takes page 6 and, with six
    // contents, page 7; the second section starts on page 8.
    setAsphaltContents(6);
    D->IHijyuHosei.IHosei = 0;
    const auto check = boxes({2, 3, 5, 8, 10, 15, 18});
    const auto list = entries(check);
    EXPECT_EQ(pageOf(list, QStringLiteral("　1　使用骨材の性状")), QStringLiteral("2"));
    EXPECT_EQ(pageOf(list, QStringLiteral("　2　骨材配合率の設定")), QStringLiteral("3"));
    EXPECT_EQ(pageOf(list, QStringLiteral("  (1)理論最大密度の計算")), QStringLiteral("5"));
    EXPECT_EQ(pageOf(list, QStringLiteral("  (1)マーシャル安定度試験")), QStringLiteral("6"));
    EXPECT_EQ(pageOf(list, QStringLiteral("　1　プラント配合の設定")), QStringLiteral("8"));
    EXPECT_EQ(pageOf(list, QStringLiteral("　1　プラント試験練り")), QStringLiteral("8"));
    EXPECT_EQ(pageOf(list, QStringLiteral("　2　最終現場配合表")), QStringLiteral("8"));

    // The same as the built pages: each block's page in a build that starts numbering at 2, the combined
    // gradation starting its further page as the real block does.
    print::RegisterReportRoutine(print::ReportRoutine::GoseiRyudo,
                                 [](print::CmSurface &S, const print::PrintContext &, const print::ReportCall &) {
                                     S.newPage();
                                 });
    platform::TplPrev PL;
    PL.BeginDoc();
    int pnum = 3;
    const print::PrintContext ctx{*D, QStringLiteral("ＭＳ ゴシック"), 1.0};
    print::DocumentSurface S(PL);
    print::ReportSequencer seq(S, ctx, pnum);
    seq.PrintHaigo(check);
    EXPECT_EQ(callsOf(print::ReportRoutine::SitunaiHaigohyo).front()->page + 1, 5);
    EXPECT_EQ(callsOf(print::ReportRoutine::MrsItiran2).front()->page + 1, 6);
    EXPECT_EQ(callsOf(print::ReportRoutine::GenbaHaigo).back()->page + 1, 8);

    // Without the summary sheet the report pages count from 1.
    const auto withoutSummary = entries(boxes({3, 5}));
    EXPECT_EQ(pageOf(withoutSummary, QStringLiteral("　1　使用骨材の性状")), QStringLiteral("1"));
    EXPECT_EQ(pageOf(withoutSummary, QStringLiteral("　2　骨材配合率の設定")), QStringLiteral("2"));
}

TEST_F(ContentsTest, RecycledAndSecondSectionVariants)
{
    makeRecycled();
    setAsphaltContents(3);
    auto list = entries(boxes({3, 6, 7, 8}));
    EXPECT_FALSE(has(list, QStringLiteral("　　 使用骨材の物理性状")));
    EXPECT_TRUE(has(list, QStringLiteral("　　 室内配合表")));
    EXPECT_TRUE(has(list, QStringLiteral("  (1)室内試験配合率設定－－－－－－－－－－－－－－－－－－－－－－－－－－")));
    EXPECT_TRUE(has(list, QStringLiteral("  (2)理論最大密度の計算－－－－－－－－－－－－－－－－－－－－－－－－－－")));

    // No hot bins and no first-section blocks: no plant-mix chapter.
    list = entries(boxes({16}));
    EXPECT_FALSE(has(list, QStringLiteral("　1　プラント配合の設定－－－－－－－－－－－－－－－－－－－－－－－－－－")));
    EXPECT_TRUE(has(list, QStringLiteral("　　 試験練り時のマーシャル安定度試験")));
}

TEST_F(ContentsTest, DrawnAtTwoThirdsOfACentimetrePerLine)
{
    print::CmOriginX = 2.5f;
    print::CmOriginY = 2.0f;
    std::vector<ContentsEntry> list;
    for (int i = 0; i < 27; ++i)
        list.push_back({QStringLiteral("行%1").arg(i), i == 26 ? QStringLiteral("9") : QString()});
    platform::TplPrev PL;
    PL.BeginDoc();
    print::DrawContents(PL, QStringLiteral("ＭＳ 明朝"), list);
    EXPECT_PAGES_READ_RIGHT(PL.Document());
    const auto &ops = PL.Document().pages[0].ops;
    auto find = [&ops](const QString &text) -> const platform::PageOp * {
        for (const auto &op : ops)
            if (op.kind == platform::PageOp::TextRect && op.text == text)
                return &op;
        return nullptr;
    };
    ASSERT_NE(find(QStringLiteral("目　次")), nullptr);
    EXPECT_DOUBLE_EQ(find(QStringLiteral("目　次"))->font.size, 20);
    const auto *last = find(QStringLiteral("行26"));
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(std::max(last->y(0), last->y(1)), (24.0 - 2.0) * 100, 1);
    const auto *page = find(QStringLiteral("9"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->font.name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_DOUBLE_EQ(PL.GetFontSize(), 10);
}
