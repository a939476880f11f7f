#pragma once
#include <array>
#include <vector>

#include <QString>

#include "record/DesignStamps.h"
#include "record/TMixRecordSnapshot.h"

class QWidget;
class TDesignStepForm;
class TDesignStepWindows;
class THijyuHosei;
class TPrintHaigoritu;
struct TIPData;
namespace platform {
class Grid;
} // namespace platform

// What the design steps need of the main window: its grids, its boxes and the operations they call back.
class TDesignStepsHost {
public:
    virtual ~TDesignStepsHost() = default;
    // The owner of the step windows.
    virtual QWidget *stepOwner() = 0;
    // Grid AdN of the summary sheet.
    virtual platform::Grid *Ad(int n) const = 0;
    // The mix name of the mix-name box, as stored (without the blanks at its ends).
    virtual QString mixNameBoxText() const = 0;
    // The four indirect-tensile boxes: coefficient, its range, mixing and compaction temperature ranges.
    virtual std::array<QString, 4> atsuBoxTexts() const = 0;
    virtual void CopyGozaiToDB() = 0;
    virtual void CopyGozaiToForm() = 0;
    virtual void SetTitle() = 0;
    virtual void SetHaigoHyoTitle() = 0;
    // The Marshall result check of the record.
    virtual void MarshallCheck() = 0;
    // The quality-control mixture update after a save.
    virtual void SaveGozaiHantei(const QString &name) = 0;
    // Before the run's save writes the mix file of name: false when it is not to be written (the main window asks
    // when the file was written elsewhere since it was opened or saved here).
    virtual bool mayWriteMixFile(const QString &name)
    {
        (void)name;
        return true;
    }
    // The window shows the mix file of name as it now is on disk: just written by the run's save, or read back.
    virtual void showsMixFile(const QString &name) { (void)name; }
    // Whether the window holds entries that no file holds (typed, picked or computed, not saved yet).
    virtual bool entriesUnsaved() { return false; }
    // The summary grids mark the figures of the steps out of date as the stamps now say (after each step a run
    // stores, and at its end).
    virtual void MarkOutOfDate() {}
};

// The entry buttons of the design steps.
enum class TDesignEntry {
    DataInput,   // "データ入力": every step from the target gradation
    GoseiRyudo,  // "合成粒度": from the aggregate blend ratios
    MrsSeijo,    // "マーシャル試験性状値": from the Marshall test
    HotBinRyudo, // "ホットビン粒度": from the site mix test
};

// The design steps: leads the user through the calculation windows of a mix design, one modal window after another.
// OK on a window goes on to the next step, Retry back one step, anything else ends the run; steps that do not apply
// to the mix (recycled aggregate, recycling agent, Marshall series, F/A ratio) are skipped both ways. After an OK the
// step's results are copied from the mix design record into the summary-sheet grids, and so after a window closed
// or left with "＜前へ" with its entries kept ("残す"; closed, the run ends), and after a window's entries went into
// the record at the end of the program by a signal (stamped as the user's own); a window closed with "破棄" leaves
// the record as it found it. From the density correction on, a step whose design has a material of the blend without a usable density keeps
// "次へ＞" greyed out and names the material. A run that passed its start checks ends with the question whether to
// save the mix, which names the steps whose results the run stored, and those left with "＜前へ" after their commands
// had changed the record: Yes writes the mix file, No reloads it and so drops what the run changed (a mix that held
// entries not saved before the run goes back to what it held then, so that they stay). Each step's
// results carry the stamp of the inputs they were computed from (TDesignStamps); the save question also names the
// steps that are out of date (TDesignFreshness) and a run entered after the first step asks before it uses them.
// Before a run entered later, before its save question and before the main window's 保存 and 印刷 use the design,
// the steps out of date whose results follow from their inputs alone are computed again by their windows, unseen
// (RecomputeOutOfDate); the steps out of date from the first one that the user must walk on stay named, and so does
// a step whose window stored figures typed over its computation (TDesignStamps::holdsOwnFigures), which a
// computation would replace.
class TDesignSteps {
public:
    TDesignSteps(TDesignStepsHost &host, TPrintHaigoritu &mix);

    // One press of an entry button: set-up, the steps, the save question, and the step windows destroyed again
    // (also when a step window raises an error, which then passes on).
    void Start(TDesignEntry entry);

