/*
 * Computes the Marshall specimen blocks of the LEAB tests and the compaction degrees and voids
 * that follow from them, and looks up values in a stored mix file. KeisanBlock does the block
 * work: it reads masses, dial readings and flows as text, writes its results back as text, and
 * returns the first message about an impossible value, or an empty text. LeabShikenBlocks runs it
 * over the ten blocks of a record; LeabKekka then copies the block means into the results table,
 * so it must come second. Block results are mostly read back from their rounded text before
 * further use, so the figures can be checked by hand from the sheet.
 */
#include "calc/leab/LeabMarshall.h"

#include <cmath>

#include <QFileInfo>

#include "core/VolumetricRules.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"
#include "platform/RegularFile.h"
#include "platform/XmlDocument.h"
#include "record/LeabRecords.h"
#include "record/MixFile.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::N;

// Specimen value k (1-based, as the sheets number them) of specimen j.
template <class Block>
auto &V(Block &b, int j, int k) { return b.IKyoSitaiData[j][k - 1]; }

// Blanks the values that rest on the mean density, for exits where there is no such mean. The
// means themselves are left to the caller.
void clearVolumetrics(TIMrsDataLEAB &b)
{
    b.IAsYosekiRitu.clear();
    b.IKugekiritu.clear();
    b.IKotuKangeki.clear();
    b.IHowado.clear();
}

} // namespace

// Rounds first and formats afterwards, so the rounding rule is that of RoundKeta and the format
// only sets the number of decimals shown.
QString LeabFixed(double x, int n)
{
    return platform::FormatFloat(GetKetaFormat(n), RoundKeta(n, x));
}

