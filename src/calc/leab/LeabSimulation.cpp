/*
 * Generates the specimens of up to ten test blocks from typed ranges, and reads and writes those
 * ranges as simulation files. For each ticked block LeabSimulation checks the ranges, draws the
 * air voids, derives the mean density and the other block values from them, and hands the block to
 * LeabSimSpecimens for the single specimens. Values are stored as rounded text and read back from
 * it for the next step, so the figures shown agree with each other. Problems do not stop a run:
 * they are collected as texts, and the next block follows. A cancelled run ends early.
 */
#include "calc/leab/LeabSimulation.h"

#include <algorithm>
#include <array>

#include <QFileInfo>

#include "core/VolumetricRules.h"
#include "calc/leab/LeabMarshall.h"
#include "calc/leab/LeabSimFile.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/XmlNode.h"
#include "core/FileNames.h"
#include "platform/DelphiFormat.h"
#include "platform/Random.h"
#include "platform/StoredText.h"
#include "platform/RegularFile.h"
#include "platform/XmlDocument.h"
#include "record/LeabRecords.h"
#include "record/MixFile.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::N;
using shorthand::E;
// Attempts at matching a drawn mean before a block's flows or stabilities are given up. A sensible range matches
// within a few hundred attempts; a range that cannot match (a flow range of one value with an impossible mean)
// must not hang the program. Less than the block's attempts (kSimBlockAttempts), so that a search that cannot
// match leaves the block's other search its own.
constexpr int kMaxAttempts = 10000;

// j counts specimens from 0, but k counts columns from 1. As filled below, the columns are 1
// thickness, 2 mass in air, 3 column 4 less column 5, 4 surface-dry mass, 5 volume, 6 density, 7
// stability reading, 8 stability and 9 flow.
template <class Block>
auto &V(Block &b, int j, int k) { return b.IKyoSitaiData[j][k - 1]; }

} // namespace

// True only for a range with both bounds. A blank text leaves lo and hi untouched, while a
// half-open one still overwrites them, so they are to be used only after true. The bounds are not
// compared with each other here.
bool LeabSimClosedRange(const QString &r, double &lo, double &hi)
{
    if (r.trimmed().isEmpty())
        return false;
    lo = GetRangeMin(r);
    hi = GetRangeMax(r);
    return lo > kRangeNoLower && hi < kRangeNoUpper;
}

// A random number of 0.25 between 3 and 5 gives 3.5; equal bounds give that bound.
double LeabSimDraw(double lo, double hi) { return lo + platform::Random() * (hi - lo); }

namespace {

bool ClosedRange(const QString &r, double &lo, double &hi) { return LeabSimClosedRange(r, lo, hi); }

double Uniform(double lo, double hi) { return LeabSimDraw(lo, hi); }

const QString kDefaultScatter = QStringLiteral("-0.005_0.005");

struct Group {
    const char *element;
    platform::ShortStr<16> (TIMrsSIMLEAB::*field)[10];
};
// Saving and loading walk this same table. The element names are part of the file format: after
// renaming one, files already saved would leave its array unfilled. The extent 10 has to match the
// block count passed to WriteSimFile and ReadSimFile.
const std::array<Group, 7> kGroups = {{{"最大アス量", &TIMrsSIMLEAB::ISaiAsRyo},
                                       {"厚さ", &TIMrsSIMLEAB::IAtusa_R},
                                       {"空中重量", &TIMrsSIMLEAB::IKuchu_R},
                                       {"吸水率", &TIMrsSIMLEAB::IKyusui_R},
                                       {"空隙率", &TIMrsSIMLEAB::IKugeki_R},
                                       {"安定度", &TIMrsSIMLEAB::IAntei_R},
                                       {"フロー値", &TIMrsSIMLEAB::IFllow_R}}};

} // namespace

int LeabSimTicked(const platform::StoredFlag *checks, int n)
{
    int ticked = 0;
    for (int i = 0; i < n; ++i)
        ticked += checks[i] ? 1 : 0;
    return ticked;
}

