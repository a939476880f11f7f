/*
 * Asks which hot bin of a plant counts as the nearest to 2.36 and keeps its number in the
 * program's settings. ChooseInji236Chokin checks the stored number, fills the grid of a fresh
 * window from the plant's bin names, shows it modally and, after "設定", writes the ticked row's
 * number back. A grid row number is the bin number itself, which ties the grid, the plant's name
 * cells and the setting together.
 */
#include "registers/windows/TfCyokinSetForm.h"

#include <memory>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/SettingsStore.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/records/PlantRecords.h"

TfCyokinSetForm::TfCyokinSetForm(QWidget *parent) : platform::Form(parent)
{
    // One bin to pick: closing leaves the setting as it is and asks nothing.
    setClosingAsks(false);
    setObjectName(QStringLiteral("fCyokinSetForm"));
    setWindowTitle(QStringLiteral("2.36直近設定"));
    auto *v = new QVBoxLayout(this);
    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(2);
    Ad1->setRowCount(7);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(0);
    Ad1->setColWidths(0, 85);
    Ad1->setColWidths(1, 64);
    Ad1->setCells(0, 0, QStringLiteral("ビン名"));
    Ad1->setCells(1, 0, QStringLiteral("2.36直近"));
    v->addWidget(Ad1);
    auto *h = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("設定"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("閉じる"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    setButtonModalResult(Button1, platform::mrOk);
    setButtonModalResult(Button2, platform::mrCancel);
    h->addStretch();
    h->addWidget(Button1);
    h->addWidget(Button2);
    v->addLayout(h);
    setClientSize(200, 260);
}

bool ChooseInji236Chokin(const TIPlant &plant, QWidget *owner)
{
    const QString current = ReadSettingString(QStringLiteral("INJI236CHOKIN"));
    bool ok = true;
    // An empty setting means no bin chosen yet: it becomes 0, ok stays true and no row is ticked.
    const int checked = current.isEmpty() ? 0 : current.trimmed().toInt(&ok);
    if (!ok || (!current.isEmpty() && (checked < 1 || checked > 6))) {
        platform::Dialogs::warning(
            QStringLiteral("2.36直近ホットビンの設定「%1」は1から6のビン番号ではありません。").arg(current));
        return false;
    }
    auto window = std::make_unique<TfCyokinSetForm>(owner);
    platform::Grid *g = window->Ad1;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < g->rowCount(); ++r)
            g->setAlignments(c, r, Qt::AlignCenter);
    // Bin cell i belongs to row i + 1, and an unnamed bin leaves its row blank instead of closing
    // the gap. With only cells 0 and 2 named, the check boxes stand in rows 1 and 3, and ticking
    // the second one stores 3.
    for (int i = 0; i < 6; ++i) {
        if (plant.BinName[0][i].isEmpty())
            continue;
        g->setCells(0, i + 1, plant.BinName[0][i].str());
        g->addCheckBox(1, i + 1, false);
    }
    // The stored number may be that of a bin this plant does not name; such a row has no check
    // box, so the window opens without a tick.
    if (checked > 0 && g->hasCheckBox(1, checked))
        g->setCheckBoxState(1, checked, true);
    if (window->showModal() != platform::mrOk)
        return false;
    bool written = false;
    for (int r = 1; r < g->rowCount(); ++r) {
        if (g->hasCheckBox(1, r) && g->checkBoxState(1, r)) {
            WriteSettingString(QStringLiteral("INJI236CHOKIN"), QString::number(r));
            written = true;
        }
    }
    return written;
}
