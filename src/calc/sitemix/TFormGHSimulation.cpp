/*
 * Edits named simulations, each a table of passing values for up to six plant bins on 18 sieves,
 * and hands one to the site mix test to be run. Showing the form loads the simulation named in the
 * current mix; picking another name replaces it. Between the record in GHSimulation and the grid,
 * CopyFromForm and CopyDataToForm carry the values, so the first has to run before storing or
 * running and the second after loading. loadedName_ follows each load and store, and tells whether
 * storing would overwrite a different simulation.
 */
#include "calc/sitemix/TFormGHSimulation.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/sitemix/TFormGenbaHaigoSiken.h"
#include "core/Sieves.h"
#include "core/SystemInfo.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/windows/WindowSupport.h"
#include "record/TPrintHaigoritu.h"

namespace {
using platform::kSilver;
} // namespace

TFormGHSimulation::TFormGHSimulation(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormGHSimulation"));
    setWindowTitle(QStringLiteral("シミュレーションの設定フォーム２"));
    setClientSize(553, 473);
    // Made before the commands are connected, since their handlers use it without a null check.
    GHSimulation = std::make_unique<TGHSimulation>();

    auto *layout = new QVBoxLayout(this);
    auto *bar = new QMenuBar(this);
    QMenu *file = bar->addMenu(QStringLiteral("ファイル"));
    const auto action = [](QMenu *menu, const char *name, const QString &text) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    N2 = action(file, "N2", QStringLiteral("新規作成(&N)"));
    R1 = action(file, "R1", QStringLiteral("登録(&R)"));
    D1 = action(file, "D1", QStringLiteral("削除(&D)"));
    file->addSeparator();
    C1 = action(file, "C1", QStringLiteral("閉じる(&C)"));
    layout->setMenuBar(bar);

    auto *top = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("シミュレーション名"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Editable, so that a name not yet stored can be typed for a new simulation.
    ComboBox1->setEditable(true);
    ComboBox1->setMinimumWidth(240);
    top->addWidget(Label1);
    top->addWidget(ComboBox1, 1);
    layout->addLayout(top);

    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    // Column 0 holds the sieve labels and columns 1 to 6 the bins; row 0 holds the ticks, row 1
    // the bin names and rows 2 to 19 the 18 sieves. The copy routines rely on these offsets.
    Ad1->setColCount(7);
    Ad1->setRowCount(20);
    Ad1->setFixedCols(1);
    Ad1->setFixedRows(0);
    Ad1->setDefaultColWidth(70);
    Ad1->setEditing(true);
    // The first two rows hold each bin's tick and its name from the plant, the first column the sieves: no entry.
    Ad1->setEntryCells([](int col, int row) { return col >= 1 && row >= 2; });
    // The passing of a bin at a sieve is a range ('20-40' kept as "20_40") or one number, named by bin and sieve.
    UseValueCells(
        Ad1, {}, [](int col, int row) { return col >= 1 && row >= 2; },
        [this](int col, int row) { return QStringLiteral("%1 %2").arg(Ad1->cells(col, 1).trimmed(), Ad1->cells(0, row)); });
    PopupMenu1 = new QMenu(Ad1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    C2 = action(PopupMenu1, "C2", QStringLiteral("コピー(&C)"));
    X1 = action(PopupMenu1, "X1", QStringLiteral("切り取り(&X)"));
    V1 = action(PopupMenu1, "V1", QStringLiteral("貼り付け(&V)"));
    Ad1->setPopupMenu(PopupMenu1);
    // Every bin and sieve row shows: the window is as tall as its table needs.
    Ad1->setShowAllCells(true);
    layout->addWidget(Ad1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto button = [this, buttons](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    BitBtn3 = button("BitBtn3", QStringLiteral("実行"));
    BitBtn4 = button("BitBtn4", QStringLiteral("登録"));
    BitBtn5 = button("BitBtn5", QStringLiteral("閉じる"));
    layout->addLayout(buttons);

    using platform::OnCommand;
    OnCommand(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    OnCommand(R1, &QAction::triggered, this, [this] { BitBtn4Click(); });
    OnCommand(D1, &QAction::triggered, this, [this] { D1Click(); });
    OnCommand(N2, &QAction::triggered, this, [this] {
        if (!mayReplaceEntries())
            return;
        MakeAd();
        FormClear();
        loadedName_.clear(); // new settings: storing them over any stored simulation asks
        // Comes after the clearing, so that the emptied form is not itself taken for unsaved
        // changes.
        markEntriesSaved();
    });
    // Leaving with changed settings offers the store of "登録".
    setSaveOnClosing([this] { BitBtn4Click(); });
    // Running or storing leaves the form open, and both closing commands give mrCancel, so the
    // modal result does not tell whether anything was stored.
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { setModalResult(platform::mrCancel); });
    OnCommand(C1, &QAction::triggered, this, [this] { setModalResult(platform::mrCancel); });
    OnCommand(C2, &QAction::triggered, this, [this] { Ad1->copySelectionToClipboard(); });
    OnCommand(X1, &QAction::triggered, this, [this] { Ad1->cutSelectionToClipboard(); });
    OnCommand(V1, &QAction::triggered, this, [this] { Ad1->pasteSelectionFromClipboard(); });
    // activated comes only from a choice by the user, not from setCurrentText, so the text that
    // CopyDataToForm sets does not start another load.
    OnCommand(ComboBox1, &QComboBox::activated, this, [this] {
        if (mayReplaceEntries(ComboBox1))
            ComboBox1Click();
    });
    OnCommand(Ad1, &platform::Grid::gridEnter, this, [this] { SetImeOff(Ad1); });
}

TFormGHSimulation::~TFormGHSimulation() = default;

// Loading happens on showing and not in the constructor, so the plant's bins and the mix's
// simulation name are read as they stand at that moment.
void TFormGHSimulation::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] { FormShow(); });
}

// The order matters: the grid is laid out and emptied, then the bins are set, and only then are
// the stored values loaded, since FormClear would wipe them.
void TFormGHSimulation::FormShow()
{
    MakeAd();
    FormClear();
    // Emptied before loading, so that values from an earlier showing cannot linger in the record.
    GHSimulation->IGHSimDataClear();
    // Has to follow FormClear, which ticks all six boxes; this takes the tick from bins without a
    // name.
    SetBinList();
    TIPData &d = PrintMixData();
    // A mix without a simulation name takes the mixture's own name. It is written into the shared
    // mix data, so it stays there even if nothing is stored.
    if (d.IGenbaHaigo.ISimName.isEmpty())
        d.IGenbaHaigo.ISimName = d.KongoubutuName.str();
    GHSimulation->GetData(d.IGenbaHaigo.ISimName.str());
    loadedName_ = d.IGenbaHaigo.ISimName.str();
    CopyDataToForm();
}

void TFormGHSimulation::MakeAd()
{
    for (int c = 0; c < Ad1->colCount(); ++c)
        for (int r = 0; r < Ad1->rowCount(); ++r)
            Ad1->setAlignments(c, r, Qt::AlignCenter);
    for (int c = 1; c <= 6; ++c) {
        Ad1->addCheckBox(c, 0, false);
        Ad1->setColors(c, 1, kSilver);
    }
    Ad1->setCells(0, 1, QStringLiteral("ﾌﾙｲ/ﾋﾞﾝ"));
}

// Empties only the sieve cells of the six bins; labels and bin names stay. Each bin is ticked, so
// a run includes it unless the user takes the tick off.
void TFormGHSimulation::FormClear()
{
    ComboBox1->setCurrentText(QString());
    Ad1->clearRect(1, 2, 6, Ad1->rowCount() - 1);
    for (int c = 1; c <= 6; ++c)
        Ad1->addCheckBox(c, 0, true);
}

void TFormGHSimulation::SetBinList()
{
    const TIPData &d = PrintMixData();
    for (int c = 1; c <= 6; ++c) {
        const QString name = d.Plant.BinName[0][c - 1].str();
        Ad1->setCells(c, 1, name);
        // An unnamed bin's column is shrunk to width 0, not removed, so column c goes on meaning
        // bin c - 1 in the record and in Ticked.
        if (name.isEmpty()) {
            Ad1->setColWidths(c, 0);
            Ad1->addCheckBox(c, 0, false);
        } else {
            Ad1->setColWidths(c, 70);
        }
    }
    for (int r = 1; r <= 18; ++r) {
        Ad1->setRowHeights(r, 24);
        // Sieve r stands in grid row r + 1: sieve 1 in row 2 and sieve 18 in row 19, the last.
        Ad1->setCells(0, r + 1, GetFuruimeStr(r));
    }
    // The bin names and sieve labels show whole in this platform's font.
    Ad1->widenColsToTexts();
}

// Overwrites the name, bin names and passings in the record. Sieve index j comes from row j + 2,
// so Ryudo[0] is the first sieve row. Columns hidden for want of a name are copied as well.
void TFormGHSimulation::CopyFromForm()
{
    TIGHSimData &s = GHSimulation->IGHSImData;
    s.ISimName = ComboBox1->currentText();
    for (int i = 0; i < 6; ++i) {
        s.IBin[i].BinName = Ad1->cells(i + 1, 1);
        for (int j = 0; j < 18; ++j)
            s.IBin[i].Ryudo[j] = Ad1->cells(i + 1, j + 2);
    }
}

// The stored bin names are not shown: row 1 keeps the plant's present names. Values go back by
// column position, so after a change of bins in the plant they stand under whichever bin now has
// that column.
void TFormGHSimulation::CopyDataToForm()
{
    const TIGHSimData &s = GHSimulation->IGHSImData;
    ComboBox1->setCurrentText(s.ISimName.str());
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 18; ++j)
            Ad1->setCells(i + 1, j + 2, s.IBin[i].Ryudo[j].str());
}

