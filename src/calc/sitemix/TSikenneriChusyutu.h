#pragma once
#include <vector>

#include <QString>

struct TIPData;
struct TIGenbaHaigo;

namespace sitemix {

// The extraction test of the plant trial mix: the asphalt content and the aggregate gradation extracted from the
// trial mix, set against the combined gradation of the site mix test. Its sieve columns are the rows of the site
// mix test (SiteMixRowSieves), so that column c holds the combined gradation IGosei[c - 1] of the same sieve.

// The sieve titles of the columns, in column order ("19.0", "600μ" …).
std::vector<QString> ExtractionColumnTitles(const TIPData &d, bool value1);

// The combined gradation under the 18 columns: IGosei[c - 1] for column c, left out (empty) where the next
// column's value is larger, except in the first and the last column.
std::vector<QString> ExtractionCombinedRow(const TIGenbaHaigo &g);

// The extraction simulation over rows first..last of a gradation, coarsest sieve first. A row whose combined value
// is a number other than 0 gets the combined value plus a random deviation of at most ± range (drawn from the
// platform's generator, one decimal), rounded to one decimal and held within 0..100, "0.0" ("100.0" for a combined
// value of 100); the others (an empty, zero or non-numeric combined value) and the rows outside first..last keep
// their text. The rows are drawn together (SimDrawGradation), so the gradation never rises on a finer sieve: each
// deviation is drawn where the row stays at most the nearest coarser passing and at least what the finer rows
// need; with a combined gradation that does not rise either, every value stays within its range. combined and
// generated hold one text per row (generated: the current texts of the generated column); returns the generated
// column.
std::vector<QString> GenerateExtractedRows(const std::vector<QString> &combined,
                                           const std::vector<QString> &generated, int first, int last, double range);

} // namespace sitemix
