#include "calc/mix/TSetAsKotuHaigo.h"

#include <cmath>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"

namespace {

constexpr int kRows = 9;

// A value as the stages keep it: written with one decimal and read back.
double kept(double x)
{
    return StrToFloatOrZero(platform::FormatFloat(QStringLiteral("0.0"), x));
}

double div0(double x, double y)
{
    return y != 0 ? x / y : 0;
}

bool differs(double sum, double target)
{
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
    if (top >= 0 && differs(sum, target))
        v[size_t(top)] = kept(RoundKeta(1, v[size_t(top)] + target - sum));
}

} // namespace

std::vector<TSetAsKotuHaigo::Ratio> TSetAsKotuHaigo::SaiKeisan(const TIPData &d)
{
    std::vector<QString> names(kRows);
    std::vector<double> r(kRows, 0);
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
    std::vector<int> fillers, aggregates;
    for (int i = 0; i < kRows; ++i) {
        if (names[size_t(i)].isEmpty())
            continue;
        (isFiller(names[size_t(i)]) ? fillers : aggregates).push_back(i);
    }

    // Stage 1: the aggregates alone to 100 %.
    double dust = 0;
    for (int i : fillers)
        dust += r[size_t(i)];
    std::vector<double> s1(kRows, 0);
    for (int i : aggregates)
        s1[size_t(i)] = kept(RoundKeta(1, div0(r[size_t(i)], 100 - dust) * 100));
    closeTo(aggregates, s1, 100);

    if (d.IRironMax.IFbyA.isEmpty())
        return {};
    const double c = StrToFloatOrZero(d.IMrsZuhyo.ICenter);
    const double fa = StrToFloatOrZero(d.IRironMax.IFbyA);
    const double f = kept(RoundKeta(1, RoundKeta(2, fa) * c));

    // Stage 2: shares of the mixture; the aggregates fixed in the theoretical maximum density keep their ratio.
    bool anyFixed = false;
    for (bool k : d.IRironMax.IKoteiCheck)
        anyFixed |= k;
    const auto isFixed = [&d, anyFixed](const QString &name) {
        if (!anyFixed)
            return false;
        for (int k = 1; k <= 10; ++k)
            if (d.IRironMax.IKoteiCheck[k - 1] && d.IRironMax.IZairyoName[k].str() == name)
                return true;
        return false;
    };
    std::vector<double> s2(kRows, 0);
    std::vector<int> free;
    double sFree = 0, rFixed = 0;
    for (int i : aggregates) {
        if (isFixed(names[size_t(i)])) {
            rFixed += r[size_t(i)];
        } else {
            free.push_back(i);
            sFree += s1[size_t(i)];
        }
    }
    for (int i : aggregates) {
        if (isFixed(names[size_t(i)]))
            s2[size_t(i)] = kept(r[size_t(i)]);
        else if (anyFixed)
            s2[size_t(i)] = kept(RoundKeta(1, div0(s1[size_t(i)], sFree) * (100 - rFixed - c - f)));
        else
            s2[size_t(i)] = kept(RoundKeta(1, s1[size_t(i)] * (100 - c - f) / 100));
    }
    std::vector<int> dosedFillers;
    for (int i : fillers)
        if (r[size_t(i)] > 0) {
            s2[size_t(i)] = kept(RoundKeta(1, r[size_t(i)] * div0(f, dust)));
            dosedFillers.push_back(i);
        }
    closeTo(dosedFillers, s2, f);
    std::vector<int> adjustable = free;
    adjustable.insert(adjustable.end(), fillers.begin(), fillers.end());
    std::vector<int> all = aggregates;
    all.insert(all.end(), fillers.begin(), fillers.end());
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
            s3[size_t(i)] = kept(RoundKeta(1, div0(s2[size_t(i)], 100 - c) * 100));
            positive.push_back(i);
        }
    closeTo(positive, s3, 100);

    std::vector<Ratio> out;
    for (int i = 0; i < kRows; ++i) {
        if (names[size_t(i)].isEmpty())
            continue;
        const double ri = r[size_t(i)];
        out.push_back({names[size_t(i)], ri < 0 ? QString() : platform::FormatFloat(QStringLiteral("0.0"), ri == 0 ? 0 : s3[size_t(i)])});
    }
    return out;
}
