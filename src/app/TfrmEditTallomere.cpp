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

namespace {

TDropDownComboBox *editTallomereMakeCombo(QWidget *parent, const char *name)
{
    auto *c = NewControl<TDropDownComboBox>(parent, QString::fromLatin1(name));
    c->setEditable(true);
    c->setMinimumWidth(160);
    return c;
}

QLabel *label(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

void beep()
{
    QApplication::beep();
}

} // namespace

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
        return TMainWindowStepsHost::ConfirmUse(*this, action) && MaterialResults::ConfirmTotals(PrintHaigoritu());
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

// --- user interface -------------------------------------------------------------------------------------------

void TfrmEditTallomere::buildUi()
{
    QFont f = platform::makeFont(QStringLiteral("Tahoma"), 0);
    f.setPixelSize(12);
    setFont(f);
    grids_ = std::make_unique<TSummaryGrids>(this);
    grids_->kaishitsuKoumoku = [](const QString &set) { return GetKoumokuNames(KoumokuKind::Kaishitsu, set); };
    grids_->tenkazairyouKoumoku = [](const QString &set) {
        return GetKoumokuNames(KoumokuKind::Tenkazairyou, set);
    };

    QMenu *file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    auto action = [this](QMenu *menu, const char *name, const QString &caption, void (TfrmEditTallomere::*slot)()) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        platform::OnCommand(a, &QAction::triggered, this, slot);
        return a;
    };
    // Each item's letter is its own in the menu (Alt+F and the letter runs it): the second open and the save under
    // a new name take letters of their own where the closing and the first open have "C" and "O".
    U1 = action(file, "U1", QStringLiteral("新規作成(&U)"), &TfrmEditTallomere::U1Click);
    O3 = action(file, "O3", QStringLiteral("全ての合材データを開く(&O)"), &TfrmEditTallomere::O3Click);
    O4 = action(file, "O4", QStringLiteral("選択中のプラントの合材データを開く(&L)"), &TfrmEditTallomere::O4Click);
    file->addSeparator();
    S2 = action(file, "S2", QStringLiteral("保存(&S)"), &TfrmEditTallomere::BitBtn2Click);
    C1 = action(file, "C1", QStringLiteral("名前を変えて保存(&A)"), &TfrmEditTallomere::C1Click);
    file->addSeparator();
    D2 = action(file, "D2", QStringLiteral("合材削除(&D)"), &TfrmEditTallomere::D2Click);
    file->addSeparator();
    P2 = action(file, "P2", QStringLiteral("印刷(&P)"), &TfrmEditTallomere::BitBtn1Click);
    B1 = action(file, "B1", QStringLiteral("バックアップを作成(&B)"), &TfrmEditTallomere::B1Click);
    file->addSeparator();
    C2 = action(file, "C2", QStringLiteral("閉じる(&C)"), &TfrmEditTallomere::C2Click);
    QMenu *data = menuBar()->addMenu(QStringLiteral("データ(&D)"));
    N1 = action(data, "N1", QStringLiteral("混合物の規格(&K)"), &TfrmEditTallomere::N1Click);
    P1 = action(data, "P1", QStringLiteral("プラント情報(&P)"), &TfrmEditTallomere::P1Click);
    QMenu *options = menuBar()->addMenu(QStringLiteral("オプション(&O)"));
    options->setObjectName(QStringLiteral("O1"));
    platform::OnCommand(options, &QMenu::aboutToShow, this, &TfrmEditTallomere::O1Click);
    O2 = action(options, "O2", QStringLiteral("環境設定(&O)"), &TfrmEditTallomere::O2Click);
    K2 = action(options, "K2", QStringLiteral("会社情報登録(&K)"), &TfrmEditTallomere::K2Click);
    options->addSeparator();
    N10 = action(options, "N10", QStringLiteral("データベースチェック"), &TfrmEditTallomere::N10Click);
    XML1 = action(options, "XML1", QStringLiteral("XMLコンバート"), &TfrmEditTallomere::XML1Click);
    options->addSeparator();
    // A click inverts the tick; N13Click stores it.
    N13 = action(options, "N13", QStringLiteral("プラント別フォルダ分け"), &TfrmEditTallomere::N13Click);
    N13->setCheckable(true);
    N16 = action(options, "N16", QStringLiteral("印鑑設定"), &TfrmEditTallomere::N16Click);
    QMenu *version = menuBar()->addMenu(QStringLiteral("バージョン(&V)"));
    V2 = action(version, "V2", QStringLiteral("バージョン情報(&V)"), &TfrmEditTallomere::V2Click);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildHeader());
    PageControl1 = new QTabWidget(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto addTab = [this](QWidget *page, const char *name, const QString &caption) {
        page->setObjectName(QString::fromLatin1(name));
        auto *scroll = new QScrollArea(PageControl1);
        scroll->setWidgetResizable(true);
        // The scroll area sizes the page to its room as the window is laid out; a page given no size of its own
        // would be measured whole here first, each of its grids and boxes, for a size nobody sees.
        page->resize(page->size());
        scroll->setWidget(page);
        scroll->setFrameShape(QFrame::NoFrame);
        PageControl1->addTab(scroll, caption);
    };
    addTab(buildTab1(), "TabSheet1", QStringLiteral("使用材料1"));
    addTab(buildTab2(), "TabSheet2", QStringLiteral("使用材料2"));
    addTab(buildTab3(), "TabSheet3", QStringLiteral("配合設計1"));
    addTab(buildTab4(), "TabSheet4", QStringLiteral("配合設計2"));
    addTab(buildTab5(), "TabSheet5", QStringLiteral("品質・性能試験結果"));
    addTab(buildTab6(), "TabSheet6", QStringLiteral("合格判定値"));
    layout->addWidget(PageControl1, 1);
    platform::OnCommand(PageControl1, &QTabWidget::currentChanged, this, &TfrmEditTallomere::PageControl1Change);
    setCentralWidget(central);
    resize(993, 738 + menuBar()->sizeHint().height());
    addMaterialMenuItems(data, N1);
    connectMaterialPicking();
}

