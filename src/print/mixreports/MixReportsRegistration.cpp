/*
 * Connects report identifiers with the drawing functions of the mix reports. Each entry is a small
 * lambda that takes the record and font from the PrintContext and the item numbers and position
 * from the ReportCall, and passes on just what its block needs. The three aggregate property
 * layouts share one function and differ by a captured value.
 */
#include "print/mixreports/MixReportsRegistration.h"

#include "print/frame/ReportBlocks.h"
#include "print/mixreports/AtsuSheet.h"
#include "print/mixreports/ChusyutuBlock.h"
#include "print/mixreports/GenbaHaigoBlock.h"
#include "print/mixreports/GoseiRyudoBlock.h"
#include "print/mixreports/GoseiRyudoPage.h"
#include "print/mixreports/HotBinSeijoBlock.h"
#include "print/mixreports/KotuzaiHaigoBlock.h"
#include "print/mixreports/KotuzaiSeijoBlock.h"
#include "print/mixreports/RironSaidaiBlock.h"
#include "print/mixreports/SekkeiSinnyudoBlock.h"
#include "print/mixreports/SetteiAsSitunaiBlock.h"
#include "print/mixreports/SinAsRyoBlock.h"
#include "print/mixreports/SitunaiHaigohyoBlock.h"

namespace print {

// Nothing is drawn here; the lambdas run when the print driver calls the routine, so this has to
// run before a report using one of these identifiers is printed.
void RegisterMixReports()
{
    RegisterReportRoutine(ReportRoutine::Chusyutu, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintChusyutu(S, c.D, c.Fontmei, a.N1, a.X, a.Y);
    });
    // Besides the two item numbers this block receives a.Mode. Arguments are matched by position,
    // and exchanged item numbers would still compile and print under the wrong headings.
    RegisterReportRoutine(ReportRoutine::GenbaHaigo, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintGenbaHaigo(S, c.D, c.Fontmei, a.N1, a.N2, a.Mode, a.X, a.Y);
    });
    RegisterReportRoutine(ReportRoutine::GoseiRyudo, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintGoseiRyudo(S, c.D, c.Fontmei, a.N1, a.N2, a.N3, a.X, a.Y);
    });
    RegisterReportRoutine(ReportRoutine::GoseiRyudoAsSettei,
                          [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
                              PrintGoseiRyudoAsSettei(S, c.D, c.Fontmei, a.N1, a.N2, a.N3, a.X, a.Y);
                          });
    // Takes five item numbers, and Part comes after the position rather than before it.
    RegisterReportRoutine(ReportRoutine::SitunaiHaigohyo, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintSitunaiHaigohyo(S, c.D, c.Fontmei, a.N1, a.N2, a.N3, a.N4, a.N5, a.X, a.Y, a.Part);
    });
    RegisterReportRoutine(ReportRoutine::SetteiAsSitunai, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintSetteiAsSitunai(S, c.D, c.Fontmei, a.N1, a.N2, a.X, a.Y);
    });
    RegisterReportRoutine(ReportRoutine::SetteiAsVSitunai, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintSetteiAsVSitunai(S, c.D, c.Fontmei, a.N1, a.N2, a.X, a.Y);
    });
    RegisterReportRoutine(ReportRoutine::SetteiAsVSitunaiAsSettei,
                          [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
                              PrintSetteiAsVSitunaiAsSettei(S, c.D, c.Fontmei, a.N1, a.N2, a.X, a.Y);
                          });
    // A further layout needs one more pair here, as long as PrintKotuzaiSeijo knows its
    // enumerator.
    const std::pair<ReportRoutine, KotuzaiSeijoLayout> seijo[] = {
        {ReportRoutine::KotuzaiSeijo, KotuzaiSeijoLayout::Basic},
        {ReportRoutine::KotuzaiSeijo2, KotuzaiSeijoLayout::Henpei},
        {ReportRoutine::KotuzaiSeijo3, KotuzaiSeijoLayout::NendoNanseki}};
    // layout is captured by value because the array is local and gone when the registered lambda
    // runs; a reference would dangle.
    for (const auto &[id, layout] : seijo)
        RegisterReportRoutine(id, [layout](CmSurface &S, const PrintContext &c, const ReportCall &a) {
            PrintKotuzaiSeijo(S, c.D, c.Fontmei, layout, a.N1, a.N2, a.X, a.Y);
        });
    RegisterReportRoutine(ReportRoutine::KotuzaiHaigo, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintKotuzaiHaigo(S, c.D, c.Fontmei, a.N1, a.N2, a.X, a.Y);
    });
    RegisterReportRoutine(ReportRoutine::RironSaidai, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintRironSaidai(S, c.D, c.Fontmei, a.N1, a.N2, a.X, a.Y);
    });
    RegisterReportRoutine(ReportRoutine::SinAsRyo, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintSinAsRyo(S, c.D, c.Fontmei, a.N1, a.N2, a.X, a.Y);
    });
    RegisterReportRoutine(ReportRoutine::SekkeiSinnyudo, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintSekkeiSinnyudo(S, c.D, c.Fontmei, a.N1, a.N2, a.X, a.Y);
    });
    RegisterReportRoutine(ReportRoutine::HotBinSeijo, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintHotBinSeijo(S, c.D, c.Fontmei, a.N1, a.N2, a.N3, a.X, a.Y);
    });
    // Unlike the other blocks, this one is given a name instead of the record, and no item number
    // or position.
    RegisterReportRoutine(ReportRoutine::AtsuSheet, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintAtsuSheet(S, a.Name, c.Fontmei);
    });
    // This hook involves no ReportRoutine identifier, so it is a separate step beside the table
    // entries.
    InstallBlendPrinter();
}

} // namespace print
