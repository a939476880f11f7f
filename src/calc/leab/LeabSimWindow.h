#pragma once
#include <cstddef>
#include <functional>

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/Form.h"
#include "platform/Grid.h"
#include "platform/ShortStr.h"
#include "record/LeabRecords.h"

class QAction;
class QGridLayout;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;
class TDropDownComboBox;

// What the two LEAB simulation windows share: the name box, the specimen count, the density scatter, the range grid
// Ad1 with its clipboard menu, the buttons "実行" / "登録" / "閉じる" and the menu "ファイル", and how a window is set
// up for the mix it is shown for, saved and prepared for a run. Each window adds its own controls between these
// pieces, its own grid layout and record, and what a run does.
class LeabSimWindow : public platform::Form {
    Q_OBJECT
public:
    ~LeabSimWindow() override;

    // The record's arrays behind grid columns 2, 3 … of a simulation record Sim with Rows test rows.
    template <class Sim, std::size_t Rows>
    using Column = platform::ShortStr<16> (Sim::*)[Rows];

    // The grid laid out afresh with its headers and test rows.
    virtual void MakeAd() = 0;
    // Name and ranges emptied, count 3.
    virtual void FormClear() = 0;
    // The record's settings emptied for the open mix, named after it.
    virtual void ISimDataClear() = 0;
    virtual void CopyFromForm() = 0;
    virtual void CopyToForm() = 0;
    // The simulation file of Name into the record.
    virtual void XMLGetData(const QString &Name) = 0;
    // "実行": settings saved, specimens generated on the open Marshall window, its results drawn here.
    virtual void Execute() = 0;
    // "登録": the settings saved under the name of ComboBox1 (nothing without one).
    void SaveSim();

    TDropDownComboBox *ComboBox1;
    QLineEdit *Edit1, *Edit2;
    QSpinBox *UpDown1;
    platform::Grid *Ad1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;
    QAction *N1, *R1, *D1, *C1, *Kugeki1;
    QMenu *PopupMenu1;

protected:
    LeabSimWindow(QWidget *parent, const QString &name, const QString &title);

    // The building steps, called by the window in this order (the focus order follows it), with its own controls
    // in between on Top / TopGrid.
    // The menu "ファイル" on bar: N1 "新規作成(&N)", R1 "登録(&R)", D1 "削除(&D)", C1 "閉じる(&C)".
    void AddFileMenu(QMenuBar *bar);
    // Rows 0 to 3 of TopGrid: ComboBox1 "シミュレーション名", Edit1 with UpDown1 "供試体の個数" (1 to 5, 3 at first),
    // Edit2 "実際密度のばらつき" with its input example.
    void AddNameAndCount();
    // BitBtn3 "実行", BitBtn4 "登録", BitBtn5 "閉じる" in column 5, rows 0 to 2; BitBtn1 "すべてつける" and BitBtn2
    // "すべて外す" made but left for the window to place.
    void AddCommandButtons();
    // Top under the menu, then the page that scrolls on a low screen (Body), Ad1 first on it: the name, the count
    // and the command buttons stay in view.
    void AddRangeGrid();
    // The window made designSize large, or larger to show the whole page, as far as the screen has room.
    void SizeToPage(QSize designSize);
    // The clipboard menu of Ad1 with Kugeki1 (caption kugeki) last.
    void AddGridMenu(const QString &kugeki);
    // The commands both windows have: the name box (listing simNames), the count, "実行", "登録", "閉じる", "新規作成"
    // and "削除".
    void ConnectShared(std::function<QStringList()> simNames);

    // What "削除" does for the name in ComboBox1 (never empty): false when the name has no file, nothing deleted (the
    // command then says so).
    virtual bool DeleteSim(const QString &name) = 0;
    // Writes the settings as the file of name; false, with a message said, when nothing was written.
    virtual bool PutXMLData(const QString &name) = 0;
    // Set up for mix: the window shown for the first time or for another mix than before.
    virtual void SetUpFor(const QString &mix) = 0;
    // Shown again for the mix it was set up for: the ranges typed and not yet saved stay.
    virtual void ShownAgain() {}

