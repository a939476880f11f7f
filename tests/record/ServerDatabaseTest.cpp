// Both databases on a Firebird server (FirebirdServer): the suite's shared one, or one of the test's own for a test
// that halts or stops it. The settings name the databases as "host/port:path", as a plant that keeps its databases
// on a server does, and the register and mix-record round trips run through it.
#include <chrono>
#include <optional>

#include <QCoreApplication>
#include <QFile>

#include <QElapsedTimer>
#include <QFileInfo>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/TdekiDm.h"
#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "record/TIPDataImage.h"
#include "registers/TSimei.h"
#include "support/DatabaseFailure.h"
#include "support/FirebirdServer.h"
#include "support/ScriptedResponder.h"
#include "MixRecordFiller.h"
#include "RecordTestSupport.h"

namespace {

class ServerDatabase : public RecordTest {
protected:
    ServerDatabase() = default;
    explicit ServerDatabase(bool ownServer) : ownServer_(ownServer) {}

    void SetUp() override
    {
        RecordTest::SetUp();
        const QString serverFolder = testenv::makeFolder(QStringLiteral("server"));
        const QString why = ownServer_ ? server.start(serverFolder) : server.useShared(serverFolder);
        if (!why.isEmpty())
            GTEST_SKIP() << "Firebird server unavailable here: " << why.toStdString();
        WriteSettingString(QStringLiteral("qx09passdata"), server.serverFolder());
        WriteSettingString(QStringLiteral("HaigoDataPath09"), server.serverFolder());
        WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), folder); // the mix files stay on this machine
        WriteSettingString(QStringLiteral("DBUserName"), server.user());
        WriteSettingString(QStringLiteral("DBPassword"), server.password());
    }
    void TearDown() override
    {
        FreeSimei();
        RecordTest::TearDown();
        server.stop();
    }

    FirebirdServer server;

private:
    bool ownServer_ = false;
};

// The same on a server of the test's own, which the test halts or stops.
class OwnServerDatabase : public ServerDatabase {
protected:
    OwnServerDatabase() : ServerDatabase(true) {}
};

} // namespace

TEST_F(ServerDatabase, RegisterAndMixRecordRoundTripsAndTheFilesAreFoundAgain)
{
    // A making on the server whose filling fails is dropped again (nothing can be made under another name there):
    // nothing is left that a later start would take for the file.
    EXPECT_THROW(platform::Database::createIfMissing(GetFileDBName(), DBLoginFromSettings(),
                                                     [](platform::Database &) {
                                                         throw platform::DatabaseError(QStringLiteral("the disk is full"));
                                                     }),
                 platform::DatabaseError);
    // Neither file is there: the probe on the server says so, and both are created there.
    EXPECT_FALSE(DBFileExists(GetFileDBName()));
    Simei().sokuteisya = QStringLiteral("検査①太郎");
    Simei().PutData();
    TPrintHaigoritu &ph = PrintHaigoritu();
    MixRecordFiller(4).fill(ph.PData);
    ph.PData.KongoubutuName = QStringLiteral("密粒度～13");
    const QByteArray image = TIPDataImage(ph.PData);
    ASSERT_TRUE(ph.PutData(QStringLiteral("密粒度～13")));
    EXPECT_TRUE(QFileInfo::exists(server.dataFolder() + QStringLiteral("/QX09.FDB")));
    EXPECT_TRUE(QFileInfo::exists(server.dataFolder() + QStringLiteral("/HAIGOUQX09.FDB")));

    // A later start on fresh attachments: the files are found on the server, not made again over them.
    platform::Database::detachAll();
    FreeSimei();
    FreePrintHaigoritu();
    EXPECT_TRUE(DBFileExists(GetFileDBName()));
    dekiDm().CheckAll();
    dekiDm().CheckAllHaigou();
    QStringList names;
    Simei().MakeSokuteisyaList(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("検査①太郎")});
    TPrintHaigoritu &again = PrintHaigoritu();
    again.PData = TIPData{};
    ASSERT_TRUE(again.GetData(QStringLiteral("密粒度～13")));
    EXPECT_EQ(TIPDataImage(again.PData), image);
}

