// Making a database file leaves nothing behind: a making that fails removes its hidden file, one killed leaves it
// to the next start, which removes it unless a running copy is still making it; a making cut short by a full disk
// places nothing and is made again once there is room, never taken for a damaged database.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Database.h"
#include "platform/DialogBoxes.h"
#include "platform/FileCall.h"
#include "platform/SystemErrorText.h"
#include "support/FrozenFolder.h"
#include "support/OrdinaryAccount.h"
#include "support/OtherAccount.h"
#include "support/ProgramCopies.h"
#include "support/SaveFaults.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::DatabaseError;
using platform::Query;

namespace {

QStringList entriesOf(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral(".filler"));
    return names;
}

qint64 relations(const QString &path)
{
    Database db(path);
    Query q(db);
    q.setSql(QStringLiteral("select count(*) as N from rdb$relations"));
    q.open();
    return q.fieldInteger(QStringLiteral("N"));
}

// How many tables of its own the database holds.
qint64 ownTables(const QString &path)
{
    Database db(path);
    Query q(db);
    q.setSql(QStringLiteral("select count(*) as N from rdb$relations where rdb$system_flag = 0"));
    q.open();
    return q.fieldInteger(QStringLiteral("N"));
}

// The filling of a new file in these tests: one table.
void fillWithATable(Database &made)
{
    Query q(made);
    q.setSql(QStringLiteral("Create Table T (N INTEGER)"));
    q.execSql();
}

// The filling of a new file about as large as the program's own: a table of a few megabytes of rows.
void fillAsTheProgramDoes(Database &made)
{
    fillWithATable(made);
    Query q(made);
    q.setSql(QStringLiteral("alter table T add B blob"));
    q.execSql();
    for (int i = 0; i < 6; ++i) {
        q.setSql(QStringLiteral("insert into T (N, B) values (:N, :B)"));
        q.setInteger(QStringLiteral("N"), i);
        q.setBlob(QStringLiteral("B"), QByteArray(1024 * 1024, char('a' + i)));
        q.execSql();
    }
}

} // namespace

// What makings by copies that ended left in the making folder goes at the next making of that name, with or without
// its lock file; the making of a copy still running (its lock held) and the makings of another file stay. The making
// folder goes with the last of them.
TEST(DatabaseCreation, LeftOversOfDeadMakingsGoAtTheNextStartARunningOneStays)
{
    const QString folder = testenv::makeFolder(QStringLiteral("db"));
    const QString making = folder + QLatin1Char('/') + Database::makingFolderName();
    const QString path = folder + QStringLiteral("/QX09.FDB");
    const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString noLock = making + QStringLiteral("/QX09.FDB.") + id + QStringLiteral(".new");
    const QString deadLock =
        making + QStringLiteral("/QX09.FDB.") + QString(id).replace(0, 1, QLatin1Char('1')) + QStringLiteral(".new");
    const QString running =
        making + QStringLiteral("/QX09.FDB.") + QString(id).replace(0, 1, QLatin1Char('2')) + QStringLiteral(".new");
    const QString other = making + QStringLiteral("/HAIGOUQX09.FDB.") + id + QStringLiteral(".new");
    ASSERT_TRUE(QDir().mkpath(making));
    for (const QString &f : {noLock, deadLock, deadLock + QStringLiteral(".lock"), running,
                             running + QStringLiteral(".lock"), other})
        testenv::writeFile(f, QByteArray(4096, 'p'));
    const int held = ::open(QFile::encodeName(running + QStringLiteral(".lock")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    EXPECT_TRUE(Database::createIfMissing(path));
    ::close(held);
    QStringList expected{QFileInfo(running).fileName(), QFileInfo(running).fileName() + QStringLiteral(".lock"),
                         QFileInfo(other).fileName()};
    expected.sort();
    QStringList seen = entriesOf(making);
    seen.sort();
    EXPECT_EQ(seen, expected);
    // Once that copy has ended, the next start (the file made already) removes its making too; the other file's
    // making stays until that file is looked at.
    EXPECT_FALSE(Database::createIfMissing(path));
    EXPECT_EQ(entriesOf(making), QStringList{QFileInfo(other).fileName()});
    EXPECT_TRUE(Database::createIfMissing(folder + QStringLiteral("/HAIGOUQX09.FDB")));
    seen = entriesOf(folder);
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("HAIGOUQX09.FDB"), QStringLiteral("QX09.FDB")}));
    Database::detachAll();
}

