/*
 * Shows the theoretical maximum density table and keeps the record in step with its inputs. An
 * edit goes into the record first, through storeLead or a check box handler; RecomputeAll then
 * builds the grid anew from the record, running one TRironMaxCalc over the asphalt contents while
 * DataToForm copies out each result. FillFromRecord has to come before the first useful
 * recalculation, because it sets the adopted blend that the calculation takes. The first refusal
 * found is kept in impossible_, which disables "次へ＞" and makes SaveStep throw.
 */
#include "calc/mix/TfNewRironMax2.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "calc/StepGrid.h"
#include "calc/mix/TfGanryouPerSetForm.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SystemInfo.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "record/MixMaterialChecks.h"
#include "record/TPrintHaigoritu.h"

namespace {

constexpr int kNewRironMax2FirstRow = 2;
// Material rows run from 2 to 13, below the two title rows, so the grid has room for twelve
// materials.
constexpr int kLastRow = 13;
constexpr int kSigmaKRow = 14;
// The density cells span this row and the next one, 15 and 16, which is why the grid has 17 rows.
constexpr int kDensityRow = 15;
// Pair p takes columns 4 + 2p and 5 + 2p: pair 0 is columns 4 and 5, pair 8 is columns 20 and 21,
// the last of the 22.
constexpr int kFirstPairCol = 4;
// The length of the record's lists as the loops below use it. Names map slot p to row p + 2, ticks
// and the two ratio columns map it to row p + 3, so one index means different grid rows in the two
// groups.
constexpr int kStoredSlots = 10;

// One title per pair, indexed by p in SetTitle: raising kPairs needs an entry more here as well.
const QString kFullWidthDigits[] = {QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"),
                                     QStringLiteral("４"), QStringLiteral("５"), QStringLiteral("６"),
                                     QStringLiteral("７"), QStringLiteral("８"), QStringLiteral("９")};

} // namespace

