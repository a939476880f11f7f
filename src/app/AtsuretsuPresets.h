#pragma once
#include <array>

#include <QString>

// The design values of the indirect tensile test that decide the recycled-additive amount, as the four boxes of
// the group "圧裂係数" hold them: the design coefficient, its range, the mixing and the compaction temperature
// ranges. Ranges are written lower bound first, as every range of the system.
using TAtsuretsuValues = std::array<QString, 4>;

// The climate regions of the preset buttons.
enum class TAtsuretsuRegion {
    Ippan,        // "一般地域"
    IppanKanreiti, // "一般地域・寒冷地"
    Kanreiti,     // "寒冷地"
};

// The name of a region, as its preset button says it.
QString AtsuretsuRegionName(TAtsuretsuRegion region);

// The preset values of a region.
TAtsuretsuValues AtsuretsuPreset(TAtsuretsuRegion region);

// The values last stored when the design steps started (settings Atsuretsukeisu, AtsuretsukeisuKikaku,
// AtsuretsuKongoOndo, AtsuretsuShimeOndo); an absent setting reads empty.
TAtsuretsuValues AtsuretsuLastValues();
// Stores each non-empty value as the setting AtsuretsuLastValues reads; an empty value leaves its setting as is.
void StoreAtsuretsuValues(const TAtsuretsuValues &values);