TEST_F(OwnServerDatabase, AServerThatRefusesIsAnErrorNotAMissingFile)
{
    dekiDm().CheckFileDB();
    // A wrong password or user name: the file is neither taken for missing nor made again; the server's refusal is
    // the error, said as the account refused, with the place in the program where it is set; the password is never
    // said.
    const struct {
        const char *what;
        QString userName, password;
    } accounts[] = {
        {"a wrong password", server.user(), server.password() + QStringLiteral("x")},
        {"a wrong user name", server.user() + QStringLiteral("X"), server.password()},
        {"an empty user name (SYSDBA)", QString(), server.password()},
    };
    for (const auto &a : accounts) {
        SCOPED_TRACE(a.what);
        WriteSettingString(QStringLiteral("DBUserName"), a.userName);
        WriteSettingString(QStringLiteral("DBPassword"), a.password);
        platform::Database::detachAll();
        EXPECT_THROW(DBFileExists(GetFileDBName()), platform::DatabaseError);
        const platform::DatabaseError refused = testenv::databaseFailureOf([] { dekiDm().CheckFileDB(); });
        EXPECT_EQ(refused.kind(), platform::DatabaseError::Kind::Login) << refused.message().toStdString();
        EXPECT_TRUE(refused.message().contains(QStringLiteral("各種設定の「保存場所」にある「データベースのサーバー」")))
            << refused.message().toStdString();
        EXPECT_FALSE(refused.message().contains(server.password())) << refused.message().toStdString();
        platform::Database::commandEnded();
    }
    WriteSettingString(QStringLiteral("DBUserName"), server.user());

    // No server on the port: the same; and a store on the file is refused in Japanese, with the engine's text.
    WriteSettingString(QStringLiteral("DBPassword"), server.password());
    Simei().sokuteisya = QStringLiteral("検査①太郎");
    Simei().PutData();
    server.stop();
    EXPECT_THROW(dekiDm().CheckFileDB(), platform::DatabaseError);
    try {
        Simei().PutData();
        FAIL() << "no error";
    } catch (const platform::DatabaseError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("データベースのファイル「%1」").arg(GetFileDBName())))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("\n\n詳細: "))) << e.message().toStdString();
    }
}

// The server halted (SIGSTOP) in the middle of a store, as a hanging server machine or a pulled cable leaves it: the
// store never holds the program. A box names the server and what is being done, with 中止; 中止 ends the command with
// a message, and so does a server that does not answer within the answer time-out, its connection cut. Nothing
// stored before is lost, nothing of the stopped store is stored, and the server, continued, takes the next store.
TEST_F(OwnServerDatabase, AHaltedServerIsWaitedForInABoxThatStopsTheCommand)
{
    using namespace std::chrono_literals;
    Simei().sokuteisya = QStringLiteral("検査①太郎");
    Simei().PutData();
    const QString host = server.serverFolder().section(QLatin1Char(':'), 0, 0);
    const struct {
        const char *what;
        int answer; // to the box
        std::chrono::milliseconds answerTimeout;
        QString says;
    } cases[] = {
        {"中止 pressed", platform::mrAbort, 60s,
         QStringLiteral("サーバー「%1」のデータベース「%2/QX09.FDB」のデータの書き込みを中止しました。")},
        {"no answer within the time-out", platform::mrOk, 1500ms,
         QStringLiteral("サーバー「%1」が 1 秒応答しなかったため、接続を切り、データの書き込みをやめました。")},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        platform::Database::setWaitTimes(200ms, c.answerTimeout);
        ScriptedResponder r;
        r.answer(c.answer).answer(platform::mrOk); // the box, then the command's message
        QElapsedTimer clock;
        clock.start();
        const QString stopped = QStringLiteral("検査②花子%1").arg(++n);
        {
            const auto halted = server.halt();
            Simei().sokuteisya = stopped;
            EXPECT_FALSE(platform::RunCommand([] { Simei().PutData(); }));
        }
        EXPECT_LT(clock.elapsed(), 8000) << "ended by the box, not by the server's return";
        ASSERT_EQ(r.shown().size(), 2u) << r.texts().join(QLatin1Char('|')).toStdString();
        const platform::Shown &box = r.shown().at(0);
        EXPECT_EQ(box.kind, platform::Shown::Wait);
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("サーバー「%1」のデータベース「%2/QX09.FDB」のデータの書き込みをしています。")
                                            .arg(host, server.dataFolder())))
            << box.text.toStdString();
        EXPECT_EQ(box.buttonTexts, QStringList{QStringLiteral("中止")});
        const platform::Shown &message = r.shown().at(1);
        EXPECT_EQ(message.kind, platform::Shown::Error);
        const QString says = c.says.contains(QStringLiteral("%2")) ? c.says.arg(host, server.dataFolder()) : c.says.arg(host);
        EXPECT_TRUE(message.text.contains(says)) << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(QStringLiteral("これまでに保存したデータはそのままです。")));

        // Continued: the next store goes through, on a connection made afresh (while the server settles what the
        // cut connection left, it may take longer than the short wait before a box).
        platform::Database::setWaitTimes(10min, 10min);
        Simei().sokuteisya = QStringLiteral("検査③次郎");
        Simei().PutData();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.shown().size(), 2u);
        QStringList names;
        Simei().MakeSokuteisyaList(names);
        EXPECT_TRUE(names.contains(QStringLiteral("検査①太郎")));
        EXPECT_TRUE(names.contains(QStringLiteral("検査③次郎")));
        EXPECT_FALSE(names.contains(stopped));
    }
}