// Needs ns from 1 to 5 and the block's mean density already written. The steps build on each
// other: the densities must be there before the masses and volumes. A failed flow or stability
// search empties its own columns and is reported, and the remaining steps still run. A cancelled
// search returns at once and leaves the block partly filled.
void LeabSimSpecimens(TIMrsDataLEAB &blk, int ns, const LeabSimSpecimenRanges &r, double keisu, const QString &who,
                      QStringList &reports, SimBlockBudget &budget)
{
    double lo = 0, hi = 0;
    // Flows: every specimen drawn; the attempt stands when their mean meets a flow drawn with them.
    const QString fr = r.fllow;
    // A blank range, or one whose upper bound is not above 0, draws nothing and leaves the flow
    // column and its mean as they were.
    if (!fr.trimmed().isEmpty()) {
        if (!ClosedRange(fr, lo, hi)) {
            reports << who + QStringLiteral("フロー値の範囲が正しくありません。");
        } else if (hi > 0) {
            const bool done = SimSearch(kMaxAttempts, budget, [&] {
                int sum = 0;
                int target = 0;
                for (int k = 0; k < ns; ++k) {
                    // Only the target drawn with the last specimen is compared. Flows of 28, 31
                    // and 33 have a mean of 30.67, rounded to 31, so the attempt stands only if
                    // that target is 31.
                    target = int(RoundKeta(0, Uniform(lo, hi)));
                    const int f = int(RoundKeta(0, Uniform(lo, hi)));
                    V(blk, k, 9) = LeabFixed(f, 0);
                    sum += f;
                }
                if (RoundHalfAway(double(sum) / ns) != target)
                    return false;
                blk.IFllowHeikin = LeabFixed(target, 0);
                return true;
            });
            if (budget.control().cancelled)
                return;
            for (int k = ns; k < 5; ++k)
                V(blk, k, 9).clear();
            if (!done) {
                // Each attempt writes into the block as it goes, so after a failed search the last
                // rejected flows are still there and must be removed.
                for (int k = 0; k < 5; ++k)
                    V(blk, k, 9).clear();
                blk.IFllowHeikin.clear();
                reports << who + QStringLiteral("フロー値の平均を範囲内に合わせられませんでした。");
            }
        }
    }

    // Densities scattered around the mean.
    for (int k = 0; k < 5; ++k) {
        if (k >= ns)
            V(blk, k, 6).clear();
        else if (ns == 1)
            V(blk, k, 6) = blk.IJituMituHeikin.str();
        else {
            const double mean = N(blk.IJituMituHeikin);
            const double lower = mean + r.dLo, upper = mean + r.dHi;
            // The offset from the lower bound is rounded, not the density. With a mean of 2.350
            // and a scatter of -0.005_0.005, lower is 2.345; a random number of 0.42 gives 0.0042,
            // rounded to 0.004, and a density of 2.349.
            V(blk, k, 6) = LeabFixed(RoundKeta(3, platform::Random() * (upper - lower)) + lower, 3);
        }
    }

    // Stabilities: all but the last drawn, the last computed so that the mean is the drawn target exactly.
    const QString ar = r.antei;
    // The reading is the stability divided by keisu. With keisu 1 it is the stability itself and
    // keeps two decimals, otherwise it is a whole number: 9.86 with 0.02 gives 493. A keisu of 0
    // leaves it empty, which avoids the division.
    auto reading = [&](double s) -> QString {
        if (keisu == 0)
            return {};
        return keisu == 1 ? LeabFixed(s / keisu, 2) : LeabFixed(s / keisu, 0);
    };
    if (!ar.trimmed().isEmpty()) {
        if (!ClosedRange(ar, lo, hi)) {
            reports << who + QStringLiteral("安定度の範囲が正しくありません。");
        } else if (hi > 0) {
            // The last stability is compared, rounded to two decimals, with the bounds as typed: bounds that hold
            // no value of two decimals can never be met, so the search gives up after one attempt.
            const int attempts = SimRoundedValueInRange(lo, hi, 2) ? kMaxAttempts : 1;
            const bool done = SimSearch(attempts, budget, [&] {
                double sum = 0;
                double target = 0;
                for (int k = 0; k < ns - 1; ++k) {
                    target = RoundKeta(2, Uniform(lo, hi));
                    const double s = RoundKeta(2, Uniform(lo, hi));
                    V(blk, k, 8) = LeabFixed(s, 2);
                    V(blk, k, 7) = reading(s);
                    sum += s;
                }
                target = RoundKeta(2, Uniform(lo, hi));
                // With three specimens, a range of 8_12 and 9.50 and 11.20 drawn, the sum is
                // 20.70. A target of 10.00 makes the last one 9.30, which is accepted; a target of
                // 11.00 would need 12.30 and the attempt fails. The sum holds the rounded values,
                // so the stabilities as stored give the mean. A single specimen simply takes the
                // target.
                const double s = RoundKeta(2, ns * target - sum);
                if (s < lo || s > hi)
                    return false;
                blk.IAnteidoHeikin = LeabFixed(target, 2);
                V(blk, ns - 1, 8) = LeabFixed(s, 2);
                V(blk, ns - 1, 7) = reading(s);
                return true;
            });
            if (budget.control().cancelled)
                return;
            // After a success only the rows beyond ns are emptied, after a failure all five.
            for (int k = done ? ns : 0; k < 5; ++k) {
                V(blk, k, 7).clear();
                V(blk, k, 8).clear();
            }
            if (!done) {
                blk.IAnteidoHeikin.clear();
                reports << who + QStringLiteral("安定度の平均を範囲内に合わせられませんでした。");
            }
        }
    }

    // Masses and dimensions of each specimen from its density.
    double tLo = 0, tHi = 0;
    const bool thickness = ClosedRange(r.atusa, tLo, tHi);
    for (int j = 0; j < 5; ++j) {
        if (j >= ns) {
            // Columns 6 to 9 are absent from this list because the density, stability and flow
            // steps above decide them.
            for (int k : {1, 2, 3, 4, 5, 10, 11, 12, 13})
                V(blk, j, k).clear();
            continue;
        }
        // A mass in air of 1180.0 at a density of 2.350 gives a volume of 502.1. With a drawn
        // difference of 2.3 the surface-dry mass is 1182.3, and column 3 becomes 1182.3 - 502.1 =
        // 680.2.
        V(blk, j, 2) = LeabFixed(RoundKeta(1, Uniform(r.kLo, r.kHi)), 1);
        const double air = N(V(blk, j, 2));
        const double density = N(V(blk, j, 6));
        if (density != 0)
            V(blk, j, 5) = LeabFixed(air / density, 1);
        else
            V(blk, j, 5).clear();
        V(blk, j, 4) = LeabFixed(air + Uniform(r.wLo, r.wHi), 1);
        V(blk, j, 3) = LeabFixed(N(V(blk, j, 4)) - N(V(blk, j, 5)), 1);
        // The thickness range holds a factor, not a thickness: with 1.000 drawn, a volume of 502.1
        // gives 6.19. Without a closed range the column stays empty.
        if (thickness)
            V(blk, j, 1) = LeabFixed(Uniform(tLo, tHi) * N(V(blk, j, 5)) / 81.07319665559965, 2);
        else
            V(blk, j, 1).clear();
        V(blk, j, 10).clear();
    }
}

