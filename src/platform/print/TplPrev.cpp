#include "platform/print/TplPrev.h"

#include "platform/print/DocumentObserver.h"
#include "platform/print/PdfExport.h"
#include "platform/print/PreviewWindow.h"
#include "platform/print/Printers.h"

namespace platform {
namespace {

QSizeF paperSizeUnits(int number)
{
    switch (number) {
    case 8: return {2970, 4200};  // A3
    case 11: return {1480, 2100}; // A5
    case 12: return {2570, 3640}; // B4 (JIS)
    case 13: return {1820, 2570}; // B5 (JIS)
    default: return {2100, 2970}; // A4
    }
}

} // namespace

TplPrev::TplPrev() : canvas_(&scratch_, DeviceCaps{}, 254.0) {}

// A document begun and never ended is finished when it goes away.
TplPrev::~TplPrev()
{
    if (drawing_)
        notifyDocumentFinished(doc_);
}

void TplPrev::SetPrinterName(const QString &name) { Printers::setCurrentName(name); }

Page TplPrev::newPage() const
{
    Page page;
    QSizeF size = paperSizeUnits(paperNumber_);
    if (orientation_ == poLandscape)
        size.transpose();
    page.paperSize = size;
    page.origin = QPointF(marginLeft_, marginTop_);
    page.unitsPerInchX = page.unitsPerInchY = 254.0;
    return page;
}

void TplPrev::BeginDoc()
{
    if (drawing_) // the document before, begun again without an end, is finished as it stands
        notifyDocumentFinished(doc_);
    doc_.pages.clear();
    doc_.pages.push_back(newPage());
    canvas_.setPage(&doc_.pages.back());
    fromPage_ = 1;
    toPage_ = 9999;
    drawing_ = true;
}

void TplPrev::NewPage()
{
    if (!drawing_) {
        BeginDoc();
        return;
    }
    doc_.pages.push_back(newPage());
    canvas_.setPage(&doc_.pages.back());
}

void TplPrev::EndDoc()
{
    if (drawing_)
        notifyDocumentFinished(doc_);
    drawing_ = false;
    scratch_.ops.clear();
    canvas_.setPage(&scratch_);
}

const Page *TplPrev::CurrentPage() const { return doc_.pages.empty() ? nullptr : &doc_.pages.back(); }

int TplPrev::FontStyle() const
{
    const FontSpec &f = canvas_.font();
    return (f.bold ? fsBold : 0) | (f.italic ? fsItalic : 0) | (f.underline ? fsUnderline : 0) |
           (f.strikeOut ? fsStrikeOut : 0);
}

void TplPrev::SetFontStyle(int bits)
{
    FontSpec &f = canvas_.font();
    f.bold = bits & fsBold;
    f.italic = bits & fsItalic;
    f.underline = bits & fsUnderline;
    f.strikeOut = bits & fsStrikeOut;
}

void TplPrev::RectLine(double x1, double x2, double y1, double y2) { canvas_.frameRect(x1, y1, x2, y2); }

void TplPrev::MoveTo(double x, double y) { canvas_.moveTo(x, y); }

void TplPrev::LineTo(double x, double y) { canvas_.lineTo(x, y); }

void TplPrev::FillRect(double x1, double x2, double y1, double y2) { canvas_.fillRect(x1, y1, x2, y2); }

void TplPrev::Circle(double x, double y, double diameter)
{
    const double r = diameter / 2;
    canvas_.ellipse(x - r, y - r, x + r, y + r);
}

void TplPrev::TextRectLC(double x1, double x2, double y1, double y2, const QString &text)
{
    canvas_.textRect(x1, y1, x2, y2, text, TextLayout::LeftCentre);
}

void TplPrev::TextRectCC(double x1, double x2, double y1, double y2, const QString &text)
{
    canvas_.textRect(x1, y1, x2, y2, text, TextLayout::CentreCentre);
}

void TplPrev::TextRectJust(double x1, double x2, double y1, double y2, const QString &text)
{
    canvas_.textRect(x1, y1, x2, y2, text, TextLayout::Justify);
}

void TplPrev::TextRectJustTate(double x1, double x2, double y1, double y2, const QString &text)
{
    canvas_.textRect(x1, y1, x2, y2, text, TextLayout::JustifyVertical);
}

void TplPrev::DrawPicture(double x1, double y1, double x2, double y2, const QImage &image)
{
    canvas_.stretchDraw(x1, y1, x2, y2, image);
}

bool TplPrev::Print(int copies)
{
    const int from = std::max(fromPage_, 1);
    const int to = std::min(toPage_, PageCount());
    std::vector<int> pages;
    for (int p = from; p <= to; ++p)
        pages.push_back(p - 1);
    return Printers::print(doc_, pages, copies);
}

void TplPrev::Preview()
{
    // Shown once, modally: a window already shown without the modal run would not block the program's others.
    PreviewWindow window(doc_);
    window.showModal();
}

bool TplPrev::SaveToPdf(const QString &fileName, QString *error) const { return writePdf(doc_, fileName, error); }

} // namespace platform
