/*
 * Fills the specimen rows of the Marshall blocks with random readings scattered around chart
 * values. Sim2Run and Sim2RunFixedMeans both pass Sim2RunProblem before they write, then build
 * each ticked block's rows and clear those beyond the specimen count; they differ in how hard they
 * hold the means. MrsSimZuhyo instead copies the chart data table into blocks 0..8 and redraws
 * readings that are already there. Readings are stored as rounded texts, and later columns are
 * mostly computed from those texts read back, so mass, density and volume have to be written in
 * that order.
 */
#include "calc/marshall/MrsZuhyoSimGen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/VolumetricRules.h"
#include "calc/marshall/MrsSimulation.h"
#include "calc/marshall/TSIM2.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Random.h"
#include "record/TPrintHaigoritu.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::N;
using shorthand::mask;
template <class T>
QString S(const T &s) { return s.str(); }
double R(int k, double x) { return RoundKeta(k, x); }
double U() { return platform::Random(); }

using Row = platform::ShortStr<8>[14];

// Rows of the specimens beyond the count lose their readings (grid columns 2..7 and 13..19).
void clearRowsFrom(TIMrsData &b, int n)
{
    // A count of 6 clears nothing. Column 9 and the columns up to 12 go as well, so no reading of
    // an earlier, larger run stays behind.
    for (int j = n; j < 6; ++j)
        for (int i = 0; i <= 12; ++i)
            b.IKyoSitaiData[j][i].clear();
}

// Blocks 0..10 share the first ring factor; blocks 11 and 12 take the second.
double ringFactor(const TIPData &d, int p) { return N(d.IMrs.IRikikei[p >= 11 ? 1 : 0]); }

// The specimen radius of block p: drawn from the diameter range (caliper) or the collar's.
double radius(const TISimData2 &sim, int p, const Sim2GenInput &in)
{
    // With the caliper each call draws anew, so a caller that needs the same radius twice has to
    // keep the result. The diameter is rounded to two decimals before it is halved.
    return in.caliper ? R(2, MrsSimDraw(S(sim.IChokkei_R[p]))) / 2 : StrToFloatNumOnly(in.collar) / 2;
}

// Thickness 6.35 ± the scatter, or the volume over the cross-section.
double thickness(const TISimData2 &sim, int p, const Sim2GenInput &in, double volume, double area)
{
    // The lower end is subtracted from 6.35 and the upper added, so both are distances: ends of
    // 0.10 and 0.10 give thicknesses between 6.25 and 6.45.
    if (in.atsusaKotei) {
        const QString t = S(sim.IAtuSa_R[p]);
        const double lo = 6.35 - GetRangeMin(t);
        const double hi = GetRangeMax(t) + 6.35;
        return R(2, U() * (hi - lo) + lo);
    }
    // A volume of 515.0 over an area of 81.07 gives 6.35; without an area the result is 0 instead
    // of a division by zero.
    return R(2, area > 0 ? volume / area : 0);
}

} // namespace

