#include "calc/marshall/TMrs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/VolumetricRules.h"
#include "calc/mix/BinderChecks.h"
#include "calc/mix/TRironMaxCalc.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/NumberInput.h"
#include "platform/DelphiFormat.h"
#include "record/TPrintHaigoritu.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::N;
using shorthand::mask;
using Text8 = platform::ShortStr<8>;

// A circle's area from its diameter, to two decimals.
double area(double diameter) { return RoundKeta(2, (diameter / 2) * (diameter / 2) * std::numbers::pi); }

// value written with `decimals` decimals when above 0, else emptied.
void positive(Text8 &cell, double value, int decimals)
{
    if (value > 0)
        cell = MrsFixed(value, decimals);
    else
        cell.clear();
}

void clearResults(TIMrsData &b)
{
    for (Text8 *t : {&b.IJituMituHeikin, &b.IAnteidoHeikin, &b.IFllowHeikin, &b.IKyoJitumituHeikin})
        t->clear();
}

void clearVolumetric(TIMrsData &b, bool withAsphaltVolume)
{
    if (withAsphaltVolume)
        b.IAsYosekiRitu.clear();
    for (Text8 *t : {&b.IKugekiritu, &b.IKotuKangeki, &b.IHowado})
        t->clear();
}

// sum / count to `decimals` through `m`; empty when the sum is 0 or nothing counted.
void mean(Text8 &cell, double sum, int count, int decimals, const char *m)
{
    if (sum == 0 || count == 0)
        cell.clear();
    else
        cell = mask(m, RoundKeta(decimals, sum / count));
}

QString residual(const TIMrsData &water, const TIMrsData &standard)
{
    const double s = N(standard.IAnteidoHeikin);
    const double r = s <= 0 ? 0 : RoundKeta(1, N(water.IAnteidoHeikin) / s * 100);
    return r > 0 ? mask("0.0", r) : QString();
}

} // namespace

QString MrsFixed(double x, int decimals)
{
    const double a = std::fabs(x);
    const int integerDigits = a >= 1 ? int(std::floor(std::log10(a))) + 1 : 0;
    return platform::FormatFloat(GetKetaFormat(std::clamp(7 - integerDigits, 0, decimals)), x);
}

