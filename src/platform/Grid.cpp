/*
 * Provides an editable grid of cells on top of QTableWidget, addressed column first, whose first
 * rows and columns serve as titles. What the user types, pastes or deletes is tested against the
 * entry rules before it reaches the model, while text the program sets goes straight in. An
 * editor's refused text travels from the delegate through a shared refusal string, which closing
 * the editor takes out and shows. Titles are ordinary cells; once the grid is scrolled, up to
 * three overlay views on the same model cover its edges and pass their mouse events back. Those
 * views have headers and joins of their own, so each change of a hidden row, a size or a join must
 * be repeated to them.
 */
#include "platform/Grid.h"

#include "platform/Cp932.h"

#include "platform/Dialogs.h"
#include "platform/HalfWidthNumber.h"
#include "platform/NumberEntry.h"
#include "platform/NumberInput.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// These values live in the items, so bold, size and the read-only mark move with a cell when rows
// are sorted. An item without the value reads as false or 0, which means no setting of its own.
constexpr int RoleBold = Qt::UserRole + 1;
constexpr int RoleFontSize = Qt::UserRole + 2;
constexpr int RoleReadOnly = Qt::UserRole + 3;

// Qt::ItemIsUserCheckable is left out on purpose of the design: the stock delegate then ignores
// clicks on a check box, and the grid's own mouse and key handlers toggle it. With the flag, one
// click would be handled twice.
constexpr Qt::ItemFlags kCellFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;

// Writes one field so that parseTabText reads the same text back. A text that starts with a quote,
// such as "A", is wrapped and its quotes doubled, giving """A"""; 6" stays as it is.
QString quoteCell(const QString &text)
{
    // A quote matters only as the first character, because the parser opens a quoted field nowhere
    // else. Tabs and line breaks matter anywhere, since unquoted they would end the field or the
    // row.
    if (!text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))
        && !text.startsWith(QLatin1Char('"')))
        return text;
    QString q = text;
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool toNumber(const QString &text, double *value) { return ReadNumberText(text, *value); }

// Values as a message lists them: the first few quoted, "…" for the rest.
QString QuotedValues(const QStringList &values)
{
    // Seven values give five in brackets followed by "…"; exactly five give no "…". Each value is
    // handed to ValueForMessage with a limit of 20.
    constexpr int kListed = 5;
    QString text;
    for (int i = 0; i < values.size() && i < kListed; ++i)
        text += QStringLiteral("「%1」").arg(ValueForMessage(values[i], 20));
    if (values.size() > kListed)
        text += QStringLiteral("…");
    return text;
}

// What the style's measure of a cell reads (GridDelegate::sizeHint).
struct CellSizeKey {
    QString text;
    QFont font;
    int features;
    int decorationPosition;
    QSize decorationSize;
    qint64 icon;
    // -1 when the width does not matter, so that cells of different widths share one measured size
    // unless their text wraps.
    int room;
    const QStyle *style;
    int dpi;
    qreal pixelRatio;
    // A field added above joins this comparison by itself, but qHash names its fields one by one.
    // One left out there costs collisions, not wrong sizes.
    bool operator==(const CellSizeKey &) const = default;
};

size_t qHash(const CellSizeKey &k, size_t seed = 0)
{
    // The style goes in by its address, so two style objects of the same kind keep separate
    // entries.
    return qHashMulti(seed, k.text, k.font, k.features, k.decorationPosition, k.decorationSize.width(),
                      k.decorationSize.height(), k.icon, k.room, quintptr(k.style), k.dpi, k.pixelRatio);
}

} // namespace

// Draws title cells, per-cell fonts and line breaks, and lets Enter in a cell editor reach the grid.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(Grid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QString displayText(const QVariant &value, const QLocale &) const override
    {
        // The locale is not used: a cell shows exactly the text that Grid::cells returns, without
        // regrouped digits or another decimal sign.
        QString text = value.toString();
        // The pair must be replaced first. Taken singly, the two characters of "A\r\nB" would give
        // two line breaks and an empty line between A and B.
        text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
        text.replace(QLatin1Char('\r'), QChar::LineSeparator);
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        return text;
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor && IsNumberEntry(grid_))
            SetInputMethodOff(editor);
        // Lets cells() read the text being typed and endEdit() find the editor. Grid::closeEditor
        // sets it back to null.
        grid_->editor_ = editor;
        return editor;
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // Text from a line editor is checked and may be refused with a reason. For another kind of
        // editor only the cell's permission to change is asked, and nothing is said when it is
        // lacking.
        if (const auto *line = qobject_cast<const QLineEdit *>(editor)) {
            QString text = line->text();
            // The text the cell holds, given back (an edit undone, a cell opened and left): nothing changes.
            if (text == index.data(Qt::DisplayRole).toString())
                return;
            // The check may rewrite text, for instance into the form a number field keeps, so the
            // value stored below can differ from the one typed.
            const QString why = grid_->entryRefusal(index.column(), index.row(), text);
            if (!why.isEmpty()) {
                // The message is not shown here, since the editor is still open. endEdit and
                // editorEnterPressed look at it after committing, and closeEditor takes it out and
                // displays it.
                grid_->refusal_ = why; // the cell keeps its text
                return;
            }
            model->setData(index, text, Qt::EditRole);
            return;
        }
        if (!grid_->mayChange(index.column(), index.row()))
            return;
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    // The size the style gives the cell, kept for the cells that show the same thing: laying a text out in its
    // font is the dearest thing a grid does, and windows write the same titles and values into their grids again
    // and again (each write is measured, see Grid::textWidthNeeded). Everything the style's measure reads is in
    // the key: the text, the font, what the cell shows beside its text, the room a wrapped text has, the style
    // and the screen's resolution.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (const QVariant hint = index.data(Qt::SizeHintRole); hint.isValid())
            return hint.toSize();
        // The option is completed before measuring so that bold and point size set on the cell
        // count in its width; the plain option would measure the grid's own font.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        const QWidget *screenOf = widget ? widget : grid_;
        // Only wrapped text changes its size with the room it has. For other text the width is
        // kept out of the key, or each column width would be measured anew.
        const bool roomCounts = (opt.features & QStyleOptionViewItem::WrapText) && opt.rect.isValid();
        const CellSizeKey key{opt.text,
                              opt.font,
                              int(opt.features),
                              int(opt.decorationPosition),
                              opt.decorationSize,
                              opt.icon.cacheKey(),
                              roomCounts ? opt.rect.width() : -1,
                              style,
                              screenOf->logicalDpiX(),
                              screenOf->devicePixelRatio()};
        // One store for every grid of the program (the same titles stand in many grids); the user-interface
        // thread's alone.
        static QHash<CellSizeKey, QSize> sizes;
        if (const auto it = sizes.constFind(key); it != sizes.cend())
            return *it;
        const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
        // Bounds the memory by dropping everything at 4096 entries instead of tracking which are
        // old. The cost is that sizes still in use are measured once more.
        if (sizes.size() >= 4096)
            sizes.clear();
        sizes.insert(key, size);
        return size;
    }

    QRect checkRect(const QModelIndex &index) const
    {
        // No painting is under way when a click is tested, so the option is put together here.
        // initStyleOption adds the check box and the cell's font, which makes the style place the
        // box where it draws it. The result is in viewport coordinates, like mouse positions.
        QStyleOptionViewItem opt;
        opt.rect = grid_->visualRect(index);
        opt.font = grid_->font();
        opt.widget = grid_;
        initStyleOption(&opt, index);
        const QStyle *style = grid_->style();
        return style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, grid_);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class first copies what the item holds. The lines after it add the grid's own
        // roles and fill in defaults only where the item has no value; in the other order the base
        // class would overwrite them.
        QStyledItemDelegate::initStyleOption(option, index);
        const bool fixed = grid_->isFixedCell(index.column(), index.row());
        // Bold is only ever added. A title cell with its own bold switched off is still drawn bold
        // while fixedFontBold_ is set.
        if (index.data(RoleBold).toBool() || (fixed && grid_->fixedFontBold_))
            option->font.setBold(true);
        const int size = index.data(RoleFontSize).toInt();
        if (size > 0)
            option->font.setPointSize(size);
        // Grid::colors reports these same two palette defaults, so what the program reads and what
        // is drawn must be changed together.
        if (!index.data(Qt::BackgroundRole).isValid())
            option->backgroundBrush = grid_->palette().brush(fixed ? QPalette::Button : QPalette::Base);
        if (!index.data(Qt::TextAlignmentRole).isValid()) {
            const auto it = grid_->colAlignment_.constFind(index.column());
            option->displayAlignment =
                it != grid_->colAlignment_.constEnd() ? *it : (Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Select-all can take title cells into the selection; they must still be drawn as titles.
        if (fixed)
            option->state &= ~QStyle::State_Selected;
    }

    // The view installs the delegate as event filter on each editor. The stock filter would commit
    // and close on Enter by itself; here the grid does both in turn, because it has to learn
    // between them whether the text was refused. Tab, Escape and the rest keep the stock handling.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (auto *editor = qobject_cast<QWidget *>(object)) {
                    grid_->editorEnterPressed(editor, key->modifiers());
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    Grid *grid_;
};