    // The part of SetUpFor both windows share: grid, form and record emptied, the simulation of the record's name
    // (the mix's when it has none) read and shown, the density scatter last used.
    void SetUpShared(platform::ShortStr<128> &simName, const QString &mix);
    // The first steps of "実行": the density scatter kept, the form into the record and, under a name, its file
    // written. False when that file was not written (the name refused or replacing declined): nothing is run.
    bool StoreBeforeRun();
    // The name box emptied and the count back to 3.
    void ClearNameAndCount();
    // count shown in Edit1 and UpDown1; a simulation without a count yet keeps the count shown (3 for a new one)
    // rather than falling to 1.
    void ShowCount(const QString &count);

    // Record s emptied for the open mix: named after it, every range and generated block cleared.
    template <class Sim, std::size_t Rows, std::size_t Cols>
    static void ClearSim(Sim &s, const Column<Sim, Rows> (&columns)[Cols], const QString &mix)
    {
        s.SimName = mix;
        for (Column<Sim, Rows> col : columns)
            for (auto &t : s.*col)
                t.clear();
        for (TIMrsDataLEAB &b : s.IMrsData)
            b = TIMrsDataLEAB{};
    }

    // Name, count, row checks and ranges of the form into s.
    template <class Sim, std::size_t Rows, std::size_t Cols>
    void SimFromForm(Sim &s, const Column<Sim, Rows> (&columns)[Cols]) const
    {
        s.SimName = CurrentName();
        s.ICount = CountText();
        for (std::size_t r = 1; r <= Rows; ++r) {
            s.ICheck[r - 1] = Ad1->checkBoxState(0, int(r));
            for (std::size_t c = 0; c < Cols; ++c)
                (s.*columns[c])[r - 1] = Ad1->cells(int(c) + 2, int(r));
        }
    }

    // Name, count and ranges of s onto the form (the row checks stay).
    template <class Sim, std::size_t Rows, std::size_t Cols>
    void SimToForm(const Sim &s, const Column<Sim, Rows> (&columns)[Cols])
    {
        ShowName(s.SimName);
        ShowCount(s.ICount);
        for (std::size_t r = 1; r <= Rows; ++r)
            for (std::size_t c = 0; c < Cols; ++c)
                Ad1->setCells(int(c) + 2, int(r), (s.*columns[c])[r - 1]);
    }

    QVBoxLayout *Outer;
    QWidget *Top = nullptr; // made by AddNameAndCount
    QGridLayout *TopGrid = nullptr;
    QVBoxLayout *Body = nullptr; // made by AddRangeGrid

    void showEvent(QShowEvent *event) override;

private:
    QScrollArea *page_ = nullptr;
    QString CurrentName() const;
    // The name of ComboBox1 as it is stored (StoredNameOf), shown so in the box; empty, after saying why, when it
    // cannot be stored.
    QString NameToStore();
    QString CountText() const;
    void ShowName(const QString &name);
    QString shownFor_; // the mix the window was last set up for
};

// The one window of kind W for the program's life (the last one made), made with an owner as parent when there is
// none, and shown modeless for a Marshall window.
template <class W>
class OneLeabSimWindow : public LeabSimWindow {
public:
    static W *Instance(QWidget *owner = nullptr)
    {
        if (!slot())
            new W(owner);
        return static_cast<W *>(slot().data());
    }
    // Shows the instance, modeless and raised, with the parent of marshall as its owner when it is first made.
    static void ShowFor(QWidget *marshall)
    {
        W *f = Instance(marshall ? marshall->parentWidget() : nullptr);
        f->show();
        f->raise();
    }

protected:
    OneLeabSimWindow(QWidget *parent, const QString &name, const QString &title) : LeabSimWindow(parent, name, title)
    {
        slot() = this;
    }

private:
    static QPointer<LeabSimWindow> &slot()
    {
        static QPointer<LeabSimWindow> one;
        return one;
    }
};
