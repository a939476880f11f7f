/*
 * Decides whether the materials of a design's blend have densities a calculation can use, and
 * words the refusal when one does not. DesignDensityMissing takes the blend from DesignBlend,
 * swaps in the adopted densities where the stage calls for them, and passes it to
 * BlendDensityMissing, which stops at the first unusable material. An empty string means no
 * objection all the way up, so callers test for emptiness.
 */
#include "calc/mix/DensityChecks.h"

#include "calc/mix/THijyuHosei.h"
#include "calc/mix/TSaiyoHijyu.h"
#include "core/NumberText.h"
#include "core/VolumetricRules.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"

namespace {

const QString kTotal = QStringLiteral("合計");

} // namespace

bool DensityUsable(const QString &density)
{
    return VolumetricRules::MaterialDensityPossible(StrToFloatNumOnly(density));
}

QString DensityUnusable(const QString &name, const QString &density)
{
    if (DensityUsable(density))
        return {};
    if (density.trimmed().isEmpty())
        return QStringLiteral("材料「%1」の密度がありません").arg(name);
    // Written as a negation so that a NaN would land here too; what falls through is a positive
    // number outside the range.
    if (!(StrToFloatNumOnly(density) > 0))
        return QStringLiteral("材料「%1」の密度「%2」は 0 より大きい数ではありません").arg(name, density);
    return QStringLiteral("材料「%1」の密度「%2」はありえない値です（混合物の材料の密度は %3～%4 g/cm3）")
        .arg(name, density, platform::FloatToStr(VolumetricRules::kMaterialDensityLow),
             platform::FloatToStr(VolumetricRules::kMaterialDensityHigh));
}

QString UsableDensityRange()
{
    return QStringLiteral("%1～%2 g/cm3 の").arg(platform::FloatToStr(VolumetricRules::kMaterialDensityLow),
                                               platform::FloatToStr(VolumetricRules::kMaterialDensityHigh));
}

QString BlendDensityMissing(const std::vector<TBlendDensity> &blend, const QString &result, const QString &where)
{
    for (const TBlendDensity &m : blend) {
        if (m.name.isEmpty() || !(StrToFloatOrZero(m.ratio) > 0))
            continue;
        const QString why = DensityUnusable(m.name, m.density);
        if (why.isEmpty())
            continue;
        // One arg call fills every place in a single pass, so a "%1" typed in a material name
        // inside why stays as typed.
        return QStringLiteral("骨材配合率 %1％ の%2。密度のない材料があると%3は求まりません。%4で %5密度を"
                              "入れてください。")
            .arg(m.ratio.trimmed(), why, result, where, UsableDensityRange());
    }
    return {};
}

std::vector<TBlendDensity> DesignBlend(const TIPData &d, bool *fromCorrection)
{
    std::vector<TBlendDensity> blend;
    const auto &table = d.IHijyuHosei.IGrid1;
    // Only reaching the total column proves a stored table: with A, B, 合計 in columns 1 to 3 the
    // result is A and B, but ten columns without 合計 are all discarded below.
    for (int c = 1; c < 11; ++c) {
        const QString name = THijyuHosei::StoredColumnName(d, c);
        if (name == kTotal) {
            if (fromCorrection != nullptr)
                *fromCorrection = true;
            return blend;
        }
        blend.push_back({name, table[c][1].str(), table[c][2].str()});
    }
    // No stored correction: the blend as the blend window stored it.
    blend.clear();
    for (const auto &column : d.IKotuhaigo.IGrid1)
        if (!column[0].isEmpty())
            blend.push_back({column[0].str(), column[1].str(), {}});
    if (fromCorrection != nullptr)
        *fromCorrection = false;
    return blend;
}

QString DesignDensityMissing(const TIPData &d, TDensityStage stage)
{
    bool corrected = false;
    std::vector<TBlendDensity> blend = DesignBlend(d, &corrected);
    if (stage == TDensityStage::Correction) {
        if (!corrected)
            return {};
        return BlendDensityMissing(blend, QStringLiteral("密度補正後の配合率"), QStringLiteral("材料の試験値か「密度補正」の②密度"));
    }
    // Overwrites the correction table's densities too, so both blend sources are judged by the
    // adopted values.
    for (TBlendDensity &m : blend)
        m.density = TSaiyoHijyu::GetHijyu(d, m.name);
    return BlendDensityMissing(blend, QStringLiteral("理論最大密度"), QStringLiteral("「計算に用いる材料の密度」"));
}
