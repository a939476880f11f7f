#pragma once
#include <array>

#include <QStringList>
#include <vector>

#include "print/draw/CmSurface.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/ReportLayout.h"

namespace print {

// The 18 report boxes of the print settings window: Check[0] is box 1 (cover) … Check[17] box 18 (final site mix).
using ReportChecks = std::array<bool, 18>;
// Whether any of the boxes firstBox to lastBox (1-based) is chosen.
bool AnyBoxOf(const ReportChecks &Check, int firstBox, int lastBox);

// A design of fewer than three asphalt contents has no Marshall result page: its results table, its charts and the
// set asphalt content read from them are left out. The document says each where the page would stand, and both
// tables of contents under their item, rather than leave them out unsaid.
QStringList MrsLeftOutNotes();    // the document's lines, one per left-out entry
QStringList MrsLeftOutContents(); // the contents' lines, one per left-out entry, indented as details

// Which rendering of the reports a sequencer lays out. The printed document (the preview document of the print
// settings window) and the pages of the preview control share the order, the conditions, the counters, the
// estimates and the page breaks; the control's rendering differs in a few rules:
// - no page numbers are drawn or counted;
// - the adjustment to the design penetration needs the recycling additive (the indirect tensile coefficient alone
//   does not bring it), and the section heading shows the design penetration whatever the calculation method;
// - the aggregate properties have one layout, and the set-asphalt-content block has no F/A readjustment form;
// - the frames reach 20.5 cm only for the vernier-caliper option, and the pages of the Marshall stability result
//   list are framed down to 29.0 cm;
// - the pen widths are those of the control (the surface's).
enum class ReportSet { PrintedDocument, PreviewControl };

// Lays out the selected report blocks of one mix design one below the other in two sections, "１．室内配合試験"
// and "２．現場配合試験", starting on the current page: decides which blocks are drawn, where each starts, when a
// page is full (from the blocks' height estimates), and the item, table and figure numbers each block shows.
// On the printed document started pages are framed and numbered with PNum (the number the next started page
// receives), which advances for every started page whether page numbers are printed or not.
//
// The blocks are drawn through the table of block drawers (ReportBlocks). With drawing of blocks turned off the
// sequencer lays the pages out without calling them, which is how the table of contents learns the page of each
// block.
class ReportSequencer {
public:
    ReportSequencer(CmSurface &S, const PrintContext &ctx, int &PNum, ReportSet set = ReportSet::PrintedDocument);

    void setDrawBlocks(bool on) { drawBlocks_ = on; }

    // Draws the blocks selected by Check (boxes 1 and 2 are not looked at).
    void PrintHaigo(const ReportChecks &Check);

    // The page wrapper of one block: when the estimated bottom F2 lies below the page limit (27.9 cm; the Marshall
    // stability result list 29.0 cm) a new framed page is started and the block placed at its top (2.5 cm; the list
    // at 0) with its estimate taken again there; then the block is drawn at (its X, F1) with the current numbers,
    // which advance as the block consumes them. Mode is the site mix table's (0 site mix, 1 final site mix).
    void PlaceBlock(ReportRoutine routine, int Mode = 0);
    // The plant trial-mix Marshall sheet's wrapper (a full page; its frame is always the narrow one).
    void PPlntMrs() { PlaceBlock(ReportRoutine::PlntMrs); }
    // Starts a page on the surface with the narrow frame; the frame pen stays set and the font size is 10.
    void NextPage();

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
    // The item, table and figure numbers the next block shows; keisanhou the table number right after the
    // theoretical maximum density.
    int Num = 1, Hyo = 1, Zu = 1, keisanhou = 0;

    // The cursor at which the first section starts for this selection (F2 before its first block). With the
    // heading (box 3): 4.7 for a recycled mix, else 4.2. Without it 2.0, except when the Marshall stability
    // result list opens the section: then 0, so that the list is drawn on the first report page at 0.5.
    static double FirstSectionStart(const TIPData &D, const ReportChecks &Check,
                                    ReportSet set = ReportSet::PrintedDocument);

private:
    // The condition of each block besides its box.
    struct Conditions;

    bool control() const { return set_ == ReportSet::PreviewControl; }
    void PrintTop1();
    void PrintTop2(bool NPFlg);
    void newPage();
    void numberPage();
    double frameRight(bool wideMarshallOnly) const;
    void frame(bool wideMarshallOnly = false, double bottom = 27.95);
    // The right edge of the frame of a page of the Marshall stability result list (Mode 0 its first page).
    double itiranFrameRight(int Mode) const;
    double itiranFrameBottom() const;
    // The block at (call.X, F1) without a break test; returns the pages the block started itself.
    int place(ReportRoutine routine, ReportCall call);
    void PMrsItiran();
    // A line where a chosen block would stand that its rules leave out for this design, saying so, so that the
    // reader of the document does not look for it in vain; it takes the next place of the page (or a new page).
    void noteLeftOut(const QString &text);

    CmSurface &S_;
    const PrintContext &ctx_;
    const TIPData &D_;
    int &PNum_;
    ReportSet set_;
    bool drawBlocks_ = true;
    std::vector<Placement> placed_;
    int pagesStarted_ = 0;
    int secondSection_ = -1;
    // The table numbers of the aggregate blend and of the new asphalt amount in this run (0: not printed).
    int kotuzaiHaigoHyo_ = 0, sinAsRyoHyo_ = 0;
};

// The pages a block drawn from Y starts itself while it is drawn (the sequencer counts them when it only lays the
// pages out).
int PagesStartedByBlock(const TIPData &D, ReportRoutine routine, double Y);

} // namespace print
