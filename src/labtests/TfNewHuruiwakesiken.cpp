/*
 * Runs the sieve-test window: entering, recalculating, storing, copying between projects, deleting
 * and printing a test. Values live in three places: the controls, the calculation sheet sheet_ and
 * the record hurui_->HuData. ToDB carries them from the controls through the sheet into the
 * record, and ToForm carries them back. Loading a test sets the key fields in the record, calls
 * GetData, lays the grid out with MakeAd1 and then calls ToForm, in that order. Recalculations and
 * print runs start with ToDB, so they work on what the window shows.
 */
#include "labtests/TfNewHuruiwakesiken.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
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
#include "core/TextHelpers.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/EntryFields.h"
#include "core/windows/RadioGroup.h"
#include "core/windows/Tfkankyouset.h"
#include "labtests/HuruiSheets.h"
#include "labtests/ItiranPrint.h"
#include "labtests/TestSheetPage.h"
#include "labtests/TestSheetRun.h"
#include "labtests/TfHotbinKoujiNameIkatsuHenkou.h"
#include "labtests/TfHuruiwakeSikenSim.h"
#include "labtests/TfKijiEdit.h"
#include "labtests/TfSelectData.h"
#include "labtests/TfTestPickLists.h"
#include "labtests/TestWindowCommands.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "platform/ScrollPage.h"
#include "platform/System.h"
#include "platform/print/TplPrev.h"
#include "print/preview/TPrevX.h"
#include "print/preview/TUpDown.h"
#include "print/preview/Tfprinterset.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/MaterialRegisters.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTourokuSiryou.h"
#include "registers/windows/TfRyudokikakuSave.h"

namespace {

// The standard shown by an emptied window and given by ToForm to a record that names none.
const QString kHyoujyun = QStringLiteral("[0]標準");

// Flags are kept as text and compared exactly, so an empty setting or any text other than "True"
// reads as off.
bool settingTrue(const char *name) { return ReadSettingString(name) == QStringLiteral("True"); }
QString todayText() { return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), platform::today()); }
QString dayText(platform::TDateTime t) { return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), t); }

// Limits the decimals to what the sheet is given: "1" stays 1, "7" becomes 2 and an empty box
// gives 0.
int ketaOf(const QLineEdit *edit) { return std::clamp(StrToIntOrZero(edit->text()), 0, 2); }

// A whole number typed into a box; the action stops with a message when it is not one.
int integerOf(const QString &text, int whenEmpty)
{
    const QString t = text.trimmed();
    // An empty box is not an error; the caller says what it stands for. With whenEmpty 1, "" gives
    // 1 and " 3 " gives 3, while "2a" throws.
    if (t.isEmpty())
        return whenEmpty;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        throw platform::CommandError(QStringLiteral("'%1' は整数ではありません。").arg(ValueForMessage(text)));
    return n;
}

} // namespace

TfNewHuruiwakesiken::TfNewHuruiwakesiken(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fNewHuruiwakesiken"));
    setWindowTitle(QStringLiteral("フルイ分け試験"));
    hurui_ = new THurui(this);
    kijiEdit_ = new TfKijiEdit;
    selectData_ = new TfSelectData;
    // Lets the selection window have the current entries copied into the record without knowing
    // this window's controls.
    selectData_->WindowToRecord = [this] { ToDB(); };
    // The controls must exist before connectCommands, which hands their pointers to the
    // connections.
    buildControls();
    connectCommands();
    sim_ = new TfHuruiwakeSikenSim(this);
    addOwnedWindow(sim_);
}

TfNewHuruiwakesiken::~TfNewHuruiwakesiken()
{
    // The first two windows are made without a parent, so nothing else deletes them. They go here,
    // while the controls of this window still exist: child widgets are deleted later, in the base
    // destructor.
    delete kijiEdit_;
    delete selectData_;
    delete sim_;
}

// --- controls -----------------------------------------------------------------------------------------------------

