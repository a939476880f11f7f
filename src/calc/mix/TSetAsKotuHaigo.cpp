/*
 * Recomputes the blend ratios of aggregates and fillers for the set asphalt content and the F/A
 * ratio, without changing the record. SaiKeisan reads the ordinary blend through OrdinaryBlend,
 * asks Impossible whether the content can be met, then goes through three stages: aggregates
 * alone, shares of the whole mixture, and back to the aggregate without asphalt. Each stage rounds
 * to one decimal and gives the residue to the largest suitable row. StoredImpossible checks a
 * blend already kept in the record instead. The working vectors share one index, the row of the
 * nine-row grid.
 */
#include "calc/mix/TSetAsKotuHaigo.h"

#include <cmath>

#include "calc/mix/BinderChecks.h"
#include "calc/mix/BinderShares.h"
#include "calc/mix/BlendChecks.h"
#include "calc/mix/TMokuhyoRyudo.h"
#include "core/NumberText.h"
#include "core/Sieves.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"

namespace {

constexpr int kRows = 9;

// A value as the stages keep it: written with one decimal and read back.
double kept(double x)
{
    // Later stages must calculate from the one-decimal figure, not from hidden further digits, so
    // that their sums agree with the ratios as written.
    return StrToFloatOrZero(platform::FormatFloat(QStringLiteral("0.0"), x));
}

double div0(double x, double y)
{
    // A zero divisor gives 0, so a blend without aggregate (dust 100) or without filler yields
    // zero shares, not infinities.
    return y != 0 ? x / y : 0;
}

bool differs(double sum, double target)
{
    // Sums of one-decimal values are not exact in binary. The tolerance ignores that error yet
    // lies far below 0.1, the smallest real residue.
    return std::abs(sum - target) > 1e-7;
}

// The first of the rows whose value is the largest; -1 when there are no rows.
int largest(const std::vector<int> &rows, const std::vector<double> &v)
{
    int best = -1;
    for (int r : rows)
        if (best < 0 || v[size_t(r)] > v[size_t(best)])
            best = r;
    return best;
}

// The residue to target goes to the largest of the rows.
void closeTo(const std::vector<int> &rows, std::vector<double> &v, double target)
{
    double sum = 0;
    for (int r : rows)
        sum += v[size_t(r)];
    const int top = largest(rows, v);
    // Three rows of 33.3 sum to 99.9, so the first becomes 33.4. With no rows nothing is changed.
    if (top >= 0 && differs(sum, target))
        v[size_t(top)] = kept(RoundKeta(1, v[size_t(top)] + target - sum));
}

} // namespace

namespace {

// The ordinary blend as the readjustment reads it: names and ratios of the nine rows, the filler rows (stone dusts
// and pigments of the mix) and the aggregate rows, and which aggregates the theoretical maximum density fixed.
struct OrdinaryBlend {
    std::vector<QString> names = std::vector<QString>(kRows);
    std::vector<double> r = std::vector<double>(kRows, 0);
    std::vector<int> fillers, aggregates;
    bool anyFixed = false;
    std::vector<bool> fixed = std::vector<bool>(kRows, false);
    double rFixed = 0; // Σ ordinary ratio of the fixed aggregates

