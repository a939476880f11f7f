#include "print/marshall/MrsReportsRegistration.h"

#include "platform/print/TplPrev.h"
#include "print/frame/ReportBlocks.h"
#include "print/marshall/MrsItiranBlock.h"
#include "print/marshall/MrsSheets.h"
#include "print/marshall/PlntMrsSheet.h"
#include "record/TPrintHaigoritu.h"

namespace print {

void RegisterMrsReports()
{
    RegisterReportRoutine(ReportRoutine::MrsItiran2, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintMrsItiran2(S, c.D, c.Fontmei, a.Mode);
    });
    // The Marshall windows draw on their own document in the font their print loop set on it.
    TMrsReportBlocks &blocks = MrsReportBlocks();
    blocks.PrintMrsItiran2 = [](platform::TplPrev &PL, double, double, int Mode) {
        DocumentSurface S(PL);
        PrintMrsItiran2(S, PrintHaigoritu().PData, S.fontName(), Mode);
    };
    blocks.PrintPlntMrs2 = [](platform::TplPrev &PL, int, int, double, double, const QString &Fomei) {
        DocumentSurface S(PL);
        PrintPlntMrs2(S, PrintHaigoritu().PData, Fomei, Fomei);
    };
}

} // namespace print
