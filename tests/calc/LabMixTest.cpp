// The laboratory mix at the set asphalt content: outer and inner percentages of every material, the asphalt the
// recycled aggregates contain, the binder parts, the totals, K and the theoretical maximum density; the window
// with its centre question.
#include <cstring>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "LabMaterials.h"
#include "StepWindowSupport.h"
#include "calc/mix/TFormSitunai.h"
#include "calc/mix/THijyuHosei.h"
#include "calc/mix/TRironMaxCalc.h"
#include "calc/mix/TSinAsRyo.h"
#include "calc/mix/TSitunai.h"
#include "core/NumberText.h"
#include "platform/Grid.h"
#include "support/ScriptedResponder.h"

using platform::mrNo;
using platform::mrNone;
using platform::mrOk;
using platform::mrYes;

namespace {

class LabMix : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        WriteSettingString(QStringLiteral("value2"), QStringLiteral("1"));
        d().KongoubutuName = QStringLiteral("密粒度13");
        d().AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
        d().IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        d().SinkotuKikaku[0].SinkotuName = QStringLiteral("砕砂");
        d().SinkotuKikaku[3].SinkotuName = QStringLiteral("6号砕石");
        blend({{"石粉", "5.0"}, {"砕砂", "40.0"}, {"6号砕石", "55.0"}});
        densities({{"ストアス60-80", "1.030"}, {"石粉", "2.700"}, {"砕砂", "2.650"}, {"6号砕石", "2.700"}});
    }

    // The blend table and the ratios the density correction adopted (entered ratios, no correction).
    void blend(std::initializer_list<std::pair<const char *, const char *>> rows)
    {
        int i = 0;
        d().IHijyuHosei.IHosei = 1;
        for (const auto &[name, ratio] : rows) {
            d().IKotuhaigo.IGrid1[i][0] = QString::fromUtf8(name);
            d().IHijyuHosei.IGrid1[i + 1][1] = QString::fromLatin1(ratio);
            ++i;
        }
    }
    void densities(std::initializer_list<std::pair<const char *, const char *>> rows)
    {
        int i = 0;
        for (const auto &[name, density] : rows) {
            d().ISaiyoHijyu.IZairyoName[i] = QString::fromUtf8(name);
            d().ISaiyoHijyu.IHijyu[i++] = QString::fromLatin1(density);
        }
    }
    // Densities of further materials, after those already entered.
    void addDensities(std::initializer_list<std::pair<const char *, const char *>> rows)
    {
        int i = 0;
        while (!d().ISaiyoHijyu.IZairyoName[i].isEmpty())
            ++i;
        for (const auto &[name, density] : rows) {
            d().ISaiyoHijyu.IZairyoName[i] = QString::fromUtf8(name);
            d().ISaiyoHijyu.IHijyu[i++] = QString::fromLatin1(density);
        }
    }
    void compute(double f = 5.0) { TSitunai::SetSyokiti(d(), f, adopted); }
    static QStringList values(const TIPalams &p) { return {p.Name.str(), p.Soto.str(), p.Uti.str()}; }
    static QStringList values(const TISinkotuPalams &p) { return {p.Name.str(), p.Soto.str(), p.Uti.str()}; }
    static QStringList values(const TISaikotuPalams &p)
    {
        return {p.Name.str(), p.Soto.str(), p.ChusyutuSoto.str(), p.Uti.str(), p.ChusyutuUti.str()};
    }

    THijyuHosei adopted;
};

TEST_F(LabMix, PlainMixSharesTotalsAndDensity)
{
    compute();
    const TISitunai &s = d().ISitunai;
    EXPECT_EQ(s.IAsRyo.str(), QStringLiteral("5.0"));
    EXPECT_EQ(values(s.IIsiko[0]), (QStringList{"石粉", "5.0", "4.80"}));
    EXPECT_EQ(values(s.ISinkotu[0]), (QStringList{"砕砂", "40.0", "38.00"}));
    // The rounding residue of the shares goes to the largest new aggregate.
    EXPECT_EQ(values(s.ISinkotu[1]), (QStringList{"6号砕石", "55.0", "52.20"}));
    EXPECT_EQ(values(s.IAsfalt), (QStringList{"ストアス60-80", "5.26", "5.00"}));
    EXPECT_EQ(s.ISaiAsRyo[0].str() + " " + s.ISaiAsRyo[1].str(), QStringLiteral("5.26 5.00"));
    EXPECT_EQ(s.IGokei[0].str() + " " + s.IGokei[1].str(), QStringLiteral("105.26 100.00"));
    EXPECT_EQ(adopted.SaiyoHaigoritu[0][3], QStringLiteral("合計"));

    // K = inner % / density; the theoretical maximum density is 100 / ΣK.
    EXPECT_EQ(TSitunai::GetSigmaK(d(), QStringLiteral("砕砂")), QStringLiteral("14.340"));
    EXPECT_EQ(TSitunai::GetSigmaK(d(), QStringLiteral("ストアス60-80")), QStringLiteral("4.854"));
    EXPECT_EQ(TSitunai::GetSigmaK(d(), QStringLiteral("無い材料")), QString());
    const TSitunaiTable t = TSitunai::Table(d());
    EXPECT_EQ(t.sigmaK, QStringLiteral("ΣＫ=40.305"));
    EXPECT_EQ(t.density, QStringLiteral("2.481"));
    EXPECT_EQ(t.densityLabel, QStringLiteral("理論最大密度(100/ΣK)＝"));
}

TEST_F(LabMix, OneDecimalInnerSharesWithoutRecycledAggregate)
{
    WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QStringLiteral("true"));
    compute();
    const TISitunai &s = d().ISitunai;
    EXPECT_EQ(values(s.ISinkotu[0]), (QStringList{"砕砂", "40.0", "38.0"}));
    EXPECT_EQ(values(s.IAsfalt), (QStringList{"ストアス60-80", "5.26", "5.0"}));
    EXPECT_EQ(s.IGokei[0].str() + " " + s.IGokei[1].str(), QStringLiteral("105.26 100.0"));
}