// Returns the first reason found in the first ticked block that has one, prefixed with the block's
// label, or an empty text when the run may go ahead. Unticked blocks are not judged. Each later
// check runs only while no reason is known, so an earlier reason is not overwritten.
QString Sim2RunProblem(const TIPData &d, const TISimData2 &sim, const Sim2GenInput &in, bool fixedMeans)
{
    for (int p = 0; p < 13; ++p) {
        if (!in.ticked[p])
            continue;
        const QString who = QStringLiteral("試験 %1：").arg(MrsSimBlockLabel(p));
        const double riron = N(d.IMrs.IMrsData[p].IRironMitudo);
        double lo = 0, hi = 0;
        QString why;
        if (!MrsSimBounds(S(sim.IKuchu_R[p]), lo, hi)) {
            // Only Sim2Run can derive a blank mass range, and it needs the theoretical density for
            // that. The fixed-means run has no such step, and a range that is filled but gives no
            // bounds is refused in both.
            if (fixedMeans || !sim.IKuchu_R[p].isEmpty())
                why = QStringLiteral("空中質量の範囲を入力してください。");
            else if (riron <= 0)
                why = QStringLiteral("空中質量の範囲が空欄で、理論最大密度がまだ記録にないため、空中質量の範囲を"
                                     "求められません。空中質量の範囲を入力するか、マーシャル試験で理論最大密度を"
                                     "求めてから実行してください。");
        } else {
            // The smaller end is judged, whichever order the ends come in. The difference is
            // passed as 0 because it has its own check below.
            why = VolumetricRules::MassRanges(std::min(lo, hi), 0);
        }
        if (why.isEmpty()) {
            if (in.caliper) {
                if (!MrsSimBounds(S(sim.IChokkei_R[p]), lo, hi))
                    why = QStringLiteral("直径の範囲を入力してください。");
                else
                    why = VolumetricRules::Positive(QStringLiteral("直径の範囲の下限"), std::min(lo, hi),
                                                    QStringLiteral("cm"));
            } else if (!MrsSimBounds(S(sim.IKyusui_R[p]), lo, hi)) {
                why = QStringLiteral("表乾との差の範囲を入力してください。");
            } else {
                // The mass was judged above, so a plain 1 takes its place and only the difference
                // to the surface-dry mass is at stake here.
                why = VolumetricRules::MassRanges(1, std::min(lo, hi));
            }
        }
        // The sign of the scatter is dropped, so -0.010 and 0.010 are judged as the same band
        // around the chart density.
        const double g = sim.IG_Jitumitu[p], sc = std::fabs(N(sim.IJitumitu_R[p]));
        if (why.isEmpty())
            why = VolumetricRules::Density(QStringLiteral("図表の実際密度"), g);
        if (why.isEmpty())
            why = VolumetricRules::NotAboveTheoretical(QStringLiteral("図表の実際密度"), g, riron);
        if (why.isEmpty())
            why = VolumetricRules::ScatterBand(QStringLiteral("実際密度のばらつき"), -sc, sc, g, g, riron);
        if (why.isEmpty())
            why = VolumetricRules::Range(QStringLiteral("図表の空隙率"), sim.IG_Kugeki[p], sim.IG_Kugeki[p], 0, false,
                                         100, true);
        if (!why.isEmpty())
            return who + why;
    }
    return {};
}

