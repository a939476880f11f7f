// A local engine that does not answer a call at all (its calls stalled, as on a file copied over while open), and a
// data folder whose file system stops answering (a frozen network mount), which holds the program's own calls of
// the file system on its database file as well as the engine's: 中止 returns control within half a second, every
// time, and the command says what happened; the next command works on a fresh connection once the engine or the
// folder answers again. A termination signal while such a call waits ends a program within its limit, after its
// handler (which writes the recovery file) ran, and a program closed after a 中止 that left such a call ends too.
//
// The folder that stops answering is played by the database layer's hook of its own file-system calls
// (Database::setFileCallHook): the hook opens a named pipe for reading, which blocks in the kernel until a writer
// comes, as a stat() or open() on a frozen mount blocks, so the layer meets a real system call that does not
// return. (Unlike a hard network mount, such a wait ends at SIGKILL; the tests look at what the program does, not
// at what the kernel does with a thread it cannot wake.)
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The folder of path stops answering while the object lives (or until thaw()): every file-system call of the
// database layer on a file in it waits in open() of a named pipe that has no writer. thaw() gives the pipe a writer,
// which lets every waiting call go on, and ends the hook.
class FrozenFolder {
public:
    explicit FrozenFolder(const QString &path)
        : folder_(path.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/')),
          pipe_(testenv::makeFolder(QStringLiteral("frozen")) + QStringLiteral("/mount"))
    {
        ::mkfifo(QFile::encodeName(pipe_).constData(), 0600);
        const QByteArray pipe = QFile::encodeName(pipe_);
        const QString folder = folder_;
        Database::setFileCallHook([pipe, folder](const QString &p) {
            if (!p.startsWith(folder))
                return;
            const int fd = ::open(pipe.constData(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        });
    }
    ~FrozenFolder() { thaw(); }
    void thaw()
    {
        Database::setFileCallHook(nullptr);
        const int fd = ::open(QFile::encodeName(pipe_).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            QThread::msleep(20); // the waiting readers open and close
            ::close(fd);
        }
    }

private:
    QString folder_, pipe_;
};

// A person at the screen: presses 中止 on a box that waits, OK on a message (remembering the first message's text).
class Person {
public:
    explicit Person(QElapsedTimer &clock) : clock_(clock)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QAbstractButton *stop = box->button(QMessageBox::Abort)) {
                stoppedAt = clock_.elapsed();
                stop->click();
            } else if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
                if (message.isEmpty())
                    message = box->text();
                ok->click();
            }
        });
        timer_.start(10);
    }
    qint64 stoppedAt = -1;
    QString message;

private:
    QElapsedTimer &clock_;
    QTimer timer_;
};

// Runs a select on path as a command, as a person who presses 中止 on its box; returns how long after 中止 the
// command had control again (-1: no box) and the message said.
std::pair<qint64, QString> selectStopped(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    Person person(clock);
    qint64 returnedAt = -1;
    EXPECT_FALSE(platform::RunCommand([&] {
        try {
            selectStalled(path);
        } catch (const DatabaseError &) {
            returnedAt = clock.elapsed();
            throw;
        }
    }));
    if (person.stoppedAt < 0 || returnedAt < 0)
        return {-1, person.message};
    return {returnedAt - person.stoppedAt, person.message};
}

} // namespace

