/*
 * Simulates how blended aggregates spread over a plant's hot bins and works out each bin's
 * gradation. The numbered tables in Ad are the shared state: row 0 holds titles, row 1 ratios, and
 * sieves run coarse to fine from row 2. SetKikaku fixes those rows, SetBinColumns the bin columns,
 * and the materials go into table 15. Calculate checks plant and input, then runs steps that each
 * read what earlier ones left: retained masses, movement between size classes, class totals, bins,
 * passing percentages. Cells are texts that later steps read back, so both the order and the
 * rounding affect the result.
 */
#include "calc/sitemix/THotSim.h"

#include <algorithm>
#include <cmath>

#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/Sieves.h"
#include "platform/DelphiFormat.h"

namespace {

// Entry c - 1 titles column c. The first eight are also the size classes 1 to 8 and must stay in
// step with kClassSizes; GridKeisan and GetNumber find columns by these texts, so they must stay
// distinct.
const QStringList kKindTitles = {QStringLiteral("40"),   QStringLiteral("30～13"), QStringLiteral("5号"),
                                 QStringLiteral("6号"),  QStringLiteral("7号"),    QStringLiteral("粗砂"),
                                 QStringLiteral("細砂"), QStringLiteral("SC"),     QStringLiteral("石粉"),
                                 QStringLiteral("R13～0")};
// Titles of columns 11 to 14. They stand in row 1, where the material columns have their ratio.
const QStringList kSpecTitles = {QStringLiteral("合成粒度"), QStringLiteral("目標粒度"), QStringLiteral("上限"),
                                 QStringLiteral("下限")};
const QString kHotSimPan = QStringLiteral("受皿");
constexpr int kHotSimCombinedCol = 11;

// Values as fixed point with four decimals (halves to even), as the sums of the simulation are formed.
Currency cur(double v) { return Currency(platform::Round(v * 10000.0)); }
double fromCur(Currency c) { return double(c) / 10000.0; }
QString full(double v) { return platform::FloatToStr(v); }

// The size of a row in millimetres as the movement rules read it.
double sizeOf(const QString &label)
{
    // The μ labels are not plain numbers of millimetres, so each is translated here before the
    // general conversion below.
    if (label == QStringLiteral("600μ"))
        return 0.6;
    if (label == QStringLiteral("450μ") || label == QStringLiteral("425μ"))
        return label == QStringLiteral("450μ") ? 0.45 : 0.425;
    if (label == QStringLiteral("300μ"))
        return 0.3;
    if (label == QStringLiteral("150μ"))
        return 0.15;
    if (label == QStringLiteral("75μ"))
        return 0.075;
    // The pan's label is no number and so reads as size 0, finer than any sieve.
    return StrToFloatOrZero(label);
}

// A material with ratio 0 gets shares of 0 here instead of an infinity that would spread through
// the tables.
double divOrZero(double a, double b) { return b == 0 ? 0 : a / b; }

// The nominal size range (mm) of the cold-feed product each size class 1..8 is named after; a class goes to the
// bin whose range holds the middle of it.
struct TClassSize {
    double lo, hi;
    // The middle decides the bin: 13 to 20 gives 16.5, 5 to 13 gives 9, and the three classes of 0
    // to 2.5 all give 1.25.
    double representative() const { return (lo + hi) / 2; }
};
// Entry 0 is a filler so that a class number 1 to 8 can index the array directly.
const std::array<TClassSize, 9> kClassSizes = {{{0, 0},
                                                {30, 40},   // "40"
                                                {13, 30},   // "30～13"
                                                {13, 20},   // "5号"
                                                {5, 13},    // "6号"
                                                {2.5, 5},   // "7号"
                                                {0, 2.5},   // "粗砂"
                                                {0, 2.5},   // "細砂"
                                                {0, 2.5}}}; // "SC"

QString pctText(double v) { return platform::FormatFloat(QStringLiteral("0.0"), v); }

} // namespace

// One match anywhere in the name is enough, so any bin name with a letter G in it, narrow or wide,
// counts as glass and drops out of hotBins.
bool IsGlassBin(const QString &name)
{
    for (const char16_t *t : {u"ガラス", u"ｶﾞﾗｽ", u"G", u"g", u"Ｇ", u"ｇ"})
        if (name.contains(QString::fromUtf16(t)))
            return true;
    return false;
}

// The index into Ad is the table number itself; table 14 is never sized, which is why the loops
// over the tables skip it. The 18 rows are provisional, as Layout sets the real count.
THotSim::THotSim()
{
    for (int i = 1; i <= 20; ++i) {
        // The movement grids carry "有無" and "残留粒度" beside their eight classes.
        const int cols = i <= 4 || i == 15 ? 15 : i >= 5 && i <= 12 ? 11 : 9;
        if (i != 14)
            Ad[size_t(i)].setSize(cols, 18);
    }
}

// Builds the number mask: 2 gives "##0.00". Zero and anything outside 1 to 8 fall back to whole
// numbers.
QString THotSim::GetKeta(int digits)
{
    if (digits < 1 || digits > 8)
        return QStringLiteral("##0");
    return QStringLiteral("##0.") + QString(digits, QLatin1Char('0'));
}

// The inverse of GetKeta, found by trying each digit count. A mask that matches none reads as 0
// digits.
int THotSim::GetKetaInt(const QString &mask)
{
    for (int k = 0; k <= 8; ++k)
        if (GetKeta(k) == mask)
            return k;
    return 0;
}

// RoundKeta settles the last digit before the formatter sees the value. Later steps read this text
// back, so PercentDigits influences the sums and not just the display.
QString THotSim::pct(double v) const
{
    return platform::FormatFloat(GetKeta(PercentDigits), RoundKeta(PercentDigits, v));
}

// The same for masses, with MassDigits; the movement steps compute on from these rounded texts.
QString THotSim::mass(double v) const
{
    return platform::FormatFloat(GetKeta(MassDigits), RoundKeta(MassDigits, v));
}

// seriesPos counts from 0 while the series functions count from 1. 0.075 mm becomes "75μ"; the
// product is rounded because a plain cut to int would lose one if it fell just below 75.
QString THotSim::RowLabel(int seriesPos)
{
    const QString s = GetFuruimeStr(seriesPos + 1);
    if (s == QStringLiteral("0.600") || s == QStringLiteral("0.300") || s == QStringLiteral("0.150") ||
        s == QStringLiteral("0.075"))
        return QString::number(int(std::lround(GetFuruimeValue(seriesPos + 1) * 1000))) + QStringLiteral("μ");
    return s;
}

bool THotSim::counted(const QString &band) const { return CheckYukoKikaku(band, Value1); }

// Resets bands, bin ranges, names and messages but leaves the tables as they are; they are rebuilt
// in Layout.
void THotSim::Clear()
{
    for (QString &k : Kikakuchi)
        k.clear();
    for (TBinRange &b : BinRange)
        b = TBinRange{};
    InputNames.fill(QString());
    ClassBin.fill(0);
    Problem.clear();
}

// bands goes by series position, coarse to fine. Missing entries become empty and entries past the
// 19th are ignored. The tables are laid out anew, so materials have to be entered after this call.
void THotSim::SetKikaku(const QStringList &bands)
{
    for (int i = 0; i < 19; ++i)
        Kikakuchi[size_t(i)] = i < bands.size() ? bands[i] : QString();
    Layout();
}

