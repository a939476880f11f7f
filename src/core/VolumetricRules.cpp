#include "core/VolumetricRules.h"

#include <algorithm>
#include <cmath>

#include "core/NumberShorthands.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"
#include "platform/NumberInput.h"

namespace {

using shorthand::N;
using shorthand::mask;

QString boundText(double v, bool open)
{
    return platform::FloatToStr(v) + (open ? QStringLiteral(" 未満") : QStringLiteral(" 以下"));
}

QString densityText(double d) { return mask("0.000", d); }

} // namespace

QString VolumetricRules::SpecimenMasses(int specimen, const QString &air, const QString &water, const QString &ssd)
{
    return SpecimenMasses(QStringLiteral("供試体%1").arg(specimen), air, water, ssd);
}

QString VolumetricRules::SpecimenMasses(const QString &specimen, const QString &air, const QString &water,
                                        const QString &ssd)
{
    if (ssd.isEmpty())
        return {}; // not weighed yet: no volume is formed
    const double a = N(air), w = N(water), s = N(ssd);
    if (!(w > 0 && w < a))
        return QStringLiteral("%1の水中質量 %2 g では密度を求められません。水中質量は 0 より大きく空中質量 %3 g "
                              "より小さい値です。")
            .arg(specimen, water.isEmpty() ? QStringLiteral("（空欄）") : water, air);
    if (s < a)
        return QStringLiteral("%1の表乾質量 %2 g が空中質量 %3 g より小さくなっています。").arg(specimen, ssd, air);
    return {};
}

QString VolumetricRules::SpecimenDensity(int specimen, double density, double theoretical, const QString &entries)
{
    return SpecimenDensity(QStringLiteral("供試体%1").arg(specimen), density, theoretical, entries);
}

QString VolumetricRules::SpecimenDensity(const QString &specimen, double density, double theoretical,
                                         const QString &entries)
{
    const bool aboveTheoretical = theoretical > 0 && density > theoretical * (1 + kSpecimenAboveTheoretical) + 1e-9;
    if (!aboveTheoretical && MaterialDensityPossible(density))
        return {};
    const QString head =
        QStringLiteral("%1の密度が %2 g/cm3 になります（%3）。").arg(specimen, densityText(density), entries);
    if (aboveTheoretical)
        return head + QStringLiteral("理論最大密度 %1 g/cm3 を測定の誤差（空隙率で約 -1％）より大きく超えるため、"
                                     "平均から除きました。質量の入力か、理論最大密度（配合・密度）を見直してください。")
                          .arg(densityText(theoretical));
    if (density > platform::kDensity.max)
        return head + QStringLiteral("混合物の密度が %1 g/cm3 を超えることはありません。質量の入力を見直してください。")
                          .arg(platform::FloatToStr(platform::kDensity.max));
    return head + QStringLiteral("混合物の密度は %1～%2 g/cm3 の間にあります。質量と寸法の入力を見直してください。")
                      .arg(platform::FloatToStr(kMaterialDensityLow), platform::FloatToStr(kMaterialDensityHigh));
}

QString VolumetricRules::SpecimenAboveTheoretical(const QString &specimen, double density, double theoretical)
{
    if (!(theoretical > 0 && density > theoretical))
        return {};
    return QStringLiteral("%1の密度 %2 g/cm3 は理論最大密度 %3 g/cm3 をわずかに超えています（空隙率 %4％）。"
                          "測定の誤差の範囲として平均に含めました。")
        .arg(specimen, densityText(density), densityText(theoretical),
             mask("0.0", (1 - density / theoretical) * 100));
}

QString VolumetricRules::RingFactor(const QString &name, double factor)
{
    if (factor >= 0 && factor <= kRingFactorHigh)
        return {};
    return QStringLiteral("%1 %2 はありえない値です。力計の係数は 0 より大きく %3 以下（kN／目盛）です。"
                          "安定度は求めていません。")
        .arg(name, platform::FloatToStr(factor), platform::FloatToStr(kRingFactorHigh));
}

