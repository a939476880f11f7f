#include "app/MaterialPicking.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "app/SummarySheetCopy.h"
#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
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

TIPData &PData()
{
    return PrintHaigoritu().PData;
}

bool modalOk(platform::Form *window)
{
    return window && window->showModal() == platform::mrOk;
}

// The slot of grid row r in a grid whose row 2 is slot first and which has count slots; -1 outside them.
int slotOfRow(int r, int first, int count)
{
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
    g->clearRect(firstCol, firstRow, g->colCount() - 1, g->rowCount() - 1);
}

void clearRow(platform::Grid *g, int r)
{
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

template <int N> std::array<QString, 19> texts(const platform::ShortStr<N> (&cells)[19])
{
    std::array<QString, 19> out;
    for (int j = 0; j < 19; ++j)
        out[j] = cells[j].str();
    return out;
}

void syncKoumokuLabels(TfrmEditTallomere &w)
{
    w.Label52->setText(w.grids().Label52);
    w.Label53->setText(w.grids().Label53);
}

} // namespace

int PickRow(const platform::Grid *g)
{
    const int r = g->row();
    return r < 2 ? 2 : r;
}

// --- record side ------------------------------------------------------------------------------------------------

void TakeAsfalt(TIPData &d, const std::array<bool, 4> &keep)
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
    d.AsData = rec.IAsData;
    d.AsKikaku = rec.IAsKikaku;
}

void TakeKaisitu(TIPData &d, int s)
{
    d.KaiSituData[s] = Kaisituzai().IKai.IkaiData;
    d.KaisituKikaku[s] = Kaisituzai().IKai.IKaikikaku;
}

void TakeTenkazai(TIPData &d)
{
    d.SaiseiTenkaData = Tenkazai().TAll.ItenData;
    d.SaiseiTenkaKikaku = Tenkazai().TAll.ITenKikaku;
}

void TakeTenkazairyo(TIPData &d, int s)
{
    const auto &rec = TenkaZairyo().DAll;
    d.TenkaZairyouData[s] = rec.ITenkaZairyoData;
    d.TenkaZairyouKikaku[s] = rec.ITenkaZairyoKikaku;
    d.TenkaZairyouKikakuData[s] = rec.ITenkaZairyoKikakuData;
}

void TakeSinkotu(TIPData &d, int s)
{
    const auto &rec = Sinkotuzai().TAll;
    d.SinkotuData[s] = rec.ISinkotuData;
    d.SinkotuKikaku[s] = rec.ISinkotuKikaku;
    d.ShinkotsuSokotsuHenpei[s] = rec.ISinkotuData2.Sikenti[0];
    d.SinkotuData[s].Nendokai = rec.ISinkotuData2.Nendokai;
    d.SinkotuData[s].Nanseki = rec.ISinkotuData2.Nanseki;
}

void TakeSaikotu(TIPData &d, int s)
{
    const TSaiseikotuzai &reg = Saiseikotuzai();
    d.SaikotuData[s] = reg.TAll.ISaikotuData;
    d.SaikotuKikaku[s] = reg.TAll.ISaikotuKikaku;
    for (int i = 0; i < 4; ++i)
        d.SaiseikotuzaiKikakuchi[s][i] = reg.IKikakuti[i];
}

void TakeIsiko(TIPData &d, int s)
{
    d.ISikoData[s] = Isiko().TAll.IIsiData;
    d.IsikoKikaku[s] = Isiko().TAll.IIsikikaku;
}

void TakeGanryo(TIPData &d, int s)
{
    d.GanryoData[s] = Ganryo().TAll.IGanData;
    d.GanryoKikaku[s] = Ganryo().TAll.IGanKikaku;
}

// --- picks ------------------------------------------------------------------------------------------------------

