/*
 * Runs the entry page for the asphalt contents of the test series. The widgets are the working
 * copy: Sheet reads the grid and the three boxes into a TSinAsRyoSheet, TSinAsRyo does the
 * arithmetic on it, and keisan writes the result back into the grid. FormShowData fills the
 * widgets from the mix record before its keisan, since keisan sees nothing but what the widgets
 * hold. The record is written in CopyFromForm, which SaveStep reaches after a last check.
 */
#include "calc/mix/TFormSinAsRyo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "calc/NamedControls.h"
#include "calc/StepGrid.h"
#include "core/EntryKinds.h"
#include "core/SystemInfo.h"
#include "platform/CommandGuard.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "record/MixMaterialChecks.h"
#include "record/TIPData.h"

namespace {

constexpr int kSinAsRyoCols = TSinAsRyoSheet::kCols;
using platform::kMoneyGreen;

} // namespace

TFormSinAsRyo::TFormSinAsRyo(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormSinAsRyo"), QStringLiteral("新アスファルト量の計算"))
{
    Label4 = Named<QLabel>("Label4", QStringLiteral("マーシャル試験のため数種のアスファルト量を設定します。"), this);
    body()->addWidget(Label4);

    auto *boxes = new QGridLayout;
    Label1 = Named<QLabel>("Label1", QStringLiteral("改質剤混入率(固形分)"), this);
    Label2 = Named<QLabel>("Label2", QStringLiteral("アスファルト量の"), this);
    Edit1 = Named<QLineEdit>("Edit1", this);
    Label3 = Named<QLabel>("Label3", QStringLiteral("%"), this);
    Label6 = Named<QLabel>("Label6", QStringLiteral("アスファルト量の"), this);
    Edit2 = Named<QLineEdit>("Edit2", this);
    Label7 = Named<QLabel>("Label7", QStringLiteral("%"), this);
    Label5 = Named<QLabel>("Label5", QStringLiteral("添加材料　Asに対して"), this);
    Edit3 = Named<QLineEdit>("Edit3", this);
    Label8 = Named<QLabel>("Label8", QStringLiteral("%"), this);
    for (QLineEdit *e : {Edit1, Edit2, Edit3})
        e->setFixedWidth(70);
    platform::SetNumberField(Edit1, QStringLiteral("改質剤混入率(固形分)"), KindRule(EntryKind::Percent));
    platform::SetNumberField(Edit2, QStringLiteral("改質剤混入率(固形分)（2）"), KindRule(EntryKind::Percent));
    platform::SetNumberField(Edit3, QStringLiteral("添加材料　Asに対して"), KindRule(EntryKind::Percent));
    boxes->addWidget(Label1, 0, 0);
    boxes->addWidget(Label2, 0, 1);
    boxes->addWidget(Edit1, 0, 2);
    boxes->addWidget(Label3, 0, 3);
    boxes->addWidget(Label6, 1, 1);
    boxes->addWidget(Edit2, 1, 2);
    boxes->addWidget(Label7, 1, 3);
    boxes->addWidget(Label5, 2, 1);
    boxes->addWidget(Edit3, 2, 2);
    boxes->addWidget(Label8, 2, 3);
    boxes->setColumnStretch(4, 1);
    body()->addLayout(boxes);

    Ad1 = Named<platform::Grid>("Ad1", this);
    Ad1->setColCount(kSinAsRyoCols);
    Ad1->setRowCount(TSinAsRyoSheet::kRows);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setEditing(true);
    Ad1->setColWidths(0, 150);
    for (int c = 1; c < kSinAsRyoCols; ++c)
        Ad1->setColWidths(c, c < 9 ? 80 : 79);
    Ad1->setDefaultRowHeight(20);
    for (int c = 0; c < kSinAsRyoCols; ++c)
        Ad1->setColAlignment(c, Qt::AlignCenter);
    UseStepGrid(Ad1);
    // The asphalt contents and every amount derived from them are numbers, named by their row and content slot; none
    // is less than zero but the new asphalt, what the old asphalt of the recycled aggregate leaves to add.
    Ad1->setNumberCells([](int, int) { return true; },
                        [this](int col, int row) {
                            // Uses the row title in column 0 as it stands when the name is asked
                            // for, so it follows SetTitle. simplified() turns runs of blanks in a
                            // title into single spaces, and the column number tells the content
                            // slots apart.
                            return QStringLiteral("%1（%2）").arg(Ad1->cells(0, row).simplified()).arg(col);
                        },
                        [](int, int row) {
                            return row == TSinAsRyo::RowSinAs ? KindRule(EntryKind::Decimal)
                                                              : KindRule(EntryKind::Decimal, platform::kNonNegative);
                        });
    // Every content column and row shows without scrolling (the asphalt row and ΣK included).
    Ad1->setShowAllCells(true);
    body()->addWidget(Ad1, 1);

    using platform::OnCommand;
    // keisan writes no text into these boxes, so recomputing at each keystroke leaves the cursor
    // and a half-typed number alone. editingFinished adds a pass when the box is left or Enter is
    // pressed.
    for (QLineEdit *e : {Edit1, Edit2, Edit3}) {
        OnCommand(e, &QLineEdit::textEdited, this, [this] { keisan(); });
        OnCommand(e, &QLineEdit::editingFinished, this, [this] { keisan(); });
    }
    OnCommand(Ad1, &platform::Grid::editingDone, this, [this] { keisan(); });
    OnCommand(Ad1, &platform::Grid::keyDown, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            enterKey();
    });
}