// Gives the tables their rows from the bands in Kikakuchi and writes the labels. RowSieve keeps
// the series position behind each row, so table row r belongs to RowSieve[r - 2].
void THotSim::Layout()
{
    for (int i = 1; i <= 20; ++i) {
        if (i == 14)
            continue;
        Ad[size_t(i)].setRowCount(19);
        Ad[size_t(i)].clearNormal();
        Ad[size_t(i)].clearMarks();
    }
    // The rows are the sieves 106.0 to 0.075 mm whose band counts; the pan is always the last row.
    RowSieve.clear();
    for (int p = 0; p < 18; ++p)
        if (counted(Kikakuchi[size_t(p)]))
            RowSieve.push_back(p);
    const int k = int(RowSieve.size());
    for (int i = 1; i <= 20; ++i) {
        if (i == 14)
            continue;
        // Title row, ratio row, k sieves and, up to table 18, the pan. With 8 sieves table 1 has
        // 11 rows with the pan in row 10, while tables 19 and 20 have 10 rows and no pan.
        Ad[size_t(i)].setRowCount(i >= 19 ? k + 2 : k + 3);
        for (int r = 0; r < k; ++r)
            Ad[size_t(i)].setCells(0, r + 2, RowLabel(RowSieve[size_t(r)]));
        if (i <= 18)
            Ad[size_t(i)].setCells(0, k + 2, kHotSimPan);
    }
    MakeGrid();
    MakeKikaku();
}

// Writes the titles only, so it can be repeated after the tables are cleared; Calculate relies on
// that.
void THotSim::MakeGrid()
{
    for (int i : {1, 2, 3, 4, 13, 15, 16})
        for (int c = 1; c <= 10; ++c)
            Ad[size_t(i)].setCells(c, 0, kKindTitles[c - 1]);
    for (int i : {1, 2, 3, 4, 15})
        for (int c = 11; c <= 14; ++c) {
            Ad[size_t(i)].setCells(c, 1, kSpecTitles[c - 11]);
            for (int r = 1; r < Ad[size_t(i)].rowCount(); ++r)
                Ad[size_t(i)].mark(c, r);
        }
    for (int i = 5; i <= 12; ++i) {
        for (int c = 1; c <= 8; ++c)
            Ad[size_t(i)].setCells(c, 0, kKindTitles[c - 1]);
        Ad[size_t(i)].setCells(9, 0, QStringLiteral("有無"));
        Ad[size_t(i)].setCells(10, 0, QStringLiteral("残留粒度"));
    }
}

// Fills target, upper and lower limit (columns 12 to 14) for each sieve row. A band of 90 to 100
// gives the target 95.
void THotSim::MakeKikaku()
{
    int r = 2;
    for (int p : RowSieve) {
        const QString text = Kikakuchi[size_t(p)];
        // A band of "-" gives a row without limits; there is nothing to average, so dashes stand
        // in for all three values.
        if (text == QStringLiteral("-")) {
            for (int c = 12; c <= 14; ++c)
                Ad[1].setCells(c, r, QStringLiteral("-"));
        } else {
            // An open side of a band shows as the bound of a percentage (0 or 100), not as a sentinel.
            const double upper = std::min(GetRangeMax(text), 100.0);
            const double lower = std::max(GetRangeMin(text), 0.0);
            for (int i : {1, 2, 3, 4, 15}) {
                Ad[size_t(i)].setCells(13, r, pct(upper));
                Ad[size_t(i)].setCells(14, r, pct(lower));
            }
            if (!Ad[1].empty(13, r) && !Ad[1].empty(14, r))
                for (int i : {1, 2, 3, 4, 15})
                    Ad[size_t(i)].setCells(12, r, pct((upper + lower) / 2));
        }
        ++r;
    }
}

int THotSim::GetHotbinCount() const { return int(hotBins().size()); }

// Collects the named bins that are not glass, in slot order. The position in this list plus 1 is
// the bin's column in tables 17 to 20 and its number in ClassBin, so all users must take bins from
// here.
std::vector<THotSim::HotBin> THotSim::hotBins() const
{
    std::vector<HotBin> bins;
    for (int j = 0; j < 6; ++j) {
        const QString name = Plant.BinName[0][j].str();
        if (name.isEmpty() || IsGlassBin(name))
            continue;
        HotBin b{j, name, Plant.BinName[1][j].str(), false, 0, 0};
        // A range that cannot be read stays in the list with numeric false, so that PlantProblem
        // can name the bin.
        b.numeric = BinSizeRange(b.range, b.lo, b.hi);
        bins.push_back(b);
    }
    return bins;
}

bool THotSim::BinSizeRange(const QString &text, double &lo, double &hi) { return ReadBinSizeRange(text, lo, hi); }

// Looks at the plant's slots directly, because hotBins leaves out the very bins asked for.
bool THotSim::GCheck() const
{
    for (int j = 0; j < 6; ++j) {
        const QString name = Plant.BinName[0][j].str();
        if (!name.isEmpty() && IsGlassBin(name))
            return true;
    }
    return false;
}

// Returns the first problem found, or an empty text when the bins can be used. Ranges of 5 to 13
// and 13 to 20 pass, since 13 < 13 is false; 5 to 13 and 10 to 20 are reported, since 10 < 13.
QString THotSim::PlantProblem() const
{
    for (int j = 0; j < 6; ++j) {
        if (Plant.BinName[0][j].str().isEmpty())
            continue;
        // This check also covers glass bins; the numeric and overlap checks below look at hot bins
        // alone.
        if (Plant.BinName[1][j].str().isEmpty())
            return QStringLiteral("ビン「%1」の粒度範囲がプラントに登録されていません。").arg(Plant.BinName[0][j].str());
    }
    const std::vector<HotBin> bins = hotBins();
    if (bins.empty())
        return QStringLiteral("プラントにホットビンが登録されていません。");
    for (const HotBin &b : bins)
        if (!b.numeric)
            return QStringLiteral("ビン「%1」の粒度範囲「%2」は「下限_上限」（mm）の数値ではありません。").arg(b.name, b.range);
    // Overlapping ranges would leave it open which bin takes a size; touching ones are the rule.
    for (size_t i = 0; i < bins.size(); ++i)
        for (size_t k = i + 1; k < bins.size(); ++k)
            if (std::max(bins[i].lo, bins[k].lo) < std::min(bins[i].hi, bins[k].hi))
                return QStringLiteral("ビン「%1」（%2）とビン「%3」（%4）の粒度範囲が重なっています。")
                    .arg(bins[i].name, bins[i].range, bins[k].name, bins[k].range);
    return {};
}

