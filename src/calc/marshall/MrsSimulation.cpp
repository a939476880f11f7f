/*
 * Generates simulated Marshall specimens for the ticked blocks of a mix record, working backwards
 * from drawn results to the readings that would give them. The settings are checked first, and a
 * problem refuses the run before the record is touched. Each block then draws its voids and
 * derives the block density, from which come flows, specimen densities, stabilities and finally
 * masses, each step reading the texts the earlier ones wrote. The drawn block is recomputed on a
 * copy and drawn again while its means leave their ranges. The pass limits and a shared run
 * control bound the searches and carry a cancel through all the loops.
 */
#include "calc/marshall/MrsSimulation.h"

#include "core/VolumetricRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/marshall/TMrs.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"
#include "platform/Random.h"
#include "record/TPrintHaigoritu.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::N;
using shorthand::mask;

// An open side of a range comes back as a limit constant, not as a failure, so it is recognised by
// comparison.
bool openLower(double v) { return v <= kRangeNoLower; }
bool openUpper(double v) { return v >= kRangeNoUpper; }

} // namespace

// Turns a range text into two bounds to draw between. A side left open takes the other bound, so a
// range with only a lower bound of 3 gives 3 and 3, a fixed value. Returns false for a blank text,
// leaving lo and hi as they were, and for a range open on both sides, where they hold the limit
// constants.
bool MrsSimBounds(const QString &r, double &lo, double &hi)
{
    if (r.trimmed().isEmpty())
        return false;
    lo = GetRangeMin(r);
    hi = GetRangeMax(r);
    if (openLower(lo) && openUpper(hi))
        return false;
    if (openLower(lo))
        lo = hi;
    if (openUpper(hi))
        hi = lo;
    return true;
}

// Draws evenly between the bounds: a random figure of 0.25 on 3.0 to 5.0 gives 3.5. The result is
// unrounded, and bounds typed high to low cover the same interval. A text without usable bounds
// gives 0, which a caller can't tell from a drawn 0.
double MrsSimDraw(const QString &r)
{
    double lo = 0, hi = 0;
    if (!MrsSimBounds(r, lo, hi))
        return 0;
    return platform::Random() * (hi - lo) + lo;
}

namespace {
double draw(const QString &r) { return MrsSimDraw(r); }

// The dial reading that gives stability s with ring factor keisu: two decimals when the stored ring factor is
// exactly 1 (stabilities typed as dial readings), else whole divisions.
QString dial(double s, double keisu, bool ringOne)
{
    // A stability of 12.50 with factor 0.05 reads "250"; a factor of 0 gives a reading of 0
    // instead of a division by zero.
    const double v = keisu != 0 ? s / keisu : 0;
    return ringOne ? mask("0.00", RoundKeta(2, v)) : mask("0", RoundKeta(0, v));
}

} // namespace

// Only the air mass and voids ranges are required, since every block is built from them; blank
// flow or stability ranges pass. All incomplete blocks are gathered into one message. Empty means
// the run may go on.
QString MrsSimInputProblem(const TISimData &sim)
{
    QStringList missing;
    bool ticked = false;
    for (int r = 0; r <= 12; ++r) {
        if (!sim.ICheck[r])
            continue;
        ticked = true;
        if (sim.IKuchu_R[r].str().trimmed().isEmpty() || sim.IKugeki_R[r].str().trimmed().isEmpty())
            missing << MrsSimBlockLabel(r);
    }
    if (!ticked)
        return QStringLiteral("シミュレーションする試験がチェックされていません。\n試験をチェックしてから実行してください。");
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("空中質量範囲または空隙率の範囲が入力されていない試験があるため、実行できません：\n") +
           missing.join(QStringLiteral("、")) + QStringLiteral("\n入力済みの試験値は変更していません。");
}

// Blocks 0 to 8 read the stored table; the others compute the density from the asphalt content in
// the settings. The -1 marks a failed computation, so callers test for a negative value before
// using it.
double MrsSimTheoretical(const TIPData &d, const TISimData &sim, const THijyuHosei &adopted, int r)
{
    if (r >= 0 && r <= 8)
        return N(d.IRironMax.IRironSaidai[r]);
    try {
        return TMrs::GetRironSaidai(d, adopted, N(sim.ISaiAsRyo[std::clamp(r, 0, 12)]));
    } catch (const std::exception &) {
        return -1; // cannot be computed: the run leaves the block out and names it
    }
}

