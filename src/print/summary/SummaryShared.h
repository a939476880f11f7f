#pragma once
#include <QString>
#include <array>

struct TIPData;

// Small routines that both forms of the summary sheet share: the wording and colour of 規格 cells, the
// choice of the Marshall layout, of the modifier whose 規格 is printed, the pigment count, the decided
// blend ratio of a material and the per-sieve sums of the combined gradation. None of them draws.
namespace print {

// Colour numbers of the sheet's texts.
constexpr int kSummaryBlack = 0;
constexpr int kSummaryRed = 255;

// A stored range in the words of the sheet: "3.8_" → "3.8以上", "_1.70" → "1.70以下", "2.5_3.5" → "2.5～3.5";
// a text of fewer than two characters ("", "-", "_") and a text without "_" stay as they are.
QString KikakuRangeText(const QString &S);

// The text and colour of one 規格 cell.
struct SpecCell {
    QString text;
    int color = kSummaryBlack;
};
// The 規格-cell rule: KikakuRangeText of the stored range, "-" when that is empty; red when the setting
// BrevantoKikakuRed is exactly "True" and the text is not "-", black otherwise.
SpecCell SpecCellOf(const QString &range);
// The colour rule alone, for a text already worded (red under BrevantoKikakuRed unless the text is "-").
int SpecColorOf(const QString &text);

// True when the plant Marshall test (data set 11) carries a mean caliper density: the Marshall table then shows
// the caliper density column.
bool BrevantoMrsAndNogisu(const TIPData &D);
// 2 when modifier 2 has more 規格 values filled than modifier 1, else 1.
int GetKaisituKikakuNo(const TIPData &D);
// Number of pigment slots named (0 to 3).
int CountGanryo(const TIPData &D);
// The blend ratio (cell 1) of the first row of the blend at the set asphalt content whose name is exactly Name;
// "" when no row carries it.
QString GetSetASHaigoRitu(const TIPData &D, const QString &Name);

// The combined percent passing of the blend at each 規格 sieve (element j for the j-th sieve), summed
// from the blend grid with the ratios of the density-correction grid (as entered when IHosei is 1, corrected
// otherwise). Every factor and term is cut to the decimals of the setting value2 ("0" to "3", else 1) before it
// is used; the leading sieves at which a material shows no passing count as 100 % passing.
using GoseiSums = std::array<double, 21>;
void SumGoseiRyudo(const TIPData &D, GoseiSums &A);

} // namespace print
