#include "FrameTestSupport.h"

#include "print/frame/ReportLayout.h"

#include <cmath>

class ReportLayoutTest : public FrameTest {};

TEST_F(ReportLayoutTest, EstimatesFollowTheFilledSlots)
{
    // An empty design: every count is 1, the material rows of the set-content tables count 5, and the gradation
    // tables take the five rows their heading column needs.
    const struct {
        const char *name;
        double (*estimate)(const TIPData &, double);
        double expected;
    } empty[] = {
        {"Kotuseijo", print::GetEndYKotuseijo, 10 + 24 * 0.4},
        {"GoseiRyudo", print::GetEndYGoseiRyudo, 10 + 14 + 5 * 0.8 + 0.6},
        {"KotuzaiHaigo", print::GetEndYKotuzaiHaigo, 10 + 10 * 0.8},
        {"SinAsRyo", print::GetEndYSinAsRyo, 16.4},
        {"SitunaiHaigohyo", print::GetEndYSitunaiHaigohyo, 10 + 2 + 3.5 * 0.8},
        {"RironSaidai", print::GetEndYRironSaidai, 10 + 3.6 + 0.8 + 0.8},
        {"SetteiAsSitunai", print::GetEndYSetteiAsSitunai, 10 + 5.2 + 5 * 0.8},
        {"SetteiAsVSitunai", print::GetEndYSetteiAsVSitunai, 10 + 4.4 + 5 * 0.8},
        // The hot-bin block down to its legend: two tables of eight rows, the figure texts and a chart of what the
        // page leaves above its frame's foot (less than 7 cm).
        {"HotBinSeijo", print::GetEndYHotBinSeijo, print::kHotBinFrameFoot},
    };
    for (const auto &c : empty)
        EXPECT_NEAR(c.estimate(*D, 10), c.expected, 1e-9) << c.name;
    EXPECT_NEAR(print::GetEndYGenbaHaigo(*D, 10, 0), 10 + 4.8 + 5 * 0.8, 1e-9);

    // A recycled design with six contents, named materials and site mix rows.
    makeRecycled();
    setAsphaltContents(6);
    D->IKotuhaigo.IGrid1[1][0] = QStringLiteral("6号");
    D->IRironMax.IZairyoName[0] = QStringLiteral("6号");
    D->IRironMax.IZairyoName[1] = QStringLiteral("石粉");
    D->KaisituKikaku[0].kaisituName = QStringLiteral("改質1");
    D->KaisituKikaku[1].kaisituName = QStringLiteral("改質2");
    D->SinkotuKikaku[2].SinkotuName = QStringLiteral("6号");
    D->IsikoKikaku[0].ISikoName = QStringLiteral(" ");
    D->AsKikaku.AsfaltName = QStringLiteral("ストアス");
    D->TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("繊維");
    D->IHijyuHosei.IHosei = 1;
    D->IGenbaHaigoHyo[1].IRow[0].IName = QStringLiteral("1番");
    D->IGenbaHaigoHyo[1].IRow[5].IName = QStringLiteral("2番");
    EXPECT_NEAR(print::GetEndYSinAsRyo(*D, 10), 18.8, 1e-9);
    EXPECT_NEAR(print::GetEndYGoseiRyudo(*D, 10), 10 + 14 + 5 * 0.8, 1e-9);
    // The lab mix table's five material columns (the two blend rows, both modifiers and the additive material):
    // whole it would end at 10 + 6.4 + 8.5 × 0.8 + 0.8 × 8 + 2.0 = 31.6, so its calculation example goes on at the
    // top of the next page, below the notes and the line of the mark.
    EXPECT_NEAR(print::GetEndYSitunaiHaigohyo(*D, 10), 10 + 6.4 + 8.5 * 0.8 + 0.4, 1e-9);
    EXPECT_NEAR(print::GetContinuedEndYSitunaiHaigohyo(*D, 10), 2.5 + 0.8 * 8 + 2.0, 1e-9);
    // At the top of a page the whole table fits.
    EXPECT_NEAR(print::GetEndYSitunaiHaigohyo(*D, 2.5), 2.5 + 6.4 + 8.5 * 0.8 + 0.8 * 8 + 2.0, 1e-9);
    EXPECT_TRUE(std::isnan(print::GetContinuedEndYSitunaiHaigohyo(*D, 2.5)));
    EXPECT_NEAR(print::GetEndYRironSaidai(*D, 10), 10 + 3.6 + 1.6 + 2.4 + 1.6 + 0.8, 1e-9);
    // a = 1 new aggregate (a blank stone dust is no name), b = 1, c = asphalt and both modifiers; d = 1.
    EXPECT_NEAR(print::GetEndYSetteiAsSitunai(*D, 10), 10 + 5.2 + 5 * 0.8, 1e-9);
    EXPECT_NEAR(print::GetEndYSetteiAsVSitunai(*D, 10), 10 + 4.4 + 6 * 0.8, 1e-9);
    EXPECT_NEAR(print::GetEndYGenbaHaigo(*D, 10, 1), 10 + 4.8 + 2 * 0.8, 1e-9);
    EXPECT_NEAR(print::GetEndYGenbaHaigo(*D, 10, 0), 10 + 4.8 + 5 * 0.8, 1e-9);
}