// Checks the extremes of the ranges instead of drawn values, so that a refusal doesn't depend on
// chance. Returns the first problem of the first ticked block that has one, with its label, or
// empty when there is none.
QString MrsSimSettingsProblem(const TIPData &d, const TISimData &sim, const THijyuHosei &adopted,
                              const QString &densityScatter)
{
    if (const QString problem = MrsSimInputProblem(sim); !problem.isEmpty())
        return problem;
    const QString scatter = densityScatter.isEmpty() ? QStringLiteral("-0.010_0.010") : densityScatter;
    double dLo = 0, dHi = 0;
    if (!MrsSimBounds(scatter, dLo, dHi))
        return QStringLiteral("実際密度のばらつき「%1」は範囲として読めません。「-0.010_0.010」のように入力してください。")
            .arg(scatter);
    const bool caliper = d.IMrs.INogisu;
    for (int r = 0; r <= 12; ++r) {
        if (!sim.ICheck[r])
            continue;
        const QString who = QStringLiteral("試験 %1：").arg(MrsSimBlockLabel(r));
        const double riron = MrsSimTheoretical(d, sim, adopted, r);
        if (riron < 0)
            continue; // named by the run as a block whose theoretical density cannot be computed
        // The first reason found is kept: each later check runs only while why is still empty.
        QString why = VolumetricRules::Density(QStringLiteral("理論最大密度"), riron);
        double vLo = 0, vHi = 0, kLo = 0, kHi = 0, wLo = 0, wHi = 0;
        MrsSimBounds(sim.IKugeki_R[r].str(), vLo, vHi);
        MrsSimBounds(sim.IKuchu_R[r].str(), kLo, kHi);
        // With INogisu set this range holds the specimen diameter, otherwise the mass added to the
        // air mass. That is why the mass check below gets 0 for it in the first case and the
        // diameter has a check of its own.
        const bool water = MrsSimBounds(sim.IKyusui_R[r].str(), wLo, wHi);
        // A range typed high to low draws between the same two bounds.
        for (auto [a, b] : {std::pair{&vLo, &vHi}, std::pair{&kLo, &kHi}, std::pair{&wLo, &wHi}})
            if (*a > *b)
                std::swap(*a, *b);
        if (why.isEmpty())
            why = VolumetricRules::Range(QStringLiteral("空隙率"), vLo, vHi, 0, false, 100, true);
        if (why.isEmpty())
            why = caliper ? VolumetricRules::MassRanges(kLo, 0)
                          : VolumetricRules::MassRanges(kLo, water ? wLo : 0);
        if (why.isEmpty() && caliper)
            why = VolumetricRules::Positive(QStringLiteral("直径の範囲の下限"), water ? wLo : 0, QStringLiteral("cm"));
        // The block density is lowest at the highest voids: a theoretical 2.450 with voids 3 to 5
        // gives 2.3275 to 2.3765, and the scatter is checked against that band.
        if (why.isEmpty())
            why = VolumetricRules::ScatterBand(QStringLiteral("実際密度のばらつき"), dLo, dHi,
                                               riron * (100 - vHi) / 100, riron * (100 - vLo) / 100, riron);
        if (!why.isEmpty())
            return who + why + QStringLiteral("\n入力済みの試験値は変更していません。");
    }
    return {};
}

// Kept within 1 to 6 because a block has six specimen rows and the means divide by the count:
// blank gives 1, "9" gives 6.
int MrsSimCount(const QString &count) { return std::clamp(StrToIntOrZero(count), 1, 6); }

QString MrsSimBlockLabel(int block)
{
    static const char *const labels[] = {"標準試験", "水侵試験", "ﾌﾟﾗﾝﾄ標準", "ﾌﾟﾗﾝﾄ水侵"};
    if (block >= 0 && block <= 8)
        return QString::number(block + 1);
    if (block >= 9 && block <= 12)
        return QString::fromUtf8(labels[block - 9]);
    return {};
}

