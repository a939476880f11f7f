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
#include "platform/Form.h"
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

// --- creation ---------------------------------------------------------------------------------------------------

TfrmEditTallomere::TfrmEditTallomere(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmEditTallomere"));
    setWindowTitle(QStringLiteral("総括表"));
    buildUi();
    FormCreate();
    // The end of the desktop session asks the program to keep what would be lost; nobody can answer a question then.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TfrmEditTallomere::WriteRecovery);
    connect(qGuiApp, &QGuiApplication::saveStateRequest, this, &TfrmEditTallomere::WriteRecovery);
    // Every print of the open design, wherever it starts, is judged as the main window's 印刷 judges it.
    SetDesignUseCheck([this](const QString &action, std::optional<TDesignStep> shown) {
        if (shown)
            return TDesignFreshness::ConfirmUseBefore(PrintHaigoritu(), action, *shown);
        return TMainWindowStepsHost::ConfirmUse(*this, action) &&
               ConfirmStoredMarshallResults(PrintHaigoritu().PData) && MaterialResults::ConfirmTotals(PrintHaigoritu());
    });
}

TfrmEditTallomere::~TfrmEditTallomere()
{
    SetDesignUseCheck({});
    // The mix design record lives as long as the main window.
    FreePrintHaigoritu();
    FreePrintHaigorituXML();
}

void TfrmEditTallomere::FormCreate()
{
    // A settings file that could not be read has been kept aside; the user hears of it before anything else.
    for (const QString &notice : platform::SettingsBackend::takeNotices())
        Dialogs::warning(notice);
    // Every date text of the system reads and writes "yyyy/mm/dd".
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // A database that cannot be opened (damaged, not a file, a server that does not answer ...) is said once, with
    // the offer to choose other data folders; when the user declines, the program ends here, before any window
    // reaches the files.
    platform::RunCommand([this] {
        WriteDefaultSetting(QStringLiteral("NetPassSelect"), QStringLiteral("0"));
        if (!SetUpDatabasesAtStartup()) {
            closeRequested_ = true;
            return;
        }
        PrintHaigoritu();
        PrintHaigorituXML();
    });
    SetTitle();
}

void TfrmEditTallomere::CheckFileDB()
{
    dekiDm().CheckFileDB();
}

void TfrmEditTallomere::CheckFileDBHaigou()
{
    dekiDm().CheckFileDBHaigou();
}

double TfrmEditTallomere::DispZoom() const
{
    return GetDpiRateOf(this);
}

platform::Grid *TfrmEditTallomere::Ad(int n) const
{
    return grids_->Ad(n);
}

// --- first showing and activation -----------------------------------------------------------------------------

void TfrmEditTallomere::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!formShown_ && !event->spontaneous()) {
        growToPages();
        RunCommand([this] { FormShow(); });
    }
}

void TfrmEditTallomere::growToPages()
{
    // The summary grids show all their rows and titles in this platform's fonts, so a page may need more room than
    // the window's first size gives it: where the screen has the room, the window grows until no page scrolls. On a
    // screen smaller than the window it is made no larger than the screen's room, and its pages scroll.
    const auto *current = qobject_cast<QScrollArea *>(PageControl1->currentWidget());
    if (!current)
        return;
    const QSize view = current->viewport()->size();
    QSize extra(0, 0);
    for (int t = 0; t < PageControl1->count(); ++t) {
        const auto *scroll = qobject_cast<QScrollArea *>(PageControl1->widget(t));
        if (!scroll || !scroll->widget())
            continue;
        const QSize need = scroll->widget()->minimumSizeHint();
        extra = extra.expandedTo(QSize(need.width() - view.width(), need.height() - view.height()));
    }
    const QSize wanted = (size() + extra).boundedTo(platform::RoomOnScreen(this)).expandedTo(minimumSizeHint());
    if (wanted != size())
        resize(wanted);
}

void TfrmEditTallomere::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && platform::ActivatedOutsideLongWork(*this, *event) && formShown_)
        RunCommand([this] { FormActivate(); });
}

void TfrmEditTallomere::applySettingBoxes(bool first)
{
    const auto &list = first ? StartupSettingsFirst() : StartupSettingsLast();
    WriteStartupDefaults(list);
    for (const TStartupSetting &s : list) {
        if (!s.checkBox)
            continue;
        auto *box = findChild<QCheckBox *>(QString::fromLatin1(s.checkBox));
        if (box)
            box->setChecked(ReadSettingString(QString::fromLatin1(s.name)) == QString::fromUtf8(s.tickedWhen));
    }
}

