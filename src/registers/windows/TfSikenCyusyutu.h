#pragma once
#include <memory>

#include <QTreeWidget>

#include "platform/Form.h"
#include "registers/windows/ListViewSort.h"

class QCheckBox;
class QPushButton;
class TSikenNarabi;

// A list of one column whose rows can be dragged within it: the selected rows move, in their order, to just
// before the row under the mouse, or to the end below the last row. Drags from elsewhere are refused.
class TDragListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TDragListView(QWidget *parent = nullptr);

    QStringList Captions() const;
    void SetCaptions(const QStringList &captions);
    // Moves the selected rows before row target (topLevelItemCount(): to the end), as a drop there does.
    void DropSelectedBefore(int target);
    // Exchanges the current row's caption with the row above (-1) or below (+1) and makes that row current.
    void MoveCurrent(int step);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

// "抽出設定・印刷順": the order of the sample and product names (ListView2, table GOUZAINARABI) and of the test kinds
// (ListView1, SIKENNARABI), rearranged by the up and down buttons, by dragging and, for the names, by a click on the
// column head. Showing fills both lists from the database (the 32 default kinds when none is stored; the three
// kinds every order needs appended and stored at once; every sample and product name the order lacks appended).
// "保存" stores both orders from position 0 and closes; "閉じる" closes without storing.
class TfSikenCyusyutu : public platform::Form {
    Q_OBJECT
public:
    explicit TfSikenCyusyutu(QWidget *parent = nullptr);
    ~TfSikenCyusyutu() override;

    void FormShow();
    // Stores both lists as they stand.
    void StoreLists();
    void Button1Click(); // 保存
    void ColumnClick(int column);

    // The entries are the two orders: "閉じる", Escape and the close box ask before a changed order is dropped.
    bool entriesModified() const override;
    void markEntriesSaved() override;

    TDragListView *ListView2; // 試料・合材名
    TDragListView *ListView1; // 試験名
    QPushButton *BitBtn5, *BitBtn6; // up, down of ListView2
    QPushButton *BitBtn1, *BitBtn2; // up, down of ListView1
    QCheckBox *CheckBox1; // 現場品質管理から抽出
    QPushButton *Button1; // 保存
    QPushButton *Button2; // 閉じる

protected:
    void showEvent(QShowEvent *event) override;

private:
    TSikenNarabi &narabi();
    std::unique_ptr<TSikenNarabi> narabi_;
    TListViewSort sort_;
    QStringList kindsShown_, namesShown_;
};