void TfNewHuruiwakesiken::buildControls()
{
    using platform::NewControl;
    auto *menu = new QMenuBar(this);
    const auto action = &AddTestMenuAction;
    QMenu *file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    N1 = action(file, "N1", QStringLiteral("新規作成(&N)"));
    O1 = action(file, "O1", QStringLiteral("開く(&O)"));
    A1 = action(file, "A1", QStringLiteral("上書き保存(&A)"));
    H1 = action(file, "H1", QStringLiteral("配合データへ保存(&H)"));
    // Hidden but still made and connected, as K2 is below, so connectCommands needs no special
    // case for it.
    H1->setVisible(false);
    file->addSeparator();
    E2 = action(file, "E2", QStringLiteral("選択削除(&E)"));
    D1 = action(file, "D1", QStringLiteral("表示データ削除(&D)"));
    file->addSeparator();
    P1 = action(file, "P1", QStringLiteral("印刷(&P)"));
    Q1 = action(file, "Q1", QStringLiteral("一覧表の印刷(&Q)"));
    P1->setVisible(false);
    Q1->setVisible(false);
    F1 = action(file, "F1", QStringLiteral("印刷フォーム確認"));
    file->addSeparator();
    C1 = action(file, "C1", QStringLiteral("閉じる(&C)"));
    AddTestEditMenu(menu, C2, X1, V1, D2);
    QMenu *registers = menu->addMenu(QStringLiteral("登録(&T)"));
    K1 = action(registers, "K1", QStringLiteral("工事名登録(&K)"));
    S1 = action(registers, "S1", QStringLiteral("試料名登録(&S)"));
    N2 = action(registers, "N2", QStringLiteral("氏名登録(&N)"));
    R1 = action(registers, "R1", QStringLiteral("粒度規格登録(&R)"));
    QMenu *tools = menu->addMenu(QStringLiteral("設定(&S)"));
    K2 = action(tools, "K2", QStringLiteral("環境設定(&K)"));
    K2->setVisible(false);
    I1 = action(tools, "I1", QStringLiteral("一括コンバート"));
    H2 = menu->addAction(QStringLiteral("ヘルプ(&H)"));
    H2->setObjectName(QStringLiteral("H2"));

    Edit2 = NewControl<QLineEdit>(this, QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    Edit2->setMaximumWidth(100);
    ComboBox1 = NewControl<TPickComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->setReadOnly(true);
    ComboBox2 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox2"));
    ComboBox2->lineEdit()->setReadOnly(true); // picked, never typed
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    ComboBox3 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox3"));
    Edit3 = NewControl<QLineEdit>(this, QStringLiteral("Edit3"));
    ComboBox4 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox4"));
    ComboBox5 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox5"));
    ComboBox6 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox6"));
    ComboBox6->setMaximumWidth(70);
    Edit4 = NewControl<QLineEdit>(this, QStringLiteral("Edit4"));
    Edit5 = NewControl<QLineEdit>(this, QStringLiteral("Edit5"));
    UpDown1 = new print::TUpDown(Qt::Horizontal, this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown2 = new print::TUpDown(Qt::Horizontal, this);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    // The decimals shown are 0 to 2: a count beyond is refused where it is typed, not brought back by the up-down.
    const platform::NumberRule kShownDecimals{.max = 2};
    // The range 0 to 2 is kept in three places that must agree: kShownDecimals for typing, these
    // limits for the arrows, and ketaOf when the box is read for the sheet.
    for (auto [box, updown] : {std::pair{Edit4, UpDown1}, std::pair{Edit5, UpDown2}}) {
        box->setMaximumWidth(40);
        updown->SetMin(0);
        updown->SetMax(2);
        updown->SetAssociate(box);
        updown->setFixedSize(updown->sizeHint());
    }
    Edit6 = NewControl<QLineEdit>(this, QStringLiteral("Edit6"));
    Edit7 = NewControl<QLineEdit>(this, QStringLiteral("Edit7"));
    platform::SetNumberField(Edit4, QStringLiteral("表示小数桁（重量）"), KindRule(EntryKind::WholeNumber, kShownDecimals));
    platform::SetNumberField(Edit5, QStringLiteral("表示小数桁（％）"), KindRule(EntryKind::WholeNumber, kShownDecimals));
    platform::SetNumberField(Edit6, QStringLiteral("No1.の全質量"), KindRule(EntryKind::Mass, platform::kPositive));
    platform::SetNumberField(Edit7, QStringLiteral("No2.の全質量"), KindRule(EntryKind::Mass, platform::kPositive));
    Memo1 = NewControl<QPlainTextEdit>(this, QStringLiteral("Memo1"));
    Memo1->setMaximumHeight(90);
    Ad1 = NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad1->setColCount(THuruiGrid::ColCount);
    // Five rows are a start value; MakeAd1 sets the count from the sheet's layout. Rows 0 and 1
    // hold the titles and column 0 the sieve sizes, which is why loops over the values begin at
    // row 2 and column 1.
    Ad1->setRowCount(5);
    Ad1->setFixedRows(2);
    Ad1->setFixedCols(1);
    Ad1->setEditing(true);
    // Masses and percentages, none less than zero; the last column shows the 粒度規格 band.
    Ad1->setEntryCells([](int col, int) { return col >= 1 && col < THuruiGrid::ColCount - 1; });
    Ad1->setNumberCells([](int col, int) { return col >= 1 && col < THuruiGrid::ColCount - 1; }, {},
                        KindRule(EntryKind::Mass));
    // The texts of the sample are stored in the fields of the test's record, each as long as its field: never cut.
    SetEntryField(Edit1, EntryKind::PrintName, QStringLiteral("印刷名"), platform::TextBytes<decltype(TlHuruiData::PrintName)>);
    SetEntryField(Edit3, EntryKind::FreeText, QStringLiteral("産地"), platform::TextBytes<decltype(TlHuruiData::Sanchi)>);
    SetEntryField(ComboBox4->lineEdit(), EntryKind::FreeText, QStringLiteral("試験者"),
                  platform::TextBytes<decltype(TlHuruiData::Sikensya)>);
    Image1 = NewControl<QLabel>(this, QStringLiteral("Image1"));
    Image1->setFixedSize(380, 320);
    // The position of a choice is its meaning: 0, 1 or 2 is stored in HURUIRADIOGROUP and passed
    // to sheet_.Keisan. Reordering the captions would change what a stored setting selects.
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("再計算"),
                                  {QStringLiteral("残留から"), QStringLiteral("加積から"), QStringLiteral("百分率から")}, 1,
                                  this);
    CheckBox1 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"), QStringLiteral("工事名を印刷する"));
    CheckBox2 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox2"), QStringLiteral("粗粒率を印刷する"));
    CheckBox3 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox3"), QStringLiteral("工事全体から試験日を検索"));
    // Hidden, yet its setting still works: FormShow loads the box from SentakuDataHiduke,
    // ComboBox3DropDown lists days by the box, and ComboBox3Click reads the setting to know what
    // form the entries have.
    CheckBox3->setVisible(false);
    CheckBox4 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox4"), QStringLiteral("Noを印刷する"));
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("試験日"));
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("粒度規格"));
    Button3 = NewControl<QPushButton>(this, QStringLiteral("Button3"), QStringLiteral("再計算"));
    Button4 = NewControl<QPushButton>(this, QStringLiteral("Button4"), QStringLiteral("試料名"));
    Button5 = NewControl<QPushButton>(this, QStringLiteral("Button5"), QStringLiteral("工事名"));
    Button6 = NewControl<QPushButton>(this, QStringLiteral("Button6"), QStringLiteral("→"));
    Button7 = NewControl<QPushButton>(this, QStringLiteral("Button7"), QStringLiteral("他工事参照"));
    Button8 = NewControl<QPushButton>(this, QStringLiteral("Button8"), QStringLiteral("同日付データ取得"));
    BitBtn2 = NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("閉じる"));
    BitBtn3 = NewControl<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("登録"));
    BitBtn4 = NewControl<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("印刷"));
    BitBtn5 = NewControl<QPushButton>(this, QStringLiteral("BitBtn5"), QStringLiteral("一覧表印刷"));
    BitBtn6 = NewControl<QPushButton>(this, QStringLiteral("BitBtn6"), QStringLiteral("記事の編集"));
    BitBtn7 = NewControl<QPushButton>(this, QStringLiteral("BitBtn7"), QStringLiteral("シミュレーション"));
    // Closing by this button and by the menu entry C1 gives the same modal result.
    setButtonModalResult(BitBtn2, platform::mrCancel);

    auto *v = new QVBoxLayout(this);
    v->setMenuBar(menu);
    // The boxes, the grid and the notes lie on a page that scrolls when the screen is lower than the window; the
    // buttons stay along the bottom.
    auto *page = new QWidget;
    auto *pv = new QVBoxLayout(page);
    pv->setContentsMargins(0, 0, 0, 0);
    auto *head = new QGridLayout;
    auto label = [this](const QString &text) { return new QLabel(text, this); };
    head->addWidget(Button5, 0, 0);
    head->addWidget(Edit2, 0, 1);
    head->addWidget(ComboBox1, 0, 2, 1, 3);
    head->addWidget(Button4, 1, 0);
    head->addWidget(label(QStringLiteral("試料名(印刷名)")), 1, 1);
    head->addWidget(ComboBox2, 1, 2);
    head->addWidget(Edit1, 1, 3, 1, 2);
    head->addWidget(Button1, 2, 0);
    head->addWidget(ComboBox3, 2, 1, 1, 2);
    head->addWidget(label(QStringLiteral("No")), 2, 3);
    head->addWidget(ComboBox6, 2, 4);
    head->addWidget(label(QStringLiteral("産　地")), 3, 0);
    head->addWidget(Edit3, 3, 1, 1, 2);
    head->addWidget(label(QStringLiteral("試験者")), 3, 3);
    head->addWidget(ComboBox4, 3, 4);
    head->addWidget(Button2, 4, 0);
    head->addWidget(ComboBox5, 4, 1, 1, 4);
    head->setColumnStretch(2, 1);
    pv->addLayout(head);
    auto *middle = new QHBoxLayout;
    middle->addWidget(Ad1, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(Image1);
    // "表示小数桁": the decimals of masses and percentages.
    auto *kl = new QHBoxLayout;
    kl->addWidget(label(QStringLiteral("表示小数桁　重量")));
    kl->addWidget(Edit4);
    kl->addWidget(UpDown1);
    kl->addWidget(label(QStringLiteral("％")));
    kl->addWidget(Edit5);
    kl->addWidget(UpDown2);
    kl->addStretch();
    right->addLayout(kl);
    auto *masses = new QHBoxLayout;
    masses->addWidget(label(QStringLiteral("No1.")));
    masses->addWidget(Edit6);
    masses->addWidget(label(QStringLiteral("ｇ")));
    masses->addWidget(label(QStringLiteral("No2.")));
    masses->addWidget(Edit7);
    masses->addWidget(label(QStringLiteral("ｇ")));
    right->addLayout(masses);
    auto *recalc = new QHBoxLayout;
    recalc->addWidget(RadioGroup1);
    auto *rb = new QVBoxLayout;
    rb->addWidget(Button3);
    rb->addWidget(Button6);
    rb->addStretch();
    recalc->addLayout(rb);
    right->addLayout(recalc);
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        right->addWidget(c);
    right->addWidget(label(QStringLiteral("備　考")));
    right->addWidget(Memo1);
    right->addStretch();
    middle->addLayout(right);
    pv->addLayout(middle, 1);
    QScrollArea *scroll = platform::NewScrollPage(this, page, QStringLiteral("ScrollBox1"));
    v->addWidget(scroll, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Button7, Button8, BitBtn6, BitBtn7})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton *b : {BitBtn3, BitBtn4, BitBtn5, BitBtn2})
        buttons->addWidget(b);
    v->addLayout(buttons);
    // The design size, or larger to show the whole page; on a smaller screen the window is kept on the screen when
    // shown and the page scrolls.
    platform::ResizeToShowPage(this, scroll, QSize(1100, 760));
}