Grid::Grid(QWidget *parent)
    : QTableWidget(parent), delegate_(new GridDelegate(this))
{
    setItemDelegate(delegate_);
    // Qt clones this item when a value is written to a cell that has none yet, for example the
    // first text typed there. The clones thus carry the same flags as the items ensureItem makes.
    // The table owns the prototype.
    auto *prototype = new QTableWidgetItem;
    prototype->setFlags(kCellFlags);
    setItemPrototype(prototype);
    // The headers stay in use although hidden: they hold column widths, row heights and hidden
    // sections. The visible titles are cells of the table.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setColumnCount(5);
    setRowCount(5);
    // The style's usual minimum would quietly enlarge narrow columns; with 1, small pixel sizes
    // are kept as given.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(24);
    setSelectionBehavior(SelectItems);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    // With this policy Qt delivers right-button events to the mouse handlers here, which send
    // rightClickCell and open the popup themselves.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    setTabKeyNavigation(false); // Tab goes on to the next control of the window
    setWordWrap(true);
    setCornerButtonEnabled(false);
    updateModes();
    keepCurrentInNormalCells();
    connect(qApp, &QApplication::focusChanged, this, &Grid::onFocusChanged);

    // The title views are made when the grid is first scrolled away from its titles (most grids never are).
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int i, int, int size) {
        // A title view has headers of its own and would keep the old width, putting its titles out
        // of line with the columns below.
        for (QTableView *v : titleViews())
            v->setColumnWidth(i, size);
        placeTitleRows();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int i, int, int size) {
        for (QTableView *v : titleViews())
            v->setRowHeight(i, size);
        placeTitleRows();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeTitleRows(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeTitleRows(); });
    // Sent for a move of the current cell by the program as well as by the user, but not when the
    // same cell is made current again.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid())
            emit selectCell(current.column(), current.row());
    });
    // A grid that shows all its cells asks its layout again whenever its rows or columns change.
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        connect(header, &QHeaderView::sectionResized, this, [this] {
            if (showAllCells_)
                updateGeometry();
        });
        connect(header, &QHeaderView::sectionCountChanged, this, [this] {
            if (showAllCells_)
                updateGeometry();
        });
    }
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &tl, const QModelIndex &, const QList<int> &roles) {
                // addCheckBox and removeCheckBox raise programCheck_ while they write, so
                // checkBoxClick is sent for a toggle but not for a state the program sets.
                if (!programCheck_ && roles.contains(Qt::CheckStateRole))
                    emit checkBoxClick(tl.column(), tl.row(), tl.data(Qt::CheckStateRole).toInt() == Qt::Checked);
            });
}

Grid::~Grid()
{
    // The focus leaves the grid while QWidget's destructor runs, when the object is no Grid any more: the focus
    // watch ends here, before that.
    disconnect(qApp, &QApplication::focusChanged, this, &Grid::onFocusChanged);
}

// --- size ---------------------------------------------------------------------------------------------------

void Grid::setColCount(int n)
{
    setColumnCount(qMax(0, n));
    // A grid growing from zero columns has no current cell yet, and one that shrinks may lose it;
    // either way the first normal cell takes over if there is one. The title views share the model
    // and follow the count without help.
    keepCurrentInNormalCells();
}

void Grid::setRowCount(int n)
{
    QTableWidget::setRowCount(qMax(0, n));
    keepCurrentInNormalCells();
}

void Grid::setFixedRows(int n)
{
    fixedRows_ = qMax(0, n);
    keepCurrentInNormalCells();
    placeTitleRows();
    // Whether a cell is a title is worked out while drawing and not stored in the item, so no
    // model change would ask for this repaint.
    viewport()->update();
}

void Grid::setFixedCols(int n)
{
    fixedCols_ = qMax(0, n);
    keepCurrentInNormalCells();
    placeTitleRows();
    viewport()->update();
}

int Grid::colWidths(int col) const
{
    // Hidden and width 0 are the same thing to callers: setColWidths(col, 0) hides a column, and
    // this reads it back as 0. widthNeeded relies on it when it adds up the columns of a merged
    // cell.
    if (col < 0 || col >= colCount() || isColumnHidden(col))
        return 0;
    return columnWidth(col);
}

void Grid::setColWidths(int col, int width)
{
    if (col < 0 || col >= colCount())
        return;
    // The header has a minimum section size of 1, so zero cannot be stored as a width and is
    // expressed by hiding. A positive width brings the column back.
    setColumnHidden(col, width <= 0);
    for (QTableView *v : titleViews())
        v->setColumnHidden(col, width <= 0);
    // The title views need no loop for the width: the sectionResized connection of the constructor
    // passes it on. Hiding is passed on by hand above.
    if (width > 0)
        setColumnWidth(col, width);
    placeTitleRows();
}

int Grid::rowHeights(int row) const
{
    if (row < 0 || row >= rowCount() || isRowHidden(row))
        return 0;
    return rowHeight(row);
}

void Grid::setRowHeights(int row, int height)
{
    if (row < 0 || row >= rowCount())
        return;
    // Heights follow the same rule as widths: zero or less hides the row, a positive height shows
    // it again.
    setRowHidden(row, height <= 0);
    for (QTableView *v : titleViews())
        v->setRowHidden(row, height <= 0);
    if (height > 0)
        setRowHeight(row, height);
    placeTitleRows();
}

void Grid::setDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(qMax(1, width));
    for (QTableView *v : titleViews())
        v->horizontalHeader()->setDefaultSectionSize(qMax(1, width));
    // Hidden columns are passed over, so a width of zero given earlier survives a new default.
    for (int c = 0; c < colCount(); ++c)
        if (!isColumnHidden(c))
            setColumnWidth(c, qMax(1, width));
}

void Grid::setDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(qMax(1, height));
    for (QTableView *v : titleViews())
        v->verticalHeader()->setDefaultSectionSize(qMax(1, height));
    for (int r = 0; r < rowCount(); ++r)
        if (!isRowHidden(r))
            setRowHeight(r, qMax(1, height));
}

// --- fitting ------------------------------------------------------------------------------------------------

int Grid::titleWidthNeeded(int col) const { return widthNeeded(col, true); }

int Grid::textWidthNeeded(int col) const { return widthNeeded(col, false); }

int Grid::textWidthNeeded(int col, int firstRow, int lastRow) const
{
    return widthNeeded(col, false, firstRow, lastRow);
}

int Grid::widthNeeded(int col, bool titlesOnly, int firstRow, int lastRow) const
{
    if (col < 0 || col >= colCount())
        return 0;
    // The cell's size as the delegate and the style measure it (its font, the text margins, the extra pixel a
    // synthesised bold face takes), plus the grid line the view draws inside the cell.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int gridLine = showGrid() ? 1 : 0;
    int needed = 0;
    // lastRow may lie beyond the table; the loop stops at the row count. Hidden rows ask for no
    // width.
    for (int r = qMax(0, firstRow); r < rowCount() && r <= lastRow; ++r) {
        if (isRowHidden(r))
            continue;
        // The scan starts at column 0 and not at col, because a merged cell that begins further
        // left may end in this column and need room from it.
        for (int c = 0; c <= col; ++c) {
            if ((titlesOnly && !isFixedCell(c, r)) || cells(c, r).isEmpty())
                continue;
            // Only the top-left cell of a merged block holds the text; it ends in its block's last column.
            const QModelIndex index = model()->index(r, c);
            // For a cell covered by a merge, the view returns the rectangle of the whole block.
            // Its corner then differs from the cell's own position, which is how covered cells are
            // told from the one holding the text.
            const QRect rect = visualRect(index);
            if (rect.left() != columnViewportPosition(c) || rect.top() != rowViewportPosition(r))
                continue;
            if (c + qMax(1, columnSpan(r, c)) - 1 != col)
                continue;
            // A title merged over columns 0 and 1 that measures 150 pixels, with a 1-pixel grid
            // line and column 0 at 64, leaves 150 + 1 - 64 = 87 for column 1. Hidden columns give
            // 0. The result may be negative and is then lost in the maximum.
            int others = 0; // what the other columns of a merged cell give it
            for (int k = c; k < col; ++k)
                others += colWidths(k);
            needed = qMax(needed, delegate_->sizeHint(option, index).width() + gridLine - others);
        }
    }
    return needed;
}

void Grid::widenColsToTitles() { widenCols(true); }

void Grid::widenColsToTexts() { widenCols(false); }

void Grid::widenCols(bool titlesOnly)
{
    // The order from left to right counts: the earlier columns of a merged cell have been widened
    // by the time its last column is measured, so that one takes only what is still lacking.
    // Columns are never narrowed.
    for (int c = 0; c < colCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        const int needed = widthNeeded(c, titlesOnly);
        if (columnWidth(c) < needed)
            setColWidths(c, needed);
    }
}