// Checks table 15 column by column and returns the first problem, or an empty text. A column
// without a ratio counts as unused, whatever passing values it holds.
QString THotSim::InputProblem() const
{
    const THotTable &in = Ad[15];
    for (int c = 1; c <= 8; ++c) {
        if (in.empty(c, 1))
            continue;
        const QString name = InputNames[size_t(c)].isEmpty() ? kKindTitles[c - 1] : InputNames[size_t(c)];
        double v = 0;
        // A blend ratio is a share of the mix: 0 to 100 %; beyond it the masses and the bin totals leave what a
        // plant can hold (a ratio of 99999 gives bin totals below 0).
        if (!TryStrToFloat(in.cells(c, 1).trimmed(), v) || v < 0 || v > 100)
            return QStringLiteral("材料「%1」の配合率「%2」が正しくありません。配合率は 0～100 ％です。")
                .arg(name, in.cells(c, 1));
        // Searches upwards for the last filled sieve; the blanks below it need no check and become
        // 0 in FillBlankPassing.
        int lastRow = 0;
        for (int r = in.lastRow(); r >= 2 && lastRow == 0; --r)
            if (!in.empty(c, r))
                lastRow = r;
        // Each value is compared with the nearest filled sieve above it, across blanks. 100,
        // blank, 80, 85 is reported at 85 because it exceeds 80; equal values are accepted.
        bool seen = false;
        double above = 100;
        QString aboveLabel;
        for (int r = 2; r <= lastRow; ++r) {
            const QString label = in.cells(0, r);
            if (in.empty(c, r))
                continue; // a sieve the mix does not list: filled from the next finer one
            if (!TryStrToFloat(in.cells(c, r).trimmed(), v))
                return QStringLiteral("材料「%1」のふるい %2 の通過百分率「%3」が数値ではありません。").arg(name, label, in.cells(c, r));
            if (v < 0 || v > 100)
                return QStringLiteral("材料「%1」のふるい %2 の通過百分率 %3 ％が 0～100 ％の範囲を外れています。")
                    .arg(name, label, in.cells(c, r));
            if (seen && v > above)
                return QStringLiteral("材料「%1」のふるい %2 の通過百分率 %3 ％が、粗いふるい %4 の %5 ％より大きくなっています。")
                    .arg(name, label, in.cells(c, r), aboveLabel, pctText(above));
            seen = true;
            above = v;
            aboveLabel = label;
        }
    }
    return {};
}

// Applies the same number, range and falling-order rules to a table whose columns are bins.
// Unnamed and glass columns are passed over, and blanks are skipped instead of filled.
QString THotSim::PassingProblem(const THotTable &t)
{
    for (int c = 1; c <= t.lastCol(); ++c) {
        const QString name = t.cells(c, 0);
        if (name.isEmpty() || IsGlassBin(name))
            continue;
        bool seen = false;
        double above = 100;
        QString aboveLabel;
        for (int r = 2; r <= t.lastRow(); ++r) {
            const QString text = t.cells(c, r).trimmed();
            if (text.isEmpty())
                continue;
            const QString label = t.cells(0, r);
            double v = 0;
            if (!TryStrToFloat(text, v))
                return QStringLiteral("ビン「%1」のふるい %2 の通過百分率「%3」が数値ではありません。").arg(name, label, text);
            if (v < 0 || v > 100)
                return QStringLiteral("ビン「%1」のふるい %2 の通過百分率 %3 ％が 0～100 ％の範囲を外れています。")
                    .arg(name, label, text);
            if (seen && v > above)
                return QStringLiteral("ビン「%1」のふるい %2 の通過百分率 %3 ％が、粗いふるい %4 の %5 ％より大きくなっています。")
                    .arg(name, label, text, aboveLabel, pctText(above));
            seen = true;
            above = v;
            aboveLabel = label;
        }
    }
    return {};
}

// Returns the bin's 1-based position in hotBins, or 0 when none takes the class. With bins 0 to 5,
// 5 to 13 and 13 to 20, class 5 (3.75) goes to bin 1 and class 3 (16.5) to bin 3; class 2 (21.5)
// lies above every range and goes to bin 3 as well. A size that falls in a gap between ranges
// gives 0.
int THotSim::BinOfClass(int k) const
{
    if (k < 1 || k > 8)
        return 0;
    const double size = kClassSizes[size_t(k)].representative();
    const std::vector<HotBin> bins = hotBins();
    int coarsest = 0;
    double top = -1;
    for (size_t i = 0; i < bins.size(); ++i) {
        if (!bins[i].numeric)
            continue;
        // Both ends belong to the range, so on a shared bound the bin in the earlier slot wins.
        if (size >= bins[i].lo && size <= bins[i].hi)
            return int(i) + 1;
        if (bins[i].hi > top) {
            top = bins[i].hi;
            coarsest = int(i) + 1;
        }
    }
    // The top deck's oversize goes to the coarsest bin.
    return coarsest != 0 && size > top ? coarsest : 0;
}

// Returns false with the reason in Problem when the input cannot be used or a class finds no bin.
// Messages collects remarks that do not stop the run. The bin columns and their ratios must be in
// place beforehand.
bool THotSim::Calculate()
{
    Messages.clear();
    ClassBin.fill(0);
    Problem = PlantProblem();
    if (Problem.isEmpty())
        Problem = InputProblem();
    if (!Problem.isEmpty())
        return false;
    // Table 15 is the input and is kept; the other tables up to 16 are rebuilt from it.
    for (int i = 1; i <= 16; ++i)
        if (i != 15)
            Ad[size_t(i)].clearNormal();
    // The bins' tables keep their names and ratios; their values are the calculation's.
    for (int t = 17; t <= 19; ++t)
        for (int c = 1; c < Ad[size_t(t)].colCount(); ++c)
            for (int r = 2; r < Ad[size_t(t)].rowCount(); ++r)
                Ad[size_t(t)].setCells(c, r, QString());
    // Titles and limits are written again after the clearing, because the steps below look up
    // kinds by title.
    MakeGrid();
    MakeKikaku();
    ZairyoSort();
    FillBlankPassing();
    HyakubunrituKeisan();
    GouseiryudoKeisan();
    JyuryoRuisekiKeisan();
    JyuryoKasekiKeisan();
    GridKeisan();
    ZairyoMatome();
    ZairyoMatomeKeisan();
    // HotbinColor and HotbinHyakubunritu read BinRange, so the plant's ranges have to be copied
    // before either runs.
    CopyPlant();
    HotbinColor();
    if (GetHantei())
        ZairyoInsert();

    // Every size class that holds aggregate needs a bin whose range takes it; none is dropped.
    for (int k = 1; k <= 8; ++k) {
        // A class without mass may lack a bin; that is no error.
        if (!classHasMass(k))
            continue;
        ClassBin[size_t(k)] = BinOfClass(k);
        if (ClassBin[size_t(k)] == 0) {
            const TClassSize &z = kClassSizes[size_t(k)];
            Problem = QStringLiteral("粒径区分「%1」（%2～%3mm）の骨材を受けるホットビンがありません。"
                                     "プラントのビンの粒度範囲を確認してください。")
                          .arg(kKindTitles[k - 1], full(z.lo), full(z.hi));
            // Drops the assignments already made, so that a failed run leaves no partial mapping
            // behind.
            ClassBin.fill(0);
            return false;
        }
    }
    // Coarse and fine classes may share a bin. The second call adds to what the first left in
    // table 18 and forms that bin's running sum anew, so the percentages must come after both.
    ZairyoSokotsuKeisan();
    ZairyoSaikotsuKeisan();
    HotbinHyakubunritu();
    for (int j = 1; j <= GetHotbinCount(); ++j) {
        bool any = false;
        for (int r = 2; r < Ad[17].rowCount() && !any; ++r)
            any = !Ad[17].empty(j, r);
        // A bin that has a ratio but receives nothing is reported to the user while the result
        // still stands.
        if (!any && !Ad[17].empty(j, 1))
            Messages << QStringLiteral("ビン「%1」の粒度範囲に入る骨材がないため、ビン「%1」の粒度は求まりません。")
                            .arg(Ad[17].cells(j, 0).isEmpty() ? hotBins()[size_t(j - 1)].name : Ad[17].cells(j, 0));
    }
    return true;
}

