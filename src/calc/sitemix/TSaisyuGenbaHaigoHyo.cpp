/*
 * Fills the weighed masses (V[3]) and the recorded scale readings (V[4]) of the final site mix
 * table, together with its total line, and reads the decimals they are shown with from the
 * settings. The constructor ties each table row to its material. WeighingMasses then takes the
 * masses from the site record and hands over to RecordedMasses, which turns them into running sums
 * or single readings per scale. The readings are computed from the text in V[3], so that column
 * has to be filled first.
 */
#include "calc/sitemix/TSaisyuGenbaHaigoHyo.h"

#include <algorithm>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"
#include "core/NumberShorthands.h"

namespace sitemix {

namespace {

using shorthand::num;
using shorthand::fmt2;

// Decimals beyond 0..3 act as 3.
int normalised(int d) { return d >= 0 && d <= 3 ? d : 3; }

QString fmtD(int d, double v) { return platform::FormatFloat(GetKeta(d), v); }

} // namespace

QString GetKeta(int d)
{
    switch (d) {
    case 0: return QStringLiteral("0");
    case 1: return QStringLiteral("0.0");
    case 2: return QStringLiteral("0.00");
    default: return QStringLiteral("0.000");
    }
}

// The reverse of GetKeta; a text that is none of its patterns counts as three decimals.
int GetKetaInt(const QString &pattern)
{
    if (pattern == QStringLiteral("0"))
        return 0;
    if (pattern == QStringLiteral("0.0"))
        return 1;
    if (pattern == QStringLiteral("0.00"))
        return 2;
    return 3;
}

// --- decimals ---------------------------------------------------------------------------------------------------

QString TFinalDigits::PerKindSettingName(const TIPData &d)
{
    // Recycled aggregate is tested first, so a mix that also has a modifier or an additive still
    // uses the recycled list.
    if (UsesRecycledAggregate(d))
        return QStringLiteral("SaisyuGenbaKetaList");
    bool additiveOrModifier = !d.KaisituKikaku[0].kaisituName.isEmpty() || !d.KaisituKikaku[1].kaisituName.isEmpty();
    for (const auto &k : d.TenkaZairyouKikaku)
        additiveOrModifier = additiveOrModifier || !k.ZairyoName.isEmpty();
    return additiveOrModifier ? QStringLiteral("SaisyuGenbaKetaListShinzaiTenkazai")
                              : QStringLiteral("SaisyuGenbaKetaListShinzai");
}

std::array<int, 8> TFinalDigits::ReadPerKind(const TIPData &d)
{
    std::array<int, 8> digits{2, 2, 2, 2, 2, 2, 2, 2};
    const QString name = PerKindSettingName(d);
    const QString text = ReadSettingString(name);
    if (text.isEmpty())
        return digits;
    const QStringList parts = text.split(QLatin1Char('\t'));
    // Fewer than eight tab-separated parts, or a part that is no integer, ends in the error below.
    // An integer outside 0..3 is accepted as 3, and parts after the eighth are ignored. A setting
    // that is empty altogether gives two decimals everywhere.
    bool ok = parts.size() >= 8;
    for (int i = 0; ok && i < 8; ++i) {
        digits[size_t(i)] = normalised(parts[i].trimmed().toInt(&ok));
    }
    if (!ok)
        throw platform::CommandError(QStringLiteral("最終現場配合表の桁設定（%1）が正しくありません。\n"
                                                    "「各桁設定」で桁数を設定し直してください。")
                                         .arg(name));
    return digits;
}

bool TFinalDigits::PerKindInForce()
{
    // The comparison is exact: "true" or "1" leaves the per-kind decimals off.
    return ReadSettingString(QStringLiteral("SaisyuGenbaKetaFlg")) == QStringLiteral("True");
}

QString TFinalDigits::KeiryoSettingName(const TIPData &d)
{
    return UsesRecycledAggregate(d) ? QStringLiteral("Saisyu_keiryoketa_R") : QStringLiteral("Saisyu_keiryoketa");
}

QString TFinalDigits::KirokuSettingName(const TIPData &d)
{
    return UsesRecycledAggregate(d) ? QStringLiteral("Saisyu_kirokuketa_R") : QStringLiteral("Saisyu_kirokuketa");
}

// --- the table --------------------------------------------------------------------------------------------------

TSaisyuGenbaHaigoHyo::TSaisyuGenbaHaigoHyo(const TIPData &d, const std::array<int, 19> &order,
                                           std::vector<THaigoHyoLine> &rows, THaigoHyoLine &total,
                                           const TFinalDigits &digits)
    : d_(d), order_(order), rows_(rows), total_(total), digits_(digits), materials_(HaigoHyoMaterials(d))
{
    digits_.Keiryo = normalised(digits_.Keiryo);
    digits_.Kiroku = normalised(digits_.Kiroku);
    for (int &k : digits_.PerKind)
        k = normalised(k);
    // The pointers lead into materials_, which must therefore stay unchanged while they are in
    // use. GridRPoint finds the first row of a name and the first material to claim a row keeps
    // it; a row no material claims stays null and is passed over by the mass calculations.
    kindOf_.assign(rows_.size(), nullptr);
    for (const THaigoMaterial &m : materials_) {
        const int r = GridRPoint(m.Name);
        if (r >= 0 && !kindOf_[size_t(r)])
            kindOf_[size_t(r)] = &m;
    }
}

int TSaisyuGenbaHaigoHyo::GridRPoint(const QString &name) const
{
    if (name.isEmpty())
        return -1;
    for (size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].Name == name)
            return int(r);
    return -1;
}