QSize Grid::fullSize() const
{
    // The frame lies on both sides. The header lengths leave out hidden rows and columns, and
    // scroll bars are not allowed for, since a grid of this size needs none.
    const int frame = 2 * frameWidth();
    const int headerH = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    const int headerW = verticalHeader()->isHidden() ? 0 : verticalHeader()->sizeHint().width();
    return {horizontalHeader()->length() + headerW + frame, verticalHeader()->length() + headerH + frame};
}

void Grid::setShowAllCells(bool on)
{
    if (on == showAllCells_)
        return;
    showAllCells_ = on;
    QSizePolicy policy = sizePolicy();
    // Fixed makes the layout take sizeHint, which is then the full height, as it stands. Switching
    // off goes to Expanding, whatever policy was set before; the horizontal policy is left alone.
    policy.setVerticalPolicy(on ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    setSizePolicy(policy);
    updateGeometry();
}

QSize Grid::sizeHint() const
{
    return showAllCells_ ? fullSize() : QTableWidget::sizeHint();
}

QSize Grid::minimumSizeHint() const
{
    return showAllCells_ ? fullSize() : QTableWidget::minimumSizeHint();
}

// --- cells --------------------------------------------------------------------------------------------------

QTableWidgetItem *Grid::ensureItem(int col, int row)
{
    // Callers rely on null for a position outside the table and then do nothing.
    if (!isInside(col, row))
        return nullptr;
    QTableWidgetItem *it = item(row, col);
    if (!it) {
        // Items are made on first need, so a large empty grid costs little. One made here does not
        // come from the prototype and gets its flags by hand; setItem hands it over to the table.
        it = new QTableWidgetItem;
        it->setFlags(kCellFlags);
        setItem(row, col, it);
    }
    return it;
}

QString Grid::cells(int col, int row) const
{
    // While a cell is being edited, the text in its editor is returned, although it is neither
    // checked nor stored. Code that reads the cell then sees what the user sees.
    if (editor_ && editingIndex_.isValid() && editingIndex_.column() == col && editingIndex_.row() == row)
        if (const auto *line = qobject_cast<const QLineEdit *>(editor_.data()))
            return line->text();
    const QTableWidgetItem *it = isInside(col, row) ? itemAt(col, row) : nullptr;
    return it ? it->data(Qt::DisplayRole).toString() : QString();
}

void Grid::setCells(int col, int row, const QString &text)
{
    if (!isInside(col, row))
        return;
    // No entry rule is asked: the program may write to titles and read-only cells. Emptying a cell
    // that has no item makes none.
    QTableWidgetItem *it = itemAt(col, row);
    if (!it && text.isEmpty())
        return;
    ensureItem(col, row)->setData(Qt::DisplayRole, text);
}

void Grid::clearRect(int left, int top, int right, int bottom)
{
    // The limits are cut to the table, so a caller may pass wider ones, and a range that ends
    // before it begins clears nothing. Only the text goes; colours, check boxes and read-only
    // marks stay. Entry rules are not asked, unlike in emptySelection.
    left = qMax(0, left);
    top = qMax(0, top);
    right = qMin(colCount() - 1, right);
    bottom = qMin(rowCount() - 1, bottom);
    for (int c = left; c <= right; ++c)
        for (int r = top; r <= bottom; ++r)
            if (QTableWidgetItem *it = itemAt(c, r))
                it->setData(Qt::DisplayRole, QString());
}

void Grid::clearCols(int firstCol, int lastCol) { clearRect(firstCol, 0, lastCol, rowCount() - 1); }
void Grid::clearRows(int firstRow, int lastRow) { clearRect(0, firstRow, colCount() - 1, lastRow); }
void Grid::clearNormalCells() { clearRect(fixedCols_, fixedRows_, colCount() - 1, rowCount() - 1); }
void Grid::clearAll() { clearRect(0, 0, colCount() - 1, rowCount() - 1); }

void Grid::insertRows(int row, int count)
{
    // A row equal to the row count is allowed and appends. Each row is inserted at the same index,
    // the ones before it moving down.
    if (row < 0 || row > rowCount() || count <= 0)
        return;
    for (int i = 0; i < count; ++i)
        insertRow(row);
}

void Grid::removeRows(int row, int count)
{
    if (row < 0 || row >= rowCount() || count <= 0)
        return;
    // With 10 rows, removing 5 from row 8 removes 2.
    count = qMin(count, rowCount() - row);
    // The index stays the same because the rows below move up after each removal; counting it up
    // would skip every other row.
    for (int i = 0; i < count; ++i)
        removeRow(row);
    keepCurrentInNormalCells();
}

// --- looks --------------------------------------------------------------------------------------------------

QColor Grid::colors(int col, int row) const
{
    const QTableWidgetItem *it = isInside(col, row) ? itemAt(col, row) : nullptr;
    // A cell without a colour of its own reports the one it is drawn in, never an invalid colour.
    const QVariant v = it ? it->data(Qt::BackgroundRole) : QVariant();
    if (v.isValid())
        return v.value<QBrush>().color();
    return palette().color(isFixedCell(col, row) ? QPalette::Button : QPalette::Base);
}

void Grid::setColors(int col, int row, const QColor &colour)
{
    // An invalid colour takes the cell's own colour away, which brings the palette's default back.
    if (QTableWidgetItem *it = ensureItem(col, row))
        it->setData(Qt::BackgroundRole, colour.isValid() ? QVariant(QBrush(colour)) : QVariant());
}

void Grid::setFontColors(int col, int row, const QColor &colour)
{
    // Windows colour whole grids again at every change of what they show: a cell that already has the colour is left
    // as it is, and a cell of no colour is not made for none.
    const QVariant wanted = colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    const QTableWidgetItem *held = isInside(col, row) ? itemAt(col, row) : nullptr;
    if (held ? held->data(Qt::ForegroundRole) == wanted : !wanted.isValid())
        return;
    if (QTableWidgetItem *it = ensureItem(col, row))
        it->setData(Qt::ForegroundRole, wanted);
}

QColor Grid::fontColors(int col, int row) const
{
    const QTableWidgetItem *it = isInside(col, row) ? itemAt(col, row) : nullptr;
    const QVariant v = it ? it->data(Qt::ForegroundRole) : QVariant();
    return v.isValid() ? v.value<QBrush>().color() : palette().color(QPalette::Text);
}

void Grid::setAlignments(int col, int row, Qt::Alignment alignment)
{
    if (QTableWidgetItem *it = ensureItem(col, row))
        it->setData(Qt::TextAlignmentRole, int(alignment));
}

Qt::Alignment Grid::alignments(int col, int row) const
{
    const QTableWidgetItem *it = isInside(col, row) ? itemAt(col, row) : nullptr;
    const QVariant v = it ? it->data(Qt::TextAlignmentRole) : QVariant();
    if (v.isValid())
        return Qt::Alignment(v.toInt());
    // The cell's own setting comes first, then its column's, then left and vertically centred, the
    // same order in which the delegate draws.
    return colAlignment_.value(col, Qt::AlignLeft | Qt::AlignVCenter);
}

void Grid::setColAlignment(int col, Qt::Alignment alignment)
{
    // Kept beside the items, so it also holds for cells that have no item yet, and it stays with
    // the column when rows are sorted.
    colAlignment_.insert(col, alignment);
    viewport()->update();
}

void Grid::setFontBold(int col, int row, bool bold)
{
    if (QTableWidgetItem *it = ensureItem(col, row))
        it->setData(RoleBold, bold);
}

bool Grid::fontBold(int col, int row) const
{
    const QTableWidgetItem *it = isInside(col, row) ? itemAt(col, row) : nullptr;
    return (it && it->data(RoleBold).toBool()) || (isFixedCell(col, row) && fixedFontBold_);
}

void Grid::setFontSizes(int col, int row, int points)
{
    // 0 stands for the grid's own font size; a negative size is stored as 0.
    if (QTableWidgetItem *it = ensureItem(col, row))
        it->setData(RoleFontSize, qMax(0, points));
}

int Grid::fontSizes(int col, int row) const
{
    const QTableWidgetItem *it = isInside(col, row) ? itemAt(col, row) : nullptr;
    const int size = it ? it->data(RoleFontSize).toInt() : 0;
    // For a font whose size was given in pixels, Qt answers -1 here.
    return size > 0 ? size : font().pointSize();
}

void Grid::setFixedFontBold(bool bold)
{
    fixedFontBold_ = bold;
    viewport()->update();
}

void Grid::mergeCells(int col, int row, int w, int h)
{
    if (!isInside(col, row) || w < 1 || h < 1)
        return;
    // A block reaching past the edge is cut to the table. If one cell remains there is nothing to
    // join, and an existing join is not undone either: that is what splitAllCells does.
    w = qMin(w, colCount() - col);
    h = qMin(h, rowCount() - row);
    if (w == 1 && h == 1)
        return;
    // The view takes row before column and height before width: mergeCells(1, 0, 3, 1) becomes
    // setSpan(0, 1, 1, 3). Joins belong to a view and not to the model, hence the loop over the
    // title views.
    setSpan(row, col, h, w);
    for (QTableView *v : titleViews())
        v->setSpan(row, col, h, w);
}

void Grid::splitAllCells()
{
    clearSpans();
    for (QTableView *v : titleViews())
        v->clearSpans();
}

// --- check boxes --------------------------------------------------------------------------------------------

void Grid::addCheckBox(int col, int row, bool checked)
{
    if (QTableWidgetItem *it = ensureItem(col, row)) {
        // The model reports the change while setData is still running, so the flag need only stand
        // around this one call.
        programCheck_ = true;
        it->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
        programCheck_ = false;
    }
}

void Grid::removeCheckBox(int col, int row)
{
    QTableWidgetItem *it = isInside(col, row) ? itemAt(col, row) : nullptr;
    if (!it)
        return;
    programCheck_ = true;
    // An empty value removes the box altogether, while Qt::Unchecked would leave an empty box;
    // hasCheckBox tests for just this difference.
    it->setData(Qt::CheckStateRole, QVariant());
    programCheck_ = false;
}

bool Grid::hasCheckBox(int col, int row) const
{
    const QTableWidgetItem *it = isInside(col, row) ? itemAt(col, row) : nullptr;
    return it && it->data(Qt::CheckStateRole).isValid();
}

bool Grid::checkBoxState(int col, int row) const
{
    return hasCheckBox(col, row) && itemAt(col, row)->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void Grid::setCheckBoxState(int col, int row, bool checked)
{
    // Goes through addCheckBox, so no checkBoxClick is sent, and a cell without a box does not
    // gain one.
    if (hasCheckBox(col, row))
        addCheckBox(col, row, checked);
}

void Grid::toggleCheckBox(int col, int row)
{
    // The box is the only condition: neither editing mode nor a read-only mark keeps a tick from
    // changing.
    if (!hasCheckBox(col, row))
        return;
    // Through the model, so that the change event fires once for the user's change.
    itemAt(col, row)->setData(Qt::CheckStateRole, checkBoxState(col, row) ? Qt::Unchecked : Qt::Checked);
}

QRect Grid::checkBoxRect(int col, int row) const
{
    if (!hasCheckBox(col, row))
        return {};
    return delegate_->checkRect(model()->index(row, col));
}

QRect Grid::cellRect(int col, int row) const
{
    return isInside(col, row) ? visualRect(model()->index(row, col)) : QRect();
}

// --- editing and navigation ---------------------------------------------------------------------------------

void Grid::updateModes()
{
    // Editing goes with a single selected cell, so a range can be selected only while editing is
    // off and rangeSelect_ is on. Both setters come through here, which keeps the two settings
    // from contradicting each other.
    setEditTriggers(editing_ ? (AnyKeyPressed | DoubleClicked | EditKeyPressed) : NoEditTriggers);
    setSelectionMode(editing_ || !rangeSelect_ ? SingleSelection : ContiguousSelection);
}

void Grid::setEditing(bool on)
{
    if (editing_ == on)
        return;
    editing_ = on;
    // The current cell is noted before the modes change, since the selection is set to it
    // afterwards.
    const QModelIndex current = currentIndex();
    updateModes();
    // A range selected before editing was switched on shrinks to the current cell.
    if (on && current.isValid())
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
}

void Grid::setRangeSelect(bool on)
{
    rangeSelect_ = on;
    updateModes();
}

void Grid::setRowSelect(bool on)
{
    rowSelect_ = on;
    setSelectionBehavior(on ? SelectRows : SelectItems);
}

void Grid::setColEditable(int col, bool editable)
{
    if (editable)
        readOnlyCols_.remove(col);
    else
        readOnlyCols_.insert(col);
}

void Grid::setReadOnly(int col, int row, bool readOnly)
{
    if (QTableWidgetItem *it = ensureItem(col, row))
        it->setData(RoleReadOnly, readOnly);
}

bool Grid::canEditCell(int col, int row) const
{
    // Two separate questions: isEntryCell says what the cell is for, editing_ whether the user may
    // type now. Edits start only when both hold.
    return editing_ && isEntryCell(col, row);
}

bool Grid::isEntryCell(int col, int row) const
{
    // These tests come before the window's own entryCells_ function, which is therefore asked only
    // about visible cells inside the table.
    if (!isInside(col, row) || readOnlyCols_.contains(col) || isColumnHidden(col) || isRowHidden(row))
        return false;
    // With one title row, one title column and fixedColsEditable_ set, the cell at column 0, row 3
    // takes entries, while those at column 0, row 0 and column 2, row 0 never do.
    if (isFixedCell(col, row) && !(fixedColsEditable_ && row >= fixedRows_))
        return false;
    const QTableWidgetItem *it = itemAt(col, row);
    if (it && it->data(RoleReadOnly).toBool())
        return false;
    return !entryCells_ || entryCells_(col, row);
}

QString Grid::entryRefusal(int col, int row, QString &text) const
{
    // An empty answer means accepted. The permission to change is asked first, so that a protected
    // cell says so instead of finding fault with the text.
    if (!mayChange(col, row))
        return QStringLiteral("「%1」は変更できません。").arg(cellName(col, row));
    return checkCellText(col, row, text);
}

bool Grid::endEdit()
{
    QWidget *editor = editor_;
    // Nothing being edited counts as success, so a caller can run this before a save without
    // asking first.
    if (!editor || state() != EditingState)
        return true;
    commitData(editor);
    // Must be read before closeEditor, which empties refusal_. On a refusal the warning has been
    // shown by the time false is returned.
    const bool refused = !refusal_.isEmpty();
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return !refused;
}

void Grid::setAdvanceOnEnter(bool on) { advanceOnEnter_ = on; }
void Grid::setAdvanceDirection(AdvanceDirection d) { advanceDirection_ = d; }

Grid::AdvanceDirection Grid::toggleAdvanceDirection()
{
    advanceDirection_ = advanceDirection_ == AdvanceDirection::TopBottom ? AdvanceDirection::LeftRight
                                                                         : AdvanceDirection::TopBottom;
    return advanceDirection_;
}

void Grid::setClipboardKeys(bool on) { clipboardKeys_ = on; }

// Without a current cell this is the first normal column, which in a grid holding only titles lies
// outside the table. Calls made with it must bear that, as setCurrentCell and hasCheckBox do.
int Grid::col() const { return currentIndex().isValid() ? currentIndex().column() : fixedCols_; }
int Grid::row() const { return currentIndex().isValid() ? currentIndex().row() : fixedRows_; }

void Grid::setCol(int c) { setCurrentCell(c, row()); }
void Grid::setRow(int r) { setCurrentCell(col(), r); }

void Grid::setCurrentCell(int c, int r)
{
    // A target outside the table or among the titles is ignored and the current cell stays where
    // it is.
    if (!isInside(c, r) || isFixedCell(c, r))
        return;
    setCurrentIndex(model()->index(r, c)); // also makes it the only selected cell
}

void Grid::keepCurrentInNormalCells()
{
    // Rule kept after each change of the table's size or of its titles: the current cell is a
    // normal one, or there is none. A current cell that is still normal is not moved, so no
    // selectCell is sent for it.
    const QModelIndex cur = currentIndex();
    if (cur.isValid() && !isFixedCell(cur.column(), cur.row()))
        return;
    // With nothing but titles left there is no cell to go to, so the current one is dropped.
    if (fixedCols_ < colCount() && fixedRows_ < rowCount())
        setCurrentIndex(model()->index(fixedRows_, fixedCols_));
    else if (cur.isValid())
        selectionModel()->clearCurrentIndex();
}

int Grid::titlesHeight() const
{
    int height = 0;
    // The number of title rows may be set higher than the row count, as when rows are added later;
    // qMin keeps the loop inside the table.
    for (int r = 0; r < qMin(fixedRows_, rowCount()); ++r)
        if (!isRowHidden(r))
            height += rowHeight(r);
    return height;
}

int Grid::topRow() const
{
    // Scrolled, the title rows cover the top of the cells; the top row is the first one below them.
    const int r = rowAt(verticalOffset() > 0 ? titlesHeight() : 0);
    // rowAt gives -1 when there is no row at that height, and the first normal row is answered
    // then. Title rows are never reported as the top row.
    return qMax(r < 0 ? 0 : r, fixedRows_);
}

void Grid::setTopRow(int r)
{
    if (r < 0 || r >= rowCount())
        return;
    updateGeometries(); // the scroll range after a change of the row count
    // Scrolling is by pixels, so bar values are distances. With rows of 24 and one title row, row
    // 5 starts at 120 and the bar goes to 120 - 24 = 96, which puts the row at 24, just below the
    // title.
    const int offset = verticalHeader()->sectionPosition(r) - titlesHeight();
    verticalScrollBar()->setValue(r <= fixedRows_ ? 0 : qMax(0, offset));
}

void Grid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QTableWidget::scrollTo(index, hint);
    if (!index.isValid())
        return;
    // A cell is never left under the title cells.
    if (index.row() >= fixedRows_ && verticalOffset() > 0) {
        // A row that Qt has brought to 10 pixels from the top, under titles 24 high, is covered by
        // 14, so the bar goes back by 14. A negative result means the row is clear of the titles.
        const int covered = titlesHeight() - rowViewportPosition(index.row());
        if (covered > 0)
            verticalScrollBar()->setValue(verticalScrollBar()->value() - covered);
    }
    if (index.column() >= fixedCols_ && horizontalOffset() > 0) {
        const int covered = titlesWidth() - columnViewportPosition(index.column());
        if (covered > 0)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
    }
}

int Grid::leftCol() const
{
    const int c = columnAt(horizontalOffset() > 0 ? titlesWidth() : 0);
    return qMax(c < 0 ? 0 : c, fixedCols_);
}

void Grid::setLeftCol(int c)
{
    if (c < 0 || c >= colCount())
        return;
    updateGeometries();
    const int offset = horizontalHeader()->sectionPosition(c) - titlesWidth();
    horizontalScrollBar()->setValue(c <= fixedCols_ ? 0 : qMax(0, offset));
}

GridRect Grid::selection() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    GridRect r;
    // With nothing selected the current cell counts as the selection, so copy, paste and delete
    // still act on it. Without a current cell the default rectangle goes back, and callers test it
    // with isEmpty.
    if (selected.isEmpty()) {
        const QModelIndex cur = currentIndex();
        if (cur.isValid())
            r = {cur.column(), cur.row(), cur.column(), cur.row()};
        return r;
    }
    // Starts with limits that any cell narrows or widens. The answer is the smallest rectangle
    // around the selected cells, both ends included.
    r = {INT_MAX, INT_MAX, -1, -1};
    for (const QModelIndex &i : selected) {
        r.left = qMin(r.left, i.column());
        r.top = qMin(r.top, i.row());
        r.right = qMax(r.right, i.column());
        r.bottom = qMax(r.bottom, i.row());
    }
    return r;
}

