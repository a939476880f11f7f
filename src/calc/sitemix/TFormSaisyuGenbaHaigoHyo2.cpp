/*
 * Shows the final site-mix table and recalculates it as its decimals change. The record's block 0
 * is the source and block 1 the final table: showing the window copies 0 over 1 and fills the grid
 * Ad1, which then serves as the working copy. Each calculation reads the rows and the weighing
 * order back from the grids, runs on them and shows the result again. Block 1, the weighing order
 * and the two decimal settings are stored when the step is left with OK; any other way out puts
 * back the block and the check box state saved at showing.
 */
#include "calc/sitemix/TFormSaisyuGenbaHaigoHyo2.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include <cstring>

#include "calc/sitemix/HaigoHyoGrid.h"
#include "calc/sitemix/TfGenbaKetaSet.h"
#include "core/SettingsStore.h"
#include "core/SystemInfo.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
#include "record/TPrintHaigoritu.h"

using sitemix::kHaigoHyoFirstRow;
using sitemix::TFinalDigits;

TFormSaisyuGenbaHaigoHyo2::TFormSaisyuGenbaHaigoHyo2(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormSaisyuGenbaHaigoHyo2"), QStringLiteral("最終現場配合表"))
{
    using platform::NewControl;
    BackButton->setObjectName(QStringLiteral("BitBtn1"));
    NextButton->setObjectName(QStringLiteral("BitBtn2"));
    CloseButton->setObjectName(QStringLiteral("BitBtn3"));
    setClientSize(820, 720);

    Label1 = NewControl<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("現場配合表"));
    Label3 = NewControl<QLabel>(this, QStringLiteral("Label3"),
                                QStringLiteral("配合率を修正した場合、必ず「初期値」ボタンを押して最終現場配合を初期化してください。"));
    StaticText1 = NewControl<QLabel>(this, QStringLiteral("StaticText1"), QStringLiteral("ビン有効少数桁"));
    StaticText2 = NewControl<QLabel>(this, QStringLiteral("StaticText2"), QStringLiteral("④"));
    StaticText3 = NewControl<QLabel>(this, QStringLiteral("StaticText3"), QStringLiteral("⑤"));
    // Stored decimals outside 0 to 3 are clamped by the spin box: a setting of 5 shows as 3, and
    // leaving with OK then writes 3. The start value 2 is set before any signal is connected, so
    // it starts no calculation.
    const auto spin = [this](const QString &name) {
        auto *s = platform::NewControl<QSpinBox>(this, name);
        s->setRange(0, 3);
        s->setValue(2);
        return s;
    };
    Edit1 = spin(QStringLiteral("Edit1"));
    Edit2 = spin(QStringLiteral("Edit2"));
    CheckBox1 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"), QStringLiteral("ビン有効少数桁を全ての材料に適用する"));
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("各桁設定"));
    BitBtn4 = NewControl<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("初期値"));

    auto *top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{StaticText1, StaticText2, Edit1, StaticText3, Edit2, CheckBox1,
                                                       Button1, BitBtn4})
        top->addWidget(w);
    body()->addLayout(top);
    body()->addWidget(Label3);

    // The grids have to exist before the clipboard menu and the connections below, which use Ad1
    // and Ad2.
    sitemix::NewHaigoHyoGrids(this, body(), false, Ad1, Ad2);

    PopupMenu1 = platform::AddGridClipboardMenu(
        Ad1, {QStringLiteral("PopupMenu1"), QStringLiteral("C1"), QStringLiteral("X1"), QStringLiteral("V1"),
              QStringLiteral("D1")});

    using platform::OnCommand;
    OnCommand(Edit1, &QSpinBox::valueChanged, this, [this] { Edit1Change(); });
    OnCommand(Edit2, &QSpinBox::valueChanged, this, [this] { Edit2Change(); });
    // The tick goes into the record at once, so StepLeaving has to undo it on a cancel. Because
    // clicked is used, the setChecked in FinalTableToGrid does not come back here.
    OnCommand(CheckBox1, &QCheckBox::clicked, this,
              [this] { PrintMixData().ISaisyuGenbaHaigoCheck = CheckBox1->isChecked(); });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // Only the column is tested, not the row: Enter anywhere in columns 2 to 4 starts the
    // calculation for that column.
    OnCommand(Ad1, &platform::Grid::keyDown, this, [this](int key) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Ad1->col() >= 2 && Ad1->col() <= 4)
            TotalEntered(Ad1->col());
    });
    OnCommand(Ad2, &platform::Grid::gridEnter, this, [this] { SetImeOff(this); });
    OnCommand(Ad2, &platform::Grid::editingDone, this,
              [this] { Order = sitemix::ReadWeighingOrderColumn(Ad2); });
}

