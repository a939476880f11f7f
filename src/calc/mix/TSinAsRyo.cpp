#include "calc/mix/TSinAsRyo.h"

#include "calc/mix/BinderChecks.h"
#include "calc/mix/BinderShares.h"
#include "calc/mix/DensityChecks.h"
#include "calc/mix/TSaitenkaryo.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"
#include "record/MixMaterialChecks.h"
#include "record/TIPData.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::Z;
constexpr int kSinAsRyoSlots = 9;

QString fmt(int decimals, double x)
{
    return platform::FormatFloat(GetKetaFormat(decimals), x);
}

bool named(const platform::ShortStr<32> &name)
{
    return !name.isEmpty();
}

// The blend ratio of the material in column c (1-based) of the blend table, as the density correction adopted
// it: the corrected ratio when the correction is on (IHosei 0), else the ratio as entered.
double adoptedRatio(const TIPData &d, int c)
{
    if (c < 1 || c >= 11)
        return 0;
    return Z(d.IHijyuHosei.IGrid1[c][d.IHijyuHosei.IHosei == 0 ? 4 : 1]);
}

} // namespace

std::array<QString, TSinAsRyoSheet::kRows> TSinAsRyo::Titles(const TIPData &d)
{
    std::array<QString, TSinAsRyoSheet::kRows> t;
    const bool rec = RCheck(d);
    t[RowAsUti] = rec ? QStringLiteral("再生アスファルト量 (内割)") : QStringLiteral("アスファルト量");
    t[RowAsSoto] = rec ? QStringLiteral("再生アスファルト量 (外割)") : QStringLiteral("アスファルト量 (外割)");
    t[RowKyuAs] = QStringLiteral("旧アスファルト量     (外割)");
    t[RowSaiten] = QStringLiteral("再生添加剤           (外割)");
    t[RowSinAs] = QStringLiteral("新アスファルト量     (外割)");
    const int modRows[2][2] = {{RowKai1Soto, RowKai1Uti}, {RowKai2Soto, RowKai2Uti}};
    for (int m = 0; m < 2; ++m) {
        const QString name = d.KaisituKikaku[m].kaisituName.str();
        if (name.isEmpty())
            continue;
        t[size_t(modRows[m][0])] = QStringLiteral("改質剤量 ") + name + QStringLiteral(" (外割)");
        t[size_t(modRows[m][1])] = QStringLiteral("改質剤量 ") + name + QStringLiteral(" (内割)");
    }
    for (int j = 0; j < 3; ++j) {
        const QString name = d.TenkaZairyouKikaku[j].ZairyoName.str();
        if (!name.isEmpty())
            t[size_t(RowTenka1 + j)] = name + (j < 2 ? QStringLiteral("   (外割)") : QStringLiteral("  (外割)"));
    }
    return t;
}