// Showing the page reloads it from the record, so entries that SaveStep has not stored are
// replaced. The load runs through RunCommand, as the button and edit handlers run through
// OnCommand.
void TFormSinAsRyo::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] { FormShowData(); });
}

// Does the same load as a showing, but without RunCommand around it, so an exception from the load
// goes on to the caller.
bool TFormSinAsRyo::ShowUnseen()
{
    FormShowData();
    return true;
}

// The order matters: clear, titles, stored sheet, then the boxes and rows that depend on the
// materials, and the computation last. Clearing after CopyToForm would lose the stored entries,
// and computing earlier would use ratios that are about to be removed.
void TFormSinAsRyo::FormShowData()
{
    const TIPData &d = mixData();
    DispZoomF = GetDpiRate();
    setWindowTitle(QStringLiteral("新アス量の計算：") + d.KongoubutuName.str() + QStringLiteral(".G07"));
    FormClear();
    SetTitle();
    CopyToForm(TSinAsRyo::FromRecord(d));

    const bool mod1 = !d.KaisituKikaku[0].kaisituName.isEmpty();
    const bool mod2 = !d.KaisituKikaku[1].kaisituName.isEmpty();
    // The stored sheet may still carry a ratio for a modifier that no longer has a name. It is
    // removed here so that keisan does not read it back from the box.
    if (!mod1)
        Edit1->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Label1, Label2, Label3})
        w->setEnabled(mod1);
    if (!mod2)
        Edit2->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{Edit2, Label6, Label7})
        w->setEnabled(mod2);
    // One named additive with Kubun 0 is enough to open the third box. With names in slots 0 and 2
    // and Kubun 1 and 0, slot 0 leaves the flag false and slot 2 sets it.
    bool onAsphalt = false;
    for (int j = 0; j < 3; ++j)
        onAsphalt |= !d.TenkaZairyouKikaku[j].ZairyoName.isEmpty() && d.TenkaZairyouKikakuData[j].Kubun == 0;
    for (QWidget *w : std::initializer_list<QWidget *>{Edit3, Label5, Label8})
        w->setEnabled(onAsphalt);

    // The cast drops the fraction: at a rate of 1.25 the height is 27.5, so 27.
    const int h = int(DispZoomF * 22);
    // A row is hidden by giving it height 0. The recycled case first gives every row below the
    // titles the full height, so the loops further down, which hide the rows of unnamed materials,
    // have to come after it.
    if (RCheck(d)) {
        for (int r = 1; r < TSinAsRyoSheet::kRows; ++r)
            Ad1->setRowHeights(r, h);
    } else {
        // Without recycled aggregate there is no old asphalt to deduct, so its rows and the new
        // asphalt row are hidden, and the two content rows get a fixed 20 that the zoom does not
        // change.
        for (int r : {TSinAsRyo::RowKyuAs, TSinAsRyo::RowSaiten, TSinAsRyo::RowSinAs})
            Ad1->setRowHeights(r, 0);
        Ad1->setRowHeights(TSinAsRyo::RowAsUti, 20);
        Ad1->setRowHeights(TSinAsRyo::RowAsSoto, 20);
    }
    for (int j = 0; j < 3; ++j)
        Ad1->setRowHeights(TSinAsRyo::RowTenka1 + j, d.TenkaZairyouKikaku[j].ZairyoName.isEmpty() ? 0 : h);
    for (int r : {TSinAsRyo::RowKai1Soto, TSinAsRyo::RowKai1Uti})
        Ad1->setRowHeights(r, mod1 ? h : 0);
    for (int r : {TSinAsRyo::RowKai2Soto, TSinAsRyo::RowKai2Uti})
        Ad1->setRowHeights(r, mod2 ? h : 0);
    // Besides the derived cells, this rebuilds the merged additive cells and decides whether the
    // next step is open, so a freshly loaded page is in the same state as one just edited.
    keisan();
    // The rows shown and their titles size the table: the window shows it whole.
    ShowWholePage();
}

void TFormSinAsRyo::FormClear()
{
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    // Merges come from the additives and the number of contents of the sheet shown before, so they
    // are undone before another sheet goes in.
    Ad1->splitAllCells();
    Ad1->clearNormalCells();
}

