// The backup of the mix-design database and its window, on real database files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "platform/AtomicSaveFile.h"
#include "platform/Database.h"
#include "platform/DateTime.h"
#include "platform/FileState.h"
#include "platform/LongWork.h"
#include "settings/HaigoBackup.h"
#include "settings/TfHaigoBackUpForm.h"
#include "support/ModeRefusals.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

QByteArray backupReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void exec(const QString &sql)
{
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    db->Query.setSql(sql);
    db->Query.execSql();
    FreeDBConnection(db);
}

QStringList oldRowNames()
{
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    db->Query.setSql(QStringLiteral("select KONGOUBUTUNAME from HAIGOUDATA order by KONGOUBUTUNAME"));
    db->Query.open();
    QStringList names;
    for (; !db->Query.eof(); db->Query.next())
        names << db->Query.fieldString(QStringLiteral("KONGOUBUTUNAME"));
    FreeDBConnection(db);
    return names;
}

class HaigoBackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = testenv::makeFolder(QStringLiteral("data"));
        backups = testenv::makeFolder(QStringLiteral("backup"));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), data);
        WriteSettingString(QStringLiteral("qx09backpassdata"), backups);
        dekiDm().CheckTablesHaigou({QStringLiteral("HAIGOUDATA")});
        exec(QStringLiteral("insert into HAIGOUDATA (KONGOUBUTUNAME) values ('密粒度13')"));
        window.show();
    }

    // The copy button pressed with name in Edit2.
    void copyAs(const QString &name)
    {
        window.Edit2->setText(name);
        window.Button2->click();
    }

    QString data, backups;
    TfHaigoBackUpForm window;
};

} // namespace

TEST(HaigoBackup, NamesAndTheirRefusals)
{
    const QString stamp = HaigoBackup::DefaultName(platform::toTDateTime(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))));
    EXPECT_EQ(stamp, QStringLiteral("配合設計2024-03-05-07-08-09"));
    EXPECT_TRUE(HaigoBackup::NameError(stamp).isEmpty());

    const QString refused = QStringLiteral("ファイル名には \\/:,;*?\"<>|. の文字は使用できません。");
    const std::pair<const char *, bool> cases[] = {
        {"配合.bak", false}, {"a\\b", false}, {"a/b", false}, {"a:b", false}, {"a,b", false}, {"a;b", false},
        {"a*b", false},     {"a?b", false},  {"a\"b", false}, {"a<b", false}, {"a>b", false}, {"a|b", false},
        {"配合設計 春", true}, {"..", false}, {"\u3000bk1\u3000", true}};
    for (const auto &[name, fit] : cases)
        EXPECT_EQ(HaigoBackup::NameError(QString::fromUtf8(name)), fit ? QString() : refused) << name;
    EXPECT_EQ(HaigoBackup::NameError(QString()), QStringLiteral("ファイル名を入力してください。"));
    EXPECT_EQ(HaigoBackup::NameError(QStringLiteral("\u3000 ")), QStringLiteral("ファイル名を入力してください。"));
    // A control character is refused for what it is, not as a character of the file system's list.
    for (const QString &name : {QStringLiteral("a\tb"), QStringLiteral("\u3000bk\t1\u3000")})
        EXPECT_TRUE(HaigoBackup::NameError(name).contains(QStringLiteral("制御文字"))) << name.toStdString();
}

