#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// The three layouts of the aggregate properties table: 1 up to "ロサンゼルス減量(％)", 2 adds "細長扁平(％)",
// 3 adds "細長扁平(％)", "粘土塊量(％)" and "軟石量(％)" and stands 0.8 cm higher (its heading shares the caption's
// line).
enum class KotuzaiSeijoLayout { Basic = 1, Henpei = 2, NendoNanseki = 3 };

// Item N1 "） 骨材性状" and table N2 "使用材料の物理性状": a column per stone dust, pigment, new aggregate and
// recycled aggregate of the mix with the passing percentages on the listed sieves, the densities and the test
// values as the record stores them ("-" for an empty value), origin and producer; the notes on recycled aggregate
// below it for a recycled mix. Drawn from (X, Y); font Fontmei, left at 10 pt. On the preview control: the first
// layout whatever is asked, every stone dust listed ("回収" ones too), soundness and abrasion as the record stores
// them (values 5 and 6 of the new aggregate) and the penetration label whatever the indirect tensile coefficient.
void PrintKotuzaiSeijo(CmSurface &S, const TIPData &D, const QString &Fontmei, KotuzaiSeijoLayout layout, int N1,
                       int N2, double X, double Y);

// The number of material columns (at least 1): used slots of new aggregates, recycled aggregates, stone dusts (one
// named with "回収" not while ISHIKOKAISYUNOTPRINT is "True") and pigments.
int CountSeijoZairyo(const TIPData &D);

} // namespace print
