/*
 * Edits, calculates, stores and prints one density and water absorption test. The record
 * mk_->MKData is filled from the window by ToDB and shown by ToForm, while sheet_ holds the grid's
 * layout and figures and does the calculation, so readGrid has to run before it and writeGrid
 * after it. Changing the kind of aggregate rebuilds the sheet through HyoujiCheck. Saving, sample
 * choice and printing call ToDB first, so that the record carries the key on screen. The
 * simulation fills the same sheet and record, either for one date left on screen or for many that
 * are stored.
 */
#include "labtests/TfKotuzaiMitudoKyusui.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTreeWidget>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/SystemInfo.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/EntryFields.h"
#include "core/windows/RadioGroup.h"
#include "core/windows/Tfkankyouset.h"
#include "labtests/MitudoKyusuiSimulation.h"
#include "labtests/TfMitsudoOverRangeForm.h"
#include "labtests/MitudoKyusuiSheets.h"
#include "labtests/TestSheetPage.h"
#include "labtests/TestSheetRun.h"
#include "labtests/TfMitudoKyusuiSim.h"
#include "labtests/TfMitudokyusuiKankyouSet.h"
#include "labtests/TfTestPickLists.h"
#include "labtests/TestLookups.h"
#include "labtests/TestTable.h"
#include "labtests/TestWindowCommands.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "platform/ScrollPage.h"
#include "platform/System.h"
#include "registers/MaterialRegisters.h"
#include "registers/TSinkotuzai.h"
#include "platform/print/TplPrev.h"
#include "print/draw/PlDraw.h"
#include "print/preview/TPrevX.h"
#include "print/preview/Tfprinterset.h"
#include "registers/TTourokuSiryou.h"

namespace {

// Just the exact text "True" counts as on, so a setting never written reads as off. SimOneOrAll is
// compared with "False" instead, because there a missing value has to mean one date.
bool settingTrue(const char *name) { return ReadSettingString(name) == QStringLiteral("True"); }
QString todayText() { return TestDayText(platform::today()); }
// trunc drops the time of day, so 45000.75 becomes 45000 and compares equal to the same day stored
// without a time. Text that is no date gives 0, which HaigoSaveClick refuses as a missing day and
// ToForm shows as today.
platform::TDateTime dayOf(const QString &text) { return std::trunc(StrToDateTimeOrZero(TestDateTextOf(text))); }

using platform::kSilver;
using platform::kMoneyGreen;

} // namespace

// The constructor enrols the window as its last step and the destructor takes it out as its first,
// so a caller is not handed a window half built or half destroyed.
TfKotuzaiMitudoKyusui *fKotuzaiMitudoKyusui() { return TNewestLiving<TfKotuzaiMitudoKyusui>::Newest(); }

// The order counts: Clear and HyoujiCheck write to controls that buildControls creates, and the
// window is sized to its page after HyoujiCheck has given the grid its rows and widths.
TfKotuzaiMitudoKyusui::TfKotuzaiMitudoKyusui(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fKotuzaiMitudoKyusui"));
    setWindowTitle(QStringLiteral("骨材の密度及び吸水率試験"));
    mk_ = new TMitudoKyusuiShiken(this);
    SimWindow();
    buildControls();
    connectCommands();
    Clear();
    HyoujiCheck();
    // As large as the page the test shows, where the screen has room.
    platform::ResizeToShowPage(this, findChild<QScrollArea *>(QStringLiteral("ScrollBox1")), QSize());
    TNewestLiving<TfKotuzaiMitudoKyusui>::Enrol(this);
}

// The simulation window is deleted together with this one; delete does nothing on a null pointer.
TfKotuzaiMitudoKyusui::~TfKotuzaiMitudoKyusui()
{
    TNewestLiving<TfKotuzaiMitudoKyusui>::Leave(this);
    delete sim_.data();
}

// Makes the simulation window on the first call, and again whenever sim_ has become null. Callers
// can use the result without a check, and each window is registered as owned just once.
TfMitudoKyusuiSim *TfKotuzaiMitudoKyusui::SimWindow()
{
    if (!sim_) {
        sim_ = new TfMitudoKyusuiSim(this);
        addOwnedWindow(sim_);
    }
    return sim_;
}

// --- controls -----------------------------------------------------------------------------------------------------

