#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/print/PageCanvas.h"
#include "platform/print/PageDocument.h"

namespace platform {

// Where the printers come from and where printed pages go: the system's printers (Qt print support) in the
// application, a stand-in in tests. Page indices are 0-based.
class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    virtual QStringList printerNames() = 0;
    virtual QString defaultPrinter() = 0;
    // Resolution, paper and printable area of the named printer for A4 portrait, in printer pixels.
    virtual DeviceCaps caps(const QString &printerName) = 0;
    // Sends the pages of doc, in the order given, as one printer document. False when the printer refused it.
    virtual bool print(const QString &printerName, const PageDocument &doc, const std::vector<int> &pages,
                       int copies) = 0;
    // The system's print dialog for doc (printer, range, copies) and the print; false when cancelled or failed.
    virtual bool printWithDialog(const QString &printerName, const PageDocument &doc) = 0;
    // The system's printer set-up dialog; on OK printerName may name another printer.
    virtual bool setupDialog(QString &printerName) = 0;
};

// The printer object of the system: the installed printers, the current one, and printing.
class Printers {
public:
    // The message shown or raised when a print needs a printer and none is installed.
    static QString noPrinterMessage() { return QStringLiteral("プリンタが登録されていません"); }

    static QStringList printerNames();
    static bool hasPrinter();
    // The current printer: an index into printerNames() (-1 when there is none) and its name.
    static int index();
    static void setIndex(int index);
    static QString currentName();
    // Makes the named printer current; false (nothing changed) when it is not installed.
    static bool setCurrentName(const QString &name);
    // The current printer's device values; none without a printer.
    static std::optional<DeviceCaps> currentCaps();
    // The paper a document is laid out on when no printer is installed, so that it can still be previewed and
    // written as PDF: a 600 dpi A4 printer without margins.
    static DeviceCaps noPrinterPaper() { return {600, 600, 4961, 7016, 0, 0, 4961, 7016}; }

    // Sends pages of doc to the current printer. Without a printer shows the no-printer message (through the
    // dialog service) and returns false.
    static bool print(const PageDocument &doc, const std::vector<int> &pages, int copies = 1);
    // The same through the system's print dialog.
    static bool printWithDialog(const PageDocument &doc);
    // The system's printer set-up dialog for the current printer; true after OK.
    static bool runSetupDialog();

    // The list of printers and the current printer's metrics are kept for a few seconds; this forgets them (after
    // printers were installed or removed, or their set-up changed).
    static void refresh();

    // Installs a backend (tests); nullptr restores the system's printers. The current printer is reset.
    static void setBackend(PrinterBackend *backend);
    static PrinterBackend &backend();
};

} // namespace platform
