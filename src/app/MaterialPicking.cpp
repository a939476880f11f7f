/*
 * Moves materials and standards between the register windows, the mix design record and the
 * summary grids. A material pick turns the current grid row into a record slot, shows the register
 * window, loads the chosen entry into the shared register object, copies it into the record with a
 * Take function and writes the grid. A clear takes the same path with an emptied register object.
 * Both run through ChangeMaterials, which afterwards brings the design grids into line. The
 * register objects act as a common buffer, so GetData or Clear must come directly before the copy
 * that reads them.
 */
#include "app/MaterialPicking.h"

#include <functional>

#include <QCheckBox>
#include <QWidget>

#include "app/MaterialResults.h"
#include "app/SummarySheetCopy.h"
#include "app/TApplicationWindows.h"
#include "app/TSummaryGrids.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "record/MixMaterialChecks.h"
#include "record/TPrintHaigoritu.h"
#include "registers/KoumokuSets.h"
#include "registers/MaterialRegisters.h"
#include "registers/TAsfalt.h"
#include "registers/TGanryo.h"
#include "registers/TIsiko.h"
#include "registers/TKaishitsuSeijo.h"
#include "registers/TKaisituzai.h"
#include "registers/TKongoukikaku.h"
#include "registers/TPlant.h"
#include "registers/TRyudokikaku.h"
#include "registers/TSaiseikotuzai.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTenkaZairyo.h"
#include "registers/TTenkazai.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/TFormAsfalt.h"
#include "registers/windows/TFormEditRyudoKikaku.h"
#include "registers/windows/TFormGanryo.h"
#include "registers/windows/TFormIsiko.h"
#include "registers/windows/TFormKaisituzai.h"
#include "registers/windows/TFormSaikotu.h"
#include "registers/windows/TFormSinkotu.h"
#include "registers/windows/TFormTenkabutsu.h"
#include "registers/windows/TFormTenkazai.h"
#include "registers/windows/TFormTenkazairyo.h"
#include "registers/windows/TfFormPlant.h"
#include "registers/windows/TfKaisituseijyo.h"
#include "registers/windows/TfrmEditKongoukikaku.h"
#include "registers/windows/WindowSupport.h"

