#include "print/frame/ReportLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "record/TIPData.h"

namespace print {

namespace {

template <typename Range, typename Name>
int namedCount(const Range &entries, Name name)
{
    int n = 0;
    for (const auto &s : entries)
        if (!platform::Trim(name(s)).isEmpty())
            ++n;
    return n;
}

bool named(const QString &s) { return !platform::Trim(s).isEmpty(); }

// Rows of the laboratory mix at the set asphalt content: a the stone dusts, pigments and new aggregates (5 when
// none is named), b the recycled aggregates, c asphalt, modifiers 1 and 2 and the recycling additive.
int setteiRows(const TIPData &D)
{
    int a = namedCount(D.IsikoKikaku, [](const auto &k) { return k.ISikoName.str(); }) +
            namedCount(D.GanryoKikaku, [](const auto &k) { return k.GanryoName.str(); }) +
            namedCount(D.SinkotuKikaku, [](const auto &k) { return k.SinkotuName.str(); });
    if (a == 0)
        a = 5;
    const int b = namedCount(D.SaikotuKikaku, [](const auto &k) { return k.SaikotuName.str(); });
    const int c = int(named(D.AsKikaku.AsfaltName)) + int(named(D.KaisituKikaku[0].kaisituName)) +
                  int(named(D.KaisituKikaku[1].kaisituName)) + int(named(D.SaiseiTenkaKikaku.TenkaName));
    return a + b + c;
}

} // namespace

double GetEndYKotuseijo(const TIPData &D, double Y) { return Y + (GradationTableRows(D) + 19) * 0.4; }

double GetEndYSekkeiSinnyudo(const TIPData &, double Y) { return Y + 11; }

double GetEndYGoseiRyudo(const TIPData &D, double Y)
{
    double e = Y + 14 + GradationTableRows(D) * 0.8;
    if (D.IHijyuHosei.IHosei == 0)
        e += 0.6;
    return e;
}

double GetEndYKotuzaiHaigo(const TIPData &D, double Y) { return Y + (CountKotuhaigo(D) + 9) * 0.8; }

double GetEndYSinAsRyo(const TIPData &D, double Y)
{
    const bool both = !D.KaisituKikaku[0].kaisituName.isEmpty() && !D.KaisituKikaku[1].kaisituName.isEmpty();
    return Y + (both ? 8.8 : 6.4);
}

SitunaiHaigohyoParts SitunaiHaigohyoLayout(const TIPData &D, double Y)
{
    SitunaiHaigohyoParts p;
    p.m = std::min(CountAsRyo(D), 9);
    p.n = CountSitunaiZairyo(D);
    p.recycled = RCheck(D);
    const double H = (p.m + 2.5) * 0.8;
    p.tableBottom = Y + 1.6 + H;
    if (!p.recycled) {
        p.whole = Y + 2 + H;
        return p;
    }
    // The notes end 6.4 cm below the block's top and the first table; the example, from its caption to the note
    // under it, is 0.8 × (n + 3) + 2.0 high.
    p.notesBottom = Y + 6.4 + H;
    const double example = 0.8 * (p.n + 3) + 2.0;
    p.whole = p.notesBottom + example;
    if (p.whole > kPageLimit && p.notesBottom + 0.4 <= kPageLimit) {
        p.continues = true;
        p.markTop = p.notesBottom;
        p.continuedBottom = kPageTop + example;
    }
    return p;
}

double GetEndYSitunaiHaigohyo(const TIPData &D, double Y)
{
    const SitunaiHaigohyoParts p = SitunaiHaigohyoLayout(D, Y);
    return p.continues ? p.markTop + 0.4 : p.whole;
}

double GetContinuedEndYSitunaiHaigohyo(const TIPData &D, double Y)
{
    const SitunaiHaigohyoParts p = SitunaiHaigohyoLayout(D, Y);
    return p.continues ? p.continuedBottom : std::nan("");
}

double GetEndYRironSaidai(const TIPData &D, double Y)
{
    double e = Y + 3.6 + CountRironZairyo(D) * 0.8;
    if (CountAsRyo(D) > 5)
        e += 2.4 + CountRironZairyo(D) * 0.8;
    return e + 0.8;
}

double GetEndYMrsItiran(const TIPData &, double Y) { return Y + 27.3; }

double GetEndYMrs(const TIPData &, double Y) { return Y + 27.9; }

double GetEndYSetteiAsSitunai(const TIPData &D, double Y) { return Y + 5.2 + setteiRows(D) * 0.8; }

double GetEndYSetteiAsVSitunai(const TIPData &D, double Y)
{
    const int d = namedCount(D.TenkaZairyouKikaku, [](const auto &k) { return k.ZairyoName.str(); });
    return Y + 4.4 + (setteiRows(D) + d) * 0.8;
}

// The block draws down to its residual stability line, 14.2 cm below its top.
double GetEndYSetteiAsMrs(const TIPData &, double Y) { return Y + 14.2; }

namespace {

// The hot-bin block's two tables, 0.4 cm a sieve and three rows each. Besides them the block draws 3.4 cm of
// headings and captions above its chart and 1.7 cm of sieve title and legend below it.
double hotBinTables(const TIPData &D) { return 2 * 0.4 * (GradationTableRows(D) + 3); }

} // namespace

// The preview control's chart stands this much lower than the printed document's.
constexpr double kHotBinControlLower = 0.5;

bool HotBinChartOnOwnPage(const TIPData &D, double Y)
{
    // Both report sets break alike: where the control's chart, the lower one, would be less than the least.
    return kHotBinFrameFoot - (Y + 5.1 + hotBinTables(D) + kHotBinControlLower) < kHotBinLeastChart;
}

double HotBinChartHeight(const TIPData &D, double Y, bool control)
{
    if (HotBinChartOnOwnPage(D, Y))
        return 7.0;
    // The control's chart, standing 0.5 cm lower, is as much smaller where the page is short.
    const double lower = control ? kHotBinControlLower : 0.0;
    const double above = Y + 5.1 + hotBinTables(D) + lower;
    return std::clamp(kHotBinFrameFoot - above, kHotBinLeastChart, 7.0);
}

double GetEndYHotBinSeijo(const TIPData &D, double Y)
{
    const double above = Y + 5.1 + hotBinTables(D);
    if (!HotBinChartOnOwnPage(D, Y))
        return above + HotBinChartHeight(D, Y, false);
    // A page of its own would hold the whole block: it goes there. Else the tables stay where they fit, and the
    // cursor ends below the figure on its own page.
    if (!HotBinChartOnOwnPage(D, kPageTop) || Y + 2.4 + hotBinTables(D) > kPageLimit)
        return above + 7.0;
    return kHotBinChartPageTop + 5.1 + 7.0;
}

double GetEndYGenbaHaigo(const TIPData &D, double Y, int Mode)
{
    const auto &table = D.IGenbaHaigoHyo[Mode == 1 ? 1 : 0];
    int r = 0;
    for (const auto &row : table.IRow)
        if (!row.IName.isEmpty())
            ++r;
    if (r == 0)
        r = 5;
    return Y + 4.8 + r * 0.8;
}

double GetEndYGenbaHaigo0(const TIPData &D, double Y) { return GetEndYGenbaHaigo(D, Y, 0); }
double GetEndYGenbaHaigo1(const TIPData &D, double Y) { return GetEndYGenbaHaigo(D, Y, 1); }

double GetEndYMrsSeijo(const TIPData &, double Y) { return Y + 15.5; }

double GetEndYChusyutu(const TIPData &, double Y) { return Y + 4.5; }

double GetEndYPlntMrs(const TIPData &, double Y) { return Y + 27.9; }

} // namespace print
