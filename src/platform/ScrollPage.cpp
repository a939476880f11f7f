#include "platform/ScrollPage.h"

#include <QScrollArea>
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

void ResizeToShowPage(QWidget *window, QScrollArea *area, QSize designSize)
{
    // A scroll area asks its layout for a bounded size; for a moment it asks for its whole page, which is never
    // smaller than the least size the page's controls allow.
    const QSize before = area->minimumSize();
    const QWidget *page = area->widget();
    area->setMinimumSize(page ? page->sizeHint().expandedTo(page->minimumSizeHint()).expandedTo(page->minimumSize())
                                    .expandedTo(before)
                              : before);
    const QSize whole = window->sizeHint();
    area->setMinimumSize(before);
    window->resize(whole.expandedTo(designSize));
}

} // namespace platform
