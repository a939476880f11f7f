#pragma once
#include <QString>
#include <QStringList>

#include "calc/SimSearch.h"
#include "core/KeyedFiles.h"
#include "platform/StoredFlag.h"

struct TIMrsDataLEAB;
struct TIMrsLEAB;
struct TIMrsSIMLEAB;

// The simulation of the first LEAB method: plausible specimen values generated from the target ranges of the
// simulation record, so that a test can be laid out before or without a laboratory run.
//
// Every block b (0..4 normal, 5..9 LEAB) whose ICheck is set is generated from scratch into sim.IMrsData[b]: the
// air voids drawn from IKugeki_R give the mean density (from the theoretical density IRironMax of the test record),
// its asphalt volume, voids in mineral aggregate and saturation; ICount specimens get densities scattered around the
// mean by the range `scatter` ("-0.005_0.005" when empty), masses in air from IKuchu_R, surface-dry masses from
// IKyusui_R, thicknesses from IAtusa_R (empty when it is), flows whose mean equals a flow drawn from IFllow_R and
// stabilities whose mean equals a stability drawn from IAntei_R, each with its load-ring reading for the ring factor
// keisu. A draw is min + u × (max − min) of the range's bounds, u from platform::Random().
//
// A range needed for a draw that is empty or open ("25_") is refused, never drawn from a sentinel: the block (or,
// for flows and stabilities, that part) is left out and the refusal is reported. An empty flow or stability range
// leaves those values as they were, silently. Matching a mean is tried a bounded number of times, within the
// block's attempts (control); giving up is reported, at once for a stability range that no value of two decimals
// lies in. A count outside 1..5, or a range that cannot be drawn from, is refused for that block, reported, and the
// block's generated values emptied (LeabSimGenerated false: nothing of it is copied to the test); its tick, the
// user's setting, stays. Returns the reports in Japanese, one a line, empty when all went well.
// Without a theoretical density (IRironMax of m not above 0) nothing is generated: the mean densities would come out
// as the scatter alone, below zero, and the masses in water absurd; the one report says what is missing.
// A run cancelled at a checkpoint of control (control->cancelled) leaves sim partly generated: the caller puts it
// back.
QStringList LeabSimulation(TIMrsSIMLEAB &sim, const TIMrsLEAB &m, double keisu, const QString &scatter,
                           SimRunControl *control = nullptr);
// What the first method's simulation lacks to run on m, in words for the user; empty when it can run.
QString LeabSimMissing(const TIMrsLEAB &m);

// --- shared by both methods' simulations ---

// The settings of a block are checked before anything of it is drawn, by the rules of VolumetricRules: voids (or
// compaction degrees) within what a specimen can have, masses above 0 with the SSD mass not below the mass in air,
// the density scatter (実際密度のばらつき) keeping every specimen density above 0 and not above the theoretical
// density, and, for the second method, the plant density and the theoretical density present. A block whose
// settings fail is left out and reported, so that no figure it would give (voids above 100 %, a density below 0) is
// drawn or copied to the test.

// Whether a range text can be drawn from (both bounds given, or a single value), with its bounds.
bool LeabSimClosedRange(const QString &range, double &lo, double &hi);
// A uniform draw lo + u × (hi − lo), u from platform::Random().
double LeabSimDraw(double lo, double hi);
// The density scatter to use: the text given, "-0.005_0.005" when it is empty.
QString LeabSimScatter(const QString &scatter);

// The ranges the specimens of one block are drawn from: flow, stability and thickness-factor range texts, the closed
// bounds of the mass in air (k), of the water taken up (w) and of the density scatter (d).
struct LeabSimSpecimenRanges {
    QString fllow, antei, atusa;
    double kLo = 0, kHi = 0, wLo = 0, wHi = 0, dLo = 0, dHi = 0;
};
// The ns (1..5) specimens of a block whose mean density is set: flows matching a drawn mean flow, densities
// scattered around the mean, stabilities whose mean is a drawn stability exactly (with their ring readings for
// keisu), masses in air, volumes, surface-dry masses, masses in water and thicknesses. Specimens from ns on are
// emptied. Problems are added to reports, each starting with who. The searches for the means take their attempts
// from the block's budget.
void LeabSimSpecimens(TIMrsDataLEAB &blk, int ns, const LeabSimSpecimenRanges &ranges, double keisu,
                      const QString &who, QStringList &reports, SimBlockBudget &budget);
// Whether block blk holds specimens the last run generated: only such a ticked block is copied to the test.
bool LeabSimGenerated(const TIMrsDataLEAB &blk);
// The ticked entries of checks[0..n-1], for the share of a run each block stands for.
int LeabSimTicked(const platform::StoredFlag *checks, int n);

// Starting ranges from the plant standard row (N012) of the chart-method Marshall simulation file DataName.MSm2:
// mass in air and mass difference as stored, air voids read off the chart (shortest general form), stability and
// flow as chart value ± scatter (9.8 ± 1.5 → "8.3_11.3", 30 ± 5 → "25_35").
struct LeabSimStart {
    QString kuchu, kyusui, kugeki, antei, fllow;
};
// False, start unchanged, when the name is not a file name or the file is missing, unreadable or of another kind.
bool LeabSimStartFromMrsSim(LeabSimStart &start, const QString &DataName);

// The test name of simulation entry b: "通常試験1" … "通常試験5", "ＬＥＡＢ1" … "ＬＥＡＢ5".
QString LeabSimEntryName(int b);

// The simulation files (".MSL1" in the data folder, UTF-16 XML, root "マーシャル数値のみSIM"): the name, the seven
// range groups with the entries N01 … N010, and the count. Checks, generated blocks, test names and the density
// scatter are not kept.
//
// Writes the settings of sim as the file of Name, replacing one (atomically). False, with nothing written, for an
// empty name or one that cannot be a file name; raises platform::XmlError when the file cannot be written.
bool LeabSimPutXMLData(const TIMrsSIMLEAB &sim, const QString &Name);
// Reads the file of Name into sim: the name, then per group its children by position (at most ten; an entry the
// group has no child for keeps its value), then the count. False when the name is not a file name or the file is
// missing; a file that cannot be read or has another root raises platform::XmlError naming it. Sim is then
// unchanged.
bool LeabSimXMLGetData(TIMrsSIMLEAB &sim, const QString &Name);
// Derives the ranges of all ten entries from the plant standard row (N012) of the chart-method Marshall simulation
// file DataName.MSm2: asphalt content asRyo, thickness factor "1.000", mass in air and mass difference as stored,
// air voids read off the chart, stability and flow as chart value ± scatter. False, sim unchanged, when the file is
// missing, unreadable or of another kind.
bool LeabSimFromMrsSim(TIMrsSIMLEAB &sim, const QString &DataName, const QString &asRyo);
// The simulation files (".MSL1") of the data folder, keyed as every register keys its records (KeyedFiles): a file
// an older program wrote under the name with blanks around it is the file of the name's key.
KeyedFiles LeabSimFiles();
// The keys of the simulation files of the data folder, each once, in name order.
QStringList LeabSimFileNames();
// The path of the simulation file of the key Name itself; empty when Name cannot be a file name.
QString LeabSimFilePath(const QString &Name);
