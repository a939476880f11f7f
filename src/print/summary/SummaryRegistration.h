#pragma once

namespace print {

// Plugs both forms of the summary sheet into the print driver's table of report routines. Called once at start-up
// (a static library cannot register itself: the linker would drop the unreferenced object).
void RegisterSummarySheets();

} // namespace print
