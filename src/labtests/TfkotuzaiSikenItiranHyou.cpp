/*
 * The window of the aggregate test sheet, which keeps its data twice: in the controls and in the
 * record itiran_->ItiData. ToDB() gathers the controls into the record and ToForm() writes the
 * record back, while CopyRyudoToForm() rebuilds the sieve rows and the chart from the record
 * alone. Loading a day and storing therefore start with ToDB(), because TKotuzaiItiran works on
 * the record. Results of the sieve and density tests pass through the record into the two grids.
 * Every load, new sheet or successful store ends with markEntriesSaved(), on which the question
 * about unsaved entries depends.
 */
#include "labtests/TfkotuzaiSikenItiranHyou.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/EntryFields.h"
#include "core/windows/RadioGroup.h"
#include "core/windows/TfCalender.h"
#include "labtests/ItiranTakeOver.h"
#include "labtests/THurui.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "labtests/TfMitudokyusuiKankyouSet.h"
#include "labtests/TestLookups.h"
#include "labtests/TestWindowCommands.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/ScrollPage.h"
#include "platform/GridClipboardMenu.h"
#include "platform/NumberField.h"
#include "registers/windows/WindowSupport.h"
#include "print/draw/RyudoCurve.h"
#include "print/preview/Tfprinterset.h"
#include "registers/windows/Tfsimei.h"

namespace {

// The position in this list is the sieve's number, 0 to 17, for FuruimeS(), FuruimeStrToInt() and
// the SKikaku array of the record, so the order must not change. The pan is not in it and has the
// number 18.
const QStringList kItiranHyouSieves = {"106.0", "75.0", "63.0", "53.0", "37.5", "31.5", "26.5", "19.0", "13.2",
                             "9.5",   "4.75", "2.36", "1.18", "600μ", "425μ", "300μ", "150μ", "75μ"};
// Row titles of an uncut gradation grid: 18 sieves and the pan fill rows 1 to 19. They are display
// texts, spelled partly otherwise than the names above ("106" here, "106.0" there).
const QStringList kFreshLabels = {"106", "75",  "63",  "53",  "37.5", "31.5", "26.5", "19",   "13.2", "9.5",
                                  "4.75", "2.36", "1.18", "600μ", "425μ", "300μ", "150μ", "75μ", "受皿"};
// Grid row r shows entry r - 1, which is also the index into Seijo and SeijoKikaku. The number
// rules of Ad1 count on the three densities coming first, and ToMitudoDataForm() on the first four
// being the results of the density test.
const QStringList kProperties = {"表乾密度", "見掛密度", "絶乾密度", "吸水率", "安定性損失量", "ロス減量"};

using itiran::DayOf;
using itiran::DayText;

// The alignment belongs to the single cell item and cells without an item are skipped, so this has
// to run again after code has written new cells.
void centreAll(platform::Grid *g)
{
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->colCount(); ++c)
            if (auto *item = g->item(r, c))
                item->setTextAlignment(Qt::AlignCenter);
}

} // namespace

