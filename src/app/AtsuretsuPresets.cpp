/*
 * Turns a climate region into its button name and its four preset texts, and carries those four
 * texts to and from the settings by position in the array.
 */
#include "app/AtsuretsuPresets.h"

#include "core/SettingsStore.h"

QString AtsuretsuRegionName(TAtsuretsuRegion region)
{
    switch (region) {
    case TAtsuretsuRegion::Ippan:
        return QStringLiteral("一般地域");
    case TAtsuretsuRegion::IppanKanreiti:
        return QStringLiteral("一般地域・寒冷地");
    case TAtsuretsuRegion::Kanreiti:
        return QStringLiteral("寒冷地");
    }
    // Reached only by a value outside the enumerators; the name is then a null string.
    return {};
}

TAtsuretsuValues AtsuretsuPreset(TAtsuretsuRegion region)
{
    switch (region) {
    case TAtsuretsuRegion::Ippan:
        return {QStringLiteral("0.95"), QStringLiteral("0.80_1.10"), QStringLiteral("152_158"),
                QStringLiteral("142_148")};
    case TAtsuretsuRegion::IppanKanreiti:
        return {QStringLiteral("0.70"), QStringLiteral("0.60_0.80"), QStringLiteral("147_153"),
                QStringLiteral("137_143")};
    case TAtsuretsuRegion::Kanreiti:
        return {QStringLiteral("0.55"), QStringLiteral("0.50_0.60"), QStringLiteral("142_148"),
                QStringLiteral("132_138")};
    }
    // Four empty strings here: StoreAtsuretsuValues would skip them all and leave the settings
    // untouched.
    return {};
}

namespace {
// Same order as TAtsuretsuValues: index 2 is the mixing temperature in both. Reordering one side
// alone would read stored values into the wrong boxes.
const char *const kSettingNames[4] = {"Atsuretsukeisu", "AtsuretsukeisuKikaku", "AtsuretsuKongoOndo",
                                      "AtsuretsuShimeOndo"};
}

TAtsuretsuValues AtsuretsuLastValues()
{
    TAtsuretsuValues values;
    for (int i = 0; i < 4; ++i)
        values[i] = ReadSettingString(QString::fromLatin1(kSettingNames[i]));
    return values;
}

void StoreAtsuretsuValues(const TAtsuretsuValues &values)
{
    for (int i = 0; i < 4; ++i)
        if (!values[i].isEmpty())
            WriteSettingString(QString::fromLatin1(kSettingNames[i]), values[i]);
}