QString TSaisyuGenbaHaigoHyo::GetGokei(int col) const
{
    // col counts from 1, so column 4 is V[3]. The sum is taken over the cell texts of all rows,
    // including those without a material.
    double sum = 0;
    for (const THaigoHyoLine &row : rows_)
        sum += num(row.V[size_t(std::clamp(col, 1, 5) - 1)]);
    return fmt2(sum);
}

int TSaisyuGenbaHaigoHyo::positionOf(int row) const
{
    // A row beyond the order list gets position 0. The filler loop in RecordedMasses includes that
    // position, while the binder loop and the joint aggregate loop start at 1 and pass it over.
    return row >= 0 && row < int(order_.size()) ? order_[size_t(row)] : 0;
}

// Reads the weighed mass back from its cell, so the readings add up the figures as shown, already
// cut to the weighing decimals.
double TSaisyuGenbaHaigoHyo::value(int row) const { return num(rows_[size_t(row)].V[3]); }

void TSaisyuGenbaHaigoHyo::setRecorded(int row, int d, double v) { rows_[size_t(row)].V[4] = fmtD(d, v); }

int TSaisyuGenbaHaigoHyo::digitsOf(THaigoKind kind, bool perKind) const
{
    // Stone dust and pigment share one entry of the per-kind list; the eighth entry belongs to the
    // total line and is used in RecordedMasses.
    if (perKind) {
        switch (kind) {
        case THaigoKind::Bin: return digits_.PerKind[0];
        case THaigoKind::Recycled: return digits_.PerKind[1];
        case THaigoKind::StoneDust:
        case THaigoKind::Pigment: return digits_.PerKind[2];
        case THaigoKind::Asphalt: return digits_.PerKind[3];
        case THaigoKind::Modifier: return digits_.PerKind[4];
        case THaigoKind::Agent: return digits_.PerKind[5];
        case THaigoKind::Additive: return digits_.PerKind[6];
        }
    }
    if (kind == THaigoKind::Bin || kind == THaigoKind::Recycled || digits_.AllMaterials)
        return digits_.Kiroku;
    return 2;
}

void TSaisyuGenbaHaigoHyo::WeighingMasses()
{
    const int k = digits_.Keiryo;
    const TIGenbaHaigoHyo &site = d_.IGenbaHaigoHyo[0];
    for (size_t r = 0; r < rows_.size(); ++r) {
        const THaigoMaterial *m = kindOf_[r];
        if (!m)
            continue;
        const bool aggregate = m->Kind == THaigoKind::Bin || m->Kind == THaigoKind::Recycled;
        // A row skipped here keeps whatever V[3] already held, and it still counts in the total.
        if (!aggregate && !digits_.AllMaterials)
            continue;
        // Stays 0 when the site record does not list the material, which blanks the cell just as a
        // mass of zero does.
        double v = 0;
        for (const auto &siteRow : site.IRow)
            if (siteRow.IName.str() == m->Name) {
                v = num(siteRow.IKeijuryo.str());
                break;
            }
        rows_[r].V[3] = v > 0 ? fmtD(k, v) : QString();
    }
    total_.V[3] = digits_.AllMaterials ? fmtD(k, RoundKeta(k, num(GetGokei(4)))) : GetGokei(4);
    // Comes after the total, because RecordedMasses may copy total V[3] into V[4].
    RecordedMasses(false);
}