TEST_F(LabMix, EachRecycledAggregateContainsItsOwnOldAsphalt)
{
    d().SaikotuKikaku[0].SaikotuName = QStringLiteral("再生A");
    d().SaikotuKikaku[1].SaikotuName = QStringLiteral("再生B");
    d().SaikotuData[0].Sikenti[0] = QStringLiteral("5.0");
    d().SaikotuData[1].Sikenti[0] = QStringLiteral("10.0");
    blend({{"石粉", "5.0"}, {"砕砂", "30.0"}, {"6号砕石", "35.0"}, {"再生A", "20.0"}, {"再生B", "10.0"}});
    addDensities({{"再生A", "2.500"}, {"再生B", "2.450"}});
    compute();
    const TISitunai &s = d().ISitunai;
    // 20 / 0.95 − 20 = 1.05 and 10 / 0.9 − 10 = 1.11 of old asphalt, outer; inner of 105.26.
    EXPECT_EQ(values(s.ISaikotu[0]), (QStringList{"再生A", "20.0", "1.05", "19.00", "1.00"}));
    EXPECT_EQ(values(s.ISaikotu[1]), (QStringList{"再生B", "10.0", "1.11", "9.50", "1.05"}));
    // The new asphalt is what the old leaves of the binder.
    EXPECT_EQ(values(s.IAsfalt), (QStringList{"ストアス60-80", "3.10", "2.95"}));
    EXPECT_EQ(s.ISaiAsRyo[0].str() + " " + s.ISaiAsRyo[1].str(), QStringLiteral("5.26 5.00"));
    EXPECT_EQ(s.IGokei[1].str(), QStringLiteral("100.00"));
}

TEST_F(LabMix, ModifiersAndAdditives)
{
    d().KaisituKikaku[0].kaisituName = QStringLiteral("SBS");
    d().KaisituKikaku[1].kaisituName = QStringLiteral("SBR");
    d().ISinAsRyo.IKonnyuRitu1 = QStringLiteral("3");
    d().ISinAsRyo.IKonnyuRitu2 = QStringLiteral("5");
    d().TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("繊維");
    d().TenkaZairyouKikakuData[0].Kubun = 1;
    d().ITenkaZairyoSoto[0][0] = QStringLiteral("0.3");
    addDensities({{"SBS", "0.950"}, {"SBR", "0.940"}, {"繊維", "1.300"}});
    compute();
    const TISitunai &s = d().ISitunai;
    EXPECT_EQ(values(s.IKaisitu[0]), (QStringList{"SBS", "0.16", "0.15"}));
    EXPECT_EQ(values(s.IKaisitu[1]), (QStringList{"SBR", "0.26", "0.25"}));
    EXPECT_EQ(values(s.IAsfalt), (QStringList{"ストアス60-80", "4.84", "4.60"}));
    // Dosed on the mixture: no outer percentage, its one amount as inner share.
    EXPECT_EQ(values(s.ITenzai[0]), (QStringList{"繊維", "-", "0.30"}));
    const TSitunaiTable t = TSitunai::Table(d());
    EXPECT_EQ(t.rows[3].name, QStringLiteral("繊維"));
    EXPECT_EQ(t.densityLabel, QStringLiteral("理論最大密度(") + s.IGokei[1].str() + QStringLiteral("/ΣK)＝"));

    // An additive on the asphalt is part of the binder, dosed like a modifier, and listed by name.
    d().TenkaZairyouKikakuData[0].Kubun = 0;
    d().ITenkazairyoPer = QStringLiteral("5");
    compute();
    EXPECT_EQ(values(s.ITenzai[0]), (QStringList{"繊維", "0.26", "0.25"}));
    EXPECT_EQ(values(s.IAsfalt), (QStringList{"ストアス60-80", "4.58", "4.35"}));
}

