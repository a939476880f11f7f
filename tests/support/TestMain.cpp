// main() of every test program. Each test gets a fresh home folder, settings file and Documents folder, the dialog
// responder is cleared, the database attachments the test made are ended (its files go with its folder), and Qt
// runs on the offscreen platform with the IPA font substitutions installed and every timer instant. Every test draws
// from the same seed, and the windows that reseed from the clock leave it as the test set it. The embedded
// engine's configuration folder is one for every test program, in the build tree. Every printed document a test
// finishes goes through the page check (support/PageCheckHook). A box that no responder of the test answers fails
// the test and is answered as closed, instead of waiting for a person until the test's time runs out.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/MemoryReuse.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "support/FirebirdServer.h"
#include "support/PageCheckHook.h"
#include "support/TestEnvironment.h"

namespace {

// Stands where the real boxes would be shown. A real box under test would wait for a click that never comes.
class UnansweredBoxes : public platform::DialogPresenter {
public:
    int showBox(const platform::Shown &shown) override
    {
        ADD_FAILURE() << "a box nobody in the test answers: " << shown.text.toStdString();
        return shown.buttons == platform::Buttons::Ok      ? platform::mrOk
               : shown.buttons == platform::Buttons::YesNo ? platform::mrNo
                                                           : platform::mrCancel;
    }
    bool inputQuery(const QString &caption, const QString &prompt, QString &) override
    {
        ADD_FAILURE() << "an input query nobody in the test answers: " << prompt.toStdString();
        return false;
    }
    QString displayName() override { return QApplication::applicationDisplayName(); }
    void beep() override {}
};

UnansweredBoxes g_unanswered;

class FreshEnvironmentListener : public ::testing::EmptyTestEventListener {
public:
    // The shard this process runs has been chosen by now. A test that starts this program again for one of its own
    // tests (two copies at once, a scaled display) must not hand the shard on: the child would run no test at all.
    void OnTestProgramStart(const ::testing::UnitTest &) override
    {
        qunsetenv("GTEST_TOTAL_SHARDS");
        qunsetenv("GTEST_SHARD_INDEX");
    }
    void OnTestStart(const ::testing::TestInfo &) override
    {
        testenv::resetForTest();
        platform::Dialogs::setPresenter(&g_unanswered); // also after a test that put the real boxes back
        platform::SetRandSeed(1); // every test draws from the same start, whatever ran before it
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        platform::Dialogs::setResponder(nullptr);
        platform::Database::detachAll();
    }
};

} // namespace

int main(int argc, char **argv)
{
    platform::KeepFreedMemoryForReuse(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("KOBRANT_FIREBIRD_ROOT"))
        qputenv("KOBRANT_FIREBIRD_ROOT", QFile::encodeName(testenv::besideTestProgram(QStringLiteral("firebird-root"))));
    // The tests' own connections that name no account (files made or looked into beside the program's) act as the
    // program's account, SYSDBA: the embedded engine gives that account to the super-user only, and the files the
    // program makes belong to it.
    if (qEnvironmentVariableIsEmpty("ISC_USER"))
        qputenv("ISC_USER", "SYSDBA");
    testenv::resetForTest(); // before QApplication, so Qt never sees the real home
    ::testing::InitGoogleTest(&argc, argv);
    platform::GuardedApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("総括表"));
    platform::installFontSubstitutions();
    platform::Timer::setInstant(true); // timed windows (the save notice) take no time under test
    platform::SetRandomizeFromClock(false); // the simulation windows draw from the seed a test sets, not the clock
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEnvironmentListener);
    testenv::installPageCheckHook(); // every document a test finishes passes the page check
    const int result = RUN_ALL_TESTS();
    FirebirdServer::stopShared();
    testenv::removePageCheckHook();
    return result;
}
