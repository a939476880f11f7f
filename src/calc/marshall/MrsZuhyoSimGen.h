#pragma once
#include <QString>
#include <QString>
#include <QStringList>

struct TIPData;
struct TISimData2;
struct TISimData;

// The specimen generations of the chart-method simulation and the reverse calculation from the chart values. They
// write the specimen readings of the mix record's IMrs blocks (values 0 thickness, 1 mass in air, 2 mass in water
// or diameter, 3 SSD mass or area, 4 volume, 5 density, 6 dial reading, 7 stability, 8 flow, 9 caliper diameter);
// the Marshall window then shows them and recomputes every block, so the block means follow from these readings.
// Draws come from platform::Random (MrsSimDraw for range texts); the windows seed it from the clock before a
// generation, tests with a fixed seed.

struct Sim2GenInput {
    bool ticked[13] = {};      // blocks to generate
    bool caliper = false;      // "ノギス法で求める"
    QString count;             // "供試体の個数": 1..6 (other texts are clamped)
    QString collar;            // "カラーの直径" in cm
    bool dialTwoDecimals = false; // "力計を少数台2位で求める" (fixed means only)
    bool atsusaKotei = false;  // setting MrsSimAtsusaKeisanKotei "True": thickness 6.35 ± the scatter
};

// The settings of the ticked blocks checked before either generation draws anything, by the rules of
// VolumetricRules: a mass-in-air range above 0 (or, for "実行", an empty one with the block's theoretical density in
// the record to derive it from), an SSD difference of 0 or more (or a diameter above 0 by caliper), a chart density
// above 0 and not above the theoretical density, a density scatter keeping every specimen density above 0 and not
// above it, chart voids within 0 .. 100 %. The first problem in Japanese, naming the block; empty when both may run.
// Both generations raise it as a platform::CommandError before touching the record.
QString Sim2RunProblem(const TIPData &d, const TISimData2 &sim, const Sim2GenInput &in, bool fixedMeans);

// "実行": the mass-in-air range of every block whose range is empty is filled in from the chart density (written
// into sim), then every ticked block is drawn around its chart values; in the caliper method the density mean is
// pinned to the chart density (at most 100 attempts). Rows beyond the count are emptied. Returns the blocks whose
// pinned density gave up ("<label>: 実際密度").
QStringList Sim2Run(TIPData &d, TISimData2 &sim, const Sim2GenInput &in);

// "平均を固定して実行": densities, stabilities (with whole dial readings) and flows redrawn until their rounded
// means equal the chart values, at most 200 attempts each; returns what gave up ("<label>: 安定度" …).
QStringList Sim2RunFixedMeans(TIPData &d, const TISimData2 &sim, const Sim2GenInput &in);

// The reverse calculation: the block values of the measured chart rows 0..8 (IMrsZuhyoData) into blocks 0..8, then
// for every ticked block specimen values scattered around them with the numeric simulation ranges `ranges`
// (flows, stabilities and densities with the last specimen correcting the mean), dial readings from the plant's
// ring factor d.Plant.Rikikei, masses and dimensions. densityScatter: "Mrs_Jitumitubaratuki" ("" reads
// "-0.010_0.010").
void MrsSimZuhyo(TIPData &d, const bool check[9], const TISimData &ranges, const QString &densityScatter);
