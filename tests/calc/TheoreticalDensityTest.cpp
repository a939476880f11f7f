// The theoretical maximum density computation: the material list from the record, the shares of every case (plain,
// F/A, recycled aggregate), K, ΣK and the density, with every stored intermediate rounded as it is shown.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "TheoreticalDensityMix.h"
#include "calc/mix/TRironMaxCalc.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "record/TIPData.h"

namespace {

using tmdfixture::TheoreticalDensityMix;

// One mix with its expected table. shares and ks hold one text per listed material in list order,
// asphalt first. They are compared as text, so the number of decimals matters: "51.8" and "51.80"
// are different results.
struct Case {
    const char *label;
    std::function<void(TheoreticalDensityMix &)> setup;
    bool oneDecimal; // setting Prn_HaigoVKetaFloat1 "true"
    const char *as;
    QStringList shares;
    QStringList ks;
    const char *sigmaK;
    const char *density;
};

// Collects row r of the calculation table over the material columns. These start at kFirstCol, and
// the columns before it hold other values, so they are left out.
QStringList theoreticalDensityRow(const TRironMaxCalc &calc, int r)
{
    QStringList v;
    for (int c = 0; c < calc.MaterialCount(); ++c)
        v << calc.KeisanHyo(TRironMaxCalc::kFirstCol + c, r);
    return v;
}

// Runs each mix through the material list and the calculation and compares shares, K values, ΣK
// and density. K is the share divided by the density, taken from the rounded share, and ΣK adds
// the rounded K values, so a change in any rounding step shows up here.
TEST(TheoreticalDensity, SharesKAndDensityOfEveryCase)
{
    // In the first case the aggregates share the 95 % that asphalt leaves: 60 × 0.95 = 57.0 and 40
    // × 0.95 = 38.0. K is 5.0 / 1.030 = 4.854, 57.0 / 2.650 = 21.509 and 38.0 / 2.700 = 14.074.
    // They add up to 40.437, and 100 / 40.437 gives 2.473.
    const Case cases[] = {
        {"worked example: asphalt, A and B at 5.0",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.twoAggregates();
         },
         true, "5.0", {"5.0", "57.0", "38.0"}, {"4.854", "21.509", "14.074"}, "40.437", "2.473"},
        {"fixed stone dust keeps its ratio; the residue step writes one decimal",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.isiko(0, QStringLiteral("石粉"), QStringLiteral("5"), QStringLiteral("2.700"));
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("55"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("40"), QStringLiteral("2.700"));
             // IKoteiCheck skips the asphalt, so index 0 is the first material after it, here the
             // stone dust. Its 5 % is kept as it stands instead of being scaled by the asphalt,
             // and A and B divide the remaining 89.5 in the ratio 55 to 40: 51.8 and 37.70.
             m.d->IRironMax.IKoteiCheck[0] = true;
         },
         false, "5.5", {"5.50", "5.00", "51.8", "37.70"}, {"5.340", "1.852", "19.547", "13.963"}, "40.702", "2.457"},
        {"rounding residue goes to the left of two equal largest",
         [](TheoreticalDensityMix &m) {
             // Scaled by 0.95 the three ratios round to 31.7, 31.7 and 31.5. With 5.0 of asphalt
             // that makes 99.9, and the missing 0.1 goes to A, the first of the two equal largest,
             // which becomes 31.8.
             m.asphalt();
             m.sinkotu(3, QStringLiteral("A"), QStringLiteral("33.4"), QStringLiteral("2.650"));
             m.sinkotu(4, QStringLiteral("B"), QStringLiteral("33.4"), QStringLiteral("2.700"));
             m.sinkotu(5, QStringLiteral("C"), QStringLiteral("33.2"), QStringLiteral("2.600"));
         },
         true, "5.0", {"5.0", "31.8", "31.7", "31.5"}, {"4.854", "12.000", "11.741", "12.115"}, "40.710", "2.456"},
        {"modifier takes its share of the binder",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.d->KaisituKikaku[0].kaisituName = QStringLiteral("改質材");
             m.density(QStringLiteral("改質材"), QStringLiteral("1.020"));
             // The modifier takes 10 % of the binder, not of the mix: 5.0 splits into 4.50 and
             // 0.50. The aggregates still share 95 and keep the values of the first case.
             m.d->ISinAsRyo.IKonnyuRitu1 = QStringLiteral("10");
             m.twoAggregates();
         },
         true, "5.0", {"4.50", "0.50", "57.0", "38.0"}, {"4.369", "0.490", "21.509", "14.074"}, "40.442", "2.473"},
        {"laboratory-only inner additive is added on top of the asphalt",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.d->TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("添加材");
             m.d->TenkaZairyouKikakuData[0].Kubun = 0;
             m.d->TenkaZairyouKikakuData[0].Shitsunai = 1;
             // 2 % of the 5.0 asphalt is 0.10, and nothing else gives way for it, so the shares
             // add up to 100.10. The density follows that total: 100.10 / 40.520 = 2.470, where
             // 100 / 40.520 would give 2.468.
             m.d->ITenkazairyoPer = QStringLiteral("2");
             m.density(QStringLiteral("添加材"), QStringLiteral("1.200"));
             m.twoAggregates();
         },
         true, "5.0", {"5.00", "0.10", "57.0", "38.0"}, {"4.854", "0.083", "21.509", "14.074"}, "40.520", "2.470"},
        {"F/A 1.2: the dust share 6.0 spread over stone dust and pigment",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.isiko(0, QStringLiteral("石粉"), QStringLiteral("4"), QStringLiteral("2.700"));
             m.ganryo(0, QStringLiteral("顔料"), QStringLiteral("1"), QStringLiteral("3.500"));
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("55"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("40"), QStringLiteral("2.700"));
             // The dust share is 1.2 × 5.0 = 6.0, whatever the blend says. Stone dust and pigment
             // split it 4 to 1 into 4.8 and 1.2, and A and B share the remaining 89 in the ratio
             // 55 to 40, giving 51.5 and 37.5.
             m.d->IRironMax.IFbyA = QStringLiteral("1.2");
         },
         true, "5.0", {"5.0", "4.8", "1.2", "51.5", "37.5"}, {"4.854", "1.778", "0.343", "19.434", "13.889"},
         "40.298", "2.482"},
        {"F/A with a fixed recovered dust: the other dust takes the rest",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.isiko(0, QStringLiteral("回収ダスト"), QStringLiteral("2"), QStringLiteral("2.700"));
             m.isiko(1, QStringLiteral("石粉"), QStringLiteral("3"), QStringLiteral("2.700"));
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("55"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("40"), QStringLiteral("2.700"));
             m.d->IRironMax.IFbyA = QStringLiteral("1.2");
             // Index 0 is the recovered dust, which keeps its 2.0. The other dust gets 6.0 − 2.0 =
             // 4.0 instead of the 3 in the blend, so the two together still meet the F/A.
             m.d->IRironMax.IKoteiCheck[0] = true;
         },
         true, "5.0", {"5.0", "2.0", "4.0", "51.5", "37.5"}, {"4.854", "0.741", "1.481", "19.434", "13.889"},
         "40.399", "2.475"},
        {"recycled aggregate: its old asphalt comes off the new asphalt",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("40"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("30"), QStringLiteral("2.700"));
             // The 30 % counts as aggregate without its old asphalt: 30 × 0.95 = 28.50. With the
             // 1.19 of old asphalt that belongs to it the share is 29.69, and the new asphalt
             // drops to 5.0 − 1.19 = 3.81. The shares have two decimals here although the
             // one-decimal setting is on.
             m.saikotu(0, QStringLiteral("再生骨材"), QStringLiteral("30"), QStringLiteral("2.500"), QStringLiteral("4.0"));
         },
         true, "5.0", {"3.81", "38.00", "28.50", "29.69"}, {"3.699", "14.340", "10.556", "11.876"}, "40.471", "2.471"},
        {"recycled aggregate with a fixed stone dust: its share counts in the total once",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.isiko(0, QStringLiteral("石粉"), QStringLiteral("3"), QStringLiteral("2.700"));
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("40"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("27"), QStringLiteral("2.700"));
             m.saikotu(0, QStringLiteral("再生骨材"), QStringLiteral("30"), QStringLiteral("2.500"), QStringLiteral("4.0"));
             // With recycled aggregate in the mix the fixed dust is scaled like the others, 3 ×
             // 0.95 = 2.85, unlike the fixed dust without recycled aggregate further up. The five
             // shares make exactly 100.00, which would fail if the dust were counted twice.
             m.d->IRironMax.IKoteiCheck[0] = true;
         },
         false, "5.0", {"3.81", "2.85", "38.00", "25.65", "29.69"}, {"3.699", "1.056", "14.340", "9.500", "11.876"},
         "40.471", "2.471"},
        {"two recycled aggregates: the old asphalt of both comes off the new asphalt",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("40"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("20"), QStringLiteral("2.700"));
             m.saikotu(0, QStringLiteral("再生1"), QStringLiteral("25"), QStringLiteral("2.500"), QStringLiteral("4.0"));
             m.saikotu(1, QStringLiteral("再生2"), QStringLiteral("15"), QStringLiteral("2.450"), QStringLiteral("6.0"));
         },
         // Old asphalt 1.04 and 0.96 outer, 0.99 and 0.91 inner: 5.0 − 1.90 of new asphalt; no residue.
         false, "5.0", {"3.10", "38.00", "19.00", "24.74", "15.16"}, {"3.010", "14.340", "7.037", "9.896", "6.188"},
         "40.471", "2.471"},
        {"F/A 1.2 with a recycled aggregate: it keeps its share, the new aggregates take the rest",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.isiko(0, QStringLiteral("石粉"), QStringLiteral("4"), QStringLiteral("2.700"));
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("40"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("26"), QStringLiteral("2.700"));
             m.saikotu(0, QStringLiteral("再生骨材"), QStringLiteral("30"), QStringLiteral("2.500"), QStringLiteral("4.0"));
             m.d->IRironMax.IFbyA = QStringLiteral("1.2");
         },
         // Dust 6.0; the recycled aggregate 29.69 of which 1.19 old asphalt; A and B share 100 − 5 − 6 − 28.50.
         false, "5.0", {"3.81", "6.00", "36.67", "23.83", "29.69"}, {"3.699", "2.222", "13.838", "8.826", "11.876"},
         "40.461", "2.472"},
        {"recycling additive at 10 % of the old asphalt",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("40"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("30"), QStringLiteral("2.700"));
             m.saikotu(0, QStringLiteral("再生骨材"), QStringLiteral("30"), QStringLiteral("2.500"), QStringLiteral("4.0"));
             m.d->SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤");
             m.d->SaiseiTenkaData.Sikenti[0] = QStringLiteral("0.950");
             // The amount is a percentage of the old asphalt: 10 % of 1.19 is 0.12. It replaces
             // new asphalt, which falls from 3.81 to 3.69, while the aggregate shares stay as they
             // were without the additive.
             m.d->ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("10");
         },
         false, "5.0", {"3.69", "38.00", "28.50", "29.69", "0.12"}, {"3.583", "14.340", "10.556", "11.876", "0.126"},
         "40.481", "2.470"},
        {"pigment cut: 0.57 shown as 0.50, the residue on the largest new aggregate",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.ganryo(0, QStringLiteral("顔料"), QStringLiteral("0.6"), QStringLiteral("3.500"));
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("39.4"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("30"), QStringLiteral("2.700"));
             m.saikotu(0, QStringLiteral("再生骨材"), QStringLiteral("30"), QStringLiteral("2.500"), QStringLiteral("4.0"));
             // 0.6 × 0.95 = 0.57 is cut to 0.50, not rounded to 0.60. The 0.07 cut off goes to A,
             // whose 39.4 × 0.95 = 37.43 becomes 37.50, so the total stays at 100.
             m.d->GanryoAtaiCut = true;
         },
         false, "5.0", {"3.81", "0.50", "37.50", "28.50", "29.69"}, {"3.699", "0.143", "14.151", "10.556", "11.876"},
         "40.425", "2.474"},
        {"recycled aggregate only: additive 0.00, residue on the recycled aggregate",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             // Without new aggregate the additive is expected at 0.00 although 10 % is set. It
             // keeps its place in the list with a K of 0.000, and asphalt and recycled aggregate
             // alone make up the 100.
             m.saikotu(0, QStringLiteral("再生骨材"), QStringLiteral("100"), QStringLiteral("2.500"), QStringLiteral("5.0"));
             m.d->SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤");
             m.d->SaiseiTenkaData.Sikenti[0] = QStringLiteral("0.950");
             m.d->ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("10");
         },
         false, "6.0", {"1.06", "98.94", "0.00"}, {"1.029", "39.576", "0.000"}, "40.605", "2.463"},
        {"pigment setting: the stone dust takes its set value",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.isiko(0, QStringLiteral("石粉"), QStringLiteral("5"), QStringLiteral("2.700"));
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("55"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("40"), QStringLiteral("2.700"));
             m.d->GanryoFASet = true;
             // The set value is stored as a pair: the asphalt amount it applies to, 5.00, and the
             // dust share for it, 4.5. B stays at 40 × 0.95 = 38.0, and A, the largest, takes what
             // is left: 100 − 5.0 − 4.5 − 38.0 = 52.5.
             m.d->IGanryoFASetValue[3][0] = QStringLiteral("5.00");
             m.d->IGanryoFASetValue[3][1] = QStringLiteral("4.5");
         },
         true, "5.0", {"5.0", "4.5", "52.5", "38.0"}, {"4.854", "1.667", "19.811", "14.074"}, "40.406", "2.475"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The setting outlives a case, so it is written for each one and cleared where two
        // decimals are wanted. Otherwise a case would inherit the rounding of the one before it.
        WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), c.oneDecimal ? QStringLiteral("true") : QString());
        TheoreticalDensityMix m;
        c.setup(m);
        m.endBlend();
        // The calculation works on the finished record and blend, so the setup and endBlend come
        // first. ToZr then builds the material list, and Calc fills in the shares and K values for
        // one asphalt amount.
        TRironMaxCalc calc(*m.d, m.adopted, m.d->GanryoFASet);
        calc.ToZr();
        calc.Calc(QString::fromLatin1(c.as));
        EXPECT_EQ(theoreticalDensityRow(calc, TRironMaxCalc::RowSet), c.shares);
        EXPECT_EQ(theoreticalDensityRow(calc, TRironMaxCalc::RowSetK), c.ks);
        EXPECT_EQ(calc.SigmaK(), QString::fromLatin1(c.sigmaK));
        EXPECT_EQ(calc.Density(), QString::fromLatin1(c.density));
        // A second pass for the same content gives the same table.
        const QStringList first = theoreticalDensityRow(calc, TRironMaxCalc::RowSet);
        // Repeating Calc on the same object catches values left over from the first pass, such as
        // a residue added twice.
        calc.Calc(QString::fromLatin1(c.as));
        EXPECT_EQ(theoreticalDensityRow(calc, TRironMaxCalc::RowSet), first);
        // The static call has to give the same density as the step-by-step path. It is compared
        // with the three-decimal text, so it must return the rounded value.
        EXPECT_DOUBLE_EQ(TRironMaxCalc::TheoreticalDensity(*m.d, m.adopted, QString::fromLatin1(c.as)),
                         QString::fromLatin1(c.density).toDouble());
    }
}

