/*
 * Computes a blend's gradation as numbers first and turns it into cell texts in a separate step,
 * so callers can use either. CombinedGradation fills each column's blank top and adds up rounded
 * contributions; CombinedGradationTexts rounds those sums again and decides between a number and
 * "-". The percentage checks return an empty string for no objection. No state is kept between
 * calls.
 */
#include "calc/mix/BlendGradation.h"

#include "core/NumberText.h"
#include "core/WholeSettings.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"

TBlendDecimals BlendDecimalsOf(int decimals)
{
    static const char *const masks[] = {"##0", "##0.0", "##0.00", "##0.000"};
    // The empty braces give the struct's defaults, where the complement mask has two decimals
    // although the count is 1.
    if (decimals < 0 || decimals > 3)
        return {};
    return {decimals, QString::fromLatin1(masks[decimals]), QString::fromLatin1(masks[decimals])};
}

// The fallback -1 lies outside 0 to 3, so it ends in the defaults of the other overload.
TBlendDecimals BlendDecimalsOf(const QString &text) { return BlendDecimalsOf(WholeNumberOr(text, -1, 0, 3)); }

// {0, 0, 95, 0} becomes {100, 100, 95, 0}; a column with no positive value becomes 100 throughout.
void FillLeadingBlanks(std::vector<double> &passing)
{
    for (double &v : passing) {
        if (v > 0)
            return;
        v = 100;
    }
}

std::vector<double> CombinedGradation(const std::vector<TBlendColumn> &columns, int rows, int decimals)
{
    std::vector<double> combined(size_t(std::max(rows, 0)), 0.0);
    for (const TBlendColumn &c : columns) {
        const double ratio = StrToFloatOrZero(c.ratio);
        std::vector<double> passing(combined.size(), 0.0);
        for (size_t r = 0; r < passing.size() && r < c.passing.size(); ++r)
            passing[r] = StrToFloatOrZero(c.passing[r]);
        FillLeadingBlanks(passing);
        // Ratio 40 with passing 52.3 gives 20.92, added as 20.9 at one decimal.
        for (size_t r = 0; r < combined.size(); ++r)
            combined[r] += RoundKeta(decimals, ratio * passing[r] / 100);
    }
    return combined;
}

std::vector<QString> CombinedGradationTexts(const std::vector<double> &combined,
                                            const std::vector<QString> &storedTargets, bool ryudoJyogai,
                                            const TBlendDecimals &decimals)
{
    const auto rounded = [&](size_t r) { return RoundKeta(decimals.decimals, combined[r]); };
    std::vector<QString> texts(combined.size());
    for (size_t r = 0; r < combined.size(); ++r) {
        // 100, 100, 100, 97.5 gives "-", "-", "100.0", "97.5": the last 100 is still shown.
        const bool top = r + 1 < combined.size() && rounded(r) == 100.0 && rounded(r + 1) == 100.0;
        const bool excluded = ryudoJyogai && r < storedTargets.size() && storedTargets[r] == QStringLiteral("-");
        texts[r] = top || excluded ? QStringLiteral("-") : platform::FormatFloat(decimals.mask, rounded(r));
    }
    return texts;
}

namespace {
// Counts in ten-thousandths, so 100 % is 1000000 and three times 33.33 stops at 999900.
Currency ratioSum(const std::vector<QString> &ratios)
{
    Currency sum = 0;
    for (const QString &r : ratios)
        sum += RoundStrToInt(r);
    return sum;
}
} // namespace

bool RatiosMake100(const std::vector<QString> &ratios) { return ratioSum(ratios) == 1000000; }

QString PercentOver100Reason(const QString &name, const QString &text)
{
    if (!(StrToFloatOrZero(text) > 100))
        return {};
    return QStringLiteral("%1 の %2 は 100% を超えています。0～100 の値にしてください。").arg(name, text.trimmed());
}

QString RatiosNot100Reason(const std::vector<QString> &ratios)
{
    const Currency sum = ratioSum(ratios);
    if (sum == 1000000)
        return {};
    return QStringLiteral("配合率の合計が100%ではありません（合計 %1%）")
        .arg(platform::FormatFloat(QStringLiteral("0.####"), double(sum) / 10000));
}