TEST_F(HaigoBackupTest, WindowProposesANameAndCopiesTheDatabaseThatRestores)
{
    EXPECT_FALSE(window.Edit1->isEnabled());
    EXPECT_EQ(window.Edit1->text(), backups);
    EXPECT_EQ(window.Label5->text(), GetFileDBNameHaigou());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^配合設計\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d$"))
                    .match(window.Edit2->text())
                    .hasMatch())
        << window.Edit2->text().toStdString();

    ScriptedResponder r;
    copyAs(QStringLiteral("配合設計一"));
    EXPECT_TRUE(r.shown().empty());
    const QString copy = backups + QStringLiteral("/配合設計一.FDB");
    EXPECT_EQ(backupReadAll(copy), backupReadAll(GetFileDBNameHaigou()));
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), QStringList{QStringLiteral("配合設計一.FDB")}); // no leftovers

    // Restoring: the copy put back in place of a database that has since lost its row.
    exec(QStringLiteral("delete from HAIGOUDATA"));
    ASSERT_TRUE(oldRowNames().isEmpty());
    platform::Database::detachAll(); // the program let go of its files, as when it is closed
    QFile::remove(GetFileDBNameHaigou());
    ASSERT_TRUE(QFile::copy(copy, GetFileDBNameHaigou()));
    EXPECT_EQ(oldRowNames(), QStringList{QStringLiteral("密粒度13")});
}

// A backup holds all the database holds: it is open to the accounts the database is open to, no more and no less,
// whatever the backup replaced and whatever the program's file creation mask.
TEST_F(HaigoBackupTest, ABackupGetsThePermissionsOfTheDatabase)
{
    using P = QFileDevice;
    const P::Permissions ownerGroupOthers(0x7077);
    const P::Permissions cases[] = {
        P::ReadOwner | P::WriteOwner | P::ReadGroup | P::WriteGroup, // shared by the laboratory's group
        P::ReadOwner | P::WriteOwner,                                // one account's
    };
    platform::Database::detachAll();
    for (const P::Permissions permissions : cases) {
        SCOPED_TRACE(int(permissions));
        ASSERT_TRUE(QFile::setPermissions(GetFileDBNameHaigou(), permissions));
        QString error;
        const QString copy = HaigoBackup::TargetPath(backups, QStringLiteral("権限"));
        ASSERT_TRUE(HaigoBackup::CopyDatabase(GetFileDBNameHaigou(), copy, error)) << error.toStdString();
        EXPECT_EQ(QFileInfo(copy).permissions() & ownerGroupOthers, permissions);
    }
}

TEST_F(HaigoBackupTest, AnExistingBackupIsReplacedOnlyAfterAsking)
{
    const QString copy = backups + QStringLiteral("/前回.FDB");
    {
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier backup");
    }
    ScriptedResponder r;
    r.answer(platform::mrNo);
    copyAs(QStringLiteral("前回"));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データを上書き保存しますか？")});
    EXPECT_EQ(backupReadAll(copy), QByteArray("earlier backup"));

    r.answer(platform::mrYes);
    copyAs(QStringLiteral("前回"));
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(backupReadAll(copy), backupReadAll(GetFileDBNameHaigou()));
}

TEST_F(HaigoBackupTest, RefusedNamesNoFolderAndFailedCopiesAreSaid)
{
    ScriptedResponder r;
    r.answer(platform::mrOk).answer(platform::mrOk);
    copyAs(QStringLiteral("配合.bak"));
    copyAs(QString());
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("ファイル名には \\/:,;*?\"<>|. の文字は使用できません。"),
                                      QStringLiteral("ファイル名を入力してください。")}));
    EXPECT_TRUE(QDir(backups).entryList(QDir::Files).isEmpty());

    // No backup folder: said, nothing copied anywhere.
    WriteSettingString(QStringLiteral("qx09backpassdata"), QString());
    r.answer(platform::mrOk);
    copyAs(QStringLiteral("名前"));
    ASSERT_EQ(r.shown().size(), 3u);
    EXPECT_TRUE(r.shown().back().text.startsWith(QStringLiteral("バックアップの保存先が設定されていません。")));

    // A backup folder that cannot be made (a file stands in its way): the failure is said.
    const QString blocker = backups + QStringLiteral("/ファイル");
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    WriteSettingString(QStringLiteral("qx09backpassdata"), blocker + QStringLiteral("/下"));
    r.answer(platform::mrOk);
    copyAs(QStringLiteral("名前"));
    ASSERT_EQ(r.shown().size(), 4u);
    EXPECT_TRUE(r.shown().back().text.startsWith(QStringLiteral("バックアップの保存先のフォルダを作成できません。")));

    // A database that is not there.
    WriteSettingString(QStringLiteral("qx09backpassdata"), backups);
    QFile::remove(GetFileDBNameHaigou());
    r.answer(platform::mrOk);
    copyAs(QStringLiteral("名前"));
    ASSERT_EQ(r.shown().size(), 5u);
    EXPECT_TRUE(r.shown().back().text.startsWith(QStringLiteral("データベースのファイルが見つかりません。")));
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), QStringList{QStringLiteral("ファイル")});

    // A database on a server: not "not found", but where the backup has to be taken.
    QString error;
    EXPECT_FALSE(HaigoBackup::CopyDatabase(QStringLiteral("dbhost:/srv/kobrant/HAIGOUQX09.FDB"),
                                           HaigoBackup::TargetPath(backups, QStringLiteral("名前")), error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("データベースはサーバー上にあるため"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("\nサーバーでバックアップを取ってください。"))) << error.toStdString();
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), QStringList{QStringLiteral("ファイル")});
}

