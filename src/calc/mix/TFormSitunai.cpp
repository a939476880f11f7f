/*
 * Computes and shows the laboratory mix for one asphalt content. Here the record is the working
 * copy: recompute has TSitunai compute into the mix record, and CopyToForm then draws the table,
 * the density and the content from that record. Showing the page, ShowUnseen, both buttons and
 * Enter all lead to recompute. The reason for a failed computation stays in impossible_, which
 * closes the next step and makes SaveStep refuse.
 */
#include "calc/mix/TFormSitunai.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/NamedControls.h"
#include "calc/StepGrid.h"
#include "calc/mix/BinderChecks.h"
#include "calc/mix/THijyuHosei.h"
#include "calc/mix/TSitunai.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "record/TIPData.h"

namespace {

// The size before the first computation; CopyToForm then sets the row count to fit its table.
constexpr int kSitunaiRows = 17;
const QColor kSitunaiMoneyGreen(0xC0, 0xDC, 0xC0);

// Qt gives the main Return key and the keypad Enter different codes, so both are tested.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TFormSitunai::TFormSitunai(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormSitunai"), QStringLiteral("設定アスファルト量における室内配合"))
{
    auto *top = new QHBoxLayout;
    Label1 = Named<QLabel>("Label1", QStringLiteral("設定アス量"), this);
    Edit1 = Named<QLineEdit>("Edit1", this);
    Edit1->setFixedWidth(70);
    platform::SetNumberField(Edit1, QStringLiteral("設定アス量"), KindRule(EntryKind::Percent));
    Label2 = Named<QLabel>("Label2", QStringLiteral("％"), this);
    BitBtn5 = NamedButton("BitBtn5", QStringLiteral("再計算"), this);
    BitBtn4 = NamedButton("BitBtn4", QStringLiteral("中央値"), this);
    top->addWidget(Label1);
    top->addWidget(Edit1);
    top->addWidget(Label2);
    top->addSpacing(20);
    top->addWidget(BitBtn5);
    top->addWidget(BitBtn4);
    top->addStretch();
    body()->addLayout(top);

    Label3 = Named<QLabel>("Label3", QStringLiteral("設定アスファルト量における室内配合"), this);
    body()->addWidget(Label3);
    Ad1 = Named<platform::Grid>("Ad1", this);
    Ad1->setColCount(kCols);
    Ad1->setRowCount(kSitunaiRows);
    Ad1->setFixedRows(1);
    // No fixed column, since column 0 carries the tick boxes and not row titles.
    Ad1->setFixedCols(0);
    Ad1->setEditing(true);
    const int widths[kCols] = {50, 100, 80, 80, 80, 80, 80};
    for (int c = 0; c < kCols; ++c) {
        Ad1->setColWidths(c, widths[c]);
        Ad1->setColAlignment(c, Qt::AlignCenter);
    }
    Ad1->setDefaultRowHeight(20);
    UseStepGrid(Ad1);
    // The table is what the set content gives, computed afresh by every command and never read back: it takes no
    // typing, so that nothing typed there is dropped unseen. The ticks show which materials the density fixes.
    Ad1->setEntryCells([](int, int) { return false; });
    // Every content column and row shows without scrolling (the asphalt row and ΣK included).
    Ad1->setShowAllCells(true);
    body()->addWidget(Ad1, 1);

    Label4 = Named<QLabel>("Label4", QStringLiteral("ただし、K=内割の配合率(%)／密度"), this);
    body()->addWidget(Label4);
    auto *density = new QHBoxLayout;
    Label5 = Named<QLabel>("Label5", QStringLiteral("理論最大密度(100/ΣK)＝"), this);
    Edit2 = Named<QLineEdit>("Edit2", this);
    Edit2->setFixedWidth(90);
    // The density the table gives: shown, never read back.
    Edit2->setReadOnly(true);
    density->addWidget(Label5);
    density->addWidget(Edit2);
    density->addStretch();
    body()->addLayout(density);

    using platform::OnCommand;
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // Typing alone does not recompute on this page. The table can therefore lag behind Edit1 until
    // Enter or a button, a case SaveStep has to allow for.
    OnCommand(Edit1, &QLineEdit::returnPressed, this, [this] { BitBtn5Click(); });
    OnCommand(Ad1, &platform::Grid::keyDown, this, [this](int key) {
        if (isEnter(key))
            BitBtn5Click();
    });
}

void TFormSitunai::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] { FormShowData(); });
}

void TFormSitunai::MakeAd()
{
    // The loop runs to kCols, so a new column needs an entry here, in the widths of the
    // constructor and in the cells of CopyToForm. The titles are UTF-8 bytes and are decoded as
    // such.
    static const char *const titles[] = {"固定", "材料／配合", "外割(％)", "含有アス量", "内割(％)", "含有アス量", "(Ｋ)"};
    for (int c = 0; c < kCols; ++c)
        Ad1->setCells(c, 0, QString::fromUtf8(titles[c]));
}

// Leaves the heading row alone. Column 0 has no text to clear, but its tick box has to be removed,
// or a row would keep the box of the material that stood there before.
void TFormSitunai::FormClear()
{
    for (int r = 1; r < Ad1->rowCount(); ++r) {
        for (int c = 1; c < kCols; ++c) {
            Ad1->setCells(c, r, QString());
            Ad1->setColors(c, r, QColor(Qt::white));
        }
        Ad1->removeCheckBox(0, r);
    }
    Edit2->clear();
}