void TfKotuzaiMitudoKyusui::buildControls()
{
    using platform::NewControl;
    auto *menu = new QMenuBar(this);
    const auto action = &AddTestMenuAction;
    QMenu *file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    N1 = action(file, "N1", QStringLiteral("新規作成(&N)"));
    O1 = action(file, "O1", QStringLiteral("開く(&O)"));
    S1 = action(file, "S1", QStringLiteral("上書き保存(&S)"));
    A1 = action(file, "A1", QStringLiteral("名前を付けて保存(&A)"));
    H1 = action(file, "H1", QStringLiteral("配合データへ保存(&H)"));
    file->addSeparator();
    P1 = action(file, "P1", QStringLiteral("印刷(&P)"));
    file->addSeparator();
    E1 = action(file, "E1", QStringLiteral("選択削除(&E)"));
    D1 = action(file, "D1", QStringLiteral("表示データ削除(&D)"));
    file->addSeparator();
    C1 = action(file, "C1", QStringLiteral("閉じる(&C)"));
    AddTestEditMenu(menu, C2, X1, V1, D2);
    QMenu *data = menu->addMenu(QStringLiteral("データ(&D)"));
    K1 = action(data, "K1", QStringLiteral("工事名登録(&K)"));
    S2 = action(data, "S2", QStringLiteral("試料名登録(&S)"));
    N2 = action(data, "N2", QStringLiteral("氏名登録(&N)"));
    QMenu *options = menu->addMenu(QStringLiteral("オプション(&O)"));
    O2 = action(options, "O2", QStringLiteral("環境設定(&O)"));
    R1 = action(options, "R1", QStringLiteral("詳細設定(&R)"));
    F1 = action(options, "F1", QStringLiteral("印刷フォーム確認"));
    H2 = menu->addAction(QStringLiteral("ヘルプ(&H)"));
    H2->setObjectName(QStringLiteral("H2"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // These are the actions of the edit menu themselves and not copies, so one connection for each
    // in connectCommands serves both places.
    PopupMenu1->addActions({C2, X1, V1, D2});

    Edit2 = NewControl<QLineEdit>(this, QStringLiteral("Edit2"));
    // The project's code. It cannot be typed because code and name have to belong together: ToDB
    // stores both, but ToForm shows the name it looks up from the code.
    Edit2->setReadOnly(true);
    Edit2->setMaximumWidth(100);
    ComboBox4 = NewControl<TPickComboBox>(this, QStringLiteral("ComboBox4"));
    ComboBox4->setReadOnly(true);
    ComboBox1 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->lineEdit()->setReadOnly(true); // chosen from the list, never typed
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    Edit6 = NewControl<QLineEdit>(this, QStringLiteral("Edit6"));
    ComboBox3 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox3"));
    ComboBox2 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox2"));
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("骨材種"),
                                  {QStringLiteral("粗骨材"), QStringLiteral("細骨材１"), QStringLiteral("細骨材２")}, 3,
                                  this);
    Label8 = NewControl<QLabel>(this, QStringLiteral("Label8"), QStringLiteral("フラスコの容積【Ａ】"));
    Edit8 = NewControl<QLineEdit>(this, QStringLiteral("Edit8"));
    Edit8->setMaximumWidth(90);
    platform::SetNumberField(Edit8, QStringLiteral("フラスコの容積【Ａ】"), KindRule(EntryKind::Decimal, platform::kPositive));
    Label9 = NewControl<QLabel>(this, QStringLiteral("Label9"), QStringLiteral("ｃｃ"));
    // The texts of the sample are stored in the fields of the test's record, each as long as its field: never cut.
    SetEntryField(Edit1, EntryKind::PrintName, QStringLiteral("印刷名"), platform::TextBytes<decltype(TMitudoKyusui::PrintName)>);
    SetEntryField(Edit6, EntryKind::FreeText, QStringLiteral("産地"), platform::TextBytes<decltype(TMitudoKyusui::Sanchi)>);
    SetEntryField(ComboBox3->lineEdit(), EntryKind::FreeText, QStringLiteral("試験者"),
                  platform::TextBytes<decltype(TMitudoKyusui::Sikensya)>);
    Memo1 = NewControl<QPlainTextEdit>(this, QStringLiteral("Memo1"));
    Memo1->setMaximumHeight(90);
    Ad1 = NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad1->setColCount(TMitudoKyusuiGrid::ColCount);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(2); // item and formula: only the two measurements are edited
    // The measurements are numbers under their row's rule; a cell is named by its item (number, name, unit) and its
    // measurement.
    Ad1->setNumberCells([](int col, int) { return col >= 2; },
                        [this](int col, int row) {
                            // sheet_ is asked at the moment a cell is named, and no text is kept
                            // here, so the names follow the layout when another kind of aggregate
                            // is chosen.
                            if (sheet_.RowKind(row) == TMitudoKyusuiGrid::TRowKind::Average)
                                return QStringLiteral("平均");
                            // An item text holds tabs between its name and its unit. They become
                            // blanks and simplified() folds runs of them into one: "A", two tabs
                            // and "(g)" in a column titled "1" is named "A (g) 測定1".
                            QString item = sheet_.Cell(0, row);
                            item.replace(QLatin1Char('\t'), QLatin1Char(' '));
                            return QStringLiteral("%1 測定%2").arg(item.simplified(), Ad1->cells(col, 0).simplified());
                        },
                        [this](int, int row) { return sheet_.RowRule(row); });
    Ad1->setEditing(true);
    Ad1->setShowAllCells(true);
    Ad1->setPopupMenu(PopupMenu1);
    CheckBox1 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"), QStringLiteral("比重吸水試験として出力する"));
    CheckBox2 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox2"), QStringLiteral("工事名を印刷"));
    CheckBox3 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox3"), QStringLiteral("工事全体から試験日を検索"));
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("ｼﾐｭﾚｰｼｮﾝ"));
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("試料名"));
    Button3 = NewControl<QPushButton>(this, QStringLiteral("Button3"), QStringLiteral("工事名"));
    Button4 = NewControl<QPushButton>(this, QStringLiteral("Button4"), QStringLiteral("→"));
    Button5 = NewControl<QPushButton>(this, QStringLiteral("Button5"), QStringLiteral("他工事参照"));
    Button6 = NewControl<QPushButton>(this, QStringLiteral("Button6"), QStringLiteral("同日付データ取得"));
    Button7 = NewControl<QPushButton>(this, QStringLiteral("Button7"), QStringLiteral("合成設定"));
    BitBtn1 = NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("印刷"));
    BitBtn3 = NewControl<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("試験日"));
    BitBtn4 = NewControl<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("登録"));
    BitBtn5 = NewControl<QPushButton>(this, QStringLiteral("BitBtn5"), QStringLiteral("閉じる"));

    auto *outer = new QVBoxLayout(this);
    outer->setMenuBar(menu);
    // The test's boxes and grid lie on a page that scrolls on a screen lower than the window (a laptop at 150 %);
    // 登録, 印刷 and 閉じる stay along the foot.
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    auto *head = new QGridLayout;
    auto label = [this](const QString &text) { return new QLabel(text, this); };
    head->addWidget(Button3, 0, 0);
    head->addWidget(Edit2, 0, 1);
    head->addWidget(ComboBox4, 0, 2, 1, 3);
    head->addWidget(Button2, 1, 0);
    head->addWidget(label(QStringLiteral("試料名(印刷名)")), 1, 1);
    head->addWidget(ComboBox1, 1, 2);
    head->addWidget(Edit1, 1, 3, 1, 2);
    head->addWidget(label(QStringLiteral("産地")), 2, 0);
    head->addWidget(Edit6, 2, 1, 1, 2);
    head->addWidget(label(QStringLiteral("試験者")), 2, 3);
    head->addWidget(ComboBox3, 2, 4);
    head->addWidget(BitBtn3, 3, 0);
    head->addWidget(ComboBox2, 3, 1, 1, 2);
    head->setColumnStretch(2, 1);
    v->addLayout(head);
    auto *kind = new QHBoxLayout;
    kind->addWidget(RadioGroup1);
    kind->addWidget(Label8);
    kind->addWidget(Edit8);
    kind->addWidget(Label9);
    kind->addStretch();
    v->addLayout(kind);
    auto *middle = new QHBoxLayout;
    middle->addWidget(Ad1, 1);
    auto *right = new QVBoxLayout;
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3})
        right->addWidget(c);
    right->addWidget(label(QStringLiteral("備　考")));
    right->addWidget(Memo1);
    for (QPushButton *b : {Button4, Button5, Button6, Button7, Button1})
        right->addWidget(b);
    right->addStretch();
    middle->addLayout(right);
    v->addLayout(middle, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {BitBtn4, BitBtn1, BitBtn5})
        buttons->addWidget(b);
    QScrollArea *scroll = platform::NewScrollPage(this, page, QStringLiteral("ScrollBox1"));
    outer->addWidget(scroll, 1);
    outer->addLayout(buttons);
}

