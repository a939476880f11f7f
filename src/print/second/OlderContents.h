#pragma once
#include <vector>

#include "platform/print/TplPrev.h"
#include "print/frame/Contents.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/ReportSequencer.h"

// The two older tables of contents ("目　次") of the second report set. Unlike the printed document's contents,
// which replays the real layout, they walk the chosen blocks with the blocks' height estimates on their own,
// counting pages from 1 (neither the cover nor the contents page itself counted), and draw on the preview
// document. They differ in four steps: where the aggregate properties start and what they list, and when the
// plant mix heading, the hot bins and the extraction test count a page.
namespace print {

enum class OlderContentsForm {
    Mokuji2, // the aggregate properties follow the heading; the plant heading counts no page
    Mokuji,  // the aggregate properties fill a page of their own; the plant heading counts one
};

// The lines of the contents with their page texts ("" for a line without a page) for the boxes Check[0] (cover)
// to Check[17] (final site mix).
std::vector<ContentsEntry> OlderContentsEntries(const TIPData &D, const ReportChecks &Check, OlderContentsForm form);

// Draw the contents on the current page of PL1 in the font ctx.Fontmei; no page is started. The font size is 10
// afterwards.
void MokujiMake2(platform::TplPrev &PL1, const PrintContext &ctx, const ReportChecks &Check);
void MokujiMake(platform::TplPrev &PL1, const PrintContext &ctx, const ReportChecks &Check);

} // namespace print
