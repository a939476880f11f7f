#include "app/SummarySheetCopy.h"

#include <algorithm>

#include "app/DesignFreshness.h"
#include "app/MixChecks.h"
#include "platform/Grid.h"
#include "record/TIPData.h"
#include "record/TPrintHaigoritu.h"

namespace SummarySheetCopy {

namespace {

using platform::kAqua;
const QColor kOutOfDate(192, 0, 0);

bool notNot(const QString &s)
{
    return !s.isEmpty() && s != QStringLiteral("Not");
}

// The grid's cell, trimmed, into a record field (cut to its width).
template <int N> void readCell(platform::ShortStr<N> &field, const platform::Grid *g, int col, int row)
{
    field = g->cells(col, row).trimmed();
}

} // namespace

TSummaryGrids::UsedMaterials UsedMaterialsOf(const TIPData &d)
{
    TSummaryGrids::UsedMaterials u;
    u.asfalt = d.AsKikaku.AsfaltName;
    for (int i = 0; i < 2; ++i)
        u.kaisitu[i] = d.KaisituKikaku[i].kaisituName;
    u.saiseiTenka = d.SaiseiTenkaKikaku.TenkaName;
    for (int i = 0; i < 7; ++i)
        u.sinkotu[i] = d.SinkotuKikaku[i].SinkotuName;
    for (int i = 0; i < 2; ++i)
        u.saikotu[i] = d.SaikotuKikaku[i].SaikotuName;
    for (int i = 0; i < 2; ++i)
        u.isiko[i] = d.IsikoKikaku[i].ISikoName;
    for (int i = 0; i < 3; ++i)
        u.ganryo[i] = d.GanryoKikaku[i].GanryoName;
    for (int i = 0; i < 3; ++i)
        u.tenkaZairyo[i] = d.TenkaZairyouKikaku[i].ZairyoName;
    for (int i = 0; i < 6; ++i)
        u.binName[i] = d.Plant.BinName[0][i];
    u.hotbinSaikotuTougou = d.IHotbinSaikotuTougou;
    return u;
}

TSummaryGrids::RyudoBands RyudoBandsOf(const TIPData &d)
{
    TSummaryGrids::RyudoBands r;
    r.name = d.MainRyudo.RyudoKikakuName;
    for (int k = 0; k < 19; ++k)
        r.bands[k] = d.MainRyudo.kikakuti[k];
    return r;
}

void CopyAsfaltToForm(const TIPData &d, TSummaryGrids &g)
{
    platform::Grid *ad1 = g.Ad(1);
    for (int c = 1; c <= 15; ++c) {
        ad1->setCells(c, 1, d.AsKikaku.Kikakuti[0][c - 1]);
        ad1->setCells(c, 2, d.AsKikaku.Kikakuti[1][c - 1]);
        ad1->setCells(c, 3, d.AsData.Sikenti[0][c - 1]);
        ad1->setCells(c, 4, d.AsData.Sikenti[1][c - 1]);
    }
}

void CopyKaisituToForm(const TIPData &d, TSummaryGrids &g)
{
    platform::Grid *ad2 = g.Ad(2);
    const int spec = d.KaisituKikaku[0].kaisituName.isEmpty() ? 1 : 0;
    for (int i = 0; i < 7; ++i)
        ad2->setCells(3 + i, 1, d.KaisituKikaku[spec].Kikakuti[i]);
    for (int s = 0; s < 2; ++s) {
        const int r = s + 2;
        ad2->setCells(0, r, d.KaisituKikaku[s].kaisituName);
        ad2->setCells(1, r, d.KaisituKikaku[s].Santi);
        ad2->setCells(2, r, d.KaisituKikaku[s].Nonyusya);
        for (int i = 0; i < 7; ++i)
            ad2->setCells(3 + i, r, d.KaiSituData[s].Sikenti[i]);
    }
    bool anySet = false;
    for (int s = 0; s < 2; ++s) {
        const QString set = d.KaiSituData[s].KoumokuName;
        if (notNot(set)) {
            g.Label52 = set;
            g.SetKaisituTitle();
            anySet = true;
        }
    }
    if (!anySet) {
        g.Label52 = QStringLiteral("Not");
        g.SetKaisituTitle();
    }
}

void CopyTenkazaiToForm(const TIPData &d, TSummaryGrids &g)
{
    platform::Grid *ad4 = g.Ad(4);
    for (int c = 1; c <= 5; ++c) {
        ad4->setCells(c, 1, d.SaiseiTenkaKikaku.Kikakuti[c - 1]);
        ad4->setCells(c, 2, d.SaiseiTenkaData.Sikenti[c - 1]);
    }
}

void CopyTenkazairyoToForm(const TIPData &d, TSummaryGrids &g)
{
    platform::Grid *ad3 = g.Ad(3);
    const int spec = d.TenkaZairyouKikaku[0].ZairyoName.isEmpty() ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        ad3->setCells(3 + i, 1, d.TenkaZairyouKikakuData[spec].Kikakuti[i]);
    for (int s = 0; s < 3; ++s) {
        const int r = s + 2;
        ad3->setCells(0, r, d.TenkaZairyouKikaku[s].ZairyoName);
        ad3->setCells(1, r, d.TenkaZairyouKikaku[s].Santi);
        ad3->setCells(2, r, d.TenkaZairyouKikaku[s].Nonyusya);
        for (int i = 0; i < 5; ++i)
            ad3->setCells(3 + i, r, d.TenkaZairyouData[s].Sikenti[i]);
    }
    bool anySet = false;
    for (int s = 0; s < 3; ++s) {
        const QString set = d.TenkaZairyouKikakuData[s].KoumokuName;
        if (notNot(set)) {
            g.Label53 = set;
            g.SetTenkazairyoTitle();
            anySet = true;
        }
    }
    if (!anySet) {
        // The built-in titles of a copy differ from those of SetTitle in two headings.
        g.Label53 = QStringLiteral("Not");
        const char *titles[] = {"産地", "納入者", "真比重", "α-ｾﾙﾛｰｽ含有量(%)", "pH", "As計量値に対して", ""};
        for (int i = 0; i < 7; ++i)
            ad3->setCells(1 + i, 0, QString::fromUtf8(titles[i]));
    }
}

void CopyIsikoToForm(const TIPData &d, TSummaryGrids &g)
{
    platform::Grid *ad8 = g.Ad(8);
    const int spec = d.IsikoKikaku[0].ISikoName.isEmpty() ? 1 : 0;
    const auto &k = d.IsikoKikaku[spec];
    ad8->setCells(3, 1, k.Kikakuti[0]);
    ad8->setCells(4, 1, k.Kikakuti[1]);
    ad8->setCells(5, 1, k.Ryudo[13]);
    ad8->setCells(6, 1, k.Ryudo[15]);
    ad8->setCells(7, 1, k.Ryudo[16]);
    ad8->setCells(8, 1, k.Ryudo[17]);
    for (int s = 0; s < 2; ++s) {
        const int r = s + 2;
        ad8->setCells(0, r, d.IsikoKikaku[s].ISikoName);
        ad8->setCells(1, r, d.IsikoKikaku[s].Santi);
        ad8->setCells(2, r, d.IsikoKikaku[s].Nonyusya);
        const auto &t = d.ISikoData[s];
        ad8->setCells(3, r, t.Sikenti[0]);
        ad8->setCells(4, r, t.Sikenti[1]);
        ad8->setCells(5, r, t.Ryudo[13]);
        ad8->setCells(6, r, t.Ryudo[15]);
        ad8->setCells(7, r, t.Ryudo[16]);
        ad8->setCells(8, r, t.Ryudo[17]);
    }
}

void CopyGanryoToForm(const TIPData &d, TSummaryGrids &g)
{
    platform::Grid *ad9 = g.Ad(9);
    const int spec = d.GanryoKikaku[0].GanryoName.isEmpty() ? 1 : 0;
    const auto &k = d.GanryoKikaku[spec];
    for (int i = 0; i < 5; ++i)
        ad9->setCells(3 + i, 1, k.kikakuti[i]);
    ad9->setCells(8, 1, k.Ryudo[15]);
    ad9->setCells(9, 1, k.Ryudo[16]);
    ad9->setCells(10, 1, k.Ryudo[17]);
    for (int s = 0; s < 3; ++s) {
        const int r = s + 2;
        ad9->setCells(0, r, d.GanryoKikaku[s].GanryoName);
        ad9->setCells(1, r, d.GanryoKikaku[s].Santi);
        ad9->setCells(2, r, d.GanryoKikaku[s].Nonyusya);
        const auto &t = d.GanryoData[s];
        for (int i = 0; i < 5; ++i)
            ad9->setCells(3 + i, r, t.Sikenti[i]);
        ad9->setCells(8, r, t.Ryudo[15]);
        ad9->setCells(9, r, t.Ryudo[16]);
        ad9->setCells(10, r, t.Ryudo[17]);
    }
}

void WriteRyudoRow(platform::Grid *g, int row, const std::array<QString, 19> &ryudo, const TIPData &d)
{
    const bool value1 = Value1Setting();
    int c = 8;
    for (int j = 0; j < 19; ++j)
        if (CheckYukoKikaku(d.MainRyudo.kikakuti[j].str(), value1))
            g->setCells(c++, row, ryudo[j]);
}

namespace {

template <int N> void writeRyudo(platform::Grid *g, int row, const platform::ShortStr<N> (&ryudo)[19], const TIPData &d)
{
    std::array<QString, 19> texts;
    for (int j = 0; j < 19; ++j)
        texts[j] = ryudo[j].str();
    WriteRyudoRow(g, row, texts, d);
}

} // namespace

void CopySinkotuToForm(const TIPData &d, TSummaryGrids &g)
{
    for (int s = 0; s < 7; ++s) {
        platform::Grid *grid = s < 3 ? g.Ad(5) : g.Ad(6);
        const int r = s < 3 ? s + 2 : s - 1;
        const auto &k = d.SinkotuKikaku[s];
        const auto &t = d.SinkotuData[s];
        grid->clearRows(r, r);
        if (k.SinkotuName.isEmpty())
            continue;
        grid->setCells(0, r, k.SinkotuName);
        grid->setCells(1, r, k.Santi);
        grid->setCells(2, r, k.Nonyusya);
        const int values[] = {0, 1, 3, 4, 5};
        for (int i = 0; i < 5; ++i)
            grid->setCells(3 + i, r, t.Sikenti[values[i]]);
        writeRyudo(grid, r, t.Ryudo, d);
    }
}

void CopySaikotuToForm(const TIPData &d, TSummaryGrids &g)
{
    platform::Grid *ad7 = g.Ad(7);
    ad7->clearRows(1, ad7->rowCount() - 1);
    const char *titles[] = {"材料名", "産地", "納入者", "旧A含有", "旧A針入", "密度", "洗損失"};
    for (int c = 0; c < 7; ++c)
        ad7->setCells(c, 0, QString::fromUtf8(titles[c]));
    ad7->setCells(0, 1, QStringLiteral("規格値"));
    for (int c = 0; c < ad7->colCount(); ++c)
        ad7->setColors(c, 1, kAqua);
    for (int s = 0; s < 2; ++s) {
        if (d.SaikotuKikaku[s].SaikotuName.isEmpty())
            continue;
        const int r = s + 2;
        ad7->setCells(0, r, d.SaikotuKikaku[s].SaikotuName);
        ad7->setCells(1, r, d.SaikotuKikaku[s].Santi);
        ad7->setCells(2, r, d.SaikotuKikaku[s].Nonyusya);
        for (int i = 0; i < 4; ++i) {
            ad7->setCells(3 + i, r, d.SaikotuData[s].Sikenti[i]);
            ad7->setCells(3 + i, 1, d.SaiseikotuzaiKikakuchi[s][i]);
        }
        writeRyudo(ad7, r, d.SaikotuData[s].Ryudo, d);
    }
}

void CopyKongoKikakuToForm(const TIPData &d, TSummaryGrids &g)
{
    const auto &k = d.KonGouKikaku;
    const int cells[] = {0, 1, 3, 4, 5};
    for (int i = 0; i < 5; ++i) {
        g.Ad(5)->setCells(3 + i, 1, k.Kikakuti1[0][cells[i]]);
        g.Ad(6)->setCells(3 + i, 1, k.Kikakuti1[1][cells[i]]);
    }
    platform::Grid *ad12 = g.Ad(12);
    ad12->setCells(2, 1, k.Kikakuti2[0]);
    ad12->setCells(5, 1, k.Kikakuti2[1]);
    for (int i = 2; i <= 6; ++i)
        ad12->setCells(5 + i, 1, k.Kikakuti2[i]);
    g.SetColor();
}

void SetRyudoTitle(const TIPData &d, TSummaryGrids &g)
{
    g.SetRyudoTitle(RyudoBandsOf(d), Value1Setting());
    for (int s = 0; s < 3; ++s)
        writeRyudo(g.Ad(5), s + 2, d.SinkotuData[s].Ryudo, d);
    for (int s = 3; s < 7; ++s)
        writeRyudo(g.Ad(6), s - 1, d.SinkotuData[s].Ryudo, d);
    for (int s = 0; s < 2; ++s)
        writeRyudo(g.Ad(7), s + 2, d.SaikotuData[s].Ryudo, d);
}

void CopyHaigoSekkeiToForm(const TIPData &d, TSummaryGrids &g)
{
    // Hot-bin gradation: one row per bin; without bins the plant's bin names stand in, without values.
    platform::Grid *ad13 = g.Ad(13);
    int k = 0;
    for (const auto &b : d.IHotBinRyudo.BinName)
        k += b.isEmpty() ? 0 : 1;
    k = std::max(k, 1);
    if (k > 5)
        ad13->setFixedWidth(ad13->width() + 19);
    ad13->setRowCount(k + 1);
    if (k == 1) {
        QStringList bins;
        for (int i = 0; i < 5; ++i)
            if (!d.Plant.BinName[0][i].isEmpty())
                bins << d.Plant.BinName[0][i];
        ad13->setRowCount(bins.isEmpty() ? 2 : bins.size() + 1);
        for (int i = 0; i < bins.size(); ++i)
            ad13->setCells(0, i + 1, bins.at(i));
    } else {
        for (int m = 0; m < 15 && m < ad13->rowCount() - 1; ++m) {
            ad13->setCells(0, m + 1, d.IHotBinRyudo.BinName[m]);
            for (int a = 0; a < 19 && a < ad13->colCount() - 1; ++a)
                ad13->setCells(a + 1, m + 1, d.IHotBinRyudo.Ryudo[m][a]);
        }
    }

    // Site mix table: as many columns as leading bin names.
    platform::Grid *ad14 = g.Ad(14);
    int m = 0;
    while (m < 19 && !d.IGenbaHaigoSiken.BinName[m].isEmpty())
        ++m;
    ad14->setColCount(std::max(m + 1, 2));
    ad14->setFixedWidth(TSummaryGrids::FitWidth(ad14, 4));
    const auto &gs = d.IGenbaHaigoSiken;
    for (int b = 0; b < 19 && b < ad14->colCount() - 1; ++b) {
        ad14->setCells(b + 1, 0, gs.BinName[b]);
        ad14->setCells(b + 1, 1, gs.KotuzaiA[b]);
        ad14->setCells(b + 1, 2, gs.KotuzaiB[b]);
        ad14->setCells(b + 1, 3, gs.Zenhaigo[b]);
        ad14->setCells(b + 1, 4, gs.Keijuryo[b]);
        ad14->setCells(b + 1, 5, gs.Kijuryo[b]);
    }

    // The lab mix under the heading of its material: a column whose material has no figures (picked since the
    // walk) stays empty, and figures of a material no column heads are not shown. Columns without a heading (the
    // titles not laid out yet) take the figures in their order.
    platform::Grid *ad10 = g.Ad(10);
    // A material in two slots (one modifier twice) heads two columns: each takes the next figures of its name.
    const auto &lab = d.ISitunaihaigo;
    std::array<bool, 15> taken{};
    for (int c = 1; c < ad10->colCount(); ++c) {
        const QString heading = ad10->cells(c, 0).trimmed();
        int i = heading.isEmpty() && c <= 15 ? c - 1 : -1;
        for (int k = 0; k < 15 && i < 0; ++k)
            if (!taken[size_t(k)] && lab.ZairyoName[k].str().trimmed() == heading)
                i = k;
        if (i >= 0)
            taken[size_t(i)] = true;
        ad10->setCells(c, 1, i < 0 ? QString() : lab.Kotuzaihi[i].str());
        ad10->setCells(c, 2, i < 0 ? QString() : lab.Zenhaigo[i].str());
    }
    platform::Grid *ad11 = g.Ad(11);
    for (int i = 0; i < 19 && i < ad11->colCount() - 1; ++i) {
        ad11->setCells(i + 1, 2, d.IGoseiryudo.Situnai[i]);
        ad11->setCells(i + 1, 3, d.IGoseiryudo.Plant[i]);
    }
    platform::Grid *ad12 = g.Ad(12);
    for (int a = 0; a < 11; ++a) {
        ad12->setCells(a + 1, 1, d.IMrsseijo.Kikakuti[a]);
        ad12->setCells(a + 1, 2, d.IMrsseijo.Situnai[a]);
        ad12->setCells(a + 1, 3, d.IMrsseijo.Plant[a]);
    }
    platform::Grid *ad15 = g.Ad(15);
    ad15->setCells(1, 1, d.IChuSyutuRyudo.AsRyo);
    for (int b = 0; b + 2 < ad15->colCount(); ++b)
        ad15->setCells(b + 2, 1, b < 19 ? d.IChuSyutuRyudo.Ryudo[b].str() : QString());
    platform::Grid *ad7 = g.Ad(7);
    for (int o = 0; o < 25 && o < ad7->colCount() - 1; ++o)
        ad7->setCells(o + 1, 1, d.SaikotuKikaku2.Kikakuti[o]);
}

void CopyHaigoSekkeiFromForm(TIPData &d, const TSummaryGrids &g)
{
    const platform::Grid *ad10 = g.Ad(10);
    for (int i = 0; i < 15; ++i) {
        if (i < ad10->colCount() - 1) {
            readCell(d.ISitunaihaigo.ZairyoName[i], ad10, i + 1, 0);
            readCell(d.ISitunaihaigo.Kotuzaihi[i], ad10, i + 1, 1);
            readCell(d.ISitunaihaigo.Zenhaigo[i], ad10, i + 1, 2);
        } else {
            d.ISitunaihaigo.ZairyoName[i].clear();
            d.ISitunaihaigo.Kotuzaihi[i].clear();
            d.ISitunaihaigo.Zenhaigo[i].clear();
        }
    }
    const platform::Grid *ad11 = g.Ad(11);
    for (int i = 0; i < 19; ++i) {
        if (i < ad11->colCount() - 1) {
            readCell(d.IGoseiryudo.Situnai[i], ad11, i + 1, 2);
            readCell(d.IGoseiryudo.Plant[i], ad11, i + 1, 3);
        } else {
            d.IGoseiryudo.Situnai[i].clear();
            d.IGoseiryudo.Plant[i].clear();
        }
    }
    const platform::Grid *ad13 = g.Ad(13);
    for (int m = 0; m < 15; ++m) {
        const bool row = m < ad13->rowCount() - 1;
        if (row)
            readCell(d.IHotBinRyudo.BinName[m], ad13, 0, m + 1);
        else
            d.IHotBinRyudo.BinName[m].clear();
        for (int a = 0; a < 19; ++a) {
            if (row && a < ad13->colCount() - 1)
                readCell(d.IHotBinRyudo.Ryudo[m][a], ad13, a + 1, m + 1);
            else
                d.IHotBinRyudo.Ryudo[m][a].clear();
        }
    }
    const platform::Grid *ad12 = g.Ad(12);
    for (int a = 0; a < 11; ++a) {
        readCell(d.IMrsseijo.Kikakuti[a], ad12, a + 1, 1);
        readCell(d.IMrsseijo.Situnai[a], ad12, a + 1, 2);
        readCell(d.IMrsseijo.Plant[a], ad12, a + 1, 3);
    }
    const platform::Grid *ad14 = g.Ad(14);
    auto &gs = d.IGenbaHaigoSiken;
    for (int b = 0; b < 19; ++b) {
        if (b < ad14->colCount() - 1) {
            readCell(gs.BinName[b], ad14, b + 1, 0);
            readCell(gs.KotuzaiA[b], ad14, b + 1, 1);
            readCell(gs.KotuzaiB[b], ad14, b + 1, 2);
            readCell(gs.Zenhaigo[b], ad14, b + 1, 3);
            readCell(gs.Keijuryo[b], ad14, b + 1, 4);
            readCell(gs.Kijuryo[b], ad14, b + 1, 5);
        } else {
            gs.BinName[b].clear();
            gs.KotuzaiA[b].clear();
            gs.KotuzaiB[b].clear();
            gs.Zenhaigo[b].clear();
            gs.Keijuryo[b].clear();
            gs.Kijuryo[b].clear();
        }
    }
    const platform::Grid *ad15 = g.Ad(15);
    readCell(d.IChuSyutuRyudo.AsRyo, ad15, 1, 1);
    for (int b = 0; b < 19; ++b) {
        if (b < ad15->colCount() - 2)
            readCell(d.IChuSyutuRyudo.Ryudo[b], ad15, b + 2, 1);
        else
            d.IChuSyutuRyudo.Ryudo[b].clear();
    }
    const platform::Grid *ad7 = g.Ad(7);
    for (int o = 0; o < 25; ++o) {
        if (o < ad7->colCount() - 1)
            readCell(d.SaikotuKikaku2.Kikakuti[o], ad7, o + 1, 1);
        else
            d.SaikotuKikaku2.Kikakuti[o].clear();
    }
}

void CopyHaigoSekkeiToForm(const TPrintHaigoritu &mix, TSummaryGrids &g)
{
    CopyHaigoSekkeiToForm(mix.PData, g);
    MarkOutOfDate(OutOfDateSteps(mix), g);
}

std::vector<TDesignStep> OutOfDateSteps(const TPrintHaigoritu &mix)
{
    // A design never walked here has no stamp: nothing to judge, and the judge's copy of the record is spared.
    for (int s = 0; s < kDesignStepCount; ++s)
        if (!mix.Stamps.of(TDesignStep(s)).isEmpty())
            return TDesignFreshness(mix).outOfDate();
    return {};
}

void MarkOutOfDate(const std::vector<TDesignStep> &stale, TSummaryGrids &g)
{
    using S = TDesignStep;
    // The design grids and the steps whose results they show.
    static const struct {
        int grid;
        std::vector<S> steps;
    } kFilledBy[] = {
        {10, {S::KotuHaigo, S::Hijyuhosei, S::Situnai}},
        {11, {S::KotuHaigo, S::SetAsKotuHaigo, S::GenbaHaigoSiken}},
        {12, {S::MrsSetAs, S::MrsPlant}},
        {13, {S::GenbaHaigoSiken}},
        {14, {S::GenbaHaigoHyo, S::SaisyuGenbaHaigoHyo}},
        {15, {S::SikenneriChusyutu}},
    };
    for (const auto &f : kFilledBy) {
        std::vector<S> named;
        for (S s : f.steps)
            if (std::find(stale.begin(), stale.end(), s) != stale.end())
                named.push_back(s);
        platform::Grid *grid = g.Ad(f.grid);
        // Out-of-date figures in red, and the grid names the steps to walk again.
        const QColor colour = named.empty() ? QColor() : kOutOfDate;
        for (int c = 1; c < grid->colCount(); ++c)
            for (int r = 1; r < grid->rowCount(); ++r)
                grid->setFontColors(c, r, colour);
        grid->setToolTip(named.empty() ? QString()
                                       : QStringLiteral("入力が変わった後に計算し直されていない段階の値です。\n%1")
                                             .arg(TDesignFreshness::Names(named)));
    }
}

} // namespace SummarySheetCopy