// The left-overs are looked for at every use of the file: one that appears after an earlier look still goes.
TEST(DatabaseCreation, LeftOversAppearingAfterAnEarlierLookStillGo)
{
    const QString folder = testenv::makeFolder(QStringLiteral("db"));
    const QString path = folder + QStringLiteral("/QX09.FDB");
    EXPECT_TRUE(Database::createIfMissing(path));
    EXPECT_FALSE(Database::createIfMissing(path));
    const QString making = folder + QLatin1Char('/') + Database::makingFolderName();
    ASSERT_TRUE(QDir().mkpath(making));
    testenv::writeFile(making + QStringLiteral("/QX09.FDB.0123456789abcdef0123456789abcdef.new"), QByteArray(4096, 'p'));
    EXPECT_FALSE(Database::createIfMissing(path));
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("QX09.FDB")});
    Database::detachAll();
}

// Older versions made their files beside them, hidden (".QX09.FDB.<id>.new"). What their killed makings left goes
// when the file is made, the moment it matters (it may hold all the disk's free space); a look at a file that is
// there reads the making folder by its name, never the data folder, so it leaves such a file alone.
TEST(DatabaseCreation, AnOlderVersionsLeftOversBesideTheFileGoWhenTheFileIsMade)
{
    const QString folder = testenv::makeFolder(QStringLiteral("older"));
    const QString path = folder + QStringLiteral("/QX09.FDB");
    const QString noLock = folder + QStringLiteral("/.QX09.FDB.0123456789abcdef0123456789abcdef.new");
    const QString deadLock = folder + QStringLiteral("/.QX09.FDB.1123456789abcdef0123456789abcdef.new");
    const QString another = folder + QStringLiteral("/.HAIGOUQX09.FDB.0123456789abcdef0123456789abcdef.new");
    for (const QString &f : {noLock, deadLock, deadLock + QStringLiteral(".lock"), another})
        testenv::writeFile(f, QByteArray(4096, 'p'));
    EXPECT_TRUE(Database::createIfMissing(path));
    QStringList seen = entriesOf(folder);
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QFileInfo(another).fileName(), QStringLiteral("QX09.FDB")}));

    const QString later = folder + QStringLiteral("/.QX09.FDB.2123456789abcdef0123456789abcdef.new");
    testenv::writeFile(later, QByteArray(4096, 'p'));
    EXPECT_FALSE(Database::createIfMissing(path));
    EXPECT_TRUE(QFileInfo::exists(later)) << "the data folder was read at a start that found its file";
    Database::detachAll();
}