// Returns the labels of the blocks whose densities found no accepted set; those blocks are still
// filled, with the last attempt. sim is changed too: blank mass ranges are replaced by derived
// ones, which the draws below then read.
QStringList Sim2Run(TIPData &d, TISimData2 &sim, const Sim2GenInput &in)
{
    // Thrown before the first write, so a refused run leaves the record and the ranges as they
    // were.
    if (const QString why = Sim2RunProblem(d, sim, in, false); !why.isEmpty())
        throw platform::CommandError(why);
    QStringList gaveUp;
    const int n = MrsSimCount(in.count);
    double r[13];
    // This pass covers all 13 blocks, ticked or not, so an unticked block with a theoretical
    // density also gets its blank mass range filled.
    for (int p = 0; p < 13; ++p) {
        r[p] = radius(sim, p, in);
        const float a = float(r[p] * r[p] * std::numbers::pi);
        if (!sim.IKuchu_R[p].isEmpty())
            continue;
        // Without a theoretical density in the record there is no mass to derive: the range stays empty (a ticked
        // block was refused above), never "0_0".
        if (StrToFloatNumOnly(S(d.IMrs.IMrsData[p].IRironMitudo)) <= 0)
            continue;
        // No mass range typed: the masses a specimen of 6.35 cm ± the thickness scatter has at the chart density.
        const double t = StrToFloatNumOnly(S(sim.IAtuSa_R[p]));
        const float density = float(StrToFloatNumOnly(S(d.IMrs.IMrsData[p].IRironMitudo)));
        const float voids = float(sim.IG_Kugeki[p]);
        // Mass is volume times theoretical density times the solid share. With a radius of 5.08
        // (area 81.07), a scatter of 0.1, a density of 2.5 and 4 % voids, the volumes 506.7 and
        // 522.9 give the range "1216_1255".
        const double vlow = (6.35 - t) * a, vhigh = (t + 6.35) * a;
        sim.IKuchu_R[p] = QString::asprintf("%1.0f_%1.0f", vlow * density * (100 - voids) / 100,
                                            vhigh * density * (100 - voids) / 100);
    }
    for (int p = 0; p < 13; ++p) {
        if (!in.ticked[p])
            continue;
        // Columns as filled here: 1 mass in air, 4 volume, 5 density, 6 dial reading, 7 stability,
        // 8 flow, 0 thickness. Columns 2 and 3 depend on the method: diameter and area with the
        // caliper, otherwise surface-dry mass less volume, and the surface-dry mass.
        auto &rows = d.IMrs.IMrsData[p].IKyoSitaiData;
        // Spreads evenly over g ± w: 2.350 with 0.010 gives 2.340 to 2.360. The mean of the draws
        // is not held to g.
        const auto scatter = [&](double g, const QString &s) {
            const double w = StrToFloatOrZero(s);
            return U() * 2 * w + (g - w);
        };
        for (int j = 0; j < n; ++j)
            rows[j][1] = mask("0.0", R(1, R(1, MrsSimDraw(S(sim.IKuchu_R[p])))));
        const double g = sim.IG_Jitumitu[p];
        const double s = N(sim.IJitumitu_R[p]);
        if (!in.caliper) {
            for (int j = 0; j < n; ++j)
                rows[j][3] = mask("0.0", R(1, N(rows[j][1]) + R(1, MrsSimDraw(S(sim.IKyusui_R[p])))));
            for (int j = 0; j < n; ++j)
                rows[j][5] = mask("0.000", R(3, R(3, scatter(g, S(sim.IJitumitu_R[p])))));
            // Volume comes from the rounded mass and density, so the row agrees with itself as
            // shown: 1200.0 / 2.350 gives 510.6, and a surface-dry mass of 1205.0 leaves 694.4 in
            // column 2.
            for (int j = 0; j < n; ++j) {
                const double rho = N(rows[j][5]);
                rows[j][4] = mask("0.0", R(1, rho > 0 ? N(rows[j][1]) / rho : rho));
                rows[j][2] = mask("0.0", R(1, N(rows[j][3]) - N(rows[j][4])));
            }
            // Without a range, column 9 of the first n rows keeps what it held.
            if (!sim.IETCData[p].isEmpty())
                for (int j = 0; j < n; ++j)
                    rows[j][9] = mask("0.00", R(2, R(2, MrsSimDraw(S(sim.IETCData[p])))));
        } else {
            bool accepted = false;
            // All but the last density are drawn freely; the last is what the mean still needs,
            // and the set is accepted only if that lies strictly inside the band. For three
            // specimens at 2.350 ± 0.010, draws of 2.342 and 2.355 need 2.353 and pass, while
            // 2.341 and 2.342 need 2.367 and are redrawn.
            for (int attempt = 0; attempt < 100 && !accepted; ++attempt) {
                double sum = 0;
                for (int j = 0; j < n; ++j) {
                    if (j == n - 1) {
                        const double rho = R(3, n * g - sum);
                        accepted = g - s < rho && rho < g + s;
                        rows[j][5] = mask("0.000", R(3, rho));
                    } else {
                        rows[j][5] = mask("0.000", R(3, R(3, U() * 2 * s + (g - s))));
                        sum += N(rows[j][5]);
                    }
                }
            }
            if (!accepted)
                gaveUp << MrsSimBlockLabel(p) + QStringLiteral(": 実際密度");
            for (int j = 0; j < n; ++j) {
                const double rho = N(rows[j][5]);
                rows[j][4] = mask("0.0", R(1, rho > 0 ? N(rows[j][1]) / rho : rho));
                // Each specimen has its own diameter, and area and thickness follow from the
                // written texts: 10.16 gives 81.07, and a volume of 510.6 then gives 6.30.
                rows[j][2] = mask("0.00", R(2, R(2, MrsSimDraw(S(sim.IChokkei_R[p])))));
                const double dia = N(rows[j][2]);
                rows[j][3] = mask("0.00", R(2, (dia / 2) * (dia / 2) * std::numbers::pi));
                const double area = N(rows[j][3]);
                rows[j][0] = mask("0.00", R(2, area != 0 ? N(rows[j][4]) / area : 0));
            }
        }
        const double B = ringFactor(d, p);
        for (int j = 0; j < n; ++j)
            rows[j][7] = mask("0.00", R(2, R(3, scatter(sim.IG_Anteido[p], S(sim.IAnteido_R[p])))));
        for (int j = 0; j < n; ++j) {
            // The dial reading is the stability divided by the ring factor. With a factor of 1 it
            // equals the stability and keeps two decimals; otherwise it is a whole number. A
            // factor of 0 gives 0.
            const double x = B > 0 ? N(rows[j][7]) / B : B;
            rows[j][6] = B == 1 ? mask("0.00", R(2, x)) : mask("0", R(0, x));
        }
        for (int j = 0; j < n; ++j)
            rows[j][8] = mask("0", R(0, R(0, scatter(sim.IG_Fllow[p], S(sim.IFllow_R[p])))));
        // Has to follow the volumes in column 4. The caliper branch has already set the thickness
        // from each specimen's own area.
        if (!in.caliper && !sim.IAtuSa_R[p].isEmpty())
            for (int j = 0; j < n; ++j)
                rows[j][0] = mask("0.00", thickness(sim, p, in, N(rows[j][4]), r[p] * r[p] * std::numbers::pi));
        clearRowsFrom(d.IMrs.IMrsData[p], n);
    }
    return gaveUp;
}

