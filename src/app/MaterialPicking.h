#pragma once
#include <array>
#include <functional>

#include <QString>

class QWidget;
class TSummaryGrids;
struct TIPData;
namespace platform {
class Grid;
}

// What picking and clearing materials needs of the main window: its summary-sheet grids and the boxes beside them.
// The main window is one; a test may drive the commands through another.
class TMaterialPickingHost {
public:
    virtual ~TMaterialPickingHost() = default;
    // The window the register windows are shown over and placed at.
    virtual QWidget *pickOwner() = 0;
    // The grids of the summary sheet; Ad(n) is grid AdN of them.
    virtual TSummaryGrids &grids() const = 0;
    virtual platform::Grid *Ad(int n) const = 0;
    // The name, origin and supplier boxes of the asphalt and of the recycling agent.
    virtual void setAsfaltBoxes(const QString &name, const QString &santi, const QString &nonyusya) = 0;
    virtual void setTenkazaiBoxes(const QString &name, const QString &santi, const QString &nonyusya) = 0;
    // The shown marks of the item-name sets of the modifier and additive-material grids ("Not": built-in names).
    virtual void setKaisituKoumokuMark(const QString &mark) = 0;
    virtual void setTenkazairyoKoumokuMark(const QString &mark) = 0;
    // The plant box set to name and chosen, as the user chooses a plant (the plant into the record, the caption,
    // the batch mass); a failure is shown as the command guard shows it.
    virtual void choosePlant(const QString &name) = 0;
    // The 粒度規格 box: its text; set to name and changed, as the user changes it.
    virtual QString ryudoKikakuBoxText() const = 0;
    virtual void chooseRyudoKikaku(const QString &name) = 0;
    // The 規格 rows of the summary sheet from the record's 混合物規格.
    virtual void CopyKongoKikakuToForm() = 0;
    // The modifier-mixing name (its change shows the set in Ad16).
    virtual QString kaisituSeijyoName() const = 0;
    virtual void setKaisituSeijyoName(const QString &name) = 0;
};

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

// Runs command (a pick, a clear: a change of the materials) as one command of the guard. When the materials used
// change, the design grids are read back into the record first (their typed entries are kept), the figures of a
// material that left the design leave the record (MaterialResults) and the grids, and the mix table's columns
// follow the materials; in every case the design grids then mark the figures of steps out of date.
void ChangeMaterials(TMaterialPickingHost &w, const std::function<void()> &command);

// -----------------------------------------------------------------------------------

// The commands of the pick, clear, plant, 規格 and item-name buttons of the main window (which connects them).

void PickAsfalt(TMaterialPickingHost &w);       // Button4 "瀝青材"
void ClearAsfalt(TMaterialPickingHost &w);      // Button5 "クリアー"
void PickKaisitu(TMaterialPickingHost &w);      // Button6 "改質剤"
void ClearKaisitu(TMaterialPickingHost &w);     // Button7
void PickTenkazairyo(TMaterialPickingHost &w);  // Button8 "添加材料"
void ClearTenkazairyo(TMaterialPickingHost &w); // Button9
void PickTenkazai(TMaterialPickingHost &w);     // Button10 "再生添加剤"
void ClearTenkazai(TMaterialPickingHost &w);    // Button11
// Fine aggregate (Button12, Button13) or coarse aggregate (Button14, Button15).
void PickSinkotu(TMaterialPickingHost &w, bool fine);
void ClearSinkotu(TMaterialPickingHost &w, bool fine);
void PickSaikotu(TMaterialPickingHost &w);  // Button16 "再生骨材"
void ClearSaikotu(TMaterialPickingHost &w); // Button17: both recycled aggregates and what depends on them
void PickIsiko(TMaterialPickingHost &w);    // Button18 "石粉"
void ClearIsiko(TMaterialPickingHost &w);   // Button19
void PickGanryo(TMaterialPickingHost &w);   // Button20 "顔料"
void ClearGanryo(TMaterialPickingHost &w);  // Button21

void PickPlant(TMaterialPickingHost &w);       // Button1 "プラント"
void PickRyudoKikaku(TMaterialPickingHost &w); // Button2 "粒度規格", R1
void PickKongoKikaku(TMaterialPickingHost &w); // Button3 "混合物の規格"

// "項目初期化": the built-in item names of the modifier (Button34) or additive-material (Button35) grid.
void ResetKaisituKoumoku(TMaterialPickingHost &w);
void ResetTenkazairyoKoumoku(TMaterialPickingHost &w);
// Button25 "改質性状": the modifier-mixing window for one showing; on OK its set becomes the mix's (Edit20), and Ad16
// shows it even when the name is the one already there.
void PickKaisituSeijyo(TMaterialPickingHost &w);
// A change of Edit20: Ad16 gets, for c = 1 to 15, (c, 1) the 規格値 and (c, 2) the measured value of property c
// of the set named in Edit20, read afresh; a name that is empty or not registered gives empty cells.
void ShowKaisituSeijyo(TMaterialPickingHost &w);
// Button26: the hidden modifier-mixing name and its grid Ad16 emptied.
void ClearKaisituSeijyo(TMaterialPickingHost &w);
// Button27 "添加物": the additive register for one showing; nothing comes back into the mix.
void ShowTenkabutsu(TMaterialPickingHost &w);

// The material rows of a new mix design, emptied through the clear buttons (rows from the bottom up): fine and
// coarse aggregates, recycled aggregates, the modifier of the current row, stone dusts, recycling agent, asphalt.
void ClearMaterialRows(TMaterialPickingHost &w);

} // namespace MaterialPicking
