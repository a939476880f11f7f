#pragma once
#include <QStringList>

#include "platform/Form.h"
#include "registers/windows/ListViewSort.h"

class QPushButton;
class QTreeWidget;

// "合材選択画面": a list of names to choose one from. The opener fills ListView1 (SetItems) and sets its heading;
// "選択" or a double click closes with OK, "閉じる" without. A click on a column head sorts the list by it, a
// second click reverses the order.
class TfDefGozaiSentakuForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfDefGozaiSentakuForm(QWidget *parent = nullptr);

    // One row per name; heading and width of the one column.
    void SetItems(const QStringList &names, const QString &heading, int width);
    // The caption of the selected row; "" when no row is selected.
    QString SelectedName() const;
    void ColumnClick(int column);

    QTreeWidget *ListView1;
    QPushButton *Button1; // 選択
    QPushButton *Button2; // 閉じる

private:
    TListViewSort sort_;
};
