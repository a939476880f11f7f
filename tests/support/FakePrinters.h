#pragma once
#include <QStringList>
#include <vector>

#include "platform/print/Printers.h"

// Stands in for the system's printers while it lives: one A4 printer of 600 dpi named "OfficePrinter" with a
// physical offset of 100 × 120 pixels (clear `names` for a system without printers). Keeps every print job.
class FakePrinters : public platform::PrinterBackend {
public:
    struct Job {
        QString printer, title;
        std::vector<int> pages; // 0-based
        int copies = 1;
        int pageCount = 0; // pages the document had
        platform::PageDocument document; // what was sent
    };

    QStringList names{QStringLiteral("OfficePrinter")}; // change through setNames
    // Installs or removes printers (an empty list: none installed).
    void setNames(const QStringList &list)
    {
        names = list;
        platform::Printers::refresh();
    }
    platform::DeviceCaps deviceCaps{600, 600, 4960, 7016, 100, 120, 4760, 6776};
    std::vector<Job> jobs;
    int setupDialogs = 0;

    FakePrinters();
    ~FakePrinters() override;

    QStringList printerNames() override { return names; }
    QString defaultPrinter() override { return names.value(0); }
    platform::DeviceCaps caps(const QString &) override { return deviceCaps; }
    bool print(const QString &printer, const platform::PageDocument &doc, const std::vector<int> &pages,
               int copies) override;
    bool printWithDialog(const QString &printer, const platform::PageDocument &doc) override;
    bool setupDialog(QString &printerName) override;
};