// Another copy of the program looks at the left-overs just as this one has made its lock file, before it locks it:
// the look takes the lock of what seems a dead making and removes its hidden file and lock file, at once or, held up
// (a loaded machine), only when this making is already at its next step. The making still places a whole file and
// leaves nothing else; while it writes its hidden file, that file's lock is held, so no look removes it.
TEST(DatabaseCreation, ALookAtTheLeftOversBetweenTheLockFileAndItsLockRemovesNothingOfTheMaking)
{
    for (const bool heldUp : {false, true}) {
        SCOPED_TRACE(heldUp ? "held up" : "at once");
        const QString folder = testenv::makeFolder(heldUp ? QStringLiteral("held") : QStringLiteral("once"));
        const QString path = folder + QStringLiteral("/QX09.FDB");
        // The look of the other copy, as every start makes it: the lock file's lock, then both names removed.
        QByteArray looked;
        int lookFd = -1;
        const auto removeLooked = [&] {
            if (lookFd < 0)
                return;
            ::unlink(looked.chopped(int(qstrlen(".lock"))).constData());
            ::unlink(looked.constData());
            ::close(lookFd);
            lookFd = -1;
        };
        bool written = false;
        Database::setMakingPause([&](Database::MakingStep step, const QString &lockFile) {
            const QByteArray lock = QFile::encodeName(lockFile);
            if (step == Database::MakingStep::LockFileMade && looked.isEmpty()) {
                looked = lock;
                lookFd = ::open(lock.constData(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(lookFd, 0);
                ASSERT_EQ(::flock(lookFd, LOCK_EX | LOCK_NB), 0) << "the lock file was locked at its creation";
                if (!heldUp)
                    removeLooked();
                return;
            }
            removeLooked(); // the held-up look goes on
            if (step != Database::MakingStep::Written)
                return;
            written = true;
            const QByteArray hidden = lock.chopped(int(qstrlen(".lock")));
            EXPECT_EQ(::access(hidden.constData(), F_OK), 0) << "the hidden file was removed under the making";
            const int fd = ::open(lock.constData(), O_RDONLY | O_CLOEXEC);
            EXPECT_GE(fd, 0) << "the making's lock file is gone";
            if (fd >= 0) {
                EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the making's lock is not held";
                ::close(fd);
            }
        });
        const auto unset = qScopeGuard([] { Database::setMakingPause({}); });

        try {
            EXPECT_TRUE(Database::createIfMissing(path));
        } catch (const DatabaseError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        EXPECT_TRUE(written);
        EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("QX09.FDB")});
        if (QFileInfo::exists(path)) {
            EXPECT_GT(relations(path), 0);
        }
        Database::detachAll();
    }
}

// A disk that is full before the database file is made (not a byte left, or bytes left but no file can be added:
// the making's own folder cannot be made), or fills up while it is made, early (about a megabyte left: far less
// than an empty database file) or while its tables are made (a few megabytes left): the making is said as what it
// is, a full disk, whatever room the disk reports, the file
// not made for a full disk in the folder named, never as a write into a file of that name, and it leaves nothing,
// no file stands under the name; once there is room, the next start makes it, whole. Skipped where the machine does
// not allow mounting a small file system.
TEST(DatabaseCreation, AMakingCutShortByAFullDiskIsMadeAgainOnceThereIsRoom)
{
    static const struct {
        const char *name;
        int diskKilobytes, leftKilobytes;
        int files = 0; // the most files the disk holds (0: no bound but its size)
    } disks[] = {{"not a byte left", 16384, 0},
                 {"32 MB left, no file can be added", 32768, 32768, 64},
                 {"about a megabyte left", 16384, 1024},
                 {"a few megabytes left", 16384, 4096}};
    for (const auto &d : disks) {
        SCOPED_TRACE(d.name);
        const QString folder = testenv::root() + QStringLiteral("/small-disk-%1-%2").arg(d.leftKilobytes).arg(d.files);
        savefaults::SmallDisk disk(folder, d.diskKilobytes, d.files);
        if (!disk.mounted())
            GTEST_SKIP() << "this machine does not allow mounting a small file system";
        const QString path = folder + QStringLiteral("/QX09.FDB");
        if (d.files > 0) {
            disk.fillFiles();
        } else if (d.leftKilobytes == 0) {
            disk.fill();
        } else {
            QFile filler(folder + QStringLiteral("/.filler"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const qint64 size = qint64(d.diskKilobytes - d.leftKilobytes) * 1024;
            ASSERT_EQ(filler.write(QByteArray(size, 'f')), size);
        }
        try {
            Database::createIfMissing(path, {}, fillAsTheProgramDoes);
            ADD_FAILURE() << "made on a full disk";
        } catch (const DatabaseError &e) {
            const QString m = e.message();
            EXPECT_TRUE(m.startsWith(QStringLiteral("データベースのファイル「%1」を作成できませんでした。")
                                         .arg(QDir::toNativeSeparators(path))))
                << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("\n") + platform::systemErrorText(ENOSPC) +
                                   QStringLiteral("フォルダー「%1」").arg(QDir::toNativeSeparators(folder))))
                << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("ファイルは作られていません。"))) << m.toStdString();
            EXPECT_FALSE(m.contains(QStringLiteral("に書き込めませんでした"))) << m.toStdString();
            EXPECT_FALSE(m.contains(QStringLiteral("バックアップ"))) << m.toStdString();
            EXPECT_EQ(e.kind(), DatabaseError::Kind::Disk);
        }
        Database::detachAll();
        EXPECT_EQ(entriesOf(folder), QStringList()) << "nothing under the name, no hidden file left";

        const QString filler = folder + QStringLiteral("/.filler");
        ASSERT_TRUE(QFileInfo(filler).isDir() ? QDir(filler).removeRecursively() : QFile::remove(filler));
        EXPECT_TRUE(Database::createIfMissing(path, {}, fillAsTheProgramDoes));
        EXPECT_GT(relations(path), 0);
        EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("QX09.FDB")});
        Database::detachAll();
    }
}

