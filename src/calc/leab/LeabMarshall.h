#pragma once
#include <QString>
#include <QStringList>

struct TIMrsDataLEAB;
struct TIMrsLEAB;
struct TIMrsLEAB2;

// The computation of the first LEAB Marshall method on the LEAB record IMrsLEAB: specimen volumes, densities and
// stabilities, each block's means and volumetric properties, and the results table that compares the normal and the
// LEAB mixture. Values are texts of the record: read tolerantly (not a number reads 0), rounded with RoundKeta to the
// decimals they are written with and written back, so that every later value reads the rounded text of an earlier
// one. A zero divisor never divides: the value it would give is left empty.
//
// No widgets: the LEAB Marshall window, the simulation and the LEAB sheets compute through these functions.

// The value of x rounded to n decimals and written with n decimals ("0.000" for n = 3).
QString LeabFixed(double x, int n);

// One block in place. A specimen is present when it has a mass in air; an absent one loses its surface-dry mass,
// volume and density. The mean density divides by the specimens that have a density, the mean stability by those
// with a stability above 0, the mean flow by those with a flow above 0. The asphalt volume needs the record's
// asphalt content and density (0.0 without a density); air voids, voids in mineral aggregate and saturation need
// its theoretical density IRironMax. ISByF and IRironMitudo are not touched; IKyoJitumituHeikin is emptied.
// Figures no specimen can have are not written, by the rules of VolumetricRules that the Marshall test keeps:
// masses that cannot be give no volume, a density above the theoretical density (or the program's bound) none,
// a flow longer than the specimen is wide stays out of the mean flow, a theoretical density no mix can have gives
// no voids, an asphalt density entered that no asphalt can have no asphalt volume, VMA or saturation, voids below
// 0 and a saturation above 100 % leave the volumetric values empty. Returns why, naming the first such specimen
// or entry; empty when every figure could be written.
QString LeabKeisan(TIMrsDataLEAB &block, const TIMrsLEAB &m, double keisu);
// The same block computation for the second method, whose record holds the same three inputs.
QString LeabKeisan(TIMrsDataLEAB &block, const TIMrsLEAB2 &m, double keisu);

// Every block of both mixtures (five normal, five LEAB) by LeabKeisan with the ring factor keisu. Returns the first
// block's reason, prefixed with the block's name ("通常試験2：", "ＬＥＡＢ1："), else why the plant actual density
// entered cannot be (LeabPlantDensityImpossible); empty when none.
QString LeabShikenBlocks(TIMrsLEAB &m, double keisu);

// The compaction-degree range for a target x (the text of the target box): 100 − x "_" 100 + x, each "0.0"
// (x = 2.5 gives "97.5_102.5", an empty or non-numeric target "100.0_100.0").
QString LeabShimekatameRange(const QString &target);

// Why the plant actual density entered (the text of its box) is no density a mix can have
// (VolumetricRules::Density); empty when it can be or is not entered.
QString LeabPlantDensityImpossible(const QString &plantDensity);

// The compaction degree of a mean density against the plant actual density, "0.0"; empty when either is not above 0
// or the plant actual density cannot be (LeabPlantDensityImpossible).
QString LeabShimekatamedo(const QString &meanDensity, const QString &plantDensity);

// The results table of the record from its blocks: per block its temperature, compaction degree (against
// IPlantMitsudo), mean stability and mean flow, normal blocks into IMrsKekkaTsujyo…, LEAB blocks into
// IMrsKekkaLeab…; the criteria IMrsKekkaSyosai 2-4 := the compaction-degree range of IShimekatameMokuhyo, the
// stability and the flow criterion given (the criterion temperature, element 1, stays as it is).
void LeabKekka(TIMrsLEAB &m, const QString &anteido, const QString &fllow);

// The air voids of a specimen compacted to degree c (%) of the plant actual density p, against the theoretical
// density t: the density D = p × c ÷ 100 rounded to 4 decimals, then (1 − D ÷ t) × 100 as "0.0". Empty when c is
// empty or t is not above 0 (p = 2.400, t = 2.500, c = 98.0 give "5.9").
QString LeabKugekiritu(const QString &p, const QString &t, const QString &c);
// Why the air voids of degree c cannot be (an absent or impossible density, a degree not above 0, a density above
// the theoretical one, so voids below 0), in Japanese; empty when they can or c is empty. LeabKugekiritu is empty
// then too.
QString LeabKugekirituImpossible(const QString &p, const QString &t, const QString &c);

// Readers of single elements of the mix file GName (".XGoz" in the data folder): the text of the element at the
// given path under the root "配合設計書"; empty when the name is empty or not a file name, the file is missing or
// unreadable, the root is another, or an element on the way is missing. The file is only read.
QString LeabMixElement(const QString &GName, const QStringList &path);
QString GetTsukiKaisu(const QString &GName);   // number of blows of the Marshall test
QString GetKeisu(const QString &GName);        // ring factor of the Marshall test
QString GetAnteido(const QString &GName);      // stability criterion of the mixture specification
QString GetFllow(const QString &GName);        // flow criterion of the mixture specification
QString GetPlantRikikei(const QString &GName); // the plant's ring factor
QString GetAsMitsudo(const QString &GName);    // asphalt density of the Marshall charts
QString GetRironMax(const QString &GName);     // theoretical density of the plant standard test
QString GetPlantMitsudo(const QString &GName); // mean actual density of the plant standard test
QString GetAsName(const QString &GName);       // the asphalt's printed name
QString GetAs(const QString &GName);           // asphalt content of the laboratory mix
