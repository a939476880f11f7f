#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QMenu>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include "support/GridInput.h"
#include "support/ScriptedResponder.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
#include "platform/NumberField.h"
#include "platform/NumberInput.h"

using platform::Grid;
using platform::GridRect;
using namespace gridinput;

namespace {

// A 5 x 5 grid with one title row and column, shown and focused, as a window's grid is; an entry grid, which the
// user pastes into, deletes and cuts from in its selecting mode.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.setEntryGrid(true);
        g.setColCount(5);
        g.setRowCount(5);
        g.resize(400, 200);
        g.show();
        g.activateWindow();
        g.setFocus();
        QApplication::processEvents();
    }
    void fill()
    {
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r)
                g.setCells(c, r, QStringLiteral("%1%2").arg(QChar('A' + c)).arg(r));
    }
    Grid g;
};

} // namespace

TEST_F(GridTest, WritesOutsideTheGridAreIgnoredAndReadEmpty)
{
    struct Case {
        int col, row;
    };
    for (const Case c : {Case{-1, 0}, Case{5, 0}, Case{0, 5}, Case{0, -1}, Case{100, 100}}) {
        g.setCells(c.col, c.row, QStringLiteral("x"));
        g.setColors(c.col, c.row, Qt::red);
        g.addCheckBox(c.col, c.row, true);
        g.mergeCells(c.col, c.row, 2, 2);
        g.setFontBold(c.col, c.row, true);
        EXPECT_EQ(g.cells(c.col, c.row), QString()) << c.col << "," << c.row;
        EXPECT_FALSE(g.hasCheckBox(c.col, c.row));
    }
    EXPECT_EQ(g.colCount(), 5);
    EXPECT_EQ(g.rowCount(), 5);
}

TEST_F(GridTest, CellTextsKeepTheirLineBreaksAndShowThemAsLines)
{
    struct Case {
        const char *text;
        const char *shown;
    };
    const Case cases[] = {
        {"フルイの\r寸法(mm)", "フルイの\u2028寸法(mm)"},
        {"供試体\n厚さ係数", "供試体\u2028厚さ係数"},
        {"a\r\nb", "a\u2028b"},
        {"規格値", "規格値"},
    };
    for (const Case &c : cases) {
        g.setCells(0, 0, QString::fromUtf8(c.text));
        EXPECT_EQ(g.cells(0, 0), QString::fromUtf8(c.text));
        auto *delegate = qobject_cast<QStyledItemDelegate *>(g.itemDelegate());
        ASSERT_NE(delegate, nullptr);
        EXPECT_EQ(delegate->displayText(g.cells(0, 0), QLocale()), QString::fromUtf8(c.shown));
    }
}

TEST_F(GridTest, CountsChangeAtRunTimeKeepingTheCellsThatRemain)
{
    g.setCells(1, 1, QStringLiteral("残る"));
    g.setCells(4, 4, QStringLiteral("消える"));
    g.setColCount(3);
    g.setRowCount(3);
    EXPECT_EQ(g.cells(1, 1), QStringLiteral("残る"));
    g.setColCount(5);
    g.setRowCount(5);
    EXPECT_EQ(g.cells(4, 4), QString());
    EXPECT_EQ(g.colCount(), 5);
}

TEST_F(GridTest, ZeroWidthOrHeightHidesAndReadsBackZero)
{
    g.setColWidths(2, 0);
    g.setRowHeights(3, 0);
    EXPECT_EQ(g.colWidths(2), 0);
    EXPECT_EQ(g.rowHeights(3), 0);
    EXPECT_TRUE(g.isColumnHidden(2));
    EXPECT_TRUE(g.isRowHidden(3));
    g.setColWidths(2, 45);
    g.setRowHeights(3, 19);
    EXPECT_EQ(g.colWidths(2), 45);
    EXPECT_EQ(g.rowHeights(3), 19);
    EXPECT_FALSE(g.isColumnHidden(2));
}

// Widening to the titles looks at the title cells only; widening to the texts at every cell. A column already wide
// enough, and a hidden one, stay as they are.
TEST_F(GridTest, ColumnsWidenToTheirTitlesOrToAllTheirTexts)
{
    const QString name = QStringLiteral("スクリーニングス再生骨材13-0");
    const QFontMetrics metrics(g.font());
    for (int c = 1; c < 5; ++c)
        g.setColWidths(c, 30);
    g.setColWidths(4, 0);
    g.setCells(1, 0, name);       // a title
    g.setCells(2, 2, name);       // a text
    g.setCells(3, 3, QStringLiteral("1"));
    g.setCells(4, 2, name);       // in a hidden column
    EXPECT_GT(g.titleWidthNeeded(1), metrics.horizontalAdvance(name));
    EXPECT_EQ(g.titleWidthNeeded(2), 0);
    EXPECT_EQ(g.textWidthNeeded(2), g.titleWidthNeeded(1));
    g.widenColsToTitles();
    EXPECT_EQ(g.colWidths(1), g.titleWidthNeeded(1));
    EXPECT_EQ(g.colWidths(2), 30);
    g.widenColsToTexts();
    EXPECT_EQ(g.colWidths(2), g.textWidthNeeded(2));
    EXPECT_EQ(g.colWidths(3), 30);
    EXPECT_EQ(g.colWidths(4), 0);
}

