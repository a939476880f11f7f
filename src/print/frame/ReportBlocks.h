#pragma once
#include <QImage>
#include <QString>
#include <functional>

#include "print/draw/CmSurface.h"

struct TIPData;

// The table of block drawers: the report blocks of the mix design and the sheets the drivers draw whole. Each is
// drawn by a routine that another part of the print area provides and registers here once at start-up; the
// sequencer and both drivers (the printed document and the pages of the preview control) call them only through
// this table, so a block added later needs no change to either. A routine draws on a centimetre surface, so one
// layout serves both outputs; the surface's target() tells a routine which output it draws for where the two
// differ. A routine that is not registered draws nothing (the page layout still reserves its place).
namespace print {

enum class ReportRoutine {
    KotuzaiSeijo,             // aggregate properties
    KotuzaiSeijo2,            // … with flat and elongated particles
    KotuzaiSeijo3,            // … with flat and elongated particles, soft stones and clay lumps
    SekkeiSinnyudo,           // adjustment to the design penetration or indirect tensile coefficient (figure)
    GoseiRyudo,               // combined gradation
    GoseiRyudoAsSettei,       // combined gradation at the set asphalt content
    KotuzaiHaigo,             // aggregate blend
    SinAsRyo,                 // new asphalt amount
    SitunaiHaigohyo,          // laboratory mix table
    RironSaidai,              // theoretical maximum density
    MrsItiran2,               // Marshall stability result list: a full page at fixed positions; Mode 0 or 1
    Mrs,                      // Marshall result charts: a full page
    SetteiAsSitunai,          // laboratory mix at the set asphalt content, recycled mix
    SetteiAsVSitunai,         // … new-material mix
    SetteiAsVSitunaiAsSettei, // … new-material mix with the F/A recalculation
    SetteiAsMrs2,             // Marshall properties at the set asphalt content
    HotBinSeijo,              // hot-bin properties and combined gradation
    GenbaHaigo,               // site mix table (Mode 0) or final site mix table (Mode 1)
    MrsSeijo,                 // Marshall properties of the trial mix
    Chusyutu,                 // extraction test of the trial mix
    TallomereForm2,           // the summary sheet (a page)
    TallomereForm2AsSettei,   // the summary sheet at the set asphalt content (a page)
    AtsuSheet,                // the indirect tensile test sheet of the back data named in call.Name (a page)
    Kagami,                   // the cover sheet on the preview control (a page; the printed document draws its own)
    PlntMrs,                  // plant trial-mix Marshall sheet (a page)
    Count
};

// What every routine draws with: the mix design record, the drawing font and the scale of the print settings
// window.
struct PrintContext {
    const TIPData &D;
    QString Fontmei;
    double RG = 1.0;
    // The cover's logo kept by the print settings window between builds (nullptr: none is kept).
    QImage *Glyph = nullptr;
};

// The arguments of one call: item number N1, then the table and figure numbers the block shows (N2 …), the mode
// where the routine has one, and the top-left corner (cm) from which the block is drawn downwards.
struct ReportCall {
    int N1 = 0, N2 = 0, N3 = 0, N4 = 0, N5 = 0;
    int Mode = 0;
    double X = 0, Y = 0;
    QString Name; // AtsuSheet: the name of the back data
    // A block that goes on at the top of the next page (the recycled mix's laboratory mix table, whose calculation
    // example follows there when the whole does not fit): 0 draws the block, or what of it stands on its first
    // page with the mark that it goes on; 1 draws what goes on, from (X, Y) on the page the sequencer began.
    int Part = 0;
};

using ReportFunction = std::function<void(CmSurface &S, const PrintContext &ctx, const ReportCall &call)>;
// How many pages a sheet drawn whole takes for the design of ctx; the drivers start each page and call the sheet's
// routine once a page with call.Part 0, 1 …, so that every page is framed and numbered as its own.
using ReportPagesFunction = std::function<int(const PrintContext &ctx)>;

// Registers (or replaces; an empty function removes) the routine of a block.
void RegisterReportRoutine(ReportRoutine id, ReportFunction f);
bool HasReportRoutine(ReportRoutine id);
// Calls the routine of id; false, drawing nothing, when none is registered.
bool CallReportRoutine(ReportRoutine id, CmSurface &S, const PrintContext &ctx, const ReportCall &call);
// Registers (or replaces; an empty function removes) the page count of a sheet drawn whole.
void RegisterReportPages(ReportRoutine id, ReportPagesFunction f);
// The pages the sheet of id takes for ctx: at least 1 (1 when no count is registered).
int ReportPages(ReportRoutine id, const PrintContext &ctx);
// Removes every routine and page count (tests).
void ClearReportRoutines();

} // namespace print