void TSinAsRyo::Keisan(const TIPData &d, TSinAsRyoSheet &s)
{
    s.impossible.clear();
    const auto say = [&s](const QString &why) {
        if (s.impossible.isEmpty())
            s.impossible = why;
    };
    // The adopted ratios the old asphalt is taken from leave out no material for want of a density.
    say(DesignDensityMissing(d, TDensityStage::Correction));
    // The old asphalt the recycled aggregates bring in, outer % of the aggregate. A content outside 0 to below
    // 100 % leaves no aggregate (or less than none) to hold it: there is no old asphalt to add.
    const QString oldWhy = OldAsphaltContentImpossible(d);
    say(oldWhy);
    const bool oldUnknown = !oldWhy.isEmpty();
    double old = 0;
    for (int p = 0; p < 2 && !oldUnknown; ++p) {
        const int c = d.IKotuhaigo.ISaikotuIndex[p];
        if (c == 0)
            continue;
        const double r = adoptedRatio(d, c);
        const double a = Z(d.SaikotuData[p].Sikenti[0]);
        if (a >= 100)
            continue; // a named aggregate is checked above; an unnamed one in the blend brings nothing
        old += RoundKeta(2, r / (1 - a / 100) - r);
    }
    if (oldUnknown) {
        s.at(kValueCol, RowKyuAs).clear();
        old = 0;
    } else {
        s.at(kValueCol, RowKyuAs) = fmt(2, old);
        old = Z(s.at(kValueCol, RowKyuAs));
    }

    // The recycling additive, a share of the old asphalt.
    double saiten = 0;
    // An amount below 0 would make the new asphalt more than the content leaves: it is said with its step.
    const QString additiveWhy = TSaitenkaryo::AmountImpossible(d.ISaitenkaryo);
    if (!oldUnknown && !SaikotsunomiFlg(d) && d.ISaitenkaryo.IHouhou != 2)
        say(additiveWhy);
    if (oldUnknown || SaikotsunomiFlg(d) || d.ISaitenkaryo.IHouhou == 2 || !additiveWhy.isEmpty()) {
        s.at(kValueCol, RowSaiten).clear();
    } else {
        s.at(kValueCol, RowSaiten) = fmt(2, Z(d.ISaitenkaryo.ISaiSeiTenkaRyo) * old / 100);
        saiten = Z(s.at(kValueCol, RowSaiten));
    }

    const double k1 = Z(s.k1);
    const double k2 = Z(s.k2);
    const bool mod1 = named(d.KaisituKikaku[0].kaisituName);
    const bool mod2 = named(d.KaisituKikaku[1].kaisituName);
    const int dec = DosedDecimals(d);
    say(DosedRatesImpossible(d, k1, k2, Z(s.k3)));
    const auto usable = [](double a) { return a > 0 && a < 100; };
    {
        std::vector<double> contents;
        for (int c = 1; c <= kSinAsRyoSlots; ++c)
            contents.push_back(Z(s.at(c, RowAsUti)));
        say(ContentsNotRising(contents));
    }

    for (int c = 1; c <= kSinAsRyoSlots; ++c) {
        const double a = Z(s.at(c, RowAsUti));
        if (a != 0)
            say(AsphaltContentImpossible(QStringLiteral("アスファルト量（%1）").arg(c), a));
        if (!usable(a)) {
            for (int r : {RowAsSoto, RowSinAs, RowKai1Soto, RowKai1Uti, RowKai2Soto, RowKai2Uti})
                s.at(c, r).clear();
            continue;
        }
        s.at(c, RowAsSoto) = fmt(dec, BinderOuter(d, a));
        const double b = Z(s.at(c, RowAsSoto));

        // A modifier's outer amount follows its ratio; without a ratio it is the amount typed. Its figures outer and
        // inner as the binder's parts (BinderRest), the typed amount taken as it is.
        struct Modifier {
            bool present;
            int rowSoto, rowUti;
            TBinderPart outer, inner;
        };
        const auto modifier = [&](bool present, double k, int rowSoto, int rowUti) {
            Modifier m{present, rowSoto, rowUti, {}, {}};
            if (!present) {
                s.at(c, rowSoto).clear();
                s.at(c, rowUti).clear();
                return m;
            }
            // With a ratio: the one figure of the modifier share every table shows.
            const TDosedShare share = ModifierShare(d, k, a);
            const double typed = StrToFloatNumOnly(s.at(c, rowSoto));
            s.at(c, rowSoto) = fmt(dec, k > 0 ? share.outer : typed);
            const double mRead = Z(s.at(c, rowSoto));
            const double typedInner = mRead / (mRead + 100) * 100;
            m.outer = {mRead, k > 0 ? share.outerExact : mRead, k > 0};
            m.inner = {k > 0 ? share.inner : typedInner, k > 0 ? share.innerExact : typedInner, k > 0};
            return m;
        };
        Modifier mods[2] = {modifier(mod1, k1, RowKai1Soto, RowKai1Uti), modifier(mod2, k2, RowKai2Soto, RowKai2Uti)};
        // The new asphalt: what the outer content leaves after the old asphalt, the recycling additive and the
        // modifiers, to the decimals of the outer content it is taken from (three when the modifiers have three),
        // by the rule of every binder table: the parts as printed add up to the content.
        std::vector<TBinderPart> outerParts = {{old, old, false}, {saiten, saiten, false}};
        std::vector<TBinderPart> innerParts;
        for (const Modifier &m : mods)
            if (m.present) {
                outerParts.push_back(m.outer);
                innerParts.push_back(m.inner);
            }
        const TBinderRest rest = BinderRest(b, a / (1 - a / 100), outerParts, dec);
        BinderRest(a, a, innerParts, dec);
        size_t k = 0; // the present modifiers' place among the inner parts, two places later among the outer ones
        for (const Modifier &m : mods)
            if (m.present) {
                s.at(c, m.rowSoto) = fmt(dec, outerParts[k + 2].figure);
                s.at(c, m.rowUti) = fmt(dec, innerParts[k].figure);
                ++k;
            }
        const QString sinAsWhy = rest.possible ? QString() : NewAsphaltImpossible(a, rest.figure);
        if (!oldUnknown)
            say(sinAsWhy);
        s.at(c, RowSinAs) = oldUnknown || !sinAsWhy.isEmpty() ? QString() : fmt(dec, rest.figure);
    }

    const double k3 = Z(s.k3);
    for (int j = 0; j < 3; ++j) {
        const int row = RowTenka1 + j;
        if (!named(d.TenkaZairyouKikaku[j].ZairyoName)) {
            for (int c = 1; c <= kSinAsRyoSlots; ++c)
                s.at(c, row).clear();
            continue;
        }
        // Dosed on the mixture: the one amount typed stays as it is.
        if (d.TenkaZairyouKikakuData[j].Kubun != 0)
            continue;
        for (int c = 1; c <= kSinAsRyoSlots; ++c) {
            const double a = Z(s.at(c, RowAsUti));
            s.at(c, row) = usable(a) ? platform::FormatFloat(QStringLiteral("0.00"), DosedShare(d, k3, a, 2).inner) : QString();
        }
    }
}

