#pragma once
#include "platform/Form.h"

class QPushButton;
namespace platform {
class Grid;
}

// "コンバータ": the check list of the old mix records to convert. Grid Ad1 has two columns (the check boxes and
// the names) and 201 rows, a heading row and room for 200 names (more rows when more names come); only the check
// boxes can be changed.
// "変換" answers OK, "閉じる" Cancel, "チェック" ticks every row that holds a name. Made for one conversion run.
class TfXMLConvert : public platform::Form {
    Q_OBJECT
public:
    explicit TfXMLConvert(QWidget *parent = nullptr);

    static constexpr int kNameRows = 200;

    // Empties the names, makes column 0 a column of unticked check boxes and writes the names from row 1 on.
    void setNames(const QStringList &names);
    // The names of the ticked rows, from row 1 down, leaving out empty names.
    QStringList checkedNames() const;

    void Button3Click();

    platform::Grid *Ad1;
    QPushButton *Button1; // 閉じる
    QPushButton *Button2; // 変換
    QPushButton *Button3; // チェック
};
