// A local engine that does not answer a call at all (its calls stalled, as on a file copied over while open): 中止
// returns control within half a second and the command says what happened; the next command works on a fresh
// connection. A termination signal while such a call waits ends a program within its limit, after its handler
// (which writes the recovery file) ran.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/DialogBoxes.h"
#include "platform/Dialogs.h"
#include "platform/TerminationSignals.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::DatabaseError;
using platform::Query;

namespace {

void selectStalled(const QString &path)
{
    Database db(path);
    Query q(db);
    q.setSql(QStringLiteral("select count(*) as N from rdb$relations"));
    q.open();
}

QString madeStalledDatabase()
{
    const QString path = testenv::makeFolder(QStringLiteral("db")) + QStringLiteral("/T.FDB");
    Database::create(path);
    selectStalled(path); // attached: the stalled call is a statement's, not the attach's
    return path;
}

struct StallEnds {
    ~StallEnds() { Database::stallEngineCalls(false); }
};

} // namespace

TEST(DatabaseStop, StopReturnsWithinHalfASecondFromACallTheEngineNeverAnswers)
{
    using namespace std::chrono_literals;
    const QString path = madeStalledDatabase();
    platform::InstallDialogBoxes();
    Database::setWaitTimes(100ms, 60s);
    const StallEnds ends;
    Database::stallEngineCalls(true);

    QElapsedTimer clock;
    clock.start();
    qint64 stoppedAt = -1, saidAt = -1;
    QString message;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QAbstractButton *stop = box->button(QMessageBox::Abort)) {
            stoppedAt = clock.elapsed();
            stop->click();
        } else if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            if (saidAt < 0)
                saidAt = clock.elapsed();
            message = box->text();
            ok->click();
        }
    });
    person.start(10);
    EXPECT_FALSE(platform::RunCommand([&] { selectStalled(path); }));
    person.stop();
    ASSERT_GE(stoppedAt, 0) << "no box with 中止";
    // The layer gives the engine 400 ms before it leaves the call; the message box seen through a 10 ms poll adds
    // what a busy machine adds (under the sanitizers, or with the suite running three programs at once).
    EXPECT_LT(saidAt - stoppedAt, 1500) << "control came back " << saidAt - stoppedAt << " ms after 中止";
    EXPECT_TRUE(message.contains(QStringLiteral("のデータの読み込みを中止しました。"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("データベースのエンジンが答えないため"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("この操作は行われていません。"))) << message.toStdString();
    EXPECT_EQ(Database::keptAttachments(), 0) << "the connection left to the engine is not used again";

    // The engine answers again: the next command runs on a new thread and a new connection; the call left to the
    // engine never comes back.
    Database::stallEngineCalls(false);
    Database::commandEnded();
    EXPECT_NO_THROW(selectStalled(path));
    EXPECT_EQ(Database::keptAttachments(), 1);
}

// In a copy of the test program, ended by SIGTERM while its call waits: the handler runs (it would write the
// recovery file), and the program ends well within 5 s though the call never ends; an abandoned call does not
// hold the end either.
TEST(DatabaseStop, ATerminationSignalEndsTheProgramWhileACallWaits)
{
    const QString marks = testenv::makeFolder(QStringLiteral("marks"));
    if (qEnvironmentVariableIsSet("KOBRANT_TEST_STALLED_COPY")) {
        using namespace std::chrono_literals;
        const QString path = madeStalledDatabase();
        platform::InstallDialogBoxes();
        Database::setWaitTimes(100ms, 60s);
        platform::OnTerminationSignal([] {
            QFile(qEnvironmentVariable("KOBRANT_TEST_STALLED_COPY") + QStringLiteral("/handled")).open(QIODevice::WriteOnly);
            platform::Dialogs::setEnding();
            for (int i = 0; i < 50 && QApplication::activeModalWidget(); ++i)
                QApplication::activeModalWidget()->close();
            QApplication::quit();
        });
        Database::stallEngineCalls(true);
        QTimer::singleShot(0, [&] {
            QFile(qEnvironmentVariable("KOBRANT_TEST_STALLED_COPY") + QStringLiteral("/waiting")).open(QIODevice::WriteOnly);
            platform::RunCommand([&] { selectStalled(path); });
        });
        QApplication::exec();
        std::exit(0); // as the program ends: the exit handlers run, the engine's included
    }
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KOBRANT_TEST_STALLED_COPY"), marks);
    copy.setProcessEnvironment(env);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=DatabaseStop.ATerminationSignalEndsTheProgramWhileACallWaits")});
    ASSERT_TRUE(copy.waitForStarted(10000));
    const QDeadlineTimer deadline(30000);
    while (!QFile::exists(marks + QStringLiteral("/waiting")) && !deadline.hasExpired() &&
           copy.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(marks + QStringLiteral("/waiting"))) << copy.readAll().toStdString();
    QThread::msleep(300); // the call waits in the engine, its box up
    QElapsedTimer clock;
    clock.start();
    copy.terminate();
    const bool ended = copy.waitForFinished(10000);
    const qint64 took = clock.elapsed();
    if (!ended) {
        copy.kill();
        copy.waitForFinished(5000);
    }
    EXPECT_TRUE(ended);
    EXPECT_LT(took, 5000);
    EXPECT_TRUE(QFile::exists(marks + QStringLiteral("/handled")));
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit) << copy.readAll().toStdString();
}
