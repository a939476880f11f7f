// The box with 中止 of a command whose calls each wait (a folder that answers every call slowly) stands from its
// first such call to the command's end: the calls after it wait under it, a question the command asks shows over it,
// a message it says takes its place. 中止 on it, pressed while no call waits under it (between two calls), stops the
// command at its next call, whatever folder that call is on: the command never completes afterwards.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/CommandGuard.h"
#include "platform/DialogBoxes.h"
#include "platform/Dialogs.h"
#include "platform/FileCall.h"
#include "platform/RegularFile.h"
#include "support/SlowFolder.h"
#include "support/TestEnvironment.h"

namespace {

enum class Between { Nothing, Question, Message, StopThere };

struct Outcome {
    int boxes = 0;      // times a box with 中止 came up
    bool secondRead = false;
    bool ranThrough = false;
    QStringList said;   // the messages, in turn
};

// A command that reads a file of the slow folder, does what between says, then reads a file of another folder (slow
// too, but for a stop between the two, which the other folder's quick read must not outrun).
Outcome readTwice(Between between)
{
    platform::InstallDialogBoxes();
    const QString slowFolder = testenv::makeFolder(QStringLiteral("slow"));
    const QString otherFolder = testenv::makeFolder(QStringLiteral("other"));
    testenv::writeFile(slowFolder + QStringLiteral("/A.XGoz"), "a");
    testenv::writeFile(otherFolder + QStringLiteral("/B.XGoz"), "b");
    frozen::SlowFolder slow(between == Between::StopThere ? QStringList{slowFolder}
                                                          : QStringList{slowFolder, otherFolder});
    Outcome outcome;
    const frozen::WaitBoxesShown shown;
    bool firstRead = false, pressed = false;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QAbstractButton *stop = box->button(QMessageBox::Abort)) {
            if (between == Between::StopThere && firstRead && !pressed && slow.waiting() == 0) {
                pressed = true;
                stop->click();
                return;
            }
            slow.answerWaiting();
            return;
        }
        if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
            yes->click();
            return;
        }
        outcome.said << box->text();
        box->button(QMessageBox::Ok)->click();
    });
    person.start(5);
    outcome.ranThrough = platform::RunCommand([&] {
        QByteArray bytes;
        QString error;
        ASSERT_TRUE(platform::readRegularFile(slowFolder + QStringLiteral("/A.XGoz"), bytes, error));
        firstRead = true;
        switch (between) {
        case Between::Nothing: break;
        case Between::Question: platform::Dialogs::yesNo(QStringLiteral("続けますか？")); break;
        case Between::Message: platform::Dialogs::information(QStringLiteral("途中のお知らせです。")); break;
        case Between::StopThere:
            // The command's own window events run between its calls (a long piece of work lets them in).
            while (!pressed)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            break;
        }
        outcome.secondRead = platform::readRegularFile(otherFolder + QStringLiteral("/B.XGoz"), bytes, error);
    });
    person.stop();
    outcome.boxes = shown.count();
    return outcome;
}

} // namespace

TEST(StandingWaitBox, StandsOverTheCommandsCallsAndItsStopBetweenThemEndsTheCommand)
{
    const struct Case {
        const char *what;
        Between between;
        int boxes;
        bool ranThrough;
        QStringList said;
    } cases[] = {
        {"two slow calls", Between::Nothing, 1, true, {}},
        {"a question between them, shown over the box", Between::Question, 1, true, {}},
        {"a message between them, which the box gives way to", Between::Message, 2, true,
         {QStringLiteral("途中のお知らせです。")}},
        {"中止 pressed between them", Between::StopThere, 1, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = readTwice(c.between);
        EXPECT_EQ(outcome.boxes, c.boxes);
        EXPECT_EQ(outcome.ranThrough, c.ranThrough);
        EXPECT_EQ(outcome.secondRead, c.ranThrough) << "the command went on after 中止";
        if (c.ranThrough) {
            EXPECT_EQ(outcome.said, c.said);
            continue;
        }
        ASSERT_EQ(outcome.said.size(), 1) << outcome.said.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(outcome.said[0].contains(QStringLiteral("B.XGoz」の読み込みを中止しました。")))
            << outcome.said[0].toStdString();
    }
}
