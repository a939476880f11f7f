/*
 * Connects the Marshall drawing routines to two callers: the report's routine table and the block
 * table used by the Marshall windows. Report entries draw on the surface they are given, with the
 * record and font of the print context. Window entries receive a document and, except for the
 * simulation sheet, wrap it in a surface of their own and take the record from PrintHaigoritu().
 * Several routines serve both tables, so a change to one shows in both outputs.
 */
#include "print/marshall/MrsReportsRegistration.h"

#include "platform/print/TplPrev.h"
#include "print/frame/ReportBlocks.h"
#include "print/marshall/MrsItiranBlock.h"
#include "print/marshall/MrsKekkaBlock.h"
#include "print/marshall/MrsSeijoBlocks.h"
#include "print/marshall/MrsSheets.h"
#include "print/marshall/MrsSimSheet.h"
#include "calc/marshall/TMRsSimData.h"
#include "print/marshall/PlntMrsSheet.h"
#include "record/TPrintHaigoritu.h"

namespace print {

void RegisterMrsReports()
{
    RegisterReportRoutine(ReportRoutine::MrsItiran2, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintMrsItiran2(S, c.D, c.Fontmei, a.Mode);
    });
    RegisterReportRoutine(ReportRoutine::Mrs, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintMrs(S, c.D, c.Fontmei, a.N1, a.N2, a.X, a.Y);
    });
    // Draws record entries 9 and 10 with load-ring factor 0, whereas MrsSeijo below draws entries
    // 11 and 12 with factor 1.
    RegisterReportRoutine(ReportRoutine::SetteiAsMrs2, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintSetteiAsMrs2(S, c.D, c.Fontmei, a.N1, a.N2, a.X, a.Y);
    });
    RegisterReportRoutine(ReportRoutine::MrsSeijo, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintMrsSeijo(S, c.D, c.Fontmei, a.N1, a.N2, a.X, a.Y);
    });
    // The plant trial-mix sheet as a page of the report: in the report font in both layouts.
    // The preview control places the older five-specimen sheet.
    RegisterReportRoutine(ReportRoutine::PlntMrs, [](CmSurface &S, const PrintContext &c, const ReportCall &) {
        if (S.target() == CmSurface::Target::PreviewControl)
            PrintPlntMrs(S, c.D, c.Fontmei);
        else
            PrintPlntMrs2(S, c.D, c.Fontmei, c.Fontmei);
    });
    // The Marshall windows draw on their own document in the font their print loop set on it.
    TMrsReportBlocks &blocks = MrsReportBlocks();
    // The record is looked up inside the lambda, so each draw uses the data current then, not at
    // registration.
    blocks.PrintMrsItiran2 = [](platform::TplPrev &PL, double, double, int Mode) {
        DocumentSurface S(PL);
        PrintMrsItiran2(S, PrintHaigoritu().PData, S.fontName(), Mode);
    };
    // The unnamed int is dropped because the routine fixes its own load-ring factor.
    blocks.PrintSetteiAsMrs2 = [](platform::TplPrev &PL, int N1, int N2, int, double X, double Y) {
        DocumentSurface S(PL);
        PrintSetteiAsMrs2(S, PrintHaigoritu().PData, S.fontName(), N1, N2, X, Y);
    };
    blocks.PrintMrs = [](platform::TplPrev &PL, int N1, int N2, double X, double Y) {
        DocumentSurface S(PL);
        PrintMrs(S, PrintHaigoritu().PData, S.fontName(), N1, N2, X, Y);
    };
    // The font comes from the argument here, not from the surface, and fills both font parameters.
    blocks.PrintPlntMrs2 = [](platform::TplPrev &PL, int, int, double, double, const QString &Fomei) {
        DocumentSurface S(PL);
        PrintPlntMrs2(S, PrintHaigoritu().PData, Fomei, Fomei);
    };
    blocks.PrintMrsSim = [](platform::TplPrev &PL) { PrintMrsSim(PL, MRsSimData().MrsSim); };
}

} // namespace print
