/*
 * Fills a mix record with fixed sample data in one pass, from the materials through the indoor
 * mix, hot bins and Marshall values to the site mix and the quality tests. It starts from the
 * record emptyRecord() gives, so a slot not assigned here keeps what that function left in it. The
 * sections are joined by plain text and plain numbers: the mix tables repeat the material names,
 * and the gradings follow the order of the sieve bands. A changed name, percentage or sieve
 * therefore has to be changed in the other sections that repeat it.
 */
#pragma once
#include <memory>

#include "SummaryTestSupport.h"

// A fully filled recycled mix design as the main window hands it to the print: asphalt with 規格 after
// mixing, a modifier, the recycling additive, a stone dust, a pigment, three new and two recycled aggregates, the
// indoor mix, gradations, hot bins, Marshall properties, the final site mix and three quality tests.
namespace summarytest {

// The caller owns the record and may alter it before printing. Limits are text with an underscore
// between the lower and upper bound, and a missing side is open: the value 68 lies in "60_80",
// 99.8 meets "99.0_" and 0.02 meets "_0.6".
inline std::unique_ptr<TIPData> filledRecord()
{
    auto d = emptyRecord();
    TIPData &D = *d;
    D.KongoubutuName = QStringLiteral("再生密粒度13");
    D.PrintMei1 = QStringLiteral("再生密粒度アスコン");
    D.PrintMei2 = QStringLiteral("(13)");
    D.Sakuseibi = QStringLiteral("2020/04/01");
    D.IMrs.ISimekatameKaisu = QStringLiteral("50");

    D.AsKikaku.AsfaltName = QStringLiteral("StAs60");
    D.AsKikaku.PrintName = QStringLiteral("ｽﾄﾚｰﾄ60/80");
    D.AsKikaku.Nonyusya = QStringLiteral("東西石油");
    const char16_t *asSpec[14] = {u"60_80", u"44.0_52.0", u"100_", u"110_", u"_0.6", u"", u"99.0_",
                                  u"260_", u"1.000_", u"", u"", u"", u"", u""};
    // Read slot by slot against asSpec. The two lists differ on purpose in which slots are blank:
    // slot 3 has a limit but no value, slots 9, 10 and 13 have values but no limit, and "100+" is
    // a value that is not a plain number.
    const char16_t *asVal[14] = {u"68", u"47.5", u"100+", u"", u"0.02", u"", u"99.8", u"344", u"1.035", u"158",
                                 u"145", u"", u"", u"65"};
    for (int i = 0; i < 14; ++i) {
        D.AsKikaku.Kikakuti[0][i] = QString::fromUtf16(asSpec[i]);
        D.AsData.Sikenti[0][i] = QString::fromUtf16(asVal[i]);
    }
    D.AsKikaku.Kikakuti[1][0] = QStringLiteral("40_60");
    D.AsData.Sikenti[1][0] = QStringLiteral("52");
    D.ISinnyudoKikaku = QStringLiteral("20_");
    D.ISikenNeriChuSyutu.IKaisyuAsSinnyu = QStringLiteral("31");

    // The name and the print name differ here, and the indoor mix rows further down use the name
    // ("SBS", "AgentA"), so renaming a material means renaming its row too.
    D.KaisituKikaku[0].kaisituName = QStringLiteral("SBS");
    D.KaisituKikaku[0].PrintName = QStringLiteral("SBS改質剤");
    D.KaisituKikaku[0].Nonyusya = QStringLiteral("北化学");
    D.KaisituKikaku[0].Kikakuti[0] = QStringLiteral("95_");
    D.KaiSituData[0].Sikenti[0] = QStringLiteral("98.5");
    D.SaiseiTenkaKikaku.TenkaName = QStringLiteral("AgentA");
    D.SaiseiTenkaKikaku.PrintName = QStringLiteral("再生剤A");
    D.SaiseiTenkaKikaku.Nonyusya = QStringLiteral("南油化");
    D.SaiseiTenkaKikaku.Kikakuti[0] = QStringLiteral("0.90_");
    D.SaiseiTenkaKikaku.Kikakuti[2] = QStringLiteral("230_");
    D.SaiseiTenkaData.Sikenti[0] = QStringLiteral("0.95");
    D.SaiseiTenkaData.Sikenti[2] = QStringLiteral("250");
    D.ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("0.5");
    D.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
    D.IsikoKikaku[0].PrintName = QStringLiteral("石灰石粉");
    D.IsikoKikaku[0].Nonyusya = QStringLiteral("石灰工業");
    D.IsikoKikaku[0].Kikakuti[1] = QStringLiteral("_1.0");
    D.IsikoKikaku[0].Ryudo[13] = QStringLiteral("100");
    D.IsikoKikaku[0].Ryudo[17] = QStringLiteral("70_100");
    D.ISikoData[0].Sikenti[0] = QStringLiteral("2.710");
    D.ISikoData[0].Sikenti[1] = QStringLiteral("0.2");
    D.ISikoData[0].Ryudo[13] = QStringLiteral("100");
    D.ISikoData[0].Ryudo[15] = QStringLiteral("99.5");
    D.ISikoData[0].Ryudo[16] = QStringLiteral("95.0");
    D.ISikoData[0].Ryudo[17] = QStringLiteral("82.3");
    D.GanryoKikaku[0].GanryoName = QStringLiteral("赤");
    D.GanryoKikaku[0].PrintName = QStringLiteral("ベンガラ");
    D.GanryoKikaku[0].kikakuti[2] = QStringLiteral("6_8");
    D.GanryoData[0].Sikenti[2] = QStringLiteral("7.1");

    // Sieves 19.0 (8th) to 0.075 (18th) carry the 粒度規格.
    const char16_t *band[19] = {u"", u"", u"", u"", u"", u"", u"", u"100", u"95_100", u"", u"55_70", u"35_50",
                                u"", u"18_30", u"", u"10_21", u"6_16", u"4_8", u""};
    // Index 7 is the 8th sieve and index 17 the 18th. Eight of the entries hold a band, and the
    // eight-value gradings below follow those entries in order, skipping the blank ones.
    for (int i = 0; i < 19; ++i)
        D.MainRyudo.kikakuti[i] = QString::fromUtf16(band[i]);

    // The slots are not contiguous: the sand with kubun 1 goes to slot 0, the crushed stones with
    // kubun 0 to slots 3 and 4.
    const struct {
        int slot, kubun;
        const char16_t *name, *print, *santi, *nonyu;
    } agg[] = {{0, 1, u"細砂", u"細砂", u"木曽川", u"砂利商事"},
               {3, 0, u"6号砕石", u"6号砕石", u"青梅", u"砕石工業"},
               {4, 0, u"7号砕石", u"7号砕石", u"青梅", u"砕石工業"}};
    for (const auto &a : agg) {
        auto &k = D.SinkotuKikaku[a.slot];
        k.SinkotuName = QString::fromUtf16(a.name);
        k.PrintName = QString::fromUtf16(a.print);
        k.Santi = QString::fromUtf16(a.santi);
        k.Nonyusya = QString::fromUtf16(a.nonyu);
        k.kubun = a.kubun;
        auto &t = D.SinkotuData[a.slot];
        t.Sikenti[0] = QStringLiteral("2.680");
        t.Sikenti[1] = QStringLiteral("2.650");
        t.Sikenti[3] = QStringLiteral("1.20");
        // Falls by 9 for each sieve: 100 at index 7, 91 at index 8 and 10 at index 17, so no value
        // goes below zero.
        for (int i = 7; i < 18; ++i)
            t.Ryudo[i] = i == 7 ? QStringLiteral("100") : QString::number(100 - (i - 7) * 9);
    }
    D.KonGouKikaku.KikakuName = QStringLiteral("密粒度");
    D.KonGouKikaku.Kikakuti1[0][0] = QStringLiteral("2.45_");
    D.KonGouKikaku.Kikakuti1[1][0] = QStringLiteral("2.45_");
    D.KonGouKikaku.Kikakuti1[1][3] = QStringLiteral("_3.0");
    D.KonGouKikaku.Kikakuti1[1][4] = QStringLiteral("_12");
    D.KonGouKikaku.Kikakuti1[1][5] = QStringLiteral("_30");

    for (int n = 0; n < 2; ++n) {
        auto &r = D.SaikotuKikaku[n];
        r.SaikotuName = n == 0 ? QStringLiteral("R13") : QStringLiteral("R5");
        r.PrintName = n == 0 ? QStringLiteral("再生13-0") : QStringLiteral("再生5-0");
        r.Santi = QStringLiteral("自社");
        r.Nonyusya = QStringLiteral("自社");
        D.SaikotuData[n].Sikenti[0] = QStringLiteral("4.85");
        D.SaikotuData[n].Sikenti[1] = QStringLiteral("22");
        D.SaikotuData[n].Sikenti[2] = QStringLiteral("2.450");
        D.SaikotuData[n].Sikenti[3] = QStringLiteral("3.2");
        for (int i = 7; i < 18; ++i)
            D.SaikotuData[n].Ryudo[i] = QString::number(100 - (i - 7) * 8);
    }
    // One set of limits serves both recycled aggregates, and it sits two slots above the values it
    // suits: 4.85 in slot 0 meets "3.8_" in slot 2, 22 in slot 1 meets "20_" in slot 3, and 3.2 in
    // slot 3 meets "_5" in slot 5.
    D.SaikotuKikaku2.Kikakuti[2] = QStringLiteral("3.8_");
    D.SaikotuKikaku2.Kikakuti[3] = QStringLiteral("20_");
    D.SaikotuKikaku2.Kikakuti[5] = QStringLiteral("_5");

    // Blend grid and indoor mix.
    const struct {
        const char16_t *name, *kotu, *zen;
    } rows[] = {{u"新アス量", u"", u"3.2"}, {u"SBS", u"", u"0.3"},    {u"AgentA", u"", u"0.1"},
                {u"旧アス量", u"", u"1.9"}, {u"石粉", u"4.0", u"3.8"},  {u"細砂", u"10.0", u"9.5"},
                {u"6号砕石", u"25.0", u"23.7"}, {u"7号砕石", u"21.0", u"19.9"}, {u"R13", u"30.0", u"28.4"},
                {u"R5", u"10.0", u"9.5"}};
    // The row number is the position in all three lists, so name and shares stay together. Asphalt
    // and additive rows leave the aggregate share blank; the other shares add up to 100: 4 + 10 +
    // 25 + 21 + 30 + 10.
    int i = 0;
    for (const auto &r : rows) {
        D.ISitunaihaigo.ZairyoName[i] = QString::fromUtf16(r.name);
        D.ISitunaihaigo.Kotuzaihi[i] = QString::fromUtf16(r.kotu);
        D.ISitunaihaigo.Zenhaigo[i] = QString::fromUtf16(r.zen);
        ++i;
    }
    // Repeats the recycled shares of the indoor mix rows, 30.0 and 10.0.
    D.IKotuhaigo.IGrid1[0][0] = QStringLiteral("R13");
    D.IKotuhaigo.IGrid1[0][1] = QStringLiteral("30.0");
    D.IKotuhaigo.IGrid1[1][0] = QStringLiteral("R5");
    D.IKotuhaigo.IGrid1[1][1] = QStringLiteral("10.0");
    // These shares differ from the indoor mix (22.0 against 21.0, 4.5 against 4.0), so output that
    // takes one source for the other shows a different number.
    D.ISetASKotuhaigo.IGrid1[0][0] = QStringLiteral("7号砕石");
    D.ISetASKotuhaigo.IGrid1[0][1] = QStringLiteral("22.0");
    D.ISetASKotuhaigo.IGrid1[1][0] = QStringLiteral("石粉");
    D.ISetASKotuhaigo.IGrid1[1][1] = QStringLiteral("4.5");
    D.IHijyuHosei.IHosei = 1;
    // One value for each filled band of the 粒度規格, in order, and each lies inside it: 97.2 in
    // 95_100, 63.5 in 55_70, down to 5.9 in 4_8. The same figures go to four gradings, so a test
    // that must tell those apart has to change one first.
    const char16_t *gosei[8] = {u"100.0", u"97.2", u"63.5", u"41.2", u"24.0", u"15.3", u"10.1", u"5.9"};
    for (int k = 0; k < 8; ++k) {
        D.IGoseiryudo.Situnai[k] = QString::fromUtf16(gosei[k]);
        D.IGoseiryudo.Plant[k] = QString::fromUtf16(gosei[k]);
        D.ISetASKotuhaigo.IGrid2[0][k] = QString::fromUtf16(gosei[k]);
        D.IChuSyutuRyudo.Ryudo[k] = QString::fromUtf16(gosei[k]);
    }
    D.IChuSyutuRyudo.AsRyo = QStringLiteral("5.45");
    const char16_t *bins[4] = {u"1番", u"2番", u"3番", u"4番"};
    // Bin b loses 3(b + 1) per sieve, which gives each bin its own curve from a common 100: at the
    // last sieve the first bin is at 79 and the fourth at 16.
    for (int b = 0; b < 4; ++b) {
        D.Plant.BinName[0][b] = QString::fromUtf16(bins[b]);
        D.IHotBinRyudo.BinName[b] = QString::fromUtf16(bins[b]);
        for (int k = 0; k < 8; ++k)
            D.IHotBinRyudo.Ryudo[b][k] = QString::number(100 - k * (b + 1) * 3) + QStringLiteral(".0");
    }

    const char16_t *mrsSpec[11] = {u"", u"", u"", u"", u"3_6", u"", u"70_85", u"4.90_", u"20_40", u"", u"75_"};
    // Slots match mrsSpec: 4.0 lies in 3_6, 76.3 in 70_85 and 28 in 20_40. Indoor and plant get
    // equal values.
    const char16_t *mrsIn[11] = {u"5.4", u"2.386", u"2.485", u"12.9", u"4.0", u"16.9", u"76.3", u"9.85", u"28",
                                 u"0.35", u"88.2"};
    for (int k = 0; k < 11; ++k) {
        D.IMrsseijo.Kikakuti[k] = QString::fromUtf16(mrsSpec[k]);
        D.IMrsseijo.Situnai[k] = QString::fromUtf16(mrsIn[k]);
        D.IMrsseijo.Plant[k] = QString::fromUtf16(mrsIn[k]);
    }

    const char16_t *site[7] = {u"1番", u"2番", u"3番", u"4番", u"石粉", u"R13", u"新アスファルト"};
    // Every column gets the same figures, whatever its material, so the totals are easy to work
    // out by hand.
    for (int c = 0; c < 7; ++c) {
        auto &G = D.IGenbaHaigoSiken;
        G.BinName[c] = QString::fromUtf16(site[c]);
        G.KotuzaiA[c] = QStringLiteral("12.5");
        G.KotuzaiB[c] = QStringLiteral("8.3");
        G.Zenhaigo[c] = QStringLiteral("11.8");
        G.Keijuryo[c] = QStringLiteral("118");
        G.Kijuryo[c] = QStringLiteral("118");
    }
    // Seven columns of 118 make 826; adding a column or changing its weight means changing both
    // totals.
    D.IGenbaHaigoHyo[1].IHyoGokei[3] = QStringLiteral("826");
    D.IGenbaHaigoHyo[1].IHyoGokei[4] = QStringLiteral("826");

    // Each quality test has its own check flag next to its limit and results. The last limit is
    // written in words, "0.3以下", not in the underscore form.
    D.IHinsituSeinouSikenCheck = true;
    D.IWheelTrackingSikenCheck = true;
    D.IWheelTracking_Kikaku = QStringLiteral("3000");
    D.IWheelTracking_DoutekiAnteido = QStringLiteral("5200");
    D.IKantaburoCheck = true;
    D.IKantaburoKikaku = QStringLiteral("20");
    D.IKantaburoSonsitu = QStringLiteral("12.4");
    D.IDareCheck = true;
    D.IDareKikaku1 = QStringLiteral("0.3以下");
    D.IDareSonsitu1 = QStringLiteral("0.12");
    D.IDareSonsitu2 = QStringLiteral("0.15");
    return d;
}

} // namespace summarytest
