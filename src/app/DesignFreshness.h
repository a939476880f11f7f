#pragma once
#include <optional>
#include <vector>

#include <QString>

#include "record/DesignStamps.h"

struct TIPData;
class TPrintHaigoritu;

// The one judge of which steps of a mix design are out of date. A step is out of date when it applies to the
// design, holds results, and the inputs it reads are no longer those its stamp was taken from, or when a step
// before it is out of date (it was computed from results that a fresh walk would change). Steps without a stamp
// (never walked here, or results typed in before stamps were kept) are not judged.
class TDesignFreshness {
public:
    // withSetAs: the design runs the blend step at the set asphalt content (the F/A setting).
    TDesignFreshness(const TIPData &d, const TDesignStamps &stamps, bool withSetAs);
    // The open mix design as the step driver would run it now.
    explicit TDesignFreshness(const TPrintHaigoritu &mix);

    // The steps out of date, in their order.
    const std::vector<TDesignStep> &outOfDate() const { return stale_; }
    // Those before step (what a run entered at step would use without walking them).
    std::vector<TDesignStep> outOfDateBefore(TDesignStep step) const;
    bool isOutOfDate(TDesignStep step) const;
    // The first step out of date when a computation from the present inputs may bring it up to date: one whose
    // results follow from its inputs with no decision of the user between (Recomputable), and whose specimens were
    // made at the asphalt contents the design has now. None when nothing is out of date, or when the first step
    // out of date is one the user must walk again (then every step after it stays named, whatever is recomputed).
    std::optional<TDesignStep> firstRecomputable() const { return firstRecomputable_; }

    // Whether step computes its results from its inputs with no decision of the user: the density correction, the
    // new asphalt, the densities used, the theoretical maximum density, the Marshall values from the specimens'
    // masses, the lab mix at the set content (the content itself is the step's own entry, kept) and the site mix
    // tables. The target gradation, the blend ratios, the recycling agent, the charts' curves and ranges, the blend at
    // the set content, the hot bins and the extraction test are the user's.
    static bool Recomputable(TDesignStep step);

    // Whether the driver shows step for the design (the recycling agent only with one, the chart with three
    // Marshall series, the set-asphalt blend with F/A and its setting, the extraction with recycled aggregate).
    static bool StepApplies(const TIPData &d, TDesignStep step, bool withSetAs);
    // The number of Marshall series with an asphalt content.
    static int LabSeriesCount(const TIPData &d);
    // Whether the F/A setting asks for the blend at the set asphalt content.
    static bool FaSetting();
    // The step's title as its window and the messages name it.
    static QString Title(TDesignStep step);
    // One line "・title" per step.
    static QString Names(const std::vector<TDesignStep> &steps);
    // The same, a step that holds figures of the user's own (TDesignStamps::holdsOwnFigures) said to be one.
    QString names(const std::vector<TDesignStep> &steps) const;

    // Before action ("印刷", "保存") uses the open mix: true at once when nothing is out of date, else the user is
    // asked, the steps named, whether to go on with figures that a fresh walk would change; the figures of the steps
    // named are then used as they are stored.
    static bool ConfirmUse(TPrintHaigoritu &mix, const QString &action);
    // Before the window of step shown prints its own figures: the steps before it out of date are named the same way
    // (the window's figures are computed from theirs).
    static bool ConfirmUseBefore(TPrintHaigoritu &mix, const QString &action, TDesignStep shown);
    // A yes/no question about the design asked once: はい to the same question about the design as it stands (every
    // figure and stamp alike) is not asked again while the design stays open; いいえ asks again next time.
    static bool AskOnce(TPrintHaigoritu &mix, const QString &question);

private:
    std::vector<TDesignStep> stale_;
    std::vector<TDesignStep> ownFigures_; // of stale_, those holding figures of the user's own
    std::optional<TDesignStep> firstRecomputable_;
};