void TFormSinAsRyo::SetTitle()
{
    const TIPData &d = mixData();
    const auto titles = TSinAsRyo::Titles(d);
    for (int r = 0; r < TSinAsRyoSheet::kRows; ++r)
        Ad1->setCells(0, r, titles[size_t(r)]);
    // A row named after a material ("改質剤量 SBS改質材P (外割)") shows its name and its 外割 or 内割 whole.
    Ad1->widenColsToTitles();
    const QString of = RCheck(d) ? QStringLiteral("再生アス量の") : QStringLiteral("アスファルト量の");
    Label2->setText(of);
    Label6->setText(of);
    // FormShowData gives both rows height 0 when RCheck fails, so the colour is seen in recycled
    // mixes.
    for (int c = 1; c < kSinAsRyoCols; ++c) {
        Ad1->setColors(c, TSinAsRyo::RowKyuAs, kMoneyGreen);
        Ad1->setColors(c, TSinAsRyo::RowSaiten, kMoneyGreen);
    }
}

TSinAsRyoSheet TFormSinAsRyo::Sheet() const
{
    TSinAsRyoSheet s;
    // Reading starts at row and column 0, so the titles travel along in the sheet. The loops that
    // write back start at 1 and leave the titles in the grid untouched.
    for (int c = 0; c < kSinAsRyoCols; ++c)
        for (int r = 0; r < TSinAsRyoSheet::kRows; ++r)
            s.at(c, r) = Ad1->cells(c, r);
    s.k1 = Edit1->text();
    s.k2 = Edit2->text();
    s.k3 = Edit3->text();
    return s;
}

void TFormSinAsRyo::CopyToForm(const TSinAsRyoSheet &s)
{
    for (int c = 1; c < kSinAsRyoCols; ++c)
        for (int r = 1; r < TSinAsRyoSheet::kRows; ++r)
            Ad1->setCells(c, r, s.at(c, r));
    // Setting a box from here fires no recalculation: only typing does.
    Edit1->setText(s.k1);
    Edit2->setText(s.k2);
    Edit3->setText(s.k3);
}

// Works on a copy of the widgets and puts every cell back, the typed contents included, so
// whatever Keisan does to the entry row also shows. The computed sheet is not kept: SaveStep
// computes it again.
void TFormSinAsRyo::keisan()
{
    TSinAsRyoSheet s = Sheet();
    TSinAsRyo::Keisan(mixData(), s);
    for (int c = 1; c < kSinAsRyoCols; ++c)
        for (int r = 1; r < TSinAsRyoSheet::kRows; ++r)
            Ad1->setCells(c, r, s.at(c, r));
    // Has to follow each computation, because typing or deleting a content changes how many
    // columns an additive row spans.
    TenkazairyouCell();
    // A figure no mix can have is not shown; the reason stands beside "次へ＞", which waits for the entry to change.
    SetNextAllowed(s.impossible.isEmpty(), s.impossible);
}

// Splits everything first, so that a span from a longer series does not outlive it. With four used
// columns and Kubun 1 for the second additive, the row RowTenka1 + 1 is joined from column 1 over
// 4 columns. With one content or none there is nothing to join.
void TFormSinAsRyo::TenkazairyouCell()
{
    const TIPData &d = mixData();
    Ad1->splitAllCells();
    const int n = TSinAsRyo::UsedColumns(Sheet());
    if (n <= 1)
        return;
    for (int j = 0; j < 3; ++j)
        if (!d.TenkaZairyouKikaku[j].ZairyoName.isEmpty() && d.TenkaZairyouKikakuData[j].Kubun == 1)
            Ad1->mergeCells(1, TSinAsRyo::RowTenka1 + j, n, 1);
}

void TFormSinAsRyo::enterKey()
{
    // Enter fills further contents just from the first cell of the content row; from any other
    // cell it recomputes. FillContents works on the copy, and columns 2 to 5 of that one row are
    // taken from it, so later contents and the other rows stay as typed.
    if (Ad1->col() == 1 && Ad1->row() == TSinAsRyo::RowAsUti) {
        TSinAsRyoSheet s = Sheet();
        if (TSinAsRyo::FillContents(s))
            for (int c = 2; c <= 5; ++c)
                Ad1->setCells(c, TSinAsRyo::RowAsUti, s.at(c, TSinAsRyo::RowAsUti));
    }
    keisan();
}

// Stores the widgets as they stand, without a check of its own; SaveStep makes the check first.
void TFormSinAsRyo::CopyFromForm()
{
    TSinAsRyo::ToRecord(Sheet(), mixData());
}

bool TFormSinAsRyo::SaveStep()
{
    // The entries are stored only when every figure they give can be (also when kept on closing).
    TSinAsRyoSheet s = Sheet();
    // Computes from the current widgets instead of relying on the last keisan. The throw comes
    // before CopyFromForm, so a refused sheet leaves the stored entries as they were.
    TSinAsRyo::Keisan(mixData(), s);
    if (!s.impossible.isEmpty())
        throw platform::CommandError(s.impossible);
    CopyFromForm();
    return true;
}
