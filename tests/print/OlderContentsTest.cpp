// The two older tables of contents: their lines and page numbers for tables of selections, and the drawn page.
#include "FrameTestSupport.h"
#include "print/draw/PlDraw.h"

#include "print/second/OlderContents.h"

using print::OlderContentsForm;
using print::ReportChecks;

namespace {

QStringList lines(const std::vector<print::ContentsEntry> &list)
{
    QStringList out;
    for (const auto &e : list)
        out << e.text + (e.page.isEmpty() ? QString() : QStringLiteral(" @") + e.page);
    return out;
}

const QString kB = QStringLiteral("Ｂ.　室内配合試験");
const QString kKotu = QStringLiteral("　1　使用骨材の性状－－－－－－－－－－－－－－－－－－－－－－－－－－－－");

} // namespace

class OlderContentsTest : public FrameTest {
protected:
    QStringList of(std::initializer_list<int> list, OlderContentsForm form = OlderContentsForm::Mokuji2)
    {
        return lines(print::OlderContentsEntries(*D, boxes(list), form));
    }
};

TEST_F(OlderContentsTest, SelectionsGiveTheirLinesAndPages)
{
    const struct {
        std::initializer_list<int> check;
        QStringList expected;
    } cases[] = {
        {{}, {kB}},
        // The summary without the cover lists nothing of it, but section B counts from page 2.
        {{2, 3}, {kB, kKotu + QStringLiteral(" @2"), QStringLiteral("　　 使用骨材の性状、産地等")}},
        {{1, 2},
         {QStringLiteral("Ａ.　加熱アスファルト混合物配合設定総括表)"),
          QStringLiteral("   1 加熱アスファルト混合物配合設定総括表－－－－－－－－－－－－－－－－－ @1"), QString(), kB}},
        // A new-material mix: the aggregate blend and the extraction add no line of their own.
        {{6}, {kB}},
        {{17},
         {kB, QStringLiteral(" "), QStringLiteral("Ｃ.　現場配合試験"),
          QStringLiteral("　1　プラント配合の設定－－－－－－－－－－－－－－－－－－－－－－－－－－ @1")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(of(c.check), c.expected) << lines({}).size();
}

TEST_F(OlderContentsTest, StabilityListWithSixContentsTakesTwoPages)
{
    for (int n : {5, 6}) {
        setAsphaltContents(n);
        const QStringList l = of({10, 11});
        ASSERT_GE(l.size(), 6) << n;
        EXPECT_EQ(l[1], QStringLiteral("　1　アスファルト量の設定"));
        EXPECT_EQ(l[2], QStringLiteral("  (1)マーシャル安定度試験－－－－－－－－－－－－－－－－－－－－－－－－－ @1"));
        EXPECT_EQ(l[4], QStringLiteral("  (2)最適アスファルト量の設定－－－－－－－－－－－－－－－－－－－－－－－ @") +
                            QString::number(n > 5 ? 3 : 2));
    }
}

TEST_F(OlderContentsTest, TheTwoFormsDifferInTheirFourSteps)
{
    // The aggregate properties: the older form lists the physical properties of a new-material mix.
    EXPECT_FALSE(of({3}).contains(QStringLiteral("　　 使用骨材の物理性状")));
    EXPECT_TRUE(of({3}, OlderContentsForm::Mokuji).contains(QStringLiteral("　　 使用骨材の物理性状")));

    // The plant heading, the hot bins and the extraction count their pages differently: Mokuji2 ends a page after
    // the hot bins and after the extraction, Mokuji after the plant heading and only where a block breaks.
    makeRecycled();
    const QStringList m2 = of({14, 17, 18});
    const QStringList m = of({14, 17, 18}, OlderContentsForm::Mokuji);
    const QString plant = QStringLiteral("　1　プラント配合の設定－－－－－－－－－－－－－－－－－－－－－－－－－－ @1");
    EXPECT_TRUE(m2.contains(plant));
    EXPECT_TRUE(m.contains(plant));
    const QString last = QStringLiteral("　2　最終現場配合表－－－－－－－－－－－－－－－－－－－－－－－－－－－－ @");
    EXPECT_TRUE(m2.contains(last + QStringLiteral("3"))) << m2.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(m.contains(last + QStringLiteral("2"))) << m.join(QLatin1Char('|')).toStdString();
}

TEST_F(OlderContentsTest, RecycledMixListsItsAdjustmentAndSummaryTitle)
{
    makeRecycled();
    D->SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生剤A");
    D->ISaitenkaryo.IHouhou = 1;
    const QStringList l = of({1, 2, 4});
    EXPECT_EQ(l.value(0), QStringLiteral("Ａ. 再生加熱アスファルト混合物配合設定総括表)"));
    EXPECT_TRUE(l.contains(QStringLiteral("　　 設計圧裂係数への調整")));
    D->ISaitenkaryo.IHouhou = 0;
    EXPECT_TRUE(of({4}).contains(QStringLiteral("　　 設計針入度への調整")));
    D->SaiseiTenkaKikaku.TenkaName = QString();
    EXPECT_EQ(of({4}), QStringList{kB});
}

TEST_F(OlderContentsTest, DrawsTitleHeadingAndLinesOnTheDocument)
{
    platform::TplPrev PL;
    print::CmOriginX = 0;
    print::CmOriginY = 0;
    PL.SetMargins(0, 0); // unit (0, 0) on the paper's corner: the sheet stands where the print driver puts it
    PL.BeginDoc();
    const print::PrintContext ctx{*D, QStringLiteral("ＭＳ 明朝"), 1.0};
    print::MokujiMake2(PL, ctx, boxes({}));
    EXPECT_EQ(textsOn(PL, 1), (QStringList{QStringLiteral("目　次"), QStringLiteral("ページ"), kB}));
    EXPECT_EQ(PL.GetFontSize(), 10);
    EXPECT_EQ(PL.FontName(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(PL.PageCount(), 1);

    PL.BeginDoc();
    print::MokujiMake(PL, ctx, boxes({2, 3}));
    const QStringList texts = textsOn(PL, 1);
    EXPECT_TRUE(texts.contains(kKotu));
    EXPECT_TRUE(texts.contains(QStringLiteral("2")));
}
