// The main window's controls: the header with its name boxes, the six tabs and their grids, built in code.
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

// Makes the editable drop-down box shared by the header and the 圧裂係数 group. The parent passed in
// owns the box, so callers keep the pointer without deleting it.
TDropDownComboBox *editTallomereMakeCombo(QWidget *parent, const char *name)
{
    auto *c = NewControl<TDropDownComboBox>(parent, QString::fromLatin1(name));
    // A QComboBox has a line edit only while it is editable. The SetEntryField calls for ComboBox2
    // to ComboBox5 pass lineEdit() on, and without this line they would pass null.
    c->setEditable(true);
    c->setMinimumWidth(160);
    return c;
}

// Makes a plain caption owned by its parent. It gets no object name and no member, so it suits
// only texts that never change after the window is built.
QLabel *label(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

} // namespace

// --- user interface -------------------------------------------------------------------------------------------

void TfrmEditTallomere::buildUi()
{
    // The size is set in pixels after the font is made, so it replaces whatever size makeFont gave
    // for 0. Controls created later under this window inherit the font, which is why it is set
    // before any of them exist.
    QFont f = platform::makeFont(QStringLiteral("Tahoma"), 0);
    f.setPixelSize(12);
    setFont(f);
    // Made before the header and the tabs, with both name lookups set straight away, so that
    // nothing built below can meet grids_ empty or a lookup that is not there.
    grids_ = std::make_unique<TSummaryGrids>(this);
    // The two lookups differ only in the KoumokuKind they fix; the set's name is passed through at
    // each call. They capture nothing, so they do not depend on the window's lifetime.
    grids_->kaishitsuKoumoku = [](const QString &set) { return GetKoumokuNames(KoumokuKind::Kaishitsu, set); };
    grids_->tenkazairyouKoumoku = [](const QString &set) {
        return GetKoumokuNames(KoumokuKind::Tenkazairyou, set);
    };

    QMenu *file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    // Adds one menu item: the menu owns the action, the object name lets it be found by name, and
    // the slot is a member function without arguments. The action is returned so that the caller
    // can keep it in its member. Connections go through platform::OnCommand here and in the
    // builders below, not through a bare connect.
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
    // Saving and printing have one slot each, shared with the header's buttons: this item and
    // BitBtn2 both run BitBtn2Click, and P2 and BitBtn1 both run BitBtn1Click. A change to either
    // slot changes the menu and the button together.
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
    // aboutToShow is sent just before the menu appears, so O1Click runs on each opening and
    // whatever it sets on the items is in place when the user sees them.
    platform::OnCommand(options, &QMenu::aboutToShow, this, &TfrmEditTallomere::O1Click);
    O2 = action(options, "O2", QStringLiteral("環境設定(&O)"), &TfrmEditTallomere::O2Click);
    K2 = action(options, "K2", QStringLiteral("会社情報登録(&K)"), &TfrmEditTallomere::K2Click);
    options->addSeparator();
    N10 = action(options, "N10", QStringLiteral("データベースチェック"), &TfrmEditTallomere::N10Click);
    XML1 = action(options, "XML1", QStringLiteral("XMLコンバート"), &TfrmEditTallomere::XML1Click);
    options->addSeparator();
    // A click inverts the tick; N13Click stores it.
    N13 = action(options, "N13", QStringLiteral("プラント別フォルダ分け"), &TfrmEditTallomere::N13Click);
    // For a checkable action Qt changes the tick first and sends triggered afterwards, so N13Click
    // finds the new state in isChecked(), not the one before the click.
    N13->setCheckable(true);
    N16 = action(options, "N16", QStringLiteral("印鑑設定"), &TfrmEditTallomere::N16Click);
    QMenu *version = menuBar()->addMenu(QStringLiteral("バージョン(&V)"));
    V2 = action(version, "V2", QStringLiteral("バージョン情報(&V)"), &TfrmEditTallomere::V2Click);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    // buildHeader makes the panel as a child of the window; adding it to this layout moves it
    // under the central widget, which owns it from then on.
    layout->addWidget(buildHeader());
    PageControl1 = new QTabWidget(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Wraps a page in a scroll area and adds it as a tab. The pages come from the builders without
    // a parent, and setWidget gives each its owner. The object name goes to the page, not to the
    // scroll area, so a search for "TabSheet3" finds the page while PageControl1->widget(2)
    // returns the scroll area around it.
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
    // The order of these calls fixes the tab indexes: 使用材料1 is 0 and 合格判定値 is 5. A tab put in
    // between would shift the index of those after it, which matters to code that works with the
    // current index.
    addTab(buildTab1(), "TabSheet1", QStringLiteral("使用材料1"));
    addTab(buildTab2(), "TabSheet2", QStringLiteral("使用材料2"));
    addTab(buildTab3(), "TabSheet3", QStringLiteral("配合設計1"));
    addTab(buildTab4(), "TabSheet4", QStringLiteral("配合設計2"));
    addTab(buildTab5(), "TabSheet5", QStringLiteral("品質・性能試験結果"));
    addTab(buildTab6(), "TabSheet6", QStringLiteral("合格判定値"));
    // The stretch of 1 gives the tabs the spare height when the window grows; the header has none
    // and keeps its own height.
    layout->addWidget(PageControl1, 1);
    // Connected only after the six tabs are in. Adding the first tab to an empty QTabWidget
    // already makes it current and sends currentChanged, which would run PageControl1Change while
    // later pages were still being built.
    platform::OnCommand(PageControl1, &QTabWidget::currentChanged, this, &TfrmEditTallomere::PageControl1Change);
    setCentralWidget(central);
    // The menu bar takes its height from inside the main window, so it is added to the 738 pixels
    // meant for the rest. With a menu bar 22 pixels high, the window starts at 993 x 760.
    resize(993, 738 + menuBar()->sizeHint().height());
    // These two calls come last because they need finished controls: N1 is set by the menu code
    // above, and the members for the pick and clear buttons are set by the tab builders. Run
    // earlier, they would meet pointers not yet set.
    addMaterialMenuItems(data, N1);
    connectMaterialPicking();
}

// Builds the panel above the tabs in three steps: the controls are made, then placed in a grid of
// three rows, then connected. The order in which they are made does not decide where they stand;
// the row and column numbers given to addWidget do.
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
    // The length limit is taken from the type of the record's field, so a change of the field in
    // TIPData changes the limit of the box with it. decltype does not evaluate its operand, so no
    // record is needed here.
    SetEntryField(ComboBox3->lineEdit(), EntryKind::FreeText, QStringLiteral("粒度規格"),
                  platform::TextBytes<decltype(TIPData::RyudoName)>);
    SetEntryField(ComboBox4->lineEdit(), EntryKind::FreeText, QStringLiteral("混合物の規格"),
                  platform::TextBytes<decltype(TIPData::Kongoubutukikaku)>);
    CheckBox11 = NewControl<QCheckBox>(panel, "CheckBox11", QStringLiteral("混合物を全て表示する"));
    BitBtn1 = new QPushButton(QStringLiteral("印刷"), panel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("保存"), panel);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // This button and the next are kept in local variables only. The panel owns them, and later
    // code can reach them only by their object names.
    auto *dataInput = new QPushButton(QStringLiteral("データ入力"), panel);
    dataInput->setObjectName(QStringLiteral("BitBtn4"));
    auto *check = new QPushButton(QStringLiteral("c"), panel);
    check->setObjectName(QStringLiteral("Button36"));
    // Button36 is hidden and has no cell in the grid, but its click is still connected below, so
    // code can run Button36Click by calling click() on it. Shown without a cell, it would lie over
    // the controls in the panel's top left corner.
    check->hide();
    BitBtn3 = new QPushButton(QStringLiteral("骨材の選択"), panel);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    g->addWidget(label(QStringLiteral("混合物名"), panel), 0, 0);
    // The numbers are row, column, row span and column span. ComboBox1 starts at column 1 and
    // covers columns 1 to 3, which is the width Edit1 (column 1) and Edit2 (columns 2 and 3) share
    // in the row below.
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
    // A pick from the list needs both handlers, in this order: ComboBox3Click, then
    // ComboBox3Change. The typing handler below does not step in for a pick, so leaving out the
    // second call here would lose it.
    platform::OnCommand(ComboBox3, &TDropDownComboBox::chosen, this, [this] {
        ComboBox3Click();
        ComboBox3Change();
    });
    // editTextChanged is also sent when code or a pick from the list sets the text. Setting the
    // text clears the line edit's modified flag and typing sets it, so the test below lets typed
    // changes through and keeps a loaded record or a pick from running ComboBox3Change a second
    // time.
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
    // mixNameBoxText() is called inside the lambda, so the form gets the name that is in the box
    // at the moment of the click, not the one from when the window was built. Button33 works the
    // same way.
    platform::OnCommand(Button32, &QPushButton::clicked, this,
                        [this] { TfLEABMrsSetForm::Open(this, mixNameBoxText()); });
    platform::OnCommand(Button33, &QPushButton::clicked, this,
                        [this] { TfLeabMrsSetForm2::Open(this, mixNameBoxText()); });
    return panel;
}

