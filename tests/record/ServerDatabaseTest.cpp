// Both databases on a Firebird server: the test starts a server of its own (FirebirdServer) and stops it at the end. The settings name the databases as "host/port:path", as a plant that keeps its databases on a server
// does, and the register and mix-record round trips run through it.
#include <chrono>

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
    void SetUp() override
    {
        RecordTest::SetUp();
        const QString why = server.start(testenv::makeFolder(QStringLiteral("server")));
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

TEST_F(ServerDatabase, AServerThatRefusesIsAnErrorNotAMissingFile)
{
    dekiDm().CheckFileDB();
    // A wrong password: the file is neither taken for missing nor made again; the server's refusal is the error.
    WriteSettingString(QStringLiteral("DBPassword"), server.password() + QStringLiteral("x"));
    platform::Database::detachAll();
    EXPECT_THROW(DBFileExists(GetFileDBName()), platform::DatabaseError);
    // Said as the account refused, with the place in the program where it is set; the password is never said.
    const platform::DatabaseError refused = testenv::databaseFailureOf([] { dekiDm().CheckFileDB(); });
    EXPECT_EQ(refused.kind(), platform::DatabaseError::Kind::Login);
    EXPECT_TRUE(refused.message().contains(QStringLiteral("各種設定の「保存場所」にある「データベースのサーバー」")))
        << refused.message().toStdString();
    EXPECT_FALSE(refused.message().contains(server.password())) << refused.message().toStdString();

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
TEST_F(ServerDatabase, AHaltedServerIsWaitedForInABoxThatStopsTheCommand)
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
