/*
 * Adjusts blend ratios one material at a time until the combined passing meets the target on a few
 * key sieves, and judges whether the outcome can be used. The constructor loads labels, materials
 * and targets as text into the matrix w_; Run edits the ratio row there and recomputes the
 * combined column after each change, so the next step works from current figures. Computed ratios,
 * contributions and combined passings are kept as one-decimal text, so later steps use the rounded
 * values. Ratios, NotConverged and KeySieveProposalProblem are meant to be called after Run, whose
 * per-material notes the last one uses in its messages.
 */
#include "calc/sitemix/KeySieveCalc.h"

#include <algorithm>
#include <cmath>

#include "calc/sitemix/TGenbaHaigoSiken.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"
#include "record/SiteMixRecords.h"

namespace sitemix {

namespace {
// Ordered fine to coarse, and the order matters: Run walks it by index, while the end test and its
// message use entries 0 to 2. An entry has to equal a row label exactly to be found.
const QString kKeys[] = {QStringLiteral("75μ"), QStringLiteral("2.36"), QStringLiteral("4.75"),
                         QStringLiteral("13.2"), QStringLiteral("19.0")};
QString f1(double v) { return platform::Format(QStringLiteral("%1.1f"), v); }
// The four-decimal fixed point of the matrix.
double fixed4(double v) { return double(platform::Round(v * 10000)) / 10000; }
} // namespace

// In a material column, row 0 is the fixed mark, row 1 the name, row 2 the ratio and rows 3 to 20
// the sieves, hence the limit of 18 labels. materials_ keeps the whole list, so Ratios can also
// answer for materials that got no column.
TKeySieveCalc::TKeySieveCalc(const std::vector<QString> &labels, const std::vector<TKeySieveMaterial> &materials,
                             const std::vector<QString> &targets)
    : materials_(materials)
{
    r_ = std::min<int>(int(labels.size()), 18);
    m_ = std::min<int>(int(materials.size()), kMaxMaterials);
    for (int r = 0; r < r_; ++r) {
        w_[0][size_t(r + 3)] = labels[size_t(r)];
        if (r < int(targets.size()))
            w_[20][size_t(r + 3)] = targets[size_t(r)];
    }
    for (int b = 1; b <= m_; ++b) {
        const TKeySieveMaterial &m = materials[size_t(b - 1)];
        w_[size_t(b)][0] = m.Fixed ? QStringLiteral("1") : QStringLiteral("0");
        w_[size_t(b)][1] = m.Name;
        w_[size_t(b)][2] = m.Ratio;
        for (int r = 0; r < r_ && r < int(m.Ryudo.size()); ++r)
            w_[size_t(b)][size_t(r + 3)] = m.Ryudo[size_t(r)];
    }
    // Blank cells above a 100 pass everything.
    for (int b = 1; b <= kMaxMaterials; ++b) {
        // The scan goes from the finest row up: with 100 in row 6 and rows 3 to 5 blank, those
        // three become 100.0. A blank below the 100, or in a column without a 100, stays blank.
        bool met = false;
        for (int r = 20; r >= 3; --r) {
            if (met && w_[size_t(b)][size_t(r)].isEmpty())
                w_[size_t(b)][size_t(r)] = QStringLiteral("100.0");
            else if (!w_[size_t(b)][size_t(r)].isEmpty() && num(b, r) == 100)
                met = true;
        }
    }
    // The coarseness: below 1 a fine material, below the row count one that passes something.
    for (int b = 1; b <= m_; ++b) {
        // Passings of 100, 95 and 60 give (0 + 5 + 40) / 100 = 0.45, a fine material. One that
        // passes nothing on any row gets r_ itself, which the test k_ < r_ in Run leaves out. The
        // tests use the unrounded k_; only the matrix text is rounded.
        double sum = 0;
        for (int r = 3; r < r_ + 3; ++r)
            sum += 100 - num(b, r);
        k_[size_t(b)] = sum / 100;
        w_[size_t(b + 9)][0] = f1(k_[size_t(b)]);
    }
    calcGosei();
}

double TKeySieveCalc::num(int col, int row) const { return StrToFloatNumOnly(w_[size_t(col)][size_t(row)]); }

// Each contribution is rounded before the sum is taken, so the combined passing is the sum of the
// figures in columns 10 to 18: 45.0 % passing at a ratio of 20.0 % contributes 9.0. Summing in
// units of 1/10000 keeps binary fractions from building up.
void TKeySieveCalc::calcGosei()
{
    for (int b = 1; b <= m_; ++b)
        for (int r = 3; r < r_ + 3; ++r)
            w_[size_t(b + 9)][size_t(r)] = f1(fixed4(RoundKeta(1, num(b, r) * num(b, 2) / 100)));
    for (int r = 3; r < r_ + 3; ++r) {
        Currency sum = 0;
        for (int c = 10; c <= 18; ++c)
            sum += platform::Round(num(c, r) * 10000);
        w_[19][size_t(r)] = f1(double(sum) / 10000);
    }
}

// 0 can mean "not found" because sieve rows start at 3. The first of two equal labels wins.
int TKeySieveCalc::findRow(const QString &label) const
{
    for (int r = 3; r < r_ + 3; ++r)
        if (w_[0][size_t(r)] == label)
            return r;
    return 0;
}

// Looks only at materials not yet settled in this pass. On a tie the earlier column wins, and 0
// means that none of them passes anything on this row.
int TKeySieveCalc::maxPassMaterial(int row) const
{
    int best = 0;
    double most = 0;
    for (int b = 1; b <= m_; ++b)
        if (!done_[size_t(b)] && num(b, row) > most) {
            most = num(b, row);
            best = b;
        }
    return best;
}

// Compares the parsed numbers without a tolerance, so "38" and "38.0" are equal but 37.9 is a
// miss.
bool TKeySieveCalc::equalAt(int row) const { return num(19, row) == num(20, row); }

// Only the first material with a coarseness below 1 counts. At the start of a pass, true means
// that it is fixed; at the end, that it is fixed or was set on a key sieve.
bool TKeySieveCalc::fineTest() const
{
    for (int b = 1; b <= m_; ++b)
        if (k_[size_t(b)] < 1)
            return done_[size_t(b)];
    return false; // no fine material
}

// A key sieve that is not among the rows cannot fail the test. The 75 μm row is also waived once
// the fine material is settled, even if its target is missed.
bool TKeySieveCalc::endTest() const
{
    const int r75 = findRow(kKeys[0]);
    const int r236 = findRow(kKeys[1]);
    const int r475 = findRow(kKeys[2]);
    const bool fine = fineTest() || r75 == 0 || equalAt(r75);
    const bool mid = r236 == 0 || equalAt(r236);
    const bool top = r475 == 0 || equalAt(r475 - 1);
    return fine && mid && top;
}

// Each pass starts from the ratios the previous one left, with only the fixed materials marked
// done. Repeating is needed because a ratio set for a coarser sieve, or the remainder, also
// changes the combined passing on the finer sieves set before it.
void TKeySieveCalc::Run()
{
    passes_ = 0;
    converged_ = false;
    setOn_.fill(QString());
    remainder_.fill(false);
    while (true) {
        for (int b = 1; b <= kMaxMaterials; ++b)
            done_[size_t(b)] = b <= m_ && w_[size_t(b)][0] == QStringLiteral("1");
        // Materials that may be changed: not fixed, and passing something on at least one row.
        int free = 0;
        for (int b = 1; b <= m_; ++b)
            if (!done_[size_t(b)] && k_[size_t(b)] < r_)
                ++free;
        // With the fine material fixed there is nothing to set on 75 μm, so the walk starts at
        // 2.36.
        int key = fineTest() ? 1 : 0;
        // One free material is held back to take the remainder: with three free, at most two are
        // set on key sieves. A sieve that is skipped still uses up a step.
        for (int step = 0; step < free - 1 && key < 5; ++step, ++key) {
            const int row = findRow(kKeys[key]);
            if (row == 0)
                continue; // the key sieve is not a row: no material is set on it
            const int b = maxPassMaterial(row);
            if (b == 0)
                continue;
            // With target 38.0, combined 35.0 and a material passing 50.0, the ratio rises by 3.0
            // * 100 / 50 = 6.0 points, which adds 6.0 * 50 / 100 = 3.0 to the combined passing. A
            // combined value above the target gives a negative step.
            const double t = num(20, row), c = num(19, row), p = num(b, row);
            const double inc = p > 0 ? RoundKeta(1, (t - c) * 100 / p) : 0;
            w_[size_t(b)][2] = f1(num(b, 2) + inc);
            done_[size_t(b)] = true;
            setOn_[size_t(b - 1)] = kKeys[key];
            remainder_[size_t(b - 1)] = false;
            calcGosei();
        }
        // The first free material still unsettled gets 100 less the ratios of the settled ones;
        // any others keep theirs and are not deducted. The result is not limited here and can fall
        // below 0, which KeySieveProposalProblem refuses.
        for (int b = 1; b <= m_; ++b) {
            if (done_[size_t(b)] || !(k_[size_t(b)] < r_))
                continue;
            double sum = 0;
            for (int o = 1; o <= m_; ++o)
                if (done_[size_t(o)])
                    sum += num(o, 2);
            w_[size_t(b)][2] = f1(100 - sum);
            setOn_[size_t(b - 1)].clear();
            remainder_[size_t(b - 1)] = true;
            calcGosei();
            break;
        }
        ++passes_;
        converged_ = endTest();
        if (converged_ || passes_ >= kMaxPasses)
            break;
    }
}

// Relies on done_ as the last pass left it, so that fineTest answers as it did in the end test.
QString TKeySieveCalc::NotConverged() const
{
    if (converged_ || passes_ == 0)
        return {};
    // The rows of the end test, in its order: 75 μm (unless the fine material is fixed), 2.36 mm, the sieve
    // just above 4.75 mm.
    std::vector<int> rows;
    const int r75 = findRow(kKeys[0]);
    if (r75 != 0 && !fineTest())
        rows.push_back(r75);
    rows.push_back(findRow(kKeys[1]));
    const int r475 = findRow(kKeys[2]);
    rows.push_back(r475 > 0 ? r475 - 1 : 0);
    for (int row : rows) {
        if (row < 3 || equalAt(row))
            continue;
        return QStringLiteral("自動計算は%1回の計算で収束しませんでした。ふるい %2 の合成粒度が %3 ％で、目標 %4 ％になりません。"
                              "配合率は最後の計算の結果です。")
            .arg(passes_)
            .arg(w_[0][size_t(row)], f1(num(19, row)), f1(num(20, row)));
    }
    return QStringLiteral("自動計算は%1回の計算で収束しませんでした。配合率は最後の計算の結果です。").arg(passes_);
}

std::vector<QString> TKeySieveCalc::Ratios() const
{
    std::vector<QString> out;
    for (size_t i = 0; i < materials_.size(); ++i)
        out.push_back(int(i) < m_ ? w_[i + 1][2] : materials_[i].Ratio);
    return out;
}

namespace {

// A percentage as the messages show it.
QString percentText(double v) { return platform::FormatFloat(QStringLiteral("0.0"), v); }

bool hasGradation(const TIGenbaHaigoBin &bin, int rows)
{
    for (int q = 0; q < rows; ++q)
        if (StrToFloatOrZero(bin.IRyudo[q].str()) != 0)
            return true;
    return false;
}

} // namespace

// Checks run from the plainest cause to the most derived: each ratio, their sum, then the combined
// passing on each sieve. The first failure is reported. The message says the ratios were left as
// before, so a caller that gets one must put the old ratios back.
QString KeySieveProposalProblem(const TIGenbaHaigo &block, int rows, const TKeySieveCalc &calc,
                                const TSiteMixOptions &o)
{
    rows = std::clamp(rows, 0, 18);
    const QString head = QStringLiteral("自動計算の結果は採用できません。");
    // The calculation's materials are the named bins from the first; a bin is named when it is shown.
    std::vector<size_t> named;
    for (size_t i = 0; i < 10; ++i)
        if (!block.IBin[i].IBinName.isEmpty())
            named.push_back(i);
    // A bin with a ratio and no gradation (one the simulation left empty) is what throws the calculation out most
    // often: whatever the refusal, it is named.
    QString blank;
    for (size_t i : named) {
        const TIGenbaHaigoBin &bin = block.IBin[i];
        if (StrToFloatOrZero(bin.IHaigoritu.str()) > 0 && !hasGradation(bin, rows)) {
            blank = QStringLiteral("「%1」には配合率 %2 ％がありますが粒度（通過百分率）がなく、自動計算で調整できません。")
                        .arg(bin.IBinName.str(), percentText(StrToFloatOrZero(bin.IHaigoritu.str())));
            break;
        }
    }
    const QString tail = blank + QStringLiteral("配合率は計算前のままにしました。");

    // m counts named bins, not positions in the block, because calc numbers its materials that
    // way. A tenth bin is within reach of SetOn and TookRemainder, which answer empty and false
    // beyond the ninth.
    for (size_t m = 0; m < named.size(); ++m) {
        const TIGenbaHaigoBin &bin = block.IBin[named[m]];
        const double ratio = StrToFloatOrZero(bin.IHaigoritu.str());
        if (ratio >= 0 && ratio <= 100)
            continue;
        QString how;
        if (!calc.SetOn(m).isEmpty())
            how = QStringLiteral("（ふるい %1 で調整）").arg(calc.SetOn(m));
        else if (calc.TookRemainder(m))
            how = QStringLiteral("（残りの配合率として）");
        return head + QStringLiteral("「%1」の配合率が %2 ％になり、0～100 ％の範囲を外れます%3。")
                          .arg(bin.IBinName.str(), percentText(ratio), how) + tail;
    }

    // Summed in units of 1/10000 so that the comparison is exact: 33.3, 33.3 and 33.4 give 333000
    // + 333000 + 334000 = 1000000.
    Currency sum = 0;
    for (size_t i : named)
        sum += RoundStrToInt(block.IBin[i].IHaigoritu.str());
    if (sum != Currency(100) * 10000)
        return head + QStringLiteral("配合率の合計が %1 ％になり、100 ％になりません。").arg(percentText(double(sum) / 10000)) +
               tail;

    // GetGosei fills in the contributions (IAXB), so it works on a copy and the caller's block
    // stays as it is.
    TIGenbaHaigo g = block;
    TGenbaHaigoSiken::GetGosei(g, rows, o);
    for (int q = 0; q < rows; ++q) {
        double combined = 0;
        for (size_t i : named)
            combined += StrToFloatOrZero(g.IBin[i].IAXB[q].str());
        // The margin absorbs floating-point error in adding decimals, so a sum that is 100 on
        // paper is not refused.
        if (combined >= -1e-9 && combined <= 100 + 1e-9)
            continue;
        // The material to look at: one whose passing on this sieve is no percentage, else the largest share.
        size_t culprit = named.empty() ? 0 : named.front();
        // The first bin with a passing outside 0 to 100 is named and ends the search; until one
        // turns up, the largest share by absolute value leads, so a large negative share counts
        // too.
        double largest = -1;
        bool outside = false;
        for (size_t i : named) {
            const double v = StrToFloatOrZero(g.IBin[i].IRyudo[q].str());
            if (!outside && (v < 0 || v > 100)) {
                culprit = i;
                outside = true;
            }
            const double share = std::abs(StrToFloatOrZero(g.IBin[i].IAXB[q].str()));
            if (!outside && share > largest) {
                largest = share;
                culprit = i;
            }
        }
        const QString label = block.IFuruime[q].str();
        return head +
               QStringLiteral("ふるい %1 の合成粒度が %2 ％になり、0～100 ％の範囲を外れます（「%3」の粒度を確認してください）。")
                   .arg(label.isEmpty() ? QString::number(q + 1) : label, percentText(combined),
                        block.IBin[culprit].IBinName.str()) +
               tail;
    }
    return {};
}

} // namespace sitemix