TEST_F(GridTest, TitleCellsAreNeverCurrentSelectedOrEdited)
{
    g.setFixedRows(2);
    g.setFixedCols(1);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.row(), 2);
    g.setCurrentCell(0, 0); // ignored
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.row(), 2);
    click(g, 0, 3);
    EXPECT_EQ(g.col(), 1) << "a click on a title cell leaves the current cell";
    key(g, Qt::Key_Up);
    EXPECT_EQ(g.row(), 2) << "the arrow keys stop at the title rows";
    g.setEditing(true);
    EXPECT_FALSE(g.canEditCell(0, 3));
    EXPECT_FALSE(g.canEditCell(1, 1));
    EXPECT_TRUE(g.canEditCell(1, 2));
}

TEST_F(GridTest, TypingOverwritesTheCurrentCellOnlyInEditingMode)
{
    SignalLog done(&g, &Grid::editingDone);
    g.setCells(2, 2, QStringLiteral("old"));
    g.setCurrentCell(2, 2);
    type(g, QStringLiteral("9"));
    EXPECT_EQ(editor(g), nullptr) << "selection mode: keys do not edit";
    EXPECT_EQ(g.cells(2, 2), QStringLiteral("old"));

    g.setEditing(true);
    type(g, QStringLiteral("12"));
    ASSERT_NE(editor(g), nullptr);
    key(g, Qt::Key_Return);
    EXPECT_EQ(g.cells(2, 2), QStringLiteral("12"));
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0).at(0).toInt(), 2);
    EXPECT_EQ(done.at(0).at(1).toInt(), 2);

    g.setColEditable(3, false);
    g.setCurrentCell(3, 2);
    type(g, QStringLiteral("5"));
    EXPECT_EQ(editor(g), nullptr) << "a column switched off is not edited";
    g.setReadOnly(1, 3, true);
    g.setCurrentCell(1, 3);
    type(g, QStringLiteral("5"));
    EXPECT_EQ(editor(g), nullptr) << "a read-only cell is not edited";
    EXPECT_EQ(g.cells(1, 3), QString());
}

TEST_F(GridTest, TheCellReadsWhatIsTypedBeforeTheEditEnds)
{
    g.setEditing(true);
    g.setCurrentCell(1, 1);
    type(g, QStringLiteral("4.5"));
    EXPECT_EQ(g.cells(1, 1), QStringLiteral("4.5"));
    EXPECT_EQ(g.cells(2, 1), QString());
}

TEST_F(GridTest, EscapeInTheEditorKeepsTheOldText)
{
    g.setEditing(true);
    g.setCells(1, 1, QStringLiteral("元"));
    g.setCurrentCell(1, 1);
    type(g, QStringLiteral("7"));
    key(g, Qt::Key_Escape);
    EXPECT_EQ(g.cells(1, 1), QStringLiteral("元"));
}

TEST_F(GridTest, EnterAdvancesDownOrRightAndWraps)
{
    g.setColWidths(3, 0); // hidden columns are passed over
    struct Case {
        Grid::AdvanceDirection dir;
        int col, row, toCol, toRow;
    };
    using D = Grid::AdvanceDirection;
    const Case cases[] = {
        {D::TopBottom, 1, 1, 1, 2}, {D::TopBottom, 1, 4, 2, 1}, {D::TopBottom, 4, 4, 4, 4},
        {D::LeftRight, 1, 1, 2, 1}, {D::LeftRight, 2, 1, 4, 1}, {D::LeftRight, 4, 1, 1, 2},
        {D::LeftRight, 4, 4, 4, 4},
    };
    g.setAdvanceOnEnter(true);
    for (const Case &c : cases) {
        g.setAdvanceDirection(c.dir);
        g.setCurrentCell(c.col, c.row);
        key(g, Qt::Key_Return);
        EXPECT_EQ(g.col(), c.toCol) << "from " << c.col << "," << c.row;
        EXPECT_EQ(g.row(), c.toRow) << "from " << c.col << "," << c.row;
    }
}

TEST_F(GridTest, EnterAfterTypingStoresTheTextReportsTheKeyAndAdvances)
{
    SignalLog keys(&g, &Grid::keyDown);
    g.setEditing(true);
    g.setAdvanceOnEnter(true);
    g.setAdvanceDirection(Grid::AdvanceDirection::TopBottom);
    enterText(g, 2, 1, QStringLiteral("33.3"));
    type(g, QStringLiteral("66.7"));
    key(g, Qt::Key_Return);
    EXPECT_EQ(g.cells(2, 1), QStringLiteral("33.3"));
    EXPECT_EQ(g.cells(2, 2), QStringLiteral("66.7"));
    EXPECT_EQ(g.row(), 3);
    int enters = 0;
    for (const auto &args : keys)
        enters += args.at(0).toInt() == Qt::Key_Return;
    EXPECT_EQ(enters, 2) << "the window sees every Enter, after the text is in the cell";
}

TEST_F(GridTest, ToggleSwitchesTheEnterDirection)
{
    EXPECT_EQ(g.advanceDirection(), Grid::AdvanceDirection::LeftRight);
    EXPECT_EQ(g.toggleAdvanceDirection(), Grid::AdvanceDirection::TopBottom);
    EXPECT_EQ(g.toggleAdvanceDirection(), Grid::AdvanceDirection::LeftRight);
    EXPECT_EQ(g.toggleAdvanceDirection(), Grid::AdvanceDirection::TopBottom);
}

