// Two ordinary accounts of one group (a laboratory's members) using one local database file at once, and two copies
// of one account whose engines keep their locks in two folders (KOBRANT_FIREBIRD_ROOT, another cache folder): every
// store a copy was told it made is in the file afterwards, and every store that was not made was refused with a
// message naming the file and the other engine's account, flat out and at a person's pace.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/Database.h"
#include "platform/System.h"
#include "support/OrdinaryAccount.h"
#include "support/ProgramCopies.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::DatabaseError;
using platform::Query;

namespace {

const platform::DatabaseLogin kMemberLogin{QStringLiteral("SYSDBA"), QStringLiteral("masterkey")};
constexpr char kFileVariable[] = "KOBRANT_TEST_SHARED_DATABASE";

// In a copy: attempts stores of its role, pause ms apart, keeping the file attached as the program does, and says
// each one's outcome: "STORED <role> <n>", "REFUSED <message>" or "FAILED <message>".
void storeAsMember(const QString &role, int attempts, int pauseMs)
{
    const QString path = qEnvironmentVariable(kFileVariable);
    Database db(path, kMemberLogin);
    for (int n = 0; n < attempts; ++n) {
        try {
            Query q(db);
            q.setSql(QStringLiteral("insert into T (WHO, N) values (:W, :N)"));
            q.setString(QStringLiteral("W"), role);
            q.setInteger(QStringLiteral("N"), n);
            q.execSql();
            std::printf("STORED %s %d\n", qPrintable(role), n);
        } catch (const DatabaseError &e) {
            const bool refused = e.message().contains(QStringLiteral("のプログラムが使っています"));
            std::printf("%s %s\n", refused ? "REFUSED" : "FAILED",
                        e.message().replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8().constData());
        }
        std::fflush(stdout);
        if (pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    Database::detachAll();
}

struct StoreRound {
    const char *name;
    int attempts;
    int pauseMs;
};

// What the copies said: the stores told made (role and round, number) into told; every refusal names path and the
// account of the other engine's program. Returns how many were told stored and how many refused.
std::pair<int, int> readOutcomes(const QStringList &outputs, int round, const QString &path,
                                 const std::function<QString(int copy)> &otherAccount,
                                 std::set<std::pair<QString, int>> &told)
{
    int stored = 0, refused = 0;
    for (int i = 0; i < outputs.size(); ++i) {
        for (const QString &line : outputs.at(i).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("STORED "))) {
                told.insert({line.section(QLatin1Char(' '), 1, 1) + QString::number(round),
                             line.section(QLatin1Char(' '), 2, 2).toInt()});
                ++stored;
            } else if (line.startsWith(QLatin1String("REFUSED "))) {
                ++refused;
                EXPECT_TRUE(line.contains(QStringLiteral("「%1」").arg(path))) << line.toStdString();
                EXPECT_TRUE(line.contains(QStringLiteral("アカウント「%1」").arg(otherAccount(i)))) << line.toStdString();
            } else {
                EXPECT_FALSE(line.startsWith(QLatin1String("FAILED"))) << line.toStdString();
            }
        }
    }
    return {stored, refused};
}

// The rows of T as (who, n), a one-letter WHO counted as of round lastRound.
std::set<std::pair<QString, int>> storedRows(const QString &path, int lastRound)
{
    std::set<std::pair<QString, int>> found;
    {
        Database db(path, kMemberLogin);
        Query q(db);
        q.setSql(QStringLiteral("select WHO, N from T"));
        q.open();
        for (; !q.eof(); q.next()) {
            QString who = q.fieldString(QStringLiteral("WHO")).trimmed();
            if (who.size() == 1)
                who += QString::number(lastRound);
            found.insert({who, int(q.fieldInteger(QStringLiteral("N")))});
        }
    }
    Database::detachAll();
    return found;
}

void expectEveryToldStoreFound(const std::set<std::pair<QString, int>> &told, const std::set<std::pair<QString, int>> &found)
{
    for (const auto &[who, n] : told)
        EXPECT_TRUE(found.count({who, n})) << "told stored and lost: " << who.toStdString() << ' ' << n;
    EXPECT_EQ(found.size(), told.size());
}

// A new database file in folder with a table T (WHO varchar(8), N integer).
QString madeSharedFile(const QString &folder)
{
    const QString path = folder + QStringLiteral("/HAIGOUQX09.FDB");
    Database::create(path, kMemberLogin);
    {
        Database db(path, kMemberLogin);
        Query q(db);
        q.setSql(QStringLiteral("create table T (WHO varchar(8), N integer)"));
        q.execSql();
    }
    Database::detachAll();
    return path;
}

} // namespace

