#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TIPData;

// The Marshall property table and the two blocks that fill it: the properties at the set asphalt content
// (laboratory tests) and the properties of the plant trial mix. The table holds the numbered column heads and two
// test groups, the standard test " 標　準 " and the water-immersion test " 水　浸 ", of six specimen rows and an
// average row each. Every value is printed as the Marshall computation stored it in the record.
namespace print {

// The empty table with its origin at (X, Y) cm: x are page positions (the notes excepted, placed from X), y
// offsets from Y; with six specimen rows a group it ends at Y + 12.3 (five rows, the control only: Y + 11.5), its
// notes 1.5 below (the control: 1.8). Mode picks the load-ring factor shown as B: 0 the laboratory one, 1 the plant
// one. Draws at the entry font size and leaves it, the pen thin and solid. On the preview control the table has no
// S/F column (20.5 wide only with the caliper columns) and the control's head texts.
void DrawMrsSeijoHyo(CmSurface &S, const TIPData &D, int Mode, double X, double Y, int specimens = 6);

// Group j (1 the standard test, 2 the water-immersion test) of the table at Y: the specimens and averages of
// IMrsData[entry] at the value size (each cell back to the entry size after it). The asphalt content and the
// label are the callers' own, as they place them differently.
void FillMrsSeijoGroup(CmSurface &S, const TIPData &D, double Y, int j, int entry, double valueSize, int specimens = 6);

// "N1）試験練り混合物のマーシャル性状値" with "表－N2　マーシャル性状値": the plant standard (IMrsData[11]) and
// water-immersion (IMrsData[12]) tests, B the plant load-ring factor, and the plant residual stability. Occupies
// Y..Y + 14.2.
void PrintMrsSeijo(CmSurface &S, const TIPData &D, const QString &fontmei, int N1, int N2, double X, double Y);

// "N1）設定アスファルト量におけるマーシャル性状値" with its table N2: the laboratory tests at the set asphalt
// content (IMrsData[9] and [10]), B the laboratory load-ring factor, and the laboratory residual stability.
// Occupies Y..Y + 14.2.
void PrintSetteiAsMrs2(CmSurface &S, const TIPData &D, const QString &fontmei, int N1, int N2, double X, double Y);

// The same block with five specimens a group, as the preview control draws it (on the printed document it is
// PrintSetteiAsMrs2's table). Occupies Y..Y + 13.7 on the control.
void PrintSetteiAsMrs(CmSurface &S, const TIPData &D, const QString &fontmei, int N1, int N2, double X, double Y);

} // namespace print