QString VolumetricRules::Stability(const QString &specimen, double value, const QString &entries)
{
    if (value <= kStabilityHigh)
        return {};
    return QStringLiteral("%1の安定度が %2 kN になります（%3）。安定度は %4 kN を超えません。入力を見直してください。")
        .arg(specimen, mask("0.00", value), entries, platform::FloatToStr(kStabilityHigh));
}

QString VolumetricRules::AsphaltContent(const QString &name, double content)
{
    if (content > 0 && content < 100)
        return {};
    return QStringLiteral("%1 %2％ はありえない値です。アスファルト量は 0 より大きく 100 未満の値です。"
                          "アスファルト容積率・骨材間隙率・飽和度は求めていません。")
        .arg(name, platform::FloatToStr(content));
}

QString VolumetricRules::AggregateDensityOrder(const QString &who, double ssd, double bulk, double apparent)
{
    const auto text = [](double d) { return mask("0.000", d); };
    if (ssd > 0 && bulk > 0 && ssd < bulk)
        return QStringLiteral("%1表乾密度 %2 g/cm3 が絶乾密度 %3 g/cm3 より小さくなっています。"
                              "表乾密度は絶乾密度以上です。密度試験の値を見直してください。")
            .arg(who, text(ssd), text(bulk));
    if (ssd > 0 && apparent > 0 && apparent < ssd)
        return QStringLiteral("%1見掛密度 %2 g/cm3 が表乾密度 %3 g/cm3 より小さくなっています。"
                              "見掛密度は表乾密度以上です。密度試験の値を見直してください。")
            .arg(who, text(apparent), text(ssd));
    if (bulk > 0 && apparent > 0 && apparent < bulk)
        return QStringLiteral("%1見掛密度 %2 g/cm3 が絶乾密度 %3 g/cm3 より小さくなっています。密度試験の値を見直してください。")
            .arg(who, text(apparent), text(bulk));
    return {};
}

QString VolumetricRules::AsphaltDensity(double a)
{
    if (MaterialDensityPossible(a))
        return {};
    return QStringLiteral("アスファルトの密度 A が %1 のため、アスファルト容積率・骨材間隙率・飽和度を求められません。"
                          "A は %2～%3 g/cm3 の値です。アスファルトの密度（試験値）を確認してください。")
        .arg(a == 0 ? QStringLiteral("0（空欄）") : platform::FloatToStr(a), platform::FloatToStr(kMaterialDensityLow),
             platform::FloatToStr(kMaterialDensityHigh));
}

QString VolumetricRules::Voids(double density, double theoretical, double voids)
{
    if (voids >= 0)
        return {};
    return QStringLiteral("理論最大密度 %1 が供試体の密度の平均 %2 より小さく、空隙率が %3％ になります。"
                          "理論最大密度（配合・密度）か供試体の質量を見直してください。")
        .arg(densityText(theoretical), densityText(density), mask("0.0", voids));
}

QString VolumetricRules::Saturation(double saturation)
{
    if (saturation >= 0 && saturation <= 100)
        return {};
    return QStringLiteral("飽和度が %1％ になります。アスファルトの密度と空隙率を見直してください。").arg(mask("0.0", saturation));
}

QString VolumetricRules::Density(const QString &name, double density)
{
    if (MaterialDensityPossible(density))
        return {};
    if (density == 0)
        return QStringLiteral("%1が入力されていません（0 または空欄）。%1を入力してください。").arg(name);
    return QStringLiteral("%1 %2 g/cm3 はありえない値です。%3～%4 g/cm3 で入力してください。")
        .arg(name, platform::FloatToStr(density), platform::FloatToStr(kMaterialDensityLow),
             platform::FloatToStr(kMaterialDensityHigh));
}

bool VolumetricRules::MaterialDensityPossible(double density)
{
    return density >= kMaterialDensityLow && density <= kMaterialDensityHigh;
}

