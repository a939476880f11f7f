#pragma once
#include "platform/Form.h"

class QListWidget;
class QPushButton;

// "データ選択": a list to choose one entry from. "選択" (Button1) answers OK, "閉じる" (Button2) Cancel; a double-click
// on a selected entry presses "選択". The caller fills ListBox1, shows the window modally and reads the choice.
// Created at start-up.
class TFormselect : public platform::Form {
    Q_OBJECT
public:
    explicit TFormselect(QWidget *parent = nullptr);

    void setNames(const QStringList &names);
    // The selected entry; "" when none is selected.
    QString selectedName() const;

    void ListBox1DblClick();

    QListWidget *ListBox1;
    QPushButton *Button1; // 選択
    QPushButton *Button2; // 閉じる
};
