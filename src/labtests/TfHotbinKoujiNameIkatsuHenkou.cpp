/*
 * Gathers a choice of stored tests and a new project, and leaves the renaming itself to the
 * caller, since nothing here writes a record. The caller has to fill Ad1, titles in row 0
 * included, before the window is shown: FormShow gives check boxes to the rows it finds then, and
 * SortByDate looks its column up by title. After that the buttons work on the grid alone, and the
 * project pick fills Edit2 and ComboBox2 together. The ticks and these two boxes are the result
 * that stands when the window closes with mrOk.
 */
#include "labtests/TfHotbinKoujiNameIkatsuHenkou.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "labtests/TfTestPickLists.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

TfHotbinKoujiNameIkatsuHenkou::TfHotbinKoujiNameIkatsuHenkou(QWidget *parent) : platform::Form(parent)
{
    // The renaming of many tests at once: what is typed is the new name; closing renames nothing and asks nothing.
    setClosingAsks(false);
    setObjectName(QStringLiteral("fHotbinKoujiNameIkatsuHenkou"));
    setWindowTitle(QStringLiteral("工事名一括変更"));
    using platform::NewControl;
    Label1 = NewControl<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("現在の選択工事名"));
    Label2 = NewControl<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("変更後の工事名"));
    Label3 = NewControl<QLabel>(this, QStringLiteral("Label3"),
                                QStringLiteral("選択した工事名+合材名又は試料名でのデータ一覧"));
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    Edit3 = NewControl<QLineEdit>(this, QStringLiteral("Edit3"));
    Edit2 = NewControl<QLineEdit>(this, QStringLiteral("Edit2"));
    for (QLineEdit *e : {Edit1, Edit3, Edit2})
        e->setReadOnly(true);
    // Read-only like Edit2, so a name cannot be typed that disagrees with the code beside it; both
    // change through the pick.
    ComboBox2 = NewControl<TPickComboBox>(this, QStringLiteral("ComboBox2"));
    ComboBox2->setReadOnly(true);
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("全てチェック"));
    BitBtn3 = NewControl<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("日付"));
    BitBtn4 = NewControl<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("日付"));
    BitBtn3->setToolTip(QStringLiteral("古い順"));
    BitBtn4->setToolTip(QStringLiteral("新しい順"));
    BitBtn1 = NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("変更"));
    BitBtn2 = NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("閉じる"));
    setButtonModalResult(BitBtn1, platform::mrOk);
    setButtonModalResult(BitBtn2, platform::mrCancel);
    Ad1 = NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad1->setColCount(4);
    Ad1->setRowCount(2); // the caller's list makes the rows it needs
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(0);
    Ad1->setRowSelect(true);
    Ad1->setEditing(true);
    // The list shows the stored tests: nothing in it is typed, its ticks choose the tests to rename.
    Ad1->setEntryCells([](int, int) { return false; });
    // One width for each of the four columns set above; column 0 is narrow because it holds just
    // the check box. A further column needs its width here and a higher bound in the loop.
    const int widths[4] = {25, 248, 151, 114};
    for (int c = 0; c < 4; ++c)
        Ad1->setColWidths(c, widths[c]);

    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(Edit3, 0, 2);
    g->addWidget(Label2, 1, 0);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(ComboBox2, 1, 2);
    g->setColumnStretch(2, 1);
    v->addLayout(g);
    v->addWidget(Label3);
    v->addWidget(Ad1, 1);
    auto *b = new QHBoxLayout;
    b->addWidget(Button1);
    b->addWidget(BitBtn3);
    b->addWidget(BitBtn4);
    b->addStretch();
    b->addWidget(BitBtn1);
    b->addWidget(BitBtn2);
    v->addLayout(b);
    resize(600, 520);

    using platform::OnCommand;
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(BitBtn3, &QPushButton::clicked, this, [this] { SortByDate(true); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { SortByDate(false); });
    OnCommand(ComboBox2, &TPickComboBox::pick, this, [this] { ComboBox2DropDown(); });
}

void TfHotbinKoujiNameIkatsuHenkou::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimized window
    // is restored. Running FormShow then would wipe the ticks and the project already chosen.
    if (!event->spontaneous())
        platform::RunCommand([this] { FormShow(); });
}

void TfHotbinKoujiNameIkatsuHenkou::FormShow()
{
    // Row 0 holds the titles and gets no box. With no rows below it the loop does nothing.
    for (int r = 1; r < Ad1->rowCount(); ++r)
        Ad1->addCheckBox(0, r, false);
    Edit2->clear();
    ComboBox2->setEditText(QString());
}

void TfHotbinKoujiNameIkatsuHenkou::Button1Click()
{
    // Rows with an empty column 1 are passed over, so a blank row left in the grid is not chosen.
    // The button just sets ticks; pressing it again does not take them away.
    for (int r = 1; r < Ad1->rowCount(); ++r)
        if (!Ad1->cells(1, r).isEmpty())
            Ad1->setCheckBoxState(0, r, true);
}

void TfHotbinKoujiNameIkatsuHenkou::SortByDate(bool ascending)
{
    int column = 0;
    // The search starts at 1 because column 0 is the check box column and also serves as the
    // fallback; the first matching title wins.
    for (int c = 1; c < Ad1->colCount(); ++c) {
        if (Ad1->cells(c, 0) == QStringLiteral("試験日")) {
            column = c;
            break;
        }
    }
    Ad1->sortByCol(column, ascending);
}

void TfHotbinKoujiNameIkatsuHenkou::ComboBox2DropDown()
{
    QString code, name;
    // When the pick returns false, both boxes keep the project chosen before.
    if (PickKouji(this, code, name)) {
        Edit2->setText(code);
        ComboBox2->setEditText(name);
    }
}