// Builds the first page from top to bottom: 瀝青材, 改質剤, 再生添加剤 and 添加材料, then a bottom row with the
// notes, the 圧裂係数 group and three options. The page is returned without a parent, and addTab in
// buildUi gives it one.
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
        // Read-only stops typing but not setText, so code can still fill the boxes, and the user
        // can still select and copy their text.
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
    // Setting the parent does not place the widget. Its position comes from the addWidget call
    // further down, so it stands below the row with Button6 and Button7.
    Ad(2)->setParent(page);
    // A grid's pick button and clear button above it.
    auto buttons = [page, v](QPushButton *&pick, const char *pickName, const QString &caption, QPushButton *&clear,
                             const char *clearName, const QString &clearCaption) {
        // pick and clear are references to the window's member pointers, so these assignments fill
        // members such as Button6 and Button7 themselves. The layout v and the page are captured
        // as pointers, by value.
        pick = NewControl<QPushButton>(page, pickName, caption);
        clear = NewControl<QPushButton>(page, clearName, clearCaption);
        auto *h = new QHBoxLayout;
        h->addWidget(pick);
        h->addWidget(clear);
        // The stretch takes the rest of the row, so the two buttons stay at the left at their own
        // width.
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
    // The number is not the order on the page: from top to bottom it runs 1, 2, 4, 3. Keep this in
    // mind when moving a block.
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
    // Like the two buttons above it, Button27 is in no layout. If it were shown without being
    // given a place, it would cover controls in the page's top left corner.
    Button27->hide();

    auto *bottom = new QHBoxLayout;
    auto *notes = new QGroupBox(QStringLiteral("備考"), page);
    auto *nv = new QVBoxLayout(notes);
    Memo1 = new QPlainTextEdit(notes);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    nv->addWidget(Memo1);
    // The bottom row shares its width 2 : 2 : 1 between the notes, the 圧裂係数 group and the options.
    // At 1000 pixels that is about 400, 400 and 200, as far as the controls' minimum widths allow.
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
    // This table and atsuCaptions below are matched by position: entry i of one belongs to entry i
    // of the other. Button37 stands fourth, after Button40, to meet the caption 入力値再取得. An entry
    // added or moved must be changed in both, and the loop's bound of 5 with them.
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
        // Three buttons to a row, starting below the three rows of boxes. i = 0 to 2 give row 3,
        // columns 0 to 2; i = 3 gives row 4, column 0; i = 4 gives row 4, column 1.
        ag->addWidget(b, 3 + i / 3, i % 3);
    }
    bottom->addWidget(atsu, 2);
    auto *opts = new QVBoxLayout;
    CheckBox1 = NewControl<QCheckBox>(page, "CheckBox1", QStringLiteral("備考を鑑に記入する"));
    CheckBox2 = NewControl<QCheckBox>(page, "CheckBox2", QStringLiteral("インフォメーション機能オフ"));
    CheckBox25 = NewControl<QCheckBox>(page, "CheckBox25", QStringLiteral("表紙にGHSラベルを描画する"));
    // clicked is sent for the user's click but not for setChecked, so code that sets the tick from
    // a stored value does not write the setting back. With toggled it would.
    platform::OnCommand(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        WriteSettingString(QStringLiteral("Haigo_Printbikou"), on ? QStringLiteral("on") : QStringLiteral("off"));
    });
    // The stored word is the reverse of the tick, because the box is labelled as switching the
    // function off: ticked stores "off", unticked stores "on". Code that sets the tick from this
    // setting has to turn it round as well.
    platform::OnCommand(CheckBox2, &QCheckBox::clicked, this, [this](bool on) {
        WriteSettingString(QStringLiteral("OnlineCheck_Haigo"), on ? QStringLiteral("off") : QStringLiteral("on"));
    });
    // This setting is written as "True" or "False", unlike the "on" and "off" of the two above, so
    // the three cannot share one reading routine that knows only one pair of words.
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
    // Keeps the three boxes together at the top of their column when the notes beside them are
    // taller.
    opts->addStretch();
    bottom->addLayout(opts, 1);
    v->addLayout(bottom);
    v->addStretch();
    return page;
}

