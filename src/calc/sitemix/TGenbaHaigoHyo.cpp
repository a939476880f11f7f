/*
 * Computes the site mix table of a mix record, one row per named material, in five columns that
 * build on each other: ① blend share, ② share with the binders added, ③ share of the mixture, ④
 * weighing mass, ⑤ recorded mass. RecalcAll runs the steps in that order, and each step reads the
 * cell texts and totals the previous one wrote, so rounded figures carry on. Rows are found by
 * material name, not by position. Rounding remainders go to the largest row of a group, so that
 * the shares and masses meet their totals.
 */
#include "calc/sitemix/TGenbaHaigoHyo.h"

#include <algorithm>
#include <cmath>

#include <QScopedValueRollback>

#include "calc/sitemix/TGenbaHaigoSiken.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"
#include "core/NumberShorthands.h"

namespace sitemix {

namespace {

using shorthand::num;
using shorthand::fmt2;
constexpr int kRows = 19;
constexpr int kSaikotuKeisanti = 6; // the two recycled values follow the six totals
// Sums of decimal shares rarely come out exact in binary, so differences up to this size count as
// none.
constexpr double kEps = 1e-9;

bool given(const QString &s) { return !s.trimmed().isEmpty(); }

QString unitedName() { return QString::fromUtf16(kUnitedRecycled); }

// ① of a material: the "配合率" of the site mix test's hot-bin entries of that name (the last one counts), and the
// sum of all of them.
struct BlendA {
    double value = 0;
    bool found = false;
    double sum = 0;
};

// Two hot bins of the same name with 30 and 12 give value 12 and sum 42: the row shows the first
// figure and the total of ① takes the second. An empty name finds nothing.
BlendA blendAOf(const TIPData &d, const QString &name)
{
    BlendA a;
    for (const auto &bin : d.IGenbaHaigo.IBin)
        if (!name.isEmpty() && bin.IBinName.str() == name) {
            a.value = num(bin.IHaigoritu.str());
            a.found = true;
            a.sum += a.value;
        }
    return a;
}

} // namespace

bool UsesRecycledAggregate(const TIPData &d)
{
    return !d.SaikotuKikaku[0].SaikotuName.isEmpty() || !d.SaikotuKikaku[1].SaikotuName.isEmpty();
}

bool IsGlassRow(const QString &name) { return name == QStringLiteral("ガラス") || name == QStringLiteral("ｶﾞﾗｽ"); }

// An order of nothing but zeros counts as not set, which makes RecalcAll fill in the default.
bool HasWeighingOrder(const std::array<int, 19> &order)
{
    return std::any_of(order.begin(), order.end(), [](int v) { return v != 0; });
}

// The sequence built here is the row sequence of the table, and the later steps go through the
// same list. Materials without a name are left out, and Slot is the index into the record's array
// for that kind.
std::vector<THaigoMaterial> HaigoHyoMaterials(const TIPData &d)
{
    std::vector<THaigoMaterial> m;
    for (int j = 0; j < 6; ++j) {
        const QString name = d.Plant.BinName[0][j].str().trimmed();
        if (!name.isEmpty())
            m.push_back({THaigoKind::Bin, j, name});
    }
    const auto add = [&](THaigoKind kind, int slot, const QString &name) {
        if (!name.isEmpty())
            m.push_back({kind, slot, name});
    };
    // Two named recycled aggregates share one row only when the record unites them. That row has
    // Slot -1, which must be tested or replaced before it is used as an index.
    const QString r0 = d.SaikotuKikaku[0].SaikotuName.str(), r1 = d.SaikotuKikaku[1].SaikotuName.str();
    if (!r0.isEmpty() && !r1.isEmpty() && d.IHotbinSaikotuTougou) {
        add(THaigoKind::Recycled, -1, unitedName());
    } else {
        add(THaigoKind::Recycled, 0, r0);
        add(THaigoKind::Recycled, 1, r1);
    }
    for (int k = 0; k < 2; ++k)
        add(THaigoKind::StoneDust, k, d.IsikoKikaku[k].ISikoName.str());
    for (int k = 0; k < 3; ++k)
        add(THaigoKind::Pigment, k, d.GanryoKikaku[k].GanryoName.str());
    for (int k = 0; k < 3; ++k)
        add(THaigoKind::Additive, k, d.TenkaZairyouKikaku[k].ZairyoName.str());
    add(THaigoKind::Asphalt, 0, d.AsKikaku.AsfaltName.str());
    add(THaigoKind::Modifier, 0, d.KaisituKikaku[0].kaisituName.str());
    add(THaigoKind::Modifier, 1, d.KaisituKikaku[1].kaisituName.str());
    add(THaigoKind::Agent, 0, d.SaiseiTenkaKikaku.TenkaName.str());
    return m;
}

// Numbers the rows for three separate counts: hot bins with recycled aggregates, stone dusts, and
// binders. Two bins, one recycled aggregate, one dust and an asphalt give 1, 2, 3, 1, 1. Entry j
// belongs to the j-th named row, not to table row j, and a name that matches no material keeps 0.
std::array<int, 19> DefaultWeighingOrder(const TIPData &d, const std::vector<QString> &namedRows, bool pigmentsBlank)
{
    std::array<int, 19> order{};
    int aggregate = 0, dust = 0, binder = 0;
    const std::vector<THaigoMaterial> materials = HaigoHyoMaterials(d);
    for (size_t j = 0; j < namedRows.size() && j < order.size(); ++j) {
        const auto m = std::find_if(materials.begin(), materials.end(),
                                    [&](const THaigoMaterial &x) { return x.Name == namedRows[j]; });
        if (m == materials.end())
            continue;
        switch (m->Kind) {
        case THaigoKind::Bin:
        case THaigoKind::Recycled: order[j] = ++aggregate; break;
        case THaigoKind::StoneDust: order[j] = ++dust; break;
        case THaigoKind::Pigment:
        case THaigoKind::Additive: order[j] = pigmentsBlank ? 0 : 1; break;
        case THaigoKind::Asphalt:
        case THaigoKind::Modifier:
        case THaigoKind::Agent: order[j] = ++binder; break;
        }
    }
    return order;
}

TSiteTableOptions TSiteTableOptions::FromSettings(const TIPData &d, bool pigmentByRatio)
{
    TSiteTableOptions o;
    // One decimal needs both the setting and a mix without recycled aggregate; any other
    // combination gives two.
    o.N = !UsesRecycledAggregate(d) && ReadSettingString(QStringLiteral("Prn_HaigoVKetaFloat1")) == QStringLiteral("true")
              ? 1
              : 2;
    o.BlendDecimals = TSiteMixOptions::FromSettings(d).Decimals;
    o.PigmentByRatio = pigmentByRatio;
    o.RubberWater = ReadSettingString(QStringLiteral("KaishituGomKeisan")) == QStringLiteral("true");
    return o;
}

// --- the table ------------------------------------------------------------------------------------------------

TGenbaHaigoHyo::TGenbaHaigoHyo(const TIPData &d, TIGenbaHaigoHyo &block, std::array<int, 19> &order,
                               const TSiteTableOptions &o)
    : d_(d), b_(block), order_(order), o_(o)
{
}

// Only the rows, the totals and the three accumulation flags are reset; ITenkaZairyoTuika keeps
// its value.
void TGenbaHaigoHyo::IGenbaHaigoHyoClear(TIGenbaHaigoHyo &block)
{
    for (auto &row : block.IRow)
        row = TIGenbaHaigoHyoRow{};
    for (auto &t : block.IHyoGokei)
        t.clear();
    block.IRuikeiSaiseiNomi = 0;
    block.IRuikeiAs = 0;
    block.IRuikeiIsiko = 0;
}

namespace {
// As a template it serves reading and writing alike, since the reference is const when the row is.
// Any column other than 1 to 4 gives ⑤.
template <class Row> auto &field(Row &r, int col)
{
    switch (col) {
    case 1: return r.IHaigoA;
    case 2: return r.IHaigoB;
    case 3: return r.IKongoHaigo;
    case 4: return r.IKeijuryo;
    default: return r.IKijuryo;
    }
}
} // namespace

QString TGenbaHaigoHyo::cellText(int row, int col) const { return field(b_.IRow[row], col).str(); }

// Numbers are read back from the cell text, so a later step continues with the figure as shown,
// not with the unrounded one.
double TGenbaHaigoHyo::value(int row, int col) const { return num(cellText(row, col)); }

QString TGenbaHaigoHyo::fmtN(double v) const
{
    return platform::FormatFloat(o_.N == 1 ? QStringLiteral("0.0") : QStringLiteral("0.00"), v);
}

// Returns the first row of that name, or -1 for an empty or absent name. Callers must test for -1
// before using the result as an index.
int TGenbaHaigoHyo::RPoint(const QString &name) const
{
    if (name.isEmpty())
        return -1;
    for (int r = 0; r < kRows; ++r)
        if (b_.IRow[r].IName.str() == name)
            return r;
    return -1;
}

std::vector<QString> TGenbaHaigoHyo::NamedRows() const
{
    std::vector<QString> names;
    for (const auto &row : b_.IRow)
        if (!row.IName.isEmpty() && row.IName.str() != QStringLiteral("合計"))
            names.push_back(row.IName.str());
    return names;
}

// Counts the named rows above this one with the same filter as NamedRows, since the order is
// stored without gaps. With row 1 empty, row 2 reads entry 1. An index past the end gives 0.
int TGenbaHaigoHyo::OrderOf(int row) const
{
    int j = 0;
    for (int r = 0; r < row; ++r)
        if (!b_.IRow[r].IName.isEmpty() && b_.IRow[r].IName.str() != QStringLiteral("合計"))
            ++j;
    return j < int(order_.size()) ? order_[size_t(j)] : 0;
}

bool TGenbaHaigoHyo::fixed(const QString &name) const
{
    int last = 0;
    for (int i = 1; i <= 10; ++i)
        if (!name.isEmpty() && d_.IRironMax.IZairyoName[i].str() == name)
            last = i;
    // The names run from index 1 to 10 and the flags from 0, so a name at index 3 takes flag 2.
    // When a name occurs twice, the later entry decides.
    return last > 0 && d_.IRironMax.IKoteiCheck[last - 1];
}

// Sums one column over the pigment rows as they stand now, so pigmentSum(3) is meaningful only
// after the pigments have received their ③.
double TGenbaHaigoHyo::pigmentSum(int col) const
{
    double s = 0;
    for (const auto &k : d_.GanryoKikaku) {
        const int r = RPoint(k.GanryoName.str());
        if (r >= 0)
            s += value(r, col);
    }
    return s;
}

int TGenbaHaigoHyo::modifierCount() const
{
    return (d_.KaisituKikaku[0].kaisituName.isEmpty() ? 0 : 1) + (d_.KaisituKikaku[1].kaisituName.isEmpty() ? 0 : 1);
}

void TGenbaHaigoHyo::RecalcAll()
{
    BuildRows();
    // This has to follow BuildRows, as the default order is made from the rows just built. An
    // order with any position set is kept, which preserves positions the user has edited.
    if (!HasWeighingOrder(order_))
        order_ = DefaultWeighingOrder(d_, NamedRows(), false);
    CalcBlendB();
    CalcMixtureBlend();
    CalcWeighingMasses();
    CalcRecordedTotal();
}

void TGenbaHaigoHyo::BuildRows()
{
    // The rows are rewritten in place below, so the old values are searched in a copy; without it
    // a material that moved down could find its row already overwritten.
    const TIGenbaHaigoHyo before = b_;
    const std::vector<THaigoMaterial> materials = HaigoHyoMaterials(d_);
    const QString pattern = GetKetaFormat(o_.BlendDecimals);
    // A share of zero is shown as an empty cell.
    const auto blendText = [&](double v) { return v > 0 ? platform::FormatFloat(pattern, v) : QString(); };

    // The recycled values are set below only when the site mix test has an entry for the
    // aggregate, so old ones must go first.
    b_.IHyoGokei[kSaikotuKeisanti].clear();
    b_.IHyoGokei[kSaikotuKeisanti + 1].clear();
    double sum = 0;
    int r = 0;
    for (const THaigoMaterial &m : materials) {
        // Materials beyond the last row are left out of the rows and of the sum of ① alike.
        if (r >= kRows)
            break;
        TIGenbaHaigoHyoRow row{};
        // A material keeps the values it had, wherever its row stood before.
        for (const auto &old : before.IRow)
            if (!m.Name.isEmpty() && old.IName.str() == m.Name) {
                row = old;
                break;
            }
        row.IName = m.Name;
        // ① is always taken afresh. Binder and additive rows get none, so it stays empty for them.
        row.IHaigoA.clear();
        const BlendA a = blendAOf(d_, m.Name);
        switch (m.Kind) {
        case THaigoKind::Bin:
        case THaigoKind::StoneDust:
        case THaigoKind::Pigment:
            row.IHaigoA = blendText(a.value);
            sum += a.sum;
            break;
        case THaigoKind::Recycled: {
            row.IHaigoA = blendText(a.value);
            sum += a.sum;
            const auto extracted = [&](int k) { return num(d_.ISitunai.ISaikotu[k].ChusyutuSoto.str()); };
            // The value used later for ② is ① plus the extracted amount: 20.00 with 1.05 gives
            // 21.05. The united row adds the amounts of both aggregates and keeps the result in
            // the first of the two places.
            if (a.found) {
                if (m.Slot < 0)
                    b_.IHyoGokei[kSaikotuKeisanti] = fmt2(extracted(0) + a.value + extracted(1));
                else
                    b_.IHyoGokei[kSaikotuKeisanti + m.Slot] = fmt2(a.value + extracted(m.Slot));
            }
            break;
        }
        default:
            break;
        }
        b_.IRow[r++] = row;
    }
    // Rows left over from a longer table are emptied, otherwise RPoint would still find their
    // materials.
    for (; r < kRows; ++r)
        b_.IRow[r] = TIGenbaHaigoHyoRow{};
    b_.IHyoGokei[0] = platform::FormatFloat(pattern, sum);
}

void TGenbaHaigoHyo::CalcBlendB()
{
    double total = 0;
    const TISitunai &s = d_.ISitunai;
    const auto setB = [&](int row, const QString &text) { b_.IRow[row].IHaigoB = text; };
    // Takes the laboratory's outer share as ②, and empties the cell when its inner share is not
    // above 0. With keepTyped, which only the asphalt uses, a text already in the cell survives,
    // so a typed ② outlasts a recalculation.
    const auto binder = [&](const QString &name, const TIPalams &lab, bool keepTyped) {
        const int r = RPoint(name);
        if (r < 0)
            return;
        if (!(num(lab.Uti.str()) > 0))
            setB(r, QString());
        else if (!keepTyped || cellText(r, 2).isEmpty())
            setB(r, lab.Soto.str());
        total += value(r, 2);
    };
    binder(d_.AsKikaku.AsfaltName.str(), s.IAsfalt, true);
    for (int k = 0; k < 2; ++k)
        binder(d_.KaisituKikaku[k].kaisituName.str(), s.IKaisitu[k], false);
    binder(d_.SaiseiTenkaKikaku.TenkaName.str(), s.ISaiten, false);

    for (const THaigoMaterial &m : HaigoHyoMaterials(d_)) {
        const int r = RPoint(m.Name);
        if (r < 0)
            continue;
        double v = 0;
        switch (m.Kind) {
        case THaigoKind::Bin:
        case THaigoKind::StoneDust:
        case THaigoKind::Pigment: v = value(r, 1); break;
        case THaigoKind::Recycled:
            // The united row carries the value of both recycled aggregates.
            v = num(b_.IHyoGokei[kSaikotuKeisanti + std::max(m.Slot, 0)].str());
            break;
        case THaigoKind::Additive: {
            // An additive marked Shitsunai takes no part in ②: its cell is left alone and nothing
            // is added. One with Kubun 0 takes its laboratory share, as a binder does.
            const auto &kd = d_.TenkaZairyouKikakuData[m.Slot];
            if (kd.Shitsunai)
                continue;
            if (kd.Kubun == 0) {
                const TIPalams &lab = s.ITenzai[m.Slot];
                setB(r, num(lab.Uti.str()) > 0 ? lab.Soto.str() : QString());
                total += value(r, 2);
                continue;
            }
            v = value(r, 1);
            break;
        }
        default: continue;
        }
        setB(r, v > 0 ? fmtN(v) : QString());
        // Except for additives, the total adds the value before it is formatted: with one decimal,
        // 12.34 shows as 12.3 but adds 12.34.
        total += m.Kind == THaigoKind::Additive ? value(r, 2) : v;
    }
    b_.IHyoGokei[1] = fmtN(total);
}

// Turns ② into shares of the finished mixture. sigma follows the sum of ③ through all the steps,
// and step 9 relies on it to bring the mixture to 100, so a step that writes a share belonging to
// the 100 must also add it.
void TGenbaHaigoHyo::CalcMixtureBlend()
{
    const TISitunai &s = d_.ISitunai;
    const double fa = num(d_.IRironMax.IFbyA.str());
    const double six = num(b_.IHyoGokei[1].str());
    // The asphalt's ③: the laboratory's, or from its typed ② (② × 100 / ⑥); a typed one moves the asphalt content
    // every share after it is taken from by as much.
    const int asphaltRow = RPoint(d_.AsKikaku.AsfaltName.str());
    const QString asphaltC = asphaltTyped_ && asphaltRow >= 0
                                 ? fmt2(six != 0 ? value(asphaltRow, 2) * 100 / six : 0)
                                 : (num(s.IAsfalt.Uti.str()) > 0 ? s.IAsfalt.Uti.str() : QString());
    // With a laboratory content and share of 5.00 each, a typed ② of 5.50 and a ② total of 105.50
    // give ③ = 5.21, and the content rises by 0.21 to 5.21.
    const double as = num(s.IAsRyo.str()) + (asphaltTyped_ ? num(asphaltC) - num(s.IAsfalt.Uti.str()) : 0);
    // With recycled aggregate, or without a positive IFbyA, the aggregates take their shares
    // straight from ②. Otherwise they fill what the asphalt and the filler leave over.
    const bool caseA = UsesRecycledAggregate(d_) || fa <= 0;
    const std::vector<THaigoMaterial> materials = HaigoHyoMaterials(d_);
    const auto setC = [&](int row, const QString &text) { b_.IRow[row].IKongoHaigo = text; };
    const auto showN = [&](int row, double v) { setC(row, v > 0 ? fmtN(v) : QString()); };
    double sigma = 0;

    // 1-3: the binders and the additives dosed on the laboratory mix.
    const auto binder = [&](const QString &name, const TIPalams &lab) {
        const int r = RPoint(name);
        if (r < 0)
            return;
        setC(r, num(lab.Uti.str()) > 0 ? lab.Uti.str() : QString());
        sigma += value(r, 3);
    };
    if (asphaltRow >= 0) {
        setC(asphaltRow, asphaltC);
        sigma += value(asphaltRow, 3);
    }
    for (int k = 0; k < 2; ++k)
        binder(d_.KaisituKikaku[k].kaisituName.str(), s.IKaisitu[k]);
    binder(d_.SaiseiTenkaKikaku.TenkaName.str(), s.ISaiten);
    // These amounts are worked out here but stay out of sigma until after step 9, because they
    // come on top of the 100.
    asRelative_ = {};
    const bool addAsRelative = b_.ITenkaZairyoTuika.str() == QStringLiteral("True");
    for (const THaigoMaterial &m : materials) {
        if (m.Kind != THaigoKind::Additive)
            continue;
        const int r = RPoint(m.Name);
        if (r < 0)
            continue;
        const auto &kd = d_.TenkaZairyouKikakuData[m.Slot];
        const QString dosage = d_.TenkaZairyouData[m.Slot].Sikenti[3].str();
        if (kd.Kubun == 0 && !kd.Shitsunai) {
            const QString uti = s.ITenzai[m.Slot].Uti.str();
            setC(r, num(uti) > 0 ? uti : QString());
            sigma += value(r, 3);
        } else if (kd.Kubun == 1 && given(dosage) && addAsRelative) {
            // The dosage is a percentage of the laboratory asphalt: 8 on 5.50 gives 0.44.
            asRelative_[size_t(m.Slot)] = RoundKeta(2, num(dosage) * num(s.IAsfalt.Uti.str()) / 100);
            setC(r, fmt2(asRelative_[size_t(m.Slot)]));
        }
    }

    // 4-5: the aggregates.
    int largestBin = -1;
    double largestBinValue = 0;
    // Remembers the hot bin with the largest share for step 9. The strict comparison lets the
    // earlier row win a tie.
    const auto noteBin = [&](int r, double v) {
        if (largestBin < 0 || v > largestBinValue) {
            largestBin = r;
            largestBinValue = v;
        }
    };
    if (caseA) {
        for (const THaigoMaterial &m : materials) {
            if (m.Kind != THaigoKind::Bin && m.Kind != THaigoKind::Recycled)
                continue;
            const int r = RPoint(m.Name);
            if (r < 0)
                continue;
            const int decimals = m.Kind == THaigoKind::Bin ? o_.N : 2;
            // Scales ② to a total of 100: 42 out of 105 gives 40. A total of zero gives 0 instead
            // of a division by zero.
            const double v = six != 0 ? RoundKeta(decimals, 100 / six * value(r, 2)) : 0;
            if (m.Kind == THaigoKind::Bin) {
                showN(r, v);
                noteBin(r, v);
            } else {
                setC(r, v > 0 ? fmt2(v) : QString());
            }
            sigma += v;
        }
    } else {
        struct Share {
            const THaigoMaterial *m;
            int row;
            double share;
        };
        std::vector<Share> shares;
        for (const THaigoMaterial &m : materials) {
            if (m.Kind != THaigoKind::Bin && m.Kind != THaigoKind::Recycled && m.Kind != THaigoKind::StoneDust)
                continue;
            const int r = RPoint(m.Name);
            if (r < 0 || shares.size() >= 10)
                continue;
            // A stone dust that is not fixed enters with 0, so it takes nothing from the
            // aggregates; the filler balance below places it.
            const bool counts = m.Kind != THaigoKind::StoneDust || fixed(m.Name);
            shares.push_back({&m, r, counts ? value(r, 2) : 0});
        }
        double sum = 0;
        for (const Share &x : shares)
            sum += x.share;
        double rounded = 0;
        int largest = -1;
        for (size_t i = 0; i < shares.size(); ++i) {
            shares[i].share = sum > 0 ? RoundKeta(o_.N, shares[i].share * 100 / sum) : 0;
            rounded += shares[i].share;
            if (largest < 0 || shares[i].share > shares[size_t(largest)].share)
                largest = int(i);
        }
        // Puts the rounding remainder on the largest share so that the shares add to 100: three
        // equal ones at one decimal give 33.3 each, and the first becomes 33.4.
        if (largest >= 0)
            shares[size_t(largest)].share += 100 - rounded;
        // f is the filler content. With as = 5.5 and fa = 1.2 it is 6.6, which leaves 87.9 for the
        // aggregates, and a share of 40 then becomes 35.16, or 35.2 at one decimal.
        const double f = as * fa;
        for (const Share &x : shares) {
            if (x.m->Kind == THaigoKind::StoneDust && !fixed(x.m->Name))
                continue;
            double v = 0;
            if (six != 0) {
                if (x.m->Kind == THaigoKind::Recycled)
                    v = RoundKeta(2, 100 / six * x.share);
                else
                    v = RoundKeta(o_.N, (100 - f - as) * x.share / 100);
            }
            if (x.m->Kind == THaigoKind::Recycled)
                setC(x.row, v > 0 ? fmt2(v) : QString());
            else
                showN(x.row, v);
            if (x.m->Kind == THaigoKind::Bin)
                noteBin(x.row, v);
            sigma += v;
        }
    }

    // 6-8: pigments and stone dusts, with the filler balance.
    int largestDust = -1;
    double largestDustValue = 0, dustSum = 0;
    bool dustNamed = false, dustFixed = false;
    int dustCount = 0;
    for (int k = 0; k < 2; ++k) {
        const QString name = d_.IsikoKikaku[k].ISikoName.str();
        if (!name.isEmpty()) {
            dustNamed = true;
            ++dustCount;
            dustFixed = dustFixed || fixed(name);
        }
    }
    if (six != 0) {
        // The stone dust base for the divisions below: a fixed dust counts with its laboratory
        // share, any other with its ①.
        double stoneS = 0;
        for (int k = 0; k < 2; ++k) {
            const int r = RPoint(d_.IsikoKikaku[k].ISikoName.str());
            if (r >= 0)
                stoneS += fixed(b_.IRow[r].IName.str()) ? num(s.IIsiko[k].Uti.str()) : value(r, 1);
        }
        for (int k = 0; k < 3; ++k) {
            const QString name = d_.GanryoKikaku[k].GanryoName.str();
            const int r = RPoint(name);
            if (r < 0)
                continue;
            double v;
            // A fixed pigment keeps its laboratory share. By ratio, it takes its part of the
            // filler content: 1 out of a base of 6 gives 1.10 of 6.6. Otherwise its ② is scaled to
            // 100 like that of an aggregate.
            if (fixed(name)) {
                v = num(s.IGanryo[k].Uti.str());
            } else if (o_.PigmentByRatio) {
                const double den = pigmentSum(1) + stoneS;
                v = den != 0 ? fa * as * num(s.IGanryo[k].Soto.str()) / den : 0;
            } else {
                v = RoundKeta(o_.N, 100 / six * value(r, 2));
            }
            if (v > 0 && o_.N == 2 && d_.GanryoAtaiCut) {
                // Cuts to one decimal without rounding up: 1.57 becomes 1.50. The small addition
                // keeps a product such as 11.999999999 from losing a whole tenth.
                v = std::trunc(v * 10 + kEps) / 10;
                setC(r, fmt2(v));
            } else {
                showN(r, v);
            }
            sigma += value(r, 3);
        }
        for (int k = 0; k < 2; ++k) {
            const QString name = d_.IsikoKikaku[k].ISikoName.str();
            const int r = RPoint(name);
            if (r < 0)
                continue;
            if (fixed(name)) {
                // A fixed stone dust keeps its laboratory share when no filler balance places it.
                if (caseA) {
                    showN(r, num(s.IIsiko[k].Uti.str()));
                    sigma += value(r, 3);
                }
                // Outside caseA the fixed dust already received its share among the aggregates,
                // and adding it here would count it twice in sigma.
                continue;
            }
            double v;
            // Without a filler ratio the dust keeps ①, reduced to the part that is not asphalt:
            // 5.0 at 5.5 % asphalt gives 4.725 before rounding. With a ratio, a single dust takes
            // the filler content less the pigments, and two dusts without pigments divide it by
            // their ①: 6.6 over 4 and 2 gives 4.4 and 2.2.
            if (fa <= 0)
                v = value(r, 1) * (100 - as) / 100;
            else if (dustCount < 2 || pigmentSum(3) != 0)
                v = as * fa - pigmentSum(3);
            else
                v = stoneS != 0 ? fa * as * value(r, 1) / stoneS : 0;
            v = RoundKeta(o_.N, v);
            showN(r, v);
            sigma += v;
            dustSum += v;
            if (largestDust < 0 || v > largestDustValue) {
                largestDust = r;
                largestDustValue = v;
            }
        }
    }
    // Brings the filler to its rounded content unless a dust is fixed. With as = 5.7 and fa = 1.1
    // the content is 6.27, or 6.3 at one decimal; two equal dusts get 3.1 each, and the missing
    // 0.1 makes the first 3.2.
    if (fa > 0 && dustNamed && !dustFixed && largestDust >= 0) {
        const double f = RoundKeta(o_.N, as * fa);
        const double diff = f - pigmentSum(3) - dustSum;
        if (std::fabs(diff) > kEps) {
            b_.IRow[largestDust].IKongoHaigo = fmtN(value(largestDust, 3) + diff);
            sigma += diff;
        }
    }

    // 9: the largest hot bin takes what is missing from 100.
    if (std::fabs(sigma - 100) > kEps && largestBin >= 0) {
        // A sum of 100.1 takes 0.1 off the largest bin, so 35.2 becomes 35.1. One decimal is used
        // only when N is 1 and no modifier is named. Without a hot bin this step is skipped and
        // the sum stays as it is.
        const int n2 = o_.N == 2 || modifierCount() > 0 ? 2 : 1;
        const double v = RoundKeta(n2, value(largestBin, 3) - (sigma - 100));
        b_.IRow[largestBin].IKongoHaigo = platform::FormatFloat(GetKetaFormat(n2), v);
        sigma = 100;
    }

    // 10-11: the additive materials on top, and the total.
    for (const THaigoMaterial &m : materials) {
        if (m.Kind != THaigoKind::Additive)
            continue;
        const int r = RPoint(m.Name);
        if (r < 0)
            continue;
        const auto &kd = d_.TenkaZairyouKikakuData[m.Slot];
        const QString uti = s.ITenzai[m.Slot].Uti.str();
        const QString dosage = d_.TenkaZairyouData[m.Slot].Sikenti[3].str();
        if (kd.Kubun == 0) {
            // Additives of this kind without Shitsunai entered sigma before the balance, so only
            // the others are added here, on top of the 100.
            setC(r, uti);
            if (kd.Shitsunai)
                sigma += num(uti);
        } else {
            // A dosage that is given but not to be added as a share shows "-". When it is to be
            // added, the cell keeps the amount written in the first part.
            if (!given(dosage))
                setC(r, uti);
            else if (!addAsRelative)
                setC(r, QStringLiteral("-"));
            sigma += num(uti);
        }
    }
    // An amount of 0.44 on asphalt thus raises the total by 0.44 above the balanced 100.
    for (double v : asRelative_)
        sigma += v;
    b_.IHyoGokei[2] = fmt2(sigma);
}

void TGenbaHaigoHyo::CalcWeighingMasses()
{
    const double batch = num(d_.Plant.Batch.str());
    const std::vector<THaigoMaterial> materials = HaigoHyoMaterials(d_);
    // A batch of 1000 and a share of 5.50 give 55.00.
    const auto mass = [&](int r) { return RoundKeta(2, batch * value(r, 3) / 100); };
    double total = 0;
    for (const THaigoMaterial &m : materials) {
        const int r = RPoint(m.Name);
        if (m.Kind != THaigoKind::Additive || r < 0 || d_.TenkaZairyouKikakuData[m.Slot].Kubun != 0)
            continue;
        // An additive with Shitsunai gets its mass here, but it joins the total only in the last
        // loop, after the batch has been balanced. The others are part of the batch and must be
        // counted before that.
        const double v = mass(r);
        b_.IRow[r].IKeijuryo = fmt2(v);
        if (!d_.TenkaZairyouKikakuData[m.Slot].Shitsunai)
            total += v;
    }

    int largest = -1;
    double largestValue = 0;
    for (const THaigoMaterial &m : materials) {
        const int r = RPoint(m.Name);
        if (m.Kind == THaigoKind::Additive || r < 0 || m.Name == QStringLiteral("合計"))
            continue;
        double v = mass(r);
        if (m.Kind == THaigoKind::Modifier && o_.RubberWater && given(cellText(r, 3))) {
            // The share of a modifier counts its solids, so the mass weighed includes the water:
            // 30.00 at 60 % solids becomes 50.00. A missing or zero solids content keeps the plain
            // mass.
            const double solids = num(d_.KaiSituData[m.Slot].Sikenti[0].str());
            if (given(d_.KaiSituData[m.Slot].Sikenti[0].str()) && solids != 0)
                v = RoundKeta(2, batch * value(r, 3) / 100 * (100 / solids));
        }
        b_.IRow[r].IKeijuryo = v > 0 ? fmt2(v) : QString();
        total += v;
        if (largest < 0 || v > largestValue) {
            largest = r;
            largestValue = v;
        }
    }
    const bool solidsGiven =
        given(d_.KaiSituData[0].Sikenti[0].str()) || given(d_.KaiSituData[1].Sikenti[0].str());
    // The rounding remainder goes to the heaviest row so that ④ adds to the batch. This is skipped
    // when a solids content is given for either modifier, since the water can lift the sum above
    // the batch.
    if (!solidsGiven && largest >= 0) {
        b_.IRow[largest].IKeijuryo = fmt2(value(largest, 4) + (batch - total));
        total = batch;
    }

    const int asphalt = RPoint(d_.AsKikaku.AsfaltName.str());
    // This loop comes after the balance because the dosed additives refer to the final asphalt
    // mass and are weighed in addition to the batch.
    for (const THaigoMaterial &m : materials) {
        const int r = RPoint(m.Name);
        if (m.Kind != THaigoKind::Additive || r < 0)
            continue;
        const auto &kd = d_.TenkaZairyouKikakuData[m.Slot];
        double v;
        if (kd.Kubun == 1) {
            const QString dosage = d_.TenkaZairyouData[m.Slot].Sikenti[3].str();
            // With 55.00 of asphalt, a dosage of 8 gives 4.40. Without a dosage the mass follows
            // from ③.
            v = given(dosage) ? RoundKeta(2, (asphalt >= 0 ? value(asphalt, 4) : 0) / 100 * num(dosage)) : mass(r);
        } else if (kd.Shitsunai) {
            v = mass(r);
        } else {
            continue;
        }
        b_.IRow[r].IKeijuryo = fmt2(v);
        total += v;
    }
    b_.IHyoGokei[3] = fmt2(total);
}

// Fills ⑤ for hot bins and recycled aggregates with running totals, as a scale shows them when
// materials are added one after another. Masses of 300, 200 and 100 at positions 2, 1 and 3 are
// recorded as 500, 200 and 600. Glass has a running total of its own.
double TGenbaHaigoHyo::RecordAggregateScale()
{
    double sum = 0, glass = 0, recycled = 0;
    std::vector<int> bins, rec;
    for (const THaigoMaterial &m : HaigoHyoMaterials(d_)) {
        const int r = RPoint(m.Name);
        if (r < 0)
            continue;
        if (m.Kind == THaigoKind::Bin)
            bins.push_back(r);
        else if (m.Kind == THaigoKind::Recycled)
            rec.push_back(r);
    }
    // The running total is passed by reference, so the caller chooses the sum a row joins. A row
    // without a positive mass is emptied and does not advance it.
    const auto record = [&](int r, double &running) {
        const double v = value(r, 4);
        if (v > 0) {
            running += v;
            b_.IRow[r].IKijuryo = fmt2(running);
        } else {
            b_.IRow[r].IKijuryo.clear();
        }
    };
    // With this flag at 1 the recycled aggregates join the same run as the bins, by position.
    // Otherwise they get their own running total further down.
    if (b_.IRuikeiSaiseiNomi == 1) {
        std::vector<int> rows = bins;
        rows.insert(rows.end(), rec.begin(), rec.end());
        // Sorted by table row, so rows that share a position are recorded from top to bottom.
        std::sort(rows.begin(), rows.end());
        for (int order = 1; order <= 9; ++order)
            for (int r : rows)
                if (OrderOf(r) == order)
                    record(r, IsGlassRow(b_.IRow[r].IName.str()) ? glass : sum);
    } else {
        // Each bin by its own weighing position, earlier rows first on ties.
        std::stable_sort(bins.begin(), bins.end(), [&](int a, int b) { return OrderOf(a) < OrderOf(b); });
        for (int r : bins)
            record(r, IsGlassRow(b_.IRow[r].IName.str()) ? glass : sum);
        // In this branch the recycled aggregates follow the table from top to bottom, whatever
        // their positions are.
        std::sort(rec.begin(), rec.end());
        for (int r : rec)
            record(r, recycled);
    }
    // The end values of the separate runs are added, which is the mass of all recorded rows.
    return sum + glass + recycled;
}

// Fills ⑤ for stone dusts, additives and pigments. Dusts with a position accumulate: 40 and 20 at
// positions 1 and 2 give 40 and 60. Additives, pigments and dusts at position 0 show their own
// mass, and so does every dust when IRuikeiIsiko is 1.
double TGenbaHaigoHyo::RecordFillerScale()
{
    double plain = 0, running = 0;
    std::vector<std::pair<int, bool>> rows; // row, is additive
    for (const THaigoMaterial &m : HaigoHyoMaterials(d_)) {
        const int r = RPoint(m.Name);
        if (r >= 0 && (m.Kind == THaigoKind::StoneDust || m.Kind == THaigoKind::Additive))
            rows.push_back({r, m.Kind == THaigoKind::Additive});
    }
    std::sort(rows.begin(), rows.end());
    // The positions start at 0 here, since a row without a position is still recorded with its own
    // mass.
    for (int order = 0; order <= 15; ++order)
        for (const auto &[r, additive] : rows) {
            if (OrderOf(r) != order)
                continue;
            const double v = value(r, 4);
            if (!(v > 0)) {
                b_.IRow[r].IKijuryo.clear();
            } else if (additive || order == 0 || b_.IRuikeiIsiko == 1) {
                b_.IRow[r].IKijuryo = fmt2(v);
                plain += v;
            } else {
                running += v;
                b_.IRow[r].IKijuryo = fmt2(running);
            }
        }
    // Pigments are recorded regardless of their position and do not move the running total of the
    // dusts.
    for (const auto &k : d_.GanryoKikaku) {
        const int r = RPoint(k.GanryoName.str());
        if (r < 0)
            continue;
        const double v = value(r, 4);
        b_.IRow[r].IKijuryo = v > 0 ? fmt2(v) : QString();
        plain += v > 0 ? v : 0;
    }
    return plain + running;
}

// Fills ⑤ for asphalt, modifiers and regenerating agent: the own mass of each when IRuikeiAs is 1,
// otherwise a running total by position. Either way the result is the sum of the masses, not of
// the recorded cells.
double TGenbaHaigoHyo::RecordBinderScale()
{
    std::vector<int> rows;
    for (const THaigoMaterial &m : HaigoHyoMaterials(d_)) {
        const int r = RPoint(m.Name);
        if (r >= 0 && (m.Kind == THaigoKind::Asphalt || m.Kind == THaigoKind::Modifier || m.Kind == THaigoKind::Agent))
            rows.push_back(r);
    }
    double total = 0, running = 0;
    const auto own = [&](int r) {
        const double v = value(r, 4);
        b_.IRow[r].IKijuryo = v > 0 ? fmt2(v) : QString();
        total += v > 0 ? v : 0;
    };
    if (b_.IRuikeiAs == 1) {
        for (int r : rows)
            own(r);
        return total;
    }
    for (int order = 1; order <= 10; ++order)
        for (int r : rows) {
            if (OrderOf(r) != order)
                continue;
            const double v = value(r, 4);
            if (v > 0) {
                running += v;
                total += v;
                b_.IRow[r].IKijuryo = fmt2(running);
            } else {
                b_.IRow[r].IKijuryo.clear();
            }
        }
    return total;
}

void TGenbaHaigoHyo::CalcRecordedTotal()
{
    // The total uses the three returned sums, because adding the ⑤ cells would count accumulated
    // masses more than once. The calls handle different kinds of material, so their order does not
    // matter.
    const double total = RecordAggregateScale() + RecordFillerScale() + RecordBinderScale();
    b_.IHyoGokei[4] = fmt2(total);
}

// Applies a typed ② of the asphalt. Returns true when it equals the laboratory value and the whole
// table was recalculated, false when only ③ to ⑤ were derived from the typed value.
bool TGenbaHaigoHyo::ApplyAsphaltBlendB(const QString &text)
{
    const QString asphaltName = d_.AsKikaku.AsfaltName.str();
    const int asphalt = RPoint(asphaltName);
    if (asphalt >= 0)
        b_.IRow[asphalt].IHaigoB = text;
    if (text == d_.ISitunai.IAsfalt.Soto.str()) {
        RecalcAll();
        return true;
    }
    double six = 0;
    // ① and the other rows' ② stay as they are, so the total of ② is simply added up again from
    // the cells. It has to be stored before CalcMixtureBlend, which reads it.
    for (auto &row : b_.IRow) {
        if (!asphaltName.isEmpty() && row.IName.str() == asphaltName)
            row.IHaigoB = text;
        six += num(row.IHaigoB.str());
    }
    b_.IHyoGokei[1] = fmt2(six);
    // The asphalt's ③ follows from the typed ② with two decimals: the shares of the other rows take two decimals
    // too, so that ③ adds to its total as printed and ④ to the batch without a remainder put on one bin.
    const QScopedValueRollback<bool> typed(asphaltTyped_, true);
    // Both values return to their former state on every way out, an exception included, so the
    // next RecalcAll works with the usual decimals and the laboratory's asphalt share.
    const QScopedValueRollback<int> decimals(o_.N, 2);
    CalcMixtureBlend();
    CalcWeighingMasses();
    CalcRecordedTotal();
    return false;
}

double TGenbaHaigoHyo::RecycledOldAsphalt() const
{
    double old = 0;
    // Each amount is rounded to two decimals before it is added, so the sum matches the figures as
    // printed: a share of 20.00 with an asphalt content of 5.0 gives 1.00.
    const auto term = [&](double inner, double content) { return num(fmt2(inner * content / 100)); };
    for (const THaigoMaterial &m : HaigoHyoMaterials(d_)) {
        if (m.Kind != THaigoKind::Recycled)
            continue;
        const int r = RPoint(m.Name);
        if (r < 0)
            continue;
        if (m.Slot >= 0) {
            old += term(value(r, 3), num(d_.SaikotuData[m.Slot].Sikenti[0].str()));
            continue;
        }
        // The united row: the old asphalt contents weighted by the laboratory shares of the two aggregates.
        const double s0 = num(d_.ISitunai.ISaikotu[0].Soto.str()), s1 = num(d_.ISitunai.ISaikotu[1].Soto.str());
        // Shares of 30 and 10 give the first aggregate the weight 0.75, and contents of 4.0 and
        // 6.0 then average 4.5. With no shares at all, both count half.
        const double w0 = s0 + s1 != 0 ? s0 / (s0 + s1) : 0.5;
        const double content = w0 * num(d_.SaikotuData[0].Sikenti[0].str()) +
                               (1 - w0) * num(d_.SaikotuData[1].Sikenti[0].str());
        old += term(value(r, 3), content);
    }
    return old;
}

QString TGenbaHaigoHyo::TotalBinderContent() const
{
    double total = 0;
    const auto add = [&](const QString &name) {
        const int r = RPoint(name);
        if (r >= 0)
            total += num(fmt2(value(r, 3)));
    };
    add(d_.AsKikaku.AsfaltName.str());
    add(d_.KaisituKikaku[0].kaisituName.str());
    add(d_.KaisituKikaku[1].kaisituName.str());
    add(d_.SaiseiTenkaKikaku.TenkaName.str());
    // The old asphalt brought in by the recycled aggregate counts as binder too: 4.20 of new
    // binder and 1.00 of old give "5.2".
    total += RecycledOldAsphalt();
    return platform::FormatFloat(QStringLiteral("0.0"), total);
}

} // namespace sitemix
