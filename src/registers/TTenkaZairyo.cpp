#include "registers/TTenkaZairyo.h"

namespace {

const TMaterialTableInfo kTenkaZairyoTable{"TENKAZAIRYOHAIGOU", TMaterialTableInfo::Columns::Plain,
                                           TMaterialTableInfo::Guard::Arguments, nullptr, nullptr};

} // namespace

TTenkaZairyo::TTenkaZairyo() : TMaterialRegister(kTenkaZairyoTable, &DAll, sizeof DAll) {}

void TTenkaZairyo::clearRecord()
{
    auto &k = DAll.ITenkaZairyoKikaku;
    k.ZairyoName.clear();
    k.PrintName.clear();
    k.Santi.clear();
    k.Nonyusya.clear();
    DAll.ITenkaZairyoData.Hiduke = 0;
    DAll.ITenkaZairyoData.Flg = 0;
    for (auto &cell : DAll.ITenkaZairyoData.Sikenti)
        cell.clear();
    auto &d = DAll.ITenkaZairyoKikakuData;
    for (auto &cell : d.Kikakuti)
        cell.clear();
    d.Kubun = 1; // the mixture
    d.Shitsunai = 0;
    d.KoumokuName = QStringLiteral("Not");
}