void TFormSaisyuGenbaHaigoHyo2::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] {
        FormShow();
        // The table has a row for each material of the mix only now.
        ShowWholePage();
    });
}

// The weighing order needs no restoring on a cancel, since edits to it stay in Order and Ad2 until
// GridToFinalTable copies them to the record.
bool TFormSaisyuGenbaHaigoHyo2::StepLeaving(int result)
{
    TIPData &d = PrintMixData();
    if (result != platform::mrOk) {
        d.IGenbaHaigoHyo[1] = before_;
        d.ISaisyuGenbaHaigoCheck = beforeCheck_;
        return true;
    }
    GridToFinalTable();
    WriteSettingString(TFinalDigits::KeiryoSettingName(d), QString::number(Edit1->value()));
    WriteSettingString(TFinalDigits::KirokuSettingName(d), QString::number(Edit2->value()));
    return true;
}

// Does the same loading as a real showing but skips ShowWholePage, which concerns only the visible
// page.
bool TFormSaisyuGenbaHaigoHyo2::ShowUnseen()
{
    FormShow();
    return true;
}

void TFormSaisyuGenbaHaigoHyo2::FormShow()
{
    TIPData &d = PrintMixData();
    // Both copies must be taken before block 1 is overwritten below; otherwise a cancel would
    // restore the fresh copy instead of the earlier table.
    before_ = d.IGenbaHaigoHyo[1];
    beforeCheck_ = d.ISaisyuGenbaHaigoCheck;
    MakeAd();
    d.IGenbaHaigoHyo[1] = d.IGenbaHaigoHyo[0];
    std::memcpy(Order.data(), &d.IKeiryoJun.IJunban, sizeof d.IKeiryoJun.IJunban); // a packed int array
    FinalTableToGrid();
    // The boxes' signals are live here: a stored number that differs from the one shown runs
    // Edit1Change or Edit2Change at once. The grids and Order must therefore be filled already,
    // and the calculation with decimals per kind comes last so that its result is the one left
    // standing.
    ReadBoxDecimals();
    if (TFinalDigits::PerKindInForce())
        KakuKetaSaikeisan2();
}

void TFormSaisyuGenbaHaigoHyo2::MakeAd() { LoadMaterialNames(); }

void TFormSaisyuGenbaHaigoHyo2::LoadMaterialNames()
{
    std::vector<QString> names;
    for (const sitemix::THaigoHyoLine &line : sitemix::BlockLines(PrintMixData().IGenbaHaigoHyo[0]))
        names.push_back(line.Name);
    // Read out before the titles and the order column are made anew. The rows go back only if
    // their number is unchanged: 7 rows before and 7 names now keep their values, 7 and 8 do not.
    const std::vector<sitemix::THaigoHyoLine> keep = sitemix::HaigoHyoRows(Ad1);
    const sitemix::THaigoHyoLine total = sitemix::HaigoHyoTotal(Ad1);
    const bool same = keep.size() == names.size();
    sitemix::MakeHaigoHyoTitles(Ad1, int(names.size()), QString());
    sitemix::MakeWeighingOrderColumn(Ad2, int(names.size()), Ad1);
    for (size_t i = 0; i < names.size(); ++i)
        Ad1->setCells(0, kHaigoHyoFirstRow + int(i), names[i]);
    // The values stay where their material stays.
    if (same)
        sitemix::ShowHaigoHyoRows(Ad1, keep, total);
    sitemix::ColourWeighingOrder(Ad2, PrintMixData(), names);
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < Ad1->rowCount(); ++r)
            Ad1->setReadOnly(c, r, true);
}