QString TMrs::Keisan(TIMrsData &b, bool nogisu, QStringList *kept) const
{
    QString why;
    const auto note = [&why](const QString &w) {
        if (why.isEmpty())
            why = w;
    };
    // A ring factor no load ring has gives no stability: it comes from a slip of the decimal point.
    // (Said where a dial reading would be multiplied by it.)
    const QString ringWhy = AnteidoInput ? QString() : VolumetricRules::RingFactor(QStringLiteral("力計の係数"), Keisu);
    // A theoretical density no mix can have bounds no specimen and gives no voids.
    const QString rironWhy =
        N(b.IRironMitudo) > 0 ? VolumetricRules::MaterialDensity(QStringLiteral("理論最大密度"), N(b.IRironMitudo))
                              : QString();
    const double theoretical = rironWhy.isEmpty() ? N(b.IRironMitudo) : 0;
    int nAir = 0, nDensity = 0, nCaliper = 0, nStability = 0, nFlow = 0;
    double sumDensity = 0, sumCaliper = 0, sumStability = 0, sumFlow = 0;
    int specimen = 0;
    for (auto &v : b.IKyoSitaiData) {
        ++specimen;
        if (v[1].isEmpty()) {
            v[3].clear();
            v[4].clear();
            v[5].clear();
            continue;
        }
        ++nAir;
        if (nogisu) {
            if (v[2].isEmpty())
                v[2] = QStringLiteral("10.16");
            v[3] = mask("0.00", area(N(v[2])));
            v[4] = mask("0.0", RoundKeta(1, N(v[0]) * N(v[3])));
        } else if (const QString masses = VolumetricRules::SpecimenMasses(specimen, v[1].str(), v[2].str(), v[3].str());
                   !masses.isEmpty()) {
            // Masses no specimen can have give no volume, so no density that would count in the mean.
            if (why.isEmpty())
                why = masses;
            v[4].clear();
        } else {
            positive(v[4], RoundKeta(1, N(v[3]) - N(v[2])), 1);
        }
        const double volume = N(v[4]);
        const double density = volume == 0 ? 0 : RoundKeta(3, N(v[1]) / volume);
        // A density no mix can have comes from a mistyped entry: the specimen and its entries are named, and
        // neither its volume nor its density is kept, so nothing computed from them reaches the means.
        const QString entries =
            nogisu ? QStringLiteral("空中質量 %1 g、平均厚 %2 cm、直径 %3 cm").arg(v[1].str(), v[0].str(), v[2].str())
                   : QStringLiteral("空中質量 %1 g、水中質量 %2 g、表乾質量 %3 g").arg(v[1].str(), v[2].str(), v[3].str());
        if (const QString w = VolumetricRules::SpecimenDensity(specimen, density, theoretical, entries);
            density > 0 && !w.isEmpty()) {
            note(w);
            v[4].clear();
            v[5].clear();
        } else {
            positive(v[5], density, 3);
            // Slightly above the theoretical density is within a measurement's error: kept in the mean, and named.
            if (const QString k = VolumetricRules::SpecimenAboveTheoretical(QStringLiteral("供試体%1").arg(specimen),
                                                                           N(v[5]), theoretical);
                kept && !k.isEmpty())
                *kept << k;
        }
        if (N(v[5]) > 0) {
            sumDensity += N(v[5]);
            ++nDensity;
        }
        if (!nogisu) {
            // The caliper check of the same specimen, beside the SSD values.
            positive(v[10], area(N(v[9])), 2);
            const double caliperArea = N(v[10]);
            const double caliperVolume = caliperArea == 0 ? 0 : RoundKeta(1, caliperArea * N(v[0]));
            positive(v[11], caliperVolume, 1);
            const double v11 = N(v[11]);
            const double caliperDensity = v11 == 0 ? 0 : RoundKeta(3, N(v[1]) / v11);
            // The caliper density is judged as the specimen's: a mistyped diameter or thickness is named, and the
            // check values it gives are left out of their mean.
            if (const QString w = VolumetricRules::SpecimenDensity(
                    QStringLiteral("供試体%1（ノギス）").arg(specimen), caliperDensity, theoretical,
                    QStringLiteral("空中質量 %1 g、平均厚 %2 cm、直径 %3 cm").arg(v[1].str(), v[0].str(), v[9].str()));
                caliperDensity > 0 && !w.isEmpty()) {
                note(w);
                for (int k : {10, 11, 12})
                    v[k].clear();
            } else {
                positive(v[12], caliperDensity, 3);
                if (caliperVolume > 0)
                    ++nCaliper;
            }
            sumCaliper += N(v[12]);
        }
        if (!AnteidoInput)
            positive(v[7], ringWhy.isEmpty() ? RoundKeta(2, N(v[6]) * Keisu) : 0, 2);
        if (!ringWhy.isEmpty() && N(v[6]) != 0)
            note(ringWhy);
        if (const QString w = VolumetricRules::Stability(
                QStringLiteral("供試体%1").arg(specimen), N(v[7]),
                AnteidoInput ? QStringLiteral("入力値")
                             : QStringLiteral("目盛 %1 × 力計の係数 %2").arg(v[6].str(), platform::FloatToStr(Keisu)));
            !w.isEmpty()) {
            // No machine gives it: a computed one is not written, a typed one stays in its box; neither counts.
            note(w);
            if (!AnteidoInput)
                v[7].clear();
        } else if (N(v[7]) > 0) {
            sumStability += N(v[7]);
            ++nStability;
        }
        const double flow = N(v[8]);
        if (const QString w = VolumetricRules::Flow(QStringLiteral("供試体%1").arg(specimen), flow, 0);
            !w.isEmpty())
            note(w); // a flow longer than the specimen is wide is left out of the mean
        else if (flow > 0) {
            sumFlow += flow;
            ++nFlow;
        }
    }

    if (nAir == 0) {
        clearResults(b);
        clearVolumetric(b, true);
        return why;
    }
    mean(b.IJituMituHeikin, sumDensity, nDensity, 3, "0.000");
    mean(b.IKyoJitumituHeikin, sumCaliper, nCaliper, 3, "0.000");
    mean(b.IAnteidoHeikin, sumStability, nStability, 2, "0.00");
    mean(b.IFllowHeikin, sumFlow, nFlow, 0, "0");

    // Without a single density there is nothing to form the volumetric values from.
    if (b.IJituMituHeikin.isEmpty()) {
        clearVolumetric(b, true);
        return why;
    }
    // Without a possible asphalt density A there is no asphalt volume, so no VMA and no saturation; the voids do
    // not need it.
    // Nor without an asphalt content a mix can have (an empty one is a block whose content is not entered).
    QString asphalt = VolumetricRules::AsphaltDensity(AsMitu);
    if (asphalt.isEmpty() && !b.IAsRyo.isEmpty())
        asphalt = VolumetricRules::AsphaltContent(QStringLiteral("アスファルト量"), N(b.IAsRyo));
    const double asVolume = asphalt.isEmpty() ? RoundKeta(1, N(b.IAsRyo) * N(b.IJituMituHeikin) / AsMitu) : 0;
    if (asphalt.isEmpty())
        asphalt = VolumetricRules::Computed(VolumetricRules::Figure::Percent, QStringLiteral("アスファルト容積率"),
                                            asVolume, QStringLiteral("％"));
    if (asphalt.isEmpty())
        b.IAsYosekiRitu = mask("0.0", asVolume);
    else
        b.IAsYosekiRitu.clear();
    const double riron = theoretical;
    if (riron <= 0) {
        clearVolumetric(b, false);
        return !why.isEmpty() ? why : !rironWhy.isEmpty() ? rironWhy : asphalt;
    }
    // Voids below 0 (a theoretical density below the specimens') and a saturation above 100 % are not written.
    const double voids = RoundKeta(1, (1 - N(b.IJituMituHeikin) / riron) * 100);
    if (const QString v = VolumetricRules::Voids(N(b.IJituMituHeikin), riron, voids); !v.isEmpty()) {
        clearVolumetric(b, false);
        return why.isEmpty() ? v : why;
    }
    b.IKugekiritu = mask("0.0", voids);
    if (!asphalt.isEmpty()) {
        b.IKotuKangeki.clear();
        b.IHowado.clear();
        return why.isEmpty() ? asphalt : why;
    }
    const double vmaValue = RoundKeta(1, N(b.IAsYosekiRitu) + N(b.IKugekiritu));
    if (const QString w = VolumetricRules::Computed(VolumetricRules::Figure::Percent, QStringLiteral("骨材間隙率"),
                                                    vmaValue, QStringLiteral("％"));
        !w.isEmpty()) {
        b.IKotuKangeki.clear();
        b.IHowado.clear();
        return why.isEmpty() ? w : why;
    }
    b.IKotuKangeki = mask("0.0", vmaValue);
    const double vma = N(b.IKotuKangeki);
    const double saturation = vma == 0 ? 0 : RoundKeta(1, N(b.IAsYosekiRitu) / vma * 100);
    if (const QString h = VolumetricRules::Saturation(saturation); !h.isEmpty()) {
        b.IHowado.clear();
        return why.isEmpty() ? h : why;
    }
    if (vma == 0)
        b.IHowado.clear();
    else
        b.IHowado = mask("0.0", saturation);
    return why;
}

