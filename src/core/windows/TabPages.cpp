/*
 * Sizes the pages of a tab widget, and the stack holding them, from the widget's own size less
 * frame and tab bar.
 */
#include "core/windows/TabPages.h"

#include <QLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

void SizeTabPages(QWidget *window, QTabWidget *tabs)
{
    // The window's layout must run first, or tabs->size() below would be out of date.
    if (QLayout *l = window->layout())
        l->activate();
    const int frame = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    const QSize page = tabs->size() - QSize(2 * frame, tabs->tabBar()->sizeHint().height() + 2 * frame);
    if (auto *stack = tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
        stack->resize(page);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->widget(i)->resize(page);
        if (QLayout *l = tabs->widget(i)->layout())
            l->activate();
    }
}