bool TSinAsRyo::FillContents(TSinAsRyoSheet &s)
{
    const double first = Z(s.at(1, RowAsUti));
    if (first <= 0)
        return false;
    for (int c = 2; c <= 5; ++c)
        if (s.at(c, RowAsUti).isEmpty())
            s.at(c, RowAsUti) = platform::FormatFloat(QStringLiteral("0.0"), first + (c - 1) * 0.5);
    return true;
}

int TSinAsRyo::UsedColumns(const TSinAsRyoSheet &s)
{
    int n = 0;
    for (int c = 1; c <= kSinAsRyoSlots; ++c)
        n += s.at(c, RowAsUti).isEmpty() ? 0 : 1;
    return n;
}

TSinAsRyoSheet TSinAsRyo::FromRecord(const TIPData &d)
{
    TSinAsRyoSheet s;
    const TISinAsRyo &r = d.ISinAsRyo;
    for (int i = 0; i < kSinAsRyoSlots; ++i) {
        const int c = i + 1;
        s.at(c, RowAsUti) = r.ISaiAsUti[i];
        s.at(c, RowAsSoto) = r.ISaiAsSoto[i];
        s.at(c, RowSinAs) = r.ISinAsSoto[i];
        s.at(c, RowKai1Soto) = r.IKaiSoto1[i];
        s.at(c, RowKai1Uti) = r.IKaiUti1[i];
        s.at(c, RowKai2Soto) = r.IKaiSoto2[i];
        s.at(c, RowKai2Uti) = r.IKaiUti2[i];
        for (int j = 0; j < 3; ++j)
            s.at(c, RowTenka1 + j) = d.ITenkaZairyoSoto[j][i];
    }
    s.at(kValueCol, RowKyuAs) = r.IKyuAsSoto;
    s.at(kValueCol, RowSaiten) = r.ISaitenSoto;
    s.k1 = r.IKonnyuRitu1;
    s.k2 = r.IKonnyuRitu2;
    s.k3 = d.ITenkazairyoPer;
    return s;
}

void TSinAsRyo::ToRecord(const TSinAsRyoSheet &s, TIPData &d)
{
    TISinAsRyo &r = d.ISinAsRyo;
    for (int i = 0; i < kSinAsRyoSlots; ++i) {
        const int c = i + 1;
        const double a = Z(s.at(c, RowAsUti));
        r.ISaiAsUti[i] = a > 0 ? platform::FormatFloat(QStringLiteral("0.0"), a) : QString();
        r.ISaiAsSoto[i] = s.at(c, RowAsSoto);
        r.ISinAsSoto[i] = s.at(c, RowSinAs);
        r.IKaiSoto1[i] = s.at(c, RowKai1Soto);
        r.IKaiUti1[i] = s.at(c, RowKai1Uti);
        r.IKaiSoto2[i] = s.at(c, RowKai2Soto);
        r.IKaiUti2[i] = s.at(c, RowKai2Uti);
        for (int j = 0; j < 3; ++j)
            d.ITenkaZairyoSoto[j][i] = s.at(c, RowTenka1 + j);
    }
    r.IKonnyuRitu1 = s.k1;
    r.IKonnyuRitu2 = s.k2;
    d.ITenkazairyoPer = s.k3;
    r.IKyuAsSoto = s.at(kValueCol, RowKyuAs);
    r.ISaitenSoto = s.at(kValueCol, RowSaiten);
}