double TMrs::GetRironSaidai(const TIPData &d, const THijyuHosei &adopted, double f)
{
    return RoundKeta(3, TRironMaxCalc::TheoreticalDensity(d, adopted, platform::FloatToStr(f)));
}

void TMrs::ISimDataClear(TIPData &d)
{
    TISimData &s = d.ISimData;
    s.ISimName = d.KongoubutuName.str().left(32);
    for (int i = 0; i < 13; ++i) {
        for (platform::ShortStr<16> *t : {&s.ISaiAsRyo[i], &s.IAtusa_R[i], &s.IKuchu_R[i], &s.IKyusui_R[i],
                                          &s.IKugeki_R[i], &s.IAntei_R[i], &s.IFllow_R[i], &s.IETCData_R[i]})
            t->clear();
    }
}

QString MrsContentsNotRising(const TIPData &d)
{
    std::vector<double> contents;
    for (int i = 0; i < 9; ++i)
        contents.push_back(N(d.IMrs.IMrsData[i].IAsRyo));
    if (const QString why = ContentsNotRising(contents); !why.isEmpty())
        return why;
    return ContentsLeaveAGap(contents);
}

QString MrsBlockName(const TIPData &d, int block)
{
    static const char *const kSeries[] = {"標準試験", "水侵試験", "ﾌﾟﾗﾝﾄ標準試験", "ﾌﾟﾗﾝﾄ水侵試験"};
    if (block >= 9 && block <= 12)
        return QString::fromUtf8(kSeries[block - 9]);
    return QStringLiteral("アスファルト量 %1％").arg(d.IMrs.IMrsData[std::clamp(block, 0, 12)].IAsRyo.str());
}

QString MrsZanAntei(const TIMrsData &immersed, const TIMrsData &standard) { return residual(immersed, standard); }