QString VolumetricRules::MaterialDensity(const QString &name, double density, const QString &entries)
{
    if (MaterialDensityPossible(density))
        return {};
    const QString from = entries.isEmpty() ? QString() : QStringLiteral("（%1）").arg(entries);
    if (!std::isfinite(density))
        return QStringLiteral("%1を求められません%2。入力を見直してください。").arg(name, from);
    return QStringLiteral("%1 %2 g/cm3%3 はありえない値です。混合物とその材料の密度は %4～%5 g/cm3 です。"
                          "入力を見直してください。")
        .arg(name, densityText(density), from, platform::FloatToStr(kMaterialDensityLow),
             platform::FloatToStr(kMaterialDensityHigh));
}

QString VolumetricRules::SpecimenSize(const QString &name, double cm)
{
    if (cm >= kSpecimenSizeLow && cm <= kSpecimenSizeHigh)
        return {};
    return QStringLiteral("%1 %2 cm はありえない値です。型枠で作る供試体の寸法は %3～%4 cm です。入力を見直してください。")
        .arg(name, platform::FloatToStr(cm), platform::FloatToStr(kSpecimenSizeLow),
             platform::FloatToStr(kSpecimenSizeHigh));
}

QString VolumetricRules::Flow(const QString &specimen, double flow, double diameterCm)
{
    const double diameter = diameterCm > 0 ? diameterCm : kMarshallDiameter;
    if (flow <= diameter * 100)
        return {};
    return QStringLiteral("%1のフロー値 %2（1/100cm）はありえない値です。フロー値は直径 %3 cm の縮みで、%4 を超えません。"
                          "入力を見直してください。")
        .arg(specimen, platform::FloatToStr(flow), platform::FloatToStr(diameter),
             platform::FloatToStr(diameter * 100));
}

QString VolumetricRules::NotAboveTheoretical(const QString &name, double density, double theoretical)
{
    if (theoretical <= 0 || density <= theoretical)
        return {};
    return QStringLiteral("%1 %2 が理論最大密度 %3 を超えており、空隙率が負になります。"
                          "理論最大密度か%1を見直してください。")
        .arg(name, densityText(density), densityText(theoretical));
}

QString VolumetricRules::Range(const QString &name, double lo, double hi, double min, bool minOpen, double max,
                               bool maxOpen)
{
    const auto below = [&](double v) { return minOpen ? v <= min : v < min; };
    const auto above = [&](double v) { return maxOpen ? v >= max : v > max; };
    if (!below(lo) && !below(hi) && !above(lo) && !above(hi))
        return {};
    return QStringLiteral("%1の範囲 %2_%3 はありえない値を含みます。%4 より%5、%6の範囲で入力してください。")
        .arg(name, platform::FloatToStr(lo), platform::FloatToStr(hi), platform::FloatToStr(min),
             minOpen ? QStringLiteral("大きく") : QStringLiteral("以上で"), boundText(max, maxOpen));
}

QString VolumetricRules::MassRanges(double airLo, double waterLo)
{
    if (airLo <= 0)
        return QStringLiteral("空中質量の範囲は 0 より大きい値で入力してください。");
    if (waterLo < 0)
        return QStringLiteral("表乾との差の範囲は 0 以上で入力してください（表乾質量は空中質量を下回りません）。");
    return {};
}

QString VolumetricRules::ScatterBand(const QString &name, double dLo, double dHi, double meanLo, double meanHi,
                                     double theoretical)
{
    const double lowest = meanLo + std::min(dLo, dHi);
    const double highest = meanHi + std::max(dLo, dHi);
    if (lowest > 0 && highest <= platform::kDensity.max && (theoretical <= 0 || highest <= theoretical + 1e-9))
        return {};
    QString why = QStringLiteral("%1 %2_%3 では供試体の密度が %4～%5 g/cm3 になり、")
                      .arg(name, platform::FloatToStr(dLo), platform::FloatToStr(dHi), densityText(lowest),
                           densityText(highest));
    if (lowest <= 0)
        why += QStringLiteral("0 以下の密度ができます。");
    else if (theoretical > 0 && highest > theoretical)
        why += QStringLiteral("理論最大密度 %1 を超えて空隙率が負になります。").arg(densityText(theoretical));
    else
        why += QStringLiteral("ありえない密度ができます。");
    return why + QStringLiteral("%1の範囲を狭めてください。").arg(name);
}

