#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The computations of the three additional aggregate tests, on the texts of their grids. Each takes the grid's
// texts as a TKeisanCells (the window copies its grid in and the result back out whole), rounds the entered values
// to the decimals shown with RoundKeta (so the setting RoundON decides the rule) and writes its results with the
// masks "0.0", "0.00" or "0.000". An empty cell is absent and leaves the results that depend on it empty; a text
// that is not a number reads as 0. A zero divisor leaves its result empty, and everything else is still computed.
//
// Every figure is checked by its kind, by the rules of VolumetricRules: a mass formed from others and a loss are 0
// or more, a sample's mass above 0, a unit volume mass a density within the program's bound, a fraction, a loss in %
// and a solid volume percentage 0 to 100 %. A figure that breaks its rule is left empty and counts in no total or
// mean (a mean is taken over the measurements that can be); each computation returns why, one line for each entry
// that makes a figure impossible, naming the measurement or size group, the figure and the entries it comes from.
// Empty when every figure could be written.

// The texts of a grid, cells (column, row) from 0; reads outside it give "" and writes outside are ignored.
class TKeisanCells {
public:
    TKeisanCells(int cols, int rows) : cols_(cols), rows_(rows), cells_(cols * rows) {}
    int colCount() const { return cols_; }
    int rowCount() const { return rows_; }
    QString cell(int col, int row) const { return inside(col, row) ? cells_[col * rows_ + row] : QString(); }
    void setCell(int col, int row, const QString &text)
    {
        if (inside(col, row))
            cells_[col * rows_ + row] = text;
    }
    bool has(int col, int row) const { return !cell(col, row).isEmpty(); }
    double value(int col, int row) const;

private:
    bool inside(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }
    int cols_, rows_;
    QVector<QString> cells_;
};

// X rounded to Keta decimals (RoundKeta) and written with as many decimals.
QString KeisanText(double X, int Keta);

// すりへり試験 on the grid Ad2 (4 × 16): the groups' fractions (column 2) and masses (column 3) of rows 2-11 to one
// decimal; ① their totals (row 12, empty when not above 0); ③ = ① − ② (row 14, ② the mass retained after the test
// in row 13); ④ = ③ / ① × 100 (row 15).
QStringList SuriheriKeisan(TKeisanCells &Ad2);
// The test conditions of a grading class "A" to "I": 玉の数, 鋼球質量 (g) and 回転数; all empty for another text.
struct TSuriheriJouken {
    QString KoukyuCount, Koukyusituryou, Kaitensuu;
};
TSuriheriJouken SuriheriJouken(const QString &RyudoKubun);

// 単位容積質量試験 on the grid Ad1 (4 × 13), measurements in columns 2 and 3; Mitudo is ① the aggregate's density and
// Kyusuiritu ② its water absorption (empty counts 0). Rows: 1 ③ container volume, 2 ④ container mass, 3 ⑤ sample
// and container, 4 ⑥ = ⑤ − ④, 5 ⑦ and 6 ⑧ the moisture sample before and after drying, 7 ⑨ = ⑥/③ (× ⑧/⑦ when
// both are entered), 8 ⑩ mean of ⑨, 9 ⑪ distance of ⑩ from the smaller ⑨, 10 ⑫ = (100 + ②) × ⑨ / ①, 11 ⑬ mean of
// ⑫ (to two decimals, shown with one), 12 ⑭ as ⑪ for ⑫. Rows 8, 9, 11 and 12 are written in column 3 only.
// ① above 0 and within the density bound, ② 0 to 100 %: a ① or ② that cannot be gives no ⑫.
QStringList TanniYousekiKeisan(TKeisanCells &Ad1, const QString &Mitudo, const QString &Kyusuiritu);

// 安定性試験 on one sieve grid (AAd1, 8 × 9, or AAd2, 8 × 10): group rows 2 to N − 2, the total row N − 1; columns
// 3 ① mass fraction, 4 ② mass before, 5 ③ after, 6 ④ = (1 − ③/②) × 100, 7 the weighted loss ① × ④ / 100; the total
// row holds the totals of columns 3 and 7.
QStringList AnteiseiKeisan(TKeisanCells &Ad);
// The aggregate loss shown beside the grids: the fine total loss plus the coarse one (an empty one counting 0);
// empty when both are empty.
QString AnteiseiSonsitu(const QString &FineTotal, const QString &CoarseTotal);
// Why the fraction totals of the fine and the coarse grid (both parts of one sample, the sheet prints their sum)
// cannot be together: above 100 %. Empty when either is empty.
QString AnteiseiFractionTotal(const QString &FineTotal, const QString &CoarseTotal);
// The rock grid AAd3 (2 × 4), column 1: ① row 1, ② row 2, ③ = (1 − (① − ②)/①) × 100 in row 3.
QStringList AnteiseiGansekiKeisan(TKeisanCells &Ad3);

// The figures of a stored test computed again from its entries, as the window's grids hold them: why they cannot
// be, one line each; empty when they can. What a store of the test refuses.
struct TTanniyouseki;
struct TSuriheri;
struct TAnteisei;
QStringList TanniYousekiImpossible(const TTanniyouseki &d);
QStringList SuriheriImpossible(const TSuriheri &d);
QStringList AnteiseiImpossible(const TAnteisei &d);
