#include "calc/mix/AtsuKeisan.h"

#include <cmath>
#include <numbers>

#include "calc/mix/TAtsuRtsuShiken.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"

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

// The mean of the readings of columns first..last of one row that are above 0; empty when none is.
void rowMean(TAtsuSheet &s, int first, int last, int target, int row)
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
        s.setCell(target, row, QString());
    else
        put(s, target, row, 2, sum / count);
}

// The mean of the filled cells of columns first..last over a condition's five specimens into its averages row;
// left as it is when none is filled.
void conditionMean(TAtsuSheet &s, int condition, int first, int last, int target, int decimals)
{
    double sum = 0;
    int count = 0;
    const int top = FirstSpecimenRow(condition);
    for (int r = top; r < top + TAtsuback::Specimens; ++r)
        for (int c = first; c <= last; ++c)
            if (filled(s, c, r)) {
                sum += value(s, c, r);
                ++count;
            }
    if (count > 0)
        put(s, target, AverageRow(condition), decimals, sum / count);
}

} // namespace

void Keisan(TAtsuSheet &s, int c, int r, int conditions)
{
    const int volume = ItemCol(TAtsuback::Yoseki), density = ItemCol(TAtsuback::Mitsudo);
    const int thickness = ItemCol(TAtsuback::AtsusaHeikin), diameter = ItemCol(TAtsuback::ChokeiHeikin);
    const int load = ItemCol(TAtsuback::SaidaiKaju), strength = ItemCol(TAtsuback::Kyodo);
    const int displacement = ItemCol(TAtsuback::Heniryo), coefficient = ItemCol(TAtsuback::Keisu);
    const int air = ItemCol(TAtsuback::KuchuJuryo), water = ItemCol(TAtsuback::SuichuJuryo);
    const int surfaceDry = ItemCol(TAtsuback::HyokanJuryo);

    // ④ = ③ − ②, ⑤ = ① / ④ (from the volume as written).
    if (c >= air && c <= density && !IsAverageRow(r)) {
        if (filled(s, surfaceDry, r) && filled(s, water, r)) {
            put(s, volume, r, 1, value(s, surfaceDry, r) - value(s, water, r));
            if (filled(s, air, r))
                put(s, density, r, 3, value(s, air, r) / value(s, volume, r));
            else
                s.setCell(density, r, QString());
        } else {
            s.setCell(volume, r, QString());
        }
    }
    if (c >= ItemCol(TAtsuback::Atsusa1) && c <= thickness)
        rowMean(s, ItemCol(TAtsuback::Atsusa1), ItemCol(TAtsuback::Atsusa4), thickness, r);
    if (c >= ItemCol(TAtsuback::Chokei1) && c <= diameter)
        rowMean(s, ItemCol(TAtsuback::Chokei1), ItemCol(TAtsuback::Chokei2), diameter, r);
    // Strength 2P / (π·t·d) with t and d converted from cm to mm: N gives MPa; coefficient = strength / displacement.
    if (c >= load && c <= coefficient && !IsAverageRow(r)) {
        if (filled(s, thickness, r) && filled(s, load, r))
            put(s, strength, r, 2,
                2 * value(s, load, r) / (std::numbers::pi * 10 * value(s, thickness, r) * 10 * value(s, diameter, r)));
        else
            s.setCell(strength, r, QString());
        if (filled(s, displacement, r) && filled(s, strength, r))
            put(s, coefficient, r, 2, value(s, strength, r) / value(s, displacement, r));
        else
            s.setCell(coefficient, r, QString());
    }

    for (int i = 1; i <= conditions; ++i) {
        conditionMean(s, i, density, density, density, 3);
        conditionMean(s, i, ItemCol(TAtsuback::Atsusa1), ItemCol(TAtsuback::Atsusa4), thickness, 2);
        conditionMean(s, i, ItemCol(TAtsuback::Chokei1), ItemCol(TAtsuback::Chokei2), diameter, 2);
        conditionMean(s, i, coefficient, coefficient, coefficient, 2);
    }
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
