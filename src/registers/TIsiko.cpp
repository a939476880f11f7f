/*
 * Supplies the shared material register with what is particular to stone dust: the table
 * description, the item titles and sieve numbers, and the emptying and XML writing of the record.
 * The base class drives these overrides and works on TAll through the address and size given to
 * it.
 */
#include "registers/TIsiko.h"

namespace {

const TMaterialTableInfo kIsikoTable{"ISIKOHAIGOU", TMaterialTableInfo::Columns::Plain,
                                     TMaterialTableInfo::Guard::Record, ".Z04", "石粉"};

// Items 0 to 6 (item 7 is not used) and the sieves the file carries: 0.600, 0.300, 0.150 and 0.075.
const char *const kIsikoItems[7] = {"密度", "水分", "PI", "加熱質量", "フロー値", "吸水膨張率", "剥離試験"};
const int kIsikoSieves[4] = {13, 15, 16, 17};

} // namespace

// TAll is constructed after the base, so the base constructor may keep this address but must not
// read or fill the record yet.
TIsiko::TIsiko() : TMaterialRegister(kIsikoTable, &TAll, sizeof TAll) {}

void TIsiko::clearRecord()
{
    auto &k = TAll.IIsikikaku;
    k.ISikoName.clear();
    k.PrintName.clear();
    k.Santi.clear();
    k.Nonyusya.clear();
    for (auto &cell : k.Kikakuti)
        cell.clear();
    for (auto &cell : k.Ryudo)
        cell.clear();
    auto &d = TAll.IIsiData;
    d.Hiduke = 0;
    d.Flg = 0;
    for (auto &cell : d.Sikenti)
        cell.clear();
    for (auto &cell : d.Ryudo)
        cell.clear();
}

void TIsiko::fillXml(QDomElement &ND)
{
    const auto &k = TAll.IIsikikaku;
    setMaterialElements(ND, k.ISikoName, k.PrintName, k.Santi, k.Nonyusya);
    fillPowderXml(ND, {kIsikoSieves, kIsikoItems, k.Ryudo, k.Kikakuti, TAll.IIsiData.Ryudo, TAll.IIsiData.Sikenti});
}