QWidget *TfrmEditTallomere::buildHeader()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *g = new QGridLayout(panel);
    g->setContentsMargins(0, 0, 0, 0);
    ComboBox1 = editTallomereMakeCombo(panel, "ComboBox1");
    ComboBox1->setMinimumWidth(300);
    Edit1 = NewPrintNameBox(panel, "Edit1", QStringLiteral("印刷名1"));
    Edit2 = NewPrintNameBox(panel, "Edit2", QStringLiteral("印刷名2"));
    Edit3 = NewControl<QLineEdit>(panel, "Edit3");
    ComboBox2 = editTallomereMakeCombo(panel, "ComboBox2");
    ComboBox3 = editTallomereMakeCombo(panel, "ComboBox3");
    ComboBox4 = editTallomereMakeCombo(panel, "ComboBox4");
    // The plant, 粒度規格 and 混合物規格 picked, or typed as their registers name them: texts of the record's fields
    // (blank where none is chosen).
    SetEntryField(ComboBox2->lineEdit(), EntryKind::FreeText, QStringLiteral("プラント"),
                  platform::TextBytes<decltype(TIPData::Plantmei)>);
    SetEntryField(ComboBox3->lineEdit(), EntryKind::FreeText, QStringLiteral("粒度規格"),
                  platform::TextBytes<decltype(TIPData::RyudoName)>);
    SetEntryField(ComboBox4->lineEdit(), EntryKind::FreeText, QStringLiteral("混合物の規格"),
                  platform::TextBytes<decltype(TIPData::Kongoubutukikaku)>);
    CheckBox11 = NewControl<QCheckBox>(panel, "CheckBox11", QStringLiteral("混合物を全て表示する"));
    BitBtn1 = new QPushButton(QStringLiteral("印刷"), panel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("保存"), panel);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto *dataInput = new QPushButton(QStringLiteral("データ入力"), panel);
    dataInput->setObjectName(QStringLiteral("BitBtn4"));
    auto *check = new QPushButton(QStringLiteral("c"), panel);
    check->setObjectName(QStringLiteral("Button36"));
    check->hide();
    BitBtn3 = new QPushButton(QStringLiteral("骨材の選択"), panel);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    g->addWidget(label(QStringLiteral("混合物名"), panel), 0, 0);
    g->addWidget(ComboBox1, 0, 1, 1, 3);
    g->addWidget(CheckBox11, 0, 4);
    g->addWidget(BitBtn1, 0, 5);
    g->addWidget(BitBtn2, 0, 6);
    g->addWidget(dataInput, 1, 7);
    g->addWidget(BitBtn3, 0, 7);
    g->addWidget(label(QStringLiteral("印刷名"), panel), 1, 0);
    g->addWidget(Edit1, 1, 1);
    g->addWidget(Edit2, 1, 2, 1, 2);
    g->addWidget(label(QStringLiteral("作成日"), panel), 1, 4);
    g->addWidget(Edit3, 1, 5, 1, 2);
    Button1 = NewControl<QPushButton>(panel, "Button1", QStringLiteral("プラント"));
    Button2 = NewControl<QPushButton>(panel, "Button2", QStringLiteral("粒度規格"));
    Button3 = NewControl<QPushButton>(panel, "Button3", QStringLiteral("混合物の規格"));
    g->addWidget(Button1, 2, 0);
    g->addWidget(ComboBox2, 2, 1);
    g->addWidget(Button2, 2, 2);
    g->addWidget(ComboBox3, 2, 3);
    g->addWidget(Button3, 2, 4);
    g->addWidget(ComboBox4, 2, 5, 1, 2);
    Button32 = NewControl<QPushButton>(panel, "Button32", QStringLiteral("L"));
    g->addWidget(Button32, 2, 7);
    Button33 = NewControl<QPushButton>(panel, "Button33", QStringLiteral("L2"));
    g->addWidget(Button33, 2, 8);

    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, &TfrmEditTallomere::ComboBox1DropDown);
    platform::OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, &TfrmEditTallomere::ComboBox1Click);
    platform::OnCommand(ComboBox2, &TDropDownComboBox::dropDown, this, &TfrmEditTallomere::ComboBox2DropDown);
    platform::OnCommand(ComboBox2, &TDropDownComboBox::chosen, this, &TfrmEditTallomere::ComboBox2Click);
    platform::OnCommand(ComboBox3, &TDropDownComboBox::dropDown, this, &TfrmEditTallomere::ComboBox3DropDown);
    platform::OnCommand(ComboBox3, &TDropDownComboBox::chosen, this, [this] {
        ComboBox3Click();
        ComboBox3Change();
    });
    platform::OnCommand(ComboBox3, &QComboBox::editTextChanged, this, [this] {
        // Typing a name: the sieve columns and the 混合物規格 of the same name follow.
        if (ComboBox3->hasFocus() && ComboBox3->lineEdit() && ComboBox3->lineEdit()->isModified())
            ComboBox3Change();
    });
    platform::OnCommand(ComboBox4, &TDropDownComboBox::dropDown, this, &TfrmEditTallomere::ComboBox4DropDown);
    platform::OnCommand(ComboBox4, &TDropDownComboBox::chosen, this, &TfrmEditTallomere::ComboBox4Click);
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, &TfrmEditTallomere::BitBtn1Click);
    platform::OnCommand(BitBtn2, &QPushButton::clicked, this, &TfrmEditTallomere::BitBtn2Click);
    platform::OnCommand(dataInput, &QPushButton::clicked, this, &TfrmEditTallomere::BitBtn4Click);
    platform::OnCommand(check, &QPushButton::clicked, this, &TfrmEditTallomere::Button36Click);
    platform::OnCommand(BitBtn3, &QPushButton::clicked, this, &TfrmEditTallomere::BitBtn3Click);
    platform::OnCommand(Button32, &QPushButton::clicked, this,
                        [this] { TfLEABMrsSetForm::Open(this, mixNameBoxText()); });
    platform::OnCommand(Button33, &QPushButton::clicked, this,
                        [this] { TfLeabMrsSetForm2::Open(this, mixNameBoxText()); });
    return panel;
}