// A database another program writes while it is copied is copied again: the backup is kept only once the file stayed
// as it was throughout a copy, told by its state or, for a file written a moment before the copy began, by its bytes.
TEST_F(HaigoBackupTest, ADatabaseWrittenWhileItIsCopiedIsCopiedAgain)
{
    const QString source = data + QStringLiteral("/書き込み中.FDB");
    const QString copy = HaigoBackup::TargetPath(backups, QStringLiteral("途中"));
    for (const qint64 settledAfter : {qint64(0), qint64(60) * 1000000000}) {
        SCOPED_TRACE(settledAfter);
        const qint64 was = platform::setSettledAfter(settledAfter);
        testenv::writeFile(source, QByteArray(3 << 20, 'a'));
        // Each step of the copy lets the window system in: at the second, the first megabyte read is written.
        platform::LongWork::setShowAtOnce(true);
        int looks = 0;
        QTimer writer;
        writer.setInterval(0);
        QObject::connect(&writer, &QTimer::timeout, [&] {
            if (++looks != 2)
                return;
            QFile f(source);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.write(QByteArray(16, 'b'));
        });
        writer.start();
        QString error;
        EXPECT_TRUE(HaigoBackup::CopyDatabase(source, copy, error)) << error.toStdString();
        writer.stop();
        platform::LongWork::setShowAtOnce(false);
        platform::setSettledAfter(was);
        EXPECT_GE(looks, 2);
        EXPECT_TRUE(backupReadAll(copy).startsWith(QByteArray(16, 'b')));
        EXPECT_EQ(backupReadAll(copy), backupReadAll(source));
    }
}

// The copy shows the wait cursor and, past a second, its progress with 中止, which ends the command without a word
// and leaves no backup.
TEST_F(HaigoBackupTest, 中止LeavesNoBackupAndSaysNothing)
{
    platform::LongWork::setShowAtOnce(true);
    bool waitCursor = false;
    QTimer::singleShot(0, [&] {
        waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QProgressDialog *>(w); box && box->isVisible())
                box->cancel();
    });
    ScriptedResponder r;
    copyAs(QStringLiteral("中止"));
    platform::LongWork::setShowAtOnce(false);
    EXPECT_TRUE(waitCursor);
    EXPECT_TRUE(r.shown().empty()) << r.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QDir(backups).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A backup killed or stopped while it wrote leaves its temporary file under its own name, which carries its time, so
