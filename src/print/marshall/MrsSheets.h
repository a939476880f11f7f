#pragma once
#include <functional>

#include <QString>

namespace platform {
class TplPrev;
}

// The print loop of the Marshall windows' "印刷": the print settings dialog "印刷設定" again and again, "印 刷"
// printing directly and "プレビュー" previewing, each time on a new A4 portrait document titled
// "マーシャル試験一覧表" in the font of the setting hin_prnfont2 ("ＭＳ ゴシック" when empty), shifted by the
// dialog's portrait boxes, with the page frame and the Marshall report blocks drawn from the mix record.
namespace print {

// The Marshall report blocks, drawn from the mix record at an origin in cm. The report code installs them; a
// block not installed draws nothing, so the sheet then shows its frame only.
struct TMrsReportBlocks {
    // "マーシャル安定度試験結果一覧表": Mode 0 the first page (first five asphalt contents), 1 the second.
    std::function<void(platform::TplPrev &PL, double X, double Y, int Mode)> PrintMrsItiran2;
    // The Marshall properties at the set asphalt content with the residual stabilities.
    std::function<void(platform::TplPrev &PL, int N1, int N2, int N3, double X, double Y)> PrintSetteiAsMrs2;
    // The plant trial-mix Marshall sheet in font Fomei.
    std::function<void(platform::TplPrev &PL, int N1, int N2, double X, double Y, const QString &Fomei)>
        PrintPlntMrs2;
    // The Marshall result block: the result list with the criteria, the six charts and the range diagram.
    std::function<void(platform::TplPrev &PL, int N1, int N2, double X, double Y)> PrintMrs;
    // The numeric simulation sheet of the settings the simulation window edits.
    std::function<void(platform::TplPrev &PL)> PrintMrsSim;
};
TMrsReportBlocks &MrsReportBlocks();

// Installs the print loop as the printer of the Marshall windows.
void InstallMrsSheetPrinter();

} // namespace print