void PickAsfalt(TfrmEditTallomere &w)
{
    TFormAsfalt *f = appWindows().FormAsfalt();
    if (!modalOk(f))
        return;
    RunCommand([&] {
        Asfalt().GetData(f->nameText(), f->dateText());
        TIPData &d = PData();
        TakeAsfalt(d, {f->CheckBox1->isChecked(), f->CheckBox2->isChecked(), f->CheckBox3->isChecked(),
                       f->CheckBox4->isChecked()});
        w.Edit4->setText(d.AsKikaku.AsfaltName);
        w.Edit5->setText(d.AsKikaku.Santi);
        w.Edit6->setText(d.AsKikaku.Nonyusya);
        SummarySheetCopy::CopyAsfaltToForm(d, w.grids());
    });
}

void PickKaisitu(TfrmEditTallomere &w)
{
    platform::Grid *g = w.Ad(2);
    const int s = slotOfRow(PickRow(g), 0, 2);
    if (s < 0 || !modalOk(appWindows().FormKaisituzai()))
        return;
    const TKRslt rslt = appWindows().FormKaisituzai()->Rslt;
    RunCommand([&] {
        Kaisituzai().GetData(rslt.ZName, rslt.Hiduke);
        TakeKaisitu(PData(), s);
        SummarySheetCopy::CopyKaisituToForm(PData(), w.grids());
        syncKoumokuLabels(w);
        // The 規格 row shows the modifier just picked.
        for (int i = 0; i < 5; ++i)
            g->setCells(3 + i, 1, PData().KaisituKikaku[s].Kikakuti[i]);
    });
}

void PickTenkazai(TfrmEditTallomere &w)
{
    if (!modalOk(appWindows().FormTenkazai()))
        return;
    const TTRslt rslt = appWindows().FormTenkazai()->Rslt;
    RunCommand([&] {
        Tenkazai().GetData(rslt.ZName, rslt.Hiduke);
        TIPData &d = PData();
        TakeTenkazai(d);
        w.Edit13->setText(d.SaiseiTenkaKikaku.TenkaName);
        w.Edit14->setText(d.SaiseiTenkaKikaku.Santi);
        w.Edit15->setText(d.SaiseiTenkaKikaku.Nonyusya);
        SummarySheetCopy::CopyTenkazaiToForm(d, w.grids());
    });
}

void PickTenkazairyo(TfrmEditTallomere &w)
{
    platform::Grid *g = w.Ad(3);
    const int s = slotOfRow(PickRow(g), 0, 3);
    if (s < 0 || !modalOk(appWindows().FormTenkazairyo()))
        return;
    const TTZRslt rslt = appWindows().FormTenkazairyo()->Rslt;
    RunCommand([&] {
        TenkaZairyo().GetData(rslt.ZName, rslt.Hidule);
        TakeTenkazairyo(PData(), s);
        SummarySheetCopy::CopyTenkazairyoToForm(PData(), w.grids());
        syncKoumokuLabels(w);
        for (int i = 0; i < 5; ++i)
            g->setCells(3 + i, 1, PData().TenkaZairyouKikakuData[s].Kikakuti[i]);
    });
}

