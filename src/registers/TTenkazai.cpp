#include "registers/TTenkazai.h"

#include "core/DataFolders.h"
#include "core/XmlNode.h"
#include "platform/XmlDocument.h"
#include "registers/MaterialFileName.h"

namespace {

const TMaterialTableInfo kTenkazaiTable{"SAISEITENKAZAIHAIGOU", TMaterialTableInfo::Columns::Plain,
                                        TMaterialTableInfo::Guard::Arguments, ".Z03", "再生添加剤"};

const char *const kTenkazaiItems[5] = {"密度", "動粘度", "引火点", "薄膜加熱変化率", "薄膜加熱粘性比"};
const char *const kFractions[4] = {"アスファルテン", "飽和分", "芳香族分", "レジン"};

} // namespace

TTenkazai::TTenkazai() : TMaterialRegister(kTenkazaiTable, &TAll, sizeof TAll) {}

void TTenkazai::clearComposition()
{
    for (auto &row : TAll.ItenData.SoseiBunseki)
        for (auto &cell : row)
            cell.clear();
}

void TTenkazai::clearRecord()
{
    auto &k = TAll.ITenKikaku;
    k.TenkaName.clear();
    k.PrintName.clear();
    k.Santi.clear();
    k.Nonyusya.clear();
    for (auto &cell : k.Kikakuti)
        cell.clear();
    TAll.ItenData.Hiduke = 0;
    TAll.ItenData.Flg = 0;
    for (auto &cell : TAll.ItenData.Sikenti)
        cell.clear();
    clearComposition();
    TAll.Kikaku2Moji.clear();
}

void TTenkazai::fillXml(QDomElement &ND)
{
    const auto &k = TAll.ITenKikaku;
    setMaterialElements(ND, k.TenkaName, k.PrintName, k.Santi, k.Nonyusya);
    QDomElement kikaku = getOrAddChild(ND, "規格値");
    for (int i = 0; i < 5; ++i)
        setChildText(kikaku, kTenkazaiItems[i], k.Kikakuti[i]);
    for (int j = 0; j < 4; ++j)
        setChildText(kikaku, kFractions[j], TAll.ItenData.SoseiBunseki[0][j]);
    for (int j = 0; j < 4; ++j)
        setChildText(kikaku, QString::fromUtf8(kFractions[j]) + QStringLiteral("規格"), TAll.ItenData.SoseiBunseki[1][j]);
    setChildText(kikaku, "密度規格値2", TAll.Kikaku2Moji);

    QDomElement test = replaceTestElement(ND, dateText());
    for (int i = 0; i < 5; ++i)
        addChildText(test, kTenkazaiItems[i], TAll.ItenData.Sikenti[i]);
}

std::optional<QString> ReadTenkazaiKikaku2Moji(const QString &ZairyoName)
{
    if (!CheckMaterialFileName(ZairyoName).isEmpty())
        return std::nullopt;
    platform::XmlDocument doc;
    if (!doc.load(GetMixDataFolder() + ZairyoName + QLatin1String(kTenkazaiTable.extension)))
        return std::nullopt;
    return GetChildText(platform::xml::child(doc.documentElement(), QStringLiteral("規格値")),
                        QStringLiteral("密度規格値2"));
}
