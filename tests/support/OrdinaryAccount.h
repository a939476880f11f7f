#pragma once
#include <QString>
#include <QStringList>

// Copies of the test program (programcopies::run) started as an ordinary account, as the users of the program are:
// not the super-user, not in the database engine's group. When the suite runs as the super-user the copies run as
// nobody (setpriv), else as the account that runs it. The embedded engine of a copy works in engineFolder (its
// configuration, lock and temporary folders; KOBRANT_FIREBIRD_ROOT), which the account can write.
namespace ordinaryaccount {

// The program and arguments that start a copy so (runAs of programcopies::run), with the variables of environment
// ("NAME=value") set for it; the test's root is opened for passing through, and engineFolder and every folder of
// writable are made and opened to the account. Empty, with the reason in why, where no other account can be taken
// (the super-user without setpriv): the test skips.
QStringList runAs(const QString &engineFolder, const QStringList &writable, const QStringList &environment,
                  QString *why);

// Whether the copies run as another account than the test (nobody): files they make are that account's.
bool switchesAccount();

// The account the copies run as.
unsigned accountId();

// As runAs, for copies run as member (0, 1, ...) of a laboratory's group: accounts of their own whose only group
// is groupId(). Only the super-user can take them: elsewhere empty, with the reason in why.
QStringList runAsMember(int member, const QString &engineFolder, const QStringList &environment, QString *why);
unsigned memberId(int member);
unsigned groupId();

} // namespace ordinaryaccount
