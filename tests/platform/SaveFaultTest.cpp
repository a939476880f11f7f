// The one save path under a failing disk and under names that are not what they say: only a whole file replaces
// the old one, a failure leaves the old file byte-identical, no temporary file and a message with the reason.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/AtomicSaveFile.h"
#include "platform/FolderEntries.h"
#include "platform/SystemErrorText.h"
#include "support/HostileFiles.h"
#include "support/SaveFaults.h"
#include "support/TestEnvironment.h"

using platform::AtomicSaveFile;

namespace {

// Larger than any buffer of the library's save file, so that a save fails at its writes, not only at its end.
QByteArray newBytes() { return QByteArray(40000, 'n'); }

bool isLink(const QString &path) { return QFileInfo(path).isSymLink(); }

// Another copy's save of the same name, looking at the left-overs just as this save has made its temporary file and
// not yet locked it: the look takes the file's lock and, held up (a loaded machine), removes the file only once this
// save writes.
QByteArray g_looked;
int g_lookFd = -1;

int openSeenByALook(const char *path, int flags, mode_t mode)
{
    const int fd = ::open(path, flags, mode);
    if (fd >= 0 && g_looked.isEmpty()) {
        g_looked = path;
        g_lookFd = ::open(path, O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(::flock(g_lookFd, LOCK_EX | LOCK_NB), 0) << "the temporary file was locked at its creation";
    }
    return fd;
}

ssize_t writeAfterTheLook(int fd, const void *bytes, size_t count)
{
    if (g_lookFd >= 0) {
        ::unlink(g_looked.constData());
        ::close(g_lookFd);
        g_lookFd = -1;
    }
    return ::write(fd, bytes, count);
}

const AtomicSaveFile::SystemCalls kLookedAt{&openSeenByALook, &writeAfterTheLook, &::fsync, &::close, &::rename};

} // namespace

// Every call of a save failing with a full disk, an input/output error or a read-only disk, over a file that
// exists and over a name still free: false, the old file as it was (or still nothing), no temporary file, and the
// message names the file and gives the reason on a line of its own.
TEST(SaveFaults, EachFailingCallLeavesTheOldFileNoTemporaryFileAndSaysWhy)
{
    const QString folder = testenv::makeFolder(QStringLiteral("faults"));
    for (const savefaults::Fault &fault : savefaults::all()) {
        for (const bool existing : {true, false}) {
            SCOPED_TRACE(fault.what().toStdString() + (existing ? ", over a file" : ", a new file"));
            const QString path = folder + QStringLiteral("/規格1.K02");
            QFile::remove(path);
            if (existing)
                testenv::writeFile(path, QByteArray(1252, 'o'));
            const QByteArray before = hostile::snapshot(path);
            QString error;
            bool saved = true;
            int failures = 0;
            {
                const savefaults::Injected injected(fault);
                saved = AtomicSaveFile::save(path, newBytes(), &error);
                failures = injected.failures();
            }
            EXPECT_FALSE(saved);
            EXPECT_GE(failures, 1);
            EXPECT_EQ(hostile::snapshot(path), before);
            EXPECT_EQ(QFileInfo::exists(path), existing);
            EXPECT_EQ(savefaults::temporaries(folder), QStringList());
            EXPECT_TRUE(error.contains(QStringLiteral("「") + path + QStringLiteral("」"))) << error.toStdString();
            EXPECT_TRUE(error.contains(QStringLiteral("\n詳細: ") + fault.reason())) << error.toStdString();
            EXPECT_FALSE(error.contains(QStringLiteral("Unknown"))) << error.toStdString();
        }
    }
}

// A write the system cuts short is written on: the file is whole, and a streaming writer's device does the same.
TEST(SaveFaults, ShortWritesAreWrittenOnUntilTheFileIsWhole)
{
    const QString folder = testenv::makeFolder(QStringLiteral("short"));
    const QString path = folder + QStringLiteral("/配合.XGoz");
    testenv::writeFile(path, "old");
    const savefaults::ShortWrites shortWrites;
    QString error;
    ASSERT_TRUE(AtomicSaveFile::save(path, newBytes(), &error)) << error.toStdString();
    EXPECT_EQ(testenv::readFile(path), newBytes());

    AtomicSaveFile out(path);
    ASSERT_TRUE(out.open());
    EXPECT_EQ(out.device().write(QByteArray(5000, 's')), 5000);
    ASSERT_TRUE(out.commit()) << out.errorString().toStdString();
    EXPECT_EQ(testenv::readFile(path), QByteArray(5000, 's'));
    EXPECT_EQ(savefaults::temporaries(folder), QStringList());
}

// A name that is a link, a folder or anything but a regular file is refused before anything is written, and left
// exactly as it was, the file a link leads to too; the message names it and where a link leads. The settings store
// alone follows a link to a regular file: that file is replaced in its own folder and the link stays.
TEST(SaveFaults, ANameThatIsNoRegularFileIsRefusedAndLeftAsItWas)
{
    const QString folder = testenv::makeFolder(QStringLiteral("names"));
    const QString elsewhere = testenv::makeFolder(QStringLiteral("elsewhere"));
    const QString usersMix = elsewhere + QStringLiteral("/利用者の配合.XGoz");
    struct Case {
        const char *what;
        std::function<void(const QString &)> make;
        AtomicSaveFile::Links links;
        bool saved;         // the save goes through
        const char *phrase; // in the message of a refusal
    };
    const auto linkTo = [](const QString &to) {
        return [to](const QString &path) { ASSERT_EQ(QFile::link(to, path), true); };
    };
    const Case cases[] = {
        {"a link to a file elsewhere", linkTo(usersMix), AtomicSaveFile::Links::Refuse, false, "はリンクのため"},
        {"a link to a device", linkTo(QStringLiteral("/dev/null")), AtomicSaveFile::Links::Refuse, false, "はリンクのため"},
        {"a link leading nowhere", linkTo(elsewhere + QStringLiteral("/無い")), AtomicSaveFile::Links::Refuse, false,
         "はリンクのため"},
        {"a folder", [](const QString &path) { QDir().mkpath(path); }, AtomicSaveFile::Links::Refuse, false,
         "フォルダー"},
        {"a named pipe", [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         AtomicSaveFile::Links::Refuse, false, "通常のファイルではない"},
        {"settings: a link to a file elsewhere", linkTo(usersMix), AtomicSaveFile::Links::FollowToRegularFile, true, ""},
        {"settings: a link to a device", linkTo(QStringLiteral("/dev/null")), AtomicSaveFile::Links::FollowToRegularFile,
         false, "通常のファイルではない"},
        {"settings: a link to a folder", linkTo(elsewhere), AtomicSaveFile::Links::FollowToRegularFile, false, "フォルダー"},
        {"settings: a link leading nowhere", linkTo(elsewhere + QStringLiteral("/無い")),
         AtomicSaveFile::Links::FollowToRegularFile, false, "リンク先"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testenv::writeFile(usersMix, "the user's own mix");
        const QString path = folder + QStringLiteral("/") + QString::fromUtf8(c.what) + QStringLiteral(".XGoz");
        c.make(path);
        const QByteArray before = hostile::snapshot(path);
        const QByteArray usersBefore = hostile::snapshot(usersMix);
        QString error;
        EXPECT_EQ(AtomicSaveFile::save(path, "new", &error, c.links), c.saved) << error.toStdString();
        EXPECT_EQ(savefaults::temporaries(folder), QStringList());
        EXPECT_EQ(savefaults::temporaries(elsewhere), QStringList());
        if (c.saved) {
            EXPECT_TRUE(isLink(path)) << "the link a user made stays";
            EXPECT_EQ(testenv::readFile(usersMix), QByteArray("new"));
            continue;
        }
        EXPECT_EQ(hostile::snapshot(path), before);
        EXPECT_EQ(hostile::snapshot(usersMix), usersBefore);
        EXPECT_TRUE(error.contains(QStringLiteral("「") + path + QStringLiteral("」"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.phrase))) << error.toStdString();
        if (isLink(path) && c.links == AtomicSaveFile::Links::Refuse) {
            EXPECT_TRUE(error.contains(QFile::symLinkTarget(path))) << "says where the link leads: " << error.toStdString();
        }
    }
}

// A save killed before its rename leaves its temporary file; the next save of that name removes it, but not the
// one a running copy of the program is writing (it holds its lock), nor a file of another name.
TEST(SaveFaults, ADeadSavesTemporaryFileGoesAtTheNextSaveARunningOnesStays)
{
    const QString folder = testenv::makeFolder(QStringLiteral("leftovers"));
    const QString path = folder + QStringLiteral("/SRC13.XGoz");
    const QString dead = folder + QStringLiteral("/.SRC13.XGoz.0badc0de.tmp");
    const QString running = folder + QStringLiteral("/.SRC13.XGoz.00c0ffee.tmp");
    const QString other = folder + QStringLiteral("/.SRC20.XGoz.0badc0de.tmp");
    for (const QString &p : {dead, running, other})
        testenv::writeFile(p, "a whole mix, never renamed");
    const int held = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    QString error;
    ASSERT_TRUE(AtomicSaveFile::save(path, "mix", &error)) << error.toStdString();
    ::close(held);
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_EQ(testenv::readFile(path), QByteArray("mix"));
}

// Saves into a folder of a laboratory's files read its list once a run, at the first save into it, never once per
// save (a mix folder holds thousands of files); the first save removes what a dead save of its name left there.
TEST(SaveFaults, SavesListTheirFolderOnceARun)
{
    const QString folder = testenv::makeFolder(QStringLiteral("many"));
    for (int i = 0; i < 200; ++i)
        testenv::writeFile(folder + QStringLiteral("/配合%1.XGoz").arg(i), "a mix");
    const QString dead = folder + QStringLiteral("/.配合7.XGoz.0badc0de.tmp");
    testenv::writeFile(dead, "a whole mix, never renamed");
    const struct {
        const char *what;
        const char *name;
        quint64 listings;
    } saves[] = {
        {"the first save", "配合7.XGoz", 1},
        {"a save of another name", "配合8.XGoz", 0},
        {"a new file", "新しい配合.XGoz", 0},
        {"the first again", "配合7.XGoz", 0},
    };
    for (const auto &save : saves) {
        SCOPED_TRACE(save.what);
        const quint64 before = platform::folderListings();
        QString error;
        ASSERT_TRUE(AtomicSaveFile::save(folder + QLatin1Char('/') + QString::fromUtf8(save.name), "mix", &error))
            << error.toStdString();
        EXPECT_EQ(platform::folderListings() - before, save.listings);
    }
    EXPECT_FALSE(QFileInfo::exists(dead));
}

// A look at the left-overs by another save of the name between the creation of the temporary file and its lock
// takes it for a dead save's and removes it, later: the save goes on in a file of its own and replaces the old one.
TEST(SaveFaults, ALookAtTheLeftOversBetweenTheCreationAndTheLockRemovesNothingOfTheSave)
{
    const QString folder = testenv::makeFolder(QStringLiteral("looked-at"));
    const QString path = folder + QStringLiteral("/SRC13.XGoz");
    testenv::writeFile(path, "the old mix");
    g_looked.clear();
    AtomicSaveFile::setSystemCalls(&kLookedAt);
    QString error;
    const bool saved = AtomicSaveFile::save(path, "the new mix", &error);
    AtomicSaveFile::setSystemCalls(nullptr);
    EXPECT_TRUE(saved) << error.toStdString();
    EXPECT_FALSE(g_looked.isEmpty());
    EXPECT_EQ(testenv::readFile(path), QByteArray("the new mix"));
    EXPECT_EQ(savefaults::temporaries(folder), QStringList());
}

// A real small disk filled up: a save over a small file fails, says the disk is full and keeps the old file whole
// (the library's save file renamed an empty one over it). Skipped where the machine does not allow mounting.
TEST(SaveFaults, AFullSmallDiskKeepsTheOldFileAndSaysItIsFull)
{
    const QString folder = testenv::root() + QStringLiteral("/small-disk");
    savefaults::SmallDisk disk(folder, 256);
    if (!disk.mounted())
        GTEST_SKIP() << "this machine does not allow mounting a small file system; the injected faults cover it";
    const QString path = folder + QStringLiteral("/settings.json");
    testenv::writeFile(path, QByteArray(1942, 's'));
    disk.fill();
    for (const QByteArray &bytes : {QByteArray(100, 'n'), QByteArray(20000, 'n')}) {
        QString error;
        EXPECT_FALSE(AtomicSaveFile::save(path, bytes, &error));
        EXPECT_EQ(testenv::readFile(path), QByteArray(1942, 's'));
        EXPECT_TRUE(error.contains(QStringLiteral("\n詳細: ") + platform::systemErrorText(ENOSPC))) << error.toStdString();
        EXPECT_EQ(savefaults::temporaries(folder), QStringList());
    }
}
