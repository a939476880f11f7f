/*
 * Lets the user set up a Marshall simulation and run it into the mix record. The settings live in
 * one simulation record, which CopyToForm spreads over six charts, a value grid and a scatter
 * grid, and CopyFromForm gathers back. For blocks 0..8 the charts hold the values that are
 * gathered and the value grid mirrors them; blocks 9..12 exist in the grid alone. A dragged point
 * or an edited cell is therefore carried to the other side, after which the common range is worked
 * out again. The graphs must be initialised before CopyToForm fills their points. A run writes
 * generated specimens into the mix record and lets the test window, where there is one, recompute
 * and show them.
 */
#include "calc/marshall/TFormMrsSim2.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QFile>

#include "calc/ChartPicture.h"
#include "calc/marshall/MrsSim2Graphs.h"
#include "calc/marshall/TMrs.h"
#include "calc/marshall/MrsSimulation.h"
#include "calc/marshall/MrsZuhyoSimGen.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TFormRangeYSet.h"
#include "calc/marshall/TFormMrsZuhyoSim2_Zoom.h"
#include "calc/marshall/TSIM2.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/windows/CommonDialogs.h"
#include "graph/TMGraph.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "platform/GridClipboardMenu.h"
#include "platform/Random.h"
#include "platform/NumberEntry.h"
#include "platform/ScrollPage.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/WindowSupport.h"

using platform::FormatFloat;
using platform::NewControl;
using platform::OnCommand;

namespace {

// The order of these six is the index k used throughout: chart k belongs to row k + 1 of Ad1,
// column k + 1 of Ad2, kChartValues[k] and Kikakuti2[k]. Moving an entry means moving it in all of
// them.
const char *const kGraphLabels[kMrsCharts] = {"実際密度", "空隙率", "飽和度", "安定度", "フロー値", "S/F"};
// One entry longer than the chart labels, because column 0 of the value grid holds the block name;
// chart k is thus titled by entry k + 1.
const char *const kValueTitles[7] = {"試験番号", "実際密度", "空隙率", "飽和度", "安定度", "フロー値", "S／F"};

// Pointers to members let one loop over k read or write the right list of the record. The lists
// have 13 entries, one a block, while the charts use only the first nine.
double (TISimData2::*const kChartValues[kMrsCharts])[13] = {
    &TISimData2::IG_Jitumitu, &TISimData2::IG_Kugeki, &TISimData2::IG_Howado,
    &TISimData2::IG_Anteido,  &TISimData2::IG_Fllow,  &TISimData2::IG_SbyF,
};


// "False" is written for an empty setting; ticked exactly when it is "True".
bool readFlag(const QString &key)
{
    QString v = ReadSettingString(key);
    if (v.isEmpty()) {
        v = QStringLiteral("False");
        WriteSettingString(key, v);
    }
    return v == QStringLiteral("True");
}

} // namespace