// Without a density a material with a share adds nothing to ΣK and the density comes out near 12.7: no table,
// the reason names the material; a material without a share needs none.
TEST(TheoreticalDensity, AMaterialWithAShareNeedsADensity)
{
    // said is a part of the expected reason, so a case pins the material and its figures without
    // fixing the whole sentence.
    const struct {
        const char *label;
        std::function<void(TheoreticalDensityMix &)> setup;
        const char *said; // "" = computed
        const char *density;
    } cases[] = {
        {"an aggregate missing from the densities",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("60"), QStringLiteral("2.650"));
             // B is registered and blended by hand because sinkotu would also enter a density. The
             // message quotes the share in the mix, 40 × 0.95 = 38.0, not the ratio of the blend.
             m.d->SinkotuKikaku[5].SinkotuName = QStringLiteral("B");
             m.blend(QStringLiteral("B"), QStringLiteral("40"));
         },
         "配合率 38.0％ の材料「B」の密度がありません", ""},
        {"an aggregate of density 0",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("60"), QStringLiteral("2.650"));
             // Here a density is entered but cannot be divided by. The message has to quote the 0,
             // so that it differs from the one for a missing density.
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("40"), QStringLiteral("0"));
         },
         "材料「B」の密度「0」は 0 より大きい数ではありません", ""},
        {"the asphalt without a density",
         [](TheoreticalDensityMix &m) {
             // The name is set directly because asphalt() would add a density along with it.
             m.d->AsKikaku.AsfaltName = QStringLiteral("ストアス");
             m.twoAggregates();
         },
         "材料「ストアス」の密度がありません", ""},
        {"a recycling additive without its test value",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("40"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("30"), QStringLiteral("2.700"));
             m.saikotu(0, QStringLiteral("再生骨材"), QStringLiteral("30"), QStringLiteral("2.500"), QStringLiteral("4.0"));
             // The additive takes its density from the first test value of its own data, not from
             // the density list. That value is left out here, so the message has to point to the
             // test values.
             m.d->SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤");
             m.d->ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("10");
         },
         "材料「再生用添加剤」の密度がありません。密度のない材料があると理論最大密度は求まりません。再生添加剤の試験値で", ""},
        {"a recycling additive amount below 0 is said with its step, not blamed on F/A or pigments",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("40"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("30"), QStringLiteral("2.700"));
             m.saikotu(0, QStringLiteral("再生骨材"), QStringLiteral("30"), QStringLiteral("2.500"), QStringLiteral("4.0"));
             m.d->SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤");
             m.d->SaiseiTenkaData.Sikenti[0] = QStringLiteral("0.950");
             // The density is present this time, so the negative amount is the one obstacle, and
             // the reason must name the step where it was entered.
             m.d->ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("-2.0");
         },
         "「再生添加量の計算」の添加量 -2.0％", ""},
        {"a stone dust at 0 % needs no density",
         [](TheoreticalDensityMix &m) {
             m.asphalt();
             // The dust is registered and blended at 0 % without a density. It adds nothing to ΣK,
             // so the result equals that of asphalt, A and B alone, 2.473.
             m.d->IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
             m.blend(QStringLiteral("石粉"), QStringLiteral("0"));
             m.twoAggregates();
         },
         "", "2.473"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QStringLiteral("true"));
        TheoreticalDensityMix m;
        c.setup(m);
        m.endBlend();
        TRironMaxCalc calc(*m.d, m.adopted, false);
        calc.ToZr();
        calc.Calc(QStringLiteral("5.0"));
        // The reason must be empty exactly when no message is expected. The contains check below
        // cannot prove that, since an empty text is found in any string.
        EXPECT_EQ(calc.Impossible().isEmpty(), !*c.said) << calc.Impossible().toStdString();
        EXPECT_TRUE(calc.Impossible().contains(QString::fromUtf8(c.said))) << calc.Impossible().toStdString();
        EXPECT_EQ(calc.Density(), QString::fromLatin1(c.density));
        EXPECT_EQ(TRironMaxCalc::TheoreticalDensity(*m.d, m.adopted, QStringLiteral("5.0")),
                  QString::fromLatin1(c.density).toDouble());
    }
}