void TfrmEditTallomere::FormShow()
{
    if (formShown_)
        return;
    formShown_ = true;
    // What the first showing leaves on the screen, loaded or put there by default, is no change of the user's.
    // Taken on the way out also when a step failed (its message shown): a record that cannot be had then has no
    // baseline, and nothing may leave this guard.
    const auto baseline = qScopeGuard([this] {
        try {
            markSaved();
        } catch (...) {
        }
    });
    DispZoomF = DispZoom();
    applySettingBoxes(true);

    // A 規格 file that cannot be read must not keep the program from starting: its message is shown and the
    // start-up goes on with the record as far as it was cleared. FormClear ends with the record cleared.
    RunCommand([this] { FormClear(); });
    // Every default of the settings window exists before anything reads it (value2, RoundON ...).
    TfKankyousettei::DataCheck();

    // The standard plant, or the registration of the first plant.
    const TIPlant standard = Plant().GetDefaultPlantData2();
    if (!standard.PlantName.isEmpty()) {
        loadPlantIntoRecord(standard.PlantName);
        SetCaption();
    } else {
        Dialogs::information(QStringLiteral("まず最初にプラントの登録を行います。"));
        TfFormPlant *window = appWindows().fFormPlant();
        const int result = window ? window->showModal() : platform::mrCancel;
        const QString name = Plant().Rslt.ZName;
        if (result == platform::mrOk && !name.isEmpty()) {
            loadPlantIntoRecord(name);
            ComboBox2->setEditText(name);
            SetCaption();
        } else {
            closeRequested_ = true;
        }
    }
    // The request to register materials follows the registration of the first plant; later starts, which
    // find a plant, go straight on.
    if (standard.PlantName.isEmpty())
        Dialogs::information(QStringLiteral("次にアスファルト等,使用する材料を登録してください。\n"
                                            "メニューの「データ→材料」から登録することができます。"),
                             QStringLiteral("データの作成"));
    if (closeRequested_) {
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }

    N10Click();
    RunAggregateSelectionAtStartUp(*this);
    SetTitle();
    WriteDefaultSetting(QStringLiteral("BrevantoHidukeSet"), QStringLiteral("0"));
    CheckKaisyaHyoHou();
    WriteDefaultSetting(QStringLiteral("PlantKankyouBetsu"), QStringLiteral("False"));
    WriteDefaultSetting(QStringLiteral("GenbaHaigoKeiryoMake"), QStringLiteral("False"));

    acceptance_->FillPrintControls(Plant().PlantData.Batch);
    applySettingBoxes(false);

    MakeXMLKonGoubutsuKikaku();
}

void TfrmEditTallomere::keepingUnchanged(const std::function<void()> &show)
{
    // Before the first showing there is no mix on the screen to keep.
    if (!formShown_ || !savedImage_) {
        show();
        return;
    }
    const bool modified = IsModified();
    const auto keep = qScopeGuard([this, modified] {
        if (!modified)
            markSaved();
    });
    show();
}

void TfrmEditTallomere::FormActivate()
{
    // The boxes put back here are defaults, not the user's changes: a mix unchanged before stays unchanged.
    keepingUnchanged([this] { putBackDefaults(); });
}

void TfrmEditTallomere::putBackDefaults()
{
    if (ComboBox3->currentText().trimmed().isEmpty()) {
        HaigoRyudoKikaku().GetData(QString::fromUtf8(kHyoujyunKikakuName));
        ComboBox3->setEditText(HaigoRyudoKikaku().RK.RyudoKikakuName);
        ComboBox3Change();
    }
    if (ComboBox2->currentText().trimmed().isEmpty()) {
        Plant().GetDefaultPlantData();
        ComboBox2->setEditText(PrintMixData().Plant.PlantName);
    }
}

void TfrmEditTallomere::MakeXMLKonGoubutsuKikaku()
{
    const QString folder = GetMixDataFolder();
    QStringList names;
    TKongoukikaku &k = Kongoukikaku();
    k.MakeList(names);
    for (const QString &name : names) {
        if (name.isEmpty() || platform::existsAt(folder + name + QStringLiteral(".K02")))
            continue;
        k.Clear();
        k.GetData(name);
        k.XMLPutData(name);
    }
}

// --- grids ------------------------------------------------------------------------------------------------------

void TfrmEditTallomere::SetTitle()
{
    DispZoomF = DispZoom();
    grids_->DispZoomF = DispZoomF;
    grids_->Label52 = Label52->text();
    grids_->Label53 = Label53->text();
    grids_->SetTitle();
}

