/*
 * Holds the density and absorption test sheet as a grid of texts and calculates its results for
 * three layouts: coarse aggregate and two fine methods. Column 0 holds the item, column 1 the
 * formula, and columns 2 and 3 the two measurements; averages stand in column 3. A layout is set
 * first, then entries come from typing or FromRecord, and Keisan works down the rows, reading the
 * cells it has just written. Figures that cannot be are noted in bad_ and refused_, so that
 * results depending on them are emptied as well. Impossible and Implausible report on the figures,
 * and ToRecord stores the cells.
 */
#include "labtests/MitudoKyusuiGrid.h"

#include <cmath>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "core/VolumetricRules.h"
#include "platform/DelphiFormat.h"
#include "platform/NumberInput.h"

namespace {

using TRowKind = TMitudoKyusuiGrid::TRowKind;

// Describes one row of a layout; entry i of a table is grid row i + 1. The calculations address
// rows by fixed numbers, and the stored record and MitudoHeikinRow use the same order, so
// inserting or moving a row means changing all of them.
struct TRowDef {
    const char *item; // nullptr: an average row
    // Number of tab characters put between the item and its unit in column 0.
    int tabs;
    const char *unit;
    const char *formula;
    TRowKind kind;
    // What a typed value takes: no value of the test is below zero (a container or basket may be tared to 0, the
    // water is 0 to 30 ℃); a sample's mass is more than zero.
    platform::NumberSign sign = platform::NumberSign::NonNegative;
};

constexpr auto kSampleMass = platform::NumberSign::Positive;

// The missing item makes layout() show 平均値 and makes itemName return an empty text. An average
// belongs to the row directly above it.
constexpr TRowDef kAverage{nullptr, 0, "", "", TRowKind::Average};

// Rows 1 … of each layout.
constexpr TRowDef kSokotuzai[] = {
    {"① 表乾試料+容器質量", 1, "(ｇ)", "", TRowKind::Entry, kSampleMass},
    {"② 容器質量", 2, "(ｇ)", "", TRowKind::Entry},
    {"③ 表乾試料の質量", 2, "(ｇ)", "①－②", TRowKind::Computed},
    {"④ (かご+試料)の水中質量", 1, "(ｇ)", "", TRowKind::Entry, kSampleMass},
    {"⑤ かごの水中質量", 2, "(ｇ)", "", TRowKind::Entry},
    {"⑥ 水の温度", 2, "(℃)", "", TRowKind::Entry},
    {"⑦ ⑥における水の密度", 1, "(ｇ/cm3)", "", TRowKind::Table},
    {"⑧ 試料の水中質量", 2, "(ｇ)", "④－⑤", TRowKind::Computed},
    {"⑨ 表乾密度", 2, "(ｇ/cm3)", "③/(③－⑧)×⑦", TRowKind::Computed},
    kAverage,
    {"⑩ 乾燥後の試料質量", 1, "(ｇ)", "", TRowKind::Entry, kSampleMass},
    {"⑪ かさ密度", 2, "(ｇ/cm3)", "⑩/(③－⑧)×⑦", TRowKind::Computed},
    kAverage,
    {"⑫ 見掛密度", 2, "(ｇ/cm3)", "⑩/(⑩－⑧)×⑦", TRowKind::Computed},
    kAverage,
    {"⑬ 吸水率", 2, "(％)", "(③－⑩)/⑩×100", TRowKind::Computed},
    kAverage,
};

// Unlike the coarse layout, ⑤ is the water added to the flask, and the sample's volume is the
// flask volume A less that water.
constexpr TRowDef kSaikotuzai[] = {
    {"① (フラスコ+試料)質量", 1, "(ｇ)", "", TRowKind::Entry, kSampleMass},
    {"② フラスコ質量", 2, "(ｇ)", "", TRowKind::Entry},
    {"③ 試料の表乾質量", 2, "(ｇ)", "①－②", TRowKind::Computed},
    {"④ (ﾌﾗｽｺ+試料+水)の質量", 1, "(ｇ)", "", TRowKind::Entry, kSampleMass},
    {"⑤ 加えた水の質量", 2, "(ｇ)", "④－①", TRowKind::Computed},
    {"⑥ 水の温度", 2, "(℃)", "", TRowKind::Entry},
    {"⑦ ⑥における水の密度", 1, "(ｇ/cm3)", "", TRowKind::Table},
    {"⑧ 表乾密度", 2, "(ｇ/cm3)", "③/(A－⑤/⑦)", TRowKind::Computed},
    kAverage,
    {"⑨ 乾燥後の試料質量", 1, "(ｇ)", "", TRowKind::Entry, kSampleMass},
    {"⑩ かさ密度", 2, "(ｇ/cm3)", "⑨/(A－⑤/⑦)", TRowKind::Computed},
    kAverage,
    {"⑪ 含水量", 2, "(ｇ)", "③－⑨", TRowKind::Computed},
    {"⑫ 見掛密度", 2, "(ｇ/cm3)", "⑨/(A－⑤/⑦－⑪)", TRowKind::Computed},
    kAverage,
    {"⑬ 吸水率", 2, "(％)", "⑪/⑨×100", TRowKind::Computed},
    kAverage,
};

// Has one row more than the other two, because ⑨ is a saturated mass entered separately for the
// water content ⑫. From grid row 10 on, its row numbers therefore differ from those of the first
// fine method.
constexpr TRowDef kSaikotuzai2[] = {
    {"① (フラスコ+試料)質量", 1, "(ｇ)", "", TRowKind::Entry, kSampleMass},
    {"② フラスコ質量", 2, "(ｇ)", "", TRowKind::Entry},
    {"③ 試料の表乾質量", 2, "(ｇ)", "①－②", TRowKind::Computed},
    {"④ (ﾌﾗｽｺ+試料+水)の質量", 1, "(ｇ)", "", TRowKind::Entry, kSampleMass},
    {"⑤ 加えた水の質量", 2, "(ｇ)", "④－①", TRowKind::Computed},
    {"⑥ 水の温度", 2, "(℃)", "", TRowKind::Entry},
    {"⑦ ⑥における水の密度", 1, "(ｇ/cm3)", "", TRowKind::Table},
    {"⑧ 表乾密度", 2, "(ｇ/cm3)", "③/(A－⑤)×⑦", TRowKind::Computed},
    kAverage,
    {"⑨ 試料の表乾質量", 2, "(ｇ)", "", TRowKind::Entry, kSampleMass},
    {"⑩ 乾燥後の試料質量", 1, "(ｇ)", "", TRowKind::Entry, kSampleMass},
    {"⑪ かさ密度", 2, "(ｇ/cm3)", "⑩/(A－⑤)×⑦", TRowKind::Computed},
    kAverage,
    {"⑫ 含水量", 2, "(ｇ)", "⑨－⑩", TRowKind::Computed},
    {"⑬ 見掛密度", 2, "(ｇ/cm3)", "⑩/(A－⑤－⑫)×⑦", TRowKind::Computed},
    kAverage,
    {"⑭ 吸水率", 2, "(％)", "⑫/⑩×100", TRowKind::Computed},
    kAverage,
};

const TRowDef *rowsOf(int kind, int &count)
{
    // A kind other than 0 or 1 falls to the second fine layout, the same choice as in MakeForm,
    // Keisan and MitudoHeikinRow.
    switch (kind) {
    case 0:
        count = int(std::size(kSokotuzai));
        return kSokotuzai;
    case 1:
        count = int(std::size(kSaikotuzai));
        return kSaikotuzai;
    default:
        count = int(std::size(kSaikotuzai2));
        return kSaikotuzai2;
    }
}

// Indexed by whole degrees from 0 to 30. The entries are texts, so GetMizuMitsudo can put them
// into a cell with all six decimals, trailing zeros included.
const char *const kMizuMitsudo[31] = {
    "0.999841", "0.999900", "0.999941", "0.999965", "0.999973", "0.999965", "0.999941", "0.999902",
    "0.999849", "0.999781", "0.999700", "0.999605", "0.999498", "0.999377", "0.999244", "0.999099",
    "0.998943", "0.998774", "0.998595", "0.998405", "0.998203", "0.997992", "0.997770", "0.997538",
    "0.997296", "0.997044", "0.996783", "0.996512", "0.996232", "0.995944", "0.995646",
};

// V rounded and shown with the decimals; a zero shows without a sign.
QString rounded(int decimals, double v)
{
    const double r = RoundKeta(decimals, v);
    // The comparison also holds for a negative zero, which is then replaced by a plain 0.0.
    return platform::FormatFloat(GetKetaFormat(decimals), r == 0 ? 0.0 : r);
}

// Marks a result that has no finite value. average() compares against this exact text to leave
// such a cell out.
const QString kErr = QStringLiteral("ERR");

} // namespace