void Grid::setSelection(const GridRect &rect)
{
    GridRect r = rect;
    // Titles are cut off first. A rectangle wholly among the titles or outside the table is then
    // empty and leaves the selection as it was.
    r.left = qMax(r.left, fixedCols_);
    r.top = qMax(r.top, fixedRows_);
    r.right = qMin(r.right, colCount() - 1);
    r.bottom = qMin(r.bottom, rowCount() - 1);
    if (r.isEmpty())
        return;
    // Where only one cell may be selected, the top-left one of the rectangle is taken.
    if (selectionMode() == SingleSelection) {
        r.right = r.left;
        r.bottom = r.top;
    }
    if (rowSelect_) {
        r.left = fixedCols_;
        r.right = colCount() - 1;
    }
    // Moving the current cell with NoUpdate leaves the selection alone, and the range is selected
    // after it; setCurrentIndex would select that one cell. A selectCell sent by this step goes
    // out while the old selection still stands.
    selectionModel()->setCurrentIndex(model()->index(r.top, r.left), QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(model()->index(r.top, r.left), model()->index(r.bottom, r.right)),
                             QItemSelectionModel::ClearAndSelect);
}

void Grid::advance()
{
    // Going down, a grid of 3 columns and 4 rows with one title row and column moves from column
    // 1, row 3 to column 2, row 1, and stays at column 2, row 3. Hidden rows and columns are
    // skipped; cells that take no entry are not.
    int c = col();
    int r = row();
    const auto nextCol = [this](int from) {
        for (int i = from; i < colCount(); ++i)
            if (!isColumnHidden(i))
                return i;
        return -1;
    };
    const auto nextRow = [this](int from) {
        for (int i = from; i < rowCount(); ++i)
            if (!isRowHidden(i))
                return i;
        return -1;
    };
    if (advanceDirection_ == AdvanceDirection::TopBottom) {
        const int nr = nextRow(r + 1);
        if (nr >= 0) {
            r = nr;
        } else {
            const int nc = nextCol(c + 1);
            const int first = nextRow(fixedRows_);
            if (nc < 0 || first < 0)
                return; // the last cell: Enter stays
            c = nc;
            r = first;
        }
    } else {
        // The same walk with rows and columns exchanged: along the row first, then to the first
        // normal column of the next one.
        const int nc = nextCol(c + 1);
        if (nc >= 0) {
            c = nc;
        } else {
            const int nr = nextRow(r + 1);
            const int first = nextCol(fixedCols_);
            if (nr < 0 || first < 0)
                return;
            r = nr;
            c = first;
        }
    }
    setCurrentCell(c, r);
}

