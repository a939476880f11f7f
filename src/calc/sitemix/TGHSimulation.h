#pragma once
#include <array>

#include <QString>
#include <QStringList>

#include "platform/ShortStr.h"

struct TIGenbaHaigo;

#pragma pack(push, 1)

// One plant bin of a site mix simulation: the bin's name when the settings were stored and, for each sieve of the
// series from 106.0 to 0.075 mm, the range of its passing % (lower "_" upper; an open side leaves the side open).
struct TIGHSimBin {
    platform::ShortStr<32> BinName;
    platform::ShortStr<16> Ryudo[18];
};

// A named set of simulation ranges, stored whole as the blob DATA of a GHSIM row.
struct TIGHSimData {
    platform::ShortStr<32> ISimName;
    TIGHSimBin IBin[6];
};

#pragma pack(pop)

static_assert(sizeof(TIGHSimBin) == 339);
static_assert(offsetof(TIGHSimData, IBin) == 33);
static_assert(sizeof(TIGHSimData) == 2067, "TIGHSimData is the 2,067-byte DATA blob of GHSIM");

// The named site mix simulation settings in table GHSIM of the mix-design database. Every operation opens its own
// connection and frees it; database errors pass to the caller as platform::DatabaseError.
class TGHSimulation {
public:
    // Makes sure the mix-design database and the table GHSIM with its columns exist.
    TGHSimulation();

    TIGHSimData IGHSImData{};

    // The one key of a stored simulation, whichever operation names it (store, load, delete): the name without the
    // blanks at its ends (StoredNameOf), so " S1", "S1　" and "S1" are one row.
    static QString KeyOf(const QString &name);

    // The settings named S's key over IGHSImData (a shorter blob leaves the rest as it was); only the name when
    // there are none. Nothing for an empty key.
    void GetData(const QString &S);
    // Stores IGHSImData under S's key, which becomes its name: inserted, or the row of that name updated. An empty
    // key shows "シミュレーション名を入力してください。" and stores nothing; false then. A name the field or the code
    // page cannot hold raises StoredNameError, nothing stored.
    bool PutData(const QString &S);
    // Deletes the settings of S's key; false when there were none (nothing deleted).
    bool DelData(const QString &S);
    // Whether a row is stored under S's key (one stored with blanks around it included), looked up by the key, not
    // by reading the table's names. False for an empty key.
    bool HasData(const QString &S);
    // The distinct names of the table in the order the database returns them.
    void MakeList(QStringList &TS);
    // Empties the name and every range; the bin names stay.
    void IGHSimDataClear();
};

namespace sitemix {

// Why a run of the settings over the site mix rows (rowSieves: the series position of each row) would compute
// nothing: no bin ticked, or no ticked bin with a range on any of the rows. Empty when the run has work to do.
QString SimulationDataProblem(const TIGHSimData &sim, const std::array<bool, 6> &ticked,
                              const std::vector<int> &rowSieves);

// Fills the site mix passing cells of every ticked bin with values drawn uniformly inside its ranges: for bin p
// (0..5) with ticked[p], each sieve row of the site mix test (rowSieves: the series position of each row) gets a
// value in [lower, upper) of its range formatted "0.0" (an open side is bounded by 0 or 100, a plain number is
// both bounds). A row whose range is empty keeps the passing % it had: settings without a range there say nothing
// about it, and the user's value is not replaced by an empty one. Bins not ticked are left as they are.
// A bin's rows are drawn together (SimDrawGradation), so its gradation never rises on a finer sieve: where the
// ranges of neighbouring sieves overlap (the fines of a coarse bin), each is drawn in the part of its range that
// lies at most the coarser passing and at least what the finer rows need; a kept passing bounds its neighbours.
void GetSimulationData(const TIGHSimData &sim, const std::array<bool, 6> &ticked, const std::vector<int> &rowSieves,
                       TIGenbaHaigo &g);

} // namespace sitemix
