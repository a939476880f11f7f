// Both databases on a Firebird server: the test starts a server of its own (FirebirdServer) and stops it at the end. The settings name the databases as "host/port:path", as a plant that keeps its databases on a server
// does, and the register and mix-record round trips run through it.
#include <QFileInfo>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/TdekiDm.h"
#include "platform/Database.h"
#include "record/TIPDataImage.h"
#include "registers/TSimei.h"
#include "support/FirebirdServer.h"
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
    EXPECT_THROW(dekiDm().CheckFileDB(), platform::DatabaseError);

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
