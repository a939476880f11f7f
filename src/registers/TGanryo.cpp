#include "registers/TGanryo.h"

namespace {

const TMaterialTableInfo kGanryoTable{"GANRYOUHAIGOU", TMaterialTableInfo::Columns::Plain,
                                      TMaterialTableInfo::Guard::Record, ".Z05", "顔料"};

// Items 0 to 4 and the sieves the file carries: 0.300, 0.150 and 0.075.
const char *const kGanryoItems[5] = {"密度", "かさ密度", "ph", "平均粒子径", "水分"};
const int kGanryoSieves[3] = {15, 16, 17};

} // namespace

TGanryo::TGanryo() : TMaterialRegister(kGanryoTable, &TAll, sizeof TAll) {}

void TGanryo::clearRecord()
{
    auto &k = TAll.IGanKikaku;
    k.GanryoName.clear();
    k.PrintName.clear();
    k.Santi.clear();
    k.Nonyusya.clear();
    for (auto &cell : k.kikakuti)
        cell.clear();
    for (auto &cell : k.Ryudo)
        cell.clear();
    auto &d = TAll.IGanData;
    d.Hiduke = 0;
    d.Flg = 0;
    for (auto &cell : d.Sikenti)
        cell.clear();
    for (auto &cell : d.Ryudo)
        cell.clear();
}

void TGanryo::fillXml(QDomElement &ND)
{
    const auto &k = TAll.IGanKikaku;
    setMaterialElements(ND, k.GanryoName, k.PrintName, k.Santi, k.Nonyusya);
    fillPowderXml(ND, {kGanryoSieves, kGanryoItems, k.Ryudo, k.kikakuti, TAll.IGanData.Ryudo, TAll.IGanData.Sikenti});
}
