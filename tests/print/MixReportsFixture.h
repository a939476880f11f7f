/*
 * Builds filled records for tests of the mix report pages, plus a drawing document whose recorded
 * text can be looked up afterwards. Both mix builders start from the same base record, add their
 * own materials and tables, and return ownership in a unique_ptr; further page values can then be
 * written into that record in place. The figures are mostly typed strings that repeat across
 * tables, so changing a blend share means carrying it by hand into the other tables. The document
 * records drawing operations per page, and the lookups filter them by kind, text or position.
 * Creating it also sets the drawing origin in the print namespace, which outlives the object.
 */
#pragma once
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/print/TplPrev.h"
#include "print/draw/CmSurface.h"
#include "print/draw/PlDraw.h"
#include "record/TIPData.h"

// Two small mix designs as the calculation windows leave them in the record: a recycled mix (two new aggregates, a
// stone dust, one recycled aggregate, a recycling additive) and a new-material mix (three new aggregates, a stone
// dust), and a document whose unit (0, 0) is the sheet's corner, so that a unit is a sheet centimetre × 100.
namespace mixtest {

// Copies by position and ignores texts beyond the 21st. A shorter list leaves the remaining cells
// of the row as they were, so it does not clear a row filled before.
inline void fill(platform::ShortStr<32> (&row)[21], const QStringList &texts)
{
    for (int i = 0; i < texts.size() && i < 21; ++i)
        row[i] = texts[i];
}

// The site mix table and the final one alike: rows of name, blend (A), blend (B), mixture %, weighing and
// recorded mass; the totals of the five columns; the weighing order follows the rows.
inline void setSiteTables(TIPData &d, const std::vector<std::array<const char *, 6>> &rows,
                          const std::array<const char *, 5> &totals, int ruikeiSaiseiNomi)
{
    // Every table gets the same rows, so a page reads the same figures whichever one it takes. Row
    // counts are not checked here: the caller must keep them within IRow and IJunban.
    for (auto &h : d.IGenbaHaigoHyo) {
        for (size_t j = 0; j < rows.size(); ++j) {
            auto &r = h.IRow[j];
            // Names carry Japanese text and need UTF-8 decoding; the figures are plain ASCII, for
            // which Latin-1 is enough.
            r.IName = QString::fromUtf8(rows[j][0]);
            r.IHaigoA = QString::fromLatin1(rows[j][1]);
            r.IHaigoB = QString::fromLatin1(rows[j][2]);
            r.IKongoHaigo = QString::fromLatin1(rows[j][3]);
            r.IKeijuryo = QString::fromLatin1(rows[j][4]);
            r.IKijuryo = QString::fromLatin1(rows[j][5]);
            // Numbers are one-based: row 0 gets 1. They are rewritten with the same values on each
            // pass of the outer loop.
            d.IKeiryoJun.IJunban[j] = int(j) + 1;
        }
        for (int k = 0; k < 5; ++k)
            h.IHyoGokei[k] = QString::fromLatin1(totals[size_t(k)]);
        h.IRuikeiSaiseiNomi = ruikeiSaiseiNomi;
    }
    // The bin names match the names of the first two rows that both mixes pass in, "1" and "2".
    d.IGenbaHaigo.IBin[0].IBinName = QStringLiteral("1");
    d.IGenbaHaigo.IBin[1].IBinName = QStringLiteral("2");
}

// The densities used in calculation, by material name.
inline void setDensities(TIPData &d, const std::vector<std::pair<const char *, const char *>> &densities)
{
    // Name and density are paired only by index i, so both arrays must be filled together. Entries
    // past the list keep their earlier content, and the list must fit the arrays.
    for (size_t i = 0; i < densities.size(); ++i) {
        d.ISaiyoHijyu.IZairyoName[i] = QString::fromUtf8(densities[i].first);
        d.ISaiyoHijyu.IHijyu[i] = QString::fromLatin1(densities[i].second);
    }
}

// The common part: sieves 19.0 … 0.075 with bands, materials, blend and densities.
inline std::unique_ptr<TIPData> baseMix()
{
    auto d = std::make_unique<TIPData>();
    // A band is written as lower and upper limit joined by an underscore, and an empty string
    // means no band at that sieve. Nine of the 19 entries are filled (indexes 7 to 11, 13 and 15
    // to 17), matching the nine passing values used in the blend tables.
    const char *bands[19] = {"", "", "", "", "", "", "", "100", "95_100", "75_90", "45_65", "35_50", "", "18_30",
                             "", "10_21", "6_16", "4_8", ""};
    for (int i = 0; i < 19; ++i)
        d->MainRyudo.kikakuti[i] = QString::fromLatin1(bands[i]);
    // Calculation name and print name are separate fields and differ for asphalt and stone dust.
    // The tables of both mixes repeat the calculation name, so renaming a material here means
    // changing it there too.
    d->AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    d->AsKikaku.PrintName = QStringLiteral("ストアス");
    d->SinkotuKikaku[0].SinkotuName = QStringLiteral("6号砕石");
    d->SinkotuKikaku[0].PrintName = QStringLiteral("6号砕石");
    d->SinkotuKikaku[1].SinkotuName = QStringLiteral("スクリーニングス");
    d->SinkotuKikaku[1].PrintName = QStringLiteral("スクリーニングス");
    d->IsikoKikaku[0].ISikoName = QStringLiteral("石粉A");
    d->IsikoKikaku[0].PrintName = QStringLiteral("石粉");
    // The weighing columns of the site tables fit this batch: 17.1 % of 1000 gives 171.
    d->Plant.Batch = QStringLiteral("1000");
    d->Plant.BinName[0][0] = QStringLiteral("1");
    d->IMrs.ISimekatameKaisu = QStringLiteral("50");
    return d;
}

// Adds the recycled aggregate and the additive to the base record, then fills the tables from
// blend to extraction test. Set asphalt content is 5.0 %.
inline std::unique_ptr<TIPData> recycledMix()
{
    auto d = baseMix();
    d->KongoubutuName = QStringLiteral("再生密粒13");
    d->PrintMei1 = QStringLiteral("再生密粒度アスコン(13)");
    d->SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材13-0");
    d->SaikotuKikaku[0].PrintName = QStringLiteral("再生13-0");
    d->SaikotuData[0].Sikenti[0] = QStringLiteral("5.0");
    d->SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤R");
    d->SaiseiTenkaKikaku.PrintName = QStringLiteral("添加剤");
    // Blend: 6号, screenings, recycled, stone dust.
    fill(d->IKotuhaigo.IGrid1[0], {QStringLiteral("6号砕石"), "30.0", "100", "92.0", "30.0", "5.0", "2.0", "1.5", "1.0", "0.8", "0.5"});
    // Cells are name, blend share, then nine passing percentages. The shares of the four rows add
    // up to 100: 30.0 + 25.0 + 40.0 + 5.0.
    fill(d->IKotuhaigo.IGrid1[1], {QStringLiteral("スクリーニングス"), "25.0", "100", "100", "100", "99.0", "80.0", "55.0", "30.0", "15.0", "8.0"});
    fill(d->IKotuhaigo.IGrid1[2], {QStringLiteral("再生骨材13-0"), "40.0", "100", "97.0", "75.0", "52.0", "40.0", "28.0", "18.0", "12.0", "7.0"});
    // The five coarsest cells stay empty for stone dust instead of reading 100, so pages are
    // exercised with blank cells inside a row.
    fill(d->IKotuhaigo.IGrid1[3], {QStringLiteral("石粉A"), "5.0", "", "", "", "", "", "100", "100", "95.0", "80.0"});
    // Each target after the first is the middle of its band in baseMix: 95_100 gives 97.5, 75_90
    // gives 82.5, 4_8 gives 6.0. Change the bands and these together.
    const char *target[] = {"100", "97.5", "82.5", "55.0", "42.5", "24.0", "15.5", "11.0", "6.0"};
    for (int r = 0; r < 9; ++r)
        d->IKotuhaigo.IGrid2[1][r] = QString::fromLatin1(target[r]);
    d->IHijyuHosei.IHosei = 1;
    const char *names[] = {"6号砕石", "スクリーニングス", "再生骨材13-0", "石粉A"};
    const char *ratios[] = {"30.0", "25.0", "40.0", "5.0"};
    for (int k = 0; k < 4; ++k) {
        // Materials start at row 1, and the total goes in the row after the last one, here row 5.
        // Columns 1 and 4 receive the same share in this mix, and the density column 2 is not
        // written.
        d->IHijyuHosei.IGrid1[k + 1][0] = QString::fromUtf8(names[k]);
        d->IHijyuHosei.IGrid1[k + 1][1] = QString::fromLatin1(ratios[k]);
        d->IHijyuHosei.IGrid1[k + 1][4] = QString::fromLatin1(ratios[k]);
    }
    d->IHijyuHosei.IGrid1[5][0] = QStringLiteral("合計");
    d->IHijyuHosei.IGrid1[5][1] = QStringLiteral("100.0");
    // Theoretical maximum density: asphalt, stone dust, new aggregates, recycled aggregate, additive.
    const char *tmd[] = {"ストアス60-80", "石粉A", "6号砕石", "スクリーニングス", "再生骨材13-0", "再生用添加剤R"};
    for (int g = 0; g < 6; ++g)
        d->IRironMax.IZairyoName[g] = QString::fromUtf8(tmd[g]);
    // Same order as the names above but without asphalt: index 0 is stone dust, 1 and 2 the new
    // aggregates, 3 the recycled one. Index k therefore belongs to name k + 1.
    const char *inIsiko[] = {"5.0", "30.0", "25.0", "40.0"};
    for (int k = 0; k < 4; ++k)
        d->IRironMax.IKHaigorituInIsiko[k] = QString::fromLatin1(inIsiko[k]);
    // Three asphalt contents: 4.5, 5.0 and 5.5. Only the new-asphalt figures move with them; for
    // 5.0 they are 3.40 and 2.90. The other five columns are constants, the aggregates being blend
    // shares at 4.5 % asphalt (30.0 × 0.955 = 28.65). The second index follows the order of the
    // names above.
    for (int i = 0; i < 3; ++i) {
        const double as = 4.5 + 0.5 * i;
        d->ISinAsRyo.ISaiAsUti[i] = QString::number(as, 'f', 1);
        d->ISinAsRyo.ISinAsSoto[i] = QString::number(as - 1.6, 'f', 2);
        d->IRironMax.IHaigoritu[i][0] = QString::number(as - 2.1, 'f', 2);
        d->IRironMax.IHaigoritu[i][1] = QStringLiteral("4.78");
        d->IRironMax.IHaigoritu[i][2] = QStringLiteral("28.65");
        d->IRironMax.IHaigoritu[i][3] = QStringLiteral("23.88");
        d->IRironMax.IHaigoritu[i][4] = QStringLiteral("38.20");
        d->IRironMax.IHaigoritu[i][5] = QStringLiteral("0.12");
    }
    d->ISinAsRyo.ISaitenSoto = QStringLiteral("0.12");
    // The indoor mix at the set asphalt content.
    auto &s = d->ISitunai;
    // Uti is Soto scaled by the two totals, 100.0 / 105.0: 30.00 / 1.05 = 28.57. The recycled
    // share of 40 is split into 38.00 aggregate and 2.00 extracted asphalt.
    s.IAsRyo = QStringLiteral("5.0");
    s.IIsiko[0] = {QStringLiteral("石粉A"), QStringLiteral("5.00"), QStringLiteral("4.76")};
    s.ISinkotu[0].Name = QStringLiteral("6号砕石");
    s.ISinkotu[0].Soto = QStringLiteral("30.00");
    s.ISinkotu[0].Uti = QStringLiteral("28.57");
    s.ISinkotu[1].Name = QStringLiteral("スクリーニングス");
    s.ISinkotu[1].Soto = QStringLiteral("25.00");
    s.ISinkotu[1].Uti = QStringLiteral("23.81");
    s.ISaikotu[0].Name = QStringLiteral("再生骨材13-0");
    s.ISaikotu[0].Soto = QStringLiteral("38.00");
    s.ISaikotu[0].ChusyutuSoto = QStringLiteral("2.00");
    s.ISaikotu[0].Uti = QStringLiteral("36.19");
    s.ISaikotu[0].ChusyutuUti = QStringLiteral("1.90");
    s.IAsfalt = {QStringLiteral("ストアス60-80"), QStringLiteral("3.12"), QStringLiteral("2.97")};
    s.ISaiten = {QStringLiteral("再生用添加剤R"), QStringLiteral("0.12"), QStringLiteral("0.11")};
    // Sum of extracted asphalt, new asphalt and additive: 2.00 + 3.12 + 0.12 = 5.24, and 1.90 +
    // 2.97 + 0.11 = 4.98.
    s.ISaiAsRyo[0] = QStringLiteral("5.24");
    s.ISaiAsRyo[1] = QStringLiteral("4.98");
    s.IGokei[0] = QStringLiteral("105.0");
    s.IGokei[1] = QStringLiteral("100.0");
    setDensities(*d, {{"ストアス60-80", "1.030"}, {"石粉A", "2.720"}, {"6号砕石", "2.650"}, {"スクリーニングス", "2.640"},
                      {"再生骨材13-0", "2.450"}, {"再生用添加剤R", "0.980"}});
    // The last column accumulates the weighing column: 171, 171 + 143 = 314, 314 + 381 = 695.
    // Stone dust is blank there and left out of the running sum, so asphalt gives 695 + 30 = 725,
    // while the weighing total of 754 includes its 29.
    setSiteTables(*d,
                  {{"1", "30.0", "18.0", "17.1", "171", "171"},
                   {"2", "25.0", "15.0", "14.3", "143", "314"},
                   {"再生骨材13-0", "40.0", "40.0", "38.1", "381", "695"},
                   {"石粉A", "5.0", "3.0", "2.9", "29", ""},
                   {"ストアス60-80", "", "", "3.0", "30", "725"},
                   {"合計", "100.0", "", "", "", ""}},
                  {"100.0", "76.0", "75.4", "754", "725"}, 1);
    auto &ex = d->ISikenNeriChuSyutu;
    ex.IAsRyo = QStringLiteral("5.02");
    // These lie inside the bands but differ from the target at every sieve except the first, so a
    // page that prints one series in place of the other can be told apart.
    const char *passing[] = {"100", "96.8", "78.5", "53.2", "41.0", "24.8", "15.9", "10.8", "5.9"};
    for (int i = 0; i < 9; ++i)
        ex.IChukotuRyudo[i] = QString::fromLatin1(passing[i]);
    ex.IKaisyuAsSinnyu = QStringLiteral("42");
    return d;
}

// Builds the mix without recycled material or additive; the fields for those stay as baseMix left
// them. Set asphalt content is 5.5 %.
inline std::unique_ptr<TIPData> newMaterialMix()
{
    auto d = baseMix();
    d->KongoubutuName = QStringLiteral("密粒13");
    d->PrintMei1 = QStringLiteral("密粒度アスコン(13)");
    fill(d->IKotuhaigo.IGrid1[0], {QStringLiteral("6号砕石"), "38.0", "100", "92.0", "30.0", "5.0", "2.0", "1.5", "1.0", "0.8", "0.5"});
    fill(d->IKotuhaigo.IGrid1[1], {QStringLiteral("スクリーニングス"), "56.0", "100", "100", "100", "99.0", "80.0", "55.0", "30.0", "15.0", "8.0"});
    fill(d->IKotuhaigo.IGrid1[2], {QStringLiteral("石粉A"), "6.0", "", "", "", "", "", "100", "100", "95.0", "80.0"});
    // Taken after the three blend rows are filled, so both grids hold them. The target comes later
    // and is therefore written to each in the loop below; a blend row added after this line would
    // be missing from the second grid.
    d->ISetASKotuhaigo = d->IKotuhaigo;
    const char *target[] = {"100", "97.5", "82.5", "55.0", "42.5", "24.0", "15.5", "11.0", "6.0"};
    for (int r = 0; r < 9; ++r) {
        d->IKotuhaigo.IGrid2[1][r] = QString::fromLatin1(target[r]);
        d->ISetASKotuhaigo.IGrid2[1][r] = QString::fromLatin1(target[r]);
    }
    d->IHijyuHosei.IHosei = 0;
    const char *names[] = {"6号砕石", "スクリーニングス", "石粉A"};
    const char *before[] = {"38.0", "56.0", "6.0"};
    const char *density[] = {"2.650", "2.640", "2.720"};
    // Typed figures, not computed from the densities here. They add up to the 100.0 written in the
    // total row: 38.1 + 56.1 + 5.8.
    const char *after[] = {"38.1", "56.1", "5.8"};
    for (int k = 0; k < 3; ++k) {
        auto &e = d->IHijyuHosei.IGrid1[k + 1];
        e[0] = QString::fromUtf8(names[k]);
        e[1] = QString::fromLatin1(before[k]);
        e[2] = QString::fromLatin1(density[k]);
        e[4] = QString::fromLatin1(after[k]);
    }
    d->IHijyuHosei.IGrid1[4][0] = QStringLiteral("合計");
    d->IHijyuHosei.IGrid1[4][1] = QStringLiteral("100.0");
    d->IHijyuHosei.IGrid1[4][4] = QStringLiteral("100.0");
    const char *tmd[] = {"ストアス60-80", "石粉A", "6号砕石", "スクリーニングス"};
    for (int g = 0; g < 4; ++g)
        d->IRironMax.IZairyoName[g] = QString::fromUtf8(tmd[g]);
    const char *inIsiko[] = {"6.0", "38.0", "56.0"};
    // Shares with stone dust taken out, scaled to 100: 38.0 / 94.0 gives 40.4 and 56.0 / 94.0
    // gives 59.6. The stone dust entry is empty for that reason.
    const char *notIsiko[] = {"", "40.4", "59.6"};
    for (int k = 0; k < 3; ++k) {
        d->IRironMax.IKHaigorituInIsiko[k] = QString::fromLatin1(inIsiko[k]);
        d->IRironMax.IKHaigorituNotIsiko[k] = QString::fromLatin1(notIsiko[k]);
    }
    // Five asphalt contents from 4.5 to 6.5. The aggregates share what asphalt leaves, so a row
    // adds up to 100: at 5.5 it is 5.50 + 5.67 + 35.91 + 52.92. Those are also the figures of the
    // indoor mix below, which must follow if the blend changes.
    for (int i = 0; i < 5; ++i) {
        const double as = 4.5 + 0.5 * i;
        d->ISinAsRyo.ISaiAsUti[i] = QString::number(as, 'f', 1);
        d->IRironMax.IHaigoritu[i][0] = QString::number(as, 'f', 2);
        d->IRironMax.IHaigoritu[i][1] = QString::number(6.0 * (100 - as) / 100, 'f', 2);
        d->IRironMax.IHaigoritu[i][2] = QString::number(38.0 * (100 - as) / 100, 'f', 2);
        d->IRironMax.IHaigoritu[i][3] = QString::number(56.0 * (100 - as) / 100, 'f', 2);
    }
    auto &s = d->ISitunai;
    s.IAsRyo = QStringLiteral("5.5");
    // The empty middle value leaves the Soto figure blank; this mix fills only the Uti side, and
    // likewise only the second total.
    s.IIsiko[0] = {QStringLiteral("石粉A"), QString(), QStringLiteral("5.67")};
    s.ISinkotu[0].Name = QStringLiteral("6号砕石");
    s.ISinkotu[0].Uti = QStringLiteral("35.91");
    s.ISinkotu[1].Name = QStringLiteral("スクリーニングス");
    s.ISinkotu[1].Uti = QStringLiteral("52.92");
    s.IAsfalt = {QStringLiteral("ストアス60-80"), QString(), QStringLiteral("5.50")};
    s.IGokei[1] = QStringLiteral("100.00");
    setDensities(*d, {{"ストアス60-80", "1.030"}, {"石粉A", "2.720"}, {"6号砕石", "2.650"}, {"スクリーニングス", "2.640"}});
    setSiteTables(*d,
                  {{"1", "38.0", "", "35.9", "359", "359"},
                   {"2", "56.0", "", "52.9", "529", "888"},
                   {"石粉A", "6.0", "", "5.7", "57", "945"},
                   {"ストアス60-80", "", "", "5.5", "55", "1000"}},
                  {"100.0", "", "100.0", "1000", "1000"}, 0);
    return d;
}

// The values the hot-bin, design penetration and indirect tensile pages print, on top of either mix: two hot
// bins with their passing percentages, three points of the penetration chart, and back data that has no file (the
// empty form).
inline void FillReportExtras(TIPData &d)
{
    // Bin names repeat those the mix builders set, so nothing there changes. The bin shares add up
    // to 100, and one passing value is repeated at all nine positions of a bin.
    auto &G = d.IGenbaHaigo;
    const char *bins[][3] = {{"1", "40.0", "100"}, {"2", "60.0", "95.0"}};
    for (int b = 0; b < 2; ++b) {
        G.IBin[b].IBinName = QString::fromLatin1(bins[b][0]);
        G.IBin[b].IHaigoritu = QString::fromLatin1(bins[b][1]);
        for (int k = 0; k < 9; ++k) {
            G.IBin[b].IRyudo[k] = QString::fromLatin1(bins[b][2]);
            G.IBin[b].IAXB[k] = QString::fromLatin1(bins[b][1]);
        }
    }
    const char *target[] = {"100", "97.5", "82.5", "55.0", "42.5", "24.0", "15.5", "11.0", "6.0"};
    for (int k = 0; k < 9; ++k) {
        G.IMokuhyo[k] = QString::fromLatin1(target[k]);
        // The combined grading is set equal to the target, not worked out from the two bins.
        G.IGosei[k] = QString::fromLatin1(target[k]);
    }
    auto &s = d.ISaitenkaryo;
    // Chart points are (0, 20), (5, 45) and (10, 80). The design value 50 falls between the last
    // two, as does the additive amount 6.5, which is a typed figure and not interpolated here. The
    // zero value 20 repeats the first point.
    const char *x[] = {"0", "5", "10"}, *y[] = {"20", "45", "80"};
    for (int i = 0; i < 3; ++i) {
        s.ITenkaryo[i] = QString::fromLatin1(x[i]);
        s.ISinNyudo[i] = QString::fromLatin1(y[i]);
    }
    s.ISekkei = QStringLiteral("50");
    s.IZeroChi = QStringLiteral("20");
    s.ISaiSeiTenkaRyo = QStringLiteral("6.5");
    d.IAtsuRetsuBackDataName = QStringLiteral("試験練り圧裂");
}

// A document on which blocks draw through the centimetre surface; unit = cm × 100. Unit (0, 0) lies on the paper's
// corner, so a sheet centimetre stands on the paper where the print driver puts it (origin 2.5, 2.0 cm on the
// document's 25, 20 mm margins) and the page check reads the page as printed.
struct Doc {
    // Must stay declared before S: members are constructed in declaration order, and S is built on
    // pl.
    platform::TplPrev pl;
    print::DocumentSurface S{pl};
    Doc()
    {
        // Origin and margins are set before BeginDoc, so nothing is drawn under other values. The
        // origin is not restored when the Doc goes away.
        print::CmOriginX = 0;
        print::CmOriginY = 0;
        pl.SetMargins(0, 0);
        pl.BeginDoc();
    }
    // Any negative page means the last one. Other numbers are not checked, so the page must exist.
    const std::vector<platform::PageOp> &ops(int page = 0) const
    {
        return pl.Document().pages[size_t(page < 0 ? pl.PageCount() - 1 : page)].ops;
    }
    // Collects both kinds of text operation in the order they were recorded, and skips all others.
    QStringList allTexts(int page = 0) const
    {
        QStringList out;
        for (const auto &op : ops(page))
            if (op.kind == platform::PageOp::TextRect || op.kind == platform::PageOp::Text)
                out << op.text;
        return out;
    }
    // Matches a whole drawn text, case-sensitively, not a part of one: "100" is not found in
    // "100.0". A number drawn in pieces needs cell().
    bool has(const QString &s, int page = 0) const { return allTexts(page).contains(s); }
    // The texts whose centre lies in the cell (cm), joined left to right: a decimal-aligned number reads whole.
    QString cell(double x1, double y1, double x2, double y2, int page = 0) const
    {
        std::vector<std::pair<double, QString>> found;
        for (const auto &op : ops(page)) {
            // Only a text rectangle with both corner points has a centre to test; plain Text
            // operations are passed over, though allTexts() returns them.
            if (op.kind != platform::PageOp::TextRect || op.points.size() < 2)
                continue;
            // Dividing by 200 takes the mean of the two corners and turns units into centimetres
            // at once: 300 and 500 give 4 cm. The comparison is strict, so a centre exactly on a
            // border belongs to neither neighbouring cell.
            const double cx = (op.x(0) + op.x(1)) / 200, cy = (op.y(0) + op.y(1)) / 200;
            if (cx > x1 && cx < x2 && cy > y1 && cy < y2)
                found.emplace_back(std::min(op.x(0), op.x(1)), op.text);
        }
        // Sorted by left edge alone, so texts on different lines of one cell are mixed by their x
        // position. Pieces are joined without a separator, and a cell with no text gives an empty
        // string.
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QString s;
        for (const auto &f : found)
            s += f.second;
        return s;
    }
};

} // namespace mixtest
