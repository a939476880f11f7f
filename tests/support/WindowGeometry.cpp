#include "support/WindowGeometry.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QAbstractButton>
#include <QRegularExpression>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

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

void activateLayouts(QWidget *w)
{
    for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            activateLayouts(child);
    if (w->layout())
        w->layout()->activate();
}

void checkGrid(const QString &where, platform::Grid *g, QStringList &problems)
{
    const int frame = 2 * g->frameWidth();
    const int headerH = g->horizontalHeader()->isVisible() ? g->horizontalHeader()->height() : 0;
    const int headerW = g->verticalHeader()->isVisible() ? g->verticalHeader()->width() : 0;
    const int rows = g->verticalHeader()->length();
    const int cols = g->horizontalHeader()->length();
    if (rows + headerH + frame > g->height())
        problems << QStringLiteral("%1: grid %2 shows %3 of %4 pixels of its rows")
                        .arg(where, nameOf(g))
                        .arg(g->height() - headerH - frame)
                        .arg(rows);
    if (cols + headerW + frame > g->width())
        problems << QStringLiteral("%1: grid %2 shows %3 of %4 pixels of its columns")
                        .arg(where, nameOf(g))
                        .arg(g->width() - headerW - frame)
                        .arg(cols);
    // Titles: the texts of the fixed cells fit their (merged) cells.
    const QFontMetrics fm(g->font());
    for (int r = 0; r < g->rowCount(); ++r) {
        for (int c = 0; c < g->colCount(); ++c) {
            if (!g->isFixedCell(c, r) || g->isColumnHidden(c) || g->isRowHidden(r) || g->columnWidth(c) == 0 ||
                g->rowHeight(r) == 0)
                continue;
            const QString text = g->cells(c, r);
            if (text.isEmpty())
                continue;
            int width = 0;
            for (int k = 0; k < qMax(1, g->columnSpan(r, c)); ++k)
                width += g->columnWidth(c + k);
            int widest = 0;
            for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
                widest = qMax(widest, fm.horizontalAdvance(line));
            if (widest + 4 > width)
                problems << QStringLiteral("%1: grid %2 title \"%3\" (%4,%5) needs %6 pixels, has %7")
                                .arg(where, nameOf(g), text)
                                .arg(c)
                                .arg(r)
                                .arg(widest + 4)
                                .arg(width);
        }
    }
}

void checkChildren(const QString &where, QWidget *parent, QWidget *window, QStringList &problems)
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
            if (a->geometry().intersects(shown[j]->geometry()))
                problems << QStringLiteral("%1: %2 and %3 overlap").arg(where, nameOf(a), nameOf(shown[j]));
        if (auto *g = qobject_cast<platform::Grid *>(a))
            checkGrid(where, g, problems);
    }
    for (QWidget *child : shown) {
        if (auto *tabs = qobject_cast<QTabWidget *>(child)) {
            for (int t = 0; t < tabs->count(); ++t)
                checkChildren(where, tabs->widget(t), window, problems);
        } else if (auto *area = qobject_cast<QScrollArea *>(child)) {
            // The scrolled page may be larger than its view; its own controls keep the rules.
            if (area->widget())
                checkChildren(where, area->widget(), window, problems);
        } else if (!isComposite(child)) {
            checkChildren(where, child, window, problems);
        }
    }
}

} // namespace

QStringList WindowGeometryProblems(QWidget *window)
{
    QStringList problems;
    window->ensurePolished();
    activateLayouts(window);
    // The pages of tab widgets are laid out as the window's size gives them.
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->widget(t)->resize(tabs->currentWidget() ? tabs->currentWidget()->size() : tabs->size());
            activateLayouts(tabs->widget(t));
        }
    checkChildren(window->objectName(), window, window, problems);
    return problems;
}
