#include "calc/mix/TSitunai.h"

#include <algorithm>

#include "calc/mix/BinderChecks.h"
#include "calc/mix/BinderShares.h"
#include "calc/mix/BlendGradation.h"
#include "calc/mix/THijyuHosei.h"
#include "calc/mix/TRironMaxCalc.h"
#include "calc/mix/TSaiyoHijyu.h"
#include "core/NumberText.h"
#include "core/WholeSettings.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "record/MixMaterialChecks.h"
#include "record/TIPData.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::Z;
const QString kSitunaiTotal = QStringLiteral("合計");
constexpr int kSectionRows = 8; // rows of stone dusts, pigments, new aggregates and additive materials at least

QString Fix2(double x)
{
    return platform::FormatFloat(QStringLiteral("0.00"), x);
}
QString Fix3(double x)
{
    return platform::FormatFloat(QStringLiteral("0.000"), x);
}

// A printed column with a total: the sum of its parts as their texts read, and the decimals of the finest of them.
struct Column {
    double sum = 0;
    int decimals = 0;
    void add(const QString &text)
    {
        sum += Z(text);
        decimals = std::max(decimals, GetDecimalCount(text));
    }
    QString total() const { return platform::FormatFloat(GetKetaFormat(decimals), sum); }
};

bool prnFloat1()
{
    return ReadSettingString(QStringLiteral("Prn_HaigoVKetaFloat1")) == QStringLiteral("true");
}

void clearPalams(TIPalams &p)
{
    p.Name.clear();
    p.Soto.clear();
    p.Uti.clear();
}

// The slot of the mix's additive material named name, -1 when none is.
int tenkaSlot(const TIPData &d, const QString &name)
{
    for (int j = 0; j < 3; ++j)
        if (!name.isEmpty() && d.TenkaZairyouKikaku[j].ZairyoName.str() == name)
            return j;
    return -1;
}

bool isMixAdditive(const TIPData &d, const QString &name)
{
    return tenkaSlot(d, name) >= 0;
}

} // namespace

void TSitunai::Clear(TISitunai &s)
{
    clearPalams(s.IAsfalt);
    for (TIPalams &p : s.IIsiko)
        clearPalams(p);
    for (TISinkotuPalams &p : s.ISinkotu) {
        p.Kotei = false;
        p.Name.clear();
        p.Soto.clear();
        p.Uti.clear();
    }
    for (TISaikotuPalams &p : s.ISaikotu) {
        p.Name.clear();
        p.Soto.clear();
        p.ChusyutuSoto.clear();
        p.Uti.clear();
        p.ChusyutuUti.clear();
    }
    clearPalams(s.ISaiten);
    for (TIPalams &p : s.IGanryo)
        clearPalams(p);
    for (TIPalams &p : s.IKaisitu)
        clearPalams(p);
    for (TIPalams &p : s.ITenzai)
        clearPalams(p);
    for (auto &t : s.ISaiAsRyo)
        t.clear();
    for (auto &t : s.IGokei)
        t.clear();
}

void TSitunai::AdoptBlend(const TIPData &d, THijyuHosei &adopted)
{
    const bool fa = ReadSettingString(QStringLiteral("HaigouFASaiKeisan")) == QStringLiteral("True") &&
                    !d.IRironMax.IFbyA.isEmpty();
    for (int i = 0; i < THijyuHosei::kSlots; ++i) {
        QString name;
        QString ratio;
        if (i < 9 && fa) {
            name = d.ISetASKotuhaigo.IGrid1[i][0].str();
            ratio = d.ISetASKotuhaigo.IGrid1[i][1].str();
        } else if (i < 9) {
            name = d.IKotuhaigo.IGrid1[i][0].str();
            ratio = d.IHijyuHosei.IGrid1[i + 1][d.IHijyuHosei.IHosei == 0 ? 4 : 1].str();
        }
        // The blend tables have nine rows; the last two slots only close the list.
        adopted.SaiyoHaigoritu[0][size_t(i)] = name.isEmpty() ? kSitunaiTotal : name;
        adopted.SaiyoHaigoritu[1][size_t(i)] = ratio;
    }
}