// A share below 0 is said with what made it so: adopted ratios that do not add up to 100 (typed into a later table)
// are not called fixed ratios when nothing is fixed; fixed ratios that leave too little still are.
TEST(TheoreticalDensity, AShareBelowZeroSaysWhatTakesMoreThanTheWhole)
{
    // Three aggregates of 80 % make 240 %. The wrong total must be given as the cause in both
    // cases. notSaid is wider in the first, where nothing is fixed and the word itself must not
    // appear; in the second only the advice to revise the fixed ratios is ruled out.
    const struct {
        const char *label;
        bool fixed;
        const char *said;
        const char *notSaid;
    } cases[] = {
        {"ratios of 240 %, none fixed", false, "骨材の配合率の合計が100%ではありません（合計 240%）。「密度補正」で", "固定"},
        {"the same with A fixed", true, "骨材の配合率の合計が100%ではありません（合計 240%）", "固定した配合率を見直"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QStringLiteral("true"));
        TheoreticalDensityMix m;
        m.asphalt();
        m.sinkotu(4, QStringLiteral("A"), QStringLiteral("80"), QStringLiteral("2.650"));
        m.sinkotu(5, QStringLiteral("B"), QStringLiteral("80"), QStringLiteral("2.700"));
        m.sinkotu(6, QStringLiteral("C"), QStringLiteral("80"), QStringLiteral("2.600"));
        m.endBlend();
        m.d->IRironMax.IKoteiCheck[0] = c.fixed;
        TRironMaxCalc calc(*m.d, m.adopted, false);
        calc.ToZr();
        calc.Calc(QStringLiteral("5.0"));
        EXPECT_TRUE(calc.Impossible().contains(QStringLiteral("アスファルト量 5.0％ では材料「"))) << calc.Impossible().toStdString();
        EXPECT_TRUE(calc.Impossible().contains(QString::fromUtf8(c.said))) << calc.Impossible().toStdString();
        EXPECT_FALSE(calc.Impossible().contains(QString::fromUtf8(c.notSaid))) << calc.Impossible().toStdString();
    }
    // Fixed ratios that leave the free ones less than nothing, the blend adding up to 100.
    WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QStringLiteral("true"));
    TheoreticalDensityMix m;
    m.asphalt();
    m.sinkotu(4, QStringLiteral("A"), QStringLiteral("99"), QStringLiteral("2.650"));
    m.sinkotu(5, QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("2.700"));
    m.endBlend();
    // A keeps its 99 %, and with 5.0 of asphalt that is already 104 before B gets anything, so B
    // falls below 0. The blend itself adds up to 100, which leaves the fixed ratio as the cause to
    // report.
    m.d->IRironMax.IKoteiCheck[0] = true; // A, entry 1
    TRironMaxCalc calc(*m.d, m.adopted, false);
    calc.ToZr();
    calc.Calc(QStringLiteral("5.0"));
    EXPECT_TRUE(calc.Impossible().contains(QStringLiteral("材料「B」の配合率が"))) << calc.Impossible().toStdString();
    EXPECT_TRUE(calc.Impossible().contains(QStringLiteral("固定した配合率を見直してください"))) << calc.Impossible().toStdString();
}