// Column 0 keeps the sieve labels, then one column follows per hot bin. It must run after the
// plant's bins change and before Calculate: gatherClasses passes over bins that have no column.
void THotSim::SetBinColumns()
{
    const std::vector<HotBin> bins = hotBins();
    for (int t = 17; t <= 20; ++t) {
        THotTable &g = Ad[size_t(t)];
        g.setColCount(int(bins.size()) + 1);
        for (size_t j = 0; j < bins.size(); ++j)
            g.setCells(int(j) + 1, 0, bins[j].name);
    }
}

// --- placement and the first tables -----------------------------------------------------------------------------

void THotSim::ZairyoSort()
{
    // Places the materials of table 15 in the kind columns of table 1. The coarse inputs 1 to 5
    // are sorted by the maximum size found in their gradation, not by the column they were entered
    // in; the fine ones keep their column.
    THotTable &in = Ad[15];
    THotTable &a1 = Ad[1];
    const int last = in.lastRow();

    // A material whose first value is below 100 passes everything on the sieve above it.
    for (int c = 1; c <= 8; ++c) {
        for (int r = 2; r <= last; ++r) {
            if (in.empty(c, r))
                continue;
            // A first value of 95 at 13.2 puts 100.0 at the next coarser row, which gives the
            // material the run of 100s that the sorting needs. In row 2 there is no coarser sieve
            // to fill.
            if (in.value(c, r) != 100 && r != 2 && in.empty(c, r - 1))
                in.setCells(c, r - 1, QStringLiteral("100.0"));
            // Only the first filled value of a column matters here, so the search ends at it.
            break;
        }
    }

    // The coarse materials, coarsest top first.
    std::vector<int> order;
    // Going through the rows from coarse to fine puts the material that first shows a 100 on the
    // coarsest sieve in front; ties keep column order, and the search in order stops a column from
    // entering twice.
    for (int r = 2; r <= last; ++r)
        for (int c = 1; c <= 5; ++c)
            if (in.value(c, r) == 100 && !in.empty(c, r) &&
                std::find(order.begin(), order.end(), c) == order.end())
                order.push_back(c);

    const bool base = MixName.contains(QStringLiteral("処理"));
    for (int c : order) {
        if (in.empty(c, 1))
            continue;
        // The maximum size: the last sieve of the first run of 100s.
        int top = 2;
        while (top <= last && !(in.value(c, top) == 100 && !in.empty(c, top)))
            ++top;
        // Follows the 100s downwards; m ends on the finest sieve that everything still passes.
        int m = top;
        while (m + 1 <= last && in.value(c, m + 1) == 100)
            ++m;
        const double s = StrToFloatOrZero(in.cells(0, m));
        int h;
        if (Value1False && base) {
            // For these mixes the second limit is 31.5: a material with s = 31.5 becomes kind 3
            // here, but kind 2 under the limits below.
            h = s > 37.5 ? 1 : s > 31.5 ? 2 : s > 26.5 ? 3 : s > 13.2 ? 4 : 5;
        } else {
            // The limits compare the last sieve with 100, which lies above the material's nominal
            // size. 100 at 26.5 and less at 19.0 gives s = 26.5 and so kind 3, the 13 to 20 mm
            // class.
            h = s > 37.5 ? 1 : s > 26.5 ? 2 : s > 19.0 ? 3 : s > 13.2 ? 4 : 5;
        }
        // A kind column already taken passes the material on to the next free coarse column; when none is
        // free the placement stops, and the user is told to check the data.
        int target = h;
        // Coarser materials were placed first, so on a clash it is the later one that moves on:
        // with column 3 taken, a second kind 3 lands in column 4.
        while (target <= 5 && !a1.empty(target, 1))
            ++target;
        if (target > 5) {
            Messages << QStringLiteral("データを確認してください。");
            break;
        }
        // Row 1 is included, so the ratio travels with the gradation.
        for (int r = 1; r <= in.lastRow(); ++r)
            a1.setCells(target, r, in.cells(c, r));
    }

    for (int c = 6; c <= 8; ++c)
        if (!in.empty(c, 1))
            for (int r = 1; r <= in.lastRow(); ++r)
                a1.setCells(c, r, in.cells(c, r));
}

// Leaves no blank in a used column, since the next steps subtract row from row. Blanks before the
// first value become 100.0, those after the last 0.0: blank, 100, blank, 60, blank turns into 100,
// 100, 60, 60, 0.
void THotSim::FillBlankPassing()
{
    THotTable &a1 = Ad[1];
    for (int c = 1; c <= a1.lastCol(); ++c) {
        if (a1.empty(c, 1))
            continue;
        bool seen = false;
        for (int r = 2; r <= a1.lastRow(); ++r) {
            if (!a1.empty(c, r)) {
                seen = true;
                continue;
            }
            // A sieve the mix does not list, between two that it does, passes what the next finer one passes:
            // a 0 there would make the material pass more on a finer sieve and retain a negative mass.
            QString below;
            for (int q = r + 1; seen && q <= a1.lastRow() && below.isEmpty(); ++q)
                below = a1.cells(c, q);
            a1.setCells(c, r, !seen ? QStringLiteral("100.0") : below.isEmpty() ? QStringLiteral("0.0") : below);
        }
    }
}

// Turns each passing percentage into its share of the whole mix: 60 % passing at a ratio of 30
// contributes 18.
void THotSim::HyakubunrituKeisan()
{
    const THotTable &a1 = Ad[1];
    for (int c = 1; c <= a1.lastCol(); ++c) {
        if (a1.empty(c, 1))
            continue;
        const double ratio = a1.value(c, 1);
        for (int r = 2; r <= a1.lastRow(); ++r)
            if (!a1.empty(c, r))
                Ad[2].setCells(c, r, pct(fromCur(cur(a1.value(c, r) / 100 * ratio))));
    }
}

// Adds up the contributions of table 2 as they were rounded, so the combined gradation agrees with
// the figures shown beside it. It needs HyakubunrituKeisan to have run.
void THotSim::GouseiryudoKeisan()
{
    for (int r = 2; r <= Ad[1].lastRow(); ++r) {
        Currency sum = 0;
        for (int c = 1; c <= 10; ++c)
            if (!Ad[1].empty(c, 1))
                sum += cur(Ad[2].value(c, r));
        Ad[2].setCells(kHotSimCombinedCol, r, pct(fromCur(sum)));
        // Table 1 shows the same combined gradation next to the materials' own.
        Ad[1].setCells(kHotSimCombinedCol, r, pct(fromCur(sum)));
    }
    for (int c = 1; c <= Ad[1].lastCol(); ++c)
        Ad[2].setCells(c, 1, Ad[1].cells(c, 1));
}

