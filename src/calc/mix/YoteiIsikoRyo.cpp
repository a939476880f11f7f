/*
 * Works out the stone dust's share of the aggregates and picks the blend columns that receive it,
 * taking and returning texts.
 */
#include "calc/mix/YoteiIsikoRyo.h"

#include "core/NumberText.h"
#include "platform/DelphiFormat.h"

std::optional<QString> YoteiIsikoHaigoritu(const QString &asphalt, const QString &stoneDust)
{
    const double a = StrToFloatOrZero(asphalt);
    const double p = StrToFloatOrZero(stoneDust);
    // At exactly 100 the divisor below would be zero.
    if (a == 100)
        return std::nullopt;
    return platform::FormatFloat(QStringLiteral("0.0"), p / (100 - a) * 100);
}

std::vector<std::pair<int, QString>> IsikoRatioCells(const std::vector<QString> &columnNames,
                                                     const QString &stoneDust1, const QString &stoneDust2,
                                                     const QString &share)
{
    std::vector<std::pair<int, QString>> cells;
    const bool has1 = !stoneDust1.isEmpty();
    const bool has2 = !stoneDust2.isEmpty();
    if (!has1 && !has2)
        return cells;
    // A single stone dust gets the share's text unchanged, without new formatting; with two, a
    // share of "6.4" becomes "3.2" for each.
    const QString text =
        has1 && has2 ? platform::FormatFloat(QStringLiteral("0.0"), StrToFloatOrZero(share) / 2) : share;
    for (int c = 0; c < int(columnNames.size()); ++c) {
        const QString &name = columnNames[size_t(c)];
        if (name.isEmpty())
            continue;
        // The has1 and has2 tests keep an unnamed stone dust out of the match. A column is added
        // once, even when both stone dusts carry its name.
        if ((has1 && name == stoneDust1) || (has2 && name == stoneDust2))
            cells.emplace_back(c, text);
    }
    return cells;
}