// A modifier is dosed by the ratio of the slot that carries its name, in the laboratory mix and the theoretical
// maximum density alike: modifier 2 alone keeps its own ratio and its own entry, whatever ratio slot 1 still holds.
TEST_F(LabMix, EachModifierTakesTheRatioOfItsOwnSlotInBothTables)
{
    struct Case {
        const char *what;
        const char *name1, *name2;
        QStringList entry1, entry2; // IKaisitu[0], IKaisitu[1]: name, outer, inner
        const char *asphaltInner;
    };
    addDensities({{"SBS", "0.950"}, {"SBR", "0.940"}});
    const Case cases[] = {
        {"modifier 1 only", "SBS", "", {"SBS", "0.16", "0.15"}, {"", "", ""}, "4.85"},
        {"modifier 2 only", "", "SBR", {"", "", ""}, {"SBR", "0.26", "0.25"}, "4.75"},
        {"both", "SBS", "SBR", {"SBS", "0.16", "0.15"}, {"SBR", "0.26", "0.25"}, "4.60"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        d().KaisituKikaku[0].kaisituName = QString::fromUtf8(c.name1);
        d().KaisituKikaku[1].kaisituName = QString::fromUtf8(c.name2);
        d().ISinAsRyo.IKonnyuRitu1 = QStringLiteral("3"); // left from a modifier 1 since removed
        d().ISinAsRyo.IKonnyuRitu2 = QStringLiteral("5");
        compute();
        const TISitunai &s = d().ISitunai;
        EXPECT_EQ(values(s.IKaisitu[0]), c.entry1);
        EXPECT_EQ(values(s.IKaisitu[1]), c.entry2);
        EXPECT_EQ(s.IAsfalt.Uti.str(), QString::fromLatin1(c.asphaltInner));

        // The theoretical maximum density gives every modifier the inner share the laboratory mix shows.
        TRironMaxCalc calc(d(), adopted, d().GanryoFASet);
        calc.ZRClear();
        calc.ToZr();
        calc.Calc(QStringLiteral("5.0"));
        for (const TIPalams *p : {&s.IKaisitu[0], &s.IKaisitu[1]}) {
            if (p->Name.isEmpty())
                continue;
            bool listed = false;
            for (int col = TRironMaxCalc::kFirstCol; col <= TRironMaxCalc::kLastCol; ++col) {
                if (calc.KeisanHyo(col, TRironMaxCalc::RowName) != p->Name.str())
                    continue;
                listed = true;
                EXPECT_EQ(calc.KeisanHyo(col, TRironMaxCalc::RowSet), p->Uti.str()) << p->Name.str().toStdString();
            }
            EXPECT_TRUE(listed) << p->Name.str().toStdString();
        }
    }
}

TEST_F(LabMix, NoMixWhereItCannotExistAndClearEmptiesAll)
{
    d().KaisituKikaku[0].kaisituName = QStringLiteral("SBS");
    d().SaikotuKikaku[0].SaikotuName = QStringLiteral("再生A");
    d().SaikotuData[0].Sikenti[0] = QStringLiteral("5.0");
    d().TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("繊維");
    d().SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤");
    d().GanryoKikaku[0].GanryoName = QStringLiteral("顔料");
    blend({{"石粉", "5.0"}, {"顔料", "1.0"}, {"砕砂", "30.0"}, {"6号砕石", "34.0"}, {"再生A", "30.0"}});
    addDensities({{"SBS", "0.950"}, {"再生A", "2.500"}, {"繊維", "1.300"}, {"顔料", "4.000"}});
    d().SaiseiTenkaData.Sikenti[0] = QStringLiteral("0.950");
    compute();
    ASSERT_FALSE(d().ISitunai.ITenzai[0].Name.isEmpty());
    ASSERT_FALSE(d().ISitunai.ISaiten.Name.isEmpty());
    ASSERT_FALSE(d().ISitunai.IGanryo[0].Name.isEmpty());

    // Every field the computation filled is empty again; the set content stays.
    const auto emptyExceptContent = [this] {
        TISitunai expected;
        std::memset(static_cast<void *>(&expected), 0, sizeof expected); // the packed record byte by byte
        expected.IAsRyo = d().ISitunai.IAsRyo;
        return std::memcmp(&expected, &d().ISitunai, sizeof expected) == 0;
    };
    TSitunai::Clear(d().ISitunai);
    EXPECT_TRUE(emptyExceptContent());

    compute(100); // all binder
    EXPECT_EQ(d().ISitunai.IAsRyo.str(), QStringLiteral("100.0"));
    EXPECT_TRUE(emptyExceptContent());
    d().SaikotuData[0].Sikenti[0] = QStringLiteral("100"); // an aggregate of old asphalt only
    compute(5.0);
    EXPECT_TRUE(emptyExceptContent());
}

TEST_F(LabMix, DensityOfZeroGivesNoK)
{
    densities({{"ストアス60-80", "0"}, {"石粉", "0"}, {"砕砂", "0"}, {"6号砕石", ""}});
    compute();
    EXPECT_EQ(TSitunai::GetSigmaK(d(), QStringLiteral("砕砂")), QString());
    const TSitunaiTable t = TSitunai::Table(d());
    EXPECT_EQ(t.sigmaK, QStringLiteral("ΣＫ=0.000"));
    EXPECT_EQ(t.density, QString());
}

TEST_F(LabMix, FaReadjustedBlendIsTakenWhenTheSettingAsksForIt)
{
    d().IRironMax.IFbyA = QStringLiteral("1.2");
    d().ISetASKotuhaigo.IGrid1[0][0] = QStringLiteral("石粉");
    d().ISetASKotuhaigo.IGrid1[0][1] = QStringLiteral("6.3");
    d().ISetASKotuhaigo.IGrid1[1][0] = QStringLiteral("砕砂");
    d().ISetASKotuhaigo.IGrid1[1][1] = QStringLiteral("39.5");
    d().ISetASKotuhaigo.IGrid1[2][0] = QStringLiteral("6号砕石");
    d().ISetASKotuhaigo.IGrid1[2][1] = QStringLiteral("54.2");
    compute();
    EXPECT_EQ(d().ISitunai.IIsiko[0].Soto.str(), QStringLiteral("5.0"));
    WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));
    compute();
    EXPECT_EQ(d().ISitunai.IIsiko[0].Soto.str(), QStringLiteral("6.3"));
    EXPECT_EQ(adopted.SaiyoHaigoritu[1][1], QStringLiteral("39.5"));
}

// --- realistic mixes: one density, one asphalt, one total -------------------------------------------------------

// A mix built as a laboratory builds it: the materials in the record with their densities, the blend table and
// the ratios the density correction adopted, the F/A ratio and the recycling additive where the mix has them, the
// new asphalt amount for the Marshall series; then the theoretical maximum density and the laboratory mix at one
// content of the series.
struct RealisticMix {
    const char *label;
    std::vector<labmix::Start> blend;
    const char *fa = "";
    bool recyclingAdditive = false;
    bool oneDecimal = false; // Prn_HaigoVKetaFloat1
    const char *modifier = "";  // the modifier's mixing ratio (% of the asphalt content); "" without one
    const char *modifier2 = ""; // a second modifier's
};

class RealisticLabMix : public StepWindowTest {
protected:
    static constexpr int kContentSlot = 2; // 5.5 % of the series 4.5 .. 6.5
    const QString kContent = QStringLiteral("5.5");

