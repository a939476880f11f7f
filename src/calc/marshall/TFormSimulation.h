#pragma once
#include "platform/Form.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TFormMrs;
namespace platform {
class Grid;
}

// "シミュレーションの設定フォーム１": the settings of the numeric Marshall simulation (MRsSimData().MrsSim), one row of
// ranges per Marshall block, saved as ".MSm1" files of the data folder; "実行" generates the ticked blocks into the
// Marshall test window FormMrs and recomputes them there. Shown without blocking by the Marshall window and hidden
// with it. Showing it first moves the settings of the old table MRSSIM into files (once).
class TFormSimulation : public platform::Form {
    Q_OBJECT
public:
    explicit TFormSimulation(QWidget *parent = nullptr);

    // The Marshall test window of the run (its Count gives the default blocks); set by the design steps.
    TFormMrs *FormMrs = nullptr;

    QComboBox *ComboBox1 = nullptr; // simulation name
    QLineEdit *Edit1 = nullptr;     // specimens per block
    QSpinBox *UpDown1 = nullptr;    // 1..6 beside Edit1
    platform::Grid *Ad1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "すべてつける"
    QPushButton *BitBtn2 = nullptr; // "すべて外す"
    QPushButton *BitBtn3 = nullptr; // "実行"
    QPushButton *BitBtn4 = nullptr; // "登録"
    QPushButton *BitBtn5 = nullptr; // "閉じる"
    QAction *N1 = nullptr;          // "新規作成(&N)"
    QAction *R1 = nullptr;          // "登録(&R)"
    QAction *D1 = nullptr;          // "削除(&D)"
    QAction *P1 = nullptr;          // "印刷(&P)"
    QAction *C1 = nullptr;          // "閉じる(&C)"

    void CopyToForm();
    void CopyFromForm();
    void FormClear();
    void MakeAd();
    // The settings of the .MSm1 file of name into MrsSim; a file that cannot be read is reported.
    void XMLGetData(const QString &name);
    // MrsSim as the .MSm1 file of name (nothing for an empty name); a refused name or failed write is reported.
    void PutXMLData(const QString &name);
    // After the question, the file of name's key (MrsSimFile::FilesOf) and any older one of the key; a key without a
    // file is said, nothing deleted.
    void DelXMLData(const QString &name);
    // What showing the window does (the move of the old table first).
    void FormShowData();

    void BitBtn1Click(); // "すべてつける"
    void BitBtn2Click(); // "すべて外す"
    void BitBtn3Click(); // "実行"
    void BitBtn4Click(); // "登録"
    // The typed simulation name as it is stored and names its file, the box showing it so; null when refused.
    QString NameToStore();
    // Before the settings are stored under name: storing over another stored simulation than the one shown asks.
    bool MayStoreUnder(const QString &name) const;
    void N1Click();      // "新規作成(&N)"
    void D1Click();      // "削除(&D)"
    void ComboBox1DropDown();
    void ComboBox1Select();

protected:
    void showEvent(QShowEvent *event) override;

private:
    int testKind() const;
    QString loadedName_; // the stored simulation the window shows (or its default name)
    bool nogisu() const;
};
