#include "record/MixSpecSections.h"

#include "core/NumberText.h"
#include "core/XmlNode.h"
#include "record/MixFileValues.h"
#include "record/TIPData.h"

using namespace mixfile;

namespace {

const QString kAggregateNames[7] = {
    QStringLiteral("見掛密度"), QStringLiteral("表乾密度"),   QStringLiteral("かさ密度"),
    QStringLiteral("吸水率"),   QStringLiteral("安定性損失"), QStringLiteral("ロス減量"),
    QStringLiteral("細長扁平石含有量"),
};

const QString kMarshallNames[7] = {
    QStringLiteral("実際密度"), QStringLiteral("空隙率"), QStringLiteral("飽和度"), QStringLiteral("安定度"),
    QStringLiteral("フロー値"), QStringLiteral("SbyF"),   QStringLiteral("残留安定度"),
};

const QString kAggregateKinds[2] = {QStringLiteral("細骨材"), QStringLiteral("粗骨材")};

QString weighingName(int k) { return QStringLiteral("計量") + QString::number(k + 1); }

} // namespace

void RyudoKikakuSaveToXML(const TIPData &data, QDomElement ND)
{
    putText(ND, QStringLiteral("規格名"), data.MainRyudo.RyudoKikakuName);
    putSieves(GetOrAddChild(ND, QStringLiteral("規格値")), data.MainRyudo.kikakuti);
}

void RyudoKikakuLoadToXML(TIPData &data, QDomElement ND)
{
    const QString name = GetChildText(ND, QStringLiteral("規格名"));
    data.MainRyudo.RyudoKikakuName = name;
    data.RyudoName = name;
    getSieves(GetOrAddChild(ND, QStringLiteral("規格値")), data.MainRyudo.kikakuti);
}

void KongouKikakuSaveToXML(const TIPData &data, QDomElement ND)
{
    const TIKongoukikaku &k = data.KonGouKikaku;
    putText(ND, QStringLiteral("規格名"), k.KikakuName);
    QDomElement criteria = GetOrAddChild(GetOrAddChild(ND, QStringLiteral("規格値")), QStringLiteral("骨材規格"));
    for (int kind = 0; kind < 2; ++kind) {
        QDomElement aggregate = GetOrAddChild(criteria, kAggregateKinds[kind]);
        for (int i = 0; i < 7; ++i)
            putText(aggregate, kAggregateNames[i], k.Kikakuti1[kind][i]);
    }
    QDomElement marshall = GetOrAddChild(criteria, QStringLiteral("マーシャル試験"));
    for (int i = 0; i < 7; ++i)
        putText(marshall, kMarshallNames[i], k.Kikakuti2[i]);
}

void KongouKikakuLoadToXML(TIPData &data, QDomElement ND)
{
    TIKongoukikaku &k = data.KonGouKikaku;
    const QString name = GetChildText(ND, QStringLiteral("規格名"));
    k.KikakuName = name;
    data.Kongoubutukikaku = name;
    QDomElement criteria = GetOrAddChild(GetOrAddChild(ND, QStringLiteral("規格値")), QStringLiteral("骨材規格"));
    for (int kind = 0; kind < 2; ++kind) {
        const QDomElement aggregate = GetOrAddChild(criteria, kAggregateKinds[kind]);
        for (int i = 0; i < 7; ++i)
            getText(aggregate, kAggregateNames[i], k.Kikakuti1[kind][i]);
    }
    const QDomElement marshall = GetOrAddChild(criteria, QStringLiteral("マーシャル試験"));
    for (int i = 0; i < 7; ++i)
        getText(marshall, kMarshallNames[i], k.Kikakuti2[i]);
}

void PlantSaveToXML(const TIPData &data, QDomElement ND)
{
    const TIPlant &p = data.Plant;
    putText(ND, QStringLiteral("プラント名"), p.PlantName);
    putText(ND, QStringLiteral("バッチ計量値"), p.Batch);
    putText(ND, QStringLiteral("力計係数"), p.Rikikei);
    putText(ND, QStringLiteral("初期計量"), p.SyokiKeiryo);
    for (int k = 0; k < 6; ++k) {
        QDomElement weighing = GetOrAddChild(ND, weighingName(k));
        putText(weighing, QStringLiteral("ビン名"), p.BinName[0][k]);
        putText(weighing, QStringLiteral("粒度範囲"), p.BinName[1][k]);
    }
    const bool standard = p.Hyojun.str() == QLatin1String(kPlantStandardFlag);
    AddChildText(ND, QStringLiteral("標準プラント"), standard ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

void PlantLoadToXML(TIPData &data, QDomElement ND)
{
    TIPlant &p = data.Plant;
    getText(ND, QStringLiteral("プラント名"), p.PlantName);
    getText(ND, QStringLiteral("バッチ計量値"), p.Batch);
    getText(ND, QStringLiteral("力計係数"), p.Rikikei);
    getText(ND, QStringLiteral("初期計量"), p.SyokiKeiryo);
    for (int k = 0; k < 6; ++k) {
        const QDomElement weighing = GetOrAddChild(ND, weighingName(k));
        getText(weighing, QStringLiteral("ビン名"), p.BinName[0][k]);
        getText(weighing, QStringLiteral("粒度範囲"), p.BinName[1][k]);
    }
    const bool standard = GetChildText(ND, QStringLiteral("標準プラント")) == QLatin1String("TRUE");
    p.Hyojun = standard ? QString::fromLatin1(kPlantStandardFlag) : QString();
}