TfNewRironMax2::TfNewRironMax2(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("fNewRironMax2"), QStringLiteral("理論最大密度の計算"))
{
    auto *top = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("F/A"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(70);
    platform::SetNumberField(Edit1, QStringLiteral("F/A"), KindRule(EntryKind::Decimal, platform::kNonNegative));
    Label2 = new QLabel(QStringLiteral("＊F/Aを使用しない場合は入力しない"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Button4 = new QPushButton(QStringLiteral("F/A無し"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    auto *notice = new QLabel(this);
    notice->setObjectName(QStringLiteral("Label3"));
    notice->setText(QStringLiteral("<span style=\"color:red;font-weight:bold\">F/A + 回収ダスト</span>"
                                   "の場合は回収ダストに固定のチェックを付けてください(セル左側)"));
    top->addWidget(Label1);
    top->addWidget(Edit1);
    top->addWidget(Button4);
    top->addWidget(Label2);
    top->addSpacing(20);
    top->addWidget(notice);
    top->addStretch();
    body()->addLayout(top);

    auto *options = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("顔料切り捨て"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("顔料設定"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Button1 = new QPushButton(QStringLiteral("再計算"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("計算例"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("再計算2"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setVisible(false);
    options->addWidget(CheckBox1);
    options->addWidget(CheckBox2);
    options->addWidget(Button1);
    options->addWidget(Button2);
    options->addStretch();
    body()->addLayout(options);

    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(kCols);
    Ad1->setRowCount(kRows);
    Ad1->setFixedCols(0);
    Ad1->setFixedRows(0);
    Ad1->setEditing(true);
    // Every cell is a title or computed (the table is computed again at the end of each edit): what the user
    // enters is the F/A box and the check boxes, never a cell's text.
    Ad1->setEntryCells([](int, int) { return false; });
    UseStepGrid(Ad1);
    SetTitle();
    body()->addWidget(Ad1);

    auto *footnote = new QLabel(QStringLiteral("＊ただし　K=配合率(%)／密度"), this);
    footnote->setObjectName(QStringLiteral("Label5"));
    body()->addWidget(footnote);

    // Connected last, so that filling the controls above starts no recalculation while the form is
    // still being built.
    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::OnCommand(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    platform::OnCommand(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    // The check boxes use clicked, which setChecked does not emit; FillFromRecord can therefore
    // set them from the record without running these handlers and opening the set-value dialog.
    platform::OnCommand(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    platform::OnCommand(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    platform::OnCommand(Ad1, &platform::Grid::checkBoxClick, this, [this] { Button1Click(); });
    platform::OnCommand(Ad1, &platform::Grid::editingDone, this, [this] { storeAndRecompute(FaRule::PositiveNumber); });
}

void TfNewRironMax2::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] {
        FillFromRecord();
        ShowWholePage();
    });
}

void TfNewRironMax2::FillFromRecord()
{
    const TIPData &d = mixData();
    setWindowTitle(StepCaption(QStringLiteral("理論最大密度の計算："), d.KongoubutuName, 148, QStringLiteral(".G09")));
    CheckBox1->setChecked(d.GanryoAtaiCut);
    CheckBox2->setChecked(d.GanryoFASet);
    // One named pigment is enough to enable the cut-off box. Disabling it does not change its
    // tick, and SaveStep writes that tick back as it stands.
    bool pigment = false;
    for (const auto &k : d.GanryoKikaku)
        pigment = pigment || !k.GanryoName.isEmpty();
    CheckBox1->setEnabled(pigment);
    Button2->setVisible(false);
    // F/A can be typed only when the mix names at least one of its two stone dusts. Disabling only
    // stops the typing: setFaBox still shows the record's value in the box.
    const bool dust = !d.IsikoKikaku[0].ISikoName.isEmpty() || !d.IsikoKikaku[1].ISikoName.isEmpty();
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2), static_cast<QWidget *>(Edit1)})
        w->setEnabled(dust);
    // The new aggregates come from the adopted blend of this showing.
    adopted_ = HijyuHosei();
    RecomputeAll();
}

// Does the same fill as showEvent for a step that is not displayed. The answer is true even when
// the table is refused; the reason then waits in impossible_, where SaveStep finds it.
bool TfNewRironMax2::ShowUnseen()
{
    FillFromRecord();
    return true;
}

void TfNewRironMax2::SetTitle()
{
    const double z = GetDpiRate();
    // RecomputeAll calls this every time, so the merges of the previous table are undone before
    // the cells are cleared and merged again.
    Ad1->splitAllCells();
    Ad1->clearAll();
    Ad1->setColCount(kCols);
    Ad1->setRowCount(kRows);
    for (int c = 0; c < kCols; ++c)
        Ad1->setColAlignment(c, Qt::AlignCenter);
    Ad1->setColWidths(0, int(30 * z));
    Ad1->setColWidths(1, int(110 * z));
    Ad1->setColWidths(2, int(70 * z));
    Ad1->setColWidths(3, int(70 * z));
    for (int p = 0; p < kPairs; ++p) {
        Ad1->setColWidths(kFirstPairCol + 2 * p, int(40 * z));
        Ad1->setColWidths(kFirstPairCol + 2 * p + 1, int(60 * z));
    }
    Ad1->setCells(1, kSigmaKRow, QStringLiteral("ΣＫ"));
    Ad1->setCells(1, kDensityRow, QStringLiteral("理論最大密度\n（１００／ΣＫ）"));
    // The arguments are column, row, columns spanned and rows spanned: here column 1, rows 15 and
    // 16.
    Ad1->mergeCells(1, kDensityRow, 1, 2);
    Ad1->setCells(2, 0, QStringLiteral("骨材配合率"));
    Ad1->setCells(3, 0, QStringLiteral("骨材配合率"));
    Ad1->setCells(2, 1, QStringLiteral("（石粉含む）"));
    Ad1->setCells(3, 1, QStringLiteral("（石粉除く）"));
    Ad1->setCells(2, kNewRironMax2FirstRow, QStringLiteral("-"));
    Ad1->setCells(3, kNewRironMax2FirstRow, QStringLiteral("-"));
    Ad1->mergeCells(2, kDensityRow, 2, 2);
    // For p = 3 the pair starts at column 10: the title "４" spans columns 10 and 11, the
    // percentage goes below it in column 10 and K in column 11. ΣK and the density span both
    // columns, so their value belongs in the left one.
    for (int p = 0; p < kPairs; ++p) {
        const int c = kFirstPairCol + 2 * p;
        Ad1->setCells(c, 0, kFullWidthDigits[p]);
        Ad1->mergeCells(c, 0, 2, 1);
        Ad1->setCells(c, 1, QStringLiteral("（％）"));
        Ad1->setCells(c + 1, 1, QStringLiteral("（Ｋ）"));
        Ad1->mergeCells(c, kSigmaKRow, 2, 1);
        Ad1->mergeCells(c, kDensityRow, 2, 2);
    }
    // The boxes start unticked each time, and DataToForm sets them from the calculation. A tick
    // the user has just made must be in the record before this runs, or it is lost.
    for (int r = kNewRironMax2FirstRow; r <= kLastRow; ++r)
        Ad1->addCheckBox(0, r, false);
    FitGridToCells(Ad1);
}

void TfNewRironMax2::setFaBox(const QString &text)
{
    // Filling the box from the program never runs its change handler: no recalculation inside a recalculation.
    // A text being typed stays as typed until the box is left: written over from the record (which may hold it cut
    // to its field, or the F/A it had), it would be marked as the program's and pass without the check of its kind.
    if (Edit1->isModified() || Edit1->text() == text)
        return;
    const QSignalBlocker block(Edit1);
    Edit1->setText(text);
}

void TfNewRironMax2::RecomputeAll()
{
    const TIPData &d = mixData();
    // The old calculation is dropped first and the new one takes its place only after ToZr has
    // run. Should ToZr throw, Calculation() gives nullptr instead of an object that is only half
    // prepared.
    calc_.reset();
    SetTitle();
    setFaBox(d.IRironMax.IFbyA);
    auto calc = std::make_unique<TRironMaxCalc>(d, adopted_, CheckBox2->isChecked());
    calc->ToZr();
    calc_ = std::move(calc);
    // Every slot with a content fills its own pair, so a gap among the contents loses none of them.
    impossible_.clear();
    // The slot number alone decides the columns. With contents in slots 0 and 2 only, columns 4 to
    // 5 and 8 to 9 are filled, and columns 6 to 7 keep just their titles.
    for (int i = 0; i < kPairs; ++i) {
        const QString as = d.ISinAsRyo.ISaiAsUti[i].str();
        if (as.isEmpty())
            continue;
        calc_->Calc(as);
        // The same object computes every content, so its results are copied into the grid before
        // the next Calc.
        DataToForm(kFirstPairCol + 2 * i);
        // A refused content does not end the loop: the remaining contents are still computed and
        // shown, and only the first reason is kept.
        if (impossible_.isEmpty())
            impossible_ = calc_->Impossible();
    }
    SetNextAllowed(impossible_.isEmpty(), impossible_);
}

void TfNewRironMax2::DataToForm(int mx)
{
    const TIPData &d = mixData();
    setFaBox(d.IRironMax.IFbyA);
    const bool recycled = RCheck(d);
    // The calculation keeps the materials as columns, the grid as rows. Unnamed columns are passed
    // over without using up a grid row, so the materials stand without gaps from row 2, and the
    // copying stops after row 13.
    int r = kNewRironMax2FirstRow;
    for (int c = TRironMaxCalc::kFirstCol; c <= TRironMaxCalc::kLastCol && r <= kLastRow; ++c) {
        if (calc_->KeisanHyo(c, TRironMaxCalc::RowName).isEmpty())
            continue;
        const auto value = [&](int row) { return calc_->KeisanHyo(c, row); };
        // Columns 0 to 3 are shared by all pairs and written again for each content, so what
        // remains there comes from the last content computed. Only mx and mx + 1 belong to this
        // content.
        Ad1->setCheckBoxState(0, r, IsTrueStr(value(TRironMaxCalc::RowCheck)));
        Ad1->setCells(1, r, value(TRironMaxCalc::RowName));
        // The ratio with stone dust is read from another row of the calculation when RCheck holds
        // for the mix.
        Ad1->setCells(2, r, value(recycled ? TRironMaxCalc::RowSotowari : TRironMaxCalc::RowGanSekifun));
        Ad1->setCells(3, r, value(TRironMaxCalc::RowJoSekiSai));
        Ad1->setCells(mx, r, value(TRironMaxCalc::RowSet));
        Ad1->setCells(mx + 1, r, value(TRironMaxCalc::RowSetK));
        ++r;
    }
    Ad1->setCells(mx, kSigmaKRow, calc_->SigmaK());
    Ad1->setCells(mx, kDensityRow, calc_->Density());
    // Replaces the title SetTitle wrote, so the wording with １００ remains only while no content has
    // been computed.
    Ad1->setCells(1, kDensityRow, QStringLiteral("理論最大密度\n（配合率／ΣＫ）"));
    // The names and values show whole in this platform's font.
    Ad1->widenColsToTexts();
    FitGridToCells(Ad1);
}

// The rule decides what an F/A of zero becomes. While "0.8" is being typed, the first "0" is
// stored as it is under AsTyped; under PositiveNumber it is stored as empty, the same as no F/A.
void TfNewRironMax2::storeLead(FaRule rule)
{
    TIPData &d = mixData();
    const QString fa = Edit1->text();
    const bool keep = rule == FaRule::AsTyped ? !fa.isEmpty() : StrToFloatOrZero(fa) > 0;
    d.IRironMax.IFbyA = keep ? fa : QString();
    for (int b = 0; b < kStoredSlots; ++b)
        d.IRironMax.IZairyoName[b] = Ad1->cells(1, b + kNewRironMax2FirstRow);
    // Ticks start one row below the names: slot 0 is row 3, so the tick of the first material row
    // is not stored. A row without a check box leaves the record's tick unchanged.
    for (int p = 0; p < kStoredSlots; ++p)
        if (Ad1->hasCheckBox(0, p + kNewRironMax2FirstRow + 1))
            d.IRironMax.IKoteiCheck[p] = Ad1->checkBoxState(0, p + kNewRironMax2FirstRow + 1);
}

// Although const, this writes to the record for a moment: the trial F/A must be there before the
// calculation is constructed from it, and the stored one is put back before returning. The local
// calculation leaves calc_, impossible_ and the grid as they were.
QString TfNewRironMax2::refusalWith(const QString &fa) const
{
    TIPData &d = mixData();
    const QString stored = d.IRironMax.IFbyA.str();
    d.IRironMax.IFbyA = fa;
    TRironMaxCalc calc(d, adopted_, CheckBox2->isChecked());
    calc.ToZr();
    QString why;
    for (int i = 0; i < kPairs && why.isEmpty(); ++i)
        if (const QString as = d.ISinAsRyo.ISaiAsUti[i].str(); !as.isEmpty()) {
            calc.Calc(as);
            why = calc.Impossible();
        }
    d.IRironMax.IFbyA = stored;
    return why;
}

void TfNewRironMax2::storeAndRecompute(FaRule rule)
{
    TIPData &d = mixData();
    // Taken before storeLead overwrites it, as this is the value to return to if the new one is
    // refused.
    const QString before = d.IRironMax.IFbyA.str();
    storeLead(rule);
    RecomputeAll();
    const QString typed = d.IRironMax.IFbyA.str();
    // With 0.8 in the record and a refused 9 typed, the table is shown as refused, then the record
    // returns to 0.8 if that one is accepted. The box still shows 9 and impossible_ still holds
    // the reason, so SaveStep refuses too, and the next storeLead tries the 9 again.
    if (impossible_.isEmpty() || typed == before)
        return;
    // An F/A the table refuses stays in the box, its reason beside the greyed-out "次へ＞", but not in the record:
    // the record keeps the F/A it had (or none, when that one is refused too), so that no way out of the window
    // ("閉じる", "＜前へ") takes the refused one along. A table refused whatever the F/A keeps the F/A typed.
    if (refusalWith(before).isEmpty())
        d.IRironMax.IFbyA = before;
    else if (refusalWith(QString()).isEmpty())
        d.IRironMax.IFbyA.clear();
}

void TfNewRironMax2::Button1Click()
{
    storeAndRecompute(FaRule::PositiveNumber);
}

void TfNewRironMax2::Edit1Change()
{
    storeAndRecompute(FaRule::AsTyped);
}

// Clearing the box emits textChanged, and Edit1Change does the storing. When the box is already
// empty there is no signal and nothing is recomputed.
void TfNewRironMax2::Button4Click()
{
    Edit1->clear();
}

void TfNewRironMax2::CheckBox1Click()
{
    // Written before the recalculation because RecomputeAll passes the state of CheckBox2 to the
    // calculation but not this one, which can reach it only through the record.
    mixData().GanryoAtaiCut = CheckBox1->isChecked();
    Button1Click();
}

void TfNewRironMax2::CheckBox2Click()
{
    TIPData &d = mixData();
    d.GanryoFASet = CheckBox2->isChecked();
    if (!CheckBox2->isChecked()) {
        Button1Click();
        return;
    }
    auto *dialog = new TfGanryouPerSetForm(this);
    // The dialog is deleted on every way out of this handler. Having this window as parent does no
    // harm, since a QObject leaves its parent's list of children when it is destroyed.
    const std::unique_ptr<TfGanryouPerSetForm> owned(dialog);
    dialog->FillFrom(d);
    // At the end by a signal the shares typed go into the record, as 設定 would put them.
    dialog->setKeepAtEnd([dialog, &d] {
        if (dialog->checkEntries())
            dialog->StoreTo(d);
    });
    if (dialog->showModal() != platform::mrOk)
        return;
    // The set values must be in the record before the table is computed from it.
    dialog->StoreTo(d);
    Button1Click();
}

bool TfNewRironMax2::SaveStep()
{
    // Checked before the first assignment, so a refused table leaves the record untouched.
    if (!impossible_.isEmpty())
        throw platform::CommandError(impossible_);
    TIPData &d = mixData();
    TIRironMax &m = d.IRironMax;
    const QString fa = Edit1->text();
    m.IFbyA = StrToFloatOrZero(fa) > 0 ? fa : QString();
    for (int p = 0; p < kStoredSlots; ++p) {
        const int row = p + kNewRironMax2FirstRow + 1;
        m.IZairyoName[p] = Ad1->cells(1, p + kNewRironMax2FirstRow);
        if (Ad1->hasCheckBox(0, row))
            m.IKoteiCheck[p] = Ad1->checkBoxState(0, row);
        m.IKHaigorituInIsiko[p] = Ad1->cells(2, row);
        m.IKHaigorituNotIsiko[p] = Ad1->cells(3, row);
        // Pair 9 does not exist: its slots are stored empty. A merged ΣK or density is the pair's left cell.
        const int pair = kFirstPairCol + 2 * p;
        const bool exists = p < kPairs;
        m.ISigmaK[p] = exists ? Ad1->cells(pair, kSigmaKRow) : QString();
        m.IRironSaidai[p] = exists ? Ad1->cells(pair, kDensityRow) : QString();
        // Pair p and slot q give row q + 2: IHaigoritu[2][4] comes from column 8, row 6, and
        // IK[2][4] from column 9 of the same row.
        for (int q = 0; q < kStoredSlots; ++q) {
            m.IHaigoritu[p][q] = exists ? Ad1->cells(pair, q + kNewRironMax2FirstRow) : QString();
            m.IK[p][q] = exists ? Ad1->cells(pair + 1, q + kNewRironMax2FirstRow) : QString();
        }
    }
    d.GanryoAtaiCut = CheckBox1->isChecked();
    d.GanryoFASet = CheckBox2->isChecked();
    return true;
}
