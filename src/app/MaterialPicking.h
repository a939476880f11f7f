#pragma once
#include <array>

class QAction;
class QMenu;
class TfrmEditTallomere;
struct TIPData;
namespace platform {
class Grid;
}

// Picking registered materials into the summary sheet of the main window and clearing them again.
//
// A pick button shows the register window of its material modally. Only OK ("保存して閉じる", which answers only
// after the test was stored) goes on: the chosen test is loaded with the register's GetData and the register's
// current records are copied, whole, into a slot of the mix design record, then shown in the grid. Any other
// answer changes nothing. In a grid with several material rows the row of the current cell decides the slot (row 2
// the grid's first slot, row 3 the next …); a current cell in the 規格 row counts as row 2. A clear
// button empties a slot: the register's Clear, and its emptied records copied into the slot.
//
// Picks never count the materials: the limit of ten is checked when the mix is saved. A database or file error is
// shown as an error box and leaves the window as it was.
namespace MaterialPicking {

// The row a pick acts on: the grid's current row, row 2 when the current cell is above it.
int PickRow(const platform::Grid *g);

// --- record side: the register's current records into a slot (s from 0) ------------------------------------------

// The asphalt; keep[i] false blanks group i of 15 values (new asphalt, after mixing, 規格,
// 規格 after mixing) in the record and in the register's current record.
void TakeAsfalt(TIPData &d, const std::array<bool, 4> &keep);
void TakeKaisitu(TIPData &d, int s);
void TakeTenkazai(TIPData &d);
void TakeTenkazairyo(TIPData &d, int s);
// New aggregate slot s (0 to 6) with its flatness value, clay lumps and soft particles from the second data set.
void TakeSinkotu(TIPData &d, int s);
void TakeSaikotu(TIPData &d, int s);
void TakeIsiko(TIPData &d, int s);
void TakeGanryo(TIPData &d, int s);

// --- the main window's commands -----------------------------------------------------------------------------------

// Connects the pick, clear, plant, 規格 and item-name buttons of the window to the commands below and
// gives Ad1 … Ad16 their pop-up menus PopupMenu1 … PopupMenu16 (copy, cut, paste).
void Connect(TfrmEditTallomere &w);
// Adds "粒度規格(&R)" (R1) and the submenu "材料(&Z)", whose items press the material buttons, to the data menu,
// before the action before.
void AddDataMenuItems(TfrmEditTallomere &w, QMenu *data, QAction *before);

void PickAsfalt(TfrmEditTallomere &w);       // Button4 "瀝青材"
void ClearAsfalt(TfrmEditTallomere &w);      // Button5 "クリアー"
void PickKaisitu(TfrmEditTallomere &w);      // Button6 "改質剤"
void ClearKaisitu(TfrmEditTallomere &w);     // Button7
void PickTenkazairyo(TfrmEditTallomere &w);  // Button8 "添加材料"
void ClearTenkazairyo(TfrmEditTallomere &w); // Button9
void PickTenkazai(TfrmEditTallomere &w);     // Button10 "再生添加剤"
void ClearTenkazai(TfrmEditTallomere &w);    // Button11
// Fine aggregate (Button12, Button13) or coarse aggregate (Button14, Button15).
void PickSinkotu(TfrmEditTallomere &w, bool fine);
void ClearSinkotu(TfrmEditTallomere &w, bool fine);
void PickSaikotu(TfrmEditTallomere &w);  // Button16 "再生骨材"
void ClearSaikotu(TfrmEditTallomere &w); // Button17: both recycled aggregates and what depends on them
void PickIsiko(TfrmEditTallomere &w);    // Button18 "石粉"
void ClearIsiko(TfrmEditTallomere &w);   // Button19
void PickGanryo(TfrmEditTallomere &w);   // Button20 "顔料"
void ClearGanryo(TfrmEditTallomere &w);  // Button21

void PickPlant(TfrmEditTallomere &w);       // Button1 "プラント"
void PickRyudoKikaku(TfrmEditTallomere &w); // Button2 "粒度規格", R1
void PickKongoKikaku(TfrmEditTallomere &w); // Button3 "混合物の規格"

// "項目初期化": the built-in item names of the modifier (Button34) or additive-material (Button35) grid.
void ResetKaisituKoumoku(TfrmEditTallomere &w);
void ResetTenkazairyoKoumoku(TfrmEditTallomere &w);
// Button25 "改質性状": the modifier-mixing window for one showing; on OK its set becomes the mix's (Edit20), and Ad16
// shows it even when the name is the one already there.
void PickKaisituSeijyo(TfrmEditTallomere &w);
// A change of Edit20: Ad16 gets, for c = 1 to 15, (c, 1) the 規格値 and (c, 2) the measured value of property c
// of the set named in Edit20, read afresh; a name that is empty or not registered gives empty cells.
void ShowKaisituSeijyo(TfrmEditTallomere &w);
// Button26: the hidden modifier-mixing name and its grid Ad16 emptied.
void ClearKaisituSeijyo(TfrmEditTallomere &w);
// Button27 "添加物": the additive register for one showing; nothing comes back into the mix.
void ShowTenkabutsu(TfrmEditTallomere &w);

// The material rows of a new mix design, emptied through the clear buttons (rows from the bottom up): fine and
// coarse aggregates, recycled aggregates, the modifier of the current row, stone dusts, recycling agent, asphalt.
void ClearMaterialRows(TfrmEditTallomere &w);

} // namespace MaterialPicking