void TfrmEditTallomere::SetColor()
{
    grids_->SetColor();
}

void TfrmEditTallomere::SetHaigoHyoTitle()
{
    const TIPData &d = PrintMixData();
    grids_->SetHaigoHyoTitle(SummarySheetCopy::UsedMaterialsOf(d), ::RCheck(d));
    Label52->setText(d.IKaishitsuKoumokuName);
    Label53->setText(d.ITenkazairyouKoumokuName);
}

void TfrmEditTallomere::SetRyudoTitle()
{
    ComboBox3->setEditText(PrintMixData().MainRyudo.RyudoKikakuName);
    SummarySheetCopy::SetRyudoTitle(PrintMixData(), *grids_);
}

void TfrmEditTallomere::AttachDatabasesAhead()
{
    AttachDatabasesInBackground({TPlant::SelectStandardPlants}, {[](platform::Query &q) {
                                    TRyudokikaku::SelectByName(q, QString::fromUtf8(kHyoujyunKikakuName));
                                }});
}

void TfrmEditTallomere::FormClear()
{
    setWindowTitle(QStringLiteral("総括表"));
    ComboBox1->setEditText(QString());
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    ComboBox5->setEditText(QString());
    ComboBox3->setEditText(QString::fromUtf8(kHyoujyunKikakuName));
    const TIPlant standard = Plant().GetDefaultPlantData2();
    ComboBox2->setEditText(standard.PlantName);

    // The material rows and the name boxes, through the clear buttons.
    MaterialPicking::ClearMaterialRows(*this);
    grids_->ClearColumns();

    for (QCheckBox *c : {CheckBox3, CheckBox4, CheckBox5, CheckBox7, CheckBox8, CheckBox9, CheckBox24, CheckBox26,
                         CheckBox27, CheckBox10, CheckBox6})
        c->setChecked(false);
    for (QLineEdit *e : {Edit16, Edit17, Edit18, Edit19, Edit21, Edit22, Edit23, Edit24, Edit25, Edit26, Edit42,
                         Edit43, Edit44, Edit45, Edit46, Edit47, Edit48, Edit49, Edit50, Edit51, Edit52, Edit53,
                         Edit54, Edit55, Edit20})
        e->clear();
    acceptance_->FormClear();
    Ad(16)->clearNormalCells();
    RadioGroup1->setItemIndex(0);
    Memo1->clear();

    Label52->setText(QStringLiteral("Not"));
    Label53->setText(QStringLiteral("Not"));
    SetTitle();

    TIPData &d = PrintMixData();
    HaigoRyudoKikaku().GetData(ComboBox3->currentText());
    d.MainRyudo = HaigoRyudoKikaku().RK;
    d.Plant = standard; // read above: nothing between changes the plants
    SetRyudoTitle();
    Kongoukikaku().XmlGetData(ComboBox3->currentText());
    d.KonGouKikaku = Kongoukikaku().kikaku;
    CopyKongoKikakuToForm();
    PrintHaigoritu().DataClear();
    Label52->setText(QStringLiteral("Not"));
    Label53->setText(QStringLiteral("Not"));
    grids_->Label52 = grids_->Label53 = QStringLiteral("Not");
}

void TfrmEditTallomere::CopyKongoKikakuToForm()
{
    ComboBox4->setEditText(PrintMixData().KonGouKikaku.KikakuName);
    SummarySheetCopy::CopyKongoKikakuToForm(PrintMixData(), *grids_);
}

// --- copies -------------------------------------------------------------------------------------------------------