TEST_F(GridTest, MouseSelectsRangesOnlyOutsideEditingMode)
{
    drag(g, 1, 1, 3, 2);
    EXPECT_EQ(g.selection(), (GridRect{1, 1, 3, 2}));
    drag(g, 2, 2, 0, 0);
    EXPECT_EQ(g.selection(), (GridRect{1, 1, 2, 2})) << "a drag into the titles stops at them";
    g.setCurrentCell(2, 2);
    key(g, Qt::Key_Right, Qt::ShiftModifier);
    key(g, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(g.selection(), (GridRect{2, 2, 3, 3})) << "Shift and the arrows extend the range";
    // Without range selection a drag only moves the one selected cell along.
    g.setEditing(true);
    drag(g, 1, 1, 3, 2);
    EXPECT_EQ(g.selection(), (GridRect{3, 2, 3, 2}));
    g.setEditing(false);
    g.setRangeSelect(false);
    drag(g, 1, 1, 3, 2);
    EXPECT_EQ(g.selection(), (GridRect{3, 2, 3, 2}));
}

TEST_F(GridTest, WholeRowSelectionTakesEntireRows)
{
    g.setFixedCols(0);
    g.setRowSelect(true);
    click(g, 2, 2);
    EXPECT_EQ(g.selection(), (GridRect{0, 2, 4, 2}));
    drag(g, 1, 1, 2, 3);
    EXPECT_EQ(g.selection(), (GridRect{0, 1, 4, 3}));
}

TEST_F(GridTest, CopyAndCutGiveTabSeparatedRows)
{
    fill();
    g.setSelection(GridRect{1, 1, 2, 2});
    key(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("B1\tC1\nB2\tC2\n"));
    key(g, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("B1\tC1\nB2\tC2\n"));
    EXPECT_EQ(g.cells(1, 1), QString());
    EXPECT_EQ(g.cells(2, 2), QString());
    EXPECT_EQ(g.cells(3, 1), QStringLiteral("D1"));
}

TEST_F(GridTest, OneCopiedValuePastedOnASelectionFillsEveryCell)
{
    g.setCells(1, 1, QStringLiteral("2.65"));
    g.setCurrentCell(1, 1);
    key(g, Qt::Key_C, Qt::ControlModifier);
    g.setSelection(GridRect{2, 2, 4, 3}); // 3 x 2 cells
    key(g, Qt::Key_V, Qt::ControlModifier);
    for (int c = 2; c <= 4; ++c)
        for (int r = 2; r <= 3; ++r)
            EXPECT_EQ(g.cells(c, r), QStringLiteral("2.65")) << c << "," << r;
    EXPECT_EQ(g.cells(1, 2), QString());
    EXPECT_EQ(g.cells(2, 4), QString());
}

TEST_F(GridTest, ABlockPastedOnASelectionLandsOnceAtItsTopLeft)
{
    QApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc\td\r\n"));
    g.setSelection(GridRect{1, 1, 2, 2});
    key(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g.cells(1, 1), QStringLiteral("a"));
    EXPECT_EQ(g.cells(2, 1), QStringLiteral("b"));
    EXPECT_EQ(g.cells(1, 2), QStringLiteral("c"));
    EXPECT_EQ(g.cells(2, 2), QStringLiteral("d"));
    // Nothing beyond the block.
    EXPECT_EQ(g.cells(3, 2), QString());
    EXPECT_EQ(g.cells(2, 3), QString());
}

TEST_F(GridTest, ABlockPastesAtTheCurrentCellAndStopsAtTheEdge)
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    QApplication::clipboard()->setText(QStringLiteral("a\tb\tc\r\nd\te\tf\r\n"));
    g.setCurrentCell(3, 4);
    g.pasteFromClipboard();
    EXPECT_EQ(g.cells(3, 4), QStringLiteral("a"));
    EXPECT_EQ(g.cells(4, 4), QStringLiteral("b"));
    EXPECT_EQ(g.colCount(), 5);
    EXPECT_EQ(g.rowCount(), 5);
    // What fell beyond the grid is named, not dropped without a word.
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].kind, platform::Shown::Warning);
    EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("表からはみ出す4個の値（「c」「d」「e」「f」）")))
        << r.shown()[0].text.toStdString();
}

TEST_F(GridTest, PastingWritesOnlyEntryCellsWhateverTheSelectionSpans)
{
    // Ctrl+A takes the title row and column into the selection; one value pasted on it, or a block pasted at the
    // corner, fills the entry cells only: titles, a read-only column and a read-only cell keep their texts, and a
    // title column made editable takes it below its title.
    const struct {
        const char *name;
        bool titleColumnEditable;
        bool block; // a 2 x 2 block pasted at the corner title, else one value on everything Ctrl+A selects
    } cases[] = {{"Ctrl+A, Ctrl+V", false, false},
                 {"Ctrl+A, Ctrl+V with the title column editable", true, false},
                 {"a block at the corner", false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        fill();
        g.setRangeSelect(true);
        g.setFixedColsEditable(c.titleColumnEditable);
        g.setColEditable(3, false);
        g.setReadOnly(2, 2, true);
        if (c.block) {
            g.pasteTextAt(0, 0, QStringLiteral("x\tx\nx\tx\n"));
        } else {
            QApplication::clipboard()->setText(QStringLiteral("x"));
            g.setCurrentCell(1, 1);
            key(g, Qt::Key_A, Qt::ControlModifier);
            ASSERT_EQ(g.selection().left, 0);
            ASSERT_EQ(g.selection().top, 0);
            key(g, Qt::Key_V, Qt::ControlModifier);
        }
        const int last = c.block ? 1 : 4;
        for (int col = 0; col <= last; ++col)
            for (int row = 0; row <= last; ++row) {
                const bool entry = row > 0 && (col > 0 || c.titleColumnEditable) && col != 3 && !(col == 2 && row == 2);
                const QString was = QStringLiteral("%1%2").arg(QChar('A' + col)).arg(row);
                EXPECT_EQ(g.cells(col, row), entry ? QStringLiteral("x") : was) << col << "," << row;
            }
        // One value filling a selection leaves the titles Ctrl+A took in without a word, but names the other cells
        // it could not fill; a block names every value it left out.
        ASSERT_EQ(r.shown().size(), 1u);
        const int keptCells = c.block ? 3 : 5; // the block: three titles; one value: column 3 and (2, 2)
        EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("変更できないセル（見出しや計算した値など）にあたる%1個の値")
                                                   .arg(keptCells)))
            << r.shown()[0].text.toStdString();
        g.setColEditable(3, true);
        g.setReadOnly(2, 2, false);
    }
}