namespace {

// Six values around g ± s, redrawn until their rounded mean equals g; false when 200 attempts did not.
bool fixMean(double g, double s, int k, const char *m, int n, QString (&texts)[6])
{
    // The band is handed on as a "lower_upper" text, the form RandomInRangeNum takes.
    const QString range = platform::FloatToStr(g - s) + QStringLiteral("_") + platform::FloatToStr(g + s);
    for (QString &t : texts)
        t.clear();
    for (int attempt = 0; attempt < 200; ++attempt) {
        double sum = 0;
        for (int j = 0; j < n; ++j) {
            // Rounded before it is summed, so the mean tested is that of the values as shown.
            const double v = R(k, RandomInRangeNum(range));
            texts[j] = mask(m, R(k, v));
            sum += v;
        }
        // The comparison is exact, so g may have no more than k decimals: 2.3504 cannot be met
        // with three. After a failure the texts keep the last attempt.
        if (N(mask(m, R(k, sum / n))) == g)
            return true;
    }
    return false;
}

// Stabilities whose mean is g both as drawn and as recomputed from whole dial readings.
bool fixAnteido(double g, double s, double B, bool twoDecimals, int n, QString (&stab)[6], QString (&dial)[6])
{
    const QString range = platform::FloatToStr(g - s) + QStringLiteral("_") + platform::FloatToStr(g + s);
    const int a = twoDecimals ? 2 : 0;
    const char *dm = twoDecimals ? "0.00" : "0";
    // A ring factor of 0 gives dial readings of 0 instead of a division by zero.
    const auto divide = [B](double x) { return B != 0 ? x / B : 0.0; };
    for (int j = 0; j < 6; ++j) {
        stab[j].clear();
        dial[j].clear();
    }
    // An attempt passes two tests: the mean of the drawn stabilities is g, and so is the mean of
    // those recomputed from whole readings. With a factor of 0.1, a stability of 9.98 reads 100
    // and comes back as 10.00, which is why the first test alone does not settle it. A factor of 0
    // recomputes to 0, so any other g uses up the attempts.
    for (int attempt = 0; attempt < 200; ++attempt) {
        double sum = 0;
        double values[6] = {};
        for (int j = 0; j < n; ++j) {
            values[j] = R(2, RandomInRangeNum(range));
            stab[j] = mask("0.00", R(2, values[j]));
            sum += values[j];
        }
        for (int j = 0; j < n; ++j)
            dial[j] = mask(dm, R(a, divide(N(stab[j]))));
        if (N(mask("0.00", R(2, sum / n))) != g)
            continue;
        double recomputed = 0;
        for (int j = 0; j < n; ++j)
            recomputed += R(2, B * R(0, divide(N(stab[j]))));
        if (R(2, recomputed / n) == g)
            return true;
    }
    return false;
}

} // namespace

