#pragma once
#include <QString>

// The rules of the figures a compacted asphalt specimen can have, the one place every Marshall-type computation
// asks: the Marshall test, both LEAB methods, every simulation and the void-ratio calculator. Each check returns
// empty when the figure can be, else a Japanese reason that names the entry (and the specimen) it comes from, so
// that a window can say it before anything is computed from the entry and nothing impossible is shown, stored or
// printed.
//
// The bounds: a density is above 0 and not above platform::kDensity.max; a mix's density is not above its
// theoretical maximum density where one is known (equal is a mix without voids); the mass in water lies between 0
// and the mass in air, the SSD mass at or above the mass in air; air voids and saturation lie in 0 .. 100 %; a
// thickness, volume or mass is above 0.
class VolumetricRules {
public:
    // The masses of specimen n (SSD method; not weighed while the SSD mass is empty): 0 < mass in water < mass in
    // air <= SSD mass.
    static QString SpecimenMasses(int specimen, const QString &air, const QString &water, const QString &ssd);
    // The density of specimen n (entries: its masses, or its mass and sizes, as the message names them): above 0,
    // not above the theoretical maximum density when one is known (theoretical > 0), within the program's bound.
    static QString SpecimenDensity(int specimen, double density, double theoretical, const QString &entries);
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
};