// Refilling an editable combo box changes its edit text, so what the user had typed is kept aside
// and put back.
void TFormGHSimulation::ComboBox1DropDown()
{
    QStringList names;
    GHSimulation->MakeList(names);
    const QString text = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox1->addItems(names);
    ComboBox1->setCurrentText(text);
}

// An empty name leaves the table as it is. Otherwise the loaded values become the saved state, so
// leaving straight afterwards has nothing to offer for storing.
void TFormGHSimulation::ComboBox1Click()
{
    const QString text = ComboBox1->currentText();
    if (text.isEmpty())
        return;
    GHSimulation->IGHSimDataClear();
    GHSimulation->GetData(text);
    loadedName_ = text;
    CopyDataToForm();
    markEntriesSaved();
}

// Entry p belongs to grid column p + 1. A cell without a check box counts as not ticked, so its
// state is never asked for.
std::array<bool, 6> TFormGHSimulation::Ticked() const
{
    std::array<bool, 6> t{};
    for (int p = 0; p < 6; ++p)
        t[size_t(p)] = Ad1->hasCheckBox(p + 1, 0) && Ad1->checkBoxState(p + 1, 0);
    return t;
}

// The length limit is taken from the record's own name field, so it follows if that field is
// resized. An empty result means there is no name to use, and both callers then stop.
QString TFormGHSimulation::NameToStore()
{
    return TakeTypedName(ComboBox1, QStringLiteral("シミュレーション名"),
                         decltype(TIGHSimData::ISimName)::capacity);
}