// --- clipboard ----------------------------------------------------------------------------------------------

QString Grid::selectionText() const
{
    const GridRect s = selection();
    if (s.isEmpty())
        return {};
    QStringList lines;
    for (int r = s.top; r <= s.bottom; ++r) {
        QStringList fields;
        for (int c = s.left; c <= s.right; ++c)
            fields << quoteCell(cells(c, r));
        lines << fields.join(QLatin1Char('\t'));
    }
    // The text ends with a line break, as spreadsheets write it. parseTabText makes no extra row
    // of it, so a copied block pastes back in its own size.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void Grid::copySelectionToClipboard() const { QApplication::clipboard()->setText(selectionText()); }

void Grid::cutSelectionToClipboard()
{
    // Copying comes first, so a value that the check keeps in its cell is on the clipboard all the
    // same.
    copySelectionToClipboard();
    emptySelection(QStringLiteral("コピーしましたが、消去しませんでした"));
}

// Splits tab-separated text into rows of fields, quoted fields included: a, tab, "b, line break,
// c" gives one row of two fields, the second holding the break. Rows may differ in length.
QList<QStringList> Grid::parseTabText(const QString &text)
{
    QList<QStringList> rows;
    QStringList fields;
    QString field;
    int i = 0;
    const int n = int(text.size());
    bool atFieldStart = true;
    while (i < n) {
        const QChar ch = text.at(i);
        if (atFieldStart && ch == QLatin1Char('"')) {
            // A quoted field: up to the closing quote, "" standing for one quote.
            ++i;
            // A quote that is never closed takes the rest of the text into this field, tabs and
            // line breaks included.
            while (i < n) {
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text.at(i++);
            }
            // Characters between the closing quote and the next tab are added as they are: "a"b
            // reads as ab.
            atFieldStart = false;
            continue;
        }
        atFieldStart = false;
        if (ch == QLatin1Char('\t')) {
            fields << field;
            field.clear();
            atFieldStart = true;
            ++i;
        } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            // Takes CR LF as one break; a CR or LF alone is one too.
            if (ch == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++i;
            fields << field;
            field.clear();
            rows << fields;
            fields.clear();
            atFieldStart = true;
        } else {
            field += ch;
            ++i;
        }
    }
    // Stores a last line that has no break after it. A text ending in a break adds nothing, "1"
    // and a tab give two fields, and an empty text gives no rows. A lone pair of quotes gives one
    // empty field, because atFieldStart is false by then.
    if (!atFieldStart || !field.isEmpty() || !fields.isEmpty()) {
        fields << field;
        rows << fields;
    }
    return rows;
}

void Grid::pasteTextAt(int col, int row, const QString &text)
{
    // The user reads what was left out before editingDone goes out, so a window that recomputes on
    // that signal does so after the message is closed.
    LeftOut out;
    pasteBlock(col, row, text, out);
    tellPasteLeftOut(out);
    tellEdited(out);
}

void Grid::pasteBlock(int col, int row, const QString &text, LeftOut &out, bool titlesCount)
{
    // A number grid keeps numbers in half width, however they came to the clipboard.
    const QList<QStringList> block = parseTabText(IsNumberEntry(this) ? HalfWidthNumberText(text) : text);
    for (int i = 0; i < block.size(); ++i)
        for (int j = 0; j < block[i].size(); ++j) {
            const int c = col + j;
            const int r = row + i;
            // Adds to out and never resets it, so several calls can share one message. Counted
            // before any test, so cells that take nothing count too.
            ++out.cells;
            // A character the code page lacks is the one it holds that looks the same ("60〜80" is 60～80).
            QString value = cp932::lookAlikesHeld(block[i][j]);
            // One index runs through both texts, so lookAlikesHeld must answer character for
            // character. Each pair is noted once, however often it occurs.
            for (qsizetype k = 0; k < value.size(); ++k)
                if (value.at(k) != block[i][j].at(k)) {
                    const QString said = QStringLiteral("「%1」を「%2」").arg(block[i][j].at(k), value.at(k));
                    if (!out.heldAs.contains(said))
                        out.heldAs << said;
                }
            // A value that would leave the cell as it is was not left out, wherever it falls.
            const bool lost = !value.isEmpty() && value != cells(c, r);
            // Outside the table cells() answers an empty text, so each non-empty value counts as
            // lost there. Hidden cells are treated the same way: nothing may change where the user
            // cannot see it.
            if (!isInside(c, r) || isColumnHidden(c) || isRowHidden(r)) {
                if (lost)
                    out.beyond << value;
                continue;
            }
            if (!mayChange(c, r)) {
                // Only an entry cell takes a pasted value: titles, computed and read-only cells keep theirs.
                if (lost && (titlesCount || !isFixedCell(c, r)))
                    out.kept << value;
                continue;
            }
            // The check may put the value into the cell's form. That form is compared and stored
            // below, while the message quotes the text as it was pasted.
            const QString why = checkCellText(c, r, value);
            if (!why.isEmpty()) {
                if (out.refused.isEmpty())
                    out.refusal = why;
                out.refused << block[i][j];
                continue;
            }
            // Compared before writing, for afterwards the two are always equal. A paste that
            // repeats the cells' contents thus sends no editingDone.
            if (value != cells(c, r) && out.firstChanged.x() < 0)
                out.firstChanged = QPoint(c, r);
            setCells(c, r, value);
        }
}

void Grid::tellEdited(const LeftOut &out)
{
    // One signal for the whole block, naming its first changed cell. A listener has to look at the
    // grid and not just at that cell. Nothing changed means no signal.
    if (out.firstChanged.x() >= 0)
        emit editingDone(out.firstChanged.x(), out.firstChanged.y());
}

void Grid::tellPasteLeftOut(const LeftOut &out)
{
    QStringList lines;
    if (!out.refusal.isEmpty()) {
        lines << out.refusal;
        // Only the first refusal gives its reason: with three refused values the message holds
        // that one line and the count 3.
        if (out.refused.size() > 1)
            lines << QStringLiteral("（入力できない%1個の値は貼り付けませんでした。）").arg(out.refused.size());
        else
            lines << QStringLiteral("（この値は貼り付けませんでした。）");
    }
    // The count is filled in before the values, so a %1 inside a pasted value is not taken for a
    // place to fill.
    if (!out.kept.isEmpty())
        lines << QStringLiteral("変更できないセル（見出しや計算した値など）にあたる%1個の値（%2）は貼り付けませんでした。")
                     .arg(out.kept.size())
                     .arg(QuotedValues(out.kept));
    if (!out.beyond.isEmpty())
        lines << QStringLiteral("表からはみ出す%1個の値（%2）は貼り付けませんでした。")
                     .arg(out.beyond.size())
                     .arg(QuotedValues(out.beyond));
    if (!lines.isEmpty())
        Dialogs::warning(lines.join(QLatin1Char('\n')));
    // One value is seen in its cell as it was taken; the many of a block are said, once.
    if (out.cells > 1 && !out.heldAs.isEmpty())
        NoteAfterCommand(QStringLiteral("貼り付けた値の%1として入力しました（記録できる同じ形の文字です）。")
                             .arg(out.heldAs.join(QStringLiteral("、"))));
}

void Grid::pasteFromClipboard()
{
    const QModelIndex cur = currentIndex();
    if (cur.isValid())
        pasteTextAt(cur.column(), cur.row(), QApplication::clipboard()->text());
}

void Grid::pasteSelectionFromClipboard()
{
    const GridRect s = selection();
    if (s.isEmpty())
        return;
    const QString text = QApplication::clipboard()->text();
    // Parsed here only to see whether the clipboard holds a single value; pasteBlock parses the
    // text again itself.
    const QList<QStringList> block = parseTabText(text);
    const bool oneValue = block.size() == 1 && block.first().size() == 1;
    if (!oneValue) {
        // A block pasted at every selected cell would overlap itself: each cell would end with the block's
        // top-left value and the block would spill over the cells beyond the selection. It lands once instead.
        pasteTextAt(s.left, s.top, text);
        return;
    }
    // One value fills each selected cell, with one shared record: 20 refusing cells give one
    // message, and one editingDone follows. Titles that the selection took in are not reported as
    // left out.
    LeftOut out;
    for (int c = s.left; c <= s.right; ++c)
        for (int r = s.top; r <= s.bottom; ++r)
            pasteBlock(c, r, text, out, false);
    tellPasteLeftOut(out);
    tellEdited(out);
}

// --- number cells -------------------------------------------------------------------------------------------

QString Grid::checkCellText(int col, int row, QString &text) const
{
    // A title column made editable holds entries too (an item's name): its cells are checked as any other.
    const bool entry = !isFixedCell(col, row) || (fixedColsEditable_ && row >= fixedRows_);
    // An empty answer accepts the text. It is also given where no check has been set, outside the
    // table, and for titles that take no entries.
    return cellCheck_ && isInside(col, row) && entry ? cellCheck_(col, row, text) : QString();
}

void Grid::setNumberCells(CellTest isNumberCell, CellName cellName, CellRule rule)
{
    numberCell_ = std::move(isNumberCell);
    cellName_ = std::move(cellName);
    numberRule_ = std::move(rule);
    // Replaces any check set before. Cells that are not number cells accept any text. The function
    // is kept in the grid itself, so the captured pointer stays valid as long as it can be called;
    // this-> is needed because parameters hide the methods of the same name.
    cellCheck_ = [this](int col, int row, QString &text) {
        if (!this->isNumberCell(col, row))
            return QString();
        const NumberRule rule = numberRule(col, row);
        const QString why = NumberRefusal(this->cellName(col, row), text, rule);
        // Only an accepted text is put into the field's form; a refused one stays as typed, for
        // the message.
        if (why.isEmpty())
            text = NumberFieldText(text, rule);
        return why;
    };
}

bool Grid::isNumberCell(int col, int row) const
{
    // Title cells are never number cells, not even in a title column that takes entries.
    return numberCell_ && isInside(col, row) && !isFixedCell(col, row) && numberCell_(col, row);
}

QString Grid::cellName(int col, int row) const
{
    if (cellName_)
        return cellName_(col, row);
    // Collects the differing texts of a range of titles. A title repeated in several cells is
    // named once, and simplified() turns its line breaks into spaces for the message.
    const auto title = [this](int c0, int c1, int r0, int r1) {
        QStringList parts;
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r) {
                QString t = cells(c, r).simplified();
                if (!t.isEmpty() && !parts.contains(t))
                    parts << t;
            }
        return parts.join(QLatin1Char(' '));
    };
    // A row titled X below the column titles Y and Z is named "X Y Z". Without title columns the
    // range runs from 0 to -1 and gives nothing, and likewise for title rows.
    const QString rowTitle = title(0, fixedCols_ - 1, row, row);
    const QString colTitle = title(col, col, 0, fixedRows_ - 1);
    const QString name = QStringList{rowTitle, colTitle}.join(QLatin1Char(' ')).trimmed();
    return name.isEmpty() ? QStringLiteral("%1列%2行のセル").arg(col).arg(row) : name;
}