TEST_F(GridTest, TextsWithTabsLineBreaksOrQuotesRoundTripThroughTheClipboard)
{
    const QStringList texts = {QStringLiteral("フルイの\r寸法(mm)"), QStringLiteral("a\tb"), QStringLiteral("\"引用\""),
                               QStringLiteral("say \"x\""), QString(), QStringLiteral("75μ")};
    for (const QString &t : texts) {
        g.setCells(1, 1, t);
        g.setCells(2, 1, QStringLiteral("next"));
        g.setSelection(GridRect{1, 1, 2, 1});
        g.copySelectionToClipboard();
        g.clearNormalCells();
        g.setCurrentCell(1, 2);
        g.pasteFromClipboard();
        EXPECT_EQ(g.cells(1, 2), t);
        EXPECT_EQ(g.cells(2, 2), QStringLiteral("next"));
    }
}

TEST_F(GridTest, DeleteEmptiesTheSelectionButNotTheTitles)
{
    fill();
    g.setSelection(GridRect{1, 1, 2, 3});
    key(g, Qt::Key_Delete);
    EXPECT_EQ(g.cells(1, 1), QString());
    EXPECT_EQ(g.cells(2, 3), QString());
    EXPECT_EQ(g.cells(3, 1), QStringLiteral("D1"));
    EXPECT_EQ(g.cells(1, 0), QStringLiteral("B0"));
    EXPECT_EQ(g.cells(0, 1), QStringLiteral("A1"));
}

TEST_F(GridTest, ClipboardKeysSwitchedOffDoNothing)
{
    fill();
    g.setClipboardKeys(false);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    g.setSelection(GridRect{1, 1, 1, 1});
    key(g, Qt::Key_V, Qt::ControlModifier);
    key(g, Qt::Key_Delete);
    EXPECT_EQ(g.cells(1, 1), QStringLiteral("B1"));
}

TEST_F(GridTest, ClearingNormalCellsKeepsTitlesAndLooks)
{
    fill();
    g.setColors(2, 2, Qt::cyan);
    g.clearNormalCells();
    EXPECT_EQ(g.cells(2, 2), QString());
    EXPECT_EQ(g.cells(2, 0), QStringLiteral("C0"));
    EXPECT_EQ(g.cells(0, 2), QStringLiteral("A2"));
    EXPECT_EQ(g.colors(2, 2), QColor(Qt::cyan));
    fill();
    g.clearCols(1, 2);
    EXPECT_EQ(g.cells(1, 0), QString());
    EXPECT_EQ(g.cells(3, 0), QStringLiteral("D0"));
}

TEST_F(GridTest, ACheckBoxTogglesByClickOnItOrSpaceAndReportsTheUsersChange)
{
    SignalLog changed(&g, &Grid::checkBoxClick);
    g.addCheckBox(1, 2, false);
    g.setCells(2, 2, QStringLiteral("text"));
    g.setCheckBoxState(1, 2, true); // by the program: no event
    EXPECT_TRUE(g.checkBoxState(1, 2));
    EXPECT_EQ(changed.count(), 0);

    clickAt(g, g.checkBoxRect(1, 2).center());
    EXPECT_FALSE(g.checkBoxState(1, 2));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0), (QList<QVariant>{1, 2, false}));

    g.setCurrentCell(1, 2);
    key(g, Qt::Key_Space);
    EXPECT_TRUE(g.checkBoxState(1, 2));
    EXPECT_EQ(changed.count(), 2);

    click(g, 2, 2); // a cell without a box
    EXPECT_EQ(changed.count(), 2);
    g.removeCheckBox(1, 2);
    EXPECT_FALSE(g.hasCheckBox(1, 2));
}

TEST_F(GridTest, ACheckBoxInATitleRowToggles)
{
    SignalLog changed(&g, &Grid::checkBoxClick);
    g.addCheckBox(2, 0, true);
    clickAt(g, g.checkBoxRect(2, 0).center());
    EXPECT_FALSE(g.checkBoxState(2, 0));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(GridTest, SortsNormalRowsByAColumnNumericallyOrAsText)
{
    struct Case {
        QStringList keys;
        bool ascending;
        QStringList sorted;
    };
    const Case cases[] = {
        {{"10", "9", "100", "9.5"}, true, {"9", "9.5", "10", "100"}},
        {{"10", "9", "100", "9.5"}, false, {"100", "10", "9.5", "9"}},
        {{"b", "a", "c", "a"}, true, {"a", "a", "b", "c"}},
    };
    for (const Case &c : cases) {
        g.setCells(1, 0, QStringLiteral("見出し"));
        for (int i = 0; i < 4; ++i) {
            g.setCells(1, i + 1, c.keys[i]);
            g.setCells(2, i + 1, QStringLiteral("row%1").arg(i));
        }
        g.sortByCol(1, c.ascending);
        QStringList got;
        for (int r = 1; r < 5; ++r)
            got << g.cells(1, r);
        EXPECT_EQ(got, c.sorted);
        EXPECT_EQ(g.cells(1, 0), QStringLiteral("見出し"));
    }
    // the other cells travel with their rows; equal keys keep their order
    EXPECT_EQ(g.cells(2, 1), QStringLiteral("row1"));
    EXPECT_EQ(g.cells(2, 2), QStringLiteral("row3"));
}

TEST_F(GridTest, ClicksAndTheRightButtonReportTheirCell)
{
    SignalLog clicks(&g, &Grid::clickCell);
    SignalLog rights(&g, &Grid::rightClickCell);
    QMenu menu;
    menu.addAction(QStringLiteral("コピー(&C)"));
    g.setPopupMenu(&menu);
    g.setSelection(GridRect{1, 1, 2, 2});

    click(g, 3, 3, Qt::RightButton);
    ASSERT_EQ(rights.count(), 1);
    EXPECT_EQ(rights.at(0).at(0).toInt(), 3);
    EXPECT_EQ(rights.at(0).at(1).toInt(), 3);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    EXPECT_EQ(g.selection(), (GridRect{1, 1, 2, 2})) << "the right button leaves the selection";

    click(g, 2, 0);
    click(g, 3, 2);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(0), (QList<QVariant>{2, 0}));
    EXPECT_EQ(clicks.at(1), (QList<QVariant>{3, 2}));
    EXPECT_EQ(g.col(), 3);
}

