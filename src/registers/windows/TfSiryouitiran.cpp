/*
 * Shows sample rows in a modal list that sorts by a clicked heading and hands back the row picked.
 * SetRows fills rows_ and the tree in the same order, and SelectedRow relies on that match to turn
 * the current item into its row. A heading click goes through ColumnClick, which changes the sort
 * state, to SortRows, which reorders rows_ and fills the tree again through SetRows. The caller
 * reads SelectedRow after the window has closed with OK.
 */
#include "registers/windows/TfSiryouitiran.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"

#include <algorithm>

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Columns count from 1, so that 0 is free for unsorted and the sign can carry the direction.
int &sortState()
{
    static int state = 0;
    return state;
}

// Column texts in the order of the headings: category, registration name, print name, kind, origin, supplier.
QString columnText(const TSiryouListRow &r, int column)
{
    switch (column) {
    case 1: return r.Kubunmei;
    case 2: return r.Siryoumei;
    case 3: return r.Printmei;
    case 4: return r.Syurui;
    case 5: return r.Santi;
    case 6: return r.Nounyusya;
    default: return {};
    }
}

} // namespace

TfSiryouitiran::TfSiryouitiran(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fSiryouitiran"));
    setWindowTitle(QStringLiteral("試料名一覧"));
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setHeaderLabels({QStringLiteral("区分名"), QStringLiteral("試料名(登録名)"), QStringLiteral("試料名(印刷名)"),
                                QStringLiteral("種類"), QStringLiteral("産地"), QStringLiteral("納入者")});
    const int widths[6] = {80, 220, 220, 80, 100, 100};
    for (int c = 0; c < 6; ++c)
        ListView1->setColumnWidth(c, widths[c]);
    ListView1->header()->setSectionsClickable(true);
    Button1 = new QPushButton(QStringLiteral("選択"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    setButtonModalResult(Button1, platform::mrOk);
    Button2 = new QPushButton(QStringLiteral("閉じる"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    setButtonModalResult(Button2, platform::mrCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    resize(840, 420);

    // The header counts sections from 0, ColumnClick from 1: section 1 sorts by column 2, the
    // registration name.
    platform::OnCommand(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int section) { ColumnClick(section + 1); });
    platform::OnCommand(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { setModalResult(platform::mrOk); });
}

int TfSiryouitiran::SortState() { return sortState(); }
void TfSiryouitiran::ResetSortState() { sortState() = 0; }

// The sort state isn't applied here: with 2 left from an earlier list, the first click on heading
// 2 gives -2, descending.
void TfSiryouitiran::SetRows(const QList<TSiryouListRow> &rows)
{
    rows_ = rows;
    ListView1->clear();
    for (const TSiryouListRow &r : rows_) {
        auto *item = new QTreeWidgetItem(ListView1);
        for (int c = 1; c <= 6; ++c)
            item->setText(c - 1, columnText(r, c));
    }
}

void TfSiryouitiran::ColumnClick(int column)
{
    int &state = sortState();
    // From 0, clicks on column 2 give 2, -2, 2; a click on column 3 then gives 3, ascending.
    state = (state == column || state == -column) ? -state : column;
    SortRows();
}

void TfSiryouitiran::SortRows()
{
    const int state = sortState();
    const int column = state < 0 ? -state : state;
    if (column == 0)
        return;
    std::stable_sort(rows_.begin(), rows_.end(), [&](const TSiryouListRow &a, const TSiryouListRow &b) {
        const int c = QString::localeAwareCompare(columnText(a, column), columnText(b, column));
        // Equal texts give false in both directions, as the sort requires, and so keep the order
        // they had before.
        return state > 0 ? c < 0 : c > 0;
    });
    const QList<TSiryouListRow> sorted = rows_;
    SetRows(sorted);
}

bool TfSiryouitiran::SelectedRow(TSiryouListRow &row) const
{
    const QTreeWidgetItem *item = ListView1->currentItem();
    // After a refill nothing is selected, and Qt can have a current item that isn't selected; both
    // cases return false with row untouched.
    if (!item || !item->isSelected())
        return false;
    const int index = ListView1->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item));
    if (index < 0 || index >= rows_.size())
        return false;
    row = rows_.at(index);
    return true;
}