namespace {

// What a block computation needs of its test record: both methods' records hold these three texts.
struct BlockInputs {
    // Both LeabKeisan overloads fill these by position. All three are QString, so a changed order
    // would still compile and would swap the asphalt content with a density.
    QString IAsRyo, IAsMitsudo, IRironMax;
};

// Per specimen, values 2, 3 and 4 are the masses in air, in water and surface-dry, 5 the volume, 6
// the density, 7 the dial reading, 8 the stability and 9 the flow. Example: 1150.0, 650.0 and
// 1152.0 g give a volume of 502.0 and a density of 2.291.
QString KeisanBlock(TIMrsDataLEAB &b, const BlockInputs &m, double keisu)
{
    QString why;
    // A theoretical density no mix can have bounds no specimen and gives no voids, as in the Marshall test.
    const QString rironWhy = N(m.IRironMax) > 0
                                 ? VolumetricRules::MaterialDensity(QStringLiteral("理論最大密度"), N(m.IRironMax))
                                 : QString();
    // A rejected theoretical density becomes 0 and is then treated like one not entered: the means
    // and the asphalt volume are still computed, the voids are not.
    const double riron = rironWhy.isEmpty() ? N(m.IRironMax) : 0;
    int n = 0, densities = 0, stabilities = 0, flows = 0;
    double densitySum = 0, stabilitySum = 0, flowSum = 0;
    for (int j = 0; j < 5; ++j) {
        // The mass in air decides whether a specimen exists. Without it the loop skips the
        // specimen, which then counts in no mean.
        if (V(b, j, 2).isEmpty()) {
            V(b, j, 4).clear();
            V(b, j, 5).clear();
            V(b, j, 6).clear();
            continue;
        }
        ++n;
        // Masses or a density no specimen can have are named and give no volume or density, so nothing computed
        // from them reaches the means; the same rules as the Marshall test's.
        const QString masses =
            VolumetricRules::SpecimenMasses(j + 1, V(b, j, 2).str(), V(b, j, 3).str(), V(b, j, 4).str());
        const double volume = masses.isEmpty() ? RoundKeta(1, N(V(b, j, 4)) - N(V(b, j, 3))) : 0;
        if (volume > 0)
            V(b, j, 5) = LeabFixed(volume, 1);
        else
            V(b, j, 5).clear();
        // Only the first message is kept, here and below, but the computation goes on, so the
        // other specimens still get their results.
        if (!masses.isEmpty() && why.isEmpty())
            why = masses;
        // Read back from the text just written: the density uses the rounded volume, and a blanked
        // volume yields density 0 instead of a division by zero.
        const double storedVolume = N(V(b, j, 5));
        double density = storedVolume != 0 ? RoundKeta(3, N(V(b, j, 2)) / storedVolume) : 0;
        if (const QString w = VolumetricRules::SpecimenDensity(
                j + 1, density, riron,
                QStringLiteral("空中質量 %1 g、水中質量 %2 g、表乾質量 %3 g")
                    .arg(V(b, j, 2).str(), V(b, j, 3).str(), V(b, j, 4).str()));
            density > 0 && !w.isEmpty()) {
            if (why.isEmpty())
                why = w;
            // The volume goes too, since it comes from the same masses as the rejected density.
            V(b, j, 5).clear();
            density = 0;
        }
        if (density > 0) {
            V(b, j, 6) = LeabFixed(density, 3);
            densitySum += N(V(b, j, 6));
            ++densities;
        } else {
            V(b, j, 6).clear();
        }
        // A ring factor or a stability no test has (a slip of the decimal point) gives no stability, named.
        const QString ringWhy = VolumetricRules::RingFactor(QStringLiteral("力計の係数"), keisu);
        double stability = ringWhy.isEmpty() ? RoundKeta(2, N(V(b, j, 7)) * keisu) : 0;
        // A bad factor is reported only where there is a reading to multiply, so a specimen
        // without one raises no message.
        if (!ringWhy.isEmpty() && N(V(b, j, 7)) != 0 && why.isEmpty())
            why = ringWhy;
        if (const QString w = VolumetricRules::Stability(
                QStringLiteral("供試体%1").arg(j + 1), stability,
                QStringLiteral("目盛 %1 × 力計の係数 %2").arg(V(b, j, 7).str(), platform::FloatToStr(keisu)));
            !w.isEmpty()) {
            if (why.isEmpty())
                why = w;
            stability = 0;
        }
        if (stability > 0) {
            V(b, j, 8) = LeabFixed(stability, 2);
            stabilitySum += N(V(b, j, 8));
            ++stabilities;
        } else {
            V(b, j, 8).clear();
        }
        // A flow longer than the specimen is wide is named and left out of the mean.
        const double flow = N(V(b, j, 9));
        if (const QString w = VolumetricRules::Flow(QStringLiteral("供試体%1").arg(j + 1), flow, 0); !w.isEmpty()) {
            if (why.isEmpty())
                why = w;
            // Skips only the flow. The density and stability of this specimen are already in their
            // sums, so this check has to stay last in the loop.
            continue;
        }
        // A flow of 0 adds nothing and is not counted, so a blank does not pull the mean down.
        flowSum += flow;
        if (flow > 0)
            ++flows;
    }

    b.IKyoJitumituHeikin.clear();
    // No specimen at all: old means and derived values are blanked, so none survive from an
    // earlier run.
    if (n == 0) {
        b.IJituMituHeikin.clear();
        b.IAnteidoHeikin.clear();
        b.IFllowHeikin.clear();
        clearVolumetrics(b);
        return why;
    }
    // Each mean has its own divisor, because a specimen may lack a stability or flow and still
    // have a density.
    if (stabilitySum != 0 && stabilities > 0)
        b.IAnteidoHeikin = LeabFixed(stabilitySum / stabilities, 2);
    else
        b.IAnteidoHeikin.clear();
    if (flowSum != 0 && flows > 0)
        b.IFllowHeikin = LeabFixed(flowSum / flows, 0);
    else
        b.IFllowHeikin.clear();

    // Without a single density there is no mean to derive the volumetric properties from.
    if (densities == 0) {
        b.IJituMituHeikin.clear();
        clearVolumetrics(b);
        return why;
    }
    b.IJituMituHeikin = LeabFixed(densitySum / densities, 3);
    const double mean = N(b.IJituMituHeikin);
    const double asMitsudo = N(m.IAsMitsudo);
    // An asphalt density entered that no asphalt can have gives no asphalt volume, so no VMA and no saturation;
    // the voids do not need it.
    const QString asphalt = asMitsudo != 0 ? VolumetricRules::AsphaltDensity(asMitsudo) : QString();
    // Asphalt content × mean density ÷ asphalt density: 5.5 × 2.350 ÷ 1.030 gives 12.5. A density
    // of 0 skips the division and writes 0.
    if (asphalt.isEmpty())
        b.IAsYosekiRitu = LeabFixed(asMitsudo != 0 ? N(m.IAsRyo) * mean / asMitsudo : 0, 1);
    else
        b.IAsYosekiRitu.clear();

    // The asphalt volume stays, as it does not need the theoretical density. A specimen's message
    // takes precedence over that of the theoretical density, and that over the asphalt's.
    if (riron <= 0) {
        b.IKugekiritu.clear();
        b.IKotuKangeki.clear();
        b.IHowado.clear();
        return !why.isEmpty() ? why : !rironWhy.isEmpty() ? rironWhy : asphalt;
    }
    // Voids below 0 and a saturation above 100 % are not written.
    const double voids = RoundKeta(1, (1 - mean / riron) * 100);
    if (const QString v = VolumetricRules::Voids(mean, riron, voids); !v.isEmpty()) {
        b.IKugekiritu.clear();
        b.IKotuKangeki.clear();
        b.IHowado.clear();
        return why.isEmpty() ? v : why;
    }
    // With a mean of 2.350 and a theoretical density of 2.480 the voids are 5.2.
    b.IKugekiritu = LeabFixed(voids, 1);
    if (!asphalt.isEmpty()) {
        b.IKotuKangeki.clear();
        b.IHowado.clear();
        return why.isEmpty() ? asphalt : why;
    }
    // The sum of the two rounded texts: 12.5 + 5.2 = 17.7, from which the saturation is 12.5 ÷
    // 17.7 × 100 = 70.6.
    b.IKotuKangeki = LeabFixed(N(b.IAsYosekiRitu) + N(b.IKugekiritu), 1);
    const double vma = N(b.IKotuKangeki);
    const double saturation = vma != 0 ? RoundKeta(1, N(b.IAsYosekiRitu) / vma * 100) : 0;
    if (const QString h = VolumetricRules::Saturation(saturation); !h.isEmpty()) {
        b.IHowado.clear();
        return why.isEmpty() ? h : why;
    }
    if (vma != 0)
        b.IHowado = LeabFixed(saturation, 1);
    else
        b.IHowado.clear();
    return why;
}

} // namespace