void PickSinkotu(TfrmEditTallomere &w, bool fine)
{
    platform::Grid *g = w.Ad(fine ? 5 : 6);
    const int r = PickRow(g);
    const int s = fine ? slotOfRow(r, 0, 3) : slotOfRow(r, 3, 4);
    TFormSinkotu *f = appWindows().FormSinkotu();
    if (s >= 0 && f) {
        f->ZKubun = fine ? 1 : 0;
        if (f->showModal() == platform::mrOk) {
            const TFormSinkotu::TIRslt rslt = f->Rslt;
            RunCommand([&] {
                Sinkotuzai().GetData(rslt.ZName, rslt.Hiduke, rslt.Syurui);
                TIPData &d = PData();
                TakeSinkotu(d, s);
                const auto &k = d.SinkotuKikaku[s];
                const auto &t = d.SinkotuData[s];
                writeNames(g, r, k.SinkotuName, k.Santi, k.Nonyusya);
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

void PickSaikotu(TfrmEditTallomere &w)
{
    platform::Grid *g = w.Ad(7);
    const int r = PickRow(g);
    const int s = slotOfRow(r, 0, 2);
    TFormSaikotu *f = appWindows().FormSaikotu();
    if (s >= 0 && f) {
        f->ZKubun = 0;
        if (f->showModal() == platform::mrOk) {
            const TFormSaikotu::TIRslt rslt = f->Rslt;
            RunCommand([&] {
                Saiseikotuzai().GetData(rslt.ZName, rslt.Hiduke);
                TIPData &d = PData();
                TakeSaikotu(d, s);
                const auto &k = d.SaikotuKikaku[s];
                const auto &t = d.SaikotuData[s];
                writeNames(g, r, k.SaikotuName, k.Santi, k.Nonyusya);
                for (int i = 0; i < 4; ++i) {
                    g->setCells(3 + i, r, t.Sikenti[i]);
                    if (r == 2)
                        g->setCells(3 + i, 1, d.SaiseikotuzaiKikakuchi[s][i]);
                }
                SummarySheetCopy::WriteRyudoRow(g, r, texts(t.Ryudo), d);
            });
        }
    }
    g->setRow(r);
}

void PickIsiko(TfrmEditTallomere &w)
{
    const int s = slotOfRow(PickRow(w.Ad(8)), 0, 2);
    if (s < 0 || !modalOk(appWindows().FormIsiko()))
        return;
    const TFormIsiko::TIRslt rslt = appWindows().FormIsiko()->Rslt;
    RunCommand([&] {
        Isiko().GetData(rslt.ZName, rslt.Hiduke);
        TakeIsiko(PData(), s);
        SummarySheetCopy::CopyIsikoToForm(PData(), w.grids());
    });
}

void PickGanryo(TfrmEditTallomere &w)
{
    platform::Grid *g = w.Ad(9);
    const int r = PickRow(g);
    const int s = slotOfRow(r, 0, 3);
    if (s < 0 || !modalOk(appWindows().FormGanryo()))
        return;
    const TGRslt rslt = appWindows().FormGanryo()->Rslt;
    RunCommand([&] {
        Ganryo().GetData(rslt.ZName, rslt.Hiduke);
        TIPData &d = PData();
        TakeGanryo(d, s);
        const auto &k = d.GanryoKikaku[s];
        const auto &t = d.GanryoData[s];
        writeNames(g, r, k.GanryoName, k.Santi, k.Nonyusya);
        for (int i = 0; i < 5; ++i) {
            g->setCells(3 + i, 1, k.kikakuti[i]);
            g->setCells(3 + i, r, t.Sikenti[i]);
        }
        for (int i = 0; i < 3; ++i) {
            g->setCells(8 + i, 1, k.Ryudo[15 + i]);
            g->setCells(8 + i, r, t.Ryudo[15 + i]);
        }
    });
}

// --- clears -----------------------------------------------------------------------------------------------------

void ClearAsfalt(TfrmEditTallomere &w)
{
    for (QLineEdit *e : {w.Edit4, w.Edit5, w.Edit6})
        e->clear();
    clearCells(w.Ad(1), 1, 1);
    Asfalt().Clear();
    TakeAsfalt(PData(), {true, true, true, true});
}

void ClearKaisitu(TfrmEditTallomere &w)
{
    platform::Grid *g = w.Ad(2);
    const int r = clearRow(g);
    const int s = slotOfRow(r, 0, 2);
    if (s < 0)
        return;
    clearRow(g, r);
    Kaisituzai().Clear();
    TakeKaisitu(PData(), s);
    bool used = false;
    for (const auto &k : PData().KaisituKikaku)
        used = used || !k.kaisituName.isEmpty();
    if (!used)
        w.Button34->click();
}

void ClearTenkazai(TfrmEditTallomere &w)
{
    for (QLineEdit *e : {w.Edit13, w.Edit14, w.Edit15})
        e->clear();
    clearCells(w.Ad(4), 1, 1);
    Tenkazai().Clear();
    TakeTenkazai(PData());
    clearSaitenkaryo(PData());
}

void ClearTenkazairyo(TfrmEditTallomere &w)
{
    platform::Grid *g = w.Ad(3);
    const int r = clearRow(g);
    const int s = slotOfRow(r, 0, 3);
    if (s < 0)
        return;
    clearRow(g, r);
    TenkaZairyo().Clear();
    // The 規格 values of the slot stay: they are the ones the 規格 row may still show.
    TIPData &d = PData();
    d.TenkaZairyouData[s] = TenkaZairyo().DAll.ITenkaZairyoData;
    d.TenkaZairyouKikaku[s] = TenkaZairyo().DAll.ITenkaZairyoKikaku;
    bool used = false;
    for (const auto &k : d.TenkaZairyouKikaku)
        used = used || !k.ZairyoName.isEmpty();
    if (!used)
        w.Button35->click();
}

void ClearSinkotu(TfrmEditTallomere &w, bool fine)
{
    platform::Grid *g = w.Ad(fine ? 5 : 6);
    // The 規格 row is no material row: clearing there would empty it and, for the coarse grid, the slot
    // of a fine aggregate.
    const int r = clearRow(g);
    const int s = fine ? slotOfRow(r, 0, 3) : slotOfRow(r, 3, 4);
    if (s < 0)
        return;
    clearRow(g, r);
    Sinkotuzai().Clear();
    TIPData &d = PData();
    d.SinkotuData[s] = Sinkotuzai().TAll.ISinkotuData;
    d.SinkotuKikaku[s] = Sinkotuzai().TAll.ISinkotuKikaku;
    if (!fine)
        d.ShinkotsuSokotsuHenpei[s].clear();
}

void ClearSaikotu(TfrmEditTallomere &w)
{
    platform::Grid *g = w.Ad(7);
    g->clearRect(2, 1, g->colCount() - 1, 1);
    g->clearRows(2, 3);
    Saiseikotuzai().Clear();
    TIPData &d = PData();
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
}

void ClearIsiko(TfrmEditTallomere &w)
{
    platform::Grid *g = w.Ad(8);
    const int r = clearRow(g);
    const int s = slotOfRow(r, 0, 2);
    if (s < 0)
        return;
    clearRow(g, r);
    Isiko().Clear();
    TakeIsiko(PData(), s);
}

void ClearGanryo(TfrmEditTallomere &w)
{
    platform::Grid *g = w.Ad(9);
    const int r = clearRow(g);
    const int s = slotOfRow(r, 0, 3);
    if (s < 0)
        return;
    clearRow(g, r);
    Ganryo().Clear();
    TakeGanryo(PData(), s);
}

void ClearMaterialRows(TfrmEditTallomere &w)
{
    auto clearFromBottom = [](platform::Grid *g, QPushButton *button) {
        for (int r = g->rowCount() - 1; r >= 2; --r) {
            g->setRow(r);
            button->click();
        }
    };
    clearFromBottom(w.Ad(5), w.Button13);
    clearFromBottom(w.Ad(6), w.Button15);
    clearFromBottom(w.Ad(7), w.Button17);
    w.Button7->click();
    clearFromBottom(w.Ad(8), w.Button19);
    w.Button11->click();
    w.Button5->click();
}

// --- top panel --------------------------------------------------------------------------------------------------

void PickPlant(TfrmEditTallomere &w)
{
    if (!modalOk(appWindows().fFormPlant()))
        return;
    const QString name = Plant().Rslt.ZName;
    if (name.isEmpty())
        return;
    // What choosing the plant in its box does: the plant into the record, the caption and the batch mass.
    w.ComboBox2->setEditText(name);
    RunCommand([&] { w.ComboBox2Click(); });
}

void PickRyudoKikaku(TfrmEditTallomere &w)
{
    TFormEditRyudoKikaku *f = appWindows().FormEditRyudoKikaku();
    if (!f)
        return;
    f->move(w.pos());
    f->ComboBox1->setEditText(w.ComboBox3->currentText());
    if (f->showModal() != platform::mrOk)
        return;
    const QString name = f->GetSelectKikakuName();
    RunCommand([&] {
        HaigoRyudoKikaku().GetData(name);
        PData().MainRyudo = HaigoRyudoKikaku().RK;
        w.ComboBox3->setEditText(name);
        w.ComboBox3Change();
    });
}

void PickKongoKikaku(TfrmEditTallomere &w)
{
    TfrmEditKongoukikaku *f = appWindows().frmEditKongoukikaku();
    if (!f)
        return;
    f->ComboBox1->setEditText(PData().KonGouKikaku.KikakuName);
    if (f->showModal() != platform::mrOk)
        return;
    const QString name = f->GetKikakuName();
    RunCommand([&] {
        Kongoukikaku().XmlGetData(name);
        PData().KonGouKikaku = Kongoukikaku().kikaku;
        w.CopyKongoKikakuToForm();
    });
}

// --- item names and the modifier-mixing grid ------------------------------------------------------------------

void ResetKaisituKoumoku(TfrmEditTallomere &w)
{
    w.Label52->setText(QStringLiteral("Not"));
    w.grids().Label52 = QStringLiteral("Not");
    const QStringList titles = KoumokuDefaultHeadings(KoumokuKind::Kaishitsu);
    for (int i = 0; i < titles.size(); ++i)
        w.Ad(2)->setCells(1 + i, 0, titles.at(i));
}

void ResetTenkazairyoKoumoku(TfrmEditTallomere &w)
{
    w.Label53->setText(QStringLiteral("Not"));
    w.grids().Label53 = QStringLiteral("Not");
    const QStringList titles = KoumokuDefaultHeadings(KoumokuKind::Tenkazairyou);
    for (int i = 0; i < titles.size(); ++i)
        w.Ad(3)->setCells(1 + i, 0, titles.at(i));
}

void ClearKaisituSeijyo(TfrmEditTallomere &w)
{
    w.Edit20->clear();
    clearCells(w.Ad(16), 1, 1);
}

void PickKaisituSeijyo(TfrmEditTallomere &w)
{
    TfKaisituseijyo window(&w);
    if (window.showModal() != platform::mrOk)
        return;
    const QString name = window.ComboBox1->currentText();
    if (w.Edit20->text() == name)
        ShowKaisituSeijyo(w);
    else
        w.Edit20->setText(name); // its change fills Ad16
}

void ShowKaisituSeijyo(TfrmEditTallomere &w)
{
    TKaishitsuSeijo seijyo;
    seijyo.Clear();
    seijyo.GetData(w.Edit20->text());
    platform::Grid *g = w.Ad(16);
    for (int c = 1; c <= 15; ++c) {
        g->setCells(c, 1, seijyo.Seijyo.Kikakuti[c - 1].str());
        g->setCells(c, 2, seijyo.Seijyo.Sikenti[c - 1].str());
    }
}

void ShowTenkabutsu(TfrmEditTallomere &w)
{
    TFormTenkabutsu window(&w);
    window.showModal();
}

// --- wiring -----------------------------------------------------------------------------------------------------

void Connect(TfrmEditTallomere &w)
{
    TfrmEditTallomere *p = &w;
    auto on = [p](QPushButton *b, void (*command)(TfrmEditTallomere &)) {
        platform::OnCommand(b, &QPushButton::clicked, p, [p, command] { command(*p); });
    };
    on(w.Button1, PickPlant);
    on(w.Button2, PickRyudoKikaku);
    on(w.Button3, PickKongoKikaku);
    on(w.Button4, PickAsfalt);
    on(w.Button5, ClearAsfalt);
    on(w.Button6, PickKaisitu);
    on(w.Button7, ClearKaisitu);
    on(w.Button8, PickTenkazairyo);
    on(w.Button9, ClearTenkazairyo);
    on(w.Button10, PickTenkazai);
    on(w.Button11, ClearTenkazai);
    on(w.Button12, [](TfrmEditTallomere &x) { PickSinkotu(x, true); });
    on(w.Button13, [](TfrmEditTallomere &x) { ClearSinkotu(x, true); });
    on(w.Button14, [](TfrmEditTallomere &x) { PickSinkotu(x, false); });
    on(w.Button15, [](TfrmEditTallomere &x) { ClearSinkotu(x, false); });
    on(w.Button16, PickSaikotu);
    on(w.Button17, ClearSaikotu);
    on(w.Button18, PickIsiko);
    on(w.Button19, ClearIsiko);
    on(w.Button20, PickGanryo);
    on(w.Button21, ClearGanryo);
    on(w.Button25, PickKaisituSeijyo);
    on(w.Button26, ClearKaisituSeijyo);
    on(w.Button27, ShowTenkabutsu);
    platform::OnCommand(w.Edit20, &QLineEdit::textChanged, p, [p] { ShowKaisituSeijyo(*p); });
    on(w.Button34, ResetKaisituKoumoku);
    on(w.Button35, ResetTenkazairyoKoumoku);

    // One pop-up menu per grid, acting on that grid only. The grids the user types into switch between typing
    // (any key) and selecting a range (a click, the end of an edit), so that a range can be copied and pasted.
    int item = 1;
    for (int n = 1; n <= 16; ++n) {
        if (w.Ad(n)->editing())
            UseEntryGridModes(w.Ad(n));
        platform::GridClipboardMenuNames names;
        names.menu = QStringLiteral("PopupMenu%1").arg(n);
        if (n == 1) {
            names.copy = QStringLiteral("C3");
            names.cut = QStringLiteral("X1");
            names.paste = QStringLiteral("V3");
        } else {
            names.copy = QStringLiteral("MenuItem%1").arg(item++);
            names.cut = QStringLiteral("MenuItem%1").arg(item++);
            names.paste = QStringLiteral("MenuItem%1").arg(item++);
        }
        platform::AddGridClipboardMenu(w.Ad(n), names);
    }
}

void AddDataMenuItems(TfrmEditTallomere &w, QMenu *data, QAction *before)
{
    auto *r1 = new QAction(QStringLiteral("粒度規格(&R)"), data);
    r1->setObjectName(QStringLiteral("R1"));
    data->insertAction(before, r1);
    platform::OnCommand(r1, &QAction::triggered, &w, [p = &w] { PickRyudoKikaku(*p); });

    auto *materials = new QMenu(QStringLiteral("材料(&Z)"), data);
    materials->setObjectName(QStringLiteral("MaterialMenu"));
    data->insertMenu(before, materials);
    // Each item presses its button, so that it acts exactly as the button does, current row included.
    const struct {
        const char *name;
        const char *caption;
        QPushButton *button;
    } items[] = {
        {"A1", "アスファルト(&A)", w.Button4}, {"K1", "改質材(&K)", w.Button6},   {"T1", "再生用添加剤(&T)", w.Button10},
        {"T2", "石粉(&T)", w.Button18},       {"G1", "顔料(&G)", w.Button20},     {"S1", "細骨材(&S)", w.Button12},
        {"L1", "粗骨材(&L)", w.Button14},     {"R2", "再生骨材(&R)", w.Button16}, {"Z1", "添加材料(&Z)", w.Button8},
    };
    for (const auto &i : items) {
        QAction *a = materials->addAction(QString::fromUtf8(i.caption));
        a->setObjectName(QString::fromLatin1(i.name));
        platform::OnCommand(a, &QAction::triggered, i.button, &QPushButton::click);
    }
}

} // namespace MaterialPicking