// no later backup repeats it: the next backup into the folder removes it, but not one a running backup writes, nor
// a file the program never makes.
TEST_F(HaigoBackupTest, WhatAStoppedBackupLeftGoesAtTheNextBackup)
{
    const QString dead = backups + QStringLiteral("/.配合設計2026-12-17-02-00-00.FDB.0badc0de.tmp");
    const QString running = backups + QStringLiteral("/.配合設計2026-12-17-02-30-00.FDB.00c0ffee.tmp");
    const QString users = backups + QStringLiteral("/.メモ.txt.0badc0de.tmp");
    for (const QString &p : {dead, running, users})
        testenv::writeFile(p, "a backup cut short");
    // A running backup holds the lock of its temporary file.
    QFile held(running);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    ScriptedResponder r;
    copyAs(QStringLiteral("次"));
    EXPECT_TRUE(QFileInfo::exists(backups + QStringLiteral("/次.FDB")));
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_TRUE(QFileInfo::exists(users));
}

// A backup whose folder could not be synced after its rename is there: the message says it was saved and that the
// folder's change may not be on the disk, never that the backup could not be saved.
TEST_F(HaigoBackupTest, AFolderThatCannotBeSyncedIsSaidUnderAHeadlineThatAgrees)
{
    static const platform::AtomicSaveFile::SystemCalls folderSyncFails = [] {
        platform::AtomicSaveFile::SystemCalls calls = platform::AtomicSaveFile::realSystemCalls();
        calls.fsync = [](int fd) {
            struct stat st {};
            if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
                errno = EIO;
                return -1;
            }
            return ::fsync(fd);
        };
        return calls;
    }();
    platform::Database::detachAll();
    const QString copy = HaigoBackup::TargetPath(backups, QStringLiteral("同期"));
    QString error;
    platform::AtomicSaveFile::setSystemCalls(&folderSyncFails);
    const bool copied = HaigoBackup::CopyDatabase(GetFileDBNameHaigou(), copy, error);
    platform::AtomicSaveFile::setSystemCalls(nullptr);
    EXPECT_FALSE(copied);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_FALSE(error.startsWith(QStringLiteral("バックアップを保存できません"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("保存しましたが"))) << error.toStdString();
}

// A backup folder whose file system refuses to change a file's mode (a mount that keeps modes of its own): the
// backup is kept, and the note after it says who may read and write it as it is - the mode the file was made with
// under the account's umask - beside what the database allows.
TEST_F(HaigoBackupTest, AModeTheFolderRefusesIsSaidAsTheBackupHasIt)
{
    const QString database = QStringLiteral("所有者は読み書き可、グループは読み書き可、その他のアカウントは使用不可");
    const struct Case {
        mode_t umask;
        QFileDevice::Permissions made;
        const char *said;
    } cases[] = {
        {022, QFileDevice::Permissions(0x6044), "所有者は読み書き可、グループは読み込みのみ、その他のアカウントは読み込みのみ"},
        {077, QFileDevice::Permissions(0x6000), "所有者は読み書き可、グループは使用不可、その他のアカウントは使用不可"},
    };
    platform::Database::detachAll();
    ASSERT_TRUE(QFile::setPermissions(GetFileDBNameHaigou(), QFileDevice::Permissions(0x6060)));
    const QFileDevice::Permissions ownerGroupOthers(0x7077);
    const mode_t before = ::umask(022);
    int round = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.umask));
        ::umask(c.umask);
        const QString name = QStringLiteral("権限%1").arg(++round);
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        {
            const testenv::ModeRefusals refusing(backups);
            copyAs(name);
            EXPECT_GT(refusing.refused(), 0) << "the backup never changed its mode";
        }
        const QString copy = HaigoBackup::TargetPath(backups, name);
        ASSERT_TRUE(QFileInfo::exists(copy)) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(QFileInfo(copy).permissions() & ownerGroupOthers, c.made);
        const QStringList notes = r.texts().filter(QStringLiteral("同じアクセス権にできませんでした"));
        ASSERT_EQ(notes.size(), 1) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(notes[0].contains(QStringLiteral("保存したファイル: ") + QString::fromUtf8(c.said))) << notes[0].toStdString();
        EXPECT_TRUE(notes[0].contains(QStringLiteral("元のファイル: ") + database)) << notes[0].toStdString();
    }
    ::umask(before);
}