QString TSitunai::SetSyokiti(TIPData &d, double f, THijyuHosei &adopted)
{
    TISitunai &s = d.ISitunai;
    AdoptBlend(d, adopted);
    s.IAsRyo = platform::FormatFloat(QStringLiteral("0.0"), f);
    Clear(s);
    // A content outside the mix, an aggregate that is all old asphalt or dosed parts beyond the asphalt: no mix.
    for (const QString &why :
         {AsphaltContentImpossible(QStringLiteral("設定アス量"), f), OldAsphaltContentImpossible(d),
          DosedRatesImpossible(d, Z(d.ISinAsRyo.IKonnyuRitu1), Z(d.ISinAsRyo.IKonnyuRitu2), Z(d.ITenkazairyoPer))})
        if (!why.isEmpty())
            return why;

    TRironMaxCalc calc(d, adopted, d.GanryoFASet);
    calc.ZRClear();
    calc.ToZr();
    calc.Calc(platform::FloatToStr(f));
    if (!calc.Impossible().isEmpty())
        return calc.Impossible();
    const auto T = [&calc](int row, int col) { return calc.KeisanHyo(col, row); };
    using R = TRironMaxCalc::Row;
    const QString setOuter = T(R::RowSet, TRironMaxCalc::ColAsOuterTotal); // 100 + the outer asphalt content

    const bool rec = RCheck(d);
    const QString fmtO = GetKetaFormat(BlendDecimalsSetting());
    const QString fmtI = !rec && prnFloat1() ? QStringLiteral("0.0") : QStringLiteral("0.00");
    const int modDecimals = DosedDecimals(d);
    const QString modMask = modDecimals == 3 ? QStringLiteral("0.000") : QStringLiteral("0.00");
    const auto utiwari = [&d](double x, const QString &t) { return TRironMaxCalc::Utiwari(d, false, x, Z(t)); };
    const double sotoF = TRironMaxCalc::Sotowari(d, true, f);
    const double per = Z(d.ITenkazairyoPer);
    bool labAdditive = false; // an additive on the asphalt that the lab adds on top
    for (int j = 0; j < 3; ++j)
        labAdditive |= !d.TenkaZairyouKikaku[j].ZairyoName.isEmpty() && d.TenkaZairyouKikakuData[j].Kubun == 0 &&
                       d.TenkaZairyouKikakuData[j].Shitsunai;

    // The four printed columns with a total: the mix and its binder, outer and inner.
    Column mixO, mixI, binderO, binderI;
    const auto addBinder = [&](const QString &outer, const QString &inner) {
        mixO.add(outer);
        mixI.add(inner);
        binderO.add(outer);
        binderI.add(inner);
    };
    // The parts of the binder, outer and inner, as the content's split takes them (BinderRest): the old asphalt of
    // the recycled aggregates and the recycling additive as computed, and the parts dosed on the asphalt, whose
    // figures are those the theoretical maximum density and the new asphalt amount show too. A dosed part is
    // written, and counted in the sums, once the split has given it any rounding residue, so that the rows add up
    // to the totals under them.
    std::vector<TBinderPart> outerParts, innerParts;
    struct Dosed {
        TIPalams *p;
        QString mask;
        size_t part;
    };
    std::vector<Dosed> dosedParts;
    const auto givenPart = [&](const QString &outer, const QString &inner) {
        outerParts.push_back({Z(outer), Z(outer), false});
        innerParts.push_back({Z(inner), Z(inner), false});
    };
    // A part of the binder dosed on the asphalt, with the decimals the other tables give it: a modifier's
    // (three with KaisituKetaCheck), or two for an additive material counted in the binder.
    const auto dosedAt = [&](TIPalams &p, double rate, int decimals, const QString &mask) {
        const TDosedShare share = DosedShare(d, rate, f, decimals);
        dosedParts.push_back({&p, mask, outerParts.size()});
        outerParts.push_back({share.outer, share.outerExact, rate > 0});
        innerParts.push_back({share.inner, share.innerExact, rate > 0});
    };
    const auto dosed = [&](TIPalams &p, double rate) { dosedAt(p, rate, modDecimals, modMask); };

    unsigned modifiersTaken = 0; // the modifier slots given to a column (ModifierSlot)
    for (int kind : {zkIShiko, zkShinKotsuzai, zkSaiseiKotsuzai, zkSaiseiTenkazai, zkGom, zkGanryo, zkTenkaZairyo}) {
        int n = 0;
        for (int j = TRironMaxCalc::kFirstCol; j <= TRironMaxCalc::kLastCol; ++j) {
            if (T(R::RowKubun, j).isEmpty() || StrToIntOrZero(T(R::RowKubun, j)) != kind)
                continue;
            const QString name = T(R::RowName, j);
            const int entry = n++;
            switch (kind) {
            case zkIShiko:
            case zkGanryo:
            case zkShinKotsuzai: {
                const QString soto = platform::FormatFloat(fmtO, Z(T(R::RowGanSekifun, j)));
                const QString uti = platform::FormatFloat(fmtI, Z(T(R::RowSet, j)));
                if (kind == zkIShiko && entry < 2) {
                    s.IIsiko[entry] = {name, soto, uti};
                } else if (kind == zkGanryo && entry < 3) {
                    s.IGanryo[entry] = {name, soto, uti};
                } else if (kind == zkShinKotsuzai && entry < 7) {
                    TISinkotuPalams &p = s.ISinkotu[entry];
                    p.Kotei = IsTrueStr(T(R::RowCheck, j));
                    p.Name = name;
                    p.Soto = soto;
                    p.Uti = uti;
                }
                mixO.add(soto);
                mixI.add(uti);
                break;
            }
            case zkSaiseiKotsuzai: {
                if (entry >= 2)
                    break;
                const int z = j - TRironMaxCalc::kFirstCol;
                const double a = z < int(calc.ZR().size()) ? Z(calc.ZR()[size_t(z)].Kyuas) : 0;
                const double r = Z(T(R::RowGanSekifun, j));
                const double w = RoundKeta(2, r / (1 - a / 100) - r);
                TISaikotuPalams &p = s.ISaikotu[entry];
                p.Name = name;
                p.Soto = platform::FormatFloat(fmtO, Z(T(R::RowSotowari, j)) - w);
                p.ChusyutuSoto = Fix2(w);
                p.ChusyutuUti = Fix2(utiwari(Z(p.ChusyutuSoto), setOuter));
                // Its inner share is the one the theoretical maximum density gave it (a rounding residue and
                // all), less the asphalt it contains: the two computations agree and the mix totals 100.
                p.Uti = Fix2(Z(T(R::RowSet, j)) - Z(p.ChusyutuUti));
                mixO.add(p.Soto);
                mixO.add(p.ChusyutuSoto);
                mixI.add(p.Uti);
                mixI.add(p.ChusyutuUti);
                binderO.add(p.ChusyutuSoto);
                binderI.add(p.ChusyutuUti);
                givenPart(p.ChusyutuSoto, p.ChusyutuUti);
                break;
            }
            case zkSaiseiTenkazai: {
                const double soto = Z(d.ISinAsRyo.ISaitenSoto);
                s.ISaiten.Name = name;
                s.ISaiten.Soto = Fix2(soto);
                s.ISaiten.Uti = Fix2(utiwari(soto, setOuter));
                addBinder(s.ISaiten.Soto, s.ISaiten.Uti);
                givenPart(s.ISaiten.Soto, s.ISaiten.Uti);
                break;
            }
            case zkGom: {
                // Modifier 1 and 2 by name, as the theoretical maximum density doses them: with modifier 2 alone
                // its entry is the second, at its own ratio.
                const int slot = ModifierSlot(d, name, modifiersTaken);
                if (slot < 0)
                    break;
                modifiersTaken |= 1u << slot;
                TIPalams &p = s.IKaisitu[slot];
                p.Name = name;
                dosed(p, ModifierRate(d, slot));
                break;
            }
            case zkTenkaZairyo: {
                if (entry >= 3)
                    break;
                TIPalams &p = s.ITenzai[entry];
                const int slot = tenkaSlot(d, name);
                const auto &kd = d.TenkaZairyouKikakuData[slot >= 0 ? slot : entry];
                p.Name = name;
                if (kd.Kubun == 0 && !kd.Shitsunai) {
                    // Part of the binder, dosed on the asphalt like a modifier, to two decimals as in the theoretical
                    // maximum density and new asphalt tables.
                    dosedAt(p, per, 2, QStringLiteral("0.00"));
                } else if (labAdditive) {
                    const double so = RoundKeta(2, sotoF);
                    p.Uti = Fix2(RoundKeta(2, per * f / 100));
                    p.Soto = Fix2(RoundKeta(2, per * so / 100));
                    mixO.add(p.Soto);
                    mixI.add(p.Uti);
                } else {
                    // Dosed on the mixture: its one amount is an inner share.
                    p.Soto = QStringLiteral("-");
                    p.Uti = Fix2(Z(d.ITenkaZairyoSoto[slot >= 0 ? slot : entry][0]));
                    mixI.add(p.Uti);
                }
                break;
            }
            default:
                break;
            }
        }
    }

    // The asphalt takes what the other parts leave of the binder, by the rule every table of the binder follows.
    const int colAs = calc.LastKubunCol(zkAsfalt);
    s.IAsfalt.Name = colAs > 0 ? T(R::RowName, colAs) : QString();
    const double innerWhole = Z(T(R::RowSet, 1));
    const TBinderRest outerRest = BinderRest(BinderOuter(d, f), f < 100 ? f / (1 - f / 100) : 0, outerParts, modDecimals);
    const TBinderRest innerRest = BinderRest(innerWhole, innerWhole, innerParts, modDecimals);
    // The old asphalt and the dosed parts leave less than no new asphalt: no entry is kept.
    if (!outerRest.possible || !innerRest.possible) {
        Clear(s);
        return NewAsphaltImpossible(f, !outerRest.possible ? outerRest.figure : innerRest.figure);
    }
    for (const Dosed &p : dosedParts) {
        p.p->Soto = platform::FormatFloat(p.mask, outerParts[p.part].figure);
        p.p->Uti = platform::FormatFloat(p.mask, innerParts[p.part].figure);
        addBinder(p.p->Soto, p.p->Uti);
    }
    const double asOuter = outerRest.figure;
    const double asInner = innerRest.figure;
    const bool noModifier = d.KaisituKikaku[0].kaisituName.isEmpty() && d.KaisituKikaku[1].kaisituName.isEmpty();
    if (KaisituKetaCheck(d)) {
        s.IAsfalt.Soto = Fix3(asOuter);
        s.IAsfalt.Uti = Fix3(asInner);
    } else {
        s.IAsfalt.Soto = Fix2(asOuter);
        s.IAsfalt.Uti = platform::FormatFloat(!rec && prnFloat1() && noModifier ? QStringLiteral("0.0") : QStringLiteral("0.00"),
                                              asInner);
    }
    addBinder(s.IAsfalt.Soto, s.IAsfalt.Uti);

    // Each total to the decimals of its finest part: the parts as printed add up to the total printed under them.
    s.ISaiAsRyo[0] = binderO.total();
    s.IGokei[0] = mixO.total();
    s.ISaiAsRyo[1] = binderI.total();
    s.IGokei[1] = mixI.total();
    return {};
}

