/*
 * Shows the target gradation of a chosen mixture, sieve by sieve, and can turn its single values
 * into tolerance bands. Choosing a name in ComboBox1 loads the mixture into gozai_, and SetData
 * copies its target row into column 1 of Ad1, where the cells can still be edited. Button1Click
 * then passes each cell through HuruiRangeOfValue with the tolerance in Edit1. The grid holds the
 * result when the window closes with mrOk, and each new showing empties it again.
 */
#include "labtests/TfHuruiGouseiRyudoSet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/HuruiGrid.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "registers/TGozaiDef.h"
#include "registers/windows/WindowSupport.h"

// Turns a single passing value into a band of t on both sides, held within 0 and 100 and written
// with one decimal. With t = 1.5, "95" gives "93.5_96.5", and "99" gives "97.5_100.0" because
// 100.5 is cut to 100. An empty text comes back empty.
QString HuruiRangeOfValue(const QString &text, double t)
{
    if (text.isEmpty())
        return text;
    const float lo = float(GetRangeMin(text));
    const float hi = float(GetRangeMax(text));
    // A text that is already a band stays as it is, so a second press does not widen "93.5_96.5".
    // Exactly 0 and 100 also stay single values. The comparison with 0 and 100 is exact, which
    // works because a float holds both without rounding.
    if (lo != hi || lo == 100.0f || lo == 0.0f)
        return text;
    const float v = lo;
    return platform::Format(QStringLiteral("%1.1f"), std::max(double(v) - t, 0.0)) + QLatin1Char('_') +
           platform::Format(QStringLiteral("%1.1f"), std::min(t + double(v), 100.0));
}

TfHuruiGouseiRyudoSet::TfHuruiGouseiRyudoSet(QWidget *parent) : platform::Form(parent)
{
    // A combined gradation to pick: closing picks none and asks nothing.
    setClosingAsks(false);
    setObjectName(QStringLiteral("fHuruiGouseiRyudoSet"));
    setWindowTitle(QStringLiteral("合成粒度選択"));
    gozai_ = new TGozaiDef(this);
    ComboBox1 = platform::NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(220);
    Ad1 = platform::NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad1->setColCount(2);
    // One title row and 18 sieve rows, the same count that MakeAd labels.
    Ad1->setRowCount(19);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setColWidths(0, 64);
    Ad1->setColWidths(1, 121);
    Ad1->setEditing(true);
    Edit1 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit1"), QStringLiteral("1.5"));
    Edit1->setMaximumWidth(60);
    // The combined gradation is a passing or a band per sieve ('95-100' kept as "95_100"); the tolerance a number.
    UseValueCells(Ad1, {}, [](int col, int) { return col == 1; });
    platform::SetNumberField(Edit1, QStringLiteral("±"), KindRule(EntryKind::Decimal, platform::kNonNegative));
    Button1 = platform::NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("R"));
    BitBtn1 = platform::NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("選択"));
    BitBtn2 = platform::NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("閉じる"));
    setButtonModalResult(BitBtn1, platform::mrOk);
    setButtonModalResult(BitBtn2, platform::mrCancel);
    auto *v = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("混合物名"), this));
    top->addWidget(ComboBox1, 1);
    v->addLayout(top);
    v->addWidget(Ad1, 1);
    auto *tol = new QHBoxLayout;
    tol->addWidget(new QLabel(QStringLiteral("±"), this));
    tol->addWidget(Edit1);
    tol->addWidget(Button1);
    tol->addStretch();
    v->addLayout(tol);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(BitBtn1);
    b->addWidget(BitBtn2);
    v->addLayout(b);
    resize(260, 600);
    using platform::OnCommand;
    // The names are read again at each opening of the list, so it follows the mixtures as they are
    // stored then; the text already in the box is kept.
    OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] {
        QStringList names;
        gozai_->GetGouzaimei(names);
        ComboBox1->setItemsKeepingText(names);
    });
    OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this](const QString &name) {
        // The order matters: the name goes into GouzaiData before GetData runs, and SetData reads
        // what GetData leaves there.
        gozai_->GouzaiData.GozaiName = name;
        gozai_->GetData();
        SetData();
    });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    MakeAd();
}

void TfHuruiGouseiRyudoSet::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    if (!event->spontaneous())
        platform::RunCommand([this] {
            // The name and the gradation are emptied together, so no values stand without their
            // mixture. The tolerance in Edit1 is not touched and carries over to the next showing.
            ComboBox1->setEditText(QString());
            MakeAd();
        });
}

void TfHuruiGouseiRyudoSet::MakeAd()
{
    Ad1->clearNormalCells();
    Ad1->setCells(0, 0, QStringLiteral("フルイ目"));
    Ad1->setCells(1, 0, QStringLiteral("合成粒度"));
    // The label index counts from 0 while row 0 is the title, so row 1 takes label 0 and row 18
    // takes label 17.
    for (int r = 1; r <= 18; ++r)
        Ad1->setCells(0, r, HuruiFuruimeLabel(r - 1));
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < Ad1->rowCount(); ++r)
            Ad1->setAlignments(c, r, Qt::AlignCenter);
}

void TfHuruiGouseiRyudoSet::SetData()
{
    // Clearing first means that a mixture without a target row leaves the column empty instead of
    // showing the values of the one before.
    Ad1->clearNormalCells();
    for (const auto &entry : gozai_->GouzaiData.kakubin) {
        if (entry[0].str() != QStringLiteral("目標粒度"))
            continue;
        // Element 0 of the entry is its name, so element i belongs to grid row i without a shift.
        // The first entry with the matching name is used and the rest are not looked at.
        for (int i = 1; i <= 20; ++i)
            Ad1->setCells(1, i, entry[i].str());
        return;
    }
}

void TfHuruiGouseiRyudoSet::Button1Click()
{
    // A tolerance that fails its field rule stops the command here, before a cell is changed.
    if (!platform::CheckNumberFields(this))
        return;
    // An empty tolerance counts as 1.5, and the field is filled in so that the user sees which
    // value was applied.
    if (Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("1.5"));
    const double t = StrToFloatOrZero(Edit1->text());
    // Cells that became bands earlier are returned unchanged, so a different tolerance takes
    // effect on them only after the mixture is chosen again or single values are typed.
    for (int r = 1; r < Ad1->rowCount(); ++r)
        Ad1->setCells(1, r, HuruiRangeOfValue(Ad1->cells(1, r), t));
}