TfkotuzaiSikenItiranHyou::TfkotuzaiSikenItiranHyou(QWidget *parent)
    : platform::Form(parent), itiran_(new TKotuzaiItiran(this))
{
    using platform::NewControl;
    setObjectName(QStringLiteral("fkotuzaiSikenItiranHyou"));
    setWindowTitle(QStringLiteral("アスファルト混合物の骨材試験一覧表"));

    Edit8 = NewControl<QLineEdit>(this, QStringLiteral("Edit8"));
    Edit9 = NewControl<QLineEdit>(this, QStringLiteral("Edit9"));
    // Both boxes only display; the text of Edit8 also limits the material names offered by
    // ComboBox1.
    Edit8->setEnabled(false);
    Edit9->setEnabled(false);
    ComboBox1 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox2 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox2"));
    ComboBox5 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox5"));
    ComboBox1->setEditable(true);
    ComboBox1->lineEdit()->setReadOnly(true); // the material is picked from the list, never typed
    ComboBox2->setEditable(true);
    ComboBox5->setEditable(true);
    const QString keyColour = QStringLiteral("background-color: #C0DCC0;"); // money green
    ComboBox1->setStyleSheet(keyColour);
    ComboBox2->setStyleSheet(keyColour);
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    Edit2 = NewControl<QLineEdit>(this, QStringLiteral("Edit2"));
    Edit3 = NewControl<QLineEdit>(this, QStringLiteral("Edit3"));
    Edit4 = NewControl<QLineEdit>(this, QStringLiteral("Edit4"));
    Edit5 = NewControl<QLineEdit>(this, QStringLiteral("Edit5"));
    Edit6 = NewControl<QLineEdit>(this, QStringLiteral("Edit6"));
    Edit7 = NewControl<QLineEdit>(this, QStringLiteral("Edit7"));
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("種類"),
                                  {QStringLiteral("粗骨材"), QStringLiteral("細骨材")}, 2, this);
    CheckBox1 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"), QStringLiteral("規格"));
    CheckBox2 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox2"), QStringLiteral("粒度規格印刷"));
    CheckBox3 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox3"), QStringLiteral("工事名を印刷する"));
    CheckBox4 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox4"), QStringLiteral("作成日、年月日で印刷する"));
    CheckBox5 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox5"),
                                      QStringLiteral("印刷時フルイ文字サイズを小さくする"));
    CheckBox6 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox6"), QStringLiteral("G"));
    // The user cannot tick this box; code sets it from the record's GousekCheck, and ToDB() writes
    // its state back there.
    CheckBox6->setEnabled(false);
    Memo1 = NewControl<QPlainTextEdit>(this, QStringLiteral("Memo1"));
    Ad1 = NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad2 = NewControl<platform::Grid>(this, QStringLiteral("Ad2"));
    // One title row and the six properties; the 20 rows of Ad2 are one title row, 18 sieves and
    // the pan.
    Ad1->setRowCount(7);
    Ad1->setColCount(3);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad2->setColCount(3);
    Ad2->setRowCount(20);
    Ad2->setFixedRows(1);
    Ad2->setFixedCols(1);
    // Values are pasted into the property grid; the gradation grid also takes typing, and an edit there rebuilds
    // its rows and the chart.
    Ad2->setEditing(true);
    Ad1->setShowAllCells(true);
    Ad2->setShowAllCells(true);
    // The properties and the passings are numbers, their specifications ranges ('2.45_', '95-100' kept as
    // "95_100"); the two percentages of the shape and clay-lump tests are numbers. No value of the list is less
    // than zero, and the three densities (the first rows of the properties) are more.
    UseValueCells(Ad1, [](int col, int) { return col == 1; }, [](int col, int) { return col == 2; }, {},
                  [](int, int row) { 
                      return row <= 3 ? KindRule(EntryKind::Decimal, platform::kPositive)
                               : KindRule(EntryKind::Decimal, platform::kNonNegative);
                  });
    UseValueCells(Ad2, [](int col, int) { return col == 1; }, [](int col, int) { return col == 2; }, {},
                  KindRule(EntryKind::Decimal, platform::kNonNegative));
    platform::SetNumberField(Edit4, QStringLiteral("骨材の形状試験"), KindRule(EntryKind::Decimal, platform::kNonNegative));
    platform::SetNumberField(Edit5, QStringLiteral("粘土塊量試験"), KindRule(EntryKind::Decimal, platform::kNonNegative));
    // The texts of the sheet are stored in the fields of its record, each as long as its field: never cut.
    SetEntryField(Edit1, EntryKind::PrintName, QStringLiteral("材料名(印刷名)"), platform::TextBytes<decltype(TItiranData::PrintName)>);
    SetEntryField(Edit2, EntryKind::FreeText, QStringLiteral("産地"), platform::TextBytes<decltype(TItiranData::Sanchi)>);
    SetEntryField(Edit3, EntryKind::FreeText, QStringLiteral("納入会社"), platform::TextBytes<decltype(TItiranData::NouNyu)>);
    SetEntryField(ComboBox5->lineEdit(), EntryKind::FreeText, QStringLiteral("試験者"),
                  platform::TextBytes<decltype(TItiranData::Sikensya)>);
    Image1 = NewControl<QLabel>(this, QStringLiteral("Image1"));
    // The chart is painted into a picture of just this size, so resizing the window needs no new
    // drawing.
    Image1->setFixedSize(391, 345);
    BitBtn1 = NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("閉じる"));
    BitBtn2 = NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("登録"));
    BitBtn3 = NewControl<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("印刷"));
    BitBtn4 = NewControl<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("配合設計の骨材データを作成"));
    BitBtn5 = NewControl<QPushButton>(this, QStringLiteral("BitBtn5"), QStringLiteral("まとめて印刷"));
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("フルイ分け試験"));
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("密度吸水試験"));
    Button3 = NewControl<QPushButton>(this, QStringLiteral("Button3"), QStringLiteral("作成日"));
    Button4 = NewControl<QPushButton>(this, QStringLiteral("Button4"), QStringLiteral("材料名(データ名)"));
    Button5 = NewControl<QPushButton>(this, QStringLiteral("Button5"), QStringLiteral("選択"));
    Button7 = NewControl<QPushButton>(this, QStringLiteral("Button7"), QStringLiteral("工事名"));
    Button6 = NewControl<QPushButton>(this, QStringLiteral("Button6"), QStringLiteral("合成データ選択(密度吸水)"));
    // The day and the two percentages are typed in plain characters, so the input method is kept
    // out of these fields.
    for (QWidget *w : {static_cast<QWidget *>(ComboBox2), static_cast<QWidget *>(Edit4),
                       static_cast<QWidget *>(Edit5)})
        w->setAttribute(Qt::WA_InputMethodEnabled, false);

    auto *bar = new QMenuBar(this);
    auto action = [](QMenu *menu, const char *name, const QString &caption) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    QMenu *file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    N1 = action(file, "N1", QStringLiteral("新規作成(&N)"));
    O1 = action(file, "O1", QStringLiteral("開く(&O)"));
    S1 = action(file, "S1", QStringLiteral("保存(&S)"));
    file->addSeparator();
    E1 = action(file, "E1", QStringLiteral("選択削除(&E)"));
    D1 = action(file, "D1", QStringLiteral("表示データ削除(&D)"));
    file->addSeparator();
    P1 = action(file, "P1", QStringLiteral("印刷(&P)"));
    file->addSeparator();
    C1 = action(file, "C1", QStringLiteral("閉じる(&C)"));
    QMenu *data = bar->addMenu(QStringLiteral("データ(&D)"));
    N2 = action(data, "N2", QStringLiteral("氏名登録(&N)"));
    data->addSeparator();
    F2 = action(data, "F2", QStringLiteral("フルイ分け試験(&F)"));
    M1 = action(data, "M1", QStringLiteral("密度吸水試験(&M)"));
    QMenu *options = bar->addMenu(QStringLiteral("オプション(&O)"));
    P2 = action(options, "P2", QStringLiteral("印刷フォーム確認"));

    for (platform::Grid *g : {Ad1, Ad2}) {
        const QString n = g->objectName();
        QMenu *menu = platform::AddGridClipboardMenu(
            g, {n + QStringLiteral("Menu"), n + QStringLiteral("Copy"), n + QStringLiteral("Cut"),
                n + QStringLiteral("Paste"), n + QStringLiteral("Delete")});
        // A clipboard command also runs the centring, since a paste can fill cells that had no
        // item and so no alignment.
        for (QAction *a : menu->actions())
            platform::OnCommand(a, &QAction::triggered, this, [this] { CellColor(); });
    }

    auto *grid = new QGridLayout;
    int row = 0;
    auto add = [&](QWidget *label, QWidget *w) {
        grid->addWidget(label, row, 0);
        grid->addWidget(w, row++, 1);
    };
    auto text = [this](const QString &t) { return new QLabel(t, this); };
    add(Button7, Edit8);
    // Not done with add(): the box and its button share a row, and only the second call moves the
    // row counter on.
    grid->addWidget(Edit9, row, 1);
    grid->addWidget(Button5, row++, 0);
    add(Button4, ComboBox1);
    add(Button3, ComboBox2);
    add(text(QStringLiteral("材料名(印刷名)")), Edit1);
    add(text(QStringLiteral("産地")), Edit2);
    add(text(QStringLiteral("納入会社")), Edit3);
    add(text(QStringLiteral("試験者")), ComboBox5);
    grid->addWidget(RadioGroup1, row++, 1);
    add(Button1, Edit6);
    add(Button2, Edit7);
    add(CheckBox6, Button6);
    add(text(QStringLiteral("骨材の形状試験 %")), Edit4);
    add(text(QStringLiteral("粘土塊量試験 %")), Edit5);
    add(text(QStringLiteral("【記　事】")), Memo1);
    auto *right = new QGridLayout;
    right->addWidget(CheckBox1, 0, 0);
    right->addWidget(CheckBox2, 0, 1);
    right->addWidget(Ad1, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    // Ad2 spans rows 1 to 5, beside Ad1, the chart and the three print options stacked at its
    // left.
    right->addWidget(Ad2, 1, 1, 5, 1, Qt::AlignTop);
    right->addWidget(Image1, 2, 0);
    right->addWidget(CheckBox3, 3, 0);
    right->addWidget(CheckBox4, 4, 0);
    right->addWidget(CheckBox5, 5, 0);
    // The counter now stands at 15, the number of rows on the left, so the right-hand block runs
    // along the whole height.
    grid->addLayout(right, 0, 2, row, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {BitBtn4, BitBtn5, BitBtn3, BitBtn2, BitBtn1})
        buttons->addWidget(b);
    auto *outer = new QVBoxLayout(this);
    outer->setMenuBar(bar);
    // The sheet lies on a page that scrolls on a screen lower than the window (a laptop at 150 %); the buttons
    // stay along the foot.
    auto *page = new QWidget;
    page->setLayout(grid);
    grid->setContentsMargins(0, 0, 0, 0);
    QScrollArea *scroll = platform::NewScrollPage(this, page, QStringLiteral("ScrollBox1"));
    outer->addWidget(scroll, 1);
    outer->addLayout(buttons);
    platform::ResizeToShowPage(this, scroll, QSize());

    using platform::OnCommand;
    // The drawing and print options are stored the moment they are ticked: closing drops nothing of them.
    for (QCheckBox *option : {CheckBox1, CheckBox3, CheckBox4, CheckBox5})
        platform::UnsavedEntries::NotAnEntry(option);
    OnCommand(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    // The setting names must stay the same as those read in showEvent(). CheckBox1 is wired
    // separately because its toggle also changes the columns of Ad1.
    const struct {
        QCheckBox *box;
        const char *setting;
    } printOptions[] = {{CheckBox3, "hinkan_printkoujimei"}, {CheckBox4, "ItiranHyouNengapi"},
                        {CheckBox5, "ITIRANMOJISIZE"}};
    for (const auto &o : printOptions) {
        // Box and setting name are captured by value: the table they come from is gone when the
        // constructor returns, while the handler lives on.
        QCheckBox *box = o.box;
        const QString setting = QLatin1String(o.setting);
        OnCommand(box, &QCheckBox::toggled, this, [box, setting] {
            WriteSettingString(setting, box->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
        });
    }
    // The names are fetched anew at each opening, so the list follows the project shown in Edit8
    // at that moment.
    OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] {
        QStringList names;
        itiran_->GetSiryouMei(names, Edit8->text());
        ComboBox1->setItemsKeepingText(names);
    });
    OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this] {
        // The box already holds the new text here, so the text from before the choice is handed
        // over along with it.
        if (mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            ComboBox1Click();
    });
    OnCommand(ComboBox2, &TDropDownComboBox::dropDown, this, [this] {
        const QString kept = ComboBox2->currentText();
        // GetSakuseibi() is given nothing but the list to fill, so the material on the screen can
        // reach it only through the record.
        ToDB();
        QStringList days;
        itiran_->GetSakuseibi(days);
        ComboBox2->setItemsKeepingText(days);
        // If filling the list left the box blank, the day that stood there before is put back, so
        // merely opening the list does not lose it.
        if (ComboBox2->currentText().isEmpty())
            ComboBox2->setEditText(kept);
    });
    OnCommand(ComboBox2, &TDropDownComboBox::chosen, this, [this] {
        if (!mayReplaceEntries(ComboBox2, ComboBox2->textBeforeChoice()))
            return;
        // The chosen material and day must be in the record before GetData() runs, since that call
        // takes no arguments.
        ToDB();
        itiran_->GetData();
        // The grid may still be cut to the sieves of the sheet shown before, and ToForm() writes
        // only rows that exist. So it is first set back to 20 rows, then filled, and then cut by
        // CopyRyudoToForm() to the sieves of the loaded sheet.
        MakeAd2();
        ToForm();
        CopyRyudoToForm();
        markEntriesSaved();
    });
    OnCommand(ComboBox5, &TDropDownComboBox::dropDown, this, [this] {
        QStringList names;
        itiran_->GetSimei(names);
        ComboBox5->setItemsKeepingText(names);
    });
    OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { SaveSheet(); });
    OnCommand(S1, &QAction::triggered, this, [this] { SaveSheet(); });
    OnCommand(N1, &QAction::triggered, this, [this] {
        if (mayReplaceEntries())
            NewSheet();
    });
    OnCommand(O1, &QAction::triggered, this, [this] { OpenClick(); });
    OnCommand(E1, &QAction::triggered, this, [this] { SelectDeleteClick(); });
    OnCommand(D1, &QAction::triggered, this, [this] { DeleteShownClick(); });
    OnCommand(BitBtn3, &QPushButton::clicked, this, [this] { PrintClick(false); });
    OnCommand(P1, &QAction::triggered, this, [this] { PrintClick(false); });
    OnCommand(P2, &QAction::triggered, this, [this] { PrintClick(false); });
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { PrintClick(true); });
    OnCommand(N2, &QAction::triggered, this, [this] {
        Tfsimei window(this);
        window.showModal();
    });
    OnCommand(F2, &QAction::triggered, this, [this] { F2Click(); });
    OnCommand(M1, &QAction::triggered, this, [this] { M1Click(); });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    OnCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    OnCommand(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    OnCommand(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    OnCommand(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    OnCommand(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // Ctrl-clicks on Ad1: the modifiers of the click are caught on their way to the grid.
    Ad1->viewport()->installEventFilter(this);
    OnCommand(Ad1, &platform::Grid::clickCell, this, [this](int col, int row) { Ad1Click(col, row, ad1Modifiers_); });
    OnCommand(Ad2, &platform::Grid::editingDone, this, [this] { Ad2EditingDone(); });
    OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    OnCommand(C1, &QAction::triggered, this, [this] { close(); });
    // Leaving with unsaved entries offers the store of "登録".
    setSaveOnClosing([this] { SaveSheet(); });
    // The material and the day pick the sheet shown.
    setRecordKeys({ComboBox1, ComboBox2});

    FormClear();
    MakeAd1();
    MakeAd2();
}

TfkotuzaiSikenItiranHyou::~TfkotuzaiSikenItiranHyou() = default;

// The grid's click signal carries only column and row, so the keys held are noted here. They are
// taken at press and at release, so the latest mouse event before the signal decides. The base
// class answers for the event, which thus still reaches the grid.
bool TfkotuzaiSikenItiranHyou::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ad1->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        ad1Modifiers_ = static_cast<QMouseEvent *>(event)->modifiers();
    return platform::Form::eventFilter(watched, event);
}

void TfkotuzaiSikenItiranHyou::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // A restore by the window system must not go on: the calls below empty both grids and would
    // wipe the sheet being edited. For the same reason a sheet has to be loaded after the window
    // is shown, not before.
    if (event->spontaneous())
        return;
    platform::RunCommand([this] {
        // Only the stored text "True" ticks these three boxes, so a missing setting means off. The
        // specification column in MakeAd1() works the other way round: it is on unless "False" is
        // stored.
        CheckBox3->setChecked(ReadSettingString(QStringLiteral("hinkan_printkoujimei")) == QStringLiteral("True"));
        CheckBox4->setChecked(ReadSettingString(QStringLiteral("ItiranHyouNengapi")) == QStringLiteral("True"));
        CheckBox5->setChecked(ReadSettingString(QStringLiteral("ITIRANMOJISIZE")) == QStringLiteral("True"));
        MakeAd1();
        MakeAd2();
        CheckBox6->setChecked(false);
    });
}

void TfkotuzaiSikenItiranHyou::closeEvent(QCloseEvent *event)
{
    // The base class comes first because it may ask about unsaved entries and store them through
    // SaveSheet(), which reads the controls emptied below.
    platform::Form::closeEvent(event);
    // A closing the user called off (unsaved entries kept) leaves the window as it is.
    if (!event->isAccepted())
        return;
    platform::RunCommand([this] {
        FormClear();
        MakeAd1();
        MakeAd2();
        // The record is cleared before CopyRyudoToForm(), which reads it; the other way round, the
        // chart and sieve rows of the closed sheet would be there at the next opening.
        itiran_->DBClear();
        CopyRyudoToForm();
    });
}

// Number to name: 10 gives "4.75". Anything outside 0 to 17, the pan's 18 included, gives Default.
QString TfkotuzaiSikenItiranHyou::FuruimeS(int N, const QString &Default)
{
    return N >= 0 && N < kItiranHyouSieves.size() ? kItiranHyouSieves[N] : Default;
}

int TfkotuzaiSikenItiranHyou::FuruimeStrToInt(const QString &S)
{
    if (S == QStringLiteral("受皿"))
        return 18;
    // The way back from name to number: "2.36" gives 11. A name not in the list makes indexOf()
    // answer -1, which is raised to 0, the number of "106.0".
    return std::max<int>(0, kItiranHyouSieves.indexOf(S));
}

// Resets the typed fields only: the day becomes today and the tester the stored default. The
// project boxes, the kind, both grids and the record stay as they are, so callers go on with
// MakeAd1(), MakeAd2() and, where the record must go too, DBClear().
void TfkotuzaiSikenItiranHyou::FormClear()
{
    ComboBox1->setEditText(QString());
    ComboBox2->setEditText(TestDayText(platform::today()));
    Edit6->clear();
    Edit7->clear();
    ComboBox5->setEditText(ReadSettingString(QStringLiteral("HinkanDefSikensya")));
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    Memo1->clear();
    CheckBox6->setChecked(false);
}

void TfkotuzaiSikenItiranHyou::MakeAd1()
{
    Ad1->clearNormalCells();
    const bool specs = ReadSettingString(QStringLiteral("KotuzaiSikenItiran_KikakuDraw")) != QStringLiteral("False");
    Ad1->setColCount(specs ? 3 : 2);
    // When this changes the box, its toggled signal runs CheckBox1Click(), which sets the same
    // columns and stores the value just read. A missing setting can be written as "True" in this
    // way.
    CheckBox1->setChecked(specs);
    Ad1->setCells(1, 0, QStringLiteral("性状"));
    Ad1->setCells(2, 0, QStringLiteral("規格値"));
    // Six properties in rows 1 to 6: row 4 takes entry 3, "吸水率".
    for (int r = 1; r <= 6; ++r)
        Ad1->setCells(0, r, kProperties[r - 1]);
    Ad1->setColWidths(0, 70);
    Ad1->setColWidths(1, 65);
    if (specs)
        Ad1->setColWidths(2, 65);
    Ad1->widenColsToTitles(); // the widths were chosen for other fonts
    centreAll(Ad1);
}

void TfkotuzaiSikenItiranHyou::CheckBox1Click()
{
    const bool on = CheckBox1->isChecked();
    // Only the specification column comes and goes; the property values in column 1 stay. While
    // the column is away, ToDB() stores all six property specifications as empty texts.
    Ad1->setColCount(on ? 3 : 2);
    Ad1->setColWidths(0, 60);
    Ad1->setColWidths(1, 70);
    if (on)
        Ad1->setColWidths(2, 70);
    Ad1->setCells(1, 0, QStringLiteral("性状"));
    // A column added again has lost its heading, so the title is written each time.
    if (on)
        Ad1->setCells(2, 0, QStringLiteral("規格値"));
    Ad1->widenColsToTitles(); // the widths were chosen for other fonts
    WriteSettingString(QStringLiteral("KotuzaiSikenItiran_KikakuDraw"), on ? QStringLiteral("True")
                                                                            : QStringLiteral("False"));
}

void TfkotuzaiSikenItiranHyou::MakeAd2()
{
    Ad2->clearNormalCells();
    // CopyRyudoToForm() may have cut the grid to fewer rows; all 20 are needed again before the 19
    // titles are written. The record is not touched.
    Ad2->setRowCount(20);
    Ad2->setCells(1, 0, QStringLiteral("百分率"));
    Ad2->setCells(2, 0, QStringLiteral("規格"));
    for (int r = 1; r <= kFreshLabels.size(); ++r)
        Ad2->setCells(0, r, kFreshLabels[r - 1]);
    Ad2->setColWidths(0, 40);
    Ad2->setColWidths(1, 65);
    Ad2->setColWidths(2, 65);
    Ad2->widenColsToTitles(); // the widths were chosen for other fonts
    centreAll(Ad2);
}

// Gives the grid one row for each sieve that has a specification in the record, then the pan, and
// redraws the chart. Only the titles in column 0 are written: values and specifications stay at
// their row number, so the caller has to see that they belong to the new titles.
void TfkotuzaiSikenItiranHyou::CopyRyudoToForm()
{
    const TItiranData &d = itiran_->ItiData;
    QStringList labels;
    // With specifications at numbers 8, 10 and 11 the labels are "13.2", "4.75" and "2.36". The
    // grid then gets 3 + 2 = 5 rows: the titles, three sieves and the pan in row 4.
    for (int p = 0; p < 18; ++p)
        if (!QString(d.SKikaku[p]).isEmpty())
            labels << FuruimeS(p);
    // Repainting is held back until titles and alignment are done, so the half-built grid is not
    // seen.
    Ad2->setUpdatesEnabled(false);
    Ad2->setRowCount(labels.size() + 2);
    for (int r = 1; r <= labels.size(); ++r)
        Ad2->setCells(0, r, labels[r - 1]);
    Ad2->setCells(0, labels.size() + 1, QStringLiteral("受皿"));
    Ad2->widenColsToTitles();
    centreAll(Ad2);
    Ad2->setUpdatesEnabled(true);
    QPixmap picture(Image1->size());
    picture.fill(Qt::white);
    {
        // The painter has its own block because it must be finished with the picture before the
        // label takes it.
        QPainter painter(&picture);
        DrawRyudoGraph(painter, picture.rect());
    }
    Image1->setPixmap(picture);
}

void TfkotuzaiSikenItiranHyou::DrawRyudoGraph(QPainter &Canvas, const QRect &Rect)
{
    // The line style is a global shared with the print drawing. It is set for each layer and put
    // back at the end, so that a later print does not inherit the style of the last layer.
    const uint8_t style0 = print::RyudoLineStyle;
    for (const itiran::ChartLayer &layer : itiran::ChartLayers(itiran_->ItiData)) {
        // The array starts zeroed and has a fixed size: a layer with fewer points leaves the rest
        // at zero, and points beyond its end are not drawn.
        print::FDArray data{};
        for (int i = 0; i < layer.Points.size() && i < int(data.size()); ++i)
            data[size_t(i)] = {layer.Points[i].Furui, layer.Points[i].Value};
        print::RyudoLineStyle = uint8_t(layer.LineStyle);
        // All layers go into the same rectangle in list order, later ones over earlier ones; the
        // argument 0 or 1 tells the drawing whether the layer is marked Fresh.
        print::PaintRyudoCurve(data, Canvas, Rect, layer.Fresh ? 0 : 1, layer.PenWidth);
    }
    print::RyudoLineStyle = style0;
}

// Sets the alignment of both grids; no colour is changed.
void TfkotuzaiSikenItiranHyou::CellColor()
{
    centreAll(Ad1);
    centreAll(Ad2);
}

// Gathers the whole screen into the record without checking anything. The record is overwritten
// even if the store is refused afterwards, so values put into it by other code must also be on the
// screen before this runs, or they are lost.
void TfkotuzaiSikenItiranHyou::ToDB()
{
    TItiranData &d = itiran_->ItiData;
    d.fZairyoName = ComboBox1->currentText();
    // A day of 0 is what SaveSheet() takes as no day chosen.
    d.fShikenbi = DayOf(ComboBox2->currentText());
    d.PrintName = Edit1->text();
    d.Sanchi = Edit2->text();
    d.NouNyu = Edit3->text();
    d.FHiduke = DayOf(Edit6->text());
    d.MHiduke = DayOf(Edit7->text());
    d.Sikensya = ComboBox5->currentText();
    // Stored as the position of the button: "0" is 粗骨材, "1" is 細骨材.
    d.Syurui = QString::number(RadioGroup1->itemIndex());
    d.KeijyouPer = Edit4->text();
    d.NendoPer = Edit5->text();
    // Two ticks in one number: 1 for the specification column plus 2 for printing the gradation
    // specification, so both ticked give "3". ToForm() takes it apart again.
    d.KikakuHyouji = QString::number((CheckBox1->isChecked() ? 1 : 0) + (CheckBox2->isChecked() ? 2 : 0));
    QString notes;
    // Each line of the notes ends in a tab and blank lines are dropped: the lines "A", "" and "B"
    // become "A", tab, "B", tab. ToForm() turns the tabs back into line breaks.
    for (const QString &line : Memo1->toPlainText().split(QLatin1Char('\n')))
        if (!line.isEmpty())
            notes += line + QLatin1Char('\t');
    d.bikou.setList(notes, QStringLiteral("記事"));
    for (int r = 1; r <= 6; ++r) {
        d.Seijo[r - 1] = Ad1->cells(1, r);
        d.SeijoKikaku[r - 1] = Ad1->colCount() > 2 ? Ad1->cells(2, r) : QString();
    }
    // The index follows the grid row, not the sieve number. All 19 places are written: a grid of 5
    // rows fills places 0 to 3 and empties 4 to 18, so nothing of a longer sheet remains in the
    // record.
    for (int r = 1; r <= 19; ++r) {
        d.Furui[r - 1] = r < Ad2->rowCount() ? Ad2->cells(1, r) : QString();
        d.Kikaku[r - 1] = r < Ad2->rowCount() ? Ad2->cells(2, r) : QString();
    }
    d.GousekCheck = CheckBox6->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
}

// Writes the record into the controls. Ad2 must already have enough rows, since values for missing
// rows are skipped, and the project boxes are not touched.
void TfkotuzaiSikenItiranHyou::ToForm()
{
    const TItiranData &d = itiran_->ItiData;
    ComboBox1->setEditText(d.fZairyoName);
    ComboBox2->setEditText(DayText(d.fShikenbi));
    Edit1->setText(d.PrintName);
    Edit2->setText(d.Sanchi);
    Edit3->setText(d.NouNyu);
    Edit6->setText(DayText(d.FHiduke));
    Edit7->setText(DayText(d.MHiduke));
    ComboBox5->setEditText(d.Sikensya);
    const QString code = d.KikakuHyouji;
    // The text "True" ticks only CheckBox2 and leaves CheckBox1 alone. A number from 0 to 3 then
    // sets both boxes: "2" unticks the column and ticks the printing.
    CheckBox2->setChecked(code == QStringLiteral("True"));
    bool number = false;
    const int n = code.toInt(&number);
    if (number && n >= 0 && n <= 3) {
        // A change here runs CheckBox1Click(), which adds or removes the third column of Ad1. It
        // therefore has to come before Ad1 is filled below, where the specifications are written
        // only if that column exists. The stored setting changes with it.
        CheckBox1->setChecked(n & 1);
        CheckBox2->setChecked(n & 2);
    }
    // Any other stored value leaves the kind as it was on the screen.
    if (QString(d.Syurui) == QStringLiteral("0"))
        RadioGroup1->setItemIndex(0);
    else if (QString(d.Syurui) == QStringLiteral("1"))
        RadioGroup1->setItemIndex(1);
    Edit4->setText(d.KeijyouPer);
    Edit5->setText(d.NendoPer);
    QStringList lines = QString(d.bikou).split(QLatin1Char('\t'));
    // The tab after the last note makes split() return one empty text more, which would show as an
    // empty line. A record without notes also ends up with no lines in this way.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    for (int r = 1; r <= 6; ++r) {
        Ad1->setCells(1, r, d.Seijo[r - 1]);
        if (Ad1->colCount() > 2)
            Ad1->setCells(2, r, d.SeijoKikaku[r - 1]);
    }
    for (int r = 1; r <= 19 && r < Ad2->rowCount(); ++r) {
        Ad2->setCells(1, r, d.Furui[r - 1]);
        Ad2->setCells(2, r, d.Kikaku[r - 1]);
    }
    CheckBox6->setChecked(QString(d.GousekCheck) == QStringLiteral("True"));
    // Writing the cells may have created new items, which are not centred yet.
    centreAll(Ad1);
    centreAll(Ad2);
}

