#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/ScrollPage.h"
#include "support/TestScreen.h"

namespace {

struct RestoreScreen {
    ~RestoreScreen() { testscreen::restore(); }
};

// A window whose page of controls is 700 pixels high, with a button under the page, designed 400 x 300.
struct TallWindow {
    QWidget window;
    QScrollArea *area = nullptr;
    QPushButton *button = nullptr;
    TallWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        auto *page = new QWidget;
        auto *pv = new QVBoxLayout(page);
        auto *tall = new QWidget(page);
        tall->setFixedSize(500, 700);
        pv->addWidget(tall);
        area = platform::NewScrollPage(&window, page, QStringLiteral("ScrollBox1"));
        layout->addWidget(area, 1);
        button = new QPushButton(QStringLiteral("閉じる"), &window);
        layout->addWidget(button);
        platform::ResizeToShowPage(&window, area, QSize(400, 300));
    }
};

} // namespace

// A window shown without waiting is not shrunk by the dialog service: sized to its page, it stays within the room
// its screen has for it, and the page scrolls there while the button under it stays in the window.
TEST(ScrollPage, AWindowShowsItsWholePageWhereTheScreenHasRoomAndScrollsItWhereNot)
{
    RestoreScreen restore;
    struct Case {
        QSize screen;
        bool whole;
    };
    for (const Case c : {Case{QSize(1366, 768), false}, Case{QSize(1600, 1000), true}}) {
        SCOPED_TRACE(c.screen.height());
        testscreen::setSize(c.screen);
        TallWindow t;
        const QSize room = platform::RoomOnScreen(&t.window);
        EXPECT_EQ(room, c.screen - QSize(8, 40 + 34));
        EXPECT_LE(t.window.width(), room.width());
        EXPECT_LE(t.window.height(), room.height());
        EXPECT_GE(t.window.width(), 500);
        t.window.show();
        QApplication::processEvents();
        EXPECT_EQ(t.area->verticalScrollBar()->maximum() == 0, c.whole);
        EXPECT_LE(t.button->geometry().bottom(), t.window.height());
        t.window.hide();
    }
}