QWidget *TfrmEditTallomere::buildTab1()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *names = new QHBoxLayout;
    Edit4 = NewControl<QLineEdit>(page, "Edit4");
    Edit5 = NewControl<QLineEdit>(page, "Edit5");
    Edit6 = NewControl<QLineEdit>(page, "Edit6");
    // The picked material's name, origin and supplier as the mix keeps them from its register: shown, never typed
    // (the mix would not keep a change; a material is changed in its register and picked again).
    const auto materialBoxes = [](std::array<QLineEdit *, 3> boxes) {
        for (QLineEdit *box : boxes)
            box->setReadOnly(true);
    };
    materialBoxes({Edit4, Edit5, Edit6});
    Button4 = NewControl<QPushButton>(page, "Button4", QStringLiteral("瀝青材"));
    Button5 = NewControl<QPushButton>(page, "Button5", QStringLiteral("クリアー"));
    names->addWidget(Button4);
    names->addWidget(Edit4);
    names->addWidget(label(QStringLiteral("産地"), page));
    names->addWidget(Edit5);
    names->addWidget(label(QStringLiteral("納入者"), page));
    names->addWidget(Edit6);
    names->addWidget(Button5);
    v->addLayout(names);
    Ad(1)->setParent(page);
    v->addWidget(Ad(1));
    Ad(2)->setParent(page);
    // A grid's pick button and clear button above it.
    auto buttons = [page, v](QPushButton *&pick, const char *pickName, const QString &caption, QPushButton *&clear,
                             const char *clearName, const QString &clearCaption) {
        pick = NewControl<QPushButton>(page, pickName, caption);
        clear = NewControl<QPushButton>(page, clearName, clearCaption);
        auto *h = new QHBoxLayout;
        h->addWidget(pick);
        h->addWidget(clear);
        h->addStretch();
        v->addLayout(h);
    };
    buttons(Button6, "Button6", QStringLiteral("改質剤"), Button7, "Button7", QStringLiteral("クリア"));
    v->addWidget(Ad(2));
    auto *agent = new QHBoxLayout;
    Edit13 = NewControl<QLineEdit>(page, "Edit13");
    Edit14 = NewControl<QLineEdit>(page, "Edit14");
    Edit15 = NewControl<QLineEdit>(page, "Edit15");
    materialBoxes({Edit13, Edit14, Edit15});
    Button10 = NewControl<QPushButton>(page, "Button10", QStringLiteral("再生添加剤"));
    Button11 = NewControl<QPushButton>(page, "Button11", QStringLiteral("クリア"));
    agent->addWidget(Button10);
    agent->addWidget(Edit13);
    agent->addWidget(label(QStringLiteral("産地"), page));
    agent->addWidget(Edit14);
    agent->addWidget(label(QStringLiteral("納入者"), page));
    agent->addWidget(Edit15);
    agent->addWidget(Button11);
    v->addLayout(agent);
    Ad(4)->setParent(page);
    v->addWidget(Ad(4));
    Ad(3)->setParent(page);
    buttons(Button8, "Button8", QStringLiteral("添加材料"), Button9, "Button9", QStringLiteral("クリア"));
    v->addWidget(Ad(3));
    // The item-name resets are pressed by the clear buttons, never by the user.
    Button34 = NewControl<QPushButton>(page, "Button34", QStringLiteral("項目初期化"));
    Button34->hide();
    Button35 = NewControl<QPushButton>(page, "Button35", QStringLiteral("項目初期化"));
    Button35->hide();
    Button27 = NewControl<QPushButton>(page, "Button27", QStringLiteral("添加物"));
    Button27->hide();

    auto *bottom = new QHBoxLayout;
    auto *notes = new QGroupBox(QStringLiteral("備考"), page);
    auto *nv = new QVBoxLayout(notes);
    Memo1 = new QPlainTextEdit(notes);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    nv->addWidget(Memo1);
    bottom->addWidget(notes, 2);
    auto *atsu = new QGroupBox(QStringLiteral("圧裂係数"), page);
    atsu->setObjectName(QStringLiteral("GroupBoxAtsu"));
    auto *ag = new QGridLayout(atsu);
    Edit52 = NewControl<QLineEdit>(atsu, "Edit52");
    Edit53 = NewControl<QLineEdit>(atsu, "Edit53");
    Edit54 = NewControl<QLineEdit>(atsu, "Edit54");
    Edit55 = NewControl<QLineEdit>(atsu, "Edit55");
    // The design coefficient is a number more than zero; its criterion and the two temperatures are ranges
    // ("0.80_1.10").
    platform::SetNumberField(Edit52, QStringLiteral("設計圧裂係数"), KindRule(EntryKind::Decimal, platform::kPositive));
    UseRangeField(Edit53, QStringLiteral("設計圧裂係数規格"));
    UseRangeField(Edit54, QStringLiteral("混合温度"));
    UseRangeField(Edit55, QStringLiteral("締固め温度"));
    ComboBox5 = editTallomereMakeCombo(atsu, "ComboBox5");
    SetEntryField(ComboBox5->lineEdit(), EntryKind::FreeText, QStringLiteral("圧裂係数バックデータ"),
                  platform::TextBytes<decltype(TIPData::IAtsuRetsuBackDataName)>);
    ag->addWidget(label(QStringLiteral("設計圧裂係数"), atsu), 0, 0);
    ag->addWidget(Edit52, 0, 1);
    ag->addWidget(label(QStringLiteral("設計圧裂係数規格"), atsu), 0, 2);
    ag->addWidget(Edit53, 0, 3);
    ag->addWidget(label(QStringLiteral("混合温度"), atsu), 1, 0);
    ag->addWidget(Edit54, 1, 1);
    ag->addWidget(label(QStringLiteral("締固め温度"), atsu), 1, 2);
    ag->addWidget(Edit55, 1, 3);
    ag->addWidget(label(QStringLiteral("圧裂係数バックデータ"), atsu), 2, 0);
    ag->addWidget(ComboBox5, 2, 1, 1, 3);
    platform::OnCommand(ComboBox5, &TDropDownComboBox::dropDown, this, &TfrmEditTallomere::ComboBox5DropDown);
    const std::pair<const char *, void (TfrmEditTallomere::*)()> atsuButtons[] = {
        {"Button38", &TfrmEditTallomere::Button38Click}, {"Button39", &TfrmEditTallomere::Button39Click},
        {"Button40", &TfrmEditTallomere::Button40Click}, {"Button37", &TfrmEditTallomere::Button37Click},
        {"Button41", &TfrmEditTallomere::Button41Click}};
    const QString atsuCaptions[] = {AtsuretsuRegionName(TAtsuretsuRegion::Ippan),
                                    AtsuretsuRegionName(TAtsuretsuRegion::IppanKanreiti),
                                    AtsuretsuRegionName(TAtsuretsuRegion::Kanreiti), QStringLiteral("入力値再取得"),
                                    QStringLiteral("バックデータ作成")};
    for (int i = 0; i < 5; ++i) {
        auto *b = new QPushButton(atsuCaptions[i], atsu);
        b->setObjectName(QString::fromLatin1(atsuButtons[i].first));
        platform::OnCommand(b, &QPushButton::clicked, this, atsuButtons[i].second);
        ag->addWidget(b, 3 + i / 3, i % 3);
    }
    bottom->addWidget(atsu, 2);
    auto *opts = new QVBoxLayout;
    CheckBox1 = NewControl<QCheckBox>(page, "CheckBox1", QStringLiteral("備考を鑑に記入する"));
    CheckBox2 = NewControl<QCheckBox>(page, "CheckBox2", QStringLiteral("インフォメーション機能オフ"));
    CheckBox25 = NewControl<QCheckBox>(page, "CheckBox25", QStringLiteral("表紙にGHSラベルを描画する"));
    platform::OnCommand(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        WriteSettingString(QStringLiteral("Haigo_Printbikou"), on ? QStringLiteral("on") : QStringLiteral("off"));
    });
    platform::OnCommand(CheckBox2, &QCheckBox::clicked, this, [this](bool on) {
        WriteSettingString(QStringLiteral("OnlineCheck_Haigo"), on ? QStringLiteral("off") : QStringLiteral("on"));
    });
    platform::OnCommand(CheckBox25, &QCheckBox::clicked, this, [this](bool on) {
        WriteSettingString(QStringLiteral("HaigouGHS"), on ? QStringLiteral("True") : QStringLiteral("False"));
    });
    opts->addWidget(CheckBox1);
    opts->addWidget(CheckBox2);
    opts->addWidget(CheckBox25);
    Label52 = new QLabel(QStringLiteral("Not"), page);
    Label52->setObjectName(QStringLiteral("Label52"));
    Label52->hide();
    Label53 = new QLabel(QStringLiteral("Not"), page);
    Label53->setObjectName(QStringLiteral("Label53"));
    Label53->hide();
    opts->addStretch();
    bottom->addLayout(opts, 1);
    v->addLayout(bottom);
    v->addStretch();
    return page;
}

