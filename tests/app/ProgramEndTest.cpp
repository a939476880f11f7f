// The program as a user starts it: a termination signal while the first run's notices are up ends it cleanly, with
// no notice left waiting for a person and the event loop never entered; a termination signal while a modified mix is
// open keeps the changes for the next start.
#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>

#include "RegisteredStart.h"
#include "app/MixRecovery.h"
#include "core/SettingsStore.h"
#include "platform/Database.h"
#include "record/MixFile.h"
#include "support/RemoteScreen.h"
#include "support/TestEnvironment.h"

namespace {

qsizetype pixelsDiffering(const QByteArray &a, const QByteArray &b)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        n += a[i] != b[i];
    return n;
}

} // namespace

// A user types into the mix shown, and the program ends at a termination signal, which no question can wait for: the
// changes go to a recovery file beside no mix file, the mix file of the same name stays as it was, and the next start
// offers them back; はい shows the mix as it was typed, modified and not saved.
TEST(ProgramEnd, ATerminationSignalKeepsTheModifiedMixForTheNextStart)
{
    // A first run registers the plant and saves the mix MIXA, printed as AAA.
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1")); // no quality-control product
    const QString mix = QStringLiteral("MIXA");
    {
        TfrmEditTallomere *w = registeredstart::start();
        w->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setEditText(mix);
        w->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("AAA"));
        ScriptedResponder none;
        w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        ASSERT_TRUE(none.shown().empty()) << none.texts().join(QLatin1Char('|')).toStdString();
        appWindows().FreeAll();
        platform::Database::detachAll();
    }
    const QString mixFile = MixFilePath(mix);
    const QByteArray saved = testenv::readFile(mixFile);
    ASSERT_FALSE(saved.isEmpty());
    const QStringList mixFolder = QDir(QFileInfo(mixFile).path()).entryList(QDir::Files);

    // The program on the same settings, its screen served on a port of its own for the test's keys.
    const int port = testenv::freeLoopbackPort();
    ASSERT_NE(port, 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("vnc:size=1366x768:port=%1").arg(port));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::besideTestProgram(QStringLiteral("../src/kobrant")), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto stop = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });
    RemoteScreen screen;
    const QDeadlineTimer deadline(60000);
    ASSERT_TRUE(screen.connect(quint16(port), deadline)) << program.readAll().toStdString();
    // The new mix of the start is on the screen once the main window covers most of it; its mix-name box has the
    // focus. The name typed there makes the mix differ from what the start showed: a modified mix, named as the file.
    QByteArray before;
    while (!deadline.hasExpired() && std::count(before.cbegin(), before.cend(), '\0') >= before.size() / 2)
        before = screen.frame(deadline);
    ASSERT_FALSE(deadline.hasExpired()) << program.readAll().toStdString();
    ASSERT_TRUE(screen.type(mix.toLatin1()));
    // The keys arrive together, so the screen shows the name once they all have been handled.
    while (!deadline.hasExpired() && pixelsDiffering(before, screen.frame(deadline)) < 60) {
    }
    ASSERT_FALSE(deadline.hasExpired()) << "the name typed never showed";

    program.terminate(); // SIGTERM
    ASSERT_TRUE(program.waitForFinished(30000)) << "the program still waited for a person";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    EXPECT_EQ(testenv::readFile(mixFile), saved) << "the mix file is not written over";
    EXPECT_EQ(QDir(QFileInfo(mixFile).path()).entryList(QDir::Files), mixFolder);
    const QStringList recovery = QDir(TMixRecovery::folder()).entryList(QDir::Files);
    ASSERT_EQ(recovery.size(), 1) << recovery.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(recovery[0].endsWith(QStringLiteral(".XGoz")));

    // The next start offers the changes back; はい shows the mix as typed, modified and unsaved.
    TfrmEditTallomere *w = registeredstart::start();
    ScriptedResponder r;
    r.answer(platform::mrYes);
    w->OfferRecovery();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("「MIXA」"))) << r.shown()[0].text.toStdString();
    EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("復元しますか？")));
    EXPECT_EQ(w->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->currentText(), mix);
    EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QString()) << "the new mix, not the file";
    EXPECT_TRUE(w->IsModified());
    EXPECT_EQ(testenv::readFile(mixFile), saved);
    appWindows().FreeAll();
}

TEST(ProgramEnd, ATerminationSignalDuringTheFirstRunEndsTheProgram)
{
    const QString home = testenv::makeFolder(QStringLiteral("first-run-home"));
    const QString settings = home + QStringLiteral("/settings.json");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("KOBRANT_SETTINGS_FILE"), settings);
    // Its screen served on a port of its own, for the test to see the notice up.
    const int port = testenv::freeLoopbackPort();
    ASSERT_NE(port, 0);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("vnc:size=1366x768:port=%1").arg(port));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::besideTestProgram(QStringLiteral("../src/kobrant")), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto stop = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    });

    // The first run writes its settings before its first notice; then it waits for the notice to be answered: the
    // screen, black before, shows the notice.
    RemoteScreen screen;
    const QDeadlineTimer started(60000);
    ASSERT_TRUE(screen.connect(quint16(port), started)) << program.readAll().toStdString();
    QByteArray shown;
    while (!started.hasExpired() && program.state() == QProcess::Running &&
           std::count(shown.cbegin(), shown.cend(), '\0') > shown.size() - 1000)
        shown = screen.frame(started);
    ASSERT_FALSE(started.hasExpired()) << "no notice showed: " << program.readAll().toStdString();
    ASSERT_TRUE(QFileInfo::exists(settings)) << program.readAll().toStdString();
    ASSERT_EQ(program.state(), QProcess::Running);

    program.terminate(); // SIGTERM
    const bool ended = program.waitForFinished(30000);
    EXPECT_TRUE(ended) << "the program still waited for a person";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}
