#pragma once

class QTreeWidget;

// The column-head sorting of the report-style lists: a click on a head sorts the rows by that column in the
// system's locale order, ascending; a second click on the same head reverses the order. Column 0 compares the
// captions, a further column its sub-item texts.
class TListViewSort {
public:
    // Sorts list as a click on the head of column does.
    void ColumnClick(QTreeWidget *list, int column);

private:
    int column_ = -1;
    bool ascending_ = true;
};

// A list of one column: makes it report style, whole-row selection, no root decoration, heading text at width.
void SetupListView(QTreeWidget *list, const QString &heading, int width);
