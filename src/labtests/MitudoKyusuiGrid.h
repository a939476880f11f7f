#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

#include "labtests/TMitudoKyusui.h"
#include "platform/NumberInput.h"

// The grid of one density and water-absorption test as the density-test window shows it, with its three layouts
// and calculations, apart from any widget so that the window, the test-data generator and the sheets share them.
//
// Columns: 0 the item (item text, tabs, unit), 1 the formula, 2 and 3 the values of measurement 1 and 2. Row 0 is
// the heading; rows 1 … RowCount() - 1 hold the values (18 rows in all for the coarse layout and fine method 1,
// 19 for fine method 2). An average row keeps its average in column 3 only.
//
// The calculations read and write cell texts only: a cell counts as filled when its text is not empty (also
// "ERR"), its value is the text read tolerantly (a text that is no number counts as 0), and each result is written
// as text and read back as shown by later steps. A zero divisor writes "ERR". Results are rounded with RoundKeta
// (setting RoundON). Absorption decimals follow the setting MitudoKyusui_KyusuiketaThree, read at every run.
class TMitudoKyusuiGrid {
public:
    static constexpr int ColCount = 4;

    enum class TRowKind { Heading, Entry, Table, Computed, Average };

    // --- layouts -------------------------------------------------------------------------------------------
    // Coarse aggregate (粗骨材): 18 rows; titles and formulas written, values kept.
    void SokotuzaiMakeForm();
    // Fine aggregate, method 1 (細骨材１): 18 rows; titles and formulas written, values kept.
    void SaikotuzaiMakeForm();
    // Fine aggregate, method 2 (細骨材２): 19 rows; every cell emptied first, values included.
    void SaikotuzaiMakeForm2();
    // The layout of kind 0, 1 or anything else (method 2), values kept in every layout.
    void MakeForm(int kind);
    int Kind() const { return kind_; }

    int RowCount() const { return rowCount_; }
    TRowKind RowKind(int row) const;
    // What a value typed into the row takes (platform::NumberRule): no less than zero, more for a sample's mass.
    platform::NumberRule RowRule(int row) const;
    // Column width in pixels at 96 dpi (the window multiplies it by the screen scale).
    int ColWidth(int col) const;
    // Whether the flask-volume controls belong to the layout (the fine methods).
    bool UsesFlask() const { return kind_ != 0; }

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString &text);
    // Empties columns 2 and 3 of every row below the heading.
    void ClearValues();

    // --- calculations ----------------------------------------------------------------------------------------
    // The cell the user stands on; Enter in row 6 of a measurement column looks its water density up.
    int CurCol = 0;
    int CurRow = 0;
    // Flask volume A in cc, as typed (fine methods).
    QString Furasuko;

    void SokotuzaiKeisan();
    void SaikotuzaiKeisan();
    void SaikotuzaiKeisan2();
    // The calculation of the current layout.
    void Keisan();

    // --- plausibility -----------------------------------------------------------------------------------------
    // The values no test can give, one line each naming the item and the measurement: a negative mass, a density
    // of 0 or less, an absorption below 0 % or above 100 %. They are kept as typed; the window says so before the
    // test is stored.
    QStringList Implausible() const;

    // --- record ------------------------------------------------------------------------------------------------
    // SikenData := the value cells: rows 1..17, and row 18 for method 2; the rest emptied.
    void ToRecord(TMitudoKyusui &d) const;
    // The value cells of rows 1..18 that the layout has, from SikenData (the layout must be made first).
    void FromRecord(const TMitudoKyusui &d);

private:
    void layout(int kind, int rows);
    bool filled(int col, int row) const { return !Cell(col, row).isEmpty(); }
    double value(int col, int row) const;
    void difference(int col, int row, int rowX, int rowY);
    void density(int col, int row, double numerator, double divisor, double factor = 1);
    void waterDensityFromTable();
    void average(int source, int decimals);
    bool absorptionAverage(int source, int decimals);

    int kind_ = 0;
    int rowCount_ = 18;
    QVector<QString> cells_ = QVector<QString>(ColCount * 18);
};

// The density of water at T whole degrees Celsius, 0 to 30, as the grids show it ("0.998203" at 20 ℃); "" for any
// other T.
QString GetMizuMitsudo(int T);
// The same as a number; 0 for any other T.
double GetMizuMitsudo2(int T);
// The whole-degree temperature of a row-6 text: a number text whose value is a whole number from 0 to 30 ("20",
// "20.0"); -1 for anything else, which has no water density.
int MizuOndo(const QString &text);

// Decimals of the water absorption: 3 when MitudoKyusui_KyusuiketaThree is "True", else 2.
int KyusuiKeta();
