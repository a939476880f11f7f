#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "platform/Database.h"
#include "platform/SettingsBackend.h"
#include "platform/CommandGuard.h"
#include "support/HostileFiles.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The database paths are never made from an unset folder (the delimiter and the file name alone would name a file
// at the top of the file system): the getter refuses, saying which location is not set (expected "").
TEST(DataFolders, PathsFollowTheSettings)
{
    struct Case { const char *setting; QString value; std::function<QString()> getter; QString expected; };
    const QString s = sep();
    const Case cases[] = {
        {"qx09passdata", "/data", GetFileDBName, "/data" + s + "QX09.FDB"},
        {"qx09passdata", "", GetFileDBName, ""},
        {"qx09passdata", "  ", GetFileDBName, ""},
        {"qx09passdata", "/data/", GetFileDBName, "/data/" + s + "QX09.FDB"}, // not inspected: two delimiters
        {"HaigoDataPath09", "/mix", GetFileDBNameHaigou, "/mix/HAIGOUQX09.FDB"},
        {"HaigoDataPath09", "/mix/", GetFileDBNameHaigou, "/mix/HAIGOUQX09.FDB"},
        {"HaigoDataPath09", "", GetFileDBNameHaigou, ""},
        {"HaigoDataPath09", "/mix", GetMixDataFolder, "/mix" + s},
        {"HaigoDataPath09", "", GetMixDataFolder, s},
        {"qx09backpassdata", "/back/", GetBackupFolder, "/back/"},
        {"Inji09passdata", "/inji", GetFileDBNameInji, "/inji" + s + "QXINJI09.FDB"},
        {"Inji09passdata", "", GetFileDBNameInji, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.setting) + "=" + c.value.toStdString());
        testenv::resetForTest();
        WriteSettingString(QString::fromLatin1(c.setting), c.value);
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(c.getter(), c.expected);
            continue;
        }
        try {
            c.getter();
            ADD_FAILURE() << "a path was made";
        } catch (const platform::DatabaseError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("データベースの保存場所（フォルダ）が設定されていません。")))
                << e.message().toStdString();
        }
    }
}

// Without a data location (a first start, before the user has one) nothing is attached in the background, and
// what needs the database is refused with that message; no file is looked for or made anywhere.
TEST(DataFolders, AnUnsetLocationIsNeitherAttachedNorMade)
{
    AttachDatabasesInBackground();
    EXPECT_EQ(platform::Database::keptAttachments(), 0);
    for (const auto &check : {std::function<void()>([] { dekiDm().CheckFileDB(); }),
                              std::function<void()>([] { dekiDm().CheckAllHaigou(); })}) {
        try {
            check();
            ADD_FAILURE() << "no error";
        } catch (const platform::DatabaseError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("各種設定で保存場所を設定してください。")))
                << e.message().toStdString();
        }
    }
    EXPECT_EQ(platform::Database::keptAttachments(), 0);
}

// The folder of the mix files (and PLANT.XML, the .K02 files): the network mix folder when set, else the
// mix-design database's folder, unless that is on a server, which holds databases only: then the Documents folder.
TEST(DataFolders, NetworkMixFolderReplacesTheLocalOne)
{
    const struct {
        const char *haigou, *network;
        QString expected;
    } cases[] = {
        {"/mix", "/net", QStringLiteral("/net") + sep()},
        {"/mix", "", QStringLiteral("/mix") + sep()},
        {"server/3050:/srv/lab", "", testenv::documents() + sep()},
        {"server:C:\\lab", "", testenv::documents() + sep()},
        {"server/3050:/srv/lab", "/net", QStringLiteral("/net") + sep()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.haigou) + " | " + c.network);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), QString::fromUtf8(c.haigou));
        WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), QString::fromUtf8(c.network));
        EXPECT_EQ(GetMixDataFolder(), c.expected);
    }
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

namespace {

// Points the settings store at path for the rest of the test.
void useSettingsFile(const QString &path)
{
    qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(path));
    platform::SettingsBackend::recheck();
}

constexpr uid_t kNobody = 65534;

// Runs work in a child process of the unprivileged account nobody (the test runs as root) and returns the texts
// work returned; a child that cannot become nobody or report fails the test.
QStringList asNobody(const std::function<QStringList()> &work)
{
    int channel[2];
    EXPECT_EQ(::pipe(channel), 0);
    const pid_t user = ::fork();
    EXPECT_GE(user, 0);
    if (user == 0) {
        ::close(channel[0]);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        const QByteArray report = work().join(QLatin1Char('\x1f')).toUtf8();
        const bool sent = ::write(channel[1], report.constData(), size_t(report.size())) == report.size();
        ::_exit(sent ? 0 : 3);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, qsizetype(n));
    ::close(channel[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(user, &status, 0), user);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return QString::fromUtf8(report).split(QLatin1Char('\x1f'));
}

} // namespace