void TfrmEditTallomere::copyTestsToForm(const TIPData &d)
{
    CheckBox3->setChecked(d.IHinsituSeinouSikenCheck);
    CheckBox4->setChecked(d.IWheelTrackingSikenCheck);
    Edit16->setText(d.IWheelTracking_DoutekiAnteido);
    Edit17->setText(d.IWheelTracking_Kikaku);
    RadioGroup1->setItemIndex(d.IWheelTracking_KikakuType >= 0 && d.IWheelTracking_KikakuType < 2
                                  ? d.IWheelTracking_KikakuType
                                  : 0);
    CheckBox5->setChecked(d.ILabelingSikenCheck);
    Edit18->setText(d.ILabeling_Suriheriryo);
    Edit19->setText(d.ILabeling_Kikaku);
    CheckBox7->setChecked(d.ISuberiTeikouCheck);
    Edit21->setText(d.ISuberiTeikouBPN);
    Edit22->setText(d.ISuberiTeikouKikaku);
    CheckBox8->setChecked(d.IKimeHukasaCheck);
    Edit23->setText(d.IKimeHukasaT);
    Edit24->setText(d.IKimeHukasaKikaku);
    CheckBox9->setChecked(d.IKantaburoCheck);
    Edit25->setText(d.IKantaburoSonsitu);
    Edit26->setText(d.IKantaburoKikaku);
    CheckBox10->setChecked(d.ITeionKantaburoCheck);
    CheckBox24->setChecked(d.IDareCheck);
    Edit42->setText(d.IDareSonsitu1);
    Edit43->setText(d.IDareKikaku1);
    Edit44->setText(d.IDareSonsitu2);
    Edit45->setText(d.IDareKikaku2);
    CheckBox26->setChecked(d.IETCCheck1);
    Edit46->setText(d.IETCShikenName1);
    Edit47->setText(d.IETCShikenData1);
    Edit48->setText(d.IETCShikenKikaku1);
    CheckBox27->setChecked(d.IETCCheck2);
    Edit49->setText(d.IETCShikenName2);
    Edit50->setText(d.IETCShikenData2);
    Edit51->setText(d.IETCShikenKikaku2);
    CheckBox6->setChecked(d.IKaiSitsuKonnyuCheck);
    Edit20->setText(d.IKaisituKonnyuSeijo);
}

void TfrmEditTallomere::copyTestsFromForm(TIPData &d)
{
    d.IHinsituSeinouSikenCheck = CheckBox3->isChecked();
    d.IWheelTrackingSikenCheck = CheckBox4->isChecked();
    d.IWheelTracking_DoutekiAnteido = Edit16->text();
    d.IWheelTracking_Kikaku = Edit17->text();
    d.IWheelTracking_KikakuType = RadioGroup1->itemIndex();
    d.ILabelingSikenCheck = CheckBox5->isChecked();
    d.ILabeling_Suriheriryo = Edit18->text();
    d.ILabeling_Kikaku = Edit19->text();
    d.ISuberiTeikouCheck = CheckBox7->isChecked();
    d.ISuberiTeikouBPN = Edit21->text();
    d.ISuberiTeikouKikaku = Edit22->text();
    d.IKimeHukasaCheck = CheckBox8->isChecked();
    d.IKimeHukasaT = Edit23->text();
    d.IKimeHukasaKikaku = Edit24->text();
    d.IKantaburoCheck = CheckBox9->isChecked();
    d.IKantaburoSonsitu = Edit25->text();
    d.IKantaburoKikaku = Edit26->text();
    d.IDareCheck = CheckBox24->isChecked();
    d.IDareSonsitu1 = Edit42->text();
    d.IDareKikaku1 = Edit43->text();
    d.IDareSonsitu2 = Edit44->text();
    d.IDareKikaku2 = Edit45->text();
    d.IETCCheck1 = CheckBox26->isChecked();
    d.IETCShikenName1 = Edit46->text();
    d.IETCShikenData1 = Edit47->text();
    d.IETCShikenKikaku1 = Edit48->text();
    d.IETCCheck2 = CheckBox27->isChecked();
    d.IETCShikenName2 = Edit49->text();
    d.IETCShikenData2 = Edit50->text();
    d.IETCShikenKikaku2 = Edit51->text();
    d.IKaiSitsuKonnyuCheck = CheckBox6->isChecked();
    d.IKaisituKonnyuSeijo = Edit20->text();
}