TEST_F(GridTest, EnterAndExitFollowTheKeyboardFocusButNotTheCellEditor)
{
    QWidget window;
    auto *other = new QLineEdit(&window);
    Grid *grid = new Grid(&window);
    grid->move(0, 30);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    other->setFocus();
    SignalLog entered(grid, &Grid::gridEnter);
    SignalLog left(grid, &Grid::gridExit);
    grid->setFocus();
    EXPECT_EQ(entered.count(), 1);
    grid->setEditing(true);
    type(*grid, QStringLiteral("1"));
    ASSERT_NE(editor(*grid), nullptr);
    editor(*grid)->setFocus();
    key(*grid, Qt::Key_Return);
    grid->setFocus();
    EXPECT_EQ(left.count(), 0) << "the cell editor is part of the grid";
    other->setFocus();
    EXPECT_EQ(left.count(), 1);
}

TEST_F(GridTest, MergedCellsSpanAndAreClippedToTheGrid)
{
    g.mergeCells(1, 0, 3, 1);
    EXPECT_EQ(g.columnSpan(0, 1), 3);
    g.mergeCells(3, 3, 5, 5);
    EXPECT_EQ(g.columnSpan(3, 3), 2);
    EXPECT_EQ(g.rowSpan(3, 3), 2);
    g.splitAllCells();
    EXPECT_EQ(g.columnSpan(0, 1), 1);
}

TEST_F(GridTest, LooksPerCellWithDefaultsForTitlesAndColumns)
{
    g.setFixedFontBold(true);
    EXPECT_EQ(g.colors(0, 0), g.palette().color(QPalette::Button));
    EXPECT_EQ(g.colors(1, 1), g.palette().color(QPalette::Base));
    EXPECT_TRUE(g.fontBold(1, 0));
    EXPECT_FALSE(g.fontBold(1, 1));
    g.setColors(1, 1, QColor(0, 255, 255));
    EXPECT_EQ(g.colors(1, 1), QColor(0, 255, 255));
    g.setFontColors(1, 1, Qt::red);
    EXPECT_EQ(g.fontColors(1, 1), QColor(Qt::red));
    g.setFontSizes(0, 2, 8);
    EXPECT_EQ(g.fontSizes(0, 2), 8);
    g.setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    g.setAlignments(2, 0, Qt::AlignCenter);
    EXPECT_EQ(g.alignments(2, 3), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(g.alignments(2, 0), Qt::AlignCenter);
    EXPECT_EQ(g.alignments(3, 3), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST_F(GridTest, TopRowAndLeftColScroll)
{
    g.setRowCount(200);
    g.setColCount(40);
    g.setTopRow(50);
    EXPECT_EQ(g.topRow(), 50);
    g.setLeftCol(20);
    EXPECT_EQ(g.leftCol(), 20);
    g.setTopRow(0);
    EXPECT_EQ(g.topRow(), 1);
    g.setTopRow(500); // outside: ignored
    EXPECT_EQ(g.topRow(), 1);
}

TEST_F(GridTest, ATitleColumnMadeEditableEditsOnAClick)
{
    g.setEditing(true);
    click(g, 0, 2);
    EXPECT_EQ(editor(g), nullptr);
    g.setFixedColsEditable(true);
    click(g, 0, 0);
    EXPECT_EQ(editor(g), nullptr) << "the title row stays closed";
    click(g, 0, 2);
    ASSERT_NE(editor(g), nullptr);
    editor(g)->setText(QStringLiteral("項目"));
    key(g, Qt::Key_Return);
    EXPECT_EQ(g.cells(0, 2), QStringLiteral("項目"));
}

TEST_F(GridTest, MovingTheCurrentCellIsReported)
{
    SignalLog moved(&g, &Grid::selectCell);
    click(g, 2, 3);
    key(g, Qt::Key_Down);
    g.setCurrentCell(4, 1);
    ASSERT_EQ(moved.count(), 3);
    EXPECT_EQ(moved.at(0), (QList<QVariant>{2, 3}));
    EXPECT_EQ(moved.at(1), (QList<QVariant>{2, 4}));
    EXPECT_EQ(moved.at(2), (QList<QVariant>{4, 1}));
}

TEST_F(GridTest, TitleRowsStayInPlaceWhenScrolledAndAnswerTheMouse)
{
    SignalLog clicks(&g, &Grid::clickCell);
    SignalLog checks(&g, &Grid::checkBoxClick);
    g.setRowCount(100);
    g.setCells(1, 0, QStringLiteral("見出し"));
    g.addCheckBox(2, 0, false);
    for (auto *v : g.findChildren<QTableView *>())
        EXPECT_FALSE(v->isVisible()) << "unscrolled, the grid draws its titles itself";

    g.setTopRow(50);
    auto *titles = g.findChild<QTableView *>(QStringLiteral("titleRows"));
    ASSERT_NE(titles, nullptr);
    ASSERT_TRUE(titles->isVisible());
    EXPECT_EQ(titles->geometry().top(), g.viewport()->geometry().top());
    EXPECT_EQ(titles->height(), g.rowHeights(0));

    // A person clicks the title cells where they are seen: on the title rows' own view.
    const int offset = g.verticalScrollBar()->value();
    const auto clickTitles = [&](const QPoint &pos) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, pos, titles->viewport()->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(titles->viewport(), &e);
        }
    };
    clickTitles(g.cellRect(1, 0).center() + QPoint(0, offset));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0), (QList<QVariant>{1, 0}));
    clickTitles(g.checkBoxRect(2, 0).center() + QPoint(0, offset));
    EXPECT_TRUE(g.checkBoxState(2, 0));
    EXPECT_EQ(checks.count(), 1);
    EXPECT_EQ(g.topRow(), 50) << "clicking the titles does not scroll";

    g.setCurrentCell(1, 50);
    key(g, Qt::Key_Up);
    EXPECT_EQ(g.row(), 49);
    EXPECT_EQ(g.topRow(), 49) << "a cell moved to is never left under the titles";

    g.setTopRow(0);
    EXPECT_FALSE(titles->isVisible());
}

