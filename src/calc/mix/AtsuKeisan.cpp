#include "calc/mix/AtsuKeisan.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "calc/mix/TAtsuRtsuShiken.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/VolumetricRules.h"
#include "platform/DelphiFormat.h"
#include "platform/NumberInput.h"

QString TAtsuCells::cell(int col, int row) const
{
    const auto it = cells_.find({col, row});
    return it == cells_.end() ? QString() : it->second;
}

void TAtsuCells::setCell(int col, int row, const QString &text) { cells_[{col, row}] = text; }

namespace AtsuKeisan {

namespace {

bool filled(const TAtsuSheet &s, int col, int row) { return !platform::Trim(s.cell(col, row)).isEmpty(); }
double value(const TAtsuSheet &s, int col, int row) { return StrToFloatOrZero(s.cell(col, row)); }

// value rounded and written with `decimals` decimals; a division by zero leaves the cell empty.
void put(TAtsuSheet &s, int col, int row, int decimals, double v)
{
    s.setCell(col, row, std::isfinite(v) ? platform::FormatFloat(GetKetaFormat(decimals), RoundKeta(decimals, v))
                                         : QString());
}

// The mean of the readings of columns first..last of one row, divided by those above 0; none when none is.
std::optional<double> meanAbove0(const TAtsuSheet &s, int first, int last, int row)
{
    double sum = 0;
    int count = 0;
    for (int c = first; c <= last; ++c) {
        const double v = value(s, c, row);
        sum += v;
        if (v > 0)
            ++count;
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

// The mean of the readings of columns first..last of one row that are above 0; empty when none is.
void rowMean(TAtsuSheet &s, int first, int last, int target, int row)
{
    if (const std::optional<double> mean = meanAbove0(s, first, last, row))
        put(s, target, row, 2, *mean);
    else
        s.setCell(target, row, QString());
}

// How a message names the specimen on row r: its condition and its number.
QString specimenName(int r)
{
    const int condition = (r - FirstSpecimenRow(1)) / 6 + 1;
    return QStringLiteral("条件%1 No.%2").arg(condition).arg(r - FirstSpecimenRow(condition) + 1);
}

QString gText(const TAtsuSheet &s, int col, int row) { return platform::Trim(s.cell(col, row)); }

// A density no mix can have: 0 or less, or beyond the program's bound.
QString densityWhy(const QString &who, double density, const QString &entries)
{
    if (density <= 0)
        return VolumetricRules::Computed(VolumetricRules::Figure::Density, who + QStringLiteral("の密度"), density,
                                         QStringLiteral("g/cm3"), entries);
    return VolumetricRules::SpecimenDensity(who, density, 0, entries);
}

const int kAir = ItemCol(TAtsuback::KuchuJuryo), kWater = ItemCol(TAtsuback::SuichuJuryo),
          kSurfaceDry = ItemCol(TAtsuback::HyokanJuryo), kVolume = ItemCol(TAtsuback::Yoseki),
          kDensity = ItemCol(TAtsuback::Mitsudo), kThickness1 = ItemCol(TAtsuback::Atsusa1),
          kThickness4 = ItemCol(TAtsuback::Atsusa4), kDiameter1 = ItemCol(TAtsuback::Chokei1),
          kDiameter2 = ItemCol(TAtsuback::Chokei2);

// Why the masses of row r give no volume: ① with ② and ③ as the Marshall test takes them, and a volume ③ − ② above
// 0 as it is written (one decimal). Empty while ③ or ② is missing.
QString massesWhy(const TAtsuSheet &s, int r)
{
    if (!filled(s, kSurfaceDry, r) || !filled(s, kWater, r))
        return {};
    const QString who = specimenName(r);
    if (filled(s, kAir, r))
        if (const QString why =
                VolumetricRules::SpecimenMasses(who, gText(s, kAir, r), gText(s, kWater, r), gText(s, kSurfaceDry, r));
            !why.isEmpty())
            return why;
    return VolumetricRules::Computed(VolumetricRules::Figure::Positive, who + QStringLiteral("の容積④"),
                                     RoundKeta(1, value(s, kSurfaceDry, r) - value(s, kWater, r)), QStringLiteral("cm3"),
                                     QStringLiteral("③ %1 g、② %2 g").arg(gText(s, kSurfaceDry, r), gText(s, kWater, r)));
}

// The entries a density of row r comes from, as a message names them.
QString massEntries(const TAtsuSheet &s, int r)
{
    if (!filled(s, kAir, r))
        return QStringLiteral("入力された値");
    return QStringLiteral("① %1 g、② %2 g、③ %3 g").arg(gText(s, kAir, r), gText(s, kWater, r), gText(s, kSurfaceDry, r));
}

// Why the density the sizes of row r give its mass in air (① over π/4 × d² × t, in cm) cannot be; empty while the
// mass or a size is missing.
QString sizesWhy(const TAtsuSheet &s, int r)
{
    const double t = meanAbove0(s, kThickness1, kThickness4, r).value_or(0);
    const double d = meanAbove0(s, kDiameter1, kDiameter2, r).value_or(0);
    // The density the sizes give is an estimate (a specimen's faces are not smooth): it is held only to the
    // program's bound, where the density from the masses is held to a mix's.
    if (filled(s, kAir, r) && t > 0 && d > 0) {
        const double density = RoundKeta(3, value(s, kAir, r) / (std::numbers::pi / 4 * d * d * t));
        const QString who = specimenName(r);
        const QString entries = QStringLiteral("空中質量 %1 g、平均厚 %2 cm、直径 %3 cm")
                                    .arg(gText(s, kAir, r), platform::FormatFloat(QStringLiteral("0.00"), RoundKeta(2, t)),
                                         platform::FormatFloat(QStringLiteral("0.00"), RoundKeta(2, d)));
        if (const QString why = density > platform::kDensity.max
                                    ? VolumetricRules::SpecimenDensity(who, density, 0, entries)
                                    : VolumetricRules::Computed(VolumetricRules::Figure::Density,
                                                                who + QStringLiteral("の密度"), density,
                                                                QStringLiteral("g/cm3"), entries);
            !why.isEmpty())
            return why;
    }
    // Each reading is a size of a specimen made in a mould, judged itself: the strength divides by them whether
    // or not a mass in air gives them a density.
    for (int c = kThickness1; c <= kDiameter2; ++c) {
        if (c > kThickness4 && c < kDiameter1)
            continue; // the mean thickness between the readings
        if (!filled(s, c, r) || value(s, c, r) == 0)
            continue; // a reading of 0 is none, as in the means
        const QString name = c <= kThickness4 ? QStringLiteral("の厚さ%1").arg(c - kThickness1 + 1)
                                              : QStringLiteral("の直径%1").arg(c - kDiameter1 + 1);
        if (const QString why = VolumetricRules::SpecimenSize(specimenName(r) + name, value(s, c, r)); !why.isEmpty())
            return why;
    }
    return {};
}

// The mean of the filled cells of columns first..last over a condition's five specimens into its averages row;
// left as it is when none is filled. A specimen that `skip` names stays out.
template <class Skip>
void conditionMean(TAtsuSheet &s, int condition, int first, int last, int target, int decimals, const Skip &skip)
{
    double sum = 0;
    int count = 0;
    const int top = FirstSpecimenRow(condition);
    for (int r = top; r < top + TAtsuback::Specimens; ++r) {
        if (skip(r))
            continue;
        for (int c = first; c <= last; ++c)
            if (filled(s, c, r)) {
                sum += value(s, c, r);
                ++count;
            }
    }
    if (count > 0)
        put(s, target, AverageRow(condition), decimals, sum / count);
}

} // namespace

QString SpecimenImpossible(const TAtsuSheet &s, int r)
{
    if (const QString why = massesWhy(s, r); !why.isEmpty())
        return why;
    if (filled(s, kDensity, r))
        if (const QString why = densityWhy(specimenName(r), value(s, kDensity, r), massEntries(s, r)); !why.isEmpty())
            return why;
    return sizesWhy(s, r);
}

QStringList Impossible(const TAtsuSheet &s, int conditions)
{
    QStringList lines;
    for (int i = 1; i <= conditions && i <= TAtsuback::Conditions; ++i) {
        for (int r = FirstSpecimenRow(i); r < FirstSpecimenRow(i) + TAtsuback::Specimens; ++r)
            if (const QString why = SpecimenImpossible(s, r); !why.isEmpty())
                lines << why;
        if (filled(s, kDensity, AverageRow(i)))
            if (const QString why = densityWhy(QStringLiteral("条件%1 平均").arg(i), value(s, kDensity, AverageRow(i)),
                                               QStringLiteral("平均の欄"));
                !why.isEmpty())
                lines << why;
    }
    return lines;
}

QString Keisan(TAtsuSheet &s, int c, int r, int conditions)
{
    const int thickness = ItemCol(TAtsuback::AtsusaHeikin), diameter = ItemCol(TAtsuback::ChokeiHeikin);
    const int load = ItemCol(TAtsuback::SaidaiKaju), strength = ItemCol(TAtsuback::Kyodo);
    const int displacement = ItemCol(TAtsuback::Heniryo), coefficient = ItemCol(TAtsuback::Keisu);
    QString why;

    // ④ = ③ − ②, ⑤ = ① / ④ (from the volume as written). Masses no specimen can have give neither.
    if (c >= kAir && c <= kDensity && !IsAverageRow(r)) {
        why = massesWhy(s, r);
        if (!why.isEmpty()) {
            s.setCell(kVolume, r, QString());
            s.setCell(kDensity, r, QString());
        } else if (filled(s, kSurfaceDry, r) && filled(s, kWater, r)) {
            put(s, kVolume, r, 1, value(s, kSurfaceDry, r) - value(s, kWater, r));
            if (filled(s, kAir, r))
                put(s, kDensity, r, 3, value(s, kAir, r) / value(s, kVolume, r));
            else
                s.setCell(kDensity, r, QString());
            if (filled(s, kDensity, r)) {
                why = densityWhy(specimenName(r), value(s, kDensity, r), massEntries(s, r));
                if (!why.isEmpty()) {
                    s.setCell(kVolume, r, QString());
                    s.setCell(kDensity, r, QString());
                }
            }
        } else {
            s.setCell(kVolume, r, QString());
        }
    }
    if (c >= kThickness1 && c <= thickness)
        rowMean(s, kThickness1, kThickness4, thickness, r);
    if (c >= kDiameter1 && c <= diameter)
        rowMean(s, kDiameter1, kDiameter2, diameter, r);
    // Sizes that give the specimen a density no mix has give no strength.
    const QString sizes = IsAverageRow(r) ? QString() : sizesWhy(s, r);
    if (c >= kThickness1 && c <= coefficient && why.isEmpty())
        why = sizes;
    // Strength 2P / (π·t·d) with t and d converted from cm to mm: N gives MPa; coefficient = strength / displacement.
    if (c >= load && c <= coefficient && !IsAverageRow(r)) {
        if (sizes.isEmpty() && filled(s, thickness, r) && filled(s, load, r))
            put(s, strength, r, 2,
                2 * value(s, load, r) / (std::numbers::pi * 10 * value(s, thickness, r) * 10 * value(s, diameter, r)));
        else
            s.setCell(strength, r, QString());
        if (filled(s, displacement, r) && filled(s, strength, r))
            put(s, coefficient, r, 2, value(s, strength, r) / value(s, displacement, r));
        else
            s.setCell(coefficient, r, QString());
    }

    // The averages of each condition over the figures that can be: the readings of a specimen whose sizes cannot
    // be stay out of the mean thickness and diameter.
    const auto none = [](int) { return false; };
    const auto badSizes = [&s](int row) { return !sizesWhy(s, row).isEmpty(); };
    for (int i = 1; i <= conditions; ++i) {
        conditionMean(s, i, kDensity, kDensity, kDensity, 3, none);
        conditionMean(s, i, kThickness1, kThickness4, thickness, 2, badSizes);
        conditionMean(s, i, kDiameter1, kDiameter2, diameter, 2, badSizes);
        conditionMean(s, i, coefficient, coefficient, coefficient, 2, none);
    }
    return why;
}

void NextCell(int col, int row, int conditions, int &nextCol, int &nextRow)
{
    if (col < LastCol) {
        nextCol = col + 1;
        nextRow = row;
        return;
    }
    nextCol = FirstValueCol;
    nextRow = row + 1;
    if (IsAverageRow(nextRow))
        ++nextRow;
    if (nextRow > 6 * conditions)
        nextRow = FirstSpecimenRow(1);
}

void SheetToRecord(const TAtsuSheet &s, int conditions, TAtsuback &rec)
{
    for (int i = 1; i <= conditions && i <= TAtsuback::Conditions; ++i) {
        const int top = FirstSpecimenRow(i), avg = AverageRow(i);
        rec.Jyouken[i - 1] = s.cell(ConditionCol, top);
        rec.HMrs[i - 1] = s.cell(ItemCol(TAtsuback::Mitsudo), avg);
        rec.HAtsusa[i - 1] = s.cell(ItemCol(TAtsuback::AtsusaHeikin), avg);
        rec.HChokei[i - 1] = s.cell(ItemCol(TAtsuback::ChokeiHeikin), avg);
        rec.HKeisu[i - 1] = s.cell(ItemCol(TAtsuback::Keisu), avg);
        for (int item = 0; item < TAtsuback::ItemCount; ++item)
            for (int k = 0; k < TAtsuback::Specimens; ++k)
                rec.Data[i - 1][item][k] = s.cell(ItemCol(item), top + k);
    }
}

QStringList Impossible(const TAtsuback &rec)
{
    TAtsuCells sheet;
    RecordToSheet(rec, sheet);
    return Impossible(sheet, AtsuConditionCount(rec));
}

void RecordToSheet(const TAtsuback &rec, TAtsuSheet &s)
{
    for (int i = 1; i <= AtsuConditionCount(rec); ++i) {
        const int top = FirstSpecimenRow(i), avg = AverageRow(i);
        s.setCell(ConditionCol, top, rec.Jyouken[i - 1]);
        s.setCell(ItemCol(TAtsuback::Mitsudo), avg, rec.HMrs[i - 1]);
        s.setCell(ItemCol(TAtsuback::AtsusaHeikin), avg, rec.HAtsusa[i - 1]);
        s.setCell(ItemCol(TAtsuback::ChokeiHeikin), avg, rec.HChokei[i - 1]);
        s.setCell(ItemCol(TAtsuback::Keisu), avg, rec.HKeisu[i - 1]);
        for (int item = 0; item < TAtsuback::ItemCount; ++item)
            for (int k = 0; k < TAtsuback::Specimens; ++k)
                s.setCell(ItemCol(item), top + k, rec.Data[i - 1][item][k]);
    }
}

} // namespace AtsuKeisan
