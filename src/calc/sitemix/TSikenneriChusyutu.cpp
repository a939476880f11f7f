#include "calc/sitemix/TSikenneriChusyutu.h"

#include <algorithm>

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
        const bool edge = c == 1 || c == 18;
        if (edge || !(StrToFloatOrZero(g.IGosei[c].str()) > StrToFloatOrZero(v)))
            row[size_t(c - 1)] = v;
    }
    return row;
}

std::optional<QString> GenerateExtracted(const QString &combined, double range)
{
    double c = 0;
    if (!TryStrToFloat(combined, c) || c == 0)
        return std::nullopt;
    if (c == 100)
        return QStringLiteral("100.0");
    const QString band = platform::FloatToStr(-range) + QStringLiteral("_") + platform::FloatToStr(range);
    const double deviation = RoundKeta(1, RandomInRangeNum(band));
    const double v = std::clamp(RoundKeta(1, c + deviation), 0.0, 100.0);
    return platform::FormatFloat(QStringLiteral("0.0"), v);
}

std::vector<QString> GenerateExtractedRows(const std::vector<QString> &combined, std::vector<QString> generated,
                                           int first, int last, double range)
{
    const int n = int(std::min(combined.size(), generated.size()));
    first = std::max(first, 0);
    last = std::min(last, n - 1);
    const auto number = [&generated](int r, double &v) { return TryStrToFloat(generated[size_t(r)], v); };
    double floor = 0;
    for (int r = last + 1; r < n; ++r) {
        double v = 0;
        if (number(r, v)) {
            floor = v;
            break;
        }
    }
    for (int r = first; r <= last; ++r) {
        const std::optional<QString> v = GenerateExtracted(combined[size_t(r)], range);
        if (!v)
            continue;
        double value = StrToFloatOrZero(*v);
        double ceiling = 100;
        for (int up = r - 1; up >= 0; --up) {
            double v = 0;
            if (number(up, v)) {
                ceiling = v;
                break;
            }
        }
        value = std::min(std::max(value, std::min(floor, ceiling)), ceiling);
        generated[size_t(r)] = platform::FormatFloat(QStringLiteral("0.0"), value);
    }
    return generated;
}

} // namespace sitemix