// Lists the recomputed means that lie outside the ranges they were drawn from, as texts for the
// message. A blank range or value counts as met. Flow and stability are checked only under the
// same condition by which MrsSimulation draws them, so a figure it left alone is not held against
// its range.
QStringList MrsSimRangesMissed(const TIMrsData &b, const TISimData &sim, int r)
{
    QStringList missed;
    if (r < 0 || r > 12)
        return missed;
    const auto check = [&missed](const QString &range, const QString &value, const QString &what, bool drawn) {
        if (!drawn || range.trimmed().isEmpty() || value.trimmed().isEmpty())
            return;
        const double v = N(value);
        const double lo = GetRangeMin(range), hi = GetRangeMax(range);
        // As drawn: a plain number is the value itself, an open side takes the other bound.
        const double a = lo <= kRangeNoLower ? hi : lo, z = hi >= kRangeNoUpper ? lo : hi;
        // The small tolerance keeps a value equal to a bound from missing it through binary
        // rounding; min and max accept a range typed high to low.
        if (v < std::min(a, z) - 1e-9 || v > std::max(a, z) + 1e-9)
            missed << QStringLiteral("%1 %2（%3）").arg(what, value.trimmed(), range.trimmed());
    };
    check(sim.IKugeki_R[r].str(), b.IKugekiritu.str(), QStringLiteral("空隙率"), true);
    check(sim.IAntei_R[r].str(), b.IAnteidoHeikin.str(), QStringLiteral("安定度"), RandomInRange(sim.IAntei_R[r].str()) > 0);
    check(sim.IFllow_R[r].str(), b.IFllowHeikin.str(), QStringLiteral("フロー値"), RandomInRange(sim.IFllow_R[r].str()) > 0);
    return missed;
}

