#pragma once
#include <QPointer>
#include <QSet>
#include <QTableWidget>

#include <climits>
#include <functional>
#include <type_traits>

#include "platform/NumberInput.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMenu;

namespace platform {

// The pale green of the cells and fields a window computes or marks (the Windows palette's "money green").
inline const QColor kMoneyGreen(192, 220, 192);
// The grey of cells and fields that take no entry (the palette's "silver").
inline const QColor kSilver(192, 192, 192);
// The palette's yellow and aqua, which the windows mark cells with.
inline const QColor kYellow(255, 255, 0);
inline const QColor kAqua(0, 255, 255);

class GridDelegate;

// A rectangle of cells, inclusive: columns left..right, rows top..bottom.
struct GridRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool isEmpty() const { return right < left || bottom < top; }
    bool contains(int col, int row) const { return col >= left && col <= right && row >= top && row <= bottom; }
    bool operator==(const GridRect &) const = default;
};

// The data-entry grid of the windows. Cells are addressed (column, row) as in the system's code and hold text
// (line breaks allowed: "\r", "\n" or "\r\n" start a new line). The first fixedRows rows and fixedCols columns are
// title cells: drawn in the button face colour (bold when fixedFontBold), never current, selected or edited.
// Writes outside the grid are ignored and reads outside it give the empty text.
//
// Two modes, as the windows switch them: with editing on, typing overwrites the current cell in place and only one
// cell is selected; with editing off (and range selection on) the mouse and Shift+arrows select a range.
// With the clipboard keys on, Ctrl+C / Ctrl+X copy / cut the selection as tab-separated text, Ctrl+V pastes (a single
// value into every selected cell, a block once at the selection) and Delete empties the selection.
//
// Every way the user changes a cell (typing and the cell editor's own undo, cut and paste, Ctrl+V and the pop-up
// paste, Delete, Ctrl+X) goes through the one rule of that cell: mayChange (the grid takes entries, the cell is an
// entry cell) and entryRefusal (the text fits the cell's check). The grid takes no drops.
//
// The title rows and columns stay in place while the other cells scroll.
//
// A new grid has 5 x 5 cells with one title row and one title column (the toolkit's defaults), columns 64 and rows
// 24 pixels, editing off, range selection and the clipboard keys on, and Enter not advancing.
class Grid : public QTableWidget {
    Q_OBJECT
public:
    enum class AdvanceDirection { LeftRight, TopBottom };

    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    // --- size -----------------------------------------------------------------------------------------------
    int colCount() const { return columnCount(); }
    void setColCount(int n);
    void setRowCount(int n); // hides QTableWidget::setRowCount to keep the current cell out of the title cells
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int n);
    bool isFixedCell(int col, int row) const { return row < fixedRows_ || col < fixedCols_; }
    bool isInside(int col, int row) const { return col >= 0 && row >= 0 && col < colCount() && row < rowCount(); }

    // Widths and heights in pixels; 0 hides the column or row (and reads back as 0).
    int colWidths(int col) const;
    void setColWidths(int col, int width);
    int rowHeights(int row) const;
    void setRowHeights(int row, int height);
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);

    // --- fitting ------------------------------------------------------------------------------------------
    // The widths a window sets were chosen for the Windows fonts; the fonts here may be wider, so a window fits
    // its grids to what they show instead of trusting the numbers.
    //
    // The width column col needs to show the texts of its title cells whole, each line in the cell's font with
    // the margins the style draws (0 for a column without title texts). A title merged over several columns
    // counts for the last of them, beyond what the others give it.
    int titleWidthNeeded(int col) const;
    // Widens every shown column that is narrower than titleWidthNeeded; narrower columns stay as they are.
    void widenColsToTitles();
    // The same for every text of the column, titles and the others (a check box in a cell counts with its text):
    // for a grid whose normal cells hold names or titles the window writes.
    int textWidthNeeded(int col) const;
    // The same for the texts of rows firstRow to lastRow only: what a write into those rows may ask of col, without
    // measuring the column's other texts again.
    int textWidthNeeded(int col, int firstRow, int lastRow) const;
    void widenColsToTexts();
    // The size that shows every row and column without scroll bars (frame, headers and all shown sections).
    QSize fullSize() const;
    // Resizes the grid to fullSize (for windows that place their controls themselves).
    void fitToCells() { resize(fullSize()); }
    // With this on, the grid asks a layout for at least fullSize (and exactly its height), following later changes
    // of its rows and columns, so a layout never hides rows behind a scroll bar.
    void setShowAllCells(bool on);
    bool showAllCells() const { return showAllCells_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // --- cells ----------------------------------------------------------------------------------------------
    // While a cell is being edited, its text is what has been typed so far.
    QString cells(int col, int row) const;
    void setCells(int col, int row, const QString &text);
    // Empties texts (colours, fonts, check boxes stay).
    void clearRect(int left, int top, int right, int bottom);
    void clearCols(int firstCol, int lastCol);
    void clearRows(int firstRow, int lastRow);
    void clearNormalCells();
    void clearAll();
    void insertRows(int row, int count);
    void removeRows(int row, int count);

    // --- looks ----------------------------------------------------------------------------------------------
    // Background colour; an invalid colour gives back the default (white, button face for title cells).
    QColor colors(int col, int row) const;
    void setColors(int col, int row, const QColor &colour);
    void setFontColors(int col, int row, const QColor &colour);
    QColor fontColors(int col, int row) const;
    void setAlignments(int col, int row, Qt::Alignment alignment);
    Qt::Alignment alignments(int col, int row) const;
    // Alignment of a column's cells that have none of their own.
    void setColAlignment(int col, Qt::Alignment alignment);
    void setFontBold(int col, int row, bool bold);
    bool fontBold(int col, int row) const;
    // Font size in points for one cell; 0 is the grid's font size.
    void setFontSizes(int col, int row, int points);
    int fontSizes(int col, int row) const;
    void setFixedFontBold(bool bold);
    bool fixedFontBold() const { return fixedFontBold_; }
    // Merges the block of w x h cells whose top-left cell is (col, row); its text is that cell's.
    void mergeCells(int col, int row, int w, int h);
    void splitAllCells();

    // --- check boxes ----------------------------------------------------------------------------------------
    void addCheckBox(int col, int row, bool checked);
    void removeCheckBox(int col, int row);
    bool hasCheckBox(int col, int row) const;
    bool checkBoxState(int col, int row) const;
    // Sets the state without the change event (the program, not the user).
    void setCheckBoxState(int col, int row, bool checked);
    // Where the box of a cell is drawn, in viewport coordinates (a click there toggles it).
    QRect checkBoxRect(int col, int row) const;
    QRect cellRect(int col, int row) const;

    // --- editing and navigation -----------------------------------------------------------------------------
    using CellTest = std::function<bool(int col, int row)>;
    bool editing() const { return editing_; }
    void setEditing(bool on);
    // An entry grid takes the user's entries whatever its mode: one that switches editing on as a key is typed and
    // off again at a click or the end of an edit, so that a range can be selected, copied and pasted. A grid whose
    // editing is off and that is no entry grid shows what the program writes and takes no entry by any way.
    void setEntryGrid(bool on) { entryGrid_ = on; }
    bool entryGrid() const { return entryGrid_; }
    bool takesEntries() const { return editing_ || entryGrid_; }
    bool rangeSelect() const { return rangeSelect_; }
    void setRangeSelect(bool on);
    // Whole-row selection: a click or a range selects entire rows.
    bool rowSelect() const { return rowSelect_; }
    void setRowSelect(bool on);
    // Editing per column (on by default) and per cell; both only narrow what setEditing allows.
    void setColEditable(int col, bool editable);
    void setReadOnly(int col, int row, bool readOnly);
    // Lets a click on a title column's cell (below the title rows) edit it in place, with editing on.
    void setFixedColsEditable(bool on) { fixedColsEditable_ = on; }
    bool fixedColsEditable() const { return fixedColsEditable_; }
    // The cells that hold the user's entries, where the layout decides (the others hold what the program writes:
    // names, computed values, a "-" for not applicable); every cell by default. Titles, hidden cells, read-only
    // columns and read-only cells never do.
    void setEntryCells(CellTest isEntry) { entryCells_ = std::move(isEntry); }
    bool canEditCell(int col, int row) const;
    // Whether (col, row) holds an entry of the user's, typed in editing mode or pasted: not a title (a title
    // column made editable excepted), not hidden, not in a read-only column, not a read-only cell, among the entry
    // cells.
    bool isEntryCell(int col, int row) const;
    // The one rule of a cell for every way the user changes it. Whether the user may change (col, row) at all: the
    // grid takes entries and the cell is an entry cell.
    bool mayChange(int col, int row) const { return takesEntries() && isEntryCell(col, row); }
    // Why the user may not write text into (col, row): empty when the cell takes it, text then rewritten into the
    // form the cell keeps (the check of setCellCheck / setNumberCells); a cell that takes no change says so.
    QString entryRefusal(int col, int row, QString &text) const;
    // Ends an open in-place edit as Enter would, through the cell's rule: false (after the message, the cell as it
    // was) when its text was refused. A command that reads the cells of a grid being edited calls it first (through
    // CheckNumberFields), so that it never reads a text the cell refuses.
    bool endEdit();
    bool isEditingCell() const { return state() == EditingState; }

    bool advanceOnEnter() const { return advanceOnEnter_; }
    void setAdvanceOnEnter(bool on);
    AdvanceDirection advanceDirection() const { return advanceDirection_; }
    void setAdvanceDirection(AdvanceDirection d);
    // Switches the Enter direction between down and right and returns the new one.
    AdvanceDirection toggleAdvanceDirection();

    bool clipboardKeys() const { return clipboardKeys_; }
    void setClipboardKeys(bool on);

    // The current cell; setting one in a title cell or outside the grid is ignored.
    int col() const;
    int row() const;
    void setCol(int col);
    void setRow(int row);
    void setCurrentCell(int col, int row);
    int topRow() const;
    void setTopRow(int row);
    int leftCol() const;
    void setLeftCol(int col);

    // The selected range (the current cell when nothing else is selected).
    GridRect selection() const;
    // Selects a range (clipped to the normal cells); the current cell becomes its top-left cell.
    void setSelection(const GridRect &rect);

    // --- clipboard ------------------------------------------------------------------------------------------
    // The selection as tab-separated text, one line per row; a cell holding a tab, a line break or starting with
    // a double quote is quoted as spreadsheets do.
    QString selectionText() const;
    void copySelectionToClipboard() const;
    void cutSelectionToClipboard();
    // Pastes the clipboard's block with its top-left cell at (col, row), each value through its cell's rule. What
    // cannot be taken is left out and named in one warning: values beyond the grid (or on hidden rows and columns),
    // values on cells the user may not change (titles, computed cells), texts a cell refuses.
    void pasteTextAt(int col, int row, const QString &text);
    void pasteFromClipboard();          // at the current cell
    // One copied value goes into every selected cell (column by column, row by row within a column); a block of
    // several cells lands once, its top-left cell at the selection's top-left cell.
    void pasteSelectionFromClipboard();
    // Empties the selected cells the user may change (a cell whose rule refuses the empty text keeps its text);
    // when a selected cell holding a text keeps it, one warning says so. Cut does the same after copying.
    void deleteSelection();
    static QList<QStringList> parseTabText(const QString &text);

    // --- checked cells --------------------------------------------------------------------------------------
    // What the user types or pastes into a cell may be checked: the check returns why text is refused in (col, row)
    // (empty when the cell takes it) and may rewrite text into the form the cell keeps. An edit that ends with a
    // refused text leaves the cell's text as it was, keeps the cell current (Enter does not move on) and shows the
    // message (Dialogs::warning) once the editor has closed; a paste skips refused texts and says so once. The
    // program's own writes (setCells) are never checked.
    using CellCheck = std::function<QString(int col, int row, QString &text)>;
    void setCellCheck(CellCheck check) { cellCheck_ = std::move(check); }
    const CellCheck &cellCheck() const { return cellCheck_; }
    QString checkCellText(int col, int row, QString &text) const;

    // Number cells: a cell check that takes what NumberRefusal takes under the cell's rule ("abc", "1,05", "2.5e1"
    // are refused, "-5" where the rule wants no sign) and keeps the number in half width. The name of a cell in the
    // messages is what cellName gives, by default its row's title and its column's title ("2.36 質量(g)"). The rule
    // is one for every number cell (platform::kNonNegative) or one per cell (a function of the column and row).
    using CellName = std::function<QString(int col, int row)>;
    class CellRule {
    public:
        CellRule(NumberRule rule = {}) : rule_([rule](int, int) { return rule; }) {}
        template <class F>
            requires std::is_invocable_r_v<NumberRule, F, int, int>
        CellRule(F rule) : rule_(std::move(rule))
        {
        }
        NumberRule operator()(int col, int row) const { return rule_(col, row); }

    private:
        std::function<NumberRule(int col, int row)> rule_;
    };
    void setNumberCells(CellTest isNumberCell, CellName cellName = {}, CellRule rule = {});
    bool isNumberCell(int col, int row) const;
    // The rule of the number cell (col, row).
    NumberRule numberRule(int col, int row) const { return numberRule_(col, row); }
    QString cellName(int col, int row) const;

    // Sorts the normal rows by the texts of one column: numerically when both texts are numbers, else as text.
    // Equal rows keep their order.
    void sortByCol(int col, bool ascending = true);

    // Batched changes without repainting in between.
    void beginUpdate();
    void endUpdate();

    // The pop-up menu a right click opens (the grid does not own it).
    void setPopupMenu(QMenu *menu) { popup_ = menu; }
    QMenu *popupMenu() const { return popup_; }

signals:
    // A left click on a cell (title cells included) by the mouse.
    void clickCell(int col, int row);
    // The current cell moved (by mouse, keys or the program).
    void selectCell(int col, int row);
    void dblClickCell(int col, int row);
    void rightClickCell(int col, int row, const QPoint &globalPos);
    // A key pressed in the grid or in its cell editor, before the grid acts on it.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void gridEnter();
    void gridExit();
    // An in-place edit of (col, row) ended (committed or cancelled), or a paste, a Delete or a cut changed cells
    // ((col, row) the first of them): what a window does after an entry (its sums, its chart) follows every path.
    void editingDone(int col, int row);
    // The user ticked or unticked a check box.
    void checkBoxClick(int col, int row, bool checked);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void updateGeometries() override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A text dropped on the grid would bypass its cells' rule: drops are refused (a text dropped into an open cell
    // editor is the editor's, checked as typing is).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    friend class GridDelegate;

    // The width column col needs for its titles (titlesOnly) or for all its texts; widenCols widens to it.
    int widthNeeded(int col, bool titlesOnly, int firstRow = 0, int lastRow = INT_MAX) const;
    void widenCols(bool titlesOnly);
    QTableWidgetItem *ensureItem(int col, int row);
    QTableWidgetItem *itemAt(int col, int row) const { return item(row, col); }
    void updateModes();
    void keepCurrentInNormalCells();
    void advance();
    void toggleCheckBox(int col, int row);
    void editorEnterPressed(QWidget *editor, Qt::KeyboardModifiers modifiers);
    // What a paste, a Delete or a cut left out, for the one message it shows.
    struct LeftOut {
        QStringList beyond;  // values beyond the grid or on hidden cells
        QStringList kept;    // values on cells the user may not change, or the texts those cells kept
        QStringList refused; // texts a cell's check refused
        QString refusal;     // the first refusal
        QPoint firstChanged{-1, -1};
        QStringList heldAs;  // the look-alikes of characters the code page lacks taken as those it holds, as said
        int cells = 0;       // the cells the paste reached
    };
    // Pastes text's block at (col, row) through each cell's rule, noting what it left out. titlesCount: whether a
    // value on a title cell counts as left out (not for one value filling a selection that took the titles in).
    void pasteBlock(int col, int row, const QString &text, LeftOut &out, bool titlesCount = true);
    // After a paste, a Delete or a cut: editingDone for the first cell it changed, if any.
    void tellEdited(const LeftOut &out);
    static void tellPasteLeftOut(const LeftOut &out);
    // Empties the selection through the rule; LEFTAS ends the message on the cells kept ("消去しませんでした").
    void emptySelection(const QString &leftAs);
    void onFocusChanged(QWidget *old, QWidget *now);
    void placeTitleRows();
    void makeTitleViews();
    // Whether (row, col) is the top left cell of a join: every cell a join covers reports the join's size.
    bool joinStartsAt(int row, int col) const;
    QTableView *makeTitleView(const QString &name);
    QList<QTableView *> titleViews() const;
    int titlesHeight() const;
    int titlesWidth() const;
    int normalColAtX(int x) const;
    int normalRowAtY(int y) const;

    GridDelegate *delegate_;
    // Draw the title rows, the title columns and their corner over the cells while the grid is scrolled; their
    // mouse events are the grid's. Made at the first scroll that needs them.
    QTableView *titleRows_ = nullptr;
    QTableView *titleCols_ = nullptr;
    QTableView *titleCorner_ = nullptr;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    bool fixedFontBold_ = false;
    bool editing_ = false;
    bool rangeSelect_ = true;
    bool rowSelect_ = false;
    bool advanceOnEnter_ = false;
    AdvanceDirection advanceDirection_ = AdvanceDirection::LeftRight;
    bool clipboardKeys_ = true;
    bool fixedColsEditable_ = false;
    bool entryGrid_ = false;
    CellTest entryCells_;
    bool showAllCells_ = false;
    QSet<int> readOnlyCols_;
    QHash<int, Qt::Alignment> colAlignment_;
    CellCheck cellCheck_;
    CellTest numberCell_;
    CellName cellName_;
    CellRule numberRule_;
    QString refusal_; // the message of an edit just refused, shown when its editor has closed
    QMenu *popup_ = nullptr;
    QPoint pressCell_{-1, -1};
    QPersistentModelIndex editingIndex_;
    QPointer<QWidget> editor_;
    int updateLock_ = 0;
    bool programCheck_ = false;
};

} // namespace platform