// Builds the second page from a table: each entry gives a pick button, a clear button and the
// widget below them, and the loop stacks the entries in table order. A further material of this
// kind needs one more entry and its two button members.
QWidget *TfrmEditTallomere::buildTab2()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    const struct {
        // The fields are filled by position, so their order must match the entries. pick and clear
        // hold the addresses of the member pointers, because the buttons do not exist yet when the
        // table is made; the loop creates them and stores them through these addresses.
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
        // The parent is set here, but the widget's place comes from addWidget at the end of the
        // loop body, after the button row has been added.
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
    // One layout holds the whole page, so this width becomes the least width of the page too. When
    // the tab has less room than that, the scroll area shows a horizontal scroll bar instead of
    // squeezing the page.
    Ad(5)->setMinimumWidth(940);
    v->addStretch();
    return page;
}

// Builds the page for 配合表, 合成粒度 and マーシャル試験性状値, one below the other. The last two have a button as
// their heading, connected here to its own slot, where 配合表 has a plain label.
QWidget *TfrmEditTallomere::buildTab3()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    Ad(10)->setParent(page);
    v->addWidget(label(QStringLiteral("配合表"), page));
    // With an alignment given, the layout keeps the widget at its own preferred width at the left.
    // Without it, the widget would be stretched across the page.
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

