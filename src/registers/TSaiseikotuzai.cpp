#include "registers/TSaiseikotuzai.h"

#include <cstring>

namespace {

const TMaterialTableInfo kSaiseikotuzaiTable{"SAISEIKOTUZAIHAIGOU", TMaterialTableInfo::Columns::RecycledAggregate,
                                             TMaterialTableInfo::Guard::Arguments, nullptr, nullptr};

} // namespace

TSaiseikotuzai::TSaiseikotuzai() : TMaterialRegister(kSaiseikotuzaiTable, &TAll, sizeof TAll) {}

void TSaiseikotuzai::SetDefaultKikakuti(bool atsuCheck)
{
    IKikakuti[0] = QStringLiteral("3.8_");
    IKikakuti[1] = atsuCheck ? QStringLiteral("_1.70") : QStringLiteral("20.0_");
    IKikakuti[2] = QStringLiteral("-");
    IKikakuti[3] = QStringLiteral("_5.0");
}

void TSaiseikotuzai::clearRecord()
{
    TAll.IAtsuCheck = 0;
    auto &k = TAll.ISaikotuKikaku;
    k.SaikotuName.clear();
    k.PrintName.clear();
    k.Santi.clear();
    k.Nonyusya.clear();
    k.RKName.clear();
    for (auto &cell : k.Ryudo)
        cell.clear();
    auto &d = TAll.ISaikotuData;
    d.Hiduke = 0;
    d.Flg = 0;
    for (int i = 0; i < 4; ++i)
        d.Sikenti[i].clear();
    for (auto &cell : d.Ryudo)
        cell.clear();
    for (auto &cell : IKikakuti)
        cell.clear();
}

void TSaiseikotuzai::whenNoRow()
{
    SetDefaultKikakuti(false);
}

void TSaiseikotuzai::afterLoad(const QByteArray &kikaku)
{
    // A block shorter than its size (or none) leaves the rest empty, never the previous material's cells.
    for (auto &cell : IKikakuti)
        cell.clear();
    std::memcpy(IKikakuti.data(), kikaku.constData(), std::min<size_t>(size_t(kikaku.size()), sizeof IKikakuti));
    const bool allEmpty = std::all_of(IKikakuti.begin(), IKikakuti.end(), [](const auto &c) { return c.isEmpty(); });
    if (allEmpty)
        SetDefaultKikakuti(TAll.IAtsuCheck != 0);
}

QByteArray TSaiseikotuzai::kikakuBlob()
{
    return QByteArray(reinterpret_cast<const char *>(IKikakuti.data()), int(sizeof IKikakuti));
}