QString TSitunai::GetSigmaK(const TIPData &d, const QString &name)
{
    if (name.isEmpty())
        return {};
    const TISitunai &s = d.ISitunai;
    // The groups in the order they are searched; the first group that holds the name decides.
    bool found = false;
    double inner = 0;
    const auto take = [&](const auto &entryName, double value) {
        if (entryName.str() == name) {
            inner = value;
            found = true;
        }
    };
    for (const auto &p : s.ISinkotu)
        take(p.Name, Z(p.Uti));
    if (!found)
        for (const auto &p : s.ISaikotu)
            take(p.Name, Z(Fix3(Z(p.Uti) + Z(p.ChusyutuUti))));
    if (!found)
        for (const auto &p : s.IGanryo)
            take(p.Name, Z(p.Uti));
    if (!found)
        for (const auto &p : s.IIsiko)
            take(p.Name, Z(p.Uti));
    if (!found)
        take(s.IKaisitu[0].Name, Z(s.IKaisitu[0].Uti));
    if (!found)
        take(s.IKaisitu[1].Name, Z(s.IKaisitu[1].Uti));
    if (!found)
        take(s.ISaiten.Name, Z(s.ISaiten.Uti));
    if (!found)
        for (const auto &p : s.ITenzai)
            take(p.Name, Z(p.Uti));
    if (!found)
        take(s.IAsfalt.Name, Z(s.IAsfalt.Uti));
    return found ? TSaiyoHijyu::GetK(d, name, inner) : QString();
}

