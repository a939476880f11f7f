#pragma once
#include <vector>

#include <QString>

struct TIPData;
struct TIKotuhaigo;

// A material slot of the blend table: its kind and its slot in the record.
struct TBlendMaterial {
    enum Kind { Sinkotu, Saikotu, Isiko, Ganryo };
    Kind kind;
    int slot;
};

// Every material slot in the order of the blend table, named or not. Unsorted: stone dusts 1–2, pigments 1–3,
// new aggregates 1–7, recycled aggregates 1–2. Sorted (coarse, fine, recycled, stone dust): new aggregates 4–7,
// new aggregates 1–3, recycled aggregates 1–2, stone dusts 1–2, pigments 1–3.
std::vector<TBlendMaterial> BlendOrder(bool sorted);
// The name of the slot's material in the record ("" when the slot is empty).
QString BlendMaterialName(const TIPData &d, const TBlendMaterial &m);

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