// Checks how the list is built: which names enter, in what order, and which cells stay empty. The
// record slots used have gaps, additive 1 and stone dust 1 for instance, while the list itself has
// none.
TEST(TheoreticalDensity, MaterialListFromTheRecord)
{
    WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QString());
    TheoreticalDensityMix m;
    m.asphalt();
    m.d->TenkaZairyouKikaku[1].ZairyoName = QStringLiteral("繊維");
    m.d->TenkaZairyouKikakuData[1].Kubun = 0;
    m.d->ITenkaZairyoSoto[1][0] = QStringLiteral("0.3");
    m.d->KaisituKikaku[0].kaisituName = QStringLiteral("改質材");
    m.isiko(1, QStringLiteral("石粉"), QStringLiteral("4"), QStringLiteral("2.700"));
    m.sinkotu(4, QStringLiteral("A"), QStringLiteral("33"), QStringLiteral("2.650"));
    // A name that the blend holds with spaces: the material list trims it. At 0 % it needs no density.
    m.blend(QStringLiteral(" B "), QStringLiteral("0"));
    m.saikotu(1, QStringLiteral("再生骨材"), QStringLiteral("30"), QStringLiteral("2.500"), QStringLiteral("4.0"));
    m.d->SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤");
    m.d->SaiseiTenkaData.Sikenti[0] = QStringLiteral("0.950");
    m.d->IRironMax.IKoteiCheck[1] = true; // entry 2: the modifier
    m.endBlend();
    // blendSlot still points at the total after endBlend, so this name lands right behind it. It
    // must not show up, which proves that reading stops at the total.
    m.adopted.SaiyoHaigoritu[0][size_t(m.blendSlot) + 1] = QStringLiteral("C"); // after "合計": not in the blend

    TRironMaxCalc calc(*m.d, m.adopted, false);
    // These names are available before ToZr has run. They include the stone dust and the recycled
    // aggregate, and " B " already appears without its spaces.
    EXPECT_EQ(calc.ShinKotsuzaiName(), (std::vector<QString>{"石粉", "A", "B", "再生骨材"}));
    calc.ToZr();
    // ASSERT stops the test on a wrong count, because ZR is indexed directly further down.
    ASSERT_EQ(calc.MaterialCount(), 8);
    EXPECT_EQ(theoreticalDensityRow(calc, TRironMaxCalc::RowName),
              (QStringList{"ストアス60-80", "繊維", "改質材", "石粉", "A", "B", "再生骨材", "再生用添加剤"}));
    // The codes follow the list order and do not ascend: the inner additive, 8, stands between the
    // asphalt, 1, and the modifier, 2.
    EXPECT_EQ(theoreticalDensityRow(calc, TRironMaxCalc::RowKubun), (QStringList{"1", "8", "2", "3", "5", "5", "6", "7"}));
    EXPECT_EQ(theoreticalDensityRow(calc, TRironMaxCalc::RowCheck),
              (QStringList{"False", "False", "True", "False", "False", "False", "False", "False"}));
    // An inner additive has no blend ratio; a trimmed name missing from the densities has no density.
    EXPECT_EQ(theoreticalDensityRow(calc, TRironMaxCalc::RowGanSekifun),
              (QStringList{"", "", "", "4.00", "33.00", "", "30.00", ""}));
    EXPECT_EQ(theoreticalDensityRow(calc, TRironMaxCalc::RowMitsudo),
              (QStringList{"1.030", "", "", "2.700", "2.650", "", "2.500", "0.950"}));
    EXPECT_EQ(calc.ZR()[6].Kyuas, QStringLiteral("4.0"));
    EXPECT_EQ(calc.GetKotuHaigoRitu5(QStringLiteral("A")), QStringLiteral("33.00"));
    EXPECT_EQ(calc.GetKotuHaigoRitu5(QString()), QString());
    // The result is a table column, not a list index: the recycled aggregate is ZR entry 6 and
    // column 8. A kind that is not in the list gives 0.
    EXPECT_EQ(calc.LastKubunCol(zkSaiseiKotsuzai), 8);
    EXPECT_EQ(calc.LastKubunCol(zkGanryo), 0);

    calc.Calc(QStringLiteral("5.0"));
    // New aggregates normalised to 100 (the lone A), outer ratios where recycled aggregate is used.
    EXPECT_EQ(theoreticalDensityRow(calc, TRironMaxCalc::RowJoSekiSai), (QStringList{"", "", "", "", "100.00", "0.00", "", ""}));
    // The ratio without old asphalt, 30 %, is raised to include it: 30 / 0.96 = 31.25.
    EXPECT_EQ(calc.KeisanHyo(8, TRironMaxCalc::RowSotowari), QStringLiteral("31.25"));
    // The outer amount relates the asphalt to the aggregate alone: 5.0 / 95 × 100 = 5.26. The
    // total beside it is therefore 100 + 5.26 = 105.26.
    EXPECT_EQ(calc.KeisanHyo(TRironMaxCalc::ColAsOuter, TRironMaxCalc::RowSet), QStringLiteral("5.26"));
    EXPECT_EQ(calc.KeisanHyo(TRironMaxCalc::ColAsOuterTotal, TRironMaxCalc::RowSet), QStringLiteral("105.26"));
    EXPECT_EQ(calc.KeisanHyo(1, TRironMaxCalc::RowSet), QStringLiteral("5.0"));
    // A material without density: no K, its share still counted.
    EXPECT_EQ(calc.KeisanHyo(7, TRironMaxCalc::RowSetK), QString());
    EXPECT_FALSE(calc.KeisanHyo(7, TRironMaxCalc::RowSet).isEmpty());

    // With a ratio the blend gives it, the material without a density gives no table: it is named, not dropped.
    m.adopted.SaiyoHaigoritu[1][2] = QStringLiteral("33");
    TRironMaxCalc withRatio(*m.d, m.adopted, false);
    withRatio.ToZr();
    withRatio.Calc(QStringLiteral("5.0"));
    EXPECT_TRUE(withRatio.Impossible().contains(QStringLiteral("骨材配合率 33％ の材料「B」の密度がありません")))
        << withRatio.Impossible().toStdString();
    EXPECT_EQ(withRatio.Density(), QString());
}

