#include "print/summary/SummaryRegistration.h"

#include "print/frame/ReportBlocks.h"
#include "print/summary/SummarySheet.h"

namespace print {

void RegisterSummarySheets()
{
    RegisterReportRoutine(ReportRoutine::TallomereForm2, [](CmSurface &S, const PrintContext &ctx, const ReportCall &) {
        PrintTallomereForm2(S, ctx.D, ctx.Fontmei, ctx.RG);
    });
    RegisterReportRoutine(ReportRoutine::TallomereForm2AsSettei,
                          [](CmSurface &S, const PrintContext &ctx, const ReportCall &) {
                              PrintTallomereForm2AsSettei(S, ctx.D, ctx.Fontmei, ctx.RG);
                          });
}

} // namespace print