TEST(DatabaseAccounts, TwoAccountsOfOneGroupNeverLoseAStore)
{
    static const StoreRound rounds[] = {{"flat out", 300, 0}, {"a person's pace", 12, 40}};
    if (const auto copy = programcopies::thisCopy()) {
        const StoreRound &r = rounds[copy->round];
        return storeAsMember(copy->role, r.attempts, r.pauseMs);
    }
    // The laboratory's folder: the group's, new files in it the group's, the file the group's to write.
    const QString folder = testenv::makeFolder(QStringLiteral("lab"));
    const QString path = madeSharedFile(folder);
    QString why;
    const QStringList roles{QStringLiteral("A"), QStringLiteral("B")};
    QList<QStringList> runAs;
    for (int member = 0; member < 2; ++member)
        runAs << ordinaryaccount::runAsMember(member, testenv::makeFolder(QStringLiteral("engine-%1").arg(member)),
                                              {QString::fromLatin1(kFileVariable) + QLatin1Char('=') + path}, &why);
    if (runAs.first().isEmpty())
        GTEST_SKIP() << why.toStdString();
    for (const QString &p : {folder, path}) {
        ASSERT_EQ(::chown(QFile::encodeName(p).constData(), 0, ordinaryaccount::groupId()), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), p == folder ? 02770 : 0660), 0);
    }

    std::set<std::pair<QString, int>> told;
    for (int round = 0; round < int(std::size(rounds)); ++round) {
        SCOPED_TRACE(rounds[round].name);
        const QStringList outputs = programcopies::runEach(roles, {}, round, [&](const QString &role) {
            return runAs.at(int(roles.indexOf(role)));
        });
        const auto [stored, refused] = readOutcomes(
            outputs, round, path, [](int copy) { return QString::number(ordinaryaccount::memberId(1 - copy)); }, told);
        EXPECT_EQ(stored + refused, 2 * rounds[round].attempts) << outputs.join(QLatin1Char('\n')).toStdString();
        EXPECT_GT(stored, 0);
        // Rows of this round carry its number, so the next round's file check tells them apart.
        if (round + 1 < int(std::size(rounds))) {
            Database db(path, kMemberLogin);
            Query q(db);
            q.setSql(QStringLiteral("update T set WHO = WHO || '%1' where char_length(WHO) = 1").arg(round));
            q.execSql();
            Database::detachAll();
        }
    }
    expectEveryToldStoreFound(told, storedRows(path, int(std::size(rounds)) - 1));
}

// Two copies of one account on one file, each with an engine folder of its own (as KOBRANT_FIREBIRD_ROOT or another
// cache folder gives them): the engines do not share a lock table, so whichever comes second is refused, naming
// the file, the account and the engine folders, before it stores; every store told made is in the file.
TEST(DatabaseAccounts, TwoEngineFoldersOfOneAccountNeverLoseAStore)
{
    static const StoreRound round{"flat out", 150, 0};
    if (const auto copy = programcopies::thisCopy())
        return storeAsMember(copy->role, round.attempts, round.pauseMs);
    const QString path = madeSharedFile(testenv::makeFolder(QStringLiteral("lab")));
    const QStringList roles{QStringLiteral("A"), QStringLiteral("B")};
    const QStringList outputs = programcopies::runEach(roles, {}, 0, [&](const QString &role) {
        return QStringList{QStringLiteral("/usr/bin/env"),
                           QStringLiteral("KOBRANT_FIREBIRD_ROOT=") + testenv::makeFolder(QStringLiteral("engine-") + role),
                           QString::fromLatin1(kFileVariable) + QLatin1Char('=') + path};
    });
    std::set<std::pair<QString, int>> told;
    const QString account = platform::accountName(::geteuid());
    const auto [stored, refused] = readOutcomes(outputs, 0, path, [&](int) { return account; }, told);
    EXPECT_EQ(stored + refused, 2 * round.attempts) << outputs.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(stored, 0);
    EXPECT_GT(refused, 0) << "the two engines never met";
    for (const QString &output : outputs) {
        if (output.contains(QLatin1String("REFUSED "))) {
            EXPECT_TRUE(output.contains(QStringLiteral("エンジンのフォルダー（KOBRANT_FIREBIRD_ROOT）が違う")))
                << output.toStdString();
        }
    }
    expectEveryToldStoreFound(told, storedRows(path, 0));
}