// Writes into d in place; sim and the input stay unchanged. The result tells apart a refused run,
// blocks skipped for want of a theoretical density, blocks whose flow or stability search gave up,
// and blocks that never met their ranges.
MrsSimResult MrsSimulation(TIPData &d, const TISimData &sim, const THijyuHosei &adopted, const MrsSimInput &in)
{
    MrsSimResult result;
    // Settings that would draw a figure no specimen can have refuse the whole run before a block is touched.
    result.refused = MrsSimSettingsProblem(d, sim, adopted, in.densityScatter);
    if (!result.refused.isEmpty())
        return result;
    TIMrs &m = d.IMrs;
    const int n = MrsSimCount(sim.ICount.str());
    const QString scatter = in.densityScatter.isEmpty() ? QStringLiteral("-0.010_0.010") : in.densityScatter;
    const int maxPasses = std::max(1, in.maxPasses);
    // Worked on as a copy, since the input is const; its cancel state and attempt count go into
    // the result at the end.
    SimRunControl control = in.control;
    int blocks = 0;
    for (int r = 0; r <= 12; ++r)
        blocks += sim.ICheck[r] ? 1 : 0;

    for (int r = 0, block = 0; r <= 12; ++r) {
        if (!sim.ICheck[r])
            continue;
        SimBlockBudget budget(control, block++, blocks);
        if (control.cancelled)
            break;
        TIMrsData &b = m.IMrsData[r];
        auto &rows = b.IKyoSitaiData;
        // Blocks 0 to 10 use the laboratory ring and 11 and 12 the plant ring; the next line has
        // to split them at the same place.
        const double keisu = r <= 10 ? in.labKeisu : in.plantKeisu;
        const bool ringOne = N(m.IRikikei[r >= 11 ? 1 : 0]) == 1.0;

        // 1. The theoretical maximum density.
        if (r <= 8) {
            b.IRironMitudo = d.IRironMax.IRironSaidai[r];
        } else {
            // A failure here leaves the block before any of its figures is replaced, so a skipped
            // block keeps its earlier values.
            try {
                b.IRironMitudo = mask("0.000", TMrs::GetRironSaidai(d, adopted, N(sim.ISaiAsRyo[r])));
            } catch (const std::exception &) {
                result.skipped << MrsSimBlockLabel(r);
                continue;
            }
        }
        // 2.-8. One drawing of the block; drawn again while the block, recomputed as the Marshall window recomputes
        // it, leaves the ranges it was drawn in.
        QStringList gaveUp;
        // Writes straight into the record's block, so a repeated drawing overwrites the one
        // before. It returns early on a cancel, leaving the later steps undone.
        const auto generate = [&] {
            gaveUp.clear();
            // 2.-4. The block values, each from the texts written before it.
            b.IKugekiritu = mask("0.0", RoundKeta(1, draw(sim.IKugeki_R[r].str())));
            // With voids 4.0 and a theoretical 2.450 the density is 2.352. Asphalt content 5.5 and
            // asphalt density 1.030 then give an asphalt volume of 12.6, 16.6 together with the
            // voids, and a saturation of 75.9.
            b.IJituMituHeikin = mask("0.000", RoundKeta(3, (100 - N(b.IKugekiritu)) * N(b.IRironMitudo) / 100));
            const double asHijyu = N(m.IAsHijyu);
            b.IAsYosekiRitu =
                mask("0.0", RoundKeta(1, asHijyu != 0 ? N(b.IAsRyo) * N(b.IJituMituHeikin) / asHijyu : 0));
            b.IKotuKangeki = mask("0.0", RoundKeta(1, N(b.IAsYosekiRitu) + N(b.IKugekiritu)));
            if (N(b.IKotuKangeki) != 0)
                b.IHowado = mask("0.0", RoundKeta(1, N(b.IAsYosekiRitu) / N(b.IKotuKangeki) * 100));
            else
                b.IHowado.clear();

            // 5. Flows: whole numbers whose rounded mean equals the target of the pass.
            const QString flowRange = sim.IFllow_R[r].str();
            if (RandomInRange(flowRange) > 0) {
                // The target mean is drawn anew for every specimen, but only the one standing at
                // the last specimen is compared. Flows 28, 31 and 30 average 29.67, so the pass is
                // accepted when that target is 30.
                const bool accepted = SimSearch(maxPasses, budget, [&] {
                    double sum = 0;
                    bool fits = false;
                    for (int k = 0; k < n; ++k) {
                        b.IFllowHeikin = mask("0", RoundKeta(0, draw(flowRange)));
                        rows[k][8] = mask("0", RoundKeta(0, draw(flowRange)));
                        sum += N(rows[k][8]);
                        if (k == n - 1)
                            fits = RoundHalfAway(static_cast<long double>(sum) / n) == N(b.IFllowHeikin);
                    }
                    return fits;
                });
                if (control.cancelled)
                    return;
                if (accepted) {
                    // Old flows beyond the count are emptied only after an accepted search; after
                    // a failed one they stay and the block is reported.
                    for (int k = n; k < 6; ++k)
                        rows[k][8].clear();
                } else {
                    gaveUp << MrsSimBlockLabel(r) + QStringLiteral(": フロー値");
                }
            }

            // 6. Specimen densities scattered around the block density.
            if (n <= 1) {
                // A single specimen is the mean itself, so it takes the block density without
                // scatter.
                rows[0][5] = b.IJituMituHeikin;
                for (int k = 1; k < 6; ++k)
                    rows[k][5].clear();
            } else {
                // A block density of 2.352 with the default scatter gives specimens between 2.342
                // and 2.362.
                const double lo = N(b.IJituMituHeikin) + GetRangeMin(scatter);
                const double hi = N(b.IJituMituHeikin) + GetRangeMax(scatter);
                for (int k = 0; k < n; ++k)
                    rows[k][5] = mask("0.000", RoundKeta(3, RoundKeta(3, platform::Random() * (hi - lo)) + lo));
            }

            // 7. Stabilities: n − 1 drawn, the last making the mean the target, itself inside the range.
            const QString anteiRange = sim.IAntei_R[r].str();
            if (RandomInRange(anteiRange) > 0) {
                const double lo = GetRangeMin(anteiRange);
                const double hi = GetRangeMax(anteiRange);
                // The last stability is compared, rounded to two decimals, with the bounds as typed: bounds that hold
                // no value of two decimals ("8.125") can never be met, so the block gives up after one pass.
                const int passes = SimRoundedValueInRange(lo, hi, 2) ? maxPasses : 1;
                const bool accepted = SimSearch(passes, budget, [&] {
                    double sum = 0;
                    bool fits = false;
                    for (int k = 0; k < n; ++k) {
                        b.IAnteidoHeikin = mask("0.00", RoundKeta(2, draw(anteiRange)));
                        if (k < n - 1) {
                            rows[k][7] = mask("0.00", RoundKeta(2, draw(anteiRange)));
                            sum += N(rows[k][7]);
                            // The dial reading is formed from the rounded text, so that it belongs
                            // to the stability stored beside it.
                            rows[k][6] = dial(N(rows[k][7]), keisu, ringOne);
                            continue;
                        }
                        // Three specimens with target 10.80, of which 10.20 and 11.00 are drawn,
                        // need 32.40 - 21.20 = 11.20 as the last. For a single specimen this is
                        // the target itself.
                        const double last = RoundKeta(2, n * N(b.IAnteidoHeikin) - sum);
                        // Outside the range the last row is not written and the pass fails; the
                        // next pass draws the other rows again.
                        if (lo <= last && last <= hi) {
                            rows[k][7] = mask("0.00", last);
                            rows[k][6] = dial(N(rows[k][7]), keisu, ringOne);
                            fits = true;
                        }
                    }
                    return fits;
                });
                if (control.cancelled)
                    return;
                if (accepted) {
                    for (int k = n; k < 6; ++k) {
                        rows[k][6].clear();
                        rows[k][7].clear();
                    }
                } else {
                    gaveUp << MrsSimBlockLabel(r) + QStringLiteral(": 安定度");
                }
            }

            // 8. Masses and dimensions of the specimens; rows beyond the count are emptied.
            const QString atusa = sim.IAtusa_R[r].str();
            for (int k = 0; k < 6; ++k) {
                auto &v = rows[k];
                if (k >= n) {
                    // Columns 5 to 8 are missing here because the density, stability and flow
                    // steps above look after them.
                    for (int i : {0, 1, 2, 3, 4, 9, 10, 11, 12})
                        v[i].clear();
                    continue;
                }
                v[1] = mask("0.0", RoundKeta(1, draw(sim.IKuchu_R[r].str())));
                const double density = N(v[5]);
                // The volume follows from the air mass and the density drawn in step 6: 1180.0 /
                // 2.352 gives 501.7.
                v[4] = mask("0.0", RoundKeta(1, density > 0 ? N(v[1]) / density : 0));
                if (m.INogisu) {
                    v[2] = mask("0.00", RoundKeta(2, draw(sim.IKyusui_R[r].str())));
                    const double dia = N(v[2]);
                    // The area comes from the rounded diameter, and the thickness below is the
                    // volume over this area times the figure drawn from the IAtusa_R range.
                    v[3] = mask("0.00", RoundKeta(2, (dia / 2) * (dia / 2) * std::numbers::pi));
                    if (atusa.isEmpty())
                        v[0].clear();
                    else
                        v[0] = mask("0.00", RoundKeta(2, N(v[3]) > 0 ? draw(atusa) * N(v[4]) / N(v[3]) : 0));
                } else {
                    // Built backwards so that v[3] - v[2] gives the volume again: 1180.0 plus a
                    // drawn 2.0 is 1182.0, less 501.7 leaves 680.3. v[3] has to be set before
                    // v[2].
                    v[3] = mask("0.0", RoundKeta(1, N(v[1]) + draw(sim.IKyusui_R[r].str())));
                    v[2] = mask("0.0", RoundKeta(1, N(v[3]) - N(v[4])));
                    // The cross-section of a 10.16 cm specimen: pi × 5.08 × 5.08.
                    if (atusa.isEmpty())
                        v[0].clear();
                    else
                        v[0] = mask("0.00", RoundKeta(2, draw(atusa) * N(v[4]) / 81.07319665559964));
                    const QString etc = sim.IETCData_R[r].str();
                    if (etc.isEmpty())
                        v[9].clear();
                    else
                        v[9] = mask("0.00", RoundKeta(2, draw(etc)));
                }
            }
        };
        // A copy used only for judging: the record keeps the block as drawn, and what Keisan forms
        // from it is not written back.
        TIMrsData recomputed;
        QStringList missed;
        const bool met = SimSearch(std::max(1, in.maxBlockPasses), budget, [&] {
            generate();
            // A flow or stability search that gave up is reported as such: drawing the block again cannot help.
            if (control.cancelled || !gaveUp.isEmpty())
                return true;
            // The caller takes the asphalt content from the settings and the window its ring factors and asphalt
            // density from its edits: the block is recomputed with those.
            recomputed = b;
            recomputed.IAsRyo = sim.ISaiAsRyo[r].str().left(8);
            TMrs mrs;
            mrs.AsMitu = N(m.IAsHijyu);
            mrs.Keisu = keisu;
            mrs.AnteidoInput = m.IAnteidoKeisanFlg;
            mrs.Keisan(recomputed, m.INogisu);
            missed = MrsSimRangesMissed(recomputed, sim, r);
            return missed.isEmpty();
        });
        // A cancel may leave this block partly rewritten, while the blocks done before it keep
        // their new figures.
        if (control.cancelled)
            break;
        result.gaveUp << gaveUp;
        // The block keeps its last drawing even so; the message names the means that drawing
        // missed.
        if (!met && gaveUp.isEmpty())
            result.notMet << MrsSimBlockLabel(r) + QStringLiteral(": ") + missed.join(QStringLiteral("、"));
    }
    result.cancelled = control.cancelled;
    result.attempts = control.attempts;
    return result;
}
