/*
 * Both ways of printing end in one appended job and report success, so a test reads afterwards
 * what was sent.
 */
#include "FakePrinters.h"

FakePrinters::FakePrinters() { platform::Printers::setBackend(this); }

// Sets null, not the backend found at construction, so these do not nest.
FakePrinters::~FakePrinters() { platform::Printers::setBackend(nullptr); }

bool FakePrinters::print(const QString &printer, const platform::PageDocument &doc, const std::vector<int> &pages,
                         int copies)
{
    jobs.push_back({printer, doc.title, pages, copies, doc.pageCount(), doc});
    return true;
}

bool FakePrinters::printWithDialog(const QString &printer, const platform::PageDocument &doc)
{
    // As if accepted unchanged: three pages give 0, 1, 2, one copy.
    std::vector<int> all;
    for (int i = 0; i < doc.pageCount(); ++i)
        all.push_back(i);
    return print(printer, doc, all, 1);
}

bool FakePrinters::setupDialog(QString &)
{
    ++setupDialogs;
    return true;
}