// Several menu actions share the handler of a button: S1 stores like BitBtn4, and both P1 and F1
// print like BitBtn1. A change to one of those handlers therefore changes the menu as well.
void TfKotuzaiMitudoKyusui::connectCommands()
{
    using platform::OnCommand;
    OnCommand(ComboBox4, &TPickComboBox::pick, this, [this] { ComboBox4DropDown(); });
    OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this] {
        // The box already shows the new choice at this point, so the text from before it is handed
        // over as well. If the user keeps the entries, no other test is loaded.
        if (mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            ComboBox1Click();
    });
    OnCommand(ComboBox2, &TDropDownComboBox::dropDown, this, [this] { ComboBox2DropDown(); });
    OnCommand(ComboBox2, &TDropDownComboBox::chosen, this, [this] {
        if (mayReplaceEntries(ComboBox2, ComboBox2->textBeforeChoice()))
            ComboBox2Click();
    });
    // The project, the sample and the day pick the test shown (CheckBox3: from every project's days).
    setRecordKeys({ComboBox4, Edit2, ComboBox1, ComboBox2, CheckBox3});
    ConnectTesterList(this, ComboBox3);
    OnCommand(RadioGroup1, &TRadioGroup::clicked, this, [this] { RadioGroup1Click(); });
    ConnectTestSettingFlags(this, {{CheckBox1, "MitudoKyusui_Hijyukyusui"},
                                   {CheckBox2, "hinkan_printkoujimei"},
                                   {CheckBox3, "SentakuDataHiduke"}});
    OnCommand(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    OnCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    OnCommand(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    OnCommand(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    OnCommand(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    OnCommand(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    OnCommand(H1, &QAction::triggered, this, [this] { HaigoSaveClick(); });
    OnCommand(S1, &QAction::triggered, this, [this] { BitBtn4Click(); });
    OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    OnCommand(P1, &QAction::triggered, this, [this] { BitBtn1Click(); });
    OnCommand(F1, &QAction::triggered, this, [this] { BitBtn1Click(); });
    OnCommand(A1, &QAction::triggered, this, [this] { SaveAsClick(); });
    OnCommand(N1, &QAction::triggered, this, [this] { NewClick(); });
    OnCommand(O1, &QAction::triggered, this, [this] { OpenClick(); });
    OnCommand(D1, &QAction::triggered, this, [this] { DeleteClick(); });
    OnCommand(E1, &QAction::triggered, this, [this] { E1Click(); });
    OnCommand(C1, &QAction::triggered, this, [this] { reject(); });
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { reject(); });
    OnCommand(C2, &QAction::triggered, this, [this] { CopyClick(); });
    OnCommand(X1, &QAction::triggered, this, [this] { CutClick(); });
    OnCommand(V1, &QAction::triggered, this, [this] { PasteClick(); });
    OnCommand(D2, &QAction::triggered, this, [this] { ClearCellsClick(); });
    ConnectTestRegisterMenus(this, K1, S2, N2);
    OnCommand(O2, &QAction::triggered, this, [this] { EditTestDataFolders(this); });
    OnCommand(R1, &QAction::triggered, this, [] { fMitudokyusuiKankyouSet()->showModal(); });
    ConnectTestHelp(this, H2, QStringLiteral("mitudokyusui"));
    OnCommand(Ad1, &platform::Grid::keyDown, this, [this](int key) { GridKeyDown(key); });
    OnCommand(Ad1, &platform::Grid::gridEnter, this, [this] { SetImeOff(Ad1); });
}

// --- window and record ----------------------------------------------------------------------------------------------

void TfKotuzaiMitudoKyusui::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // Restoring a minimised window arrives as a spontaneous event and is left out; FormShow runs
    // when the program itself shows the window.
    if (!event->spontaneous())
        platform::RunCommand([this] { FormShow(); });
}

void TfKotuzaiMitudoKyusui::hideEvent(QHideEvent *event)
{
    platform::Form::hideEvent(event);
    // Minimising can arrive as a spontaneous hide. FormClose must not run for it, as it would wipe
    // the test being entered.
    if (!event->spontaneous())
        platform::RunCommand([this] { FormClose(); });
}

// Refreshes the caption and the three setting boxes and leaves the test's entries alone.
// ShowKotuzaiMitudoKyusui depends on that: it loads its test before the window is shown.
void TfKotuzaiMitudoKyusui::FormShow()
{
    Button4->setText(SetEnterModeCaption(Ad1));
    CheckBox2->setChecked(settingTrue("hinkan_printkoujimei"));
    CheckBox1->setChecked(settingTrue("MitudoKyusui_Hijyukyusui"));
    CheckBox3->setChecked(settingTrue("SentakuDataHiduke"));
}

// Closing leaves nothing of the test behind: the next showing starts blank.
void TfKotuzaiMitudoKyusui::FormClose()
{
    // Clear puts the kind back to 0 without touching the grid, so HyoujiCheck has to follow it to
    // rebuild the sheet for that kind.
    Clear();
    HyoujiCheck();
    mk_->Clear();
    // Its simulation window has ended first (closed through its own question when it was shown).
    if (sim_) {
        sim_->hide();
        sim_->Reset();
    }
}

// 0 is coarse aggregate, 1 and 2 are the two fine ones. An index outside that range, as when
// nothing is selected, counts as 0.
int TfKotuzaiMitudoKyusui::kind() const
{
    const int index = RadioGroup1->itemIndex();
    return index >= 0 && index <= 2 ? index : 0;
}

// Takes the whole window into the record, key and figures alike. The figures go by way of sheet_:
// readGrid fetches the cells as they stand, calculated or not, and ToRecord passes them on.
void TfKotuzaiMitudoKyusui::ToDB()
{
    TMitudoKyusui &d = mk_->MKData;
    d.CODE = Edit2->text();
    d.Koujimei = ComboBox4->currentText();
    d.fZairyoName = ComboBox1->currentText();
    d.Sikensya = ComboBox3->currentText();
    d.PrintName = Edit1->text();
    d.Furasuko = Edit8->text();
    d.Kotuzai = QString::number(kind());
    d.Sanchi = Edit6->text();
    d.fShikenbi = dayOf(ComboBox2->currentText());
    d.bikou.setList(TestNotesOf(Memo1), QStringLiteral("記事"));
    readGrid();
    sheet_.ToRecord(d);
}

void TfKotuzaiMitudoKyusui::ToForm()
{
    TMitudoKyusui &d = mk_->MKData;
    Edit2->setText(d.CODE);
    // The name is looked up from the code and the record's own Koujimei is not shown, so a project
    // renamed since the test was stored appears under its present name.
    ComboBox4->setEditText(mk_->GetKoujiToCode(d.CODE));
    ComboBox1->setEditText(d.fZairyoName);
    Edit1->setText(d.PrintName);
    // Day 0 stands for no date and shows as today. The record itself keeps 0 until the next ToDB
    // reads the box.
    ComboBox2->setEditText(d.fShikenbi == 0 ? todayText() : TestDayText(d.fShikenbi));
    Edit6->setText(d.Sanchi);
    ComboBox3->setEditText(d.Sikensya);
    // Written into the record itself and not just shown, so an empty kind is "0" from here on.
    if (d.Kotuzai.isEmpty())
        d.Kotuzai = QStringLiteral("0");
    const int stored = StrToIntOrZero(d.Kotuzai.str());
    const int index = stored >= 0 && stored <= 2 ? stored : 0;
    // sheet_ needs the layout of the stored kind before FromRecord fills it. HyoujiCheck also
    // clears the figures, so running it after FromRecord would lose what was loaded.
    if (index != RadioGroup1->itemIndex()) {
        RadioGroup1->setItemIndex(index);
        HyoujiCheck();
    }
    Edit8->setText(d.Furasuko);
    ShowTestNotes(Memo1, d.bikou.str());
    sheet_.FromRecord(d);
    writeGrid();
}

// For a test shown just as it is stored. Where a test is shown as a copy under another key, as in
// ComboBox2Click with a project in the entry or in Button5Click, ToForm is called alone and the
// copy still counts as unsaved.
void TfKotuzaiMitudoKyusui::ShowStored()
{
    ToForm();
    markEntriesSaved();
}

// Resets the controls and Key2, but not the grid, sheet_ or the record. Callers follow it with
// HyoujiCheck, and with mk_->Clear where the record has to be emptied too.
void TfKotuzaiMitudoKyusui::Clear()
{
    for (QLineEdit *e : {Edit2, Edit1, Edit6, Edit8})
        e->clear();
    ComboBox4->setEditText(QString());
    ComboBox1->setEditText(QString());
    ComboBox2->setEditText(todayText());
    RadioGroup1->setItemIndex(0);
    ComboBox3->setEditText(ReadSettingString("HinkanDefSikensya"));
    Memo1->clear();
    Key2 = {};
}

// Keeps the key on screen for the reload at the end of an all-dates simulation.
// MitudoKyusuiSimulation does not set Key2 itself, so this has to be called before such a run.
void TfKotuzaiMitudoKyusui::SubDataSave()
{
    Key2.Code = Edit2->text();
    Key2.ZairyoName = ComboBox1->currentText();
    Key2.Shikenbi = dayOf(ComboBox2->currentText());
}

// SL holds the dates as text. One-date mode accepts at most one and leaves the generated test on
// screen, not stored; with an empty list it generates nothing. All-dates mode stores a test for
// each date and then returns to the test of Key2.
void TfKotuzaiMitudoKyusui::MitudoKyusuiSimulation(const QStringList &SL)
{
    // Without any range nothing is generated, and the run would still drop the remarks and store empty tests:
    // it is refused before anything changes.
    bool anyRange = false;
    for (const auto &measurement : mk_->HinKanSimData)
        for (const auto &range : measurement)
            anyRange = anyRange || !range.str().trimmed().isEmpty();
    if (!anyRange) {
        platform::Dialogs::information(QStringLiteral("シミュレーションの範囲が設定されていません。\n"
                                                      "範囲を設定してから実行してください。入力中のデータは変更していません。"));
        return;
    }
    ToDB();
    const bool allDates = ReadSettingString("SimOneOrAll") == QStringLiteral("False");
    if (!allDates && SL.size() > 1) {
        platform::Dialogs::information(QStringLiteral("カレンダーで選択した日付を一つだけにしてください。"));
        return;
    }
    // Makes the test of one date: cells and flask volume go into sheet_, the figures are generated
    // there and shown, and ToDB gathers them with the new date into the record. ToDB has to come
    // after writeGrid, because it reads the figures back from the grid.
    const auto generate = [this](const QString &date) {
        // The fine aggregates are measured with a flask, so its volume is asked for when it is
        // empty. An entered volume stays in Edit8, and the dates that follow do not ask again.
        if (kind() != 0 && Edit8->text().isEmpty()) {
            QString volume;
            if (platform::Dialogs::inputQuery(QStringLiteral("フラスコ容積(cc)を入力してください"),
                                              QStringLiteral("フラスコ容積"), volume))
                Edit8->setText(volume);
        }
        readGrid();
        sheet_.Furasuko = Edit8->text();
        TMitudoKyusuiSimRanges ranges;
        // m is the measurement and k the range: each of the two measurements has three main and
        // two extra ranges, handed to the generator as plain text.
        for (int m = 0; m < 2; ++m) {
            for (int k = 0; k < 3; ++k)
                ranges.Main[m][k] = mk_->HinKanSimData[m][k].str();
            for (int k = 0; k < 2; ++k)
                ranges.Extra[m][k] = mk_->HinKanSimData2[m][k].str();
        }
        GenerateMitudoKyusui(sheet_, ranges);
        writeGrid();
        ComboBox2->setEditText(date);
        Memo1->clear(); // a generated test has no remarks
        ToDB();
        // Has to follow ToDB, which has just set the remarks from the emptied memo.
        mk_->MKData.bikou = QString();
    };
    if (!allDates) {
        if (SL.size() == 1)
            generate(SL.first());
        return;
    }
    for (const QString &date : SL) {
        generate(date);
        mk_->PutDataHidukeAll();
    }
    // The loop has left the last generated date in the window and the record. Key2 still names the
    // test shown before, which is loaded again and counts as saved.
    mk_->GetOldData(Key2);
    ShowStored();
}

void TfKotuzaiMitudoKyusui::AnyPutData() { RegisterTester(ComboBox3->currentText()); }

// --- grid -------------------------------------------------------------------------------------------------------------

void TfKotuzaiMitudoKyusui::readGrid()
{
    // Only the measurement columns, from 2 on, and the rows below the title are exchanged. Items,
    // formulas and titles belong to the layout and are written by applyLayout.
    for (int r = 1; r < sheet_.RowCount(); ++r)
        for (int c = 2; c < TMitudoKyusuiGrid::ColCount; ++c)
            sheet_.SetCell(c, r, Ad1->cells(c, r));
}

// The grid must already have the rows of the present layout, so after a change of kind applyLayout
// runs first.
void TfKotuzaiMitudoKyusui::writeGrid()
{
    for (int r = 1; r < sheet_.RowCount(); ++r)
        for (int c = 2; c < TMitudoKyusuiGrid::ColCount; ++c)
            Ad1->setCells(c, r, sheet_.Cell(c, r));
}

namespace {

// The item texts are "item", tabs and "(unit)": shown with the units lined up in one column, as the tab stops of
// the item column put them (a cell draws a tab as a wide gap of its own).
QStringList itemTexts(const TMitudoKyusuiGrid &sheet, const QFontMetrics &fm)
{
    // unitX is the width of the longest item name plus two blanks. With names of 40 and 60 pixels
    // and a blank of 4, it is 60 + 8 = 68: the first name is padded with 7 blanks and the second
    // with 2, so both units start at 68.
    int unitX = 0;
    for (int r = 1; r < sheet.RowCount(); ++r)
        unitX = std::max(unitX, fm.horizontalAdvance(sheet.Cell(0, r).section(QLatin1Char('\t'), 0, 0)));
    unitX += fm.horizontalAdvance(QStringLiteral("  "));
    QStringList texts;
    for (int r = 0; r < sheet.RowCount(); ++r) {
        const QString cell = sheet.Cell(0, r);
        // Texts without a tab are taken over unpadded, though their full width has counted toward
        // unitX. Each row adds exactly one text, so the index in the list stays the grid row.
        if (!cell.contains(QLatin1Char('\t'))) {
            texts << cell;
            continue;
        }
        QString text = cell.section(QLatin1Char('\t'), 0, 0);
        while (fm.horizontalAdvance(text) < unitX)
            text += QLatin1Char(' ');
        // Section −1 is the part behind the last tab, so the number of tabs between name and unit
        // makes no difference.
        texts << text + cell.section(QLatin1Char('\t'), -1);
    }
    return texts;
}

} // namespace

// Titles, formulas, colours, alignment and widths of the sheet's layout; the values are written by writeGrid.
void TfKotuzaiMitudoKyusui::applyLayout()
{
    Ad1->beginUpdate();
    const QStringList items = itemTexts(sheet_, Ad1->fontMetrics());
    // The merge made for the former layout is undone before rows and cells are set anew; the title
    // merge is made again at the end.
    Ad1->splitAllCells();
    Ad1->setRowCount(sheet_.RowCount());
    const double scale = GetDpiRate();
    // The sheet's widths are multiplied by the DPI rate and cut to whole pixels: 75 at a rate of
    // 1.25 is 93.75 and becomes 93.
    for (int c = 0; c < TMitudoKyusuiGrid::ColCount; ++c)
        Ad1->setColWidths(c, int(sheet_.ColWidth(c) * scale));
    for (int r = 0; r < sheet_.RowCount(); ++r) {
        const auto rowKind = sheet_.RowKind(r);
        for (int c = 0; c < TMitudoKyusuiGrid::ColCount; ++c) {
            if (c == 0)
                Ad1->setCells(c, r, items.at(r));
            else if (c == 1 || r == 0)
                Ad1->setCells(c, r, sheet_.Cell(c, r));
            // Average rows are coloured over their full width, computed rows just over the
            // measurements. Other cells are given an invalid QColor, so that a colour set for a
            // former layout does not stay behind.
            QColor colour;
            if (rowKind == TMitudoKyusuiGrid::TRowKind::Average)
                colour = kMoneyGreen;
            else if (rowKind == TMitudoKyusuiGrid::TRowKind::Computed && c >= 2)
                colour = kSilver;
            Ad1->setColors(c, r, colour);
            const bool centred =
                c >= 1 || r == 0 || rowKind == TMitudoKyusuiGrid::TRowKind::Average;
            Ad1->setAlignments(c, r, centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
            // Every cell is set, with 0 outside the formula column of kind 2, so the size of 10
            // does not linger when another kind is shown.
            Ad1->setFontSizes(c, r, sheet_.Kind() == 2 && c == 1 ? 10 : 0);
        }
    }
    Ad1->mergeCells(0, 0, 2, 1);
    // The flask volume, with its label and unit, is visible just for the layouts that use it.
    for (QWidget *w : std::initializer_list<QWidget *>{Label8, Edit8, Label9})
        w->setVisible(sheet_.UsesFlask());
    Ad1->endUpdate();
}

// Builds the empty sheet of the chosen kind. ClearValues comes first so that figures of the former
// kind are not carried into rows that now mean something else; figures typed and not stored are
// lost here.
void TfKotuzaiMitudoKyusui::HyoujiCheck()
{
    sheet_.ClearValues();
    if (kind() == 2)
        sheet_.SaikotuzaiMakeForm2();
    else
        sheet_.MakeForm(kind());
    applyLayout();
    writeGrid();
}

// Rebuilds titles, colours and widths for the same kind and keeps the figures, unlike HyoujiCheck.
// readGrid has to come first, or writeGrid would put older figures of sheet_ over what was typed.
void TfKotuzaiMitudoKyusui::MakeColor()
{
    readGrid();
    sheet_.MakeForm(kind());
    applyLayout();
    writeGrid();
}

// Calculates from the cells as typed and shows the results, then reports what the sheet refused.
// ToDB runs before the calculation, so the record holds the earlier figures until the next ToDB,
// such as the one in store().
void TfKotuzaiMitudoKyusui::Recalculate()
{
    ToDB();
    readGrid();
    // Keisan is told which cell the cursor is in, so the position has to be taken before it runs.
    sheet_.CurCol = Ad1->col();
    sheet_.CurRow = Ad1->row();
    sheet_.Furasuko = Edit8->text();
    sheet_.Keisan();
    writeGrid();
    SayImpossible(said_, sheet_.Refused());
}

// Qt::Key_Return is the main key and Qt::Key_Enter the one on the number pad; both calculate,
// except while the cursor is in row 17.
void TfKotuzaiMitudoKyusui::GridKeyDown(int key)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Ad1->row() != 17)
        Recalculate();
}

// Copying changes no figure, so the sheet is redrawn without a calculation, unlike cutting,
// pasting and clearing.
void TfKotuzaiMitudoKyusui::CopyClick()
{
    Ad1->copySelectionToClipboard();
    MakeColor();
}

// The cells have to change first, because Recalculate reads them from the grid.
void TfKotuzaiMitudoKyusui::CutClick()
{
    Ad1->cutSelectionToClipboard();
    Recalculate();
    MakeColor();
}

void TfKotuzaiMitudoKyusui::PasteClick()
{
    Ad1->pasteSelectionFromClipboard();
    Recalculate();
    MakeColor();
}

void TfKotuzaiMitudoKyusui::ClearCellsClick()
{
    Ad1->deleteSelection();
    Recalculate();
    MakeColor();
}

// --- commands ---------------------------------------------------------------------------------------------------------

void TfKotuzaiMitudoKyusui::RadioGroup1Click() { HyoujiCheck(); }

void TfKotuzaiMitudoKyusui::ComboBox4DropDown() { PickProjectInto(this, Edit2, ComboBox4); }

void TfKotuzaiMitudoKyusui::Button3Click() { RegisterProjectInto(this, Edit2, ComboBox4); }

// The samples offered are those of the project in Edit2. Filling the list leaves the text of the
// box alone, so opening it does not change the test's key.
void TfKotuzaiMitudoKyusui::ComboBox1DropDown()
{
    mk_->MKData.CODE = Edit2->text();
    ComboBox1->setItemsKeepingText(TestSampleList(Edit2->text()));
}

// Loads the test of the key on screen, which ToDB puts into the record first. GetData comes after
// GetSiryouData, so a stored test has the last word over the sample's registered data.
void TfKotuzaiMitudoKyusui::ComboBox1Click()
{
    ToDB();
    mk_->GetSiryouData();
    mk_->GetData();
    ShowStored();
}

// Takes over the sample's registered data but loads no stored test. ToDB has put the figures
// already entered into the record, so ToForm shows them again, and nothing is marked as saved.
void TfKotuzaiMitudoKyusui::Button2Click()
{
    if (!PickRegisteredSample(this, ComboBox1, Edit1))
        return;
    ToDB();
    mk_->GetSiryouData();
    ToForm();
}

// The days are looked up by the record's project and sample, so ToDB brings those up to date
// before the list is filled.
void TfKotuzaiMitudoKyusui::ComboBox2DropDown()
{
    ToDB();
    FillTestDayList(*mk_, ComboBox2, CheckBox3->isChecked());
}

// A date of the list: the test of the window's project, sample and that date. With "工事全体から試験日を検索" the
// entries are "day:project name": that project's test is shown under the window's own project, so that "登録"
// stores a copy of it.
void TfKotuzaiMitudoKyusui::ComboBox2Click()
{
    SetImeOff(this);
    ToDB();
    TMitudoKyusui &d = mk_->MKData;
    const QString text = ComboBox2->currentText();
    // An entry without a colon is a plain day, even with the box ticked, and loads under the
    // window's own project.
    if (!CheckBox3->isChecked() || !text.contains(QLatin1Char(':'))) {
        mk_->GetData();
        ShowStored();
        return;
    }
    const platform::TDateTime day = dayOf(text);
    // Everything behind the first colon is the project name, so "day:A:B" gives "A:B" and a name
    // may contain colons itself.
    d.Koujimei = text.section(QLatin1Char(':'), 1);
    d.fShikenbi = day;
    d.fZairyoName = ComboBox1->currentText();
    d.CODE = mk_->GetCodeToKouji(d.Koujimei.str());
    mk_->GetData();
    // The record now holds the other project's test. The key has to be put back before ToForm,
    // which fills Edit2 and the project name from d.CODE.
    d.Koujimei = ComboBox4->currentText();
    d.fShikenbi = day;
    d.fZairyoName = ComboBox1->currentText();
    d.CODE = Edit2->text();
    ToForm();
}

void TfKotuzaiMitudoKyusui::Button5Click()
{
    if (!TestSampleChosen(ComboBox1->currentText()))
        return;
    TMitudoKyusui &d = mk_->MKData;
    d.fZairyoName = ComboBox1->currentText();
    // The key on screen is copied out first, since the second lambda below overwrites the record's
    // key to load the other test and then needs these values to restore it.
    const QString code = Edit2->text();
    const QString name = ComboBox4->currentText();
    const QString sample = ComboBox1->currentText();
    const platform::TDateTime day = dayOf(ComboBox2->currentText());
    ReferToOtherProject(
        this, [&](QTreeWidget &list) { mk_->MakeAnyHidukeKoji(code, sample, list); },
        [&](const QTreeWidgetItem &item, bool keepDay) {
            d.CODE = item.text(1);
            d.Koujimei = mk_->GetKoujiToCode(d.CODE.str());
            d.fShikenbi = dayOf(item.text(0));
            mk_->GetData();
            d.CODE = code;
            d.Koujimei = name;
            // The day of the test referred to is in the record here. It stays when keepDay is set;
            // otherwise the day the window showed before comes back.
            if (!keepDay)
                d.fShikenbi = day;
            ToForm();
        });
}

void TfKotuzaiMitudoKyusui::Button6Click()
{
    if (!TestSampleChosen(ComboBox1->currentText()))
        return;
    const TTestKey key{Edit2->text(), ComboBox1->currentText(), dayOf(ComboBox2->currentText()), 0};
    // ToForm runs only when a test was found, so a search without a result leaves the entries
    // alone. What it shows is not marked as saved.
    if (LoadSameDayTest(*mk_, mk_->MKData, key, ComboBox4->currentText(), ComboBox3->currentText()))
        ToForm();
}

// Fills the form from this window and shows it; nothing is read back when it closes, so the test
// here stays as it is. The three date boxes all start with the day on screen.
void TfKotuzaiMitudoKyusui::Button7Click()
{
    TfMitsudoOverRangeForm form(this);
    form.Edit1->setText(Edit2->text());
    form.ComboBox1->setEditText(ComboBox4->currentText());
    form.ComboBox2->setEditText(ComboBox1->currentText());
    form.Edit8->setText(Edit6->text());
    form.ComboBox3->setEditText(ComboBox3->currentText());
    form.ComboBox7->setEditText(ComboBox2->currentText());
    for (QLineEdit *e : {form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7})
        e->clear();
    form.Edit9->setText(Edit1->text());
    form.ComboBox8->setEditText(QStringLiteral("1"));
    for (TDropDownComboBox *date : {form.ComboBox4, form.ComboBox5, form.ComboBox6})
        date->setEditText(ComboBox2->currentText());
    for (platform::Grid *grid : {form.Ad1, form.Ad2, form.Ad3})
        grid->clearNormalCells();
    form.showModal();
}

// Passes on sample, print name, origin and day from the record, not from the controls, so ToDB
// must have run before, as it has in HaigoSaveClick.
void TfKotuzaiMitudoKyusui::DataHenkan()
{
    const TMitudoKyusui &d = mk_->MKData;
    SetNewAggregateHead(d.fZairyoName.str(), d.PrintName.str(), d.Sanchi.str(), d.fShikenbi);
}

void TfKotuzaiMitudoKyusui::HaigoSaveClick()
{
    if (!checkEntries())
        return;
    ToDB();
    const TMitudoKyusui &d = mk_->MKData;
    if (d.Koujimei.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("工事名を選択してください。"));
        return;
    }
    // The day is asked for only when a sample is chosen. With both missing, this check is passed
    // over and the next one names the sample.
    if (!d.fZairyoName.isEmpty() && d.fShikenbi == 0) {
        platform::Dialogs::information(QStringLiteral("試験日を選択してください。"));
        return;
    }
    if (d.fZairyoName.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("試料名を選択してください。"));
        return;
    }
    SaveToNewAggregateRegister(d.fZairyoName, d.fShikenbi, [this] { DataHenkan(); });
}