QString LeabKeisan(TIMrsDataLEAB &b, const TIMrsLEAB &m, double keisu)
{
    return KeisanBlock(b, {m.IAsRyo.str(), m.IAsMitsudo.str(), m.IRironMax.str()}, keisu);
}

QString LeabKeisan(TIMrsDataLEAB &b, const TIMrsLEAB2 &m, double keisu)
{
    return KeisanBlock(b, {m.IAsRyo.str(), m.IAsMitsudo.str(), m.IRironMax.str()}, keisu);
}

// Returns the first message, prefixed with the name of its block. The order is normal 1, LEAB 1,
// normal 2 and so on.
QString LeabShikenBlocks(TIMrsLEAB &m, double keisu)
{
    QString why;
    // The block is computed while the argument is evaluated, so all ten are calculated even after
    // a message has been kept.
    const auto keep = [&why](const QString &block, const QString &w) {
        if (why.isEmpty() && !w.isEmpty())
            why = block + QStringLiteral("：") + w;
    };
    for (int i = 0; i < 5; ++i) {
        keep(QStringLiteral("通常試験%1").arg(i + 1), LeabKeisan(m.IMrsDataTsujyou[i], m, keisu));
        keep(QStringLiteral("ＬＥＡＢ%1").arg(i + 1), LeabKeisan(m.IMrsDataINLeab[i], m, keisu));
    }
    // The plant density is named only when no block has a message.
    return why.isEmpty() ? LeabPlantDensityImpossible(m.IPlantMitsudo) : why;
}

