#include "print/marshall/MrsSheets.h"

#include <QLineEdit>
#include <memory>

#include "calc/marshall/MrsPrinting.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/Dialogs.h"
#include "platform/print/TplPrev.h"
#include "print/draw/PlDraw.h"
#include "print/preview/Tfprinterset.h"
#include "record/TPrintHaigoritu.h"

namespace print {

namespace {

int testedContents(const TIPData &d)
{
    int n = 0;
    for (const auto &as : d.ISinAsRyo.ISaiAsUti)
        n += as.str().trimmed().isEmpty() ? 0 : 1;
    return n;
}

// The sheet's pages on PL from the record as it is now.
void drawSheet(platform::TplPrev &PL, TMrsSheet sheet, const QString &font)
{
    const TIPData &d = PrintHaigoritu().PData;
    const TMrsReportBlocks &blocks = MrsReportBlocks();
    if (sheet == TMrsSheet::Simulation) {
        if (blocks.PrintMrsSim)
            blocks.PrintMrsSim(PL);
        return;
    }
    if (sheet == TMrsSheet::Kekka) {
        PlRectR(PL, 2.5f, 2.0f, 19.5f, 27.95f, 1);
        if (blocks.PrintMrs)
            blocks.PrintMrs(PL, 0, 0, 3.0, 2.5);
        return;
    }
    // The frame takes in the widest table the sheet can draw: the caliper columns (either switch) or the S/F
    // column both end at 20.5 cm.
    const float right = d.IMrs.IKyoSitaiPrint || d.ISMANogisuFivePrev || d.ISByFPrev ? 20.5f : 19.5f;
    PlRectR(PL, 2.5f, 2.0f, right, 29.0f, 1);
    switch (sheet) {
    case TMrsSheet::Itiran:
        if (blocks.PrintMrsItiran2)
            blocks.PrintMrsItiran2(PL, 3.0, 27.95, 0);
        if (testedContents(d) > 5) {
            PL.NewPage();
            PlRectR(PL, 2.5f, 2.0f, right, 27.95f, 1);
            if (blocks.PrintMrsItiran2)
                blocks.PrintMrsItiran2(PL, 3.0, 29.0, 1);
        }
        break;
    case TMrsSheet::SetteiAs:
        if (blocks.PrintSetteiAsMrs2)
            blocks.PrintSetteiAsMrs2(PL, 1, 1, 1, 3.0, 3.0);
        break;
    case TMrsSheet::Plant:
        if (blocks.PrintPlntMrs2)
            blocks.PrintPlntMrs2(PL, 1, 1, 3.0, 3.0, font);
        break;
    case TMrsSheet::Kekka:
    case TMrsSheet::Simulation:
        break;
    }
}

void printLoop(TMrsSheet sheet, const std::function<void()> &copyFromForm)
{
    auto settings = std::make_unique<Tfprinterset>();
    for (;;) {
        const int result = settings->showModal();
        if (result != platform::mrOk && result != platform::mrYes)
            break;
        platform::TplPrev PL;
        PL.SetOrientation(platform::poPortrait);
        PL.SetPaperNumber(9);
        PL.SetTitle(QStringLiteral("マーシャル試験一覧表"));
        PL.BeginDoc();
        QString font = ReadSettingString(QStringLiteral("hin_prnfont2"));
        if (font.isEmpty())
            font = QStringLiteral("ＭＳ ゴシック");
        PL.SetFontName(font);
        CmOriginX = float(2.5 - StrToFloatOrZero(settings->Edit5->text()) / 10);
        CmOriginY = float(2.0 - StrToFloatOrZero(settings->Edit6->text()) / 10);
        if (copyFromForm)
            copyFromForm();
        drawSheet(PL, sheet, font);
        PL.EndDoc();
        if (result == platform::mrOk) {
            PL.SetPrintRange(1, PL.PageCount());
            PL.Print();
        } else {
            PL.Preview();
        }
    }
}

} // namespace

TMrsReportBlocks &MrsReportBlocks()
{
    static TMrsReportBlocks blocks;
    return blocks;
}

void InstallMrsSheetPrinter() { SetMrsSheetPrinter(printLoop); }

} // namespace print
