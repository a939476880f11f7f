#include "platform/print/PdfExport.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/AtomicSaveFile.h"
#include "platform/print/PageRenderer.h"

namespace platform {
namespace {

QPageLayout layoutFor(const Page &page)
{
    const double mmW = page.paperSize.width() * 25.4 / page.unitsPerInchX;
    const double mmH = page.paperSize.height() * 25.4 / page.unitsPerInchY;
    const bool landscape = mmW > mmH;
    const QPageSize size(QSizeF(landscape ? mmH : mmW, landscape ? mmW : mmH), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace

void paintPages(const PageDocument &doc, const std::vector<int> &pages, QPagedPaintDevice &device)
{
    QPainter painter;
    bool first = true;
    for (int index : pages) {
        if (index < 0 || index >= doc.pageCount())
            continue;
        const Page &page = doc.pages[size_t(index)];
        device.setPageLayout(layoutFor(page));
        if (first) {
            if (!painter.begin(&device))
                return;
            first = false;
        } else {
            device.newPage();
        }
        PageRenderer::renderOnPaper(page, painter, QRectF(0, 0, device.width(), device.height()));
    }
    if (!first)
        painter.end();
}

bool writePdf(const PageDocument &doc, const QString &fileName, QString *error)
{
    AtomicSaveFile file(fileName);
    if (!file.open()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file.device());
        writer.setResolution(1200);
        writer.setTitle(doc.title);
        writer.setCreator(QStringLiteral("kobrant"));
        std::vector<int> all;
        for (int i = 0; i < doc.pageCount(); ++i)
            all.push_back(i);
        if (all.empty()) {
            QPainter blank(&writer); // an empty document still makes a valid file of one blank page
        } else {
            paintPages(doc, all, writer);
        }
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace platform
