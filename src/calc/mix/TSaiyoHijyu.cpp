/*
 * Turns the test values of a mix's materials into one list of densities, keeps that list in the
 * record and answers density questions from it. AdoptHijyu collects the rows, taking each new
 * aggregate from AdoptSinkotu, which averages through MeanDensity where the rule asks for it. Save
 * copies the rows into ISaiyoHijyu, and GetHijyu and GetK read just that copy. A changed test
 * value therefore reaches the lookups only after the list is built and saved again.
 */
#include "calc/mix/TSaiyoHijyu.h"

#include <cmath>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"

bool AbsorptionExceedsLimit(double absorption)
{
    return absorption > 1.5;
}

QString TSaiyoHijyu::GetHijyu(const TIPData &d, const QString &s)
{
    QString found;
    for (int i = 0; i < kSlots; ++i)
        if (d.ISaiyoHijyu.IZairyoName[i].str() == s)
            found = platform::Trim(d.ISaiyoHijyu.IHijyu[i].str());
    return found;
}

QString TSaiyoHijyu::GetK(const TIPData &d, const QString &s, double f)
{
    const double density = StrToFloatOrZero(GetHijyu(d, platform::Trim(s)));
    if (density == 0)
        return {};
    return platform::FormatFloat(QStringLiteral("0.000"), RoundKeta(3, f / density));
}

QString TSaiyoHijyu::MeanDensity(const QString &x, const QString &y)
{
    // Working in whole thousandths settles a half on integers, not on the binary error of the
    // texts: 2.651 and 2.652 become 2651 and 2652, their mean 2651.5 rounds to 2652, and the
    // result is "2.652".
    const int a = RoundHalfAway(static_cast<long double>(StrToFloatOrZero(x)) * 1000);
    const int b = RoundHalfAway(static_cast<long double>(StrToFloatOrZero(y)) * 1000);
    const int m = RoundHalfAway((static_cast<long double>(a) + b) / 2);
    return platform::Format(QStringLiteral("%1.3f"), m / 1000.0);
}

TSaiyoHijyuRow TSaiyoHijyu::AdoptSinkotu(const TIPData &d, int j, int rule)
{
    const auto &values = d.SinkotuData[j].Sikenti;
    const bool ovenDry = rule == OvenDry || rule == MeanOvenDry;
    TSaiyoHijyuRow row;
    row.name = d.SinkotuKikaku[j].SinkotuName.str();
    row.mikake = values[0].str();
    // Under both oven-dry rules this column carries the oven-dry density in place of the
    // surface-dry one, whatever the absorption.
    row.hyokan = ovenDry ? values[2].str() : values[1].str();
    row.kyusui = values[3].str();
    // Up to the limit the apparent density is used, except that OvenDry takes the oven-dry one at
    // any absorption.
    if (!AbsorptionExceedsLimit(StrToFloatOrZero(row.kyusui))) {
        row.hijyu = rule == OvenDry ? values[2].str() : row.mikake;
        return row;
    }
    switch (rule) {
    case MeanAll: row.hijyu = MeanDensity(row.mikake, row.hyokan); break;
    case MeanCoarse:
        // Only kubun 0 gets the mean here; other values stay with the apparent density.
        row.hijyu = d.SinkotuKikaku[j].kubun != 0 ? row.mikake : MeanDensity(row.mikake, row.hyokan);
        break;
    case OvenDry: row.hijyu = values[2].str(); break;
    case MeanOvenDry: row.hijyu = MeanDensity(row.mikake, values[2].str()); break;
    default: row.hijyu = row.mikake; break;
    }
    return row;
}

std::vector<TSaiyoHijyuRow> TSaiyoHijyu::AdoptHijyu(const TIPData &d, int rule)
{
    std::vector<TSaiyoHijyuRow> rows;
    const auto add = [&rows](const QString &name, const QString &density) {
        if (!name.isEmpty())
            rows.push_back({name, {}, {}, {}, density});
    };
    // Pushed directly, not through add, so the asphalt holds the first row even when its name is
    // empty.
    rows.push_back({d.AsKikaku.AsfaltName.str(), {}, {}, {}, d.AsData.Sikenti[0][8].str()});
    for (int j = 0; j < 2; ++j)
        add(d.KaisituKikaku[j].kaisituName, d.KaiSituData[j].Sikenti[5]);
    add(d.SaiseiTenkaKikaku.TenkaName, d.SaiseiTenkaData.Sikenti[0]);
    for (int j = 0; j < 2; ++j)
        add(d.IsikoKikaku[j].ISikoName, d.ISikoData[j].Sikenti[0]);
    for (int j = 0; j < 3; ++j)
        add(d.GanryoKikaku[j].GanryoName, d.GanryoData[j].Sikenti[0]);
    for (int j = 0; j < 3; ++j)
        add(d.TenkaZairyouKikaku[j].ZairyoName, d.TenkaZairyouData[j].Sikenti[0]);
    for (int j = 0; j < 7; ++j)
        if (!d.SinkotuKikaku[j].SinkotuName.isEmpty())
            rows.push_back(AdoptSinkotu(d, j, rule));
    for (int j = 0; j < 2; ++j)
        add(d.SaikotuKikaku[j].SaikotuName, d.SaikotuData[j].Sikenti[2]);
    return rows;
}

void TSaiyoHijyu::Save(TIPData &d, int rule, const std::vector<TSaiyoHijyuRow> &rows)
{
    // Checked before the first write, so a refused list leaves the record untouched. AdoptHijyu
    // can yield up to 21 rows.
    if (int(rows.size()) > kSlots)
        throw platform::CommandError(
            QStringLiteral("計算に用いる密度は%1材料までしか保存できません（%2材料あります）。\n材料を減らしてください。")
                .arg(kSlots)
                .arg(rows.size()));
    TISaiyoHijyu &h = d.ISaiyoHijyu;
    h.IJoken = rule;
    for (int i = 0; i < kSlots; ++i) {
        // Slots past the rows get an empty row; otherwise materials of a longer, earlier list
        // would still be found by GetHijyu.
        const TSaiyoHijyuRow row = i < int(rows.size()) ? rows[size_t(i)] : TSaiyoHijyuRow{};
        h.IZairyoName[i] = row.name;
        h.IMikakeHijyu[i] = row.mikake;
        h.IHyokanHijyu[i] = row.hyokan;
        h.IKyusuiritu[i] = row.kyusui;
        h.IHijyu[i] = row.hijyu;
    }
}