    void build(const RealisticMix &c)
    {
        using namespace labmix;
        std::memset(static_cast<void *>(&d()), 0, sizeof(TIPData));
        WriteSettingString(QStringLiteral("value2"), QStringLiteral("1"));
        WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), c.oneDecimal ? QStringLiteral("true") : QString());
        d().KongoubutuName = QStringLiteral("密粒度アスコン13");
        d().AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
        int density = 0;
        const auto addDensity = [&](const QString &name, const char *value) {
            d().ISaiyoHijyu.IZairyoName[density] = name;
            d().ISaiyoHijyu.IHijyu[density++] = QString::fromLatin1(value);
        };
        addDensity(d().AsKikaku.AsfaltName.str(), "1.030");
        int sinkotu = 0;
        int saikotu = 0;
        int col = 0;
        d().IHijyuHosei.IHosei = 1;
        for (const Start &st : c.blend) {
            const QString name = text(st.m->name);
            if (st.m == &kStoneDust) {
                d().IsikoKikaku[0].ISikoName = name;
            } else if (*st.m->oldAsphalt != 0) {
                d().SaikotuKikaku[saikotu].SaikotuName = name;
                d().SaikotuData[saikotu].Sikenti[0] = QString::fromLatin1(st.m->oldAsphalt);
                d().IKotuhaigo.ISaikotuIndex[saikotu++] = col + 1;
            } else {
                d().SinkotuKikaku[sinkotu++].SinkotuName = name;
            }
            d().IKotuhaigo.IGrid1[col][0] = name;
            d().IKotuhaigo.IGrid1[col][1] = QString::fromLatin1(st.ratio);
            d().IHijyuHosei.IGrid1[col + 1][0] = name;
            d().IHijyuHosei.IGrid1[col + 1][1] = QString::fromLatin1(st.ratio);
            d().IHijyuHosei.IGrid1[col + 1][2] = QString::fromLatin1(st.m->density);
            ++col;
            addDensity(name, st.m->density);
        }
        d().IHijyuHosei.IGrid1[col + 1][0] = QStringLiteral("合計");
        d().IRironMax.IFbyA = QString::fromLatin1(c.fa);
        if (c.recyclingAdditive) {
            d().SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤");
            d().SaiseiTenkaData.Sikenti[0] = QStringLiteral("0.950");
            d().ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("10");
            addDensity(QStringLiteral("再生用添加剤"), "0.950");
        }
        if (*c.modifier != 0) {
            d().KaisituKikaku[0].kaisituName = QStringLiteral("改質剤A");
            d().ISinAsRyo.IKonnyuRitu1 = QString::fromLatin1(c.modifier);
            addDensity(QStringLiteral("改質剤A"), "1.010");
        }
        if (*c.modifier2 != 0) {
            d().KaisituKikaku[1].kaisituName = QStringLiteral("改質剤B");
            d().ISinAsRyo.IKonnyuRitu2 = QString::fromLatin1(c.modifier2);
            addDensity(QStringLiteral("改質剤B"), "0.980");
        }
        // The Marshall series of the new asphalt amount.
        TSinAsRyoSheet sheet = TSinAsRyo::FromRecord(d());
        const char *contents[] = {"4.5", "5.0", "5.5", "6.0", "6.5"};
        for (int i = 0; i < 5; ++i)
            sheet.at(i + 1, TSinAsRyo::RowAsUti) = QString::fromLatin1(contents[i]);
        TSinAsRyo::Keisan(d(), sheet);
        TSinAsRyo::ToRecord(sheet, d());
    }

    // The share of the material named name in the theoretical maximum density (row "Set%").
    static double share(const TRironMaxCalc &calc, const QString &name)
    {
        for (int c = TRironMaxCalc::kFirstCol; c <= TRironMaxCalc::kLastCol; ++c)
            if (calc.KeisanHyo(c, TRironMaxCalc::RowName) == name)
                return calc.KeisanHyo(c, TRironMaxCalc::RowSet).toDouble();
        ADD_FAILURE() << "no material " << name.toStdString();
        return 0;
    }
};