// Outside the table this gives an empty text, and GetMizuMitsudo2 gives 0.0, so the -1 from
// MizuOndo can be passed straight on.
QString GetMizuMitsudo(int T) { return T >= 0 && T <= 30 ? QString::fromLatin1(kMizuMitsudo[T]) : QString(); }

double GetMizuMitsudo2(int T) { return T >= 0 && T <= 30 ? QString::fromLatin1(kMizuMitsudo[T]).toDouble() : 0.0; }

int MizuOndo(const QString &text)
{
    double t = 0;
    // There is no interpolation between degrees: "20" gives 20, "20.5" gives -1.
    if (!TryStrToFloat(text, t) || t < 0 || t > 30 || t != std::floor(t))
        return -1;
    return int(t);
}

// Decimals of the absorption: 3 only when the setting reads exactly "True", otherwise 2.
int KyusuiKeta() { return ReadSettingString(QStringLiteral("MitudoKyusui_KyusuiketaThree")) == QStringLiteral("True") ? 3 : 2; }

// --- layout -----------------------------------------------------------------------------------------------------

void TMitudoKyusuiGrid::layout(int kind, int rows)
{
    // On a change of size the rows common to both sizes are carried over. Cell() checks against
    // rowCount_, so the copy has to finish before the new count is set. With an unchanged size all
    // cells stay as they are.
    if (rows != rowCount_) {
        QVector<QString> kept(ColCount * rows);
        for (int r = 0; r < std::min(rows, rowCount_); ++r)
            for (int c = 0; c < ColCount; ++c)
                kept[r * ColCount + c] = Cell(c, r);
        cells_ = kept;
        rowCount_ = rows;
    }
    kind_ = kind;
    int count = 0;
    const TRowDef *defs = rowsOf(kind, count);
    SetCell(0, 0, QStringLiteral("測定番号"));
    SetCell(1, 0, QString());
    SetCell(2, 0, QStringLiteral("1"));
    SetCell(3, 0, QStringLiteral("2"));
    // Only columns 0 and 1 are written here; the measurements in columns 2 and 3 are left alone.
    for (int i = 0; i < count; ++i) {
        const TRowDef &d = defs[i];
        const QString item = d.item ? QString::fromUtf8(d.item) + QString(d.tabs, QLatin1Char('\t')) +
                                          QString::fromUtf8(d.unit)
                                    : QStringLiteral("平均値");
        SetCell(0, i + 1, item);
        SetCell(1, i + 1, QString::fromUtf8(d.formula));
    }
}