// Turns a tolerance into a band around 100 in the "lo_hi" form that GetRangeMin and GetRangeMax
// take apart for the graph: 4 gives 96 to 104, with one decimal.
QString LeabShimekatameRange(const QString &target)
{
    const double x = N(target);
    return LeabFixed(100 - x, 1) + QLatin1Char('_') + LeabFixed(x + 100, 1);
}

QString LeabPlantDensityImpossible(const QString &plantDensity)
{
    // Blank means not entered yet, which is no error.
    if (plantDensity.trimmed().isEmpty())
        return {};
    return VolumetricRules::Density(QStringLiteral("プラント実際密度"), N(plantDensity));
}

// Mean density as a percentage of the plant density: 2.320 against 2.350 gives 98.7. Empty when
// either is missing or impossible, so that no degree of 0 reaches the table.
QString LeabShimekatamedo(const QString &meanDensity, const QString &plantDensity)
{
    const double mean = N(meanDensity);
    const double plant = N(plantDensity);
    if (mean <= 0 || plant <= 0 || !LeabPlantDensityImpossible(plantDensity).isEmpty())
        return {};
    return LeabFixed(mean / plant * 100, 1);
}

// Series i of the table comes from block i of both tests. The two criteria texts are stored as
// given, and element 0 of IMrsKekkaSyosai is left untouched.
void LeabKekka(TIMrsLEAB &m, const QString &anteido, const QString &fllow)
{
    for (int i = 0; i < 5; ++i) {
        const TIMrsDataLEAB &t = m.IMrsDataTsujyou[i];
        m.IMrsKekkaTsujyoOndo[i] = t.IOndo.str();
        m.IMrsKekkaTsujyoShimekatamedo[i] = LeabShimekatamedo(t.IJituMituHeikin, m.IPlantMitsudo);
        m.IMrsKekkaTsujyoAnteido[i] = t.IAnteidoHeikin.str();
        m.IMrsKekkaTsujyoFllow[i] = t.IFllowHeikin.str();
        const TIMrsDataLEAB &l = m.IMrsDataINLeab[i];
        m.IMrsKekkaLeabOndo[i] = l.IOndo.str();
        m.IMrsKekkaLeabShimekatamedo[i] = LeabShimekatamedo(l.IJituMituHeikin, m.IPlantMitsudo);
        m.IMrsKekkaLeabAnteido[i] = l.IAnteidoHeikin.str();
        m.IMrsKekkaLeabFllow[i] = l.IFllowHeikin.str();
    }
    m.IMrsKekkaSyosai[1] = LeabShimekatameRange(m.IShimekatameMokuhyo);
    m.IMrsKekkaSyosai[2] = anteido;
    m.IMrsKekkaSyosai[3] = fllow;
}

QString LeabKugekiritu(const QString &p, const QString &t, const QString &c)
{
    const double theoretical = N(t);
    if (c.trimmed().isEmpty() || theoretical <= 0 || !LeabKugekirituImpossible(p, t, c).isEmpty())
        return {};
    const double d = RoundKeta(4, N(p) * N(c) / 100);
    return LeabFixed((1 - d / theoretical) * 100, 1);
}

