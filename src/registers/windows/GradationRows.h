#pragma once
#include <array>

#include <QString>
#include <QVector>

#include "registers/records/KikakuRecords.h"

class TRyudokikaku;

namespace platform {
class Grid;
}

// The sieve rows of an aggregate window's gradation grid: from row 1 on, one row per sieve that belongs to a
// 粒度規格 (a non-empty band), in sieve order, with the sieve label in column 0, the band in the
// band column and the test value in the value column. Row 0 and the other columns are the window's.
//
// Each row knows its sieve, so test values are read and written by sieve, never by row position: rebuilding the
// rows for another 規格 keeps every value under its own sieve. The value of a sieve that the new
// 規格 lacks is no longer shown nor read; it is kept aside and comes back when a 規格 with that
// sieve is shown again, until the values are cleared or set anew. A band of blanks counts as no band.
class GradationRows {
public:
    static constexpr int kSieveCount = 19; // 106.0 mm (0) … 75 μm (17), the pan (18)
    // One text per sieve.
    using SieveTexts = std::array<QString, kSieveCount>;

    GradationRows(platform::Grid *grid, int valueCol, int bandCol);

    // The row label of a sieve: "106.0" … "1.18", "600μ" … "75μ", "受皿"; "" outside 0 to 18.
    static QString SieveLabel(int sieve);

    // Loads the 規格 named name into reader (a name that is not registered leaves reader as it was) and
    // shows the rows of reader's 規格. Database errors pass to the caller, the rows then unchanged.
    void ShowSpec(TRyudokikaku &reader, const QString &name);
    // Shows the rows of spec; the values of sieves that stay keep their value, rows of new sieves show what was
    // kept aside for them (else nothing), and the row count becomes the number of sieves plus one.
    void SetSpec(const TIRyudoKikaku &spec);
    // The 規格 the rows show.
    const TIRyudoKikaku &Spec() const { return spec_; }

    // The number of sieve rows.
    int Count() const { return int(sieves_.size()); }
    // The sieve (0 to 18) of a grid row; -1 for the title row and rows outside.
    int SieveAt(int row) const;
    // The grid row of a sieve; -1 when the 規格 lacks it.
    int RowOf(int sieve) const;

    // The test values by sieve, without the blanks around them; empty for sieves without a row.
    SieveTexts Values() const;
    // Writes the values of the sieves that have a row; the others are kept aside.
    void SetValues(const SieveTexts &values);
    // Empties the value column of every sieve row and forgets what was kept aside.
    void ClearValues();

private:
    platform::Grid *grid_;
    int valueCol_;
    int bandCol_;
    TIRyudoKikaku spec_{};
    QVector<int> sieves_; // the sieve of row r at index r - 1
    SieveTexts kept_;     // the values by sieve, as last shown or set
};