// The title views are made at the first scroll: what the grid was given before (widths, hidden columns, joined
// title cells) shows in them as in the grid.
TEST_F(GridTest, TitleViewsMadeAtTheFirstScrollShowTheGridAsItIs)
{
    g.setRowCount(100);
    g.setColCount(8);
    g.setColWidths(2, 120);
    g.setColWidths(3, 0);
    g.setRowHeights(0, 40);
    g.mergeCells(4, 0, 2, 1);
    g.mergeCells(6, 3, 2, 2);
    EXPECT_EQ(g.findChild<QTableView *>(QStringLiteral("titleRows")), nullptr);
    // Each join is given to the title views once, from its top left cell: the cells it covers are no joins of
    // their own, which the views would refuse as overlapping.
    static QStringList refused;
    refused.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
            if (message.contains(QStringLiteral("setSpan")))
                refused << message;
        });
    g.setTopRow(50);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();
    auto *titles = g.findChild<QTableView *>(QStringLiteral("titleRows"));
    ASSERT_NE(titles, nullptr);
    EXPECT_TRUE(titles->isVisible());
    EXPECT_EQ(titles->columnWidth(2), 120);
    EXPECT_TRUE(titles->isColumnHidden(3));
    EXPECT_EQ(titles->rowHeight(0), 40);
    EXPECT_EQ(titles->columnSpan(0, 4), 2);
    EXPECT_EQ(titles->columnSpan(3, 6), 2);
    EXPECT_EQ(titles->rowSpan(3, 6), 2);
    EXPECT_EQ(titles->height(), 40);
}

TEST_F(GridTest, TitleColumnsAndTheirCornerStayInPlaceToo)
{
    g.setRowCount(100);
    g.setColCount(40);
    for (int r = 0; r < 100; ++r)
        g.setCells(0, r, QStringLiteral("行%1").arg(r));
    const auto view = [&](const char *name) { return g.findChild<QTableView *>(QString::fromLatin1(name)); };
    struct Case {
        int top, left;
        bool rows, cols, corner;
        int clickCol, clickRow; // a title cell seen in the view on top at that place
        const char *via;
    };
    const Case cases[] = {
        {50, 1, true, false, false, 3, 0, "titleRows"},
        {1, 20, false, true, false, 0, 3, "titleCols"},
        {50, 20, true, true, true, 0, 0, "titleCorner"},
        {50, 20, true, true, true, 0, 52, "titleCols"},
        {50, 20, true, true, true, 21, 0, "titleRows"},
    };
    for (const Case &c : cases) {
        g.setTopRow(c.top);
        g.setLeftCol(c.left);
        EXPECT_EQ(g.topRow(), c.top);
        EXPECT_EQ(g.leftCol(), c.left);
        EXPECT_EQ(view("titleRows")->isVisible(), c.rows) << c.top << "," << c.left;
        EXPECT_EQ(view("titleCols")->isVisible(), c.cols) << c.top << "," << c.left;
        EXPECT_EQ(view("titleCorner")->isVisible(), c.corner) << c.top << "," << c.left;

        SignalLog clicks(&g, &Grid::clickCell);
        QTableView *v = view(c.via);
        const QPoint pos = v->visualRect(v->model()->index(c.clickRow, c.clickCol)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, pos, v->viewport()->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(v->viewport(), &e);
        }
        ASSERT_EQ(clicks.count(), 1) << c.via;
        EXPECT_EQ(clicks.at(0), (QList<QVariant>{c.clickCol, c.clickRow})) << c.via;
    }
}