// Row 0 of Ad2 is the title, so row r shows Order[r - 1], and a 0 shows as an empty cell. If Order
// holds no order yet, a default is made from the names in column 0 of Ad1, so LoadMaterialNames
// has to run first.
void TFormSaisyuGenbaHaigoHyo2::ShowWeighingOrder()
{
    const int n = Ad2->rowCount() - 1;
    if (!sitemix::HasWeighingOrder(Order)) {
        std::vector<QString> names;
        for (int i = 0; i < n; ++i)
            names.push_back(Ad1->cells(0, kHaigoHyoFirstRow + i));
        Order = sitemix::DefaultWeighingOrder(PrintMixData(), names, true);
    }
    for (int r = 1; r <= n && r <= 19; ++r) {
        const int v = Order[size_t(r - 1)];
        Ad2->setCells(0, r, v == 0 ? QString() : QString::number(v));
    }
}

void TFormSaisyuGenbaHaigoHyo2::FinalTableToGrid()
{
    const TIPData &d = PrintMixData();
    sitemix::THaigoHyoLine total;
    const std::vector<sitemix::THaigoHyoLine> lines = sitemix::BlockLines(d.IGenbaHaigoHyo[1], &total);
    sitemix::ShowHaigoHyoRows(Ad1, lines, total);
    CheckBox1->setChecked(d.ISaisyuGenbaHaigoCheck);
    ShowWeighingOrder();
}

// The only place where the grids go back into the record. Order is read from Ad2 again, so the
// numbers stored are those shown at that moment.
void TFormSaisyuGenbaHaigoHyo2::GridToFinalTable()
{
    TIPData &d = PrintMixData();
    sitemix::StoreLines(d.IGenbaHaigoHyo[1], sitemix::HaigoHyoRows(Ad1), sitemix::HaigoHyoTotal(Ad1));
    d.ISaisyuGenbaHaigoCheck = CheckBox1->isChecked();
    Order = sitemix::ReadWeighingOrderColumn(Ad2);
    // The byte count comes from the record's array, so Order must be at least that large, here as
    // the source and elsewhere as the target.
    std::memcpy(&d.IKeiryoJun.IJunban, Order.data(), sizeof d.IKeiryoJun.IJunban); // a packed int array
}

void TFormSaisyuGenbaHaigoHyo2::ReadBoxDecimals()
{
    const TIPData &d = PrintMixData();
    const auto read = [](const QString &name) {
        // An empty setting is written as 2 straight away, so merely showing the window creates it,
        // even if the step is then cancelled.
        if (ReadSettingString(name).isEmpty())
            WriteSettingString(name, QStringLiteral("2"));
        int v = 0;
        if (!platform::ReadWholeNumber(ReadSettingString(name), v))
            throw platform::CommandError(QStringLiteral("設定 %1 の桁数「%2」は整数ではありません。")
                                             .arg(name, ReadSettingString(name)));
        return v;
    };
    // Both settings are read before either box is touched: if one is not a whole number, the error
    // leaves both boxes as they were.
    const int keiryo = read(TFinalDigits::KeiryoSettingName(d));
    const int kiroku = read(TFinalDigits::KirokuSettingName(d));
    Edit1->setValue(keiryo);
    Edit2->setValue(kiroku);
}

// PerKind is filled only on request; otherwise it keeps its default and the two boxes supply the
// decimals.
sitemix::TFinalDigits TFormSaisyuGenbaHaigoHyo2::digits(bool perKind) const
{
    TFinalDigits g;
    g.Keiryo = Edit1->value();
    g.Kiroku = Edit2->value();
    g.AllMaterials = CheckBox1->isChecked();
    if (perKind)
        g.PerKind = TFinalDigits::ReadPerKind(PrintMixData());
    return g;
}