// Forms the cumulative retained share, the ratio minus what passes: ratio 30 at 60 % passing
// leaves 12, and at 0 % the full 30. It starts from table 1 and not from table 2, so the
// percentage rounding does not enter the masses.
void THotSim::JyuryoRuisekiKeisan()
{
    const THotTable &a1 = Ad[1];
    THotTable &a3 = Ad[3];
    for (int r = 2; r <= a1.lastRow(); ++r) {
        Currency total = 0;
        for (int c = 1; c <= Ad[2].lastCol(); ++c) {
            if (a1.empty(c, 1))
                continue;
            a3.setCells(c, 1, a1.cells(c, 1));
            if (a1.empty(c, r))
                continue;
            const double ratio = a1.value(c, 1);
            const double retained =
                (ratio * 10000 - double(platform::Round(a1.value(c, r) / 100 * ratio * 10000))) / 10000;
            a3.setCells(c, r, mass(retained));
            // Reads the rounded mass back, so the total is the sum of the cells above it.
            total += cur(a3.value(c, r));
        }
        a3.setCells(kHotSimCombinedCol, r, pct(fromCur(total)));
        Ad[4].setCells(kHotSimCombinedCol, r, pct(fromCur(total)));
    }
}

// Takes the difference of neighbouring cumulative rows to get what each single sieve retains: 0,
// 12, 30 gives 12 and then 18. Equal neighbours write nothing, so a blank means nothing is
// retained there.
void THotSim::JyuryoKasekiKeisan()
{
    const THotTable &a3 = Ad[3];
    THotTable &a4 = Ad[4];
    for (int c = 1; c <= a3.lastCol(); ++c) {
        if (Ad[1].empty(c, 1))
            continue;
        a4.setCells(c, 1, Ad[1].cells(c, 1));
        for (int r = 2; r < a3.lastRow(); ++r) {
            const Currency g = cur(a3.value(c, r));
            const Currency f = cur(a3.value(c, r + 1));
            if (f != g) {
                a4.setCells(c, r + 1, mass(fromCur(f - g)));
                // The row just before the first mass gets a zero instead of a blank. GetNumber has
                // to test for non-zero as well as for filled because of this.
                if (g == 0)
                    a4.setCells(c, r, QStringLiteral("0.0000"));
            }
        }
    }
    // Cuts the table down to the labels and the eight classes; the combined and limit columns are
    // not part of the movement.
    a4.setColCount(9);
}

// --- movement between size classes ------------------------------------------------------------------------------

int THotSim::GetNumber(const QString &title) const
{
    // Finds the row of the kind's coarsest retained mass in table 4, passing over the zero that
    // JyuryoKasekiKeisan may put above it. Returns 0 when the kind retains nothing.
    const THotTable &a4 = Ad[4];
    int col = 0;
    for (int c = 1; c <= a4.lastCol(); ++c)
        if (a4.cells(c, 0) == title) {
            col = c;
            break;
        }
    for (int r = 2; r <= a4.lastRow(); ++r)
        if (!a4.empty(col, r) && a4.value(col, r) != 0)
            return r;
    return 0;
}

// Gives the last fine column in use, which receives the undersize of the coarse kinds; column 6
// when no fine material is present.
int THotSim::GetSaikotsuCol() const
{
    int f = 6;
    for (int c = 6; c <= 8; ++c)
        if (!Ad[1].empty(c, 1))
            f = c;
    return f;
}

// Loads a kind's retained masses into its own movement table. Column x is the working copy that
// the rules change, while column 10 keeps the original mass for them to compute from; column 9
// numbers the filled rows.
void THotSim::prepareMovement(int x, THotTable &g)
{
    g.setCells(x, 1, Ad[1].cells(x, 1));
    int ordinal = 0;
    for (int r = 2; r <= g.lastRow(); ++r) {
        const QString v = Ad[4].cells(x, r);
        g.setCells(x, r, v);
        if (!v.isEmpty()) {
            g.setCells(9, r, QString::number(++ordinal));
            g.setCells(10, r, v);
        }
    }
}

// Gives each kind i its own table 4 + i and spreads its mass over the classes there, so kinds
// cannot disturb each other before ZairyoMatome adds them up.
void THotSim::GridKeisan()
{
    // Distance from kind i to its first target column: kinds 1 to 3 all reach column 4, with 5
    // beside it, and kind 4 reaches column 5. Entry 0 is unused.
    static const int kMove[] = {0, 3, 2, 1, 1, 2};
    for (int i = 1; i <= 8; ++i) {
        THotTable &g = Ad[size_t(4 + i)];
        g.clearNormal();
        // The coarse kind columns with the first row at which each has a retained mass.
        SListSokotsu.clear();
        for (int c = 1; c <= 5; ++c) {
            if (Ad[1].empty(c, 0))
                continue;
            int first = 0;
            for (int r = 2; r <= Ad[4].lastRow(); ++r)
                if (!Ad[4].empty(c, r)) {
                    first = r;
                    break;
                }
            SListSokotsu << QString::number(first) + QStringLiteral(":") + Ad[1].cells(c, 0);
        }
        if (Ad[1].empty(i, 1))
            continue;
        if (i <= 5) {
            // The kind's place among the titled coarse columns selects its set of rules in
            // sokotsuIdou; with all five titles written it equals i.
            int no = 0;
            for (int k = 0; k < std::min<int>(5, int(SListSokotsu.size())); ++k)
                if (SListSokotsu[k].section(QLatin1Char(':'), 1) == g.cells(i, 0))
                    no = k + 1;
            sokotsuIdou(i, g, kMove[i], no);
        } else {
            saikotsuIdou(i, g);
        }
    }
}

