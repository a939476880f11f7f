/*
 * Works on one table of texts whose numbers are read through value() and written through
 * setValue(), so each step calculates with the one-decimal figures the table shows. The
 * constructor does everything: setUp() fills the table, pass() runs until checksHold() or the pass
 * limit, and checkResult() turns the last pass's notes into a refusal text. Within a pass, each
 * changed ratio is followed by recompute(), because the next adjustment starts from the combined
 * column.
 */
#include "calc/mix/BlendIteration.h"

#include <algorithm>
#include <cmath>

#include "calc/mix/BlendGradation.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"

namespace {

constexpr qint64 kOne = 10000;
// Rows 0 to 2 hold flags, names and ratios, so a row number below this never means a sieve.
constexpr int kFirstSieveRow = 3;
constexpr int kCombinedCol = 19;
constexpr int kTargetCol = 20;

// The limit keeps v × 10000 inside a 64-bit integer; infinities, NaN and larger values become 0.
qint64 toFixed(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e14)
        return 0;
    return qint64(std::llround(v * kOne));
}

double toDouble(qint64 v) { return double(v) / kOne; }

// A fixed-point value as the table writes it, "%1.1f": rounded half away from zero to one decimal. Formed from the
// integer itself, which gives the text Format gives for the value (exact in its fifteen digits) without its cost.
qint64 oneDecimal(qint64 v) { return (v < 0 ? -1 : 1) * ((v < 0 ? -v : v) + kOne / 20) / (kOne / 10); }

// Builds the digits from the right end of the buffer. 123456 gives 123 tenths and "12.3"; -400
// rounds to 0 tenths and gives "0.0" without a sign.
QString text(qint64 v)
{
    const qint64 tenths = oneDecimal(v);
    qint64 a = tenths < 0 ? -tenths : tenths;
    char buf[32];
    char *p = buf + sizeof buf;
    *--p = char('0' + a % 10);
    *--p = '.';
    a /= 10;
    // Runs at least once, so 5 tenths become "0.5" and not ".5".
    do {
        *--p = char('0' + a % 10);
        a /= 10;
    } while (a > 0);
    if (tenths < 0)
        *--p = '-';
    return QString::fromLatin1(p, int(buf + sizeof buf - p));
}

// A sieve label of the blend grid as a sieve is named in a sentence: "2.36" → "2.36mm", "75μ" → "75μm".
QString sieveText(const QString &label)
{
    return label + (label.endsWith(QStringLiteral("μ")) ? QStringLiteral("m") : QStringLiteral("mm"));
}

} // namespace

// The order matters: pass() starts at the front of the list and may stop before its end, so the
// finest sieves are settled first.
std::vector<QString> TBlendIteration::KeyLabels(const QString &mixName)
{
    if (mixName.contains(QStringLiteral("処理")))
        return {QStringLiteral("75μ"), QStringLiteral("2.36"), QStringLiteral("13.2"), QStringLiteral("26.5"),
                QStringLiteral("31.5")};
    return {QStringLiteral("75μ"), QStringLiteral("600μ"), QStringLiteral("2.36"), QStringLiteral("4.75"),
            QStringLiteral("13.2")};
}

// At least one pass is run, even if the given ratios already meet the targets. The refusal is
// formed once, after the last pass, from what that pass noted.
TBlendIteration::TBlendIteration(const Input &input)
{
    setUp(input);
    while (passes_ < kMaxPasses) {
        pass();
        ++passes_;
        if (checksHold())
            break;
    }
    refusal_ = checkResult();
}

std::vector<QString> TBlendIteration::Ratios() const
{
    std::vector<QString> r;
    for (int q = 1; q <= nAggr_; ++q)
        r.push_back(table_[size_t(q)][2]);
    return r;
}

// Reads a cell's text once and keeps the number. A text put straight into table_ after its cell
// was read would leave the old number in force, so later changes must go through setValue();
// setUp() writes texts directly only before anything is read.
TBlendIteration::Fixed TBlendIteration::value(int col, int row) const
{
    Known &k = known_[size_t(col)][size_t(row)];
    if (!k.read) {
        k.value = toFixed(StrToFloatNumOnly(table_[size_t(col)][size_t(row)]));
        k.read = true;
    }
    return k.value;
}

