/*
 * Edits one product (合材) and stores it. GozaiDef() holds the record being worked on and
 * GozaiPlant() the plant whose bins head the columns, and both outlive a single method, so the
 * order of calls matters. Loading sets the plant's columns, reads the record and then copies it to
 * the window, because values find their columns by the heads. Saving checks the entries, copies
 * the window into the record, stores it and then renumbers the products' order. MakeAd lays the
 * grids out with letters as provisional heads, which the plant's bin names and the sieves of the
 * 粒度規格 later replace.
 */
#include "core/StoredName.h"
#include "core/EntryKinds.h"
#include "registers/windows/TfEditGozaiDef.h"

#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QHeaderView>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/SystemInfo.h"
#include "core/TdekiDm.h"
#include "core/windows/Tfkankyouset.h"
#include "platform/Form.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/ScrollPage.h"
#include "platform/GridClipboardMenu.h"
#include "platform/NumberField.h"
#include "platform/System.h"
#include "registers/GozaiDerivedValues.h"
#include "registers/GozaiMixImport.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/TGozaiDef.h"
#include "registers/TPlant.h"
#include "registers/TSikenNarabi.h"
#include "registers/TTourokuSiryou.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/TfCyokinSetForm.h"
#include "registers/windows/TfDefGozaiSentakuForm.h"
#include "registers/windows/TfFormPlant.h"
#include "registers/windows/TfGouzaiConverter.h"
#include "registers/windows/TfRyudokikakuSave.h"
#include "registers/windows/TfSikenCyusyutu.h"
#include "registers/windows/WindowSupport.h"
#include "core/windows/EntryFields.h"

namespace {

// The print name is stored in the product's record field (the column holds as much).
constexpr int kProductPrintNameBytes = decltype(TGouzaiD::PrintName)::capacity;

// The name under which the print offsets are read in FormShow and written in the destructor; both
// must use the same text, or the offsets written would not be the ones read next time.
const QString kWindowName = QStringLiteral("合材データ登録");
using platform::kMoneyGreen;

// The columns after the bins: of the hot-bin grid, the gradation grid and the mass grid.
const QStringList kHotBinTail = {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("石粉1"),
                                 QStringLiteral("石粉2"), QStringLiteral("顔料"), QStringLiteral("アス"),
                                 QStringLiteral("ゴム"), QStringLiteral("添加剤")};
// With six named bins these five make the 11 columns of the mass grid, and kTarget added makes the
// 12 of the gradation grid; the hot-bin grid has 6 + 8 = 14. The record arrays filled in CopyToDB
// are walked to the same numbers.
const QStringList kMaterialTail = {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("石粉1"),
                                   QStringLiteral("石粉2"), QStringLiteral("顔料")};
// Always the last column of the gradation grid; CopyToForm also takes it as the end of the stored
// columns.
const QString kTarget = QStringLiteral("目標粒度");

// Provisional head for column or row i, counted from 0: 0 gives A, 19 gives T. It serves until a
// bin name or a sieve takes its place.
QString letter(int i) { return QString(QChar(u'A' + i)); }

// The sieve index of a row head of the gradation grid; -1 for a head that is no sieve (a placeholder letter).
int sieveOfHead(const QString &head)
{
    // The index is turned back into text and compared, so only the exact name of a sieve counts. A
    // text that merely converts to some index, such as a provisional letter, does not pass as a
    // sieve.
    const int n = FuruimeStrToInt(head);
    return FuruimeIntToStr(n) == head ? n : -1;
}

// Design pixels at the screen's rate, rounded towards zero: 55 at a rate of 1.25 is 68.75 and
// gives 68.
int scaled(double pixels) { return int(std::trunc(pixels * GetDpiRate())); }

// The grid's smallest size is that of all its cells: the page scrolls instead of the grid.
void fitGrid(platform::Grid *g)
{
    // length() is the sum of all the sections of a header, so the minimum covers every column and
    // row, plus the heads where they are visible and the frame on both sides.
    const int frame = 2 * g->frameWidth();
    const int headerW = g->verticalHeader()->isVisible() ? g->verticalHeader()->width() : 0;
    const int headerH = g->horizontalHeader()->isVisible() ? g->horizontalHeader()->height() : 0;
    g->setMinimumSize(g->horizontalHeader()->length() + headerW + frame + 2,
                      g->verticalHeader()->length() + headerH + frame + 2);
    // The height is pinned to its minimum, while the width may still grow with the layout.
    g->setMaximumHeight(g->minimumHeight());
}

// Sets the column heads of grid (columns 1 on) to heads, keeping each column's cells under its head: a column
// whose head is gone loses its cells, a new one starts empty.
void relayColumns(platform::Grid *g, const QStringList &heads, int width)
{
    // Cells are remembered by the text of their column head, not by position. Going from heads X,
    // Y to Y, Z, column 1 receives what stood in column 2, and column 2 starts empty. Of two
    // columns with the same head the later one's cells are remembered.
    QHash<QString, QStringList> kept;
    for (int c = 1; c < g->colCount(); ++c) {
        QStringList cells;
        for (int r = 1; r < g->rowCount(); ++r)
            cells << g->cells(c, r);
        kept.insert(g->cells(c, 0), cells);
    }
    // Must come after the loop above, which still reads the old columns, and before the clearing,
    // which has to cover the new number of columns.
    g->setColCount(int(heads.size()) + 1);
    g->clearRect(1, 1, g->colCount() - 1, g->rowCount() - 1);
    for (int c = 1; c < g->colCount(); ++c) {
        const QString &head = heads.at(c - 1);
        g->setCells(c, 0, head);
        g->setColWidths(c, scaled(width));
        g->setColAlignment(c, Qt::AlignCenter);
        // A head that was not there before yields an empty list, so the loop below writes nothing
        // and the column stays blank.
        const QStringList cells = kept.value(head);
        for (int r = 1; r < g->rowCount() && r - 1 < cells.size(); ++r)
            g->setCells(c, r, cells.at(r - 1));
    }
    fitGrid(g);
}

void setText(QLineEdit *e, const platform::ShortStr<32> &s) { e->setText(s.str()); }



} // namespace

