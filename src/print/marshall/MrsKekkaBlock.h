#pragma once
#include <QString>
#include <utility>
#include <vector>

#include "print/draw/CmSurface.h"

struct TIPData;

// The Marshall result page: the table of the properties per asphalt content with their criteria, the six property
// charts and, under them, the ranges of asphalt content that meet each criterion with their common range, its
// centre and the set asphalt content. Every value is the one the Marshall chart window stored in the record.
namespace print {

// "N1） マーシャル試験結果" with "表－N2  マーシャル試験結果一覧表" (without number when 0), from (X, Y) cm.
// With fewer than three asphalt contents the charts are left out and the ranges part moves 6.6 cm up.
void PrintMrs(CmSurface &S, const TIPData &D, const QString &fontmei, int N1, int N2, double X, double Y);

// The six charts (S/F left out with Prn_SbyFGrphHide "true"), top-left corner at (X, Y).
void DrawMrsZuhyo(CmSurface &S, const TIPData &D, double X, double Y);

// The ranges part (title at Y + 18.5, bar chart Y + 19.5..Y + 25.1), with the chart captions when charts is set.
void DrawMrsRanges(CmSurface &S, const TIPData &D, double X, double Y, bool charts = true);

// A criterion as the table writes it with the number mask of its row: "_3" → "3.0以下", "3_5" → "3.0～5.0",
// "4_" → "4.00以上" (mask "0.00"), a plain number as stored, empty, "-" or no bound at all → "-".
QString MrsKijunText(const QString &kijun, const QString &mask);

// The offset of the asphalt content v from the start of the bar area (content t at t·s): on the line through the
// two contents of its own interval, below the first or above the last content on the nearest interval, and kept
// inside the bar area (0..(n + 1)·s). Equal neighbouring contents place it on them; one content places it there.
double MrsRangePosition(const std::vector<double> &contents, double v, double s);

// The offsets (a, b) of the two ends of a range lo..hi, each placed by MrsRangePosition.
std::pair<double, double> MrsRangeOffsets(const std::vector<double> &contents, double lo, double hi, double s);

// The centre of the common range: (lo + hi) / 2 to two decimals, "0.00"; empty when an end is missing.
QString MrsKyotsuCenterText(const QString &lo, const QString &hi);

} // namespace print