void TMitudoKyusuiGrid::SokotuzaiMakeForm() { layout(0, 18); }
void TMitudoKyusuiGrid::SaikotuzaiMakeForm() { layout(1, 18); }

void TMitudoKyusuiGrid::SaikotuzaiMakeForm2()
{
    // Starts from empty cells, so this form drops the entered values. MakeForm(2) calls layout
    // directly and keeps them.
    cells_ = QVector<QString>(ColCount * 19);
    rowCount_ = 19;
    layout(2, 19);
}

void TMitudoKyusuiGrid::MakeForm(int kind)
{
    if (kind == 0)
        SokotuzaiMakeForm();
    else if (kind == 1)
        SaikotuzaiMakeForm();
    else
        layout(2, 19);
}

// Depends on the layout set last. Row 0 and rows past the layout count as headings.
TMitudoKyusuiGrid::TRowKind TMitudoKyusuiGrid::RowKind(int row) const
{
    int count = 0;
    const TRowDef *defs = rowsOf(kind_, count);
    if (row <= 0 || row > count)
        return TRowKind::Heading;
    return defs[row - 1].kind;
}

platform::NumberRule TMitudoKyusuiGrid::RowRule(int row) const
{
    int count = 0;
    const TRowDef *defs = rowsOf(kind_, count);
    if (row <= 0 || row > count)
        return KindRule(EntryKind::Decimal, platform::kNonNegative);
    // Computed, table and average rows have no sign of their own in the tables, so they take the
    // default of zero or more.
    return KindRule(EntryKind::Decimal, {.sign = defs[row - 1].sign});
}