void TfKotuzaiMitudoKyusui::BitBtn3Click() { PickTestDay(ComboBox2); }

void TfKotuzaiMitudoKyusui::Button4Click() { SetEnterModeAction(Button4, Ad1); }

// The one save of the test, whichever action asks for it ("登録", "上書き保存(&S)" and its shortcut, "名前を付けて保存
// (&A)"): the fields checked first, then the window into the record, its key and its figures checked, and the row
// stored.
void TfKotuzaiMitudoKyusui::store()
{
    if (!checkEntries())
        return;
    ToDB();
    const TMitudoKyusui &d = mk_->MKData;
    // The conditions run from left to right, so the question about implausible figures is asked
    // only once project, sample and day are in order.
    if (!CheckTestKey(d.Koujimei, d.fZairyoName, d.fShikenbi)
        || !ConfirmPlausible(sheet_.Implausible(), QStringLiteral("登録")))
        return;
    // Marked as soon as the test is stored, whatever becomes of the tester's name, which is registered either way.
    if (mk_->PutData())
        markEntriesSaved();
    AnyPutData();
}

void TfKotuzaiMitudoKyusui::BitBtn4Click() { store(); }

void TfKotuzaiMitudoKyusui::SaveAsClick()
{
    // The fields first, so that no name is asked for a test that cannot be stored.
    if (!checkEntries())
        return;
    QString typed = ComboBox1->currentText();
    if (!platform::Dialogs::inputQuery(QStringLiteral("名前を付けて保存"), QStringLiteral("新しい名前を入力してください。"),
                                       typed))
        return;
    // The capacity of the record's field is passed along as the limit for the new name.
    const QString name = RegisteredSampleName(typed, Edit2->text(), decltype(TMitudoKyusui::fZairyoName)::capacity);
    // A null string means that no name came of it, and the window keeps the present sample.
    if (name.isNull())
        return;
    // store() takes the name from this box through ToDB, so it has to be set before the call.
    ComboBox1->setEditText(name);
    store();
}

