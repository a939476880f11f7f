#pragma once
#include <QString>

class TfrmEditTallomere;

// The aggregate selection window as the main window runs it: at start-up, and from its button "骨材の選択".

// Start-up: shows the selection window when the setting FormKotuSentakuShow is "true" (the record cleared first);
// on OK the main window shows the mix file of that name, or the new mix the window filled in. Errors are shown as
// a message; the window is released in every case.
void RunAggregateSelectionAtStartUp(TfrmEditTallomere &main);

// "骨材の選択": shows the selection window on the open mix; on OK the main window shows the mix file of the name
// or the new mix. The window is released in every case.
void RunAggregateSelectionFromMainWindow(TfrmEditTallomere &main);

// Writes OMA_Saiyomitudo for the mix name: "true" when it contains "公団", else "false".
void WriteOmaSaiyomitudo(const QString &mixName);

// After a mix file was loaded into the record: OMA_Saiyomitudo by its name, then the main window's titles and
// grids from the record.
void ShowLoadedMix(TfrmEditTallomere &main, const QString &mixName);
