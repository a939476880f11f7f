#pragma once
#include <QString>
#include <QStringList>

struct TIPData;
struct TIMrsData;
class THijyuHosei;

// The Marshall computation of the mix record's IMrs: per block of up to six specimens the specimen volume (from
// the saturated-surface-dry masses, or by caliper from the diameter), the specimen density, the block means, the
// asphalt volume ratio, the air voids, the VMA, the saturation, the stability (ring factor × dial reading) and the
// flow; over the blocks the residual stabilities. Every value is a text of the record: read tolerantly (a text that
// is not a number reads 0), computed in double precision, rounded with RoundKeta to the decimals it is written with
// and written back, so that a later value reads the rounded text of an earlier one. Running it twice on the same
// entries changes nothing.
//
// No widgets: the Marshall test window, the simulations and the reports all compute through it.
class TMrs {
public:
    double AsMitu = 0; // asphalt density A of the asphalt volume ratio
    double Keisu = 0;  // load-ring factor B of the stability
    // Stabilities entered directly (IAnteidoKeisanFlg): they are kept as typed and counted when above 0.
    bool AnteidoInput = false;

    // One block in place. A specimen without a mass in air is absent: its SSD mass / area, volume and density are
    // emptied and it counts nowhere. The mean density divides by the specimens that have a density; the mean
    // stability by those with a stability above 0; the mean flow by those with a flow above 0 (a negative flow is
    // neither summed nor counted, nor is a flow longer than the specimen is wide: VolumetricRules::Flow). Needs
    // IRironMitudo set; never touches ISByF or the specimens' S/F.
    // Figures no specimen can have are not written: a specimen whose masses cannot be (VolumetricRules::SpecimenMasses)
    // or whose density cannot be (VolumetricRules::SpecimenDensity, the caliper check's too) gets no volume or
    // density, a theoretical density no mix can have (VolumetricRules::MaterialDensity) gives no voids, an asphalt
    // density A
    // that cannot be (VolumetricRules::AsphaltDensity) leaves the asphalt volume, VMA and saturation empty, voids below
    // 0 and a saturation above 100 % leave the volumetric values empty. A ring factor beyond its bound
    // (VolumetricRules::RingFactor) gives no stability, a stability beyond a testing machine's
    // (VolumetricRules::Stability) is left out of the mean, an asphalt content outside 0 to 100 % (or an asphalt
    // volume or VMA outside 0 to 100 %) leaves the asphalt volume, VMA and saturation empty. Returns why, naming the
    // first such entry; empty when every figure could be written. A specimen above the theoretical density within
    // the error of a measurement stays in the mean and is named in `kept` (when given).
    QString Keisan(TIMrsData &block, bool nogisu, QStringList *kept = nullptr) const;

    // The theoretical maximum density for asphalt content f (inner %), rounded to three decimals, by the mix's
    // theoretical-maximum-density calculation with the adopted blend; the record is not changed.
    static double GetRironSaidai(const TIPData &d, const THijyuHosei &adopted, double f);

    // Empties the numeric simulation settings of the record (ISimData) and names them after the mix.
    static void ISimDataClear(TIPData &d);
};

// The Marshall block driver on the record: for blocks 0..12 the ring factor (plant factor for blocks 11 and 12),
// the theoretical maximum density (blocks 0..8 from the theoretical-maximum-density step, 9..12 computed for the
// block's asphalt content) and TMrs::Keisan; then the residual stabilities ISitunaiZanAntei (block 10 over 9) and
// IPlantZanAntei (12 over 11). A block that cannot be computed keeps what it had; the others go on. Returns the
// first block's reason from TMrs::Keisan, prefixed with the block's name (MrsBlockName); empty when none.
// `kept` (when given) receives the notes of Keisan, each prefixed with its block's name.
QString MrsSiken(TIPData &d, const THijyuHosei &adopted, QStringList *kept = nullptr);
// The residual stability of a test: the mean stability of its immersed block over that of its standard block, in
// per cent to one decimal; empty when either has none.
QString MrsZanAntei(const TIMrsData &immersed, const TIMrsData &standard);

// Why the asphalt contents of the blocks 0..8 are not in rising order (ContentsNotRising) or leave an empty block
// before a content (ContentsLeaveAGap), or empty: the charts and their ranges are formed over the contents in block
// order, from the first block on. MrsSiken says it after the asphalt density.
QString MrsContentsNotRising(const TIPData &d);

// How a message names Marshall block i: "アスファルト量 5.0％" for the blocks 0..8 of the series, the test's name
// for 9..12.
QString MrsBlockName(const TIPData &d, int block);

// The specimen S/F (stability / flow, "0.00") of each specimen with a stability and a flow above 0, and the block's
// mean ISByF; empty where there is none.
void MrsSByF(TIMrsData &block);

// Fixed notation with `decimals` decimals and at most seven significant digits, as the computed values of the
// specimens are written.
QString MrsFixed(double x, int decimals);

// The stored results of the Marshall blocks 0..12 judged by the rules the computation applies (an older file's, or
// one another program wrote, were never judged): a mean density no mix can have or beyond the theoretical density
// by more than a measurement's error, voids, VMA, asphalt volume or saturation outside 0 to 100 %, a mean stability
// beyond a testing machine's, a mean flow longer than a specimen is wide, an asphalt content outside 0 to 100 %.
// One line per figure, naming the block and the stored text; empty when every stored figure can be.
QStringList MrsStoredImpossible(const TIPData &d);
// The same for block i alone.
QStringList MrsStoredBlockImpossible(const TIPData &d, int block);
