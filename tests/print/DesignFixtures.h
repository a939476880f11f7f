#pragma once
#include <QString>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "MixReportsFixture.h"
#include "platform/Cp932.h"
#include "calc/marshall/MrsZuhyo.h"
#include "calc/marshall/TMrs.h"

// Mix designs as a laboratory finishes them, for printing whole: the two small mixes of MixReportsFixture.h
// grown into a new-material mix, a recycled mix with two recycled aggregates and a recycling additive (F/A set), a
// recycled mix with a modifier and a recycling additive, and a colour mix with a pigment. Each carries a Marshall
// series of five asphalt contents with three specimens each (computed as the Marshall window computes them), the
// residual stability tests of the laboratory and the plant mix, the result charts' table and its criteria.
namespace mixtest {

// One specimen: thickness (cm), density, dial reading, flow; the masses follow from a volume of about 505 cm³.
inline void setSpecimen(TIMrsData &b, int s, double thickness, double density, int dial, int flow)
{
    auto &v = b.IKyoSitaiData[s];
    const double volume = std::round(thickness * 80.7 * 10) / 10; // cross-section of a 101.6 mm specimen
    const double air = std::round(volume * density * 10) / 10;
    const double ssd = air + 1.8;
    v[0] = QString::number(thickness, 'f', 2);
    v[1] = QString::number(air, 'f', 1);
    v[2] = QString::number(ssd - volume, 'f', 1);
    v[3] = QString::number(ssd, 'f', 1);
    v[6] = QString::number(dial);
    v[8] = QString::number(flow);
}

// A block of three specimens at asphalt content `as` (inner %) whose densities lie around `density`.
inline void setBlock(TIMrsData &b, double as, double riron, double density, int dial, int flow)
{
    b.IAsRyo = QString::number(as, 'f', 1);
    b.IRironMitudo = QString::number(riron, 'f', 3);
    const double offsets[3] = {-0.004, 0.002, 0.003};
    const double thickness[3] = {6.28, 6.31, 6.34};
    for (int s = 0; s < 3; ++s)
        setSpecimen(b, s, thickness[s], density + offsets[s], dial + 6 * (s - 1), flow + (s - 1));
}

// The Marshall series at `contents` contents (1 to 9) from firstAs, the residual stability tests at setAs,
// computed; the chart table and its criteria from the mixture's specification.
inline void fillMarshall(TIPData &d, double firstAs, double setAs, double riron0, int contents = 5)
{
    auto &M = d.IMrs;
    M.IKongoNendo = QStringLiteral("180±20");
    M.ISimekatameNendo = QStringLiteral("300±30");
    M.IKongoOndo = QStringLiteral("163_158");
    M.ISimekatameOndo = QStringLiteral("145_140");
    M.ISikenOndo = QStringLiteral("60");
    M.IAsHijyu = QStringLiteral("1.030");
    M.IRikikei[0] = QStringLiteral("0.0245");
    M.IRikikei[1] = QStringLiteral("0.0251");
    M.ISimekatameKaisu = QStringLiteral("50");
    M.IKyoSitaiPrint = true;
    // Density peaks near the middle content, voids fall, stability peaks, flow rises.
    const double density[9] = {2.352, 2.368, 2.377, 2.379, 2.374, 2.366, 2.357, 2.346, 2.334};
    const int dial[9] = {352, 381, 398, 390, 366, 341, 318, 296, 275};
    const int flow[9] = {24, 27, 30, 34, 39, 44, 49, 55, 61};
    contents = std::clamp(contents, 1, 9);
    for (int i = 0; i < 9; ++i)
        M.IMrsData[i] = TIMrsData{};
    for (int i = 0; i < contents; ++i) {
        const double as = firstAs + 0.5 * i;
        const double riron = riron0 - 0.017 * i;
        setBlock(M.IMrsData[i], as, riron, density[i], dial[i], flow[i]);
        d.ISinAsRyo.ISaiAsUti[i] = QString::number(as, 'f', 1);
        d.IRironMax.IRironSaidai[i] = QString::number(riron, 'f', 3);
    }
    for (int i = contents; i < 9; ++i)
        d.ISinAsRyo.ISaiAsUti[i] = QString();
    const double setRiron = riron0 - 0.017 * (setAs - firstAs) / 0.5;
    setBlock(M.IMrsData[9], setAs, setRiron, 2.377, 396, 31);
    setBlock(M.IMrsData[10], setAs, setRiron, 2.375, 352, 33);
    setBlock(M.IMrsData[11], setAs, setRiron, 2.374, 388, 31);
    setBlock(M.IMrsData[12], setAs, setRiron, 2.372, 341, 34);
    TMrs mrs;
    mrs.AsMitu = 1.030;
    for (int i = 0; i <= 12; ++i) {
        mrs.Keisu = i >= 11 ? 0.0251 : 0.0245;
        mrs.Keisan(M.IMrsData[i], false);
        MrsSByF(M.IMrsData[i]);
    }
    auto residual = [](const TIMrsData &after, const TIMrsData &before) {
        return QString::number(after.IAnteidoHeikin.str().toDouble() / before.IAnteidoHeikin.str().toDouble() * 100,
                               'f', 1);
    };
    M.ISitunaiZanAntei = residual(M.IMrsData[10], M.IMrsData[9]);
    M.IPlantZanAntei = residual(M.IMrsData[12], M.IMrsData[11]);
    const char *criteria[7] = {"-", "3_6", "70_85", "4.90_", "20_40", "-", "75_"};
    for (int k = 0; k < 7; ++k)
        d.KonGouKikaku.Kikakuti2[k] = QString::fromLatin1(criteria[k]);
    d.KonGouKikaku.KikakuName = QStringLiteral("[2]密粒度アスコン(13)");
    MrsZuhyoSetMeasured(d);
    d.IMrsZuhyo.IAsHijyu = QStringLiteral("1.030");
    d.IMrsZuhyo.ICenter = QString::number(setAs, 'f', 1);
    d.IMrsZuhyo.IKyotsu[0] = QString::number(setAs - 0.3, 'f', 2);
    d.IMrsZuhyo.IKyotsu[1] = QString::number(setAs + 0.3, 'f', 2);
    d.IMokuhyoKugekiritu = QStringLiteral("4.0");
    d.ISitunai.IAsRyo = QString::number(setAs, 'f', 1); // the set content is the centre of the common range
}

// The company, plant and dates every design shares, and the report extras (hot bins, penetration chart).
inline void finishDesign(TIPData &d)
{
    d.Sakuseibi = QStringLiteral("2024/04/01");
    d.Plantmei = QStringLiteral("第1プラント");
    d.Plant.PlantName = QStringLiteral("第1プラント");
    d.RyudoName = QStringLiteral("[2]密粒度アスコン(13)");
    FillReportExtras(d);
    d.IHijyuHosei.IHosei = 0;
    auto &g = d.IHijyuHosei.IGrid1;
    for (int e = 1; e < 11 && !g[e][0].str().isEmpty(); ++e)
        if (g[e][2].str().isEmpty())
            g[e][2] = QStringLiteral("2.650");
}

// The recycled fixture fills the theoretical maximum density rows of three contents; the series has five.
inline void fillRecycledContents(TIPData &d)
{
    for (int i = 3; i < 5; ++i) {
        const double as = 4.5 + 0.5 * i;
        d.ISinAsRyo.ISinAsSoto[i] = QString::number(as - 1.6, 'f', 2);
        d.IRironMax.IHaigoritu[i][0] = QString::number(as - 2.1, 'f', 2);
        for (int g = 1; g < 11; ++g)
            d.IRironMax.IHaigoritu[i][g] = d.IRironMax.IHaigoritu[0][g];
    }
}

// New materials only: 6号, screenings, stone dust, straight asphalt.
inline std::unique_ptr<TIPData> realisticNewMix()
{
    auto d = newMaterialMix();
    d->KongoubutuName = QStringLiteral("新材密粒13");
    fillMarshall(*d, 4.5, 5.5, 2.471);
    finishDesign(*d);
    return d;
}

// One material: a single aggregate (6号砕石) taking the whole blend, and the asphalt.
inline std::unique_ptr<TIPData> oneMaterialMix()
{
    auto d = baseMix();
    d->KongoubutuName = QStringLiteral("単材13");
    d->PrintMei1 = QStringLiteral("単材アスコン(13)");
    d->SinkotuKikaku[1].SinkotuName = QString();
    d->SinkotuKikaku[1].PrintName = QString();
    d->IsikoKikaku[0].ISikoName = QString();
    d->IsikoKikaku[0].PrintName = QString();
    fill(d->IKotuhaigo.IGrid1[0], {QStringLiteral("6号砕石"), "100.0", "100", "92.0", "30.0", "5.0", "2.0", "1.5", "1.0", "0.8", "0.5"});
    const char *target[] = {"100", "92.0", "30.0", "5.0", "2.0", "1.5", "1.0", "0.8", "0.5"};
    for (int r = 0; r < 9; ++r)
        d->IKotuhaigo.IGrid2[1][r] = QString::fromLatin1(target[r]);
    d->ISetASKotuhaigo = d->IKotuhaigo;
    auto &h = d->IHijyuHosei.IGrid1;
    h[1][0] = QStringLiteral("6号砕石");
    h[1][1] = QStringLiteral("100.0");
    h[1][2] = QStringLiteral("2.650");
    h[1][4] = QStringLiteral("100.0");
    h[2][0] = QStringLiteral("合計");
    h[2][1] = QStringLiteral("100.0");
    h[2][4] = QStringLiteral("100.0");
    d->IRironMax.IZairyoName[0] = QStringLiteral("ストアス60-80");
    d->IRironMax.IZairyoName[1] = QStringLiteral("6号砕石");
    d->IRironMax.IKHaigorituInIsiko[0] = QStringLiteral("100.0");
    d->IRironMax.IKHaigorituNotIsiko[0] = QStringLiteral("100.0");
    for (int i = 0; i < 5; ++i) {
        const double as = 4.5 + 0.5 * i;
        d->IRironMax.IHaigoritu[i][0] = QString::number(as, 'f', 2);
        d->IRironMax.IHaigoritu[i][1] = QString::number(100 - as, 'f', 2);
    }
    auto &s = d->ISitunai;
    s.ISinkotu[0].Name = QStringLiteral("6号砕石");
    s.ISinkotu[0].Uti = QStringLiteral("94.50");
    s.IAsfalt = {QStringLiteral("ストアス60-80"), QString(), QStringLiteral("5.50")};
    s.IGokei[1] = QStringLiteral("100.00");
    setDensities(*d, {{"ストアス60-80", "1.030"}, {"6号砕石", "2.650"}});
    setSiteTables(*d,
                  {{"1", "100.0", "", "94.5", "945", "945"}, {"ストアス60-80", "", "", "5.5", "55", "1000"}},
                  {"100.0", "", "100.0", "1000", "1000"}, 0);
    fillMarshall(*d, 4.5, 5.5, 2.471);
    finishDesign(*d);
    return d;
}

// Recycled, two recycled aggregates (13-0 and 5-0) and a recycling additive; F/A set.
inline std::unique_ptr<TIPData> realisticRecycledMix()
{
    auto d = recycledMix();
    d->KongoubutuName = QStringLiteral("再生密粒13F");
    d->PrintMei1 = QStringLiteral("再生密粒度アスコン(13F)");
    d->SaikotuKikaku[1].SaikotuName = QStringLiteral("再生骨材5-0");
    d->SaikotuKikaku[1].PrintName = QStringLiteral("再生5-0");
    d->SaikotuData[1].Sikenti[0] = QStringLiteral("6.2");
    fill(d->IKotuhaigo.IGrid1[2], {QStringLiteral("再生骨材13-0"), "30.0", "100", "97.0", "75.0", "52.0", "40.0", "28.0", "18.0", "12.0", "7.0"});
    fill(d->IKotuhaigo.IGrid1[4], {QStringLiteral("再生骨材5-0"), "10.0", "", "", "100", "96.0", "70.0", "48.0", "30.0", "18.0", "10.5"});
    d->ISetASKotuhaigo = d->IKotuhaigo;
    d->IHijyuHosei.IGrid1[3][1] = QStringLiteral("30.0");
    d->IHijyuHosei.IGrid1[3][4] = QStringLiteral("30.0");
    d->IHijyuHosei.IGrid1[5][0] = QStringLiteral("再生骨材5-0");
    d->IHijyuHosei.IGrid1[5][1] = QStringLiteral("10.0");
    d->IHijyuHosei.IGrid1[5][4] = QStringLiteral("10.0");
    d->IHijyuHosei.IGrid1[6][0] = QStringLiteral("合計");
    d->IHijyuHosei.IGrid1[6][1] = QStringLiteral("100.0");
    const char *tmd[] = {"ストアス60-80", "石粉A", "6号砕石", "スクリーニングス", "再生骨材13-0", "再生骨材5-0", "再生用添加剤R"};
    for (int g = 0; g < 7; ++g)
        d->IRironMax.IZairyoName[g] = QString::fromUtf8(tmd[g]);
    d->IRironMax.IFbyA = QStringLiteral("1.20");
    for (int i = 0; i < 5; ++i) {
        d->IRironMax.IHaigoritu[i][4] = QStringLiteral("28.65");
        d->IRironMax.IHaigoritu[i][5] = QStringLiteral("9.55");
        d->IRironMax.IHaigoritu[i][6] = QStringLiteral("0.12");
        const char *k[] = {"4.369", "1.757", "10.811", "9.045", "11.694", "3.898", "0.122"};
        for (int r = 0; r < 7; ++r)
            d->IRironMax.IK[i][r] = QString::fromLatin1(k[r]);
        d->IRironMax.ISigmaK[i] = QStringLiteral("41.696");
    }
    auto &s = d->ISitunai;
    s.ISaikotu[0].Soto = QStringLiteral("28.50");
    s.ISaikotu[0].ChusyutuSoto = QStringLiteral("1.50");
    s.ISaikotu[0].Uti = QStringLiteral("27.14");
    s.ISaikotu[0].ChusyutuUti = QStringLiteral("1.43");
    s.ISaikotu[1] = {QStringLiteral("再生骨材5-0"), QStringLiteral("9.38"), QStringLiteral("0.62"), QStringLiteral("8.93"),
                     QStringLiteral("0.59")};
    s.IGokei[0] = QStringLiteral("105.00");
    s.IGokei[1] = QStringLiteral("100.00");
    setDensities(*d, {{"ストアス60-80", "1.030"}, {"石粉A", "2.720"}, {"6号砕石", "2.650"}, {"スクリーニングス", "2.640"},
                      {"再生骨材13-0", "2.450"}, {"再生骨材5-0", "2.430"}, {"再生用添加剤R", "0.980"}});
    fillMarshall(*d, 4.5, 5.3, 2.468);
    fillRecycledContents(*d);
    finishDesign(*d);
    return d;
}

// Recycled with a polymer modifier and a recycling additive.
inline std::unique_ptr<TIPData> realisticModifiedMix()
{
    auto d = recycledMix();
    d->KongoubutuName = QStringLiteral("再生改質密粒13");
    d->PrintMei1 = QStringLiteral("再生改質密粒度アスコン(13)");
    d->KaisituKikaku[0].kaisituName = QStringLiteral("改質剤SBS");
    d->KaisituKikaku[0].PrintName = QStringLiteral("改質剤");
    d->ISitunai.IKaisitu[0] = {QStringLiteral("改質剤SBS"), QStringLiteral("0.25"), QStringLiteral("0.24")};
    const char *tmd[] = {"ストアス60-80", "石粉A", "6号砕石", "スクリーニングス", "再生骨材13-0", "再生用添加剤R", "改質剤SBS"};
    for (int g = 0; g < 7; ++g)
        d->IRironMax.IZairyoName[g] = QString::fromUtf8(tmd[g]);
    for (int i = 0; i < 5; ++i) {
        d->IRironMax.IHaigoritu[i][6] = QStringLiteral("0.25");
        const char *k[] = {"4.320", "1.757", "10.811", "9.045", "15.592", "0.122", "0.250"};
        for (int r = 0; r < 7; ++r)
            d->IRironMax.IK[i][r] = QString::fromLatin1(k[r]);
        d->IRironMax.ISigmaK[i] = QStringLiteral("41.897");
    }
    setDensities(*d, {{"ストアス60-80", "1.030"}, {"石粉A", "2.720"}, {"6号砕石", "2.650"}, {"スクリーニングス", "2.640"},
                      {"再生骨材13-0", "2.450"}, {"再生用添加剤R", "0.980"}, {"改質剤SBS", "0.940"}});
    fillMarshall(*d, 4.5, 5.4, 2.465);
    fillRecycledContents(*d);
    finishDesign(*d);
    return d;
}

// A colour mix: new materials with a red pigment.
inline std::unique_ptr<TIPData> realisticColourMix()
{
    auto d = newMaterialMix();
    d->KongoubutuName = QStringLiteral("カラー密粒13");
    d->PrintMei1 = QStringLiteral("カラー密粒度アスコン(13)");
    d->GanryoKikaku[0].GanryoName = QStringLiteral("顔料R（ベンガラ）");
    d->GanryoKikaku[0].PrintName = QStringLiteral("顔料");
    d->ISitunai.IGanryo[0] = {QStringLiteral("顔料R（ベンガラ）"), QString(), QStringLiteral("5.00")};
    d->ISitunai.ISinkotu[1].Uti = QStringLiteral("47.92");
    const char *tmd[] = {"ストアス60-80", "石粉A", "6号砕石", "スクリーニングス", "顔料R（ベンガラ）"};
    for (int g = 0; g < 5; ++g)
        d->IRironMax.IZairyoName[g] = QString::fromUtf8(tmd[g]);
    for (int i = 0; i < 5; ++i)
        d->IRironMax.IHaigoritu[i][4] = QStringLiteral("5.00");
    setDensities(*d, {{"ストアス60-80", "1.030"}, {"石粉A", "2.720"}, {"6号砕石", "2.650"}, {"スクリーニングス", "2.640"},
                      {"顔料R（ベンガラ）", "4.950"}});
    fillMarshall(*d, 5.0, 6.0, 2.512);
    finishDesign(*d);
    return d;
}

// The most materials a design holds: the modified mix grown by a second modifier and the three additive materials,
// so that the lab mix table has its ten material columns (asphalt aside) and every material list its longest run.
inline std::unique_ptr<TIPData> largestMix()
{
    auto d = realisticModifiedMix();
    d->KongoubutuName = QStringLiteral("再生改質密粒13最大");
    d->KaisituKikaku[1].kaisituName = QStringLiteral("改質剤PMB");
    d->KaisituKikaku[1].PrintName = QStringLiteral("改質剤２");
    d->ISitunai.IKaisitu[1] = {QStringLiteral("改質剤PMB"), QStringLiteral("0.15"), QStringLiteral("0.14")};
    const char *additives[3][2] = {{"植物繊維F", "繊維"}, {"はく離防止剤K", "防止剤"}, {"中温化剤W", "中温化剤"}};
    for (int a = 0; a < 3; ++a) {
        d->TenkaZairyouKikaku[a].ZairyoName = QString::fromUtf8(additives[a][0]);
        d->TenkaZairyouKikaku[a].PrintName = QString::fromUtf8(additives[a][1]);
        d->ISitunai.ITenzai[a] = {QString::fromUtf8(additives[a][0]), QStringLiteral("0.30"), QStringLiteral("0.29")};
    }
    const char *more[] = {"改質剤PMB", "植物繊維F", "はく離防止剤K", "中温化剤W"};
    for (int g = 0; g < 4; ++g)
        d->IRironMax.IZairyoName[7 + g] = QString::fromUtf8(more[g]);
    for (int i = 0; i < 5; ++i) {
        d->IRironMax.IHaigoritu[i][7] = QStringLiteral("0.15");
        for (int g = 8; g < 11; ++g)
            d->IRironMax.IHaigoritu[i][g] = QStringLiteral("0.30");
    }
    setDensities(*d, {{"ストアス60-80", "1.030"}, {"石粉A", "2.720"}, {"6号砕石", "2.650"}, {"スクリーニングス", "2.640"},
                      {"再生骨材13-0", "2.450"}, {"再生用添加剤R", "0.980"}, {"改質剤SBS", "0.940"},
                      {"改質剤PMB", "0.950"}, {"植物繊維F", "1.200"}, {"はく離防止剤K", "1.010"},
                      {"中温化剤W", "0.960"}});
    return d;
}

// Every kind of other material at once, beside two recycled aggregates: two modifiers, the recycling additive, two
// stone dusts, three pigments and three additive materials (the largest mix grown by the second recycled aggregate,
// stone dust and the pigments), with a final site mix of fourteen entries - six hot bins, both recycled
// aggregates, both stone dusts, both modifiers, the recycling additive and the new asphalt - for a batch of
// 1500 kg. The site mix's columns add up to its totals: 100.00 % in each ratio row, 1500.00 kg weighed.
inline std::unique_ptr<TIPData> everyMaterialMix()
{
    auto d = largestMix();
    d->KongoubutuName = QStringLiteral("再生改質全材料");
    d->SaikotuKikaku[1].SaikotuName = QStringLiteral("再生骨材5-0");
    d->SaikotuKikaku[1].PrintName = QStringLiteral("再生5-0");
    d->IsikoKikaku[1].ISikoName = QStringLiteral("石粉B");
    d->IsikoKikaku[1].PrintName = QStringLiteral("石粉B");
    const char *pigments[3][2] = {{"顔料R（ベンガラ）", "顔料赤"}, {"顔料Y", "顔料黄"}, {"顔料G", "顔料緑"}};
    for (int g = 0; g < 3; ++g) {
        d->GanryoKikaku[g].GanryoName = QString::fromUtf8(pigments[g][0]);
        d->GanryoKikaku[g].PrintName = QString::fromUtf8(pigments[g][1]);
    }
    d->Plant.Batch = QStringLiteral("1500");
    struct Entry {
        const char *name, *a, *zen, *mass;
    };
    const Entry entries[] = {
        {"1番", "12.00", "11.34", "170.10"},         {"2番", "14.00", "13.23", "198.45"},
        {"3番", "16.00", "15.12", "226.80"},         {"4番", "10.00", "9.45", "141.75"},
        {"5番", "8.00", "7.56", "113.40"},           {"6番", "6.00", "5.67", "85.05"},
        {"再生骨材13-0", "20.00", "18.90", "283.50"}, {"再生骨材5-0", "8.00", "7.56", "113.40"},
        {"石粉A", "4.00", "3.78", "56.70"},          {"石粉B", "2.00", "1.89", "28.35"},
        {"改質剤SBS", "", "0.30", "4.50"},           {"改質剤PMB", "", "0.20", "3.00"},
        {"再生用添加剤R", "", "0.10", "1.50"},       {"新アスファルト", "", "4.90", "73.50"},
    };
    auto &G = d->IGenbaHaigoSiken;
    auto &T = d->IGenbaHaigoHyo[1];
    double cumulative = 0;
    for (size_t e = 0; e < std::size(entries); ++e) {
        const Entry &x = entries[e];
        cumulative += QString::fromLatin1(x.mass).toDouble();
        const QString recorded = QString::number(cumulative, 'f', 2);
        G.BinName[e] = QString::fromUtf8(x.name);
        G.KotuzaiA[e] = QString::fromLatin1(x.a);
        G.KotuzaiB[e] = QString::fromLatin1(x.a);
        G.Zenhaigo[e] = QString::fromLatin1(x.zen);
        G.Keijuryo[e] = QString::fromLatin1(x.mass);
        G.Kijuryo[e] = recorded;
        T.IRow[e].IName = QString::fromUtf8(x.name) == QStringLiteral("新アスファルト") ? d->AsKikaku.AsfaltName.str()
                                                                                       : QString::fromUtf8(x.name);
        T.IRow[e].IHaigoA = QString::fromLatin1(x.a);
        T.IRow[e].IHaigoB = QString::fromLatin1(x.a);
        T.IRow[e].IKongoHaigo = QString::fromLatin1(x.zen);
        T.IRow[e].IKeijuryo = QString::fromLatin1(x.mass);
        T.IRow[e].IKijuryo = recorded;
    }
    for (size_t e = std::size(entries); e < 19; ++e)
        T.IRow[e] = {};
    const char *totals[5] = {"100.00", "100.00", "100.00", "1500.00", "1500.00"};
    for (int k = 0; k < 5; ++k)
        T.IHyoGokei[k] = QString::fromLatin1(totals[k]);
    return d;
}

// Text of `bytes` CP932 bytes: `head` followed by full-width digits (two bytes each), as long as a field of that
// size holds.
inline QString atFieldLength(const QString &head, int bytes)
{
    static const QString digits = QStringLiteral("１２３４５６７８９０");
    QString s = head;
    for (int i = 0; platform::cp932::encode(s + digits[i % 10]).size() <= bytes; ++i)
        s += digits[i % 10];
    return s;
}

// Every name the sheets print at its field's length: the mix's names, the plant's, and the print name of every
// material the design holds (the names the sheets match materials by stay as they are).
inline void namesAtFieldLength(TIPData &d)
{
    d.KongoubutuName = atFieldLength(d.KongoubutuName.str(), 128);
    d.PrintMei1 = atFieldLength(d.PrintMei1.str().isEmpty() ? QStringLiteral("密粒度") : d.PrintMei1.str(), 128);
    d.PrintMei2 = atFieldLength(QStringLiteral("（改質）"), 128);
    d.Plantmei = atFieldLength(d.Plantmei.str(), 64);
    d.Plant.PlantName = atFieldLength(d.Plant.PlantName.str(), 32); // the plant register's field
    const auto longer = [](auto &field) {
        if (!field.PrintName.isEmpty())
            field.PrintName = atFieldLength(field.PrintName.str(), 32);
    };
    longer(d.AsKikaku);
    longer(d.SaiseiTenkaKikaku);
    for (auto &k : d.IsikoKikaku)
        longer(k);
    for (auto &k : d.KaisituKikaku)
        longer(k);
    for (auto &k : d.TenkaZairyouKikaku)
        longer(k);
    for (auto &k : d.SaikotuKikaku)
        longer(k);
    for (auto &k : d.SinkotuKikaku)
        longer(k);
    for (auto &k : d.GanryoKikaku)
        longer(k);
}

// The blend figures as a laboratory stores them with `decimals` decimals (0 to 3): the aggregate blend, the
// density correction, the mix table of the theoretical maximum density and the asphalt amounts.
inline void storedWithDecimals(TIPData &d, int decimals)
{
    const auto redo = [decimals](auto &field) {
        bool number = false;
        const double v = field.str().toDouble(&number);
        if (number)
            field = QString::number(v, 'f', decimals);
    };
    for (auto *grid : {&d.IKotuhaigo, &d.ISetASKotuhaigo})
        for (auto &material : grid->IGrid1)
            if (!material[0].isEmpty())
                redo(material[1]);
    for (auto &row : d.IHijyuHosei.IGrid1)
        for (int c : {1, 4})
            redo(row[c]);
    for (auto &v : d.IRironMax.IKHaigorituInIsiko)
        redo(v);
    for (auto &v : d.IRironMax.IKHaigorituNotIsiko)
        redo(v);
    for (auto &kind : d.IRironMax.IHaigoritu)
        for (auto &v : kind)
            redo(v);
    for (auto *a : {d.ISinAsRyo.ISinAsSoto, d.ISinAsRyo.IKaiSoto1, d.ISinAsRyo.IKaiSoto2})
        for (int i = 0; i < 9; ++i)
            redo(a[i]);
    redo(d.ISinAsRyo.ISaitenSoto);
}

// The indoor mix table of the summary sheet as the main window fills it from the materials of the design, in its
// order: the asphalt amounts (再アス量, 新アス量, 旧アス量 for a recycled mix), the modifiers, the recycling additive,
// the new and recycled aggregates, stone dusts, pigments and additive materials, as many as its fifteen rows hold.
// Each row carries its own figures (aggregates their blend ratio), so that two drawn in one place never read as one.
inline void fillIndoorMix(TIPData &d)
{
    const bool recycled = !d.SaikotuKikaku[0].SaikotuName.isEmpty() || !d.SaikotuKikaku[1].SaikotuName.isEmpty();
    struct Row {
        QString name;
        bool aggregate;
    };
    std::vector<Row> rows;
    const auto add = [&rows](const QString &name, bool aggregate) {
        if (!name.isEmpty())
            rows.push_back({name, aggregate});
    };
    if (recycled)
        add(QStringLiteral("再アス量"), false);
    if (!d.AsKikaku.AsfaltName.isEmpty())
        add(QStringLiteral("新アス量"), false);
    if (recycled)
        add(QStringLiteral("旧アス量"), false);
    for (const auto &k : d.KaisituKikaku)
        add(k.kaisituName.str(), false);
    add(d.SaiseiTenkaKikaku.TenkaName.str(), false);
    for (const auto &k : d.SinkotuKikaku)
        add(k.SinkotuName.str(), true);
    for (const auto &k : d.SaikotuKikaku)
        add(k.SaikotuName.str(), true);
    for (const auto &k : d.IsikoKikaku)
        add(k.ISikoName.str(), true);
    for (const auto &k : d.GanryoKikaku)
        add(k.GanryoName.str(), true);
    for (const auto &k : d.TenkaZairyouKikaku)
        add(k.ZairyoName.str(), false);
    auto &t = d.ISitunaihaigo;
    for (int i = 0; i < 15; ++i) {
        t.ZairyoName[i].clear();
        t.Kotuzaihi[i].clear();
        t.Zenhaigo[i].clear();
    }
    for (size_t i = 0; i < rows.size() && i < 15; ++i) {
        const int r = int(i);
        t.ZairyoName[r] = rows[i].name;
        if (rows[i].aggregate) {
            t.Kotuzaihi[r] = QString::number(4.7 + 3.1 * r, 'f', 1);
            t.Zenhaigo[r] = QString::number((4.7 + 3.1 * r) * 0.95, 'f', 1);
        } else {
            t.Zenhaigo[r] = QString::number(0.3 + 0.55 * r, 'f', 2);
        }
    }
}

// A gradation specification: the series positions (0 = 106.0 mm … 17 = 75 μm) it lists and their bands.
using SieveBand = std::vector<std::pair<int, const char *>>;

// The bands the whole-document tests print, from 6 to 10 sieves (the designs above list the 9 sieves 19.0 … 75 μm).
inline const SieveBand kPorousBand6 = {{7, "100"}, {8, "90_100"}, {10, "11_35"}, {11, "10_20"}, {13, "5_15"},
                                       {17, "3_7"}};
inline const SieveBand kGapBand7 = {{7, "100"}, {8, "95_100"}, {10, "52_72"}, {11, "40_60"}, {13, "25_45"},
                                    {16, "8_20"},  {17, "4_10"}};
inline const SieveBand kDenseBand8 = {{7, "100"},   {8, "95_100"}, {10, "55_70"}, {11, "35_50"},
                                      {13, "18_30"}, {15, "10_21"}, {16, "6_16"},  {17, "4_8"}};
inline const SieveBand kDenseBand10 = {{7, "100"},   {8, "95_100"}, {9, "75_90"},  {10, "45_65"}, {11, "35_50"},
                                       {12, "25_40"}, {13, "18_30"}, {15, "10_21"}, {16, "6_16"},  {17, "4_8"}};

// Gives the design the gradation specification `band`: every gradation the record keeps by listed sieve (the
// materials' passing, the target, the hot bins, the combined and the extracted gradation) is read again at the
// new sieves, a sieve the design did not list taking the value between its neighbours on the logarithmic sieve
// axis (a coarser one the coarsest value, a finer one the finest).
inline void setBand(TIPData &d, const SieveBand &band)
{
    static const double sizes[18] = {106.0, 75.0, 63.0, 53.0, 37.5, 31.5, 26.5, 19.0, 13.2,
                                     9.5,   4.75, 2.36, 1.18, 0.6,  0.425, 0.3, 0.15, 0.075};
    std::vector<int> before;
    for (int i = 0; i < 18; ++i)
        if (!d.MainRyudo.kikakuti[i].isEmpty())
            before.push_back(i);
    const auto readAgain = [&](auto *values, int count) {
        std::vector<QString> old;
        for (size_t r = 0; r < before.size() && int(r) < count; ++r)
            old.push_back(values[r].str());
        const auto at = [&](int sieve) {
            const auto coarser = std::find_if(before.rbegin(), before.rend(), [&](int b) { return b <= sieve; });
            const auto finer = std::find_if(before.begin(), before.end(), [&](int b) { return b >= sieve; });
            if (coarser == before.rend())
                return old.front();
            if (finer == before.end())
                return old.back();
            const QString &a = old[size_t(before.rend() - coarser - 1)], &b = old[size_t(finer - before.begin())];
            bool aNumber = false, bNumber = false;
            const double va = a.toDouble(&aNumber), vb = b.toDouble(&bNumber);
            if (*coarser == *finer || !aNumber || !bNumber)
                return *coarser == sieve ? a : b;
            const double t = std::log(sizes[sieve] / sizes[*finer]) / std::log(sizes[*coarser] / sizes[*finer]);
            return QString::number(vb + (va - vb) * t, 'f', 1);
        };
        for (int r = 0; r < count; ++r)
            values[r] = size_t(r) < band.size() ? at(band[size_t(r)].first) : QString();
    };
    for (auto *grid : {&d.IKotuhaigo, &d.ISetASKotuhaigo}) {
        for (auto &material : grid->IGrid1)
            if (!material[0].isEmpty())
                readAgain(material + 2, 19);
        readAgain(grid->IGrid2[0], 19);
        readAgain(grid->IGrid2[1], 19);
    }
    for (auto &bin : d.IGenbaHaigo.IBin)
        if (!bin.IBinName.isEmpty()) {
            readAgain(bin.IRyudo, 18);
            readAgain(bin.IAXB, 18);
        }
    readAgain(d.IGenbaHaigo.IMokuhyo, 18);
    readAgain(d.IGenbaHaigo.IGosei, 18);
    readAgain(d.ISikenNeriChuSyutu.IChukotuRyudo, 19);
    for (auto &k : d.MainRyudo.kikakuti)
        k = QString();
    for (const auto &[sieve, range] : band)
        d.MainRyudo.kikakuti[sieve] = QString::fromLatin1(range);
}

// The design's series taken to `contents` asphalt contents (1 to 9), each 0.5 % above the one before: the Marshall
// series computed again, and the rows of the theoretical maximum density and the asphalt amounts that the tables
// print per content continued from the last one filled (the new asphalt following the content), or cleared.
inline void setContents(TIPData &d, int contents)
{
    contents = std::clamp(contents, 1, 9);
    int filled = 0;
    while (filled < 9 && !d.ISinAsRyo.ISaiAsUti[filled].isEmpty())
        ++filled;
    const double firstAs = d.ISinAsRyo.ISaiAsUti[0].str().toDouble();
    const double riron0 = d.IRironMax.IRironSaidai[0].str().toDouble();
    fillMarshall(d, firstAs, d.ISitunai.IAsRyo.str().toDouble(), riron0, contents);
    const auto step = [](auto &to, const auto &from, double by) {
        bool number = false;
        const double v = from.str().toDouble(&number);
        to = number ? QString::number(v + by, 'f', 2) : from.str();
    };
    for (int i = filled; i < contents; ++i) {
        const int last = std::max(0, filled - 1);
        const double by = 0.5 * (i - last);
        for (int g = 0; g < 11; ++g)
            d.IRironMax.IHaigoritu[i][g] = d.IRironMax.IHaigoritu[last][g];
        step(d.IRironMax.IHaigoritu[i][0], d.IRironMax.IHaigoritu[last][0], by);
        for (int r = 0; r < 11; ++r)
            d.IRironMax.IK[i][r] = d.IRironMax.IK[last][r];
        d.IRironMax.ISigmaK[i] = d.IRironMax.ISigmaK[last];
        step(d.ISinAsRyo.ISinAsSoto[i], d.ISinAsRyo.ISinAsSoto[last], by);
        d.ISinAsRyo.IKaiSoto1[i] = d.ISinAsRyo.IKaiSoto1[last];
        d.ISinAsRyo.IKaiSoto2[i] = d.ISinAsRyo.IKaiSoto2[last];
    }
    for (int i = contents; i < 9; ++i) {
        for (auto &v : d.IRironMax.IHaigoritu[i])
            v = QString();
        for (auto &v : d.IRironMax.IK[i])
            v = QString();
        d.IRironMax.ISigmaK[i] = QString();
        d.IRironMax.IRironSaidai[i] = QString();
        d.ISinAsRyo.ISinAsSoto[i] = QString();
        d.ISinAsRyo.IKaiSoto1[i] = QString();
        d.ISinAsRyo.IKaiSoto2[i] = QString();
    }
}

// Every sieve of the series but the pan in the 粒度規格: the most rows the gradation tables take.
inline const SieveBand kAllSieves18 = {{0, "100"},    {1, "100"},    {2, "100"},    {3, "100"},   {4, "100"},
                                       {5, "100"},    {6, "100"},    {7, "95_100"}, {8, "75_90"}, {9, "60_80"},
                                       {10, "40_60"}, {11, "30_45"}, {12, "20_35"}, {13, "15_28"}, {14, "12_24"},
                                       {15, "10_20"}, {16, "6_14"},  {17, "4_8"}};

// The largest design the record holds: every material slot the lab mix table shows (ten material columns), the
// given number of asphalt contents, all eighteen sieves, every printed name at its field's length, the quality and
// wheel tracking tests and the wide Marshall table with the specimens' measurements.
inline std::unique_ptr<TIPData> largestRecord(int contents)
{
    auto d = largestMix();
    setBand(*d, kAllSieves18);
    namesAtFieldLength(*d);
    setContents(*d, contents);
    fillIndoorMix(*d);
    d->IHinsituSeinouSikenCheck = true;
    d->IWheelTrackingSikenCheck = true;
    d->IWheelTracking_Kikaku = QStringLiteral("3000");
    d->IWheelTracking_DoutekiAnteido = QStringLiteral("5200");
    d->IMrs.IKyoSitaiPrint = true;
    d->ISByFPrev = true;
    return d;
}

} // namespace mixtest