// A database file removed on the server while the program runs is not made anew by the objects that check their
// tables as they are made (a register's window opened later): the store and the check are refused naming the file,
// and nothing is made on the server. The start, which asks, makes it.
TEST_F(ServerDatabase, AFileRemovedWhileTheProgramRunsIsRefusedNotMadeAnew)
{
    Simei().sokuteisya = QStringLiteral("検査①太郎");
    Simei().PutData();
    const QString file = server.dataFolder() + QStringLiteral("/QX09.FDB");
    ASSERT_TRUE(QFile::remove(file));
    QCoreApplication::processEvents(); // another command
    Simei().sokuteisya = QStringLiteral("検査②花子");
    const platform::DatabaseError store = testenv::databaseFailureOf([] { Simei().PutData(); });
    EXPECT_TRUE(store.message().contains(QStringLiteral("QX09.FDB」のファイルがありません"))) << store.message().toStdString();
    QCoreApplication::processEvents();
    FreeSimei();
    const platform::DatabaseError check = testenv::databaseFailureOf([] { Simei(); });
    EXPECT_EQ(check.kind(), platform::DatabaseError::Kind::Missing) << check.message().toStdString();
    EXPECT_TRUE(check.message().contains(QStringLiteral("データベースのファイル「%1」がありません").arg(GetFileDBName())))
        << check.message().toStdString();
    EXPECT_TRUE(check.message().contains(QStringLiteral("新しい空のファイルも作っていません"))) << check.message().toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
    {
        const TdekiDm::MakingMissingFiles making;
        dekiDm().CheckFileDB();
    }
    EXPECT_TRUE(QFileInfo::exists(file));
}

// 中止 of a store whose commit the server never answers (halted as the commit travels): one box with 中止, then the
// message that the data may have been stored; nothing else waits, no second box for what the stop leaves behind.
TEST_F(OwnServerDatabase, AStopInACommitWaitsInOneBox)
{
    using namespace std::chrono_literals;
    Simei().sokuteisya = QStringLiteral("検査①太郎");
    Simei().PutData();
    std::optional<FirebirdServer::Halt> halted;
    platform::Database::setCommitHook([&](const QString &) {
        if (!halted)
            halted.emplace(server.processId());
    });
    platform::Database::setWaitTimes(200ms, 60s);
    ScriptedResponder r;
    r.answer(platform::mrAbort).answer(platform::mrOk); // the box, then the command's message
    QElapsedTimer clock;
    clock.start();
    Simei().sokuteisya = QStringLiteral("検査②花子");
    EXPECT_FALSE(platform::RunCommand([] { Simei().PutData(); }));
    const qint64 took = clock.elapsed();
    platform::Database::setCommitHook(nullptr);
    EXPECT_LT(took, 5000);
    ASSERT_EQ(r.shown().size(), 2u) << r.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.shown().at(0).kind, platform::Shown::Wait);
    EXPECT_TRUE(r.shown().at(0).text.contains(QStringLiteral("書き込みの確定をしています"))) << r.shown().at(0).text.toStdString();
    EXPECT_TRUE(r.shown().at(1).text.contains(QStringLiteral("保存されたかどうかは分かりません"))) << r.shown().at(1).text.toStdString();
    halted.reset();
    platform::Database::setWaitTimes(10min, 10min);
    server.crash();
    platform::Database::detachAll();
}
