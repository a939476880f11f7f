// Reading and saving files whatever stands under their names: regular files only, of bounded size, read without
// waiting; XML nested beyond any real file refused before parsing; every save synced down to its folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/AtomicSaveFile.h"
#include "platform/RegularFile.h"
#include "platform/XmlDocument.h"
#include "support/HostileFiles.h"
#include "support/OtherAccount.h"
#include "support/SaveFaults.h"
#include "support/TestEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

TEST(FileAccess, AnythingButARegularFileIsRefusedAtOnceWithAMessageNamingIt)
{
    const QString folder = testenv::makeFolder(QStringLiteral("hostile"));
    for (const hostile::Entry &e : hostile::entries()) {
        SCOPED_TRACE(e.what);
        const QString path = folder + QStringLiteral("/") + QString::fromLatin1(e.what) + QStringLiteral(".XGoz");
        e.make(path);
        const QByteArray before = hostile::snapshot(path);

        EXPECT_FALSE(nothingAt(path)) << "anything under the name is not 'missing'";
        QByteArray bytes;
        QString error;
        EXPECT_FALSE(readRegularFile(path, bytes, error));
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains(e.phrase)) << error.toStdString();

        XmlDocument doc;
        EXPECT_FALSE(doc.load(path));
        EXPECT_TRUE(doc.errorString().contains(path)) << doc.errorString().toStdString();
        EXPECT_THROW(doc.loadOrThrow(path), XmlError);
        EXPECT_EQ(hostile::snapshot(path), before);
    }
    EXPECT_TRUE(nothingAt(folder + QStringLiteral("/never made.XGoz")));
    QByteArray bytes;
    QString error;
    EXPECT_FALSE(readRegularFile(folder + QStringLiteral("/never made.XGoz"), bytes, error));
    EXPECT_TRUE(error.contains(QStringLiteral("見つかりません"))) << error.toStdString();
}

TEST(FileAccess, ARegularFileIsReadWholeUpToTheBound)
{
    const QString path = testenv::makeFolder(QStringLiteral("files")) + QStringLiteral("/a.txt");
    testenv::writeFile(path, QByteArray(1000, 'x'));
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(readRegularFile(path, bytes, error, 1000));
    EXPECT_EQ(bytes, QByteArray(1000, 'x'));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(readRegularFile(path, bytes, error, 999));
    EXPECT_TRUE(error.contains(QStringLiteral("大きすぎる")));
    testenv::writeFile(path, QByteArray());
    EXPECT_TRUE(readRegularFile(path, bytes, error, 999));
    EXPECT_TRUE(bytes.isEmpty());
}

namespace {

// count elements, nested one in the other or side by side, in a UTF-16 mix-like file.
QString nested(int count, bool sideBySide)
{
    QString text = QStringLiteral("<配合設計書>");
    for (int i = 0; i < count; ++i)
        text += sideBySide ? QStringLiteral("<a x=\"1>2\"></a>") : QStringLiteral("<a x=\"1>2\">");
    if (!sideBySide)
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("</a>");
    return text + QStringLiteral("<!-- <b><b><b> --><![CDATA[<c><c>]]><d/></配合設計書>");
}

} // namespace

TEST(FileAccess, XmlNestedFarBeyondAnyRealFileIsRefusedAsDamaged)
{
    struct Case {
        int count;
        bool sideBySide;
        bool loads;
    };
    const Case cases[] = {
        {kMaxXmlNesting - 1, false, true}, // with the root: exactly the bound
        {kMaxXmlNesting, false, false},
        {20000, false, false},             // took seconds to parse
        {3000, true, true},                // many elements side by side are no nesting
    };
    const QString folder = testenv::makeFolder(QStringLiteral("nested"));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.sideBySide ? " side by side" : " nested"));
        const QString path = folder + QStringLiteral("/n%1%2.XGoz").arg(c.count).arg(c.sideBySide);
        const QString text = nested(c.count, c.sideBySide);
        testenv::writeFile(path, QByteArray("\xFF\xFE", 2) +
                                     QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
        const QByteArray before = testenv::readFile(path);
        XmlDocument doc;
        EXPECT_EQ(doc.load(path), c.loads) << doc.errorString().toStdString();
        if (!c.loads) {
            EXPECT_TRUE(doc.errorString().contains(path));
            EXPECT_TRUE(doc.errorString().contains(QStringLiteral("XML の形式が正しくありません")));
            EXPECT_TRUE(doc.documentElement().isNull());
        }
        EXPECT_EQ(testenv::readFile(path), before);
    }
}

