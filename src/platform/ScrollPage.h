#pragma once
#include <QMargins>
#include <QSize>
#include <QString>

class QScrollArea;
class QWidget;

namespace platform {

// A window whose controls may be larger than a small screen lays them on a page inside a scroll area. The window is
// kept on the screen's available area when shown (Dialogs::execModal); the page then scrolls instead of controls
// lying off the screen.

// A frameless scroll area, child of window and named name, holding page, which follows the area's size.
QScrollArea *NewScrollPage(QWidget *window, QWidget *page, const QString &name);
// The same with a page of its own that holds only content (a tab control, a grid), edge to edge.
QScrollArea *NewScrollPageOf(QWidget *window, QWidget *content, const QString &name);

// What a window manager puts around a window at the least: its borders and title bar. Before a window is mapped
// its real frame is not known yet.
inline constexpr QMargins kWindowFrameAllowance{4, 30, 4, 4};

// The room a window has on its screen's available area once a window manager has framed it.
QSize RoomOnScreen(const QWidget *window);

// Resizes window to designSize, or larger where the page of area needs more, so that the page shows whole where
// the screen allows it; never larger than the window's room on its screen (RoomOnScreen), where the page scrolls.
void ResizeToShowPage(QWidget *window, QScrollArea *area, QSize designSize);

} // namespace platform
