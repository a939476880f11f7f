// The main window's commands: its checks, the file and register commands of its menus and boxes, the design steps
// it starts, and the options and version menus.
#include "app/TfrmEditTallomere.h"
#include "calc/leab/TfLEABMrsSetForm.h"
#include "calc/leab/TfLeabMrsSetForm2.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "app/AcceptanceTab.h"
#include "app/AtsuretsuPresets.h"
#include "app/AggregateSelection.h"
#include "app/DataLocationSetup.h"
#include "app/DesignFreshness.h"
#include "app/MaterialPicking.h"
#include "app/MaterialResults.h"
#include "app/MainWindowStepsHost.h"
#include "app/MarshallCheck.h"
#include "app/MixChecks.h"
#include "app/MixRecordChecks.h"
#include "app/OptionsMenu.h"
#include "app/StartupSettings.h"
#include "app/SummarySheetCopy.h"
#include "app/TApplicationWindows.h"
#include "app/TSummaryGrids.h"
#include "app/TplOpenDialog.h"
#include "calc/TDesignStepForm.h"
#include "calc/marshall/TMRsSimData.h"
#include "calc/marshall/TSIM2.h"
#include "calc/mix/TfAtsuTenkaBackForm.h"
#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/SystemInfo.h"
#include "core/TdekiDm.h"
#include "core/windows/EntryFields.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Cp932.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "platform/NumberInput.h"
#include "platform/GridClipboardMenu.h"
#include "platform/RegularFile.h"
#include "platform/ScrollPage.h"
#include "platform/SettingsBackend.h"
#include "platform/UnsavedEntries.h"
#include "print/frame/TFormPrint.h"
#include "record/DesignUse.h"
#include "record/MixFile.h"
#include "record/TIPDataImage.h"
#include "record/TPrintHaigoritu.h"
#include "registers/KoumokuSets.h"
#include "registers/TGozaiDef.h"
#include "registers/TKongoukikaku.h"
#include "registers/TPlant.h"
#include "registers/TRyudokikaku.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/TfFormPlant.h"
#include "registers/windows/TfrmEditKongoukikaku.h"
#include "registers/windows/WindowSupport.h"
#include "settings/TPrintHaigorituXML.h"
#include "settings/TfKankyousettei.h"
#include "settings/TfPlantBetuDataForm.h"

using platform::Dialogs;

using platform::NewControl;

namespace {

void beep()
{
    QApplication::beep();
}

} // namespace

// --- checks --------------------------------------------------------------------------------------------------------

bool TfrmEditTallomere::DataCheck() { return DataCheck(mixNameBoxText()); }

bool TfrmEditTallomere::DataCheck(const QString &mixName)
{
    const TDataCheckResult r = DataCheckOf(mixName, Edit3->text(), PrintMixData(), {Edit1->text(), Edit2->text()});
    for (const QString &w : r.warnings) {
        beep();
        Dialogs::warning(w);
    }
    return r.ok;
}

bool TfrmEditTallomere::RCheck() const { return ::RCheck(PrintMixData()); }
bool TfrmEditTallomere::SaikotsunomiFlg() const { return ::SaikotsunomiFlg(PrintMixData()); }
int TfrmEditTallomere::KotuzaiCount() const { return ::KotuzaiCount(PrintMixData()); }
bool TfrmEditTallomere::KaisituKetaCheck() const { return ::KaisituKetaCheck(PrintMixData()); }
bool TfrmEditTallomere::CheckYukoKikaku(const QString &S) const { return ::CheckYukoKikaku(S); }
int TfrmEditTallomere::GetFuruiCount() const { return ::GetFuruiCount(PrintMixData()); }
QString TfrmEditTallomere::GetStrF(const QString &Source, const QString &SepStr) const { return ::GetStrF(Source, SepStr); }
QString TfrmEditTallomere::GetStrB(const QString &Source, const QString &SepStr) const { return ::GetStrB(Source, SepStr); }
void TfrmEditTallomere::MakeAtsuXMLList(QStringList &SL) const { ::MakeAtsuXMLList(SL); }

int TfrmEditTallomere::GetDefNo() const
{
    return DefNoOfKosyu(GozaiDef().GouzaiData.Kosyu.str());
}

