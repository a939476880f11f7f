/*
 * Turns the target compaction degrees typed for ten rows into air voids and closes with OK or
 * cancel for the caller to act on. Both densities have to be given through SetDensities before the
 * form is shown, because showEvent restores the last degrees and computes at once; finished edits
 * then run Keisan again. Only the transfer button stores the degrees, so closing with the other
 * button leaves the setting as it was.
 */
#include "calc/leab/TfKugekiForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/leab/LeabMarshall.h"
#include "calc/leab/LeabSimulation.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

namespace {
const QString kSetting = QStringLiteral("LASTSANSYUTUKUGEKI");
}

TfKugekiForm::TfKugekiForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fKugekiForm"));
    setWindowTitle(QStringLiteral("空隙率算出"));
    auto *v = new QVBoxLayout(this);
    Ad1 = platform::NewControl<platform::Grid>(this, "Ad1");
    Ad1->setShowAllCells(true);
    v->addWidget(Ad1, 1);
    auto *h = new QHBoxLayout;
    BitBtn1 = platform::NewControl<QPushButton>(this, "BitBtn1", QStringLiteral("転記"));
    BitBtn2 = platform::NewControl<QPushButton>(this, "BitBtn2", QStringLiteral("閉じる"));
    h->addStretch();
    h->addWidget(BitBtn1);
    h->addWidget(BitBtn2);
    v->addLayout(h);
    setClientSize(474, 295);
    MakeAd();

    platform::OnCommand(Ad1, &platform::Grid::editingDone, this, [this] { Keisan(); });
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] {
        if (!checkEntries())
            return;
        // The "/" follows the last item too, and an empty row still adds its own, so each degree
        // keeps its place in the text.
        QString last;
        for (int r = 1; r <= 10; ++r)
            last += Ad1->cells(1, r) + QLatin1Char('/');
        WriteSettingString(kSetting, last);
        setModalResult(platform::mrOk);
    });
    platform::OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { setModalResult(platform::mrCancel); });
}

// Only keeps the texts: column 2 follows at the next Keisan, on showing the form or after an edit.
void TfKugekiForm::SetDensities(const QString &plantDensity, const QString &theoreticalDensity)
{
    P_ = plantDensity;
    T_ = theoreticalDensity;
}

void TfKugekiForm::MakeAd()
{
    Ad1->clearAll();
    Ad1->setColCount(3);
    Ad1->setRowCount(11);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setEditing(true);
    Ad1->setColEditable(2, false);
    Ad1->setNumberCells([](int col, int) { return col == 1; }, {},
                        KindRule(EntryKind::Decimal, platform::kNonNegative));
    Ad1->setCells(0, 0, QStringLiteral("転記先"));
    Ad1->setCells(1, 0, QStringLiteral("締固め度"));
    Ad1->setCells(2, 0, QStringLiteral("算出空隙率"));
    // Row 0 holds the headings, so row r stands for simulation entry r - 1.
    for (int r = 1; r <= 10; ++r)
        Ad1->setCells(0, r, LeabSimEntryName(r - 1));
    for (int c = 0; c < 3; ++c)
        Ad1->setColAlignment(c, Qt::AlignCenter);
    Ad1->widenColsToTitles();
}

void TfKugekiForm::Keisan()
{
    QStringList refused;
    for (int r = 1; r <= 10; ++r) {
        const QString c = Ad1->cells(1, r);
        if (c.trimmed().isEmpty())
            continue;
        // Written even when the check below finds a reason against it; the reasons are gathered so
        // that one message covers all rows.
        Ad1->setCells(2, r, LeabKugekiritu(P_, T_, c));
        // Without a theoretical density the caller says so when transferring; any other reason is said here.
        if (const QString why = LeabKugekirituImpossible(P_, T_, c); !why.isEmpty() && StrToFloatOrZero(T_) > 0)
            refused << Ad1->cells(0, r) + QStringLiteral("：") + why;
    }
    if (!refused.isEmpty())
        platform::Dialogs::warning(refused.join(QLatin1Char('\n')), QStringLiteral("空隙率算出"));
}

void TfKugekiForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] {
        const QString last = ReadSettingString(kSetting);
        if (!last.isEmpty()) {
            // Items in order, each ended by "/"; a value with fewer items leaves the remaining rows empty.
            const QStringList items = last.split(QLatin1Char('/'));
            // What follows the last "/" is no item, hence size() - 1: "97/98/" splits into three
            // parts, so rows 1 and 2 get 97 and 98 and rows 3 to 10 are emptied.
            for (int r = 1; r <= 10; ++r)
                Ad1->setCells(1, r, r - 1 < items.size() - 1 ? items[r - 1] : QString());
        }
        Keisan();
    });
}