int TMitudoKyusuiGrid::ColWidth(int col) const
{
    static constexpr int coarse[ColCount] = {230, 110, 105, 105};
    static constexpr int method2[ColCount] = {240, 120, 120, 120};
    if (col < 0 || col >= ColCount)
        return 0;
    // The first fine method shares the widths of the coarse layout.
    return kind_ == 2 ? method2[col] : coarse[col];
}

// Cells lie row after row. Reading outside the grid gives an empty text and SetCell ignores a
// write there; FromRecord relies on this, as its 18th value has no row in the smaller layouts.
QString TMitudoKyusuiGrid::Cell(int col, int row) const
{
    if (col < 0 || col >= ColCount || row < 0 || row >= rowCount_)
        return {};
    return cells_.at(row * ColCount + col);
}

void TMitudoKyusuiGrid::SetCell(int col, int row, const QString &text)
{
    if (col < 0 || col >= ColCount || row < 0 || row >= rowCount_)
        return;
    cells_[row * ColCount + col] = text;
}

void TMitudoKyusuiGrid::ClearValues()
{
    // Results and averages are emptied along with the entries; the heading row and the two label
    // columns stay.
    for (int r = 1; r < rowCount_; ++r)
        for (int c = 2; c < ColCount; ++c)
            SetCell(c, r, QString());
}

// --- calculations -----------------------------------------------------------------------------------------------

double TMitudoKyusuiGrid::value(int col, int row) const { return StrToFloatOrZero(Cell(col, row)); }

QString TMitudoKyusuiGrid::itemName(int row) const
{
    int count = 0;
    const TRowDef *defs = rowsOf(kind_, count);
    if (row <= 0 || row > count || !defs[row - 1].item)
        return {};
    return QString::fromUtf8(defs[row - 1].item);
}

QString TMitudoKyusuiGrid::unitOf(int row) const
{
    int count = 0;
    const TRowDef *defs = rowsOf(kind_, count);
    if (row <= 0 || row > count)
        return {};
    return QString::fromUtf8(defs[row - 1].unit).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
}

// Lists the figures behind a result for a refusal message. The first character of an item is its
// circled number, so row 1 holding 500.0 gives "① 500.0 ｇ"; with flask set, the volume follows as
// "A … cc".
QString TMitudoKyusuiGrid::entries(int col, std::initializer_list<int> rows, bool flask) const
{
    QStringList parts;
    for (int row : rows)
        parts << QStringLiteral("%1 %2 %3").arg(itemName(row).left(1), Cell(col, row).trimmed(), unitOf(row));
    if (flask)
        parts << QStringLiteral("A %1 cc").arg(Furasuko.trimmed());
    return parts.join(QStringLiteral("、"));
}

// Takes back a result already written when a reason is given: the cell is emptied, the row is
// marked for its column and the message is kept. The col - 2 index means that only columns 2 and 3
// may be passed.
bool TMitudoKyusuiGrid::refuse(int col, int row, const QString &why)
{
    if (why.isEmpty())
        return false;
    SetCell(col, row, QString());
    bad_[col - 2].insert(row);
    refused_ << why;
    return true;
}

// Passes a refusal on. If one input is marked, the result is emptied and marked too, so rows
// further down see it in turn. With coarse row 3 refused, rows 9, 12 and 16 are emptied, but row
// 14 is not, as it does not use row 3. No message is added, because the first refusal has already
// given one.
bool TMitudoKyusuiGrid::badInput(int col, int row, std::initializer_list<int> inputs)
{
    for (int input : inputs)
        if (bad_[col - 2].contains(input)) {
            SetCell(col, row, QString());
            bad_[col - 2].insert(row);
            return true;
        }
    return false;
}

QString TMitudoKyusuiGrid::figureName(int col, int row) const
{
    // Column 2 is measurement 1 and column 3 is measurement 2.
    return QStringLiteral("測定%1の%2").arg(col - 1).arg(itemName(row));
}

// Row := rowX − rowY, with the decimals of the input that shows more of them; a sample's mass (positive) or a
// water content (0 or more) by the kind of the row.
void TMitudoKyusuiGrid::difference(int col, int row, int rowX, int rowY, bool positive)
{
    if (badInput(col, row, {rowX, rowY}))
        return;
    const QString x = Cell(col, rowX), y = Cell(col, rowY);
    // 1520.5 − 20 is shown as 1500.5, and 1520.5 − 20.25 as 1500.25.
    const QString &more = GetDecimalCount(x) > GetDecimalCount(y) ? x : y;
    const double v = value(col, rowX) - value(col, rowY);
    SetCell(col, row, platform::FormatFloat(GetKetaFormatOf(more), v));
    checkMass(col, row, positive, {rowX, rowY});
}

