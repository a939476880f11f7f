#include "calc/mix/BinderShares.h"

#include <cmath>

#include <QString>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"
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
    const double outerExact = asInner < 100 ? asInner / (1 - asInner / 100) : 0;
    return {RoundKeta(decimals, rate * asInner / 100), RoundKeta(decimals, rate * BinderOuter(d, asInner) / 100),
            rate * asInner / 100, rate * outerExact / 100};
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

namespace {
// Percentages of a binder differ from what they are by far less than this only through the arithmetic of doubles.
constexpr double kBinderEps = 1e-7;
} // namespace

TBinderRest BinderRest(double whole, double wholeExact, std::vector<TBinderPart> &parts, int decimals)
{
    double printed = whole;
    double exact = wholeExact;
    for (const TBinderPart &p : parts) {
        printed -= p.figure;
        exact -= p.exact;
    }
    const double residue = RoundKeta(decimals, printed);
    // Less than nothing: the printed figures show by how much, or, where their rounding hides it, the parts as
    // they are.
    if (exact < -kBinderEps)
        return {false, residue < 0 ? residue : exact};
    // A real quantity of new asphalt shows as it is printed; nothing (or less than nothing only by rounding) shows
    // as 0, the residue taken by the last dosed part.
    if (exact > kBinderEps && residue >= 0)
        return {true, residue};
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        if (it->dosed) {
            it->figure = RoundKeta(decimals, it->figure + residue);
            break;
        }
    return {true, 0};
}

QString ContentText(double x)
{
    QString t = platform::FloatToStr(x);
    if (!t.contains(QLatin1Char('.')) && std::isfinite(x))
        t += QStringLiteral(".0");
    return t;
}