// Clear sets the kind back to 0 before HyoujiCheck builds the sheet for it. The blank window is
// marked as saved last, so that leaving it raises no question.
void TfKotuzaiMitudoKyusui::NewClick()
{
    if (!mayReplaceEntries())
        return;
    Clear();
    HyoujiCheck();
    mk_->Clear();
    markEntriesSaved();
}

void TfKotuzaiMitudoKyusui::OpenClick()
{
    OpenStoredTest(
        this, 80, [this](QTreeWidget &list) { mk_->MakeList(list); },
        [this](const QTreeWidgetItem &item) {
            // The list's columns are code, project, sample, print name and day. They replace the
            // record's key, by which GetData then loads the test; the window's own entries are not
            // read.
            TMitudoKyusui &d = mk_->MKData;
            d.CODE = item.text(0);
            d.Koujimei = item.text(1);
            d.fZairyoName = item.text(2);
            d.PrintName = item.text(3);
            d.fShikenbi = dayOf(item.text(4));
            mk_->GetData();
            ShowStored();
        });
}

// Deletes the test whose key is on screen, not the one loaded last, because ToDB runs first. When
// no row was deleted, window and record are left alone.
void TfKotuzaiMitudoKyusui::DeleteClick()
{
    ToDB();
    if (!ConfirmDeleteShownTest(mk_->MKData.Koujimei.str()))
        return;
    if (!mk_->DeleteData()) {
        SayNoTestDeleted(TestKeyOf(mk_->MKData));
        return;
    }
    // Just the text "False" empties the window. Otherwise the deleted test stays on screen while
    // the record is emptied, and it can still be stored again, as store() fills the record from
    // the window.
    if (ReadSettingString("DataDeleteFormClear") == QStringLiteral("False")) {
        Clear();
        HyoujiCheck();
    }
    mk_->Clear();
}