void TMitudoKyusuiGrid::checkMass(int col, int row, bool positive, std::initializer_list<int> from)
{
    // The figure is read back from the cell, so the check judges the value as shown. It must
    // therefore run after the cell is written.
    refuse(col, row,
           VolumetricRules::Computed(positive ? VolumetricRules::Figure::Positive : VolumetricRules::Figure::Mass,
                                     figureName(col, row), value(col, row), unitOf(row), entries(col, from)));
}

// Row := numerator / divisor × factor to 3 decimals; "ERR" for a zero divisor (or one that is no finite number); a
// density no aggregate can have is refused.
void TMitudoKyusuiGrid::density(int col, int row, double numerator, double divisor, double factor,
                                std::initializer_list<int> from, bool flask)
{
    // A caller may pass NAN as the divisor to say that the volume cannot be worked out; it ends as
    // "ERR" like a zero divisor. With 2000 over 750 and a factor of 0.998203 the result is 2.662.
    const double v = divisor == 0 || !std::isfinite(divisor) ? NAN : numerator / divisor * factor;
    if (!std::isfinite(v)) {
        // "ERR" is not a refusal: the row is not marked and no message is added.
        SetCell(col, row, kErr);
        return;
    }
    SetCell(col, row, rounded(3, v));
    // The rounded figure is checked, so a refusal always concerns the number the user would have
    // seen.
    refuse(col, row, VolumetricRules::Computed(VolumetricRules::Figure::Density, figureName(col, row),
                                               RoundKeta(3, v), unitOf(row), entries(col, from, flask)));
}

void TMitudoKyusuiGrid::absorption(int col, int row, double water, double dry, int decimals,
                                   std::initializer_list<int> from)
{
    if (dry == 0) {
        SetCell(col, row, kErr);
        return;
    }
    // Water 20 and dry mass 1980 give 1.0101…, which is 1.01 with two decimals.
    const double v = RoundKeta(decimals, water / dry * 100);
    SetCell(col, row, rounded(decimals, v));
    refuse(col, row, VolumetricRules::Computed(VolumetricRules::Figure::Percent, figureName(col, row), v,
                                               QStringLiteral("％"), entries(col, from)));
}

// Row 7 of the column the user stands on, from the temperature in its row 6. A temperature without a table entry
// (not a whole number from 0 to 30) leaves row 7 empty.
void TMitudoKyusuiGrid::waterDensityFromTable()
{
    // Looking up only while the user stands on the temperature keeps a density typed into row 7
    // from being overwritten by later calculations.
    if (CurRow != 6 || (CurCol != 2 && CurCol != 3) || !filled(CurCol, 6))
        return;
    SetCell(CurCol, 7, GetMizuMitsudo(MizuOndo(Cell(CurCol, 6))));
}

void TMitudoKyusuiGrid::startChecks()
{
    // Marks and messages belong to one calculation. They are cleared here, before the first
    // difference is formed, so a corrected entry is no longer held back by an old mark.
    refused_.clear();
    for (auto &rows : bad_)
        rows.clear();
    // The water the test weighs in, as looked up or typed: a density that is not water's gives no density.
    for (int c = 2; c <= 3; ++c)
        if (filled(c, 7)) {
            // The lookup has to come before this, so that the new density is the one checked.
            // Unlike refuse(), the cell keeps its text and is only marked; the user still sees
            // what was typed while the densities using it are emptied.
            const QString why = VolumetricRules::WaterDensity(figureName(c, 7), value(c, 7));
            if (!why.isEmpty()) {
                bad_[c - 2].insert(7);
                refused_ << why;
            }
        }
    // The flask of the fine methods holds a volume.
    if (kind_ != 0 && !Furasuko.trimmed().isEmpty()) {
        // A blank flask volume is not reported here; only a filled one is checked.
        const QString why = VolumetricRules::Computed(VolumetricRules::Figure::Positive,
                                                      QStringLiteral("フラスコの容積【Ａ】"),
                                                      StrToFloatOrZero(Furasuko), QStringLiteral("cc"));
        if (!why.isEmpty()) {
            // The flask serves both measurements, so it is marked in both columns under kFlask,
            // which badInput treats like a row.
            for (auto &rows : bad_)
                rows.insert(kFlask);
            refused_ << why;
        }
    }
}