// The engine does not answer, then the folder: each time 中止 gives control back to the command within half a
// second, the command says what it stopped, and the connection left behind is not used again.
TEST(DatabaseStop, StopReturnsWithinHalfASecondFromACallTheEngineNeverAnswers)
{
    using namespace std::chrono_literals;
    const QString path = madeStalledDatabase();
    platform::InstallDialogBoxes();
    Database::setWaitTimes(100ms, 60s);
    const StallEnds ends;
    Database::stallEngineCalls(true);

    const auto [took, message] = selectStopped(path);
    ASSERT_GE(took, 0) << "no box with 中止";
    EXPECT_LT(took, 500) << "control came back " << took << " ms after 中止";
    EXPECT_TRUE(message.contains(QStringLiteral("のデータの読み込みを中止しました。"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("が答えないため"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("この操作は行われていません。"))) << message.toStdString();
    EXPECT_EQ(Database::keptAttachments(), 0) << "the connection left to the engine is not used again";

    // The engine answers again: the next command runs on a new thread and a new connection; the call left to the
    // engine never comes back.
    Database::stallEngineCalls(false);
    Database::commandEnded();
    EXPECT_NO_THROW(selectStalled(path));
    EXPECT_EQ(Database::keptAttachments(), 1);
}

// The data folder stops answering: the look whether the file is still under its name waits in the file system, and
// so does, in the next command, the check of the file before a fresh attach; 中止 ends each within half a second,
// and once the folder answers the next command works.
TEST(DatabaseStop, StopReturnsWithinHalfASecondEveryTimeFromAFolderThatStopsAnswering)
{
    using namespace std::chrono_literals;
    const QString path = madeStalledDatabase();
    platform::InstallDialogBoxes();
    Database::setWaitTimes(100ms, 60s);
    FrozenFolder frozen(path);
    for (const char *command : {"the first command", "the next command"}) {
        SCOPED_TRACE(command);
        const auto [took, message] = selectStopped(path);
        ASSERT_GE(took, 0) << "no box with 中止: " << message.toStdString();
        EXPECT_LT(took, 500) << "control came back " << took << " ms after 中止";
        EXPECT_TRUE(message.contains(QStringLiteral("「%1」").arg(path))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("を中止しました。"))) << message.toStdString();
        Database::commandEnded();
    }
    frozen.thaw();
    EXPECT_NO_THROW(selectStalled(path));
}

// In a copy of the test program: a call waits (the engine stalled, or the data folder that stops answering) and
// the program is ended by SIGTERM, or closed after a 中止 that left the call waiting. The handler runs (it would
// write the recovery file), and the program ends well within 5 s though the call never ends; an abandoned call does
// not hold the end either.
TEST(DatabaseStop, AProgramEndsWhileACallWaits)
{
    enum class Ending { Signal, ClosedAfterStop };
    const struct Case {
        const char *what;
        bool folder; // the folder stops answering (else the engine)
        Ending ending;
    } cases[] = {
        {"the engine stalled, SIGTERM", false, Ending::Signal},
        {"the folder stopped answering, SIGTERM", true, Ending::Signal},
        {"the folder stopped answering, closed after 中止", true, Ending::ClosedAfterStop},
    };
    if (qEnvironmentVariableIsSet("KOBRANT_TEST_STALLED_COPY")) {
        using namespace std::chrono_literals;
        const QString marks = qEnvironmentVariable("KOBRANT_TEST_STALLED_COPY");
        const Case &c = cases[qEnvironmentVariableIntValue("KOBRANT_TEST_STALLED_CASE")];
        const QString path = madeStalledDatabase();
        platform::InstallDialogBoxes();
        Database::setWaitTimes(100ms, 60s);
        platform::OnTerminationSignal([marks] {
            QFile(marks + QStringLiteral("/handled")).open(QIODevice::WriteOnly);
            platform::Dialogs::setEnding();
            for (int i = 0; i < 50 && QApplication::activeModalWidget(); ++i)
                QApplication::activeModalWidget()->close();
            QApplication::quit();
        });
        std::optional<FrozenFolder> frozen;
        if (c.folder)
            frozen.emplace(path);
        else
            Database::stallEngineCalls(true);
        QTimer::singleShot(0, [&] {
            QFile(marks + QStringLiteral("/waiting")).open(QIODevice::WriteOnly);
            if (c.ending == Ending::Signal) {
                platform::RunCommand([&] { selectStalled(path); });
                return;
            }
            selectStopped(path);
            QFile(marks + QStringLiteral("/stopped")).open(QIODevice::WriteOnly);
            QApplication::quit(); // the main window closed
        });
        QApplication::exec();
        std::exit(0); // as the program ends: the exit handlers run, the engine's included
    }
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.what);
        const QString marks = testenv::makeFolder(QStringLiteral("marks%1").arg(i));
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KOBRANT_TEST_STALLED_COPY"), marks);
        env.insert(QStringLiteral("KOBRANT_TEST_STALLED_CASE"), QString::number(i));
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=DatabaseStop.AProgramEndsWhileACallWaits")});
        ASSERT_TRUE(copy.waitForStarted(10000));
        const QDeadlineTimer deadline(30000);
        while (!QFile::exists(marks + QStringLiteral("/waiting")) && !deadline.hasExpired() &&
               copy.state() == QProcess::Running)
            QThread::msleep(20);
        ASSERT_TRUE(QFile::exists(marks + QStringLiteral("/waiting"))) << copy.readAll().toStdString();
        QElapsedTimer clock;
        clock.start();
        if (c.ending == Ending::Signal) {
            QThread::msleep(300); // the call waits, its box up
            clock.restart();
            copy.terminate();
        }
        const bool ended = copy.waitForFinished(10000);
        const qint64 took = clock.elapsed();
        if (!ended) {
            copy.kill();
            copy.waitForFinished(5000);
        }
        const std::string output = copy.readAll().toStdString();
        EXPECT_TRUE(ended) << output;
        EXPECT_LT(took, 5000);
        const QString reached = c.ending == Ending::Signal ? QStringLiteral("/handled") : QStringLiteral("/stopped");
        EXPECT_TRUE(QFile::exists(marks + reached)) << output;
        EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit) << output;
    }
}
