#pragma once
#include <QString>
#include <QStringList>

#include "calc/SimSearch.h"

struct TIPData;
struct TISimData;
struct TIMrsData;
class THijyuHosei;

// The numeric Marshall simulation: for every block ticked in the settings a complete, plausible test drawn at random
// inside the ranges of the settings (air voids, mean flow and stability, specimen masses, dimensions, densities,
// dial readings, stabilities and flows), consistent with the block's theoretical maximum density. Writes the mix
// record's IMrs only; the caller sets the asphalt contents and runs the Marshall computation afterwards, so the
// block values stored in the end are the computation's and the values drawn here steer the specimen rows.
//
// Draws come from platform::Random. A range text R draws Random × (upper − lower) + lower; a plain number draws
// itself, an open side takes the other bound, an empty text draws 0.

struct MrsSimInput {
    double labKeisu = 0;   // the window's laboratory ring factor: blocks 0..10
    double plantKeisu = 0; // the window's plant ring factor: blocks 11 and 12
    // "Mrs_Jitumitubaratuki": the scatter of the specimen densities around the block density; "" reads
    // "-0.010_0.010".
    QString densityScatter;
    // The flow and the stability of a block are drawn in passes until one fits; after this many passes, or when
    // the block's attempts (control.blockAttempts) are spent, the block gives up (its last pass stays written) and is
    // named in the result. A stability range that no value of two decimals lies in gives up after one pass. Less
    // than the block's attempts, so that a search that cannot fit leaves the block's other searches theirs.
    int maxPasses = 10000;
    // A block whose values, recomputed as the Marshall window recomputes them (the rounded volumes and densities,
    // the caliper thickness, the dial readings), leave the ranges is drawn again, at most this many times and
    // within the block's attempts; then it is named in notMet.
    int maxBlockPasses = 200;
    // The attempts of each block, the progress and the cancelling of the run.
    SimRunControl control;
};

struct MrsSimResult {
    // "<block label>: フロー値" / "<block label>: 安定度" for each pass loop that gave up; empty when all fitted.
    QStringList gaveUp;
    // "<block label>: 空隙率 6.3（5.0_6.0）" … for each block that, recomputed, still lies outside its ranges after
    // its passes: its last drawing stays written.
    QStringList notMet;
    // Blocks whose theoretical maximum density could not be computed: left untouched.
    QStringList skipped;
    // The run was cancelled at a checkpoint: the record holds a part of the run, which the caller puts back.
    bool cancelled = false;
    // The attempts the run's searches made, over all its blocks.
    long attempts = 0;
    // Why the run was refused before anything was drawn (MrsSimSettingsProblem); empty when it ran.
    QString refused;
};

// What of block r, as the Marshall computation gave it, lies outside the ranges of the settings it was drawn in:
// air voids (IKugeki_R), mean stability (IAntei_R) and mean flow (IFllow_R), the last two only when drawn; one
// "空隙率 6.3（5.0_6.0）" per value; empty when the block meets them.
QStringList MrsSimRangesMissed(const TIMrsData &b, const TISimData &sim, int r);

// A draw from range text r as described above.
double MrsSimDraw(const QString &r);
// The bounds MrsSimDraw draws between (lower as typed first); false for an empty text or one open on both sides.
bool MrsSimBounds(const QString &r, double &lo, double &hi);

// The specimens per block of a count text: a count that is not a number or below 1 is 1, above 6 is 6.
int MrsSimCount(const QString &count);

// The block labels "1".."9", "標準試験", "水侵試験", "ﾌﾟﾗﾝﾄ標準", "ﾌﾟﾗﾝﾄ水侵".
QString MrsSimBlockLabel(int block);

// Why a run of sim would write nothing sound over the specimens: no block ticked, or ticked blocks without the
// range of the specimen mass in air or of the air voids, from which every other value is drawn (an empty range
// draws 0 and would put zeros over what was entered). Empty when the run has work to do.
QString MrsSimInputProblem(const TISimData &sim);

// Every setting of a run checked up front, with the rules of VolumetricRules: MrsSimInputProblem, then for each
// ticked block a theoretical maximum density (blocks 0..8 from the theoretical-density step, 9..12 computed for the
// block's asphalt content), air voids within 0 .. 100 %, masses above 0 with the SSD mass not below the mass in air
// (a diameter above 0 by caliper), and the density scatter densityScatter ("" reads "-0.010_0.010") keeping every
// specimen density above 0 and not above the theoretical density. The first problem in Japanese, naming the block
// and the setting; empty when the run may go.
QString MrsSimSettingsProblem(const TIPData &d, const TISimData &sim, const THijyuHosei &adopted,
                              const QString &densityScatter);
// The theoretical maximum density of block r the run draws against; −1 when it cannot be computed.
double MrsSimTheoretical(const TIPData &d, const TISimData &sim, const THijyuHosei &adopted, int r);

// Generates the ticked blocks 0..12 of sim into d.IMrs (adopted: the adopted blend of the theoretical maximum
// density of blocks 9..12).
MrsSimResult MrsSimulation(TIPData &d, const TISimData &sim, const THijyuHosei &adopted, const MrsSimInput &in);
