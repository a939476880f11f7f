#include "calc/leab/LeabPrinting.h"

namespace {
TLeabPrinter &printerSlot()
{
    static TLeabPrinter printer;
    return printer;
}
} // namespace

void SetLeabPrinter(TLeabPrinter printer) { printerSlot() = std::move(printer); }

const TLeabPrinter &LeabPrinter() { return printerSlot(); }
