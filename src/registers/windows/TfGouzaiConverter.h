#pragma once
#include "platform/Form.h"

class QLineEdit;
class QPushButton;
class TConverter;
class TRadioGroup;
namespace platform {
class Grid;
}

// "合材コンバーター": copies mixture products from another database file into the current one. The radio group
// chooses the kind of file (品質管理: the products of another QX09.FDB; 印字管理, also with nothing chosen: GOZAIS of a
// QXINJI09.FDB); "選択" picks the file and lists its products, each with a check box, ticked; "データ移行" copies the
// ticked ones (asking before it replaces one) into the current quality-control, resp. print-management, database.
class TfGouzaiConverter : public platform::Form {
    Q_OBJECT
public:
    explicit TfGouzaiConverter(QWidget *parent = nullptr);

    void FormInitialize();
    void AdInitialize();
    // Lists the products of file Path as "選択" does once the file is chosen.
    void ListSource(const QString &Path);
    void SelectDB();     // 選択
    void GozaiConvert(); // データ移行

    QString OldDBPath;
    TConverter *Converter;

    TRadioGroup *RadioGroup1; // ソフト選択
    QLineEdit *Edit1;
    QPushButton *Button1; // 選択
    QPushButton *Button2; // データ移行
    QPushButton *Button3; // 閉じる
    platform::Grid *Ad1;

protected:
    void showEvent(QShowEvent *event) override;
};