TEST_F(RealisticLabMix, DensityAsphaltAndTotalAgreeForNoneOneOrTwoRecycledAggregates)
{
    using namespace labmix;
    const RealisticMix cases[] = {
        {"4 materials, no recycled aggregate", {{&k6, "38.0"}, {&k7, "20.0"}, {&kCoarseSand, "36.0"}, {&kStoneDust, "6.0"}}},
        {"the same with one-decimal shares", {{&k6, "38.0"}, {&k7, "20.0"}, {&kCoarseSand, "36.0"}, {&kStoneDust, "6.0"}},
         "", false, true},
        {"6 materials", {{&k5, "10.0"}, {&k6, "28.0"}, {&k7, "18.0"}, {&kCoarseSand, "22.0"}, {&kFineSand, "16.0"},
                         {&kStoneDust, "6.0"}}},
        {"one recycled aggregate",
         {{&k6, "30.0"}, {&k7, "12.0"}, {&kCoarseSand, "23.0"}, {&kRecycled13, "30.0"}, {&kStoneDust, "5.0"}}},
        {"two recycled aggregates of different old asphalt",
         {{&k6, "33.0"}, {&kCoarseSand, "18.0"}, {&kRecycled13, "25.0"}, {&kRecycled5, "20.0"}, {&kStoneDust, "4.0"}}},
        {"two recycled aggregates and a recycling additive",
         {{&k6, "33.0"}, {&kCoarseSand, "18.0"}, {&kRecycled13, "25.0"}, {&kRecycled5, "20.0"}, {&kStoneDust, "4.0"}},
         "", true},
        {"recycled aggregate only", {{&kRecycled13, "100.0"}}, "", true},
        {"F/A 1.2 without recycled aggregate",
         {{&k6, "38.0"}, {&k7, "20.0"}, {&kCoarseSand, "36.0"}, {&kStoneDust, "6.0"}}, "1.2"},
        {"F/A 1.2 with one recycled aggregate",
         {{&k6, "30.0"}, {&k7, "12.0"}, {&kCoarseSand, "23.0"}, {&kRecycled13, "30.0"}, {&kStoneDust, "5.0"}}, "1.2"},
        {"F/A 1.0 with two recycled aggregates and a recycling additive",
         {{&k6, "33.0"}, {&kCoarseSand, "18.0"}, {&kRecycled13, "25.0"}, {&kRecycled5, "20.0"}, {&kStoneDust, "4.0"}},
         "1.0", true},
    };
    for (const RealisticMix &c : cases) {
        SCOPED_TRACE(c.label);
        build(c);
        THijyuHosei adopted;
        TSitunai::AdoptBlend(d(), adopted);
        TRironMaxCalc calc(d(), adopted, false);
        calc.ToZr();
        calc.Calc(kContent);

        // The shares of the theoretical maximum density make up the mixture.
        double total = 0;
        for (int col = TRironMaxCalc::kFirstCol; col <= TRironMaxCalc::kLastCol; ++col)
            total += calc.KeisanHyo(col, TRironMaxCalc::RowSet).toDouble();
        EXPECT_NEAR(total, 100, 1e-6);

        TSitunai::SetSyokiti(d(), kContent.toDouble(), adopted);
        const TISitunai &s = d().ISitunai;
        // The laboratory mix totals 100, has the same density and the same new asphalt as the theoretical maximum
        // density, and adds the same new asphalt as the new asphalt amount of the Marshall series.
        EXPECT_DOUBLE_EQ(s.IGokei[1].str().toDouble(), 100) << s.IGokei[1].str().toStdString();
        EXPECT_DOUBLE_EQ(s.ISaiAsRyo[1].str().toDouble(), kContent.toDouble());
        EXPECT_EQ(TSitunai::Table(d()).density.toStdString(), calc.Density().toStdString());
        EXPECT_DOUBLE_EQ(s.IAsfalt.Uti.str().toDouble(), share(calc, s.IAsfalt.Name.str()));
        EXPECT_EQ(s.IAsfalt.Soto.str(), d().ISinAsRyo.ISinAsSoto[kContentSlot].str());
        EXPECT_EQ(TRironMaxCalc::TheoreticalDensity(d(), adopted, kContent), calc.Density().toDouble());

        // Every recycled aggregate keeps its share, F/A or not: its ratio with its old asphalt, inner.
        const QString fa = d().IRironMax.IFbyA.str();
        d().IRironMax.IFbyA.clear();
        TRironMaxCalc withoutFa(d(), adopted, false);
        withoutFa.ToZr();
        withoutFa.Calc(kContent);
        d().IRironMax.IFbyA = fa;
        for (int p = 0; p < 2; ++p) {
            const QString name = d().SaikotuKikaku[p].SaikotuName.str();
            if (name.isEmpty())
                continue;
            EXPECT_EQ(s.ISaikotu[p].Name.str(), name);
            const double withOld = s.ISaikotu[p].Uti.str().toDouble() + s.ISaikotu[p].ChusyutuUti.str().toDouble();
            EXPECT_NEAR(withOld, share(calc, name), 1e-9) << name.toStdString();
            EXPECT_GT(withOld, 0) << name.toStdString();
            // (With F/A the largest share takes the rounding residue, which may be a recycled aggregate's.)
            if (!fa.isEmpty()) {
                EXPECT_NEAR(share(calc, name), share(withoutFa, name), 0.0100001) << name.toStdString();
            }
        }
    }
}

