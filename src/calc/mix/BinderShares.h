#pragma once

class QString;
struct TIPData;

// The parts of the binder dosed as a rate of the asphalt content (a modifier by its mixing ratio, an additive
// material dosed on the asphalt) are one quantity wherever a table shows them: the theoretical maximum density,
// the new asphalt amount and the laboratory mix, on screen and on paper, take their figures from here. Each figure
// is rounded once, to the decimals the tables print, and the asphalt takes what the printed parts leave, so every
// table shows the same figure and the parts of a column add up to the total printed under it.

// The decimals of the dosed parts and of the outer asphalt content: 3 when both modifiers are named and the
// setting asks for three decimals (KaisituKetaCheck), else 2.
int DosedDecimals(const TIPData &d);

// The asphalt content A (inner %) as an outer percentage, A / (1 − A / 100), rounded to DosedDecimals; 0 for an
// A of 100 or more (all binder: no outer percentage exists).
double BinderOuter(const TIPData &d, double asInner);

struct TDosedShare {
    double inner = 0; // % of the mixture
    double outer = 0; // % of the aggregate
};
// The share of a part dosed at rate % of the asphalt content A (inner %): rate × A / 100 inner and
// rate × BinderOuter(A) / 100 outer, each rounded to the given decimals.
TDosedShare DosedShare(const TIPData &d, double rate, double asInner, int decimals);
// A modifier's share: DosedShare at DosedDecimals.
TDosedShare ModifierShare(const TIPData &d, double rate, double asInner);

// The modifiers of a mix are told apart by name wherever a table lists them: the column of a modifier takes the
// mixing ratio of the modifier slot (0 or 1) that carries its name, whatever the order or gaps of the slots, so a
// mix with modifier 2 alone doses it by IKonnyuRitu2 in every table. taken marks slots already given to an earlier
// column (bit k for slot k), so two modifiers of the same name keep one slot each. -1 when no slot left carries
// the name (a third modifier has no mixing ratio of its own).
int ModifierSlot(const TIPData &d, const QString &name, unsigned taken = 0);
// The mixing ratio (% of the asphalt content) of modifier slot 0 or 1; 0 for any other slot.
double ModifierRate(const TIPData &d, int slot);
