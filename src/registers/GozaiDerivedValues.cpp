#include "registers/GozaiDerivedValues.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/TextHelpers.h"
#include "platform/DelphiFormat.h"
#include "registers/TGozaiDef.h"

QString JuryoKeisan(double s)
{
    const double m = s * 200.0;
    const double step = m < 1000 ? 10 : (m < 10000 ? 100 : 1000);
    // A product such as 0.6 × 200 may land a hair above its multiple; it still counts as that multiple.
    const double lower = std::ceil(m / step - 1e-9) * step;
    const double upper = (std::trunc(1.1 * m / step) + 1) * step;
    return platform::FloatToStr(lower) + QLatin1Char('_') + platform::FloatToStr(upper);
}

QString JuryoKeisanOfRange(const QString &sizeRange)
{
    return JuryoKeisan(StrToFloatOrZero(GetStrBefore(sizeRange, QStringLiteral("_"))));
}

QString KijyunSimSansyutu(const QString &D, const QString &V)
{
    const double d = StrToFloatOrZero(D);
    if (d == 0)
        return {};
    if (V.contains(QLatin1Char('_'))) {
        const double a = StrToFloatOrZero(GetStrBefore(V, QStringLiteral("_")));
        const double b = StrToFloatOrZero(GetStrAfter(V, QStringLiteral("_")));
        const double low = std::min(a, b), high = std::max(a, b);
        const double x1 = RoundKeta(3, (100 - high) * d / 100 + 0.008);
        const double x2 = RoundKeta(3, d * (100 - low) / 100 - 0.008);
        return platform::FormatFloat(QStringLiteral("0.000"), std::min(x1, x2)) + QStringLiteral("～") +
               platform::FormatFloat(QStringLiteral("0.000"), std::max(x1, x2));
    }
    return platform::FormatFloat(QStringLiteral("0.000"), RoundKeta(3, (100 - StrToFloatOrZero(V)) * d / 100 + 0.004));
}

QString HotBinCellText(const QString &cell, const QString &columnHead, int row)
{
    const float v = float(StrToFloatOrZero(cell));
    const bool binder = columnHead == QStringLiteral("アス") || columnHead == QStringLiteral("ゴム");
    return platform::Format(row == 2 && binder ? QStringLiteral("%1.3f") : QStringLiteral("%1.2f"), double(v));
}

bool IsBinRangeColumn(const QString &head)
{
    static const QStringList others = {QStringLiteral("R1"),   QStringLiteral("R2"),       QStringLiteral("石粉1"),
                                       QStringLiteral("石粉2"), QStringLiteral("顔料"),     QStringLiteral("目標粒度"),
                                       QStringLiteral("ｶﾞﾗｽ"), QStringLiteral("ガラス"),   QStringLiteral("G"),
                                       QStringLiteral("Ｇ")};
    return !others.contains(head);
}

bool IsFineSieveRow(const QString &sieveLabel)
{
    const int n = FuruimeStrToInt(sieveLabel);
    return n >= 11 && FuruimeIntToStr(n) == sieveLabel;
}

QStringList BinRanges(const QStringList &cells, const QStringList &rowHeads, float coarse, float fine)
{
    QStringList out = cells;
    float limit = 99999.0f;
    for (int r = 0; r < cells.size(); ++r) {
        const QString &cell = cells.at(r);
        if (cell.isEmpty() || GetRangeMin(cell) != GetRangeMax(cell))
            continue;
        const float v = float(StrToFloatOrZero(cell));
        if (v == 100.0f || v == 0.0f)
            continue;
        const float t = IsFineSieveRow(rowHeads.value(r)) ? fine : coarse;
        float lo = std::max(v - t, 0.0f);
        float hi = std::min(v + t, 100.0f);
        if (hi > limit) {
            hi = limit - 0.1f;
            if (hi < 0)
                hi = v + 0.1f;
        }
        if (r + 1 < cells.size()) {
            const float a = float(StrToFloatOrZero(cells.at(r + 1)));
            if (t > v - a && t > a)
                lo = a + 0.1f;
        }
        out[r] = platform::Format(QStringLiteral("%1.1f"), double(lo)) + QLatin1Char('_') +
                 platform::Format(QStringLiteral("%1.1f"), double(hi));
        limit = lo;
    }
    return out;
}