// --- commands -----------------------------------------------------------------------------------------------------

void TfrmEditTallomere::SetCaption(const QString &colon)
{
    const QString plant = platform::cp932::decode(platform::cp932::cutBytes(platform::cp932::encode(PrintMixData().Plant.PlantName), 32));
    setWindowTitle(QStringLiteral("総括表") + colon + plant + QStringLiteral(":") + mixNameBoxText() +
                   QStringLiteral(".Goz"));
}

void TfrmEditTallomere::setMixNameBox(const QString &name)
{
    ComboBox1->setEditText(name);
}

void TfrmEditTallomere::showMixNameAsStored()
{
    if (const QString stored = mixNameBoxText(); ComboBox1->currentText() != stored)
        setMixNameBox(stored);
}

bool TfrmEditTallomere::refuseFileName(const QString &name)
{
    if (IsValidMixName(name))
        return false;
    beep();
    Dialogs::warning(RefusedMixNameMessage());
    return true;
}

void TfrmEditTallomere::openMix(const QString &name)
{
    // The mix open so far stays, on the screen and in the record, when the file cannot be read.
    const TIPData before = PrintMixData();
    const TDesignStamps stampsBefore = PrintHaigoritu().Stamps;
    const QString shownBefore = PrintMixData().KongoubutuName;
    try {
        PrintHaigoritu().DataClear();
        PrintHaigoritu().GetDataXML(name);
        // The mix is the file picked: a copy a file manager made ("M1 - コピー") still names its original inside,
        // and a save under that name would write over the original's file.
        if (const QString inside = PrintMixData().KongoubutuName; StoredNameOf(inside) != StoredNameOf(name)) {
            PrintMixData().KongoubutuName = StoredNameOf(name);
            if (!inside.isEmpty())
                platform::NoteAfterCommand(QStringLiteral("ファイル「%1.XGoz」の中の混合物名は「%2」でした。開いたファイルの名前"
                                                          "「%1」の合材として開いています（保存するとこのファイルに保存します）。")
                                               .arg(name, inside));
        }
    } catch (...) {
        PrintMixData() = before;
        PrintHaigoritu().Stamps = stampsBefore;
        setMixNameBox(shownBefore);
        platform::RethrowAs(QStringLiteral("合材データ「%1」を開けませんでした。").arg(name));
    }
    setMixNameBox(name);
    fileStamp_.take(MixFilePath(name));
    // A LEAB test restored with a recovery went with the restored mix: the mix read from its file has its file's.
    LeabMrsForm::Recovered() = {};
    afterLoad();
    markSaved();
}

void TfrmEditTallomere::saveMix(const QString &name)
{
    try {
        PrintHaigoritu().PutDataXML(name);
    } catch (...) {
        platform::RethrowAs(QStringLiteral("合材データ「%1」を保存できませんでした。").arg(name));
    }
    fileStamp_.take(MixFilePath(name));
}

void TfrmEditTallomere::loadPlantIntoRecord(const QString &name)
{
    Plant().GetDataMain(name);
    PrintMixData().Plant = Plant().PlantData;
}

void TfrmEditTallomere::afterLoad()
{
    const QString n = ComboBox1->currentText();
    if (!n.isEmpty())
        RunCommand([] { PrintHaigoritu().CheckAnyFile(); });
    WriteSettingString(QStringLiteral("OMA_Saiyomitudo"),
                       n.contains(QStringLiteral("公団")) ? QStringLiteral("true") : QStringLiteral("false"));
    SetTitle();
    SetHaigoHyoTitle();
    CopyGozaiToForm();
    MakeGozaiHantei(n);
    NoteRefusedEntriesOfMix(this, PrintMixData().KongoubutuName);
    // Stored results an older file brings that no test can give are said at once (and no print uses them).
    if (const QString note = MarshallStoredResultsNote(PrintMixData()); !note.isEmpty())
        platform::NoteAfterCommand(note);
}