void TfrmEditTallomere::CopyGozaiToForm()
{
    TIPData &d = PrintMixData();
    ComboBox1->setEditText(d.KongoubutuName);
    Edit1->setText(d.PrintMei1);
    Edit2->setText(d.PrintMei2);
    Edit3->setText(d.Sakuseibi);
    copyTestsToForm(d);

    // The registered plant and 規格 of the same names replace the record's copies.
    ComboBox2->setEditText(d.Plant.PlantName);
    ComboBox2Click();
    ComboBox3->setEditText(d.RyudoName);
    ComboBox3Click();
    ComboBox4->setEditText(d.Kongoubutukikaku);
    ComboBox4Click();

    Edit4->setText(d.AsKikaku.AsfaltName);
    Edit5->setText(d.AsKikaku.Santi);
    Edit6->setText(d.AsKikaku.Nonyusya);
    SummarySheetCopy::CopyAsfaltToForm(d, *grids_);
    SummarySheetCopy::CopyKaisituToForm(d, *grids_);
    Edit13->setText(d.SaiseiTenkaKikaku.TenkaName);
    Edit14->setText(d.SaiseiTenkaKikaku.Santi);
    Edit15->setText(d.SaiseiTenkaKikaku.Nonyusya);
    SummarySheetCopy::CopyTenkazaiToForm(d, *grids_);
    SummarySheetCopy::CopyIsikoToForm(d, *grids_);
    SummarySheetCopy::CopyGanryoToForm(d, *grids_);
    SummarySheetCopy::CopyTenkazairyoToForm(d, *grids_);
    SetRyudoTitle();
    CopyKongoKikakuToForm();
    SummarySheetCopy::CopySinkotuToForm(d, *grids_);
    SummarySheetCopy::CopySaikotuToForm(d, *grids_);
    SummarySheetCopy::CopyHaigoSekkeiToForm(PrintHaigoritu(), *grids_); // stale figures marked

    // Notes: one line per piece before a line feed.
    Memo1->clear();
    const QString notes = d.IExtraSpace2.str();
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype p = notes.indexOf(QLatin1Char('\n')); p >= 0; p = notes.indexOf(QLatin1Char('\n'), start)) {
        QString line = notes.mid(start, p - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines << line;
        start = p + 1;
    }
    // A remainder after the last line feed (a file of another program) is kept as a last line.
    QString rest = notes.mid(start);
    if (rest.endsWith(QLatin1Char('\r')))
        rest.chop(1);
    if (!rest.isEmpty())
        lines << rest;
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));

    Label52->setText(d.IKaishitsuKoumokuName.isEmpty() ? QStringLiteral("Not") : d.IKaishitsuKoumokuName.str());
    Label53->setText(d.ITenkazairyouKoumokuName.isEmpty() ? QStringLiteral("Not")
                                                          : d.ITenkazairyouKoumokuName.str());
    grids_->Label52 = Label52->text();
    grids_->Label53 = Label53->text();
    grids_->SetKaisituTitle();
    grids_->SetTenkazairyoTitle();
    Edit52->setText(d.AtsuKeisu);
    Edit53->setText(d.AtsuKikaku);
    Edit54->setText(d.AtsuKongoOndo);
    Edit55->setText(d.AtsuShimeOndo);
    ComboBox5->setEditText(d.IAtsuRetsuBackDataName);
}

void TfrmEditTallomere::CopyGozaiToDB()
{
    if (!DataCheck())
        return;
    showMixNameAsStored();
    copyFormInto(PrintMixData());
}

void TfrmEditTallomere::copyFormInto(TIPData &d)
{
    d.KongoubutuName = mixNameBoxText();
    d.PrintMei1 = Edit1->text();
    d.PrintMei2 = Edit2->text();
    d.Sakuseibi = Edit3->text();
    d.Plantmei = ComboBox2->currentText();
    d.RyudoName = ComboBox3->currentText();
    d.Kongoubutukikaku = ComboBox4->currentText();
    copyTestsFromForm(d);

    QString notes;
    for (const QString &line : Memo1->toPlainText().split(QLatin1Char('\n')))
        notes += line + QLatin1Char('\r');
    if (Memo1->toPlainText().isEmpty())
        notes.clear();
    d.IExtraSpace2.setList(notes, QStringLiteral("備考"));

    SummarySheetCopy::CopyHaigoSekkeiFromForm(d, *grids_);
    if (!::RCheck(d)) {
        for (int i = 0; i < 3; ++i) {
            d.ISaitenkaryo.ITenkaryo[i].clear();
            d.ISaitenkaryo.ISinNyudo[i].clear();
        }
        d.ISaitenkaryo.ISekkei.clear();
        d.ISaitenkaryo.ISaiSeiTenkaRyo.clear();
        d.ISinnyudoKikaku.clear();
    }
    d.ITeionKantaburoCheck = CheckBox10->isChecked();
    d.IKaishitsuKoumokuName = Label52->text();
    d.ITenkazairyouKoumokuName = Label53->text();
    d.AtsuKeisu = Edit52->text();
    d.AtsuKikaku = Edit53->text();
    d.AtsuKongoOndo = Edit54->text();
    d.AtsuShimeOndo = Edit55->text();
    d.IAtsuRetsuBackDataName = ComboBox5->currentText();
}