bool LeabSimGenerated(const TIMrsDataLEAB &blk)
{
    // Every run that generates a block writes its mean density; a refused block is emptied.
    return !blk.IJituMituHeikin.isEmpty();
}

QString LeabSimScatter(const QString &scatter)
{
    return scatter.trimmed().isEmpty() ? kDefaultScatter : scatter;
}

QString LeabSimEntryName(int b)
{
    // b runs from 0 to 9 over both kinds of test, each numbered from 1: b = 4 is the fifth normal
    // test, b = 5 the first LEAB one.
    return b < 5 ? QStringLiteral("通常試験%1").arg(b + 1) : QStringLiteral("ＬＥＡＢ%1").arg(b - 4);
}

QString LeabSimMissing(const TIMrsLEAB &m)
{
    if (N(m.IRironMax) > 0)
        return {};
    return QStringLiteral("理論最大密度が入力されていないため、シミュレーションを実行できません。"
                          "ＬＥＡＢマーシャル試験の理論最大密度を入力してください。");
}

// Returns the reports, empty when nothing was wrong. Blocks without a tick keep what they held,
// and so do those not yet reached when the run is cancelled.
QStringList LeabSimulation(TIMrsSIMLEAB &sim, const TIMrsLEAB &m, double keisu, const QString &scatterText,
                           SimRunControl *control)
{
    if (const QString missing = LeabSimMissing(m); !missing.isEmpty())
        return {missing};
    QStringList reports;
    SimRunControl unbounded;
    SimRunControl &run = control ? *control : unbounded;
    const int ticked = LeabSimTicked(sim.ICheck, 10);
    const int ns = StrToIntOrZero(sim.ICount);
    for (int b = 0, block = 0; b < 10; ++b) {
        if (!sim.ICheck[b])
            continue;
        // block advances only for ticked blocks: with the first, third and seventh ticked, their
        // budgets get 0, 1 and 2 out of 3.
        SimBlockBudget budget(run, block++, ticked);
        if (run.cancelled)
            break;
        const QString who = LeabSimEntryName(b) + QStringLiteral(": ");
        // A block that cannot be generated is emptied, so that nothing of it is copied over the test's specimens;
        // its tick is the user's setting and stays.
        if (ns < 1 || ns > 5) {
            reports << who + QStringLiteral("供試体の個数は1～5で入力してください。");
            sim.IMrsData[b] = TIMrsDataLEAB{};
            continue;
        }
        double lo = 0, hi = 0;
        double kLo = 0, kHi = 0, wLo = 0, wHi = 0, dLo = 0, dHi = 0;
        const QString scatter = LeabSimScatter(scatterText);
        if (!ClosedRange(sim.IKugeki_R[b], lo, hi) || !ClosedRange(sim.IKuchu_R[b], kLo, kHi)
            || !ClosedRange(sim.IKyusui_R[b], wLo, wHi) || !ClosedRange(scatter, dLo, dHi)) {
            reports << who + QStringLiteral("空隙率・空中質量・表乾との差・密度のばらつきの範囲を入力してください。");
            sim.IMrsData[b] = TIMrsDataLEAB{};
            continue;
        }
        const double riron = N(m.IRironMax);
        // The first check that fails supplies the reason and the later ones are skipped, so a
        // block reports one reason. With T = 2.500 and voids of 3_5, the means handed to
        // ScatterBand run from 2.375 to 2.425.
        QString why = VolumetricRules::Range(QStringLiteral("空隙率"), lo, hi, 0, false, 100, true);
        if (why.isEmpty())
            why = VolumetricRules::MassRanges(kLo, wLo);
        // The specimens scatter around means from T × (100 − voids) ÷ 100: none may fall to 0 or rise above T.
        if (why.isEmpty())
            why = VolumetricRules::ScatterBand(QStringLiteral("実際密度のばらつき"), dLo, dHi,
                                               riron * (100 - std::max(lo, hi)) / 100,
                                               riron * (100 - std::min(lo, hi)) / 100, riron);
        if (!why.isEmpty()) {
            reports << who + why;
            sim.IMrsData[b] = TIMrsDataLEAB{};
            continue;
        }
        TIMrsDataLEAB &blk = sim.IMrsData[b];

        // Block values from the drawn air voids.
        blk.IRironMitudo = m.IRironMax.str();
        // With T = 2.500 and 4.0 drawn, the mean density is 2.400. An IAsRyo of 5.5 and an
        // IAsMitsudo of 1.030 then give 12.8, the sum with the voids is 16.8, and IHowado is 12.8
        // / 16.8 = 76.2 percent.
        blk.IKugekiritu = LeabFixed(Uniform(lo, hi), 1);
        blk.IJituMituHeikin = LeabFixed(N(blk.IRironMitudo) * (100 - N(blk.IKugekiritu)) / 100, 3);
        const double asMitsudo = N(m.IAsMitsudo);
        // An IAsMitsudo of 0 gives 0.0 here in place of a division by zero.
        blk.IAsYosekiRitu = LeabFixed(asMitsudo != 0 ? N(blk.IJituMituHeikin) * N(m.IAsRyo) / asMitsudo : 0, 1);
        blk.IKotuKangeki = LeabFixed(N(blk.IAsYosekiRitu) + N(blk.IKugekiritu), 1);
        if (N(blk.IKotuKangeki) != 0)
            blk.IHowado = LeabFixed(N(blk.IAsYosekiRitu) / N(blk.IKotuKangeki) * 100, 1);
        else
            blk.IHowado.clear();

        // The ranges are filled in by position, so the order here must follow the members of
        // LeabSimSpecimenRanges.
        LeabSimSpecimens(blk, ns, {sim.IFllow_R[b], sim.IAntei_R[b], sim.IAtusa_R[b], kLo, kHi, wLo, wHi, dLo, dHi},
                         keisu, who, reports, budget);
    }
    return reports;
}

