/*
 * Calculates a sieve test held as a table of texts: two measurements of retained mass, cumulative
 * mass and percentage passing, and their average. Layout must come first, since it makes the rows
 * for the sieves that have a grading band, and later steps find sieves by the labels it wrote. One
 * of three calculations then fills the other columns from the one entered and ends with the
 * averages and the fineness modulus. Results are written as rounded text and largely read back
 * from it, so the displayed digits affect what follows. Records are filed by sieve position, not
 * by row.
 */
#include "labtests/HuruiGrid.h"

#include "calc/SimGradation.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/Sieves.h"
#include "core/TextHelpers.h"
#include "core/VolumetricRules.h"
#include "platform/DelphiFormat.h"
#include "platform/Random.h"

namespace {

// Positions count from 0, with the pan last; labels and tab-separated fields count from 1, hence
// the p + 1 below.
constexpr int kPositions = 19;
constexpr int kPan = 18;

const QString kKei = QStringLiteral("計");
const QString kSoryu = QStringLiteral("粗粒率");
const QString kPanLabel = QStringLiteral("受皿");

// Empty or unreadable text counts as 0, so a caller that must tell them apart tests the text
// first.
double value(const QString &s) { return StrToFloatOrZero(s); }

// Masses and percentages are summed in whole ten-thousandths, 12.5 being 125000, so binary
// fractions do not pile up.
qint64 roundInt(double x) { return platform::Round(x); }

// The sieves that count in the fineness modulus.
bool countsInModulus(const QString &label)
{
    static const QStringList sieves{QStringLiteral("75.0"), QStringLiteral("37.5"), QStringLiteral("19.0"),
                                    QStringLiteral("9.5"),  QStringLiteral("4.75"), QStringLiteral("2.36"),
                                    QStringLiteral("1.18"), QStringLiteral("600μ"), QStringLiteral("300μ"),
                                    QStringLiteral("150μ")};
    return sieves.contains(label);
}

} // namespace

QString HuruiFuruimeLabel(int p) { return p >= 0 && p < kPositions ? GetFuruimeGridLabel(p + 1) : QString(); }

// An unknown label gives 0, which is the first sieve's position too.
int HuruiFuruimePosition(const QString &label)
{
    for (int p = 0; p < kPositions; ++p)
        if (HuruiFuruimeLabel(p) == label)
            return p;
    return 0;
}

QStringList HuruiBands(const QString &ryudo)
{
    QStringList bands;
    for (int p = 0; p < kPositions; ++p)
        bands << GetDelimitedField(ryudo, QStringLiteral("\t"), p + 1);
    return bands;
}

QList<THuruiChartPoint> HuruiBandPoints(const QStringList &bands, bool withBands, bool withPan)
{
    QList<THuruiChartPoint> points;
    const int last = withPan ? kPan : kPan - 1;
    for (int p = 0; p <= last; ++p) {
        const QString band = bands.value(p);
        if (!platform::Trim(band).isEmpty())
            points.append({p + 1, withBands ? band : QString()});
    }
    return points;
}

QList<THuruiChartPoint> HuruiCurvePoints(const QStringList &bands, const QString &ryudoHeikinti)
{
    QList<THuruiChartPoint> points;
    // Averages are stored one after another for the grid's rows, bands by position, hence two
    // counters: with bands at positions 2 and 5, fields 1 and 2 give points 3 and 6.
    int j = 0;
    for (int p = 0; p < kPan; ++p) {
        if (platform::Trim(bands.value(p)).isEmpty())
            continue;
        points.append({p + 1, GetDelimitedField(ryudoHeikinti, QStringLiteral("\t"), j + 1)});
        ++j;
    }
    return points;
}

// --- layout -----------------------------------------------------------------------------------------------------

