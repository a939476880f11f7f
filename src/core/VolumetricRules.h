#pragma once
#include <utility>
#include <vector>

#include <QString>

// The rules of the figures a test can give, the one place every computation asks: the Marshall test, both LEAB
// methods, every simulation and the void-ratio calculator for compacted specimens; the indirect tensile test, the
// aggregate density test and the additional aggregate tests for the figures their windows compute; the acceptance
// values and the mixture-product register for the hot-bin blend ratios. Each check returns empty when the figure
// can be, else a Japanese reason that names the entry (and the specimen or measurement) it comes from, so that a
// window can say it before anything is computed from the entry and nothing impossible is shown, stored or printed.
//
// The bounds: a density is one a material of a mix can have (kMaterialDensityLow .. kMaterialDensityHigh, within
// platform::kDensity.max); a mix's density is not above its
// theoretical maximum density where one is known (equal is a mix without voids), a compacted specimen's not by more
// than a measurement's error (kSpecimenAboveTheoretical); the mass in water lies between 0
// and the mass in air, the SSD mass at or above the mass in air; air voids, saturation and every other percentage
// lie in 0 .. 100 %; a thickness, volume or mass is above 0; a mass computed as a difference or a loss is 0 or more;
// ratios that make up a whole add up to 100 %; a size of a specimen made in a mould lies in kSpecimenSizeLow ..
// kSpecimenSizeHigh; a flow is not longer than the specimen's diameter.
class VolumetricRules {
public:
    // The densities (g/cm3) a material of an asphalt mix can have: the lightest (a polymer modifier or additive,
    // about 0.9) to the heaviest (an iron-oxide pigment or a heavy slag, about 5). A mixture of them (a specimen, a
    // mean, a theoretical maximum density) lies between its lightest and heaviest material, so within the same
    // band. The band is narrower than a factor of ten, so a decimal point typed one place off always leaves it.
    static constexpr double kMaterialDensityLow = 0.8;
    static constexpr double kMaterialDensityHigh = 6.0;
    static bool MaterialDensityPossible(double density);
    // Why the density `name` (of a material or a mixture; entries: what it is formed from, may be empty) that comes
    // out as `density` cannot be; empty when it can.
    static QString MaterialDensity(const QString &name, double density, const QString &entries = {});

    // The sizes (cm) of a specimen made in a mould (a Marshall or indirect tensile specimen: 10.16 cm across, about
    // 6.3 cm thick): no mould makes one thinner or narrower than 2 cm, none wider or thicker than 30 cm.
    static constexpr double kSpecimenSizeLow = 2.0;
    static constexpr double kSpecimenSizeHigh = 30.0;
    // Why the size `name` of a specimen (its diameter or thickness, as the message names it) cannot be; empty when
    // it can.
    static QString SpecimenSize(const QString &name, double cm);

    // The diameter (cm) of a Marshall specimen when none is measured.
    static constexpr double kMarshallDiameter = 10.16;
    // The flow of specimen `specimen` (1/100 cm): the shortening of its diameter under the load, so never more than
    // the diameter (`diameterCm`, kMarshallDiameter when 0). Empty when it can be (a flow of 0 or below is no flow
    // and not judged here).
    static QString Flow(const QString &specimen, double flow, double diameterCm);

    // The masses of specimen n (SSD method; not weighed while the SSD mass is empty): 0 < mass in water < mass in
    // air <= SSD mass. The specimen is named "供試体n", or as `specimen` says ("条件1 No.2").
    static QString SpecimenMasses(int specimen, const QString &air, const QString &water, const QString &ssd);
    static QString SpecimenMasses(const QString &specimen, const QString &air, const QString &water,
                                  const QString &ssd);
    // How far a compacted specimen may lie above the theoretical maximum density and still be a measurement: the
    // error of its masses and of the theoretical density together, about 1 % of voids. Such a specimen stays in
    // the mean (SpecimenAboveTheoretical names it); one further above comes from a slip and is left out.
    static constexpr double kSpecimenAboveTheoretical = 0.01;
    // The density of specimen n (entries: its masses, or its mass and sizes, as the message names them): above 0,
    // not above the theoretical maximum density (theoretical > 0) by more than kSpecimenAboveTheoretical of it
    // (voids below about -1 %), within the program's bound.
    static QString SpecimenDensity(int specimen, double density, double theoretical, const QString &entries);
    static QString SpecimenDensity(const QString &specimen, double density, double theoretical,
                                   const QString &entries);
    // The note naming specimen n whose density lies above the theoretical maximum density within the error of a
    // measurement (SpecimenDensity takes it): it stays in the mean. Empty when it is not above.
    static QString SpecimenAboveTheoretical(const QString &specimen, double density, double theoretical);
    // The load-ring factor B (kN per division of the dial) called `name`: at most kRingFactorHigh, not below 0 (0
    // is a factor not entered, which gives no stability and is not said here). A
    // proving ring's factor is a few hundredths; a load cell that reads kN directly has about 1 (its calibration
    // 1.0012). Well above that is a slip (0.0246 typed 24.6 makes a dial reading of 410 a stability of 10086 kN).
    static constexpr double kRingFactorHigh = 5.0;
    static QString RingFactor(const QString &name, double factor);
    // The stability of a Marshall specimen (kN) that a test can give: no testing machine loads a 10 cm specimen
    // beyond kStabilityHigh. Why the stability `value` of `specimen` (entries: what it is formed from) cannot be.
    static constexpr double kStabilityHigh = 100.0;
    static QString Stability(const QString &specimen, double value, const QString &entries);
    // The asphalt content (% of the mixture) called `name` that a figure is multiplied by: above 0 and below 100.
    static QString AsphaltContent(const QString &name, double content);
    // The densities of one aggregate (g/cm3) in their order: the oven-dry bulk density is at most the
    // saturated-surface-dry density, which is at most the apparent density (a density of 0 is not entered and not
    // judged). Why `who` (an aggregate: "粗骨材の") cannot have them.
    static QString AggregateDensityOrder(const QString &who, double ssd, double bulk, double apparent);