// A settings file emptied (a full disk under a program that trusted its library's save) holds no settings the
// program wrote, since it writes at least an empty object: it is set aside and said as any store cut short, never
// taken silently for a first run; a store holding only whitespace alike.
TEST(SettingsStore, AnEmptiedFileIsSetAsideAndSaid)
{
    const QByteArray emptied[] = {QByteArray(), QByteArray(" \n")};
    int n = 0;
    for (const QByteArray &bytes : emptied) {
        SCOPED_TRACE(n);
        const QString path = testenv::makeFolder(QStringLiteral("emptied%1").arg(++n)) + QStringLiteral("/settings.json");
        testenv::writeFile(path, bytes);
        useSettingsFile(path);
        EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), QString());
        const QStringList notices = platform::SettingsBackend::takeNotices();
        ASSERT_EQ(notices.size(), 1);
        const QStringList aside =
            QFileInfo(path).dir().entryList({QStringLiteral("settings.unreadable-*.json")}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(notices[0].contains(aside[0])) << notices[0].toStdString();
        EXPECT_EQ(testenv::readFile(QFileInfo(path).dir().filePath(aside[0])), bytes);
    }
}

TEST(SettingsStore, AStoreThatCannotBeOpenedIsKeptAsItIsToldOnceAndNeverWrittenOver)
{
    for (const hostile::Entry &e : hostile::entries()) {
        SCOPED_TRACE(e.what);
        const QString path =
            testenv::makeFolder(QString::fromLatin1(e.what).replace(QLatin1Char('/'), QLatin1Char('_'))) +
            QStringLiteral("/settings.json");
        e.make(path);
        const QByteArray before = hostile::snapshot(path);
        useSettingsFile(path);

        EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), QString());
        WriteSettingString(QStringLiteral("value1"), QStringLiteral("false"));
        WriteSettingString(QStringLiteral("value2"), QStringLiteral("true"));
        const QStringList notices = platform::SettingsBackend::takeNotices();
        ASSERT_EQ(notices.size(), 1) << notices.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(notices[0].contains(path)) << notices[0].toStdString();
        EXPECT_TRUE(notices[0].contains(e.phrase)) << notices[0].toStdString();
        EXPECT_TRUE(notices[0].contains(QStringLiteral("保存しません")));
        EXPECT_EQ(hostile::snapshot(path), before);
        EXPECT_EQ(QFileInfo(path).dir().entryList({QStringLiteral("settings.unreadable-*")}, QDir::AllEntries),
                  QStringList());
        // The run goes on with what it wrote, held in memory: a location typed in the settings window is used.
        EXPECT_EQ(ReadSettingString(QStringLiteral("value1")), QStringLiteral("false"));
        EXPECT_EQ(ReadSettingString(QStringLiteral("VALUE2")), QStringLiteral("true"));
        EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), QString());
        EXPECT_TRUE(platform::SettingsBackend::takeNotices().isEmpty()) << "told once";
        EXPECT_EQ(hostile::snapshot(path), before);
    }
}

// A store that holds no settings is moved aside only under the write lock that writers take: a writer holding it
// may have moved the same file aside and put a new store in its place. When the lock cannot be had (here a folder
// stands in place of the lock file), reading and writing leave the store where it is, byte for byte, and say so once.
TEST(SettingsStore, AnUnparsableStoreIsMovedAsideOnlyUnderTheWriteLock)
{
    const QString folder = testenv::makeFolder(QStringLiteral("unparsable-unlocked"));
    const QString path = folder + QStringLiteral("/settings.json");
    const QByteArray truncated = "{\n    \"HaigoDataPath09\": \"/data/";
    testenv::writeFile(path, truncated);
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".lock")));
    useSettingsFile(path);

    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), QString());
    WriteSettingString(QStringLiteral("value1"), QStringLiteral("false"));
    const QStringList notices = platform::SettingsBackend::takeNotices();
    ASSERT_EQ(notices.size(), 1) << notices.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(notices[0].contains(path)) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(QStringLiteral("保存しません"))) << notices[0].toStdString();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), truncated);
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("settings.unreadable-*")}, QDir::AllEntries), QStringList());
}

