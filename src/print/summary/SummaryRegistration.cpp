#include "print/summary/SummaryRegistration.h"

#include "print/frame/ReportBlocks.h"
#include "print/summary/SummaryPage.h"
#include "print/summary/SummarySheet.h"

namespace print {

void RegisterSummarySheets()
{
    // The preview control's build draws the sheet its own way; the printed document the normal form. Each call
    // draws one page of the sheet.
    RegisterReportRoutine(ReportRoutine::TallomereForm2, [](CmSurface &S, const PrintContext &ctx, const ReportCall &call) {
        const SummaryForm form =
            S.target() == CmSurface::Target::PreviewControl ? SummaryForm::PreviewControl : SummaryForm::Normal;
        PrintSummarySheetPage(S, ctx.D, ctx.Fontmei, ctx.RG, form, call.Part);
    });
    RegisterReportRoutine(ReportRoutine::TallomereForm2AsSettei,
                          [](CmSurface &S, const PrintContext &ctx, const ReportCall &call) {
                              PrintSummarySheetPage(S, ctx.D, ctx.Fontmei, ctx.RG, SummaryForm::AsSettei, call.Part);
                          });
    for (ReportRoutine sheet : {ReportRoutine::TallomereForm2, ReportRoutine::TallomereForm2AsSettei})
        RegisterReportPages(sheet, [](const PrintContext &ctx) { return SummarySheetPages(ctx.D); });
}

} // namespace print