// The average of the source row's measurements that can be into column 3 of the row below: one of them, or the
// mean of both. When neither is filled the average keeps its text; when what is filled gives no figure ("ERR", or
// refused) the average is emptied.
void TMitudoKyusuiGrid::average(int source, int decimals)
{
    const bool a = filled(2, source), b = filled(3, source);
    if (!a && !b) {
        // A refused cell has been emptied and looks the same as one never filled. The mark tells
        // them apart: after a refusal the old average must go, otherwise it may stay as typed.
        if (bad_[0].contains(source) || bad_[1].contains(source))
            SetCell(3, source + 1, QString());
        return;
    }
    const bool va = a && Cell(2, source) != kErr, vb = b && Cell(3, source) != kErr;
    if (!va && !vb) {
        SetCell(3, source + 1, QString());
        return;
    }
    // The mean is taken from the figures as shown: 2.662 and 2.658 give 2.660, while 2.662 beside
    // "ERR" gives 2.662.
    const double sum = (va ? value(2, source) : 0) + (vb ? value(3, source) : 0);
    SetCell(3, source + 1, rounded(decimals, va && vb ? sum / 2 : sum));
}

bool TMitudoKyusuiGrid::absorptionAverage(int source, int decimals)
{
    // False means that neither measurement is filled or refused, and that the average was left
    // untouched.
    if (!filled(2, source) && !filled(3, source) && !bad_[0].contains(source) && !bad_[1].contains(source))
        return false;
    average(source, decimals);
    return true;
}

void TMitudoKyusuiGrid::SokotuzaiKeisan()
{
    // The lookup comes first, then the checks, then the rows in order of dependence: 3 and 8 have
    // to be written before 9, 12, 14 and 16 read them.
    waterDensityFromTable();
    startChecks();
    const int keta = KyusuiKeta();
    for (int c = 2; c <= 3; ++c) {
        // When an entry is missing, the result cell is not touched and keeps the text it has.
        if (filled(c, 1) && filled(c, 2))
            difference(c, 3, 1, 2, true);
        if (filled(c, 4) && filled(c, 5))
            difference(c, 8, 4, 5, true);
        const double rho = value(c, 7);
        // badInput has to stand first in these conditions. A refused input is already empty, so
        // testing filled() first would skip the call and leave an outdated result in place.
        if (!badInput(c, 9, {3, 7, 8}) && filled(c, 3) && filled(c, 7) && filled(c, 8))
            density(c, 9, value(c, 3), value(c, 3) - value(c, 8), rho, {3, 8, 7});
        if (!badInput(c, 12, {3, 7, 8}) && filled(c, 3) && filled(c, 7) && filled(c, 8) && filled(c, 11))
            density(c, 12, value(c, 11), value(c, 3) - value(c, 8), rho, {11, 3, 8, 7});
        // The apparent density takes the dry mass in the divisor as well, so it does not depend on
        // row 3.
        if (!badInput(c, 14, {7, 8}) && filled(c, 7) && filled(c, 8) && filled(c, 11))
            density(c, 14, value(c, 11), value(c, 11) - value(c, 8), rho, {11, 8, 7});
        if (!badInput(c, 16, {3}) && filled(c, 3) && filled(c, 11))
            absorption(c, 16, value(c, 3) - value(c, 11), value(c, 11), keta, {3, 11});
    }
    // Averages follow once both columns are done; each goes into column 3 of the row below its
    // source.
    for (const int row : {9, 12, 14})
        average(row, 3);
    absorptionAverage(16, keta);
}