void TfKotuzaiMitudoKyusui::E1Click()
{
    DeleteChosenTestsOf(*mk_, mk_->MKData, &TMitudoKyusuiShiken::Clear);
}

void TfKotuzaiMitudoKyusui::Button1Click()
{
    TfMitudoKyusuiSim *sim = SimWindow();
    sim->show();
    // Placed after show(), because the position is worked out from the window's size, which Qt
    // settles when a window is first shown.
    placeSimWindow();
}

// Beside this window when HinkanWindowIti is "False" (both side by side, or at the two screen edges when they do
// not fit), else centred on the screen.
void TfKotuzaiMitudoKyusui::placeSimWindow()
{
    TfMitudoKyusuiSim *sim = SimWindow();
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const int sw = area.width(), sh = area.height();
    // On a screen 1920 wide, windows of 1000 and 700 fit: left is (1920 − 1700) / 2 = 110 and the
    // simulation window stands at 1110. With 1300 and 700 they do not: this window goes to 0 and
    // the other to 1920 − 700 = 1220, covering 80 of it.
    if (ReadSettingString("HinkanWindowIti") == QStringLiteral("False")) {
        const int y = (sh - sim->height()) / 2;
        if (sw < width() + sim->width()) {
            move(0, this->y());
            sim->move(sw - sim->width(), y);
        } else {
            const int left = (sw - (width() + sim->width())) / 2;
            move(left, this->y());
            sim->move(left + width(), y);
        }
    } else {
        sim->move((sw - sim->width()) / 2, (sh - sim->height()) / 2);
    }
}