// Builds the controls, lays them out, gives each box and grid its entry rule, connects the
// commands and finally shapes the grids. Nothing is read from the database here; FormShow does
// that when the window is shown.
TfEditGozaiDef::TfEditGozaiDef(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fEditGozaiDef"));
    setWindowTitle(QStringLiteral("合材データの登録"));
    fSikenCyusyutu_ = new TfSikenCyusyutu(this);

    auto *menu = new QMenuBar(this);
    auto action = [this](QMenu *m, const char *name, const QString &caption) {
        QAction *a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu *file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    N1 = action(file, "N1", QStringLiteral("新規作成(&N)"));
    O1 = action(file, "O1", QStringLiteral("開く(&O)"));
    S1 = action(file, "S1", QStringLiteral("上書き保存(&S)"));
    A1 = action(file, "A1", QStringLiteral("名前を付けて保存(&A)"));
    D1 = action(file, "D1", QStringLiteral("削除(&D)"));
    file->addSeparator();
    C1 = action(file, "C1", QStringLiteral("閉じる(&C)"));
    QMenu *data = menu->addMenu(QStringLiteral("データ(&D)"));
    P1 = action(data, "P1", QStringLiteral("プラント登録(&P)"));
    R1 = action(data, "R1", QStringLiteral("粒度規格の登録(&R)"));
    Q1 = action(data, "Q1", QStringLiteral("2.36直近設定(&Q)"));
    QMenu *options = menu->addMenu(QStringLiteral("オプション(&O)"));
    K1 = action(options, "K1", QStringLiteral("環境設定(&K)"));
    G1 = action(options, "G1", QStringLiteral("合材コンバータ"));
    QMenu *help = menu->addMenu(QStringLiteral("ヘルプ(&H)"));
    H1 = action(help, "H1", QStringLiteral("ヘルプ(&H)"));

    Label8 = platform::NewControl<QLabel>(this, QStringLiteral("Label8"));
    ComboBox1 = platform::NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(260);
    Edit1 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    SetEntryField(Edit1, EntryKind::PrintName, QStringLiteral("印刷名"), kProductPrintNameBytes);
    ComboBox2 = platform::NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox2"));
    ComboBox3 = platform::NewControl<QComboBox>(this, QStringLiteral("ComboBox3"));
    // The list offers the usual kinds of work, but another text may be typed; GetComboIndx copes
    // with a stored kind that is not listed.
    ComboBox3->setEditable(true);
    ComboBox3->addItems({QStringLiteral("安定処理"), QStringLiteral("歩道舗装"), QStringLiteral("表層基層(中間層)")});

    // The loop goes over the addresses of the members because it has to set the pointers
    // themselves; the next loop can then use their values.
    for (auto **g : {&Ad1, &Ad2, &Ad3, &Ad4, &Ad5})
        *g = new platform::Grid(this);
    const char *gridNames[] = {"Ad1", "Ad2", "Ad3", "Ad4", "Ad5"};
    int k = 0;
    for (platform::Grid *g : {Ad1, Ad2, Ad3, Ad4, Ad5}) {
        g->setObjectName(QString::fromLatin1(gridNames[k++]));
        UseEntryGridModes(g);
        // The menu and its actions take the grid's name as a prefix, so that the five menus stay
        // apart: the copy action of Ad2 is Ad2Copy.
        const QString name = g->objectName();
        AddGridClipboardMenu(g, {name + QStringLiteral("Menu"), name + QStringLiteral("Copy"),
                                 name + QStringLiteral("Cut"), name + QStringLiteral("Paste"),
                                 name + QStringLiteral("Delete")});
        // After a menu command the cells are centred again and the derived values follow.
        for (QAction *a : g->popupMenu()->actions())
            platform::OnCommand(a, &QAction::triggered, this, [this, g] {
                centreCells(g);
                // Only Ad1 and Ad2 feed derived values: Ad1 the density range in Label10, Ad2 its
                // own number texts. Ad1 also gets its green cell painted again.
                if (g == Ad1) {
                    paintMoneyGreen();
                    KijyunSimSansyutu();
                } else if (g == Ad2) {
                    HotBinSyousu();
                }
            });
    }

    Label10 = platform::NewControl<QLabel>(this, QStringLiteral("Label10"));
    Edit3 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit3"));
    CheckBox1 = platform::NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"),
                                                QStringLiteral("R材を最終ビン計量値に累積する"));
    CheckBox2 = platform::NewControl<QCheckBox>(this, QStringLiteral("CheckBox2"),
                                                QStringLiteral("合材が歩道用の場合「骨材累計最終ビン」を計算する"));
    // Starting tolerances for the ranges made by Button1Click. FormClear leaves these two boxes
    // out, so what the user sets here is kept from one product to the next.
    Edit2 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit2"), QStringLiteral("2.0"));
    Edit6 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit6"), QStringLiteral("0.3"));
    Button1 = platform::NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("R"));
    Button2 = platform::NewControl<QPushButton>(this, QStringLiteral("Button2"),
                                                QStringLiteral("各ビン重量を「標準プラントの粒度範囲のフルイ目×0.2kg」にする"));
    BitBtn6 = platform::NewControl<QPushButton>(this, QStringLiteral("BitBtn6"), QStringLiteral("配合設計から取得"));
    Edit11 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit11"));
    Edit12 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit12"));
    Edit13 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit13"));
    Edit4 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit4"));
    Edit5 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit5"));
    Edit7 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit7"));
    Edit8 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit8"));
    Edit9 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit9"));
    Edit10 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit10"));
    BitBtn4 = platform::NewControl<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("外添加配合率取得"));
    BitBtn1 = platform::NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("登録"));
    BitBtn2 = platform::NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("閉じる"));
    setButtonModalResult(BitBtn2, platform::mrCancel);

    // Layout: names and kind top left, the two small grids below them, the product grids in the middle, the
    // additives on the right, the buttons along the bottom.
    auto *layout = new QGridLayout(this);
    // The layout keeps the menu bar above its cells, so the rows counted below start under the
    // menu.
    layout->setMenuBar(menu);
    auto *names = new QGridLayout;
    names->addWidget(Label8, 0, 0, 1, 2);
    names->addWidget(new QLabel(QStringLiteral("合材名"), this), 1, 0);
    names->addWidget(ComboBox1, 1, 1);
    names->addWidget(new QLabel(QStringLiteral("印刷名"), this), 2, 0);
    names->addWidget(Edit1, 2, 1);
    names->addWidget(new QLabel(QStringLiteral("粒度規格"), this), 3, 0);
    names->addWidget(ComboBox2, 3, 1);
    names->addWidget(new QLabel(QStringLiteral("工種"), this), 4, 0);
    names->addWidget(ComboBox3, 4, 1);
    // Each grid under its caption panel.
    auto box = [this](const QString &caption, QWidget *content) {
        // Without spacing the caption panel sits directly on its grid and reads as the grid's
        // title.
        auto *v = new QVBoxLayout;
        v->setSpacing(0);
        auto *panel = new QLabel(caption, this);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setAlignment(Qt::AlignCenter);
        // The caption keeps its own height; spare height goes below the grids, not into the captions.
        panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        v->addWidget(panel);
        v->addWidget(content);
        return v;
    };
    auto *left = new QVBoxLayout;
    left->addLayout(names);
    left->addLayout(box(QStringLiteral("基準密度設定範囲"), Ad1));
    auto *density = new QGridLayout;
    density->addWidget(new QLabel(QStringLiteral("基準密度範囲"), this), 0, 0);
    density->addWidget(Label10, 0, 1);
    density->addWidget(new QLabel(QStringLiteral("基準密度空中重量"), this), 1, 0);
    density->addWidget(Edit3, 1, 1);
    density->addWidget(BitBtn6, 2, 1);
    left->addLayout(density);
    left->addLayout(box(QStringLiteral("規格値範囲"), Ad5));
    left->addStretch();
    auto *middle = new QVBoxLayout;
    middle->addLayout(box(QStringLiteral("ホットビン配合率"), Ad2));
    middle->addWidget(CheckBox1);
    middle->addWidget(CheckBox2);
    middle->addLayout(box(QStringLiteral("各ビンの粒度範囲・目標粒度"), Ad3), 1);
    auto *ranges = new QHBoxLayout;
    ranges->addWidget(new QLabel(QStringLiteral("各ﾋﾞﾝ範囲±"), this));
    ranges->addWidget(new QLabel(QStringLiteral("2.36以上"), this));
    ranges->addWidget(Edit2);
    ranges->addWidget(new QLabel(QStringLiteral("2.36以下"), this));
    ranges->addWidget(Edit6);
    ranges->addWidget(Button1);
    ranges->addStretch();
    middle->addLayout(ranges);
    middle->addLayout(box(QStringLiteral("各ビンの質量範囲"), Ad4));
    middle->addWidget(Button2);
    auto *right = new QVBoxLayout;
    // The same index in the three arrays is one additive. The box numbers do not run evenly: the
    // second additive has Edit12 for its name, Edit7 for the share of the aggregate and Edit8 for
    // that of the whole mix.
    QLineEdit *additiveNames[3] = {Edit11, Edit12, Edit13};
    QLineEdit *toAggregate[3] = {Edit4, Edit7, Edit9};
    QLineEdit *toWhole[3] = {Edit5, Edit8, Edit10};
    for (int i = 0; i < 3; ++i) {
        auto *g = new QGroupBox(QStringLiteral("外添加材料%1").arg(i + 1), this);
        auto *gl = new QGridLayout(g);
        gl->addWidget(additiveNames[i], 0, 0, 1, 2);
        gl->addWidget(new QLabel(QStringLiteral("骨材配合率"), this), 1, 0);
        gl->addWidget(toAggregate[i], 1, 1);
        gl->addWidget(new QLabel(QStringLiteral("全配合率"), this), 2, 0);
        gl->addWidget(toWhole[i], 2, 1);
        right->addWidget(g);
    }
    right->addWidget(BitBtn4);
    right->addStretch();
    // The grids are as large as their cells; on a small screen the page scrolls.
    auto *page = new QWidget;
    auto *columns = new QHBoxLayout(page);
    // Keeps the page from being squeezed below what its contents need; the scroll area then
    // scrolls instead of cutting the grids.
    columns->setSizeConstraint(QLayout::SetMinimumSize);
    columns->addLayout(left);
    columns->addLayout(middle, 1);
    columns->addLayout(right);
    QScrollArea *scroll = platform::NewScrollPage(this, page, QStringLiteral("ScrollBox1"));
    layout->addWidget(scroll, 0, 0, 1, 3);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("データを変更した場合は必ず登録をしてください。"), this));
    bottom->addStretch();
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);
    layout->addLayout(bottom, 1, 0, 1, 3);
    // The design size, or larger to show the whole page; on a smaller screen the window is kept on the screen when
    // shown and the page scrolls.
    platform::ResizeToShowPage(this, scroll, QSize(1180, 760));

    // The reference-density settings are a value or a range each, the criteria ranges but for the blows ("両面各50"),
    // the hot-bin ratios numbers (none less than zero), the bins' gradations (and the target gradation) and masses
    // ranges or single values; the tolerances and the additives' ratios are numbers no less than zero, the mass in
    // air a range.
    UseValueCells(Ad1, {}, [](int col, int) { return col == 1; });
    // Rows 1 to 5 are ranges; row 6, the blows, is left out here and gets its text rule next.
    UseValueCells(Ad5, {}, [](int col, int row) { return col == 1 && row <= 5; });
    // The blows ("両面各50") are a text of their field's size.
    SetTextCells(Ad5, EntryKind::FreeText, [](int col, int row) {
        return col == 1 && row == 6 ? int(decltype(TGouzaiD::KTukikatame)::capacity) : 0;
    });
    // The kind of work is one of three, or a text of its field's size; the additives' names are printed.
    SetEntryField(ComboBox3->lineEdit(), EntryKind::FreeText, QStringLiteral("工種"), decltype(TGouzaiD::Kosyu)::capacity);
    for (int i = 0; i < 3; ++i)
        SetEntryField(additiveNames[i], EntryKind::PrintName, QStringLiteral("外添加材料%1の名称").arg(i + 1),
                      decltype(TGouzaiD::SotoTenkaName1)::capacity);
    UseValueCells(Ad2, [](int col, int) { return col >= 1; }, {}, {},
                  KindRule(EntryKind::Decimal, platform::kNonNegative));
    for (platform::Grid *g : {Ad3, Ad4})
        UseValueCells(g, {}, [](int col, int) { return col >= 1; });
    platform::SetNumberField(Edit2, QStringLiteral("各ﾋﾞﾝ範囲± 2.36以上"),
                             KindRule(EntryKind::Decimal, platform::kNonNegative));
    platform::SetNumberField(Edit6, QStringLiteral("各ﾋﾞﾝ範囲± 2.36以下"),
                             KindRule(EntryKind::Decimal, platform::kNonNegative));
    UseRangeField(Edit3, QStringLiteral("基準密度空中重量"));
    // One row for each additive, first its share of the aggregate, then its share of the whole
    // mix, so that the messages can name the additive by i + 1.
    QLineEdit *const ratios[3][2] = {{Edit4, Edit5}, {Edit7, Edit8}, {Edit9, Edit10}};
    for (int i = 0; i < 3; ++i) {
        platform::SetNumberField(ratios[i][0], QStringLiteral("外添加材料%1 骨材配合率").arg(i + 1),
                                 KindRule(EntryKind::Percent));
        platform::SetNumberField(ratios[i][1], QStringLiteral("外添加材料%1 全配合率").arg(i + 1), KindRule(EntryKind::Percent));
    }

    platform::OnCommand(N1, &QAction::triggered, this, &TfEditGozaiDef::NewClick);
    platform::OnCommand(O1, &QAction::triggered, this, &TfEditGozaiDef::OpenClick);
    // "上書き保存", "登録" and the save offered on closing all run BitBtn1Click, so a product passes the
    // same checks whichever way it is stored.
    platform::OnCommand(S1, &QAction::triggered, this, &TfEditGozaiDef::BitBtn1Click);
    platform::OnCommand(A1, &QAction::triggered, this, &TfEditGozaiDef::SaveAsClick);
    platform::OnCommand(D1, &QAction::triggered, this, &TfEditGozaiDef::DeleteClick);
    platform::OnCommand(C1, &QAction::triggered, this, [this] { setModalResult(platform::mrCancel); });
    platform::OnCommand(P1, &QAction::triggered, this, &TfEditGozaiDef::PlantClick);
    platform::OnCommand(R1, &QAction::triggered, this, &TfEditGozaiDef::KikakuClick);
    platform::OnCommand(Q1, &QAction::triggered, this, &TfEditGozaiDef::CyokinClick);
    platform::OnCommand(K1, &QAction::triggered, this, &TfEditGozaiDef::KankyouClick);
    platform::OnCommand(G1, &QAction::triggered, this, &TfEditGozaiDef::ConverterClick);
    platform::OnCommand(H1, &QAction::triggered, this, [] {
        const QString path = QDir(platform::programFolder()).filePath(QStringLiteral("Help/RidiziZeda/gouzairyouroku.html"));
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    });
    // The list is read each time it is opened, so products stored or deleted since then are right,
    // and the text in the box is left as typed.
    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] {
        QStringList products;
        GozaiDef().MakeList(products);
        ComboBox1->setItemsKeepingText(products);
    });
    // The box already shows the new choice when this runs, which is why the text from before it
    // goes along with the question about unsaved entries.
    platform::OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this] {
        if (mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            ComboBox1Click();
    });
    platform::OnCommand(ComboBox2, &TDropDownComboBox::dropDown, this, [this] {
        QStringList kikaku;
        HinkanRyudoKikaku().KikakuList(kikaku);
        ComboBox2->setItemsKeepingText(kikaku);
    });
    platform::OnCommand(ComboBox2, &TDropDownComboBox::chosen, this, &TfEditGozaiDef::ComboBox2Click);
    // The end of a cell edit recalculates what depends on the grid; menu commands have their own
    // connection above for the same purpose.
    platform::OnCommand(Ad1, &platform::Grid::editingDone, this, &TfEditGozaiDef::KijyunSimSansyutu);
    platform::OnCommand(Ad2, &platform::Grid::editingDone, this, &TfEditGozaiDef::HotBinSyousu);
    // CheckBox2 is stored the moment it is ticked; the product by "登録", which leaving with changes offers.
    platform::UnsavedEntries::NotAnEntry(CheckBox2);
    setSaveOnClosing([this] { BitBtn1Click(); });
    // clicked comes only from the user, not from setChecked, so FormShow can put the stored state
    // into the box without writing it back.
    platform::OnCommand(CheckBox2, &QCheckBox::clicked, this, [](bool checked) {
        WriteSettingString(QStringLiteral("GoukakuHodouKeisan"), checked ? QStringLiteral("True") : QStringLiteral("False"));
    });
    platform::OnCommand(Button1, &QPushButton::clicked, this, &TfEditGozaiDef::Button1Click);
    platform::OnCommand(Button2, &QPushButton::clicked, this, &TfEditGozaiDef::Button2Click);
    platform::OnCommand(BitBtn4, &QPushButton::clicked, this, &TfEditGozaiDef::BitBtn4Click);
    platform::OnCommand(BitBtn6, &QPushButton::clicked, this, &TfEditGozaiDef::BitBtn6Click);
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, &TfEditGozaiDef::BitBtn1Click);

    // Gives the grids their shape at once, so that code which walks their rows and columns finds
    // them even before the first showing.
    MakeAd();
}

