/*
 * Edits the set ratios of one stone dust and three pigments, with a column for each asphalt
 * content and a last one for the set content. FillFrom copies them from the record into the grid,
 * and StoreTo copies them back. The buttons only end the window with a result, so nothing reaches
 * the record until the caller runs StoreTo after OK.
 */
#include "calc/mix/TfGanryouPerSetForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/StepGrid.h"
#include "core/EntryKinds.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "record/TIPData.h"

namespace {
// The heading, the stone dust and three pigments.
constexpr int kGanryouPerRows = 5;
// Limits the columns to entries 0 to 9 of IGanryoFASetValue.
constexpr int kSetRows = 10;
} // namespace

TfGanryouPerSetForm::TfGanryouPerSetForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fGanryouPerSetForm"));
    setWindowTitle(QStringLiteral("fGanryouPerSetForm"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("※顔料+F/A時、配合率を再調整する画面です"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);

    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(4);
    Ad1->setRowCount(kGanryouPerRows);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setColWidths(0, 100);
    Ad1->setEditing(true);
    Ad1->setAdvanceOnEnter(true);
    Ad1->setClipboardKeys(true);
    Ad1->setMinimumSize(560, 150);
    UseStepGrid(Ad1);
    // The set ratios of the stone dust and the pigments at each asphalt content are numbers, named by the
    // material and the content.
    Ad1->setNumberCells([](int, int row) { return row >= 1; }, {},
                        KindRule(EntryKind::Decimal, platform::kNonNegative));
    layout->addWidget(Ad1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    BitBtn1 = new QPushButton(QStringLiteral("設定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("閉じる"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    setButtonModalResult(BitBtn1, platform::mrOk);
    setButtonModalResult(BitBtn2, platform::mrCancel);
    // Leaving with changed values offers what "設定" does: the window ends with OK and the caller stores them.
    setSaveOnClosing([this] { setModalResult(platform::mrOk); });
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
}

// Centres the columns the grid has at this moment, so FillFrom, which sets their number, has to
// run before the window is shown.
void TfGanryouPerSetForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    for (int c = 0; c < Ad1->colCount(); ++c)
        Ad1->setColAlignment(c, Qt::AlignCenter);
}

// Counts the column of the set content too, but not the names.
int TfGanryouPerSetForm::valueColumns() const
{
    return Ad1->colCount() - 1;
}

void TfGanryouPerSetForm::FillFrom(const TIPData &d)
{
    // The asphalt contents in the order of the design, gaps left out: the set values are found by content.
    QStringList contents;
    for (const auto &as : d.ISinAsRyo.ISaiAsUti)
        if (!as.isEmpty())
            contents << as.str();
    const int n = contents.isEmpty() ? 2 : int(contents.size());
    Ad1->clearAll();
    // One column for the names and one for the set content are added: five contents give 7
    // columns. The limit of 11 leaves room for nine contents. Without contents, two columns with
    // blank headings stand before the last.
    Ad1->setColCount(std::min(n + 2, kSetRows + 1));
    for (int c = 1; c < Ad1->colCount(); ++c)
        for (int r = 0; r < kGanryouPerRows; ++r)
            Ad1->setCells(c, r, d.IGanryoFASetValue[c - 1][r].str());
    // Writes the design's contents over the stored headings just copied into row 0; value() gives
    // an empty text past the end of the list.
    for (int c = 1; c < Ad1->colCount() - 1; ++c)
        Ad1->setCells(c, 0, contents.value(c - 1));
    Ad1->setCells(Ad1->colCount() - 1, 0, QStringLiteral("設定AS"));
    QString dust;
    // The loop does not stop at a match, so the last named dust without "回収" in its name labels
    // the row; with none the label is empty.
    for (const auto &k : d.IsikoKikaku)
        if (!k.ISikoName.str().contains(QStringLiteral("回収")) && !k.ISikoName.isEmpty())
            dust = k.ISikoName.str();
    Ad1->setCells(0, 1, dust);
    for (int j = 0; j < 3; ++j)
        Ad1->setCells(0, 2 + j, d.GanryoKikaku[j].GanryoName.str());
}

// Stores row 0 as well, so each entry keeps its content beside its ratios. Entries beyond the
// columns shown are left alone: with 7 columns, 0 to 5 are written and 6 to 9 keep their values.
void TfGanryouPerSetForm::StoreTo(TIPData &d) const
{
    for (int c = 1; c < Ad1->colCount() && c <= kSetRows; ++c)
        for (int r = 0; r < kGanryouPerRows; ++r)
            d.IGanryoFASetValue[c - 1][r] = Ad1->cells(c, r);
}
