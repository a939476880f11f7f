/*
 * Holds the program's one sheet printer in a function-local static, empty until set; each set
 * replaces it.
 */
#include "calc/marshall/MrsPrinting.h"

namespace {
TMrsSheetPrinter &mrsPrintingPrinterSlot()
{
    static TMrsSheetPrinter printer;
    return printer;
}
} // namespace

void SetMrsSheetPrinter(TMrsSheetPrinter printer) { mrsPrintingPrinterSlot() = std::move(printer); }

const TMrsSheetPrinter &MrsSheetPrinter() { return mrsPrintingPrinterSlot(); }
