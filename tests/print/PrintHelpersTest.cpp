#include "FrameTestSupport.h"

#include "print/draw/PlDraw.h"
#include "print/frame/KetaSoroe.h"
#include "print/frame/RecordCounts.h"

class PrintHelpersTest : public FrameTest {};

TEST_F(PrintHelpersTest, CountKikakuFuruiCountsADashOnlyWhenValue1IsTrue)
{
    for (int i = 0; i < 12; ++i)
        D->MainRyudo.kikakuti[i] = QStringLiteral("90_100");
    D->MainRyudo.kikakuti[12] = QStringLiteral("-");
    D->MainRyudo.kikakuti[13] = QStringLiteral("-");
    const struct {
        const char *value1;
        int expected;
    } cases[] = {{"", 12}, {"True", 12}, {"true", 14}};
    for (const auto &c : cases) {
        WriteSettingString(QStringLiteral("value1"), QLatin1String(c.value1));
        EXPECT_EQ(print::CountKikakuFurui(*D), c.expected) << c.value1;
    }
    auto empty = std::make_unique<TIPData>();
    EXPECT_EQ(print::CountKikakuFurui(*empty), 1);
}

TEST_F(PrintHelpersTest, CountsAreAtLeastOne)
{
    D->ISinAsRyo.ISaiAsUti[0] = QStringLiteral("3.5");
    D->ISinAsRyo.ISaiAsUti[1] = QStringLiteral("  ");
    D->ISinAsRyo.ISaiAsUti[2] = QStringLiteral("4.0");
    EXPECT_EQ(print::CountAsRyo(*D), 2);
    EXPECT_EQ(print::AsRyoEntered(*D), 2);
    auto empty = std::make_unique<TIPData>();
    EXPECT_EQ(print::CountAsRyo(*empty), 1);
    EXPECT_EQ(print::AsRyoEntered(*empty), 0);
    EXPECT_EQ(print::CountRironZairyo(*empty), 1);
    EXPECT_EQ(print::CountKotuhaigo(*empty), 1);
    EXPECT_EQ(print::CountHotBin(*empty), 1);
    EXPECT_TRUE(print::IsNoKongoubutu(*empty));
    D->IKotuhaigo.IGrid1[0][0] = QStringLiteral("6号");
    D->IKotuhaigo.IGrid1[3][0] = QStringLiteral("7号");
    EXPECT_EQ(print::CountKotuhaigo(*D), 2);
    D->IGenbaHaigo.IBin[2].IBinName = QStringLiteral("3番");
    EXPECT_EQ(print::CountHotBin(*D), 1);
}

TEST_F(PrintHelpersTest, RecycledRatioAddsBothRecycledRowsAndRounds)
{
    D->SaikotuKikaku[0].SaikotuName = QStringLiteral("再生13-0");
    D->SaikotuKikaku[1].SaikotuName = QStringLiteral("再生20-13");
    D->IKotuhaigo.IGrid1[0][0] = QStringLiteral("6号");
    D->IKotuhaigo.IGrid1[0][1] = QStringLiteral("30");
    D->IKotuhaigo.IGrid1[1][0] = QStringLiteral("再生13-0");
    D->IKotuhaigo.IGrid1[1][1] = QStringLiteral("29.6");
    D->IKotuhaigo.IGrid1[2][0] = QStringLiteral("再生20-13");
    D->IKotuhaigo.IGrid1[2][1] = QStringLiteral("10.2");
    EXPECT_EQ(print::GetSaiseiHaigoRitu(*D), QStringLiteral("40"));
    EXPECT_NEAR(print::SaiseiHaigoSum(*D), 39.8, 1e-9);
    // The last of two rows of one name counts; a ratio that is no number counts 0.
    D->IKotuhaigo.IGrid1[3][0] = QStringLiteral("再生13-0");
    D->IKotuhaigo.IGrid1[3][1] = QStringLiteral("abc");
    EXPECT_EQ(print::GetSaiseiHaigoRitu(*D), QStringLiteral("10"));
    EXPECT_TRUE(print::RCheck(*D));
}

TEST_F(PrintHelpersTest, PrintNameOfTheLastMatchingMaterial)
{
    D->PrintMei1 = QStringLiteral("密粒度");
    D->PrintMei2 = QStringLiteral("(13)");
    D->AsKikaku.AsfaltName = QStringLiteral("ストアス");
    D->AsKikaku.PrintName = QStringLiteral("ストレートアスファルト60-80");
    D->SaikotuKikaku[1].SaikotuName = QStringLiteral("砕石");
    D->SaikotuKikaku[1].PrintName = QStringLiteral("再生砕石");
    D->SinkotuKikaku[4].SinkotuName = QStringLiteral("砕石");
    D->SinkotuKikaku[4].PrintName = QStringLiteral("新砕石");
    D->TenkaZairyouKikaku[2].ZairyoName = QStringLiteral("繊維");
    D->TenkaZairyouKikaku[2].PrintName = QStringLiteral("植物繊維");
    EXPECT_EQ(print::GetPrintMei(*D, QStringLiteral("密粒度13")), QStringLiteral("密粒度(13)"));
    EXPECT_EQ(print::GetPrintMei(*D, QStringLiteral("ストアス")), QStringLiteral("ストレートアスファルト60-80"));
    EXPECT_EQ(print::GetPrintMei(*D, QStringLiteral("砕石")), QStringLiteral("新砕石"));
    EXPECT_EQ(print::GetPrintMei(*D, QStringLiteral("繊維")), QStringLiteral("植物繊維"));
    EXPECT_EQ(print::GetPrintMei(*D, QStringLiteral("無い")), QString());
}

namespace {

// The text operations of a page: text and the left and right of its rectangle (units).
struct TextBox {
    QString text;
    double left, right;
};

std::vector<TextBox> textBoxes(const platform::TplPrev &PL)
{
    std::vector<TextBox> out;
    for (const auto &op : PL.Document().pages.back().ops)
        if (op.kind == platform::PageOp::TextRect)
            out.push_back({op.text, std::min(op.x(0), op.x(1)), std::max(op.x(0), op.x(1))});
    return out;
}

} // namespace

TEST_F(PrintHelpersTest, KetaSoroeAlignsThePointAtTheMiddleOfTheCell)
{
    print::CmOriginX = 2.5f;
    print::CmOriginY = 2.0f;
    const struct {
        const char *s;
        std::vector<QString> parts; // left half, right half ("" for none)
    } cases[] = {
        {"12.34", {QStringLiteral("12"), QStringLiteral(".34")}},
        {"120", {QStringLiteral("120")}},
        {".5", {QStringLiteral(".5")}},
    };
    for (const auto &c : cases) {
        platform::TplPrev PL;
        PL.BeginDoc();
        PL.SetFontSize(10.6);
        print::PrintStringKetaSoroe(PL, 3.0, 5.0, 7.0, 5.5, QLatin1String(c.s), 1);
        const auto boxes = textBoxes(PL);
        ASSERT_EQ(boxes.size(), c.parts.size()) << c.s;
        for (size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(boxes[i].text, c.parts[i]) << c.s;
        // The whole part ends at the middle (5 cm = unit 250), the decimals start there.
        for (const auto &b : boxes)
            if (b.text.startsWith(QLatin1Char('.')))
                EXPECT_NEAR(b.left, 250, 1) << c.s;
            else
                EXPECT_NEAR(b.right, 250, 1) << c.s;
        EXPECT_DOUBLE_EQ(PL.GetFontSize(), 10.0) << "the size comes back as whole points";
    }
}