TEST_F(RealisticLabMix, AModifierHasOneFigureInEveryTableAndEveryColumnAddsUp)
{
    using namespace labmix;
    // A recycled aggregate of another plant, 5.2 % old asphalt.
    const Material rec52 = {"再生骨材13-0B", {"100", "96", "60", "44", "25", "16", "10", "6.8"}, "2.470", "5.2"};
    const RealisticMix cases[] = {
        {"modifier 5 %, no recycled aggregate", {{&k6, "38.0"}, {&k7, "20.0"}, {&kCoarseSand, "36.0"}, {&kStoneDust, "6.0"}},
         "", false, false, "5"},
        {"modifier 5 %, no recycled aggregate, F/A 1.2",
         {{&k6, "38.0"}, {&k7, "20.0"}, {&kCoarseSand, "36.0"}, {&kStoneDust, "6.0"}}, "1.2", false, false, "5"},
        {"modifier 5 %, one recycled aggregate (old asphalt 5.2 %)",
         {{&k6, "30.0"}, {&k7, "12.0"}, {&kCoarseSand, "23.0"}, {&rec52, "30.0"}, {&kStoneDust, "5.0"}}, "", false, false, "5"},
        {"modifier 5 %, one recycled aggregate, F/A 1.2",
         {{&k6, "30.0"}, {&k7, "12.0"}, {&kCoarseSand, "23.0"}, {&rec52, "30.0"}, {&kStoneDust, "5.0"}}, "1.2", false, false, "5"},
        {"modifier 4 %, two recycled aggregates and a recycling additive",
         {{&k6, "33.0"}, {&kCoarseSand, "18.0"}, {&kRecycled13, "25.0"}, {&kRecycled5, "20.0"}, {&kStoneDust, "4.0"}},
         "", true, false, "4"},
        {"modifier 4 %, two recycled aggregates, F/A 1.0",
         {{&k6, "33.0"}, {&kCoarseSand, "18.0"}, {&kRecycled13, "25.0"}, {&kRecycled5, "20.0"}, {&kStoneDust, "4.0"}},
         "1.0", true, false, "4"},
        {"two modifiers 5 % and 3 %, no recycled aggregate",
         {{&k6, "38.0"}, {&k7, "20.0"}, {&kCoarseSand, "36.0"}, {&kStoneDust, "6.0"}}, "", false, false, "5", "3"},
        {"two modifiers 5 % and 3 %, one recycled aggregate",
         {{&k6, "30.0"}, {&k7, "12.0"}, {&kCoarseSand, "23.0"}, {&rec52, "30.0"}, {&kStoneDust, "5.0"}}, "", false, false,
         "5", "3"},
    };
    const char *series[] = {"4.5", "5.0", "5.5", "6.0", "6.5"};
    const auto v = [](const auto &text) { return text.str().toDouble(); };
    const auto f2 = [](double x) { return QString::number(x, 'f', 2).toStdString(); };
    for (const RealisticMix &c : cases) {
        SCOPED_TRACE(c.label);
        build(c);
        const TISinAsRyo &na = d().ISinAsRyo;
        for (int slot = 0; slot < 6; ++slot) {
            // The five contents of the series, and a set content between them (5.3) that only the theoretical
            // maximum density and the laboratory mix show.
            const QString content = QString::fromLatin1(slot < 5 ? series[slot] : "5.3");
            SCOPED_TRACE(content.toStdString());
            THijyuHosei adopted;
            TSitunai::AdoptBlend(d(), adopted);
            TRironMaxCalc calc(d(), adopted, false);
            calc.ToZr();
            calc.Calc(content);
            TSitunai::SetSyokiti(d(), content.toDouble(), adopted);
            const TISitunai &s = d().ISitunai;

            // One figure for the modifier, the asphalt and the density.
            EXPECT_EQ(s.IKaisitu[0].Name.str(), QStringLiteral("改質剤A"));
            EXPECT_DOUBLE_EQ(v(s.IKaisitu[0].Uti), share(calc, QStringLiteral("改質剤A")));
            const bool second = *c.modifier2 != 0;
            if (second) {
                EXPECT_DOUBLE_EQ(v(s.IKaisitu[1].Uti), share(calc, QStringLiteral("改質剤B")));
            }
            EXPECT_DOUBLE_EQ(v(s.IAsfalt.Uti), share(calc, s.IAsfalt.Name.str()));
            EXPECT_EQ(TSitunai::Table(d()).density.toStdString(), calc.Density().toStdString());
            if (slot < 5) {
                EXPECT_EQ(s.IKaisitu[0].Uti.str(), na.IKaiUti1[slot].str());
                EXPECT_EQ(s.IKaisitu[0].Soto.str(), na.IKaiSoto1[slot].str());
                if (second) {
                    EXPECT_EQ(s.IKaisitu[1].Uti.str(), na.IKaiUti2[slot].str());
                    EXPECT_EQ(s.IKaisitu[1].Soto.str(), na.IKaiSoto2[slot].str());
                }
                EXPECT_EQ(s.IAsfalt.Soto.str(), na.ISinAsSoto[slot].str());
                // The new asphalt amount's column: old asphalt, recycling additive, new asphalt and modifier make
                // the outer asphalt content.
                EXPECT_EQ(f2(v(na.IKyuAsSoto) + v(na.ISaitenSoto) + v(na.ISinAsSoto[slot]) + v(na.IKaiSoto1[slot]) +
                             v(na.IKaiSoto2[slot])),
                          f2(v(na.ISaiAsSoto[slot])));
            }

            // Every printed column of the laboratory mix adds up to the total printed under it.
            double outer = 0, inner = 0, binderOuter = 0, binderInner = 0;
            for (const auto &p : s.IIsiko) {
                outer += v(p.Soto);
                inner += v(p.Uti);
            }
            for (const auto &p : s.ISinkotu) {
                outer += v(p.Soto);
                inner += v(p.Uti);
            }
            for (const auto &p : s.ISaikotu) {
                outer += v(p.Soto) + v(p.ChusyutuSoto);
                inner += v(p.Uti) + v(p.ChusyutuUti);
                binderOuter += v(p.ChusyutuSoto);
                binderInner += v(p.ChusyutuUti);
            }
            for (const TIPalams *p : {&s.IAsfalt, &s.IKaisitu[0], &s.IKaisitu[1], &s.ISaiten}) {
                outer += v(p->Soto);
                inner += v(p->Uti);
                binderOuter += v(p->Soto);
                binderInner += v(p->Uti);
            }
            EXPECT_EQ(f2(inner), f2(v(s.IGokei[1])));
            EXPECT_EQ(f2(outer), f2(v(s.IGokei[0])));
            EXPECT_EQ(f2(binderInner), f2(v(s.ISaiAsRyo[1])));
            EXPECT_EQ(f2(binderOuter), f2(v(s.ISaiAsRyo[0])));
            EXPECT_EQ(f2(v(s.IGokei[1])), "100.00");
            EXPECT_EQ(f2(v(s.ISaiAsRyo[1])), f2(content.toDouble()));
        }
    }
}

