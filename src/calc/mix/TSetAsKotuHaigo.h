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
    // its rounding residue to its largest value. Nothing (an empty list) without an F/A ratio (none above 0, as the
    // theoretical maximum density takes it); a division that fails gives 0 for its row. A blend no mix can have
    // gives nothing either, and impossible (when given) says why: the set content or the F/A (Impossible), or a
    // ratio that would come out below 0 or above 100 %. Empty when the ratios are given or there is no F/A.
    static std::vector<Ratio> SaiKeisan(const TIPData &d, QString *impossible = nullptr);

    // Why the F/A of the design cannot be met at the set asphalt content (BlendChecks.h, as the theoretical maximum
    // density and the laboratory mix say it): the content is no asphalt content of a mix, the filler F/A asks for
    // leaves no room for the asphalt and the fixed aggregates. Empty when it can be met or there is no F/A.
    static QString Impossible(const TIPData &d);

    // Why the blend stored at the set asphalt content (ISetASKotuhaigo: the ratios of its named rows, the combined
    // gradation) is none a mix can have: a ratio or a combined passing outside 0 to 100 % (BlendChecks.h), as a
    // record stored by an older program may hold. Empty when it can be; the sheets then print its figures, else
    // none of them.
    static QString StoredImpossible(const TIPData &d);
};
