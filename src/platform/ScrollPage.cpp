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
    // A scroll area asks its layout for a bounded size; for a moment it asks for its whole page.
    const QSize before = area->minimumSize();
    area->setMinimumSize(area->widget() ? area->widget()->sizeHint().expandedTo(before) : before);
    const QSize whole = window->sizeHint();
    area->setMinimumSize(before);
    window->resize(whole.expandedTo(designSize));
}

} // namespace platform