// Binder parts dosed at rates that make up the whole asphalt (two modifiers at 50 % and 50 %, or 70 % and 30 %, with
// two or three decimals): there is no new asphalt, whatever the rounding of their figures (parts of 2.09 + 2.09 of
// an outer content of 4.17, 2.78 + 2.78 of 5.55), and the new asphalt amount, the theoretical maximum density and
// the laboratory mix give the one answer 0 at every content, never a refusal in one and a figure in another. Each
// modifier has one figure in every table and every column adds up to its content. The asphalt has no density
// here, so that a rounding residue taken for asphalt would be refused for want of one.
TEST_F(RealisticLabMix, BinderPartsMakingUpTheWholeAsphaltLeaveNoNewAsphaltInEveryTable)
{
    using namespace labmix;
    const std::vector<Start> blend = {{&k6, "38.0"}, {&k7, "20.0"}, {&kCoarseSand, "36.0"}, {&kStoneDust, "6.0"}};
    const struct {
        RealisticMix mix;
        bool threeDecimals;
    } cases[] = {
        {{"modifiers 50 % + 50 %", blend, "", false, false, "50", "50"}, false},
        {{"modifiers 70 % + 30 %", blend, "", false, false, "70", "30"}, false},
        {{"modifiers 50 % + 50 %, three decimals", blend, "", false, false, "50", "50"}, true},
        {{"modifiers 50 % + 50 %, F/A 1.2", blend, "1.2", false, false, "50", "50"}, false},
    };
    const char *contents[] = {"4.0", "4.26", "4.5", "5.0", "5.55", "6.0", "7.3"};
    const auto v = [](const auto &text) { return StrToFloatOrZero(QString(text)); };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mix.label);
        build(c.mix);
        WriteSettingString(QStringLiteral("KaisituKetaCheck"), c.threeDecimals ? QStringLiteral("true") : QString());
        const int dec = c.threeDecimals ? 3 : 2;
        const auto text = [dec](double x) { return QString::number(x, 'f', dec).toStdString(); };
        d().ISaiyoHijyu.IHijyu[0] = QStringLiteral("0"); // the asphalt
        for (const char *content : contents) {
            SCOPED_TRACE(content);
            const double a = QString::fromLatin1(content).toDouble();
            // The new asphalt amount with the content typed.
            TSinAsRyoSheet sheet = TSinAsRyo::FromRecord(d());
            for (int col = 1; col <= 9; ++col)
                sheet.at(col, TSinAsRyo::RowAsUti).clear();
            sheet.at(1, TSinAsRyo::RowAsUti) = QString::fromLatin1(content);
            TSinAsRyo::Keisan(d(), sheet);
            EXPECT_TRUE(sheet.impossible.isEmpty()) << sheet.impossible.toStdString();
            const auto cell = [&sheet](int row) { return StrToFloatOrZero(sheet.at(1, row)); };
            EXPECT_EQ(text(cell(TSinAsRyo::RowSinAs)), text(0));
            EXPECT_FALSE(sheet.at(1, TSinAsRyo::RowSinAs).isEmpty());
            EXPECT_EQ(text(cell(TSinAsRyo::RowKai1Soto) + cell(TSinAsRyo::RowKai2Soto)), text(cell(TSinAsRyo::RowAsSoto)));
            EXPECT_EQ(text(cell(TSinAsRyo::RowKai1Uti) + cell(TSinAsRyo::RowKai2Uti)), text(a));

            // The theoretical maximum density.
            THijyuHosei adopted;
            TSitunai::AdoptBlend(d(), adopted);
            TRironMaxCalc calc(d(), adopted, false);
            calc.ToZr();
            calc.Calc(QString::fromLatin1(content));
            EXPECT_TRUE(calc.Impossible().isEmpty()) << calc.Impossible().toStdString();
            EXPECT_EQ(text(share(calc, d().AsKikaku.AsfaltName.str())), text(0));
            EXPECT_EQ(text(share(calc, QStringLiteral("改質剤A"))), text(cell(TSinAsRyo::RowKai1Uti)));
            EXPECT_EQ(text(share(calc, QStringLiteral("改質剤B"))), text(cell(TSinAsRyo::RowKai2Uti)));
            EXPECT_FALSE(calc.Density().isEmpty());

            // The laboratory mix at the same content.
            const QString why = TSitunai::SetSyokiti(d(), a, adopted);
            EXPECT_TRUE(why.isEmpty()) << why.toStdString();
            const TISitunai &s = d().ISitunai;
            EXPECT_EQ(text(v(s.IAsfalt.Soto)), text(0));
            EXPECT_EQ(text(v(s.IAsfalt.Uti)), text(0));
            EXPECT_EQ(text(v(s.IKaisitu[0].Soto)), text(cell(TSinAsRyo::RowKai1Soto)));
            EXPECT_EQ(text(v(s.IKaisitu[0].Uti)), text(cell(TSinAsRyo::RowKai1Uti)));
            EXPECT_EQ(text(v(s.IKaisitu[1].Soto)), text(cell(TSinAsRyo::RowKai2Soto)));
            EXPECT_EQ(text(v(s.IKaisitu[1].Uti)), text(cell(TSinAsRyo::RowKai2Uti)));
            EXPECT_EQ(text(v(s.ISaiAsRyo[0])), text(cell(TSinAsRyo::RowAsSoto)));
            EXPECT_EQ(text(v(s.ISaiAsRyo[1])), text(a));
            // The mix as the theoretical maximum density shares it out. (A content of two decimals leaves the mix
            // a few hundredths short of 100 there: the new aggregate that takes the residue keeps one decimal.)
            double shares = 0;
            for (int col = TRironMaxCalc::kFirstCol; col <= TRironMaxCalc::kLastCol; ++col)
                shares += StrToFloatOrZero(calc.KeisanHyo(col, TRironMaxCalc::RowSet));
            EXPECT_EQ(text(v(s.IGokei[1])), text(shares));
            EXPECT_EQ(TSitunai::Table(d()).density.toStdString(), calc.Density().toStdString());
        }
    }
}

// --- the window ---------------------------------------------------------------------------------------------------

int labMixShow(TFormSitunai &form, ScriptedResponder &r, const std::function<void(TFormSitunai &)> &act)
{
    r.window(QStringLiteral("TFormSitunai"), [&](QWidget *) {
        act(form);
        return mrNone;
    });
    return form.showModal();
}

TEST_F(LabMix, WindowTakesTheCentreWithoutAskingOnTheFirstVisit)
{
    d().IMrsZuhyo.ICenter = QStringLiteral("5.0");
    // Fixed in the theoretical maximum density: the sand keeps its ratio as its share.
    d().IRironMax.IZairyoName[2] = QStringLiteral("砕砂");
    d().IRironMax.IKoteiCheck[1] = true;
    TFormSitunai form;
    ScriptedResponder r;
    EXPECT_EQ(labMixShow(form, r,
                   [](TFormSitunai &f) {
                       EXPECT_EQ(f.windowTitle(), QStringLiteral("設定アスファルト量における室内配合密粒度13.G12"));
                       EXPECT_EQ(f.Edit1->text(), QStringLiteral("5.0"));
                       EXPECT_EQ(f.Ad1->cells(1, 1), QStringLiteral("石粉"));
                       EXPECT_EQ(f.Ad1->cells(4, 2), QStringLiteral("40.00"));
                       EXPECT_TRUE(f.Ad1->checkBoxState(0, 2));
                       EXPECT_FALSE(f.Ad1->checkBoxState(0, 3));
                       EXPECT_EQ(f.Ad1->cells(1, 11), QStringLiteral("ストアス60-80"));
                       EXPECT_EQ(f.Ad1->cells(3, 11), QStringLiteral("5.26"));
                       EXPECT_EQ(f.Ad1->cells(2, 16), QStringLiteral("105.26"));
                       EXPECT_EQ(f.Ad1->cells(6, 16), QStringLiteral("ΣＫ=40.319"));
                       EXPECT_EQ(f.Edit2->text(), QStringLiteral("2.480"));
                       f.NextButton->click();
                   }),
              mrOk);
    EXPECT_TRUE(r.shown().size() == 1); // the window only
    EXPECT_EQ(d().ISitunai.IAsRyo.str(), QStringLiteral("5.0"));
    EXPECT_TRUE(d().ISitunai.ISinkotu[0].Kotei);
}

