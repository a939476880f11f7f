#pragma once
#include <QString>
#include <QStringList>

// The values the mixture-product window fills in itself rather than having them typed: bin masses, the
// reference-density range, the number format of the hot-bin ratios and the gradation ranges of the bins. Plain
// functions of their inputs, so the window and the tests share one computation.

// The sample mass range in grams for a bin whose smallest sieve is s millimetres, at 0.2 kg per millimetre:
// m = 200 s rounded up to a step (10 g below 1 kg, 100 g below 10 kg, 1 kg above) as the lower bound, and the
// step above 1.1 m as the upper bound: JuryoKeisan(13) = "2600_2900".
QString JuryoKeisan(double s);

// The bin mass of a bin from its size range (the plant's second bin row, e.g. "13_20"): JuryoKeisan of the number
// before the first "_" (0 when there is none).
QString JuryoKeisanOfRange(const QString &sizeRange);

// The reference-density range from the theoretical maximum density D and the air voids V (a value or a range
// "a_b"): for a range the two limits "x～y" (smaller first), each rounded to 3 decimals; for a value the one
// density. "" when D is empty or 0: there is nothing to derive yet.
QString KijyunSimSansyutu(const QString &D, const QString &V);

// A hot-bin ratio cell (row 1 骨材配合率, row 2 全配合率) in its number format: "%1.2f" of the number (0 for an
// empty or unreadable cell), "%1.3f" in row 2 of the columns "アス" and "ゴム". The number passes through single
// precision.
QString HotBinCellText(const QString &cell, const QString &columnHead, int row);

// True for a column head of the gradation grid that is a bin of the plant (not "R1", "R2", "石粉1", "石粉2",
// "顔料", "目標粒度" or a glass column).
bool IsBinRangeColumn(const QString &head);

// True when the sieve label (as FuruimeIntToStr writes it) is 2.36 or finer: those rows take the fine tolerance.
bool IsFineSieveRow(const QString &sieveLabel);

// The "R" command on one bin column: cells are rows 1 … n (top = coarsest sieve), rowHeads their sieve labels.
// Each single value v other than 0 and 100 becomes the range v ± t (t the fine tolerance at 2.36 and finer, the
// coarse one above), kept within 0 … 100, below the lower bound of the range above it and, where the next value
// lies within the tolerance, above that next value; empty cells and ranges stay. Computed in single precision.
QStringList BinRanges(const QStringList &cells, const QStringList &rowHeads, float coarse, float fine);