QString VolumetricRules::Positive(const QString &name, double value, const QString &unit)
{
    if (value > 0)
        return {};
    return QStringLiteral("%1が %2 %3 になります。%1は 0 より大きい値です。").arg(name, platform::FloatToStr(value), unit);
}

QString VolumetricRules::Computed(Figure kind, const QString &name, double value, const QString &unit,
                                  const QString &entries)
{
    const double bound = platform::kDensity.max;
    bool possible = false;
    QString what;
    switch (kind) {
    case Figure::Density:
        possible = value > 0 && value <= bound;
        what = QStringLiteral("0 より大きく %1 %2 以下の値です").arg(platform::FloatToStr(bound), unit);
        break;
    case Figure::Percent:
        possible = value >= 0 && value <= 100;
        what = QStringLiteral("0～100％ の値です");
        break;
    case Figure::Mass:
        possible = value >= 0;
        what = QStringLiteral("0 以上の値です");
        break;
    case Figure::Positive:
        possible = value > 0;
        what = QStringLiteral("0 より大きい値です");
        break;
    }
    if (possible)
        return {};
    const QString from = entries.isEmpty() ? QString() : QStringLiteral("（%1）").arg(entries);
    if (!std::isfinite(value))
        return QStringLiteral("%1を求められません%2。入力を見直してください。").arg(name, from);
    return QStringLiteral("%1が %2 %3 になります%4。%1は %5。入力を見直してください。")
        .arg(name, mask("0.0##", value), unit, from, what);
}

QString VolumetricRules::WaterDensity(const QString &name, double density)
{
    if (density >= 0.99 && density <= 1.0)
        return {};
    return QStringLiteral("%1 %2 g/cm3 は水の密度ではありません。試験室の水の密度は 0.99～1.000 g/cm3 です"
                          "（水温を入れると表の値が入ります）。")
        .arg(name, platform::FloatToStr(density));
}

QString VolumetricRules::AggregateDensityImplausible(const QString &name, double density)
{
    if (density <= 0 || (density >= kAggregateDensityLow && density <= kAggregateDensityHigh))
        return {};
    return QStringLiteral("%1 %2 g/cm3 は骨材の密度として考えにくい値です（骨材の密度はふつう %3～%4 g/cm3）")
        .arg(name, densityText(density), platform::FloatToStr(kAggregateDensityLow),
             platform::FloatToStr(kAggregateDensityHigh));
}

QString VolumetricRules::Ratio(const QString &table, const QString &name, double value)
{
    if (value >= 0 && value <= 100)
        return {};
    return QStringLiteral("%1の「%2」の配合率 %3％ はありえない値です。配合率は 0～100％ です。")
        .arg(table, name, platform::FloatToStr(value));
}

QString VolumetricRules::Ratios(const QString &table, const std::vector<std::pair<QString, double>> &ratios)
{
    std::vector<double> values;
    bool any = false;
    for (const auto &[name, value] : ratios) {
        if (const QString why = Ratio(table, name, value); !why.isEmpty())
            return why;
        values.push_back(value);
        any = any || value > 0;
    }
    const double sum = SumAtDigits(values);
    if (!any || std::abs(sum - 100) <= kRatioSumTolerance)
        return {};
    return QStringLiteral("%1の配合率の合計が %2％ で、100％ になりません（丸めの差は ±%3％ まで）。"
                          "配合率を見直してください。")
        .arg(table, mask("0.0#", sum), platform::FloatToStr(kRatioSumTolerance));
}
