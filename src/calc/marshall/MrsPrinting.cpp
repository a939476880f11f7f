#include "calc/marshall/MrsPrinting.h"

namespace {
TMrsSheetPrinter &printerSlot()
{
    static TMrsSheetPrinter printer;
    return printer;
}
} // namespace

void SetMrsSheetPrinter(TMrsSheetPrinter printer) { printerSlot() = std::move(printer); }

const TMrsSheetPrinter &MrsSheetPrinter() { return printerSlot(); }