void TBlendIteration::setValue(int col, int row, Fixed v)
{
    table_[size_t(col)][size_t(row)] = text(v);
    // Keeps the number as rounded in the text, not v itself: 12.3456 is stored as "12.3" and read
    // back as 12.3.
    known_[size_t(col)][size_t(row)] = {true, oneDecimal(v) * (kOne / 10)};
}

// Returns 0 for a label that is not among the sieves; callers test for that before using the row.
int TBlendIteration::rowOf(const QString &label) const
{
    for (int r = kFirstSieveRow; r < kFirstSieveRow + nSieve_; ++r)
        if (table_[0][size_t(r)] == label)
            return r;
    return 0;
}

void TBlendIteration::setUp(const Input &input)
{
    keys_ = input.keys.empty() ? KeyLabels(input.mixName) : input.keys;
    // Aggregates and sieves beyond the table's room are left out here, and the loops elsewhere
    // rely on these two counts to stay inside it.
    nAggr_ = std::min<int>(int(input.aggregates.size()), kAggregates);
    nSieve_ = std::min<int>(int(input.sieves.size()), kSieveRows);
    for (int s = 0; s < nSieve_; ++s) {
        table_[0][size_t(kFirstSieveRow + s)] = input.sieves[size_t(s)];
        const QString target = s < int(input.targets.size()) ? input.targets[size_t(s)] : QString();
        table_[kTargetCol][size_t(kFirstSieveRow + s)] = target;
    }
    for (int q = 1; q <= nAggr_; ++q) {
        const Aggregate &a = input.aggregates[size_t(q - 1)];
        auto &col = table_[size_t(q)];
        col[0] = a.fixed ? QStringLiteral("1") : QStringLiteral("0");
        col[1] = a.name;
        col[2] = a.ratio;
        // The blank top passes 100 %, by the one rule of every blend calculation.
        std::vector<double> passing(size_t(nSieve_), 0.0);
        for (int s = 0; s < nSieve_ && s < int(a.passing.size()); ++s)
            passing[size_t(s)] = StrToFloatNumOnly(a.passing[size_t(s)]);
        std::vector<double> filled = passing;
        FillLeadingBlanks(filled);
        for (int s = 0; s < nSieve_; ++s) {
            const QString given = s < int(a.passing.size()) ? a.passing[size_t(s)] : QString();
            // A cell keeps its given text unless the filling changed its value, so only the filled
            // top is rewritten, as "100.0".
            col[size_t(kFirstSieveRow + s)] = filled[size_t(s)] != passing[size_t(s)] ? text(toFixed(100)) : given;
        }
    }

    // Fineness: Σ (100 − passing) / 100; below 1.0 the aggregate is a filler.
    for (int q = 1; q <= nAggr_; ++q) {
        if (table_[size_t(q)][1].isEmpty())
            continue;
        Fixed f = 0;
        // Passings of 100, 100, 90 and 40 give 0 + 0 + 0.1 + 0.6 = 0.7, a filler.
        for (int r = kFirstSieveRow; r < kFirstSieveRow + nSieve_; ++r)
            f += toFixed(toDouble(100 * kOne - value(q, r)) / 100);
        setValue(9 + q, 0, f);
        // Tests the unrounded sum: 0.96 is shown as "1.0" but still counts as a filler.
        if (f < kOne && firstFiller_ == 0)
            firstFiller_ = q;
    }
    // The first pass needs the contributions and combined values of the given ratios.
    recompute();
}

// Rounds each contribution before adding, so the combined value is the exact sum of the
// contributions in the table. Passing 52.3 at ratio 15.0 gives 7.845 and is entered and added as
// 7.8.
void TBlendIteration::recompute()
{
    for (int r = kFirstSieveRow; r < kFirstSieveRow + nSieve_; ++r) {
        Fixed combined = 0;
        for (int q = 1; q <= nAggr_; ++q) {
            const double c = RoundKeta(1, toDouble(value(q, r)) * toDouble(value(q, 2)) / 100);
            setValue(9 + q, r, toFixed(c));
            combined += toFixed(c);
        }
        setValue(kCombinedCol, r, combined);
    }
}

