#pragma once
#include <array>
#include <vector>

#include <QString>

// The blend-ratio iteration of the blend window's "自動計算": adjusts the ratios of the free aggregates one key
// sieve at a time so that the combined gradation meets the target there, the remaining free aggregate taking
// the rest to 100 %, and repeats until the key sieves 75 μm, 2.36 mm and the sieve above 4.75 mm are met or
// 11 passes are done. Values are one-decimal texts computed in four-decimal fixed point. No window code.
//
// The iteration can overshoot: an aggregate adjusted at a key sieve it hardly passes takes a ratio far beyond the
// blend, the one taking the rest is left below zero. A ratio is never driven below zero, and a result whose
// ratios are not all within 0-100 and adding up to 100, or whose combined gradation leaves 0-100, is not to be
// taken: Refusal() then says why, naming the material and the sieve.
class TBlendIteration {
public:
    static constexpr int kColumns = 22;
    static constexpr int kRows = 21;
    static constexpr int kAggregates = 9;
    static constexpr int kSieveRows = 18; // table rows 3 .. 20
    static constexpr int kMaxPasses = 11;

    struct Aggregate {
        QString name;
        bool fixed = false;
        QString ratio;
        std::vector<QString> passing; // one text per sieve, coarsest first
    };
    struct Input {
        QString mixName;               // a name containing "処理" (a stabilised base) has its own key sieves
        std::vector<QString> keys;     // the key sieve labels to work; empty: those of the mix name (KeyLabels)
        std::vector<QString> sieves;   // sieve labels as the blend grid shows them ("13.2", "600μ", "75μ")
        std::vector<Aggregate> aggregates;
        std::vector<QString> targets;  // target texts per sieve
    };

    // Runs the iteration (at most 9 aggregates and 18 sieves take part).
    explicit TBlendIteration(const Input &input);

    // The ratio texts of the aggregates after the iteration ("%1.1f"), in input order.
    std::vector<QString> Ratios() const;
    // The working table, 22 columns × 21 rows of texts: row 0 fixed flags ("1"/"0") and fineness values, rows 1
    // and 2 names and ratios, rows 3.. passing, contributions (columns 10–18), combined (19) and target (20).
    const std::array<std::array<QString, kRows>, kColumns> &Table() const { return table_; }
    int Passes() const { return passes_; }
    // Empty when the ratios can be taken; otherwise the message that says why not (which material, which sieve),
    // ending with the note that the ratios stay as they were.
    const QString &Refusal() const { return refusal_; }

    // The key sieve labels in the order they are worked.
    static std::vector<QString> KeyLabels(const QString &mixName);

private:
    using Fixed = qint64; // ten-thousandths

    void setUp(const Input &input);
    void recompute();
    void pass();
    bool checksHold() const;
    QString checkResult() const;
    QString name(int q) const;
    int rowOf(const QString &label) const;
    Fixed value(int col, int row) const;
    void setValue(int col, int row, Fixed v);

    std::array<std::array<QString, kRows>, kColumns> table_;
    // The number each cell's text reads as, once read (a cell the table writes itself is known as it is written).
    struct Known {
        bool read = false;
        Fixed value = 0;
    };
    mutable std::array<std::array<Known, kRows>, kColumns> known_{};
    int nAggr_ = 0;
    int nSieve_ = 0;
    int firstFiller_ = 0; // column of the first filler, 0 when none
    std::vector<QString> keys_;
    std::array<bool, kAggregates + 1> flagged_{};
    int passes_ = 0;

    // What the last pass did: each adjustment with the ratio it asked for before it was held at zero, and the
    // aggregate that took the rest with the ratio it asked for.
    struct Adjustment {
        int q = 0;
        QString key;
        Fixed wanted = 0;
    };
    std::vector<Adjustment> adjustments_;
    int remainder_ = 0;
    Fixed remainderWanted_ = 0;
    QString refusal_;
};
