/*
 * One function-local static, built on first use, holds the installed printer.
 */
#include "calc/mix/BlendPrint.h"

namespace {
TBlendPrinter &printer()
{
    static TBlendPrinter p;
    return p;
}
} // namespace

void SetBlendPrinter(TBlendPrinter p) { printer() = std::move(p); }
const TBlendPrinter &BlendPrinter() { return printer(); }
