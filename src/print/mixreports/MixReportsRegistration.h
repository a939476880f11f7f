#pragma once

namespace print {

// Registers the mix design and plant report blocks of this folder in the print driver's routine table and makes
// the blend windows' "印刷" print the combined gradation page.
void RegisterMixReports();

} // namespace print
