#include "platform/print/PageView.h"

#include <QPainter>

#include "platform/print/PageRenderer.h"

namespace platform {
namespace {
constexpr int kBorder = 10;
}

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::gray);
    setPalette(p);
}

void PageView::setPage(const Page *page)
{
    page_ = page;
    resize(sizeHint());
    update();
}

void PageView::setZoom(int percent)
{
    zoom_ = std::clamp(percent, 10, 400);
    resize(sizeHint());
    update();
}

QSizeF PageView::paperPixels() const
{
    if (!page_)
        return {};
    const double dpiX = logicalDpiX() * zoom_ / 100.0, dpiY = logicalDpiY() * zoom_ / 100.0;
    return {page_->paperSize.width() / page_->unitsPerInchX * dpiX,
            page_->paperSize.height() / page_->unitsPerInchY * dpiY};
}

QSize PageView::sizeHint() const
{
    const QSizeF s = paperPixels();
    return QSize(int(s.width()) + 2 * kBorder, int(s.height()) + 2 * kBorder);
}

void PageView::paintEvent(QPaintEvent *)
{
    if (!page_)
        return;
    QPainter painter(this);
    const QRectF paper(QPointF(kBorder, kBorder), paperPixels());
    painter.fillRect(paper, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(paper);
    PageRenderer::renderOnPaper(*page_, painter, paper);
}

} // namespace platform
