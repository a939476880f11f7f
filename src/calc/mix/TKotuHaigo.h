#pragma once
#include <vector>

#include <QString>

#include "record/BlendColumns.h"

struct TIPData;
struct TIKotuhaigo;

// The blend table of the mix record (IKotuhaigo) built from the materials of the mix: one column per named
// material, at most 9, with its name in row 0 and its passing texts of the listed sieves (ListedSieves) in rows
// 2.., the material's column in the index fields (1-based, 0 = not in the table), and the target gradation in
// IGrid2 column 1. Row 1, the ratio, is left as it is, so a stored ratio stays with its column position.
//
// Stone dusts take passing texts only at 0.600 mm and finer, pigments only at 0.300 mm and finer; their coarser
// cells stay empty (they pass 100 %) and the pan is never taken for them.
class TKotuHaigo {
public:
    // In the unsorted order of BlendOrder.
    static void SetData(TIPData &d);
    // In the sorted order of BlendOrder.
    static void SetData2(TIPData &d);
    // The same into another table of the record with the same layout (the blend at the set asphalt content).
    static void Build(TIPData &d, TIKotuhaigo &table, bool sorted);
};
