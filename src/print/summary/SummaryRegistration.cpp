#include "print/summary/SummaryRegistration.h"

#include "print/frame/ReportBlocks.h"
#include "print/summary/SummarySheet.h"

namespace print {

void RegisterSummarySheets()
{
    RegisterReportRoutine(ReportRoutine::TallomereForm2, [](platform::TplPrev &PL, const PrintContext &ctx, const ReportCall &) {
        PrintTallomereForm2(PL, ctx.D, ctx.Fontmei, ctx.RG);
    });
    RegisterReportRoutine(ReportRoutine::TallomereForm2AsSettei,
                          [](platform::TplPrev &PL, const PrintContext &ctx, const ReportCall &) {
                              PrintTallomereForm2AsSettei(PL, ctx.D, ctx.Fontmei, ctx.RG);
                          });
}

} // namespace print
