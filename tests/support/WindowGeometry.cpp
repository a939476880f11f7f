#include "support/WindowGeometry.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTreeWidget>
#include <QRegularExpression>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QtMath>

#include "platform/Grid.h"

namespace {

QString nameOf(const QWidget *w)
{
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(%1)").arg(QString::fromLatin1(
                                                         w->metaObject()->className()))
                                                   : w->objectName();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        return name + QStringLiteral(" \"") + b->text() + QLatin1Char('"');
    return name;
}

// Widgets whose children are the parts Qt itself places (scroll bars, editors, the pages of a stack).
bool isComposite(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTabWidget *>(w) ||
           qobject_cast<const QStackedWidget *>(w) || qobject_cast<const QTabBar *>(w) ||
           qobject_cast<const QMenuBar *>(w);
}

// The rectangle a tab widget gives its pages. A hidden tab widget does not place them (it waits until shown), so
// this asks the style, as the tab widget itself does.
QRect tabContentsRect(const QTabWidget *tabs)
{
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.rect = tabs->rect();
    option.lineWidth = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    option.shape = tabs->tabBar()->shape();
    option.tabBarSize = tabs->tabBar()->sizeHint();
    return tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs);
}

// From the window down, as showing the window would do it: a layout places its children, then each child's layout
// places its own in the size it was given (a hidden widget gets no resize event that would do it).
void activateLayouts(QWidget *w)
{
    if (w->layout()) {
        // A layout done before counts as done; the size may have changed since without its noticing.
        w->layout()->invalidate();
        w->layout()->activate();
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        const QRect contents = tabContentsRect(tabs);
        // The page stack (whose layout places the current page) and every page get the contents rectangle.
        if (auto *stack = tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
            stack->setGeometry(contents);
        for (int t = 0; t < tabs->count(); ++t)
            tabs->widget(t)->resize(contents.size());
    }
    for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            activateLayouts(child);
}

void checkGrid(const QString &where, platform::Grid *g, const QStringList &scrolling, QStringList &problems)
{
    const int frame = 2 * g->frameWidth();
    const int headerH = g->horizontalHeader()->isVisible() ? g->horizontalHeader()->height() : 0;
    const int headerW = g->verticalHeader()->isVisible() ? g->verticalHeader()->width() : 0;
    const int rows = g->verticalHeader()->length();
    const int cols = g->horizontalHeader()->length();
    const bool rowsScroll =
        scrolling.contains(g->objectName()) || scrolling.contains(g->objectName() + QStringLiteral(":rows"));
    if (rows + headerH + frame > g->height() && !rowsScroll)
        problems << QStringLiteral("%1: grid %2 shows %3 of %4 pixels of its rows")
                        .arg(where, nameOf(g))
                        .arg(g->height() - headerH - frame)
                        .arg(rows);
    // Rows that scroll bring the vertical scroll bar, which takes its width from the columns.
    const int scrollBar = rows + headerH + frame > g->height() && g->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                              ? g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g)
                              : 0;
    if (cols + headerW + frame + scrollBar > g->width() && !scrolling.contains(g->objectName()))
        problems << QStringLiteral("%1: grid %2 shows %3 of %4 pixels of its columns")
                        .arg(where, nameOf(g))
                        .arg(g->width() - headerW - frame - scrollBar)
                        .arg(cols);
    // Texts: the titles of the fixed cells and the texts of the others fit their (merged) cells in the font they are
    // drawn with, inside the grid line and the text margins the style keeps on either side (a text that does not
    // fit is elided), and their lines fit the cell's height. The width of a line is the laid-out one: a
    // synthesised bold face takes a pixel more than its advances.
    const int margins =
        2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + (g->showGrid() ? 1 : 0);
    for (int r = 0; r < g->rowCount(); ++r) {
        for (int c = 0; c < g->colCount(); ++c) {
            if (g->colWidths(c) == 0 || g->rowHeights(r) == 0)
                continue;
            const QString text = g->cells(c, r);
            if (text.isEmpty())
                continue;
            // A cell covered by a merged block shows nothing of its own.
            const QModelIndex index = g->model()->index(r, c);
            const QRect rect = g->visualRect(index);
            if (rect.left() != g->columnViewportPosition(c) || rect.top() != g->rowViewportPosition(r))
                continue;
            // A check box takes the cell's room beside its text.
            if (index.data(Qt::CheckStateRole).isValid())
                continue;
            int width = 0;
            for (int k = 0; k < qMax(1, g->columnSpan(r, c)) && c + k < g->colCount(); ++k)
                width += g->colWidths(c + k);
            int height = 0;
            for (int k = 0; k < qMax(1, g->rowSpan(r, c)) && r + k < g->rowCount(); ++k)
                height += g->rowHeights(r + k);
            QFont font = g->font();
            font.setBold(g->fontBold(c, r));
            if (g->fontSizes(c, r) > 0 && g->fontSizes(c, r) != g->font().pointSize())
                font.setPointSize(g->fontSizes(c, r));
            const QStringList lines = text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
            int widest = 0;
            for (const QString &line : lines) {
                QTextLayout layout(line, font);
                layout.beginLayout();
                QTextLine laidOut = layout.createLine();
                laidOut.setLineWidth(100000);
                layout.endLayout();
                widest = qMax(widest, qCeil(laidOut.naturalTextWidth()));
            }
            const QString kind = g->isFixedCell(c, r) ? QStringLiteral("title") : QStringLiteral("text");
            if (widest + margins > width)
                problems << QStringLiteral("%1: grid %2 %3 \"%4\" (%5,%6) needs %7 pixels, has %8")
                                .arg(where, nameOf(g), kind, text)
                                .arg(c)
                                .arg(r)
                                .arg(widest + margins)
                                .arg(width);
            const int tall = int(lines.size()) * QFontMetrics(font).height();
            if (lines.size() > 1 && tall > height)
                problems << QStringLiteral("%1: grid %2 %3 \"%4\" (%5,%6) needs %7 pixels of height, has %8")
                                .arg(where, nameOf(g), kind, text)
                                .arg(c)
                                .arg(r)
                                .arg(tall)
                                .arg(height);
        }
    }
}

