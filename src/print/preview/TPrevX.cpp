#include "print/preview/TPrevX.h"

#include <QPainter>
#include <cmath>

#include "platform/print/DocumentObserver.h"
#include "platform/print/PageRenderer.h"
#include "platform/print/PdfExport.h"
#include "platform/print/Printers.h"
#include "print/preview/EPrevError.h"

using platform::DeviceCaps;
using platform::PageCanvas;
using platform::Printers;

namespace print {
namespace {

// Rounding of the original toolkit: halves to even.
int roundEven(double v) { return int(std::nearbyint(v)); }

// The metrics of the printer's paper turned by 90°.
DeviceCaps turned(const DeviceCaps &c)
{
    DeviceCaps t = c;
    std::swap(t.logPixelsX, t.logPixelsY);
    std::swap(t.physicalWidth, t.physicalHeight);
    std::swap(t.physicalOffsetX, t.physicalOffsetY);
    std::swap(t.horzRes, t.vertRes);
    return t;
}

} // namespace

TPrevX::TPrevX(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (readMetrics())
        resize(PhysWidth + 20, PhysHeight + 20);
}

// A document still being recorded is finished when the control goes away.
TPrevX::~TPrevX()
{
    if (metaCanvas_)
        platform::notifyDocumentFinished(doc_);
}

int TPrevX::screenResolution() const { return logicalDpiY() > 0 ? logicalDpiY() : 96; }

DeviceCaps TPrevX::requirePrinter()
{
    const auto caps = Printers::currentCaps();
    if (!caps)
        throw EPrevError(Printers::noPrinterMessage());
    return landscape_ ? turned(*caps) : *caps;
}

std::optional<DeviceCaps> TPrevX::recordingCaps() const
{
    auto caps = Printers::currentCaps();
    if (!caps && previewWithoutPrinter_)
        caps = Printers::noPrinterPaper();
    if (caps && landscape_)
        caps = turned(*caps);
    return caps;
}

DeviceCaps TPrevX::requirePaper()
{
    const auto caps = recordingCaps();
    if (!caps)
        throw EPrevError(Printers::noPrinterMessage());
    return *caps;
}

void TPrevX::SetPreviewWithoutPrinter(bool on)
{
    previewWithoutPrinter_ = on;
    if (readMetrics())
        resize(PhysWidth + 20, PhysHeight + 20);
    update();
}

bool TPrevX::readMetrics()
{
    const auto caps = recordingCaps();
    if (!caps)
        return false;
    caps_ = *caps;
    InchPixelsX = caps_.logPixelsX;
    InchPixelsY = caps_.logPixelsY;
    const double f = InchPixelsY > 0 ? double(screenResolution()) / InchPixelsY * zoomScale_ / 100.0 : 0.0;
    PhysWidth = roundEven(caps_.physicalWidth * f);
    PhysHeight = roundEven(caps_.physicalHeight * f);
    OffsetX = roundEven(caps_.physicalOffsetX * f);
    OffsetY = roundEven(caps_.physicalOffsetY * f);
    ResWidth = roundEven(caps_.horzRes * f);
    ResHeight = roundEven(caps_.vertRes * f);
    return true;
}

void TPrevX::startPage()
{
    platform::Page page;
    page.paperSize = QSizeF(caps_.physicalWidth, caps_.physicalHeight);
    page.origin = QPointF(caps_.physicalOffsetX, caps_.physicalOffsetY);
    page.unitsPerInchX = caps_.logPixelsX;
    page.unitsPerInchY = caps_.logPixelsY;
    doc_.pages.push_back(std::move(page));
    // One canvas object for the whole document, starting each page with the default font, pen and brush.
    if (metaCanvas_)
        *metaCanvas_ = PageCanvas(&doc_.pages.back(), caps_, InchPixelsY);
    else
        metaCanvas_ = std::make_unique<PageCanvas>(&doc_.pages.back(), caps_, InchPixelsY);
}

void TPrevX::BeginDoc()
{
    requirePaper();
    if (metaCanvas_) // the document before, begun again without an end, is finished as it stands
        platform::notifyDocumentFinished(doc_);
    readMetrics();
    pageNumber_ = 1;
    fromPage_ = 1;
    toPage_ = 9999;
    doc_.pages.clear();
    metaCanvas_.reset();
    startPage();
    resize(PhysWidth + 20, PhysHeight + 20);
}

void TPrevX::NewPage()
{
    requirePaper();
    if (!metaCanvas_) // no document being recorded: the new page starts one
        readMetrics();
    startPage();
}

void TPrevX::EndDoc()
{
    if (metaCanvas_)
        platform::notifyDocumentFinished(doc_);
    metaCanvas_.reset();
    update();
}

void TPrevX::Print()
{
    requirePrinter();
    if (doc_.pages.empty())
        return;
    std::vector<int> pages;
    const int from = std::clamp(fromPage_, 1, PageCount());
    pages.push_back(from - 1);
    for (int p = from + 1; p <= std::min(toPage_, PageCount()); ++p)
        pages.push_back(p - 1);
    Printers::print(doc_, pages);
}

bool TPrevX::SaveToFile(const QString &fileName)
{
    if (doc_.pages.empty())
        return false;
    platform::PageDocument one;
    one.title = doc_.title;
    one.pages.push_back(doc_.pages[size_t(std::clamp(pageNumber_, 1, PageCount()) - 1)]);
    return platform::writePdf(one, fileName);
}

void TPrevX::SetPrinterMode(int, int orientation)
{
    requirePrinter();
    landscape_ = orientation == 1;
    readMetrics();
    update();
}

void TPrevX::SetPageNumber(int value)
{
    if (value != pageNumber_ && value >= 1 && value <= PageCount()) {
        pageNumber_ = value;
        update();
    }
}

void TPrevX::SetFromPage(int value)
{
    if (value != fromPage_ && value >= 1 && value <= PageCount())
        fromPage_ = value;
}

void TPrevX::SetToPage(int value)
{
    if (value != toPage_ && value > 0)
        toPage_ = value;
}

void TPrevX::SetZoomScale(int value)
{
    if (value != zoomScale_ && value >= 25 && value <= 200) {
        zoomScale_ = value;
        if (readMetrics())
            resize(PhysWidth + 20, PhysHeight + 20);
        update();
    }
}

int TPrevX::PageWidth()
{
    const DeviceCaps caps = requirePaper();
    InchPixelsX = caps.logPixelsX;
    const double factor = mapMode_ == pmmHi ? 254.0 : 25.4;
    return InchPixelsX > 0 ? roundEven(caps.horzRes * factor / InchPixelsX) : 0;
}

int TPrevX::PageHeight()
{
    const DeviceCaps caps = requirePaper();
    InchPixelsY = caps.logPixelsY;
    const double factor = mapMode_ == pmmHi ? 254.0 : 25.4;
    return InchPixelsY > 0 ? roundEven(caps.vertRes * factor / InchPixelsY) : 0;
}

int TPrevX::XPos(int x) const
{
    const double per = mapMode_ == pmmHi ? 254.0 : 25.4;
    return roundEven(double((x + marginLeft_) * InchPixelsX) / per);
}

int TPrevX::YPos(int y) const
{
    const double per = mapMode_ == pmmHi ? 254.0 : 25.4;
    return roundEven(double((y + marginTop_) * InchPixelsY) / per);
}

int TPrevX::PenWidth(int size) const
{
    const int w = roundEven(double(size) * InchPixelsY / (screenResolution() * 10.0));
    return std::max(w, 1);
}

void TPrevX::TextOut(int x, int y, const QString &str)
{
    if (metaCanvas_)
        metaCanvas_->textOut(XPos(x), YPos(y), str);
}

void TPrevX::MoveTo(int x, int y)
{
    if (metaCanvas_)
        metaCanvas_->moveTo(XPos(x), YPos(y));
}

void TPrevX::LineTo(int x, int y)
{
    if (metaCanvas_)
        metaCanvas_->lineTo(XPos(x), YPos(y));
}

void TPrevX::Rectangle(int x1, int y1, int x2, int y2)
{
    if (metaCanvas_)
        metaCanvas_->rectangle(XPos(x1), YPos(y1), XPos(x2), YPos(y2));
}

void TPrevX::FillRect(int x1, int y1, int x2, int y2)
{
    if (metaCanvas_)
        metaCanvas_->fillRect(XPos(x1), YPos(y1), XPos(x2), YPos(y2));
}

void TPrevX::Ellipse(int x1, int y1, int x2, int y2)
{
    if (metaCanvas_)
        metaCanvas_->ellipse(XPos(x1), YPos(y1), XPos(x2), YPos(y2));
}

void TPrevX::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    if (metaCanvas_)
        metaCanvas_->roundRect(XPos(x1), YPos(y1), XPos(x2), YPos(y2), XPos(x3), YPos(y3));
}

void TPrevX::Pie(int x1, int x2, int y1, int y2, int x3, int y3, int x4, int y4)
{
    if (metaCanvas_)
        metaCanvas_->pie(XPos(x1), YPos(y1), XPos(x2), YPos(y2), XPos(x3), YPos(y3), XPos(x4), YPos(y4));
}

void TPrevX::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!readMetrics()) {
        painter.drawText(rect(), Qt::AlignCenter, Printers::noPrinterMessage());
        return;
    }
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
    painter.drawRect(10, 10, PhysWidth, PhysHeight);
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    const QRect r(OffsetX + 10, OffsetY + 10, ResWidth, ResHeight);
    painter.drawRect(r);
    if (!doc_.pages.empty()) {
        const platform::Page &page = doc_.pages[size_t(std::clamp(pageNumber_, 1, PageCount()) - 1)];
        const double sx = caps_.horzRes > 0 ? double(ResWidth) / caps_.horzRes : 0.0;
        const double sy = caps_.vertRes > 0 ? double(ResHeight) / caps_.vertRes : 0.0;
        painter.setClipRect(r);
        platform::PageRenderer::render(page, painter, r.topLeft(), sx, sy);
    }
}

} // namespace print