// Builds the controls first and connects them near the end, so the headings and check boxes MakeAd
// sets up do not start any command. MakeAd reads the mix record for the column layout, so that
// record must be available when the window is constructed.
TFormMrsSim2::TFormMrsSim2(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormMrsSim2"));
    setWindowTitle(QStringLiteral("シミュレーション設定"));
    auto *layout = new QVBoxLayout(this);
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    N1 = file->addAction(QStringLiteral("新規作成(&N)"));
    R1 = file->addAction(QStringLiteral("登録(&R)"));
    D1 = file->addAction(QStringLiteral("削除(&D)"));
    file->addSeparator();
    C1 = file->addAction(QStringLiteral("閉じる(&C)"));
    N1->setObjectName(QStringLiteral("N1"));
    R1->setObjectName(QStringLiteral("R1"));
    D1->setObjectName(QStringLiteral("D1"));
    C1->setObjectName(QStringLiteral("C1"));
    layout->setMenuBar(menuBar);

    auto *top = new QHBoxLayout;
    top->addWidget(NewControl<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("シミュレーション名")));
    ComboBox1 = NewControl<QComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setMinimumWidth(200);
    top->addWidget(ComboBox1);
    CheckBox1 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"), QStringLiteral("ノギス法で求める"));
    top->addWidget(CheckBox1);
    top->addWidget(NewControl<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("供試体の個数")));
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(40);
    UpDown1 = NewControl<QSpinBox>(this, QStringLiteral("UpDown1"));
    // Six is the number of specimen rows a block has in the test window's grid.
    UpDown1->setRange(1, 6);
    top->addWidget(Edit1);
    top->addWidget(UpDown1);
    top->addWidget(NewControl<QLabel>(this, QStringLiteral("Label3"), QStringLiteral("カラーの直径")));
    Edit3 = NewControl<QLineEdit>(this, QStringLiteral("Edit3"));
    Edit3->setFixedWidth(60); // a diameter in cm such as "10.15" whole
    top->addWidget(Edit3);
    BitBtn1 = NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("実行"));
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("平均を固定して実行"));
    BitBtn4 = NewControl<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("保存"));
    BitBtn3 = NewControl<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("表示サイズ"));
    BitBtn2 = NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("閉じる"));
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn1, Button1, BitBtn4, BitBtn3, BitBtn2})
        top->addWidget(w);
    top->addStretch();
    layout->addLayout(top);

    PageControl1 = NewControl<QTabWidget>(this, QStringLiteral("PageControl1"));
    auto *page1 = NewControl<QWidget>(PageControl1, QStringLiteral("TabSheet1"));
    auto *page2 = NewControl<QWidget>(PageControl1, QStringLiteral("TabSheet2"));
    PageControl1->addTab(page1, QStringLiteral("グラフ設定"));
    PageControl1->addTab(page2, QStringLiteral("詳細設定"));
    // The tabs lie on a page that scrolls on a screen lower than they are; the name and the buttons stay above.
    QScrollArea *scroll = platform::NewScrollPageOf(this, PageControl1, QStringLiteral("ScrollBox1"));
    layout->addWidget(scroll, 1);

    // Page 1: the six graphs, the common range.
    auto *p1 = new QHBoxLayout(page1);
    auto *graphs = new QGridLayout;
    for (int k = 0; k < kMrsCharts; ++k) {
        auto *box = new QVBoxLayout;
        box->addWidget(NewControl<QLabel>(page1, QStringLiteral("GraphLabel%1").arg(k + 1),
                                          QString::fromUtf8(kGraphLabels[k])));
        auto *holder = new QWidget(page1);
        holder->setFixedSize(260, 170);
        auto *g = new TMGraph(holder);
        g->setObjectName(QStringLiteral("MGraph%1").arg(k + 1));
        g->setGeometry(0, 0, 260, 170);
        g->Tag = k;
        MGraph[size_t(k)] = g;
        box->addWidget(holder);
        // Three graphs a row: density, voids and saturation above, stability, flow and S/F below.
        // Chart 4, the flow value, lands in row 1, column 1. GraphReleased and OpenZoom split the
        // charts into the same two groups.
        graphs->addLayout(box, k / 3, k % 3);
    }
    p1->addLayout(graphs);
    auto *right = new QVBoxLayout;
    right->addWidget(NewControl<QLabel>(page1, QStringLiteral("Label4"), QStringLiteral("共通範囲")));
    Image1 = new TChartPicture(page1, QSize(300, 190));
    Image1->setObjectName(QStringLiteral("Image1"));
    right->addWidget(Image1);
    Ad1 = NewControl<platform::Grid>(page1, QStringLiteral("Ad1"));
    platform::SetInputMethodOff(Ad1); // numbers only
    Ad1->setColCount(3);
    // A heading row, six rows for the characteristics and row 7 for the common range.
    Ad1->setRowCount(8);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setShowAllCells(true);
    right->addWidget(Ad1);
    auto *centre = new QHBoxLayout;
    centre->addWidget(NewControl<QLabel>(page1, QStringLiteral("Label5"), QStringLiteral("中央値")));
    Edit2 = NewControl<QLineEdit>(page1, QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    centre->addWidget(Edit2);
    centre->addWidget(NewControl<QLabel>(page1, QStringLiteral("Label6"), QStringLiteral("％")));
    right->addLayout(centre);
    CheckBox2 = NewControl<QCheckBox>(page1, QStringLiteral("CheckBox2"),
                                      QStringLiteral("グラフの表示範囲を手動で設定する"));
    right->addWidget(CheckBox2);
    right->addStretch();
    p1->addLayout(right);

    // Page 2: the value grid, the scatter grid with the block boxes.
    auto *p2 = new QHBoxLayout(page2);
    auto *values = new QVBoxLayout;
    values->addWidget(NewControl<QLabel>(page2, QStringLiteral("Label7"), QStringLiteral("設定値")));
    Ad2 = NewControl<platform::Grid>(page2, QStringLiteral("Ad2"));
    platform::SetInputMethodOff(Ad2); // numbers only
    Ad2->setColCount(7);
    // A heading row and 13 blocks, so block i is in row i + 1, here and in Ad3.
    Ad2->setRowCount(14);
    Ad2->setFixedRows(1);
    Ad2->setFixedCols(0);
    Ad2->setEditing(true);
    Ad2->setShowAllCells(true);
    values->addWidget(Ad2);
    auto *centre2 = new QHBoxLayout;
    centre2->addWidget(NewControl<QLabel>(page2, QStringLiteral("Label8"), QStringLiteral("中央値")));
    Edit4 = NewControl<QLineEdit>(page2, QStringLiteral("Edit4"));
    Edit4->setReadOnly(true);
    centre2->addWidget(Edit4);
    centre2->addWidget(NewControl<QLabel>(page2, QStringLiteral("Label9"), QStringLiteral("％")));
    values->addLayout(centre2);
    p2->addLayout(values);
    auto *scatter = new QVBoxLayout;
    scatter->addWidget(NewControl<QLabel>(page2, QStringLiteral("Label10"),
                                          QStringLiteral("各供試体データのばらつきを設定します")));
    auto *scatterRow = new QHBoxLayout;
    auto *boxes = new QVBoxLayout;
    boxes->addSpacing(40);
    for (int i = 0; i < 13; ++i) {
        // Numbering starts at 3 because CheckBox1 and CheckBox2 are taken; block 12 gets
        // CheckBox15, just before CheckBox16 below.
        BlockCheck[size_t(i)] = NewControl<QCheckBox>(page2, QStringLiteral("CheckBox%1").arg(i + 3), QString());
        boxes->addWidget(BlockCheck[size_t(i)]);
    }
    boxes->addStretch();
    scatterRow->addLayout(boxes);
    Ad3 = NewControl<platform::Grid>(page2, QStringLiteral("Ad3"));
    platform::SetInputMethodOff(Ad3); // numbers only
    Ad3->setRowCount(14);
    Ad3->setColCount(9);
    Ad3->setFixedRows(1);
    Ad3->setFixedCols(0);
    Ad3->setEditing(true);
    // The chart values are numbers and the scatter settings ranges or single numbers, named by their column and
    // the block (in column 0 of Ad2, column 1 of Ad3).
    const auto cellName = [](platform::Grid *g, int labelCol) {
        // The headings contain line breaks to fit their columns, and these are taken out for the
        // name: column 5 of Ad3 becomes "実際密度のばらつき(±)" followed by the block in brackets.
        return [g, labelCol](int col, int row) {
            return QStringLiteral("%1（%2）").arg(g->cells(col, 0).remove(QLatin1Char('\n')), g->cells(labelCol, row).trimmed());
        };
    };
    UseValueCells(Ad2, [](int col, int row) { return col >= 1 && row >= 1; }, {}, cellName(Ad2, 0));
    UseValueCells(Ad3, {}, [](int col, int row) { return col >= 2 && row >= 1; }, cellName(Ad3, 1));
    // The block names the window writes are no entry.
    Ad2->setColEditable(0, false);
    Ad3->setColEditable(1, false);
    platform::SetNumberField(Edit1, QStringLiteral("供試体の個数"), KindRule(EntryKind::WholeNumber, platform::kPositive));
    platform::SetNumberField(Edit3, QStringLiteral("カラーの直径"), KindRule(EntryKind::Decimal, platform::kPositive));
    Ad3->setShowAllCells(true);
    scatterRow->addWidget(Ad3);
    scatter->addLayout(scatterRow);
    CheckBox16 = NewControl<QCheckBox>(page2, QStringLiteral("CheckBox16"),
                                       QStringLiteral("供試体厚さを6.35±「入力値」に固定する"));
    CheckBox17 = NewControl<QCheckBox>(page2, QStringLiteral("CheckBox17"), QStringLiteral("力計を少数台2位で求める"));
    scatter->addWidget(CheckBox16);
    scatter->addWidget(CheckBox17);
    scatter->addWidget(NewControl<QLabel>(page2, QStringLiteral("Label11"),
                                          QStringLiteral("※空中重量を自動計算する場合は空中重量を空白にしてください。")));
    const char *examples[] = {"供試体厚さ・・・・0.02", "6.35の数値を中心に±0.02の範囲でばらつく",
                              "空中質量範囲・・・・1200_1220", "空中質量と表乾質量の差・・・・1_2",
                              "実際密度のばらつき・・・・0.003", "安定度のばらつき・・・・1",
                              "フロー値のばらつき・・・・2", "グラフの数値を中心に±0.003の範囲でばらつく",
                              "グラフの数値を中心に±1の範囲でばらつく", "グラフの数値を中心に±2の範囲でばらつく"};
    QStringList lines;
    for (const char *e : examples)
        lines << QString::fromUtf8(e);
    // The examples under the value grid, where the page has room for them beside the scatter grid.
    values->addWidget(NewControl<QLabel>(page2, QStringLiteral("GroupBox1"),
                                         QStringLiteral("入力例\n") + lines.join(QLatin1Char('\n'))));
    values->addStretch();
    p2->addLayout(scatter);
    platform::AddGridClipboardMenu(Ad3, {QStringLiteral("PopupMenu1"), QStringLiteral("Copy1"),
                                         QStringLiteral("Cut1"), QStringLiteral("Paste1"), QString()});

    MakeAd();
    platform::ResizeToShowPage(this, scroll, QSize(1200, 655));

    OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { RunClick(); });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { SaveClick(); });
    OnCommand(R1, &QAction::triggered, this, [this] { SaveClick(); });
    OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    OnCommand(C1, &QAction::triggered, this, [this] { close(); });
    // Only the name and the caliper tick are cleared; the charts and the values stay as a starting
    // point for the new simulation. Marking the entries saved makes this state the one later
    // changes are compared with.
    OnCommand(N1, &QAction::triggered, this, [this] {
        if (!mayReplaceEntries())
            return;
        FormClear();
        markEntriesSaved();
    });
    // Leaving with changed settings offers the store of "保存"; CheckBox16 is stored the moment it is ticked.
    setSaveOnClosing([this] { SaveClick(); });
    platform::UnsavedEntries::NotAnEntry(CheckBox16);
    OnCommand(D1, &QAction::triggered, this, [this] { DelClick(); });
    // The visibility is asked again after it was switched, so the height fits the new state: 650
    // with the tabs shown, 200 with only the name and buttons left.
    OnCommand(BitBtn3, &QPushButton::clicked, this, [this] {
        PageControl1->setVisible(!PageControl1->isVisible());
        resize(width(), PageControl1->isVisible() ? 650 : 200);
    });
    // The activated signal comes from a choice by the user, not from setCurrentText, so CopyToForm
    // can write the name without loading the simulation again.
    OnCommand(ComboBox1, &QComboBox::activated, this, [this] {
        if (mayReplaceEntries(ComboBox1))
            ComboBox1Select();
    });
    // The toggled signal also comes when code changes the tick, so loading a simulation of the
    // other mode adapts the columns and Edit3. CheckBox2 and CheckBox16 use clicked instead, so
    // setting them from code neither rebuilds the graphs nor writes the setting.
    OnCommand(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    OnCommand(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    OnCommand(CheckBox16, &QCheckBox::clicked, this, [this](bool on) {
        WriteSettingString(QStringLiteral("MrsSimAtsusaKeisanKotei"),
                           on ? QStringLiteral("True") : QStringLiteral("False"));
    });
    OnCommand(UpDown1, &QSpinBox::valueChanged, this, [this](int v) { Edit1->setText(QString::number(v)); });
    OnCommand(Ad2, &platform::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            GridKeisan();
    });
    // The visible boxes stand beside the grid, and their state is mirrored into the check boxes of
    // Ad3's column 0, which has no width. A run reads the visible boxes.
    for (int i = 0; i < 13; ++i)
        OnCommand(BlockCheck[size_t(i)], &QCheckBox::toggled, this,
                  [this, i](bool on) { Ad3->setCheckBoxState(0, i + 1, on); });
    for (int k = 0; k < kMrsCharts; ++k)
        OnCommand(MGraph[size_t(k)], &TMGraph::clicked, this, [this, k] { OpenZoom(k); });
    for (int k = 0; k < kMrsCharts; ++k) {
        if (k == 2 || k == 5)
            continue; // saturation and S/F follow the others
        OnCommand(MGraph[size_t(k)], &TMGraph::mouseUp, this,
                  [this, k](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { GraphReleased(k); });
    }
    Edit1->setText(QStringLiteral("3"));
    UpDown1->setValue(3);
}

TFormMrsSim2::~TFormMrsSim2() = default;

TIPData &TFormMrsSim2::d() const { return PrintHaigoritu().PData; }

// Creates the simulation record at first use and keeps it as long as the window, so all methods
// work on the same settings.
TSIM2 &TFormMrsSim2::Sim()
{
    if (!sim_)
        sim_ = std::make_unique<TSIM2>();
    return *sim_;
}

std::array<const graph::GraphModel *, kMrsCharts> TFormMrsSim2::charts() const
{
    std::array<const graph::GraphModel *, kMrsCharts> c{};
    for (int k = 0; k < kMrsCharts; ++k)
        c[size_t(k)] = MGraph[size_t(k)];
    return c;
}

// Writes the fixed texts and layout of the three grids. It runs at construction and again at each
// showing, so it has to be repeatable; that is why a check box is added only where the cell has
// none.
void TFormMrsSim2::MakeAd()
{
    Ad1->setCells(1, 0, QStringLiteral("下限値"));
    Ad1->setCells(2, 0, QStringLiteral("上限値"));
    const char *rows[] = {"実際密度", "空隙率", "飽和度", "安定度", "フロー値", "S／F", "共通範囲"};
    for (int r = 0; r < 7; ++r)
        Ad1->setCells(0, r + 1, QString::fromUtf8(rows[r]));
    for (int c = 0; c < 3; ++c)
        Ad1->setColAlignment(c, Qt::AlignCenter);
    for (int c = 0; c < 7; ++c) {
        Ad2->setCells(c, 0, QString::fromUtf8(kValueTitles[c]));
        Ad2->setColAlignment(c, Qt::AlignCenter);
    }
    for (int i = 0; i < 13; ++i) {
        Ad2->setCells(0, i + 1, MrsSimBlockLabel(i));
        // Grey marks saturation and S/F, which are worked out from the other columns and so are
        // not the ones to type in.
        Ad2->setColors(3, i + 1, QColor(Qt::lightGray));
        Ad2->setColors(6, i + 1, QColor(Qt::lightGray));
        Ad3->setCells(1, i + 1, MrsSimBlockLabel(i));
        if (!Ad3->hasCheckBox(0, i + 1))
            Ad3->addCheckBox(0, i + 1, false);
    }
    Ad3->setColWidths(0, 0);
    Ad3->setRowHeights(0, 50);
    Ad3->setCells(1, 0, QStringLiteral("試験番号"));
    Ad3->setCells(2, 0, QStringLiteral("供試体\n厚さばら\nつき(±)"));
    Ad3->setCells(3, 0, QStringLiteral("空中質量範囲"));
    Ad3->setCells(5, 0, QStringLiteral("実際密度\nのばらつき\n(±)"));
    Ad3->setCells(6, 0, QStringLiteral("安定度の\nばらつき\n(±)"));
    Ad3->setCells(7, 0, QStringLiteral("フロー値\nばらつき\n(±)"));
    Ad3->setColWidths(3, 100);
    for (int c = 0; c < 7; ++c)
        Ad3->setColAlignment(c, Qt::AlignCenter);
    // The mix record's mode decides the columns at first; CopyToForm sets them again from the
    // simulation's own mode.
    scatterColumns(d().IMrs.INogisu);
}

// Column 4 changes its meaning with the mode. By caliper it is the diameter range and the grid
// ends at column 7; otherwise it is the difference of the two masses, and a diameter range follows
// in column 8. Code that reads or fills these columns must choose the record's list by the same
// flag: IChokkei_R for column 4 by caliper, else IKyusui_R, with IETCData for column 8.
void TFormMrsSim2::scatterColumns(bool caliper)
{
    // The count comes first, since column 8 must exist before its heading and width are set.
    Ad3->setColCount(caliper ? 8 : 9);
    Ad3->setCells(4, 0, caliper ? QStringLiteral("供試体直径範囲") : QStringLiteral("空中質量と\n表乾質量の\n差"));
    Ad3->setColWidths(4, 100);
    if (!caliper) {
        Ad3->setCells(8, 0, QStringLiteral("供試体直径範囲"));
        Ad3->setColWidths(8, 100);
    }
}

void TFormMrsSim2::FormClear()
{
    ComboBox1->setCurrentText(QString());
    CheckBox1->setChecked(false);
}

void TFormMrsSim2::drawGraph(int k) { Sim2DrawGraph(*MGraph[size_t(k)]); }

// GraphInit sets the graphs up anew, so the values they hold are first saved to the record and put
// back by CopyToForm afterwards. Leaving out the first step would bring back the values last
// copied.
void TFormMrsSim2::CheckBox2Click()
{
    CopyFromForm();
    TFormRangeYSet::ApplyManualRangeBox(CheckBox2, rangeYSet_, {MGraph.begin(), MGraph.end()});
    GraphInit();
    CopyToForm();
}

void TFormMrsSim2::GraphInit()
{
    for (int k = 0; k < kMrsCharts; ++k)
        Sim2GraphInit(*MGraph[size_t(k)], d(), k);
}

// Shows the simulation record in the window. Besides the values it also resets the block ticks and
// the open tab to suit the test being shown, so ticks changed by hand do not survive a call.
void TFormMrsSim2::CopyToForm()
{
    TISimData2 &s = Sim().MrsSim2;
    TIPData &data = d();
    ComboBox1->setCurrentText(s.ISimName2.str());
    CheckBox1->setChecked(s.INogisu);
    // Called directly as well, because the tick's handler runs only when the tick really changes.
    scatterColumns(s.INogisu);
    // Without a test window the laboratory series is assumed.
    const int kind = FormMrs ? FormMrs->Count : 0;
    int withContent = 0;
    // This is a count, not a list of positions: five contents entered tick blocks 0..4. The
    // contents are therefore expected to fill the series from block 0 without gaps.
    for (int q = 0; q < 9; ++q)
        if (!data.IMrs.IMrsData[q].IAsRyo.isEmpty())
            ++withContent;
    for (int i = 0; i < 13; ++i) {
        const bool on = kind == 0 ? i < withContent : kind == 1 ? (i == 9 || i == 10) : (i == 11 || i == 12);
        BlockCheck[size_t(i)]->setChecked(on);
        // Set here too, since an unchanged tick sends no signal that would mirror it.
        Ad3->setCheckBoxState(0, i + 1, on);
    }
    // The charts cover blocks 0..8 only, so the tests on blocks 9..12 open on the detail tab,
    // where their values are.
    PageControl1->setCurrentIndex(kind == 0 ? 0 : 1);
    // The thickness limit below corrects the record and not just the cell: "0.65" becomes "0.02"
    // and is stored that way with the next save, while exactly 0.6 stays.
    for (int i = 0; i < 13; ++i) {
        // A thickness scatter above 0.6 cm cannot be meant: the usual 0.02 instead.
        if (StrToFloatNumOnly(s.IAtuSa_R[i].str()) > 0.6)
            s.IAtuSa_R[i] = QStringLiteral("0.02");
        const int row = i + 1;
        Ad3->setCells(2, row, s.IAtuSa_R[i].str());
        Ad3->setCells(3, row, s.IKuchu_R[i].str());
        Ad3->setCells(4, row, s.INogisu ? s.IChokkei_R[i].str() : s.IKyusui_R[i].str());
        Ad3->setCells(5, row, s.IJitumitu_R[i].str());
        Ad3->setCells(6, row, s.IAnteido_R[i].str());
        Ad3->setCells(7, row, s.IFllow_R[i].str());
        if (!s.INogisu)
            Ad3->setCells(8, row, s.IETCData[i].str());
        if (i <= 8)
            for (int k = 0; k < kMrsCharts; ++k) {
                // Both point lists get the value. CopyFromForm reads TVal, whereas the diagram and
                // the refill of the grid read PVal, so setting only one would let the record and
                // the display drift apart.
                const double y = SimListValue(s, kChartValues[k], i);
                MGraph[size_t(k)]->TVal[size_t(i)].Y = y;
                MGraph[size_t(k)]->PVal[size_t(i)].Y = y;
            }
        // A density of zero or less marks a block without values, and its whole row is shown empty
        // rather than as zeros.
        if (s.IG_Jitumitu[i] <= 0) {
            for (int c = 1; c <= 6; ++c)
                Ad2->setCells(c, row, QString());
        } else {
            Ad2->setCells(1, row, FormatFloat(QStringLiteral("0.000"), RoundKeta(3, s.IG_Jitumitu[i])));
            Ad2->setCells(2, row, FormatFloat(QStringLiteral("0.0"), RoundKeta(1, s.IG_Kugeki[i])));
            // The value -1e12 marks a saturation that could not be given; it must not reach a cell
            // as a number. DrawKyotsuHani skips it in the same way.
            if (s.IG_Howado[i] != -1e12)
                Ad2->setCells(3, row, FormatFloat(QStringLiteral("0.0"), RoundKeta(1, s.IG_Howado[i])));
            Ad2->setCells(4, row, FormatFloat(QStringLiteral("0.00"), RoundKeta(2, s.IG_Anteido[i])));
            Ad2->setCells(5, row, FormatFloat(QStringLiteral("0"), RoundKeta(0, s.IG_Fllow[i])));
            Ad2->setCells(6, row, FormatFloat(QStringLiteral("0.00"), RoundKeta(2, s.IG_SbyF[i])));
        }
    }
    // A stored simulation holding a figure no mix can have is said before any range or set content is taken
    // from it.
    Sim2RecalcRows(Ad2, 13, 0, d());
    // The graphs are drawn with all values in place, and only then is the common range taken from
    // them; the other methods here keep this order too.
    for (int k = 0; k < kMrsCharts; ++k)
        drawGraph(k);
    KyotsuHaniKeisan();
    DrawKyotsuHani();
}

// Gathers the window into the simulation record, without storing a file. The scatter settings come
// from Ad3 for all 13 blocks, but the chart values come from the graphs for blocks 0..8 and from
// Ad2 for blocks 9..12, which have no points.
void TFormMrsSim2::CopyFromForm()
{
    TISimData2 &s = Sim().MrsSim2;
    s.ISimName2 = StoredNameOf(ComboBox1->currentText());
    s.INogisu = CheckBox1->isChecked();
    for (int p = 0; p < 13; ++p) {
        const int row = p + 1;
        s.IAtuSa_R[p] = Ad3->cells(2, row);
        s.IKuchu_R[p] = Ad3->cells(3, row);
        // Only the list the current mode shows is overwritten; the other mode's entries stay in
        // the record and reappear when the tick is changed back.
        if (s.INogisu)
            s.IChokkei_R[p] = Ad3->cells(4, row);
        else
            s.IKyusui_R[p] = Ad3->cells(4, row);
        s.IJitumitu_R[p] = Ad3->cells(5, row);
        s.IAnteido_R[p] = Ad3->cells(6, row);
        s.IFllow_R[p] = Ad3->cells(7, row);
        if (!s.INogisu)
            s.IETCData[p] = Ad3->cells(8, row);
        if (p >= 9) {
            for (int k = 0; k < kMrsCharts; ++k)
                SetSimListValue(s, kChartValues[k], p, StrToFloatOrZero(Ad2->cells(k + 1, row)));
        } else {
            // An emptied density cell removes the block: its points go to 0 in all six graphs, the
            // loop below stores these zeros, and CopyToForm then shows the row empty.
            if (Ad2->cells(1, row).isEmpty())
                for (TMGraph *g : MGraph) {
                    g->TVal[size_t(p)].Y = 0;
                    g->PVal[size_t(p)].Y = 0;
                }
            for (int k = 0; k < kMrsCharts; ++k)
                SetSimListValue(s, kChartValues[k], p, MGraph[size_t(k)]->TVal[size_t(p)].Y);
        }
    }
}

// The third argument tells which entry the row is recomputed from: 1 after a change of density, 2
// of voids, 3 of stability or flow. CopyToForm and SaveClick pass 0 to have the rows checked.
void TFormMrsSim2::Keisan_Sub1() { Sim2RecalcRows(Ad2, 13, 1, d()); }

void TFormMrsSim2::Keisan_Sub2() { Sim2RecalcRows(Ad2, 13, 2, d()); }

void TFormMrsSim2::Keisan_Sub3() { Sim2RecalcRows(Ad2, 13, 3, d()); }

// Carries the value grid into the record and both point lists for blocks 0..8 and redraws. Blocks
// 9..12 are left out, having no points; CopyFromForm takes them straight from the grid.
void TFormMrsSim2::GridToGraph()
{
    TISimData2 &s = Sim().MrsSim2;
    for (int i = 0; i <= 8; ++i) {
        const bool has = s.IG_Jitumitu[i] > 0;
        for (int k = 0; k < kMrsCharts; ++k) {
            const double y = has ? StrToFloatOrZero(Ad2->cells(k + 1, i + 1)) : 0;
            SetSimListValue(s, kChartValues[k], i, y);
            MGraph[size_t(k)]->TVal[size_t(i)].Y = y;
            MGraph[size_t(k)]->PVal[size_t(i)].Y = y;
        }
    }
    for (int k = 0; k < kMrsCharts; ++k)
        drawGraph(k);
}

// The current column decides what is recomputed. Stability and flow share one calculation because
// both lead to S/F; the block name, saturation and S/F start none, yet the charts and the range
// are still refreshed. Row 0 holds the headings and is ignored.
void TFormMrsSim2::GridKeisan()
{
    if (Ad2->row() == 0)
        return;
    switch (Ad2->col()) {
    case 1: Keisan_Sub1(); break;
    case 2: Keisan_Sub2(); break;
    case 4:
    case 5: Keisan_Sub3(); break;
    default: break;
    }
    GridToGraph();
    KyotsuHaniKeisan();
    DrawKyotsuHani();
}

// Takes the six criteria of the mix's specification and the curves, and gets from MrsKyotsuHani
// the asphalt range of each characteristic, the range common to them and its centre. Both tabs
// show the same centre.
void TFormMrsSim2::KyotsuHaniKeisan()
{
    std::array<QString, kMrsCharts> kijun;
    for (int k = 0; k < kMrsCharts; ++k)
        kijun[size_t(k)] = d().KonGouKikaku.Kikakuti2[k].str();
    const TMrsKyotsuHani h = MrsKyotsuHani(charts(), kijun);
    for (int k = 0; k < kMrsCharts; ++k) {
        const TMrsKyotsuHani::Row &row = h.rows[size_t(k)];
        if (!row.used)
            continue;
        Ad1->setCells(1, k + 1, row.lower);
        Ad1->setCells(2, k + 1, row.upper);
    }
    Ad1->setCells(1, 7, h.lowerText);
    Ad1->setCells(2, 7, h.upperText);
    // Without any bounded criterion the common range and its centre are empty.
    Ad1->widenColsToTexts();
    Edit2->setText(h.centerBox);
    Edit4->setText(h.centerBox);
    // The centre goes into the mix record, cut to eight characters, not into the simulation. This
    // happens at each recalculation, including the one when the window is shown.
    d().IMrsZuhyo.ICenter = h.centerValue.left(8);
}

// Does two things: it paints the range diagram, and it writes the graphs' points back into rows
// 1..9 of the value grid. GraphReleased depends on the second, as this is how a dragged point gets
// into the grid.
void TFormMrsSim2::DrawKyotsuHani()
{
    std::array<QString, kMrsCharts> kijun;
    for (int k = 0; k < kMrsCharts; ++k)
        kijun[size_t(k)] = d().KonGouKikaku.Kikakuti2[k].str();
    Image1->Clear();
    // The simulation's graphs all plot every asphalt content of the series.
    std::vector<double> contents;
    for (int q = 0; q < MGraph[0]->DataCount(); ++q)
        contents.push_back(MGraph[0]->PVal[size_t(q)].X);
    DrawMrsRangeDiagram(Image1->Canvas(), Image1->ClipRect(), charts(), kijun, contents);
    Image1->update();
    // The graphs' values back into the value grid.
    const TMGraph &last = *MGraph[5];
    // Nine rows at most, since the grid's later rows belong to blocks 9..12, which must not be
    // overwritten from a chart.
    for (int q = 0; q < last.DataCount() && q < 9; ++q) {
        const int row = q + 1;
        if (MGraph[0]->PVal[size_t(q)].Y > 0) {
            const char *masks[] = {"0.000", "0.0", "0.0", "0.00", "0.0", "0.00"};
            for (int k = 0; k < kMrsCharts; ++k) {
                const double y = MGraph[size_t(k)]->PVal[size_t(q)].Y;
                if (k == 2 && y == -1e12)
                    continue;
                Ad2->setCells(k + 1, row, FormatFloat(QString::fromLatin1(masks[k]), RoundKeta(3, y)));
            }
        } else {
            for (int c = 1; c <= 6; ++c)
                Ad2->setCells(c, row, QString());
        }
    }
}

// Finishes a drag on chart k. The chart's group of three is adjusted together: for k = 4 the group
// is charts 3, 4 and 5, and index 1 in it, the flow value, is the one that moved. Then come the
// redraw, the range and the grid.
void TFormMrsSim2::GraphReleased(int k)
{
    const int kind = k / 3;
    Sim2FollowDrag({MGraph[size_t(3 * kind)], MGraph[size_t(3 * kind + 1)], MGraph[size_t(3 * kind + 2)]}, kind,
                   k % 3, d());
    // Density and voids affect each other and saturation, so all three are redrawn; stability or
    // flow changes only its own chart and S/F.
    if (k <= 1) {
        for (int g = 0; g <= 2; ++g)
            drawGraph(g);
    } else {
        drawGraph(k);
        drawGraph(5);
    }
    KyotsuHaniKeisan();
    DrawKyotsuHani();
    // The recalculation works on the cells of Ad2, so it has to follow DrawKyotsuHani, which has
    // just put the dragged values there.
    if (k == 0)
        Keisan_Sub1();
    else if (k == 1)
        Keisan_Sub2();
    else
        Keisan_Sub3();
}

// Uses the zoom window given from outside if there is one, else one of its own, made at first need
// and kept. The zoom window works on the value grid; when it returns false, the charts and the
// range are left as they are.
void TFormMrsSim2::OpenZoom(int k)
{
    TFormMrsZuhyoSim2_Zoom *zoom = Zoom;
    if (!zoom) {
        if (!ownZoom_)
            ownZoom_ = std::make_unique<TFormMrsZuhyoSim2_Zoom>(this);
        zoom = ownZoom_.get();
    }
    const int kind = k < 3 ? 0 : 1;
    if (!zoom->EditValues(Ad2, kind))
        return;
    if (kind == 0) {
        Keisan_Sub1();
        GridToGraph();
        KyotsuHaniKeisan();
        DrawKyotsuHani();
    } else {
        GridKeisan();
    }
}

// Switches column 4 between the two modes and refills it from the record's list for the new one.
// The columns are set first, as column 8 exists only without the caliper. The collar diameter
// applies only to that mode too, so its field is disabled by caliper.
void TFormMrsSim2::CheckBox1Click()
{
    const TISimData2 &s = Sim().MrsSim2;
    const bool caliper = CheckBox1->isChecked();
    scatterColumns(caliper);
    Edit3->setEnabled(!caliper);
    for (int i = 0; i < 13; ++i) {
        Ad3->setCells(4, i + 1, caliper ? s.IChokkei_R[i].str() : s.IKyusui_R[i].str());
        if (!caliper)
            Ad3->setCells(8, i + 1, s.IETCData[i].str());
    }
}

// Clearing an editable box also empties its text, so the name typed is kept aside and put back
// after the list is read again.
void TFormMrsSim2::ComboBox1DropDown()
{
    const QString text = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox1->addItems(TSIM2::MakeFileList());
    ComboBox1->setCurrentText(text);
}

// The loaded name changes only when the load succeeds, because SaveClick uses it to tell storing
// the same simulation from storing over another. The window is filled in either case and so shows
// what the record now holds.
void TFormMrsSim2::ComboBox1Select()
{
    const QString name = ComboBox1->currentText();
    if (Sim().GetDataXML(name))
        loadedName_ = name;
    else if (!Sim().error().isEmpty())
        platform::Dialogs::warning(Sim().error());
    CopyToForm();
    markEntriesSaved();
}

bool TFormMrsSim2::SaveClick()
{
    if (!checkEntries())
        return false;
    const QString name = StoredNameOf(ComboBox1->currentText());
    // No name counts as success although nothing is stored, so RunClick can run settings that were
    // never named.
    if (name.isEmpty())
        return true;
    if (!MayStoreOverOther(name, loadedName_, TSIM2::FileExists(name)))
        return false;
    // A density, voids or saturation of the grid that no mix can have is refused, nothing stored.
    Sim2RecalcRows(Ad2, 13, 0, d());
    // The result of the check above is not looked at, so a refusal has to leave by an exception;
    // this copy is reached only with figures that passed.
    CopyFromForm();
    Sim().PutDataXML(name);
    // From here on the stored simulation is the loaded one, so saving again under this name is no
    // longer storing over another.
    loadedName_ = name;
    // The collar diameter and CheckBox17 go to the program's settings and not into the
    // simulation's file; they are therefore the same whichever simulation is loaded.
    WriteSettingString(QStringLiteral("CollarDiameter"), Edit3->text());
    WriteSettingString(QStringLiteral("MrsSimRikikeiKeta2Kotei"),
                       CheckBox17->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    ListStoredName(ComboBox1, name);
    markEntriesSaved();
    return true;
}

// Deletes the files of the named simulation after asking. The list is rebuilt only when they were
// deleted; the name and the values stay in the window, so they can be stored again.
void TFormMrsSim2::DelClick()
{
    const QString name = StoredNameOf(ComboBox1->currentText());
    if (name.isEmpty())
        return;
    const QStringList files = TSIM2::Files().filesOf(name);
    if (files.isEmpty())
        platform::Dialogs::information(QStringLiteral("シミュレーション「%1」は登録されていないため、削除しませんでした。").arg(name));
    else if (DeleteFilesAsked(files, name))
        ComboBox1DropDown();
}

// Collects the run's inputs from the window, generates specimens into the mix record from the
// simulation record, and refreshes the test window. The callers must have copied the window into
// the simulation record first.
void TFormMrsSim2::runGeneration(bool fixedMeans)
{
    Sim2GenInput in;
    for (int i = 0; i < 13; ++i)
        in.ticked[i] = BlockCheck[size_t(i)]->isChecked();
    in.caliper = CheckBox1->isChecked();
    in.count = Edit1->text();
    in.collar = Edit3->text();
    in.dialTwoDecimals = CheckBox17->isChecked();
    // Read from the setting rather than from CheckBox16, which writes it at each click.
    in.atsusaKotei = ReadSettingString(QStringLiteral("MrsSimAtsusaKeisanKotei")) == QStringLiteral("True");
    // Entries typed in the test window are brought into the mix record before the generation works
    // on it.
    if (FormMrs)
        FormMrs->CopyFromForm();
    platform::Randomize();
    const QStringList gaveUp =
        fixedMeans ? Sim2RunFixedMeans(d(), Sim().MrsSim2, in) : Sim2Run(d(), Sim().MrsSim2, in);
    if (FormMrs) {
        // The order matters: Siken reads the test window's grid back into the record, so the
        // generated specimens must be in the grid first, or the old cells would replace them. The
        // last call shows the means Siken has computed.
        FormMrs->CopySimDataToForm();
        FormMrs->Siken();
        FormMrs->CopyToForm();
    }
    // Reported after the refresh, so the values of the last attempt are already visible behind the
    // message.
    if (!gaveUp.isEmpty())
        platform::Dialogs::information(
            QStringLiteral("範囲に合う値が見つからなかったため、最後の試行の値のままです：\n") +
            gaveUp.join(QStringLiteral("\n")));
}

void TFormMrsSim2::RunClick()
{
    // A store refused (an entry, or いいえ to storing over another simulation) runs nothing, as the LEAB runs.
    if (!SaveClick())
        return;
    // Needed although SaveClick also copies, because with an empty name SaveClick returns before
    // it does.
    CopyFromForm();
    runGeneration(false);
}

// Runs on the current entries with the means held fixed, and unlike RunClick stores no simulation
// file first.
void TFormMrsSim2::Button1Click()
{
    CopyFromForm();
    runGeneration(true);
}

// Prepares the window at each showing: grids and graphs are set up, a simulation is loaded or made
// from defaults, and CopyToForm shows it. GraphInit has to come before CopyToForm, which only
// fills in the height of points the graphs already have.
void TFormMrsSim2::FormShowData()
{
    TIPData &data = d();
    TSIM2 &sim = Sim();
    MoveSim2TableToFiles(sim, data);
    PageControl1->setVisible(true);
    MakeAd();
    FormClear();
    Edit3->setEnabled(true);
    GraphInit();
    // The simulation named in the mix comes first; a mix that names none looks for one under its
    // own name.
    const QString name = !data.ISimData.ISimName.isEmpty() ? data.ISimData.ISimName.str() : data.KongoubutuName.str();
    sim.MrsSim2.ISimName2 = name;
    // A file that is missing and one that cannot be read end the same way: with defaults worked
    // out from the mix, under the mix's name and with the extra diameter ranges empty.
    if (!(TSIM2::FileExists(name) && sim.GetDataXML(name))) {
        sim.SetDefaults(data);
        sim.MrsSim2.ISimName2 = data.KongoubutuName.str();
        for (auto &e : sim.MrsSim2.IETCData)
            e.clear();
    }
    loadedName_ = sim.MrsSim2.ISimName2.str();
    const QString collar = ReadSettingString(QStringLiteral("CollarDiameter"));
    // The 10.1 is only shown and gets into the settings with the next save, whereas the two flags
    // below are written as "False" at once when empty.
    Edit3->setText(collar.isEmpty() ? QStringLiteral("10.1") : collar);
    CopyToForm();
    CheckBox16->setChecked(readFlag(QStringLiteral("MrsSimAtsusaKeisanKotei")));
    CheckBox17->setChecked(readFlag(QStringLiteral("MrsSimRikikeiKeta2Kotei")));
    // Contents that do not rise give the graphs no points (Sim2GraphInit): said, as the Marshall test says it.
    if (const QString order = MrsContentsNotRising(data); !order.isEmpty())
        throw platform::CommandError(order);
}

// Places the window at the top of the screen and fills it. FormShowData may end by throwing a
// CommandError once everything is shown; RunCommand is there so that it does not leave Qt's event
// handler.
void TFormMrsSim2::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    move(x(), 0);
    platform::RunCommand([this] { FormShowData(); });
}