KeyedFiles LeabSimFiles() { return KeyedFiles(UpdateHaigoDataFolder(), QStringLiteral(".MSL1")); }

QString LeabSimFilePath(const QString &Name) { return LeabSimFiles().pathOf(Name); }

bool LeabSimPutXMLData(const TIMrsSIMLEAB &sim, const QString &Name)
{
    const QString path = LeabSimFilePath(Name);
    if (path.isEmpty())
        return false;
    // Looked up before the write, because afterwards the new file could itself be the answer for
    // Name.
    const QString replaced = LeabSimFiles().fileOf(Name);
    leabsim::WriteSimFile(path, sim, kGroups, 10);
    leabsim::RemoveOlderFiles(LeabSimFiles(), Name, replaced);
    return true;
}

bool LeabSimXMLGetData(TIMrsSIMLEAB &sim, const QString &Name)
{
    // fileOf is used and not pathOf, so that a file stored by an older program under a slightly
    // different name is found too.
    return leabsim::ReadSimFile(LeabSimFiles().fileOf(Name), sim, kGroups, 10);
}

// Takes starting ranges from a file of the other simulation kind. Each failure, an unreadable file
// included, answers false and does not raise, and start is filled only after the last check, so it
// is unchanged then.
bool LeabSimStartFromMrsSim(LeabSimStart &start, const QString &DataName)
{
    if (!IsValidDataFileName(DataName))
        return false;
    const QString path = UpdateHaigoDataFolder() + DataName + QStringLiteral(".MSm2");
    if (!platform::isRegularFile(path))
        return false;
    platform::XmlDocument doc;
    if (!doc.load(path))
        return false;
    // The texts are read as the file holds them; one longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != E("マーシャル図表法SIM"))
        return false;
    const QDomElement data = platform::xml::child(root, E("SIMデータ"));
    auto n012 = [&](const char *group) {
        return GetChildText(platform::xml::child(data, E(group)), QStringLiteral("N012"));
    };
    // Turns a centre and a scatter into a range text: 12 and 1.5 become 10.5_13.5.
    auto band = [&](const char *chart, const char *scatter) {
        const double g = N(n012(chart));
        const double s = N(n012(scatter));
        return platform::FloatToStr(g - s) + QLatin1Char('_') + platform::FloatToStr(g + s);
    };
    start.kuchu = n012("空中重量");
    start.kyusui = n012("吸水率");
    start.kugeki = platform::FloatToStr(N(n012("グラフ空隙率")));
    start.antei = band("グラフ安定度", "安定度");
    start.fllow = band("グラフフロー値", "フロー値");
    return true;
}

// Gives all ten blocks the same starting ranges. On false sim is untouched; on true its name,
// count and ticks still stay as they were.
bool LeabSimFromMrsSim(TIMrsSIMLEAB &sim, const QString &DataName, const QString &asRyo)
{
    LeabSimStart start;
    if (!LeabSimStartFromMrsSim(start, DataName))
        return false;
    for (int i = 0; i < 10; ++i) {
        sim.ISaiAsRyo[i] = asRyo;
        sim.IAtusa_R[i] = QStringLiteral("1.000");
        sim.IKuchu_R[i] = start.kuchu;
        sim.IKyusui_R[i] = start.kyusui;
        sim.IKugeki_R[i] = start.kugeki;
        sim.IAntei_R[i] = start.antei;
        sim.IFllow_R[i] = start.fllow;
    }
    return true;
}

QStringList LeabSimFileNames() { return LeabSimFiles().keys(); }
