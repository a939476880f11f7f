#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include "core/windows/Tfmeta.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"
#include "support/ScriptedResponder.h"

TEST(Tfmeta, ClosesItselfAfterFiveTicksOf200Milliseconds)
{
    Tfmeta notice;
    auto *bar = notice.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(notice.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("データ保存中"));
    QList<int> positions;
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) { positions << v; });

    ScriptedResponder r; // nothing scripted: the notice needs no answer
    const qint64 before = platform::Timer::simulatedMs();
    EXPECT_EQ(notice.showModal(), platform::mrCancel);
    EXPECT_EQ(platform::Timer::simulatedMs() - before, 1000);
    EXPECT_EQ(notice.ticks(), 5);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(positions, (QList<int>{1, 2})) << "the bar is full from the second tick on";
    EXPECT_TRUE(r.shown().empty());
}

TEST(Tfmeta, EveryShowingStartsAfresh)
{
    Tfmeta *notice = fmeta();
    ASSERT_EQ(notice, fmeta()) << "one notice for the program";
    auto *bar = notice->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    const int shown = notice->showings();
    for (int i = 0; i < 2; ++i) {
        const qint64 before = platform::Timer::simulatedMs();
        notice->showModal();
        EXPECT_EQ(platform::Timer::simulatedMs() - before, 1000) << "showing " << i;
        EXPECT_EQ(bar->value(), 2);
    }
    EXPECT_EQ(notice->showings(), shown + 2);
}
