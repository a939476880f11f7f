#pragma once

namespace print {

// Registers the Marshall report blocks built so far (the result list and the plant trial-mix sheet) in the
// routine table of the printed reports and the preview control, and installs them as the blocks the Marshall
// windows' print draws.
void RegisterMrsReports();

} // namespace print
