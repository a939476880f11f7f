#pragma once
#include <array>

struct TIPData;

// The height estimates of the report blocks: each returns the bottom (cm) of its block when drawn from top Y. The
// sequencer decides page breaks from them before a block is drawn.
namespace print {

// A block whose estimated bottom lies below this does not fit on the page.
inline constexpr double kPageLimit = 27.9;
// The same for the Marshall stability result list, which fills a page at fixed positions.
inline constexpr double kItiranLimit = 29.0;

double GetEndYKotuseijo(const TIPData &D, double Y);
double GetEndYSekkeiSinnyudo(const TIPData &D, double Y);
double GetEndYGoseiRyudo(const TIPData &D, double Y);
double GetEndYKotuzaiHaigo(const TIPData &D, double Y);
double GetEndYSinAsRyo(const TIPData &D, double Y);
double GetEndYSitunaiHaigohyo(const TIPData &D, double Y);
double GetEndYRironSaidai(const TIPData &D, double Y);
double GetEndYMrsItiran(const TIPData &D, double Y);
double GetEndYMrs(const TIPData &D, double Y);
double GetEndYSetteiAsSitunai(const TIPData &D, double Y);
double GetEndYSetteiAsVSitunai(const TIPData &D, double Y);
double GetEndYSetteiAsMrs(const TIPData &D, double Y);
double GetEndYHotBinSeijo(const TIPData &D, double Y);
// Mode 0 the site mix table, 1 the final site mix table: the rows counted are those of the table printed.
double GetEndYGenbaHaigo(const TIPData &D, double Y, int Mode);
// The same as estimators: the site mix table and the final site mix table.
double GetEndYGenbaHaigo0(const TIPData &D, double Y);
double GetEndYGenbaHaigo1(const TIPData &D, double Y);
double GetEndYMrsSeijo(const TIPData &D, double Y);
double GetEndYChusyutu(const TIPData &D, double Y);
// The plant trial-mix Marshall sheet: a full page.
double GetEndYPlntMrs(const TIPData &D, double Y);

using Estimator = double (*)(const TIPData &D, double Y);

} // namespace print