void Grid::deleteSelection() { emptySelection(QStringLiteral("消去しませんでした")); }

// leftAs is the end of the message's sentence, since cutting and deleting describe the values left
// behind differently.
void Grid::emptySelection(const QString &leftAs)
{
    const GridRect s = selection();
    if (s.isEmpty())
        return;
    LeftOut out;
    for (int c = qMax(s.left, 0); c <= qMin(s.right, colCount() - 1); ++c)
        for (int r = qMax(s.top, 0); r <= qMin(s.bottom, rowCount() - 1); ++r) {
            // Titles are never emptied, nor counted (Ctrl+A takes them into the selection), nor hidden cells.
            if ((isFixedCell(c, r) && !mayChange(c, r)) || isColumnHidden(c) || isRowHidden(r))
                continue;
            const QString was = cells(c, r);
            if (was.isEmpty())
                continue;
            // Emptying is an entry like another: the check sees an empty text and may refuse or
            // rewrite it. What it leaves is written, not necessarily nothing.
            QString text;
            const QString why = entryRefusal(c, r, text);
            if (!why.isEmpty()) {
                out.kept << was;
                if (out.refusal.isEmpty() && mayChange(c, r))
                    out.refusal = why; // a cell that wants a value
                continue;
            }
            if (out.firstChanged.x() < 0)
                out.firstChanged = QPoint(c, r);
            setCells(c, r, text);
        }
    if (!out.kept.isEmpty()) {
        QStringList lines;
        if (!out.refusal.isEmpty())
            lines << out.refusal;
        // The values and the ending go in with one call, so a % sign within a value cannot be
        // mistaken for the next place.
        lines << QStringLiteral("変更できないセルの%1個の値（%2）は%3。")
                     .arg(out.kept.size())
                     .arg(QuotedValues(out.kept), leftAs);
        Dialogs::warning(lines.join(QLatin1Char('\n')));
    }
    tellEdited(out);
}

// --- sorting and updates ------------------------------------------------------------------------------------