    explicit OrdinaryBlend(const TIPData &d)
    {
        for (int i = 0; i < kRows; ++i) {
            names[size_t(i)] = d.IKotuhaigo.IGrid1[i][0].str();
            r[size_t(i)] = StrToFloatOrZero(d.IKotuhaigo.IGrid1[i][1]);
        }
        const auto isFiller = [&d](const QString &name) {
            for (const auto &k : d.IsikoKikaku)
                if (!k.ISikoName.isEmpty() && k.ISikoName.str() == name)
                    return true;
            for (const auto &k : d.GanryoKikaku)
                if (!k.GanryoName.isEmpty() && k.GanryoName.str() == name)
                    return true;
            return false;
        };
        for (int i = 0; i < kRows; ++i) {
            // A row without a name joins neither list, so its ratio takes no part in the
            // calculation.
            if (names[size_t(i)].isEmpty())
                continue;
            (isFiller(names[size_t(i)]) ? fillers : aggregates).push_back(i);
        }
        // One tick is enough, even if its material matches no aggregate row; SaiKeisan then uses
        // its formula for fixed blends with rFixed 0.
        for (bool k : d.IRironMax.IKoteiCheck)
            anyFixed |= k;
        for (int i : aggregates) {
            if (!anyFixed)
                break;
            // The ticks count from 0 and their names from 1, so tick k - 1 belongs to name k.
            for (int k = 1; k <= 10; ++k)
                if (d.IRironMax.IKoteiCheck[k - 1] && d.IRironMax.IZairyoName[k].str() == names[size_t(i)])
                    fixed[size_t(i)] = true;
            // Added outside the loop over the ticks, so a row matched by several of them counts
            // once.
            if (fixed[size_t(i)])
                rFixed += r[size_t(i)];
        }
    }
    std::vector<QString> fillerNames() const
    {
        std::vector<QString> out;
        for (int i : fillers)
            out.push_back(names[size_t(i)]);
        return out;
    }
};

} // namespace

QString TSetAsKotuHaigo::Impossible(const TIPData &d)
{
    // Without an F/A ratio there is no filler share to test, so nothing is refused; SaiKeisan then
    // returns an empty list.
    const double fa = FaRatioOf(d);
    if (fa <= 0)
        return {};
    const double c = StrToFloatOrZero(d.IMrsZuhyo.ICenter);
    if (const QString why = AsphaltContentImpossible(QStringLiteral("設定アス量"), c); !why.isEmpty())
        return why;
    const OrdinaryBlend b(d);
    return FaRatioUnmet(fa, QStringLiteral("設定アス量"), c, kept(FaFillerShare(fa, c)), b.rFixed, b.fillerNames());
}