QWidget *TfrmEditTallomere::buildTab2()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    const struct {
        int n;
        const char *caption;
        QPushButton **pick, **clear;
        const char *pickName, *clearName;
    } grids[] = {{5, "細骨材", &Button12, &Button13, "Button12", "Button13"},
                 {6, "粗骨材", &Button14, &Button15, "Button14", "Button15"},
                 {7, "再生骨材", &Button16, &Button17, "Button16", "Button17"},
                 {8, "石粉", &Button18, &Button19, "Button18", "Button19"},
                 {9, "顔料", &Button20, &Button21, "Button20", "Button21"}};
    for (const auto &gr : grids) {
        Ad(gr.n)->setParent(page);
        *gr.pick = NewControl<QPushButton>(page, gr.pickName, QString::fromUtf8(gr.caption));
        *gr.clear = NewControl<QPushButton>(page, gr.clearName, QStringLiteral("クリア"));
        auto *h = new QHBoxLayout;
        h->addWidget(*gr.pick);
        h->addWidget(*gr.clear);
        h->addStretch();
        v->addLayout(h);
        v->addWidget(Ad(gr.n));
    }
    Ad(5)->setMinimumWidth(940);
    v->addStretch();
    return page;
}

QWidget *TfrmEditTallomere::buildTab3()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    Ad(10)->setParent(page);
    v->addWidget(label(QStringLiteral("配合表"), page));
    v->addWidget(Ad(10), 0, Qt::AlignLeft);
    auto *b1 = new QPushButton(QStringLiteral("合成粒度"), page);
    b1->setObjectName(QStringLiteral("Button22"));
    platform::OnCommand(b1, &QPushButton::clicked, this, &TfrmEditTallomere::Button22Click);
    v->addWidget(b1, 0, Qt::AlignLeft);
    Ad(11)->setParent(page);
    v->addWidget(Ad(11), 0, Qt::AlignLeft);
    auto *b2 = new QPushButton(QStringLiteral("マーシャル試験性状値"), page);
    b2->setObjectName(QStringLiteral("Button23"));
    platform::OnCommand(b2, &QPushButton::clicked, this, &TfrmEditTallomere::Button23Click);
    v->addWidget(b2, 0, Qt::AlignLeft);
    Ad(12)->setParent(page);
    v->addWidget(Ad(12), 0, Qt::AlignLeft);
    v->addStretch();
    return page;
}

