#pragma once
#include <QString>

// The number texts and the rounding rule the charts use. They stand in one place so the charts can switch to the
// shared helpers of the core library without touching the drawing code.
namespace graph {

// x rounded to n decimals: half to even when the setting RoundON is "TRUE", otherwise half away from zero.
double roundKeta(int n, double x);

// A fixed-decimal mask "0", "0.0", "0.00", "0.000" applied to x (half away from zero on the decimal digits).
QString formatFloat(const QString &mask, double x);

// Shortest text that reads back as x (15 significant digits), as the toolkit's FloatToStr writes it.
QString floatToStr(double x);

// The text as a number; 0 when it is empty or not a number.
double strToFloatOrZero(const QString &s);

// Keeps only "-", "." and the digits of s and reads what remains; 0 when that is empty or not a number.
double strToFloatNumOnly(const QString &s);

} // namespace graph