void TMitudoKyusuiGrid::SaikotuzaiKeisan()
{
    waterDensityFromTable();
    startChecks();
    const double A = StrToFloatOrZero(Furasuko);
    const int keta = KyusuiKeta();
    for (int c = 2; c <= 3; ++c) {
        if (filled(c, 1) && filled(c, 2))
            difference(c, 3, 1, 2, true);
        if (filled(c, 1) && filled(c, 4))
            difference(c, 5, 4, 1, true);
        // The volume of the sample: the flask less the water added (⑤ / ⑦).
        const double rho = value(c, 7);
        // A zero water density turns the volume into NAN, which density() shows as "ERR". With A =
        // 500, ⑤ = 310 and ⑦ = 0.998203 the water takes 310.558, leaving 189.442 for the sample;
        // 500 g then gives 2.639.
        const double water = rho == 0 ? NAN : value(c, 5) / rho;
        if (!badInput(c, 8, {3, 5, 7, kFlask}) && filled(c, 3) && filled(c, 5) && filled(c, 7))
            density(c, 8, value(c, 3), A - water, 1, {3, 5, 7}, true);
        // Row 13 has to be ready before rows 14 and 16, which read it. The false allows a water
        // content of zero.
        if (!badInput(c, 13, {3}) && filled(c, 3) && filled(c, 10))
            difference(c, 13, 3, 10, false);
        if (!badInput(c, 14, {5, 7, 13, kFlask}) && filled(c, 5) && filled(c, 7) && filled(c, 10) && filled(c, 13))
            density(c, 14, value(c, 10), A - water - value(c, 13), 1, {10, 5, 7, 13}, true);
        if (!badInput(c, 16, {13}) && filled(c, 10) && filled(c, 13))
            absorption(c, 16, value(c, 13), value(c, 10), keta, {13, 10});
        if (!badInput(c, 11, {5, 7, kFlask}) && filled(c, 5) && filled(c, 7) && filled(c, 10))
            density(c, 11, value(c, 10), A - water, 1, {10, 5, 7}, true);
    }
    for (const int row : {8, 11, 14})
        average(row, 3);
    absorptionAverage(16, keta);
}

void TMitudoKyusuiGrid::SaikotuzaiKeisan2()
{
    const double A = StrToFloatOrZero(Furasuko);
    // Done before startChecks, so that the density just looked up is checked too. Only the column
    // the user stands on is looked up.
    for (int c = 2; c <= 3; ++c)
        if (CurCol == c && CurRow == 6 && filled(c, 6))
            SetCell(c, 7, FloatToStrOrBlank(GetMizuMitsudo2(MizuOndo(Cell(c, 6)))));
    startChecks();
    for (int c = 2; c <= 3; ++c) {
        // Differences of this method are fixed at one decimal instead of following the entries.
        // badInput is not needed for them, as entry rows are never marked.
        if (filled(c, 1) && filled(c, 2)) {
            SetCell(c, 3, rounded(1, value(c, 1) - value(c, 2)));
            checkMass(c, 3, true, {1, 2});
        }
        if (filled(c, 1) && filled(c, 4)) {
            SetCell(c, 5, rounded(1, value(c, 4) - value(c, 1)));
            checkMass(c, 5, true, {4, 1});
        }
        // The water added is taken off A as it stands, and the water density is applied as a
        // factor afterwards; the first fine method divides the water by the density instead.
        const double rho = value(c, 7);
        if (!badInput(c, 8, {3, 5, 7, kFlask}) && filled(c, 3) && filled(c, 5) && filled(c, 7))
            density(c, 8, value(c, 3), A - value(c, 5), rho, {3, 5, 7}, true);
        if (!badInput(c, 12, {5, 7, kFlask}) && filled(c, 5) && filled(c, 7) && filled(c, 11))
            density(c, 12, value(c, 11), A - value(c, 5), rho, {11, 5, 7}, true);
        // The water content uses the separate saturated mass in row 10, not row 3, so a refused
        // row 3 does not affect the absorption.
        if (filled(c, 10) && filled(c, 11)) {
            SetCell(c, 14, rounded(1, value(c, 10) - value(c, 11)));
            checkMass(c, 14, false, {10, 11});
        }
        if (!badInput(c, 15, {5, 7, 14, kFlask}) && filled(c, 5) && filled(c, 7) && filled(c, 11) && filled(c, 14))
            density(c, 15, value(c, 11), A - value(c, 5) - value(c, 14), rho, {11, 5, 14, 7}, true);
        // Single absorptions have two decimals here, and the setting acts only on the average:
        // 1.01 and 1.02 give 1.015 when it is on.
        if (!badInput(c, 17, {14}) && filled(c, 11) && filled(c, 14))
            absorption(c, 17, value(c, 14), value(c, 11), 2, {14, 11});
    }
    for (const int row : {8, 12, 15})
        average(row, 3);
    average(17, IsTrueStr(ReadSettingString(QStringLiteral("MitudoKyusui_KyusuiketaThree"))) ? 3 : 2);
}

void TMitudoKyusuiGrid::Keisan()
{
    if (kind_ == 0)
        SokotuzaiKeisan();
    else if (kind_ == 1)
        SaikotuzaiKeisan();
    else
        SaikotuzaiKeisan2();
}

