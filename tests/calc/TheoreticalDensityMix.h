/*
 * Fills a mix record and its adopted blend for the density tests, one call per material. An
 * aggregate, dust, pigment or recycled-aggregate call writes the name into record slot j, then
 * appends it to the densities and to the blend, each with its own running counter. The identical
 * name is what ties the three places together. The asphalt gets a density but no blend entry.
 * endBlend comes after the last blend entry, because a later one would overwrite the total.
 */
#pragma once
// A mix for the theoretical maximum density, built up material by material.
#include <memory>

#include <QString>

#include "calc/mix/THijyuHosei.h"
#include "record/TIPData.h"

namespace tmdfixture {

// A mix built up material by material: its record, its densities used in calculation and its adopted blend.
struct TheoreticalDensityMix {
    std::unique_ptr<TIPData> d = std::make_unique<TIPData>();
    THijyuHosei adopted;
    int densitySlot = 0;
    int blendSlot = 0;

    void density(const QString &name, const QString &value)
    {
        d->ISaiyoHijyu.IZairyoName[densitySlot] = name;
        d->ISaiyoHijyu.IHijyu[densitySlot++] = value;
    }
    void blend(const QString &name, const QString &ratio)
    {
        adopted.SaiyoHaigoritu[0][size_t(blendSlot)] = name;
        adopted.SaiyoHaigoritu[1][size_t(blendSlot++)] = ratio;
    }
    // Writes the total into the next free slot without advancing blendSlot, which therefore still
    // points at the total afterwards. The 100.0 is fixed text, not a sum of the ratios entered.
    void endBlend()
    {
        adopted.SaiyoHaigoritu[0][size_t(blendSlot)] = QStringLiteral("合計");
        adopted.SaiyoHaigoritu[1][size_t(blendSlot)] = QStringLiteral("100.0");
    }
    void asphalt()
    {
        d->AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
        density(QStringLiteral("ストアス60-80"), QStringLiteral("1.030"));
    }
    void sinkotu(int j, const QString &name, const QString &ratio, const QString &rho)
    {
        d->SinkotuKikaku[j].SinkotuName = name;
        density(name, rho);
        blend(name, ratio);
    }
    void isiko(int j, const QString &name, const QString &ratio, const QString &rho)
    {
        d->IsikoKikaku[j].ISikoName = name;
        density(name, rho);
        blend(name, ratio);
    }
    void ganryo(int j, const QString &name, const QString &ratio, const QString &rho)
    {
        d->GanryoKikaku[j].GanryoName = name;
        density(name, rho);
        blend(name, ratio);
    }
    // oldAs, the old asphalt content in per cent, goes into the first test value of slot j.
    void saikotu(int j, const QString &name, const QString &ratio, const QString &rho, const QString &oldAs)
    {
        d->SaikotuKikaku[j].SaikotuName = name;
        d->SaikotuData[j].Sikenti[0] = oldAs;
        density(name, rho);
        blend(name, ratio);
    }
    // Aggregates A (60 % at 2.650) and B (40 % at 2.700).
    void twoAggregates()
    {
        sinkotu(4, QStringLiteral("A"), QStringLiteral("60"), QStringLiteral("2.650"));
        sinkotu(5, QStringLiteral("B"), QStringLiteral("40"), QStringLiteral("2.700"));
    }
};

} // namespace tmdfixture