namespace {

// The ways a person changes a cell, and the kinds of cell there are.
enum class EditPath { Type, PasteKeys, PasteMenu, Delete, CutKeys, CutMenu, Undo, Drop };
const std::pair<EditPath, const char *> kEditPaths[] = {
    {EditPath::Type, "typing"},   {EditPath::PasteKeys, "Ctrl+V"}, {EditPath::PasteMenu, "pop-up paste"},
    {EditPath::Delete, "Delete"}, {EditPath::CutKeys, "Ctrl+X"},   {EditPath::CutMenu, "pop-up cut"},
    {EditPath::Undo, "undo in the cell editor"}, {EditPath::Drop, "a drop"}};

struct CellKind {
    const char *name;
    int col, row;
    const char *text;  // what the program wrote there
    bool changeable;   // by the user
    bool takesLetters; // "abc" as well as "12.5"
};

// Applies one path to (col, row) of g with text (for typing and pasting); the boxes are answered by the caller.
void applyPath(Grid &g, EditPath path, int col, int row, const QString &text)
{
    const auto select = [&] { g.setSelection(GridRect{col, row, col, row}); };
    const auto menuItem = [&](int i) { g.popupMenu()->actions().at(i)->trigger(); };
    switch (path) {
    case EditPath::Type:
        g.setCurrentCell(col, row);
        type(g, QStringLiteral("x"));
        key(g, Qt::Key_Backspace);
        type(g, text);
        key(g, Qt::Key_Return);
        break;
    case EditPath::PasteKeys:
        QApplication::clipboard()->setText(text);
        select();
        key(g, Qt::Key_V, Qt::ControlModifier);
        break;
    case EditPath::PasteMenu:
        QApplication::clipboard()->setText(text);
        select();
        menuItem(2);
        break;
    case EditPath::Delete:
        select();
        key(g, Qt::Key_Delete);
        break;
    case EditPath::CutKeys:
        select();
        key(g, Qt::Key_X, Qt::ControlModifier);
        break;
    case EditPath::CutMenu:
        select();
        menuItem(1);
        break;
    case EditPath::Undo:
        // A text typed and taken back: Enter ends the edit with the text the cell held.
        g.setCurrentCell(col, row);
        type(g, QStringLiteral("5"));
        key(g, Qt::Key_Z, Qt::ControlModifier);
        key(g, Qt::Key_Return);
        break;
    case EditPath::Drop: {
        // The cell data another grid's drag would carry.
        QMimeData *data = g.model()->mimeData({g.model()->index(2, 2)});
        data->setText(text);
        QDropEvent drop(QPointF(g.cellRect(col, row).center()), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &drop);
        delete data;
        break;
    }
    }
    QApplication::processEvents();
}

} // namespace

// Every way a person changes a cell goes through that cell's one rule: titles, computed cells and a "-" for not
// applicable never change, a number cell takes only a number, a text cell any text; what a paste, a Delete or a cut
// leaves is said in one warning, a drop is refused, and an edit given back (undone) leaves even a "-" the program
// wrote into a number cell without a word. A grid that takes no entries changes by no path.
TEST_F(GridTest, EveryEditPathGoesThroughTheCellsRule)
{
    // Column 1 and 4 numbers, column 2 texts, column 3 computed; (4, 1) a "-" the window made read-only.
    g.setEditing(true);
    platform::AddGridClipboardMenu(&g, {QStringLiteral("menu"), QStringLiteral("copy"), QStringLiteral("cut"),
                                        QStringLiteral("paste"), {}});
    g.setNumberCells([](int col, int) { return col == 1 || col == 4; }, {}, platform::kNonNegative);
    g.setEntryCells([](int col, int) { return col != 3; });
    g.setReadOnly(4, 1, true);
    const CellKind kinds[] = {
        {"title", 0, 2, "A2", false, false},         {"computed", 3, 2, "0.951", false, false},
        {"\"-\" cell", 4, 1, "-", false, false},      {"number", 1, 2, "2.0", true, false},
        {"number holding \"-\"", 4, 2, "-", true, false}, {"text", 2, 2, "C2", true, true},
    };
    for (const bool entries : {true, false}) {
        g.setEditing(entries);
        g.setEntryGrid(entries);
        for (const CellKind &k : kinds)
            for (const auto &[path, pathName] : kEditPaths)
                for (const QString &text : {QStringLiteral("abc"), QStringLiteral("12.5")}) {
                    const bool typed = path == EditPath::Type || path == EditPath::PasteKeys || path == EditPath::PasteMenu;
                    if (!typed && text == QStringLiteral("12.5"))
                        continue; // one run is enough for the paths that take no text
                    // A title cell can be neither made current nor selected: a block pasted over it is the way
                    // to reach it (a paste at the cell), and a drop.
                    const bool fixed = g.isFixedCell(k.col, k.row);
                    if (fixed && path != EditPath::PasteKeys && path != EditPath::Drop)
                        continue;
                    SCOPED_TRACE(std::string(entries ? "entry grid, " : "grid taking no entries, ") + k.name + ", "
                                 + pathName + ", '" + text.toStdString() + "'");
                    fill();
                    g.setCells(k.col, k.row, QString::fromUtf8(k.text));
                    ScriptedResponder r;
                    r.answerAllWith(platform::mrOk);
                    if (fixed && path == EditPath::PasteKeys)
                        g.pasteTextAt(k.col, k.row, text);
                    else
                        applyPath(g, path, k.col, k.row, text);
                    const bool changeable = entries && k.changeable;
                    QString expected = QString::fromUtf8(k.text);
                    int warnings = 0;
                    if (typed) {
                        if (changeable && (k.takesLetters || text != QStringLiteral("abc")))
                            expected = text;
                        else if (changeable || path != EditPath::Type)
                            warnings = 1;
                    } else if (path == EditPath::Delete || path == EditPath::CutKeys || path == EditPath::CutMenu) {
                        if (changeable)
                            expected.clear();
                        else
                            warnings = 1;
                    }
                    EXPECT_EQ(g.cells(k.col, k.row), expected);
                    EXPECT_EQ(int(r.shown().size()), warnings) << r.texts().join(QLatin1Char('|')).toStdString();
                    for (const auto &shown : r.shown())
                        EXPECT_EQ(shown.kind, platform::Shown::Warning);
                    EXPECT_FALSE(g.isEditingCell());
                }
    }
}

