#include "calc/mix/BinderShares.h"

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "record/MixMaterialChecks.h"
#include "record/TIPData.h"

int DosedDecimals(const TIPData &d) { return KaisituKetaCheck(d) ? 3 : 2; }

double BinderOuter(const TIPData &d, double asInner)
{
    if (asInner >= 100)
        return 0;
    return RoundKeta(DosedDecimals(d), asInner / (1 - asInner / 100));
}

TDosedShare DosedShare(const TIPData &d, double rate, double asInner, int decimals)
{
    return {RoundKeta(decimals, rate * asInner / 100), RoundKeta(decimals, rate * BinderOuter(d, asInner) / 100)};
}

TDosedShare ModifierShare(const TIPData &d, double rate, double asInner)
{
    return DosedShare(d, rate, asInner, DosedDecimals(d));
}

int ModifierSlot(const TIPData &d, const QString &name, unsigned taken)
{
    if (name.isEmpty())
        return -1;
    for (int k = 0; k < 2; ++k)
        if (!(taken & (1u << k)) && d.KaisituKikaku[k].kaisituName.str() == name)
            return k;
    return -1;
}

double ModifierRate(const TIPData &d, int slot)
{
    if (slot == 0)
        return StrToFloatOrZero(d.ISinAsRyo.IKonnyuRitu1);
    if (slot == 1)
        return StrToFloatOrZero(d.ISinAsRyo.IKonnyuRitu2);
    return 0;
}
