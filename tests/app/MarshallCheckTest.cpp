// The Marshall result check against the chart criteria and the 混合物規格, and the indirect-tensile
// presets of the group "圧裂係数".
#include <gtest/gtest.h>

#include <memory>

#include "app/AtsuretsuPresets.h"
#include "app/MarshallCheck.h"
#include "core/SettingsStore.h"
#include "record/TIPData.h"
#include "support/ScriptedResponder.h"

namespace {

// A record whose laboratory and plant results all meet their criteria.
std::unique_ptr<TIPData> passingRecord()
{
    auto d = std::make_unique<TIPData>();
    // A criterion is "lower_upper", and a side left empty sets no limit: "2.30_" is a minimum
    // only. The slots run density, voids, saturation, stability, flow, S/F.
    const char *const kijun[] = {"2.30_", "3_6", "70_85", "4.9_", "20_40", "1.5_6.0"};
    for (int i = 0; i < 6; ++i)
        d->IMrsZuhyo.IKijun[i] = QString::fromUtf8(kijun[i]);
    // Residual stability takes its criterion from slot 6 of the mix specification, not from the
    // chart criteria above.
    d->KonGouKikaku.Kikakuti2[6] = QStringLiteral("75_");
    // Block 9 holds the laboratory results and block 11 the plant results.
    for (int s : {9, 11}) {
        TIMrsData &m = d->IMrs.IMrsData[s];
        m.IJituMituHeikin = QStringLiteral("2.371");
        m.IKugekiritu = QStringLiteral("4.2");
        m.IHowado = QStringLiteral("76.0");
        m.IAnteidoHeikin = QStringLiteral("9.81");
        m.IFllowHeikin = QStringLiteral("31");
        m.ISByF = QStringLiteral("3.2");
    }
    // Residual stability is one figure each for laboratory and plant, kept outside the blocks.
    d->IMrs.ISitunaiZanAntei = QStringLiteral("88.0");
    d->IMrs.IPlantZanAntei = QStringLiteral("80.0");
    return d;
}

} // namespace

// Problems are ordered by property first, and laboratory comes before plant only within one
// property. A plant stability failure is therefore listed before a laboratory S/F failure.
TEST(MarshallCheck, NamesEachFailingPropertyLabFirstThenPlant)
{
    struct Case {
        const char *name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(TIPData &);
        QStringList expected;
    };
    // In the reversed range, "6_3" has to be read as 3 to 6 for the voids of 4.2 to pass.
    const Case cases[] = {
        {"all pass", [](TIPData &) {}, {}},
        {"a range given upper bound first still holds", [](TIPData &d) { d.IMrsZuhyo.IKijun[1] = QStringLiteral("6_3"); }, {}},
        {"no plant results raise nothing for the plant",
         [](TIPData &d) {
             d.IMrs.IMrsData[11] = TIMrsData{};
             // Clearing block 11 does not reach this value, so it is emptied separately.
             d.IMrs.IPlantZanAntei.clear();
         },
         {}},
        {"a criterion \"-\" passes anything",
         [](TIPData &d) {
             d.IMrsZuhyo.IKijun[0] = QStringLiteral("-");
             // 1.0 would fail the usual "2.30_", so only the "-" lets it through.
             d.IMrs.IMrsData[9].IJituMituHeikin = QStringLiteral("1.0");
         },
         {}},
        {"low lab density", [](TIPData &d) { d.IMrs.IMrsData[9].IJituMituHeikin = QStringLiteral("2.1"); },
         {QStringLiteral("室内マーシャルの「密度と規格」を確認してください。")}},
        {"voids of both, then plant flow",
         [](TIPData &d) {
             // 6.5 is over the upper bound of 3_6 and 2.9 below is under the lower one, so both
             // ends are tested; the flow of 45 exceeds 40.
             d.IMrs.IMrsData[9].IKugekiritu = QStringLiteral("6.5");
             d.IMrs.IMrsData[11].IKugekiritu = QStringLiteral("2.9");
             d.IMrs.IMrsData[11].IFllowHeikin = QStringLiteral("45");
         },
         {QStringLiteral("室内マーシャルの「空隙と規格」を確認してください。"),
          QStringLiteral("プラントマーシャルの「空隙と規格」を確認してください。"),
          QStringLiteral("プラントマーシャルの「フロー値と規格」を確認してください。")}},
        {"saturation, stability, S/F and residual stability",
         [](TIPData &d) {
             // Each value breaks one bound: 90 > 85, 4.0 < 4.9, 7.0 > 6.0 and 70 < 75.
             d.IMrs.IMrsData[9].IHowado = QStringLiteral("90");
             d.IMrs.IMrsData[11].IAnteidoHeikin = QStringLiteral("4.0");
             d.IMrs.IMrsData[9].ISByF = QStringLiteral("7.0");
             d.IMrs.IPlantZanAntei = QStringLiteral("70");
         },
         {QStringLiteral("室内マーシャルの「飽和度と規格」を確認してください。"),
          QStringLiteral("プラントマーシャルの「安定度と規格」を確認してください。"),
          QStringLiteral("室内マーシャルの「S/Fと規格」を確認してください。"),
          QStringLiteral("プラントマーシャルの「残留安定度と規格」を確認してください。")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record per case keeps one case's change out of the next.
        auto d = passingRecord();
        c.change(*d);
        EXPECT_EQ(MarshallResultProblems(*d), c.expected);
        // The responder has to exist before the check runs, as it answers the boxes. The check
        // shows one box per problem, in list order, and none when the list is empty.
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        MarshallResultCheck(*d);
        EXPECT_EQ(r.texts(), c.expected);
        for (const platform::Shown &s : r.shown())
            EXPECT_EQ(s.buttons, platform::Buttons::Ok);
    }
}

TEST(AtsuretsuPresets, RegionsGiveTheirValuesLowerBoundFirst)
{
    EXPECT_EQ(AtsuretsuPreset(TAtsuretsuRegion::Ippan),
              (TAtsuretsuValues{"0.95", "0.80_1.10", "152_158", "142_148"}));
    EXPECT_EQ(AtsuretsuPreset(TAtsuretsuRegion::IppanKanreiti),
              (TAtsuretsuValues{"0.70", "0.60_0.80", "147_153", "137_143"}));
    EXPECT_EQ(AtsuretsuPreset(TAtsuretsuRegion::Kanreiti),
              (TAtsuretsuValues{"0.55", "0.50_0.60", "142_148", "132_138"}));
}

TEST(AtsuretsuPresets, LastValuesAreTheOnesStoredNonEmpty)
{
    // This needs settings in which no preset values have been stored yet.
    EXPECT_EQ(AtsuretsuLastValues(), TAtsuretsuValues{});
    StoreAtsuretsuValues({"0.70", "0.60_0.80", "147_153", "137_143"});
    // The empty second and fourth fields must leave the earlier "0.60_0.80" and "137_143" in
    // place, while the first and third are replaced.
    StoreAtsuretsuValues({"0.95", "", "152_158", ""});
    EXPECT_EQ(AtsuretsuLastValues(), (TAtsuretsuValues{"0.95", "0.60_0.80", "152_158", "137_143"}));
    EXPECT_EQ(ReadSettingString(QStringLiteral("AtsuretsukeisuKikaku")), QStringLiteral("0.60_0.80"));
}
