#include "registers/TAsfalt.h"

namespace {

const TMaterialTableInfo kAsfaltTable{"REKISEIZAIHAIGOU", TMaterialTableInfo::Columns::Plain,
                                      TMaterialTableInfo::Guard::Record, ".Z01", "アスファルト"};

// XML names of the fifteen asphalt items, in item order.
const char *const kAsphaltItems[15] = {"針入度",   "軟化点",   "伸度",     "蒸発後の針入度比", "薄膜加熱減量",
                                "薄膜加熱針入度", "可溶分", "引火点",   "密度",             "混合粘度",
                                "締固粘度", "タフネス", "テナシティ", "設計針入度",       "フラース脆化点"};
// Bending test items the file carries, always empty.
const char *const kBending[3] = {"曲げ変動係数", "曲げ仕事量", "曲げスティフネス"};

} // namespace

TAsfalt::TAsfalt() : TMaterialRegister(kAsfaltTable, &IAs, sizeof IAs) {}

void TAsfalt::clearRecord()
{
    auto &k = IAs.IAsKikaku;
    k.AsfaltName.clear();
    k.PrintName.clear();
    k.Santi.clear();
    k.Nonyusya.clear();
    for (auto &row : k.Kikakuti)
        for (auto &cell : row)
            cell.clear();
    IAs.IAsData.Hiduke = 0;
    IAs.IAsData.Flg = 0;
    for (auto &row : IAs.IAsData.Sikenti)
        for (auto &cell : row)
            cell.clear();
}

void TAsfalt::fillXml(QDomElement &ND)
{
    const auto &k = IAs.IAsKikaku;
    setMaterialElements(ND, k.AsfaltName, k.PrintName, k.Santi, k.Nonyusya);

    // Only the first 規格 row is exported; the one after mixing lives in the database alone.
    QDomElement kikaku = getOrAddChild(ND, "規格値");
    for (int i = 0; i < 15; ++i)
        setChildText(kikaku, kAsphaltItems[i], k.Kikakuti[0][i]);
    for (const char *name : kBending)
        setChildText(kikaku, name, QString());

    // A file the system wrote holds one test per date; this register removes the last of a date.
    QDomElement test = replaceTestElement(ND, dateText(), true);
    const char *const groups[2] = {"新アス", "混合後"};
    for (int r = 0; r < 2; ++r) {
        QDomElement group = addChildText(test, groups[r], QString());
        for (int i = 0; i < 15; ++i)
            addChildText(group, kAsphaltItems[i], IAs.IAsData.Sikenti[r][i]);
        for (const char *name : kBending)
            addChildText(group, name, QString());
    }
}