void TBlendIteration::pass()
{
    adjustments_.clear();
    remainder_ = 0;
    remainderWanted_ = 0;
    // During a pass a flag means fixed or already adjusted; starting again from the fixed marks
    // frees the aggregates adjusted in the pass before.
    for (int q = 1; q <= kAggregates; ++q)
        flagged_[size_t(q)] = q <= nAggr_ && table_[size_t(q)][0] == QStringLiteral("1");
    int free = 0;
    for (int q = 1; q <= nAggr_; ++q)
        if (!flagged_[size_t(q)] && !table_[size_t(q)][1].isEmpty())
            ++free;

    // A fixed filler needs no adjustment at 75 μm.
    const int start = firstFiller_ > 0 && flagged_[size_t(firstFiller_)] ? 2 : 1;
    // Uses one key fewer than there are free aggregates, since one must be left for the rest:
    // three free ones starting at key 1 work keys 1 and 2. A key whose sieve is absent still uses
    // up its turn.
    for (int k = start; k <= start + free - 2 && k <= int(keys_.size()); ++k) {
        const int j = rowOf(keys_[size_t(k - 1)]);
        if (j == 0)
            continue;
        int b = 0;
        Fixed most = 0;
        // Takes the unflagged aggregate that passes most here, the first one on a tie. Starting
        // from 0 means the chosen passing is positive and can be divided by.
        for (int q = 1; q <= nAggr_; ++q)
            if (!flagged_[size_t(q)] && value(q, j) > most) {
                most = value(q, j);
                b = q;
            }
        if (b == 0)
            continue;
        // Target 6.0, combined 4.2 and passing 90.0 give 1.8 × 100 / 90 = 2.0 points more of this
        // aggregate.
        const double delta = RoundKeta(
            1, toDouble(value(kTargetCol, j) - value(kCombinedCol, j)) * 100 / toDouble(value(b, j)));
        // A ratio never goes below zero: an aggregate that would have to is left out of the blend.
        const Fixed wanted = value(b, 2) + toFixed(delta);
        // Noted before the ratio is held at zero, because checkResult() needs the value that was
        // really asked for.
        adjustments_.push_back({b, keys_[size_t(k - 1)], wanted});
        setValue(b, 2, std::max<Fixed>(wanted, 0));
        flagged_[size_t(b)] = true;
        recompute();
    }

    // The first aggregate left takes the rest to 100. With more free aggregates than key sieves, those not
    // adjusted keep their ratio and count among the rest.
    for (int q = 1; q <= nAggr_; ++q) {
        if (flagged_[size_t(q)])
            continue;
        Fixed taken = 0;
        for (int o = 1; o <= nAggr_; ++o)
            if (o != q)
                taken += value(o, 2);
        remainder_ = q;
        // With 70.0 and 60.0 taken by the others this is -30.0: the ratio becomes 0.0 while -30.0
        // is kept for the message.
        remainderWanted_ = 100 * kOne - taken;
        setValue(q, 2, std::max<Fixed>(remainderWanted_, 0));
        recompute();
        break;
    }
}

// A sieve that is not in the table counts as met. The first filler carries a flag once it is fixed
// or was adjusted in this pass, and 75 μm is then not compared.
bool TBlendIteration::checksHold() const
{
    const auto met = [this](int row) {
        // The target is rounded to one decimal first, since the combined value has no more than
        // that.
        return row < kFirstSieveRow || value(kCombinedCol, row) == toFixed(RoundKeta(1, toDouble(value(kTargetCol, row))));
    };
    const int r75 = rowOf(QStringLiteral("75μ"));
    const bool fillerFlagged = firstFiller_ > 0 && flagged_[size_t(firstFiller_)];
    const bool check75 = r75 == 0 || fillerFlagged || met(r75);
    const int r236 = rowOf(QStringLiteral("2.36"));
    const bool check236 = r236 == 0 || met(r236);
    const int r475 = rowOf(QStringLiteral("4.75"));
    // The row before 4.75 is the next coarser sieve; if 4.75 is the first sieve, that row is no
    // sieve and counts as met.
    const bool check475 = r475 == 0 || met(r475 - 1);
    return check75 && check236 && check475;
}