// A box of paths (platform::MakePathBox) may hold a path longer than it is: it then shows the path's end, and
// the whole path is its tip.
bool showsEndAndTipsWhole(const QLineEdit *edit)
{
    return edit && !edit->text().isEmpty() && edit->toolTip() == edit->text() &&
           edit->cursorPosition() == edit->text().size();
}

// The text a box holds shows whole: a line edit's text within its contents and text margins, the text of a combo
// box within its edit field, every item of a list within the list's viewport beside its check box. A path in a box
// of paths shows its end and is the box's tip.
void checkBoxTexts(const QString &where, QWidget *w, QStringList &problems)
{
    const auto report = [&](const QString &text, int needs, int has) {
        problems << QStringLiteral("%1: %2 text \"%3\" needs %4 pixels, has %5").arg(where, nameOf(w), text).arg(needs).arg(has);
    };
    // QLineEdit keeps this margin on either side of its text.
    constexpr int kLineEditMargin = 2;
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        const int has = contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin;
        const int needs = edit->fontMetrics().horizontalAdvance(edit->text());
        if (needs > has && !showsEndAndTipsWhole(edit))
            report(edit->text(), needs, has);
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        if (box->currentText().isEmpty())
            return;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.rect = box->rect();
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const int has = field.width() - 2 * kLineEditMargin;
        const int needs = box->fontMetrics().horizontalAdvance(box->currentText());
        if (needs > has && !showsEndAndTipsWhole(box->lineEdit()))
            report(box->currentText(), needs, has);
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        // The viewport as the list lays it out: the frame and a vertical scroll bar when its items need one.
        const int check = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) +
                          2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 4;
        int has = list->width() - 2 * list->frameWidth();
        int tall = 0;
        for (int i = 0; i < list->count(); ++i)
            tall += list->sizeHintForRow(i);
        if (tall > list->height() - 2 * list->frameWidth())
            has -= list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *item = list->item(i);
            const bool checkable = item->data(Qt::CheckStateRole).isValid();
            const int needs = list->fontMetrics().horizontalAdvance(item->text()) + (checkable ? check : 0) +
                              2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            if (needs > has)
                report(item->text(), needs, has);
        }
    }
}


