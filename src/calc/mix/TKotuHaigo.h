#pragma once

struct TIPData;

// The blend table of the mix record (IKotuhaigo) built from the materials of the mix: one column per named
// material, at most 9, with its name in row 0 and its passing texts of the listed sieves (ListedSieves) in rows
// 2.., the material's column in the index fields (1-based, 0 = not in the table), and the target gradation in
// IGrid2 column 1. Row 1, the ratio, is left as it is, so a stored ratio stays with its column position.
//
// Stone dusts take passing texts only at 0.600 mm and finer, pigments only at 0.300 mm and finer; their coarser
// cells stay empty (they pass 100 %) and the pan is never taken for them.
class TKotuHaigo {
public:
    // Unsorted: stone dusts 1–2, pigments 1–3, new aggregates 1–7, recycled aggregates 1–2.
    static void SetData(TIPData &d);
    // Sorted (coarse, fine, recycled, stone dust): new aggregates 4–7, new aggregates 1–3, recycled aggregates
    // 1–2, stone dusts 1–2, pigments 1–3.
    static void SetData2(TIPData &d);
};
