#pragma once

struct TIPData;

// The recycled-additive amount (the amount of recycling agent read off the penetration chart of five test
// points). Its one shared instance serves the recycled-additive step.
class TSaitenkaryo {
public:
    // Empties the recycled-additive block ISaitenkaryo of d: the five test points, the design penetration, the
    // additive amount and the zero-point value. The chosen method (IHouhou) is kept.
    void ISaitenClear(TIPData &d) const;
};

// The shared recycled-additive object of the program.
TSaitenkaryo &Saitenkaryo();
