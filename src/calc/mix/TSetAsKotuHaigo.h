#pragma once
#include <vector>

#include <QString>

struct TIPData;

// The blend at the set asphalt content (the record's ISetASKotuhaigo). Its table is rebuilt from the mix's materials
// as the ordinary one is (TKotuHaigo::Build). No window code: the window and the reports call it.
class TSetAsKotuHaigo {
public:
    // One readjusted ratio: the material's name and its ratio text ("0.0"; "" for a negative ordinary ratio).
    struct Ratio {
        QString name;
        QString ratio;
    };
    // The F/A readjustment of the ordinary blend (IKotuhaigo) for the set asphalt content C (the centre of the
    // common range, IMrsZuhyo.ICenter): the fillers (stone dusts and pigments) come to F = F/A × C % of the
    // mixture, the aggregates take what asphalt, filler and the aggregates fixed in the theoretical maximum density
    // leave, and the result is taken back to 100 % of the aggregate. Each stage keeps one-decimal values and gives
    // its rounding residue to its largest value. Nothing (an empty list) without an F/A ratio; a division that
    // fails gives 0 for its row.
    static std::vector<Ratio> SaiKeisan(const TIPData &d);
};
