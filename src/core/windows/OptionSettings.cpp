#include "core/windows/OptionSettings.h"

#include "core/SettingsStore.h"
#include "core/windows/RadioGroup.h"

int IntSetting(const char *name, int fallback)
{
    bool ok = false;
    const int v = ReadSettingString(QString::fromLatin1(name)).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

int ThreeWayIndex(const QString &s) { return s == QLatin1String("0") ? 0 : s == QLatin1String("1") ? 1 : 2; }

void StoreItemIndex(const char *name, const TRadioGroup *group)
{
    if (group->itemIndex() >= 0)
        WriteSettingString(QString::fromLatin1(name), QString::number(group->itemIndex()));
}

void ShowUpdatePolicy(TRadioGroup *group, const QString &s)
{
    if (s.isEmpty())
        group->setItemIndex(2);
    else if (s == QLatin1String("0") || s == QLatin1String("1") || s == QLatin1String("2"))
        group->setItemIndex(s.toInt());
}
