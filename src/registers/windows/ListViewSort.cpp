#include "registers/windows/ListViewSort.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QTreeWidget>

void TListViewSort::ColumnClick(QTreeWidget *list, int column)
{
    ascending_ = column == column_ ? !ascending_ : true;
    column_ = column;
    // The rows leave the list all at once and come back all at once: taken one by one, each taking would move every
    // row after it, and thousands of rows would take seconds. Each row's text is read once.
    QTreeWidgetItem *root = list->invisibleRootItem();
    const QList<QTreeWidgetItem *> taken = root->takeChildren();
    std::vector<std::pair<QString, QTreeWidgetItem *>> rows;
    rows.reserve(size_t(taken.size()));
    for (QTreeWidgetItem *item : taken)
        rows.emplace_back(item->text(column), item);
    std::stable_sort(rows.begin(), rows.end(), [&](const auto &a, const auto &b) {
        const int c = QString::localeAwareCompare(a.first, b.first);
        return ascending_ ? c < 0 : c > 0;
    });
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(rows.size()));
    for (const auto &row : rows)
        items << row.second;
    root->addChildren(items);
}

void SetupListView(QTreeWidget *list, const QString &heading, int width)
{
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setHeaderLabels({heading});
    list->setColumnWidth(0, width);
    list->setSortingEnabled(false);
}