// Empties the table part of the record and the grid, settles which content to use, and computes.
// The content must be settled before recompute, which takes it as a number.
void TFormSitunai::FormShowData()
{
    TIPData &d = mixData();
    MakeAd();
    setWindowTitle(QStringLiteral("設定アスファルト量における室内配合") + d.KongoubutuName.str() + QStringLiteral(".G12"));
    TSitunai::Clear(d.ISitunai);
    FormClear();
    // An empty content takes the centre without a question. A stored 5.5 against a centre of 5.7
    // asks, and a No keeps 5.5. The texts are compared, not the numbers, so 5.5 against 5.50 asks
    // too. Without a centre the stored content stays.
    const QString center = d.IMrsZuhyo.ICenter.str();
    if (d.ISitunai.IAsRyo.isEmpty())
        d.ISitunai.IAsRyo = center;
    else if (!center.isEmpty() && d.ISitunai.IAsRyo.str() != center &&
             platform::Dialogs::yesNo(QStringLiteral("設定アス量を中央値にしますか？\n"
                                                     "いまの設定アス量 %1％ を、共通範囲の中央値 %2％ にします。")
                                          .arg(d.ISitunai.IAsRyo.str(), center)))
        d.ISitunai.IAsRyo = center;
    recompute(StrToFloatOrZero(d.ISitunai.IAsRyo));
}

bool TFormSitunai::ShowUnseen()
{
    // The set content as the user last stored it: the question about the chart's centre waits for a showing.
    TIPData &d = mixData();
    MakeAd();
    TSitunai::Clear(d.ISitunai);
    FormClear();
    // With no content stored there is nothing to compute: the caller gets false, and the table
    // stays empty.
    if (d.ISitunai.IAsRyo.isEmpty())
        return false;
    recompute(StrToFloatOrZero(d.ISitunai.IAsRyo));
    return true;
}

// The reason is replaced at each computation, so a successful one clears an earlier refusal and
// opens the next step again. HijyuHosei() hands in the one shared correction object, whose adopted
// ratios outlast this window.
void TFormSitunai::recompute(double content)
{
    impossible_ = TSitunai::SetSyokiti(mixData(), content, HijyuHosei());
    CopyToForm();
    SetNextAllowed(impossible_.isEmpty(), impossible_);
}

void TFormSitunai::CopyToForm()
{
    const TIPData &d = mixData();
    Edit1->setText(d.ISitunai.IAsRyo);
    const TSitunaiTable t = TSitunai::Table(d);
    // One row more than the table has, for the headings. The count is set before FormClear, which
    // clears as many rows as the grid then has.
    Ad1->setRowCount(int(t.rows.size()) + 1);
    FormClear();
    for (int i = 0; i < int(t.rows.size()); ++i) {
        const TSitunaiRow &row = t.rows[size_t(i)];
        const int r = i + 1;
        // FormClear has just removed the tick boxes, so rows without hasCheck end up with none.
        if (row.hasCheck)
            Ad1->addCheckBox(0, r, row.checked);
        // Holds the texts for columns 1 to 6 in the order of the headings, hence the index c - 1.
        const QString cells[] = {row.name, row.soto, row.sotoAs, row.uti, row.utiAs, row.k};
        for (int c = 1; c < kCols; ++c)
            Ad1->setCells(c, r, cells[c - 1]);
    }
    // The binder parts: contained asphalt of the recycled aggregates, asphalt, recycling additive, modifiers.
    const int first = t.firstRecycledRow;
    // With firstRecycledRow 10, rows 10 to 15 are coloured in columns 3 and 5, and rows 12 to 15
    // in columns 2 and 4 as well. The test against rowCount stops the loop when the table ends
    // sooner.
    for (int r = first; r < first + 6 && r < Ad1->rowCount(); ++r) {
        Ad1->setColors(3, r, kSitunaiMoneyGreen);
        Ad1->setColors(5, r, kSitunaiMoneyGreen);
        if (r >= first + 2) {
            Ad1->setColors(2, r, kSitunaiMoneyGreen);
            Ad1->setColors(4, r, kSitunaiMoneyGreen);
        }
    }
    Edit2->setText(t.density);
    Label5->setText(t.densityLabel);
}

void TFormSitunai::CopyFromForm()
{
    TIPData &d = mixData();
    // Must come before the label is built, because Table reads the record and not the box.
    d.ISitunai.IAsRyo = Edit1->text();
    Label5->setText(TSitunai::Table(d).densityLabel);
}

void TFormSitunai::BitBtn5Click()
{
    // The typed text goes into the record first, since CopyToForm, at the end of recompute, fills
    // Edit1 from the record.
    CopyFromForm();
    recompute(StrToFloatOrZero(Edit1->text()));
}

void TFormSitunai::BitBtn4Click()
{
    CopyFromForm();
    const QString center = mixData().IMrsZuhyo.ICenter.str();
    recompute(StrToFloatOrZero(center.isEmpty() ? Edit1->text() : center));
}

bool TFormSitunai::SaveStep()
{
    // A content typed and not yet computed is checked as the computation would check it.
    QString why = impossible_;
    if (why.isEmpty())
        why = AsphaltContentImpossible(QStringLiteral("設定アス量"), StrToFloatOrZero(Edit1->text()));
    if (!why.isEmpty())
        throw platform::CommandError(why);
    CopyFromForm();
    return true;
}
