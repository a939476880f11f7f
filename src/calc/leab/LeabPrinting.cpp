#include "calc/leab/LeabPrinting.h"

#include "core/SettingsStore.h"

namespace {
TLeabPrinter &printerSlot()
{
    static TLeabPrinter printer;
    return printer;
}
} // namespace

void SetLeabPrinter(TLeabPrinter printer) { printerSlot() = std::move(printer); }

const TLeabPrinter &LeabPrinter() { return printerSlot(); }

QString LeabDefaultTradeName() { return QStringLiteral("Tulvo"); }

QString LeabTradeName()
{
    const QString name = ReadSettingString(QStringLiteral("LNameSet"));
    return name.trimmed().isEmpty() ? LeabDefaultTradeName() : name;
}