// Opens the window on a given test: the key goes into the controls, ComboBox1Click loads by it,
// and only then is the window shown. Returns the result of showModal.
int ShowKotuzaiMitudoKyusui(TfKotuzaiMitudoKyusui &window, const QString &code, const QString &project,
                            const QString &sample, const QString &dateText)
{
    window.Edit2->setText(code);
    window.ComboBox4->setEditText(project);
    window.ComboBox1->setEditText(sample);
    window.ComboBox2->setEditText(dateText);
    platform::RunCommand([&window] { window.ComboBox1Click(); });
    return window.showModal();
}

// --- printing -------------------------------------------------------------------------------------------------------

print::Tfprinterset &TfKotuzaiMitudoKyusui::PrinterSet()
{
    return KeptPrinterSet(printerSet_, {{kMitudoKyusuiExtent, TestSheetPlacement::TestSheet}});
}

void TfKotuzaiMitudoKyusui::BitBtn1Click()
{
    const int N = ChooseTestSheetRecords(this);
    // A negative number means that no choice was made, so nothing is printed; any other value is
    // passed on to SetReportQuery.
    if (N < 0)
        return;
    const QString koujimei = ComboBox4->currentText();
    RunTestSheetPrintSettings(PrinterSet(), [&](int mode) { MakePrev2(mode, N, koujimei); });
}