// Moves part of a coarse kind's retained mass into other classes, row by row, under rules chosen
// by no and the sieve size. The amounts depend on the ratio r in percent and on f, the same ratio
// as a fraction. Rows that no rule matches keep their mass in column x.
void THotSim::sokotsuIdou(int x, THotTable &g, int moveX, int no)
{
    if (Ad[1].empty(x, 0) || no < 1)
        return;
    prepareMovement(x, g);
    const double r = Ad[1].value(x, 1);
    const double f = massValue(r / 100);
    // A and B are the finer target columns, F the fine material's and L the next coarser one. For
    // kind 3 these are 4, 5, 6 to 8 and 2.
    const int A = x + moveX, B = x + moveX + 1, F = GetSaikotsuCol(), L = x - 1;
    const auto R = [this](double v) { return mass(v); };
    // m into column to, what is left of ret into column rest; m read back from its text.
    const auto transfer = [&](int row, double ret, const QString &m, int to, int rest) {
        g.setCells(to, row, m);
        // Taking the rest from the rounded m keeps the two cells equal to ret in sum: 5 with 0.25
        // moved leaves 4.75.
        g.setCells(rest, row, R(ret - StrToFloatOrZero(m)));
    };
    const auto clear = [&](int row) { g.setCells(x, row, QString()); };
    const auto moveWhole = [&](int row) {
        // The cell must be copied before it is cleared, as it is the source.
        g.setCells(F, row, g.cells(x, row));
        clear(row);
    };
    // The split at 2.36 mm of kinds 1 to 3.
    const auto split236 = [&](int row, double ret) {
        clear(row);
        // With r = 20, f = 0.2 and ret = 5, F gets 0.0005, B 0.01 and A the remaining 4.9895;
        // nothing stays in column x.
        const QString m1 = R(divOrZero(f, r) * divOrZero(f, r) * ret);
        const QString m2 = R(f * divOrZero(f, r) * ret);
        g.setCells(F, row, m1);
        g.setCells(B, row, m2);
        g.setCells(A, row, R(ret - StrToFloatOrZero(m1) - StrToFloatOrZero(m2)));
    };
    // The s-th fraction of 9.5 to 13.2 mm (kinds 1 to 3) to A.
    const auto stepUpper = [&](int row, double ret, int s, int to) {
        // The share changes with the count s of such rows. For r = 20, f = 0.2 and ret = 5 the
        // first row moves 0.25, the second 1, the third 0.05 and the fourth 0.2; s / 2 is an
        // integer division, so 3 gives the power 1.
        if (s == 1) {
            const double m = divOrZero(ret, r);
            g.setCells(to, row, full(m));
            g.setCells(x, row, R(ret - m));
        } else if (s % 2 == 1) {
            transfer(row, ret, R(divOrZero(ret * std::pow(f, s / 2), r)), to, x);
        } else {
            transfer(row, ret, R(ret * std::pow(f, s / 2)), to, x);
        }
    };

    // s and t count the rows that have used a graded rule so far; they select the formula and its
    // power, so rows must be taken from coarse to fine.
    int s = 0, t = 0;
    bool first = true;
    for (int row = 2; row <= g.lastRow(); ++row) {
        if (g.empty(x, row))
            continue;
        if (first) {
            first = false;
            // Kind 5 passes its mass on to the fine column alone, so without a fine material it is
            // left unmoved.
            if (no == 5 ? Ad[1].empty(F, 1) : Ad[1].empty(x, 1))
                break;
        }
        // Read from column 10, because column x may already have been changed.
        const double ret = g.value(10, row);
        const Currency size = cur(sizeOf(g.cells(0, row)));
        // Sizes are compared as whole numbers of four decimals, 9.5 mm being 95000, which makes
        // the equality tests exact.
        const Currency c95 = 95000, c132 = 132000, c475 = 47500, c236 = 23600, c06 = 6000;
        // Looks at column x after the row above has been handled: a mass moved away entirely
        // counts as zero here.
        const bool aboveNonZero = g.value(x, row - 1) != 0;

        // Kinds 1 and 2: above 13.2 mm nothing moves, 9.5 to 13.2 gives a share to A, from 4.75
        // down the mass leaves column x, and below 0.6 all of it goes to the fine column.
        if (no == 1 || no == 2) {
            if (size >= c95 && size <= c132) {
                stepUpper(row, ret, ++s, A);
            } else if (size == c475) {
                ++t;
                clear(row);
                const double m = divOrZero(ret * f, r);
                g.setCells(B, row, full(m));
                g.setCells(A, row, R(ret - m));
            } else if (size == c236) {
                ++t;
                split236(row, ret);
            } else if (size == c06) {
                ++t;
                clear(row);
                transfer(row, ret, R(no == 1 ? f * f * ret : divOrZero(f * f * ret, r)), F, B);
            } else if (size < c06) {
                ++t;
                moveWhole(row);
            } else if (size > c06 && size < c475) {
                ++t;
                // This split needs a material in B's class; without one the mass stays where it
                // is.
                if (!Ad[4].empty(B, 1)) {
                    clear(row);
                    if (t == 1)
                        transfer(row, ret, R(divOrZero(ret * f, r)), B, A);
                    else if (t % 2 == 1)
                        transfer(row, ret, R(divOrZero(ret * std::pow(f, s / 2), r)), B, A);
                    else
                        transfer(row, ret, R(ret * std::pow(f, t / 2 + 1)), B, A);
                }
            }
        } else if (no == 3) {
            // Kind 3 follows the same pattern, but 4.75 mm belongs to the graded rows counted by
            // t, and the share at 0.6 mm uses the fourth power of f.
            if (size >= c95 && size <= c132) {
                stepUpper(row, ret, ++s, A);
            } else if (size < c06) {
                moveWhole(row);
            } else if (size == c06) {
                clear(row);
                transfer(row, ret, R(divOrZero(ret * std::pow(f, 4), r)), F, B);
            } else if (size == c236) {
                split236(row, ret);
            } else if (size > c06 && size <= c475) {
                ++t;
                clear(row);
                if (t == 1)
                    transfer(row, ret, R(divOrZero(ret * f, r)), B, A);
                else if (t % 2 == 1)
                    transfer(row, ret, R(divOrZero(ret * std::pow(f, t / 2), r)), B, A);
                else
                    transfer(row, ret, R(divOrZero(ret * std::pow(f, t / 2 + 1), r)), B, A);
            }
        } else if (no == 4) {
            // Kind 4 has a single coarse target, A, and from 2.36 to 4.75 mm it keeps the larger
            // part itself. Its coarsest retained row is left alone by the aboveNonZero test.
            if (size < c236 && size != c06) {
                moveWhole(row);
            } else if (size == c06) {
                clear(row);
                transfer(row, ret, R(divOrZero(f * f * ret, r)), F, A);
            } else if (size > c236 && size <= c475 && aboveNonZero) {
                ++s;
                if (s == 1) {
                    const double m = divOrZero(ret, r);
                    g.setCells(A, row, full(m));
                    g.setCells(x, row, R(ret - m));
                } else if (s % 2 == 1) {
                    transfer(row, ret, R(divOrZero(ret * std::pow(f, s / 2), r)), A, x);
                } else {
                    transfer(row, ret, R(divOrZero(ret * f, r)), A, x);
                }
            } else if (size == c236 && aboveNonZero) {
                // Splits the row three ways: for r = 20, f = 0.2 and ret = 5, F gets 0.05, A 0.95
                // and column x keeps 4. F and A together take f times the mass.
                clear(row);
                const QString m1 = R(divOrZero(ret * f, r));
                const QString m2 = R(f * ret - StrToFloatOrZero(m1));
                g.setCells(F, row, m1);
                g.setCells(A, row, m2);
                g.setCells(x, row, R(ret - StrToFloatOrZero(m1) - StrToFloatOrZero(m2)));
            }
        } else if (no == 5) {
            // Kind 5 sends shares to the fine column only; below 0.6 mm all of the mass goes
            // there.
            if (size < c06) {
                moveWhole(row);
            } else if (size >= c06 && size <= c475 && aboveNonZero) {
                ++s;
                if (s == 1) {
                    const double m = divOrZero(ret, r);
                    g.setCells(F, row, full(m));
                    g.setCells(x, row, R(ret - m));
                } else if (s % 2 == 1) {
                    transfer(row, ret, R(divOrZero(ret * std::pow(f, s / 2), r)), F, x);
                } else {
                    transfer(row, ret, R(ret * std::pow(f, s / 2)), F, x);
                }
            }
        }
    }

    // The top fraction of kinds 3 to 5 goes back to the next coarser class.
    if (no >= 3) {
        const int l = GetNumber(g.cells(x, 0));
        const double top = g.value(10, l);
        // A row below 2 means that the kind retains nothing. Otherwise, with top = 5 and r = 20,
        // column L gets 0.25 and 4.75 is written to column x.
        if (l >= 2 && (no != 3 || (!Ad[1].empty(x, 1) && top > 0))) {
            const QString m = R(divOrZero(top, r));
            g.setCells(L, l, m);
            g.setCells(x, l, R(top - StrToFloatOrZero(m)));
        }
    }
}