    // The asphalt density A of the asphalt volume: above 0 and within the program's density bound.
    static QString AsphaltDensity(double a);
    // Air voids from the mean density and the theoretical maximum density: 0 or more.
    static QString Voids(double density, double theoretical, double voids);
    // Saturation: 0 to 100 %.
    static QString Saturation(double saturation);

    // A density entered as a setting (the plant actual density, a theoretical density), called `name`: present,
    // above 0 and within the program's bound.
    static QString Density(const QString &name, double density);
    // The density `name` (a plant actual density, a specimen density) against the theoretical maximum density:
    // not above it.
    static QString NotAboveTheoretical(const QString &name, double density, double theoretical);
    // A range lo_hi of the quantity `name` within min .. max (each end open or not).
    static QString Range(const QString &name, double lo, double hi, double min, bool minOpen, double max,
                         bool maxOpen);
    // The ranges of the masses a simulation draws: mass in air above 0, the water the SSD specimen takes up 0 or
    // more (the SSD mass never below the mass in air).
    static QString MassRanges(double airLo, double waterLo);
    // The scatter band dLo_dHi (called `name`) of specimen densities around block densities lying in
    // meanLo .. meanHi: every specimen density stays above 0 and, when theoretical > 0, not above it.
    static QString ScatterBand(const QString &name, double dLo, double dHi, double meanLo, double meanHi,
                               double theoretical);
    // A thickness, volume or mass `name` (with its unit) that must be above 0.
    static QString Positive(const QString &name, double value, const QString &unit);

    // --- the figures of the test windows ------------------------------------------------------------------------
    // The kind of a figure a test computes (or takes typed where it is computed), and what it can be.
    enum class Figure {
        Density, // g/cm³ (a unit volume mass in kg/L alike): above 0, not above platform::kDensity.max
        Percent, // a share, a loss in %, a water absorption, a solid volume percentage: 0 to 100 %
        Mass,    // a mass formed from others (a difference, a loss, a water content): 0 or more
        Positive // a sample's mass, a volume, a thickness or a diameter: above 0
    };
    // Why the figure `name` (with its unit: "g/cm3", "％", "g", "cm") that comes out as `value` cannot be; entries
    // names what it is formed from ("③ 500.0 g、⑧ 520.0 g", empty for an entry typed as it is). Empty when it can.
    static QString Computed(Figure kind, const QString &name, double value, const QString &unit,
                            const QString &entries = {});

    // The density of the water a test weighs in, called `name`: liquid water at a laboratory's temperatures, 0.99 to
    // 1.000 g/cm3 (the table gives 0.995646 at 30 ℃ and 0.999973 at 4 ℃).
    static QString WaterDensity(const QString &name, double density);

    // The densities a laboratory accepts for an aggregate (g/cm3): outside them a density is possible but unlikely
    // (a mistyped mass, a wrong flask volume or water density). Why the aggregate density `name` is implausible, or
    // empty: what a window asks about before it stores the test.
    static constexpr double kAggregateDensityLow = 1.5;
    static constexpr double kAggregateDensityHigh = 4.0;
    static QString AggregateDensityImplausible(const QString &name, double density);

    // Ratios (%) that together make one whole, the table called `table`: each (its name, its value) 0 to 100, and,
    // when any is above 0, together 100 within kRatioSumTolerance (ratios shown with one or two decimals do not add
    // up to exactly 100). A table without any ratio entered has nothing to add up and passes.
    static constexpr double kRatioSumTolerance = 1.0;
    static QString Ratios(const QString &table, const std::vector<std::pair<QString, double>> &ratios);
    // One ratio (%) of the table, named `name`: 0 to 100.
    static QString Ratio(const QString &table, const QString &name, double value);
};