// A made file that is shorter than its pages (the engine writes some only when the attachment ends, which a full
// disk can cut short without a word) is never placed under the database's name, where it would be refused as
// damaged for ever: the making is said and leaves nothing, and the next making makes the file whole.
TEST(DatabaseCreation, AMadeFileShorterThanItsPagesIsNeverPlaced)
{
    const QString folder = testenv::makeFolder(QStringLiteral("db"));
    const QString whole = testenv::makeFolder(QStringLiteral("whole")) + QStringLiteral("/W.FDB");
    ASSERT_TRUE(Database::createIfMissing(whole));
    Database::detachAll();
    const QString cut = testenv::root() + QStringLiteral("/cut.FDB");
    testenv::writeFile(cut, testenv::readFile(whole).left(int(QFileInfo(whole).size() / 2)));

    const QString path = folder + QStringLiteral("/QX09.FDB");
    Database::setCreationSource([&](const QString &) { return cut; });
    try {
        Database::createIfMissing(path);
        ADD_FAILURE() << "a file cut short was placed";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("作りかけのファイルは削除しました。"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("バックアップ"))) << e.message().toStdString();
    }
    Database::setCreationSource({});
    EXPECT_EQ(entriesOf(folder), QStringList());

    EXPECT_TRUE(Database::createIfMissing(path));
    EXPECT_GT(relations(path), 0);
    Database::detachAll();
}

// A file without a table of its own (a making cut short before its first table, on a folder or a server) is made
// again whole, but only while no engine has it open, and never a file that holds a table.
TEST(DatabaseCreation, AFileWithoutATableIsMadeAgainUnlessItIsInUseOrHoldsATable)
{
    const QString path = testenv::makeFolder(QStringLiteral("db")) + QStringLiteral("/QX09.FDB");
    Database::create(path);
    Database::detachAll();
    {
        // Another attachment (another copy of the program, isql-fb) has it open.
        Database other(path, {QStringLiteral("OTHER"), QString()});
        Query q(other);
        q.setSql(QStringLiteral("select 1 as N from rdb$database"));
        q.open();
        EXPECT_FALSE(Database::makeAgain(path, {}, fillWithATable));
        EXPECT_EQ(ownTables(path), 0);
        Database::detachAll();
    }
    EXPECT_TRUE(Database::makeAgain(path, {}, fillWithATable));
    EXPECT_EQ(ownTables(path), 1);
    EXPECT_FALSE(Database::makeAgain(path, {}, fillWithATable));
    EXPECT_EQ(entriesOf(QFileInfo(path).path()), QStringList{QStringLiteral("QX09.FDB")});
    Database::detachAll();
}