// A fine kind gives a share of its coarsest retained row to column 5 and keeps the rest: top 4 at
// ratio 20 sends 0.2 and keeps 3.8. The other rows stay unchanged.
void THotSim::saikotsuIdou(int x, THotTable &g)
{
    if (Ad[1].empty(x, 0))
        return;
    g.clearNormal();
    prepareMovement(x, g);
    const double r = Ad[1].value(x, 1);
    const int l = GetNumber(g.cells(x, 0));
    if (l < 2)
        return;
    const double top = g.value(10, l);
    const QString m = mass(divOrZero(top, r));
    g.setCells(5, l, m);
    g.setCells(x, l, mass(top - StrToFloatOrZero(m)));
}

// Adds the eight movement tables cell by cell into table 13. Columns 9 and 10 hold row numbers and
// original masses and must stay out of the sum. A cell empty in all of them stays empty.
void THotSim::ZairyoMatome()
{
    THotTable &a13 = Ad[13];
    for (int i = 5; i <= 12; ++i) {
        const THotTable &g = Ad[size_t(i)];
        for (int r = 2; r <= g.lastRow(); ++r)
            for (int c = 1; c <= 8; ++c) {
                if (g.empty(c, r))
                    continue;
                if (a13.empty(c, r))
                    a13.setCells(c, r, g.cells(c, r));
                else
                    a13.setCells(c, r, full(a13.value(c, r) + g.value(c, r)));
            }
    }
}

// Carries the class totals into table 16 without the zeros, so that there a filled cell means
// mass, and adds the ratios to both tables.
void THotSim::ZairyoMatomeKeisan()
{
    const THotTable &a13 = Ad[13];
    THotTable &a16 = Ad[16];
    for (int c = 0; c < a13.colCount(); ++c)
        for (int r = 0; r < a13.rowCount(); ++r)
            if (a13.value(c, r) != 0)
                a16.setCells(c, r, a13.cells(c, r));
    for (int k = 1; k <= 8; ++k)
        if (!Ad[1].empty(k, 1)) {
            Ad[13].setCells(k, 1, Ad[1].cells(k, 1));
            a16.setCells(k, 1, Ad[1].cells(k, 1));
        }

    // A value alone in a class with no material of its own joins the next class of its row.
    for (int i = 1; i <= a13.lastCol(); ++i) {
        if (!a13.empty(i, 1))
            continue;
        for (int r = 2; r <= a13.lastRow(); ++r) {
            // A value counts as alone when the cells above and below it in its class are both
            // empty. The tests read table 13 while the moves go to table 16, so one move does not
            // change the test for the next.
            if (a13.empty(i, r) || !a13.empty(i, r - 1) || !a13.empty(i, r + 1))
                continue;
            const double v = a13.value(i, r);
            int g = 0;
            // Finer classes are tried first, nearest first, and the coarser ones only if none of
            // them is filled. With 0.25 in class 2, class 3 empty and 5 in class 4, class 4
            // becomes 5.25.
            for (int c = i + 1; c <= a13.lastCol() && g == 0; ++c)
                if (!a13.empty(c, r))
                    g = c;
            for (int c = i - 1; g == 0 && i != 1 && c >= 1; --c)
                if (!a13.empty(c, r))
                    g = c;
            // With no class beside it in its row the value stays where it is: no aggregate is dropped.
            if (g != 0) {
                a16.setCells(i, r, QString());
                a16.setCells(g, r, full(fromCur(cur(a13.value(g, r)) + cur(v))));
            }
        }
    }
}

// True when two neighbouring columns both pass 100 on a sieve and the right one drops below 100 on
// the next, so that the left one is no coarser at its top.
bool THotSim::GetHantei() const
{
    const THotTable &a1 = Ad[1];
    for (int r = 2; r <= a1.lastRow(); ++r)
        for (int i = 1; i <= 5; ++i)
            if (a1.value(i, r) == 100 && a1.value(i + 1, r) == 100 && a1.value(i + 1, r + 1) != 100)
                return true;
    return false;
}

// Looks for the first coarse class whose topmost mass shares a row with the next class, and gives
// it a mark one row higher so that it starts earlier. Only the first such pair is treated.
void THotSim::ZairyoInsert()
{
    THotTable &a16 = Ad[16];
    for (int i = 1; i <= 4; ++i) {
        if (a16.empty(i, 1))
            continue;
        int r = 2;
        while (r <= a16.lastRow() && a16.empty(i, r))
            ++r;
        if (r > a16.lastRow())
            continue;
        if (!a16.empty(i + 1, r)) {
            // 0.0001 is the smallest amount the four-decimal arithmetic still sees as non-zero.
            a16.setCells(i, r - 1, QStringLiteral("0.0001"));
            return;
        }
    }
}

// --- hot bins ---------------------------------------------------------------------------------------------------

QString THotSim::GetRyudoHani(double x)
{
    // A size below 0 (an open lower bound) reaches the pan.
    if (x < 0)
        return kHotSimPan;
    struct Step {
        double from;
        const char16_t *label;
    };
    // Maps a nominal bound to the sieve that stands for it. The steps fall, so the first match is
    // the right one: 20 gives 19.0, 13 gives 13.2, 5 gives 4.75 and 2.5 gives 2.36.
    static const Step steps[] = {{100, u"106.0"}, {70, u"75.0"}, {60, u"63.0"}, {50, u"53.0"}, {35, u"37.5"},
                                 {30, u"31.5"},   {25, u"26.5"}, {15, u"19.0"}, {13, u"13.2"}, {9, u"9.5"},
                                 {4.5, u"4.75"},  {2, u"2.36"},  {1, u"1.18"},  {0.55, u"600μ"}, {0.4, u"400μ"},
                                 {0.25, u"300μ"}, {0.1, u"150μ"}, {0, u"75μ"}};
    const Currency cx = cur(x);
    for (const Step &s : steps)
        if (cx >= cur(s.from))
            return QString::fromUtf16(s.label);
    return kHotSimPan;
}

// Finds the row in use for a size: the finest sieve not smaller than p. With rows 37.5 and 19.0, a
// size of 26.5 gives 37.5. Sizes above the first row give that row, and a size of 0 runs through
// to the pan.
QString THotSim::GetRyudoRow(double p) const
{
    const THotTable &a1 = Ad[1];
    const auto v = [&](int row) { return cur(sizeOf(a1.cells(0, row))); };
    const Currency cp = cur(p);
    for (int i = 2;; ++i) {
        if (i + 1 > a1.lastRow())
            return a1.cells(0, a1.lastRow());
        if (v(i) >= cp && cp > v(i + 1))
            return a1.cells(0, i);
        if (i == 2 && cp >= cur(StrToFloatOrZero(a1.cells(0, 2))))
            return a1.cells(0, 2);
    }
}

// Fills BinRange so that entry i belongs to table column i + 1 for the hot bins, in the order of
// hotBins. The sieve rows must be laid out already.
void THotSim::CopyPlant()
{
    // The hot bins first, in their columns' order; a glass bin after them.
    std::vector<int> order;
    for (const HotBin &b : hotBins())
        order.push_back(b.slot);
    for (int j = 0; j < 6; ++j)
        if (std::find(order.begin(), order.end(), j) == order.end())
            order.push_back(j);
    for (size_t i = 0; i < 6; ++i) {
        const int j = order[i];
        const QString range = Plant.BinName[1][j].str();
        BinRange[i].BinName = Plant.BinName[0][j].str();
        // The bound goes from nominal size to standard sieve to a row that exists: 13 becomes 13.2
        // and then that row's label. A lower bound of 0 becomes 75μ, which reads as 0 and ends at
        // the pan.
        BinRange[i].High =
            GetRyudoRow(fromCur(cur(StrToFloatOrZero(GetRyudoHani(fromCur(cur(GetRangeMax(range))))))));
        BinRange[i].Low =
            GetRyudoRow(fromCur(cur(StrToFloatOrZero(GetRyudoHani(fromCur(cur(GetRangeMin(range))))))));
    }
}

