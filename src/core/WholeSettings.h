#pragma once
#include <climits>

#include <QString>

// Whole-number settings, each read one way. The settings window and the boxes that write them keep a whole number
// as its plain text ("02", " 2", "+2" kept as "2"); a value written by an older version as typed, or by hand, is
// read here as an integer field would take it (WholeNumberOr), so that every window, calculation and sheet that
// reads a setting uses the same number.

// The whole number setting NAME holds; FALLBACK when it is absent, no whole number or outside LO .. HI.
int ReadWholeSetting(const QString &name, int fallback, int lo = INT_MIN, int hi = INT_MAX);

// value2: the decimals of blend ratios and combined gradations (the blend windows, the density correction, the lab
// mix, the site mix, the sheets): 0 to 3; 1 when the setting is absent or holds anything else.
int BlendDecimalsSetting();
