#pragma once
#include <QImage>
#include <QString>
#include <memory>

#include "platform/print/PageCanvas.h"
#include "platform/print/PageDocument.h"

namespace platform {

enum TPrinterOrientation { poPortrait = 0, poLandscape = 1 };

// Font style bits of SetFontStyle.
enum TFontStyleBits { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// The preview document on which the sheets are laid out (the preview component of the print-preview pack): a
// document of pages in units of 0.1 mm, a current font, pen and brush, drawing operations in those units, a print
// range, printing, a maximised modal preview window and PDF output.
//
// Unit (0, 0) lies MarginLeft / MarginTop units from the paper's top-left corner (25 mm and 20 mm unless changed):
// the sheets put their page origin there (a sheet point x cm is drawn at unit Trunc((x − origin) × 100)).
//
// Drawing is possible between BeginDoc and EndDoc; the pages stay until the next BeginDoc. Font, pen and brush
// persist across pages. Canvas() is the page canvas of the current page, in the same units, for the code that
// draws on a canvas (charts, pictures); it shares the document's font, pen and brush.
class TplPrev {
public:
    TplPrev();
    ~TplPrev();
    TplPrev(const TplPrev &) = delete;
    TplPrev &operator=(const TplPrev &) = delete;

    // Document and paper.
    QString Title() const { return doc_.title; }
    void SetTitle(const QString &title) { doc_.title = title; }
    // Paper number of the printer set-up (9 A4, 8 A3, 11 A5, 12 B4, 13 B5; any other number is A4).
    void SetPaperNumber(int number) { paperNumber_ = number; }
    int PaperNumber() const { return paperNumber_; }
    void SetOrientation(TPrinterOrientation o) { orientation_ = o; }
    TPrinterOrientation Orientation() const { return orientation_; }
    // The printer the document goes to (made current in the printer object when installed).
    void SetPrinterName(const QString &name);
    void SetMargins(int left, int top) { marginLeft_ = left; marginTop_ = top; }
    int MarginLeft() const { return marginLeft_; }
    int MarginTop() const { return marginTop_; }

    void BeginDoc();
    void NewPage();
    void EndDoc();
    bool Drawing() const { return drawing_; }
    int PageCount() const { return doc_.pageCount(); }
    const PageDocument &Document() const { return doc_; }
    // The page being drawn (the last page); nullptr before BeginDoc.
    const Page *CurrentPage() const;

    // Font, pen and brush.
    QString FontName() const { return canvas_.font().name; }
    void SetFontName(const QString &name) { canvas_.font().name = name; }
    double GetFontSize() const { return canvas_.fontSize(); }
    void SetFontSize(double points) { canvas_.setFontSize(points); }
    int FontColor() const { return numberFromColor(canvas_.font().color); }
    void SetFontColor(int color) { canvas_.font().color = colorFromNumber(color); }
    int FontStyle() const;
    void SetFontStyle(int styleBits);
    int PenWidth() const { return canvas_.pen().width; }
    void SetPenWidth(int width) { canvas_.pen().width = width; }
    platform::PenStyle PenStyle() const { return canvas_.pen().style; }
    void SetPenStyle(platform::PenStyle style) { canvas_.pen().style = style; }
    int PenColor() const { return numberFromColor(canvas_.pen().color); }
    void SetPenColor(int color) { canvas_.pen().color = colorFromNumber(color); }
    int GetBrushColor() const { return numberFromColor(canvas_.brush().color); }
    void SetBrushColor(int color) { canvas_.setBrushColor(colorFromNumber(color)); }
    void SetBrushStyle(platform::BrushStyle style) { canvas_.brush().style = style; }

    // Drawing in units of 0.1 mm. Note the argument order of the rectangle operations: X1, X2, Y1, Y2.
    void RectLine(double x1, double x2, double y1, double y2);
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void FillRect(double x1, double x2, double y1, double y2);
    void Circle(double x, double y, double diameter);
    void TextRectLC(double x1, double x2, double y1, double y2, const QString &text);
    void TextRectCC(double x1, double x2, double y1, double y2, const QString &text);
    void TextRectJust(double x1, double x2, double y1, double y2, const QString &text);
    void TextRectJustTate(double x1, double x2, double y1, double y2, const QString &text);
    void DrawPicture(double x1, double y1, double x2, double y2, const QImage &image);
    PageCanvas &Canvas() { return canvas_; }

    // Output. The print range is 1-based and bounded by the page count when printing.
    void SetPrintRange(int fromPage, int toPage) { fromPage_ = fromPage; toPage_ = toPage; }
    int FromPage() const { return fromPage_; }
    int ToPage() const { return toPage_; }
    // Sends the print range to the current printer; without a printer the no-printer message is shown.
    bool Print(int copies = 1);
    // The maximised modal preview window with page navigation, zoom, printing (system print dialog) and PDF.
    void Preview();
    // Writes all pages as PDF.
    bool SaveToPdf(const QString &fileName, QString *error = nullptr) const;

private:
    Page newPage() const;

    PageDocument doc_;
    Page scratch_; // drawn on outside a document, never shown
    PageCanvas canvas_;
    int paperNumber_ = 9;
    TPrinterOrientation orientation_ = poPortrait;
    int marginLeft_ = 250;
    int marginTop_ = 200;
    int fromPage_ = 1;
    int toPage_ = 9999;
    bool drawing_ = false;
};

} // namespace platform
