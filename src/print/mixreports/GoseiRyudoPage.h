#pragma once
#include <QString>

#include "calc/mix/BlendPrint.h"
#include "print/preview/ShiftRoom.h"

class QWidget;
struct TIPData;

namespace print {

class TPrevX;

// The portrait margins the page takes: its frame (2.5, 2.0 to 19.5, 27.95 cm) and everything in it on the paper.
ShiftRoom GoseiRyudoPageRoom();

// Records the combined gradation page of a blend window on PrevX (title "骨材配合率", zoom 60 %): the page origin
// from the portrait shifts (mm right and down, held within GoseiRyudoPageRoom), the page frame, then the block as
// item 1, table 1, figure 1 at (2.5, 2.5): the aggregate blend with its density correction (two pages when the
// correction is applied), or the blend at the set asphalt content.
void RecordGoseiRyudoPage(TPrevX &PrevX, const TIPData &D, const QString &FontName, int ShiftXmm, int ShiftYmm,
                          TBlendPrintKind Kind);

// The print of a blend window: the printer settings dialog, then the page previewed ("プレビュー", the dialog
// comes back afterwards) or printed ("印 刷"); "閉じる" ends.
void PrintBlendGoseiRyudo(QWidget *Parent, const TIPData &D, TBlendPrintKind Kind);

// Makes the blend windows' "印刷" print through PrintBlendGoseiRyudo.
void InstallBlendPrinter();

} // namespace print
