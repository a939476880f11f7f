#pragma once
#include <map>
#include <utility>

#include <QString>
#include <QStringList>

struct TAtsuback;

// The sheet of an indirect tensile test as the window's grid lays it out, and its calculation.
//
// Columns: 0 specimen number, 1 condition, 2-18 the 17 values of a specimen in the order of TAtsuback::Item
// (column = item + 2). Rows 0 and 1 hold the titles; condition i (1 … 5) has its specimens 1-5 on rows 6i − 4 to 6i
// and its averages on row 6i + 1, so 4 conditions take 26 rows and 5 take 32.
//
// The calculation reads and writes cells through TAtsuSheet, so it runs on the window's grid and on any table.
class TAtsuSheet {
public:
    virtual ~TAtsuSheet() = default;
    virtual QString cell(int col, int row) const = 0;
    virtual void setCell(int col, int row, const QString &text) = 0;
};

// A sheet held in memory: the cells it was given, every other one empty (a stored test's sheet, a test's table).
class TAtsuCells : public TAtsuSheet {
public:
    QString cell(int col, int row) const override;
    void setCell(int col, int row, const QString &text) override;

private:
    std::map<std::pair<int, int>, QString> cells_;
};

namespace AtsuKeisan {

constexpr int ColCount = 19;
constexpr int ConditionCol = 1;
constexpr int FirstValueCol = 2;
constexpr int LastCol = 18;

inline int ItemCol(int item) { return item + FirstValueCol; }
inline int FirstSpecimenRow(int condition) { return 6 * condition - 4; }
inline int AverageRow(int condition) { return 6 * condition + 1; }
inline int RowCount(int conditions) { return 6 * conditions + 2; }
inline bool IsAverageRow(int row) { return row >= 7 && (row - 7) % 6 == 0; }

// The calculation after Enter in cell (col, row) of a sheet of `conditions` conditions: volume and density (columns
// 2-6, specimen rows), mean thickness (7-11) and mean diameter (12-14) of the row, strength and coefficient (15-18,
// specimen rows), then the averages of every condition. A zero divisor (a volume, diameter or displacement of 0)
// leaves the result cell empty.
//
// Figures no specimen can have are not written, by the rules of VolumetricRules that the Marshall test keeps:
// masses that cannot be (0 < ② < ① <= ③, or ③ above ② without ①) give no volume and no density, a density beyond
// a mix's densities none either; a thickness or diameter reading no mould makes (VolumetricRules::SpecimenSize: a
// reading of 0.01, one typed in mm), or sizes that give the specimen a density no mix has (its mass in air over
// π/4 × diameter² × thickness), give no strength and no coefficient, and their readings stay out of the
// condition's mean thickness and diameter. The condition averages take the figures
// that can be. Returns why, naming the condition and specimen, for the part of the row that the column belongs to
// (masses and density, or sizes and strength); empty when its figures could be written.
QString Keisan(TAtsuSheet &sheet, int col, int row, int conditions);

// Why the specimen on row `row` cannot be (its masses, its density as the sheet shows it, or the density its sizes
// give), naming its condition and number; empty when it can.
QString SpecimenImpossible(const TAtsuSheet &sheet, int row);
// Every specimen and condition average of a sheet of `conditions` conditions that cannot be, one line each: what
// a save refuses.
QStringList Impossible(const TAtsuSheet &sheet, int conditions);
// The same for a stored test, over the conditions it holds: what its sheet is not printed with.
QStringList Impossible(const TAtsuback &rec);

// Where the cursor goes after Enter in (col, row): the next column; from the last column the first value column of
// the next specimen row (over an averages row), and after the last specimen back to the first.
void NextCell(int col, int row, int conditions, int &nextCol, int &nextRow);

// The sheet's conditions, averages and specimen values into rec for `conditions` conditions (texts as they stand,
// cut to the field widths); the header is not touched.
void SheetToRecord(const TAtsuSheet &sheet, int conditions, TAtsuback &rec);
// The reverse, for the conditions rec holds (AtsuConditionCount).
void RecordToSheet(const TAtsuback &rec, TAtsuSheet &sheet);

} // namespace AtsuKeisan
