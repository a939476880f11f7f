/*
 * Supplies the sieve titles and the combined row of the extraction test and simulates an extracted
 * gradation. GenerateExtractedRows turns each text into a drawn or a kept sieve, lets
 * SimDrawGradation settle them together, and writes back only the drawn ones.
 */
#include "calc/sitemix/TSikenneriChusyutu.h"

#include <algorithm>

#include "calc/SimGradation.h"
#include "calc/sitemix/TGenbaHaigoSiken.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"

namespace sitemix {

std::vector<QString> ExtractionColumnTitles(const TIPData &d, bool value1)
{
    std::vector<QString> titles;
    for (int p : SiteMixRowSieves(d, value1))
        titles.push_back(SiteMixRowLabel(p));
    return titles;
}

std::vector<QString> ExtractionCombinedRow(const TIGenbaHaigo &g)
{
    std::vector<QString> row(18);
    for (int c = 1; c <= 18; ++c) {
        const QString v = g.IGosei[c - 1].str();
        // Column c is compared with IGosei[c], the value of column c + 1. The edge test comes
        // first, so IGosei[18] is not read for column 18.
        const bool edge = c == 1 || c == 18;
        if (edge || !(StrToFloatOrZero(g.IGosei[c].str()) > StrToFloatOrZero(v)))
            row[size_t(c - 1)] = v;
    }
    return row;
}

std::vector<QString> GenerateExtractedRows(const std::vector<QString> &combined,
                                           const std::vector<QString> &generated, int first, int last, double range)
{
    // Rows beyond the shorter list take no part and keep their generated text.
    const size_t n = std::min(combined.size(), generated.size());
    std::vector<SimSieve> sieves;
    std::vector<double> centre(n, 0);
    for (size_t r = 0; r < n; ++r) {
        double c = 0;
        if (int(r) >= first && int(r) <= last && TryStrToFloat(combined[r], c) && c != 0) {
            centre[r] = c;
            // A combined 100 gets the single bound 100, so no deviation applies.
            sieves.push_back(c == 100 ? SimSieve::Drawn(100, 100) : SimSieve::Drawn(c - range, c + range));
            continue;
        }
        double kept = 0;
        sieves.push_back(SimSieve::Kept(TryStrToFloat(generated[r], kept) ? std::optional<double>(kept) : std::nullopt));
    }
    // The deviation from the combined value, drawn in single precision and rounded to one decimal.
    const auto draw = [&centre](size_t r, double lo, double hi) {
        const double c = centre[r];
        // Bounds that meet leave nothing to draw, so no random number is used up.
        if (lo == hi)
            return RoundKeta(1, lo);
        // With c = 85.3 and bounds 83.3 to 87.3 the deviation lies in -2 to 2; a draw of 1.26
        // becomes 1.3 and gives 86.6.
        return RoundKeta(1, c + RoundKeta(1, RandomBetween(float(lo - c), float(hi - c))));
    };
    const std::vector<std::optional<double>> drawn = SimDrawGradation(sieves, 1, draw);
    std::vector<QString> out = generated;
    for (size_t r = 0; r < n; ++r)
        if (sieves[r].drawn)
            out[r] = platform::FormatFloat(QStringLiteral("0.0"), *drawn[r]);
    return out;
}

} // namespace sitemix