void Grid::sortByCol(int col, bool ascending)
{
    // With no rows below the titles there is nothing to sort.
    if (col < 0 || col >= colCount() || fixedRows_ >= rowCount())
        return;
    struct Row {
        QString key;
        QList<QTableWidgetItem *> items;
    };
    std::vector<Row> rows;
    for (int r = fixedRows_; r < rowCount(); ++r) {
        // The key must be read before takeItem empties the cell. Whole items are moved, so
        // colours, check boxes and read-only marks go with their row, while row heights and joins
        // stay in place. Until setItem below, no table owns the items.
        Row row{cells(col, r), {}};
        for (int c = 0; c < colCount(); ++c)
            row.items << takeItem(r, c);
        rows.push_back(std::move(row));
    }
    // Two numbers compare by value, so 9 comes before 10; otherwise the texts are compared. Rows
    // with equal keys keep their order in both directions, because the test is strict and the sort
    // stable.
    std::stable_sort(rows.begin(), rows.end(), [ascending](const Row &a, const Row &b) {
        double x = 0, y = 0;
        int cmp;
        if (toNumber(a.key, &x) && toNumber(b.key, &y))
            cmp = x < y ? -1 : (x > y ? 1 : 0);
        else
            cmp = QString::compare(a.key, b.key);
        return ascending ? cmp < 0 : cmp > 0;
    });
    // A null entry marks a cell that had no item; takeItem left its place empty, so nothing has to
    // be written there.
    for (int i = 0; i < int(rows.size()); ++i)
        for (int c = 0; c < colCount(); ++c)
            if (rows[i].items[c])
                setItem(fixedRows_ + i, c, rows[i].items[c]);
}

void Grid::beginUpdate()
{
    // Calls may nest: only the outermost pair switches drawing off and on.
    if (updateLock_++ == 0)
        setUpdatesEnabled(false);
}

void Grid::endUpdate()
{
    // A call without its beginUpdate is ignored, so the count never falls below zero.
    if (updateLock_ > 0 && --updateLock_ == 0)
        setUpdatesEnabled(true);
}

// --- events -------------------------------------------------------------------------------------------------

void Grid::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Keys of the number pad carry this modifier; without it, its Enter and Delete pass the
    // comparisons below like the main ones. keyDown goes out before the grid acts on the key.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    emit keyDown(key, mods);
    // Control must be the only modifier, so Ctrl+Shift+C and the like go on to the view.
    if (clipboardKeys_ && mods == Qt::ControlModifier) {
        if (key == Qt::Key_C) {
            copySelectionToClipboard();
            event->accept();
            return;
        }
        if (key == Qt::Key_X) {
            cutSelectionToClipboard();
            event->accept();
            return;
        }
        if (key == Qt::Key_V) {
            pasteSelectionFromClipboard();
            event->accept();
            return;
        }
    }
    if (key == Qt::Key_Delete && clipboardKeys_ && mods == Qt::NoModifier) {
        deleteSelection();
        event->accept();
        return;
    }
    // Enter moves on where advanceOnEnter_ is set, else opens the cell when editing is on, else is
    // ignored so that it reaches the window. This concerns the grid itself; Enter inside an editor
    // arrives at editorEnterPressed.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (advanceOnEnter_) {
            advance();
            event->accept();
        } else if (editing_) {
            edit(currentIndex(), EditKeyPressed, event);
            event->accept();
        } else {
            event->ignore(); // the window's default button
        }
        return;
    }
    // Comes before the test for typed text, as a space is a printable character too and would be
    // swallowed there or start an edit.
    if (key == Qt::Key_Space && mods == Qt::NoModifier && hasCheckBox(col(), row())) {
        toggleCheckBox(col(), row());
        event->accept();
        return;
    }
    // Typing over a cell that takes no input does nothing: the item view would move the current cell to one
    // whose text begins with the typed characters, where the next key would land.
    const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                       !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && editing_ && !canEditCell(col(), row())) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void Grid::editorEnterPressed(QWidget *editor, Qt::KeyboardModifiers modifiers)
{
    commitData(editor);
    // Looked at between the two calls: commitData sets the reason through the delegate, and
    // closeEditor clears it after showing it.
    const bool refused = !refusal_.isEmpty();
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (refused)
        return; // the cell stays current, as it was, for the number to be typed again
    // Lets listeners see Enter as they would without an editor. By now the value is stored and
    // editingDone has been sent; both Enter keys are reported as Key_Return.
    emit keyDown(Qt::Key_Return, modifiers & ~Qt::KeypadModifier);
    if (advanceOnEnter_)
        advance();
}

bool Grid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The view's key, double-click and direct edits pass through this override, so one test here
    // holds for all of them. Even a direct call cannot open a protected cell.
    if (!index.isValid() || !canEditCell(index.column(), index.row()))
        return false;
    const bool started = QTableWidget::edit(index, trigger, event);
    // Noted only once the editor is open; until then cells() keeps reading the item. The index is
    // persistent and follows its cell when rows are inserted or removed.
    if (started && state() == EditingState)
        editingIndex_ = index;
    return started;
}

void Grid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The state is copied and cleared before anything is shown or sent: a handler of editingDone
    // that calls cells() must get the stored text, not that of the editor just closed.
    const QPersistentModelIndex edited = editingIndex_;
    editingIndex_ = QPersistentModelIndex();
    editor_ = nullptr;
    // Takes the reason out, so it is shown once and the next edit starts without one.
    const QString refusal = std::exchange(refusal_, QString());
    // A refused edit neither moves on (Tab) nor keeps a half-typed text for a later submit.
    QTableWidget::closeEditor(editor, refusal.isEmpty() ? hint : QAbstractItemDelegate::RevertModelCache);
    if (IsNumberEntry(this))
        setAttribute(Qt::WA_InputMethodEnabled, false);
    // The warning comes before the signal. editingDone is sent for a refused or abandoned edit as
    // well, so a listener cannot conclude that the value changed.
    if (!refusal.isEmpty())
        Dialogs::warning(refusal);
    if (edited.isValid())
        emit editingDone(edited.column(), edited.row());
}

QModelIndex Grid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // The view knows nothing of titles and would go up from the first normal row into them. With
    // one title row, its answer of row 0 is raised to row 1, which leaves the cell where it is.
    const QModelIndex idx = QTableWidget::moveCursor(cursorAction, modifiers);
    if (!idx.isValid())
        return idx;
    const int r = qMax(idx.row(), fixedRows_);
    const int c = qMax(idx.column(), fixedCols_);
    // A grid made up of titles has no cell to move to.
    if (r >= rowCount() || c >= colCount())
        return currentIndex();
    return model()->index(r, c);
}

int Grid::normalColAtX(int x) const
{
    // Columns are looked up even for a drag that has left the cells: beyond the left edge counts
    // as the first column, past the last column as the last one, and titles as the first normal
    // one.
    int c = columnAt(x);
    if (c < 0)
        c = x < 0 ? 0 : colCount() - 1;
    // Needs at least one normal column, or the lower limit would exceed the upper; setSelection
    // makes sure of it before calling.
    return qBound(fixedCols_, c, colCount() - 1);
}

int Grid::normalRowAtY(int y) const
{
    int r = rowAt(y);
    if (r < 0)
        r = y < 0 ? 0 : rowCount() - 1;
    return qBound(fixedRows_, r, rowCount() - 1);
}

void Grid::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (fixedCols_ >= colCount() || fixedRows_ >= rowCount())
        return;
    // A drag upwards or to the left gives a rectangle with its corners exchanged. The view calls
    // this for mouse and keyboard selection, which is how titles are kept out of both.
    const QRect r = rect.normalized();
    int c1 = normalColAtX(r.left()), c2 = normalColAtX(r.right());
    int r1 = normalRowAtY(r.top()), r2 = normalRowAtY(r.bottom());
    if (selectionMode() == SingleSelection) {
        c2 = c1;
        r2 = r1;
    }
    if (rowSelect_) {
        c1 = fixedCols_;
        c2 = colCount() - 1;
    }
    selectionModel()->select(QItemSelection(model()->index(r1, c1), model()->index(r2, c2)), command);
}

void Grid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex idx = indexAt(event->position().toPoint());
    // Kept for the release: a click counts only when both happen in the same cell. (-1, -1) stands
    // for a press beside the cells.
    pressCell_ = idx.isValid() ? QPoint(idx.column(), idx.row()) : QPoint(-1, -1);
    if (event->button() == Qt::RightButton) {
        event->accept(); // the right button leaves the selection as it is
        return;
    }
    // The view would make the title the current cell, so it does not get the press; the focus it
    // would have taken is set here.
    if (idx.isValid() && isFixedCell(idx.column(), idx.row())) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void Grid::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex idx = indexAt(pos);
    const QPoint cell = idx.isValid() ? QPoint(idx.column(), idx.row()) : QPoint(-1, -1);
    if (event->button() == Qt::RightButton) {
        event->accept();
        const QPoint global = event->globalPosition().toPoint();
        // Sent before the menu opens, so that a listener can prepare the menu for this cell.
        // Beside the cells there is no signal, but the menu still opens.
        if (idx.isValid())
            emit rightClickCell(cell.x(), cell.y(), global);
        if (popup_)
            popup_->popup(global);
        return;
    }
    if (!(idx.isValid() && isFixedCell(cell.x(), cell.y())))
        QTableWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && idx.isValid() && cell == pressCell_) {
        // The state changes before clickCell is sent, so a listener reads the new one. A click in
        // the cell but beside the box leaves the tick alone. A title column that takes entries
        // opens its editor at one click, because its press never reached the view.
        if (hasCheckBox(cell.x(), cell.y()) && checkBoxRect(cell.x(), cell.y()).contains(pos))
            toggleCheckBox(cell.x(), cell.y());
        else if (isFixedCell(cell.x(), cell.y()) && canEditCell(cell.x(), cell.y()))
            edit(idx, AllEditTriggers, nullptr);
        emit clickCell(cell.x(), cell.y());
    }
}

