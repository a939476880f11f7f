#pragma once
#include <QString>

// One box of the other-materials area of the summary sheet (modifier, recycling additive, stone dust, pigment or
// additive material): heading, label column, seven value columns with titles and units, the 規格 row and
// up to three material rows. A kind without a material shows its grid crossed out.
namespace print {

struct SummaryPage;

// Kind is "改質剤", "再生用添加剤", "石粉", "顔料" or "添加材料" (any other text draws nothing); Slot 1 and 3 are the
// right-hand boxes. The box spans x1, y1 to x2, y2 (cm).
void PrintSonotaZairyoBox(SummaryPage &P, const QString &Kind, int Slot, float x1, float y1, float x2, float y2);

} // namespace print