void TfNewHuruiwakesiken::connectCommands()
{
    using platform::OnCommand;
    OnCommand(ComboBox1, &TPickComboBox::pick, this, [this] { ComboBox1DropDown(); });
    OnCommand(ComboBox2, &TDropDownComboBox::dropDown, this, [this] { ComboBox2DropDown(); });
    // When chosen arrives the box already shows the new sample, so the earlier text is passed
    // along with the question about unsaved entries. The test is loaded only if the answer allows
    // it; the day and number boxes work the same way.
    OnCommand(ComboBox2, &TDropDownComboBox::chosen, this, [this] {
        if (mayReplaceEntries(ComboBox2, ComboBox2->textBeforeChoice()))
            ComboBox2Click();
    });
    OnCommand(ComboBox3, &TDropDownComboBox::dropDown, this, [this] { ComboBox3DropDown(); });
    OnCommand(ComboBox3, &TDropDownComboBox::chosen, this, [this] {
        if (mayReplaceEntries(ComboBox3, ComboBox3->textBeforeChoice()))
            ComboBox3Click();
    });
    ConnectTesterList(this, ComboBox4);
    // The list is read again at each drop-down, so a standard registered in the meantime appears.
    // The text in the box stays as it is while the items change.
    OnCommand(ComboBox5, &TDropDownComboBox::dropDown, this, [this] {
        QStringList names;
        hurui_->KikakuList(names);
        ComboBox5->setItemsKeepingText(names);
    });
    // No question about unsaved entries here, unlike the sample, day and number boxes: choosing a
    // standard loads no other test, and ComboBox5Click keeps the typed values.
    OnCommand(ComboBox5, &TDropDownComboBox::chosen, this, [this] { ComboBox5Click(); });
    OnCommand(ComboBox6, &TDropDownComboBox::dropDown, this, [this] { ComboBox6DropDown(); });
    OnCommand(ComboBox6, &TDropDownComboBox::chosen, this, [this] {
        if (mayReplaceEntries(ComboBox6, ComboBox6->textBeforeChoice()))
            ComboBox6Click();
    });
    // The position is written to the settings at once. MakeAd1 and FormClear2 read it back, so it
    // is also the start value for the next new test.
    OnCommand(UpDown1, &print::TUpDown::changed, this, [](int position) {
        WriteSettingString(QStringLiteral("hin_furuiketa_g"), QString::number(position));
    });
    OnCommand(UpDown2, &print::TUpDown::changed, this, [](int position) {
        WriteSettingString(QStringLiteral("hin_furuiketa_per"), QString::number(position));
    });
    // These names must match the ones FormShow reads when it sets the same boxes, or a tick would
    // be stored under one name and loaded from another.
    ConnectTestSettingFlags(this, {{CheckBox1, "hinkan_printkoujimei"},
                                   {CheckBox2, "hin_soryurituprn"},
                                   {CheckBox3, "SentakuDataHiduke"},
                                   {CheckBox4, "KobrantNoSentaku"}});
    // The recalculation choice is stored the moment it is made.
    platform::UnsavedEntries::NotAnEntry(RadioGroup1);
    OnCommand(RadioGroup1, &TRadioGroup::clicked, this,
              [](int index) { WriteSettingString(QStringLiteral("HURUIRADIOGROUP"), QString::number(index)); });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    OnCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    OnCommand(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    OnCommand(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    OnCommand(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    OnCommand(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    OnCommand(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    OnCommand(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    OnCommand(A1, &QAction::triggered, this, [this] { BitBtn3Click(); });
    OnCommand(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    // The simulation window is not modal and may already be open behind this one; raise brings it
    // to the front in that case.
    OnCommand(BitBtn7, &QPushButton::clicked, this, [this] { sim_->show(); sim_->raise(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    OnCommand(F1, &QAction::triggered, this, [this] { BitBtn4Click(); });
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    OnCommand(C1, &QAction::triggered, this, [this] { setModalResult(platform::mrCancel); });
    // Leaving with unsaved entries offers the store of "登録".
    setSaveOnClosing([this] { BitBtn3Click(); });
    // The project, sample, day and number pick the test shown (CheckBox3: from every project's days).
    setRecordKeys({ComboBox1, Edit2, ComboBox2, ComboBox3, ComboBox6, CheckBox3});
    OnCommand(N1, &QAction::triggered, this, [this] { NewClick(); });
    OnCommand(O1, &QAction::triggered, this, [this] { OpenClick(); });
    OnCommand(H1, &QAction::triggered, this, [this] { HaigoSaveClick(); });
    OnCommand(E2, &QAction::triggered, this, [this] { E2Click(); });
    OnCommand(D1, &QAction::triggered, this, [this] { DeleteClick(); });
    OnCommand(I1, &QAction::triggered, this, [this] { ConvertClick(); });
    OnCommand(K2, &QAction::triggered, this, [this] { KankyouClick(); });
    ConnectTestRegisterMenus(this, K1, S1, N2);
    OnCommand(R1, &QAction::triggered, this, [this] { Button2Click(); });
    ConnectTestHelp(this, H2, QStringLiteral("huruiwake"));
    OnCommand(C2, &QAction::triggered, this, [this] { Ad1->copySelectionToClipboard(); });
    // Cut, paste and delete change cells without the Enter key that GridKeyDown waits for, so
    // these commands recalculate themselves. Copy changes nothing and needs no recalculation.
    OnCommand(X1, &QAction::triggered, this, [this] {
        Ad1->cutSelectionToClipboard();
        KeisanChange();
        MakeCol();
    });
    OnCommand(V1, &QAction::triggered, this, [this] {
        Ad1->pasteSelectionFromClipboard();
        KeisanChange();
        MakeCol();
    });
    OnCommand(D2, &QAction::triggered, this, [this] {
        Ad1->deleteSelection();
        KeisanChange();
        MakeCol();
    });
    OnCommand(Ad1, &platform::Grid::keyDown, this, [this](int key) { GridKeyDown(key); });
    OnCommand(Ad1, &platform::Grid::gridEnter, this, [this] { SetImeOff(Ad1); });
}

// --- window and record ----------------------------------------------------------------------------------------------

void TfNewHuruiwakesiken::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // FormShow empties the entries, so it must not run when the window system shows the window
    // again, for example after minimizing. Typed values would be lost.
    if (!event->spontaneous())
        platform::RunCommand([this] { FormShow(); });
}

void TfNewHuruiwakesiken::FormShow()
{
    Button6->setText(SetEnterModeCaption(Ad1));
    // The window moves the cursor itself, in moveCursorOnEnter, after the recalculation. With the
    // grid advancing as well, KeisanChange could be given the wrong column.
    Ad1->setAdvanceOnEnter(false);
    // First-use defaults, written before FormClear2 and the check boxes read them. A stored
    // "False" is not empty and so stays; "2" selects 百分率から.
    if (ReadSettingString("KobrantNoSentaku").isEmpty())
        WriteSettingString(QStringLiteral("KobrantNoSentaku"), QStringLiteral("True"));
    if (ReadSettingString("HURUIRADIOGROUP").isEmpty())
        WriteSettingString(QStringLiteral("HURUIRADIOGROUP"), QStringLiteral("2"));
    // FormClear2 rather than FormClear: the project code and name are left in their boxes when the
    // window is shown again.
    FormClear2();
    CheckBox1->setChecked(settingTrue("hinkan_printkoujimei"));
    CheckBox2->setChecked(settingTrue("hin_soryurituprn"));
    CheckBox3->setChecked(settingTrue("SentakuDataHiduke"));
    CheckBox4->setChecked(settingTrue("KobrantNoSentaku"));
    // A new database has no 粒度規格 yet: the defaults, "[0]標準" among them, as the 粒度規格 window writes them.
    QStringList names;
    HinkanRyudoKikaku().KikakuList(names);
    if (TRyudoKikaku::CheckDefaultdata(names))
        HinkanRyudoKikaku().SetDefaultdata(names);
    // MakeAd1 takes the standard from the record and not from the box, so the name must be put
    // back after the record is cleared. The defaults above have to be stored by then, because the
    // layout looks the standard up.
    hurui_->DBClear();
    hurui_->HuData.RKikaku = ComboBox5->currentText();
    MakeAd1();
}

QString TfNewHuruiwakesiken::dateTextOf(const QString &comboText) const { return TestDateTextOf(comboText); }

// An empty number box counts as test number 1; a text that is not a whole number stops the
// command.
int TfNewHuruiwakesiken::numberBox() const { return integerOf(ComboBox6->currentText(), 1); }

void TfNewHuruiwakesiken::ToDB()
{
    TlHuruiData &d = hurui_->HuData;
    d.CODE = Edit2->text();
    d.fZairyoName = ComboBox2->currentText();
    d.PrintName = Edit1->text();
    d.Sanchi = Edit3->text();
    d.Sikensya = ComboBox4->currentText();
    d.Koujimei = ComboBox1->currentText();
    d.No1 = Edit6->text();
    d.No2 = Edit7->text();
    d.RKikaku = ComboBox5->currentText();
    d.Keta1 = Edit4->text();
    d.Keta2 = Edit5->text();
    // A date-time counts days, with the time of day as its fraction, so truncating leaves the bare
    // day: 45000.75 becomes 45000. A text that is no date gives 0, which ToForm shows as today.
    d.fShikenbi = std::trunc(StrToDateTimeOrZero(dateTextOf(ComboBox3->currentText())));
    d.bikou.setList(TestNotesOf(Memo1), QStringLiteral("記事"));
    // The grid goes into the sheet first, because ToRecord copies from the sheet and not from the
    // grid. In the other order the record would get the values of the previous read.
    readGrid();
    sheet_.ToRecord(d);
    // numberBox throws on a text that is not a whole number. Being last, it stops the command
    // after the other fields have been copied.
    d.DNo = numberBox();
}

void TfNewHuruiwakesiken::ToForm()
{
    TlHuruiData &d = hurui_->HuData;
    Edit2->setText(d.CODE);
    // The project name is looked up from the code and not taken from d.Koujimei, so a caller that
    // wants another project shown has to set d.CODE.
    ComboBox1->setEditText(hurui_->GetKoujiToCode(d.CODE));
    ComboBox2->setEditText(d.fZairyoName);
    Edit1->setText(d.PrintName);
    Edit3->setText(d.Sanchi);
    ComboBox4->setEditText(d.Sikensya);
    // The default is written into the record too, not just into the box, so later lookups by
    // d.RKikaku find the standard that the window shows.
    if (d.RKikaku.isEmpty())
        d.RKikaku = kHyoujyun;
    ComboBox5->setEditText(d.RKikaku);
    ComboBox3->setEditText(d.fShikenbi == 0 ? todayText() : dayText(d.fShikenbi));
    // A record without decimals (an empty text) keeps the boxes as the settings set them.
    if (!d.Keta1.isEmpty())
        Edit4->setText(d.Keta1);
    if (!d.Keta2.isEmpty())
        Edit5->setText(d.Keta2);
    Edit6->setText(d.No1);
    Edit7->setText(d.No2);
    ShowTestNotes(Memo1, d.bikou.str());
    // writeGrid fills as many rows as the sheet has and no titles or sieve names. After a change
    // of standard, MakeAd1 must therefore have laid out the sheet and the grid before this.
    sheet_.FromRecord(d);
    writeGrid();
    ComboBox6->setEditText(QString::number(d.DNo));
}

void TfNewHuruiwakesiken::FormClear2()
{
    Ad1->clearNormalCells();
    for (QLineEdit *e : {Edit1, Edit3, Edit6, Edit7})
        e->clear();
    ComboBox2->setEditText(QString());
    Memo1->clear();
    ComboBox3->setEditText(todayText());
    ComboBox4->setEditText(ReadSettingString("HinkanDefSikensya"));
    ComboBox5->setEditText(kHyoujyun);
    ComboBox6->setEditText(QStringLiteral("1"));
    Edit4->setText(ReadSettingString("hin_furuiketa_g"));
    Edit5->setText(ReadSettingString("hin_furuiketa_per"));
    const QString radio = ReadSettingString("HURUIRADIOGROUP");
    // Another or empty text leaves the present choice alone instead of being turned into index 0.
    if (radio == QStringLiteral("0") || radio == QStringLiteral("1") || radio == QStringLiteral("2"))
        RadioGroup1->setItemIndex(radio.toInt());
    Key2 = {};
}

void TfNewHuruiwakesiken::FormClear()
{
    // Empties the project boxes as well, for a new test or after a deletion; FormClear2 alone
    // keeps the project.
    FormClear2();
    Edit2->clear();
    ComboBox1->setEditText(QString());
}

void TfNewHuruiwakesiken::SubDataSave()
{
    Key2.Code = Edit2->text();
    Key2.ZairyoName = ComboBox2->currentText();
    Key2.Shikenbi = std::trunc(StrToDateTimeOrZero(ComboBox3->currentText()));
    // An empty number box gives 0 here, whereas numberBox gives 1 for the record.
    Key2.DNo = integerOf(ComboBox6->currentText(), 0);
}

void TfNewHuruiwakesiken::AnyPutData() { RegisterTester(ComboBox4->currentText()); }

void TfNewHuruiwakesiken::DataHenkan()
{
    // Reads the record and not the window, so HaigoSaveClick calls ToDB before this runs.
    const TlHuruiData &d = hurui_->HuData;
    SetNewAggregateHead(d.fZairyoName.str(), d.PrintName.str(), d.Sanchi.str(), d.fShikenbi);
    auto &kikaku = Sinkotuzai().TAll.ISinkotuKikaku;
    auto &data = Sinkotuzai().TAll.ISinkotuData;
    kikaku.RKName = d.RKikaku.str();
    // The two columns are split over the register's halves, position by position: SikenData[7]
    // fills the Ryudo of the standard and SikenData[6] the Ryudo of the data. Both sides use the
    // same 19 positions, 0 to 18.
    for (int p = 0; p < 19; ++p) {
        kikaku.Ryudo[p] = d.SikenData[7][p].str();
        data.Ryudo[p] = d.SikenData[6][p].str();
    }
}

// --- grid -------------------------------------------------------------------------------------------------------------

void TfNewHuruiwakesiken::readGrid()
{
    // Column 0 is left out because the sieve sizes come from the sheet's own layout; reading them
    // back is not needed.
    for (int r = 2; r < sheet_.RowCount(); ++r)
        for (int c = 1; c < THuruiGrid::ColCount; ++c)
            sheet_.SetCell(c, r, Ad1->cells(c, r));
    sheet_.Mass[0] = Edit6->text();
    sheet_.Mass[1] = Edit7->text();
    // The decimals travel with the values, so a recalculation after ToDB uses the counts now in
    // the boxes.
    sheet_.KetaG = ketaOf(Edit4);
    sheet_.KetaP = ketaOf(Edit5);
}

void TfNewHuruiwakesiken::writeGrid()
{
    // Covers the same cells as readGrid, so a write followed by a read gives the sheet its own
    // texts back. The sieve names in column 0 are written by MakeAd1.
    for (int r = 2; r < sheet_.RowCount(); ++r)
        for (int c = 1; c < THuruiGrid::ColCount; ++c)
            Ad1->setCells(c, r, sheet_.Cell(c, r));
}

void TfNewHuruiwakesiken::MakeAd1()
{
    // Holds back repainting until endUpdate, as the grid passes through half-built states:
    // cleared, unmerged, then with a new row count.
    Ad1->beginUpdate();
    Ad1->clearNormalCells();
    // 60 pixels at 96 dpi, or what the widest title needs with this platform's fonts.
    const int width = std::max(int(60 * GetDpiRate()), Ad1->fontMetrics().horizontalAdvance(QStringLiteral("百分率(%)")) + 14);
    for (int c = 1; c < THuruiGrid::ColCount; ++c)
        Ad1->setColWidths(c, width);
    // The arrows go back to the decimals of the settings. Callers that show a stored test run
    // ToForm after MakeAd1, which puts the record's own Keta1 and Keta2 into the boxes.
    UpDown1->SetPosition(StrToIntOrZero(ReadSettingString("hin_furuiketa_g")));
    UpDown2->SetPosition(StrToIntOrZero(ReadSettingString("hin_furuiketa_per")));
    // The order matters: the lookup by name fills FKikaku, the sheet lays out its rows from
    // FKikaku, and the grid then takes its row count from the sheet.
    hurui_->GetRyudoName(hurui_->HuData.RKikaku);
    sheet_.Layout(hurui_->FKikaku);
    // The merges of the former layout sit on its total rows, whose places depend on the standard.
    // They are undone before the row count changes, or old merges could remain across sieve rows.
    Ad1->splitAllCells();
    Ad1->setRowCount(sheet_.RowCount());
    // Unlike writeGrid this starts at column 0, to write the sieve names. The empty colour removes
    // the grey of former total rows, which may now be sieve rows.
    for (int r = 2; r < sheet_.RowCount(); ++r)
        for (int c = 0; c < THuruiGrid::ColCount; ++c) {
            Ad1->setCells(c, r, sheet_.Cell(c, r));
            Ad1->setColors(c, r, QColor());
        }
    Ad1->setCells(0, 0, QStringLiteral("フルイの\r寸法(mm)"));
    // The last two arguments are the width and height in cells: 1, 2 joins the two title rows of
    // one column, while 3, 1 below spreads No.1 over columns 1 to 3 and No.2 over columns 4 to 6.
    Ad1->mergeCells(0, 0, 1, 2);
    Ad1->setCells(1, 0, QStringLiteral("No.1"));
    Ad1->mergeCells(1, 0, 3, 1);
    Ad1->setCells(4, 0, QStringLiteral("No.2"));
    Ad1->mergeCells(4, 0, 3, 1);
    Ad1->setCells(7, 0, QStringLiteral("平均値\r（％）"));
    Ad1->mergeCells(7, 0, 1, 2);
    Ad1->setCells(8, 0, QStringLiteral("粒度規格\r（％）"));
    Ad1->mergeCells(8, 0, 1, 2);
    const QString subTitles[3] = {QStringLiteral("残留(g)"), QStringLiteral("加積(g)"), QStringLiteral("百分率(%)")};
    for (int i = 0; i < 3; ++i) {
        // Both tests have the same three columns, 3 apart: for i = 2 the title 百分率(%) goes to
        // columns 3 and 6.
        Ad1->setCells(1 + i, 1, subTitles[i]);
        Ad1->setCells(4 + i, 1, subTitles[i]);
    }
    const int kei = sheet_.KeiRow(), soryu = sheet_.SoryuRow();
    for (const auto &[c, r] : {std::pair{1, kei}, {4, kei}, {1, soryu}, {4, soryu}, {7, soryu}})
        Ad1->setColors(c, r, QColor(Qt::lightGray));
    // On the KeiRow the merges cover columns 2 to 3 and 5 to 8. On the SoryuRow the second one
    // ends at column 6, so the grey cell in column 7 stays a cell of its own.
    Ad1->mergeCells(2, kei, 2, 1);
    Ad1->mergeCells(5, kei, 4, 1);
    Ad1->mergeCells(2, soryu, 2, 1);
    Ad1->mergeCells(5, soryu, 2, 1);
    // Alignment is set per cell, so this has to follow the new row count.
    MakeCol();
    Ad1->endUpdate();
    drawChart();
}

void TfNewHuruiwakesiken::MakeCol()
{
    for (int r = 0; r < Ad1->rowCount(); ++r)
        for (int c = 0; c < Ad1->colCount(); ++c) {
            // Columns 1 to 6 below the titles hold the figures of the two tests and are set to the
            // right. The titles, the sieve sizes, the mean and the band are centred. AlignVCenter
            // is added because AlignRight says nothing about the vertical place.
            const bool centred = c == 0 || r < 2 || c >= 7;
            Ad1->setAlignments(c, r, centred ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
        }
}

void TfNewHuruiwakesiken::drawChart()
{
    QPixmap picture(Image1->size());
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is handed to the label; a pixmap
        // should not be copied while a painter is still active on it.
        QPainter painter(&picture);
        hurui_->DrowRyudoGraph(painter, picture.rect());
    }
    Image1->setPixmap(picture);
}

void TfNewHuruiwakesiken::recalculate(const std::function<void()> &calculation)
{
    // The frame around the calculations. The first ToDB brings the entries into the sheet, the
    // calculation works on the sheet alone, and its cells and masses are written back to the
    // window. The second ToDB puts the results into the record, which the chart and the commands
    // use.
    Ad1->beginUpdate();
    ToDB();
    calculation();
    writeGrid();
    // A calculation may change the total masses. Without these two lines the second ToDB would
    // read the old texts from the boxes back over the new ones in the sheet.
    Edit6->setText(sheet_.Mass[0]);
    Edit7->setText(sheet_.Mass[1]);
    ToDB();
    Ad1->endUpdate();
    drawChart();
}

void TfNewHuruiwakesiken::SimulationKeisan()
{
    // The three passes share one recalculate call, so the window is read before the first and
    // written after the last. The second Keisan3 works on what Keisan1 left in the sheet, so the
    // order must stay.
    recalculate([this] {
        sheet_.Keisan3();
        sheet_.Keisan1();
        sheet_.Keisan3();
    });
}

void TfNewHuruiwakesiken::KeisanChange()
{
    // The column of the cursor tells the sheet which kind of value was changed, so this must run
    // while the cursor is still in the edited column.
    recalculate([this] { sheet_.KeisanChange(Ad1->col()); });
}

void TfNewHuruiwakesiken::Button3Click()
{
    // The index is the choice in RadioGroup1: 0 for 残留から, 1 for 加積から, 2 for 百分率から.
    recalculate([this] { sheet_.Keisan(RadioGroup1->itemIndex()); });
}

void TfNewHuruiwakesiken::GridKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    // Recalculate first, move afterwards: KeisanChange takes the column from the cursor. After a
    // move to the right it would treat the neighbouring column as the one typed in.
    KeisanChange();
    moveCursorOnEnter();
}

void TfNewHuruiwakesiken::moveCursorOnEnter()
{
    int c = Ad1->col(), r = Ad1->row();
    const int lastCol = Ad1->colCount() - 1, lastRow = Ad1->rowCount() - 1;
    // The caption of Button6 is itself the mode; Button6Click changes it. "↓" goes down the
    // column, any other caption goes along the row.
    if (Button6->text() == QStringLiteral("↓")) {
        // Going down, the last row leads to the first value row of the next column: with a last
        // row of 19, Enter in column 3 of row 19 goes to column 4, row 2. The last cell of the
        // grid leads back to column 1, row 2.
        if (r < lastRow)
            ++r;
        else if (c < lastCol)
            r = 2, ++c;
        else
            c = 1, r = 2;
    } else {
        // Going along the row, the last column leads to column 1 of the next row, passing over the
        // sieve sizes: column 8 of row 5 is followed by column 1 of row 6.
        if (c < lastCol)
            ++c;
        else if (r < lastRow)
            c = 1, ++r;
        else
            r = 2;
    }
    Ad1->setCurrentCell(c, r);
}

// A new 粒度規格 lays the grid out anew; the values typed so far stay on their sieves.
void TfNewHuruiwakesiken::keepValuesOverLayout()
{
    // Expects the typed values and the new RKikaku in the record already. The copy holds the
    // values by sieve, so that FromRecord can place them on the rows of the new layout after
    // MakeAd1 has cleared the grid.
    TlHuruiData kept = hurui_->HuData;
    MakeAd1();
    sheet_.FromRecord(kept);
    // The copied record still carries the band of the former standard in column 8. It is replaced
    // row by row, down to and including PanRow, by the limits of the new one, found through the
    // sieve name in column 0.
    for (int r = 2; r <= sheet_.PanRow(); ++r)
        sheet_.SetCell(8, r, hurui_->FKikaku.value(HuruiFuruimePosition(sheet_.Cell(0, r))));
    // The grid is written before ToDB because ToDB reads the sheet back from the grid; the other
    // order would lose the values just placed.
    writeGrid();
    ToDB();
    drawChart();
}

// --- commands ---------------------------------------------------------------------------------------------------------

void TfNewHuruiwakesiken::ComboBox1DropDown() { PickProjectInto(this, Edit2, ComboBox1); }

void TfNewHuruiwakesiken::Button5Click() { RegisterProjectInto(this, Edit2, ComboBox1); }

void TfNewHuruiwakesiken::ComboBox2DropDown()
{
    hurui_->HuData.CODE = Edit2->text();
    ComboBox2->setItemsKeepingText(TestSampleList(Edit2->text()));
}

void TfNewHuruiwakesiken::ComboBox2Click()
{
    // Puts the newly chosen sample into the record as part of the key, so the two reads below look
    // for that sample under the project, day and number shown.
    ToDB();
    hurui_->GetSiryouData();
    hurui_->GetData();
    MakeAd1();
    ToForm();
    // ToForm has just written the band stored with the test and may have given a nameless record
    // the default standard. The standard is therefore looked up again, and column 8 shows its
    // present limits.
    hurui_->GetRyudoName(hurui_->HuData.RKikaku);
    for (int r = 2; r <= sheet_.PanRow(); ++r)
        Ad1->setCells(8, r, hurui_->FKikaku.value(HuruiFuruimePosition(Ad1->cells(0, r))));
    // Filling the boxes counts as a change of the entries; marking them saved keeps a freshly
    // loaded test from raising the question about unsaved entries.
    markEntriesSaved();
}

void TfNewHuruiwakesiken::Button4Click()
{
    if (!PickRegisteredSample(this, ComboBox2, Edit1))
        return;
    // Takes over the data registered for the sample but does not call GetData, so the grid keeps
    // the masses typed so far. The entries are not marked saved either.
    ToDB();
    hurui_->GetSiryouData();
    ToForm();
}

void TfNewHuruiwakesiken::Button1Click() { PickTestDay(ComboBox3); }

void TfNewHuruiwakesiken::ComboBox3DropDown()
{
    // The list of days depends on the project and sample, which the query object takes from its
    // record, so the record is brought up to date first.
    ToDB();
    FillTestDayList(*hurui_, ComboBox3, CheckBox3->isChecked());
}

void TfNewHuruiwakesiken::ComboBox3Click()
{
    SetImeOff(this);
    TlHuruiData &d = hurui_->HuData;
    // Without the search over the whole project list the entry is a plain day: ToDB takes it from
    // the box together with the rest of the key, and GetData loads that test.
    if (!settingTrue("SentakuDataHiduke")) {
        ToDB();
        hurui_->GetData();
    } else {
        // The entries are "day:project name": that project's test, shown under the window's own project.
        const QString text = ComboBox3->currentText();
        const platform::TDateTime day = std::trunc(StrToDateTimeOrZero(dateTextOf(text)));
        ToDB();
        // Overrides what ToDB has just read from the window. With an entry "day:Bridge" the
        // project becomes "Bridge", and its code is found by that name, so GetData reads the other
        // project's test.
        d.Koujimei = GetStrAfter(text, QStringLiteral(":"));
        d.fShikenbi = day;
        d.fZairyoName = ComboBox2->currentText();
        d.CODE = hurui_->GetCodeToKouji(d.Koujimei);
        hurui_->GetData();
        // The key is turned back to the window's own project, sample and day after the read. A
        // later 登録 then stores the values under this project and leaves the other project's test
        // alone.
        d.fShikenbi = day;
        d.fZairyoName = ComboBox2->currentText();
        d.CODE = Edit2->text();
        d.Koujimei = hurui_->GetKoujiToCode(Edit2->text());
    }
    Ad1->clearNormalCells();
    MakeAd1();
    ToForm();
    markEntriesSaved();
}

void TfNewHuruiwakesiken::Button2Click()
{
    TfRyudokikakuSave window(this);
    if (window.showModal() != platform::mrOk)
        return;
    // Saves the typed values into the record before the standard changes, since
    // keepValuesOverLayout copies them from there.
    ToDB();
    hurui_->HuData.RKikaku = window.ComboBox1->currentText();
    // The box must show the new name too: keepValuesOverLayout ends with ToDB, which takes RKikaku
    // from the box and would otherwise bring the old standard back.
    ComboBox5->setEditText(window.ComboBox1->currentText());
    keepValuesOverLayout();
}

void TfNewHuruiwakesiken::ComboBox5Click()
{
    SetImeOff(this);
    // The box already shows the chosen standard while the grid still has the rows of the former
    // one, so the values are read here with the layout they were typed in.
    ToDB();
    hurui_->HuData.RKikaku = ComboBox5->currentText();
    keepValuesOverLayout();
}

void TfNewHuruiwakesiken::ComboBox6DropDown()
{
    // The numbers offered belong to the project, sample and day now in the window, so these have
    // to be in the record before GetNoList.
    ToDB();
    QStringList numbers;
    hurui_->GetNoList(numbers);
    ComboBox6->setItemsKeepingText(numbers);
}

void TfNewHuruiwakesiken::ComboBox6Click()
{
    ToDB();
    hurui_->GetData();
    Ad1->clearNormalCells();
    // The loaded record may name another standard, so the grid is laid out for it before ToForm
    // writes the values into the rows.
    MakeAd1();
    ToForm();
    markEntriesSaved();
}

void TfNewHuruiwakesiken::Button6Click()
{
    SetEnterModeAction(Button6, Ad1);
    // Set again after the change of mode, which also works on the grid: moving on Enter stays with
    // moveCursorOnEnter in both modes.
    Ad1->setAdvanceOnEnter(false);
}

bool TfNewHuruiwakesiken::checkNames()
{
    // Checks the record and not the boxes, so callers run ToDB beforehand.
    const TlHuruiData &d = hurui_->HuData;
    return CheckTestKey(d.Koujimei, d.fZairyoName, d.fShikenbi);
}

bool TfNewHuruiwakesiken::store(const QString &command)
{
    // Returns true only when the test was stored. The checks go from the entry fields to the whole
    // test, and PutData is reached after the last of them, so a refused check leaves the stored
    // data as it was.
    if (!checkEntries())
        return false;
    ToDB();
    // Values that cannot be right stop the command by an exception, with the reason as its
    // message. Values that are merely unlikely are left to the user in the question below. Both
    // look at the sheet that ToDB has just filled.
    if (const QString why = sheet_.Impossible(); !why.isEmpty())
        throw platform::CommandError(why);
    // The names are checked first: when one is missing, the question about unlikely values is not
    // asked at all.
    if (!checkNames() || !ConfirmPlausible(sheet_.Implausible(), command))
        return false;
    if (!hurui_->PutData())
        return false;
    // The test is stored: so it counts, whatever becomes of the tester's name below.
    markEntriesSaved();
    AnyPutData();
    return true;
}

void TfNewHuruiwakesiken::BitBtn3Click() { store(QStringLiteral("登録")); }

void TfNewHuruiwakesiken::BitBtn6Click()
{
    ToDB();
    kijiEdit_->showModal();
}

void TfNewHuruiwakesiken::Button7Click()
{
    if (!TestSampleChosen(ComboBox2->currentText()))
        return;
    TlHuruiData &d = hurui_->HuData;
    d.fZairyoName = ComboBox2->currentText();
    // The window's own key is kept here because the second lambda overwrites the record with the
    // key of the other project's test. The lambdas hold these locals by reference, so they must
    // run before this method returns.
    const QString code = Edit2->text();
    const QString name = ComboBox1->currentText();
    const platform::TDateTime day = std::trunc(StrToDateTimeOrZero(dateTextOf(ComboBox3->currentText())));
    const int number = numberBox();
    ReferToOtherProject(
        this, [&](QTreeWidget &list) { hurui_->MakeAnyHidukeKoji(code, list); },
        [&](const QTreeWidgetItem &item, bool keepDay) {
            // The list has the day in column 0, the code in column 1 and the number in column 3;
            // an empty number counts as 1.
            d.CODE = item.text(1);
            d.Koujimei = hurui_->GetKoujiToCode(d.CODE);
            d.fShikenbi = std::trunc(StrToDateTimeOrZero(item.text(0)));
            d.DNo = integerOf(item.text(3), 1);
            // Passes the other test's key through the window and back, so that the boxes and the
            // record agree on it before GetData reads the test.
            ToForm();
            ToDB();
            hurui_->GetData();
            Ad1->clearNormalCells();
            MakeAd1();
            // From here the loaded values belong to the window's own project and number again, and
            // to its own day unless keepDay was chosen. The entries are not marked saved, since
            // nothing has been stored under this key yet.
            d.CODE = code;
            d.Koujimei = name;
            d.DNo = number;
            if (!keepDay)
                d.fShikenbi = day;
            ToForm();
        });
}

void TfNewHuruiwakesiken::Button8Click()
{
    if (!TestSampleChosen(ComboBox2->currentText()))
        return;
    // The key is taken from the window before the callback empties the grid and the masses. ToForm
    // runs only when a test was loaded; otherwise the boxes are not filled from the record.
    const TTestKey key{Edit2->text(), ComboBox2->currentText(),
                       std::trunc(StrToDateTimeOrZero(dateTextOf(ComboBox3->currentText()))), numberBox()};
    if (LoadSameDayTest(*hurui_, hurui_->HuData, key, ComboBox1->currentText(), ComboBox4->currentText(), [this] {
            Ad1->clearNormalCells();
            Edit6->clear();
            Edit7->clear();
            MakeAd1();
        }))
        ToForm();
}

void TfNewHuruiwakesiken::NewClick()
{
    if (!mayReplaceEntries())
        return;
    // FormClear puts the default standard into ComboBox5, and the record takes it from there.
    // MakeAd1 must come after both, as it lays the grid out by the name in the record.
    hurui_->DBClear();
    FormClear();
    hurui_->HuData.RKikaku = ComboBox5->currentText();
    MakeAd1();
    markEntriesSaved();
}

void TfNewHuruiwakesiken::OpenClick()
{
    OpenStoredTest(
        this, 60, [this](QTreeWidget &list) { hurui_->MakeList(list); },
        [this](const QTreeWidgetItem &item) {
            // The columns used are 0 for the code, 2 for the sample, 3 for the print name, 4 for
            // the day and 5 for the number. This differs from the list in Button7Click, so the
            // indexes cannot be shared.
            TlHuruiData &d = hurui_->HuData;
            d.CODE = item.text(0);
            d.Koujimei = hurui_->GetKoujiToCode(d.CODE);
            d.fZairyoName = item.text(2);
            d.PrintName = item.text(3);
            d.fShikenbi = std::trunc(StrToDateTimeOrZero(item.text(4)));
            d.DNo = integerOf(item.text(5), 1);
            // The chosen key goes into the window first and is read back by ToDB; GetData then
            // loads the test for it. The second ToForm shows the loaded values, after MakeAd1 has
            // built the rows they need.
            ToForm();
            ToDB();
            hurui_->GetData();
            Ad1->clearNormalCells();
            MakeAd1();
            ToForm();
            markEntriesSaved();
        });
}

void TfNewHuruiwakesiken::DeleteClick()
{
    // The key in the window decides which test is deleted, so a number or day changed in the boxes
    // counts even if that test was not loaded.
    ToDB();
    if (!ConfirmDeleteShownTest(hurui_->HuData.Koujimei.str()))
        return;
    if (!hurui_->DeleteData()) {
        SayNoTestDeleted(TestKeyOf(hurui_->HuData));
        return;
    }
    // Go by the comparison here: the window is emptied when the setting reads "False". With any
    // other text, an empty one included, the values of the deleted test stay on the screen.
    const bool clear = ReadSettingString("DataDeleteFormClear") == QStringLiteral("False");
    if (clear)
        FormClear();
    // Runs in both cases, so the record is empty even when the window still shows the test. After
    // FormClear the standard is set again for MakeAd1.
    hurui_->DBClear();
    if (clear) {
        hurui_->HuData.RKikaku = ComboBox5->currentText();
        MakeAd1();
    }
    // Values left on the screen after a deletion count as saved, so closing the window does not
    // offer to store the deleted test again.
    markEntriesSaved();
}

void TfNewHuruiwakesiken::E2Click()
{
    // Empties the record but not the boxes or the grid; the next ToDB fills the record from the
    // window again.
    if (DeleteChosenTestsOf(*hurui_, hurui_->HuData, &THurui::DBClear))
        hurui_->DBClear();
}

void TfNewHuruiwakesiken::HaigoSaveClick()
{
    ToDB();
    if (!checkNames())
        return;
    const TlHuruiData &d = hurui_->HuData;
    // The register's own routine decides when DataHenkan runs, so the record must already hold the
    // window's values, which the ToDB above ensures.
    SaveToNewAggregateRegister(d.fZairyoName, d.fShikenbi, [this] { DataHenkan(); });
}

void TfNewHuruiwakesiken::ConvertClick()
{
    if (Edit2->text().isEmpty()) {
        platform::Dialogs::information(QStringLiteral("工事名を選択してください。"));
        return;
    }
    TfHotbinKoujiNameIkatsuHenkou dialog(this);
    dialog.Edit1->setText(Edit2->text());
    dialog.Edit3->setText(ComboBox1->currentText());
    platform::Grid *grid = dialog.Ad1;
    hurui_->MakeListConvert(*grid, Edit2->text(), ComboBox2->currentText());
    grid->setColCount(3);
    grid->setCells(1, 0, QStringLiteral("試験日"));
    grid->setCells(2, 0, QStringLiteral("No"));
    int filled = 0;
    // Counts the rows filled without a gap below the title row and cuts the rest off: with three
    // tests listed, filled is 3 and the grid keeps 4 rows.
    for (int r = 1; r < grid->rowCount() && !grid->cells(1, r).isEmpty(); ++r)
        ++filled;
    grid->setRowCount(1 + filled);
    if (dialog.showModal() != platform::mrOk)
        return;
    if (dialog.Edit2->text().isEmpty()) {
        platform::Dialogs::information(QStringLiteral("変更後の工事名を選択してください。"));
        return;
    }
    // The sample is the same for the whole run; it is read once because the record is cleared for
    // each row.
    const QString sample = ComboBox2->currentText();
    TlHuruiData &d = hurui_->HuData;
    for (int r = 1; r < grid->rowCount(); ++r) {
        if (!grid->checkBoxState(0, r) || grid->cells(1, r).isEmpty())
            continue;
        const int number = StrToIntOrZero(grid->cells(2, r));
        // Starts each test from an empty record, so no value of the previous row can be carried
        // into the next one.
        hurui_->DBClear();
        // Two keys are used in turn: the old project's code to read the test, then the new
        // project's code and name to store it. The sample and number are set again after GetData;
        // the day is the one in the record after that read.
        d.CODE = dialog.Edit1->text();
        d.fZairyoName = sample;
        d.fShikenbi = std::trunc(StrToDateTimeOrZero(grid->cells(1, r)));
        d.DNo = number;
        hurui_->GetData();
        d.CODE = dialog.Edit2->text();
        d.Koujimei = hurui_->GetKoujiToCode(dialog.Edit2->text());
        d.fZairyoName = sample;
        d.DNo = number;
        hurui_->PutData();
    }
    // The record last held a converted test, not the one shown. It is emptied here and filled from
    // the window by the next ToDB.
    hurui_->DBClear();
}

void TfNewHuruiwakesiken::KankyouClick() { EditTestDataFolders(this); }

// --- printing -------------------------------------------------------------------------------------------------------

print::Tfprinterset &TfNewHuruiwakesiken::PrinterSet()
{
    // The report and the list: the document runs shift them by the portrait boxes, the twin runs place them by
    // TestSheetOrigin.
    return KeptPrinterSet(printerSet_, {{kHuruiReportExtent, TestSheetPlacement::Shifted},
                                        {kHuruiReportExtent, TestSheetPlacement::TestSheet},
                                        {kHuruiListExtent, TestSheetPlacement::Shifted},
                                        {kHuruiListExtent, TestSheetPlacement::TestSheet}});
}

void TfNewHuruiwakesiken::BitBtn4Click()
{
    const int N = ChooseTestSheetRecords(this);
    // A negative value means that no choice was made, and nothing is printed.
    if (N < 0)
        return;
    hurui_->HuData.Koujimei = ComboBox1->currentText();
    const QString koujimei = ComboBox1->currentText();
    // The settings step supplies the mode, and MakePrevPL runs when it calls back; N and the
    // project name were fixed before that.
    RunTestSheetPrintSettings(PrinterSet(), [&](int mode) { MakePrevPL(mode, N, koujimei); });
}

void TfNewHuruiwakesiken::BitBtn5Click()
{
    if (platform::Dialogs::question(QStringLiteral("現在のデータを保存してよろしいですか？")) != platform::mrYes)
        return;
    // The list prints the stored tests: a test not stored (its names missing, replacing it declined) is not
    // printed as if it were.
    if (!store(QStringLiteral("登録と印刷"))) {
        platform::Dialogs::information(QStringLiteral("データを保存していないため、一覧表の印刷を中止しました。"));
        return;
    }
    // store has just run ToDB, so the days are listed for the test in the window.
    QStringList days;
    hurui_->MakeDayList(days);
    // selectData_ lives as long as this window, so the days of an earlier print run must be
    // removed first.
    selectData_->CheckListBox1->clear();
    selectData_->CheckListBox1->addItems(days);
    hurui_->HuData.fZairyoName = ComboBox2->currentText();
    if (selectData_->showModal() != platform::mrOk)
        return;
    hurui_->HuData.CODE = Edit2->text();
    const QString koujimei = ComboBox1->currentText();
    RunTestSheetPrintSettings(PrinterSet(), [&](int mode) { MakePrev2PL(mode, koujimei); });
}

void TfNewHuruiwakesiken::MakePrevPL(int mode, int N, const QString &)
{
    const QString font = HuruiSheetFontName();
    RunTestSheetDocument(mode, platform::poPortrait, QStringLiteral("フルイ分け試験"), font, [&](platform::TplPrev &PL) {
        ToDB();
        // The drawing reads the records from this query as it goes, so the connection stays open
        // until ToPrevGamenPL has returned.
        auto db = CreateDBConnection(GetFileDBName());
        hurui_->SetReportQuery(db->Query, N);
        const TItiranShift shift = ItiranShiftOf(PrinterSet());
        hurui_->ToPrevGamenPL(db->Query, PL, font, shift.mx, shift.my);
        FreeDBConnection(db);
    });
}

void TfNewHuruiwakesiken::MakePrev2PL(int mode, const QString &)
{
    const QString font = HuruiSheetFontName();
    RunTestSheetDocument(mode, platform::poLandscape, QStringLiteral("材料のフルイ分け試験一覧表"), font,
                         [&](platform::TplPrev &PL) {
                             ToDB();
                             const TItiranShift shift = ItiranShiftOf(PrinterSet());
                             // The list is drawn for the days ticked in selectData_. The lambda
                             // lets the list run refill the record from the window when it calls
                             // back.
                             hurui_->ToPrevGamen2PL(PL, font, shift.mx, shift.my, selectData_->CheckedLines(),
                                                    [this] { ToDB(); });
                         });
}

void TfNewHuruiwakesiken::MakePrev(int mode, int N, const QString &)
{
    // The counterpart of MakePrevPL for TPrevX. ToDB runs before the run starts instead of inside
    // the callback, and no shift is passed to the drawing.
    ToDB();
    RunTestSheetTwin(this, PrinterSet(), platform::poPortrait, QStringLiteral("フルイ分け試験"), mode,
                     [&](print::TPrevX &PrevX, const QString &font) {
                         auto db = CreateDBConnection(GetFileDBName());
                         hurui_->SetReportQuery(db->Query, N);
                         hurui_->ToPrevGamen(db->Query, PrevX, font);
                         FreeDBConnection(db);
                     });
}

void TfNewHuruiwakesiken::MakePrev2(int mode, const QString &)
{
    ToDB();
    RunTestSheetTwin(this, PrinterSet(), platform::poLandscape, QStringLiteral("材料のフルイ分け試験一覧表"), mode,
                     [&](print::TPrevX &PrevX, const QString &font) {
                         // Same days and same refill lambda as in MakePrev2PL, without the font
                         // and shift arguments worked out there: the font comes from the run
                         // itself.
                         hurui_->ToPrevGamen2(PrevX, font, selectData_->CheckedLines(), [this] { ToDB(); });
                     });
}

void TfNewHuruiwakesiken::MakePrevFormPL(platform::TplPrev &_PL, const QString &FontName)
{
    const TItiranShift shift = ItiranShiftOf(PrinterSet());
    // The origin is set before the form is drawn. MakePrevDataPL sets none of its own, so the form
    // has to be drawn first for the figures to follow the same shift.
    SetShiftedSheetOrigin(shift.mx, shift.my);
    print::DocumentSurface target(_PL);
    HuruiReportForm(target, FontName, hurui_->FKikaku, hurui_->HuData.RyudoHeikinti.str());
}

void TfNewHuruiwakesiken::MakePrevDataPL(platform::TplPrev &_PL, const QString &FontName, const TlHuruiData &HuData)
{
    // The figures come from the record passed in, but the limits come from hurui_->FKikaku. A
    // caller printing another record must have looked up that record's standard first.
    print::DocumentSurface target(_PL);
    HuruiReportData(target, FontName, hurui_->FKikaku, HuData);
}

void TfNewHuruiwakesiken::MakePrevForm(print::TPrevX &_PrevX, const QString &FontName)
{
    // Draws the same form as MakePrevFormPL through the same HuruiReportForm; only the surface
    // differs, so a change to the form's layout reaches both outputs.
    print::PrevXSurface target = TestSheetControlSurface(_PrevX);
    HuruiReportForm(target, FontName, hurui_->FKikaku, hurui_->HuData.RyudoHeikinti.str());
}

void TfNewHuruiwakesiken::MakePrevData(print::TPrevX &_PrevX, const QString &FontName, const TlHuruiData &HuData)
{
    print::PrevXSurface target = TestSheetControlSurface(_PrevX);
    HuruiReportData(target, FontName, hurui_->FKikaku, HuData);
}
