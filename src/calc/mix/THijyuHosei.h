#pragma once
#include <array>

#include <QString>

// The density correction of the blend ratios. Its one shared instance carries, from the density-correction step to
// the later steps, the adopted blend: SaiyoHaigoritu[0] the material names, SaiyoHaigoritu[1] their adopted ratios
// (11 slots each; an empty name ends the list).
class THijyuHosei {
public:
    static constexpr int kSlots = 11;
    std::array<std::array<QString, kSlots>, 2> SaiyoHaigoritu;

    // Empties both rows.
    void ClearSaiyoHaigoritu();
};

// The shared density-correction object of the program.
THijyuHosei &HijyuHosei();
