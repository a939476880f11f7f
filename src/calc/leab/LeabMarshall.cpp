#include "calc/leab/LeabMarshall.h"

#include <QFileInfo>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"
#include "platform/XmlDocument.h"
#include "record/LeabRecords.h"
#include "record/MixFile.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::N;

// Specimen value k (1-based, as the sheets number them) of specimen j.
template <class Block>
auto &V(Block &b, int j, int k) { return b.IKyoSitaiData[j][k - 1]; }

void clearVolumetrics(TIMrsDataLEAB &b)
{
    b.IAsYosekiRitu.clear();
    b.IKugekiritu.clear();
    b.IKotuKangeki.clear();
    b.IHowado.clear();
}

} // namespace

QString LeabFixed(double x, int n)
{
    return platform::FormatFloat(GetKetaFormat(n), RoundKeta(n, x));
}

namespace {

// What a block computation needs of its test record: both methods' records hold these three texts.
struct BlockInputs {
    QString IAsRyo, IAsMitsudo, IRironMax;
};

void KeisanBlock(TIMrsDataLEAB &b, const BlockInputs &m, double keisu)
{
    int n = 0, densities = 0, stabilities = 0, flows = 0;
    double densitySum = 0, stabilitySum = 0, flowSum = 0;
    for (int j = 0; j < 5; ++j) {
        if (V(b, j, 2).isEmpty()) {
            V(b, j, 4).clear();
            V(b, j, 5).clear();
            V(b, j, 6).clear();
            continue;
        }
        ++n;
        const double volume = RoundKeta(1, N(V(b, j, 4)) - N(V(b, j, 3)));
        if (volume > 0)
            V(b, j, 5) = LeabFixed(volume, 1);
        else
            V(b, j, 5).clear();
        const double storedVolume = N(V(b, j, 5));
        const double density = storedVolume != 0 ? RoundKeta(3, N(V(b, j, 2)) / storedVolume) : 0;
        if (density > 0) {
            V(b, j, 6) = LeabFixed(density, 3);
            densitySum += N(V(b, j, 6));
            ++densities;
        } else {
            V(b, j, 6).clear();
        }
        const double stability = RoundKeta(2, N(V(b, j, 7)) * keisu);
        if (stability > 0) {
            V(b, j, 8) = LeabFixed(stability, 2);
            stabilitySum += N(V(b, j, 8));
            ++stabilities;
        } else {
            V(b, j, 8).clear();
        }
        const double flow = N(V(b, j, 9));
        flowSum += flow;
        if (flow > 0)
            ++flows;
    }

    b.IKyoJitumituHeikin.clear();
    if (n == 0) {
        b.IJituMituHeikin.clear();
        b.IAnteidoHeikin.clear();
        b.IFllowHeikin.clear();
        clearVolumetrics(b);
        return;
    }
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
        return;
    }
    b.IJituMituHeikin = LeabFixed(densitySum / densities, 3);
    const double mean = N(b.IJituMituHeikin);
    const double asMitsudo = N(m.IAsMitsudo);
    b.IAsYosekiRitu = LeabFixed(asMitsudo != 0 ? N(m.IAsRyo) * mean / asMitsudo : 0, 1);

    const double riron = N(m.IRironMax);
    if (riron <= 0) {
        b.IKugekiritu.clear();
        b.IKotuKangeki.clear();
        b.IHowado.clear();
        return;
    }
    b.IKugekiritu = LeabFixed((1 - mean / riron) * 100, 1);
    b.IKotuKangeki = LeabFixed(N(b.IAsYosekiRitu) + N(b.IKugekiritu), 1);
    const double vma = N(b.IKotuKangeki);
    if (vma != 0)
        b.IHowado = LeabFixed(N(b.IAsYosekiRitu) / vma * 100, 1);
    else
        b.IHowado.clear();
}

} // namespace

void LeabKeisan(TIMrsDataLEAB &b, const TIMrsLEAB &m, double keisu)
{
    KeisanBlock(b, {m.IAsRyo.str(), m.IAsMitsudo.str(), m.IRironMax.str()}, keisu);
}

void LeabKeisan(TIMrsDataLEAB &b, const TIMrsLEAB2 &m, double keisu)
{
    KeisanBlock(b, {m.IAsRyo.str(), m.IAsMitsudo.str(), m.IRironMax.str()}, keisu);
}

void LeabShikenBlocks(TIMrsLEAB &m, double keisu)
{
    for (int i = 0; i < 5; ++i) {
        LeabKeisan(m.IMrsDataTsujyou[i], m, keisu);
        LeabKeisan(m.IMrsDataINLeab[i], m, keisu);
    }
}

QString LeabShimekatameRange(const QString &target)
{
    const double x = N(target);
    return LeabFixed(100 - x, 1) + QLatin1Char('_') + LeabFixed(x + 100, 1);
}

QString LeabShimekatamedo(const QString &meanDensity, const QString &plantDensity)
{
    const double mean = N(meanDensity);
    const double plant = N(plantDensity);
    if (mean <= 0 || plant <= 0)
        return {};
    return LeabFixed(mean / plant * 100, 1);
}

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
    if (c.trimmed().isEmpty() || theoretical <= 0)
        return {};
    const double d = RoundKeta(4, N(p) * N(c) / 100);
    return LeabFixed((1 - d / theoretical) * 100, 1);
}

QString LeabMixElement(const QString &GName, const QStringList &path)
{
    if (GName.isEmpty() || !IsValidMixName(GName))
        return {};
    const QString file = MixFilePath(GName);
    if (!QFileInfo(file).isFile())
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
QStringList P(std::initializer_list<const char *> parts)
{
    QStringList l;
    for (const char *p : parts)
        l << QString::fromUtf8(p);
    return l;
}
} // namespace

QString GetTsukiKaisu(const QString &G) { return LeabMixElement(G, P({"配合データ", "マーシャル試験", "締固め回数"})); }
QString GetKeisu(const QString &G) { return LeabMixElement(G, P({"配合データ", "マーシャル試験", "力計係数"})); }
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
