/*
 * Offers stored tests as a table with a check box per row and reports the rows ticked; the
 * deleting itself is left to the caller. A caller picks one of the two column layouts, fills the
 * rows, may trim the unused ones, and reads the ticked rows afterwards. Column 1 decides
 * throughout whether a row holds a test, so it must be filled for each entry. The window is one
 * shared instance, and its grid contents stay until cleared or overwritten.
 */
#include "labtests/TfSentakuDeleteForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/SystemInfo.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

TfSentakuDeleteForm::TfSentakuDeleteForm(QWidget *parent) : platform::Form(parent)
{
    // The tests to delete, to tick: closing deletes none and asks nothing.
    setClosingAsks(false);
    setObjectName(QStringLiteral("fSentakuDeleteForm"));
    setWindowTitle(QStringLiteral("選択削除"));
    using platform::NewControl;
    Ad1 = NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad1->setFixedCols(0);
    Ad1->setFixedRows(1);
    Ad1->setRowSelect(true);
    Ad1->setRangeSelect(true);
    Ad1->setEditing(true);
    // The list shows the stored tests: nothing in it is typed, its ticks choose the tests to delete.
    Ad1->setEntryCells([](int, int) { return false; });
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("削除"));
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("閉じる"));
    Button3 = NewControl<QPushButton>(this, QStringLiteral("Button3"), QStringLiteral("全てにチェックする"));
    Button4 = NewControl<QPushButton>(this, QStringLiteral("Button4"), QStringLiteral("全てのチェックを外す"));
    Button5 = NewControl<QPushButton>(this, QStringLiteral("Button5"), QStringLiteral("選択範囲チェック"));
    setButtonModalResult(Button1, platform::mrOk);
    setButtonModalResult(Button2, platform::mrCancel);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Ad1, 1);
    auto *b = new QHBoxLayout;
    b->addWidget(Button3);
    b->addWidget(Button4);
    b->addWidget(Button5);
    b->addStretch();
    b->addWidget(Button1);
    b->addWidget(Button2);
    v->addLayout(b);
    setClientSize(1029, 420);
    using platform::OnCommand;
    OnCommand(Button3, &QPushButton::clicked, this, [this] { CheckAll(); });
    OnCommand(Button4, &QPushButton::clicked, this, [this] { UncheckAll(); });
    OnCommand(Button5, &QPushButton::clicked, this, [this] { CheckSelection(); });
    GridClear();
}

void TfSentakuDeleteForm::GridClear()
{
    Ad1->setColCount(7);
    // Raises the row count to at least kRows, which also restores the rows a previous GridRowCut
    // took away, but keeps a larger grid as it is.
    Ad1->setRowCount(std::max(kRows, Ad1->rowCount()));
    Ad1->clearNormalCells();
}

// Sets headings, check boxes and widths but leaves the text of the data rows alone; GridClear
// empties them. A column without a title gets an empty heading, and widths may be fewer than cols:
// MakeAd gives six for seven columns, so the last keeps the width it had.
void TfSentakuDeleteForm::layout(int cols, const QStringList &titles, const QList<int> &widths)
{
    Ad1->setColCount(cols);
    Ad1->setRowCount(std::max(kRows, Ad1->rowCount()));
    Ad1->beginUpdate();
    for (int c = 0; c < cols; ++c) {
        Ad1->setColAlignment(c, Qt::AlignCenter);
        Ad1->setCells(c, 0, titles.value(c));
        Ad1->setAlignments(c, 0, Qt::AlignCenter);
    }
    for (int r = 1; r < Ad1->rowCount(); ++r)
        Ad1->addCheckBox(0, r, false);
    const double rate = GetDpiRate();
    // Widths are given for a rate of 1; at 1.5 a width of 250 becomes 375.
    for (int c = 0; c < widths.size(); ++c)
        Ad1->setColWidths(c, int(widths.at(c) * rate));
    Ad1->endUpdate();
}

void TfSentakuDeleteForm::MakeAd()
{
    layout(7,
           {QString(), QStringLiteral("工事ID"), QStringLiteral("工事名"), QStringLiteral("試料名・合材名"),
            QStringLiteral("印刷名"), QStringLiteral("試験日"), QString()},
           {20, 100, 250, 200, 200, 100});
}

void TfSentakuDeleteForm::MakeAdItiran()
{
    layout(3, {QString(), QStringLiteral("材料名"), QStringLiteral("作成日")}, {20, 200, 150});
}

// Counts filled rows and cuts the grid from the bottom, so the tests must stand without gaps from
// row 1. Three tests leave four rows with the heading; none leaves the heading alone.
void TfSentakuDeleteForm::GridRowCut()
{
    int filled = 0;
    for (int r = 1; r < Ad1->rowCount(); ++r)
        if (!Ad1->cells(1, r).isEmpty())
            ++filled;
    Ad1->setRowCount(1 + filled);
}

void TfSentakuDeleteForm::CheckAll()
{
    // Assigns both states, so a blank row loses its tick here as well.
    for (int r = 1; r < Ad1->rowCount(); ++r)
        Ad1->setCheckBoxState(0, r, !Ad1->cells(1, r).isEmpty());
}

void TfSentakuDeleteForm::UncheckAll()
{
    for (int r = 1; r < Ad1->rowCount(); ++r)
        Ad1->setCheckBoxState(0, r, false);
}

// Only adds ticks; those outside the selected range stay. Starting at row 1 keeps the heading out
// when the range includes it.
void TfSentakuDeleteForm::CheckSelection()
{
    const platform::GridRect s = Ad1->selection();
    for (int r = std::max(1, s.top); r <= s.bottom && r < Ad1->rowCount(); ++r)
        if (!Ad1->cells(1, r).isEmpty())
            Ad1->setCheckBoxState(0, r, true);
}

// The numbers are grid rows, 1 being the first test, and hold only until the grid is refilled or
// cut.
QList<int> TfSentakuDeleteForm::CheckedRows() const
{
    QList<int> rows;
    for (int r = 1; r < Ad1->rowCount(); ++r)
        if (Ad1->hasCheckBox(0, r) && Ad1->checkBoxState(0, r) && !Ad1->cells(1, r).isEmpty())
            rows << r;
    return rows;
}

TfSentakuDeleteForm *fSentakuDeleteForm()
{
    // Becomes null if the window is destroyed elsewhere, and the next call then makes a new one.
    static QPointer<TfSentakuDeleteForm> instance;
    if (!instance) {
        instance = new TfSentakuDeleteForm;
        // The window has no parent to free it, and a widget must not outlive the application
        // object, so it is deleted while that object shuts down. Deleting a null pointer does
        // nothing, so a repeated registration is harmless.
        qAddPostRoutine([] { delete instance.data(); });
    }
    return instance;
}
