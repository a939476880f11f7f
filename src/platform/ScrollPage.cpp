#include "platform/ScrollPage.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {
QScrollArea *NewScrollPage(QWidget *window, QWidget *page, const QString &name)
{
    auto *area = new QScrollArea(window);
    area->setObjectName(name);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    return area;
}

QScrollArea *NewScrollPageOf(QWidget *window, QWidget *content, const QString &name)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return NewScrollPage(window, page, name);
}

QSize RoomOnScreen(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen->availableGeometry().size().shrunkBy(kWindowFrameAllowance) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void ResizeToShowPage(QWidget *window, QScrollArea *area, QSize designSize)
{
    // The area measured its page when it took it; a hidden control that has grown since (a tab widget given its
    // pages) did not tell the layouts holding it, which still keep what they measured then.
    if (QWidget *page = area->widget()) {
        for (QWidget *w : page->findChildren<QWidget *>())
            w->updateGeometry();
        for (QLayout *l : page->findChildren<QLayout *>())
            l->invalidate();
        if (page->layout())
            page->layout()->invalidate();
    }
    // A scroll area asks its layout for a bounded size; for a moment it asks for its whole page, which is never
    // smaller than the least size the page's controls allow.
    const QSize before = area->minimumSize();
    const QWidget *page = area->widget();
    area->setMinimumSize(page ? page->sizeHint().expandedTo(page->minimumSizeHint()).expandedTo(page->minimumSize())
                                    .expandedTo(before)
                              : before);
    const QSize whole = window->sizeHint();
    area->setMinimumSize(before);
    // A window shown without waiting is not kept on the screen by the dialog service: no larger than the screen's
    // room, the page scrolling in what is left. Where it scrolls one way, its scroll bar takes room the other way.
    QSize size = whole.expandedTo(designSize);
    const QSize room = RoomOnScreen(window);
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    if (size.height() > room.height())
        size.rwidth() += bar;
    if (size.width() > room.width())
        size.rheight() += bar;
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    window->resize(size.boundedTo(room).expandedTo(least));
}

} // namespace platform
