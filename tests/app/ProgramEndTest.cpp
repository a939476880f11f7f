// The program as a user starts it: a termination signal while the first run's notices are up ends it cleanly, with
// no notice left waiting for a person and the event loop never entered.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "support/TestEnvironment.h"

TEST(ProgramEnd, ATerminationSignalDuringTheFirstRunEndsTheProgram)
{
    const QString home = testenv::makeFolder(QStringLiteral("first-run-home"));
    const QString settings = home + QStringLiteral("/settings.json");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("KOBRANT_SETTINGS_FILE"), settings);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(KOBRANT_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(10000));

    // The first run writes its settings before its first notice; then it waits for the notice to be answered.
    const QDeadlineTimer started(60000);
    while (!QFileInfo::exists(settings) && !started.hasExpired() && program.state() == QProcess::Running)
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(settings)) << program.readAll().toStdString();
    QThread::msleep(1000);
    ASSERT_EQ(program.state(), QProcess::Running);

    program.terminate(); // SIGTERM
    const bool ended = program.waitForFinished(30000);
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    EXPECT_TRUE(ended) << "the program still waited for a person";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}
