/*
 * Adds a decimals box, two options and calculation buttons to the window of TBlendStepForm, and
 * answers a change of them by rebuilding or recalculating the grids. Showing runs FormShowData,
 * which takes the options from the mix record, builds the grids and only then calculates. Ad1 is
 * the working copy of the blend, names in row 0 and ratios in row 1, with FixedBoxes beside it.
 * The two options reach the record as soon as they are clicked, while the grids get there through
 * SaveData, on saving or printing.
 */
#include "calc/mix/TFormKotuHaigo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/NamedControls.h"
#include "calc/TArrowButtons.h"
#include "calc/mix/TFormYoteiIsikoryo.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/WholeSettings.h"
#include "platform/CommandGuard.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "record/TPrintHaigoritu.h"
#include "calc/mix/BlendPrint.h"

namespace {

constexpr int kKotuHaigoNameRow = 0;
constexpr int kKotuHaigoRatioRow = 1;

} // namespace

TFormKotuHaigo::TFormKotuHaigo(QWidget *parent)
    : TBlendStepForm(parent, QStringLiteral("FormKotuHaigo"), QStringLiteral("骨材配合率の設定"))
{
    // Decimals and the two options.
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("合成粒度の計算は小数点第"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(32);
    platform::SetNumberField(Edit1, QStringLiteral("合成粒度の計算の小数点以下の桁数"),
                             KindRule(EntryKind::WholeNumber, platform::kDecimalCount));
    UpDown1 = new TArrowButtons(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    top->addWidget(Edit1);
    top->addWidget(UpDown1);
    top->addWidget(new QLabel(QStringLiteral("位迄使用"), this));
    top->addSpacing(20);
    CheckBox10 = Named<QCheckBox>("CheckBox10", QStringLiteral("並べ替える(粗骨→細骨→再生→石粉の順)"), this);
    CheckBox11 = Named<QCheckBox>("CheckBox11", QStringLiteral("規格値の無い粒度は計算しない"), this);
    top->addWidget(CheckBox10);
    top->addWidget(CheckBox11);
    top->addStretch();
    // Index 0 puts this row above whatever the base class has already placed in the body.
    body()->insertLayout(0, top);

    Button3 = Named<QPushButton>("Button3", QStringLiteral("自動計算"), this);
    Button4 = Named<QPushButton>("Button4", QStringLiteral("石粉量"), this);
    Button5 = Named<QPushButton>("Button5", QStringLiteral("自動計算"), this);
    // Hidden and left out of the button column below, but still connected, as Button6 is: a
    // click() made from code runs its handler.
    Button5->setVisible(false);
    Button6 = Named<QPushButton>("Button6", QStringLiteral("印刷"), this);
    Button6->setVisible(false);
    for (QPushButton *b : {Button3, Button4}) {
        b->setFixedWidth(110);
        buttonColumn()->addWidget(b);
    }
    buttonColumn()->addStretch();

    using platform::OnCommand;
    OnCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    OnCommand(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    OnCommand(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    OnCommand(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    // clicked, unlike toggled, is not emitted by setChecked, so filling the two boxes from the
    // record runs neither SortClick nor JyogaiClick.
    OnCommand(CheckBox10, &QCheckBox::clicked, this, [this] { SortClick(); });
    OnCommand(CheckBox11, &QCheckBox::clicked, this, [this] { JyogaiClick(); });
    // Keeps the count at 0 or 1: a step up from 1 gives clamp(2, 0, 1) = 1, and a step down from 0
    // gives clamp(-1, 0, 1) = 0.
    const auto stepDecimals = [this](int step) {
        Edit1->setText(QString::number(std::clamp(StrToIntOrZero(Edit1->text()) + step, 0, 1)));
        recalc();
    };
    OnCommand(UpDown1, &TArrowButtons::upClicked, this, [stepDecimals] { stepDecimals(1); });
    OnCommand(UpDown1, &TArrowButtons::downClicked, this, [stepDecimals] { stepDecimals(-1); });
}

void TFormKotuHaigo::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    // Each show event fills the window from the record again, so ratios entered but not stored are
    // lost when it is hidden and shown.
    platform::RunCommand([this] { FormShowData(); });
}

TBlendDecimals TFormKotuHaigo::Decimals() const { return BlendDecimalsOf(Edit1->text()); }

// Hands out the record's own table by reference, so whatever is written through it changes the mix
// record itself.
TIKotuhaigo &TFormKotuHaigo::table() const { return mixData().IKotuhaigo; }

void TFormKotuHaigo::FormShowData()
{
    TIPData &d = mixData();
    setWindowTitle(QStringLiteral("骨材配合率の設定:") + d.KongoubutuName.str() + QStringLiteral(".G04"));
    CheckBox11->setChecked(d.IRyudoJyogai);
    rebuildGrids();
    // Comes after rebuildGrids because the arrows belong to the columns just built; recalc is last
    // since it works on the filled grids.
    SetUpDownForm();
    recalc();
}

void TFormKotuHaigo::dispExtras()
{
    // The decimals every reader of the setting uses, whatever text an older version stored.
    Edit1->setText(QString::number(BlendDecimalsSetting()));
    CheckBox10->setChecked(mixData().INarabekaeCheck);
}

// Changes the column order without losing what the user entered: names, ratios and ticks are
// copied out of the window, the grids are rebuilt, and the copies are put back by name. A material
// with ratio 40 in column 3 that moves to column 1 has its 40 there afterwards.
void TFormKotuHaigo::SortClick()
{
    struct Kept {
        QString name;
        QString ratio;
        bool fixed = false;
    };
    // Must be taken before rebuildGrids, which fills Ad1 from the record, where ratios typed since
    // the last save are absent. Columns beyond kColumns have no tick box, so they are kept as not
    // fixed.
    std::vector<Kept> kept;
    for (int c = 1; c <= 13; ++c)
        kept.push_back({Ad1->cells(c, kKotuHaigoNameRow), Ad1->cells(c, kKotuHaigoRatioRow),
                        c <= kColumns && FixedBoxes[size_t(c - 1)]->isChecked()});
    TIPData &d = mixData();
    // Stored before the rebuild so that the record already names the new order when the columns
    // are laid out; dispExtras also sets the box from this field.
    d.INarabekaeCheck = CheckBox10->isChecked();
    rebuildGrids();
    for (const Kept &k : kept) {
        // An unused column has an empty name, which would match every other unused column.
        if (k.name.isEmpty())
            continue;
        for (int c = 1; c <= 13; ++c) {
            if (Ad1->cells(c, kKotuHaigoNameRow) != k.name)
                continue;
            Ad1->setCells(c, kKotuHaigoRatioRow, k.ratio);
            if (c <= kColumns)
                FixedBoxes[size_t(c - 1)]->setChecked(k.fixed);
        }
    }
    recalc();
}

void TFormKotuHaigo::JyogaiClick()
{
    const bool on = CheckBox11->isChecked();
    // Kept in two places, as text in the settings and as a flag in the record. Both are written on
    // the click, without waiting for SaveStep; FormShowData reads the record's flag.
    WriteSettingString(QStringLiteral("KotuHaigoKikakuNashiKeisan"), on ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    mixData().IRyudoJyogai = on;
    recalc();
}

void TFormKotuHaigo::Button4Click()
{
    // The dialog is given Ad1 itself and not a copy of the ratios, so it works on the grid of this
    // window.
    TFormYoteiIsikoryo dialog(this, Ad1);
    dialog.showModal();
}

void TFormKotuHaigo::Button3Click()
{
    runIteration({});
}

void TFormKotuHaigo::Button5Click()
{
    runSolver();
}

bool TFormKotuHaigo::SaveStep()
{
    // The decimals the window computed with, as a plain whole number (an empty box computes with 1).
    Edit1->setText(QString::number(Decimals().decimals));
    WriteSettingString(QStringLiteral("value2"), Edit1->text());
    SaveData();
    mixData().INarabekaeCheck = CheckBox10->isChecked();
    // No case is refused here: the sum of the ratios is not tested again, as the enabling of "次へ＞"
    // is what holds the user to 100.
    return true;
}

void TFormKotuHaigo::Button6Click()
{
    // The printer is handed the record, not the grids, so the entries have to be stored first.
    // Where no printer is set, the storing is all that happens.
    SaveData();
    if (const TBlendPrinter &print = BlendPrinter())
        print(this, mixData(), TBlendPrintKind::Kotuhaigo);
}
