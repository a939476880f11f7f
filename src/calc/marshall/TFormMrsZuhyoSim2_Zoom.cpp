/*
 * Lets the user set the values of three related charts either by typing in a nine-row grid or by
 * dragging dots, and keeps both views in step. EditValues is the way in: it copies the caller's
 * grid into Ad1, shows the window modally and copies the values back only when it ends with OK. In
 * between, an entry in Ad1 runs Keisan and then DrawGraph, while a released dot runs
 * GraphReleased, which writes the graph's points into Ad1 and recalculates. syurui selects the set
 * of charts and must be set before MakeAd, GraphInit or DrawGraph run, because each of them
 * computes its titles, charts or columns from it.
 */
#include "calc/marshall/TFormMrsZuhyoSim2_Zoom.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "calc/StepGrid.h"
#include "calc/marshall/MrsSim2Graphs.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "graph/TMGraph.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "platform/NumberEntry.h"
#include "platform/ScrollPage.h"
#include "record/TPrintHaigoritu.h"

using platform::NewControl;
using platform::OnCommand;

namespace {

// The index is also the grid column. Graph n of a set shows column 3 * syurui + n + 1, so set 0
// uses titles 1 to 3 and set 1 uses titles 4 to 6; for syurui 1 and n 2 that is 6, "S／F".
const char *const kTitles[7] = {"試験番号", "実際密度", "空隙率", "飽和度", "安定度", "フロー値", "S／F"};

} // namespace

TFormMrsZuhyoSim2_Zoom::TFormMrsZuhyoSim2_Zoom(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormMrsZuhyoSim2_Zoom"));
    setWindowTitle(QStringLiteral("グラフ"));
    auto *layout = new QHBoxLayout(this);
    // The three graphs lie on a page that scrolls on a screen lower than they are; the grid and the buttons beside
    // them stay in view.
    auto *page = new QWidget;
    auto *graphs = new QVBoxLayout(page);
    graphs->setContentsMargins(0, 0, 0, 0);
    for (int n = 0; n < 3; ++n) {
        Label[size_t(n)] = NewControl<QLabel>(page, QStringLiteral("Label%1").arg(n + 1), QString());
        graphs->addWidget(Label[size_t(n)]);
        // The graph is placed by setGeometry and not by a layout, so the page learns its height
        // only from the holder's fixed size. Change both sizes together, or the graph is cut off
        // or leaves a gap.
        auto *holder = new QWidget(page);
        holder->setFixedSize(520, 220);
        auto *g = new TMGraph(holder);
        g->setObjectName(QStringLiteral("MGraph%1").arg(n + 1));
        g->setGeometry(0, 0, 520, 220);
        MGraph[size_t(n)] = g;
        graphs->addWidget(holder);
    }
    QScrollArea *scroll = platform::NewScrollPage(this, page, QStringLiteral("ScrollBox1"));
    // As wide as the graphs with the scroll bar beside them, so that only the height scrolls.
    scroll->setMinimumWidth(page->sizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    auto *right = new QVBoxLayout;
    Ad1 = NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    platform::SetInputMethodOff(Ad1); // numbers only
    Ad1->setColCount(7);
    // One title row and nine value rows; the loops over rows 1 to 9 in this class count on it.
    Ad1->setRowCount(10);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(0);
    Ad1->setEditing(true);
    // The values of the nine contents are numbers, named by their property and row; the row names are no entry.
    Ad1->setColEditable(0, false);
    Ad1->setNumberCells([](int col, int) { return col >= 1; }, TitleAndLabelCellName(Ad1, 0),
                        KindRule(EntryKind::Decimal));
    Ad1->setShowAllCells(true);
    Ad1->setColWidths(0, 90);
    Ad1->setRowHeights(0, 50);
    right->addWidget(Ad1);
    Memo1 = NewControl<QPlainTextEdit>(this, QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral("設定するには、数値を直接入力するか\nグラフの赤い点をドラッグして移動させ\n"
                                       "てください。\nグラフ設定が終了しましたら「確定」\nボタンを押してください。\n\n"
                                       "CTRLキーを押しながらグラフを操作す\nると相対移動します。"));
    right->addWidget(Memo1);
    auto *buttons = new QHBoxLayout;
    BitBtn1 = NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("キャンセル"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    right->addLayout(buttons);
    layout->addLayout(right);
    setButtonModalResult(BitBtn1, platform::mrOk);
    setButtonModalResult(BitBtn2, platform::mrCancel);
    // Leaving with changed values offers what "保存" does: the window ends with OK and the caller takes them.
    setSaveOnClosing([this] { setModalResult(platform::mrOk); });
    MakeAd();
    platform::ResizeToShowPage(this, scroll, QSize());

    // Keisan has to come first, because DrawGraph reads its points from the grid and would
    // otherwise show the values from before the recalculation.
    OnCommand(Ad1, &platform::Grid::editingDone, this, [this](int, int) {
        Keisan();
        DrawGraph();
    });
    // Only graphs 0 and 1 react to a released dot. Graph 2 shows column 3 or 6, the grey columns,
    // for which Keisan has no case either.
    for (int n = 0; n < 2; ++n)
        OnCommand(MGraph[size_t(n)], &TMGraph::mouseUp, this,
                  [this, n](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { GraphReleased(n); });
}

// Returns a reference into the shared record, so the recalculation and the graphs work on the
// record's current data and not on a copy held by this window.
TIPData &TFormMrsZuhyoSim2_Zoom::d() const { return PrintHaigoritu().PData; }

// Writes titles, row numbers, colours and the three graph labels, but no value cell. It can
// therefore run again in showEvent without losing what EditValues has copied into rows 1 to 9. The
// labels depend on syurui, which is why EditValues calls it after a change of kind.
void TFormMrsZuhyoSim2_Zoom::MakeAd()
{
    for (int c = 0; c < 7; ++c) {
        Ad1->setCells(c, 0, QString::fromUtf8(kTitles[c]));
        Ad1->setColAlignment(c, Qt::AlignCenter);
    }
    for (int row = 1; row <= 9; ++row) {
        Ad1->setCells(0, row, QString::number(row));
        Ad1->setColors(3, row, QColor(Qt::lightGray));
        Ad1->setColors(6, row, QColor(Qt::lightGray));
    }
    for (int n = 0; n < 3; ++n)
        Label[size_t(n)]->setText(QString::fromUtf8(kTitles[3 * syurui + n + 1]));
}

void TFormMrsZuhyoSim2_Zoom::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] {
        MakeAd();
        centreOnScreen();
    });
}