void TfKotuzaiMitudoKyusui::MakePrev2(int mode, int N, const QString &)
{
    const QString font = MitudoSheetFontName();
    RunTestSheetDocument(mode, platform::poPortrait, MitudoKyusuiRunTitle(), font, [&](platform::TplPrev &PL) {
        // Runs inside the drawing callback, so the record has the window's present key and figures
        // when the query is set up.
        ToDB();
        const QPointF origin = TestSheetOrigin(PrinterSet());
        // The origin is kept in variables shared by the whole print namespace, so it is set for
        // each document, before anything is drawn.
        print::CmOriginX = float(origin.x());
        print::CmOriginY = float(origin.y());
        auto db = CreateDBConnection(GetFileDBName());
        // ToPrevGamen reads the query while it draws, so the connection is freed only after it
        // returns.
        mk_->SetReportQuery(db->Query, N);
        mk_->ToPrevGamen(db->Query, PL, font);
        FreeDBConnection(db);
    });
}

// Draws the same sheet as MakePrev2, but on a TPrevX and with the font that RunTestSheetTwin hands
// to the callback. Here ToDB runs once, before the run starts.
void TfKotuzaiMitudoKyusui::MakePrev(int mode, int N, const QString &)
{
    ToDB();
    RunTestSheetTwin(this, PrinterSet(), platform::poPortrait, MitudoKyusuiRunTitle(), mode,
                     [&](print::TPrevX &PrevX, const QString &font) {
                         auto db = CreateDBConnection(GetFileDBName());
                         mk_->SetReportQuery(db->Query, N);
                         mk_->ToPrevGamen(db->Query, PrevX, font);
                         FreeDBConnection(db);
                     });
}