    // The two drivers, from step entry, on the windows of the run. RunDesignSteps has 16 steps; RunDesignStepsFA
    // 17, the blend at the set asphalt content inserted as step 10.
    void RunDesignSteps(TDesignStepWindows &windows, int entry);
    void RunDesignStepsFA(TDesignStepWindows &windows, int entry);

    // Computes again, on the windows of a run and unseen, each step out of date that TDesignFreshness finds
    // recomputable, one after another in their order, and stamps it, as "次へ＞" on its window would; stops at the
    // first step that is not or whose window cannot (it then stays named with every step after it). The summary
    // grids get the copies a walk makes. Whether anything was computed again.
    bool RecomputeOutOfDate(TDesignStepWindows &windows);
    // One step computed again on the windows of a run, unseen, as RecomputeOutOfDate does it: only the parts the
    // step stores (DesignStepParts) take what its window computed, the summary grids get the copies a walk makes, and
    // the step is stamped. False, with the record as it was, where its window cannot.
    bool RecomputeStep(TDesignStepWindows &windows, TDesignStep step);
    // Before action ("印刷", "保存") uses the open mix outside a run: RecomputeOutOfDate on windows of its own (made
    // only when there is something to compute), then TDesignFreshness::ConfirmUse.
    bool ConfirmUse(const QString &action);

    // The lab mix at the set asphalt content into row 2 (全配合) of the mix table Ad10, in the column order of
    // its titles.
    void CopyLabMixToGrid();
    // The hot bins of the site mix test into Ad13 and the record's IHotBinRyudo.
    void CopyHotBinToGrid();
    // The final site mix table into Ad14, one column per weighed item, and every column as shown into the record's
    // IGenbaHaigoSiken (what a save reads back from Ad14).
    void CopySiteMixToGrid();

    // The adopted blend of h from the record, for runs that do not pass the density correction.
    static void FillSaiyoHaigoritu(const TIPData &d, THijyuHosei &h);

private:
    using Step = TDesignStep;

    void run(TDesignStepWindows &windows, int entry, bool withSetAs);
    bool startChecks();
    TDesignStepForm *windowOf(TDesignStepWindows &windows, Step step) const;
    void noteStored(Step step);
    // The stamp of a step whose window stored its results ("次へ＞", "残す"), and whether they hold figures of the
    // user's own: what its window computes unseen from the same inputs differs from what it stored, or its window
    // cannot compute them unseen.
    void stampStored(TDesignStepWindows &windows, Step step);
    bool holdsOwnFigures(TDesignStepWindows &windows, Step step);
    void noteLeftInRecord(Step step);
    // A run entered after the first step uses the results before it: out of date, they are named and the user
    // chooses whether to go on.
    bool entryChecks(int entry);
    QString saveQuestion() const;
    // Why the design cannot go on from a step after the density correction: a material of the blend without a
    // usable density (DensityChecks.h), as the step sees the densities; empty for the steps that check their own.
    QString designRefusal(Step step) const;
    void beforeShow(TDesignStepWindows &windows, Step step);
    int afterOk(TDesignStepWindows &windows, Step step, int current);
    // What the summary grids and the record take from step once its results are stored.
    void copyResults(Step step);
    int afterRetry(Step step, int current);
    int stepNumber(Step step) const;

    void copyCombinedGradation();
    void copyAdoptedRatios();
    void copyMarshallCriteria();
    void copyMarshallRow(int row, int series);
    void carryOverMarshall(TDesignStepWindows &windows);
    void copyPlantGradation();
    void clearExtraction();
    void copyExtraction();
    void askSave(TDesignStepWindows &windows);

    int labSeriesCount() const;
    bool recycled() const;
    bool agent() const;
    bool faRatio() const;

    TDesignStepsHost &host_;
    TPrintHaigoritu &mix_;
    TIPData &d_;
    std::vector<Step> steps_;
    std::vector<Step> stored_; // the steps whose results this run stored, by "次へ＞" or "残す"
    // The steps left with "＜前へ" (and not stored since) whose commands had changed the record.
    std::vector<Step> leftInRecord_;
    std::vector<Step> recomputed_; // the steps RecomputeOutOfDate computed again in this run
    bool withSetAs_ = false;
    // The mix as the run found it (its grids copied in) when it held entries no file holds: "いいえ" goes back to it
    // rather than to the file, so that what was typed or picked before the run is not dropped with the run's results.
    TMixRecordSnapshot before_;
    TDesignStamps stampsBefore_;
    bool keepBefore_ = false;
};
