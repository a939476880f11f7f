#pragma once
#include <vector>

// The one rounding rule of the system. Computed values are rounded with RoundKeta to the number of decimals they
// are shown with, then formatted with the mask of as many decimals (GetKetaFormat).

// X rounded to N decimals. The setting "RoundON" chooses the rule; it is kept in memory and read again when the
// settings change (a write of this program at once, another copy's within a quarter second or at the next command):
//   exactly "TRUE": half to even on the scaled value |X| × 10^N (2.5 → 2, 3.5 → 4, 2.675 to 2 decimals → 2.67);
//   anything else (absent, "FALSE", "true" …): half away from zero after the scaled value plus one half has been
//   rounded to 4 decimals, so that a scaled fraction of 0.49995 or more rounds up (2.675 → 2.68, 2.67494 → 2.67).
// The scaled value is formed in extended precision. A negative N counts as 0. Where |X| × 10^N reaches 9.2e14
// (no caller comes near it) the 4-decimal step is left out; NaN and the infinities are returned unchanged.
double RoundKeta(int n, double x);

// X rounded half away from zero to an integer (2.5 → 3, -2.5 → -3, 2.4999 → 2), the sum with one half formed in
// extended precision; saturated at the 32-bit range, 0 for NaN.
int RoundHalfAway(long double x);

// The sum of entries as their digits add up, the one way a sum of fractions, shares or ratios is formed where it is
// judged (against 100 %, against a whole): each value is taken at the decimals it is written with (the fewest, up to
// 6, that hold it to within the error of a double), the sum is formed exactly in those units and returned so. The
// one-decimal fractions 52.7, 24.1 and 23.2 add up to exactly 100.0 here, where adding the doubles one by one gives
// 100.00000000000001. A value that is not finite, or too large to count in millionths, makes the plain sum.
double SumAtDigits(const std::vector<double> &values);
