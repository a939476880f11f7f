/*
 * Builds the command prefix that starts a test copy under a chosen account, and opens the folders
 * that account needs. runAs() and runAsMember() differ in the ids and folders they hand to
 * runAsAccount(), which does the work; whether an account is switched at all hangs on the
 * effective user being root.
 */
#include "support/OrdinaryAccount.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "support/TestEnvironment.h"

namespace ordinaryaccount {
namespace {
constexpr unsigned kNobody = 65534;
// Accounts of no one on a test machine, and their group: a laboratory's members sharing a data folder.
constexpr unsigned kFirstMember = 61001;
constexpr unsigned kLabGroup = 61000;
} // namespace

bool switchesAccount() { return ::geteuid() == 0; }

unsigned accountId() { return switchesAccount() ? kNobody : unsigned(::geteuid()); }

namespace {

// The program and arguments that start a copy as the account uid of the group gid, alone in it (see runAs).
QStringList runAsAccount(unsigned uid, unsigned gid, const QString &engineFolder, const QStringList &writable,
                         const QStringList &environment, QString *why)
{
    if (switchesAccount() && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        if (why)
            *why = QStringLiteral("the suite runs as the super-user, and setpriv is not here to start as another user");
        return {};
    }
    QStringList folders = writable;
    folders << engineFolder;
    for (const QString &folder : folders) {
        QDir().mkpath(folder);
        // mkpath() leaves root as the owner and a mode cut by the umask, so the other account can
        // write only once the mode is opened.
        if (switchesAccount())
            ::chmod(QFile::encodeName(folder).constData(), 0777);
    }
    // 0711 lets the account pass through to a folder whose path it knows, without listing the
    // root.
    if (switchesAccount())
        ::chmod(QFile::encodeName(testenv::root()).constData(), 0711);
    // As root, runAs() gives setpriv --reuid=65534 --regid=65534 --clear-groups env and then the
    // variables; otherwise the list begins at env.
    QStringList program;
    if (switchesAccount())
        program << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(uid)
                << QStringLiteral("--regid=%1").arg(gid) << QStringLiteral("--clear-groups");
    program << QStringLiteral("env") << QStringLiteral("KOBRANT_FIREBIRD_ROOT=") + engineFolder << environment;
    return program;
}

} // namespace

QStringList runAs(const QString &engineFolder, const QStringList &writable, const QStringList &environment,
                  QString *why)
{
    return runAsAccount(kNobody, kNobody, engineFolder, writable, environment, why);
}

QStringList runAsMember(int member, const QString &engineFolder, const QStringList &environment, QString *why)
{
    if (!switchesAccount()) {
        if (why)
            *why = QStringLiteral("only the super-user can start copies as two other accounts");
        return {};
    }
    // No writable folders are passed: only engineFolder is opened here, so a data folder the
    // members share is the caller's to prepare.
    return runAsAccount(memberId(member), groupId(), engineFolder, {}, environment, why);
}

unsigned memberId(int member) { return kFirstMember + unsigned(member); }

unsigned groupId() { return kLabGroup; }

} // namespace ordinaryaccount
