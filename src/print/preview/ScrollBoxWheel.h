#pragma once

class QScrollArea;

namespace print {

// Makes the mouse wheel over the scroll box move its vertical bar by one increment per notch (down or up) while
// that bar is visible; otherwise the wheel is left to the platform.
void installScrollBoxWheel(QScrollArea *box);

} // namespace print