TEST(FileAccess, EverySaveReplacesTheFileWholeAndSyncsItsFolder)
{
    const QString folder = testenv::makeFolder(QStringLiteral("saves"));
    const QString path = folder + QStringLiteral("/配合.XGoz");
    quint64 syncs = AtomicSaveFile::folderSyncs();

    QString error;
    ASSERT_TRUE(AtomicSaveFile::save(path, "first", &error)) << error.toStdString();
    EXPECT_EQ(AtomicSaveFile::folderSyncs(), ++syncs);
    XmlDocument doc;
    doc.resetRoot(QStringLiteral("配合設計書"));
    ASSERT_TRUE(doc.save(path));
    EXPECT_EQ(AtomicSaveFile::folderSyncs(), ++syncs) << "the XML documents save through the same helper";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("配合.XGoz")})
        << "no temporary file left behind";

    // A save that cannot be done leaves the file as it was and says which file.
    const QByteArray saved = testenv::readFile(path);
    const QString blocked = folder + QStringLiteral("/a file/配合.XGoz");
    testenv::writeFile(folder + QStringLiteral("/a file"), "not a folder");
    EXPECT_FALSE(AtomicSaveFile::save(blocked, "second", &error));
    EXPECT_TRUE(error.contains(blocked)) << error.toStdString();
    EXPECT_EQ(AtomicSaveFile::folderSyncs(), syncs);
    const QString folderInPlace = folder + QStringLiteral("/folder.XGoz");
    QDir().mkpath(folderInPlace);
    EXPECT_FALSE(AtomicSaveFile::save(folderInPlace, "second", &error));
    EXPECT_TRUE(QFileInfo(folderInPlace).isDir());
    EXPECT_EQ(testenv::readFile(path), saved);
}

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

} // namespace

// A save gives the new file the mode of the one it replaces, no more and no less; a file that holds a password is
// its owner's alone, whatever the file it replaces allowed; a file nobody may write (read-only on purpose) is not
// replaced, even by the super-user, and the message names it.
TEST(FileAccess, ASaveKeepsTheModeOfTheFileItReplacesAndReplacesNoReadOnlyFile)
{
    using Access = AtomicSaveFile::Access;
    struct Case {
        const char *what;
        mode_t before; // 0: no file yet
        Access access;
        mode_t after; // 0: refused, the file left as it was
    };
    const Case cases[] = {
        {"shared with the group", 0660, Access::AsReplaced, 0660},
        {"the owner's alone", 0600, Access::AsReplaced, 0600},
        {"readable by all", 0644, Access::AsReplaced, 0644},
        {"read-only for all", 0444, Access::AsReplaced, 0},
        {"read-only for its owner", 0400, Access::AsReplaced, 0},
        {"a password over a file readable by all", 0644, Access::OwnerOnly, 0600},
        {"a password in a new file", 0, Access::OwnerOnly, 0600},
        {"a read-only file of passwords", 0444, Access::OwnerOnly, 0},
    };
    const QString folder = testenv::makeFolder(QStringLiteral("modes"));
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder + QStringLiteral("/配合%1.XGoz").arg(++n);
        if (c.before) {
            testenv::writeFile(path, "old");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.before), 0);
        }
        QString error;
        const bool saved = AtomicSaveFile::save(path, "new", &error, AtomicSaveFile::Links::Refuse, c.access);
        EXPECT_EQ(saved, c.after != 0) << error.toStdString();
        EXPECT_EQ(savefaults::temporaries(folder), QStringList());
        if (c.after) {
            EXPECT_EQ(testenv::readFile(path), QByteArray("new"));
            EXPECT_EQ(modeOf(path), c.after) << std::oct << modeOf(path);
        } else {
            EXPECT_EQ(testenv::readFile(path), QByteArray("old"));
            EXPECT_EQ(modeOf(path), c.before);
            EXPECT_TRUE(error.contains(QStringLiteral("「%1」は読み取り専用のため").arg(path))) << error.toStdString();
        }
    }
}