void TSaisyuGenbaHaigoHyo::RecordedMasses(bool perKind)
{
    const TIGenbaHaigoHyo &site = d_.IGenbaHaigoHyo[0];
    const auto rowsOf = [&](std::initializer_list<THaigoKind> kinds) {
        std::vector<int> out;
        for (size_t r = 0; r < rows_.size(); ++r)
            if (kindOf_[r] && std::find(kinds.begin(), kinds.end(), kindOf_[r]->Kind) != kinds.end())
                out.push_back(int(r));
        return out;
    };
    const auto kind = [&](int r) { return kindOf_[size_t(r)]->Kind; };
    // Records a row's own mass without accumulating; a row with no mass loses any earlier reading.
    const auto own = [&](int r, int d) {
        const double v = value(r);
        if (v > 0)
            setRecorded(r, d, v);
        else
            rows_[size_t(r)].V[4].clear();
    };

    // Filler scale.
    const int dDust = digitsOf(THaigoKind::StoneDust, perKind);
    const std::vector<int> filler = rowsOf({THaigoKind::StoneDust, THaigoKind::Additive});
    double running = 0;
    // With IRuikeiIsiko 0 the stone dusts accumulate in order of position: 40 and then 25.5 record
    // 40 and 65.5. Additives never enter this sum. The sum itself is not rounded, only the reading
    // is.
    for (int pos = 0; pos <= 15; ++pos)
        for (int r : filler) {
            if (positionOf(r) != pos)
                continue;
            if (kind(r) == THaigoKind::StoneDust) {
                if (site.IRuikeiIsiko == 0) {
                    const double v = value(r);
                    if (v > 0) {
                        running += v;
                        setRecorded(r, dDust, running);
                    } else {
                        rows_[size_t(r)].V[4].clear();
                    }
                } else {
                    own(r, dDust);
                }
            } else if (site.IRuikeiIsiko == 1) {
                // The site mix table's own recorded mass is not touched here.
                own(r, 2);
            }
        }
    for (int r : rowsOf({THaigoKind::Pigment}))
        own(r, dDust);

    // Binder scale.
    const std::vector<int> binders = rowsOf({THaigoKind::Asphalt, THaigoKind::Modifier, THaigoKind::Agent});
    // With IRuikeiAs 0, asphalt, modifier and agent share one running sum: 50 at position 1 and 2
    // at position 2 record 50 and 52. Any other value records each mass by itself.
    if (site.IRuikeiAs == 0) {
        running = 0;
        for (int pos = 1; pos <= 10; ++pos)
            for (int r : binders) {
                if (positionOf(r) != pos)
                    continue;
                const double v = value(r);
                if (v > 0) {
                    running += v;
                    setRecorded(r, digitsOf(kind(r), perKind), running);
                } else {
                    rows_[size_t(r)].V[4].clear();
                }
            }
    } else {
        for (int r : binders)
            own(r, digitsOf(THaigoKind::Asphalt, perKind));
    }

    // Aggregate scale, each running sum rounded to the row's decimals.
    const std::vector<int> recycled = rowsOf({THaigoKind::Recycled});
    // Cleared beforehand because the loops below skip rows without a mass and would leave their
    // old readings standing.
    for (int r : rowsOf({THaigoKind::Bin, THaigoKind::Recycled}))
        if (!(value(r) > 0))
            rows_[size_t(r)].V[4].clear();
    // Glass rows accumulate in a sum of their own, so their mass never raises the readings of the
    // other aggregates.
    double sum = 0, glass = 0;
    const auto isGlass = [&](int r) { return IsGlassRow(rows_[size_t(r)].Name); };
    // Bins and recycled aggregate share one sum here, and the rounded value is carried forward.
    // With 0 decimals, 100.4 and 200.4 record 100 and 300, whereas the bins in the other branch
    // would record 100 and 301.
    if (site.IRuikeiSaiseiNomi == 1) {
        const std::vector<int> aggregate = rowsOf({THaigoKind::Bin, THaigoKind::Recycled});
        for (int pos = 1; pos <= 8; ++pos)
            for (int r : aggregate) {
                if (positionOf(r) != pos || !(value(r) > 0))
                    continue;
                const int d = digitsOf(kind(r), perKind);
                double &s = isGlass(r) ? glass : sum;
                s = RoundKeta(d, s + value(r));
                setRecorded(r, d, s);
            }
    } else {
        // The bins in slot order, put in order of their weighing positions by a selection sort that swaps: bins
        // sharing a position may change places, and their cumulative readings are the ones the plant's weighing
        // sheet has always printed, so the same sort is kept (a stable sort prints other readings).
        std::vector<int> bins;
        // The pointer comparison admits only the material that claimed the row, so two slots of
        // the same name do not add its mass twice.
        for (const THaigoMaterial &m : materials_)
            if (const int r = GridRPoint(m.Name); m.Kind == THaigoKind::Bin && r >= 0 && kindOf_[size_t(r)] == &m)
                bins.push_back(r);
        // Bins A, B, C with positions 2, 2, 1 and masses 100, 200, 50 come out as C, B, A, because
        // C trades places with A. They record 50, 250 and 350; a stable sort would give A 150 and
        // B 350.
        for (size_t i = 0; i < bins.size(); ++i) {
            size_t least = i;
            for (size_t j = i + 1; j < bins.size(); ++j)
                if (positionOf(bins[j]) < positionOf(bins[least]))
                    least = j;
            std::swap(bins[i], bins[least]);
        }
        for (int r : bins) {
            if (!(value(r) > 0))
                continue;
            const int d = digitsOf(THaigoKind::Bin, perKind);
            double &s = isGlass(r) ? glass : sum;
            s += value(r);
            // Only the reading is rounded; the sum keeps its full value for the next bin.
            setRecorded(r, d, RoundKeta(d, s));
        }
        // Recycled aggregate starts again from zero and accumulates in table row order, without
        // regard to weighing positions.
        const int d = digitsOf(THaigoKind::Recycled, perKind);
        double s = 0;
        for (int r : recycled) {
            s = RoundKeta(d, s + value(r));
            if (value(r) > 0)
                setRecorded(r, d, s);
        }
    }

    // Second pass over the other kinds, and the total.
    if (!perKind && !digits_.AllMaterials) {
        // Without per-kind decimals or the all-materials setting, the recorded total is simply the
        // weighed total and the readings above stand as they are.
        total_.V[4] = total_.V[3];
        return;
    }
    for (int r : rowsOf({THaigoKind::Additive}))
        own(r, digitsOf(THaigoKind::Additive, perKind));
    if (site.IRuikeiIsiko == 1)
        for (int r : rowsOf({THaigoKind::Pigment, THaigoKind::StoneDust}))
            own(r, digitsOf(kind(r), perKind));
    // Replaces the readings of the first pass, which used the asphalt decimals for every binder,
    // with ones in each kind's own decimals.
    if (site.IRuikeiAs == 1)
        for (int r : binders)
            own(r, digitsOf(kind(r), perKind));
    const int dTotal = perKind ? digits_.PerKind[7] : digits_.Kiroku;
    // Added up from the weighed masses in column 4, since column 5 holds running sums and adding
    // those would count masses repeatedly.
    total_.V[4] = fmtD(dTotal, RoundKeta(dTotal, num(GetGokei(4))));
}

// Brings the totals and readings up to date from the masses now in the rows. WeighingMasses is not
// called, as it would overwrite them with those of the site record. Columns outside 2..4 are
// ignored.
void TSaisyuGenbaHaigoHyo::TotalEntered(int col, bool perKind)
{
    if (col < 2 || col > 4)
        return;
    total_.V[size_t(col - 1)] = GetGokei(col);
    if (col == 4) {
        if (digits_.AllMaterials)
            total_.V[3] = fmtD(digits_.Keiryo, RoundKeta(digits_.Keiryo, num(GetGokei(4))));
        total_.V[4] = total_.V[3];
    }
    // Runs for columns 2 and 3 as well, and sets the recorded total again in either mode.
    RecordedMasses(perKind);
}

} // namespace sitemix
