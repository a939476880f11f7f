/*
 * Turns stored option texts into numbers and radio group choices, and writes a group's choice back
 * as its index.
 */
#include "core/windows/OptionSettings.h"

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/WholeSettings.h"
#include "core/windows/RadioGroup.h"

int IntSetting(const char *name, int fallback)
{
    return ReadWholeSetting(QString::fromLatin1(name), fallback);
}

int ThreeWayIndex(const QString &s) { return WholeNumberOr(s, 2, 0, 1); }

void StoreItemIndex(const char *name, const TRadioGroup *group)
{
    if (group->itemIndex() >= 0)
        WriteSettingString(QString::fromLatin1(name), QString::number(group->itemIndex()));
}

void ShowUpdatePolicy(TRadioGroup *group, const QString &s)
{
    // Empty text is handled first, because WholeNumberOr would turn it into -1, which leaves the
    // group alone.
    if (s.isEmpty())
        group->setItemIndex(2);
    else if (const int index = WholeNumberOr(s, -1, 0, 2); index >= 0)
        group->setItemIndex(index);
}
