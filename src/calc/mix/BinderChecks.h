#pragma once
#include <vector>

class QString;
struct TIPData;

// The binder of a mix cannot be split into parts that do not exist: the asphalt content is a share of the mixture
// (above 0, below 100 %), the old asphalt of a recycled aggregate a share of that aggregate (0 up to below 100 %),
// the parts dosed on the asphalt (modifiers, additive materials) together at most the asphalt, and the new asphalt
// what the old asphalt, the recycling additive and those parts leave, never less than nothing. The new asphalt
// amount, the theoretical maximum density and the laboratory mix ask these checks before they show a figure; each
// says, in Japanese, which entry makes the figure impossible and is empty when the figure can be.

// An asphalt content (inner %) named label ("アスファルト量（2）", "設定アス量"): above 0 and below 100.
QString AsphaltContentImpossible(const QString &label, double asInner);

// The asphalt contents of a design's series (inner %), slot by slot (0 for an empty slot, which is passed over):
// the Marshall test, its charts and their ranges take them as rising from slot to slot, so each content is above
// the one before it. Why not (the two contents named with their slots "アスファルト量（3）"), or empty.
QString ContentsNotRising(const std::vector<double> &contents);
// The same contents as the Marshall charts take them: from the first slot on, as many as there are, so an empty
// slot before a content would leave that content out. Why (the empty slot and the content after it named), or
// empty.
QString ContentsLeaveAGap(const std::vector<double> &contents);

// The old-asphalt content of every named recycled aggregate of the mix: 0 or more and below 100.
QString OldAsphaltContentImpossible(const TIPData &d);

// The mixing ratios of the modifiers (k1, k2: % of the asphalt, counted when the modifier is named) and of the
// additive materials dosed on the asphalt (k3, counted when one is named): none below 0, together at most 100.
QString DosedRatesImpossible(const TIPData &d, double k1, double k2, double k3);

// The new asphalt (outer %) that the asphalt content asInner leaves after the old asphalt, the recycling additive
// and the dosed parts: 0 or more.
QString NewAsphaltImpossible(double asInner, double newAsphalt);
