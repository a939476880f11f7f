#pragma once
#include <array>

struct TIPData;

// The height estimates of the report blocks: each returns the bottom (cm) of its block when drawn from top Y. The
// sequencer decides page breaks from them before a block is drawn.
namespace print {

// A block whose estimated bottom lies below this does not fit on the page.
inline constexpr double kPageLimit = 27.9;
// Where a block starts on a page the sequencer begins for it, and where a block that goes on at the top of the next
// page goes on.
inline constexpr double kPageTop = 2.5;
// The same for the Marshall stability result list, which fills a page at fixed positions.
inline constexpr double kItiranLimit = 29.0;

double GetEndYKotuseijo(const TIPData &D, double Y);
double GetEndYSekkeiSinnyudo(const TIPData &D, double Y);
double GetEndYGoseiRyudo(const TIPData &D, double Y);
double GetEndYKotuzaiHaigo(const TIPData &D, double Y);
double GetEndYSinAsRyo(const TIPData &D, double Y);
// The laboratory mix table: for a recycled mix that does not fit whole from Y, the bottom of the table with its
// notes and the mark that its calculation example goes on at the top of the next page (SitunaiHaigohyoLayout).
double GetEndYSitunaiHaigohyo(const TIPData &D, double Y);
double GetEndYRironSaidai(const TIPData &D, double Y);
double GetEndYMrsItiran(const TIPData &D, double Y);
double GetEndYMrs(const TIPData &D, double Y);
double GetEndYSetteiAsSitunai(const TIPData &D, double Y);
double GetEndYSetteiAsVSitunai(const TIPData &D, double Y);
double GetEndYSetteiAsMrs(const TIPData &D, double Y);
// The hot-bin block down to its legend, its chart taking what the page leaves (HotBinChartHeight); below the page
// limit only when not even the least chart fits.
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

// The laboratory mix table drawn from Y, as the block and the sequencer both place it. A recycled mix's table is
// followed by its notes and the calculation example of mix type 1, which grows with the materials: when the whole
// does not fit above the page limit but the table with its notes and a line for the mark does, the example goes on
// at the top of the next page.
struct SitunaiHaigohyoParts {
    int m = 1, n = 1;         // asphalt contents (rows), material columns
    bool recycled = false;
    double tableBottom = 0;   // the first table's frame
    double notesBottom = 0;   // the last line of the notes (recycled)
    double whole = 0;         // the bottom of the whole block on one page
    bool continues = false;   // the example goes on at the top of the next page
    double markTop = 0;       // the line of the mark below the notes (when it continues)
    double continuedBottom = 0; // the bottom of the example on the next page (when it continues)
};
SitunaiHaigohyoParts SitunaiHaigohyoLayout(const TIPData &D, double Y);
// The bottom on the next page of a lab mix table that goes on there from Y; NaN when it stays on its page.
double GetContinuedEndYSitunaiHaigohyo(const TIPData &D, double Y);

// The height (cm) of the hot-bin block's chart drawn from Y: 7 cm where the page has room; under tables of many
// sieves, or a block placed low, what is left above the page frame's foot for the chart, its axis titles and
// legend, down to kHotBinLeastChart (a smaller chart's plot, labels and axis title would not read). A block that
// leaves less room goes to the next page when the whole block fits there; when even a page of its own leaves the
// chart less room under the tables (many sieves), the figure goes on a page of its own, 7 cm high, drawn from
// kHotBinChartPageTop. On the preview control the chart stands 0.5 cm lower.
inline constexpr double kHotBinLeastChart = 5.0;
inline constexpr double kHotBinFrameFoot = 27.85; // the legend's row ends a millimetre above the frame's foot
// The block's origin on the figure's own page: its title stands at the page's top (2.5 cm).
inline constexpr double kHotBinChartPageTop = kPageTop - 2.6;
double HotBinChartHeight(const TIPData &D, double Y, bool control);
// Whether the hot-bin block drawn from Y puts its figure on a page of its own.
bool HotBinChartOnOwnPage(const TIPData &D, double Y);

} // namespace print
