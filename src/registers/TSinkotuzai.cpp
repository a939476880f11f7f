#include "registers/TSinkotuzai.h"

#include "core/DataFolders.h"
#include "core/NumberText.h"
#include "core/XmlNode.h"
#include "platform/DelphiFormat.h"
#include "platform/XmlDocument.h"
#include "registers/MaterialFileName.h"

namespace {

const TMaterialTableInfo kSinkotuzaiTable{"SINKOTUZAIHAIGOU", TMaterialTableInfo::Columns::NewAggregate,
                                          TMaterialTableInfo::Guard::Arguments, ".Z06", "新骨材"};

// Items 0 to 5 of the first data set.
const char *const kAggregateItems[6] = {"見掛密度", "表乾密度", "かさ密度", "吸水率", "安定性損失", "ロス減量"};

void clearDataSet(TISinkotuzaiData &d, bool withClayAndSoft)
{
    d.Hiduke = 0;
    d.Flg = 0;
    for (auto &cell : d.Ryudo)
        cell.clear();
    for (auto &cell : d.Sikenti)
        cell.clear();
    if (withClayAndSoft) {
        d.Nendokai.clear();
        d.Nanseki.clear();
    }
}

} // namespace

TSinkotuzai::TSinkotuzai() : TMaterialRegister(kSinkotuzaiTable, &TAll, sizeof TAll) {}

void TSinkotuzai::clearRecord()
{
    auto &k = TAll.ISinkotuKikaku;
    k.SinkotuName.clear();
    k.PrintName.clear();
    k.Santi.clear();
    k.Nonyusya.clear();
    k.RKName.clear();
    for (auto &cell : k.Ryudo)
        cell.clear();
    k.kubun = 0;
    // The first set's clay lumps and soft particles are not used.
    clearDataSet(TAll.ISinkotuData, false);
    clearDataSet(TAll.ISinkotuData2, true);
}

void TSinkotuzai::fillXml(QDomElement &ND)
{
    const auto &k = TAll.ISinkotuKikaku;
    setMaterialElements(ND, k.SinkotuName, k.PrintName, k.Santi, k.Nonyusya);
    setChildText(ND, "区分", QString::number(k.kubun));

    // The 規格 gradation is rebuilt at every save, so that it lists the sieves of the current
    // 規格 only.
    QDomElement kikaku = getOrAddChild(ND, "規格値");
    setChildText(kikaku, "粒度規格名", k.RKName);
    QDomElement oldBands = kikaku.firstChildElement("粒度");
    if (!oldBands.isNull())
        kikaku.removeChild(oldBands);
    QDomElement bands = addChildText(kikaku, "粒度", QString());
    for (int i = 0; i < 19; ++i)
        if (!k.Ryudo[i].isEmpty())
            addChildText(bands, sieveElement(i), k.Ryudo[i]);

    const auto &d1 = TAll.ISinkotuData;
    const auto &d2 = TAll.ISinkotuData2;
    QDomElement test = replaceTestElement(ND, dateText());
    QDomElement passing = addChildText(test, "粒度", QString());
    for (int i = 0; i < 19; ++i)
        if (!d1.Ryudo[i].isEmpty())
            addChildText(passing, sieveElement(i), d1.Ryudo[i]);
    for (int i = 0; i < 6; ++i)
        addChildText(test, kAggregateItems[i], d1.Sikenti[i]);
    addChildText(test, "細長扁平", d2.Sikenti[0]);
    addChildText(test, "粘土塊量", d2.Nendokai);
    addChildText(test, "軟石量", d2.Nanseki);
}

QString ReadSinkotuTestValue(const QString &ZairyoName, platform::TDateTime Hiduke, const QString &Item)
{
    if (!CheckMaterialFileName(ZairyoName).isEmpty())
        return QString();
    platform::XmlDocument doc;
    if (!doc.load(GetMixDataFolder() + ZairyoName + QLatin1String(kSinkotuzaiTable.extension)))
        return QString();
    const qint64 wanted = platform::Trunc(Hiduke);
    QString value;
    const QString testName = QStringLiteral("試験値");
    for (QDomElement t = doc.documentElement().firstChildElement(testName); !t.isNull();
         t = t.nextSiblingElement(testName)) {
        const platform::TDateTime date = StrToDateTimeOrZero(GetChildText(t, QStringLiteral("試験日")));
        if (date != 0 && platform::Trunc(date) == wanted)
            value = GetChildText(t, Item);
    }
    return value;
}
