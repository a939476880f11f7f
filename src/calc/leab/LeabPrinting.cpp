/*
 * Keeps the program's one print callback and works out two texts for the LEAB sheets. The callback
 * sits in a static local made on first use, so it can be installed at any point of start-up. Until
 * then it is empty, and a caller must test it, since calling an empty std::function throws. The
 * trade name is read from the settings on each call, so a changed name shows at once.
 */
#include "calc/leab/LeabPrinting.h"

#include "core/NumberText.h"
#include "core/SettingsStore.h"

namespace {
TLeabPrinter &printerSlot()
{
    static TLeabPrinter printer;
    return printer;
}
} // namespace

void SetLeabPrinter(TLeabPrinter printer) { printerSlot() = std::move(printer); }

const TLeabPrinter &LeabPrinter() { return printerSlot(); }

QString LeabDefaultTradeName() { return QStringLiteral("Tulvo"); }

QString LeabTradeName()
{
    const QString name = ReadSettingString(QStringLiteral("LNameSet"));
    return name.trimmed().isEmpty() ? LeabDefaultTradeName() : name;
}

QString LeabConclusionMissing(const QStringList &temperatures, const QStringList &degrees, bool targetSet,
                              std::optional<std::pair<double, double>> band, std::optional<QString> range)
{
    // One row with both texts filled is enough; a degree without its temperature does not count.
    bool held = false;
    for (int r = 0; r < degrees.size() && r < temperatures.size(); ++r)
        held = held || (!degrees[r].trimmed().isEmpty() && !temperatures[r].trimmed().isEmpty());
    if (!held)
        return QStringLiteral("締固め度の試験結果がないため、");
    if (!targetSet)
        return QStringLiteral("締固め度の目標値が設定されていないため、");
    if (band) {
        for (int r = 0; r < degrees.size() && r < temperatures.size(); ++r) {
            if (degrees[r].trimmed().isEmpty() || temperatures[r].trimmed().isEmpty())
                continue;
            const double degree = StrToFloatOrZero(degrees[r]);
            // The 1e-9 keeps a degree equal to a bound inside the band despite binary rounding.
            if (degree < band->first - 1e-9 || degree > band->second + 1e-9)
                return QStringLiteral("締固め度が目標値の範囲にない試験結果があるため、");
        }
    }
    if (range && range->trimmed().isEmpty())
        return QStringLiteral("締固め度の目標値を満足する締固め温度の範囲が求められていないため、");
    return {};
}