void TfrmEditTallomere::ComboBox1DropDown()
{
    QStringList names;
    if (CheckBox11->isChecked())
        PrintHaigoritu().MakeXMLList(names);
    else
        PrintHaigoritu().MakeXMLListPlantBetsu(ComboBox2->currentText(), names);
    // A file whose name has blanks at its ends (" M2 .XGoz", "M1 .XGoz" beside M1.XGoz) is listed in brackets that
    // show them, so that no two files look alike; a pick opens the file listed.
    listedFiles_.clear();
    for (QString &name : names)
        if (StoredNameOf(name) != name) {
            const QString shown = QStringLiteral("「%1」").arg(name);
            listedFiles_.insert(shown, name);
            name = shown;
        }
    ComboBox1->setItemsKeepingText(names);
}

void TfrmEditTallomere::ComboBox1Click()
{
    // The box also says "chosen" where no mix was picked: when typing in it ends (the 保存 button pressed, its list
    // dropped down) on the name of a mix of its list, and for the mix shown when its list drops down. Neither is
    // a pick: the typed name stays for a save, which asks before it replaces another mix's file.
    if (picking_ || ComboBox1->lineEdit()->isModified()) {
        ComboBox1->lineEdit()->setModified(false);
        return;
    }
    const QScopedValueRollback picking(picking_, true);
    // The question is about the mix on the screen, under the name it had before the pick: that is what a 保存 stores,
    // and the pick alone is no change to ask about.
    const QString chosen = listedFiles_.value(ComboBox1->currentText(), ComboBox1->currentText());
    const QString before = ComboBox1->textBeforeChoice();
    setMixNameBox(before.isNull() ? savedName_ : before);
    // The mix shown, picked again, is read again only where that drops nothing.
    if (chosen == savedName_ && IsModified())
        return;
    if (!confirmClose(chosen))
        return;
    openMix(chosen);
}

void TfrmEditTallomere::U1Click()
{
    if (!confirmClose())
        return;
    showNewMix();
}

void TfrmEditTallomere::showNewMix()
{
    // The new record is made once before the screen is touched: what it reads (the standard plant, gradation and
    // 混合物規格) is read there first, so a file or database that fails leaves the open mix as it was.
    {
        const TIPData before = PrintMixData();
        try {
            PrintHaigoritu().DataClear();
        } catch (...) {
            PrintMixData() = before;
            platform::RethrowAs(QStringLiteral("新規作成できませんでした。"));
        }
    }
    FormClear();
    PrintHaigoritu().DataClear();
    LeabMrsForm::Recovered() = {};
    SetCaption();
    fileStamp_.clear();
    markSaved();
}

void TfrmEditTallomere::O3Click()
{
    if (!confirmClose())
        return;
    TplOpenDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("ファイルを開く"));
    dialog.setFolder(GetMixDataFolder(), QStringLiteral(".XGoz"));
    if (dialog.showModal() != platform::mrOk || dialog.chosenName().isEmpty())
        return;
    openMix(dialog.chosenName());
}

void TfrmEditTallomere::O4Click()
{
    if (!confirmClose())
        return;
    auto *window = new TfPlantBetuDataForm(this);
    auto release = qScopeGuard([window] { delete window; });
    QStringList names;
    PrintHaigoritu().MakeXMLListPlantBetsu(ComboBox2->currentText(), names);
    window->setNames(names);
    if (window->showModal() != platform::mrOk || window->selectedName().isEmpty())
        return;
    // The record is cleared first, so that nothing of the mix open before stays in the one loaded.
    openMix(window->selectedName());
}

bool TfrmEditTallomere::refusesSave(const QString &mixName)
{
    // A save from the menu or a shortcut leaves the box being typed: it is checked as leaving it would.
    if (!platform::CheckNumberFields(this))
        return true;
    if (PrintMixData().Plant.PlantName.isEmpty()) {
        beep();
        Dialogs::warning(QStringLiteral("プラント情報を登録して下さい"));
        return true;
    }
    if (mixName.isEmpty()) {
        beep();
        Dialogs::warning(QStringLiteral("混合物名を入力して下さい"));
        return true;
    }
    if (KotuzaiCount() > 10) {
        beep();
        Dialogs::warning(QStringLiteral("組付する材料は10個迄です"));
        return true;
    }
    return !DataCheck(mixName);
}