// Another account of the group sharing the folder tells a making that runs from one left by a program that was
// killed: it may open the making's lock file, which is held while the making runs (and free once it is dead, when
// that account's start removes what the making left).
TEST(DatabaseCreation, AnotherAccountTellsARunningMakingByItsLock)
{
    if (!otheraccount::available())
        GTEST_SKIP() << "needs root to play two accounts";
    ASSERT_EQ(::chmod(QFile::encodeName(testenv::root()).constData(), 0711), 0);
    const QString folder = testenv::makeFolder(QStringLiteral("lab"));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const QString path = folder + QStringLiteral("/QX09.FDB");
    QStringList seen;
    Database::setMakingPause([&](Database::MakingStep step, const QString &lockFile) {
        if (step != Database::MakingStep::Made)
            return;
        seen = otheraccount::run([lockFile] {
            const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                return QStringList{QStringLiteral("not opened")};
            const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            ::close(fd);
            return QStringList{held ? QStringLiteral("held") : QStringLiteral("free")};
        });
    });
    const auto unset = qScopeGuard([] { Database::setMakingPause({}); });
    EXPECT_TRUE(Database::createIfMissing(path));
    EXPECT_EQ(seen, QStringList{QStringLiteral("held")});
    Database::detachAll();
}

// A making killed in a folder the laboratory's group shares is removed at the start of another member of the group
// (the making's lock file is open to every account, and free once the making is dead); in a folder that keeps each
// account's files to their owner (the sticky bit), that member cannot remove it and says so, naming the folder, the
// file and the account, and goes on. The members are copies of this test run as two accounts of one group.
TEST(DatabaseCreation, AnotherMemberOfTheGroupRemovesADeadMakingOrSaysItCannot)
{
    constexpr char kFoldersVariable[] = "KOBRANT_TEST_LAB_FOLDERS";
    const QString name = QStringLiteral("QX09.FDB");
    if (const auto copy = programcopies::thisCopy()) {
        const QStringList folders = qEnvironmentVariable(kFoldersVariable).split(QLatin1Char('|'));
        if (copy->round == 0) {
            // The first member's making in the folder of its role, killed once its hidden file is there.
            Database::setMakingPause([](Database::MakingStep step, const QString &) {
                if (step == Database::MakingStep::Made)
                    ::_exit(0);
            });
            Database::createIfMissing(folders.at(copy->role.toInt()) + QLatin1Char('/') + name);
            ADD_FAILURE() << "the making was not killed";
            return;
        }
        // The other member's start in both folders: each file is made, what cannot be removed said.
        for (const QString &folder : folders)
            EXPECT_TRUE(Database::createIfMissing(folder + QLatin1Char('/') + name));
        Database::detachAll();
        for (const QString &line : Database::takeLeftOverNotices())
            std::printf("SAID %s\n", qPrintable(QString(line).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        std::fflush(stdout);
        return;
    }
    // The laboratory's folders: the group's, new files in them the group's; the second keeps files to their owner.
    const QStringList folders{testenv::makeFolder(QStringLiteral("lab-shared")),
                              testenv::makeFolder(QStringLiteral("lab-sticky"))};
    QString why;
    QList<QStringList> runAs;
    for (int member = 0; member < 2; ++member)
        runAs << ordinaryaccount::runAsMember(member, testenv::makeFolder(QStringLiteral("engine-%1").arg(member)),
                                              {QString::fromLatin1(kFoldersVariable) + QLatin1Char('=') +
                                               folders.join(QLatin1Char('|'))},
                                              &why);
    if (runAs.first().isEmpty())
        GTEST_SKIP() << why.toStdString();
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(::chown(QFile::encodeName(folders.at(i)).constData(), 0, ordinaryaccount::groupId()), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folders.at(i)).constData(), i == 0 ? 02770 : 03770), 0);
    }

    programcopies::runEach({QStringLiteral("0"), QStringLiteral("1")}, {}, 0,
                           [&](const QString &) { return runAs.at(0); });
    const auto makingIn = [](const QString &folder) { return folder + QLatin1Char('/') + Database::makingFolderName(); };
    QStringList left[2];
    for (int i = 0; i < 2; ++i) {
        left[i] = entriesOf(makingIn(folders.at(i)));
        ASSERT_EQ(left[i].size(), 2) << "the killed making left its hidden file and lock file: "
                                     << left[i].join(QLatin1Char(' ')).toStdString();
    }
    const QString hidden = left[1].filter(QStringLiteral(".new")).value(0).section(QStringLiteral(".lock"), 0, 0);

    const QStringList outputs =
        programcopies::runEach({QStringLiteral("B")}, {}, 1, [&](const QString &) { return runAs.at(1); });
    EXPECT_EQ(entriesOf(folders.at(0)), QStringList{name});
    QStringList seen = entriesOf(makingIn(folders.at(1)));
    seen.sort();
    left[1].sort();
    EXPECT_EQ(seen, left[1]);
    EXPECT_TRUE(QFileInfo::exists(folders.at(1) + QLatin1Char('/') + name));
    const QStringList said = outputs.value(0).split(QLatin1Char('\n')).filter(QStringLiteral("SAID "));
    ASSERT_EQ(said.size(), 1) << outputs.value(0).toStdString();
    for (const QString &part : {QStringLiteral("フォルダー「%1」").arg(makingIn(folders.at(1))),
                                QStringLiteral("アカウント「%1」").arg(ordinaryaccount::memberId(0)),
                                QStringLiteral("「%1」").arg(hidden), QStringLiteral("削除できません")})
        EXPECT_TRUE(said.first().contains(part)) << said.first().toStdString();
}

