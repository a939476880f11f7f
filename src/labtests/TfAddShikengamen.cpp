/*
 * Runs a window with three tabs, one per aggregate test: unit volume mass, abrasion and soundness.
 * The table tabs_ holds a row for each tab with its test object, its header controls and four
 * functions, so one set of header commands serves the three tests by index. Entries pass from the
 * controls to a test's record before a save, a deletion or a print, and back from the record after
 * a load. APIDX and AAPIDX keep the tab and the soundness sub-tab in front, and unsaved_ knows
 * which pages hold entries not yet stored. The controls must exist before tabs_ is filled, and
 * tabs_ must be filled before the commands are connected.
 */
#include "labtests/TfAddShikengamen.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QShowEvent>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/SystemInfo.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "core/windows/TabPages.h"
#include "core/windows/TfCalender.h"
#include "labtests/AddShikenKeisan.h"
#include "labtests/AddShikenPickLists.h"
#include "labtests/AddShikenSheets.h"
#include "labtests/TestWindowCommands.h"
#include "labtests/HuruiSheets.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TestSheetPage.h"
#include "labtests/TestSheetRun.h"
#include "labtests/TfTestPickLists.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "core/windows/EntryFields.h"
#include "platform/ScrollPage.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/preview/Tfprinterset.h"

namespace {

QString dayText(platform::TDateTime t) { return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), t); }

// The name a message gives a cell of the abrasion grid: the size group (retained and passing sieve) and the
// column's head, or the row's own label below the groups.
QString abrasionCellName(const platform::Grid &g, int col, int row)
{
    // Rows from 12 down have no sieve pair, so the row's label in column 0 is the whole name.
    if (row >= 12)
        return g.cells(0, row).simplified();
    // The grid has two fixed head rows: column 2 takes its head from the second one, the other
    // value column from the first.
    const QString head = (col == 2 ? g.cells(2, 1) : g.cells(3, 0)).simplified();
    // The three texts go in with one call, so a percent sign inside a cell's text is not taken for
    // a placeholder. With 10 and 5 in the first two columns the name begins "10～5mm".
    return QStringLiteral("%1～%2mm %3").arg(g.cells(0, row), g.cells(1, row), head);
}

// The name a message gives a cell of a soundness grid: the size group (passing and retained sieve) or the total,
// and the column's head (its line breaks only split the head to fit the cell).
QString soundnessCellName(const platform::Grid &g, int col, int row)
{
    // The last row is the total and has no sieve sizes to show. The other rows take theirs from
    // columns 1 and 2, as in "10/5mm".
    const QString group = row == g.rowCount() - 1 ? QStringLiteral("合計")
                                                  : QStringLiteral("%1/%2mm").arg(g.cells(1, row), g.cells(2, row));
    // The head is copied because remove changes the string in place. A carriage return is dropped
    // without a space, while a line feed becomes a single space through simplified.
    return group + QLatin1Char(' ') + QString(g.cells(col, 0)).remove(QLatin1Char('\r')).simplified();
}

} // namespace

// Copies the whole grid, heads and fixed columns included, so the calculations can address a cell
// by the same column and row as the grid does.
TKeisanCells KeisanCellsOf(const platform::Grid &grid)
{
    TKeisanCells cells(grid.colCount(), grid.rowCount());
    for (int c = 0; c < grid.colCount(); ++c)
        for (int r = 0; r < grid.rowCount(); ++r)
            cells.setCell(c, r, grid.cells(c, r));
    return cells;
}

// Writes the result of a calculation back into the grid. The ranges come from the cells, not from
// the grid, so the cells must be no larger than the grid; those made by KeisanCellsOf from the
// same grid fit.
void SetKeisanCells(platform::Grid &grid, const TKeisanCells &cells)
{
    grid.beginUpdate();
    // A cell whose text is unchanged is left alone, so a calculation that alters two results
    // touches two cells and not the whole grid.
    for (int c = 0; c < cells.colCount(); ++c)
        for (int r = 0; r < cells.rowCount(); ++r)
            if (grid.cells(c, r) != cells.cell(c, r))
                grid.setCells(c, r, cells.cell(c, r));
    grid.endUpdate();
}

// The order here matters: the rows of tabs_ copy the control pointers as they are at that moment,
// so buildControls has to come first, and connectCommands reads the finished rows.
TfAddShikengamen::TfAddShikengamen(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fAddShikengamen"));
    setWindowTitle(QStringLiteral("fAddShikengamen"));
    tanni_ = new TTanniYousekiShiken(this);
    suriheri_ = new TSuriheriShiken(this);
    anteisei_ = new TAnteiseiShiken(this);
    buildControls();
    // The four functions at the end of a row are, in order: record to form, form to record,
    // clearing the form, and setting up the grid. A row filled in another order would still
    // compile where the types agree, as with the line edits and the first four boxes after the
    // code.
    tabs_[0] = {tanni_, Edit1, ComboBox1, ComboBox2, ComboBox3, ComboBox4, Edit2, Edit3, Button7, CheckBox1,
                [this] { SetTanniyousekiToForm(); }, [this] { SetDataToTanniyouseki(); },
                [this] { TanniYousekiFormInitialize(); }, [this] { TanniYousekiAdInitialize(); }};
    tabs_[1] = {suriheri_, Edit11, ComboBox8, ComboBox9, ComboBox10, ComboBox11, Edit12, Edit13, Button4, CheckBox2,
                [this] { SetSuriheriToForm(); }, [this] { SetDataToSuriheri(); },
                [this] { SuriheriFormInitialize(); }, [this] { SuriheriAdInitialize(); }};
    // The soundness test has three grids, so its grid set-up is two calls joined in one function.
    tabs_[2] = {anteisei_, Edit23, ComboBox13, ComboBox14, ComboBox15, ComboBox16, Edit24, Edit25, Button13, CheckBox5,
                [this] { SetAnteiseiToForm(); }, [this] { SetDataToAnteisei(); },
                [this] { AnteiseiFormInitialize(); }, [this] { MakeAd12(), MakeAd3(); }};
    connectCommands();
}

TfAddShikengamen::~TfAddShikengamen() = default;

// --- controls ---------------------------------------------------------------------------------------------------------

