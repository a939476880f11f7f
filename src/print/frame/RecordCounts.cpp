#include "print/frame/RecordCounts.h"

#include <algorithm>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"

namespace print {

namespace {

// How many of the texts are filled (by test), or 1 when none is.
template <typename Range, typename Test>
int countOrOne(const Range &range, Test filled)
{
    int n = 0;
    for (const auto &s : range)
        if (filled(s))
            ++n;
    return n == 0 ? 1 : n;
}

bool notEmpty(const QString &s) { return !s.isEmpty(); }

} // namespace

int CountRironZairyo(const TIPData &D)
{
    return countOrOne(D.IRironMax.IZairyoName, [](const auto &s) { return !s.isEmpty(); });
}

int GradationTableRows(int sieves) { return std::max(sieves, kLeastGradationRows); }

int GradationTableRows(const TIPData &D) { return GradationTableRows(CountKikakuFurui(D)); }

int CountKikakuFurui(const TIPData &D)
{
    const bool dashCounts = ReadSettingString(QStringLiteral("value1")) == QLatin1String("true");
    return countOrOne(D.MainRyudo.kikakuti, [dashCounts](const auto &k) {
        const QString s = k.str();
        if (s.isEmpty())
            return false;
        return s != QLatin1String("-") || dashCounts;
    });
}

int CountKotuhaigo(const TIPData &D)
{
    int n = 0;
    for (const auto &row : D.IKotuhaigo.IGrid1)
        if (!row[0].isEmpty())
            ++n;
    return n == 0 ? 1 : n;
}

int CountSitunaiZairyo(const TIPData &D)
{
    int n = CountKotuhaigo(D);
    for (const QString &s : {D.KaisituKikaku[0].kaisituName.str(), D.KaisituKikaku[1].kaisituName.str(),
                             D.TenkaZairyouKikaku[0].ZairyoName.str(), D.TenkaZairyouKikaku[1].ZairyoName.str(),
                             D.TenkaZairyouKikaku[2].ZairyoName.str()})
        n += s.isEmpty() ? 0 : 1;
    return std::min(n, 10);
}

int AsRyoEntered(const TIPData &D)
{
    int n = 0;
    for (const auto &s : D.ISinAsRyo.ISaiAsUti)
        if (!platform::Trim(s.str()).isEmpty())
            ++n;
    return n;
}

int CountAsRyo(const TIPData &D)
{
    const int n = AsRyoEntered(D);
    return n == 0 ? 1 : n;
}

int CountHotBin(const TIPData &D)
{
    int n = 0;
    for (const auto &bin : D.IGenbaHaigo.IBin)
        if (notEmpty(bin.IBinName.str()))
            ++n;
    return n == 0 ? 1 : n;
}

bool IsNoKongoubutu(const TIPData &D) { return D.KongoubutuName.isEmpty(); }

double SaiseiHaigoSum(const TIPData &D)
{
    auto ratioOf = [&D](const QString &name) {
        double r = 0;
        for (const auto &row : D.IKotuhaigo.IGrid1)
            if (row[0].str() == name)
                r = StrToFloatOrZero(row[1].str());
        return r;
    };
    return ratioOf(D.SaikotuKikaku[0].SaikotuName.str()) + ratioOf(D.SaikotuKikaku[1].SaikotuName.str());
}

QString GetSaiseiHaigoRitu(const TIPData &D)
{
    return QString::number(platform::Trunc(RoundKeta(0, SaiseiHaigoSum(D))));
}

QString GetPrintMei(const TIPData &D, const QString &Name)
{
    QString result;
    auto match = [&](const QString &registered, const QString &printName) {
        if (registered == Name)
            result = printName;
    };
    match(D.KongoubutuName.str(), D.PrintMei1.str() + D.PrintMei2.str());
    match(D.AsKikaku.AsfaltName.str(), D.AsKikaku.PrintName.str());
    for (const auto &k : D.GanryoKikaku)
        match(k.GanryoName.str(), k.PrintName.str());
    for (const auto &k : D.IsikoKikaku)
        match(k.ISikoName.str(), k.PrintName.str());
    for (int i = 0; i < 2; ++i)
        match(D.KaisituKikaku[i].kaisituName.str(), D.KaisituKikaku[i].PrintName.str());
    for (const auto &k : D.SaikotuKikaku)
        match(k.SaikotuName.str(), k.PrintName.str());
    for (const auto &k : D.SinkotuKikaku)
        match(k.SinkotuName.str(), k.PrintName.str());
    match(D.SaiseiTenkaKikaku.TenkaName.str(), D.SaiseiTenkaKikaku.PrintName.str());
    for (const auto &k : D.TenkaZairyouKikaku)
        match(k.ZairyoName.str(), k.PrintName.str());
    return result;
}

} // namespace print
