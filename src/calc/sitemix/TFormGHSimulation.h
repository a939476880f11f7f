#pragma once
#include <array>
#include <memory>

#include "calc/sitemix/TGHSimulation.h"
#include "platform/Form.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class TFormGenbaHaigoSiken;
namespace platform {
class Grid;
}

// "シミュレーションの設定フォーム２": named sets of ranges of the hot bins' passing % (per bin and sieve), kept in
// table GHSIM. "実行" stores the grid under the shown name and fills the ticked bins of the site mix test with
// values drawn inside the ranges; "登録" stores, "削除(&D)" deletes. The site mix test opens it ("シミュレーション1").
class TFormGHSimulation : public platform::Form {
    Q_OBJECT
public:
    explicit TFormGHSimulation(QWidget *parent = nullptr);
    ~TFormGHSimulation() override;

    // The site mix test window "実行" fills.
    TFormGenbaHaigoSiken *GenbaHaigoSiken = nullptr;

    std::unique_ptr<TGHSimulation> GHSimulation;

    QLabel *Label1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    platform::Grid *Ad1 = nullptr;
    QPushButton *BitBtn3 = nullptr; // "実行"
    QPushButton *BitBtn4 = nullptr; // "登録"
    QPushButton *BitBtn5 = nullptr; // "閉じる"
    QAction *N2 = nullptr;
    QAction *R1 = nullptr;
    QAction *D1 = nullptr;
    QAction *C1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *C2 = nullptr;
    QAction *X1 = nullptr;
    QAction *V1 = nullptr;

    void FormShow();
    void MakeAd();
    void FormClear();
    void SetBinList();
    void CopyFromForm();
    void CopyDataToForm();
    void ComboBox1DropDown();
    void ComboBox1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    // The typed simulation name as it is stored and keys its row, the box showing it so; null when refused.
    QString NameToStore();
    // Before the settings are stored under name: storing over another stored simulation than the one shown asks.
    bool MayStoreUnder(const QString &name) const;
    void D1Click();
    // The bins whose box in row 0 is ticked.
    std::array<bool, 6> Ticked() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString loadedName_; // the stored simulation the window shows (or its default name)
};