// The texts of the buttons that run a window's work or close it: a user must reach them without scrolling.
bool isCommandButton(const QAbstractButton *b)
{
    static const QSet<QString> commands = {
        QStringLiteral("閉じる"),   QStringLiteral("実行"),   QStringLiteral("印刷"),     QStringLiteral("印 刷"),
        QStringLiteral("登録"),     QStringLiteral("保存"),   QStringLiteral("OK"),       QStringLiteral("キャンセル"),
        QStringLiteral("選択"),     QStringLiteral("次へ＞"), QStringLiteral("＜戻る"),   QStringLiteral("終了"),
        QStringLiteral("プレビュー"), QStringLiteral("グラフリセット"), QStringLiteral("計算"), QStringLiteral("決定")};
    return qobject_cast<const QPushButton *>(b) && commands.contains(QString(b->text()).remove(QLatin1Char('&')).trimmed());
}

// A command button lies in view: every parent up to the window shows the whole of it (a page larger than its
// scroll area's view hides what lies beyond the view).
void checkInView(const QString &where, QAbstractButton *b, QWidget *window, QStringList &problems)
{
    QRect shown = b->rect();
    QWidget *w = b;
    while (w != window && w->parentWidget()) {
        shown = shown.translated(w->pos());
        w = w->parentWidget();
        shown &= w->rect();
    }
    if (shown.size() != b->size())
        problems << QStringLiteral("%1: %2 shows %3 x %4 of its %5 x %6 pixels")
                        .arg(where, nameOf(b))
                        .arg(shown.width())
                        .arg(shown.height())
                        .arg(b->width())
                        .arg(b->height());
}

// Texts that a control cuts: a label that does not wrap shows every line whole, in its width and its height; a
// button or check box its caption; a group box its title; a tab its name (a tab bar elides a name its tab has no
// room for); a list's headings and item texts fit their columns (an item view elides what does not fit).
void checkCutTexts(const QString &where, QWidget *w, QStringList &problems)
{
    const auto report = [&](const QString &text, int needs, int has) {
        problems << QStringLiteral("%1: %2 cuts \"%3\": needs %4 pixels, has %5").arg(where, nameOf(w), text).arg(needs).arg(has);
    };
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // A path label shows the end of a path longer than itself, and the whole path as its tip.
        if (label->inherits("platform::PathLabel"))
            return;
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return;
        const int has = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const int needs = label->fontMetrics().horizontalAdvance(line);
            if (needs > has)
                report(line, needs, has);
        }
        const int tall = int(lines.size()) * label->fontMetrics().height();
        const int high = label->contentsRect().height() - 2 * label->margin();
        if (tall > high)
            problems << QStringLiteral("%1: %2 cuts \"%3\": needs %4 pixels of height, has %5")
                            .arg(where, nameOf(w), label->text())
                            .arg(tall)
                            .arg(high);
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        if (group->title().isEmpty())
            return;
        // The title's place as the style lays it out, which draws it there whole however wide the box is.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        if (title.right() > group->rect().right())
            report(group->title(), title.right() + 1, group->width());
    } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        const QTabBar *bar = tabs->tabBar();
        const int room = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int t = 0; t < bar->count(); ++t) {
            const QString text = QString(bar->tabText(t)).remove(QLatin1Char('&'));
            const int needs = bar->fontMetrics().horizontalAdvance(text) + room;
            if (bar->isTabVisible(t) && bar->tabRect(t).width() < needs)
                report(text, needs, bar->tabRect(t).width());
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        if (text.isEmpty())
            return;
        const QStyle *style = button->style();
        int needs = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            needs = qMax(needs, button->fontMetrics().horizontalAdvance(line));
        if (qobject_cast<QPushButton *>(button))
            needs += 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) +
                     (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        else if (qobject_cast<QCheckBox *>(button))
            needs += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                     style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
        else if (qobject_cast<QRadioButton *>(button))
            needs += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                     style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        else
            return;
        if (needs > button->width())
            report(text, needs, button->width());
    } else if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
        const QHeaderView *header = tree->header();
        const int margin = tree->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int itemMargin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
        for (int c = 0; c < tree->columnCount(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
                continue;
            // The last column stretches to the view, which a hidden list has not laid out yet.
            if (c == tree->columnCount() - 1 && header->stretchLastSection())
                continue;
            const int has = header->sectionSize(c);
            const QString title = tree->headerItem()->text(c);
            if (!header->isHidden() && !title.isEmpty()) {
                const int needs = header->fontMetrics().horizontalAdvance(title) + 2 * margin;
                if (needs > has)
                    report(title, needs, has);
            }
            for (int i = 0; i < qMin(tree->topLevelItemCount(), 200); ++i) {
                const QString text = tree->topLevelItem(i)->text(c);
                const int needs = tree->fontMetrics().horizontalAdvance(text) + itemMargin;
                if (!text.isEmpty() && needs > has)
                    report(text, needs, has);
            }
        }
    }
}

