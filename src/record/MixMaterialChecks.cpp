#include "record/MixMaterialChecks.h"

#include "core/SettingsStore.h"
#include "record/TIPData.h"

bool RCheck(const TIPData &d)
{
    return !d.SaikotuKikaku[0].SaikotuName.isEmpty() || !d.SaikotuKikaku[1].SaikotuName.isEmpty();
}

bool SaikotsunomiFlg(const TIPData &d)
{
    int others = 0;
    for (const auto &k : d.SinkotuKikaku)
        others += k.SinkotuName.isEmpty() ? 0 : 1;
    for (const auto &k : d.IsikoKikaku)
        others += k.ISikoName.isEmpty() ? 0 : 1;
    return others == 0 && RCheck(d);
}

bool KaisituKetaCheck(const TIPData &d)
{
    return !d.KaisituKikaku[0].kaisituName.str().trimmed().isEmpty() &&
           !d.KaisituKikaku[1].kaisituName.str().trimmed().isEmpty() &&
           ReadSettingString(QStringLiteral("KaisituKetaCheck")) == QStringLiteral("true");
}
