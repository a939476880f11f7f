#pragma once
#include <array>
#include <vector>

#include <QString>

struct TIGenbaHaigo;

namespace sitemix {

struct TSiteMixOptions;

// One material column of the site mix test as the key-sieve calculation reads it.
struct TKeySieveMaterial {
    QString Name;
    bool Fixed = false;         // its fixing box is ticked: the ratio is kept
    QString Ratio;              // blend ratio %
    std::vector<QString> Ryudo; // passing % per row
};

// The key-sieve automatic calculation of the site mix test ("自動計算"): proposes blend ratios so that the combined
// gradation meets the target on the key sieves "75μ", "2.36" and the sieve above "4.75" (then "13.2", "19.0"),
// one material at a time, until the end test holds or eleven passes are done. Fixed materials keep their ratio.
// The work matrix holds at most nine materials: materials beyond the ninth take no part and keep their ratio.
class TKeySieveCalc {
public:
    static constexpr int kMaxMaterials = 9;
    static constexpr int kMaxPasses = 11;

    // Labels: the row labels coarse to fine; targets: the target gradation per row.
    TKeySieveCalc(const std::vector<QString> &labels, const std::vector<TKeySieveMaterial> &materials,
                  const std::vector<QString> &targets);

    // Runs the passes; the materials' ratios (Ratios()) hold the result.
    void Run();

    // The ratio text ("%1.1f") of each material, in the order given (beyond the ninth: as given).
    std::vector<QString> Ratios() const;
    // The key sieve on which material i was last set ("75μ", "2.36" ...); empty when it was not set on a key sieve.
    QString SetOn(size_t i) const { return i < setOn_.size() ? setOn_[i] : QString(); }
    // Whether material i last took the remainder to 100.
    bool TookRemainder(size_t i) const { return i < remainder_.size() && remainder_[i]; }
    int Passes() const { return passes_; }
    bool Converged() const { return converged_; }
    // Empty when the passes met the key sieves; otherwise, in words for the user, that they did not after the
    // last pass, naming the first key sieve still missed with its combined and target passing.
    QString NotConverged() const;
    // The work matrix (22 columns × 21 rows): 0 labels, 1..9 materials, 10..18 contributions, 19 combined,
    // 20 target.
    const std::array<std::array<QString, 21>, 22> &Matrix() const { return w_; }

private:
    double num(int col, int row) const;
    void calcGosei();
    int findRow(const QString &label) const;
    int maxPassMaterial(int row) const;
    bool equalAt(int row) const;
    bool fineTest() const;
    bool endTest() const;

    std::array<std::array<QString, 21>, 22> w_{};
    std::vector<TKeySieveMaterial> materials_;
    int m_ = 0; // materials in the matrix
    int r_ = 0; // sieve rows
    std::array<double, 10> k_{};
    std::array<bool, 10> done_{};
    std::array<QString, kMaxMaterials> setOn_{};
    std::array<bool, kMaxMaterials> remainder_{};
    int passes_ = 0;
    bool converged_ = false;
};

// Whether the ratios the key-sieve calculation proposes can be taken into the blend table. The calculation adjusts
// one material per key sieve and hands the rest to one material; a column it cannot adjust (a bin with a ratio
// but no gradation, one that passes nothing) keeps its ratio, and the result may then leave the band of sense.
// block: the site-mix block as the table holds it, with the proposed ratios in place; rows: the sieve rows; calc:
// the calculation that proposed them (its materials are the named bins from the first, in order).
// The combined gradation is the one the window shows (TGenbaHaigoSiken::GetGosei). Returns, in words for the user,
// why the ratios cannot be taken (a ratio outside 0..100, ratios not adding up to 100, a combined passing outside
// 0..100), naming the material and the sieve; empty when they can.
QString KeySieveProposalProblem(const TIGenbaHaigo &block, int rows, const TKeySieveCalc &calc,
                                const TSiteMixOptions &o);

} // namespace sitemix
