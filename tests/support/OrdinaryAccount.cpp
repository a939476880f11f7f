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
} // namespace

bool switchesAccount() { return ::geteuid() == 0; }

unsigned accountId() { return switchesAccount() ? kNobody : unsigned(::geteuid()); }

QStringList runAs(const QString &engineFolder, const QStringList &writable, const QStringList &environment,
                  QString *why)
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
        if (switchesAccount())
            ::chmod(QFile::encodeName(folder).constData(), 0777);
    }
    if (switchesAccount())
        ::chmod(QFile::encodeName(testenv::root()).constData(), 0711);
    QStringList program;
    if (switchesAccount())
        program << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(kNobody)
                << QStringLiteral("--regid=%1").arg(kNobody) << QStringLiteral("--clear-groups");
    program << QStringLiteral("env") << QStringLiteral("KOBRANT_FIREBIRD_ROOT=") + engineFolder << environment;
    return program;
}

} // namespace ordinaryaccount