std::vector<TSetAsKotuHaigo::Ratio> TSetAsKotuHaigo::SaiKeisan(const TIPData &d, QString *impossible)
{
    // Cleared first so the caller can tell two empty results apart: no text means no F/A ratio, a
    // text gives the reason for the refusal.
    if (impossible)
        impossible->clear();
    const OrdinaryBlend b(d);
    const std::vector<QString> &names = b.names;
    const std::vector<double> &r = b.r;
    const std::vector<int> &fillers = b.fillers;
    const std::vector<int> &aggregates = b.aggregates;

    // Stage 1: the aggregates alone to 100 %.
    double dust = 0;
    for (int i : fillers)
        dust += r[size_t(i)];
    std::vector<double> s1(kRows, 0);
    // The aggregates' own total is 100 - dust. Ratios 60 and 35 with 5 of filler become 60 / 95 =
    // 63.2 and 35 / 95 = 36.8.
    for (int i : aggregates)
        s1[size_t(i)] = kept(RoundKeta(1, div0(r[size_t(i)], 100 - dust) * 100));
    closeTo(aggregates, s1, 100);

    const double fa = FaRatioOf(d);
    if (fa <= 0)
        return {};
    if (const QString why = Impossible(d); !why.isEmpty()) {
        if (impossible)
            *impossible = why;
        return {};
    }
    const double c = StrToFloatOrZero(d.IMrsZuhyo.ICenter);
    const double f = kept(FaFillerShare(fa, c));

    // Stage 2: shares of the mixture; the aggregates fixed in the theoretical maximum density keep their ratio.
    std::vector<double> s2(kRows, 0);
    std::vector<int> free;
    double sFree = 0;
    for (int i : aggregates)
        if (!b.fixed[size_t(i)]) {
            free.push_back(i);
            sFree += s1[size_t(i)];
        }
    // A fixed ratio is taken unchanged as a share of the mixture, and the free aggregates divide
    // what is left in proportion to stage 1. With 20 fixed, c 5 and f 6, 69 remains, and free
    // values of 50 and 30 get 43.1 and 25.9. With nothing fixed, 63.2 and 36.8 share 89 and get
    // 56.2 and 32.8.
    for (int i : aggregates) {
        if (b.fixed[size_t(i)])
            s2[size_t(i)] = kept(r[size_t(i)]);
        else if (b.anyFixed)
            s2[size_t(i)] = kept(RoundKeta(1, div0(s1[size_t(i)], sFree) * (100 - b.rFixed - c - f)));
        else
            s2[size_t(i)] = kept(RoundKeta(1, s1[size_t(i)] * (100 - c - f) / 100));
    }
    std::vector<int> dosedFillers;
    // The share f is split by the ordinary filler ratios. A filler with ratio 0 gets nothing and
    // is kept out of the rounding residue too.
    for (int i : fillers)
        if (r[size_t(i)] > 0) {
            s2[size_t(i)] = kept(RoundKeta(1, r[size_t(i)] * div0(f, dust)));
            dosedFillers.push_back(i);
        }
    closeTo(dosedFillers, s2, f);
    // The fixed aggregates are left out so that closing the total cannot move them. If no
    // aggregate is free, the residue falls to the fillers.
    std::vector<int> adjustable = free;
    adjustable.insert(adjustable.end(), fillers.begin(), fillers.end());
    std::vector<int> all = aggregates;
    all.insert(all.end(), fillers.begin(), fillers.end());
    // Starts at c because the asphalt is part of the 100 % here, unlike in stages 1 and 3.
    double total = c;
    for (int i : all)
        total += s2[size_t(i)];
    if (differs(total, 100)) {
        const int top = largest(adjustable, s2);
        if (top >= 0)
            s2[size_t(top)] = kept(RoundKeta(1, s2[size_t(top)] + 100 - total));
    }

    // Stage 3: back to 100 % of the aggregate.
    std::vector<double> s3(kRows, 0);
    std::vector<int> positive;
    for (int i : all)
        if (r[size_t(i)] > 0) {
            // Dividing by 100 - c takes the asphalt out again: with c 5, shares of 56.2, 32.8 and
            // 6.0 become 59.2, 34.5 and 6.3. A fixed ratio changes here as well, 20 becoming 21.1.
            s3[size_t(i)] = kept(RoundKeta(1, div0(s2[size_t(i)], 100 - c) * 100));
            positive.push_back(i);
        }
    closeTo(positive, s3, 100);

    std::vector<Ratio> out;
    std::vector<QString> ordinary;
    for (int i = 0; i < kRows; ++i) {
        if (names[size_t(i)].isEmpty())
            continue;
        const double ri = r[size_t(i)];
        // A negative ordinary ratio gives an empty text and a zero one "0.0"; neither had a part
        // in stage 3.
        out.push_back({names[size_t(i)], ri < 0 ? QString() : platform::FormatFloat(QStringLiteral("0.0"), ri == 0 ? 0 : s3[size_t(i)])});
        ordinary.push_back(d.IKotuhaigo.IGrid1[i][1].str());
    }
    // No ratio below 0 or above 100 is given, whatever the fixed ratios leave the others.
    for (const Ratio &o : out)
        if (const QString why = RatioOutsideWhole(o.name, o.ratio); !why.isEmpty()) {
            // One bad row discards the whole list. A share falls below 0, for example, when the
            // fixed ratios, c and f together exceed 100.
            if (impossible)
                *impossible = QStringLiteral("設定アス量 %1％ では%2。%3")
                                  .arg(ContentText(c), why, ShareBelowZeroCause(ordinary, b.anyFixed));
            return {};
        }
    return out;
}

QString TSetAsKotuHaigo::StoredImpossible(const TIPData &d)
{
    const TIKotuhaigo &t = d.ISetASKotuhaigo;
    std::vector<TBlendRatio> ratios;
    for (int i = 0; i < kRows; ++i)
        if (!t.IGrid1[i][0].isEmpty())
            ratios.push_back({t.IGrid1[i][0].str(), t.IGrid1[i][1].str()});
    const std::vector<int> sieves = ListedSieves(d);
    std::vector<QString> labels, combined;
    // Labels and values are filled to the same 19 columns so that they pair by index; columns past
    // the listed sieves get an empty label.
    for (int k = 0; k < 19; ++k) {
        labels.push_back(k < int(sieves.size()) ? GetFuruimeGridLabel(sieves[size_t(k)] + 1) : QString());
        combined.push_back(t.IGrid2[0][k].str());
    }
    return BlendOutsideWhole(ratios, labels, combined);
}