// Two members of a laboratory share a folder and a group. A save by one over the other's file keeps the file in
// the group, with its mode, so that its owner and the colleagues go on using it (an account that is no super-user
// may give its file to its own groups, never to another owner); a file the saver may not write (another member's,
// readable only) is not replaced through the folder the two share.
TEST(FileAccess, ASaveByAColleagueKeepsTheSharedGroupAndReplacesNoFileItMayNotWrite)
{
    if (!otheraccount::available())
        GTEST_SKIP() << "needs root to play two accounts";
    constexpr uid_t kOwner = 4101;
    constexpr gid_t kLab = 4100;
    ASSERT_EQ(::chmod(QFile::encodeName(testenv::root()).constData(), 0711), 0);
    const QString folder = testenv::makeFolder(QStringLiteral("lab"));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kOwner, kLab), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const QString shared = folder + QStringLiteral("/共有.XGoz");
    const QString own = folder + QStringLiteral("/持ち主だけ.XGoz");
    for (const auto &[path, mode] : {std::pair{shared, mode_t(0660)}, std::pair{own, mode_t(0644)}}) {
        testenv::writeFile(path, "old");
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kOwner, kLab), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    const QStringList said = otheraccount::run(
        [&] {
            QString sharedError, ownError;
            AtomicSaveFile::save(shared, "colleague's", &sharedError);
            AtomicSaveFile::save(own, "colleague's", &ownError);
            return QStringList{sharedError, ownError};
        },
        otheraccount::kNobody, otheraccount::kNoGroup, {kLab});
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[0], QString());
    EXPECT_EQ(testenv::readFile(shared), QByteArray("colleague's"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(shared).constData(), &st), 0);
    EXPECT_EQ(st.st_gid, kLab) << "the file left the group its owner reads it through";
    EXPECT_EQ(st.st_mode & 07777, 0660u);

    EXPECT_TRUE(said[1].contains(QStringLiteral("「%1」に書き込む権限がないため").arg(own))) << said[1].toStdString();
    EXPECT_EQ(testenv::readFile(own), QByteArray("old"));
    ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, kOwner);
    EXPECT_EQ(savefaults::temporaries(folder), QStringList());
}

// An account outside the group of a file the group shares (it may write the file through other permissions, or it
// is its owner) cannot give its new file that group when the group may do more with the file than every account
// may: the save is refused with a message naming the file and the group, and the file stays as it was, the group's.
// A file whose group has no more than every account (0644, 0606, 0666) is saved: nobody loses anything.
TEST(FileAccess, ASaveByAnAccountOutsideTheFilesGroupKeepsTheFileAndSaysSo)
{
    if (!otheraccount::available())
        GTEST_SKIP() << "needs root to play two accounts";
    constexpr gid_t kLab = 4100, kOther = 4200;
    ASSERT_EQ(::chmod(QFile::encodeName(testenv::root()).constData(), 0711), 0);
    const QString folder = testenv::makeFolder(QStringLiteral("lab"));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const struct {
        const char *name;
        mode_t mode;
        bool saved;
    } cases[] = {
        {"グループで書く.XGoz", 0664, false}, // the group writes it, the others only read it
        {"グループだけ.XGoz", 0660, false},   // the others have nothing
        {"誰でも.XGoz", 0666, true},          // the group has what everyone has
        {"自分だけ.XGoz", 0606, true},        // the group has nothing
        {"みんな読む.XGoz", 0644, true},      // the group reads it as every account does
    };
    QStringList paths;
    for (const auto &c : cases) {
        const QString path = folder + QLatin1Char('/') + QString::fromUtf8(c.name);
        testenv::writeFile(path, "old");
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), otheraccount::kNobody, kLab), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        paths << path;
    }
    const QStringList said = otheraccount::run(
        [&] {
            QStringList errors;
            for (const QString &path : paths) {
                QString error;
                AtomicSaveFile::save(path, "outsider's", &error);
                errors << error;
            }
            return errors;
        },
        otheraccount::kNobody, kOther, {});
    ASSERT_EQ(said.size(), paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.name);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(paths[i]).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        if (c.saved) {
            EXPECT_EQ(said[i], QString());
            EXPECT_EQ(testenv::readFile(paths[i]), QByteArray("outsider's"));
        } else {
            EXPECT_TRUE(said[i].contains(QStringLiteral("「%1」に書き込めません。").arg(paths[i]))) << said[i].toStdString();
            EXPECT_TRUE(said[i].contains(QStringLiteral("グループ「%1」に属していない").arg(kLab))) << said[i].toStdString();
            EXPECT_EQ(testenv::readFile(paths[i]), QByteArray("old"));
            EXPECT_EQ(st.st_gid, kLab);
        }
    }
    EXPECT_EQ(savefaults::temporaries(folder), QStringList());
}

