/*
 * Turns band texts into medians, prepares typed targets for storing and picks the sieves whose
 * band counts, keeping no state between calls.
 */
#include "calc/mix/TMokuhyoRyudo.h"

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/Sieves.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"

QString TMokuhyoRyudo::GetCyuouRyudo(const QString &range)
{
    double value = 0;
    const qsizetype sep = range.indexOf(QLatin1Char('_'));
    if (sep < 0) {
        value = StrToFloatOrZero(range);
    } else {
        const QString lo = range.left(sep).trimmed();
        const QString hi = range.mid(sep + 1).trimmed();
        const double low = lo.isEmpty() ? 0.0 : StrToFloatOrZero(lo);
        const double high = hi.isEmpty() ? 100.0 : StrToFloatOrZero(hi);
        value = (low + high) / 2;
    }
    return platform::FormatFloat(QStringLiteral("0.0"), RoundKeta(1, value));
}

QString TMokuhyoRyudo::MedianCellText(const QString &range)
{
    const QString t = range.trimmed();
    if (t == QStringLiteral("-") || t == QStringLiteral("_"))
        return t;
    return GetCyuouRyudo(range);
}

std::vector<QString> TMokuhyoRyudo::TargetsToStore(const std::vector<QString> &targets)
{
    std::vector<QString> stored(targets);
    const auto is100 = [](const QString &s) {
        double v = 0;
        return TryStrToFloat(s, v) && v == 100.0;
    };
    // The test reads the list as given, not the copy being changed, so a run of 100s keeps its
    // last one: 100, 100, 100, 95 is stored as -, -, 100, 95. Comparing i + 1 with size(), rather
    // than i with size() - 1, keeps an empty list from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < targets.size(); ++i)
        if (is100(targets[i]) && is100(targets[i + 1]))
            stored[i] = QStringLiteral("-");
    return stored;
}

std::vector<int> ListedSieves(const TIPData &d)
{
    const bool value1 = Value1Setting();
    std::vector<int> sieves;
    for (int i = 0; i < kFuruiCount; ++i)
        if (CheckYukoKikaku(d.MainRyudo.kikakuti[i].str(), value1))
            sieves.push_back(i);
    return sieves;
}