void TfrmEditTallomere::BitBtn2Click()
{
    if (refusesSave(mixNameBoxText()))
        return;
    // The file is named as the box then shows it.
    showMixNameAsStored();
    copyFormInto(PrintMixData());
    if (!TMainWindowStepsHost::ConfirmUse(*this, QStringLiteral("保存")))
        return;
    if (!mayWriteMixFile(PrintMixData().KongoubutuName))
        return;
    saveMix(PrintMixData().KongoubutuName);
    markSaved();
    SaveGozaiHantei(PrintMixData().KongoubutuName);
}

bool TfrmEditTallomere::SaveShownMix()
{
    BitBtn2Click();
    return !IsModified();
}

void TfrmEditTallomere::C1Click()
{
    // The fields first, so that no name is asked for a mix that cannot be saved.
    if (!platform::CheckNumberFields(this))
        return;
    QString name = PrintMixData().KongoubutuName;
    if (!Dialogs::inputQuery(QStringLiteral("名前を変えて保存"), QStringLiteral("新しい名前"), name))
        return;
    if (name.isEmpty())
        return;
    // The name as stored, without the blanks at its ends; blanks alone are no name.
    name = StoredNameOf(name);
    if (name.isEmpty()) {
        beep();
        Dialogs::warning(QStringLiteral("混合物名を入力して下さい"));
        return;
    }
    // A name that cannot be a mix file, or be stored, is refused before anything changes.
    if (refuseFileName(name))
        return;
    if (const QString refusal = MixNameStoreRefusal(name); !refusal.isEmpty()) {
        beep();
        Dialogs::warning(refusal);
        return;
    }
    // Checked as 保存 checks the mix, under the new name: a refused check saves nothing.
    if (refusesSave(name))
        return;
    if (!TMainWindowStepsHost::ConfirmUse(*this, QStringLiteral("保存")))
        return;
    if (!mayWriteMixFile(name))
        return;
    const QString nameBefore = PrintMixData().KongoubutuName;
    const QString boxBefore = ComboBox1->currentText();
    PrintMixData().KongoubutuName = name;
    setMixNameBox(name);
    try {
        copyFormInto(PrintMixData());
        saveMix(name);
    } catch (...) {
        // The mix keeps the name of its file.
        PrintMixData().KongoubutuName = nameBefore;
        setMixNameBox(boxBefore);
        throw;
    }
    markSaved();
    SaveGozaiHantei(PrintMixData().KongoubutuName);
    MakeGozaiHantei(name);
    // The title names the file the window now shows.
    SetCaption();
    // The mix keeps its stored simulation settings under its new name (the chart method's table gets the defaults
    // of the mix when the old name has no row).
    MRsSimData().CopyData(nameBefore, name);
    TSIM2 sim2;
    sim2.GetData(nameBefore, PrintMixData());
    sim2.PutData(name);
}

void TfrmEditTallomere::D2Click()
{
    const QString name = mixNameBoxText();
    if (name.isEmpty())
        return;
    // Only a plain mix name of the data folder is deleted.
    if (refuseFileName(name))
        return;
    const QString path = GetMixDataFolder() + name + QStringLiteral(".XGoz");
    if (!platform::existsAt(path))
        return;
    if (!Dialogs::yesNo(QStringLiteral("現在のデータを削除しますか？\n削除するファイル: 合材データ「%1」（%2）")
                            .arg(name, QDir::toNativeSeparators(path))))
        return;
    if (QString why; !platform::removeFile(path, &why))
        throw platform::CommandError(QStringLiteral("合材データ「%1」を削除できませんでした。\n%2").arg(name, why));
    beep();
    Dialogs::information(QStringLiteral("ファイルは削除されました。"));
    // The mix deleted is no longer shown as the open one: the window starts a new mix, as 新規作成 does.
    showNewMix();
}

void TfrmEditTallomere::BitBtn1Click()
{
    if (!DataCheck())
        return;
    CopyGozaiToDB();
    // One document shows one state of the design: steps whose inputs changed since they were computed are computed
    // again or named, and 配合 totals other than 100 are explained (the print window asks nothing more of the same
    // design).
    if (!ConfirmDesignUse(QStringLiteral("印刷")))
        return;
    if (TFormPrint *print = appWindows().FormPrint())
        print->show();
}

