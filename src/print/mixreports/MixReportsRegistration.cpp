#include "print/mixreports/MixReportsRegistration.h"

#include "print/frame/ReportBlocks.h"
#include "print/mixreports/ChusyutuBlock.h"
#include "print/mixreports/GenbaHaigoBlock.h"
#include "print/mixreports/GoseiRyudoBlock.h"
#include "print/mixreports/GoseiRyudoPage.h"
#include "print/mixreports/SetteiAsSitunaiBlock.h"
#include "print/mixreports/SitunaiHaigohyoBlock.h"

namespace print {

void RegisterMixReports()
{
    RegisterReportRoutine(ReportRoutine::Chusyutu, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintChusyutu(S, c.D, c.Fontmei, a.N1, a.X, a.Y);
    });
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
    RegisterReportRoutine(ReportRoutine::SitunaiHaigohyo, [](CmSurface &S, const PrintContext &c, const ReportCall &a) {
        PrintSitunaiHaigohyo(S, c.D, c.Fontmei, a.N1, a.N2, a.N3, a.N4, a.N5, a.X, a.Y);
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
    InstallBlendPrinter();
}

} // namespace print