// The hidden folder a new database file is made in, `.kobrant-making`, as other programs and accounts may leave it:
// a file, a link that leads nowhere, a link to a folder elsewhere (another file system), a folder of another account
// with what its makings left. A making that needs it says it by its name, with what is wrong and what the user can
// do, and changes nothing there; a start that needs no making goes on, and never reads through a link.
//
// And a making in a data folder that stops answering at each of its calls of the file system in turn: one box with
// 中止, control back within half a second, a message that names the database file the user knows (never the
// making's hidden names); once the folder answers, the next start makes the file whole and nothing else is left.

namespace {

// What a dead making of QX09.FDB leaves (its hidden file, no lock file).
const QString kDeadMaking = QStringLiteral("QX09.FDB.0123456789abcdef0123456789abcdef.new");

struct MakingFolderState {
    const char *what;
    // Puts the state at making (the making folder's name in a data folder); elsewhere is a folder outside it.
    std::function<void(const QString &making, const QString &elsewhere)> put;
    std::vector<const char *> said; // in the message of a making that needs it
    bool anotherAccount = false;    // the making runs as an ordinary account, the folder being root's
};

const std::vector<MakingFolderState> &makingFolderStates()
{
    static const std::vector<MakingFolderState> all = {
        {"a file",
         [](const QString &making, const QString &) { testenv::writeFile(making, "not a folder"); },
         {"は、フォルダーではなくファイルです。", "を削除するか名前を変えてから"}},
        {"a link that leads nowhere",
         [](const QString &making, const QString &elsewhere) {
             ASSERT_EQ(::symlink(QFile::encodeName(elsewhere + QStringLiteral("/gone")).constData(),
                                 QFile::encodeName(making).constData()), 0);
         },
         {"へのリンクです（リンクの先はありません）。", "/gone」", "を削除するか名前を変えてから"}},
        {"a link to a folder elsewhere",
         [](const QString &making, const QString &elsewhere) {
             ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(making).constData()), 0);
         },
         {"へのリンクです。作成中のファイルはリンクの先には置きません。", "を削除するか名前を変えてから"}},
        {"a folder of another account with what its making left",
         [](const QString &making, const QString &) {
             ASSERT_TRUE(QDir().mkpath(making));
             testenv::writeFile(making + QLatin1Char('/') + kDeadMaking, QByteArray(4096, 'p'));
             ASSERT_EQ(::chmod(QFile::encodeName(making).constData(), 0755), 0);
         },
         {"は、アカウント「root」のフォルダーで、このアカウントでは書き込めません。", "アカウント「root」でプログラムを起動して",
          "QX09.FDB.0123456789abcdef0123456789abcdef.new", "このアカウントでは削除できません"},
         true},
    };
    return all;
}