// Compares at four decimals, so small binary differences do not prevent a match. Returns 0, which
// is no sieve row, when none fits.
int THotSim::GetHuruiRow(double x) const
{
    const THotTable &a13 = Ad[13];
    for (int r = 2; r <= a13.lastRow(); ++r)
        if (cur(StrToFloatOrZero(a13.cells(0, r))) == cur(x))
            return r;
    return 0;
}

// Matches the label's text exactly, so BinRange has to hold labels taken from the rows, as
// GetRyudoRow supplies them. Returns 0 when there is no such row.
int THotSim::GetHuruiNumber(const QString &label) const
{
    for (int r = 2; r <= Ad[1].lastRow(); ++r)
        if (Ad[1].cells(0, r) == label)
            return r;
    return 0;
}

// Gives the series position, 0 for 106.0 to 17 for 75μ. Both spellings of the 0.425 sieve give 14;
// an unknown label gives 0, the same as 106.0.
int THotSim::GetHuruiNo(const QString &label)
{
    static const QStringList labels = {"106.0", "75.0", "63.0", "53.0", "37.5", "31.5", "26.5", "19.0", "13.2",
                                       "9.5",   "4.75", "2.36", "1.18", "600μ", "425μ", "300μ", "150μ", "75μ"};
    if (label == QStringLiteral("0.425"))
        return 14;
    const int i = int(labels.indexOf(label));
    return i < 0 ? 0 : i;
}

// Starts at row 2, as a ratio alone is no mass. Values that round to 0 at four decimals do not
// count.
bool THotSim::classHasMass(int k) const
{
    const THotTable &a16 = Ad[16];
    for (int r = 2; r <= a16.lastRow(); ++r)
        if (!a16.empty(k, r) && cur(a16.value(k, r)) != 0)
            return true;
    return false;
}

// Adds the class masses of table 16 to their bins' columns in table 18. ClassBin must be filled
// first; a class without a bin or a column is skipped.
void THotSim::gatherClasses(int firstClass, int lastClass)
{
    const THotTable &a16 = Ad[16];
    THotTable &a18 = Ad[18];
    std::vector<int> touched;
    for (int k = firstClass; k <= lastClass; ++k) {
        const int c = ClassBin[size_t(k)];
        if (c < 1 || c >= a18.colCount())
            continue;
        for (int r = 2; r <= a16.lastRow(); ++r) {
            if (a16.empty(k, r))
                continue;
            const Currency sum = a18.empty(c, r) ? cur(a16.value(k, r)) : cur(a18.value(c, r)) + cur(a16.value(k, r));
            a18.setCells(c, r, full(fromCur(sum)));
        }
        if (std::find(touched.begin(), touched.end(), c) == touched.end())
            touched.push_back(c);
    }
    // The running sums wait until all classes are in, since several may feed one bin.
    for (int c : touched)
        runningSum(c);
}

void THotSim::runningSum(int c)
{
    // From the first row that holds aggregate every row carries the running sum, so that a row without a mass of
    // its own still shows what is retained above it.
    Currency acc = 0;
    // Blank, 2, blank, 3 in table 18 becomes blank, 2, 2, 5 in table 17.
    bool started = false;
    for (int r = 2; r <= Ad[18].lastRow(); ++r) {
        if (!Ad[18].empty(c, r)) {
            acc += cur(Ad[18].value(c, r));
            started = true;
        }
        Ad[17].setCells(c, r, started ? full(fromCur(acc)) : QString());
    }
}

void THotSim::ZairyoSokotsuKeisan() { gatherClasses(1, 5); }

void THotSim::ZairyoSaikotsuKeisan() { gatherClasses(6, 8); }

// Turns each bin's running sum into passing percentages, (total - retained) / total: 2, 2, 5 gives
// 60, 60, 0. Bins without a ratio in table 19 are left out.
void THotSim::HotbinHyakubunritu()
{
    const THotTable &a17 = Ad[17];
    const int n = GetHotbinCount();
    for (int j = 1; j <= n; ++j) {
        if (Ad[19].empty(j, 1))
            continue;
        const int hn = GetHuruiNumber(BinRange[size_t(j - 1)].High);
        // A label that is not found gives 0; the row limits below then follow the rows that hold
        // aggregate.
        const int ln = GetHuruiNumber(BinRange[size_t(j - 1)].Low);
        Currency total = 0;
        int firstRow = 0, lastRow = 0;
        for (int r = 2; r <= a17.lastRow(); ++r) {
            if (a17.empty(j, r))
                continue;
            if (firstRow == 0)
                firstRow = r;
            lastRow = r;
            total = cur(a17.value(j, r));
            if (cur(a17.value(j, r + 1)) > total)
                total = cur(a17.value(j, r + 1));
        }
        // A bin that receives no aggregate has no gradation: its column stays empty.
        if (total == 0)
            continue;
        // The bin's range, widened to every row that holds its aggregate: what lies outside the range (oversize
        // taken by the coarsest bin, undersize carried along) counts in its gradation as well.
        const int top = std::max(2, std::min(hn > 0 ? hn : firstRow, firstRow) - 1);
        const int bottom = std::max(ln + 1, lastRow);
        for (int q = top; q <= bottom; ++q) {
            if (a17.empty(j, q) && q > lastRow)
                continue;
            const Currency v = cur(a17.value(j, q));
            // A blank row above the first mass reads as 0 retained and so shows 100.
            const double passing = fromCur(cur(double(total - v) / double(total) * 100));
            Ad[19].setCells(j, q, pct(passing));
        }
    }
}

// Marks the rows of each bin's range in tables 17 to 20, from its coarse to its fine limit, plus
// one row on either side. A range whose fine row comes before its coarse row is not marked.
void THotSim::HotbinColor()
{
    const int n = GetHotbinCount();
    for (int i = 1; i <= n; ++i) {
        const int hn = GetHuruiNumber(BinRange[size_t(i - 1)].High);
        const int ln = GetHuruiNumber(BinRange[size_t(i - 1)].Low);
        if (ln < hn)
            continue;
        for (int t = 17; t <= 20; ++t) {
            THotTable &g = Ad[size_t(t)];
            for (int r = hn; r <= ln; ++r)
                g.mark(i, r);
            for (int r : {hn - 1, ln + 1})
                if (!g.empty(0, r))
                    g.mark(i, r);
        }
    }
}

// Passes the ratios entered in table 17 on to tables 18 to 20. HotbinHyakubunritu reads them from
// table 19, so this must happen before Calculate for a bin to get its gradation. Empty cells are
// passed over.
void THotSim::Ad17EditingDone()
{
    for (int c = 1; c <= Ad[1].lastCol(); ++c) {
        const QString ratio = Ad[17].cells(c, 1);
        if (ratio.isEmpty())
            continue;
        for (int t = 18; t <= 20; ++t)
            Ad[size_t(t)].setCells(c, 1, ratio);
    }
}