// Holds the means of density, stability and flow to the chart values; masses, diameters and
// differences are still drawn freely. The three sets are found for a block before its rows are
// written, and a set that did not settle is named in the result but used all the same.
QStringList Sim2RunFixedMeans(TIPData &d, const TISimData2 &sim, const Sim2GenInput &in)
{
    if (const QString why = Sim2RunProblem(d, sim, in, true); !why.isEmpty())
        throw platform::CommandError(why);
    QStringList gaveUp;
    const int n = MrsSimCount(in.count);
    double area[13];
    for (int p = 0; p < 13; ++p) {
        const double r = radius(sim, p, in);
        // Used only for the thickness without the caliper, where the radius is the collar's;
        // caliper rows take their area from their own diameter.
        area[p] = r * r * std::numbers::pi;
    }
    for (int p = 0; p < 13; ++p) {
        if (!in.ticked[p])
            continue;
        QString rho[6], stab[6], dial[6], flow[6];
        const QString label = MrsSimBlockLabel(p);
        if (!fixMean(sim.IG_Jitumitu[p], N(sim.IJitumitu_R[p]), 3, "0.000", n, rho))
            gaveUp << label + QStringLiteral(": 実際密度");
        if (!fixAnteido(sim.IG_Anteido[p], N(sim.IAnteido_R[p]), ringFactor(d, p), in.dialTwoDecimals, n, stab, dial))
            gaveUp << label + QStringLiteral(": 安定度");
        if (!fixMean(sim.IG_Fllow[p], N(sim.IFllow_R[p]), 0, "0", n, flow))
            gaveUp << label + QStringLiteral(": フロー値");
        auto &rows = d.IMrs.IMrsData[p].IKyoSitaiData;
        for (int j = 0; j < n; ++j) {
            auto &v = rows[j];
            v[1] = mask("0.0", R(1, R(1, MrsSimDraw(S(sim.IKuchu_R[p])))));
            const double m = N(v[1]);
            if (in.caliper) {
                v[5] = rho[j];
                v[2] = mask("0.00", R(2, R(2, MrsSimDraw(S(sim.IChokkei_R[p])))));
                const double dia = N(v[2]);
                v[3] = mask("0.00", R(2, (dia / 2) * (dia / 2) * std::numbers::pi));
                const double r = N(rho[j]);
                v[4] = mask("0.0", R(1, r > 0 ? m / r : r));
                if (N(v[4]) != 0 && N(v[3]) != 0)
                    v[0] = mask("0.00", R(2, N(v[4]) / N(v[3])));
            } else {
                v[3] = mask("0.0", R(1, m + R(1, MrsSimDraw(S(sim.IKyusui_R[p])))));
                v[5] = rho[j];
                // Without a density there is no volume, and without a volume no column 2: both are
                // left blank, not 0.
                if (!rho[j].isEmpty() && N(rho[j]) != 0)
                    v[4] = mask("0.0", R(1, m / N(rho[j])));
                else
                    v[4].clear();
                if (!v[4].isEmpty())
                    v[2] = mask("0.0", R(1, N(v[3]) - N(v[4])));
                else
                    v[2].clear();
                if (!sim.IAtuSa_R[p].isEmpty())
                    v[0] = mask("0.00", thickness(sim, p, in, N(v[4]), area[p]));
                if (!sim.IETCData[p].isEmpty())
                    v[9] = mask("0.00", R(2, R(2, MrsSimDraw(S(sim.IETCData[p])))));
            }
            v[7] = stab[j];
            v[6] = dial[j];
            v[8] = flow[j];
        }
        clearRowsFrom(d.IMrs.IMrsData[p], n);
    }
    return gaveUp;
}