void THuruiGrid::Layout(const QStringList &bands)
{
    QStringList labels;
    QStringList rowBands;
    for (int p = 0; p < kPositions; ++p) {
        const QString band = bands.value(p);
        if (!platform::Trim(band).isEmpty()) {
            labels << HuruiFuruimeLabel(p);
            rowBands << band;
        }
    }
    const bool panBanded = !platform::Trim(bands.value(kPan)).isEmpty();
    // Two title rows, the sieves, pan, total and modulus. A banded pan is among the labels
    // already: eight sieves give 8 + 5 = 13 rows without it and 9 + 4 = 13 with it.
    rowCount_ = int(labels.size()) + (panBanded ? 4 : 5);
    cells_ = QVector<QString>(ColCount * rowCount_);
    for (int i = 0; i < labels.size(); ++i) {
        SetCell(0, 2 + i, labels.at(i));
        SetCell(8, 2 + i, rowBands.at(i));
    }
    SetCell(0, PanRow(), kPanLabel);
    SetCell(0, KeiRow(), kKei);
    SetCell(0, SoryuRow(), kSoryu);
}

QString THuruiGrid::Cell(int col, int row) const
{
    if (col < 0 || col >= ColCount || row < 0 || row >= rowCount_)
        return {};
    return cells_.at(row * ColCount + col);
}

void THuruiGrid::SetCell(int col, int row, const QString &text)
{
    if (col < 0 || col >= ColCount || row < 0 || row >= rowCount_)
        return;
    cells_[row * ColCount + col] = text;
}

void THuruiGrid::ClearValues()
{
    // Column 8 is emptied with the values, so the bands go too; the labels stay, and so does Mass.
    for (int r = 2; r < rowCount_; ++r)
        for (int c = 1; c < ColCount; ++c)
            SetCell(c, r, QString());
}

QString THuruiGrid::fmtG(double v) const { return platform::FormatFloat(GetKetaFormat(KetaG), v); }
QString THuruiGrid::fmtP(double v) const { return platform::FormatFloat(GetKetaFormat(KetaP), v); }

// --- calculations -------------------------------------------------------------------------------------------------

void THuruiGrid::averages(const qint64 *acc, int n, int emptyTestCol)
{
    // acc is the sum of both passings in ten-thousandths, n the number of measurements with a
    // mass: 90 and 92 give 1820000 / 2 / 10000 = 91. A row empty in the entered column of both
    // gets no average.
    for (int r = 2; r <= PanRow(); ++r) {
        if (n == 0 || (Cell(emptyTestCol, r).isEmpty() && Cell(emptyTestCol + 3, r).isEmpty()))
            SetCell(7, r, QString());
        else
            SetCell(7, r, fmtP(double(acc[r]) / n / 10000.0));
    }
}

qint64 THuruiGrid::closePortion(int k, qint64 s, int &n)
{
    SetCell(1 + 3 * k, KeiRow(), s != 0 ? fmtG(double(s) / 10000) : QString());
    Mass[k] = s > 0 ? fmtG(double(s) / 10000) : QString();
    // Read back from the text, so percentages refer to the mass shown. Without a positive mass the
    // result is 0 and the measurement does not count in n.
    const qint64 t = roundInt(value(Mass[k]) * 10000);
    if (t > 0)
        ++n;
    return t;
}

void THuruiGrid::Keisan1()
{
    QVector<qint64> acc(rowCount_, 0);
    int n = 0;
    for (int k = 0; k < 2; ++k) {
        // Retained mass, cumulative mass and passing: columns 1, 2, 3, then 4, 5, 6 for the second
        // measurement.
        const int R = 1 + 3 * k, C = 2 + 3 * k, P = 3 + 3 * k;
        qint64 s = 0;
        for (int r = 2; r <= PanRow(); ++r) {
            if (Cell(R, r).isEmpty())
                continue;
            s = roundInt(value(Cell(R, r)) * 10000 + double(s));
            SetCell(R, r, fmtG(value(Cell(R, r))));
            SetCell(C, r, fmtG(double(s) / 10000));
        }
        const qint64 t = closePortion(k, s, n);
        if (t == 0)
            continue;
        for (int r = 2; r <= PanRow(); ++r) {
            if (Cell(R, r).isEmpty()) {
                SetCell(P, r, QString());
                continue;
            }
            // C is in grams, t in ten-thousandths, so f is the retained share in hundredths of a
            // percent: 125 g of 500 g gives f = 2500 and a passing of (1000000 - 250000) / 10000 =
            // 75.
            const qint64 f = roundInt(value(Cell(C, r)) / double(t) * 100000000.0);
            SetCell(P, r, fmtP(double(1000000 - f * 100) / 10000));
            acc[r] = roundInt(value(Cell(P, r)) * 10000 + double(acc[r]));
        }
    }
    averages(acc.constData(), n, 1);
    Soryuritu();
}

