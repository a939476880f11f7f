/*
 * Shows an enlarged, editable copy of one result chart in a modal window. The opener fills
 * MGraph1, GIndex and Targets and draws the chart before showing it, since the constructor leaves
 * it without points. Changes stay in MGraph1's own PVal and TVal until BitBtn1Click writes both to
 * the target chart, so closing with BitBtn2 needs no undo.
 */
#include "calc/marshall/TFormMrsZoomGraph.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/NamedControls.h"
#include "core/Rounding.h"
#include "graph/TMGraph.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/DelphiFormat.h"

using platform::OnCommand;

TFormMrsZoomGraph::TFormMrsZoomGraph(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormMrsZoomGraph"));
    setWindowTitle(QStringLiteral("マーシャルグラフ"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    Label1 = Named<QLabel>("Label1", this);
    Label2 = Named<QLabel>("Label2", this);
    top->addWidget(Label1);
    top->addStretch();
    top->addWidget(Label2);
    layout->addLayout(top);
    // The chart and its markers in a holder of their own.
    auto *holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("GraphHolder"));
    holder->setFixedSize(640, 480);
    MGraph1 = new TMGraph(holder);
    MGraph1->setObjectName(QStringLiteral("MGraph1"));
    MGraph1->setGeometry(0, 0, 640, 480);
    layout->addWidget(holder);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    BitBtn1 = NamedButton("BitBtn1", QStringLiteral("OK"), this);
    BitBtn2 = NamedButton("BitBtn2", QStringLiteral("閉じる"), this);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    StatusBar1 = Named<QLabel>("StatusBar1", QStringLiteral("グラフをリセットするには背景をダブルクリックしてください"), this);
    StatusBar1->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(StatusBar1);

    OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    setButtonModalResult(BitBtn2, platform::mrCancel);
    OnCommand(MGraph1, &TMGraph::mouseMove, this,
              [this](Qt::KeyboardModifiers, QPoint pos) { ShowPosition(pos.x(), pos.y()); });
    OnCommand(MGraph1, &TMGraph::doubleClicked, this, [this] { ResetCurve(); });
}

// SetRanges comes before DrawLines because the drawing uses the axis ranges computed from the
// current points; update() then brings the new picture to the screen.
void TFormMrsZoomGraph::Redraw()
{
    try {
        MGraph1->SetRanges(MGraph1->Canvas(), MGraph1->ClipRect());
    } catch (const std::exception &) {
        // Degenerate points give no ranges; the drawing shows what it can.
    }
    MGraph1->DrawLines(MGraph1->Canvas(), MGraph1->ClipRect());
    MGraph1->update();
}

void TFormMrsZoomGraph::ShowPosition(int x, int y)
{
    // Without points there are no usable axis ranges to convert the pixel with, so the label keeps
    // its earlier text.
    if (MGraph1->DataCount() == 0)
        return;
    const double px = MGraph1->PX(MGraph1->Canvas(), x);
    const double py = MGraph1->PY(MGraph1->Canvas(), y);
    Label2->setText(QStringLiteral("Ｘ＝") + platform::FormatFloat(QStringLiteral("0.00"), RoundKeta(2, px)) +
                    QStringLiteral("Ｙ＝") + platform::FormatFloat(QStringLiteral("0.000"), RoundKeta(3, py)));
}

void TFormMrsZoomGraph::ResetCurve()
{
    // Replaces the whole array, X as well as Y, so sideways shifts of curve points are undone too.
    MGraph1->TVal = MGraph1->PVal;
    Redraw();
}

void TFormMrsZoomGraph::BitBtn1Click()
{
    // GIndex 3 picks Targets[3]; the initial 10 falls back to Targets[0], which keeps the index
    // inside the array.
    TMGraph *target = Targets[size_t(GIndex >= 0 && GIndex <= 5 ? GIndex : 0)];
    if (target) {
        // Only the points are copied, not their count or PointSource, so both charts must hold the
        // same contents in the same order. The target is not redrawn here; the opener does that
        // after the window closes.
        target->PVal = MGraph1->PVal;
        target->TVal = MGraph1->TVal;
    }
    setModalResult(platform::mrOk);
}