void TfAddShikengamen::buildControls()
{
    auto *menu = new QMenuBar(this);
    // Gives each menu entry an object name besides its caption, so that it can be found by name
    // whatever the caption says.
    auto action = [this](QMenu *m, const char *name, const QString &caption) {
        QAction *a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu *file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    file->setObjectName(QStringLiteral("File1"));
    New1 = action(file, "New1", QStringLiteral("新規作成(&N)"));
    Open1 = action(file, "Open1", QStringLiteral("開く(&O)..."));
    Save1 = action(file, "Save1", QStringLiteral("保存(&S)"));
    file->addSeparator();
    Print1 = action(file, "Print1", QStringLiteral("印刷(&P)..."));
    file->addSeparator();
    N5 = action(file, "N5", QStringLiteral("表示データ削除"));
    file->addSeparator();
    Exit1 = action(file, "Exit1", QStringLiteral("終了(&X)"));
    QMenu *edit = menu->addMenu(QStringLiteral("編集"));
    edit->setObjectName(QStringLiteral("N6"));
    N7 = action(edit, "N7", QStringLiteral("コピー"));
    N8 = action(edit, "N8", QStringLiteral("切り取り"));
    N9 = action(edit, "N9", QStringLiteral("貼り付け"));
    N10 = action(edit, "N10", QStringLiteral("削除"));
    // The grids' context menu repeats the four edit commands as actions of its own;
    // connectCommands ties both sets to the same handler.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N17 = action(PopupMenu1, "N17", QStringLiteral("コピー"));
    N18 = action(PopupMenu1, "N18", QStringLiteral("切り取り"));
    N19 = action(PopupMenu1, "N19", QStringLiteral("貼り付け"));
    N20 = action(PopupMenu1, "N20", QStringLiteral("削除"));

    PageControl1 = platform::NewControl<QTabWidget>(this, QStringLiteral("PageControl1"));
    // The notes, the print option and the buttons of each test lie below the scroll box, the panel of the test in
    // front shown: on a laptop's screen the pages scroll, and 印刷, 登録 and 閉じる stay in view.
    auto *bottoms = new QStackedWidget(this);
    bottoms->setObjectName(QStringLiteral("BottomPanels"));
    // buildTab appends its panel to the stack, so the three calls must run in tab order: the index
    // of a panel in the stack has to equal the index of its page.
    TabSheet1 = buildTab(0, bottoms);
    TabSheet2 = buildTab(1, bottoms);
    TabSheet3 = buildTab(2, bottoms);
    PageControl1->addTab(TabSheet1, QStringLiteral("単位容積質量試験"));
    PageControl1->addTab(TabSheet2, QStringLiteral("すりへり試験"));
    PageControl1->addTab(TabSheet3, QStringLiteral("安定性試験"));
    // Each test's entries: its page and its panel below the scroll box (the notes, the print option).
    for (int tab = 0; tab < 3; ++tab)
        unsaved_.emplace_back(PageControl1->widget(tab), bottoms->widget(tab));
    // Both widgets hold their pages in the same order, so the tab's new index is passed on
    // unchanged.
    connect(PageControl1, &QTabWidget::currentChanged, bottoms, &QStackedWidget::setCurrentIndex);

    auto *v = new QVBoxLayout(this);
    v->setMenuBar(menu);
    auto *panel8 = new QWidget(this);
    panel8->setObjectName(QStringLiteral("Panel8"));
    panel8->setFixedHeight(17);
    v->addWidget(panel8);
    // The tabs lie in a scroll box: on a screen lower than their pages they scroll, the strip above stays.
    QScrollArea *scroll = platform::NewScrollPageOf(this, PageControl1, QStringLiteral("ScrollBox1"));
    v->addWidget(scroll, 1);
    v->addWidget(bottoms);
    platform::ResizeToShowPage(this, scroll, QSize(761, 710));
    SizeTabPages(this, PageControl1);
}

// Builds one page and its bottom panel. The controls common to the three tests are made as locals
// with names from a table, the middle part differs by index, and the switch at the end hands the
// locals to the members of that tab. Returns the page for the caller to add to the tab widget.
QWidget *TfAddShikengamen::buildTab(int index, QStackedWidget *bottoms)
{
    using platform::NewControl;
    // One row of names per tab, read by position: 0 to 9 are the header, 10 to 16 the bottom
    // panel, 17 to 20 the four hidden line edits and 21 the page itself. Moving a name here
    // renames a different control, and the names must agree with the members set in the switch
    // below.
    static const char *const kNames[3][22] = {
        {"Button1", "Edit1", "ComboBox1", "Button2", "ComboBox2", "Button3", "ComboBox3", "Edit2", "Edit3",
         "ComboBox4", "Memo1", "CheckBox1", "BitBtn1", "BitBtn2", "BitBtn3", "Button7", "CheckBox3", "Edit4", "Edit5",
         "Edit6", "Edit7", "TabSheet1"},
        {"Button8", "Edit11", "ComboBox8", "Button9", "ComboBox9", "Button10", "ComboBox10", "Edit12", "Edit13",
         "ComboBox11", "Memo2", "CheckBox2", "BitBtn6", "BitBtn4", "BitBtn5", "Button4", "CheckBox4", "Edit14",
         "Edit15", "Edit16", "Edit17", "TabSheet2"},
        {"Button6", "Edit23", "ComboBox13", "Button11", "ComboBox14", "Button12", "ComboBox15", "Edit24", "Edit25",
         "ComboBox16", "Memo3", "CheckBox5", "BitBtn9", "BitBtn7", "BitBtn8", "Button13", "CheckBox6", "Edit26",
         "Edit27", "Edit28", "Edit29", "TabSheet3"}};
    const auto name = [&](int i) { return QString::fromLatin1(kNames[index][i]); };

    // The page takes the size its controls need (the window grows to it), so nothing is hidden behind a scroll bar.
    auto *page = new QWidget;
    // The page is made without a parent; adding it to the tab widget in buildControls gives it
    // one.
    page->setObjectName(name(21));
    QWidget *body = page;
    auto *v = new QVBoxLayout(body);
    auto label = [body](const QString &text) { return new QLabel(text, body); };

    // Header.
    auto *kouji = NewControl<QPushButton>(body, name(0), QStringLiteral("工事名"));
    auto *code = NewControl<QLineEdit>(body, name(1));
    code->setMaximumWidth(110);
    auto *project = NewControl<TPickComboBox>(body, name(2));
    auto *siryou = NewControl<QPushButton>(body, name(3), QStringLiteral("試料名"));
    auto *sample = NewControl<TDropDownComboBox>(body, name(4));
    sample->lineEdit()->setReadOnly(true); // chosen, never typed
    auto *dateButton = NewControl<QPushButton>(body, name(5), QStringLiteral("試験日"));
    auto *date = NewControl<TDropDownComboBox>(body, name(6));
    auto *print = NewControl<QLineEdit>(body, name(7));
    auto *origin = NewControl<QLineEdit>(body, name(8));
    auto *tester = NewControl<TDropDownComboBox>(body, name(9));
    auto *head = new QGridLayout;
    head->addWidget(kouji, 0, 0);
    head->addWidget(code, 0, 1);
    head->addWidget(project, 0, 2, 1, 3);
    head->addWidget(siryou, 1, 0);
    head->addWidget(sample, 1, 1, 1, 2);
    head->addWidget(label(QStringLiteral("試料名(印刷名)")), 1, 3);
    head->addWidget(print, 1, 4);
    head->addWidget(dateButton, 2, 0);
    head->addWidget(date, 2, 1, 1, 2);
    head->addWidget(label(QStringLiteral("産地")), 2, 3);
    head->addWidget(origin, 2, 4);
    head->addWidget(label(QStringLiteral("試験者")), 3, 3);
    head->addWidget(tester, 3, 4);
    head->setColumnStretch(2, 1);
    head->setColumnStretch(4, 1);
    v->addLayout(head);

    // Middle panel and grid.
    auto *middle = new QGridLayout;
    // Makes a grid on this page from its name, its column and row counts and its fixed columns and
    // rows. The counts include the fixed ones: Ad1 with 4 columns, 2 of them fixed, has 2 columns
    // for values.
    auto newGrid = [body](const QString &gridName, int cols, int rows, int fixedCols, int fixedRows) {
        auto *g = NewControl<platform::Grid>(body, gridName);
        g->setColCount(cols);
        g->setRowCount(rows);
        g->setFixedCols(fixedCols);
        g->setFixedRows(fixedRows);
        g->setEditing(true);
        g->setShowAllCells(true);
        return g;
    };
    if (index == 0) {
        Radiogroup1 = new TRadioGroup(QStringLiteral("Radiogroup1"), QStringLiteral("骨材種"),
                                      {QStringLiteral("粗骨材"), QStringLiteral("細骨材")}, 2, body);
        Radiogroup1->setItemIndex(0);
        // The aggregate kind exists for this test alone and fills the left part of the header's
        // fourth row, beside the tester.
        head->addWidget(Radiogroup1, 3, 0, 1, 3);
        ComboBox5 = NewControl<QComboBox>(body, QStringLiteral("ComboBox5"));
        ComboBox6 = NewControl<QComboBox>(body, QStringLiteral("ComboBox6"));
        ComboBox7 = NewControl<QComboBox>(body, QStringLiteral("ComboBox7"));
        // These boxes must be editable before the field rules are set further down: a combo box
        // that is not editable has no line edit and returns null for it.
        for (QComboBox *box : {ComboBox5, ComboBox6, ComboBox7})
            box->setEditable(true);
        Edit8 = NewControl<QLineEdit>(body, QStringLiteral("Edit8"));
        Edit9 = NewControl<QLineEdit>(body, QStringLiteral("Edit9"));
        Edit10 = NewControl<QLineEdit>(body, QStringLiteral("Edit10"));
        Button5 = NewControl<QPushButton>(body, QStringLiteral("Button5"), QStringLiteral("選択"));
        platform::SetNumberField(Edit9, QStringLiteral("骨材の密度"), KindRule(EntryKind::Density));
        platform::SetNumberField(Edit10, QStringLiteral("骨材の吸水率"), KindRule(EntryKind::Percent));
        middle->addWidget(label(QStringLiteral("試料の状態")), 0, 0);
        middle->addWidget(ComboBox5, 0, 1);
        middle->addWidget(label(QStringLiteral("試料の詰め方")), 0, 2);
        middle->addWidget(ComboBox6, 0, 3);
        middle->addWidget(label(QStringLiteral("含水量測定")), 0, 4);
        middle->addWidget(ComboBox7, 0, 5);
        middle->addWidget(label(QStringLiteral("記事")), 1, 0);
        middle->addWidget(Edit8, 1, 1, 1, 5);
        middle->addWidget(label(QStringLiteral("① 骨材の密度")), 2, 0);
        middle->addWidget(Edit9, 2, 1);
        middle->addWidget(Button5, 2, 2);
        middle->addWidget(label(QStringLiteral("② 骨材の吸水率")), 2, 3);
        middle->addWidget(Edit10, 2, 4);
        middle->addWidget(label(QStringLiteral("表乾密度の場合は吸水率を使用")), 2, 5);
        v->addLayout(middle);
        Ad1 = newGrid(QStringLiteral("Ad1"), 4, 13, 2, 1);
        v->addWidget(Ad1, 1);
    } else if (index == 1) {
        ComboBox12 = NewControl<QComboBox>(body, QStringLiteral("ComboBox12")); // not editable: typing discarded
        // The number of balls is read-only because ComboBox12Change fills it from the chosen
        // grading.
        Edit18 = NewControl<QLineEdit>(body, QStringLiteral("Edit18"));
        Edit18->setReadOnly(true);
        // Made but kept hidden, and given no place in the layout.
        Edit19 = NewControl<QLineEdit>(body, QStringLiteral("Edit19"));
        Edit19->setVisible(false);
        Edit20 = NewControl<QLineEdit>(body, QStringLiteral("Edit20"));
        Edit21 = NewControl<QLineEdit>(body, QStringLiteral("Edit21"));
        Edit22 = NewControl<QLineEdit>(body, QStringLiteral("Edit22"));
        // The mass of the balls and the revolutions must be greater than zero. Both stay open to
        // typing, although a choice of grading fills them too.
        platform::SetNumberField(Edit20, QStringLiteral("鋼球質量"), KindRule(EntryKind::Mass, platform::kPositive));
        platform::SetNumberField(Edit21, QStringLiteral("回転数"), KindRule(EntryKind::Decimal, platform::kPositive));
        middle->addWidget(label(QStringLiteral("粒度区分")), 0, 0);
        middle->addWidget(ComboBox12, 0, 1);
        middle->addWidget(label(QStringLiteral("玉の数")), 0, 2);
        middle->addWidget(Edit18, 0, 3);
        middle->addWidget(label(QStringLiteral("鋼球質量")), 1, 0);
        middle->addWidget(Edit20, 1, 1);
        middle->addWidget(label(QStringLiteral("回転数")), 1, 2);
        middle->addWidget(Edit21, 1, 3);
        middle->addWidget(label(QStringLiteral("記事")), 2, 0);
        middle->addWidget(Edit22, 2, 1, 1, 3);
        v->addLayout(middle);
        Ad2 = newGrid(QStringLiteral("Ad2"), 4, 16, 2, 2);
        v->addWidget(Ad2, 1);
    } else {
        Edit30 = NewControl<QLineEdit>(body, QStringLiteral("Edit30"));
        // Read-only, as the fraction of mass lost is a result and not an entry.
        Edit33 = NewControl<QLineEdit>(body, QStringLiteral("Edit33"));
        Edit33->setReadOnly(true);
        middle->addWidget(label(QStringLiteral("記事")), 0, 0);
        middle->addWidget(Edit30, 0, 1, 1, 3);
        middle->addWidget(label(QStringLiteral("骨材の損失質量分率")), 1, 0);
        middle->addWidget(Edit33, 1, 1);
        v->addLayout(middle);
        PageControl2 = NewControl<QTabWidget>(body, QStringLiteral("PageControl2"));
        AAd1 = newGrid(QStringLiteral("AAd1"), 8, 9, 3, 2);
        AAd2 = newGrid(QStringLiteral("AAd2"), 8, 10, 3, 2);
        AAd3 = newGrid(QStringLiteral("AAd3"), 2, 4, 1, 1);
        // The fine and the coarse grid share one column layout, so the eight widths must match the
        // eight columns both were made with. The tall first row leaves room for heads of several
        // lines.
        for (platform::Grid *g : {AAd1, AAd2}) {
            const int widths[] = {35, 70, 70, 70, 70, 70, 160, 95};
            for (int c = 0; c < 8; ++c)
                g->setColWidths(c, widths[c]);
            g->setRowHeights(0, 55);
        }
        AAd3->setColWidths(0, 250);
        AAd3->setColWidths(1, 182);
        AAd3->setRowHeights(0, 55);
        // These two are made on the page itself, but the layout of TabSheet6 below takes them over
        // as children of that sheet, so they show with the rock's grid.
        Edit31 = NewControl<QLineEdit>(body, QStringLiteral("Edit31"));
        Edit32 = NewControl<QLineEdit>(body, QStringLiteral("Edit32"));
        TabSheet4 = new QWidget;
        TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
        (new QVBoxLayout(TabSheet4))->addWidget(AAd1);
        TabSheet5 = new QWidget;
        TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
        (new QVBoxLayout(TabSheet5))->addWidget(AAd2);
        TabSheet6 = new QWidget;
        TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
        auto *rock = new QGridLayout(TabSheet6);
        rock->addWidget(AAd3, 0, 0, 1, 2);
        rock->addWidget(new QLabel(QStringLiteral("3片以上にくだけた粒の数"), TabSheet6), 1, 0);
        rock->addWidget(Edit31, 1, 1);
        rock->addWidget(new QLabel(QStringLiteral("破壊状況"), TabSheet6), 2, 0);
        rock->addWidget(Edit32, 2, 1);
        // The order of these sheets is the meaning of AAPIDX: 0 is AAd1, 1 is AAd2 and 2 is AAd3.
        // CurrentGrid depends on it.
        PageControl2->addTab(TabSheet4, QStringLiteral("細骨材"));
        PageControl2->addTab(TabSheet5, QStringLiteral("粗骨材"));
        PageControl2->addTab(TabSheet6, QStringLiteral("岩石"));
        v->addWidget(PageControl2, 1);
    }

    // Bottom panel, on the stack below the scroll box.
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("BottomPanel%1").arg(index + 1));
    // The stack takes ownership of the panel, which was made without a parent, and gives it the
    // next free index.
    bottoms->addWidget(panel);
    auto *memo = NewControl<QPlainTextEdit>(panel, name(10));
    memo->setMaximumHeight(70);
    auto *koujimei = NewControl<QCheckBox>(panel, name(11), QStringLiteral("工事名を印刷"));
    // Stored the moment it is ticked.
    platform::UnsavedEntries::NotAnEntry(koujimei);
    auto *printButton = NewControl<QPushButton>(panel, name(12), QStringLiteral("印刷"));
    auto *save = NewControl<QPushButton>(panel, name(13), QStringLiteral("登録"));
    auto *close = NewControl<QPushButton>(panel, name(14), QStringLiteral("閉じる"));
    auto *arrow = NewControl<QPushButton>(panel, name(15), QStringLiteral("↓"));
    // Hidden from the user, yet the box of the first tab is still read when its sheet is printed.
    auto *labState = NewControl<QCheckBox>(panel, name(16), QStringLiteral("試験室の状態"));
    labState->setVisible(false);
    // Four line edits kept out of sight and out of the layout. They exist so that the members set
    // below point to real controls.
    std::array<QLineEdit *, 4> conditions{};
    for (int i = 0; i < 4; ++i) {
        conditions[size_t(i)] = NewControl<QLineEdit>(panel, name(17 + i));
        conditions[size_t(i)]->setVisible(false);
    }
    auto *bottom = new QGridLayout(panel);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(new QLabel(QStringLiteral("備　考"), panel), 0, 0);
    bottom->addWidget(memo, 0, 1, 2, 1);
    bottom->addWidget(koujimei, 0, 2);
    bottom->addWidget(arrow, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(printButton);
    buttons->addWidget(save);
    buttons->addWidget(close);
    bottom->addLayout(buttons, 2, 1, 1, 2);
    bottom->setColumnStretch(1, 1);

    // The texts of a test are stored in the fields of its record, each as long as its field: never cut.
    SetEntryField(code, EntryKind::FreeText, QStringLiteral("工事コード"), platform::TextBytes<decltype(TAddShikenHead::KoujiID)>);
    // The limit is taken from the record's own field type, so making that field longer or shorter
    // moves the limit of the box with it.
    SetEntryField(project->lineEdit(), EntryKind::FreeText, QStringLiteral("工事名"),
                  platform::TextBytes<decltype(TAddShikenHead::Koujimei)>);
    SetEntryField(print, EntryKind::PrintName, QStringLiteral("試料名(印刷名)"),
                  platform::TextBytes<decltype(TAddShikenHead::Printmei)>);
    SetEntryField(origin, EntryKind::FreeText, QStringLiteral("産地"), platform::TextBytes<decltype(TAddShikenHead::Santi)>);
    SetEntryField(tester->lineEdit(), EntryKind::FreeText, QStringLiteral("試験者"),
                  platform::TextBytes<decltype(TAddShikenHead::Sikensyamei)>);
    // The rules for the middle part come here because the controls they concern were made in the
    // branch for the same index above.
    if (index == 0) {
        SetEntryField(Edit8, EntryKind::FreeText, QStringLiteral("記事"), platform::TextBytes<decltype(TTanniyouseki::Kiji)>);
        SetEntryField(ComboBox5->lineEdit(), EntryKind::FreeText, QStringLiteral("試料の状態"),
                      platform::TextBytes<decltype(TTanniyouseki::SiryouZyoutai)>);
        SetEntryField(ComboBox6->lineEdit(), EntryKind::FreeText, QStringLiteral("試料の詰め方"),
                      platform::TextBytes<decltype(TTanniyouseki::SiryouTumekata)>);
        SetEntryField(ComboBox7->lineEdit(), EntryKind::FreeText, QStringLiteral("含水量測定"),
                      platform::TextBytes<decltype(TTanniyouseki::GansuirituSokutei)>);
    }
    else if (index == 1)
        SetEntryField(Edit22, EntryKind::FreeText, QStringLiteral("記事"), platform::TextBytes<decltype(TSuriheri::Kiji)>);
    else {
        SetEntryField(Edit30, EntryKind::FreeText, QStringLiteral("記事"), platform::TextBytes<decltype(TAnteisei::Kiji)>);
        // A count of grains, so a fraction such as 2.5 does not fit the rule while 2 does.
        platform::SetNumberField(Edit31, QStringLiteral("3片以上にくだけた粒の数"), KindRule(EntryKind::WholeNumber));
        SetEntryField(Edit32, EntryKind::FreeText, QStringLiteral("破壊状況"),
                      platform::TextBytes<decltype(TAnteisei::HakaiZyoukyou)>);
    }

    // Hands the locals to the members. Until this has run for an index its members are not set, so
    // the code above uses the locals for the shared controls. Index 2 is the default branch.
    switch (index) {
    case 0:
        Button1 = kouji, Edit1 = code, ComboBox1 = project, Button2 = siryou, ComboBox2 = sample;
        Button3 = dateButton, ComboBox3 = date, Edit2 = print, Edit3 = origin, ComboBox4 = tester;
        Memo1 = memo, CheckBox1 = koujimei, BitBtn1 = printButton, BitBtn2 = save, BitBtn3 = close;
        Button7 = arrow, CheckBox3 = labState;
        Edit4 = conditions[0], Edit5 = conditions[1], Edit6 = conditions[2], Edit7 = conditions[3];
        break;
    case 1:
        Button8 = kouji, Edit11 = code, ComboBox8 = project, Button9 = siryou, ComboBox9 = sample;
        Button10 = dateButton, ComboBox10 = date, Edit12 = print, Edit13 = origin, ComboBox11 = tester;
        Memo2 = memo, CheckBox2 = koujimei, BitBtn6 = printButton, BitBtn4 = save, BitBtn5 = close;
        Button4 = arrow, CheckBox4 = labState;
        Edit14 = conditions[0], Edit15 = conditions[1], Edit16 = conditions[2], Edit17 = conditions[3];
        break;
    default:
        Button6 = kouji, Edit23 = code, ComboBox13 = project, Button11 = siryou, ComboBox14 = sample;
        Button12 = dateButton, ComboBox15 = date, Edit24 = print, Edit25 = origin, ComboBox16 = tester;
        Memo3 = memo, CheckBox5 = koujimei, BitBtn9 = printButton, BitBtn7 = save, BitBtn8 = close;
        Button13 = arrow, CheckBox6 = labState;
        Edit26 = conditions[0], Edit27 = conditions[1], Edit28 = conditions[2], Edit29 = conditions[3];
        break;
    }
    return page;
}

// Ties the controls to their handlers through OnCommand, then sets what the grids accept and what
// is worked out after an edit. It must run after tabs_ is filled, because the header signals are
// taken from its rows.
void TfAddShikengamen::connectCommands()
{
    using platform::OnCommand;
    OnCommand(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    OnCommand(PageControl2, &QTabWidget::currentChanged, this, [this] { SetAnteiActivePageIndex(); });
    OnCommand(New1, &QAction::triggered, this, [this] { New1Click(); });
    OnCommand(Open1, &QAction::triggered, this, [this] { Open1Click(); });
    OnCommand(Save1, &QAction::triggered, this, [this] { Save1Click(); });
    OnCommand(Print1, &QAction::triggered, this, [this] { Print1Click(); });
    OnCommand(N5, &QAction::triggered, this, [this] { N5Click(); });
    OnCommand(Exit1, &QAction::triggered, this, [this] { close(); });
    // The position of a pair is the command number EditCommand expects: 0 copies, 1 cuts, 2 pastes
    // and 3 deletes. The first of a pair is in the menu bar, the second in the grids' context
    // menu.
    const std::array<std::pair<QAction *, QAction *>, 4> edits{
        {{N7, N17}, {N8, N18}, {N9, N19}, {N10, N20}}};
    for (int i = 0; i < 4; ++i) {
        OnCommand(edits[size_t(i)].first, &QAction::triggered, this, [this, i] { EditCommand(i); });
        OnCommand(edits[size_t(i)].second, &QAction::triggered, this, [this, i] { EditCommand(i); });
    }
    for (int t = 0; t < 3; ++t) {
        // The reference serves for connecting alone. The handlers capture the index t and look the
        // row up again when they run.
        const Tab &tab = tabs_[size_t(t)];
        OnCommand(tab.project, &TPickComboBox::pick, this, [this, t] { ProjectDropDown(t); });
        OnCommand(tab.sample, &TDropDownComboBox::chosen, this, [this, t] { SampleChosen(t); });
        OnCommand(tab.date, &TDropDownComboBox::dropDown, this, [this, t] { DateDropDown(t); });
        OnCommand(tab.date, &TDropDownComboBox::chosen, this, [this, t] { DateChosen(t); });
        OnCommand(tab.arrow, &QPushButton::clicked, this, [this, t] { ArrowClick(t); });
        // Uses clicked and not toggled: clicked comes from the user's action, so the setChecked
        // calls in SetKoujimeiFlg do not lead back into this handler.
        OnCommand(tab.koujimei, &QCheckBox::clicked, this, [this, t](bool on) { KoujimeiClick(t, on); });
    }
    // The date buttons are not part of a tabs_ row, so each is tied to its index by hand.
    OnCommand(Button3, &QPushButton::clicked, this, [this] { CalendarClick(0); });
    OnCommand(Button10, &QPushButton::clicked, this, [this] { CalendarClick(1); });
    OnCommand(Button12, &QPushButton::clicked, this, [this] { CalendarClick(2); });
    for (QPushButton *b : {BitBtn3, BitBtn5, BitBtn8})
        OnCommand(b, &QPushButton::clicked, this, [this] { close(); });
    OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    OnCommand(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    OnCommand(BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    OnCommand(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    OnCommand(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    // This signal also comes when code changes the choice. Code that fills the box and has its own
    // values for Edit18, Edit20 and Edit21 must therefore write them after the box, or they are
    // replaced by those of the grading.
    OnCommand(ComboBox12, &QComboBox::currentTextChanged, this, [this] { ComboBox12Change(); });
    // editingFinished comes when the box is left or Enter is pressed, so the results are worked
    // out once per entry and not at each key.
    OnCommand(Edit9, &QLineEdit::editingFinished, this, [this] { TanniYousekiKeisan(); });
    OnCommand(Edit10, &QLineEdit::editingFinished, this, [this] { TanniYousekiKeisan(); });

    // What is typed into the grids is a measurement (a mass, a volume, a fraction): the two measurement columns of
    // the unit volume mass, the fractions and masses of the abrasion test, the five value columns of the soundness
    // grids and the rock's column. The computed cells take typing too, and a number there as well. None is less
    // than zero but the two differences from the average of the unit volume mass; its container's volume is more.
    // A fraction of a sample, and a loss in %, is a percentage: no more than 100.
    Ad1->setNumberCells([](int col, int) { return col == 2 || col == 3; }, {}, [](int, int row) {
        // Rows 9 and 12 hold the two differences, so -0.01 passes there. Row 1 is the container's
        // volume, where 0 is refused as well as a negative number. In the other rows 0 passes and
        // -0.01 does not.
        return row == 9 || row == 12 ? KindRule(EntryKind::Decimal)
                             : row == 1           ? KindRule(EntryKind::Decimal, platform::kPositive)
                                                  : KindRule(EntryKind::Decimal, platform::kNonNegative);
    });
    // The sums and results below the fractions are computed: no entry.
    Ad2->setEntryCells([](int col, int row) { return (col == 2 && row <= 12) || col == 3; });
    // The condition repeats the one for the entry cells above: the value cells of column 3 and
    // those of column 2 down to row 12. A change to one has to be made in the other as well.
    Ad2->setNumberCells([](int col, int row) { return (col == 2 && row <= 12) || col == 3; },
                        [this](int col, int row) { return abrasionCellName(*Ad2, col, row); },
                        [](int col, int) {
                            // Column 2 is a fraction in percent, so 100.5 is too much there;
                            // column 3 is a mass and has no such upper limit.
                            return col == 2 ? KindRule(EntryKind::Percent)
                                            : KindRule(EntryKind::Decimal, platform::kNonNegative);
                        });
    // The two grids have the same columns, so they share their rules. The pointer g is captured by
    // value because the loop variable is gone when the name is asked for.
    for (platform::Grid *g : {AAd1, AAd2})
        g->setNumberCells([](int col, int) { return col >= 3; },
                          [g](int col, int row) { return soundnessCellName(*g, col, row); },
                          [](int col, int) {
                              // Columns 4 and 5 hold masses and may exceed 100. The remaining
                              // value columns 3, 6 and 7 are percentages.
                              return col == 4 || col == 5 ? KindRule(EntryKind::Decimal, platform::kNonNegative)
                                                          : KindRule(EntryKind::Percent);
                          });
    AAd3->setNumberCells([](int col, int) { return col == 1; }, {},
                         KindRule(EntryKind::Decimal, platform::kNonNegative));

    // A finished edit starts the calculation for that grid. The fine and the coarse grid share one
    // calculation that takes the grid as its argument; the rock's grid has its own.
    OnCommand(Ad1, &platform::Grid::editingDone, this, [this] { TanniYousekiKeisan(); });
    OnCommand(Ad2, &platform::Grid::editingDone, this, [this] { SuriheriKeisan(); });
    OnCommand(AAd1, &platform::Grid::editingDone, this, [this] { AnteiseiKeisan(*AAd1); });
    OnCommand(AAd2, &platform::Grid::editingDone, this, [this] { AnteiseiKeisan(*AAd2); });
    OnCommand(AAd3, &platform::Grid::editingDone, this, [this] { AnteiseiGansekiKeisan(); });
    for (platform::Grid *g : {Ad1, Ad2, AAd1, AAd2, AAd3}) {
        g->setPopupMenu(PopupMenu1);
        OnCommand(g, &platform::Grid::keyDown, this, [this, g](int key) { GridKeyDown(*g, key); });
        // The input method is switched off on entering a grid, as the value cells take numbers and
        // not Japanese text.
        OnCommand(g, &platform::Grid::gridEnter, this, [this] { SetImeOff(this); });
    }
}

// --- window -----------------------------------------------------------------------------------------------------------

void TfAddShikengamen::showEvent(QShowEvent *event)
{
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. Running FormShow then would wipe what had been typed, so it runs just for a
    // show made by the program.
    platform::Form::showEvent(event);
    if (!event->spontaneous())
        platform::RunCommand([this] { FormShow(); });
}

// Puts the window back to its starting state: first tab, empty forms, cleared records. The pages
// are marked as saved last, so that the starting values count as the unchanged state and not as
// entries.
void TfAddShikengamen::FormShow()
{
    {
        const QSignalBlocker quiet(PageControl1);
        PageControl1->setCurrentIndex(0);
    }
    // Set by hand, since PageControl1Change does not run while the signals of the tab widget are
    // blocked. For the same reason the caption is set below.
    APIDX = 0;
    TanniYousekiFormInitialize();
    SuriheriFormInitialize();
    AnteiseiFormInitialize();
    for (Tab &tab : tabs_)
        tab.test->DataClear();
    FormNameChange();
    markEntriesSaved();
}

// Takes the present contents of the three pages as stored; a later change is measured against
// them.
void TfAddShikengamen::markEntriesSaved()
{
    for (platform::UnsavedEntries &page : unsaved_)
        page.markSaved();
}

// True if at least one of the three pages has changed entries, even if that page is not the one in
// front.
bool TfAddShikengamen::entriesModified() const
{
    return std::any_of(unsaved_.begin(), unsaved_.end(),
                       [](const platform::UnsavedEntries &page) { return page.modified(); });
}

void TfAddShikengamen::FormNameChange() { setWindowTitle(PageControl1->tabText(PageControl1->currentIndex())); }

// Brings the state shared by the handlers in line with the new tab: its index, the soundness
// sub-tab, the caption and the direction of Enter.
void TfAddShikengamen::PageControl1Change()
{
    // Kept before APIDX is overwritten, because the arrow to carry over is the one on the tab
    // being left.
    const int previous = APIDX;
    // A tab widget without a current page reports -1. The clamp turns that into 0, so APIDX stays
    // a usable index into tabs_.
    APIDX = std::clamp(PageControl1->currentIndex(), 0, 2);
    if (APIDX == 2)
        SetAnteiActivePageIndex();
    FormNameChange();
    // The direction of Enter follows the user from tab to tab: if the tab being left shows →, the
    // other two get →, and with another text they get ↓.
    const QString arrow = tabs_[size_t(previous)].arrow->text() == QStringLiteral("→") ? QStringLiteral("→")
                                                                                        : QStringLiteral("↓");
    for (int t = 0; t < 3; ++t)
        if (t != previous)
            tabs_[size_t(t)].arrow->setText(arrow);
}

void TfAddShikengamen::SetAnteiActivePageIndex() { AAPIDX = std::clamp(PageControl2->currentIndex(), 0, 2); }

// Returns true if the contents of the page may be replaced. The user is asked only when the window
// is visible, the program is not ending and this page has changed entries.
bool TfAddShikengamen::mayReplacePage(int tab)
{
    // Each page keeps its own test: only what was typed on this page is lost.
    if (!isVisible() || platform::Dialogs::isEnding() || !unsaved_[size_t(tab)].modified())
        return true;
    return platform::UnsavedEntries::ConfirmDiscard(PageControl1->tabText(tab));
}

// The same question for a choice made in a header box. By then the box already shows the new
// choice, so its former text is put back while the question is open, and the choice returns if the
// answer is yes. After a no, the header still names the test whose entries are on the page.
bool TfAddShikengamen::mayReplacePagePick(int tab, QComboBox *box)
{
    const Tab &page = tabs_[size_t(tab)];
    const platform::UnsavedEntries &entries = unsaved_[size_t(tab)];
    // The header boxes that choose the test drop nothing by themselves when another test is shown.
    if (!isVisible() || platform::Dialogs::isEnding() ||
        !entries.modifiedApartFrom({page.code, page.project, page.sample, page.date}))
        return true;
    // Null for a box of another class, in which case the saved value serves as the former text.
    const auto *dropDown = qobject_cast<const TDropDownComboBox *>(box);
    const QString pick = box->currentText();
    // Tested with isNull and not isEmpty: a box that was empty before the choice has a valid
    // former text, and that empty text is what must be put back.
    const QString before = dropDown && !dropDown->textBeforeChoice().isNull() ? dropDown->textBeforeChoice()
                                                                               : entries.savedValue(box);
    {
        // Blocked so that putting the text back does not look like another choice to the connected
        // handlers.
        const QSignalBlocker quiet(box);
        box->setEditText(before);
    }
    // The window can be closed while the question is open, so its visibility is tested again after
    // the answer.
    const bool mayGo = platform::UnsavedEntries::ConfirmDiscard(PageControl1->tabText(tab)) && isVisible();
    // The caller reads the choice from the box after this returns, so the new text must be in
    // place again.
    if (mayGo) {
        const QSignalBlocker quiet(box);
        box->setEditText(pick);
    }
    return mayGo;
}

// Clears the page in front and leaves the other two as they are. Marking it as saved afterwards
// keeps the empty form from counting as a change.
void TfAddShikengamen::New1Click()
{
    if (!mayReplacePage(APIDX))
        return;
    tabs_[size_t(APIDX)].formInitialize();
    markSaved(APIDX);
}

// Presses the button of the page in front instead of calling a handler, so the menu takes the same
// path as the button, with the check of the entries. The order of the array is the tab order.
void TfAddShikengamen::Save1Click()
{
    const std::array<QPushButton *, 3> save{BitBtn2, BitBtn4, BitBtn7};
    save[size_t(APIDX)]->click();
}

void TfAddShikengamen::Print1Click()
{
    const std::array<QPushButton *, 3> print{BitBtn1, BitBtn6, BitBtn9};
    print[size_t(APIDX)]->click();
}

// Loads a stored test chosen from a list. The question about unsaved entries comes after the
// choice, so looking through the list and cancelling costs nothing and asks nothing.
void TfAddShikengamen::Open1Click()
{
    TfDatayomikomi list(this);
    Tab &tab = tabs_[size_t(APIDX)];
    tab.test->MakeList(*list.ListView1);
    if (list.showModal() != platform::mrOk)
        return;
    const QTreeWidgetItem *item = list.Selected();
    if (!item || !mayReplacePage(APIDX))
        return;
    // The header fields set here are the key of the load. The project name is looked up from the
    // code and not taken from the list's own column.
    TAddShikenHead &h = tab.test->Head();
    h.KoujiID = item->text(0);
    h.Koujimei = tab.test->GetKoujiToCode(item->text(0));
    h.Siryoumei = item->text(2);
    h.Printmei = item->text(3);
    // The date is a day number with the time of day as its fraction; trunc keeps the day, so
    // 45000.75 becomes 45000.
    h.Sikenbi = std::trunc(StrToDateOrZero(item->text(4)));
    // The key makes a round trip through the form: it is shown, then the whole form is read back
    // into the record, and GetData loads by that header. The grid is set up again before the
    // loaded values are shown.
    tab.toForm();
    tab.toRecord();
    tab.test->GetData();
    tab.gridInitialize();
    tab.toForm();
    markSaved(APIDX);
}

// Deletes the test named in the header after a confirmation. If no test was deleted, a message
// names the sample and the date, and the page keeps its contents and its unsaved state.
void TfAddShikengamen::N5Click()
{
    if (!platform::Dialogs::yesNo(QStringLiteral("選択中のデータを削除しますか？")))
        return;
    Tab &tab = tabs_[size_t(APIDX)];
    // The test deleted is the one the header shows, whatever the record held before.
    tab.toRecord();
    if (!tab.test->DeleteShowData()) {
        const TAddShikenHead &head = tab.test->Head();
        SayNoTestDeleted({QString(), StoredNameOf(head.Siryoumei.str()), head.Sikenbi});
        return;
    }
    if (!IsTrueStr(ReadSettingString(QStringLiteral("DataDeleteFormClear")))) {
        tab.test->DataClear();
        tab.toForm();
    }
    markSaved(APIDX);
}

// The grid the edit commands act on. The first two tabs have one grid each; the third has three,
// chosen by AAPIDX.
platform::Grid *TfAddShikengamen::CurrentGrid() const
{
    if (APIDX == 0)
        return Ad1;
    if (APIDX == 1)
        return Ad2;
    const std::array<platform::Grid *, 3> grids{AAd1, AAd2, AAd3};
    return grids[size_t(std::clamp(AAPIDX, 0, 2))];
}

// Runs an edit command on the grid in front. Copying changes nothing and returns at once; the
// commands that alter cells go on to restore the grid's layout.
void TfAddShikengamen::EditCommand(int command)
{
    platform::Grid &g = *CurrentGrid();
    switch (command) {
    case 0:
        g.copySelectionToClipboard();
        return;
    case 1:
        g.cutSelectionToClipboard();
        break;
    case 2:
        g.pasteSelectionFromClipboard();
        break;
    default:
        g.deleteSelection();
        break;
    }
    ApplyGridLayout(g);
}

// Sends a grid to its own layout function by comparing addresses. The last branch serves both AAd1
// and AAd2, so a further grid would need a branch before it.
void TfAddShikengamen::ApplyGridLayout(platform::Grid &grid)
{
    if (&grid == Ad1)
        Ad1GridSetting();
    else if (&grid == Ad2)
        Ad2GridSetting();
    else if (&grid == AAd3)
        AAd3GridSetting();
    else
        AAdGridSetting(grid);
}

// --- the header commands, shared by the three tabs -------------------------------------------------------------------

void TfAddShikengamen::ProjectDropDown(int t)
{
    Tab &tab = tabs_[size_t(t)];
    QString code, name;
    if (!PickKouji(this, code, name))
        return;
    // Code and name are set together, so they belong to the same project. A cancelled choice has
    // returned already and leaves both as they were.
    tab.code->setText(code);
    tab.project->setEditText(name);
}

// Empties a page but keeps its header, for a sample without a stored test to show. The print name,
// the origin and the aggregate kind are passed in because they come from the record, which
// DataClear is about to reset.
void TfAddShikengamen::ClearKeepingHeader(int t, const QString &print, const QString &origin, int kubun)
{
    Tab &tab = tabs_[size_t(t)];
    // Read from the form before toForm overwrites these boxes with the cleared record. The date
    // comes back in the form yyyy/mm/dd, however it was typed.
    const QString code = tab.code->text(), project = tab.project->currentText(), sample = tab.sample->currentText();
    const QString date = dayText(StrToDateOrZero(tab.date->currentText())), tester = tab.tester->currentText();
    tab.test->DataClear();
    tab.toForm();
    tab.code->setText(code);
    tab.project->setEditText(project);
    tab.sample->setEditText(sample);
    tab.date->setEditText(date);
    tab.tester->setEditText(tester);
    tab.print->setText(print);
    tab.origin->setText(origin);
    // The aggregate kind is an entry of the unit volume mass tab alone, so the value passed for
    // the other tabs is ignored.
    if (t == 0)
        Radiogroup1->setItemIndex(kubun);
}

// Reacts to a chosen sample: it fetches the sample's own data, then looks for stored tests of this
// project and sample. With a test found, the page shows it; otherwise the page is emptied around
// the header.
void TfAddShikengamen::SampleChosen(int t)
{
    Tab &tab = tabs_[size_t(t)];
    if (!mayReplacePagePick(t, tab.sample))
        return;
    TAddShikenHead &h = tab.test->Head();
    // The header is taken from the form first, since both the load and the display further down
    // overwrite it.
    const QString code = tab.code->text(), project = tab.project->currentText(), sample = tab.sample->currentText();
    const platform::TDateTime date = StrToDateOrZero(tab.date->currentText());
    h.Siryoumei = sample;
    tab.test->GetSiryouData();
    // Copied now, as the cleared record would no longer hold them when they are written to the
    // form.
    const QString print = h.Printmei, origin = h.Santi;
    const int kubun = tanni_->Tanniyouseki.KotuzaiKubun;
    // Without a project code or a sample there is no key to search with, so the list of dates is
    // not asked for.
    if (code.isEmpty() || sample.isEmpty()) {
        ClearKeepingHeader(t, print, origin, kubun);
        return;
    }
    h.KoujiID = code;
    h.Koujimei = project;
    h.Sikenbi = date;
    QStringList dates;
    tab.test->GetSikenbi(dates);
    tab.date->clear();
    tab.date->addItems(dates);
    if (dates.isEmpty()) {
        ClearKeepingHeader(t, print, origin, kubun);
        return;
    }
    // Loads the test of the first date in the list. The page is then shown from the record.
    tab.test->GetSaisinData(StrToDateOrZero(dates.first()));
    tab.toForm();
    // toForm has just written the header from the record, so the code and the project the user had
    // on the form are put back.
    tab.code->setText(code);
    tab.project->setEditText(project);
    markSaved(t);
}

// Fills the list of dates at the moment it opens, so it shows the tests stored by then. Without a
// code or a sample it leaves the list as it is.
void TfAddShikengamen::DateDropDown(int t)
{
    Tab &tab = tabs_[size_t(t)];
    if (tab.code->text().isEmpty() || tab.sample->currentText().isEmpty())
        return;
    TAddShikenHead &h = tab.test->Head();
    h.KoujiID = tab.code->text();
    h.Siryoumei = tab.sample->currentText();
    QStringList dates;
    tab.test->GetSikenbi(dates);
    // The date already in the box stays there, so opening the list and closing it again does not
    // change the header.
    tab.date->setItemsKeepingText(dates);
    // The record served here just to carry the key of the query. DateChosen fills in the key again
    // before it loads.
    tab.test->DataClear();
}

// Loads the test for the chosen date. It needs the code, the sample and the date, and does nothing
// if one of them is empty.
void TfAddShikengamen::DateChosen(int t)
{
    Tab &tab = tabs_[size_t(t)];
    if (tab.code->text().isEmpty() || tab.sample->currentText().isEmpty() || tab.date->currentText().isEmpty())
        return;
    if (!mayReplacePagePick(t, tab.date))
        return;
    // Cleared before the key is set, so that nothing of the test shown earlier stays in the
    // record; clearing after it would wipe the key GetData needs.
    tab.test->DataClear();
    TAddShikenHead &h = tab.test->Head();
    h.KoujiID = tab.code->text();
    h.Siryoumei = tab.sample->currentText();
    h.Sikenbi = StrToDateOrZero(tab.date->currentText());
    tab.test->GetData();
    tab.toForm();
    markSaved(t);
}

// Puts the day picked in the calendar into the date box. Cancelling, or confirming without a day,
// leaves the box as it is.
void TfAddShikengamen::CalendarClick(int t)
{
    if (fCalender()->showModal() == platform::mrOk && !fCalender()->selectedText().isEmpty())
        tabs_[size_t(t)].date->setEditText(fCalender()->selectedText());
}

// Switches the direction of Enter between down and right. The caption of the button is itself the
// stored state: GridKeyDown and PageControl1Change read it from there.
void TfAddShikengamen::ArrowClick(int t)
{
    QPushButton *b = tabs_[size_t(t)].arrow;
    b->setText(b->text() == QStringLiteral("↓") ? QStringLiteral("→") : QStringLiteral("↓"));
}

// Printing the project name is one setting shared by the three tests, so the tab index is not
// used: the setting is stored, then the three boxes are set from it.
void TfAddShikengamen::KoujimeiClick(int, bool on)
{
    WriteSettingString(QStringLiteral("hinkan_printkoujimei"), BoolToTrueFalse(on));
    SetKoujimeiFlg();
}

void TfAddShikengamen::SetKoujimeiFlg()
{
    const bool on = IsTrueStr(ReadSettingString(QStringLiteral("hinkan_printkoujimei")));
    for (Tab &tab : tabs_)
        tab.koujimei->setChecked(on);
}

// The chosen grading decides the number of balls, their mass and the revolutions. A new choice
// overwrites values typed into the last two.
void TfAddShikengamen::ComboBox12Change()
{
    const TSuriheriJouken j = SuriheriJouken(ComboBox12->currentText());
    Edit18->setText(j.KoukyuCount);
    Edit20->setText(j.Koukyusituryou);
    Edit21->setText(j.Kaitensuu);
}

// --- save -------------------------------------------------------------------------------------------------------------

// Each page's "登録" is its one save: the menu's "保存(&S)" presses the button of the page shown, and each begins
// with the check of the fields (a box typed into and not left, as a menu command or a shortcut leaves it).

void TfAddShikengamen::BitBtn2Click()
{
    // A failed check ends the save before the record is touched, and the entries stay on the page
    // to be corrected.
    if (!checkEntries())
        return;
    SetDataToTanniyouseki();
    const bool stored = tanni_->PutData();
    // The history lists are refreshed whether or not the save went through.
    QStringList states, packings, moistures;
    tanni_->GetSiryouSikenData(states, packings, moistures);
    const std::array<std::pair<QComboBox *, QStringList *>, 3> lists{
        {{ComboBox5, &states}, {ComboBox6, &packings}, {ComboBox7, &moistures}}};
    for (const auto &[box, items] : lists) {
        // Clearing an editable combo box also empties its text, so what the user has typed is kept
        // and put back once the new list is in.
        const QString text = box->currentText();
        box->clear();
        box->addItems(*items);
        box->setEditText(text);
    }
    // A save that failed leaves the page marked as changed, so the user is still asked before the
    // entries are replaced.
    if (stored)
        markSaved(0);
}

// Saves the abrasion test in the same order: check, form to record, store. The page counts as
// saved only if the store succeeded.
void TfAddShikengamen::BitBtn4Click()
{
    if (!checkEntries())
        return;
    SetDataToSuriheri();
    if (suriheri_->PutData())
        markSaved(1);
}

void TfAddShikengamen::BitBtn7Click()
{
    if (!checkEntries())
        return;
    SetDataToAnteisei();
    if (anteisei_->PutData())
        markSaved(2);
}

// --- Enter in a grid ------------------------------------------------------------------------------------------------

QPoint TfAddShikengamen::EnterTarget(const platform::Grid &g, bool right) const
{
    // Works out the cell Enter goes to. In Ad1 the value cells run from column 2, row 1 to column
    // 3, row 12. Going down, (2,12) leads to (3,1); going right, (3,5) leads to (2,6); from (3,12)
    // both directions return to (2,1).
    const int c = g.col(), r = g.row();
    const int firstCol = g.fixedCols(), firstRow = g.fixedRows(), lastCol = g.colCount() - 1;
    int lastRow = g.rowCount() - 1;
    // AAd1 has 9 rows, so the last row going down is 7 and Enter at (3,7) leads to (4,2), the top
    // of the next column.
    if (!right && (&g == AAd1 || &g == AAd2))
        lastRow = g.rowCount() - 2; // the total row is not entered downwards
    if (!right && &g == Ad2 && c == 2)
        lastRow = 13; // ③ and ④ are computed
    // The rock's grid has one value column, so both directions go down it: from row 3 the cell
    // returns to (1,1).
    if (&g == AAd3)
        return r < lastRow ? QPoint(c, r + 1) : QPoint(1, 1);
    // The comparison uses >= because the current cell can lie in the total row, below the last row
    // for entry. In AAd1 going down, (7,8) returns to (3,2) instead of running past the last
    // column.
    if (c >= lastCol && r >= lastRow)
        return {firstCol, firstRow};
    if (right)
        return c < lastCol ? QPoint(c + 1, r) : QPoint(firstCol, r + 1);
    return r < lastRow ? QPoint(c, r + 1) : QPoint(c + 1, firstRow);
}

// Moves the current cell on Return and on the keypad's Enter, and leaves other keys alone. The
// direction comes from the arrow button of the tab in front.
void TfAddShikengamen::GridKeyDown(platform::Grid &g, int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    QPushButton *arrow = tabs_[size_t(APIDX)].arrow;
    const QPoint to = EnterTarget(g, arrow->text() == QStringLiteral("→"));
    g.setCurrentCell(to.x(), to.y());
}

// --- printing ---------------------------------------------------------------------------------------------------------

print::Tfprinterset &TfAddShikengamen::PrinterSet()
{
    // The print dialog is made when it is first needed and then kept, so later prints use the same
    // object with its settings.
    if (!printerSet_) {
        printerSet_ = std::make_unique<print::Tfprinterset>();
        // The sheets are placed by TestSheetOrigin: centred by the portrait margins or moved by the landscape shifts.
        SetTestSheetRooms(*printerSet_, {{kAddShikenSheetExtent, TestSheetPlacement::TestSheet}});
    }
    return *printerSet_;
}

// The origin is shared state of the drawing code and not part of the document, so it has to be set
// before a sheet is drawn. It follows the placement chosen in the print dialog.
void TfAddShikengamen::SetSheetOrigin()
{
    print::CvInitFromPrinter();
    const QPointF origin = TestSheetOrigin(PrinterSet());
    print::CmOriginX = float(origin.x());
    print::CmOriginY = float(origin.y());
}

// The path common to the three sheets: dialog, document set-up, drawing, then output. The answer
// Yes shows a preview and OK prints at once; another answer ends here before anything is drawn.
void TfAddShikengamen::PrintSheet(const std::function<void(platform::TplPrev &, const QString &)> &draw)
{
    const int result = PrinterSet().showModal();
    if (result != platform::mrYes && result != platform::mrOk)
        return;
    platform::TplPrev PL;
    PL.SetPaperNumber(9);
    PL.SetOrientation(platform::poPortrait);
    PL.SetMargins(0, 0); // the sheets place themselves from the paper's corner
    PL.SetTitle(windowTitle());
    const QString printer = ReadSettingString(QStringLiteral("hin_prnname2"));
    // With no printer name stored, the document keeps the printer it has by itself.
    if (!printer.isEmpty())
        PL.SetPrinterName(printer);
    const QString font = HuruiSheetFontName();
    PL.BeginDoc();
    draw(PL, font);
    PL.EndDoc();
    if (result == platform::mrYes) {
        PL.Preview();
    } else {
        // The range covers the whole document. It is set after EndDoc, when the number of pages
        // drawn is settled.
        PL.SetPrintRange(1, PL.PageCount());
        PL.Print();
    }
}

void TfAddShikengamen::BitBtn1Click()
{
    PrintSheet([this](platform::TplPrev &PL, const QString &font) { MakeTanniYousekiPrintPrev(PL, font); });
}

void TfAddShikengamen::BitBtn6Click()
{
    PrintSheet([this](platform::TplPrev &PL, const QString &font) { MakeSuriheriPrintPrev(PL, font); });
}

void TfAddShikengamen::BitBtn9Click()
{
    PrintSheet([this](platform::TplPrev &PL, const QString &font) { MakeAnteiPrintPrev(PL, font); });
}

// Draws from the record, so the form is read into it first: the sheet shows what is on the page
// now, stored or not. The origin must also be set before the sheet is drawn.
void TfAddShikengamen::MakeTanniYousekiPrintPrev(platform::TplPrev &PL, const QString &FontName)
{
    SetDataToTanniyouseki();
    SetSheetOrigin();
    TanniYousekiSheet(PL, FontName, tanni_->Tanniyouseki,
                      ReadSettingString(QStringLiteral("hinkan_printkoujimei")) == QLatin1String("True"),
                      CheckBox3->isChecked());
}

// Follows the same order as the unit volume mass sheet: read the form, set the origin, draw.
// Whether the project name is printed is read from the stored setting and not from the box.
void TfAddShikengamen::MakeSuriheriPrintPrev(platform::TplPrev &PL, const QString &FontName)
{
    SetDataToSuriheri();
    SetSheetOrigin();
    SuriheriSheet(PL, FontName, suriheri_->Suriheri,
                  ReadSettingString(QStringLiteral("hinkan_printkoujimei")) == QLatin1String("True"));
}

// This sheet is drawn in two calls on the same document, first the blank form and then the values
// on it, so both rely on the one origin set before them.
void TfAddShikengamen::MakeAnteiPrintPrev(platform::TplPrev &PL, const QString &FontName)
{
    SetDataToAnteisei();
    SetSheetOrigin();
    AnteiForm(PL, FontName, ReadSettingString(QStringLiteral("hinkan_printkoujimei")) == QLatin1String("True"));
    AnteiData(PL, FontName, anteisei_->Anteisei);
}

// --- density choice ---------------------------------------------------------------------------------------------------

void TfAddShikengamen::Button5Click()
{
    // A density-test object of its own for the command, so that loading the offered tests one by one leaves the
    // density-test window's record as it was.
    TMitudoKyusuiShiken mitudo;
    TfDataItiranMitsudo list(this);
    list.ListView1->clear();
    // The entries are read into the record before the list is made, so the test object works with
    // what is on the form now.
    SetDataToTanniyouseki();
    tanni_->MakeTaniMitsudo(*list.ListView1, mitudo);
    if (list.showModal() != platform::mrOk)
        return;
    const QTreeWidgetItem *item = list.Selected();
    if (!item)
        return;
    // Surface-dry density goes with its absorption; the oven-dry density stands alone.
    const QString dry = item->text(3);
    // Column 3 is preferred and column 4 is the fallback. With 2.65 and 2.61 in the row the field
    // gets 2.65; with column 3 empty it gets 2.61.
    Edit9->setText(dry.isEmpty() ? item->text(4) : dry);
    // Written in both cases, so an empty absorption in the chosen row also removes one left over
    // from an earlier choice.
    Edit10->setText(item->text(5));
    // Setting a text by code does not send editingFinished, so the calculation must be started
    // here for the new density to reach the results.
    TanniYousekiKeisan();
}