// --- record -----------------------------------------------------------------------------------------------------

void TMitudoKyusuiGrid::ToRecord(TMitudoKyusui &d) const
{
    // Record index i is grid row i + 1, so the last used index is 17 in the second fine layout and
    // 16 in the others. Entries beyond it are emptied, leaving no remains of another layout in the
    // record.
    const int last = kind_ == 2 ? 17 : 16;
    for (int m = 0; m < 2; ++m)
        for (int i = 0; i < 18; ++i)
            d.SikenData[m][i] = i <= last ? Cell(m + 2, i + 1) : QString();
}

void TMitudoKyusuiGrid::FromRecord(const TMitudoKyusui &d)
{
    // The layout for the record's kind has to be set beforehand, since a grid of 18 rows has no
    // place for the last value. Nothing is recalculated here.
    for (int m = 0; m < 2; ++m)
        for (int i = 0; i < 18; ++i)
            SetCell(m + 2, i + 1, d.SikenData[m][i].str());
}

// Goes over the cells as they stand and collects messages. With impossible set it applies the
// limits no figure may break; otherwise it asks only whether aggregate densities, averages
// included, are plausible.
QStringList TMitudoKyusuiGrid::scan(bool impossible) const
{
    int count = 0;
    const TRowDef *defs = rowsOf(kind_, count);
    QStringList out;
    const TRowDef *item = nullptr; // an average row averages the item above it
    for (int row = 1; row <= count && row < rowCount_; ++row) {
        const TRowDef &def = defs[row - 1];
        if (def.item)
            item = &def;
        if (!item)
            continue;
        const QString unit = QString::fromUtf8(item->unit);
        // The unit decides the check, and an average uses the unit of the item above it. The
        // temperature's unit matches none of these, so that row passes without a check.
        const bool mass = unit == QStringLiteral("(ｇ)");
        const bool density = unit == QStringLiteral("(ｇ/cm3)");
        const bool absorption = unit == QStringLiteral("(％)");
        for (int col = 2; col < ColCount; ++col) {
            double v = 0;
            // Empty cells and "ERR" hold no number and are passed over.
            if (!TryStrToFloat(Cell(col, row), v))
                continue;
            const QString name = def.item ? figureName(col, row)
                                          : QStringLiteral("%1の平均").arg(QString::fromUtf8(item->item));
            QString why;
            if (!impossible) {
                if (density && def.kind != TRowKind::Table)
                    why = VolumetricRules::AggregateDensityImplausible(name, v);
            } else if (def.kind == TRowKind::Table) {
                why = VolumetricRules::WaterDensity(name, v);
            } else if (mass || density || absorption) {
                // A sample's mass is more than nothing; a container, a basket or the water a sample takes up may be
                // nothing.
                const bool sample = def.sign == platform::NumberSign::Positive ||
                                    (def.kind == TRowKind::Computed && !name.contains(QStringLiteral("含水量")));
                const auto kind = density      ? VolumetricRules::Figure::Density
                                  : absorption ? VolumetricRules::Figure::Percent
                                  : sample     ? VolumetricRules::Figure::Positive
                                               : VolumetricRules::Figure::Mass;
                // The mid() call strips the brackets, so "(ｇ)" is reported as "ｇ".
                why = VolumetricRules::Computed(kind, name, v, unit.mid(1, unit.size() - 2));
            }
            if (!why.isEmpty())
                out << why;
        }
    }
    return out;
}

QStringList TMitudoKyusuiGrid::Impossible() const
{
    // The figures as a calculation of the present entries gives them (no water density looked up), then what
    // stands in a cell that no calculation writes over: typed into a result row whose entries are missing.
    TMitudoKyusuiGrid computed = *this;
    // No cell is current in the copy, which keeps Keisan from looking up a water density over a
    // typed one. Working on a copy leaves the user's grid and its marks unchanged.
    computed.CurCol = computed.CurRow = 0;
    computed.Keisan();
    QStringList out = computed.refused_;
    // A refused water density stays in its cell and is found again by the scan, so messages
    // already in the list are skipped.
    for (const QString &why : computed.scan(true))
        if (!out.contains(why))
            out << why;
    return out;
}

QStringList TMitudoKyusuiGrid::Implausible() const
{
    // What cannot be is refused by the store before anything is asked.
    return Impossible().isEmpty() ? scan(false) : QStringList();
}
