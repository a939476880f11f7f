#pragma once
#include <array>
#include <memory>

#include <QByteArray>
#include <QDomElement>
#include <QString>

struct TIPData;

// The calculation steps of a mix design, in the order the design runs through them.
enum class TDesignStep {
    Mokuhyoryudo,
    KotuHaigo,
    Hijyuhosei,
    SaiTenkaryo,
    SinAsRyo,
    Saiyohijyu,
    RironMax,
    Mrs,
    MrsZuhyo,
    SetAsKotuHaigo,
    Situnai,
    MrsSetAs,
    GenbaHaigoSiken,
    GenbaHaigoHyo,
    SikenneriChusyutu,
    MrsPlant,
    SaisyuGenbaHaigoHyo,
};
inline constexpr int kDesignStepCount = 17;

// The record as its mix file keeps it: written and read back into an empty record. Stamps are taken and judged on
// this copy, so that what a save drops (values shown but not stored) never puts a reopened design out of date.
std::unique_ptr<TIPData> MixRecordAsFileKeepsIt(const TIPData &d);

// The fingerprint of what step reads when it computes, in a record as its file keeps it: of the gradation 規格,
// the materials (names and gradations from the blend on; test values, not their test dates, from the density
// correction on), the mixture 規格, the plant (from the Marshall test on), and the stored results of every step
// before it. Equal fingerprints mean the step would be given the same inputs again.
QString DesignStepInputFingerprint(const TIPData &kept, TDesignStep step);
// The fingerprint of what the user decided outside step and its results stand on, where a computation from the
// present inputs would not be the step's own: the asphalt contents its Marshall specimens were made at (the lab
// series, the set content, the plant trial mix's content); empty for the other steps.
QString DesignStepDecisionFingerprint(const TIPData &kept, TDesignStep step);
// The stored results of step as the steps after it read them (and the sheets print them), packed one after another:
// equal bytes, equal figures.
QByteArray DesignStepResults(const TIPData &kept, TDesignStep step);
// Whether the record holds results of step at all (a step never walked has nothing that could be out of date).
bool DesignStepHasResults(const TIPData &d, TDesignStep step);

// The stamps of a mix design: for each step, the fingerprint of the inputs its stored results were computed from
// (empty: none known). They travel with the mix file in an element of their own that the mix record's readers do
// not look at, so the packed record and what older programs read stay as they were.
class TDesignStamps {
public:
    // No stamps: nothing of the design is known to be out of date.
    void clear()
    {
        stamps_.fill(QString());
        decisions_.fill(QString());
    }
    // The step's results were just computed from the record's present inputs; a step without results has no stamp.
    void stamp(const TIPData &d, TDesignStep step);
    // Every step with results but no stamp takes the present inputs as its own: a file of a program that keeps no
    // stamps is taken to be what its last walk left.
    void adoptUnstamped(const TIPData &d);
    const QString &of(TDesignStep step) const { return stamps_[size_t(step)]; }
    // Whether what the user decided outside step (DesignStepDecisionFingerprint) is, in the record as its file keeps
    // it, what it was when the step's results were computed (a stamp of a program that kept none is not).
    bool decidedAsNow(const TIPData &kept, TDesignStep step) const;

    // Adds the stamps as the element kElement of the mix file's root (replacing one there).
    void SaveToXML(QDomElement root) const;
    // Reads them from the root of a mix file; a file without the element leaves no stamp.
    void LoadFromXML(const QDomElement &root);
    static const QString kElement;

private:
    void stampKept(const TIPData &kept, TDesignStep step);

    std::array<QString, kDesignStepCount> stamps_;
    std::array<QString, kDesignStepCount> decisions_;
};
