/*
 * Runs the blend window on the record's ISetASKotuhaigo, which table() hands to the base class,
 * and adds the readjustment by F/A. TSetAsKotuHaigo::SaiKeisan is the one source of both results:
 * Button5Click takes its ratios into the grid, blendRefusal takes only its reason. The grids must
 * be built before Button5Click, which finds its columns by the names in their top row.
 */
#include "calc/mix/TfSetAsKotuHaigoUnit.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "calc/NamedControls.h"
#include "calc/mix/BlendPrint.h"
#include "calc/mix/TSetAsKotuHaigo.h"
#include "core/SettingsStore.h"
#include "core/WholeSettings.h"
#include "platform/CommandGuard.h"
#include "platform/Grid.h"
#include "record/TIPData.h"

TfSetAsKotuHaigoUnit::TfSetAsKotuHaigoUnit(QWidget *parent)
    : TBlendStepForm(parent, QStringLiteral("fSetAsKotuHaigoUnit"), QStringLiteral("設定AS量における骨材配合率の設定"))
{
    Button5 = NamedButton("Button5", QStringLiteral("再計算"), this);
    Button5->setFixedWidth(110);
    buttonColumn()->addWidget(Button5);
    buttonColumn()->addStretch();
    BitBtn5 = NamedButton("BitBtn5", QStringLiteral("自動計算"), this);
    Button3 = NamedButton("Button3", QStringLiteral("自動計算"), this);
    Button4 = NamedButton("Button4", QStringLiteral("印刷"), this);
    // Hidden but still connected below, so a click() from code would run their commands.
    for (QPushButton *b : {BitBtn5, Button3, Button4})
        b->setVisible(false);

    using platform::OnCommand;
    OnCommand(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    OnCommand(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { runSolver(); });
    OnCommand(Button3, &QPushButton::clicked, this, [this] {
        runIteration({QStringLiteral("75μ"), QStringLiteral("2.36"), QStringLiteral("4.75"), QStringLiteral("13.2"),
                      QStringLiteral("19.0")});
    });
}

void TfSetAsKotuHaigoUnit::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] { FormShowData(); });
}

TBlendDecimals TfSetAsKotuHaigoUnit::Decimals() const { return BlendDecimalsOf(BlendDecimalsSetting()); }

TIKotuhaigo &TfSetAsKotuHaigoUnit::table() const { return mixData().ISetASKotuhaigo; }

void TfSetAsKotuHaigoUnit::FormShowData()
{
    TIPData &d = mixData();
    setWindowTitle(QStringLiteral("設定AS量における骨材配合率の設定:") + d.KongoubutuName.str() + QStringLiteral(".G04-1"));
    // Only an empty content is filled; one already set is kept. This comes before Button5Click,
    // whose readjustment is made at this content.
    if (d.ISitunai.IAsRyo.isEmpty())
        d.ISitunai.IAsRyo = d.IMrsZuhyo.ICenter.str();
    rebuildGrids();
    // A single stored ratio is enough to keep the table as it was saved; the readjustment runs by
    // itself only when the whole ratio column is empty.
    bool anyRatio = false;
    for (const auto &row : d.ISetASKotuhaigo.IGrid1)
        anyRatio |= !row[1].isEmpty();
    if (!anyRatio)
        Button5Click();
    SetUpDownForm();
    // Needed for stored ratios, which have not passed through Button5Click and its own
    // recalculation.
    recalc();
}

void TfSetAsKotuHaigoUnit::Button4Click()
{
    // The printer is given the record, not the grids, so what is on screen has to be stored first.
    // That happens even when no printer function is set and nothing is printed.
    SaveData();
    if (const TBlendPrinter &print = BlendPrinter())
        print(this, mixData(), TBlendPrintKind::SetAs);
}

// Ratios are matched to columns by the name in row 0, starting after the title column. A column
// whose name is not in the result keeps the ratio it has.
void TfSetAsKotuHaigoUnit::Button5Click()
{
    // A readjustment no mix can have writes no ratio: the reason stands beside the greyed-out "次へ＞" instead.
    for (const TSetAsKotuHaigo::Ratio &r : TSetAsKotuHaigo::SaiKeisan(mixData()))
        for (int c = 1; c < Ad1->colCount(); ++c)
            if (Ad1->cells(c, 0) == r.name)
                Ad1->setCells(c, 1, r.ratio);
    recalc();
}

QString TfSetAsKotuHaigoUnit::blendRefusal() const
{
    // Whatever ratios the grid holds, a design whose readjustment no mix can have has no blend at the set content.
    QString why;
    // The ratios are dropped here and the grid is not touched; only the reason is wanted.
    TSetAsKotuHaigo::SaiKeisan(mixData(), &why);
    return why;
}

bool TfSetAsKotuHaigoUnit::SaveStep()
{
    // Nothing no mix can have is stored, by "次へ＞" or by "残す".
    if (const QString why = WhyNotNext(); !why.isEmpty())
        throw platform::CommandError(why);
    SaveData();
    return true;
}