bool TFormGHSimulation::MayStoreUnder(const QString &name) const
{
    return MayStoreOverOther(name, loadedName_, GHSimulation->HasData(name));
}

// Stores the settings and then runs them. The checks come first, so that an empty name, a refused
// run or a declined overwrite leaves the stored simulations and the site mix table as they were.
// Without a site mix test window the settings are stored but nothing is run.
void TFormGHSimulation::BitBtn3Click()
{
    const QString text = NameToStore();
    if (text.isEmpty())
        return;
    // A run with nothing to compute is refused before anything is stored or written over the site mix table.
    if (GenbaHaigoSiken) {
        // SimulationProblem judges the record, not the grid, so what was typed has to be copied
        // over first.
        CopyFromForm();
        const QString problem = GenbaHaigoSiken->SimulationProblem(GHSimulation->IGHSImData, Ticked());
        if (!problem.isEmpty()) {
            platform::Dialogs::warning(problem);
            return;
        }
    }
    if (!MayStoreUnder(text))
        return;
    // Needed here too, because the copy above is skipped when there is no site mix test window.
    CopyFromForm();
    GHSimulation->PutData(text);
    loadedName_ = text;
    markEntriesSaved();
    // Remembered in the mix, so that the form opens with this simulation the next time it is
    // shown.
    PrintMixData().IGenbaHaigo.ISimName = GHSimulation->IGHSImData.ISimName.str();
    if (GenbaHaigoSiken)
        GenbaHaigoSiken->GetSimulationData(GHSimulation->IGHSImData, Ticked());
}

// Serves the button, the menu entry and the offer on closing. The entries are marked as saved only
// after PutData, so stopping at the name or at the overwrite question leaves them counted as
// changed.
void TFormGHSimulation::BitBtn4Click()
{
    const QString text = NameToStore();
    if (text.isEmpty())
        return;
    if (!MayStoreUnder(text))
        return;
    CopyFromForm();
    GHSimulation->PutData(text);
    loadedName_ = text;
    markEntriesSaved();
}

// The typed text is turned into its key by KeyOf before the deletion. An empty key does nothing,
// and a name that is not stored brings a message. The grid is not cleared, so its values can still
// be stored again.
void TFormGHSimulation::D1Click()
{
    const QString text = TGHSimulation::KeyOf(ComboBox1->currentText());
    if (!text.isEmpty() && !GHSimulation->DelData(text))
        platform::Dialogs::information(
            QStringLiteral("シミュレーション「%1」は登録されていないため、削除しませんでした。").arg(text));
}