TEST_F(LabMix, WindowAsksForTheCentreOnEveryVisitAndRecomputes)
{
    d().IMrsZuhyo.ICenter = QStringLiteral("5.0");
    d().ISitunai.IAsRyo = QStringLiteral("5.5");
    {
        TFormSitunai form;
        ScriptedResponder r;
        r.answer(mrNo);
        labMixShow(form, r, [](TFormSitunai &f) {
            EXPECT_EQ(f.Edit1->text(), QStringLiteral("5.5"));
            // "中央値" computes at the centre; Enter at the content typed, stored with one decimal.
            f.BitBtn4->click();
            EXPECT_EQ(f.Edit1->text(), QStringLiteral("5.0"));
            f.Edit1->setText(QStringLiteral("4.26"));
            emit f.Edit1->returnPressed();
            EXPECT_EQ(f.Edit1->text(), QStringLiteral("4.3"));
            f.Edit1->setText(QStringLiteral("5.5"));
            f.BitBtn5->click();
            f.CloseButton->click();
        });
        // The question names the content it would replace and the centre that would take its place.
        EXPECT_EQ(r.texts(), (QStringList{"設定アス量を中央値にしますか？\n"
                                          "いまの設定アス量 5.5％ を、共通範囲の中央値 5.0％ にします。"}));
        EXPECT_EQ(r.shown().at(0).kind, platform::Shown::Question);
    }
    TFormSitunai form;
    ScriptedResponder r;
    r.answer(mrYes);
    labMixShow(form, r, [](TFormSitunai &f) {
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("5.0"));
        f.NextButton->click();
    });
    EXPECT_EQ(r.texts().size(), 1);
    EXPECT_EQ(d().ISitunai.IAsRyo.str(), QStringLiteral("5.0"));
}

// Designs that cannot have a laboratory mix: the window says which entry makes it so beside the greyed-out
// "次へ＞" and the record keeps no figure of it, so no sheet prints one.
TEST_F(LabMix, ImpossibleDesignsAreSaidAndLeaveNoFigure)
{
    struct Case {
        const char *what;
        const char *center;        // the centre of the common range ("" when there is none)
        const char *recycledRatio; // recycled aggregate 再生A in the blend ("" = none)
        const char *oldAsphalt;
        const char *k1, *k2;       // modifier ratios (both modifiers named when given)
        const char *said;
    };
    const Case cases[] = {
        {"no common range, no centre", "", "", "", "", "", "設定アス量 0％"},
        {"old asphalt beyond the content", "3.5", "100.0", "5.0", "", "", "新アスファルト量が"},
        {"an aggregate of old asphalt only", "5.0", "30.0", "100", "", "", "旧アス含有量 100％"},
        {"modifiers beyond the asphalt", "5.0", "", "", "60", "50", "合計 110％"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        d().ISitunai = TISitunai{};
        d().IMrsZuhyo.ICenter = QString::fromLatin1(c.center);
        if (*c.recycledRatio) {
            d().SaikotuKikaku[0].SaikotuName = QStringLiteral("再生A");
            d().SaikotuData[0].Sikenti[0] = QString::fromLatin1(c.oldAsphalt);
            if (QString::fromLatin1(c.recycledRatio) == QStringLiteral("100.0")) {
                d().IsikoKikaku[0].ISikoName.clear();
                d().SinkotuKikaku[0].SinkotuName.clear();
                d().SinkotuKikaku[3].SinkotuName.clear();
                for (auto &row : d().IKotuhaigo.IGrid1)
                    row[0].clear();
                blend({{"再生A", "100.0"}});
            } else {
                blend({{"石粉", "5.0"}, {"砕砂", "30.0"}, {"6号砕石", "35.0"}, {"再生A", c.recycledRatio}});
            }
        } else {
            d().SaikotuKikaku[0].SaikotuName.clear();
            blend({{"石粉", "5.0"}, {"砕砂", "40.0"}, {"6号砕石", "55.0"}});
        }
        d().KaisituKikaku[0].kaisituName = *c.k1 ? QStringLiteral("SBS") : QString();
        d().KaisituKikaku[1].kaisituName = *c.k2 ? QStringLiteral("SBR") : QString();
        d().ISinAsRyo.IKonnyuRitu1 = QString::fromLatin1(c.k1);
        d().ISinAsRyo.IKonnyuRitu2 = QString::fromLatin1(c.k2);
        TFormSitunai form;
        ScriptedResponder r;
        labMixShow(form, r, [&](TFormSitunai &f) {
            EXPECT_TRUE(f.NextReason->text().contains(QString::fromUtf8(c.said))) << f.NextReason->text().toStdString();
            EXPECT_FALSE(f.NextButton->isEnabled());
            for (int row = 1; row < f.Ad1->rowCount(); ++row)
                for (int col = 2; col <= 5; ++col)
                    EXPECT_TRUE(f.Ad1->cells(col, row).isEmpty() || f.Ad1->cells(col, row) == QStringLiteral("0.00"))
                        << col << "," << row << " " << f.Ad1->cells(col, row).toStdString();
            EXPECT_TRUE(f.Edit2->text().isEmpty());
            f.CloseButton->click();
        });
        EXPECT_TRUE(d().ISitunai.IAsfalt.Soto.isEmpty());
        EXPECT_TRUE(d().ISitunai.IGokei[1].isEmpty());
        EXPECT_TRUE(TSitunai::Table(d()).density.isEmpty());
    }
}

} // namespace