QByteArray TfrmEditTallomere::shownImage()
{
    const auto shown = std::make_unique<TIPData>(PrintMixData());
    copyFormInto(*shown);
    // The plant's bin nearest to 2.36 mm is the plant register's, which fills it in when the plant is loaded or
    // registered (an empty one as the setting's): the mix file does not keep it, so it is no entry of the mix.
    shown->Plant.Cyokin.clear();
    return TIPDataImage(*shown);
}

void TfrmEditTallomere::markSaved()
{
    materialEntries_->markSaved();
    savedImage_ = shownImage();
    savedAtsu_ = atsuBoxTexts();
    savedName_ = PrintMixData().KongoubutuName;
    // Not while the program ends at a signal: a command it cuts short (a design step run whose save question the
    // ending answers No, reading the mix file back) leaves the changes kept a moment before where they are.
    if (!Dialogs::isEnding())
        recovery_.discard();
}

bool TfrmEditTallomere::IsModified() { return formShown_ && savedImage_ && shownImage() != *savedImage_; }

void TfrmEditTallomere::WriteRecovery()
{
    try {
        // A step window of a run that is open holds entries the record does not have yet: they go into it first;
        // so do those of a LEAB window, whose test is kept beside the mix (with one restored and not saved since).
        for (TDesignStepForm *step : findChildren<TDesignStepForm *>())
            step->KeepEntriesAtEnd();
        const LeabMrsForm::TRecovered &restored = LeabMrsForm::Recovered();
        std::array<bool, 2> leab{};
        if (restored.mix == PrintMixData().KongoubutuName.str())
            leab = restored.methods;
        for (LeabMrsForm *test : findChildren<LeabMrsForm *>())
            if (test->KeepEntriesAtEnd())
                leab[size_t(test->Method())] = true;
        if (!IsModified() && !leab[0] && !leab[1])
            return;
        const auto shown = std::make_unique<TIPData>(PrintMixData());
        copyFormInto(*shown);
        recovery_.write(*shown, &PrintHaigoritu().Stamps, leab);
    } catch (...) {
        qWarning().noquote() << QStringLiteral("変更を復元用のファイルに書けませんでした。")
                             << platform::CurrentExceptionMessage();
    }
}

void TfrmEditTallomere::OfferRecovery()
{
    RunCommand([this] { recovery_.offer(PrintMixData(), [this](const auto &d, const auto &s) { showRecovered(d, s); }); });
}

void TfrmEditTallomere::showRecovered(const TIPData &data, const TDesignStamps &stamps)
{
    PrintMixData() = data;
    PrintHaigoritu().Stamps = stamps;
    LeabMrsForm::Recovered() = {data.KongoubutuName.str(), recovery_.restoredLeab()};
    setMixNameBox(data.KongoubutuName);
    // The file of its name may have changed since the mix was read from it, or be another mix's: the first save
    // asks before replacing it.
    fileStamp_.clear();
    afterLoad();
    // An image no shown mix has: the restored mix stays modified until it is saved or left.
    savedImage_ = QByteArray();
    savedName_ = data.KongoubutuName;
}

void TfrmEditTallomere::closeEvent(QCloseEvent *event)
{
    // At the end by a signal nothing waits for a person: the program ends as the signal asks.
    bool close = true;
    if (formShown_ && !closeRequested_ && !Dialogs::isEnding()) {
        close = false;
        RunCommand([this, &close] { close = confirmClose(); });
    }
    if (close) {
        if (!Dialogs::isEnding())
            recovery_.discard();
        QMainWindow::closeEvent(event);
    } else {
        event->ignore();
    }
}

bool TfrmEditTallomere::confirmClose(const QString &opening)
{
    if (!IsModified())
        return true;
    // The one question every window asks before changed entries are dropped, naming the mix 保存 would store and,
    // for a pick, the mix that would take its place.
    const QString name = mixNameBoxText();
    QString text = platform::UnsavedEntries::SaveQuestion(name.isEmpty() ? QStringLiteral("新しい配合データ") : name);
    if (!opening.isEmpty())
        text = QStringLiteral("混合物「%1」を開きます。\n").arg(opening) + text;
    switch (Dialogs::choice(text, {QStringLiteral("保存"), QStringLiteral("破棄"), QStringLiteral("キャンセル")})) {
    case platform::mrYes:
        // Goes on only once the mix is saved: a save refused (a field's text, no mix name, a failed check) keeps
        // the window and the mix, even where the refusal put a field back as it was; a save that fails throws and
        // ends the command.
        if (!platform::CheckNumberFields(this))
            return false;
        BitBtn2Click();
        return !IsModified();
    case platform::mrNo:
        return true;
    default:
        return false;
    }
}

