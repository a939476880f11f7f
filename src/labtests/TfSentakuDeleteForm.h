#pragma once
#include "platform/Form.h"

class QPushButton;
namespace platform {
class Grid;
}

// "選択削除": a list of stored records with a check box per row, from which the user deletes several at once.
// The sieve-test, density-test and list-sheet windows fill it, show it modally and delete the ticked rows after
// "削除" (OK) and a Yes to "データを削除しますか？". Rows 1, 2, … hold the records; the list has room for 3000 and
// grows for more.
class TfSentakuDeleteForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfSentakuDeleteForm(QWidget *parent = nullptr);

    static constexpr int kRows = 3001;

    // 3001 rows (more when the grid holds more), 7 columns, every cell below the titles emptied.
    void GridClear();
    // The test layout: check boxes in column 0, "工事ID", "工事名", "試料名・合材名", "印刷名", "試験日".
    void MakeAd();
    // The list-sheet layout: check boxes, "材料名", "作成日".
    void MakeAdItiran();
    // Cuts the rows after the last one whose column 1 is filled.
    void GridRowCut();

    // Ticks every filled row / unticks every row / ticks the filled rows of the selected range.
    void CheckAll();
    void UncheckAll();
    void CheckSelection();
    // The rows whose box is ticked and whose column 1 is filled, in order.
    QList<int> CheckedRows() const;

    platform::Grid *Ad1;
    QPushButton *Button1; // 削除
    QPushButton *Button2; // 閉じる
    QPushButton *Button3; // 全てにチェックする
    QPushButton *Button4; // 全てのチェックを外す
    QPushButton *Button5; // 選択範囲チェック

private:
    void layout(int cols, const QStringList &titles, const QList<int> &widths);
};

// The one selection-delete window of the program, made at its first use.
TfSentakuDeleteForm *fSentakuDeleteForm();