void TfrmEditTallomere::B1Click() { OptionsMenu::ShowBackupWindow(this); }

void TfrmEditTallomere::C2Click()
{
    close();
}

void TfrmEditTallomere::ComboBox2DropDown()
{
    QStringList names;
    Plant().MakeList(names);
    ComboBox2->setItemsKeepingText(names);
}

void TfrmEditTallomere::ComboBox2Click()
{
    loadPlantIntoRecord(ComboBox2->currentText());
    SetCaption();
    acceptance_->SetPlantBatch(PrintMixData().Plant.Batch);
}

void TfrmEditTallomere::ComboBox3DropDown()
{
    QStringList names;
    HaigoRyudoKikaku().MakeList(names);
    ComboBox3->setItemsKeepingText(names);
}

void TfrmEditTallomere::ComboBox3Click()
{
    HaigoRyudoKikaku().GetData(ComboBox3->currentText());
    PrintMixData().MainRyudo = HaigoRyudoKikaku().RK;
    SetColor();
}

void TfrmEditTallomere::ComboBox3Change()
{
    SummarySheetCopy::SetRyudoTitle(PrintMixData(), *grids_);
    const QString name = HaigoRyudoKikaku().RK.RyudoKikakuName;
    Kongoukikaku().XmlGetData(name);
    PrintMixData().KonGouKikaku = Kongoukikaku().kikaku;
    CopyKongoKikakuToForm();
}

void TfrmEditTallomere::ComboBox4DropDown()
{
    ComboBox4->setItemsKeepingText(Kongoukikaku().MakeListXML());
}

void TfrmEditTallomere::ComboBox4Click()
{
    Kongoukikaku().XmlGetData(ComboBox4->currentText());
    PrintMixData().KonGouKikaku = Kongoukikaku().kikaku;
    CopyKongoKikakuToForm();
}

void TfrmEditTallomere::ComboBox5DropDown()
{
    QStringList names;
    ::MakeAtsuXMLList(names);
    ComboBox5->setItemsKeepingText(names);
}

void TfrmEditTallomere::N1Click()
{
    // The same as the button "混合物の規格": the window opens on the record's 規格.
    MaterialPicking::PickKongoKikaku(*this);
}

void TfrmEditTallomere::P1Click()
{
    // The same as the button "プラント": the plant registered becomes the mix's, in the record, the plant box and the
    // caption alike, so that what a save writes is the plant the window shows.
    MaterialPicking::PickPlant(*this);
}

// --- design steps -------------------------------------------------------------------------------------------------

namespace {

// The four boxes of the group "圧裂係数", as their labels name them.
const QString kAtsuBoxNames[4] = {QStringLiteral("設計圧裂係数"), QStringLiteral("設計圧裂係数規格"),
                                  QStringLiteral("混合温度"), QStringLiteral("締固め温度")};

// The four boxes of the group "圧裂係数" := values.
void showAtsuValues(TfrmEditTallomere &w, const TAtsuretsuValues &values)
{
    QLineEdit *boxes[] = {w.Edit52, w.Edit53, w.Edit54, w.Edit55};
    for (int i = 0; i < 4; ++i)
        boxes[i]->setText(values[i]);
}

} // namespace

void TfrmEditTallomere::BitBtn4Click() { TMainWindowStepsHost::Start(*this, TDesignEntry::DataInput); }
void TfrmEditTallomere::Button22Click() { TMainWindowStepsHost::Start(*this, TDesignEntry::GoseiRyudo); }
void TfrmEditTallomere::Button23Click() { TMainWindowStepsHost::Start(*this, TDesignEntry::MrsSeijo); }
void TfrmEditTallomere::Button24Click() { TMainWindowStepsHost::Start(*this, TDesignEntry::HotBinRyudo); }
void TfrmEditTallomere::Button36Click() { MarshallResultCheck(PrintMixData()); }

