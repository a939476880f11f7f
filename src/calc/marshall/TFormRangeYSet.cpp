/*
 * Edits the lower and upper axis ends of six charts and keeps them as text in the shared record.
 * ApplyManualRangeBox drives the whole exchange for a chart window: it sets the record's flag, has
 * Fill load the boxes, shows the dialog and takes the tick and the flag back unless the dialog
 * ends with OK. BitBtn1Click is the way to that OK, and it passes only when the entries are
 * accepted. Box i holds the lower end of chart i and box i + 6 its upper end, an order that the
 * constructor, Fill and StoreRanges share.
 */
#include "calc/marshall/TFormRangeYSet.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/NamedControls.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "graph/GraphModel.h"
#include "platform/DelphiFormat.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/NumberField.h"
#include "record/TPrintHaigoritu.h"

TFormRangeYSet::TFormRangeYSet(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormRangeYSet"));
    setWindowTitle(QStringLiteral("手動設定"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(Named<QLabel>("Label13", QStringLiteral("下限"), this), 0, 1, Qt::AlignCenter);
    grid->addWidget(Named<QLabel>("Label14", QStringLiteral("上限"), this), 0, 2, Qt::AlignCenter);
    const char *const rows[] = {"実際密度", "空隙率", "飽和度", "安定度", "フロー値", "S／F"};
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(Named<QLabel>(QStringLiteral("Label%1").arg(i + 1).toLatin1().constData(),
                                      QString::fromUtf8(rows[i]), this),
                        i + 1, 0);
        for (int side = 0; side < 2; ++side) {
            // The lower ends come first, then the upper ends. Side 1 of row 2 gives n = 8, that is
            // Edit9, the upper end of "飽和度", placed in grid row 3, column 2.
            const int n = side * 6 + i;
            auto *e = Named<QLineEdit>(QStringLiteral("Edit%1").arg(n + 1).toLatin1().constData(), this);
            platform::SetNumberField(e, QString::fromUtf8(rows[i]) + (side == 0 ? QStringLiteral("の下限") : QStringLiteral("の上限")),
                                     KindRule(EntryKind::Decimal));
            Edit[size_t(n)] = e;
            grid->addWidget(e, i + 1, side + 1);
        }
    }
    BitBtn1 = NamedButton("BitBtn1", QStringLiteral("設定"), this);
    grid->addWidget(BitBtn1, 7, 2);
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Leaving with changed ranges offers the store of "設定".
    setSaveOnClosing([this] { BitBtn1Click(); });
    // At the end by a signal the ranges typed go into the record, each one its check takes.
    setKeepAtEnd([this] {
        if (checkEntries())
            StoreRanges();
    });
    centreOnScreen();
}

void TFormRangeYSet::Fill(const std::vector<const graph::GraphModel *> &shown)
{
    const TIPData &d = PrintHaigoritu().PData;
    // The digits each chart's axis is read with: density, air voids, saturation, stability, flow, S/F.
    static const char *const kMasks[6] = {"0.000", "0.0", "0.0", "0.00", "0.0", "0.00"};
    for (int i = 0; i < 6; ++i) {
        QString low = d.IMrsGraphYRangeMin[i].str(), high = d.IMrsGraphYRangeMax[i].str();
        // Unset means both ends blank, or exactly 0 and 100. A range of 0 to 90 counts as the
        // user's own and is shown as stored.
        const bool unset = (low.trimmed().isEmpty() && high.trimmed().isEmpty()) ||
                           (StrToFloatOrZero(low) == 0.0 && StrToFloatOrZero(high) == 100.0);
        const graph::GraphModel *chart = size_t(i) < shown.size() ? shown[size_t(i)] : nullptr;
        // A chart without a real span, its maximum not above its minimum, offers no useful start,
        // so the record's texts stay.
        if (unset && chart && chart->MaxY() > chart->MinY()) {
            const QString mask = QString::fromLatin1(kMasks[i]);
            low = platform::FormatFloat(mask, chart->MinY());
            high = platform::FormatFloat(mask, chart->MaxY());
        }
        Edit[size_t(i)]->setText(low);
        Edit[size_t(i + 6)]->setText(high);
    }
}

// The flag is set before the dialog opens and falls through to being cleared when the dialog is
// not accepted. The dialog is kept in the caller's pointer for the next tick, but is also a Qt
// child of the box's window; the pointer must therefore let go before that window deletes its
// children, as a member of the window does.
void TFormRangeYSet::ApplyManualRangeBox(QCheckBox *box, std::unique_ptr<TFormRangeYSet> &dialog,
                                         const std::vector<const graph::GraphModel *> &shown)
{
    TIPData &d = PrintHaigoritu().PData;
    if (box->isChecked()) {
        d.IMrsGraphYRangeCheck = true;
        if (!dialog)
            dialog = std::make_unique<TFormRangeYSet>(box->window());
        dialog->Fill(shown);
        if (dialog->showModal() == platform::mrOk)
            return;
        box->setChecked(false);
    }
    d.IMrsGraphYRangeCheck = false;
}

void TFormRangeYSet::BitBtn1Click()
{
    if (!checkEntries())
        return;
    StoreRanges();
    setModalResult(platform::mrOk);
}

// Leaves the modal result alone, so that the store at the end of the program can use it without
// closing the dialog.
void TFormRangeYSet::StoreRanges()
{
    TIPData &d = PrintHaigoritu().PData;
    for (int i = 0; i < 6; ++i) {
        d.IMrsGraphYRangeMin[i] = Edit[size_t(i)]->text().left(8);
        d.IMrsGraphYRangeMax[i] = Edit[size_t(i + 6)]->text().left(8);
    }
}
