#include "calc/ChartPicture.h"

#include <QPainter>

#include "platform/print/PageRenderer.h"

namespace {
platform::DeviceCaps ScreenCaps(const QSize &size)
{
    return {96, 96, size.width(), size.height(), 0, 0, size.width(), size.height()};
}
} // namespace

TChartPicture::TChartPicture(QWidget *parent, const QSize &size)
    : QWidget(parent), canvas_(&page_, ScreenCaps(size), 96.0)
{
    setFixedSize(size);
    page_.paperSize = QSizeF(size);
    page_.unitsPerInchX = page_.unitsPerInchY = 96.0;
}

void TChartPicture::Clear()
{
    page_.ops.clear();
    canvas_ = platform::PageCanvas(&page_, ScreenCaps(size()), 96.0);
    update();
}

void TChartPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    platform::PageRenderer::render(page_, painter, QPointF(0, 0), 1.0, 1.0);
}