// One asphalt, three modifiers, three pigments and seven aggregates make 14 materials, two over
// the limit. The modifiers have no density, yet the refusal comes earlier, from ToZr while the
// list is being built.
TEST(TheoreticalDensity, MoreThanTwelveMaterialsAreRefused)
{
    TheoreticalDensityMix m;
    m.asphalt();
    for (int j = 0; j < 3; ++j) {
        m.d->KaisituKikaku[j].kaisituName = QStringLiteral("改質材%1").arg(j);
        m.ganryo(j, QStringLiteral("顔料%1").arg(j), QStringLiteral("1"), QStringLiteral("4.0"));
    }
    for (int j = 0; j < 7; ++j)
        m.sinkotu(j, QStringLiteral("骨材%1").arg(j), QStringLiteral("13"), QStringLiteral("2.65"));
    m.endBlend();
    TRironMaxCalc calc(*m.d, m.adopted, false);
    try {
        calc.ToZr();
        // Reached only if ToZr did not throw; without this line a missing refusal would pass
        // unnoticed.
        ADD_FAILURE() << "14 materials were listed";
    } catch (const platform::CommandError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("12材料まで"))) << e.message().toStdString();
    }
    // After the refusal the list must be empty, not filled with the first twelve materials.
    EXPECT_EQ(calc.MaterialCount(), 0);
}