// A folder a laboratory's group shares (set-group-ID, so every file made in it takes the group): a file one member
// makes there is readable and replaceable by another member of the group, whatever umask the maker has (022, or
// 077 that would keep it to its maker), as the database files the engine makes there are; made through the files'
// one save path, and through the XML writer of the mix, material and PLANT.XML files on top of it. In a folder no
// group shares, a new file keeps the umask's mode.
TEST(FileAccess, FilesMadeInAFolderTheGroupSharesAreTheGroupsWhateverTheUmask)
{
    if (!otheraccount::available())
        GTEST_SKIP() << "needs root to play two accounts";
    constexpr uid_t kMaker = 4101, kColleague = 4102;
    constexpr gid_t kLab = 4100;
    ASSERT_EQ(::chmod(QFile::encodeName(testenv::root()).constData(), 0711), 0);
    const QString lab = testenv::makeFolder(QStringLiteral("lab"));
    ASSERT_EQ(::chown(QFile::encodeName(lab).constData(), 0, kLab), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(lab).constData(), 02770), 0);
    const QString own = testenv::makeFolder(QStringLiteral("own"));
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
    const struct {
        mode_t umask;
        QString folder;
        mode_t mode; // of a new file
        bool colleagueReads, colleagueSaves;
    } cases[] = {
        {022, lab, 0664, true, true},
        {077, lab, 0660, true, true},
        {022, own, 0644, true, false},
        {077, own, 0600, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.umask) + " in " + c.folder.toStdString());
        const QString saved = c.folder + QStringLiteral("/新規%1.XGoz").arg(c.umask);
        const QString xml = c.folder + QStringLiteral("/PLANT%1.XML").arg(c.umask);
        const QStringList made = otheraccount::run(
            [&] {
                ::umask(c.umask);
                QString error;
                AtomicSaveFile::save(saved, "maker's", &error);
                platform::XmlDocument doc(platform::XmlEncoding::Utf8);
                doc.resetRoot(QStringLiteral("会社"));
                doc.save(xml);
                return QStringList{error, doc.errorString()};
            },
            kMaker, kLab, {kLab});
        ASSERT_EQ(made.size(), 2);
        for (const QString &path : {saved, xml}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << made.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(st.st_mode & 07777, c.mode) << path.toStdString();
            if (c.folder == lab) {
                EXPECT_EQ(st.st_gid, kLab) << path.toStdString();
            }
        }
        const QStringList colleague = otheraccount::run(
            [&] {
                QByteArray bytes;
                QString readError, error;
                const bool read = platform::readRegularFile(saved, bytes, readError);
                AtomicSaveFile::save(saved, "colleague's", &error);
                return QStringList{read ? QStringLiteral("read") : readError, error};
            },
            kColleague, kLab, {kLab});
        ASSERT_EQ(colleague.size(), 2);
        EXPECT_EQ(colleague[0] == QStringLiteral("read"), c.colleagueReads) << colleague[0].toStdString();
        EXPECT_EQ(colleague[1].isEmpty(), c.colleagueSaves) << colleague[1].toStdString();
        EXPECT_EQ(testenv::readFile(saved), c.colleagueSaves ? QByteArray("colleague's") : QByteArray("maker's"));
    }
}