int TfrmEditTallomere::askOverwrite(const QString &name)
{
    const QString path = MixFilePath(name);
    QString what;
    switch (fileStamp_.overwriteAt(path)) {
    case TMixFileStamp::Overwrite::Nothing:
        return platform::mrYes;
    case TMixFileStamp::Overwrite::ChangedElsewhere:
        what = QStringLiteral("合材データ「%1」は、開いた後に他で変更されています。\n%2\n"
                              "上書きすると、その変更は失われます。上書きしますか？");
        break;
    case TMixFileStamp::Overwrite::OtherFile:
        what = QStringLiteral("合材データ「%1」のファイルは既にあります。\n%2\n"
                              "上書きすると、そのファイルの内容は失われます。上書きしますか？");
        break;
    }
    return Dialogs::choice(what.arg(name, QDir::toNativeSeparators(path)),
                           {QStringLiteral("上書き"), QStringLiteral("名前を変えて保存"), QStringLiteral("キャンセル")});
}

// --- what its helpers see -------------------------------------------------------------------------------------

void TfrmEditTallomere::setAsfaltBoxes(const QString &name, const QString &santi, const QString &nonyusya)
{
    Edit4->setText(name);
    Edit5->setText(santi);
    Edit6->setText(nonyusya);
}

void TfrmEditTallomere::setTenkazaiBoxes(const QString &name, const QString &santi, const QString &nonyusya)
{
    Edit13->setText(name);
    Edit14->setText(santi);
    Edit15->setText(nonyusya);
}

void TfrmEditTallomere::setKaisituKoumokuMark(const QString &mark) { Label52->setText(mark); }
void TfrmEditTallomere::setTenkazairyoKoumokuMark(const QString &mark) { Label53->setText(mark); }

void TfrmEditTallomere::choosePlant(const QString &name)
{
    ComboBox2->setEditText(name);
    RunCommand([&] { ComboBox2Click(); });
}

QString TfrmEditTallomere::ryudoKikakuBoxText() const { return ComboBox3->currentText(); }

void TfrmEditTallomere::chooseRyudoKikaku(const QString &name)
{
    ComboBox3->setEditText(name);
    ComboBox3Change();
}

QString TfrmEditTallomere::kaisituSeijyoName() const { return Edit20->text(); }
void TfrmEditTallomere::setKaisituSeijyoName(const QString &name) { Edit20->setText(name); }
QString TfrmEditTallomere::mixNameBoxText() const { return StoredNameOf(ComboBox1->currentText()); }
void TfrmEditTallomere::setMixNameBoxText(const QString &name) { ComboBox1->setEditText(name); }
QString TfrmEditTallomere::plantBoxText() const { return ComboBox2->currentText(); }
void TfrmEditTallomere::setPlantBoxText(const QString &name) { ComboBox2->setEditText(name); }

std::array<QString, 4> TfrmEditTallomere::atsuBoxTexts() const
{
    return {Edit52->text(), Edit53->text(), Edit54->text(), Edit55->text()};
}

// --- wiring of the material commands ----------------------------------------------------------------------------

bool TfrmEditTallomere::mayClearMaterial(const QPushButton *clear)
{
    // Of what the clears empty only the recycled aggregates' 規格値 row (from column 2) takes typing: the cells the
    // user typed there are asked about, by the row and their column's title.
    if (clear != Button17)
        return true;
    platform::Grid *g = Ad(7);
    QList<platform::UnsavedEntries::Replaced> dropped;
    for (int col = 2; col < g->colCount(); ++col)
        if (g->mayChange(col, 1))
            dropped << platform::UnsavedEntries::Replaced{
                g, QStringLiteral("再生骨材の規格値 %1").arg(g->cells(col, 0).simplified()), QString(""), col, 1};
    return materialEntries_->mayReplaceTyped(dropped, QStringLiteral("空欄"));
}

