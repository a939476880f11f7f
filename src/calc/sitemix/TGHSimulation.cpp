/*
 * Keeps named sets of passing ranges as rows of one table and applies such a set to the site mix
 * gradation by random draws. Every table operation first turns the given name into its key, so
 * storing, loading, finding and deleting agree on the row, and IGHSImData is the buffer between
 * the table and the caller. The two functions in sitemix need no database: SimulationDataProblem
 * tells whether a run has anything to draw, and GetSimulationData then writes the passing cells.
 * Passing cells are indexed by table row, ranges by series position, and rowSieves leads from one
 * to the other.
 */
#include "calc/sitemix/TGHSimulation.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "calc/SimGradation.h"
#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "record/SiteMixRecords.h"
#include "registers/KeyedRows.h"

namespace {
const QString kTable = QStringLiteral("GHSIM");
const QString kColumn = QStringLiteral("DATANAME");
}

TGHSimulation::TGHSimulation()
{
    dekiDm().CheckTableHaigou(kTable);
}

QString TGHSimulation::KeyOf(const QString &name) { return StoredNameOf(name); }

void TGHSimulation::GetData(const QString &typed)
{
    const QString S = KeyOf(typed);
    if (S.isEmpty())
        return;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    // The row of the key: one an older program stored under " S1" is the simulation S1 (KeyedRows).
    q.setSql(QStringLiteral("select * from GHSIM where ") + KeyedRowsWhere(kColumn));
    BindKeyedRows(q, S);
    q.open();
    // When no row matches, the ranges already in IGHSImData stay and receive the new name below. A
    // caller that wants empty ranges in that case must call IGHSimDataClear first.
    if (SeekKeyedRow(q, kColumn, S))
        q.fieldRecord(QStringLiteral("DATA"), IGHSImData);
    // The name is set after the blob is read because the blob carries an ISimName of its own,
    // which may still have blanks around it.
    IGHSImData.ISimName = S;
    FreeDBConnection(db);
}

bool TGHSimulation::PutData(const QString &typed)
{
    const QString name = KeyOf(typed);
    if (name.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("シミュレーション名を入力してください。"));
        return false;
    }
    // This comes before the assignment, so a name that is refused leaves IGHSImData under its
    // former name. The limit is taken from the field itself and follows a change of its size.
    RequireStoredName(QStringLiteral("シミュレーション名"), name, decltype(TIGHSimData::ISimName)::capacity);
    IGHSImData.ISimName = name;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    const QString named = NamedRowWhere(QStringLiteral("DATANAME"));
    // Both statements name their parameters :A and :B, so that the one binding function can fill
    // either of them.
    PutRow(*db, QStringLiteral("GHSIM"), named, {QStringLiteral("insert into GHSIM (DATANAME,DATA) values (:A,:B)")},
           {QStringLiteral("update GHSIM set DATANAME=:A,DATA=:B where ") + named},
           [&](platform::Query &q) {
               BindNamedRow(q, QStringLiteral("A"), name);
               q.setRecord(QStringLiteral("B"), IGHSImData);
           },
           [&](platform::Query &q) { RekeyPaddedRows(q, kTable, kColumn, name); });
    FreeDBConnection(db);
    return true;
}

bool TGHSimulation::DelData(const QString &typed)
{
    const QString S = KeyOf(typed);
    if (S.isEmpty())
        return false;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    const bool found = DeleteKeyedRows(*db, kTable, kColumn, S);
    FreeDBConnection(db);
    return found;
}

bool TGHSimulation::HasData(const QString &typed)
{
    return HasKeyedRow(GetFileDBNameHaigou(), kTable, QStringLiteral("DATANAME"), KeyOf(typed));
}

void TGHSimulation::MakeList(QStringList &TS)
{
    TS.clear();
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select DATANAME from GHSIM order by DATANAME"));
    q.open();
    TS = KeysOfRows(q, kColumn); // each simulation by the name that loads it
    FreeDBConnection(db);
}

void TGHSimulation::IGHSimDataClear()
{
    IGHSImData.ISimName.clear();
    for (auto &bin : IGHSImData.IBin)
        for (auto &r : bin.Ryudo)
            r.clear();
}

namespace sitemix {

QString SimulationDataProblem(const TIGHSimData &sim, const std::array<bool, 6> &ticked,
                              const std::vector<int> &rowSieves)
{
    // An unticked selection gets its own message, since the loop below would otherwise report it
    // as missing ranges.
    if (std::none_of(ticked.begin(), ticked.end(), [](bool t) { return t; }))
        return QStringLiteral("シミュレーションするビンがチェックされていません。\n"
                              "ビンをチェックしてから実行してください。");
    for (int p = 0; p < 6; ++p)
        for (size_t q = 0; ticked[size_t(p)] && q < rowSieves.size() && q < 18; ++q) {
            // One usable range is enough to run. A range on a sieve that is not among the rows
            // does not count: with rowSieves {5, 6} and a range only at position 3, the second
            // message is returned.
            const int s = rowSieves[q];
            if (s >= 0 && s < 18 && !sim.IBin[p].Ryudo[s].isEmpty())
                return QString();
        }
    return QStringLiteral("チェックしたビンに通過質量百分率の範囲が入力されていません。\n"
                          "範囲を入力してから実行してください。入力済みの粒度は変更していません。");
}

void GetSimulationData(const TIGHSimData &sim, const std::array<bool, 6> &ticked, const std::vector<int> &rowSieves,
                       TIGenbaHaigo &g)
{
    // A bin has 18 passing cells, so further entries of rowSieves are ignored.
    const size_t rows = std::min<size_t>(rowSieves.size(), 18);
    for (int p = 0; p < 6; ++p) {
        if (!ticked[size_t(p)])
            continue;
        auto &passing = g.IBin[p].IRyudo;
        // The rows are collected first and drawn afterwards, because the limits of a draw depend
        // on the rows before and after it.
        std::vector<SimSieve> sieves;
        for (size_t q = 0; q < rows; ++q) {
            const int s = rowSieves[q];
            const QString range = s >= 0 && s < 18 ? sim.IBin[p].Ryudo[s].str() : QString();
            if (range.isEmpty()) {
                // A cell that does not hold a number is passed on as kept without a value.
                double kept = 0;
                sieves.push_back(SimSieve::Kept(TryStrToFloat(passing[q].str(), kept) ? std::optional<double>(kept)
                                                                                       : std::nullopt));
                continue;
            }
            // Passing percentages lie between 0 and 100: an open side of a range stops there.
            const double lo = std::clamp(GetRangeMin(range), 0.0, 100.0);
            // The upper bound is held at or above lo, which also keeps the limits of the clamp in
            // order: a lower bound of 60 with an upper one of 40 gives 60 for both.
            sieves.push_back(SimSieve::Drawn(lo, std::clamp(GetRangeMax(range), lo, 100.0)));
        }
        // Scales the random number to the interval: for 40 to 50, a random 0.25 gives 0.25 × 10 +
        // 40 = 42.5.
        const auto draw = [](size_t, double lo, double hi) { return platform::Random() * (hi - lo) + lo; };
        const std::vector<std::optional<double>> drawn = SimDrawGradation(sieves, 1, draw);
        // Only drawn rows are written, so a kept "42" is not rewritten as "42.0". The dereference
        // relies on a value being returned for every drawn row.
        for (size_t q = 0; q < rows; ++q)
            if (sieves[q].drawn)
                passing[q] = platform::FormatFloat(QStringLiteral("0.0"), *drawn[q]);
    }
}

} // namespace sitemix