// A block pasted where it does not fit whole pastes what fits and names what it left out: the values beyond the
// last row or column, on a hidden row, on cells that take no change, and the texts a cell refuses.
TEST_F(GridTest, APasteThatCannotBeTakenWholeNamesWhatItLeftOut)
{
    g.setNumberCells([](int col, int) { return col == 1; }, {}, platform::kNonNegative);
    g.setEntryCells([](int col, int) { return col != 3; });
    struct Case {
        const char *name;
        int col, row;
        const char *block;
        std::vector<std::pair<QPoint, const char *>> cells; // after the paste
        const char *told;                                   // a part of the one warning (null: none)
    };
    const Case cases[] = {
        {"rows beyond the last", 1, 3, "1\n2\n3\n", {{{1, 3}, "1"}, {{1, 4}, "2"}},
         "表からはみ出す1個の値（「3」）は貼り付けませんでした。"},
        {"a hidden row", 2, 2, "a\nb\nc\n", {{{2, 2}, "a"}, {{2, 3}, "C3"}, {{2, 4}, "c"}},
         "表からはみ出す1個の値（「b」）"},
        {"a computed column", 2, 1, "x\ty\tz\n", {{{2, 1}, "x"}, {{3, 1}, "D1"}, {{4, 1}, "z"}},
         "変更できないセル（見出しや計算した値など）にあたる1個の値（「y」）"},
        {"a refused number", 1, 1, "abc\t1.5\n2\txyz\n", {{{1, 1}, "B1"}, {{2, 1}, "1.5"}, {{1, 2}, "2"}, {{2, 2}, "xyz"}},
         "「abc」は数値ではありません。"},
        {"the same value over a title", 0, 0, "A0\tB0\n", {{{0, 0}, "A0"}}, nullptr},
        {"everything fits", 1, 1, "1\t2\n", {{{1, 1}, "1"}, {{2, 1}, "2"}}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fill();
        g.setRowHeights(3, std::string(c.name) == "a hidden row" ? 0 : 24);
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        g.pasteTextAt(c.col, c.row, QString::fromUtf8(c.block));
        for (const auto &[cell, text] : c.cells)
            EXPECT_EQ(g.cells(cell.x(), cell.y()), QString::fromUtf8(text)) << cell.x() << "," << cell.y();
        if (!c.told) {
            EXPECT_TRUE(r.shown().empty()) << r.texts().join(QLatin1Char('|')).toStdString();
            continue;
        }
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].kind, platform::Shown::Warning);
        EXPECT_TRUE(r.shown()[0].text.contains(QString::fromUtf8(c.told))) << r.shown()[0].text.toStdString();
    }
    g.setRowHeights(3, 24);
}

// A command run from a menu while a cell is being typed into ends the edit through the cell's rule first, so it
// never reads a text the cell refuses.
TEST(GridCommands, ACommandEndsAnOpenEditThroughTheRule)
{
    QWidget window;
    auto *grid = new Grid(&window);
    grid->setEditing(true);
    grid->setNumberCells([](int col, int) { return col == 1; }, {}, platform::kNonNegative);
    grid->setCells(1, 1, QStringLiteral("2.0"));
    window.show();
    grid->setFocus();
    grid->setCurrentCell(1, 1);
    type(*grid, QStringLiteral("abc"));
    ASSERT_TRUE(grid->isEditingCell());
    EXPECT_EQ(grid->cells(1, 1), QStringLiteral("abc")); // what has been typed so far
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    EXPECT_FALSE(platform::CheckNumberFields(&window));
    EXPECT_EQ(grid->cells(1, 1), QStringLiteral("2.0"));
    EXPECT_FALSE(grid->isEditingCell());
    ASSERT_EQ(r.shown().size(), 1u);
    grid->setCurrentCell(1, 1);
    type(*grid, QStringLiteral("7.5"));
    EXPECT_TRUE(platform::CheckNumberFields(&window));
    EXPECT_EQ(grid->cells(1, 1), QStringLiteral("7.5"));
    EXPECT_EQ(r.shown().size(), 1u);
}

// A look-alike of a character the code page lacks is the one it holds, in a cell typed or pasted: one value is seen
// in its cell, the many of a block are said once.
TEST_F(GridTest, LookAlikesPastedAreTakenAsTheCharactersTheCodePageHoldsAndABlockSaysItOnce)
{
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        QApplication::clipboard()->setText(QStringLiteral("60〜80\tA−B\n¥100\t5〜13\n"));
        g.setCurrentCell(1, 1);
        key(g, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(g.cells(1, 1), QStringLiteral("60～80"));
        EXPECT_EQ(g.cells(2, 1), QStringLiteral("A－B"));
        EXPECT_EQ(g.cells(1, 2), QStringLiteral("￥100"));
        EXPECT_EQ(g.cells(2, 2), QStringLiteral("5～13"));
        ASSERT_EQ(r.texts().size(), 1) << r.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("「〜」を「～」"))) << r.texts()[0].toStdString();
        EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("「¥」を「￥」"))) << r.texts()[0].toStdString();
    }
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        QApplication::clipboard()->setText(QStringLiteral("65〜85"));
        g.setCurrentCell(3, 1);
        key(g, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(g.cells(3, 1), QStringLiteral("65～85"));
        EXPECT_TRUE(r.texts().isEmpty()) << "one value is seen in its cell";
    }
}