void THuruiGrid::Keisan2()
{
    QVector<qint64> acc(rowCount_, 0);
    int n = 0;
    for (int k = 0; k < 2; ++k) {
        const int R = 1 + 3 * k, C = 2 + 3 * k, P = 3 + 3 * k;
        qint64 s = 0;
        for (int r = 2; r <= PanRow(); ++r) {
            if (Cell(C, r).isEmpty())
                continue;
            // s adds up the retained masses as displayed, so they sum to the total. Cumulative
            // entries of 100, 250 and 240 give 100, 150 and 0, and s stays at 250.
            QString retained = fmtG((value(Cell(C, r)) * 10000 - double(s)) / 10000);
            // Cumulative masses that decrease give a negative retained mass: shown as none.
            if (retained.startsWith(QLatin1Char('-')))
                retained = fmtG(0);
            SetCell(R, r, retained);
            SetCell(C, r, fmtG(value(Cell(C, r))));
            s = roundInt(value(retained) * 10000 + double(s));
        }
        const qint64 t = closePortion(k, s, n);
        if (t == 0)
            continue;
        for (int r = 2; r <= PanRow(); ++r) {
            if (Cell(C, r).isEmpty()) {
                SetCell(P, r, QString());
                continue;
            }
            // The mass still passing, then its share in hundredths of a percent: 125 g of 500 g
            // leaves g = 3750000 and h = 7500, which is 75.
            const qint64 g = roundInt(double(t) - value(Cell(C, r)) * 10000);
            const qint64 h = roundInt(double(g) / double(t) * 10000);
            SetCell(P, r, fmtP(double(h * 100) / 10000));
            acc[r] = roundInt(value(Cell(P, r)) * 10000 + double(acc[r]));
        }
    }
    averages(acc.constData(), n, 2);
    Soryuritu();
}

void THuruiGrid::Keisan3()
{
    QVector<qint64> acc(rowCount_, 0);
    int n = 0;
    for (int k = 0; k < 2; ++k) {
        const int R = 1 + 3 * k, C = 2 + 3 * k, P = 3 + 3 * k;
        // Here the mass is an input, since percentages alone give none; a measurement without it
        // is passed over.
        const double m = value(Mass[k]);
        if (m == 0)
            continue;
        double s = 0;
        for (int r = 2; r <= PanRow(); ++r) {
            // Nothing passes the pan, so 0 replaces what was entered; its cumulative mass becomes
            // the whole mass, and its retained mass the remainder.
            if (r == PanRow())
                SetCell(P, r, QStringLiteral("0"));
            if (Cell(P, r).isEmpty())
                continue;
            const double p = value(Cell(P, r));
            acc[r] = roundInt(p * 10000 + double(acc[r]));
            const double passingMass = p * m / 100;
            SetCell(P, r, fmtP(p));
            SetCell(C, r, fmtG(m - passingMass));
            SetCell(R, r, fmtG(value(Cell(C, r)) - s));
            s = value(Cell(R, r)) + s;
        }
        SetCell(R, KeiRow(), s != 0 ? fmtG(s) : QString());
        ++n;
    }
    averages(acc.constData(), n, 3);
    Soryuritu();
}