TfEditGozaiDef::~TfEditGozaiDef()
{
    // The print offsets read at the first showing go back to the database with the settings' present values.
    if (!offsetsRead_)
        return;
    RunCommand([] {
        // The register's OffsetX and OffsetY carry one pair at a time, so each pair has to be set
        // just before its PutOffSet: first upright (縦), then sideways (横).
        TGozaiDef &def = GozaiDef();
        def.OffsetX = ReadSettingString(QStringLiteral("hin_YohakuX2"));
        def.OffsetY = ReadSettingString(QStringLiteral("hin_YohakuY2"));
        def.PutOffSet(kWindowName, QStringLiteral("縦"));
        def.OffsetX = ReadSettingString(QStringLiteral("hin_YokoYohakuX2"));
        def.OffsetY = ReadSettingString(QStringLiteral("hin_YokoYohakuY2"));
        def.PutOffSet(kWindowName, QStringLiteral("横"));
    });
}

// Windows handed in are used instead of the window's own. A slot left null is filled by ownOrMade
// on first use, so this should be called before any of them is opened.
void TfEditGozaiDef::setWindows(const Windows &windows) { windows_ = windows; }

template <class W>
static W *ownOrMade(W *&slot, QWidget *owner)
{
    // Made once and then reused. Its parent is this window, so Qt deletes it together with this
    // one; a window that was handed in is not given a new parent here.
    if (!slot)
        slot = new W(owner);
    return slot;
}

