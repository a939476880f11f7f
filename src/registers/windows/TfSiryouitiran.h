#pragma once
#include <QList>

#include "platform/Form.h"
#include "registers/TTourokuSiryou.h"

class QPushButton;
class QTreeWidget;

// "試料名一覧": the list of sample names, one row per sample, whole-row selection; "選択" or a double click closes it
// with OK, "閉じる" with Cancel. A click on a column heading sorts by that column, again on the same column in the other direction; the
// sort state lasts for the whole run, shared by every list window.
class TfSiryouitiran : public platform::Form {
    Q_OBJECT
public:
    explicit TfSiryouitiran(QWidget *parent = nullptr);

    // Shows these rows in the given order.
    void SetRows(const QList<TSiryouListRow> &rows);
    // The selected row; false when none is selected.
    bool SelectedRow(TSiryouListRow &row) const;
    // Sorts as a click on the heading of column (counted from 1) does.
    void ColumnClick(int column);

    // The signed sorted column (0 = unsorted); negative for descending.
    static int SortState();
    static void ResetSortState();

    QTreeWidget *ListView1;
    QPushButton *Button1; // 選択
    QPushButton *Button2; // 閉じる: leaves the list without a choice

private:
    void SortRows();
    QList<TSiryouListRow> rows_;
};