void THuruiGrid::Soryuritu()
{
    // Passing column to read, then the column whose modulus row takes the result.
    const int columns[3][2] = {{3, 1}, {6, 4}, {7, 7}};
    for (const auto &pair : columns) {
        const int col = pair[0];
        // No fineness modulus from a passing no sieve can give: the cell stays empty, Impossible() names it.
        if (!impossiblePassing(col).isEmpty()) {
            SetCell(pair[1], SoryuRow(), QString());
            continue;
        }
        double sum = 0, total = 0;
        bool started = false;
        for (int r = 2; r <= PanRow(); ++r) {
            if (!countsInModulus(Cell(0, r)))
                continue;
            const double v = value(Cell(col, r));
            // Rows above the first passing over 0 are left out, so an empty coarse row does not
            // add 100; after it an empty cell does. Passings of 100, 95, 80, 60, 40, 20 and 5
            // leave 300 retained, a modulus of 3.00.
            if (v > 0 && !started)
                started = true;
            if (started) {
                total += 100 - v;
                sum += v;
            }
        }
        SetCell(pair[1], SoryuRow(),
                sum != 0 ? platform::FormatFloat(QStringLiteral("0.00"), RoundKeta(2, total / 100)) : QString());
    }
}

void THuruiGrid::KeisanChange(int col)
{
    // The edited column becomes the input and the other two are overwritten from it; a column not
    // named here counts as retained mass.
    if (col == 2 || col == 5)
        Keisan2();
    else if (col == 3 || col == 6)
        Keisan3();
    else
        Keisan1();
}

void THuruiGrid::Keisan(int item)
{
    // Here 1 is cumulative mass, 2 is passing, and other values mean retained mass.
    if (item == 1)
        Keisan2();
    else if (item == 2)
        Keisan3();
    else
        Keisan1();
}

// --- record transfer ------------------------------------------------------------------------------------------------

void THuruiGrid::ToRecord(TlHuruiData &d) const
{
    for (auto &column : d.SikenData)
        for (auto &entry : column)
            entry.clear();
    // Filed by sieve position, not by row; entries 19 and 20 take the total and the modulus.
    for (int c = 1; c <= 8; ++c) {
        for (int r = 2; r <= PanRow(); ++r) {
            const QString label = Cell(0, r);
            if (!label.isEmpty())
                d.SikenData[c - 1][HuruiFuruimePosition(label)] = Cell(c, r);
        }
        if (c == 1 || c == 4 || c == 7) {
            d.SikenData[c - 1][19] = Cell(c, KeiRow());
            d.SikenData[c - 1][20] = Cell(c, SoryuRow());
        }
    }
    QString averages;
    // Each row from the first sieve on closes its field with a tab, which gives HuruiCurvePoints
    // the average of the j-th sieve row in field j.
    for (int r = 2; r < rowCount_; ++r)
        averages += Cell(7, r) + QLatin1Char('\t');
    d.RyudoHeikinti.setList(averages);
    d.Soryu = Cell(7, SoryuRow());
    for (int r = 2; r <= KeiRow(); ++r) {
        if (Cell(0, r) == QStringLiteral("2.36"))
            d.F236 = Cell(7, r);
        else if (Cell(0, r) == QStringLiteral("75μ"))
            d.F75 = Cell(7, r);
    }
}

void THuruiGrid::FromRecord(const TlHuruiData &d)
{
    // The labels choose the entries, so Layout must have run. Nothing is recalculated, and Mass is
    // not set.
    for (int c = 1; c <= 8; ++c) {
        for (int r = 2; r <= PanRow(); ++r) {
            const QString label = Cell(0, r);
            if (!label.isEmpty())
                SetCell(c, r, d.SikenData[c - 1][HuruiFuruimePosition(label)].str());
        }
        if (c == 1 || c == 4 || c == 7) {
            SetCell(c, KeiRow(), d.SikenData[c - 1][19].str());
            SetCell(c, SoryuRow(), d.SikenData[c - 1][20].str());
        }
    }
    // This field overrides entry 20 of the average column.
    SetCell(7, SoryuRow(), d.Soryu.str());
}

namespace {

const char *const kColumns[] = {"",         "No.1の残留質量", "No.1の加積残留質量", "No.1の通過質量百分率",
                                "No.2の残留質量", "No.2の加積残留質量", "No.2の通過質量百分率",
                                "平均通過質量百分率"};

} // namespace

QString THuruiGrid::impossiblePassing(int col) const
{
    // The pan is left out and cells without a number are skipped; the first objection ends the
    // search.
    for (int row = 2; row < PanRow(); ++row) {
        double v = 0;
        if (!TryStrToFloat(Cell(col, row), v))
            continue;
        if (const QString why = VolumetricRules::Computed(
                VolumetricRules::Figure::Percent,
                QStringLiteral("ふるい %1 の%2").arg(Cell(0, row).trimmed(), QString::fromUtf8(kColumns[col])), v,
                QStringLiteral("％"));
            !why.isEmpty())
            return why;
    }
    return {};
}