TfDefGozaiSentakuForm *TfEditGozaiDef::chooser() { return ownOrMade(windows_.chooser, this); }
TfFormPlant *TfEditGozaiDef::plantWindow() { return ownOrMade(windows_.plant, this); }
TfRyudokikakuSave *TfEditGozaiDef::kikakuWindow() { return ownOrMade(windows_.kikaku, this); }
Tfkankyouset *TfEditGozaiDef::kankyousetWindow() { return ownOrMade(windows_.kankyouset, this); }
TfGouzaiConverter *TfEditGozaiDef::converterWindow() { return ownOrMade(windows_.converter, this); }

void TfEditGozaiDef::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    RunCommand([this] { FormShow(); });
    // The grids have just taken the columns of the plant's bins: large enough for the whole page again (the dialog
    // service keeps the window on the screen).
    if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("ScrollBox1"), Qt::FindDirectChildrenOnly))
        platform::ResizeToShowPage(this, scroll, size());
}

void TfEditGozaiDef::changeEvent(QEvent *event)
{
    platform::Form::changeEvent(event);
    // offsetsRead_ also tells that FormShow has got past its settings, so an activation before
    // that leaves the columns alone. On a later return the plant's bins are read again, and
    // relayColumns keeps the typed values under every head that is still there.
    if (event->type() == QEvent::ActivationChange && platform::ActivatedOutsideLongWork(*this, *event) && offsetsRead_)
        RunCommand([this] { setPlantColumns(); });
}

void TfEditGozaiDef::FormShow()
{
    TGozaiDef &def = GozaiDef();
    // A database made before the print offsets were kept lacks their table; the 粒度規格 table is read at every
    // change of the product.
    dekiDm().CheckTables({QStringLiteral("HINKANPRINTOFFSETDATA"), QStringLiteral("RYUDOKIKAKU")});
    // GetOffset leaves its answer in OffsetX and OffsetY, so the upright pair must be in the
    // settings before the sideways pair is read over it.
    def.GetOffset(kWindowName, QStringLiteral("縦"));
    WriteSettingString(QStringLiteral("hin_YohakuX2"), def.OffsetX);
    WriteSettingString(QStringLiteral("hin_YohakuY2"), def.OffsetY);
    def.GetOffset(kWindowName, QStringLiteral("横"));
    // The sideways pair goes to two settings for each direction; the destructor reads back only
    // the hin_Yoko ones.
    for (const char *name : {"hin_prnleft2", "hin_YokoYohakuX2"})
        WriteSettingString(QString::fromLatin1(name), def.OffsetX);
    for (const char *name : {"hin_prntop2", "hin_YokoYohakuY2"})
        WriteSettingString(QString::fromLatin1(name), def.OffsetY);
    // Set only once both pairs are in the settings. Until then the destructor writes nothing back,
    // so offsets that were never read cannot replace the stored ones.
    offsetsRead_ = true;
    // The order counts: MakeAd writes provisional letters over the heads, so SetDefPlant must
    // follow it to put the bin names in.
    FormClear();
    MakeAd();
    SetDefPlant();
    CheckBox2->setChecked(ReadSettingString(QStringLiteral("GoukakuHodouKeisan")) == QStringLiteral("True"));
}