// Does not ask about unsaved entries; the caller has to do that first. The project shown stays, so
// the new sheet belongs to the same one.
void TfkotuzaiSikenItiranHyou::NewSheet()
{
    FormClear();
    MakeAd1();
    MakeAd2();
    // Before the next call, which draws rows and chart from the record and would otherwise show
    // the previous sheet again.
    itiran_->DBClear();
    CopyRyudoToForm();
    markEntriesSaved();
}

void TfkotuzaiSikenItiranHyou::SaveSheet()
{
    // The number fields are checked while their texts are still only on the screen, so a refused
    // number does not get into the record.
    if (!platform::CheckNumberFields(this))
        return;
    ToDB();
    // The material and the day are the keys of the sheet, so nothing is stored without both. Each
    // early return leaves the entries marked as unsaved.
    if (QString(itiran_->ItiData.fZairyoName).isEmpty()) {
        platform::Dialogs::information(QStringLiteral("材料名を選択してください。"));
        return;
    }
    if (itiran_->ItiData.fShikenbi == 0) {
        platform::Dialogs::information(QStringLiteral("作成日を選択してください。"));
        return;
    }
    // If the store fails, the entries stay unsaved and the tester's name is not registered.
    if (itiran_->PutData()) {
        markEntriesSaved(); // stored, whatever becomes of the tester's name below
        AnyPutData();
    }
}

