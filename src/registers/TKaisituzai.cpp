/*
 * Supplies the shared material register with the modifier's table description, the emptying of its
 * record and its XML layout. Standard values and test values use the same seven titles, matched to
 * the cells by position.
 */
#include "registers/TKaisituzai.h"

namespace {

const TMaterialTableInfo kKaisituzaiTable{"KAISITUZAIHAIGOU", TMaterialTableInfo::Columns::Plain,
                                          TMaterialTableInfo::Guard::Arguments, ".Z02", "改質剤"};

// The order is that of the cells in Kikakuti and Sikenti: index 3 is pH in both. Moving a title
// would label other values with it.
const char *const kModifierItems[7] = {"全固形分", "BF粘度", "結合スチレン量", "pH", "凝固形分", "密度", "混合後密度"};

} // namespace

TKaisituzai::TKaisituzai() : TMaterialRegister(kKaisituzaiTable, &IKai, sizeof IKai) {}

void TKaisituzai::clearRecord()
{
    auto &k = IKai.IKaikikaku;
    k.kaisituName.clear();
    k.PrintName.clear();
    k.Santi.clear();
    k.Nonyusya.clear();
    for (auto &cell : k.Kikakuti)
        cell.clear();
    IKai.IkaiData.Hiduke = 0;
    IKai.IkaiData.Flg = 0;
    for (auto &cell : IKai.IkaiData.Sikenti)
        cell.clear();
    // An emptied record carries the mark for the standard titles, not an empty text.
    IKai.IkaiData.KoumokuName = QStringLiteral("Not");
}

void TKaisituzai::fillXml(QDomElement &ND)
{
    const auto &k = IKai.IKaikikaku;
    setMaterialElements(ND, k.kaisituName, k.PrintName, k.Santi, k.Nonyusya);
    QDomElement kikaku = getOrAddChild(ND, "規格値");
    for (int i = 0; i < 7; ++i)
        setChildText(kikaku, kModifierItems[i], k.Kikakuti[i]);
    // The values below are appended, not set in place, so this has to be a new element for the
    // record's date.
    QDomElement test = replaceTestElement(ND, dateText());
    for (int i = 0; i < 7; ++i)
        addChildText(test, kModifierItems[i], IKai.IkaiData.Sikenti[i]);
}
