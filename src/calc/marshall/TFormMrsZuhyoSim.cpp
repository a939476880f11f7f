/*
 * Lets the user judge a simulated set of Marshall specimens and repeat the simulation until it is
 * accepted. A showing first loads the stored density scatter into Edit1; a rerun checks that
 * number, stores it as a symmetric range and calls SimZuhyo of FormMrs with the nine ticks. The
 * spin box scrolls the grid Ad2 of that same window, so the results can be read while the dialog
 * is open. FormMrs is set from outside, and without it the dialog only keeps its setting.
 */
#include "calc/marshall/TFormMrsZuhyoSim.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "calc/marshall/TFormMrs.h"
#include "core/EntryKinds.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"

using platform::NewControl;
using platform::OnCommand;

TFormMrsZuhyoSim::TFormMrsZuhyoSim(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormMrsZuhyoSim"));
    setWindowTitle(QStringLiteral("シミュレーション"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(NewControl<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("これでよろしいですか？")));
    auto *scatter = new QHBoxLayout;
    scatter->addWidget(
        NewControl<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("実際密度のばらつき＝平均実際密度±")));
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(70);
    // Refusing negative input matters to BitBtn1Click, which puts its own minus sign before this
    // text.
    platform::SetNumberField(Edit1, QStringLiteral("実際密度のばらつき"), KindRule(EntryKind::Decimal, platform::kNonNegative));
    scatter->addWidget(Edit1);
    layout->addLayout(scatter);
    auto *boxes = new QHBoxLayout;
    for (int i = 0; i < 9; ++i) {
        CheckBox[i] = NewControl<QCheckBox>(this, QStringLiteral("CheckBox%1").arg(i + 1), QString::number(i + 1));
        boxes->addWidget(CheckBox[i]);
    }
    layout->addLayout(boxes);
    auto *buttons = new QHBoxLayout;
    BitBtn3 = NewControl<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("全て付ける"));
    BitBtn4 = NewControl<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("全てはずず"));
    BitBtn1 = NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("再実行"));
    BitBtn2 = NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("OK"));
    UpDown1 = NewControl<QSpinBox>(this, QStringLiteral("UpDown1"));
    UpDown1->setRange(0, 28);
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn3, BitBtn4, UpDown1, BitBtn1, BitBtn2})
        buttons->addWidget(w);
    layout->addLayout(buttons);

    // No modal result is given to this button, unlike BitBtn2, so a rerun can be followed by
    // another.
    OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    setButtonModalResult(BitBtn2, platform::mrOk);
    OnCommand(BitBtn3, &QPushButton::clicked, this, [this] {
        for (QCheckBox *c : CheckBox)
            c->setChecked(true);
    });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] {
        for (QCheckBox *c : CheckBox)
            c->setChecked(false);
    });
    OnCommand(UpDown1, &QSpinBox::valueChanged, this, [this](int p) { UpDown1Click(p); });
}

void TFormMrsZuhyoSim::FormActivate()
{
    if (FormMrs)
        move(x(), FormMrs->y());
    // The setting holds a range, not a single number: "-0.02_0.02" is shown as its upper end,
    // "0.020". Text typed but not rerun is replaced at the next showing.
    const QString s = ReadSettingString(QStringLiteral("Mrs_Jitumitubaratuki"));
    Edit1->setText(s.isEmpty() ? QStringLiteral("0.010")
                               : platform::FormatFloat(QStringLiteral("0.000"), GetRangeMax(s)));
}

void TFormMrsZuhyoSim::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] { FormActivate(); });
}

void TFormMrsZuhyoSim::BitBtn1Click()
{
    if (!platform::CheckNumberFields(this))
        return;
    QString s = QStringLiteral("-") + Edit1->text() + QStringLiteral("_") + Edit1->text();
    // The drawn number serves only as a test: a result of 0 makes the range fall back to ±0.01,
    // which is then stored while Edit1 keeps its text.
    if (RandomInRange(s) == 0)
        s = QStringLiteral("-0.01_0.01");
    WriteSettingString(QStringLiteral("Mrs_Jitumitubaratuki"), s);
    // Index i carries the tick of the box labelled i + 1.
    bool check[9];
    for (int i = 0; i < 9; ++i)
        check[i] = CheckBox[i]->isChecked();
    if (FormMrs)
        FormMrs->SimZuhyo(check);
}

void TFormMrsZuhyoSim::UpDown1Click(int position)
{
    if (!FormMrs)
        return;
    platform::Grid *grid = FormMrs->Ad2;
    if (position == 0) {
        grid->setTopRow(0);
        grid->setCurrentCell(0, grid->currentColumn());
    } else if (position >= 1 && position <= 28 && 2 * position + 4 < grid->rowCount()) {
        grid->setTopRow(2 * position + 4);
    }
}