TEST(SettingsStore, TheUserIsToldOnceAfterTheCommandWhenSettingsCannotBeReadOrWritten)
{
    struct Case {
        const char *what;
        std::function<QString()> place; // makes the situation, returns the settings file
        QString phrase;
    };
    const Case cases[] = {
        {"a file in place of the settings folder",
         [] {
             testenv::writeFile(testenv::root() + QStringLiteral("/conf"), "a file");
             return testenv::root() + QStringLiteral("/conf/settings.json");
         },
         QStringLiteral("保存できませんでした")},
        {"a folder in place of the lock file",
         [] {
             const QString folder = testenv::makeFolder(QStringLiteral("locked"));
             QDir().mkpath(folder + QStringLiteral("/settings.json.lock"));
             return folder + QStringLiteral("/settings.json");
         },
         QStringLiteral("保存できませんでした")},
        {"a folder in place of the settings file",
         [] {
             const QString folder = testenv::makeFolder(QStringLiteral("folder"));
             QDir().mkpath(folder + QStringLiteral("/settings.json"));
             return folder + QStringLiteral("/settings.json");
         },
         QStringLiteral("読み込めませんでした")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testenv::resetForTest();
        const QString path = c.place();
        useSettingsFile(path);
        ScriptedResponder r;
        r.answer(platform::mrOk);
        EXPECT_TRUE(platform::RunCommand([] {
            for (int i = 0; i < 3; ++i)
                WriteSettingString(QStringLiteral("CalendarLastSet"), QString::number(i));
        }));
        ASSERT_EQ(r.texts().size(), 1) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.shown().at(0).kind, platform::Shown::Warning);
        EXPECT_TRUE(r.texts().at(0).contains(path)) << r.texts().at(0).toStdString();
        EXPECT_TRUE(r.texts().at(0).contains(c.phrase)) << r.texts().at(0).toStdString();
        EXPECT_EQ(ReadSettingString(QStringLiteral("CalendarLastSet")), QStringLiteral("2")) << "held for the run";
        EXPECT_TRUE(platform::RunCommand([] { WriteSettingString(QStringLiteral("CalendarLastSet"), "9"); }));
        EXPECT_EQ(r.texts().size(), 1) << "the next command tells nothing more";
        EXPECT_EQ(ReadSettingString(QStringLiteral("calendarlastset")), QStringLiteral("9"));
    }
}

// Two copies of the program writing different settings at once, round after round: each write re-reads the store
// under the lock, so no value of either is lost, and a reader meanwhile always finds a whole store.
TEST(SettingsStore, TwoCopiesWritingAtOnceKeepEveryValueAndAReaderSeesWholeFiles)
{
    constexpr int kRounds = 3;
    constexpr int kWrites = 30;
    const QString path = platform::SettingsBackend::filePath();
    WriteSettingString(QStringLiteral("HaigoDataPath09"), QStringLiteral("/data/配合"));
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        pid_t copies[2];
        for (int copy = 0; copy < 2; ++copy) {
            copies[copy] = ::fork();
            ASSERT_GE(copies[copy], 0);
            if (copies[copy] == 0) {
                for (int i = 0; i < kWrites; ++i)
                    WriteSettingString(QStringLiteral("Copy%1Round%2Value%3").arg(copy).arg(round).arg(i),
                                       QString::number(i));
                ::_exit(platform::SettingsBackend::takePendingNotices().isEmpty() ? 0 : 3);
            }
        }
        // Meanwhile this process reads the file as another copy starting up would.
        int reads = 0;
        for (int running = 2; running > 0;) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) {
                QJsonParseError error{};
                QJsonDocument::fromJson(f.readAll(), &error);
                EXPECT_EQ(error.error, QJsonParseError::NoError) << "a half-written store was seen";
                ++reads;
            }
            ::usleep(500);
            running = 0;
            for (pid_t &c : copies) {
                if (c == 0)
                    continue;
                int status = 0;
                if (::waitpid(c, &status, WNOHANG) == c) {
                    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy could not write";
                    c = 0;
                } else {
                    ++running;
                }
            }
        }
        EXPECT_GT(reads, 0);
        const QByteArray bytes = testenv::readFile(path);
        const QJsonObject values = QJsonDocument::fromJson(bytes).object();
        int lost = 0;
        for (int copy = 0; copy < 2; ++copy)
            for (int i = 0; i < kWrites; ++i)
                lost += values.value(QStringLiteral("Copy%1Round%2Value%3").arg(copy).arg(round).arg(i)).toString() !=
                        QString::number(i);
        EXPECT_EQ(lost, 0);
        EXPECT_EQ(values.value(QStringLiteral("HaigoDataPath09")).toString(), QStringLiteral("/data/配合"));
    }
    EXPECT_TRUE(platform::SettingsBackend::takeNotices().isEmpty());
}

