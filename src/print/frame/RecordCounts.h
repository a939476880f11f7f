#pragma once
#include <QString>

#include "record/MixMaterialChecks.h"

struct TIPData;

// Counts and names of the mix design record that the printed sheets size their tables and height estimates by.
// Each count is at least 1: a table with nothing filled in still takes one row.
namespace print {

// Materials of the theoretical-maximum-density table (11 names).
int CountRironZairyo(const TIPData &D);
// Sieves with a 粒度規格 among the 19 of MainRyudo; a 規格 of "-" counts only when the
// setting value1 is "true".
int CountKikakuFurui(const TIPData &D);
// The sieve rows a gradation table of the mix reports takes: one a sieve of the 粒度規格, and never fewer than
// kLeastGradationRows, the height its column heading 「通過質量百分率」 and its units need to be read (the rows
// below the last sieve stay empty).
inline constexpr int kLeastGradationRows = 5;
int GradationTableRows(const TIPData &D);
int GradationTableRows(int sieves);
// Rows of the aggregate blend grid with a material (9 rows).
int CountKotuhaigo(const TIPData &D);
// Material columns of the laboratory mix table: the rows of the aggregate blend grid, then the modifiers and the
// additive materials named, at most the table's ten.
int CountSitunaiZairyo(const TIPData &D);
// Asphalt contents entered (9 slots; blanks around a value are ignored).
int CountAsRyo(const TIPData &D);
// Hot bins named (10 bins).
int CountHotBin(const TIPData &D);
// The asphalt contents entered, 0 when none (the test of the report selections).
int AsRyoEntered(const TIPData &D);
// True when the record has no mix name.
bool IsNoKongoubutu(const TIPData &D);
// RCheck (whether the mix uses recycled aggregate) is the record's own: record/MixMaterialChecks.h.
using ::RCheck;

// The blend ratio (%) of the rows of the aggregate blend grid named as recycled aggregates 1 and 2, added; a name
// that several rows carry counts with its last row; a name no row carries counts 0.
double SaiseiHaigoSum(const TIPData &D);
// That sum rounded to whole percent by the program's rounding rule, as text ("40").
QString GetSaiseiHaigoRitu(const TIPData &D);
// The print name of the material registered under Name (mixture, asphalt, pigments, stone dusts, modifiers,
// recycled aggregates, new aggregates, recycling additive, additive materials, compared in that order; the last
// match wins); "" when no material has that name.
QString GetPrintMei(const TIPData &D, const QString &Name);

} // namespace print
