#include "registers/windows/ListViewSort.h"

#include <algorithm>

#include <QTreeWidget>

void TListViewSort::ColumnClick(QTreeWidget *list, int column)
{
    ascending_ = column == column_ ? !ascending_ : true;
    column_ = column;
    QList<QTreeWidgetItem *> items;
    while (list->topLevelItemCount() > 0)
        items << list->takeTopLevelItem(0);
    std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        const int c = QString::localeAwareCompare(a->text(column), b->text(column));
        return ascending_ ? c < 0 : c > 0;
    });
    list->addTopLevelItems(items);
}

void SetupListView(QTreeWidget *list, const QString &heading, int width)
{
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setHeaderLabels({heading});
    list->setColumnWidth(0, width);
    list->setSortingEnabled(false);
}