void Grid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex idx = indexAt(event->position().toPoint());
    // A double click on a title must not reach the view, but it is still reported below.
    if (idx.isValid() && !isFixedCell(idx.column(), idx.row()))
        QTableWidget::mouseDoubleClickEvent(event);
    if (idx.isValid())
        emit dblClickCell(idx.column(), idx.row());
}

void Grid::updateGeometries()
{
    QTableWidget::updateGeometries();
    // The view comes here after a change of its size or layout, which also moves the edges that
    // the title views have to cover.
    placeTitleRows();
}

// Drops are turned away: they would put data into the model without the entry checks that typing
// and pasting go through.
void Grid::dragEnterEvent(QDragEnterEvent *event) { event->ignore(); }
void Grid::dragMoveEvent(QDragMoveEvent *event) { event->ignore(); }
void Grid::dropEvent(QDropEvent *event) { event->ignore(); }

QTableView *Grid::makeTitleView(const QString &name)
{
    auto *v = new QTableView(this);
    v->setObjectName(name);
    // The model is shared, so texts, colours and ticks need no copying; sizes, hidden sections and
    // joins are the view's own.
    v->setModel(model());
    v->setItemDelegate(new GridDelegate(this)); // a view's delegate is its own
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->horizontalHeader()->setMinimumSectionSize(1);
    v->verticalHeader()->setMinimumSectionSize(1);
    v->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
    v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    v->setFrameShape(QFrame::NoFrame);
    // The keyboard stays with the grid: a click on an overlaid title must not draw the focus away
    // from it.
    v->setFocusPolicy(Qt::NoFocus);
    v->setSelectionMode(NoSelection);
    v->setEditTriggers(NoEditTriggers);
    // The bars are hidden but still in use: placeTitleRows sets their values to scroll the view.
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(ScrollPerPixel);
    v->setVerticalScrollMode(ScrollPerPixel);
    v->setWordWrap(true);
    v->setContextMenuPolicy(Qt::PreventContextMenu);
    v->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    // Mouse and wheel events over the overlay go to Grid::eventFilter, which passes them to the
    // cells below.
    v->viewport()->installEventFilter(this);
    v->hide();
    return v;
}

int Grid::titlesWidth() const
{
    int width = 0;
    for (int c = 0; c < qMin(fixedCols_, colCount()); ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    return width;
}

void Grid::makeTitleViews()
{
    titleRows_ = makeTitleView(QStringLiteral("titleRows"));
    titleCols_ = makeTitleView(QStringLiteral("titleCols"));
    titleCorner_ = makeTitleView(QStringLiteral("titleCorner"));
    // What the grid has been given so far: sizes, hidden rows and columns, joined cells.
    for (QTableView *v : titleViews()) {
        // A copy of the state at this moment. Later changes arrive through the setters and the
        // sectionResized connections.
        for (int c = 0; c < colCount(); ++c) {
            v->setColumnHidden(c, isColumnHidden(c));
            v->setColumnWidth(c, columnWidth(c));
        }
        for (int r = 0; r < rowCount(); ++r) {
            v->setRowHidden(r, isRowHidden(r));
            v->setRowHeight(r, rowHeight(r));
        }
        // The view reports the size of a join for each of its cells, so a span set for every one
        // of them would lay overlapping joins over one another. Only the cell where a join starts
        // is used.
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < colCount(); ++c)
                if (joinStartsAt(r, c))
                    v->setSpan(r, c, rowSpan(r, c), columnSpan(r, c));
    }
}

// Takes the row first, like the view's own calls and unlike most methods of this class.
bool Grid::joinStartsAt(int row, int col) const
{
    const auto joined = [this](int r, int c) { return rowSpan(r, c) > 1 || columnSpan(r, c) > 1; };
    if (!joined(row, col))
        return false;
    // The cells of one join all lie in its rectangle; a neighbour above or to the left in the same one is inside.
    const QRect join = visualRect(model()->index(row, col));
    const auto sameJoin = [&](int r, int c) {
        return r >= 0 && c >= 0 && joined(r, c) && visualRect(model()->index(r, c)) == join;
    };
    // In a join of columns 1 and 2 in row 0, column 1 has no neighbour in the same rectangle and
    // starts it; column 2 finds column 1 and does not.
    return !sameJoin(row - 1, col) && !sameJoin(row, col - 1);
}

void Grid::placeTitleRows()
{
    // Unscrolled, the grid shows its title cells itself; scrolled, the title views cover the top rows and the
    // left columns. The top one scrolls sideways with the grid, the left one up and down, the corner not at all.
    const QRect vp = viewport()->geometry();
    // Titles larger than the visible area are cut to it, so the overlay never reaches over the
    // scroll bars.
    const int height = qMin(titlesHeight(), vp.height());
    const int width = qMin(titlesWidth(), vp.width());
    const bool rows = height > 0 && verticalOffset() > 0;
    const bool cols = width > 0 && horizontalOffset() > 0;
    if (!titleCorner_) {
        if (!rows && !cols)
            return;
        makeTitleViews();
    }
    const auto place = [](QTableView *v, bool shown, const QRect &r, int h, int vv) {
        if (!shown) {
            v->hide();
            return;
        }
        v->setGeometry(r);
        // A bar cuts a value to its range, and a range not yet laid out may be too short for the
        // grid's offset. It is therefore widened, never narrowed, before the value is set.
        v->horizontalScrollBar()->setRange(0, qMax(h, v->horizontalScrollBar()->maximum()));
        v->verticalScrollBar()->setRange(0, qMax(vv, v->verticalScrollBar()->maximum()));
        v->horizontalScrollBar()->setValue(h);
        v->verticalScrollBar()->setValue(vv);
        v->show();
        v->raise();
    };
    place(titleRows_, rows, QRect(vp.x(), vp.y(), vp.width(), height), horizontalOffset(), 0);
    place(titleCols_, cols, QRect(vp.x(), vp.y(), width, vp.height()), 0, verticalOffset());
    // Placed last because each call raises its view: the corner has to lie over the other two
    // where they cross.
    place(titleCorner_, rows && cols, QRect(vp.x(), vp.y(), width, height), 0, 0);
}

bool Grid::eventFilter(QObject *watched, QEvent *event)
{
    for (QTableView *v : titleViews()) {
        if (watched != v->viewport())
            continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            // The same cell in the grid's own coordinates, where the title cells lie scrolled away.
            auto *me = static_cast<QMouseEvent *>(event);
            // With the grid scrolled down by 96, a click at y = 10 on the title rows becomes y =
            // 10 - 96 = -86, where the grid's own title row lies. Along a direction in which the
            // overlay scrolls with the grid, the shift is 0.
            const QPointF shift(horizontalOffset() - v->horizontalScrollBar()->value(),
                                verticalOffset() - v->verticalScrollBar()->value());
            QMouseEvent moved(me->type(), me->position() - shift, me->globalPosition(), me->button(), me->buttons(),
                              me->modifiers());
            QApplication::sendEvent(viewport(), &moved);
            return true;
        }
        case QEvent::Wheel:
            // Passed on unshifted, since turning the wheel over the titles is meant to scroll the
            // grid.
            QApplication::sendEvent(viewport(), event);
            return true;
        default:
            break;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

QList<QTableView *> Grid::titleViews() const
{
    // Empty until the overlays are made, so the setters can loop over it at any time.
    QList<QTableView *> views;
    for (QTableView *v : {titleRows_, titleCols_, titleCorner_})
        if (v)
            views << v;
    return views;
}

void Grid::onFocusChanged(QWidget *old, QWidget *now)
{
    // A cell editor is a descendant of the grid, so moving between the two sends neither gridEnter
    // nor gridExit. The signal comes for each change of focus in the program, most of which
    // concern other windows.
    const auto inside = [this](QWidget *w) { return w && (w == this || isAncestorOf(w)); };
    const bool was = inside(old);
    const bool is = inside(now);
    if (!was && is) {
        // The item view switches its input method on again on its own; a number grid takes it off at each entry.
        if (IsNumberEntry(this))
            SetInputMethodOff(this);
        emit gridEnter();
    }
    else if (was && !is)
        emit gridExit();
}

} // namespace platform