TEST(TheoreticalDensity, InnerAndOuterPercentages)
{
    auto d = std::make_unique<TIPData>();
    WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QStringLiteral("true"));
    // 5 / 105.26 × 100 is 4.7501. With the one-decimal setting on it becomes 4.8, and the flag in
    // the next call asks for two decimals, 4.75. A total of 0 gives 0 instead of a division by
    // zero.
    EXPECT_DOUBLE_EQ(TRironMaxCalc::Utiwari(*d, false, 5, 105.26), 4.8);
    EXPECT_DOUBLE_EQ(TRironMaxCalc::Utiwari(*d, true, 5, 105.26), 4.75);
    EXPECT_DOUBLE_EQ(TRironMaxCalc::Utiwari(*d, false, 5, 0), 0);
    EXPECT_DOUBLE_EQ(TRironMaxCalc::Sotowari(*d, true, 5), 5.26);
    // At 100 % asphalt no aggregate is left to relate it to, so the result is defined as 0.
    EXPECT_DOUBLE_EQ(TRironMaxCalc::Sotowari(*d, true, 100), 0);
    // Once a recycled aggregate is registered, two decimals are used even without the flag: 5.26
    // where the setting alone would give 5.3.
    d->SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材");
    EXPECT_DOUBLE_EQ(TRironMaxCalc::Sotowari(*d, false, 5), 5.26);
    d->ISinAsRyo.ISaiAsUti[1] = QStringLiteral("5.0");
    d->ISinAsRyo.ISaiAsUti[4] = QStringLiteral("5.5");
    // The filled entries 1 and 4 give 2: the gaps do not count, and neither does the position of
    // the last one.
    EXPECT_EQ(TRironMaxCalc::AsCount(*d), 2);
}

} // namespace