void TfEditGozaiDef::FormClear()
{
    // Only the window is emptied, not the record in GozaiDef(); NewClick and DeleteClick call
    // DBClear for that.
    ComboBox1->setEditText(QString());
    ComboBox2->setEditText(QString());
    ComboBox3->setEditText(QString());
    for (QLineEdit *e : {Edit1, Edit3, Edit4, Edit5, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13})
        e->clear();
    // A new product starts with the R material accumulated; loading a product replaces this with
    // its stored state.
    CheckBox1->setChecked(true);
    // Starts at column 1, row 1, so the heads survive.
    for (platform::Grid *g : {Ad1, Ad2, Ad3, Ad4, Ad5})
        g->clearRect(1, 1, g->colCount() - 1, g->rowCount() - 1);
    Label10->clear();
}

void TfEditGozaiDef::centreCells(platform::Grid *g)
{
    for (int c = 0; c < g->colCount(); ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        for (int r = 0; r < g->rowCount(); ++r)
            g->setAlignments(c, r, Qt::AlignCenter);
    }
}

// Row 3 of Ad1 is 実際密度; if the rows of MakeAd are reordered, this number has to follow.
void TfEditGozaiDef::paintMoneyGreen() { Ad1->setColors(1, 3, kMoneyGreen); }

// Brings the grids back to their full size with provisional heads. Since the bin names and sieves
// are overwritten, callers that go on using the window run SetDefPlant afterwards, and the sieve
// rows return with the next CopyToForm.
void TfEditGozaiDef::MakeAd()
{
    // cols and rows count the head column and head row too, and the widths are design pixels. The
    // height of the head row is left as it is.
    auto layoutGrid = [](platform::Grid *g, int cols, int rows, int firstWidth, int width) {
        g->setColCount(cols);
        g->setRowCount(rows);
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setColWidths(0, scaled(firstWidth));
        for (int c = 1; c < cols; ++c)
            g->setColWidths(c, scaled(width));
        for (int r = 1; r < rows; ++r)
            g->setRowHeights(r, scaled(20));
    };
    // One head row and seven values. The order of the names is the order of storage: row r is
    // kijyunmitudo[r - 1], and KijyunSimSansyutu takes rows 4 and 5, the theoretical density and
    // the void ratio.
    layoutGrid(Ad1, 2, 8, 100, 100);
    Ad1->setCells(1, 0, QStringLiteral("設定値"));
    const char *densityRows[] = {"容積補正率", "含水量", "実際密度", "理論最大密度", "空隙率", "安定度", "フロー値"};
    for (int r = 1; r <= 7; ++r)
        Ad1->setCells(0, r, QString::fromUtf8(densityRows[r - 1]));
    paintMoneyGreen();

    // The six criteria stand in the same order as the field lists in CopyToDB and CopyToForm; the
    // constructor's entry rules also count on the blows being row 6.
    layoutGrid(Ad5, 2, 7, 90, 95);
    Ad5->setCells(1, 0, QStringLiteral("規格値"));
    const char *criteriaRows[] = {"実際密度", "空隙率", "飽和度", "安定度", "フロー値", "突固回数"};
    for (int r = 1; r <= 6; ++r)
        Ad5->setCells(0, r, QString::fromUtf8(criteriaRows[r - 1]));

    // One head column and 14 values, enough for six bins and the eight columns of kHotBinTail.
    layoutGrid(Ad2, 15, 3, 85, 55);
    Ad2->setCells(0, 1, QStringLiteral("骨材配合率"));
    Ad2->setCells(0, 2, QStringLiteral("全配合率"));
    for (int c = 1; c < 15; ++c)
        Ad2->setCells(c, 0, letter(c - 1));

    // One head column and 12 values, and 20 provisional rows lettered A to T. MakeRyudoAD cuts the
    // rows down to the sieves in use, and until then sieveOfHead keeps these rows out of the
    // record.
    layoutGrid(Ad3, 13, 21, 55, 75);
    for (int c = 1; c < 13; ++c)
        Ad3->setCells(c, 0, letter(c - 1));
    for (int r = 1; r < 21; ++r)
        Ad3->setCells(0, r, letter(r - 1));

    // One head column and 11 values: six bins and the five columns of kMaterialTail, with a single
    // row of masses.
    layoutGrid(Ad4, 12, 2, 55, 75);
    Ad4->setCells(0, 1, QStringLiteral("1"));
    for (int c = 1; c < 12; ++c)
        Ad4->setCells(c, 0, letter(c - 1));

    for (platform::Grid *g : {Ad1, Ad2, Ad3, Ad4, Ad5}) {
        centreCells(g);
        fitGrid(g);
    }
}

void TfEditGozaiDef::setPlantColumns()
{
    // The plant is looked up by the name now in the box. A product without a plant gets the
    // standard plant's columns.
    const QString plant = GetPlantName(ComboBox1->currentText());
    if (plant.isEmpty())
        SetDefPlant();
    else
        SetDefPlant2(plant);
}

void TfEditGozaiDef::applyPlantBins()
{
    // Unnamed bins are skipped and the gap closes, so a column number here says nothing about the
    // bin number; other code has to find a bin by its head. Four named bins give 12 value columns
    // in Ad2, 10 in Ad3 and 9 in Ad4.
    QStringList bins;
    for (const auto &name : GozaiPlant().PlantData.BinName[0])
        if (!name.isEmpty())
            bins << name.str();
    // A plant without any named bin leaves the present columns and their values standing.
    if (bins.isEmpty())
        return;
    relayColumns(Ad2, bins + kHotBinTail, 55);
    relayColumns(Ad3, bins + kMaterialTail + QStringList{kTarget}, 75);
    relayColumns(Ad4, bins + kMaterialTail, 75);
}

void TfEditGozaiDef::SetDefPlant()
{
    TPlant &p = GozaiPlant();
    // Emptied first, so that nothing of the plant shown before mixes with the standard plant's
    // data.
    p.Clear();
    p.GetDefaultPlantData();
    applyPlantBins();
    Label8->setText(QStringLiteral("現在の標準プラントは 「") + p.PlantData.PlantName.str() + QStringLiteral("」"));
}

void TfEditGozaiDef::SetDefPlant2(const QString &PName)
{
    TPlant &p = GozaiPlant();
    // A mix may name a plant this database does not know: the standard plant stands in, without a message at
    // every activation of the window.
    if (!p.GetDataFlg(PName)) {
        // The label then names the standard plant, so the user sees which bins are shown.
        SetDefPlant();
        return;
    }
    p.Clear();
    p.GetDataMain(PName);
    applyPlantBins();
    Label8->setText(QStringLiteral("現在のプラントは 「") + PName + QStringLiteral("」"));
}

