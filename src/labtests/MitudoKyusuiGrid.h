#pragma once
#include <array>
#include <initializer_list>

#include <QSet>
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
//
// Every figure is checked by its kind, by the rules of VolumetricRules: a sample's mass and the water added are above
// 0, a water content 0 or more, a density above 0 and within the program's bound, an absorption 0 to 100 %, the water
// density 0.99 to 1.000 g/cm3 and the flask volume above 0. A figure that breaks its rule is left empty, so are the
// figures computed from it, and it counts in no average: an average is taken over the measurements that give a
// figure ("ERR" or a refused one is none). Refused() names them.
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

    // Why the last calculation left figures out, one line each naming the measurement, the figure and the entries
    // it comes from; empty when it wrote every figure it could form.
    const QStringList &Refused() const { return refused_; }

    // --- possibility and plausibility ---------------------------------------------------------------------------
    // The figures no test can give, one line each: what a calculation of the present entries refuses, and any value
    // in the grid that breaks the rule of its row (a mass below 0, a density or absorption out of its range). What a
    // store of the test refuses.
    QStringList Impossible() const;
    // The densities a laboratory would not expect of an aggregate (VolumetricRules::AggregateDensityImplausible),
    // one line each: possible, so kept, but the window asks before the test is stored.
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
    // The item of a row ("⑨ 表乾密度"), its unit without brackets, and how a message names the figure of a
    // measurement ("測定1の⑨ 表乾密度").
    QString itemName(int row) const;
    QString unitOf(int row) const;
    QString figureName(int col, int row) const;
    // The entries of rows of column col as a message names them ("③ 500.0 ｇ、⑧ 312.0 ｇ"), with the flask volume.
    QString entries(int col, std::initializer_list<int> rows, bool flask = false) const;
    // Refuses the figure of (col, row) for why (not empty): the cell emptied, the row marked, the reason kept.
    bool refuse(int col, int row, const QString &why);
    // Whether an input of (col, row) was refused: the cell is then emptied and marked in its turn.
    bool badInput(int col, int row, std::initializer_list<int> inputs);
    void difference(int col, int row, int rowX, int rowY, bool positive);
    void checkMass(int col, int row, bool positive, std::initializer_list<int> from);
    void density(int col, int row, double numerator, double divisor, double factor, std::initializer_list<int> from,
                 bool flask = false);
    void absorption(int col, int row, double water, double dry, int decimals, std::initializer_list<int> from);
    void startChecks();
    void waterDensityFromTable();
    void average(int source, int decimals);
    bool absorptionAverage(int source, int decimals);
    // The values of the grid that break their row's rule (impossible), or the implausible densities.
    QStringList scan(bool impossible) const;

    // A row number standing for the flask volume among a column's refused inputs.
    static constexpr int kFlask = 100;
    QStringList refused_;
    std::array<QSet<int>, 2> bad_;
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