QString THuruiGrid::Impossible() const
{
    for (int col : {3, 6, 7})
        if (const QString why = impossiblePassing(col); !why.isEmpty())
            return why;
    return {};
}

QStringList THuruiGrid::Implausible() const
{
    QStringList out;
    const auto number = [this](int col, int row, double &v) { return TryStrToFloat(Cell(col, row), v); };
    for (int i = 0; i < 2; ++i) {
        double v = 0;
        if (TryStrToFloat(Mass[i], v) && v < 0)
            out << QStringLiteral("No.%1の全質量 %2 g：負の質量です").arg(i + 1).arg(Mass[i].trimmed());
    }
    for (int row = 2; row <= PanRow(); ++row)
        for (int col : {1, 2, 4, 5}) {
            double v = 0;
            if (number(col, row, v) && v < 0)
                out << QStringLiteral("%1 %2 %3 g：負の質量です")
                           .arg(Cell(0, row), QString::fromUtf8(kColumns[col]), Cell(col, row).trimmed());
        }
    // Down the sieves, from coarse to fine, the passing can only fall (the pan has none of its own).
    for (int col : {3, 6, 7}) {
        double coarser = 0;
        int coarserRow = -1;
        for (int row = 2; row < PanRow(); ++row) {
            double v = 0;
            if (!number(col, row, v))
                continue;
            if (coarserRow >= 0 && v > coarser)
                out << QStringLiteral("%1 %2 %3 %：粗いふるい %4 の %5 % より大きくなっています")
                           .arg(Cell(0, row), QString::fromUtf8(kColumns[col]), Cell(col, row).trimmed(),
                                Cell(0, coarserRow), Cell(col, coarserRow).trimmed());
            // After a rise the higher value becomes the measure, so 90, 95, 93 is reported once,
            // for 95; equal passings are accepted.
            coarser = v;
            coarserRow = row;
        }
    }
    return out;
}

std::vector<std::optional<QString>> HuruiSimPassings(const QStringList &rowLabels, const QStringList &sieveLabels,
                                                     const QStringList &ranges)
{
    // A row that is no sieve of the generator stays without a value, while a sieve with nothing
    // drawn gets an empty text, so the caller can tell the two apart.
    std::vector<std::optional<QString>> out(size_t(rowLabels.size()));
    // The grid's rows that are the generator's sieves, with their sieves, coarsest first.
    std::vector<int> rows;
    std::vector<SimSieve> sieves;
    for (int row = 0; row < rowLabels.size(); ++row) {
        // The index also picks the range, so ranges follows the order of sieveLabels, not of the
        // rows.
        const int i = int(sieveLabels.indexOf(rowLabels[row].trimmed()));
        if (i < 0 || rowLabels[row].trimmed().isEmpty())
            continue;
        double lo = 0, hi = 0;
        const QString range = i < ranges.size() ? ranges[i] : QString();
        RandomInRangeBounds(range, lo, hi);
        rows.push_back(row);
        // A range that draws nothing but 0 (empty, 0, not a number) leaves the sieve without a passing: it bounds
        // nothing.
        sieves.push_back(hi > 0 ? SimSieve::Drawn(lo, hi) : SimSieve::Kept(std::nullopt));
    }
    // A plain number is that number without a draw.
    const auto draw = [](size_t, double lo, double hi) { return lo == hi ? lo : lo + platform::Random() * (hi - lo); };
    const std::vector<std::optional<double>> drawn = SimDrawGradation(sieves, 2, draw);
    // rows and sieves grew together, so drawn[k] belongs to row rows[k].
    for (size_t k = 0; k < rows.size(); ++k) {
        const double v = drawn[k].value_or(0);
        out[size_t(rows[k])] = v == 0 ? QString() : platform::FormatFloat(QStringLiteral("0.00"), v);
    }
    return out;
}
