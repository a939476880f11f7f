/*
 * Fills a blend table from the material data of the same record. The three entry points differ
 * only in the material order and the destination table; each goes through build, which resets the
 * shared pigment index and runs a Builder once. The Builder clears the old passing texts, writes
 * the target column and then places the materials one after another, with next_ counting the
 * columns used so far.
 */
#include "calc/mix/TKotuHaigo.h"

#include <vector>

#include "calc/mix/TMokuhyoRyudo.h"
#include "record/TIPData.h"

namespace {

constexpr int kColumns = kBlendColumns;
constexpr int kFirstStoneDustSieve = 13; // 0.600 mm
constexpr int kFirstPigmentSieve = 15;   // 0.300 mm
constexpr int kPan = 18;

using Kind = TBlendMaterial::Kind;
using Material = TBlendMaterial;

class Builder {
public:
    Builder(TIPData &d, TIKotuhaigo &k) : d_(d), k_(k), sieves_(ListedSieves(d)) {}

    // Rows 2 to 20 are cleared in every column beforehand, but rows 0 and 1 only in the columns
    // left over after placing. So a ratio survives where a material still stands, while an unused
    // column keeps neither name nor ratio.
    void run(const std::vector<Material> &order)
    {
        auto &k = k_;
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
    QString nameOf(const Material &m) const { return BlendMaterialName(d_, m); }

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

    // The index fields lie at odd offsets of the packed record: set by name, never through a reference.
    void setIndex(const Material &m, int32_t index)
    {
        auto &k = k_;
        switch (m.kind) {
        case Kind::Sinkotu: k.ISinkotuIndex[m.slot] = index; return;
        case Kind::Saikotu: k.ISaikotuIndex[m.slot] = index; return;
        case Kind::Isiko: k.IIsikoIndex[m.slot] = index; return;
        case Kind::Ganryo: break;
        }
        k.IGanryoIndex = index;
    }

    void place(const Material &m)
    {
        // The trimmed name only decides whether the slot is used; the name is stored untrimmed.
        const QString name = nameOf(m).trimmed();
        if (name.isEmpty() || next_ >= kColumns) {
            // The pigments share one index: the column of the last one placed.
            if (m.kind != Kind::Ganryo)
                setIndex(m, 0);
            return;
        }
        auto &column = k_.IGrid1[next_];
        column[0] = nameOf(m);
        int row = 2;
        for (int s : sieves_)
            column[row++] = passingOf(m, s);
        // Counting up before storing makes the index 1-based: the material in IGrid1[0] gets index
        // 1.
        ++next_;
        setIndex(m, next_);
    }

    TIPData &d_;
    TIKotuhaigo &k_;
    std::vector<int> sieves_;
    int next_ = 0;
};

void build(TIPData &d, TIKotuhaigo &k, const std::vector<Material> &order)
{
    // place writes no index for a pigment it skips, so without this reset an earlier build's index
    // would survive when no pigment is placed.
    k.IGanryoIndex = 0;
    Builder(d, k).run(order);
}

} // namespace

void TKotuHaigo::SetData(TIPData &d)
{
    build(d, d.IKotuhaigo, BlendOrder(false));
}

void TKotuHaigo::SetData2(TIPData &d)
{
    build(d, d.IKotuhaigo, BlendOrder(true));
}

void TKotuHaigo::Build(TIPData &d, TIKotuhaigo &table, bool sorted)
{
    build(d, table, BlendOrder(sorted));
}