void TfEditGozaiDef::MakeRyudoAD()
{
    // The cells stay with their sieve when the rows change.
    QHash<QString, QStringList> kept;
    // Taken before the rows change. Rows with a provisional letter are passed over, since they
    // belong to no sieve.
    for (int r = 1; r < Ad3->rowCount(); ++r) {
        const QString head = Ad3->cells(0, r);
        if (sieveOfHead(head) < 0)
            continue;
        QStringList cells;
        for (int c = 1; c < Ad3->colCount(); ++c)
            cells << Ad3->cells(c, r);
        kept.insert(head, cells);
    }
    const TGouzaiD &g = GozaiDef().GouzaiData;
    // A sieve gets a row when the 粒度規格 has a band for it, in the order of the sieve index. If only
    // entries 3 and 7 hold a band, the grid has two rows, and row 2 is sieve 7.
    QStringList heads;
    for (int k = 0; k < 18; ++k)
        if (!g.FKikaku[k].isEmpty())
            heads << FuruimeIntToStr(k);
    // The least is two rows, the head and one below it, even when no sieve has a band.
    Ad3->setRowCount(heads.isEmpty() ? 2 : int(heads.size()) + 1);
    Ad3->clearRect(1, 1, Ad3->colCount() - 1, Ad3->rowCount() - 1);
    for (int r = 1; r < Ad3->rowCount(); ++r) {
        Ad3->setRowHeights(r, scaled(20));
        if (r - 1 < heads.size())
            Ad3->setCells(0, r, heads.at(r - 1));
        // The columns have not changed since the cells were collected, so the list fits them one
        // to one; a sieve that was not shown before gets an empty list and stays blank.
        const QStringList cells = kept.value(Ad3->cells(0, r));
        for (int c = 1; c < Ad3->colCount() && c - 1 < cells.size(); ++c)
            Ad3->setCells(c, r, cells.at(c - 1));
    }
    centreCells(Ad3);
    fitGrid(Ad3);
}

// Copies the window into the record in memory and stores nothing; the callers then read, store or
// delete by that record. Texts are not checked here, so the saving path runs its checks first.
void TfEditGozaiDef::CopyToDB()
{
    TGozaiDef &def = GozaiDef();
    TGouzaiD &g = def.GouzaiData;
    // Blanks at the ends are dropped, so the record's name has the form in which products are
    // compared and stored.
    g.GozaiName = RegisterName(ComboBox1->currentText());
    g.PrintName = Edit1->text();
    g.RyudoKIkakumei = ComboBox2->currentText();
    g.Kosyu = ComboBox3->currentText();
    // The plant recorded is the one whose bins head the columns now.
    g.GozaiPlantName = GozaiPlant().PlantData.PlantName;
    g.CenterKijyunmitudo = Edit3->text();
    // The record takes the bands of the 粒度規格 named, and the values of every sieve row shown: the rows are not
    // laid out again here, so a save the checks then refuse leaves the window as it was, and a value of a sieve
    // the 規格 lacks stays in the record (shown again under a 規格 that has the sieve).
    def.GetRyudoKikaku();
    // Kept as a word. CopyToForm ticks the box only for exactly "cbChecked", so an empty field
    // shows it unticked.
    g.Ruiseki = CheckBox1->isChecked() ? QStringLiteral("cbChecked") : QStringLiteral("cbUnChecked");
    for (int r = 1; r <= 7; ++r)
        g.kijyunmitudo[r - 1] = Ad1->cells(1, r);
    // Each entry takes its column's head in slot 0 and the two ratios in slots 1 and 2. The head
    // is stored because the columns depend on the plant, and it is how CopyToForm finds the place
    // again.
    for (int c = 1; c < Ad2->colCount() && c <= 14; ++c)
        for (int r = 0; r <= 2; ++r)
            g.HotBin[c - 1][r] = Ad2->cells(c, r);
    for (int c = 1; c < Ad3->colCount() && c <= 12; ++c) {
        // Slot 0 is the head, so a sieve's value lies one further on: sieve 7 is stored in slot 8,
        // whichever row of the grid shows it.
        g.kakubin[c - 1][0] = Ad3->cells(c, 0);
        for (int r = 1; r < Ad3->rowCount(); ++r) {
            // A row without a sieve head (a specification without bands) holds nothing to store.
            const int sieve = sieveOfHead(Ad3->cells(0, r));
            if (sieve >= 0)
                g.kakubin[c - 1][1 + sieve] = Ad3->cells(c, r);
        }
    }
    for (int c = 1; c < Ad4->colCount() && c <= 11; ++c) {
        g.kakubinSituryou[c - 1][0] = Ad4->cells(c, 0);
        g.kakubinSituryou[c - 1][1] = Ad4->cells(c, 1);
    }
    // In the order of the rows of Ad5; CopyToForm has the same list, and the two must change
    // together.
    platform::ShortStr<32> *criteria[] = {&g.KJisaiMitudo, &g.KKugekiritu, &g.KHouwado,
                                          &g.KAnteido,     &g.KFuro,       &g.KTukikatame};
    for (int r = 1; r <= 6; ++r)
        *criteria[r - 1] = Ad5->cells(1, r);
    // The doubled and tripled digits tell the additives apart: 1 and 2 are the first one's shares
    // of the aggregate and of the whole mix, 11 and 22 the second's, 111 and 222 the third's.
    g.SotoTenka1 = Edit4->text();
    g.SotoTenka2 = Edit5->text();
    g.SotoTenka11 = Edit7->text();
    g.SotoTenka22 = Edit8->text();
    g.SotoTenka111 = Edit9->text();
    g.SotoTenka222 = Edit10->text();
    g.SotoTenkaName1 = Edit11->text();
    g.SotoTenkaName2 = Edit12->text();
    g.SotoTenkaName3 = Edit13->text();
}

void TfEditGozaiDef::CopyToForm()
{
    TGozaiDef &def = GozaiDef();
    const TGouzaiD &g = def.GouzaiData;
    ComboBox1->setEditText(g.GozaiName.str());
    Edit1->setText(g.PrintName.str());
    ComboBox2->setEditText(g.RyudoKIkakumei.str());
    ComboBox3->setEditText(g.Kosyu.str());
    Edit3->setText(g.CenterKijyunmitudo.str());
    // The bands of the 粒度規格 must be in the record before MakeRyudoAD, which makes the rows from
    // them, and the rows must stand before the gradations below are filled in.
    def.GetRyudoKikaku();
    MakeRyudoAD();
    CheckBox1->setChecked(g.Ruiseki.str() == QStringLiteral("cbChecked"));
    for (int r = 1; r <= 7; ++r)
        Ad1->setCells(1, r, g.kijyunmitudo[r - 1].str());

    // The record holds every value of the product: what the grids showed before belongs to no column of it.
    for (platform::Grid *grid : {Ad2, Ad3, Ad4})
        grid->clearRect(1, 1, grid->colCount() - 1, grid->rowCount() - 1);
    // A stored entry goes to the column with the same head, wherever the plant now has it. An
    // entry whose head has no column is not shown, and an empty head matches nothing.
    for (int j = 0; j < 14; ++j) {
        const QString head = g.HotBin[j][0].str();
        for (int c = 1; c < Ad2->colCount() && !head.isEmpty(); ++c)
            if (Ad2->cells(c, 0) == head) {
                Ad2->setCells(c, 1, g.HotBin[j][1].str());
                Ad2->setCells(c, 2, g.HotBin[j][2].str());
            }
    }
    for (int j = 0; j < 11; ++j) {
        const QString head = g.kakubinSituryou[j][0].str();
        for (int c = 1; c < Ad4->colCount() && !head.isEmpty(); ++c)
            if (Ad4->cells(c, 0) == head)
                Ad4->setCells(c, 1, g.kakubinSituryou[j][1].str());
    }
    for (int j = 0; j < 12; ++j) {
        const QString head = g.kakubin[j][0].str();
        for (int c = 1; c < Ad3->colCount() && !head.isEmpty(); ++c) {
            if (Ad3->cells(c, 0) != head)
                continue;
            for (int r = 1; r < Ad3->rowCount(); ++r) {
                // The row is turned into its sieve and from there into the slot of the record, the
                // reverse of CopyToDB.
                const int sieve = sieveOfHead(Ad3->cells(0, r));
                if (sieve >= 0)
                    Ad3->setCells(c, r, g.kakubin[j][1 + sieve].str());
            }
        }
        // The target gradation is the last column CopyToDB writes, so entries after it are not
        // taken for columns of this product.
        if (head == kTarget)
            break;
    }
    const platform::ShortStr<32> *criteria[] = {&g.KJisaiMitudo, &g.KKugekiritu, &g.KHouwado,
                                                &g.KAnteido,     &g.KFuro,       &g.KTukikatame};
    for (int r = 1; r <= 6; ++r)
        Ad5->setCells(1, r, criteria[r - 1]->str());
    setText(Edit4, g.SotoTenka1);
    setText(Edit5, g.SotoTenka2);
    setText(Edit7, g.SotoTenka11);
    setText(Edit8, g.SotoTenka22);
    setText(Edit9, g.SotoTenka111);
    setText(Edit10, g.SotoTenka222);
    Edit11->setText(g.SotoTenkaName1.str());
    Edit12->setText(g.SotoTenkaName2.str());
    Edit13->setText(g.SotoTenkaName3.str());
}

