/*
 * Builds what the site mix test works on: the sieve rows that apply, one column per named material
 * with its percentage and passing values, and the target and combined gradations. The rows come
 * from a single scan of the specification band, and columns, targets and combined values are
 * packed in that row order, so index k means the same sieve in each. The options decide which
 * bands count and how values round, so one set must serve a whole calculation. Targets come from
 * the blend grids and combined values from the bins' own percentages and passings; both results go
 * into the record's IGenbaHaigo block.
 */
#include "calc/sitemix/TGenbaHaigoSiken.h"

#include <array>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "core/WholeSettings.h"
#include "core/Sieves.h"
#include "platform/DelphiFormat.h"
#include "calc/sitemix/THotSim.h"
#include "record/TIPData.h"

namespace sitemix {

TSiteMixOptions TSiteMixOptions::FromSettings(const TIPData &d)
{
    // The F/A mode needs both a non-empty IFbyA in the record and the setting spelled exactly
    // "True"; the comparison is case-sensitive.
    TSiteMixOptions o;
    o.Decimals = BlendDecimalsSetting();
    o.Value1 = Value1Setting();
    o.FAMode = !d.IRironMax.IFbyA.isEmpty() && ReadSettingString(QStringLiteral("HaigouFASaiKeisan")) == QStringLiteral("True");
    return o;
}

QString TSiteMixOptions::PlainPattern() const { return GetKetaFormat(Decimals); }

QString TSiteMixOptions::GridPattern() const { return QStringLiteral("##") + PlainPattern(); }

// Rounds by formatting and reading the text back, so later sums use exactly the figure the pattern
// would show.
double TSiteMixOptions::RoundByPattern(double v) const
{
    return StrToFloatOrZero(platform::FormatFloat(PlainPattern(), v));
}

std::vector<int> SiteMixRowSieves(const TIPData &d, bool value1)
{
    // Positions are pushed in ascending order, which the united recycled column relies on when it
    // walks the sieves and these rows side by side.
    std::vector<int> rows;
    for (int p = 0; p < 18; ++p)
        if (CheckYukoKikaku(d.MainRyudo.kikakuti[p].str(), value1))
            rows.push_back(p);
    return rows;
}

QString SiteMixRowLabel(int seriesPos) { return GetFuruimeGridLabel(seriesPos + 1); }

namespace {

// The passing texts of a material on the site mix rows, as they are.
template <class Texts> std::vector<QString> rowTexts(const Texts &ryudo, const std::vector<int> &rows)
{
    std::vector<QString> out;
    for (int p : rows)
        out.push_back(ryudo[p].str());
    return out;
}

bool isDashBand(const QString &band)
{
    const QString t = band.trimmed();
    return t == QStringLiteral("-") || t == QStringLiteral("_");
}

} // namespace

std::vector<TSiteMixColumn> SiteMixColumns(const TIPData &d, const TSiteMixOptions &o)
{
    const std::vector<int> rows = SiteMixRowSieves(d, o.Value1);
    std::vector<TSiteMixColumn> cols;
    // Kept as an index into cols, not a reference, because later push_back calls may move the
    // elements.
    int glass = -1;
    for (int j = 0; j < 6; ++j) {
        const QString name = d.Plant.BinName[0][j].str().trimmed();
        if (name.isEmpty())
            continue;
        if (glass < 0 && IsGlassBin(name))
            glass = int(cols.size());
        // Hot bins get no percentage or passing texts here; only the first glass bin has its
        // passings filled in, at the end.
        cols.push_back({name, true, {}, {}});
    }

    const QString r1Name = d.SaikotuKikaku[0].SaikotuName.str();
    const QString r2Name = d.SaikotuKikaku[1].SaikotuName.str();
    if (!r1Name.isEmpty() && !r2Name.isEmpty() && d.IHotbinSaikotuTougou) {
        const double r1 = StrToFloatOrZero(d.ISitunai.ISaikotu[0].Soto.str());
        const double r2 = StrToFloatOrZero(d.ISitunai.ISaikotu[1].Soto.str());
        const double sum = r1 + r2;
        // Without ratios the two count equally.
        const double w1 = sum != 0 ? r1 / sum : 0.5, w2 = sum != 0 ? r2 / sum : 0.5;
        // The united percentage takes one decimal whatever the options say, as do its passings.
        // With outer percentages 10 and 30 it reads 40.0 and the weights are 0.25 and 0.75.
        TSiteMixColumn c{QStringLiteral("再生骨材"), false, platform::FormatFloat(QStringLiteral("0.0"), RoundKeta(1, sum)), {}};
        bool seen1 = false, seen2 = false;
        size_t next = 0;
        for (int p = 0; p < 18 && next < rows.size(); ++p) {
            const QString t1 = d.SaikotuData[0].Ryudo[p].str(), t2 = d.SaikotuData[1].Ryudo[p].str();
            // The flags are updated before the row test, so a passing on a sieve outside the table
            // still ends the run of blank tops for that material.
            seen1 = seen1 || !t1.isEmpty();
            seen2 = seen2 || !t2.isEmpty();
            if (rows[next] != p)
                continue;
            ++next;
            // A band of only a dash is not averaged: the row takes the first material's text
            // unchanged.
            if (isDashBand(d.MainRyudo.kikakuti[p].str())) {
                c.Ryudo.push_back(t1);
                continue;
            }
            // A blank above a material's first passing counts as 100, a blank after it as 0. With
            // weights 0.25 and 0.75, passings 80 and 60 give 20 + 45 = 65.0.
            const double p1 = seen1 ? StrToFloatOrZero(t1) : 100, p2 = seen2 ? StrToFloatOrZero(t2) : 100;
            c.Ryudo.push_back(platform::FormatFloat(QStringLiteral("0.0"), RoundKeta(1, w1 * p1 + w2 * p2)));
        }
        cols.push_back(c);
    } else {
        for (int k = 0; k < 2; ++k) {
            const QString name = d.SaikotuKikaku[k].SaikotuName.str();
            if (!name.isEmpty())
                cols.push_back({name, false, d.ISitunai.ISaikotu[k].Soto.str(), rowTexts(d.SaikotuData[k].Ryudo, rows)});
        }
    }

    for (int g = 0; g < 2; ++g) {
        const QString name = d.IsikoKikaku[g].ISikoName.str();
        if (name.isEmpty())
            continue;
        // The percentage of a bin with the same name takes precedence, the last match winning; the
        // laboratory's outer percentage is used only when that is missing, zero or negative.
        double ratio = 0;
        for (const auto &bin : d.IGenbaHaigo.IBin)
            if (bin.IBinName.str() == name.trimmed())
                ratio = StrToFloatOrZero(bin.IHaigoritu.str());
        if (!(ratio > 0))
            ratio = StrToFloatOrZero(d.ISitunai.IIsiko[g].Soto.str());
        cols.push_back({name, false, platform::FormatFloat(o.PlainPattern(), ratio), rowTexts(d.ISikoData[g].Ryudo, rows)});
    }
    for (int h = 0; h < 3; ++h) {
        const QString name = d.GanryoKikaku[h].GanryoName.str();
        if (!name.isEmpty())
            cols.push_back({name, false,
                            platform::FormatFloat(QStringLiteral("0.00"), StrToFloatOrZero(d.ISitunai.IGanryo[h].Soto.str())),
                            rowTexts(d.GanryoData[h].Ryudo, rows)});
    }

    // Runs once the columns are complete. If several names contain the glass word, the last one
    // supplies the passings.
    if (glass >= 0)
        for (int o2 = 0; o2 < 3; ++o2) {
            const QString name = d.SinkotuKikaku[o2].SinkotuName.str();
            if (name.contains(QStringLiteral("ガラス")) || name.contains(QStringLiteral("ｶﾞﾗｽ")))
                cols[size_t(glass)].Ryudo = rowTexts(d.SinkotuData[o2].Ryudo, rows);
        }
    return cols;
}

void TGenbaHaigoSiken::GetMokuhyo(TIPData &d, const TSiteMixOptions &o)
{
    const auto &grid = o.FAMode ? d.ISetASKotuhaigo.IGrid1 : d.IKotuhaigo.IGrid1;
    int positions = 0;
    for (int p = 0; p < 19; ++p)
        if (CheckYukoKikaku(d.MainRyudo.kikakuti[p].str(), o.Value1))
            ++positions;
    positions = std::min(positions, 19);

    std::array<double, 19> sum{};
    // Every named row of the blend grid is a material, wherever it stands among the nine.
    for (int m = 0; m < 9; ++m) {
        if (grid[m][0].isEmpty())
            continue;
        QString ratioText;
        // Row m of the blend grid pairs with row m + 1 of the correction grid; IHosei picks the
        // column to read.
        if (o.FAMode)
            ratioText = grid[m][1].str();
        else
            ratioText = d.IHijyuHosei.IGrid1[m + 1][d.IHijyuHosei.IHosei == 1 ? 1 : 4].str();
        const double b = o.RoundByPattern(StrToFloatOrZero(ratioText));
        bool seen = false;
        for (int j = 0; j < positions; ++j) {
            // Grid columns from 2 on hold the passings packed by applicable sieve, so j counts
            // applicable sieves, not positions in the full series.
            const double a = o.RoundByPattern(StrToFloatOrZero(grid[m][j + 2].str()));
            // The share is rounded before it is added and tested. With one decimal, b = 20 and
            // passings blank, 95, 50, blank add 20, 19, 10 and 0: the first blank passes
            // everything, the last nothing.
            const double e = o.RoundByPattern(RoundKeta(o.Decimals, a * b / 100));
            if (e > 0) {
                sum[size_t(j)] += e;
                seen = true;
            } else if (!seen) {
                sum[size_t(j)] += b; // blank tops pass everything
            }
        }
    }

    // Cleared first, so targets of an earlier, longer row set do not remain below the new ones.
    for (auto &t : d.IGenbaHaigo.IMokuhyo)
        t.clear();
    const std::vector<int> rows = SiteMixRowSieves(d, o.Value1);
    for (size_t k = 0; k < rows.size(); ++k)
        d.IGenbaHaigo.IMokuhyo[k] = platform::FormatFloat(o.PlainPattern(), sum[k]);
}

void TGenbaHaigoSiken::GetGosei(TIGenbaHaigo &g, int rows, const TSiteMixOptions &o)
{
    // The per-row arrays hold 18 entries, so the count is limited before it is used as an index.
    rows = std::clamp(rows, 0, 18);
    const QString pattern = o.PlainPattern();
    std::array<double, 18> acc{};
    for (auto &bin : g.IBin) {
        if (bin.IBinName.isEmpty())
            continue;
        const double ratio = StrToFloatOrZero(bin.IHaigoritu.str());
        bool seen = false;
        for (int q = 0; q < rows; ++q) {
            const double v = StrToFloatOrZero(bin.IRyudo[q].str());
            if (v != 0) {
                const QString t = platform::FormatFloat(pattern, RoundKeta(o.Decimals, ratio * v / 100));
                bin.IAXB[q] = t;
                // Adds the rounded text rather than the raw product, so the combined value is the
                // sum of the shares shown in the bins.
                acc[size_t(q)] += StrToFloatOrZero(t);
                seen = true;
            } else if (!seen) {
                const QString t = platform::FormatFloat(pattern, RoundKeta(o.Decimals, ratio));
                bin.IAXB[q] = t;
                acc[size_t(q)] += StrToFloatOrZero(t);
            } else {
                bin.IAXB[q].clear();
            }
        }
        for (int q = rows; q < 18; ++q)
            bin.IAXB[q].clear();
    }
    // A row between two that pass something passes at least a trace.
    for (int q = 1; q + 1 < rows; ++q)
        if (acc[size_t(q)] == 0 && acc[size_t(q - 1)] != 0 && acc[size_t(q + 1)] != 0)
            acc[size_t(q)] = 0.1;
    for (int q = 0; q < 18; ++q)
        g.IGosei[q] = q < rows && acc[size_t(q)] > 0 ? platform::FormatFloat(pattern, acc[size_t(q)]) : QString();
}

void TGenbaHaigoSiken::GetGoseiRyudo(TIPData &d, const TSiteMixOptions &o)
{
    // Both steps get the same options, so the row count passed to GetGosei matches the targets
    // just written. The combined values do not depend on the targets.
    GetMokuhyo(d, o);
    GetGosei(d.IGenbaHaigo, int(SiteMixRowSieves(d, o.Value1).size()), o);
}

void TGenbaHaigoSiken::IGenClear(TIGenbaHaigo &g)
{
    for (int q = 0; q < 18; ++q) {
        g.IFuruime[q].clear();
        g.IGosei[q].clear();
        g.IMokuhyo[q].clear();
    }
    g.ISimName.clear();
    for (auto &bin : g.IBin) {
        bin.IBinName.clear();
        bin.IHaigoritu.clear();
        for (int q = 0; q < 18; ++q) {
            bin.IRyudo[q].clear();
            bin.IAXB[q].clear();
        }
    }
}

} // namespace sitemix
