#include "record/BlendColumns.h"

#include <array>

#include "record/TIPData.h"

std::vector<TBlendMaterial> BlendOrder(bool sorted)
{
    using Kind = TBlendMaterial::Kind;
    std::vector<TBlendMaterial> order;
    const auto range = [&order](Kind kind, int first, int last) {
        for (int i = first; i <= last; ++i)
            order.push_back({kind, i});
    };
    if (sorted) {
        range(Kind::Sinkotu, 3, 6);
        range(Kind::Sinkotu, 0, 2);
        range(Kind::Saikotu, 0, 1);
        range(Kind::Isiko, 0, 1);
        range(Kind::Ganryo, 0, 2);
    } else {
        range(Kind::Isiko, 0, 1);
        range(Kind::Ganryo, 0, 2);
        range(Kind::Sinkotu, 0, 6);
        range(Kind::Saikotu, 0, 1);
    }
    return order;
}

QString BlendMaterialName(const TIPData &d, const TBlendMaterial &m)
{
    switch (m.kind) {
    case TBlendMaterial::Sinkotu: return d.SinkotuKikaku[m.slot].SinkotuName.str();
    case TBlendMaterial::Saikotu: return d.SaikotuKikaku[m.slot].SaikotuName.str();
    case TBlendMaterial::Isiko: return d.IsikoKikaku[m.slot].ISikoName.str();
    case TBlendMaterial::Ganryo: return d.GanryoKikaku[m.slot].GanryoName.str();
    }
    return {};
}

void RestoreBlendIndexes(const TIPData &d, TIKotuhaigo &table)
{
    std::array<bool, kBlendColumns> taken{};
    const auto columnOf = [&](const QString &name, int expected) {
        if (expected < kBlendColumns && !taken[size_t(expected)] && table.IGrid1[expected][0].str() == name)
            return expected;
        for (int c = 0; c < kBlendColumns; ++c)
            if (!taken[size_t(c)] && table.IGrid1[c][0].str() == name)
                return c;
        return -1;
    };
    int next = 0;                  // the column the blend calculation gives the next named material
    int32_t pigment = 0;
    for (const TBlendMaterial &m : BlendOrder(d.INarabekaeCheck)) {
        const QString name = BlendMaterialName(d, m);
        int32_t index = 0;
        if (!name.trimmed().isEmpty()) {
            if (const int c = columnOf(name, next); c >= 0) {
                taken[size_t(c)] = true;
                index = c + 1;
            }
            ++next;
        }
        // The index fields lie at odd offsets of the packed record: set by name, never through a reference.
        switch (m.kind) {
        case TBlendMaterial::Sinkotu: table.ISinkotuIndex[m.slot] = index; break;
        case TBlendMaterial::Saikotu: table.ISaikotuIndex[m.slot] = index; break;
        case TBlendMaterial::Isiko: table.IIsikoIndex[m.slot] = index; break;
        case TBlendMaterial::Ganryo:
            if (index != 0)
                pigment = index;
            break;
        }
    }
    table.IGanryoIndex = pigment;
}