void checkInside(const QString &where, QWidget *w, QWidget *window, const QStringList &scrolling,
                 QStringList &problems);

// The point markers of a chart lie on the chart beside them (and on one another where points meet): that is how
// the user drags a point. They still stay inside their parent.
bool isChartMarker(const QWidget *w)
{
    return w->inherits("TCir");
}

void checkChildren(const QString &where, QWidget *parent, QWidget *window, const QStringList &scrolling,
                   QStringList &problems)
{
    QList<QWidget *> shown;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisibleTo(window) && !child->objectName().startsWith(QLatin1String("qt_")))
            shown << child;
    const QRect inside = parent->rect();
    for (int i = 0; i < shown.size(); ++i) {
        QWidget *a = shown[i];
        if (!inside.contains(a->geometry()))
            problems << QStringLiteral("%1: %2 leaves its parent %3").arg(where, nameOf(a), nameOf(parent));
        for (int j = i + 1; j < shown.size(); ++j)
            if (a->geometry().intersects(shown[j]->geometry()) && !isChartMarker(a) && !isChartMarker(shown[j]))
                problems << QStringLiteral("%1: %2 and %3 overlap").arg(where, nameOf(a), nameOf(shown[j]));
        if (auto *g = qobject_cast<platform::Grid *>(a))
            checkGrid(where, g, scrolling, problems);
        checkBoxTexts(where, a, problems);
        checkCutTexts(where, a, problems);
        if (auto *b = qobject_cast<QAbstractButton *>(a); b && isCommandButton(b))
            checkInView(where, b, window, problems);
    }
    for (QWidget *child : shown)
        checkInside(where, child, window, scrolling, problems);
}

// The controls inside w: the pages of a tab widget, the page of a scroll area (a tab's page may be one), or w's own
// children; the parts Qt places inside its composite controls are its own business.
void checkInside(const QString &where, QWidget *w, QWidget *window, const QStringList &scrolling,
                 QStringList &problems)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        // A hidden tab's page is never seen.
        for (int t = 0; t < tabs->count(); ++t)
            if (tabs->isTabVisible(t))
                checkInside(where, tabs->widget(t), window, scrolling, problems);
    } else if (auto *area = qobject_cast<QScrollArea *>(w)) {
        // The scrolled page may be larger than its view; its own controls keep the rules.
        if (area->widget())
            checkChildren(where, area->widget(), window, scrolling, problems);
    } else if (!isComposite(w)) {
        checkChildren(where, w, window, scrolling, problems);
    }
}

} // namespace

QStringList WindowGeometryProblems(QWidget *window, const QStringList &scrollingGrids)
{
    QStringList problems;
    window->ensurePolished();
    // A window that nothing has sized takes the size of its layout when shown.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    activateLayouts(window);
    checkChildren(window->objectName(), window, window, scrollingGrids, problems);
    return problems;
}