void TfrmEditTallomere::Button37Click()
{
    // The values last stored replace the four boxes: values typed since the mix was opened or saved are asked about
    // first, as any command that drops entries asks.
    const TAtsuretsuValues values = AtsuretsuLastValues();
    const std::array<QString, 4> shown = atsuBoxTexts();
    if (shown != values && shown != savedAtsu_ && !confirmClose())
        return;
    showAtsuValues(*this, values);
}
void TfrmEditTallomere::Button38Click() { showAtsuPreset(TAtsuretsuRegion::Ippan); }
void TfrmEditTallomere::Button39Click() { showAtsuPreset(TAtsuretsuRegion::IppanKanreiti); }
void TfrmEditTallomere::Button40Click() { showAtsuPreset(TAtsuretsuRegion::Kanreiti); }

void TfrmEditTallomere::showAtsuPreset(TAtsuretsuRegion region)
{
    // A preset takes the place of values typed since the mix was opened or saved only when the user says so; the
    // values of another preset or of the mix go without a word.
    const TAtsuretsuValues values = AtsuretsuPreset(region);
    const QLineEdit *boxes[] = {Edit52, Edit53, Edit54, Edit55};
    QStringList dropped;
    for (int i = 0; i < 4; ++i)
        if (boxes[i]->isModified() &&
            platform::UnsavedEntries::DropsTyped(boxes[i]->text(), savedAtsu_[size_t(i)], values[size_t(i)]))
            dropped << kAtsuBoxNames[i];
    if (isVisible() &&
        !platform::UnsavedEntries::ConfirmReplace(dropped, QStringLiteral("「%1」の値").arg(AtsuretsuRegionName(region))))
        return;
    showAtsuValues(*this, values);
}

void TfrmEditTallomere::Button41Click()
{
    auto *window = new TfAtsuTenkaBackForm(this);
    auto release = qScopeGuard([window] { delete window; });
    if (window->showModal() == platform::mrOk)
        ComboBox5->setEditText(window->ComboBox1->currentText());
}

void TfrmEditTallomere::MakeGozaiHantei(const QString &Name) { acceptance_->MakeGozaiHantei(Name); }
void TfrmEditTallomere::SaveGozaiHantei(const QString &Name) { acceptance_->SaveGozaiHantei(Name); }

bool TfrmEditTallomere::mayWriteMixFile(const QString &name)
{
    switch (askOverwrite(name)) {
    case platform::mrYes:
        return true;
    case platform::mrNo:
        C1Click();
        return false;
    default:
        return false;
    }
}

void TfrmEditTallomere::showsMixFile(const QString &name)
{
    fileStamp_.take(MixFilePath(name));
    markSaved();
}

// --- options and version menus ---------------------------------------------------------------------------------

void TfrmEditTallomere::O1Click() { OptionsMenu::ShowPlantFolderTick(*N13); }
void TfrmEditTallomere::O2Click() { OptionsMenu::RunSettings(*this, N13->isChecked()); }
void TfrmEditTallomere::K2Click() { OptionsMenu::ShowCompanyWindow(); }
// The database check runs at the first showing; the command itself has nothing left to do.
void TfrmEditTallomere::N10Click() {}
void TfrmEditTallomere::XML1Click() { OptionsMenu::RunXmlConversion(this); }
void TfrmEditTallomere::N13Click() { OptionsMenu::StorePlantFolderTick(*N13); }
void TfrmEditTallomere::N16Click() { OptionsMenu::ShowSealWindow(); }
void TfrmEditTallomere::V2Click() { OptionsMenu::ShowVersionWindow(this); }
// The titles of the mix tables follow the materials: written again on turning to a tab, they are no change of the
// user's, and a mix unchanged before stays unchanged (closing asks nothing).
void TfrmEditTallomere::PageControl1Change()
{
    keepingUnchanged([this] { SetHaigoHyoTitle(); });
}
void TfrmEditTallomere::CheckKaisyaHyoHou() { OptionsMenu::CheckKaisyaHyoHou(); }
void TfrmEditTallomere::kaisyaJyoHoPut() { OptionsMenu::kaisyaJyoHoPut(); }

void TfrmEditTallomere::BitBtn3Click()
{
    RunAggregateSelectionFromMainWindow(*this);
}