QWidget *TfrmEditTallomere::buildTab4()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *b = new QPushButton(QStringLiteral("ホットビン粒度"), page);
    b->setObjectName(QStringLiteral("Button24"));
    platform::OnCommand(b, &QPushButton::clicked, this, &TfrmEditTallomere::Button24Click);
    v->addWidget(b, 0, Qt::AlignLeft);
    Ad(13)->setParent(page);
    v->addWidget(Ad(13), 0, Qt::AlignLeft);
    v->addWidget(label(QStringLiteral("現場配合表"), page));
    Ad(14)->setParent(page);
    v->addWidget(Ad(14), 0, Qt::AlignLeft);
    v->addWidget(label(QStringLiteral("抽出試験"), page));
    Ad(15)->setParent(page);
    v->addWidget(Ad(15), 0, Qt::AlignLeft);
    v->addStretch();
    return page;
}

QWidget *TfrmEditTallomere::buildTab5()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    CheckBox3 = NewControl<QCheckBox>(page, "CheckBox3", QStringLiteral("総括表に品質・性能試験結果を追加する"));
    v->addWidget(CheckBox3);
    auto *grid = new QGridLayout;
    int row = 0;
    // One group of a test: its print box and the labelled boxes.
    auto group = [&](const QString &caption, QCheckBox *&check, const char *checkName,
                     std::initializer_list<std::pair<QString, QLineEdit **>> boxes,
                     std::initializer_list<const char *> boxNames) {
        auto *box = new QGroupBox(caption, page);
        auto *h = new QHBoxLayout(box);
        check = NewControl<QCheckBox>(box, checkName, QStringLiteral("印刷する"));
        h->addWidget(check);
        auto name = boxNames.begin();
        for (const auto &[text, edit] : boxes) {
            if (!text.isEmpty())
                h->addWidget(label(text, box));
            *edit = NewControl<QLineEdit>(box, *name++);
            h->addWidget(*edit);
        }
        grid->addWidget(box, row / 2, row % 2);
        ++row;
        return box;
    };
    QGroupBox *wheel = group(QStringLiteral("ホイールトラッキング試験"), CheckBox4, "CheckBox4",
                             {{QStringLiteral("動的安定度＝"), &Edit16}, {QStringLiteral("規格値"), &Edit17}},
                             {"Edit16", "Edit17"});
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QString(),
                                  {QStringLiteral("回／mm以上"), QStringLiteral("回／mm程度")}, 2, wheel);
    RadioGroup1->setItemIndex(0);
    wheel->layout()->addWidget(RadioGroup1);
    group(QStringLiteral("ラベリング試験"), CheckBox5, "CheckBox5",
          {{QStringLiteral("すりへり量＝"), &Edit18}, {QStringLiteral("規格値"), &Edit19}}, {"Edit18", "Edit19"});
    group(QStringLiteral("BPN測定（路面すべり抵抗値）"), CheckBox7, "CheckBox7",
          {{QStringLiteral("BPN="), &Edit21}, {QStringLiteral("規格値"), &Edit22}}, {"Edit21", "Edit22"});
    group(QStringLiteral("きめ深さ測定法"), CheckBox8, "CheckBox8",
          {{QStringLiteral("きめ深さ t="), &Edit23}, {QStringLiteral("規格値"), &Edit24}}, {"Edit23", "Edit24"});
    QGroupBox *kanta = group(QStringLiteral("カンタブロ試験"), CheckBox9, "CheckBox9",
                             {{QStringLiteral("損失量="), &Edit25}, {QStringLiteral("規格値"), &Edit26}},
                             {"Edit25", "Edit26"});
    CheckBox10 = NewControl<QCheckBox>(kanta, "CheckBox10", QStringLiteral("印刷名を「低温カンタブロ試験」にする"));
    kanta->layout()->addWidget(CheckBox10);
    group(QStringLiteral("ダレ試験"), CheckBox24, "CheckBox24",
          {{QStringLiteral("損失量="), &Edit42},
           {QStringLiteral("規格値"), &Edit43},
           {QStringLiteral("損失量="), &Edit44},
           {QStringLiteral("規格値"), &Edit45}},
          {"Edit42", "Edit43", "Edit44", "Edit45"});
    group(QStringLiteral("その他1"), CheckBox26, "CheckBox26",
          {{QStringLiteral("試験名"), &Edit46}, {QStringLiteral("試験値"), &Edit47}, {QStringLiteral("規格値"), &Edit48}},
          {"Edit46", "Edit47", "Edit48"});
    group(QStringLiteral("その他2"), CheckBox27, "CheckBox27",
          {{QStringLiteral("試験名"), &Edit49}, {QStringLiteral("試験値"), &Edit50}, {QStringLiteral("規格値"), &Edit51}},
          {"Edit49", "Edit50", "Edit51"});
    // The results and 規格値 are texts of their record fields as the sheet prints them beside their units and
    // "以上" / "以下" ("6300", "0.3以下"): a text kind of the field's length, the test names a print name.
    const struct {
        QLineEdit *box;
        const char *name;
        int bytes;
    } texts[] = {
        {Edit16, "ホイールトラッキング試験の動的安定度", platform::TextBytes<decltype(TIPData::IWheelTracking_DoutekiAnteido)>},
        {Edit17, "ホイールトラッキング試験の規格値", platform::TextBytes<decltype(TIPData::IWheelTracking_Kikaku)>},
        {Edit18, "ラベリング試験のすりへり量", platform::TextBytes<decltype(TIPData::ILabeling_Suriheriryo)>},
        {Edit19, "ラベリング試験の規格値", platform::TextBytes<decltype(TIPData::ILabeling_Kikaku)>},
        {Edit21, "BPN測定のBPN", platform::TextBytes<decltype(TIPData::ISuberiTeikouBPN)>},
        {Edit22, "BPN測定の規格値", platform::TextBytes<decltype(TIPData::ISuberiTeikouKikaku)>},
        {Edit23, "きめ深さ測定法のきめ深さ", platform::TextBytes<decltype(TIPData::IKimeHukasaT)>},
        {Edit24, "きめ深さ測定法の規格値", platform::TextBytes<decltype(TIPData::IKimeHukasaKikaku)>},
        {Edit25, "カンタブロ試験の損失量", platform::TextBytes<decltype(TIPData::IKantaburoSonsitu)>},
        {Edit26, "カンタブロ試験の規格値", platform::TextBytes<decltype(TIPData::IKantaburoKikaku)>},
        {Edit42, "ダレ試験の損失量（1）", platform::TextBytes<decltype(TIPData::IDareSonsitu1)>},
        {Edit43, "ダレ試験の規格値（1）", platform::TextBytes<decltype(TIPData::IDareKikaku1)>},
        {Edit44, "ダレ試験の損失量（2）", platform::TextBytes<decltype(TIPData::IDareSonsitu2)>},
        {Edit45, "ダレ試験の規格値（2）", platform::TextBytes<decltype(TIPData::IDareKikaku2)>},
        {Edit47, "その他1の試験値", platform::TextBytes<decltype(TIPData::IETCShikenData1)>},
        {Edit48, "その他1の規格値", platform::TextBytes<decltype(TIPData::IETCShikenKikaku1)>},
        {Edit50, "その他2の試験値", platform::TextBytes<decltype(TIPData::IETCShikenData2)>},
        {Edit51, "その他2の規格値", platform::TextBytes<decltype(TIPData::IETCShikenKikaku2)>},
    };
    for (const auto &t : texts)
        SetEntryField(t.box, EntryKind::FreeText, QString::fromUtf8(t.name), t.bytes);
    SetEntryField(Edit46, EntryKind::PrintName, QStringLiteral("その他1の試験名"),
                  platform::TextBytes<decltype(TIPData::IETCShikenName1)>);
    SetEntryField(Edit49, EntryKind::PrintName, QStringLiteral("その他2の試験名"),
                  platform::TextBytes<decltype(TIPData::IETCShikenName2)>);
    v->addLayout(grid);
    v->addStretch();
    return page;
}

