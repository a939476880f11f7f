#pragma once
#include <array>
#include <vector>

#include "platform/print/TplPrev.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/ReportLayout.h"

namespace print {

// The 18 report boxes of the print settings window: Check[0] is box 1 (cover) … Check[17] box 18 (final site mix).
using ReportChecks = std::array<bool, 18>;

// Lays out the selected report blocks of one mix design one below the other in two sections, "１．室内配合試験"
// and "２．現場配合試験", starting on the current page: decides which blocks are drawn, where each starts, when a
// page is full (from the blocks' height estimates), and the item, table and figure numbers each block shows.
// Started pages are framed and numbered with PNum (the number the next started page receives), which advances
// for every started page whether page numbers are printed or not.
//
// The blocks are drawn through the routines registered in ReportBlocks. With drawing of blocks turned off the
// sequencer lays the pages out without calling them, which is how the table of contents learns the page of each
// block.
class ReportSequencer {
public:
    ReportSequencer(platform::TplPrev &PL, const PrintContext &ctx, int &PNum);

    void setDrawBlocks(bool on) { drawBlocks_ = on; }

    // Draws the blocks selected by Check (boxes 1 and 2 are not looked at).
    void PrintHaigo(const ReportChecks &Check);

    // Where a block was placed: its routine and mode, the number of pages started before it in this run (0: the
    // page current when the run began) and its top.
    struct Placement {
        ReportRoutine routine;
        int mode;
        int pagesBefore;
        double top;
    };
    const std::vector<Placement> &placements() const { return placed_; }
    // Pages started before the second section's first block (-1 when there is no second section).
    int secondSectionPagesBefore() const { return secondSection_; }
    // Pages started in this run.
    int pagesStarted() const { return pagesStarted_; }

    // The cursor: F1 the top of the block about to be drawn, F2 the estimated bottom of the last block.
    double F1 = 0, F2 = 0;

    // The cursor at which the first section starts for this selection (F2 before its first block). With the
    // heading (box 3): 4.7 for a recycled mix, else 4.2. Without it 2.0, except when the Marshall stability
    // result list opens the section: then 0, so that the list is drawn on the first report page at 0.5.
    static double FirstSectionStart(const TIPData &D, const ReportChecks &Check);

private:
    // The condition of each block besides its box.
    struct Conditions;

    void PrintTop1();
    void PrintTop2(bool NPFlg);
    void newPage();
    void numberPage();
    void frame(bool wideMarshallOnly = false);
    // The common page wrapper: a page break when F2 lies below the page limit (then the block starts at 2.5 and
    // its estimate is taken again with afterBreak), then the block at (X, F1).
    void wrap(ReportRoutine routine, Estimator afterBreak, ReportCall call, bool wideMarshallOnly = false);
    // The block at (call.X, F1) without a break test.
    void place(ReportRoutine routine, ReportCall call);
    void PMrsItiran();
    void PGenbaHaigo(int Mode);

    platform::TplPrev &PL_;
    const PrintContext &ctx_;
    const TIPData &D_;
    int &PNum_;
    bool drawBlocks_ = true;
    std::vector<Placement> placed_;
    int pagesStarted_ = 0;
    int secondSection_ = -1;
    int Num_ = 1, Hyo_ = 1, Zu_ = 1, keisanhou_ = 0;
};

} // namespace print
