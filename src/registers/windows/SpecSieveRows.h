#pragma once
#include <array>

#include <QString>

namespace platform {
class Grid;
}

// The gradation rows of an aggregate window: one grid row per sieve that the gradation 規格 specifies (a band
// that is not empty), in sieve order from row 1 on, with the sieve label in column 0, the measured value in one
// column and the band in another.
//
// The rows remember which sieve each of them is. When the 規格 changes, the rows are rebuilt and every value
// moves with its sieve: a sieve of both 規格 keeps its value, a sieve that the new 規格 lacks is no longer
// shown (its value is kept aside and comes back when a 規格 with that sieve is shown again, until forget), so a
// value never ends up under another sieve.
class TSpecSieveRows {
public:
    static constexpr int kSieves = 19;
    using Texts = std::array<QString, kSieves>;

    TSpecSieveRows(platform::Grid *grid, int valueCol, int bandCol);

    // The row label of sieve k (0 = 106.0 mm … 17 = 75 μm, 18 = the pan).
    static QString label(int k);

    // Rebuilds the rows for bands (the 19 band texts; a sieve with an empty band gets no row), moving the shown
    // values with their sieves; the row count becomes the number of rows plus the title row.
    void build(const Texts &bands);
    // Forgets the values kept aside and empties the value column.
    void forget();
    // Shows values (one per sieve) in the rows of their sieves; the values of sieves without a row are kept aside.
    void setValues(const Texts &values);
    // The shown value of sieve k as typed; empty when the sieve has no row.
    QString value(int k) const;
    // The grid row of sieve k; -1 when it has none.
    int rowOf(int k) const;

private:
    // Keeps the shown values of the current rows aside, by sieve.
    void harvest();

    platform::Grid *grid_;
    int valueCol_;
    int bandCol_;
    std::array<int, kSieves> rowOf_;
    Texts kept_;
};
