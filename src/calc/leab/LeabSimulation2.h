#pragma once
#include <array>

#include <QString>
#include <QStringList>

#include "calc/SimSearch.h"
#include "core/KeyedFiles.h"

struct TIMrsLEAB2;
struct TIMrsSIMLEAB2;
struct TISimData;
struct TISimData2;

// The simulation of the second LEAB method: for every ticked series (ICheck) of sim, specimens generated from the
// ranges of that row into sim.IMrsData[i], so that the normal computation on them gives back a series of the drawn
// compaction degree. The degree d drawn from IShimekatamedo_R gives the mean density P × d ÷ 100 (P the plant
// actual density of m), from it the air voids (against IRironMax; 0.0 without a positive one), asphalt volume,
// VMA and saturation; the specimens then follow as in the first method (LeabSimSpecimens). Unticked series stay as
// they are; the theoretical density of m is copied into each generated series.
//
// A compaction, mass-in-air or water range that cannot be drawn from (empty or open) and a count outside 1..5 are
// refused for that series and reported, and the series' generated values are emptied (nothing of it is copied to
// the test); its tick stays as the user set it.
// Returns the reports in Japanese, one a line, empty when all went well.
// The searches are bounded and cancelled through control as in the first method.
QStringList LeabSimulation2(TIMrsSIMLEAB2 &sim, const TIMrsLEAB2 &m, double keisu, const QString &scatter,
                            SimRunControl *control = nullptr);

// The simulated specimens into the series of the test record: for every ticked series a run generated
// (LeabSimGenerated) the nine used specimen
// values of each of its five specimens; then IOndoMax := the simulation's maximum temperature.
void LeabCopySimData2(const TIMrsSIMLEAB2 &sim, TIMrsLEAB2 &m);

// The simulation files of the second method (".LMS1" in the data folder, UTF-16 XML, root "マーシャル数値のみSIM"):
// the name, the eight range groups with the entries N01 … N05 (締固め度 last), the count and 最大温度. Checks and
// generated series are not kept.
//
// Writes the settings of sim as the file of Name, replacing one (atomically). False, with nothing written, for an
// empty name or one that cannot be a file name; raises platform::XmlError when the file cannot be written.
bool LeabSim2PutXMLData(const TIMrsSIMLEAB2 &sim, const QString &Name);
// Reads the file of Name into sim: the name, per group its children by position (at most five; an entry without a
// child keeps its value), the count and the maximum temperature. False when the name is not a file name or the
// file is missing; a file that cannot be read or has another root raises platform::XmlError naming it. Sim is then
// unchanged.
bool LeabSim2XMLGetData(TIMrsSIMLEAB2 &sim, const QString &Name);
// The ".LMS1" files of the data folder, keyed as LeabSimFiles.
KeyedFiles LeabSim2Files();
// The path of the ".LMS1" file of the key Name itself; empty when Name cannot be a file name.
QString LeabSim2FilePath(const QString &Name);
// The keys of the ".LMS1" files of the data folder, each once, in name order.
QStringList LeabSim2FileNames();

// --- starting values from the Marshall simulations of the mix ("データ取得1" / "データ取得2") ---
//
// Only the plant standard test of a Marshall simulation (entry 11, element N012, its row "ﾌﾟﾗﾝﾄ標準") is used; it
// gives the same values to all five rows.

// The texts of the five rows' columns asphalt content, thickness factor, mass in air, mass difference, air voids,
// stability and flow (in that order), and the specimen count (the simulation's count as an integer, 0 when it
// has none). The compaction range is not among them: it stays as the user set it.
struct LeabSim2Start {
    std::array<QString, 7> values;
    int count = 0;
};
// From a numeric Marshall simulation (".MSm1"): entry 11 of its seven range arrays, unchanged.
LeabSim2Start LeabSim2StartFromNumeric(const TISimData &s);
// From a chart-method Marshall simulation (".MSm2"): asphalt content asRyo (the LEAB test's, not the
// simulation's), thickness factor "1.000", mass in air and mass difference as stored, the air voids read off the
// chart in the shortest general form, stability and flow as chart value − scatter "_" chart value + scatter
// (9.8 and 1.5 → "8.3_11.3", 30 and 5 → "25_35"). A scatter that is not a number counts as 0.
LeabSim2Start LeabSim2StartFromChart(const TISimData2 &s, const QString &asRyo);

// Reading a Marshall simulation of the data folder over a holder record: Read, Missing (no file of that name, an
// empty name: nothing read, no error) or Failed (a name that cannot be a file, a file that is not XML, of another
// kind or, for the chart method, with a chart value that is not a number: holder unchanged, error says why).
enum class LeabSim2Read { Read, Missing, Failed };
// Name.MSm1 over s: the name, the check flags and range groups by position (at most 13 children), the count.
LeabSim2Read LeabSim2ReadNumericSim(TISimData &s, const QString &Name, QString &error);
// Name.MSm2 over s: the name, the caliper flag, the check flags, text and chart-value groups by position, the count.
LeabSim2Read LeabSim2ReadChartSim(TISimData2 &s, const QString &Name, QString &error);

// Fills the five rows of sim with the starting values of the chart-method Marshall simulation DataName.MSm2
// (LeabSim2StartFromChart). The compaction ranges, checks and count stay. False, sim unchanged, when the file
// cannot be used.
bool LeabSim2FromMrsSim(TIMrsSIMLEAB2 &sim, const QString &DataName, const QString &asRyo);