namespace MaterialPicking {

namespace {

// A window that could not be supplied (null) counts as cancelled, so callers need no null test of
// their own before they read its answer.
bool modalOk(platform::Form *window)
{
    return window && window->showModal() == platform::mrOk;
}

// The slot of grid row r in a grid whose row 2 is slot first and which has count slots; -1 outside them.
int slotOfRow(int r, int first, int count)
{
    // With first 3 and count 4 (coarse aggregate), row 2 gives slot 3 and row 5 gives slot 6; row
    // 6 gives -1. The -1 that clearRow reports becomes i = -3 and so also ends as -1.
    const int i = r - 2;
    return i >= 0 && i < count ? first + i : -1;
}

// The row of the current cell as a clear button takes it: -1 in the 規格 row (nothing to clear).
int clearRow(const platform::Grid *g)
{
    const int r = g->row();
    return r >= 2 ? r : -1;
}

void clearCells(platform::Grid *g, int firstCol, int firstRow)
{
    // Clears through to the last column and row. Called with 1, 1 it leaves the heading row and
    // the first column standing but empties the 規格 row.
    g->clearRect(firstCol, firstRow, g->colCount() - 1, g->rowCount() - 1);
}

void clearRow(platform::Grid *g, int r)
{
    // This overload empties row r, whereas the one with a single argument only reports which row
    // is meant.
    g->clearRows(r, r);
}

// The recycled-additive results, which belong to the recycling agent and the recycled aggregates together.
void clearSaitenkaryo(TIPData &d)
{
    for (int i = 0; i < 3; ++i) {
        d.ISaitenkaryo.ITenkaryo[i].clear();
        d.ISaitenkaryo.ISinNyudo[i].clear();
    }
    d.ISaitenkaryo.ISekkei.clear();
    d.ISaitenkaryo.ISaiSeiTenkaRyo.clear();
    d.ISinnyudoKikaku.clear();
}

// Name, origin and supplier of a material row.
void writeNames(platform::Grid *g, int r, const QString &name, const QString &santi, const QString &nonyusya)
{
    g->setCells(0, r, name);
    g->setCells(1, r, santi);
    g->setCells(2, r, nonyusya);
}

// N is deduced from the argument, so gradations stored with different string widths can all be
// handed to WriteRyudoRow as the same array of 19 texts.
template <int N> std::array<QString, 19> texts(const platform::ShortStr<N> (&cells)[19])
{
    std::array<QString, 19> out;
    for (int j = 0; j < 19; ++j)
        out[j] = cells[j].str();
    return out;
}

// keep holds, in order, the two rows of test values and the two rows of standard values; a row not
// kept is blanked before the copy. The blanking happens in the register object itself, so that
// object no longer matches the stored entry until it is loaded again.
void takeAsfalt(TIPData &d, const std::array<bool, 4> &keep)
{
    auto &rec = Asfalt().IAs;
    for (int k = 0; k < 15; ++k) {
        if (!keep[0])
            rec.IAsData.Sikenti[0][k].clear();
        if (!keep[1])
            rec.IAsData.Sikenti[1][k].clear();
        if (!keep[2])
            rec.IAsKikaku.Kikakuti[0][k].clear();
        if (!keep[3])
            rec.IAsKikaku.Kikakuti[1][k].clear();
    }
    // Both structures are copied whole, so name, origin and supplier reach the record even when no
    // row of values is kept.
    d.AsData = rec.IAsData;
    d.AsKikaku = rec.IAsKikaku;
}

// Passes the item-name marks held by the summary grids on to the window. The picks call it after
// their copy to the grids, so that both sides hold the same mark.
void syncKoumokuLabels(TMaterialPickingHost &w)
{
    w.setKaisituKoumokuMark(w.grids().Label52);
    w.setTenkazairyoKoumokuMark(w.grids().Label53);
}

} // namespace

int PickRow(const platform::Grid *g)
{
    // With a heading or the 規格 row current, a pick goes to the first material row. Clears use
    // clearRow instead, which refuses those rows, so a clear never falls on a material the user
    // did not select.
    const int r = g->row();
    return r < 2 ? 2 : r;
}

// A command of the main window that may change the materials of the design. When the materials change, the
// design grids are read back first (their typed entries are kept), what a material leaving the design took out of
// the record leaves them too, and the mix table's columns follow the materials; in every case the design grids
// mark the figures of steps out of date.
void ChangeMaterials(TMaterialPickingHost &w, const std::function<void()> &command)
{
    TIPData &d = PrintMixData();
    // Taken before the command runs, because afterwards the record no longer tells which materials
    // were there; ForgetGoneMaterials needs this list too.
    const QStringList before = MaterialResults::UsedMaterialNames(d);
    RunCommand([&] {
        command();
        if (MaterialResults::UsedMaterialNames(d) != before) {
            // Reading the grids back has to come before ForgetGoneMaterials. In the reverse order
            // the grids would write the figures just forgotten into the record again.
            SummarySheetCopy::CopyHaigoSekkeiFromForm(d, w.grids());
            MaterialResults::ForgetGoneMaterials(d, before);
            // The columns are retitled for the new materials before the copy that follows fills
            // them.
            w.grids().SetHaigoHyoTitle(SummarySheetCopy::UsedMaterialsOf(d), RCheck(d));
            SummarySheetCopy::CopyHaigoSekkeiToForm(PrintHaigoritu(), w.grids());
        } else {
            SummarySheetCopy::MarkOutOfDate(SummarySheetCopy::OutOfDateSteps(PrintHaigoritu()), w.grids());
        }
    });
}

// --- record side ------------------------------------------------------------------------------------------------

void TakeAsfalt(TIPData &d, const std::array<bool, 4> &keep)
{
    // The Take functions make their assignments inside ChangeSlots; a field added to a material
    // slot belongs inside the same call. The copying itself is in takeAsfalt, which alters the
    // register object as well.
    MaterialResults::ChangeSlots(d, [&] { takeAsfalt(d, keep); });
}

void TakeKaisitu(TIPData &d, int s)
{
    MaterialResults::ChangeSlots(d, [&] {
        d.KaiSituData[s] = Kaisituzai().IKai.IkaiData;
        d.KaisituKikaku[s] = Kaisituzai().IKai.IKaikikaku;
    });
}

void TakeTenkazai(TIPData &d)
{
    MaterialResults::ChangeSlots(d, [&] {
        d.SaiseiTenkaData = Tenkazai().TAll.ItenData;
        d.SaiseiTenkaKikaku = Tenkazai().TAll.ITenKikaku;
    });
}

void TakeTenkazairyo(TIPData &d, int s)
{
    MaterialResults::ChangeSlots(d, [&] {
        const auto &rec = TenkaZairyo().DAll;
        d.TenkaZairyouData[s] = rec.ITenkaZairyoData;
        d.TenkaZairyouKikaku[s] = rec.ITenkaZairyoKikaku;
        d.TenkaZairyouKikakuData[s] = rec.ITenkaZairyoKikakuData;
    });
}

void TakeSinkotu(TIPData &d, int s)
{
    MaterialResults::ChangeSlots(d, [&] {
        const auto &rec = Sinkotuzai().TAll;
        d.SinkotuData[s] = rec.ISinkotuData;
        d.SinkotuKikaku[s] = rec.ISinkotuKikaku;
        d.ShinkotsuSokotsuHenpei[s] = rec.ISinkotuData2.Sikenti[0];
        // These two assignments must follow the copy of ISinkotuData above, which replaces the
        // whole slot and would overwrite them with that structure's own values.
        d.SinkotuData[s].Nendokai = rec.ISinkotuData2.Nendokai;
        d.SinkotuData[s].Nanseki = rec.ISinkotuData2.Nanseki;
    });
}

void TakeSaikotu(TIPData &d, int s)
{
    MaterialResults::ChangeSlots(d, [&] {
        const TSaiseikotuzai &reg = Saiseikotuzai();
        d.SaikotuData[s] = reg.TAll.ISaikotuData;
        d.SaikotuKikaku[s] = reg.TAll.ISaikotuKikaku;
        // The four standard values are kept in the register object beside TAll, so copying the two
        // structures alone would leave those of the previous aggregate in the slot.
        for (int i = 0; i < 4; ++i)
            d.SaiseikotuzaiKikakuchi[s][i] = reg.IKikakuti[i];
    });
}

void TakeIsiko(TIPData &d, int s)
{
    MaterialResults::ChangeSlots(d, [&] {
        d.ISikoData[s] = Isiko().TAll.IIsiData;
        d.IsikoKikaku[s] = Isiko().TAll.IIsikikaku;
    });
}

void TakeGanryo(TIPData &d, int s)
{
    MaterialResults::ChangeSlots(d, [&] {
        d.GanryoData[s] = Ganryo().TAll.IGanData;
        d.GanryoKikaku[s] = Ganryo().TAll.IGanKikaku;
    });
}

// --- picks ------------------------------------------------------------------------------------------------------

void PickAsfalt(TMaterialPickingHost &w)
{
    TFormAsfalt *f = appWindows().FormAsfalt();
    if (!modalOk(f))
        return;
    ChangeMaterials(w, [&] {
        // The entry is loaded inside the command, so a failure while reading it is handled by
        // RunCommand like one in the copying, and the record is not touched before the load has
        // returned.
        Asfalt().GetData(f->nameText(), f->dateText());
        TIPData &d = PrintMixData();
        TakeAsfalt(d, {f->CheckBox1->isChecked(), f->CheckBox2->isChecked(), f->CheckBox3->isChecked(),
                       f->CheckBox4->isChecked()});
        w.setAsfaltBoxes(d.AsKikaku.AsfaltName, d.AsKikaku.Santi, d.AsKikaku.Nonyusya);
        SummarySheetCopy::CopyAsfaltToForm(d, w.grids());
    });
}

void PickKaisitu(TMaterialPickingHost &w)
{
    platform::Grid *g = w.Ad(2);
    const int s = slotOfRow(PickRow(g), 0, 2);
    // The slot is tested first, so the window does not open for a row that has none: here rows 2
    // and 3 map to slots 0 and 1, and row 4 is refused.
    if (s < 0 || !modalOk(appWindows().FormKaisituzai()))
        return;
    // The answer is copied out of the shared window before the command starts, so the command does
    // not depend on what the window holds later.
    const TKRslt rslt = appWindows().FormKaisituzai()->Rslt;
    ChangeMaterials(w, [&] {
        Kaisituzai().GetData(rslt.ZName, rslt.Hiduke);
        TakeKaisitu(PrintMixData(), s);
        SummarySheetCopy::CopyKaisituToForm(PrintMixData(), w.grids());
        syncKoumokuLabels(w);
        // The 規格 row shows the modifier just picked.
        for (int i = 0; i < 5; ++i)
            g->setCells(3 + i, 1, PrintMixData().KaisituKikaku[s].Kikakuti[i]);
    });
}

void PickTenkazai(TMaterialPickingHost &w)
{
    if (!modalOk(appWindows().FormTenkazai()))
        return;
    const TTRslt rslt = appWindows().FormTenkazai()->Rslt;
    ChangeMaterials(w, [&] {
        Tenkazai().GetData(rslt.ZName, rslt.Hiduke);
        TIPData &d = PrintMixData();
        TakeTenkazai(d);
        w.setTenkazaiBoxes(d.SaiseiTenkaKikaku.TenkaName, d.SaiseiTenkaKikaku.Santi, d.SaiseiTenkaKikaku.Nonyusya);
        SummarySheetCopy::CopyTenkazaiToForm(d, w.grids());
    });
}

void PickTenkazairyo(TMaterialPickingHost &w)
{
    platform::Grid *g = w.Ad(3);
    const int s = slotOfRow(PickRow(g), 0, 3);
    if (s < 0 || !modalOk(appWindows().FormTenkazairyo()))
        return;
    const TTZRslt rslt = appWindows().FormTenkazairyo()->Rslt;
    ChangeMaterials(w, [&] {
        TenkaZairyo().GetData(rslt.ZName, rslt.Hidule);
        TakeTenkazairyo(PrintMixData(), s);
        SummarySheetCopy::CopyTenkazairyoToForm(PrintMixData(), w.grids());
        syncKoumokuLabels(w);
        // One 規格 row serves three additive slots, so it shows the standard values of the additive
        // picked last, taken from slot s and not from the first slot.
        for (int i = 0; i < 5; ++i)
            g->setCells(3 + i, 1, PrintMixData().TenkaZairyouKikakuData[s].Kikakuti[i]);
    });
}

void PickSinkotu(TMaterialPickingHost &w, bool fine)
{
    platform::Grid *g = w.Ad(fine ? 5 : 6);
    const int r = PickRow(g);
    // Fine and coarse aggregates share one array in the record: fine rows 2 to 4 are slots 0 to 2,
    // coarse rows 2 to 5 are slots 3 to 6.
    const int s = fine ? slotOfRow(r, 0, 3) : slotOfRow(r, 3, 4);
    TFormSinkotu *f = appWindows().FormSinkotu();
    if (s >= 0 && f) {
        // Has to be set before the window is shown, because the same window object serves both
        // grids and would otherwise keep the kind of the previous pick.
        f->ZKubun = fine ? 1 : 0;
        if (f->showModal() == platform::mrOk) {
            const TFormSinkotu::TIRslt rslt = f->Rslt;
            ChangeMaterials(w, [&] {
                Sinkotuzai().GetData(rslt.ZName, rslt.Hiduke, rslt.Syurui);
                TIPData &d = PrintMixData();
                TakeSinkotu(d, s);
                const auto &k = d.SinkotuKikaku[s];
                const auto &t = d.SinkotuData[s];
                writeNames(g, r, k.SinkotuName, k.Santi, k.Nonyusya);
                // Test value 2 has no column in this grid, so columns 3 to 7 take the values 0, 1,
                // 3, 4 and 5; column 5, for instance, shows value 3.
                const int values[] = {0, 1, 3, 4, 5};
                for (int i = 0; i < 5; ++i)
                    g->setCells(3 + i, r, t.Sikenti[values[i]]);
                SummarySheetCopy::WriteRyudoRow(g, r, texts(t.Ryudo), d);
            });
        }
    }
    // The row picked for stays current, whatever the window answered.
    g->setRow(r);
}

void PickSaikotu(TMaterialPickingHost &w)
{
    platform::Grid *g = w.Ad(7);
    const int r = PickRow(g);
    const int s = slotOfRow(r, 0, 2);
    TFormSaikotu *f = appWindows().FormSaikotu();
    if (s >= 0 && f) {
        f->ZKubun = 0;
        if (f->showModal() == platform::mrOk) {
            const TFormSaikotu::TIRslt rslt = f->Rslt;
            ChangeMaterials(w, [&] {
                Saiseikotuzai().GetData(rslt.ZName, rslt.Hiduke);
                TIPData &d = PrintMixData();
                TakeSaikotu(d, s);
                const auto &k = d.SaikotuKikaku[s];
                const auto &t = d.SaikotuData[s];
                writeNames(g, r, k.SaikotuName, k.Santi, k.Nonyusya);
                for (int i = 0; i < 4; ++i) {
                    g->setCells(3 + i, r, t.Sikenti[i]);
                    // The 規格 row follows the first recycled aggregate only: a pick in row 3 fills
                    // slot 1 of the record but leaves row 1 of the grid as it was.
                    if (r == 2)
                        g->setCells(3 + i, 1, d.SaiseikotuzaiKikakuchi[s][i]);
                }
                SummarySheetCopy::WriteRyudoRow(g, r, texts(t.Ryudo), d);
            });
        }
    }
    // Also reached after a cancel or for a row without a slot. If the 規格 row was current, PickRow
    // had answered 2, and the selection now moves there.
    g->setRow(r);
}

void PickIsiko(TMaterialPickingHost &w)
{
    // Unlike the aggregate picks, this one writes no cells itself: CopyIsikoToForm fills the grid
    // from the record, so the row is needed only to find the slot.
    const int s = slotOfRow(PickRow(w.Ad(8)), 0, 2);
    if (s < 0 || !modalOk(appWindows().FormIsiko()))
        return;
    const TFormIsiko::TIRslt rslt = appWindows().FormIsiko()->Rslt;
    ChangeMaterials(w, [&] {
        Isiko().GetData(rslt.ZName, rslt.Hiduke);
        TakeIsiko(PrintMixData(), s);
        SummarySheetCopy::CopyIsikoToForm(PrintMixData(), w.grids());
    });
}

void PickGanryo(TMaterialPickingHost &w)
{
    platform::Grid *g = w.Ad(9);
    const int r = PickRow(g);
    const int s = slotOfRow(r, 0, 3);
    if (s < 0 || !modalOk(appWindows().FormGanryo()))
        return;
    const TGRslt rslt = appWindows().FormGanryo()->Rslt;
    ChangeMaterials(w, [&] {
        Ganryo().GetData(rslt.ZName, rslt.Hiduke);
        TIPData &d = PrintMixData();
        TakeGanryo(d, s);
        const auto &k = d.GanryoKikaku[s];
        const auto &t = d.GanryoData[s];
        writeNames(g, r, k.GanryoName, k.Santi, k.Nonyusya);
        for (int i = 0; i < 5; ++i) {
            // Written for whichever row was picked, so the 規格 row shows the standard of the
            // pigment chosen last, unlike the recycled aggregates, where only the first row sets
            // it.
            g->setCells(3 + i, 1, k.kikakuti[i]);
            g->setCells(3 + i, r, t.Sikenti[i]);
        }
        // Only three gradation entries have a column here: entries 15, 16 and 17 go to columns 8,
        // 9 and 10, the standard in row 1 and the measured value in row r.
        for (int i = 0; i < 3; ++i) {
            g->setCells(8 + i, 1, k.Ryudo[15 + i]);
            g->setCells(8 + i, r, t.Ryudo[15 + i]);
        }
    });
}

// --- clears -----------------------------------------------------------------------------------------------------

void ClearAsfalt(TMaterialPickingHost &w)
{
    ChangeMaterials(w, [&] {
        w.setAsfaltBoxes({}, {}, {});
        clearCells(w.Ad(1), 1, 1);
        Asfalt().Clear();
        // Keeping all four rows skips the blanking in takeAsfalt, which is not needed since Clear
        // has already emptied the register object. The record then takes the empty names too.
        TakeAsfalt(PrintMixData(), {true, true, true, true});
    });
}

void ClearKaisitu(TMaterialPickingHost &w)
{
    ChangeMaterials(w, [&] {
        platform::Grid *g = w.Ad(2);
        const int r = clearRow(g);
        const int s = slotOfRow(r, 0, 2);
        // Leaves the inner command only. ChangeMaterials still goes on, finds the materials
        // unchanged and just refreshes the out-of-date marks.
        if (s < 0)
            return;
        clearRow(g, r);
        Kaisituzai().Clear();
        TakeKaisitu(PrintMixData(), s);
        // Checked after the slot was emptied, over both modifier slots: the item names go back to
        // their defaults only when no named modifier remains that could still need its own
        // headings.
        bool used = false;
        for (const auto &k : PrintMixData().KaisituKikaku)
            used = used || !k.kaisituName.isEmpty();
        if (!used)
            RunCommand([&] { ResetKaisituKoumoku(w); }); // as its hidden button runs it
    });
}

void ClearTenkazai(TMaterialPickingHost &w)
{
    ChangeMaterials(w, [&] {
        w.setTenkazaiBoxes({}, {}, {});
        clearCells(w.Ad(4), 1, 1);
        Tenkazai().Clear();
        TakeTenkazai(PrintMixData());
        // The recycled-additive results depend on the agent just removed, so they go with it;
        // ClearSaikotu drops them for the same reason from the side of the aggregates.
        clearSaitenkaryo(PrintMixData());
    });
}

void ClearTenkazairyo(TMaterialPickingHost &w)
{
    ChangeMaterials(w, [&] {
        platform::Grid *g = w.Ad(3);
        const int r = clearRow(g);
        const int s = slotOfRow(r, 0, 3);
        if (s < 0)
            return;
        clearRow(g, r);
        TenkaZairyo().Clear();
        // The 規格 values of the slot stay: they are the ones the 規格 row may still show.
        TIPData &d = PrintMixData();
        // TakeTenkazairyo cannot be used here, because it would also replace
        // TenkaZairyouKikakuData with the emptied values.
        d.TenkaZairyouData[s] = TenkaZairyo().DAll.ITenkaZairyoData;
        d.TenkaZairyouKikaku[s] = TenkaZairyo().DAll.ITenkaZairyoKikaku;
        bool used = false;
        for (const auto &k : d.TenkaZairyouKikaku)
            used = used || !k.ZairyoName.isEmpty();
        if (!used)
            RunCommand([&] { ResetTenkazairyoKoumoku(w); }); // as its hidden button runs it
    });
}

void ClearSinkotu(TMaterialPickingHost &w, bool fine)
{
    ChangeMaterials(w, [&] {
        platform::Grid *g = w.Ad(fine ? 5 : 6);
        // The 規格 row is no material row: clearing there would empty it and, for the coarse grid, the slot
        // of a fine aggregate.
        const int r = clearRow(g);
        const int s = fine ? slotOfRow(r, 0, 3) : slotOfRow(r, 3, 4);
        if (s < 0)
            return;
        clearRow(g, r);
        Sinkotuzai().Clear();
        TIPData &d = PrintMixData();
        d.SinkotuData[s] = Sinkotuzai().TAll.ISinkotuData;
        d.SinkotuKikaku[s] = Sinkotuzai().TAll.ISinkotuKikaku;
        if (!fine)
            d.ShinkotsuSokotsuHenpei[s].clear();
    });
}

void ClearSaikotu(TMaterialPickingHost &w)
{
    ChangeMaterials(w, [&] {
        platform::Grid *g = w.Ad(7);
        // Starts at column 2, so the first two cells of the 規格 row keep their text.
        g->clearRect(2, 1, g->colCount() - 1, 1);
        g->clearRows(2, 3);
        Saiseikotuzai().Clear();
        TIPData &d = PrintMixData();
        // The register object is empty at this point, so both slots are emptied whichever row is
        // current. Recycled aggregates are cleared together, as the extraction results dropped
        // below are held once for the design and not per aggregate.
        for (int s = 0; s < 2; ++s)
            TakeSaikotu(d, s);
        auto &x = d.ISikenNeriChuSyutu;
        x.IAsRyo.clear();
        for (int i = 0; i < 19; ++i) {
            x.IFuruiName[i].clear();
            x.IChukotuRyudo[i].clear();
        }
        x.IKaisyuAsSinnyu.clear();
        clearSaitenkaryo(d);
    });
}

void ClearIsiko(TMaterialPickingHost &w)
{
    ChangeMaterials(w, [&] {
        platform::Grid *g = w.Ad(8);
        const int r = clearRow(g);
        const int s = slotOfRow(r, 0, 2);
        if (s < 0)
            return;
        clearRow(g, r);
        Isiko().Clear();
        TakeIsiko(PrintMixData(), s);
    });
}

void ClearGanryo(TMaterialPickingHost &w)
{
    ChangeMaterials(w, [&] {
        platform::Grid *g = w.Ad(9);
        const int r = clearRow(g);
        const int s = slotOfRow(r, 0, 3);
        if (s < 0)
            return;
        clearRow(g, r);
        Ganryo().Clear();
        TakeGanryo(PrintMixData(), s);
    });
}

void ClearMaterialRows(TMaterialPickingHost &w)
{
    // Each clear runs as its button runs it: a command of its own, so that one failing leaves the others to run.
    auto clear = [&w](void (*command)(TMaterialPickingHost &)) { RunCommand([&] { command(w); }); };
    // The clear commands work on the current row, so each row is made current before its command
    // runs. Rows beyond the slots of the grid are passed over by the command itself.
    auto clearFromBottom = [&w, &clear](int n, void (*command)(TMaterialPickingHost &)) {
        platform::Grid *g = w.Ad(n);
        for (int r = g->rowCount() - 1; r >= 2; --r) {
            g->setRow(r);
            clear(command);
        }
    };
    // The wrappers fix the fine or coarse argument, giving ClearSinkotu the one-parameter form
    // that the helper takes; they capture nothing, so they convert to plain function pointers.
    clearFromBottom(5, [](TMaterialPickingHost &x) { ClearSinkotu(x, true); });
    clearFromBottom(6, [](TMaterialPickingHost &x) { ClearSinkotu(x, false); });
    // ClearSaikotu empties both rows whatever row is current, so the later turns of this loop meet
    // rows that are already empty.
    clearFromBottom(7, ClearSaikotu);
    clear(ClearKaisitu);
    clearFromBottom(8, ClearIsiko);
    clear(ClearTenkazai);
    clear(ClearAsfalt);
}

// --- top panel --------------------------------------------------------------------------------------------------

void PickPlant(TMaterialPickingHost &w)
{
    if (!modalOk(appWindows().fFormPlant()))
        return;
    // The choice is read from the shared Plant() object, not from the window. An empty name means
    // nothing was chosen, and the design keeps its plant.
    const QString name = Plant().Rslt.ZName;
    if (name.isEmpty())
        return;
    // What choosing the plant in its box does: the plant into the record, the caption and the batch mass.
    w.choosePlant(name);
}

void PickRyudoKikaku(TMaterialPickingHost &w)
{
    TFormEditRyudoKikaku *f = appWindows().FormEditRyudoKikaku();
    if (!f)
        return;
    // Placed at the owner's corner and given the name now in the box, so the window opens on the
    // standard in use.
    f->move(w.pickOwner()->pos());
    f->ComboBox1->setEditText(w.ryudoKikakuBoxText());
    if (f->showModal() != platform::mrOk)
        return;
    const QString name = f->GetSelectKikakuName();
    // A plain RunCommand is enough, since a gradation standard occupies no material slot and the
    // columns of the mix table do not change.
    RunCommand([&] {
        HaigoRyudoKikaku().GetData(name);
        // The record takes the standard before the window is told of the choice, so whatever the
        // window reads from the record in response is already the new one.
        PrintMixData().MainRyudo = HaigoRyudoKikaku().RK;
        w.chooseRyudoKikaku(name);
    });
}

void PickKongoKikaku(TMaterialPickingHost &w)
{
    TfrmEditKongoukikaku *f = appWindows().frmEditKongoukikaku();
    if (!f)
        return;
    f->ComboBox1->setEditText(PrintMixData().KonGouKikaku.KikakuName);
    if (f->showModal() != platform::mrOk)
        return;
    const QString name = f->GetKikakuName();
    RunCommand([&] {
        Kongoukikaku().XmlGetData(name);
        // The record is set first because CopyKongoKikakuToForm gets no standard passed to it.
        PrintMixData().KonGouKikaku = Kongoukikaku().kikaku;
        w.CopyKongoKikakuToForm();
    });
}

// --- item names and the modifier-mixing grid ------------------------------------------------------------------

void ResetKaisituKoumoku(TMaterialPickingHost &w)
{
    w.setKaisituKoumokuMark(QStringLiteral("Not"));
    // The mark exists twice, in the window and in the summary grids. Both are set, or the next
    // syncKoumokuLabels would bring the old mark back to the window.
    w.grids().Label52 = QStringLiteral("Not");
    const QStringList titles = KoumokuDefaultHeadings(KoumokuKind::Kaishitsu);
    // Titles start at column 1; column 0 keeps its heading.
    for (int i = 0; i < titles.size(); ++i)
        w.Ad(2)->setCells(1 + i, 0, titles.at(i));
}

void ResetTenkazairyoKoumoku(TMaterialPickingHost &w)
{
    w.setTenkazairyoKoumokuMark(QStringLiteral("Not"));
    // As with the modifier, the copy in the grids must change together with the one in the window.
    w.grids().Label53 = QStringLiteral("Not");
    const QStringList titles = KoumokuDefaultHeadings(KoumokuKind::Tenkazairyou);
    for (int i = 0; i < titles.size(); ++i)
        w.Ad(3)->setCells(1 + i, 0, titles.at(i));
}

void ClearKaisituSeijyo(TMaterialPickingHost &w)
{
    // The name goes first: a change of it fills Ad16, so clearing the cells before it could leave
    // them filled again.
    w.setKaisituSeijyoName({});
    clearCells(w.Ad(16), 1, 1);
}

void PickKaisituSeijyo(TMaterialPickingHost &w)
{
    TfKaisituseijyo window(w.pickOwner());
    if (window.showModal() != platform::mrOk)
        return;
    const QString name = window.ComboBox1->currentText();
    // Choosing the name already set causes no change and would leave Ad16 as it is, so the grid is
    // filled directly in that case.
    if (w.kaisituSeijyoName() == name)
        ShowKaisituSeijyo(w);
    else
        w.setKaisituSeijyoName(name); // its change fills Ad16
}

void ShowKaisituSeijyo(TMaterialPickingHost &w)
{
    TKaishitsuSeijo seijyo;
    // Emptied before loading, so the object starts from blank values whatever GetData finds under
    // the name.
    seijyo.Clear();
    seijyo.GetData(w.kaisituSeijyoName());
    platform::Grid *g = w.Ad(16);
    for (int c = 1; c <= 15; ++c) {
        // Column c takes entry c - 1, so columns 1 to 15 show entries 0 to 14: the standard in row
        // 1, the measured value in row 2.
        g->setCells(c, 1, seijyo.Seijyo.Kikakuti[c - 1].str());
        g->setCells(c, 2, seijyo.Seijyo.Sikenti[c - 1].str());
    }
}

void ShowTenkabutsu(TMaterialPickingHost &w)
{
    TFormTenkabutsu window(w.pickOwner());
    // The answer is not used: nothing from this window is copied into the design here.
    window.showModal();
}

} // namespace MaterialPicking
