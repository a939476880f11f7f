/*
 * Checks whether the shares and passings of a blend can exist as parts of 100 %, and words the
 * reason when they cannot. The functions keep no state, and those that return text return an empty
 * string when they have nothing to report. The F/A check compares a filler share worked out by the
 * caller with the room left, and searches for the largest F/A that would fit using the same
 * rounding as FaFillerShare.
 */
#include "calc/mix/BlendChecks.h"

#include <cmath>

#include <QStringList>

#include "calc/mix/BinderShares.h"
#include "calc/mix/BlendGradation.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"

namespace {

constexpr double kEps = 1e-9;

QString F1(double x) { return platform::FormatFloat(QStringLiteral("0.0"), x); }

// The largest F/A (two decimals) whose filler fits into room at asphalt content asInner; 0 when none does.
double largestFa(double room, double asInner)
{
    if (room <= 0 || asInner <= 0)
        return 0;
    // Starts a little above the plain quotient because rounding the share to a tenth can let a
    // larger F/A fit. With room 7 and asphalt 6 the quotient gives 1.16, yet 1.17 × 6 = 7.02
    // rounds to 7.0 and fits, so the search goes down from 1.21 and returns 1.17.
    double fa = std::floor(room / asInner * 100 + kEps) / 100 + 0.05;
    for (int i = 0; i < 20 && fa > 0; ++i) {
        if (FaFillerShare(fa, asInner) <= room + kEps)
            return fa;
        // Rounding at each step stops the repeated subtraction from drifting off two decimals.
        fa = RoundKeta(2, fa - 0.01);
    }
    return std::max(fa, 0.0);
}

} // namespace

double FaRatioOf(const TIPData &d)
{
    // Zero stands for no F/A given, and FaRatioUnmet() then reports nothing.
    const double fa = RoundKeta(2, StrToFloatOrZero(d.IRironMax.IFbyA.str()));
    return fa > 0 ? fa : 0;
}

double FaFillerShare(double fa, double asInner)
{
    return RoundKeta(1, RoundKeta(2, fa) * asInner);
}

QString FaRatioUnmet(double fa, const QString &label, double asInner, double filler, double fixedShare,
                     const std::vector<QString> &fillers)
{
    if (!(fa > 0))
        return {};
    const QString where = QStringLiteral("%1 %2％ で F/A %3 ").arg(label, ContentText(asInner), platform::FloatToStr(fa));
    // Rounded so that the subtraction leaves no residue to upset the comparison: asphalt 6 and
    // fixed materials 90 leave exactly 4.
    const double room = RoundKeta(2, 100 - asInner - fixedShare);
    if (filler > room + kEps) {
        QStringList names;
        for (const QString &n : fillers)
            names << QStringLiteral("「") + n + QStringLiteral("」");
        const QString who = names.isEmpty() ? QString() : QStringLiteral("（") + names.join(QString()) + QStringLiteral("）");
        const QString besides = fixedShare > kEps ? QStringLiteral("・固定した材料 %1％").arg(ContentText(fixedShare))
                                                  : QString();
        return where +
               QStringLiteral("の石粉・顔料%1は %2％ になり、アスファルト %3％%4 と合わせて 100％ を超えます。"
                              "この配合で満たせる F/A は %5 までです。「理論最大密度の計算」で F/A を見直してください。")
                   .arg(who, F1(filler), ContentText(asInner), besides,
                        platform::FormatFloat(QStringLiteral("0.00"), largestFa(room, asInner)));
    }
    return {};
}

QString RatioOutsideWhole(const QString &name, const QString &text)
{
    double v = 0;
    // Text that is not a number is passed over here; 0 and 100 themselves are accepted.
    if (!TryStrToFloat(text, v) || (v >= 0 && v <= 100))
        return {};
    return QStringLiteral("材料「%1」の配合率が %2％ になります").arg(name, text.trimmed());
}

// Assumes the caller has already found a share below zero and only picks the cause. The ratio sum
// comes first, then fixed materials; the last message is what remains and is not tested for.
QString ShareBelowZeroCause(const std::vector<QString> &ratios, bool anyFixed)
{
    if (const QString sum = RatiosNot100Reason(ratios); !sum.isEmpty())
        return QStringLiteral("骨材の%1。「密度補正」で配合率を見直してください。").arg(sum);
    if (anyFixed)
        return QStringLiteral("固定した材料と石粉、アスファルトの配合率だけで 100％ を超えています。"
                              "固定した配合率を見直してください。");
    return QStringLiteral("石粉・顔料（F/A、設定値）とアスファルトの配合率だけで 100％ を超えています。"
                          "F/A と顔料の設定値を見直してください。");
}

QString CombinedOutsideWhole(const std::vector<QString> &labels, const std::vector<QString> &combined)
{
    // Only the first passing out of range is reported, and a value without a label still gets its
    // message.
    for (size_t i = 0; i < combined.size(); ++i) {
        double v = 0;
        if (!TryStrToFloat(combined[i], v) || (v >= 0 && v <= 100))
            continue;
        return QStringLiteral("合成粒度 %1 が %2％ になります。通過質量百分率は 0～100％ です")
            .arg(i < labels.size() ? labels[i] : QString(), combined[i].trimmed());
    }
    return {};
}

QString BlendOutsideWhole(const std::vector<TBlendRatio> &ratios, const std::vector<QString> &labels,
                          const std::vector<QString> &combined)
{
    // Ratios are checked before passings, so a bad ratio is named rather than the combined value
    // it may have spoiled.
    for (const TBlendRatio &r : ratios)
        if (const QString why = RatioOutsideWhole(r.name, r.ratio); !why.isEmpty())
            return why + QStringLiteral("。配合率は 0～100％ です");
    return CombinedOutsideWhole(labels, combined);
}
