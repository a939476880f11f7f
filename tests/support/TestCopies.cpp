#include "support/TestCopies.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

#include "support/TestEnvironment.h"

namespace testenv {
namespace {

constexpr char kCopyVariable[] = "KOBRANT_TEST_COPY";
constexpr int kReadyMilliseconds = 60000;
constexpr int kRunMilliseconds = 240000;

// What the test gave the copy: its lines, then the folder the copies meet in, then the copy's number.
std::optional<QStringList> given()
{
    if (!qEnvironmentVariableIsSet(kCopyVariable))
        return std::nullopt;
    return qEnvironmentVariable(kCopyVariable).split(QLatin1Char('\n'));
}

bool waitFor(const QString &path)
{
    const QDeadlineTimer deadline(kReadyMilliseconds);
    while (!QFile::exists(path)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

void touch(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

QString runningTest()
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(test->name());
}

} // namespace

std::optional<QStringList> CopyLines()
{
    std::optional<QStringList> lines = given();
    if (lines && lines->size() >= 2)
        lines->removeAt(lines->size() - 2); // the meeting folder is this file's business
    return lines;
}

bool CopyReadyThenGo()
{
    const std::optional<QStringList> lines = given();
    if (!lines || lines->size() < 2)
        return false;
    const QString folder = lines->at(lines->size() - 2);
    touch(folder + QStringLiteral("/ready-") + lines->last());
    return waitFor(folder + QStringLiteral("/go"));
}

namespace {

// Starts copy number of the running test, given lines and the folder the copies meet in, under runAs when given.
std::unique_ptr<QProcess> startCopy(const QStringList &lines, const QString &folder, int number,
                                    const QStringList &runAs = {})
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kCopyVariable),
               (lines + QStringList{folder, QString::number(number)}).join(QLatin1Char('\n')));
    p->setProcessEnvironment(env);
    QStringList arguments = runAs.mid(1);
    arguments << QCoreApplication::applicationFilePath() << QStringLiteral("--gtest_filter=") + runningTest();
    if (runAs.isEmpty())
        p->start(arguments.takeFirst(), arguments);
    else
        p->start(runAs.first(), arguments);
    return p;
}

CopyRun outcome(QProcess &p)
{
    CopyRun run;
    if (!p.waitForFinished(kRunMilliseconds)) {
        p.kill();
        p.waitForFinished(5000);
    } else {
        run.exitStatus = p.exitStatus();
        run.exitCode = p.exitCode();
    }
    run.output = QString::fromUtf8(p.readAllStandardOutput());
    run.errors = QString::fromUtf8(p.readAllStandardError());
    return run;
}

} // namespace

std::vector<CopyRun> RunCopies(int count, const QStringList &lines)
{
    static int runs = 0;
    const QString folder = makeFolder(QStringLiteral("copies-%1").arg(++runs));
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < count; ++i)
        copies.push_back(startCopy(lines, folder, i));
    bool ready = true;
    for (int i = 0; i < count && ready; ++i)
        ready = waitFor(folder + QStringLiteral("/ready-%1").arg(i));
    EXPECT_TRUE(ready) << "a copy never got ready";
    touch(folder + QStringLiteral("/go"));
    std::vector<CopyRun> runsDone;
    for (const auto &p : copies)
        runsDone.push_back(outcome(*p));
    return runsDone;
}

CopyRun RunCopy(const QStringList &lines, const QStringList &runAs)
{
    return outcome(*startCopy(lines, QString(), 0, runAs));
}

} // namespace testenv
