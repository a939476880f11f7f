#include "calc/mix/TKotuHaigo.h"

#include <vector>

#include "calc/mix/TMokuhyoRyudo.h"
#include "record/TIPData.h"

namespace {

constexpr int kColumns = 9;
constexpr int kFirstStoneDustSieve = 13; // 0.600 mm
constexpr int kFirstPigmentSieve = 15;   // 0.300 mm
constexpr int kPan = 18;

enum class Kind { Sinkotu, Saikotu, Isiko, Ganryo };

struct Material {
    Kind kind;
    int slot;
};

class Builder {
public:
    explicit Builder(TIPData &d) : d_(d), sieves_(ListedSieves(d)) {}

    void run(const std::vector<Material> &order)
    {
        auto &k = d_.IKotuhaigo;
        for (auto &column : k.IGrid1)
            for (int r = 2; r <= 20; ++r)
                column[r].clear();
        for (auto &cell : k.IGrid2[1])
            cell.clear();
        int row = 0;
        for (int s : sieves_)
            k.IGrid2[1][row++] = d_.IMokuhyoRyudo.MokuhyoRyudo[s];

        for (const Material &m : order)
            place(m);
        for (int c = next_; c < kColumns; ++c)
            for (int r = 0; r <= 18; ++r)
                k.IGrid1[c][r].clear();
    }

private:
    QString nameOf(const Material &m) const
    {
        switch (m.kind) {
        case Kind::Sinkotu: return d_.SinkotuKikaku[m.slot].SinkotuName.str();
        case Kind::Saikotu: return d_.SaikotuKikaku[m.slot].SaikotuName.str();
        case Kind::Isiko: return d_.IsikoKikaku[m.slot].ISikoName.str();
        case Kind::Ganryo: return d_.GanryoKikaku[m.slot].GanryoName.str();
        }
        return {};
    }

    QString passingOf(const Material &m, int sieve) const
    {
        switch (m.kind) {
        case Kind::Sinkotu: return d_.SinkotuData[m.slot].Ryudo[sieve].str();
        case Kind::Saikotu: return d_.SaikotuData[m.slot].Ryudo[sieve].str();
        case Kind::Isiko:
            return sieve >= kFirstStoneDustSieve && sieve < kPan ? d_.ISikoData[m.slot].Ryudo[sieve].str() : QString();
        case Kind::Ganryo:
            return sieve >= kFirstPigmentSieve && sieve < kPan ? d_.GanryoData[m.slot].Ryudo[sieve].str() : QString();
        }
        return {};
    }

    int32_t &indexOf(const Material &m)
    {
        auto &k = d_.IKotuhaigo;
        switch (m.kind) {
        case Kind::Sinkotu: return k.ISinkotuIndex[m.slot];
        case Kind::Saikotu: return k.ISaikotuIndex[m.slot];
        case Kind::Isiko: return k.IIsikoIndex[m.slot];
        case Kind::Ganryo: break;
        }
        return k.IGanryoIndex;
    }

    void place(const Material &m)
    {
        const QString name = nameOf(m).trimmed();
        if (name.isEmpty() || next_ >= kColumns) {
            // The pigments share one index: the column of the last one placed.
            if (m.kind != Kind::Ganryo)
                indexOf(m) = 0;
            return;
        }
        auto &column = d_.IKotuhaigo.IGrid1[next_];
        column[0] = nameOf(m);
        int row = 2;
        for (int s : sieves_)
            column[row++] = passingOf(m, s);
        ++next_;
        indexOf(m) = next_;
    }

    TIPData &d_;
    std::vector<int> sieves_;
    int next_ = 0;
};

std::vector<Material> range(Kind kind, int first, int last)
{
    std::vector<Material> v;
    for (int i = first; i <= last; ++i)
        v.push_back({kind, i});
    return v;
}

void build(TIPData &d, std::initializer_list<std::vector<Material>> groups)
{
    d.IKotuhaigo.IGanryoIndex = 0;
    std::vector<Material> order;
    for (const auto &g : groups)
        order.insert(order.end(), g.begin(), g.end());
    Builder(d).run(order);
}

} // namespace

void TKotuHaigo::SetData(TIPData &d)
{
    build(d, {range(Kind::Isiko, 0, 1), range(Kind::Ganryo, 0, 2), range(Kind::Sinkotu, 0, 6),
              range(Kind::Saikotu, 0, 1)});
}

void TKotuHaigo::SetData2(TIPData &d)
{
    build(d, {range(Kind::Sinkotu, 3, 6), range(Kind::Sinkotu, 0, 2), range(Kind::Saikotu, 0, 1),
              range(Kind::Isiko, 0, 1), range(Kind::Ganryo, 0, 2)});
}