// The message of a making of path, as the account the state asks for; "" when it made the file.
QString makingSays(const MakingFolderState &s, const QString &path)
{
    const auto make = [path] {
        try {
            Database::createIfMissing(path, {}, fillWithATable);
            Database::detachAll();
        } catch (const DatabaseError &e) {
            return QStringList{e.message()};
        }
        return QStringList{QString()};
    };
    return s.anotherAccount ? otheraccount::run(make).value(0) : make().value(0);
}

} // namespace

TEST(MakingFolder, OneThatCannotBeUsedIsSaidByItsNameAndAStartThatNeedsNoMakingGoesOn)
{
    for (const MakingFolderState &s : makingFolderStates()) {
        SCOPED_TRACE(s.what);
        if (s.anotherAccount && !otheraccount::available()) {
            std::printf("skipped: %s (needs root to play another account)\n", s.what);
            continue;
        }
        const QString folder = testenv::makeFolder(QStringLiteral("data-%1").arg(&s - makingFolderStates().data()));
        const QString elsewhere = testenv::makeFolder(QStringLiteral("elsewhere-%1").arg(&s - makingFolderStates().data()));
        // Beside the link's target: what would be taken for a dead making if the link were read through.
        testenv::writeFile(elsewhere + QLatin1Char('/') + kDeadMaking, "someone else's");
        if (s.anotherAccount) {
            ASSERT_EQ(::chmod(QFile::encodeName(testenv::root()).constData(), 0711), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        }
        const QString making = folder + QLatin1Char('/') + Database::makingFolderName();
        const QString path = folder + QStringLiteral("/QX09.FDB");
        s.put(making, elsewhere);
        const QStringList before = entriesOf(folder), beforeElsewhere = entriesOf(elsewhere);

        // A making that needs it: refused, naming the database file and the making folder.
        const QString said = makingSays(s, path);
        ASSERT_FALSE(said.isEmpty()) << "the file was made";
        EXPECT_TRUE(said.contains(QStringLiteral("「%1」を作成できませんでした").arg(path))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("「%1」").arg(making))) << said.toStdString();
        for (const char *words : s.said)
            EXPECT_TRUE(said.contains(QString::fromUtf8(words))) << words << "\n" << said.toStdString();
        for (const char *never : {"同じフォルダーで作成が重なりました", "Not a directory", "cross-device",
                                  "ファイルに書き込めません"})
            EXPECT_FALSE(said.contains(QString::fromUtf8(never))) << said.toStdString();
        EXPECT_EQ(entriesOf(folder), before);
        EXPECT_EQ(entriesOf(elsewhere), beforeElsewhere);

        // With the file there (made by whoever could), a start goes on: nothing is said, nothing read through a link.
        const QString made = testenv::makeFolder(QStringLiteral("made-%1").arg(&s - makingFolderStates().data()));
        ASSERT_TRUE(Database::createIfMissing(made + QStringLiteral("/QX09.FDB"), {}, fillWithATable));
        Database::detachAll();
        ASSERT_TRUE(QFile::rename(made + QStringLiteral("/QX09.FDB"), path));
        try {
            EXPECT_FALSE(Database::createIfMissing(path, {}, fillWithATable));
        } catch (const DatabaseError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        Database::detachAll();
        EXPECT_EQ(entriesOf(elsewhere), beforeElsewhere);
    }
}

// The making stops answering at each of its calls of the file system in turn (the first call that waits is that
// one; every later one in the folder waits too), and a person presses 中止 on the box. The calls are shared out
// between two tests, every other one each (a test program's shards run them side by side).
class MakingFolderStops : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(MakingFolder, MakingFolderStops, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int> &info) {
                             return info.param == 0 ? std::string("FromTheFirstCall") : std::string("FromTheSecondCall");
                         });

