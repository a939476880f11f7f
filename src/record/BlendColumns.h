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

// The number of material columns of a blend table.
inline constexpr int kBlendColumns = 9;

// Sets the index fields of table (each material's 1-based column, 0 = not in the table) from the names its columns
// hold: a mix file keeps the columns but not the indexes, and the steps after the blend find a material's ratio
// through them (the old asphalt of a recycled aggregate). Each material takes the column the blend calculation
// gave it (the order of BlendOrder for the record's sorting) when that column holds its name, else the first other
// column holding its name; none, 0. The pigments share one index, the last one's.
void RestoreBlendIndexes(const TIPData &d, TIKotuhaigo &table);
