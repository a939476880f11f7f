#pragma once
#include <QString>
#include <vector>

#include "platform/print/TplPrev.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/ReportSequencer.h"

// The table of contents ("目　次") of the printed mix design document.
namespace print {

struct ContentsEntry {
    QString text;
    QString page; // "" for a line without a page
};

// The lines of the contents for the selected boxes (Check[1] the summary sheet, Check[2] … Check[17] the report
// blocks). The summary sheet is page 1; the report blocks follow it. The page of each entry is that of its block
// as the report sequencer lays the blocks out, so the contents agree with the printed pages.
std::vector<ContentsEntry> MakeContentsEntries(const PrintContext &ctx, const ReportChecks &Check);
// Draws the contents page on the current page of PL: the title, the heading "ページ", then the lines at a pitch
// of two thirds of a centimetre from 6 cm. The font size is 10 afterwards.
void DrawContents(platform::TplPrev &PL, const QString &Fontmei, const std::vector<ContentsEntry> &entries);
// Both of the above.
void MokujiMake3(platform::TplPrev &PL1, const PrintContext &ctx, const ReportChecks &Check);

} // namespace print