void TfrmEditTallomere::connectMaterialPicking()
{
    using namespace MaterialPicking;
    TfrmEditTallomere *p = this;
    // The recycled aggregates' grid as the program last filled it: what a clear asks about is what the user typed
    // over that.
    materialEntries_ = std::make_unique<platform::UnsavedEntries>(Ad(7)->parentWidget());
    auto on = [p](QPushButton *b, void (*command)(TMaterialPickingHost &)) {
        platform::OnCommand(b, &QPushButton::clicked, p, [p, b, command] {
            if (!p->mayClearMaterial(b))
                return;
            // A command that wrote the 規格値 row (a pick into the first row, a clear, the sieve columns of a
            // 粒度規格) leaves the program's values there, none typed; one that left it alone keeps what was typed.
            const auto specRow = [p] {
                QStringList cells;
                for (int col = 0; col < p->Ad(7)->colCount(); ++col)
                    cells << p->Ad(7)->cells(col, 1) + p->Ad(7)->cells(col, 0);
                return cells;
            };
            const QStringList before = specRow();
            command(*p);
            if (specRow() != before)
                p->materialEntries_->markSaved(p->Ad(7));
        });
    };
    on(Button1, PickPlant);
    on(Button2, PickRyudoKikaku);
    on(Button3, PickKongoKikaku);
    on(Button4, PickAsfalt);
    on(Button5, ClearAsfalt);
    on(Button6, PickKaisitu);
    on(Button7, ClearKaisitu);
    on(Button8, PickTenkazairyo);
    on(Button9, ClearTenkazairyo);
    on(Button10, PickTenkazai);
    on(Button11, ClearTenkazai);
    on(Button12, [](TMaterialPickingHost &x) { PickSinkotu(x, true); });
    on(Button13, [](TMaterialPickingHost &x) { ClearSinkotu(x, true); });
    on(Button14, [](TMaterialPickingHost &x) { PickSinkotu(x, false); });
    on(Button15, [](TMaterialPickingHost &x) { ClearSinkotu(x, false); });
    on(Button16, PickSaikotu);
    on(Button17, ClearSaikotu);
    on(Button18, PickIsiko);
    on(Button19, ClearIsiko);
    on(Button20, PickGanryo);
    on(Button21, ClearGanryo);
    on(Button25, PickKaisituSeijyo);
    on(Button26, ClearKaisituSeijyo);
    on(Button27, ShowTenkabutsu);
    platform::OnCommand(Edit20, &QLineEdit::textChanged, p, [p] { ShowKaisituSeijyo(*p); });
    on(Button34, ResetKaisituKoumoku);
    on(Button35, ResetTenkazairyoKoumoku);

    // One pop-up menu per grid, acting on that grid only. The grids the user types into switch between typing
    // (any key) and selecting a range (a click, the end of an edit), so that a range can be copied and pasted.
    int item = 1;
    for (int n = 1; n <= 16; ++n) {
        if (Ad(n)->editing())
            UseEntryGridModes(Ad(n));
        platform::GridClipboardMenuNames names;
        names.menu = QStringLiteral("PopupMenu%1").arg(n);
        if (n == 1) {
            names.copy = QStringLiteral("C3");
            names.cut = QStringLiteral("X1");
            names.paste = QStringLiteral("V3");
        } else {
            names.copy = QStringLiteral("MenuItem%1").arg(item++);
            names.cut = QStringLiteral("MenuItem%1").arg(item++);
            names.paste = QStringLiteral("MenuItem%1").arg(item++);
        }
        platform::AddGridClipboardMenu(Ad(n), names);
    }
}

void TfrmEditTallomere::addMaterialMenuItems(QMenu *data, QAction *before)
{
    auto *r1 = new QAction(QStringLiteral("粒度規格(&R)"), data);
    r1->setObjectName(QStringLiteral("R1"));
    data->insertAction(before, r1);
    platform::OnCommand(r1, &QAction::triggered, this, [this] { MaterialPicking::PickRyudoKikaku(*this); });

    auto *materials = new QMenu(QStringLiteral("材料(&Z)"), data);
    materials->setObjectName(QStringLiteral("MaterialMenu"));
    data->insertMenu(before, materials);
    // Each item presses its button, so that it acts exactly as the button does, current row included.
    const struct {
        const char *name;
        const char *caption;
        QPushButton *button;
    } items[] = {
        {"A1", "アスファルト(&A)", Button4}, {"K1", "改質材(&K)", Button6},   {"T1", "再生用添加剤(&T)", Button10},
        {"T2", "石粉(&F)", Button18},       {"G1", "顔料(&G)", Button20},     {"S1", "細骨材(&S)", Button12},
        {"L1", "粗骨材(&L)", Button14},     {"R2", "再生骨材(&R)", Button16}, {"Z1", "添加材料(&Z)", Button8},
    };
    for (const auto &i : items) {
        QAction *a = materials->addAction(QString::fromUtf8(i.caption));
        a->setObjectName(QString::fromLatin1(i.name));
        platform::OnCommand(a, &QAction::triggered, i.button, &QPushButton::click);
    }
}