TSitunaiTable TSitunai::Table(const TIPData &d)
{
    const TISitunai &s = d.ISitunai;
    TSitunaiTable t;
    const auto fixedInRironMax = [&d](const QString &name) {
        for (int k = 1; k <= 10; ++k)
            if (d.IRironMax.IKoteiCheck[k - 1] && d.IRironMax.IZairyoName[k].str() == name)
                return true;
        return false;
    };
    const auto simple = [&](const auto &p, bool check) {
        TSitunaiRow row;
        row.name = p.Name;
        row.soto = p.Soto;
        row.uti = p.Uti;
        row.hasCheck = check;
        row.checked = check && fixedInRironMax(row.name);
        return row;
    };
    std::vector<TSitunaiRow> section;
    for (const auto &p : s.IIsiko)
        if (!p.Name.isEmpty())
            section.push_back(simple(p, true));
    for (const auto &p : s.IGanryo)
        if (!p.Name.isEmpty())
            section.push_back(simple(p, true));
    for (const auto &p : s.ISinkotu)
        if (!p.Name.isEmpty())
            section.push_back(simple(p, true));
    for (const auto &p : s.ITenzai)
        if (!p.Name.isEmpty() && isMixAdditive(d, p.Name))
            section.push_back(simple(p, false));
    section.resize(std::max<size_t>(section.size(), kSectionRows));
    t.rows = section;
    t.firstRecycledRow = int(section.size()) + 1;

    for (const auto &p : s.ISaikotu) {
        TSitunaiRow row;
        if (!p.Name.isEmpty())
            row = {false, false, p.Name, p.Soto, p.ChusyutuSoto, p.Uti, p.ChusyutuUti, {}};
        t.rows.push_back(row);
    }
    const auto binderPart = [](const TIPalams &p) {
        TSitunaiRow row;
        if (!p.Name.isEmpty()) {
            row.name = p.Name;
            row.sotoAs = p.Soto;
            row.utiAs = p.Uti;
        }
        return row;
    };
    t.rows.push_back(binderPart(s.IAsfalt));
    t.rows.push_back(binderPart(s.ISaiten));
    t.rows.push_back(binderPart(s.IKaisitu[0]));
    t.rows.push_back(binderPart(s.IKaisitu[1]));

    double sigmaK = 0;
    for (TSitunaiRow &row : t.rows) {
        row.k = GetSigmaK(d, row.name);
        sigmaK += Z(row.k);
    }
    sigmaK = RoundKeta(3, sigmaK);

    TSitunaiRow binder;
    binder.soto = s.ISaiAsRyo[0];
    binder.uti = s.ISaiAsRyo[1];
    t.rows.push_back(binder);
    TSitunaiRow total;
    total.soto = s.IGokei[0];
    total.uti = s.IGokei[1];
    t.sigmaK = QStringLiteral("ΣＫ=") + Fix3(sigmaK);
    total.k = t.sigmaK;
    t.rows.push_back(total);

    t.density = sigmaK > 0 ? Fix3(RoundKeta(3, Z(s.IGokei[1]) / sigmaK)) : QString();
    bool additive = false;
    for (const auto &k : d.TenkaZairyouKikaku)
        additive |= !k.ZairyoName.isEmpty();
    t.densityLabel = additive ? QStringLiteral("理論最大密度(") + s.IGokei[1].str() + QStringLiteral("/ΣK)＝")
                              : QStringLiteral("理論最大密度(100/ΣK)＝");
    return t;
}
