/*
 * Starts the running test program again as a child process, with a filter for the current test
 * alone, and passes it the case and the marks folder through two environment variables. Parent and
 * child meet over a file called waiting in that folder: the child creates it, and run polls for it
 * before it signals or just waits. The message-box functions act inside the child on its own
 * top-level windows; what they print reaches the parent through the captured output.
 */
#include "support/EndingCopy.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QTimer>

namespace endingcopy {
namespace {
constexpr char kMarks[] = "KOBRANT_TEST_ENDING_COPY";
constexpr char kCase[] = "KOBRANT_TEST_ENDING_CASE";
} // namespace

std::optional<Copy> thisCopy()
{
    if (!qEnvironmentVariableIsSet(kMarks))
        return std::nullopt;
    return Copy{qEnvironmentVariableIntValue(kCase), qEnvironmentVariable(kMarks)};
}

Ended run(int index, bool signal, const QString &marks)
{
    Ended e;
    // This is null outside a running test, so run has to be called from a test body.
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kMarks), marks);
    env.insert(QString::fromLatin1(kCase), QString::number(index));
    copy.setProcessEnvironment(env);
    // Errors and normal output arrive in one stream, so output holds both.
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                           QString::fromUtf8(test->name()))});
    if (!copy.waitForStarted(10000)) {
        ADD_FAILURE() << "the copy did not start";
        return e;
    }
    const QDeadlineTimer deadline(30000);
    // Ends at the mark, after 30 seconds or when the child has gone. The file is looked for once
    // more below, as it may have appeared during the last pause.
    while (!QFile::exists(marks + QStringLiteral("/waiting")) && !deadline.hasExpired() &&
           copy.state() == QProcess::Running)
        QThread::msleep(20);
    if (!QFile::exists(marks + QStringLiteral("/waiting"))) {
        copy.kill();
        copy.waitForFinished(5000);
        ADD_FAILURE() << "the copy never waited: " << copy.readAll().toStdString();
        return e;
    }
    QElapsedTimer clock;
    clock.start();
    if (signal)
        copy.terminate(); // the copy marked "waiting" once its call waited
    e.ended = copy.waitForFinished(10000);
    e.took = clock.elapsed();
    if (!e.ended) {
        copy.kill();
        copy.waitForFinished(5000);
    }
    e.normalExit = copy.exitStatus() == QProcess::NormalExit;
    e.output = copy.readAll().toStdString();
    return e;
}

void markWhen(const QString &mark, const std::function<bool()> &state)
{
    // Looked at from the event loop, which runs also under a box the program shows (and within a wait for a call).
    auto *look = new QTimer(QCoreApplication::instance());
    // mark and state are captured by value because the timer outlives this call.
    QObject::connect(look, &QTimer::timeout, [look, mark, state] {
        if (!state())
            return;
        // An empty file is enough, since only its existence is tested.
        QFile(mark).open(QIODevice::WriteOnly);
        look->stop();
        look->deleteLater();
    });
    look->start(5);
}

bool stopBoxStands()
{
    // Another box may stand over it (a command refused while the call waits).
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible() && box->button(QMessageBox::Abort))
            return true;
    return false;
}

void answerMessages()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(window);
            box && box->isVisible() && !box->button(QMessageBox::Abort) && box->button(QMessageBox::Ok))
            box->button(QMessageBox::Ok)->click();
}

void sayAndAnswer(QMessageBox *box)
{
    std::printf("SAID %s\n", box->text().replace(QLatin1Char('\n'), QStringLiteral("\\n")).toUtf8().constData());
    // Output to a pipe is buffered, and a child ended by a signal could lose the line.
    std::fflush(stdout);
    if (QAbstractButton *no = box->button(QMessageBox::No))
        no->click();
    else if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

} // namespace endingcopy