QString TBlendIteration::name(int q) const
{
    return QStringLiteral("「") + table_[size_t(q)][1] + QStringLiteral("」");
}

// Looks for causes in a fixed order, and the first one found is the one reported: an adjustment,
// the rest, a ratio, the sum, then the combined gradation.
QString TBlendIteration::checkResult() const
{
    constexpr Fixed kHundred = 100 * kOne;
    const auto outside = [](Fixed v) { return v < 0 || v > kHundred; };
    Fixed sum = 0;
    int badRatio = 0;
    for (int q = 1; q <= nAggr_; ++q) {
        sum += value(q, 2);
        if (badRatio == 0 && outside(value(q, 2)))
            badRatio = q;
    }
    int badRow = 0;
    for (int r = kFirstSieveRow; r < kFirstSieveRow + nSieve_ && badRow == 0; ++r)
        if (outside(value(kCombinedCol, r)))
            badRow = r;
    if (badRatio == 0 && sum == kHundred && badRow == 0)
        return {};

    QString why;
    // The cause is looked for where the last pass went wrong: an adjustment that asked for a ratio outside 0-100,
    // or the rest that the aggregate taking it could not hold.
    for (const Adjustment &a : adjustments_)
        if (why.isEmpty() && outside(a.wanted))
            why = QStringLiteral("%1を%2ふるいで目標粒度に合わせると、配合率が%3%になります。")
                      .arg(name(a.q), sieveText(a.key), text(a.wanted));
    if (why.isEmpty() && remainder_ > 0 && outside(remainderWanted_)) {
        why = QStringLiteral("%1が残りを受け持つと、配合率が%2%になります。").arg(name(remainder_), text(remainderWanted_));
        // The adjustments were all within 0 to 100 here, so the largest is named as what left too
        // little for the rest.
        const Adjustment *most = nullptr;
        for (const Adjustment &a : adjustments_)
            if (most == nullptr || a.wanted > most->wanted)
                most = &a;
        if (most != nullptr)
            why += QStringLiteral("（%1を%2ふるいで%3%に調整）").arg(name(most->q), sieveText(most->key), text(most->wanted));
    }
    if (why.isEmpty() && badRatio > 0)
        why = QStringLiteral("%1の配合率%2%が0～100%の範囲にありません。").arg(name(badRatio), text(value(badRatio, 2)));
    if (why.isEmpty() && sum != kHundred)
        why = QStringLiteral("配合率の合計が%1%になり、100%になりません。固定した骨材の配合率を見直してください。").arg(text(sum));
    // Reached only when the ratios and their sum are in order, so badRow is a real sieve row here.
    if (why.isEmpty()) {
        // A combined passing outside 0-100 comes from a passing outside it, or else from the largest contribution.
        int culprit = 0;
        for (int q = 1; q <= nAggr_ && culprit == 0; ++q)
            if (outside(value(q, badRow)))
                culprit = q;
        if (culprit == 0)
            for (int q = 1; q <= nAggr_; ++q)
                if (culprit == 0 || value(9 + q, badRow) > value(9 + culprit, badRow))
                    culprit = q;
        why = QStringLiteral("%1ふるいの合成粒度が%2%になります。").arg(sieveText(table_[0][size_t(badRow)]),
                                                                         text(value(kCombinedCol, badRow)));
        if (culprit > 0)
            why += QStringLiteral("（%1の通過質量百分率%2%）").arg(name(culprit), text(value(culprit, badRow)));
    }
    return QStringLiteral("自動計算の結果は使えません。\n") + why + QStringLiteral("\n配合率は計算前のままです。");
}
