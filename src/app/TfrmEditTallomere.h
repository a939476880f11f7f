#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QHash>
#include <QMainWindow>

#include "app/AggregateSelection.h"
#include "app/AtsuretsuPresets.h"
#include "app/MaterialPicking.h"
#include "app/MixFileStamp.h"
#include "app/MixRecovery.h"
#include "app/OptionsMenu.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDesignStamps;
class TDropDownComboBox;
class TRadioGroup;
class TAcceptanceTab;
class TSummaryGrids;
struct TIPData;
namespace platform {
class Grid;
class UnsavedEntries;
}

// The main window: it edits the summary sheet (総括表) of the one open mix design, the record PData of the mix
// design object, in the boxes of its header and the grids of its six tabs, and offers the file commands (new,
// open, save, save under a new name, delete, print) and the checks that the other windows call back.
//
// Its creation makes sure of the data locations and both database files; its first showing handles the display
// and print settings, loads the standard plant (or has the user register the first plant) and exports the mixture
// 規格 that lack their file.
//
// Its helpers reach it through narrow interfaces, never through its controls: material picking
// (TMaterialPickingHost), showing a mix and the aggregate selection (TMixViewHost), the settings command
// (TSettingsCommandHost) and, through an adapter, the design steps (TDesignStepsHost).
//
// Its code: TfrmEditTallomere.cpp (creation, showing, the grids and the copies between them and the record, unsaved
// changes and recovery, what its helpers see), TfrmEditTallomereLayout.cpp (its controls, built in code),
// TfrmEditTallomereCommands.cpp (checks, file and register commands, design steps, options and version menus).
class TfrmEditTallomere : public QMainWindow,
                          public TMaterialPickingHost,
                          public TMixViewHost,
                          public TSettingsCommandHost {
    Q_OBJECT
public:
    explicit TfrmEditTallomere(QWidget *parent = nullptr);
    ~TfrmEditTallomere() override;

    // --- lifecycle ---------------------------------------------------------------------------------------------
    // The first showing (run once by the first show event; public for tests and the start-up driver).
    void FormShow();
    // Each activation: puts back an empty 粒度規格 or plant box.
    void FormActivate();
    // Creates a missing database file (the settings command calls them too).
    void CheckFileDB();
    void CheckFileDBHaigou() override;
    // The display scale of the screen that shows the window; 1.0 when it cannot be read.
    double DispZoom() const;
    // Writes the ".K02" file of every 混合物規格 of the database that has none.
    void MakeXMLKonGoubutsuKikaku() override;
    bool formShown() const { return formShown_; }
    // Set when the first showing ended the program (plant registration cancelled).
    bool closeRequested() const { return closeRequested_; }
    // Whether the mix shown differs from the one last opened, saved or made new: what a save would write (the
    // record with the boxes and grids copied into it) is compared with what it was then. A mix restored from a
    // recovery file counts as modified until it is saved or left.
    bool IsModified() override;
    // At an end nobody can answer (a termination signal, the end of the desktop session, which the window hears of
    // itself): a modified mix, as a save would write it, goes to this copy's recovery file (TMixRecovery), never
    // over its mix file, with the entries of a step window of a run that is open (TDesignStepForm::KeepEntriesAtEnd).
    // Never fails: a recovery file that cannot be written is said on the log.
    void WriteRecovery();
    // At start-up, once the window shows: offers the mixes that copies of the program which ended at a signal or
    // with the desktop session left in recovery files. One restored is shown as the open mix under its name,
    // modified and unsaved; its first save asks before replacing the file of that name.
    void OfferRecovery();

    // --- grids and copies --------------------------------------------------------------------------------------
    void FormClear();
    // Begins attaching both databases at start-up (AttachDatabasesInBackground), reading ahead what the first
    // FormClear reads first on each, before anything writes: the standard plant and the standard 粒度規格.
    static void AttachDatabasesAhead();
    void SetTitle() override;
    void SetColor();
    void SetHaigoHyoTitle() override;
    void SetRyudoTitle();
    void CopyGozaiToForm() override;
    void CopyGozaiToDB();
    void CopyKongoKikakuToForm() override;
    TSummaryGrids &grids() const override { return *grids_; }
    platform::Grid *Ad(int n) const override;

    // --- checks the other windows call back --------------------------------------------------------------------
    bool DataCheck();
    // The check of the mix saved under mixName.
    bool DataCheck(const QString &mixName);
    bool RCheck() const;
    bool SaikotsunomiFlg() const;
    int KotuzaiCount() const;
    bool KaisituKetaCheck() const;
    bool CheckYukoKikaku(const QString &S) const;
    int GetFuruiCount() const;
    int GetDefNo() const;
    QString GetStrF(const QString &Source, const QString &SepStr) const;
    QString GetStrB(const QString &Source, const QString &SepStr) const;
    void MakeAtsuXMLList(QStringList &SL) const;

    // --- commands ----------------------------------------------------------------------------------------------
    void ComboBox1DropDown();
    void ComboBox1Click();
    void U1Click();
    void O3Click();
    void O4Click();
    void BitBtn2Click();
    void C1Click();
    void D2Click();
    void BitBtn1Click();
    void B1Click();
    void C2Click();
    void ComboBox2DropDown();
    void ComboBox2Click();
    void ComboBox3DropDown();
    void ComboBox3Click();
    void ComboBox3Change();
    void ComboBox4DropDown();
    void ComboBox4Click();
    void ComboBox5DropDown();
    void N1Click();
    void P1Click();
    // "骨材の選択": the aggregate selection window on the open mix.
    void BitBtn3Click();

    // --- design steps ------------------------------------------------------------------------------------------
    void BitBtn4Click();  // "データ入力"
    void Button22Click(); // "合成粒度"
    void Button23Click(); // "マーシャル試験性状値"
    void Button24Click(); // "ホットビン粒度"
    // The Marshall result check (the hidden button "c"); the design steps run it after the Marshall tests.
    void Button36Click();
    // The group "圧裂係数": reload the last values, the three region presets, make the back data.
    void Button37Click();
    void Button38Click();
    void Button39Click();
    void Button40Click();
    void Button41Click();
    // The quality-control mixture record of the open mix and the tab "合格判定値": rebuilt for display after a
    // mix is opened (MakeGozaiHantei), updated and stored after a save as the settings say (SaveGozaiHantei).
    void MakeGozaiHantei(const QString &Name);
    void SaveGozaiHantei(const QString &Name);
    // Before the mix file of name is written (保存, 名前を変えて保存, the design steps' save): false when it is not to
    // be written; asks when the file was written elsewhere since it was opened or saved here, or is another mix's.
    bool mayWriteMixFile(const QString &name);
    // The window shows the mix file of name as it now is on disk (written or read back by another command).
    void showsMixFile(const QString &name);
    TAcceptanceTab &acceptance() const { return *acceptance_; }
    // --- options and version menus -----------------------------------------------------------------------------
    void O1Click();
    void O2Click();
    void K2Click();
    void N10Click();
    void XML1Click();
    void N13Click();
    void N16Click();
    void V2Click();
    void PageControl1Change();
    // Writes the company file PLANT.XML from the settings when the mix data folder has none.
    void CheckKaisyaHyoHou();
    void kaisyaJyoHoPut();

    // The caption "総括表：" + plant + ":" + mix name + ".Goz" (colon as given).
    void SetCaption(const QString &colon = QStringLiteral("：")) override;

    // --- what its helpers see (the interfaces above) -----------------------------------------------------------
    QWidget *pickOwner() override { return this; }
    void setAsfaltBoxes(const QString &name, const QString &santi, const QString &nonyusya) override;
    void setTenkazaiBoxes(const QString &name, const QString &santi, const QString &nonyusya) override;
    void setKaisituKoumokuMark(const QString &mark) override;
    void setTenkazairyoKoumokuMark(const QString &mark) override;
    void choosePlant(const QString &name) override;
    QString ryudoKikakuBoxText() const override;
    void chooseRyudoKikaku(const QString &name) override;
    QString kaisituSeijyoName() const override;
    void setKaisituSeijyoName(const QString &name) override;
    QWidget *viewOwner() override { return this; }
    // The mix name of the box as it is stored and named in files, checks and titles: without the blanks at its
    // ends (StoredNameOf).
    QString mixNameBoxText() const override;
    void setMixNameBoxText(const QString &name) override;
    QString plantBoxText() const override;
    // The four indirect-tensile boxes: coefficient, its range, mixing and compaction temperature ranges.
    std::array<QString, 4> atsuBoxTexts() const;
    // The preset of region into the four boxes of "圧裂係数": values typed there since the mix was opened or saved
    // are asked about first (UnsavedEntries::ConfirmReplace, naming each box); いいえ keeps them.
    void showAtsuPreset(TAtsuretsuRegion region);
    void setPlantBoxText(const QString &name) override;

    double DispZoomF = 1.0;

    // Header.
    TDropDownComboBox *ComboBox1;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    TDropDownComboBox *ComboBox2;
    TDropDownComboBox *ComboBox3;
    TDropDownComboBox *ComboBox4;
    QCheckBox *CheckBox11;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn3;
    QTabWidget *PageControl1;
    // Menus.
    QAction *U1, *O3, *O4, *S2, *C1, *D2, *P2, *B1, *C2, *N1, *P1;
    QAction *O2, *K2, *N10, *XML1, *N13, *N16, *V2;
    // Tab 使用材料1.
    QLineEdit *Edit4, *Edit5, *Edit6;    // asphalt name, origin, supplier
    QLineEdit *Edit13, *Edit14, *Edit15; // recycling agent name, origin, supplier
    QPlainTextEdit *Memo1;               // notes
    QLineEdit *Edit52, *Edit53, *Edit54, *Edit55; // indirect tensile
    TDropDownComboBox *ComboBox5;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox25;
    QLabel *Label52, *Label53;
    // Tab 品質・性能試験結果.
    QCheckBox *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox7, *CheckBox8, *CheckBox9, *CheckBox10, *CheckBox24,
        *CheckBox26, *CheckBox27, *CheckBox6;
    QLineEdit *Edit16, *Edit17, *Edit18, *Edit19, *Edit20, *Edit21, *Edit22, *Edit23, *Edit24, *Edit25, *Edit26;
    QLineEdit *Edit42, *Edit43, *Edit44, *Edit45, *Edit46, *Edit47, *Edit48, *Edit49, *Edit50, *Edit51;
    TRadioGroup *RadioGroup1;
    // Material picking (app/MaterialPicking): the plant and 規格 buttons of the top panel, the pick and
    // clear buttons of the material grids, the hidden item-name resets and the modifier-mixing clear.
    QPushButton *Button1, *Button2, *Button3;
    QPushButton *Button4, *Button5, *Button6, *Button7, *Button8, *Button9, *Button10, *Button11, *Button12,
        *Button13, *Button14, *Button15, *Button16, *Button17, *Button18, *Button19, *Button20, *Button21;
    QPushButton *Button26, *Button34, *Button35;
    // The hidden buttons of the modifier-mixing properties ("改質性状") and of the additive register ("添加物").
    QPushButton *Button25, *Button27;
    // "L" and "L2": the LEAB Marshall tests of the mix, first and second method.
    QPushButton *Button32, *Button33;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A close with unsaved changes asks whether to save the mix (confirmClose); a close with nothing
    // changed, before the first showing or at the end by a signal asks nothing. A close that goes through removes
    // the recovery file of this copy (the end by a signal keeps it).
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    // Grows the window at its first showing so that no page scrolls, as far as the screen allows.
    void growToPages();
    // The material buttons, the modifier-mixing name and the grids' pop-up menus connected to their commands.
    void connectMaterialPicking();
    // "粒度規格(&R)" (R1) and the submenu "材料(&Z)", whose items press the material buttons, into the data menu
    // before the action before.
    void addMaterialMenuItems(QMenu *data, QAction *before);
    QWidget *buildHeader();
    QWidget *buildTab1();
    QWidget *buildTab2();
    QWidget *buildTab3();
    QWidget *buildTab4();
    QWidget *buildTab5();
    QWidget *buildTab6();
    void FormCreate();
    void applySettingBoxes(bool first);
    void afterLoad();
    void copyTestsToForm(const TIPData &d);
    void copyTestsFromForm(TIPData &d);
    void setMixNameBox(const QString &name);
    // The mix-name box shows the name as stored (mixNameBoxText), without the blanks typed at its ends.
    void showMixNameAsStored();
    bool refuseFileName(const QString &name);
    // Clears the record and loads the mix file of name; when that fails the record and the name box are put back
    // and the error passes on, saying which mix could not be opened.
    void openMix(const QString &name);
    // Writes the record as the mix file of name; a failure passes on saying which mix could not be saved (the file
    // on disk is then as it was: the write is atomic).
    void saveMix(const QString &name);
    // Before the mix is saved as name: when that would replace its file as written by someone else since this copy
    // opened or saved it, or a file that is not the mix's own (another mix's), asks whether to overwrite it, naming
    // the file; mrYes to save, mrNo to save under another name, mrCancel to save nothing.
    int askOverwrite(const QString &name);
    // The record as a save would write it: the record with the window's boxes and grids copied into it, as an image.
    QByteArray shownImage();
    // Takes the mix shown as the one saved (after an open, a save or a new mix); a recovery file written for the
    // mix before is then out of date and removed.
    void markSaved();
    // Shows a mix restored from a recovery file, with the stamps of its steps, as the open mix (TMixRecovery::offer).
    void showRecovered(const TIPData &data, const TDesignStamps &stamps);
    // The one question of a close, a new mix or an open while the mix shown has unsaved changes, naming the mix (and
    // the mix opening, when given); true when the mix may be left (saved, or not to be saved).
    bool confirmClose(const QString &opening = {});
    // The window and the record start a new mix (新規作成 after its question; a delete of the open mix's file).
    void showNewMix();
    // The checks of 保存 and 名前を変えて保存 before the mix is saved as mixName; true, with the reason shown, when
    // the save is refused.
    bool refusesSave(const QString &mixName);
    // Copies the boxes and grids of the window into d (what CopyGozaiToDB does after its checks).
    void copyFormInto(TIPData &d) override;
    bool SaveShownMix() override;
    void loadPlantIntoRecord(const QString &name);
    // Runs show, which shows defaults or titles rather than a change of the user's: a mix unchanged before stays
    // unchanged.
    void keepingUnchanged(const std::function<void()> &show);
    // The empty 粒度規格 and plant boxes given their defaults (FormActivate).
    void putBackDefaults();
    // Before a clear button takes a material out of its slot: the recycled aggregates' 規格値 the user typed that
    // the clear would empty are asked about once, naming each (UnsavedEntries::ConfirmReplace); false (いいえ) keeps
    // them and the material. The other values a clear empties are the picked material's, which take no typing.
    bool mayClearMaterial(const QPushButton *clear);

    // The recycled aggregates' page as the program last filled it.
    std::unique_ptr<platform::UnsavedEntries> materialEntries_;

    std::unique_ptr<TSummaryGrids> grids_;
    TAcceptanceTab *acceptance_ = nullptr;
    bool formShown_ = false;
    bool closeRequested_ = false;
    // While a pick of the mix-name box is handled: the box's own signals during its question are no pick.
    bool picking_ = false;
    // What IsModified compares with; none until the first showing has put its mix on the screen.
    std::optional<QByteArray> savedImage_;
    // The name of the mix as it was last opened, saved or begun.
    QString savedName_;
    // The files of the mix list shown under another text (a name with blanks at its ends, in brackets): shown → name.
    QHash<QString, QString> listedFiles_;
    // The four boxes of the group "圧裂係数" as they were then.
    std::array<QString, 4> savedAtsu_;
    TMixFileStamp fileStamp_;
    TMixRecovery recovery_;
};