QString MrsSiken(TIPData &d, const THijyuHosei &adopted, QStringList *kept)
{
    QString why;
    TIMrs &m = d.IMrs;
    TMrs mrs;
    mrs.AsMitu = N(m.IAsHijyu);
    // An impossible asphalt density is said once, for the whole test, ahead of any block's reason.
    const QString asphalt = VolumetricRules::AsphaltDensity(mrs.AsMitu);
    bool asphaltUsed = false;
    mrs.AnteidoInput = m.IAnteidoKeisanFlg;
    for (int i = 0; i <= 12; ++i) {
        TIMrsData &block = m.IMrsData[i];
        mrs.Keisu = N(m.IRikikei[i >= 11 ? 1 : 0]);
        try {
            if (i <= 8)
                block.IRironMitudo = d.IRironMax.IRironSaidai[i];
            else
                block.IRironMitudo = mask("0.000", TMrs::GetRironSaidai(d, adopted, N(block.IAsRyo)));
            QStringList blockKept;
            const QString w = mrs.Keisan(block, m.INogisu, &blockKept);
            if (kept)
                for (const QString &k : blockKept)
                    *kept << MrsBlockName(d, i) + QStringLiteral("：") + k;
            if (!asphalt.isEmpty() && w == asphalt)
                asphaltUsed = true;
            else if (!w.isEmpty() && why.isEmpty())
                why = MrsBlockName(d, i) + QStringLiteral("：") + w;
            // Specimens of a content with no theoretical density because no mix can have it: the voids are left
            // empty, and the design entry that makes it impossible is said. (A block without a content is not
            // entered yet.)
            if (why.isEmpty() && N(block.IRironMitudo) <= 0 && N(block.IAsRyo) > 0 &&
                !block.IJituMituHeikin.isEmpty()) {
                TRironMaxCalc calc(d, adopted, d.GanryoFASet);
                calc.ToZr();
                calc.Calc(block.IAsRyo.str());
                if (!calc.Impossible().isEmpty())
                    why = MrsBlockName(d, i) + QStringLiteral("：理論最大密度を求められません。") + calc.Impossible();
            }
        } catch (const std::exception &) {
            // A mix whose theoretical density cannot be computed (too many materials): the block keeps its values.
        }
    }
    m.ISitunaiZanAntei = residual(m.IMrsData[10], m.IMrsData[9]);
    m.IPlantZanAntei = residual(m.IMrsData[12], m.IMrsData[11]);
    if (asphaltUsed)
        return asphalt;
    // Contents out of order give the charts and their ranges nothing to go on: said ahead of any block's reason.
    if (const QString order = MrsContentsNotRising(d); !order.isEmpty())
        return order;
    return why;
}

void MrsSByF(TIMrsData &b)
{
    double sum = 0;
    int count = 0;
    for (auto &v : b.IKyoSitaiData) {
        const double flow = N(v[8]);
        if (v[7].isEmpty() || flow <= 0 || !VolumetricRules::Flow({}, flow, 0).isEmpty()) {
            v[13].clear();
            continue;
        }
        v[13] = mask("0.00", RoundKeta(2, N(v[7]) / flow));
        sum += N(v[13]);
        ++count;
    }
    if (count == 0)
        b.ISByF.clear();
    else
        b.ISByF = mask("0.00", RoundKeta(2, sum / count));
}

QStringList MrsStoredImpossible(const TIPData &d)
{
    QStringList lines;
    for (int i = 0; i <= 12; ++i)
        lines << MrsStoredBlockImpossible(d, i);
    return lines;
}

QStringList MrsStoredBlockImpossible(const TIPData &d, int i)
{
    QStringList lines;
    {
        const TIMrsData &b = d.IMrs.IMrsData[std::clamp(i, 0, 12)];
        const QString block = MrsBlockName(d, i) + QStringLiteral("：");
        const auto add = [&](const QString &why) {
            if (!why.isEmpty())
                lines << block + why;
        };
        const auto percent = [&](const Text8 &text, const char *name) {
            if (!text.isEmpty())
                add(VolumetricRules::Computed(VolumetricRules::Figure::Percent, QString::fromUtf8(name), N(text),
                                              QStringLiteral("％")));
        };
        if (!b.IAsRyo.isEmpty() && !b.IJituMituHeikin.isEmpty())
            add(VolumetricRules::AsphaltContent(QStringLiteral("アスファルト量"), N(b.IAsRyo)));
        if (!b.IJituMituHeikin.isEmpty()) {
            const double density = N(b.IJituMituHeikin), theoretical = N(b.IRironMitudo);
            QString why = VolumetricRules::MaterialDensity(QStringLiteral("密度の平均"), density);
            if (why.isEmpty() && theoretical > 0 &&
                density > theoretical * (1 + VolumetricRules::kSpecimenAboveTheoretical) + 1e-9)
                why = VolumetricRules::NotAboveTheoretical(QStringLiteral("密度の平均"), density, theoretical);
            add(why);
        }
        percent(b.IAsYosekiRitu, "アスファルト容積率");
        percent(b.IKugekiritu, "空隙率");
        percent(b.IKotuKangeki, "骨材間隙率");
        percent(b.IHowado, "飽和度");
        if (!b.IAnteidoHeikin.isEmpty())
            add(VolumetricRules::Stability(QStringLiteral("平均"), N(b.IAnteidoHeikin), QStringLiteral("保存された値")));
        if (!b.IFllowHeikin.isEmpty())
            add(VolumetricRules::Flow(QStringLiteral("平均"), N(b.IFllowHeikin), 0));
    }
    return lines;
}
