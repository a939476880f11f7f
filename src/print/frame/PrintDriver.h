#pragma once
#include <QImage>
#include <functional>

#include "platform/print/TplPrev.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/ReportSequencer.h"

// The build of the whole printed document of one mix design.
namespace print {

struct PrintRequest {
    ReportChecks Check{}; // boxes 1 (cover) to 18
    bool Mokuji = false;  // table of contents
    double OffsetRight = 0; // mm
    double OffsetDown = 0;  // mm
};

// Builds the document on PL: cover, table of contents, summary sheet, the selected report blocks and, when the
// record names indirect tensile back data, the indirect tensile test sheet, each on its own page(s). Paper A4
// portrait; title the mix name; the page origin moved by the offsets (x 2.5 − right / 10, y 2.0 − down / 10 cm).
// Page numbers (setting PrintPageCountMake "True") start at 1 on the summary sheet, or on the first report page
// when there is no summary; the cover, the contents and the indirect tensile sheet carry none. progress is called
// with each step of the build (percent to add). Returns the number the next numbered page would receive.
int MakePrintDocument(platform::TplPrev &PL, const PrintContext &ctx, QImage &Glyph, const PrintRequest &req,
                      const std::function<void(int)> &progress = {});

} // namespace print