// Follows the pattern of buildTab3 with three blocks, but here only the first, ホットビン粒度, has a
// button as its heading; 現場配合表 and 抽出試験 have labels.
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

// Builds the test results page in two passes. The group lambda first creates the eight test groups
// and their boxes; after that, the 20 boxes get their entry rules from the record's fields. The
// second pass reads the members that the first one sets, so the two cannot change places.
QWidget *TfrmEditTallomere::buildTab5()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    CheckBox3 = NewControl<QCheckBox>(page, "CheckBox3", QStringLiteral("総括表に品質・性能試験結果を追加する"));
    v->addWidget(CheckBox3);
    auto *grid = new QGridLayout;
    // Counts the groups placed so far, not the rows of the grid; the lambda below works out row
    // and column from it.
    int row = 0;
    // One group of a test: its print box and the labelled boxes.
    auto group = [&](const QString &caption, QCheckBox *&check, const char *checkName,
                     std::initializer_list<std::pair<QString, QLineEdit **>> boxes,
                     std::initializer_list<const char *> boxNames) {
        auto *box = new QGroupBox(caption, page);
        auto *h = new QHBoxLayout(box);
        check = NewControl<QCheckBox>(box, checkName, QStringLiteral("印刷する"));
        h->addWidget(check);
        // The names are taken in step with the boxes, one for each, so boxNames must have at least
        // as many entries as boxes. A shorter list would be read past its end.
        auto name = boxNames.begin();
        // Each entry pairs a caption with the address of a member pointer, through which the new
        // box is stored. An empty caption gives a box without a label in front of it.
        for (const auto &[text, edit] : boxes) {
            if (!text.isEmpty())
                h->addWidget(label(text, box));
            *edit = NewControl<QLineEdit>(box, *name++);
            h->addWidget(*edit);
        }
        // Two groups to a row, filled from left to right. カンタブロ試験 is the fifth group, so the
        // counter is 4 and it goes to row 2, column 0; ダレ試験 follows with 5 in row 2, column 1.
        grid->addWidget(box, row / 2, row % 2);
        ++row;
        // The group box is returned so that a caller can add further controls behind the boxes, as
        // is done for ホイールトラッキング試験 and カンタブロ試験. Its layout is already set, so layout() is not null
        // there.
        return box;
    };
    QGroupBox *wheel = group(QStringLiteral("ホイールトラッキング試験"), CheckBox4, "CheckBox4",
                             {{QStringLiteral("動的安定度＝"), &Edit16}, {QStringLiteral("規格値"), &Edit17}},
                             {"Edit16", "Edit17"});
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QString(),
                                  {QStringLiteral("回／mm以上"), QStringLiteral("回／mm程度")}, 2, wheel);
    // Starts on the first choice, 回／mm以上, so that one of the two is set before a record is loaded.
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
    // This second tick box changes the name of the test, while CheckBox9 at the front of the same
    // group is the one for printing it.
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
        // The box pointers are copied into the table as it is made, so it has to stand after the
        // group calls that create the boxes. The table in buildTab2 holds addresses instead,
        // because its buttons are created from it.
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
    // The names are Japanese text in plain char strings, so they have to go through fromUtf8;
    // fromLatin1, which serves for the ASCII object names, would garble them.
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

// Builds the last page. What it shows is left to TAcceptanceTab; the controls made here directly
// are all hidden.
QWidget *TfrmEditTallomere::buildTab6()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    // The page has its layout before TAcceptanceTab is given the page, so page->layout() is not
    // null there. This method itself adds nothing but the closing stretch to v, and adds it
    // afterwards, so it stays below anything placed earlier.
    acceptance_ = new TAcceptanceTab(*this, page);
    // The modifier-mixing properties are kept hidden.
    CheckBox6 = NewControl<QCheckBox>(page, "CheckBox6", QStringLiteral("総括表に改質混入後の性状を追加する"));
    // These controls are hidden rather than left out, so that the members stay valid pointers for
    // code that sets or reads them. Removing one means finding each use of its member first.
    CheckBox6->hide();
    Edit20 = NewControl<QLineEdit>(page, "Edit20");
    Edit20->hide();
    // The parent matters even though the widget is hidden: a widget without a parent is a window
    // of its own in Qt, and would open as one if it were ever shown.
    Ad(16)->setParent(page);
    Ad(16)->hide();
    Button25 = NewControl<QPushButton>(page, "Button25", QStringLiteral("改質性状"));
    Button25->hide();
    Button26 = NewControl<QPushButton>(page, "Button26", QStringLiteral("クリア"));
    Button26->hide();
    v->addStretch();
    return page;
}