// Names why LeabKugekiritu gives no value; that function calls this one, so both must derive
// density and voids with the same rounding. A blank degree returns no message. Both densities are
// checked before they serve as divisors.
QString LeabKugekirituImpossible(const QString &p, const QString &t, const QString &c)
{
    if (c.trimmed().isEmpty())
        return {};
    if (const QString why = VolumetricRules::Density(QStringLiteral("理論最大密度"), N(t)); !why.isEmpty())
        return why;
    if (const QString why = VolumetricRules::Density(QStringLiteral("プラントの実際密度"), N(p)); !why.isEmpty())
        return why;
    const double degree = N(c);
    if (degree <= 0)
        return QStringLiteral("締固め度 %1％ はありえない値です。0 より大きい値で入力してください。").arg(c.trimmed());
    const double d = RoundKeta(4, N(p) * degree / 100);
    // For 2.350, 2.480 and a degree of 106 the density is 2.491 and the voids are -0.4, which is
    // refused; the largest degree is 105.5.
    const double voids = RoundKeta(1, (1 - d / N(t)) * 100);
    // A degree so large that its density is no number at all is named with the largest degree there can be,
    // never with the figures it overflows to.
    if (!std::isfinite(d) || !std::isfinite(voids))
        return QStringLiteral("締固め度 %1％ では密度が理論最大密度 %2 を超えます。締固め度は %3％ までの値です。"
                              "締固め度を見直してください。")
            .arg(c.trimmed(), LeabFixed(N(t), 3), LeabFixed(N(t) / N(p) * 100, 1));
    if (voids < 0)
        return QStringLiteral("締固め度 %1％ では密度が %2 g/cm3 になり、理論最大密度 %3 を超えて空隙率が %4％ "
                              "になります。締固め度を見直してください。")
            .arg(c.trimmed(), LeabFixed(d, 3), LeabFixed(N(t), 3), LeabFixed(voids, 1));
    return {};
}

// Follows path from the root element, one child per name, and returns the text of the last. A bad
// name, a missing or unreadable file, another root element or a missing step all give an empty
// text, so a caller cannot tell these from an empty element. The file is loaded anew on each call.
QString LeabMixElement(const QString &GName, const QStringList &path)
{
    // The name is validated before a file path is built from it.
    if (GName.isEmpty() || !IsValidMixName(GName))
        return {};
    const QString file = MixFilePath(GName);
    if (!platform::isRegularFile(file))
        return {};
    platform::XmlDocument doc;
    if (!doc.load(file))
        return {};
    QDomElement e = doc.documentElement();
    if (e.tagName() != QStringLiteral("配合設計書"))
        return {};
    for (const QString &name : path) {
        e = platform::xml::child(e, name);
        if (e.isNull())
            return {};
    }
    return platform::xml::text(e);
}

namespace {
// The parts are decoded as UTF-8, which the Japanese element names need to match those in the
// file.
QStringList P(std::initializer_list<const char *> parts)
{
    QStringList l;
    for (const char *p : parts)
        l << QString::fromUtf8(p);
    return l;
}
} // namespace

QString GetTsukiKaisu(const QString &G) { return LeabMixElement(G, P({"配合データ", "マーシャル試験", "締固め回数"})); }
// The factor kept with the mix's Marshall test; GetPlantRikikei reads the one under the plant's
// data.
QString GetKeisu(const QString &G) { return LeabMixElement(G, P({"配合データ", "マーシャル試験", "力計係数"})); }
// The stability criterion from the mix's standard values, not a measured result; GetFllow does the
// same for the flow.
QString GetAnteido(const QString &G)
{
    return LeabMixElement(G, P({"混合物規格", "規格値", "骨材規格", "マーシャル試験", "安定度"}));
}
QString GetFllow(const QString &G)
{
    return LeabMixElement(G, P({"混合物規格", "規格値", "骨材規格", "マーシャル試験", "フロー値"}));
}
QString GetPlantRikikei(const QString &G) { return LeabMixElement(G, P({"プラント情報", "力計係数"})); }
QString GetAsMitsudo(const QString &G)
{
    return LeabMixElement(G, P({"配合データ", "マーシャル試験図表", "アスファルト密度"}));
}
// Taken from the same data set, マーシャルデータ12, as the density in GetPlantMitsudo, so the two belong
// together.
QString GetRironMax(const QString &G)
{
    return LeabMixElement(G, P({"配合データ", "マーシャル試験", "マーシャルデータ12", "理論密度"}));
}
QString GetPlantMitsudo(const QString &G)
{
    return LeabMixElement(G, P({"配合データ", "マーシャル試験", "マーシャルデータ12", "実際密度平均"}));
}
QString GetAsName(const QString &G) { return LeabMixElement(G, P({"アスファルト", "印刷名"})); }
QString GetAs(const QString &G) { return LeabMixElement(G, P({"配合データ", "室内配合", "アス量"})); }
