#include "print/marshall/MrsSheets.h"

#include <QLineEdit>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <memory>
#include <optional>

#include "calc/marshall/MrsPrinting.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/Dialogs.h"
#include "platform/print/TplPrev.h"
#include "print/draw/PlDraw.h"
#include "print/preview/ShiftRoom.h"
#include "print/preview/Tfprinterset.h"
#include "record/DesignUse.h"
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

// The right edge of a list sheet's frame (cm): it takes in the widest table the sheet can draw, the caliper
// columns (either switch) or the S/F column, which end at 20.5 cm.
float listRight(const TIPData &d)
{
    return d.IMrs.IKyoSitaiPrint || d.ISMANogisuFivePrev || d.ISByFPrev ? 20.5f : 19.5f;
}

// The frame a sheet draws around its tables, in cm of the page; none for the simulation sheet, whose block
// draws its own.
std::optional<QRectF> sheetFrame(const TIPData &d, TMrsSheet sheet)
{
    switch (sheet) {
    case TMrsSheet::Simulation: return std::nullopt;
    case TMrsSheet::Kekka: return QRectF(QPointF(2.5, 2.0), QPointF(19.5, 27.95));
    default: return QRectF(QPointF(2.5, 2.0), QPointF(listRight(d), 29.0));
    }
}

// The shift of the print settings (cm), cut to what keeps the sheet's frame on the A4 paper, its stroke included:
// the default shift of 20 mm right and 10 mm down would push the list sheet's wide columns and its foot past the
// paper's edges.
QPointF shiftOnPaper(const TIPData &d, TMrsSheet sheet, QPointF shift)
{
    constexpr double kPaperWidth = 21.0, kPaperHeight = 29.7;
    if (const auto frame = sheetFrame(d, sheet)) {
        const QRectF ink = frame->adjusted(-kStrokeReachCm, -kStrokeReachCm, kStrokeReachCm, kStrokeReachCm);
        shift.setX(std::clamp(shift.x(), -ink.left(), kPaperWidth - ink.right()));
        shift.setY(std::clamp(shift.y(), -ink.top(), kPaperHeight - ink.bottom()));
    }
    return shift;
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
    const float right = listRight(d);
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

// The design step whose window prints sheet, its figures as the window shows them; none for the simulation's sheet,
// which prints the simulation settings.
std::optional<TDesignStep> stepOf(TMrsSheet sheet)
{
    switch (sheet) {
    case TMrsSheet::Itiran: return TDesignStep::Mrs;
    case TMrsSheet::SetteiAs: return TDesignStep::MrsSetAs;
    case TMrsSheet::Plant: return TDesignStep::MrsPlant;
    case TMrsSheet::Kekka: return TDesignStep::MrsZuhyo;
    case TMrsSheet::Simulation: return std::nullopt;
    }
    return std::nullopt;
}

void printLoop(TMrsSheet sheet, const std::function<void()> &copyFromForm)
{
    auto settings = std::make_unique<Tfprinterset>();
    for (;;) {
        const int result = settings->showModal();
        if (result != platform::mrOk && result != platform::mrYes)
            break;
        if (copyFromForm)
            copyFromForm();
        // The window's figures stand on the steps before it: those out of date are named before they print.
        if (const auto step = stepOf(sheet); step && !ConfirmDesignUse(QStringLiteral("印刷"), step))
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
        const QPointF shift = shiftOnPaper(PrintHaigoritu().PData, sheet,
                                           QPointF(StrToFloatOrZero(settings->Edit5->text()) / 10,
                                                   StrToFloatOrZero(settings->Edit6->text()) / 10));
        CmOriginX = float(2.5 - shift.x());
        CmOriginY = float(2.0 - shift.y());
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
