#include "print/preview/ScrollBoxWheel.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace print {
namespace {

class WheelFilter : public QObject {
public:
    explicit WheelFilter(QScrollArea *box) : QObject(box), box_(box) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        QScrollBar *bar = box_->verticalScrollBar();
        if (!bar || !bar->isVisible())
            return false;
        const int dy = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (dy == 0)
            return false;
        bar->setValue(bar->value() + (dy < 0 ? bar->singleStep() : -bar->singleStep()));
        return true;
    }

private:
    QScrollArea *box_;
};

} // namespace

void installScrollBoxWheel(QScrollArea *box)
{
    if (box)
        box->viewport()->installEventFilter(new WheelFilter(box));
}

} // namespace print
