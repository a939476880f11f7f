#include "print/summary/SummaryRegistration.h"

#include "print/frame/ReportBlocks.h"
#include "print/summary/SummarySheet.h"

namespace print {

void RegisterSummarySheets()
{
    // The preview control's build draws the sheet its own way; the printed document the normal form.
    RegisterReportRoutine(ReportRoutine::TallomereForm2, [](CmSurface &S, const PrintContext &ctx, const ReportCall &) {
        if (S.target() == CmSurface::Target::PreviewControl)
            PrintTallomereForm2OnControl(S, ctx.D, ctx.Fontmei, ctx.RG);
        else
            PrintTallomereForm2(S, ctx.D, ctx.Fontmei, ctx.RG);
    });
    RegisterReportRoutine(ReportRoutine::TallomereForm2AsSettei,
                          [](CmSurface &S, const PrintContext &ctx, const ReportCall &) {
                              PrintTallomereForm2AsSettei(S, ctx.D, ctx.Fontmei, ctx.RG);
                          });
}

} // namespace print