// The one path for all calculations. The grids are read into local rows, fn works on the table
// built over them, and the rows are shown again; the final block is not stored here. Being a
// template defined in this file, it has to stand above its callers.
template <class Fn> void TFormSaisyuGenbaHaigoHyo2::compute(bool perKind, Fn fn)
{
    std::vector<sitemix::THaigoHyoLine> rows = sitemix::HaigoHyoRows(Ad1);
    sitemix::THaigoHyoLine total = sitemix::HaigoHyoTotal(Ad1);
    Order = sitemix::ReadWeighingOrderColumn(Ad2);
    sitemix::TSaisyuGenbaHaigoHyo table(PrintMixData(), Order, rows, total, digits(perKind));
    fn(table);
    sitemix::ShowHaigoHyoRows(Ad1, rows, total);
}

void TFormSaisyuGenbaHaigoHyo2::recordedMasses(bool perKind)
{
    compute(perKind, [perKind](sitemix::TSaisyuGenbaHaigoHyo &t) { t.RecordedMasses(perKind); });
}

void TFormSaisyuGenbaHaigoHyo2::Edit1Change()
{
    // Saved first because LoadMaterialNames remakes the order column; ShowWeighingOrder then
    // writes it back, and compute reads it from there. Without this line, numbers typed into Ad2
    // could be lost.
    Order = sitemix::ReadWeighingOrderColumn(Ad2);
    LoadMaterialNames();
    ShowWeighingOrder();
    compute(false, [](sitemix::TSaisyuGenbaHaigoHyo &t) { t.WeighingMasses(); });
}

void TFormSaisyuGenbaHaigoHyo2::Edit2Change() { recordedMasses(false); }

void TFormSaisyuGenbaHaigoHyo2::KakuKetaSaikeisan2() { recordedMasses(true); }

void TFormSaisyuGenbaHaigoHyo2::TotalEntered(int col)
{
    // Unlike the two box handlers, which pass false, this one follows the per-kind setting in
    // force at the moment of the key press.
    const bool perKind = TFinalDigits::PerKindInForce();
    compute(perKind, [col, perKind](sitemix::TSaisyuGenbaHaigoHyo &t) { t.TotalEntered(col, perKind); });
}

void TFormSaisyuGenbaHaigoHyo2::Button1Click()
{
    // A window set from outside comes first, then the program's existing one; failing both, one is
    // made as a child of this form, deleted with it and kept in KetaSet for the next click.
    TfGenbaKetaSet *set = KetaSet ? KetaSet : TfGenbaKetaSet::Instance();
    if (!set) {
        set = new TfGenbaKetaSet(this);
        KetaSet = set;
    }
    if (set->showModal() == platform::mrOk && TFinalDigits::PerKindInForce())
        KakuKetaSaikeisan2();
}

void TFormSaisyuGenbaHaigoHyo2::BitBtn4Click()
{
    // The table made afresh from the site mix table, the decimals as stored: what was typed or changed since the
    // window showed it goes only when the user says so.
    if (!mayReplaceTyped({{Ad1, QStringLiteral("最終現場配合表")},
                          {Ad2, QStringLiteral("計量順")},
                          {Edit1, StaticText1->text() + StaticText2->text()},
                          {Edit2, StaticText1->text() + StaticText3->text()}},
                         QStringLiteral("現場配合表から作り直した初期値")))
        return;
    TIPData &d = PrintMixData();
    d.IGenbaHaigoHyo[1] = d.IGenbaHaigoHyo[0];
    // The record's order changes only on leaving with OK, so this drops order numbers typed since
    // the window was shown. The check box is different: its clicks are already in the record, so
    // it keeps its present state.
    std::memcpy(Order.data(), &d.IKeiryoJun.IJunban, sizeof d.IKeiryoJun.IJunban); // a packed int array
    LoadMaterialNames();
    FinalTableToGrid();
    // Blocked so that setting the boxes does not start calculations halfway. The explicit calls
    // below also run when the stored decimals equal those shown, a case in which valueChanged
    // would not fire.
    const QSignalBlocker b1(Edit1), b2(Edit2);
    ReadBoxDecimals();
    if (TFinalDigits::PerKindInForce()) {
        KakuKetaSaikeisan2();
    } else {
        Edit1Change();
        Edit2Change();
    }
}
