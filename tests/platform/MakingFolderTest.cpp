// The hidden folder a new database file is made in, `.kobrant-making`, as other programs and accounts may leave it:
// a file, a link that leads nowhere, a link to a folder elsewhere (another file system), a folder of another account
// with what its makings left. A making that needs it says it by its name, with what is wrong and what the user can
// do, and changes nothing there; a start that needs no making goes on, and never reads through a link.
//
// And a making in a data folder that stops answering at each of its calls of the file system in turn: one box with
// 中止, control back within half a second, a message that names the database file the user knows (never the
// making's hidden names); once the folder answers, the next start makes the file whole and nothing else is left.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Database.h"
#include "platform/DialogBoxes.h"
#include "support/FrozenFolder.h"
#include "support/OtherAccount.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::DatabaseError;
using platform::Query;

namespace {

QStringList entriesOf(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

void fillWithATable(Database &made)
{
    Query q(made);
    q.setSql(QStringLiteral("Create Table T (N INTEGER)"));
    q.execSql();
}

qint64 ownTables(const QString &path)
{
    Database db(path);
    Query q(db);
    q.setSql(QStringLiteral("select count(*) as N from rdb$relations where rdb$system_flag = 0"));
    q.open();
    return q.fieldInteger(QStringLiteral("N"));
}

// What a dead making of QX09.FDB leaves (its hidden file, no lock file).
const QString kDeadMaking = QStringLiteral("QX09.FDB.0123456789abcdef0123456789abcdef.new");

struct State {
    const char *what;
    // Puts the state at making (the making folder's name in a data folder); elsewhere is a folder outside it.
    std::function<void(const QString &making, const QString &elsewhere)> put;
    std::vector<const char *> said; // in the message of a making that needs it
    bool anotherAccount = false;    // the making runs as an ordinary account, the folder being root's
};

const std::vector<State> &states()
{
    static const std::vector<State> all = {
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
QString makingSays(const State &s, const QString &path)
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
    for (const State &s : states()) {
        SCOPED_TRACE(s.what);
        if (s.anotherAccount && !otheraccount::available()) {
            std::printf("skipped: %s (needs root to play another account)\n", s.what);
            continue;
        }
        const QString folder = testenv::makeFolder(QStringLiteral("data-%1").arg(&s - states().data()));
        const QString elsewhere = testenv::makeFolder(QStringLiteral("elsewhere-%1").arg(&s - states().data()));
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
        const QString made = testenv::makeFolder(QStringLiteral("made-%1").arg(&s - states().data()));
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
// one; every later one in the folder waits too), and a person presses 中止 on the box.
TEST(MakingFolder, AMakingInAFolderThatStopsAnsweringIsLeftAtEachOfItsCallsAndMadeByTheNextStart)
{
    using namespace std::chrono_literals;
    platform::InstallDialogBoxes();
    Database::setWaitTimes(100ms, 60s);
    const auto makeIn = [](const QString &folder) {
        return Database::createIfMissing(folder + QStringLiteral("/QX09.FDB"), {}, fillWithATable);
    };
    const QString counted = testenv::makeFolder(QStringLiteral("counted"));
    const int calls = frozen::fileCallsOf(counted, [&] { makeIn(counted); });
    Database::detachAll();
    ASSERT_GE(calls, 6) << "the lock, the hidden file's look and its placing at the least";
    for (int point = 0; point < calls; ++point) {
        SCOPED_TRACE(testing::Message() << "frozen from call " << point + 1 << " of " << calls);
        const QString folder = testenv::makeFolder(QStringLiteral("point%1").arg(point));
        const QString path = folder + QStringLiteral("/QX09.FDB");
        frozen::Stopped stopped;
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
        // next start has the file, whole.
        QThread::msleep(100);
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