void TfEditGozaiDef::GetComboIndx()
{
    // A kind that is not in the list gives -1, and the text CopyToForm put into the box stays as
    // it is.
    const int i = ComboBox3->findText(GozaiDef().GouzaiData.Kosyu.str());
    if (i >= 0)
        ComboBox3->setCurrentIndex(i);
}

void TfEditGozaiDef::HotBinSyousu()
{
    // The head and the row go along with the text because the form of the number may depend on the
    // material and on which of the two ratios it is.
    for (int c = 1; c < Ad2->colCount(); ++c)
        for (int r = 1; r <= 2; ++r)
            Ad2->setCells(c, r, HotBinCellText(Ad2->cells(c, r), Ad2->cells(c, 0), r));
}

// The density range comes from rows 4 and 5 of Ad1, the theoretical density and the void ratio.
// The leading :: calls the function of the same name outside the class; without it the name would
// be looked up as this method.
void TfEditGozaiDef::KijyunSimSansyutu() { Label10->setText(::KijyunSimSansyutu(Ad1->cells(1, 4), Ad1->cells(1, 5))); }

void TfEditGozaiDef::ComboBox1Click()
{
    // The columns come first, since CopyToForm can only place values under heads that exist.
    setPlantColumns();
    // GetData takes no name, so the name in the box has to reach the record before it is called.
    CopyToDB();
    GozaiDef().GetData();
    CopyToForm();
    GetComboIndx();
    // Done before the entries are marked as saved, so that the rewritten number texts do not count
    // as changes by the user.
    HotBinSyousu();
    KijyunSimSansyutu();
    markEntriesSaved();
    NoteRefusedEntriesOfRecord(this, QStringLiteral("合材データ「%1」").arg(ComboBox1->currentText()));
}

void TfEditGozaiDef::ComboBox2Click()
{
    // What is shown goes into the record first, so a change of 粒度規格 keeps the values not yet stored.
    const QString chosen = ComboBox2->currentText();
    CopyToDB();
    GozaiDef().GouzaiData.RyudoKIkakumei = chosen;
    // Lays out the rows of the new 粒度規格 and fills them from the record. Changing from sieves 3 and
    // 5 to 5 and 7, the row of sieve 5 gets its values back from slot 6, and those of sieve 3 wait
    // in the record.
    CopyToForm();
}

// Stores the product in the window. The checks of single entries run before the record is touched;
// a refusal at any step ends the save and leaves the entries marked as unsaved.
void TfEditGozaiDef::BitBtn1Click()
{
    if (!platform::CheckNumberFields(this))
        return;
    // The name in the one form it is compared and stored in: "ASP13 " is the product ASP13.
    const QString name = RegisterName(ComboBox1->currentText());
    if (!CheckStoredName(QStringLiteral("合材名"), name, decltype(TGouzaiD::GozaiName)::capacity))
        return;
    // The print name is printed on every sheet of the product: refused when longer than its field, never cut.
    if (!TakeEntries({{Edit1, EntryKind::PrintName, QStringLiteral("印刷名"), kProductPrintNameBytes}}))
        return;
    // The required fields are tested in the record, not in the boxes, so the copy comes first; a
    // name of blanks only is caught here as empty.
    CopyToDB();
    TGozaiDef &def = GozaiDef();
    const TGouzaiD &g = def.GouzaiData;
    const std::pair<bool, const char *> required[] = {
        {g.GozaiName.isEmpty(), "合材名を選択してください。"},
        {g.PrintName.isEmpty(), "印刷名を選択してください。"},
        {g.RyudoKIkakumei.isEmpty(), "粒度規格を選択してください。"},
        {g.Kosyu.isEmpty(), "工種を選択してください。"},
    };
    // The first missing field is reported and ends the save, so the user sees one message at a
    // time in the order of the list.
    for (const auto &[missing, message] : required) {
        if (missing) {
            platform::Dialogs::information(QString::fromUtf8(message));
            return;
        }
    }
    if (!def.PutData(name))
        return; // not replaced (answered No, or refused): the entries stay unsaved
    // The order is read and written back in one turn, so that another PC's change of it in between is not lost.
    TTourokuSiryou::ChangeNarabi([&] {
        TSikenNarabi narabi;
        // A product already in the order keeps its place and a new one goes to the end. All are
        // then numbered again from 0: X and Y with a new Z become 0, 1 and 2.
        QStringList order = narabi.MakeList2();
        if (!order.contains(g.GozaiName.str()))
            order << g.GozaiName.str();
        for (int i = 0; i < order.size(); ++i)
            def.PutData2(order.at(i), i);
    });
    ShowStoredName(ComboBox1, name);
    markEntriesSaved();
}

QString TfEditGozaiDef::entriesTitle() const { return RegisterName(ComboBox1->currentText()); }

void TfEditGozaiDef::NewClick()
{
    if (!mayReplaceEntries())
        return;
    // Window, grids and record are emptied together. Were the record left, values of the former
    // product could return with the next CopyToForm, for example when a 粒度規格 is chosen.
    FormClear();
    MakeAd();
    GozaiDef().DBClear();
    SetDefPlant();
    // Comes last, so that the empty window is the state later changes are measured against.
    markEntriesSaved();
}

void TfEditGozaiDef::OpenClick()
{
    QStringList products;
    GozaiDef().MakeList(products);
    TfDefGozaiSentakuForm *w = chooser();
    w->SetItems(products, QStringLiteral("合材名"), 350);
    if (w->showModal() != platform::mrOk)
        return;
    // "選択" can be pressed with no row selected, which gives an empty name and changes nothing. The
    // question about unsaved entries waits until a product has really been picked.
    const QString name = w->SelectedName();
    if (name.isEmpty() || !mayReplaceEntries())
        return;
    ComboBox1->setEditText(name);
    ComboBox1Click();
}

