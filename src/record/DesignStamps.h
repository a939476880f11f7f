#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QDomElement>
#include <QString>
#include <QStringList>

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

// A part of the mix design record: its offset in the packed image and its size in bytes.
struct TRecordPart {
    size_t offset = 0;
    size_t size = 0;
};

// The parts of the record that step stores (its results, the entries of its window and what the design steps copy
// after it), as DesignStepResults packs them; the parts of different steps do not overlap.
std::vector<TRecordPart> DesignStepParts(TDesignStep step);
// The parts that no step reads: the names and dates of the design, the company, the print choices, the notes, the
// summary sheet's own copies of results, the performance and LEAB tests, the conditions the Marshall test records
// (temperatures, viscosities, blows), and the test date of every material (a re-test with the same values is the
// same input).
std::vector<TRecordPart> DesignUnreadParts();
// The names of the settings in step's fingerprint: those that change the figures of step or of a step before it.
QStringList DesignStepSettings(TDesignStep step);
// The parts of the record outside the fingerprint of a step from the density correction on: what no step reads, what
// the steps after it store and, before the Marshall test, the plant.
std::vector<TRecordPart> DesignStepPartsNotRead(TDesignStep step);

// The fingerprint of what step reads when it computes, in a record as its file keeps it. From the density correction
// on: the whole record but the parts no step reads (DesignUnreadParts), the parts the steps after it store
// (DesignStepParts) and, before the Marshall test, the plant (DesignStepPartsNotRead), so that every field a
// computation may read is in it without being listed. The target gradation reads the gradation 規格 and the blend
// the materials' names and gradations too. Every step's own stored entries and results count, so that a change of
// them outside a walk (a window left with "＜前へ") puts the step itself out of date; then the settings that change
// the figures of step or of a step before it (DesignStepSettings). Equal fingerprints mean the step would be given
// the same inputs again.
QString DesignStepInputFingerprint(const TIPData &kept, TDesignStep step);
// The same for every step at once (one pass over the record), up to last (the steps after it left empty).
std::array<QString, kDesignStepCount>
DesignStepInputFingerprints(const TIPData &kept, TDesignStep last = TDesignStep::SaisyuGenbaHaigoHyo);
// The fingerprint of what the user decided outside step and its results stand on, where a computation from the
// present inputs would not be the step's own: the asphalt contents its Marshall specimens were made at (the lab
// series, the set content, the plant trial mix's content); empty for the other steps.
QString DesignStepDecisionFingerprint(const TIPData &kept, TDesignStep step);
// The stored results of step as the steps after it read them (and the sheets print them), packed one after another:
// equal bytes, equal figures.
QByteArray DesignStepResults(const TIPData &kept, TDesignStep step);
// The parts step stores, copied from one record into another.
void CopyDesignStepResults(TIPData &to, const TIPData &from, TDesignStep step);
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
        ownFigures_.fill(false);
        answers_.clear();
    }
    // The step's results were just computed from the record's present inputs; a step without results has no stamp.
    // The step holds no figures of the user's own until said (markOwnFigures).
    void stamp(const TIPData &d, TDesignStep step);
    // Every step with results but no stamp takes the present inputs as its own: a file of a program that keeps no
    // stamps is taken to be what its last walk left.
    void adoptUnstamped(const TIPData &d);
    const QString &of(TDesignStep step) const { return stamps_[size_t(step)]; }
    // Whether what the user decided outside step (DesignStepDecisionFingerprint) is, in the record as its file keeps
    // it, what it was when the step's results were computed (a stamp of a program that kept none is not).
    bool decidedAsNow(const TIPData &kept, TDesignStep step) const;

    // Whether the stored results of step hold figures the user typed or chose over what its window computes (a
    // corrected ratio or density typed into the density correction, a share typed into the site mix table): a
    // computation from the inputs would replace them, so the step is walked again, never computed again unseen.
    bool holdsOwnFigures(TDesignStep step) const { return ownFigures_[size_t(step)]; }
    void markOwnFigures(TDesignStep step, bool own) { ownFigures_[size_t(step)] = own; }

    // Questions about the design's figures answered once are not asked again until their cause changes: whether
    // question was answered for cause (a text that changes with whatever the question is about), and recording it.
    // kept: the answer travels with the mix file (a choice about the figures, as いいえ to replacing a typed
    // density); otherwise it lasts while the design stays open (as はい to printing steps out of date).
    bool answeredFor(const QString &question, const QString &cause) const;
    void setAnswered(const QString &question, const QString &cause, bool kept);
    void forgetAnswer(const QString &question) { answers_.erase(question); }

    // Adds the stamps as the element kElement of the mix file's root (replacing one there).
    void SaveToXML(QDomElement root) const;
    // Reads them from the root of a mix file; a file without the element leaves no stamp.
    void LoadFromXML(const QDomElement &root);
    static const QString kElement;

private:
    void stampKept(const TIPData &kept, TDesignStep step, const QString &fingerprint);

    struct Answer {
        QString cause;
        bool kept = false;
    };

    std::array<QString, kDesignStepCount> stamps_;
    std::array<QString, kDesignStepCount> decisions_;
    std::array<bool, kDesignStepCount> ownFigures_{};
    std::map<QString, Answer> answers_;
};
