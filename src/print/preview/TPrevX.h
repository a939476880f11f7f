#pragma once
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/print/PageCanvas.h"
#include "platform/print/PageDocument.h"

namespace print {

enum TPrevMapModes { pmmHi, pmmLo }; // units of the drawing methods: 0.1 mm, 1 mm

// The page-recording preview control. A print starts a document, draws each page on Canvas() in printer pixels
// (from the top-left corner of the printable area; fonts sized for the printer), starts new pages and ends the
// document; the control then shows page PageNumber at ZoomScale percent, and Print sends a range of the recorded
// pages to the printer unchanged. Pages are recorded operations (platform/print), so the printer replays exactly
// what the preview shows.
//
// Needing a printer and finding none (BeginDoc, NewPage, Print, SetPrinterMode, PageWidth, PageHeight) raises
// EPrevError with "プリンタが登録されていません"; the control then paints that message instead of a page. A print
// that lets its document be previewed and written as PDF without a printer (SetPreviewWithoutPrinter) records on
// the no-printer paper instead (Printers::noPrinterPaper); only Print and SetPrinterMode then need a printer.
class TPrevX : public QWidget {
    Q_OBJECT
public:
    explicit TPrevX(QWidget *parent = nullptr);
    ~TPrevX() override;

    void BeginDoc();
    void NewPage();
    void EndDoc();
    // Sends pages FromPage to min(ToPage, PageCount) (FromPage always) as one printer document. Nothing to send
    // before a document was recorded.
    void Print();
    // Writes page PageNumber as a one-page PDF; nothing when there are no pages.
    bool SaveToFile(const QString &fileName);
    // The paper stays the printer's (A4); orientation 1 (poLandscape) turns it, as a printer driver set to
    // landscape does: the next document (or page without one) is recorded on the paper turned by 90°, and the
    // printer's metrics swap their axes.
    void SetPrinterMode(int paperSize, int orientation);
    bool PreviewWithoutPrinter() const { return previewWithoutPrinter_; }
    void SetPreviewWithoutPrinter(bool on);

    // The recording canvas of the current page; nullptr before BeginDoc and after EndDoc.
    platform::PageCanvas *Canvas() const { return metaCanvas_.get(); }
    const platform::PageDocument &Document() const { return doc_; }

    int PageCount() const { return doc_.pageCount(); }
    int PageNumber() const { return pageNumber_; }
    void SetPageNumber(int value);
    int FromPage() const { return fromPage_; }
    void SetFromPage(int value);
    int ToPage() const { return toPage_; }
    void SetToPage(int value);
    int ZoomScale() const { return zoomScale_; }
    void SetZoomScale(int value);
    QString Title() const { return doc_.title; }
    void SetTitle(const QString &title) { doc_.title = title; }
    int MarginLeft() const { return marginLeft_; }
    void SetMarginLeft(int v) { marginLeft_ = v; }
    int MarginTop() const { return marginTop_; }
    void SetMarginTop(int v) { marginTop_ = v; }
    TPrevMapModes MapMode() const { return mapMode_; }
    void SetMapMode(TPrevMapModes m) { mapMode_ = m; }
    // The printable size in map-mode units.
    int PageWidth();
    int PageHeight();

    // Map-mode units to printer pixels, margins included.
    int XPos(int x) const;
    int YPos(int y) const;
    // A pen width in tenths of a screen pixel as printer pixels, at least 1.
    int PenWidth(int size) const;

    // Drawing in map-mode units on the recording canvas.
    void TextOut(int x, int y, const QString &str);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    void Pie(int x1, int x2, int y1, int y2, int x3, int y3, int x4, int y4);

    // Printer metrics (printer pixels, and screen pixels at the current zoom).
    int InchPixelsX = 0, InchPixelsY = 0;
    int PhysWidth = 0, PhysHeight = 0, OffsetX = 0, OffsetY = 0, ResWidth = 0, ResHeight = 0;
    // The resolution of the control's font, the screen's.
    int screenResolution() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    platform::DeviceCaps requirePrinter();
    // The metrics pages are recorded with: the printer's, or the no-printer paper where allowed; none otherwise.
    std::optional<platform::DeviceCaps> recordingCaps() const;
    // As requirePrinter, for recording and measuring.
    platform::DeviceCaps requirePaper();
    // Reads the recording metrics; false without them.
    bool readMetrics();
    void startPage();

    platform::PageDocument doc_;
    platform::DeviceCaps caps_;
    std::unique_ptr<platform::PageCanvas> metaCanvas_;
    int pageNumber_ = 1;
    int fromPage_ = 1;
    int toPage_ = 9999;
    int zoomScale_ = 25;
    int marginLeft_ = 0;
    int marginTop_ = 0;
    TPrevMapModes mapMode_ = pmmHi;
    bool landscape_ = false;
    bool previewWithoutPrinter_ = false;
};

} // namespace print
