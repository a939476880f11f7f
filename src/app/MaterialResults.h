#pragma once
#include <QString>
#include <QStringList>

struct TIPData;
class TPrintHaigoritu;

// What the mix design record keeps of each material besides its slot: the steps of a design store their figures
// per material by name (the blend table's columns, the density correction, the adopted densities, the theoretical
// maximum density rows, the lab mix, the summary's lab mix and site mix copies, the site mix tables). A material
// that leaves the design - re-picked as another material, replaced in its slot, or cleared - takes its figures
// with it, here, whatever path changed the slot; every sheet and grid reads the record and so follows. The figures
// a step computed from all its materials together (sums, the theoretical maximum density, the Marshall values) stay
// as they were: the steps are out of date and named (TDesignFreshness) until walked again. Nothing of the record's
// layout changes: entries are moved up within their arrays and the freed ones emptied.
namespace MaterialResults {

// The names of the materials the design uses now, one per used slot (trimmed).
QStringList UsedMaterialNames(const TIPData &d);

// Takes the figures of the material called name out of every per-material table of the record; the entries after
// it move up so that no table keeps a row without a name. The asphalt's row of the theoretical maximum density
// (always its first) is emptied in place.
void ForgetMaterial(TIPData &d, const QString &name);

// Forgets every material of usedBefore that d no longer uses; true when one was forgotten.
bool ForgetGoneMaterials(TIPData &d, const QStringList &usedBefore);

// Runs write (a change of slots of d) and forgets what it took out of the design; true when something was.
template <class Write> bool ChangeSlots(TIPData &d, Write &&write)
{
    const QStringList before = UsedMaterialNames(d);
    write();
    return ForgetGoneMaterials(d, before);
}

// Why the summary sheet's 配合 rows (骨材配合, 全配合) do not total 100, in Japanese: each total that is not 100
// within the rounding of its shown figures, with the materials that have no figure in the row and the figures of
// materials the design no longer uses. "" when both total 100 or the rows are still empty (a design not walked).
QString MixTotalsNote(const TIPData &d);

// Before 印刷, once the out-of-date steps are computed again or named: when the 配合 rows of the summary do not
// total 100, the user is told why and asked whether to print anyway (once for the design as it stands,
// TDesignFreshness::AskOnce). false: print nothing.
bool ConfirmTotals(TPrintHaigoritu &mix);

} // namespace MaterialResults
