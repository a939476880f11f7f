// A backup ends the program's attachments, and with them its claim on the database files: a program of another
// engine (another PC, another engine folder) may take them meanwhile. The program's next commands are then refused:
// each says so once, naming the file and the program that has it, and opens no window that would take entries
// whose 登録 would be refused; the window where the databases' place is chosen still opens. Once that program ends,
// the windows open again.
#include <gtest/gtest.h>

#include <QAction>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>

#include "RegisteredStart.h"
#include "core/DataFolders.h"
#include "platform/Database.h"
#include "platform/LongWork.h"
#include "support/TestEnvironment.h"

namespace {

constexpr char kHold[] = "KOBRANT_TEST_HOLD";
constexpr char kHoldFiles[] = "KOBRANT_TEST_HOLD_FILES";

// In a copy of the test program with an engine folder of its own: attaches both database files, as another PC's
// program does, and keeps them until the parent says.
void holdFiles()
{
    const QString marks = qEnvironmentVariable(kHold);
    for (const QString &path : qEnvironmentVariable(kHoldFiles).split(QLatin1Char('|'))) {
        platform::Database db(path);
        platform::Query q(db);
        q.setSql(QStringLiteral("select count(*) as N from rdb$relations"));
        q.open();
    }
    QFile(marks + QStringLiteral("/held")).open(QIODevice::WriteOnly);
    const QDeadlineTimer deadline(60000);
    while (!QFile::exists(marks + QStringLiteral("/release")) && !deadline.hasExpired())
        QThread::msleep(20);
}

// Makes the backup as a person does: バックアップを作成, the window's バックアップ保存, then 閉じる. Its progress box shows at
// once, as for a large database or on a busy machine: window events come in while the copy runs.
void makeBackup(TfrmEditTallomere *w)
{
    platform::LongWork::setShowAtOnce(true);
    const auto normal = qScopeGuard([] { platform::LongWork::setShowAtOnce(false); });
    ScriptedResponder r;
    r.window(QStringLiteral("TfHaigoBackUpForm"), [](QWidget *window) {
        window->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("bk1"));
        window->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        return platform::mrCancel;
    });
    w->findChild<QAction *>(QStringLiteral("B1"))->trigger();
    ASSERT_TRUE(r.allAnswered());
    ASSERT_TRUE(r.texts().isEmpty()) << r.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace

TEST(BackupHandOver, AProgramThatTookTheFilesAfterABackupIsSaidOnceAndNoWindowTakesEntries)
{
    if (qEnvironmentVariableIsSet(kHold))
        return holdFiles();
    TfrmEditTallomere *w = registeredstart::start();
    // A failure below must not leave the windows to the tests after it.
    const auto freeWindows = qScopeGuard([] { appWindows().FreeAll(); });
    makeBackup(w);
    const QString marks = testenv::makeFolder(QStringLiteral("marks"));
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kHold), marks);
    env.insert(QStringLiteral("KOBRANT_FIREBIRD_ROOT"), testenv::makeFolder(QStringLiteral("other-engine")));
    env.insert(QString::fromLatin1(kHoldFiles), GetFileDBNameHaigou() + QLatin1Char('|') + GetFileDBName());
    other.setProcessEnvironment(env);
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=BackupHandOver.AProgramThatTookTheFilesAfterABackupIsSaidOnceAndNoWindowTakesEntries")});
    ASSERT_TRUE(other.waitForStarted(10000));
    const QDeadlineTimer deadline(30000);
    // waitForFinished, not a sleep: QProcess learns of the copy's end (and reads what it printed) only in its waits.
    while (!QFile::exists(marks + QStringLiteral("/held")) && !deadline.hasExpired() && !other.waitForFinished(20)) {
    }
    ASSERT_TRUE(QFile::exists(marks + QStringLiteral("/held"))) << other.readAll().toStdString();

    // The windows whose showing reads their register: one refusal each, naming the file, and no window.
    const struct Command {
        const char *action;
        const char *file;
    } commands[] = {
        {"R1", "HAIGOUQX09.FDB"}, // 粒度規格: its showing reads the table twice
        {"P1", "QX09.FDB"},       // プラント情報
        {"S1", "HAIGOUQX09.FDB"}, // 細骨材
    };
    for (const Command &c : commands) {
        SCOPED_TRACE(c.action);
        ScriptedResponder r;
        r.answer(platform::mrOk);
        w->findChild<QAction *>(QString::fromLatin1(c.action))->trigger();
        ASSERT_EQ(r.shown().size(), 1u) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.shown()[0].kind, platform::Shown::Error);
        EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("%1」は、").arg(QString::fromLatin1(c.file))))
            << r.texts()[0].toStdString();
        EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("が使っています"))) << r.texts()[0].toStdString();
    }

    // 各種設定 opens all the same: it is where the databases' place is chosen.
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        r.window(QStringLiteral("TfKankyousettei"), [](QWidget *) { return platform::mrCancel; });
        w->findChild<QAction *>(QStringLiteral("O2"))->trigger();
        EXPECT_TRUE(r.allAnswered()) << "the settings window opens";
    }

    // The other program ends: the window opens again and says nothing.
    QFile(marks + QStringLiteral("/release")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(other.waitForFinished(30000));
    ScriptedResponder r;
    r.window(QStringLiteral("TFormEditRyudoKikaku"), [](QWidget *) { return platform::mrCancel; });
    w->findChild<QAction *>(QStringLiteral("R1"))->trigger();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(QLatin1Char('|')).toStdString();
}
