/*
 * Runs one test in several processes at once and coordinates them through files in a shared
 * folder. The parent hands each copy a JSON object in an environment variable, waits for a ready
 * file per role, then creates the go file that releases the round. A copy applies the settings,
 * reports itself ready and blocks until that go file exists. Marks use the same folder, so copies
 * can also take turns among themselves. The existence of a file is the whole signal; its content
 * is not read.
 */
#include "support/ProgramCopies.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include "platform/SettingsBackend.h"
#include "support/TestEnvironment.h"

namespace programcopies {
namespace {

// Its presence is what tells a copy from the parent; its value is the JSON object built in
// runEach.
constexpr char kCopyVariable[] = "KOBRANT_PROGRAM_COPY";

bool waitForFile(const QString &path)
{
    // Polls every 2 ms for up to 60 seconds. The file is looked for before the deadline, so one
    // that exists already succeeds at once.
    const QDeadlineTimer deadline(60000);
    while (!QFile::exists(path)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

void touch(const QString &path)
{
    // Opening for writing creates the file, and the destructor closes it, leaving it empty.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

QString readyFile(const QString &sync, const QString &role) { return sync + QStringLiteral("/ready-") + role; }
QString goFile(const QString &sync, int round) { return sync + QStringLiteral("/go-%1").arg(round); }

// Gives "Suite.Name", the form --gtest_filter takes, so a copy runs just the test that started it.
// Needs a running test, as the info is null outside one.
QString currentTest()
{
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromLatin1(info->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(info->name());
}

QJsonObject given() { return QJsonDocument::fromJson(qgetenv(kCopyVariable)).object(); }

QString markFile(const QString &mark)
{
    // The folder comes from the variable the parent set, so marks work inside a copy.
    return given().value(QStringLiteral("sync")).toString() + QStringLiteral("/mark-") + mark;
}

} // namespace

void tell(const QString &mark) { touch(markFile(mark)); }

QStringList linesStarting(const QString &output, const QString &start)
{
    QStringList found;
    for (const QString &line : output.split(QLatin1Char('\n')))
        if (line.startsWith(start))
            found << line.mid(start.size());
    return found;
}

bool waitFor(const QString &mark) { return waitForFile(markFile(mark)); }

std::optional<Copy> thisCopy()
{
    if (!qEnvironmentVariableIsSet(kCopyVariable))
        return std::nullopt;
    const QJsonObject given = programcopies::given();
    const QJsonObject settings = given.value(QStringLiteral("settings")).toObject();
    // The settings are written before the ready file, so a copy that counts as ready already
    // points at the shared files.
    for (auto it = settings.begin(); it != settings.end(); ++it)
        platform::SettingsBackend::write(it.key(), it.value().toString());
    const QString sync = given.value(QStringLiteral("sync")).toString();
    const Copy copy{given.value(QStringLiteral("role")).toString(), given.value(QStringLiteral("round")).toInt()};
    // Role "A" in round 0 creates ready-A and then waits for go-0.
    touch(readyFile(sync, copy.role));
    EXPECT_TRUE(waitForFile(goFile(sync, copy.round))) << "the round did not start";
    return copy;
}

QStringList run(const QStringList &roles, const QStringList &settings, int round, const QStringList &runAs)
{
    return runEach(roles, settings, round, [&runAs](const QString &) { return runAs; });
}

QStringList runEach(const QStringList &roles, const QStringList &settings, int round,
                    const std::function<QStringList(const QString &role)> &runAsOf)
{
    // One role with a start program is enough: the folders are then opened for other accounts and
    // each copy gets the new temporary folder.
    bool switching = false;
    for (const QString &role : roles)
        switching = switching || !runAsOf(role).isEmpty();
    const QString sync = testenv::root() + QStringLiteral("/program-copies");
    EXPECT_TRUE(QDir().mkpath(sync));
    // A copy run as another user makes its own temporary folders where that user may: the temporary folder of the
    // tests (TMPDIR) may be one only its owner writes.
    const QString temporary = sync + QStringLiteral("/tmp");
    if (switching) {
        // Another account needs write permission to create its ready file and execute permission
        // to reach files in the folder.
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        EXPECT_TRUE(QDir().mkpath(temporary));
        EXPECT_TRUE(QFile::setPermissions(sync, open));
        EXPECT_TRUE(QFile::setPermissions(temporary, open));
    }
    // Must go before any copy starts: a go file left by an earlier call with the same round would
    // release copies at once.
    QFile::remove(goFile(sync, round));
    QJsonObject values;
    for (const QString &name : settings)
        values.insert(name, platform::SettingsBackend::read(name));

    std::vector<std::unique_ptr<QProcess>> copies;
    for (const QString &role : roles) {
        // A ready file left from before would count this role as ready before its process has
        // reached thisCopy.
        QFile::remove(readyFile(sync, role));
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QJsonObject given{{QStringLiteral("settings"), values},
                                {QStringLiteral("sync"), sync},
                                {QStringLiteral("role"), role},
                                {QStringLiteral("round"), round}};
        env.insert(QString::fromLatin1(kCopyVariable),
                   QString::fromUtf8(QJsonDocument(given).toJson(QJsonDocument::Compact)));
        if (switching)
            env.insert(QStringLiteral("TMPDIR"), temporary);
        const QStringList runAs = runAsOf(role);
        p->setProcessEnvironment(env);
        // Errors join the standard output, so the failure message below and the returned text hold
        // both.
        p->setProcessChannelMode(QProcess::MergedChannels);
        const QStringList test{QCoreApplication::applicationFilePath(),
                               QStringLiteral("--gtest_filter=") + currentTest()};
        if (runAs.isEmpty())
            p->start(test.first(), test.mid(1));
        else
            p->start(runAs.first(), runAs.mid(1) + test);
        EXPECT_TRUE(p->waitForStarted()) << role.toStdString();
        copies.push_back(std::move(p));
    }
    bool ready = true;
    for (const QString &role : roles)
        ready = waitForFile(readyFile(sync, role)) && ready;
    EXPECT_TRUE(ready) << "not every copy became ready";
    // Also written when a copy is missing, so those that are ready need not sit out their minute.
    touch(goFile(sync, round));

    QStringList outputs;
    for (size_t i = 0; i < copies.size(); ++i) {
        QProcess &p = *copies[i];
        EXPECT_TRUE(p.waitForFinished(240000)) << roles.at(int(i)).toStdString();
        const QString output = QString::fromUtf8(p.readAll());
        // The exit code has a meaning only after a normal exit, so a copy ended by a signal is
        // caught by the status.
        EXPECT_TRUE(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            << roles.at(int(i)).toStdString() << '\n'
            << output.toStdString();
        outputs << output;
    }
    return outputs;
}

} // namespace programcopies
