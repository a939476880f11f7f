#include "core/WholeSettings.h"

#include "core/NumberText.h"
#include "core/SettingsStore.h"

int ReadWholeSetting(const QString &name, int fallback, int lo, int hi)
{
    return WholeNumberOr(ReadSettingString(name), fallback, lo, hi);
}

int BlendDecimalsSetting() { return ReadWholeSetting(QStringLiteral("value2"), 1, 0, 3); }