QWidget *TfrmEditTallomere::buildTab6()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    acceptance_ = new TAcceptanceTab(*this, page);
    // The modifier-mixing properties are kept hidden.
    CheckBox6 = NewControl<QCheckBox>(page, "CheckBox6", QStringLiteral("総括表に改質混入後の性状を追加する"));
    CheckBox6->hide();
    Edit20 = NewControl<QLineEdit>(page, "Edit20");
    Edit20->hide();
    Ad(16)->setParent(page);
    Ad(16)->hide();
    Button25 = NewControl<QPushButton>(page, "Button25", QStringLiteral("改質性状"));
    Button25->hide();
    Button26 = NewControl<QPushButton>(page, "Button26", QStringLiteral("クリア"));
    Button26->hide();
    v->addStretch();
    return page;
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
    if (event->type() == QEvent::ActivationChange && platform::ActiveOutsideLongWork(*this) && formShown_)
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
    if (!Dialogs::yesNo(QStringLiteral("現在のデータを削除しますか？")))
        return;
    if (QString why; !platform::removeFile(path, &why))
        throw platform::CommandError(QStringLiteral("合材データ「%1」を削除できませんでした。\n%2").arg(name, why));
    beep();
    Dialogs::information(QStringLiteral("ファイルは削除されました。"));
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
