#pragma once
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>

#include "registers/SinkotuItiranSheet.h"

class QWidget;
namespace platform {
class TplPrev;
}

// The print of the aggregate test list sheet from the new-aggregate window ("印刷"). The print settings window
// "印刷設定", the centimetre drawing and the sheet itself live above the registers; the application installs them
// at start-up (labtests' InstallItiranSheetPrinter), so the registers include nothing from above.

// What one "印刷" needs from above: its print settings window, kept between showings, and the sheet.
class TItiranSheetPrinter {
public:
    virtual ~TItiranSheetPrinter() = default;
    // Shows "印刷設定" modally: mrOk for "印 刷", mrYes for "プレビュー", anything else to stop.
    virtual int ShowPrintSettings() = 0;
    // Its print position (0 "オフセット印刷", 1 "余白印刷") and landscape "右へ" / "下へ" boxes, as typed.
    virtual int PrintPosition() const = 0;
    virtual QString LandscapeRight() const = 0;
    virtual QString LandscapeDown() const = 0;
    // Refreshes the printer metrics of the centimetre drawing and sets its page origin (cm).
    virtual void SetPageOrigin(QPointF Origin) = 0;
    // Draws the sheet of Values on the open page of PL in FontName, through a fresh list record.
    virtual void DrawSheet(const TItiranSheetValues &Values, platform::TplPrev &PL, const QString &FontName) = 0;
};

using TItiranSheetPrinterFactory = std::function<std::unique_ptr<TItiranSheetPrinter>(QWidget *owner)>;
void SetItiranSheetPrinterFactory(TItiranSheetPrinterFactory factory);
const TItiranSheetPrinterFactory &ItiranSheetPrinterFactory();

// The title of the documents: "骨材試験一覧表".
QString ItiranDocumentTitle();
// The sheet's font: the setting hin_prnfont2, "ＭＳ　ゴシック" when it is empty.
QString ItiranFontName();

// One build: a fresh A4 landscape document "骨材試験一覧表" whose unit origin is the paper's corner, the page origin
// from the print settings, the sheet of Values drawn by Printer; then sent to the printer (Print) or previewed
// modally. Nothing of it outlives the call but the page origin.
void BuildItiranSheet(bool Print, TItiranSheetPrinter &Printer, const TItiranSheetValues &Values);

// The print loop of the new-aggregate window: one print settings window shown until the user closes it, each
// "印 刷" or "プレビュー" a fresh build of Values. Without an installed printer a message says the sheet cannot be
// printed.
void RunItiranPrint(QWidget *owner, const TItiranSheetValues &Values);
