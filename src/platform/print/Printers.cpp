#include "platform/print/Printers.h"

#include <QElapsedTimer>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/Dialogs.h"
#include "platform/print/PdfExport.h"

namespace platform {
namespace {

// The system's printers through Qt print support.
class SystemPrinters : public PrinterBackend {
public:
    QStringList printerNames() override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultPrinter() override { return QPrinterInfo::defaultPrinterName(); }

    DeviceCaps caps(const QString &name) override
    {
        QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        DeviceCaps c;
        c.logPixelsX = printer.logicalDpiX();
        c.logPixelsY = printer.logicalDpiY();
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        const QRectF area = printer.pageRect(QPrinter::DevicePixel);
        c.physicalWidth = qRound(paper.width());
        c.physicalHeight = qRound(paper.height());
        c.physicalOffsetX = qRound(area.left() - paper.left());
        c.physicalOffsetY = qRound(area.top() - paper.top());
        c.horzRes = qRound(area.width());
        c.vertRes = qRound(area.height());
        return c;
    }

    bool print(const QString &name, const PageDocument &doc, const std::vector<int> &pages, int copies) override
    {
        QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        printer.setDocName(doc.title);
        printer.setFullPage(true);
        printer.setCopyCount(std::max(copies, 1));
        paintPages(doc, pages, printer);
        return printer.printerState() != QPrinter::Error;
    }

    bool printWithDialog(const QString &name, const PageDocument &doc) override
    {
        QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        printer.setDocName(doc.title);
        printer.setFullPage(true);
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(QStringLiteral("印刷"));
        dialog.setMinMax(1, std::max(doc.pageCount(), 1));
        if (Dialogs::execModal(&dialog) != mrOk)
            return false;
        int from = 1, to = doc.pageCount();
        if (printer.printRange() == QPrinter::PageRange) {
            from = std::max(printer.fromPage(), 1);
            to = std::min(printer.toPage(), doc.pageCount());
        }
        std::vector<int> pages;
        for (int p = from; p <= to; ++p)
            pages.push_back(p - 1);
        paintPages(doc, pages, printer);
        return printer.printerState() != QPrinter::Error;
    }

    bool setupDialog(QString &name) override
    {
        QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        QPageSetupDialog dialog(&printer);
        if (Dialogs::execModal(&dialog) != mrOk)
            return false;
        name = printer.printerName();
        return true;
    }
};

PrinterBackend *g_backend = nullptr;
int g_index = -2; // -2: not yet chosen (the default printer is taken at first use)

// The drawing routines ask for the printer's metrics at nearly every call; asking the print system each time would
// be slow, so the list of printers and the metrics of the current one are kept for a few seconds.
struct Cache {
    QElapsedTimer age;
    QStringList names;
    QString capsOf;
    DeviceCaps caps;
    bool hasCaps = false;

    void clear()
    {
        age.invalidate();
        hasCaps = false;
    }
    bool fresh() const { return age.isValid() && age.elapsed() < 5000; }
} g_cache;

const QStringList &cachedNames()
{
    if (!g_cache.fresh()) {
        g_cache.names = Printers::backend().printerNames();
        g_cache.hasCaps = false;
        g_cache.age.start();
    }
    return g_cache.names;
}

int resolveIndex()
{
    const QStringList &names = cachedNames();
    if (g_index == -2 || g_index >= names.size())
        g_index = names.isEmpty() ? -1 : std::max<int>(int(names.indexOf(Printers::backend().defaultPrinter())), 0);
    return g_index;
}

bool requirePrinter()
{
    if (Printers::hasPrinter())
        return true;
    Dialogs::error(Printers::noPrinterMessage());
    return false;
}

} // namespace

PrinterBackend &Printers::backend()
{
    static SystemPrinters system;
    return g_backend ? *g_backend : system;
}

void Printers::setBackend(PrinterBackend *backend)
{
    g_backend = backend;
    g_index = -2;
    g_cache.clear();
}

void Printers::refresh() { g_cache.clear(); }

QStringList Printers::printerNames()
{
    g_cache.clear(); // asked for the list: look again
    return cachedNames();
}

bool Printers::hasPrinter() { return !cachedNames().isEmpty(); }

int Printers::index() { return resolveIndex(); }

void Printers::setIndex(int index)
{
    if (index >= 0 && index < cachedNames().size())
        g_index = index;
}

QString Printers::currentName()
{
    const int i = resolveIndex();
    return i >= 0 ? cachedNames().value(i) : QString();
}

bool Printers::setCurrentName(const QString &name)
{
    const int i = int(cachedNames().indexOf(name));
    if (i < 0)
        return false;
    g_index = i;
    return true;
}

std::optional<DeviceCaps> Printers::currentCaps()
{
    if (!hasPrinter())
        return std::nullopt;
    const QString name = currentName();
    if (!g_cache.hasCaps || g_cache.capsOf != name) {
        g_cache.caps = backend().caps(name);
        g_cache.capsOf = name;
        g_cache.hasCaps = true;
    }
    return g_cache.caps;
}

bool Printers::print(const PageDocument &doc, const std::vector<int> &pages, int copies)
{
    if (!requirePrinter())
        return false;
    return backend().print(currentName(), doc, pages, copies);
}

bool Printers::printWithDialog(const PageDocument &doc)
{
    if (!requirePrinter())
        return false;
    return backend().printWithDialog(currentName(), doc);
}

bool Printers::runSetupDialog()
{
    if (!requirePrinter())
        return false;
    QString name = currentName();
    if (!backend().setupDialog(name))
        return false;
    g_cache.clear(); // the set-up may have changed the paper or the printer
    setCurrentName(name);
    return true;
}

} // namespace platform