void TfEditGozaiDef::SaveAsClick()
{
    // A refused box is said before the new name is asked for.
    if (!platform::CheckNumberFields(this))
        return;
    // The dialog starts with the present name, and cancelling it leaves the box unchanged.
    QString name = ComboBox1->currentText();
    if (!platform::Dialogs::inputQuery(QStringLiteral("名前を付けて保存"), QStringLiteral("新しい名前を入力してください。"), name))
        return;
    // BitBtn1Click reads the name from the box, so the new one has to be put there first; from
    // then on this is an ordinary save with all its checks.
    ComboBox1->setEditText(name);
    BitBtn1Click();
}

void TfEditGozaiDef::DeleteClick()
{
    // DeleteData takes no name; it is the record that tells which product is meant, so the window
    // is copied into it first.
    CopyToDB();
    if (GozaiDef().GouzaiData.GozaiName.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("データを選択してください。"));
        return;
    }
    if (platform::Dialogs::question(QStringLiteral("データを削除しますか？")) != platform::mrYes)
        return;
    // False means that no such product is registered: the message names it, and the window keeps
    // its entries.
    if (!GozaiDef().DeleteData()) {
        platform::Dialogs::information(QStringLiteral("合材「%1」は登録されていないため、削除しませんでした。")
                                           .arg(StoredNameOf(GozaiDef().GouzaiData.GozaiName.str())));
        return;
    }
    // Leaves the window as "新規" does, but without asking about entries, since their product has
    // just been deleted.
    GozaiDef().DBClear();
    FormClear();
    MakeAd();
    SetDefPlant();
    markEntriesSaved();
}

void TfEditGozaiDef::PlantClick()
{
    plantWindow()->showModal();
    // The product is shown afresh with the plant as it is now stored: entries typed since it was shown are asked
    // about first, and キャンセル keeps them.
    if (mayReplaceEntries())
        ComboBox1Click();
}

void TfEditGozaiDef::KikakuClick() { kikakuWindow()->showModal(); }

// Offers the bins of the plant whose columns are shown. The answer goes straight into the settings
// and no part of the product changes, so the result is not needed here.
void TfEditGozaiDef::CyokinClick() { ChooseInji236Chokin(GozaiPlant().PlantData, this); }

void TfEditGozaiDef::KankyouClick()
{
    Tfkankyouset *w = kankyousetWindow();
    // The window is reused, so its boxes are filled from the settings each time; otherwise values
    // typed and then cancelled would show up again.
    w->Edit1->setText(ReadSettingString(QStringLiteral("qx09passdata")));
    w->Edit5->setText(ReadSettingString(QStringLiteral("qx09backpassdata")));
    if (w->showModal() != platform::mrOk)
        return;
    WriteSettingString(QStringLiteral("qx09passdata"), w->Edit1->text());
    WriteSettingString(QStringLiteral("qx09backpassdata"), w->Edit5->text());
}

void TfEditGozaiDef::ConverterClick() { converterWindow()->showModal(); }

void TfEditGozaiDef::Button1Click()
{
    if (!platform::CheckNumberFields(this))
        return;
    // The substitute is written into the box, so the user can see which tolerance the ranges were
    // made with.
    if (Edit2->text().isEmpty())
        Edit2->setText(QStringLiteral("1.5"));
    if (Edit6->text().isEmpty())
        Edit6->setText(QStringLiteral("0.3"));
    const float coarse = float(StrToFloatOrZero(Edit2->text()));
    const float fine = float(StrToFloatOrZero(Edit6->text()));
    // BinRanges gets the heads beside the cells, because the sieve of a row decides whether the
    // coarse or the fine tolerance applies.
    QStringList heads;
    for (int r = 1; r < Ad3->rowCount(); ++r)
        heads << Ad3->cells(0, r);
    for (int c = 1; c < Ad3->colCount(); ++c) {
        if (!IsBinRangeColumn(Ad3->cells(c, 0)))
            continue;
        QStringList cells;
        for (int r = 1; r < Ad3->rowCount(); ++r)
            cells << Ad3->cells(c, r);
        // One text for each row is expected back, as the loop below reads as many as the grid has
        // rows.
        const QStringList ranged = BinRanges(cells, heads, coarse, fine);
        for (int r = 1; r < Ad3->rowCount(); ++r)
            Ad3->setCells(c, r, ranged.at(r - 1));
    }
}

void TfEditGozaiDef::Button2Click()
{
    const TIPlant &p = GozaiPlant().PlantData;
    // The column under a given head, or -1. Columns have to be searched for because applyPlantBins
    // closes the gaps of unnamed bins.
    auto columnOf = [](platform::Grid *g, const QString &head) {
        for (int c = 1; c < g->colCount(); ++c)
            if (g->cells(c, 0) == head)
                return c;
        return -1;
    };
    // Only the plant's bins are gone through, so the masses under the heads of kMaterialTail stay
    // as typed. BinName[1] holds the size range that belongs to the name in BinName[0].
    for (int i = 0; i < 6; ++i) {
        const QString sizeRange = p.BinName[1][i].str();
        const QString name = p.BinName[0][i].str();
        if (sizeRange.isEmpty() || name.isEmpty())
            continue;
        const int c = columnOf(Ad4, name);
        if (c < 0)
            continue;
        const int h = columnOf(Ad2, name);
        // A bin is in use when both its ratios are above zero; with 12 in the first row and
        // nothing in the second it is not.
        const bool inUse = h >= 0 && StrToFloatOrZero(Ad2->cells(h, 1)) > 0 && StrToFloatOrZero(Ad2->cells(h, 2)) > 0;
        // The mass of an unused bin is emptied rather than kept, so no old range remains beside a
        // ratio of zero.
        Ad4->setCells(c, 1, inUse ? JuryoKeisanOfRange(sizeRange) : QString());
    }
}

void TfEditGozaiDef::BitBtn4Click()
{
    const QList<TSotoTenkaImport> additives = GetSotoTenka(ComboBox1->currentText());
    QLineEdit *names[3] = {Edit11, Edit12, Edit13};
    // Only the shares of the whole mix are filled in; the boxes for the share of the aggregate
    // keep what they hold.
    QLineEdit *ratios[3] = {Edit5, Edit8, Edit10};
    // At most three additives have boxes. With fewer found, the remaining boxes are left as they
    // are: one additive changes Edit11 and Edit5 only.
    for (int k = 0; k < additives.size() && k < 3; ++k) {
        names[k]->setText(additives.at(k).Name);
        ratios[k]->setText(additives.at(k).Ratio);
    }
}

void TfEditGozaiDef::BitBtn6Click()
{
    // Filled by the call below; when no range is found, Edit3 keeps its text.
    QString range;
    if (GetKuuchuJuryoRange(ComboBox1->currentText(), range))
        Edit3->setText(range);
}

void TfEditGozaiDef::SikenNarabiCyusyutu() { TSikenNarabi().SikenNarabiCyusyutu(); }