// Numbers the charts 0 to 5 across both sets: P 0 gives charts 0 to 2, P 1 gives charts 3 to 5.
void TFormMrsZuhyoSim2_Zoom::GraphInit(int P)
{
    for (int n = 0; n < 3; ++n)
        Sim2GraphInit(*MGraph[size_t(n)], d(), 3 * P + n);
}

// Takes the points from the grid and not from the graphs, so an unfinished change that exists only
// in a graph is overwritten. Grid row r becomes point r - 1, in TVal and PVal alike.
void TFormMrsZuhyoSim2_Zoom::DrawGraph()
{
    GraphInit(syurui);
    for (int n = 0; n < 3; ++n) {
        TMGraph &g = *MGraph[size_t(n)];
        for (int row = 1; row <= 9; ++row) {
            const double y = StrToFloatOrZero(Ad1->cells(3 * syurui + n + 1, row));
            g.TVal[size_t(row - 1)].Y = y;
            g.PVal[size_t(row - 1)].Y = y;
        }
        Sim2DrawGraph(g);
    }
}

void TFormMrsZuhyoSim2_Zoom::Keisan_Sub1() { Sim2RecalcRows(Ad1, 9, 1, d()); }

void TFormMrsZuhyoSim2_Zoom::Keisan_Sub2() { Sim2RecalcRows(Ad1, 9, 2, d()); }

void TFormMrsZuhyoSim2_Zoom::Keisan_Sub3() { Sim2RecalcRows(Ad1, 9, 3, d()); }

// Chooses the recalculation by the grid's current cell, not by an argument. Row 0 holds the titles
// and is skipped. Columns 4 and 5 share one recalculation, and a current cell in column 0, 3 or 6
// changes nothing.
void TFormMrsZuhyoSim2_Zoom::Keisan()
{
    if (Ad1->row() == 0)
        return;
    switch (Ad1->col()) {
    case 1: Keisan_Sub1(); break;
    case 2: Keisan_Sub2(); break;
    case 4:
    case 5: Keisan_Sub3(); break;
    default: break;
    }
}

// The opposite direction to DrawGraph: the points of graph n go into its grid column, rounded and
// formatted, and then the same recalculation runs as after typing there. It calls the Keisan_Sub
// methods directly, because the grid's current cell need not lie in the dragged column. For syurui
// 1 and n 0 the column is 4, with two decimals, followed by Keisan_Sub3.
void TFormMrsZuhyoSim2_Zoom::GraphReleased(int n)
{
    Sim2FollowDrag(MGraph, syurui, n, d());
    const int column = 3 * syurui + n + 1;
    const char *mask = syurui == 0 ? (n == 0 ? "0.000" : "0.0") : (n == 0 ? "0.00" : "0.0");
    const int keta = syurui == 0 ? (n == 0 ? 3 : 1) : (n == 0 ? 2 : 1);
    // Bounded both by the number of points in the first graph and by the nine value rows of the
    // grid.
    for (int i = 0; i < MGraph[0]->DataCount() && i < 9; ++i)
        Ad1->setCells(column, i + 1,
                      platform::FormatFloat(QString::fromLatin1(mask), RoundKeta(keta, MGraph[size_t(n)]->PVal[size_t(i)].Y)));
    if (syurui == 0)
        n == 0 ? Keisan_Sub1() : Keisan_Sub2();
    else
        Keisan_Sub3();
    for (TMGraph *g : MGraph)
        Sim2DrawGraph(*g);
}

// Works on a copy in Ad1, so the caller's grid stays untouched until OK. The kind is set first
// because the labels and the charts are built from it.
bool TFormMrsZuhyoSim2_Zoom::EditValues(platform::Grid *values, int kind)
{
    syurui = kind;
    MakeAd();
    GraphInit(syurui);
    for (int row = 1; row <= 9; ++row)
        for (int c = 1; c <= 6; ++c)
            Ad1->setCells(c, row, values->cells(c, row));
    if (syurui == 0) {
        DrawGraph();
    } else {
        Keisan();
        DrawGraph();
    }
    if (showModal() != platform::mrOk)
        return false;
    for (int row = 1; row <= 9; ++row)
        for (int c = 1; c <= 6; ++c)
            values->setCells(c, row, Ad1->cells(c, row));
    return true;
}