// Runs in two stages: the chart table goes into the mean fields of all nine blocks, checked or
// not, and then the checked blocks' readings are redrawn around those means. Readings that are
// blank are not filled, so the specimens already entered decide which rows take part.
void MrsSimZuhyo(TIPData &d, const bool check[9], const TISimData &ranges, const QString &densityScatter)
{
    TIMrs &m = d.IMrs;
    for (int p = 0; p <= 8; ++p) {
        TIMrsData &b = m.IMrsData[p];
        const auto &row = d.IMrsZuhyo.IMrsZuhyoData[p];
        platform::ShortStr<8> *fields[] = {&b.IAsRyo,     &b.IRironMitudo, &b.IJituMituHeikin, &b.IKugekiritu,
                                           &b.IHowado,    &b.IAnteidoHeikin, &b.IFllowHeikin};
        // Runs parallel to the fields above: each entry is the table cell for the field at the
        // same position, so the two lists must be changed together.
        const int cells[] = {0, 10, 9, 11, 13, 14, 15};
        // A table row without an asphalt content above 0 empties all seven fields, so the block
        // keeps no means from an earlier table.
        const bool none = N(row[0]) <= 0;
        for (int f = 0; f < 7; ++f) {
            if (none)
                fields[f]->clear();
            else
                *fields[f] = row[cells[f]].str();
        }
    }
    const QString scatter = densityScatter.isEmpty() ? QStringLiteral("-0.010_0.010") : densityScatter;
    const double ring = N(d.Plant.Rikikei);
    // An empty or one-sided range scatters nothing (its width would be the sentinels' 2e12).
    const auto width = [](const QString &range) {
        // Only the width counts, not where the range lies: "-0.5_0.5" and "0_1" both scatter by
        // 0.5 to either side of the mean.
        const double lo = GetRangeMin(range), hi = GetRangeMax(range);
        return lo <= kRangeNoLower || hi >= kRangeNoUpper ? 0.0 : hi - lo;
    };
    // Values around the mean of the rows that have one, the last of them correcting the unrounded mean.
    const auto scatterMean = [](auto &rows, int index, double mean, double w, const char *fmt) {
        double sum = 0;
        int count = 0, last = -1;
        for (int j = 0; j < 6; ++j) {
            if (rows[j][index].isEmpty())
                continue;
            const double v = platform::Random() * w + (mean - w / 2);
            rows[j][index] = mask(fmt, v);
            sum += v;
            ++count;
            last = j;
        }
        // The last value takes up the whole excess of the sum: draws of 10.10, 10.05 and 9.97
        // around 10.00 are 0.12 too high, so 9.97 becomes 9.85. It may leave the band this way.
        // With no readings there is no last row to correct.
        if (count > 0)
            rows[last][index] = mask(fmt, N(rows[last][index]) - (sum - mean * count));
    };
    for (int p = 0; p <= 8; ++p) {
        if (!check[p])
            continue;
        TIMrsData &b = m.IMrsData[p];
        auto &rows = b.IKyoSitaiData;
        scatterMean(rows, 8, N(b.IFllowHeikin), width(ranges.IFllow_R[p].str()), "0");
        scatterMean(rows, 7, N(b.IAnteidoHeikin), width(ranges.IAntei_R[p].str()), "0.00");
        for (auto &v : rows) {
            if (v[7].isEmpty())
                continue;
            const double x = ring > 0 ? N(v[7]) / ring : 0;
            v[6] = ring == 1 ? mask("0.00", x) : mask("0", x);
        }
        // Replaces the density copied from the table by the one the voids imply, before the
        // densities are scattered around it: 2.500 with 4.0 % voids gives 2.400.
        b.IJituMituHeikin = mask("0.000", N(b.IRironMitudo) * (1 - N(b.IKugekiritu) / 100));
        scatterMean(rows, 5, N(b.IJituMituHeikin), width(scatter), "0.000");
        for (auto &v : rows) {
            if (v[1].isEmpty())
                continue;
            v[1] = mask("0.0", MrsSimDraw(ranges.IKuchu_R[p].str()));
            const double rho = N(v[5]);
            v[4] = mask("0.0", rho > 0 ? N(v[1]) / rho : 0);
            // IKyusui_R has two meanings: with INogisu set it is the range of the diameter,
            // otherwise that of the surface-dry mass less the mass in air.
            if (m.INogisu) {
                const double dia = MrsSimDraw(ranges.IKyusui_R[p].str());
                v[2] = mask("0.00", dia);
                v[3] = mask("0.00", (dia / 2) * (dia / 2) * std::numbers::pi);
                // The thickness uses the area of the diameter as written, so it can be recomputed
                // from the shown value.
                const double written = N(v[2]);
                const double area = (written / 2) * (written / 2) * std::numbers::pi;
                v[0] = mask("0.00", area > 0 ? N(v[4]) / area : 0);
            } else {
                // The draw from IAtusa_R is a factor on the thickness here, not a distance from
                // 6.35 as in thickness().
                v[0] = mask("0.00", N(v[4]) * MrsSimDraw(ranges.IAtusa_R[p].str()) / 81.07319665559964);
                // Column 3 has to be written before column 2, which is formed from its rounded
                // text and the volume.
                v[3] = mask("0.0", N(v[1]) + MrsSimDraw(ranges.IKyusui_R[p].str()));
                v[2] = mask("0.0", N(v[3]) - N(v[4]));
            }
        }
    }
}
