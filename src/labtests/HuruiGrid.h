#pragma once
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVector>

#include "labtests/TlHuruiData.h"

// The table of one sieve analysis as the sieve-test window shows it, and the calculations that fill it, apart from
// any widget so that the window, the test-data generator and the sheets share them.
//
// Columns: 0 the sieve label, 1-3 No.1 retained g / cumulative g / passing %, 4-6 the same for No.2, 7 the
// average passing %, 8 the 粒度規格 band. Rows 0 and 1 are titles; from row 2 one row per sieve whose band is not
// blank, in series order, then the pan (its own banded row, or an extra "受皿" row), then "計" and "粗粒率".
// The measurement rows are 2 … KeiRow() - 1; the pan is always the row just above "計".
//
// Masses and percentages are added as whole ten-thousandths, so sums of rounded texts stay exact; shown numbers
// are rounded half away from zero to the mass decimals KetaG and the percentage decimals KetaP.
class THuruiGrid {
public:
    static constexpr int ColCount = 9;

    // Lays out the rows for the bands of the 19 sieve positions (a band blank after trimming has no row); every
    // cell empty, the bands written into column 8, the label rows into column 0.
    void Layout(const QStringList &bands);

    int RowCount() const { return rowCount_; }
    int KeiRow() const { return rowCount_ - 2; }    // "計"
    int SoryuRow() const { return rowCount_ - 1; }  // "粗粒率"
    int PanRow() const { return rowCount_ - 3; }    // the pan
    bool IsMeasurementRow(int row) const { return row >= 2 && row <= PanRow(); }

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString &text);
    // Empties every cell below the titles and right of the labels.
    void ClearValues();

    // Total masses of the portions (the window's "No1." and "No2." boxes), index 0 and 1.
    QString Mass[2];
    int KetaG = 0;
    int KetaP = 0;

    // Recalculation from the retained masses (残留から), the cumulative masses (加積から) or the passing
    // percentages (百分率から); each ends with the fineness moduli.
    void Keisan1();
    void Keisan2();
    void Keisan3();
    // The fineness moduli of No.1, No.2 and the average into the "粗粒率" row.
    void Soryuritu();
    // Recalculation after an edit in column col: 2 or 5 Keisan2, 3 or 6 Keisan3, any other Keisan1.
    void KeisanChange(int col);
    // Keisan1, Keisan2 or Keisan3 by the item 0, 1 or 2 of the window's "再計算" group (any other: Keisan1).
    void Keisan(int item);

    // Why a passing percentage of the table cannot be (outside 0 to 100 %), naming the sieve and the column; empty
    // when every one can. Such a column gets no fineness modulus, and the test is not stored or printed.
    QString Impossible() const;

    // The values no test can give, one line each naming the sieve and the column: a negative mass (also of the
    // portions' totals Mass), a passing percentage above that of the coarser sieve before it. They are kept as
    // typed; the window says so before the test is stored or printed.
    QStringList Implausible() const;

    // The grid part of the record: SikenData, RyudoHeikinti, Soryu, and F236 / F75 when the grid has those rows.
    void ToRecord(TlHuruiData &d) const;
    // The grid cells from the record (the layout must be made first).
    void FromRecord(const TlHuruiData &d);

private:
    // Why a passing of column col (3, 6 or 7) cannot be, or empty.
    QString impossiblePassing(int col) const;
    QString fmtG(double v) const;
    QString fmtP(double v) const;
    void averages(const qint64 *acc, int n, int emptyTestCol);
    // The total row and mass box of portion k from the sum s (ten-thousandths); n counts it when its mass is
    // positive. Returns the mass in ten-thousandths.
    qint64 closePortion(int k, qint64 s, int &n);

    int rowCount_ = 5;
    QVector<QString> cells_ = QVector<QString>(ColCount * 5);
};

// The label of sieve position p (0 "106.0" … 17 "75μ", 18 "受皿"); "" for any other p.
QString HuruiFuruimeLabel(int p);
// The position of a label; 0 (the position of "106.0") for a text that is no label.
int HuruiFuruimePosition(const QString &label);

// The 粒度規格 bands of a RYUDO text: the 19 fields split at TAB, missing fields empty.
QStringList HuruiBands(const QString &ryudo);
// The chart points of the passing curve: for the j-th sieve p = 0..17 with a band (the pan left out), field j + 1
// of RyudoHeikinti; and of the band itself (values empty when withBands is false).
struct THuruiChartPoint {
    int Furui = 0; // sieve number 1 (106.0) … 18 (75μ)
    QString Value;
};
QList<THuruiChartPoint> HuruiBandPoints(const QStringList &bands, bool withBands, bool withPan);
QList<THuruiChartPoint> HuruiCurvePoints(const QStringList &bands, const QString &ryudoHeikinti);

// The passing percentages the sieve-test generator draws into one measured column of the sieve-test grid.
// rowLabels: the labels of the grid's rows, top (coarsest sieve) to bottom; sieveLabels and ranges: the generator's
// sieves and the range text of each (as RandomInRange reads it). A row whose label (trimmed) is one of the
// generator's sieves gets a passing drawn in its range, "0.00", or an empty text when the range is empty or draws
// 0; the other rows (the total, the fineness modulus, a sieve the generator does not list) get nullopt and keep
// their text. The sieves are drawn together (SimDrawGradation), so the column never rises on a finer sieve: where
// the ranges of neighbouring sieves overlap each is drawn in the part of its range at most the coarser passing and
// at least what the finer sieves need, within 0..100.
std::vector<std::optional<QString>> HuruiSimPassings(const QStringList &rowLabels, const QStringList &sieveLabels,
                                                     const QStringList &ranges);
