/*
 * Drives LongWork through a quick run, a long run stopped from its box, and a bare stop with no
 * command around it. The tests see the progress box from outside, by searching the application's
 * top-level widgets, and the wait cursor through the override cursor. A stop travels from the
 * box's cancel to the next step, which throws, and RunCommand turns that into a false result.
 */
#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/CommandCancelled.h"
#include "platform/CommandGuard.h"
#include "platform/LongWork.h"

namespace {

using platform::LongWork;

QProgressDialog *shownBox()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QProgressDialog *>(w);
            box && box->isVisible() && box->objectName() == QStringLiteral("LongWorkProgress"))
            return box;
    return nullptr;
}

class LongWorkTest : public ::testing::Test {
protected:
    // The setting is static and outlives a test, so it is reset even after a failed assertion.
    void TearDown() override { LongWork::setShowAtOnce(false); }
};

// The wait cursor from the first moment (a command that may take long never looks idle), and nothing else while the
// work is quick: no box, no window event let in.
TEST_F(LongWorkTest, AQuickPieceOfWorkShowsTheWaitCursorAloneWhileItRuns)
{
    bool cursor = false;
    {
        LongWork work(QStringLiteral("作業"), 100);
        cursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        bool eventRan = false;
        QTimer::singleShot(0, [&] { eventRan = true; });
        for (int i = 0; i < 100; ++i)
            work.step(i);
        EXPECT_FALSE(work.boxShown());
        EXPECT_EQ(shownBox(), nullptr);
        EXPECT_FALSE(eventRan);
        // Runs the queued timer while eventRan is still in scope; left pending, it would later
        // write to a dead local.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(cursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LongWorkTest, ALongOneShowsTheWaitCursorAndABoxWhose中止EndsTheCommandWithoutAMessage)
{
    LongWork::setShowAtOnce(true);
    QString label;
    int value = -1;
    bool cursor = false;
    int stepsAfterAbort = 0;
    const bool ranThrough = platform::RunCommand([&] {
        LongWork outer(QStringLiteral("合材データを調べています"), 10);
        cursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        outer.step(0);
        outer.step(5);
        QProgressDialog *box = shownBox();
        // A failure here leaves just the lambda, so the checks after RunCommand still run.
        ASSERT_NE(box, nullptr);
        label = box->labelText();
        value = box->value();
        {
            // A piece of work inside another speaks through the outer one's box.
            LongWork inner(QStringLiteral("内側"), 3);
            inner.step(1);
            EXPECT_EQ(box->labelText(), label);
        }
        // Queued, so the cancel arrives when step(6) lets events in; that step throws before the
        // counter is raised, leaving it 0.
        QTimer::singleShot(0, box, &QProgressDialog::cancel);
        for (int i = 6; i < 10; ++i) {
            outer.step(i);
            ++stepsAfterAbort;
        }
    });
    EXPECT_FALSE(ranThrough);
    EXPECT_TRUE(cursor);
    EXPECT_EQ(label, QStringLiteral("合材データを調べています"));
    // Step 5 of 10 reads as 500: the box counts thousandths of the total, not steps.
    EXPECT_EQ(value, 500);
    EXPECT_EQ(stepsAfterAbort, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(shownBox(), nullptr);
}

TEST_F(LongWorkTest, 中止RaisesCommandCancelledAtTheNextStep)
{
    LongWork::setShowAtOnce(true);
    LongWork work(QStringLiteral("作業"), 2);
    work.step(0);
    ASSERT_NE(shownBox(), nullptr);
    shownBox()->cancel();
    EXPECT_THROW(work.step(1), platform::CommandCancelled);
}

} // namespace
