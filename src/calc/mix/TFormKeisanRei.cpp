/*
 * Builds a small form with a heading, a grid and an OK button, and gives it two methods that write
 * into that grid. The constructor fixes the grid's size, which both methods count on, and it calls
 * neither of them, so a newly built form shows an empty table.
 */
#include "calc/mix/TFormKeisanRei.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/StepGrid.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

namespace {
// Wide and tall enough for every cell the layout writes (columns 0..9, rows 0..15).
constexpr int kCols = 10;
constexpr int kKeisanReiRows = 16;
} // namespace

TFormKeisanRei::TFormKeisanRei(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormKeisanRei"));
    setWindowTitle(QStringLiteral("計算例"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("室内配合計算例（骨材配合種の場合）"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(kCols);
    Ad1->setRowCount(kKeisanReiRows);
    Ad1->setFixedRows(0);
    Ad1->setFixedCols(0);
    UseStepGrid(Ad1);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    setButtonModalResult(Button1, platform::mrOk);
    layout->addWidget(Label1);
    layout->addWidget(Ad1, 1);
    layout->addWidget(Button1, 0, Qt::AlignRight);
    resize(760, 480);
}

void TFormKeisanRei::Settitle()
{
    Ad1->setEditing(true);
    for (int r = 1; r <= 8; ++r)
        Ad1->addCheckBox(0, r, false);
    const char *const titles[] = {"固定", "材料／配合", "②外割％", "抽出骨材", "抽出アス",
                                  "計算", "内割％", "抽出骨材", "抽出アス"};
    // Columns start at 1 because column 0 holds the check boxes: c = 1 takes titles[0], "固定", and
    // c = 9 takes titles[8], so the list must keep nine entries.
    for (int c = 1; c <= 9; ++c)
        Ad1->setCells(c, 1, QString::fromUtf8(titles[c - 1]));
    Ad1->setCells(6, 6, QStringLiteral("②×100"));
    Ad1->setCells(6, 7, QStringLiteral("／①"));
    Ad1->setCells(2, 12, QStringLiteral("新アスファルト量"));
    Ad1->setCells(2, 15, QStringLiteral("合　計　①"));
}

void TFormKeisanRei::GridClear()
{
    // With 10 columns and 16 rows the far corner is (9, 15). The titles of row 1 and the labels
    // below lie inside it, so Settitle has to run again to bring them back.
    Ad1->clearRect(1, 1, Ad1->colCount() - 1, Ad1->rowCount() - 1);
}
