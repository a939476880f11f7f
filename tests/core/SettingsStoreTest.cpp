#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "platform/SettingsBackend.h"
#include "support/TestEnvironment.h"

TEST(SettingsStore, AbsentValueReadsEmptyAndLeavesTheStoreBehind)
{
    EXPECT_FALSE(QFileInfo::exists(platform::SettingsBackend::filePath()));
    EXPECT_EQ(ReadSettingString(QStringLiteral("NeverWritten")), QString());
    EXPECT_TRUE(QFileInfo::exists(platform::SettingsBackend::filePath()));
}

TEST(SettingsStore, NamesMatchWithoutRegardToCase)
{
    WriteSettingString(QStringLiteral("MrsKyotsuhaniKeta"), QStringLiteral("2"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("MrsKyotsuhaniketa")), QStringLiteral("2"));
    WriteSettingString(QStringLiteral("MRSKYOTSUHANIKETA"), QStringLiteral("3"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("MrsKyotsuhaniKeta")), QStringLiteral("3"));
}

TEST(SettingsStore, EmptyStringIsLikeAbsentAndFlagsCompareExactly)
{
    WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), QString());
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09FHaigou")), QString());
    WriteSettingString(QStringLiteral("RoundON"), QStringLiteral("True"));
    EXPECT_NE(ReadSettingString(QStringLiteral("RoundON")), QStringLiteral("TRUE"));
}

TEST(SettingsStore, JapaneseValuesSurviveAndTheEnvironmentMovesTheFile)
{
    WriteSettingString(QStringLiteral("HaigoDataPath09"), QStringLiteral("/データ/配合①"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("haigodatapath09")), QStringLiteral("/データ/配合①"));
    EXPECT_TRUE(platform::SettingsBackend::filePath().startsWith(testenv::root()));
}

namespace {
QString sep() { return PathDelimiter(); }
} // namespace

TEST(DataFolders, PathsFollowTheSettings)
{
    struct Case { const char *setting; QString value; std::function<QString()> getter; QString expected; };
    const QString s = sep();
    const Case cases[] = {
        {"qx09passdata", "/data", GetFileDBName, "/data" + s + "QX09.FDB"},
        {"qx09passdata", "", GetFileDBName, s + "QX09.FDB"},
        {"qx09passdata", "/data/", GetFileDBName, "/data/" + s + "QX09.FDB"}, // not inspected: two delimiters
        {"HaigoDataPath09", "/mix", GetFileDBNameHaigou, "/mix/HAIGOUQX09.FDB"},
        {"HaigoDataPath09", "/mix/", GetFileDBNameHaigou, "/mix/HAIGOUQX09.FDB"},
        {"HaigoDataPath09", "", GetFileDBNameHaigou, s + "HAIGOUQX09.FDB"},
        {"HaigoDataPath09", "/mix", GetMixDataFolder, "/mix" + s},
        {"HaigoDataPath09", "", GetMixDataFolder, s},
        {"qx09backpassdata", "/back/", GetBackupFolder, "/back/"},
        {"Inji09passdata", "/inji", GetFileDBNameInji, "/inji" + s + "QXINJI09.FDB"},
    };
    for (const Case &c : cases) {
        testenv::resetForTest();
        WriteSettingString(QString::fromLatin1(c.setting), c.value);
        EXPECT_EQ(c.getter(), c.expected) << c.setting << "=" << c.value.toStdString();
    }
}

TEST(DataFolders, NetworkMixFolderReplacesTheLocalOne)
{
    WriteSettingString(QStringLiteral("HaigoDataPath09"), QStringLiteral("/mix"));
    WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), QStringLiteral("/net"));
    EXPECT_EQ(GetMixDataFolder(), QStringLiteral("/net") + sep());
    WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), QString());
    EXPECT_EQ(GetMixDataFolder(), QStringLiteral("/mix") + sep());
}

TEST(DataFolders, CheckFileDBExistsProbesOneFileByEitherMethod)
{
    const QString net = testenv::makeFolder(QStringLiteral("net"));
    QFile(net + QStringLiteral("/HAIGOUQX09.FDB")).open(QIODevice::WriteOnly);

    EXPECT_TRUE(CheckFileDBExists(net, dbkHaigou));
    EXPECT_EQ(ReadSettingString(QStringLiteral("NetPassSelect")), QStringLiteral("0")) << "default written";
    EXPECT_TRUE(CheckFileDBExists(net + QStringLiteral("/"), dbkHaigou)) << "same path with a trailing delimiter";
    EXPECT_FALSE(CheckFileDBExists(net, dbkQuality));
    EXPECT_FALSE(CheckFileDBExists(net + QStringLiteral("/missing"), dbkHaigou));

    QFile(net + QStringLiteral("/QXINJI09.FDB")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(CheckFileDBExists(net, 2));
    EXPECT_TRUE(CheckFileDBExists(net, 7)) << "any other kind probes QXINJI09.FDB";

    WriteSettingString(QStringLiteral("NetPassSelect"), QStringLiteral("1"));
    EXPECT_TRUE(CheckFileDBExists(net, dbkHaigou));
    EXPECT_FALSE(CheckFileDBExists(net, dbkQuality));
}

TEST(SettingsStore, AnUnreadableFileIsKeptAsideAndNeverWrittenOver)
{
    const QString path = platform::SettingsBackend::filePath();
    WriteSettingString(QStringLiteral("HaigoDataPath09"), QStringLiteral("/data/配合"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray whole = file.readAll();
    file.resize(whole.size() / 2); // truncated, as by a crash during another program's write
    file.close();
    const QByteArray truncated = whole.left(whole.size() / 2);

    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), QString());
    WriteSettingString(QStringLiteral("value1"), QStringLiteral("false"));
    const QStringList notices = platform::SettingsBackend::takeNotices();
    ASSERT_EQ(notices.size(), 1);
    const QStringList aside =
        QFileInfo(path).dir().entryList({QStringLiteral("settings.unreadable-*.json")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(notices[0].contains(aside[0]));
    QFile kept(QFileInfo(path).dir().filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), truncated);
    // The program goes on with a store of its own.
    EXPECT_EQ(ReadSettingString(QStringLiteral("value1")), QStringLiteral("false"));
    EXPECT_TRUE(platform::SettingsBackend::takeNotices().isEmpty());
}