TEST_P(MakingFolderStops, AMakingInAFolderThatStopsAnsweringIsLeftAtEveryOtherOfItsCallsAndMadeByTheNextStart)
{
    using namespace std::chrono_literals;
    platform::InstallDialogBoxes();
    // The box of the call that waits in the folder shows at once (support/FrozenFolder); the wait before the box of
    // any other call stays long: the engine's own making of the file, which is not frozen, takes longer than a
    // tenth of a second on a busy machine or under the sanitizers, and would show a box of its own first.
    Database::setWaitTimes(60s, 60s);
    const auto makeIn = [](const QString &folder) {
        return Database::createIfMissing(folder + QStringLiteral("/QX09.FDB"), {}, fillWithATable);
    };
    const QString counted = testenv::makeFolder(QStringLiteral("counted"));
    const int calls = frozen::fileCallsOf(counted, [&] { makeIn(counted); });
    Database::detachAll();
    ASSERT_GE(calls, 6) << "the lock, the hidden file's look and its placing at the least";
    for (int point = GetParam(); point < calls; point += 2) {
        SCOPED_TRACE(testing::Message() << "frozen from call " << point + 1 << " of " << calls);
        const QString folder = testenv::makeFolder(QStringLiteral("point%1").arg(point));
        const QString path = folder + QStringLiteral("/QX09.FDB");
        frozen::Stopped stopped;
        const int leftBefore = platform::leftFileCalls();
        {
            frozen::FrozenFolder frozen(folder, point);
            stopped = frozen::runStopped([&] { makeIn(folder); });
        }
        Database::commandEnded();
        EXPECT_EQ(stopped.boxes, 1);
        EXPECT_GE(stopped.took, 0);
        EXPECT_LT(stopped.took, 500) << "control came back " << stopped.took << " ms after 中止";
        // Stopped in the end of the making's lock, the making is done: that end waits for the folder, unsaid.
        if (stopped.ranThrough) {
            EXPECT_TRUE(stopped.said.isEmpty()) << stopped.said.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(QFileInfo::exists(path)) << "the making ran through without its file";
        } else {
            ASSERT_EQ(stopped.said.size(), 1) << stopped.said.join(QLatin1Char('\n')).toStdString();
            const QString said = stopped.said.value(0);
            EXPECT_TRUE(said.contains(QStringLiteral("中止しました"))) << said.toStdString();
            EXPECT_TRUE(said.contains(path)) << said.toStdString();
            for (const char *hidden : {".kobrant-making", ".new", ".lock"})
                EXPECT_FALSE(said.contains(QString::fromUtf8(hidden))) << said.toStdString();
        }

        // The folder answers: what the stopped making left goes (when its calls end, or at the next start), and the
        // next start has the file, whole. The calls left end their work first (a call left to the engine parks).
        const QDeadlineTimer settled(10000);
        while (platform::leftFileCalls() > leftBefore && !settled.hasExpired())
            QThread::usleep(500);
        EXPECT_EQ(platform::leftFileCalls(), leftBefore) << "a call left by the stop never ended its work";
        try {
            makeIn(folder);
        } catch (const DatabaseError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("QX09.FDB")});
        EXPECT_EQ(ownTables(path), 1);
        Database::detachAll();
    }
}
