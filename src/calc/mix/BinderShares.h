#pragma once

#include <vector>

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
    // The same before any rounding: rate × A / 100 and rate × A / (1 − A / 100) / 100. A part's rounding residue
    // is told from a real quantity by these (BinderRest).
    double innerExact = 0;
    double outerExact = 0;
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

// One part of the binder in one column of a table (outer or inner %): its figure as the table prints it and its
// value before rounding (a figure taken as given, such as the old asphalt as computed or a typed amount, is its own
// exact value). A part dosed at a rate of the asphalt content may take a rounding residue (BinderRest).
struct TBinderPart {
    double figure = 0;
    double exact = 0;
    bool dosed = false;
};

// What is left of the binder for the new asphalt: the content (whole, as printed, and wholeExact before rounding)
// less its other parts, to the given decimals. The one rule every table of the binder follows (the new asphalt
// amount, the theoretical maximum density and the laboratory mix):
// - the parts before rounding exceed the content: there is no new asphalt to add, possible is false and figure is
//   what the printed figures leave (below 0, for the message);
// - the parts before rounding are the content (dosed rates that add up to 100 %, or parts that leave less than
//   nothing only by their rounding): the new asphalt is 0, and the last dosed part takes the rounding residue of the
//   printed figures, so that the parts as printed add up to the content printed and one design gives one figure in
//   every table;
// - otherwise the content less the printed parts.
struct TBinderRest {
    bool possible = true;
    double figure = 0;
};
TBinderRest BinderRest(double whole, double wholeExact, std::vector<TBinderPart> &parts, int decimals);

// A content (or amount) as a message prints it: as typed, with one decimal at least ("4.0", "4.26").
QString ContentText(double x);
