#include "registers/windows/SinkotuItiranPrint.h"

#include <utility>

#include "core/SettingsStore.h"
#include "platform/Dialogs.h"
#include "platform/print/TplPrev.h"

namespace {
TItiranSheetPrinterFactory &factory()
{
    static TItiranSheetPrinterFactory f;
    return f;
}
} // namespace

void SetItiranSheetPrinterFactory(TItiranSheetPrinterFactory f) { factory() = std::move(f); }
const TItiranSheetPrinterFactory &ItiranSheetPrinterFactory() { return factory(); }

QString ItiranDocumentTitle() { return QStringLiteral("骨材試験一覧表"); }

QString ItiranFontName()
{
    const QString font = ReadSettingString(QStringLiteral("hin_prnfont2"));
    return font.isEmpty() ? QStringLiteral("ＭＳ　ゴシック") : font;
}

void BuildItiranSheet(bool Print, TItiranSheetPrinter &Printer, const TItiranSheetValues &Values)
{
    platform::TplPrev PL;
    PL.SetPaperNumber(9);
    PL.SetOrientation(platform::poLandscape);
    // The sheet places itself from the paper's corner.
    PL.SetMargins(0, 0);
    PL.SetTitle(ItiranDocumentTitle());
    PL.BeginDoc();
    const QString font = ItiranFontName();
    PL.SetFontName(font);
    // The landscape origin comes first; the sheet then sets its own from the portrait shift.
    Printer.SetPageOrigin(
        ItiranLandscapeOrigin(Printer.PrintPosition(), Printer.LandscapeRight(), Printer.LandscapeDown()));
    Printer.DrawSheet(Values, PL, font);
    PL.EndDoc();
    if (Print) {
        PL.SetPrintRange(1, PL.PageCount());
        PL.Print();
    } else {
        PL.Preview();
    }
}

void RunItiranPrint(QWidget *owner, const TItiranSheetValues &Values)
{
    const TItiranSheetPrinterFactory &make = ItiranSheetPrinterFactory();
    std::unique_ptr<TItiranSheetPrinter> printer = make ? make(owner) : nullptr;
    if (!printer) {
        platform::Dialogs::warning(QStringLiteral("骨材試験一覧表を印刷できません。"));
        return;
    }
    for (;;) {
        const int result = printer->ShowPrintSettings();
        if (result != platform::mrOk && result != platform::mrYes)
            break;
        BuildItiranSheet(result == platform::mrOk, *printer, Values);
    }
}
