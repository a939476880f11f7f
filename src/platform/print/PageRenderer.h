#pragma once
#include <QPointF>
#include <QRectF>

#include "platform/print/PageTypes.h"

class QPainter;

namespace platform {

// Replays recorded pages through QPainter: the one drawing path of the preview windows, the printer and PDF.
class PageRenderer {
public:
    // Draws the operations of page with canvas unit (0, 0) at unitZero of the painter and one canvas unit
    // scaleX × scaleY painter units wide and high.
    static void render(const Page &page, QPainter &painter, QPointF unitZero, double scaleX, double scaleY);

    // Draws the whole paper of page into paperRect of the painter (the page origin placed on the paper).
    static void renderOnPaper(const Page &page, QPainter &painter, const QRectF &paperRect);
};

} // namespace platform