// The file left behind by a run with sudo: owned by root and readable by no one else, in the user's own folder, so
// the user could replace it. A copy of the program run as the user keeps it byte for byte and says so once. (Run
// as root, the test plays the user in a child process of an unprivileged account.)
TEST(SettingsStore, AFileOfAnotherUserIsKeptByteForByteAndTheUserTold)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a file of another user; the hostile-file table covers mode 0200";
    ASSERT_EQ(::chmod(QFile::encodeName(testenv::root()).constData(), 0711), 0);
    const QString folder = testenv::makeFolder(QStringLiteral("user"));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
    const QString path = folder + QStringLiteral("/settings.json");
    useSettingsFile(path);
    for (int i = 0; i < 10; ++i)
        WriteSettingString(QStringLiteral("Value%1").arg(i), QStringLiteral("/data/%1").arg(i));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    const QByteArray before = testenv::readFile(path);
    ASSERT_FALSE(before.isEmpty());

    const QStringList seen = asNobody([] {
        QStringList seen;
        seen << ReadSettingString(QStringLiteral("Value1"));
        WriteSettingString(QStringLiteral("CalendarLastSet"), QStringLiteral("45000\t2023/03/15"));
        WriteSettingString(QStringLiteral("NetPassSelect"), QStringLiteral("0"));
        seen << platform::SettingsBackend::takeNotices();
        return seen;
    });
    ASSERT_EQ(seen.size(), 2) << "one value read (empty) and one notice: " << seen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(seen[0], QString());
    EXPECT_TRUE(seen[1].contains(path)) << seen[1].toStdString();
    EXPECT_TRUE(seen[1].contains(QStringLiteral("権限"))) << seen[1].toStdString();
    EXPECT_EQ(testenv::readFile(path), before);
}

// A settings folder the user cannot write (another account's folder, a read-only share): a write is reported once,
// in Japanese, as a folder that cannot be written, not with the system's text about the lock file that could not
// be made. (Run as root, the test plays the user in a child process of an unprivileged account.)
TEST(SettingsStore, AFolderThatCannotBeWrittenIsSaidToBeSo)
{
    const QString folder = testenv::makeFolder(QStringLiteral("readonly"));
    useSettingsFile(folder + QStringLiteral("/settings.json"));
    const auto write = [] {
        WriteSettingString(QStringLiteral("NetPassSelect"), QStringLiteral("0"));
        WriteSettingString(QStringLiteral("CalendarLastSet"), QStringLiteral("45000\t2023/03/15"));
        return platform::SettingsBackend::takeNotices();
    };
    QStringList notices;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(testenv::root()).constData(), 0711), 0);
        notices = asNobody(write); // the folder is root's
    } else {
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        notices = write();
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
    ASSERT_EQ(notices.size(), 1) << notices.join(QLatin1Char('|')).toStdString();
    const QString said = QStringLiteral("フォルダー %1 に書き込めません（書き込みの権限がありません）。").arg(folder);
    EXPECT_TRUE(notices[0].contains(said)) << notices[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/settings.json")));
}

// The settings file holds the password of a database server (DBPassword) in clear: it is its owner's alone, a file
// made by the store and one left readable by all (by an older version, or by hand) at its next write alike, and the
// file a link leads to as well.
TEST(SettingsStore, TheFileIsItsOwnersAloneForItHoldsAPassword)
{
    const auto modeOf = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
    };
    const QString path = platform::SettingsBackend::filePath();
    WriteSettingString(QStringLiteral("DBPassword"), QStringLiteral("masterkey"));
    EXPECT_EQ(modeOf(path), 0600u);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    WriteSettingString(QStringLiteral("DBUser"), QStringLiteral("SYSDBA"));
    EXPECT_EQ(modeOf(path), 0600u);

    const QString kept = testenv::makeFolder(QStringLiteral("dotfiles")) + QStringLiteral("/kobrant.json");
    ASSERT_TRUE(QFile::rename(path, kept));
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(kept, path));
    platform::SettingsBackend::recheck();
    WriteSettingString(QStringLiteral("DBPassword"), QStringLiteral("another"));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(modeOf(kept), 0600u);
    EXPECT_EQ(ReadSettingString(QStringLiteral("DBPassword")), QStringLiteral("another"));
}