void TfkotuzaiSikenItiranHyou::AnyPutData() { RegisterTester(ComboBox5->currentText()); }

// Brings the result of the sieve test into Ad2. Values go by row position, so the grid should
// already have the sieve rows that belong to the record.
void TfkotuzaiSikenItiranHyou::ToHuruiDataForm()
{
    TItiranData &d = itiran_->ItiData;
    const QStringList bands = itiran::ToKikakuRows(d);
    // value() gives an empty text past the end of the list, so rows without a specification are
    // emptied rather than left with an old one.
    for (int r = 1; r < Ad2->rowCount(); ++r)
        Ad2->setCells(2, r, bands.value(r - 1));
    // The last argument is the number of rows under the title, the pan included: 19 for an uncut
    // grid of 20 rows.
    const QStringList shown = itiran::ToHuruiFurui(d, Hurui()->HuData.RyudoHeikinti.str(), Ad2->rowCount() - 1);
    // Entry i goes to row i + 1, below the title. Rows beyond the returned list keep the text they
    // had.
    for (int i = 0; i < shown.size(); ++i)
        Ad2->setCells(1, i + 1, shown[i]);
}

// Takes the result of the density test from the data shared through MitudoKyusuiShiken() into the
// record, and from there into Ad1.
void TfkotuzaiSikenItiranHyou::ToMitudoDataForm()
{
    TItiranData &d = itiran_->ItiData;
    itiran::ToMitudo(d, MitudoKyusuiShiken()->MKData);
    // Only the record gets this day. ToDB() reads MHiduke from Edit7, so that box must show the
    // day too before the next ToDB(), or the old text replaces it.
    d.MHiduke = MitudoKyusuiShiken()->MKData.fShikenbi;
    // Rows 1 to 4 are the three densities and the water absorption. Rows 5 and 6, the stability
    // loss and the abrasion loss, do not come from this test and keep what was entered.
    for (int r = 1; r <= 4; ++r) {
        Ad1->setCells(1, r, d.Seijo[r - 1].str());
        if (Ad1->colCount() > 2)
            Ad1->setCells(2, r, d.SeijoKikaku[r - 1].str());
    }
}
