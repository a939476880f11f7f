#include "calc/mix/BinderShares.h"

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
