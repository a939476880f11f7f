#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "platform/Database.h"
#include "platform/DatabaseCall.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabaseEngine.h"
#include "platform/DatabaseFileCheck.h"

// The making of new database files, and whether one exists.

using namespace Firebird;

namespace platform {
using namespace dbdetail;

namespace {
// Reached through a function, since test programs install it from the initialiser of a global object.
std::function<QString(const QString &)> &creationSource()
{
    static std::function<QString(const QString &)> source;
    return source;
}
} // namespace

void Database::setCreationSource(std::function<QString(const QString &path)> source)
{
    creationSource() = std::move(source);
}

namespace {

// Where a new local database file is made before it is moved under its own name: beside it, hidden, under a name
// no other making shares (copies on other PCs of a shared folder may have this process's number).
QString creationPlace(const QString &path)
{
    const QFileInfo file(path);
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QLatin1Char('.') +
           QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".new");
}

enum class Placing { Placed, Present, Failed };

// Moves the finished file at temporary under path unless something stands there meanwhile: link() and
// renameat2(RENAME_NOREPLACE) never replace what is there; where the file system offers neither (some network and
// removable ones), a rename after a look, which only a copy creating at that very instant could still meet.
// temporary is gone afterwards whatever the outcome; error is the system's error number of a failure.
Placing placeUnlessPresent(const QString &temporary, const QString &path, int &error)
{
    const QByteArray from = QFile::encodeName(temporary), to = QFile::encodeName(path);
    Placing result = Placing::Failed;
    if (::link(from.constData(), to.constData()) == 0)
        result = Placing::Placed;
    else if (errno == EEXIST)
        result = Placing::Present;
    else if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Placing::Placed;
    else if (errno == EEXIST || somethingAt(path))
        result = Placing::Present;
    else if (::rename(from.constData(), to.constData()) == 0)
        return Placing::Placed;
    error = errno;
    ::unlink(from.constData());
    return result;
}

// Creates the database file at path on the engine and keeps its attachment.
void createOnEngine(const QString &path, const QString &shownPath, const DatabaseLogin &login)
{
    Status status;
    try {
        const QByteArray dpb = buildDpb(status, path, login, true);
        IAttachment *att = dispatcher()->createDatabase(&status, enginePath(path).constData(), unsigned(dpb.size()),
                                                        reinterpret_cast<const unsigned char *>(dpb.constData()));
        const QString key = keyOf(path, login);
        forgetKept(key); // an attachment kept from before belongs to a file that is no more
        keepAttachment(key, att);
    } catch (const FbException &e) {
        raiseFileFailure(e, shownPath, true);
    }
}

} // namespace

bool Database::createIfMissing(const QString &path, const DatabaseLogin &login)
{
    ConnectionLock lock;
    if (!isLocalPath(path)) {
        if (exists(path, login))
            return false;
        try {
            runCall(path, Doing::Writing, [&] { createOnEngine(path, path, login); });
        } catch (const DatabaseError &) {
            if (exists(path, login)) // made by another copy meanwhile
                return false;
            throw;
        }
        return true;
    }
    enginePath(path); // refuses a path the engine cannot use before anything is made
    if (somethingAt(path))
        return false;
    // Made whole under a name of its own, then moved into place: another copy of the program that finds the file
    // under its name finds it finished, and of two copies making it at once one places its file and the other
    // uses that one.
    const QString temporary = creationPlace(path);
    const QString prepared = creationSource() ? creationSource()(path) : QString();
    if (prepared.isEmpty() || !QFile::copy(prepared, temporary)) {
        createOnEngine(temporary, path, login);
        forgetKept(keyOf(temporary, login)); // the file is attached again under its own name
    }
    int error = 0;
    switch (placeUnlessPresent(temporary, path, error)) {
    case Placing::Placed:
        forgetKept(keyOf(path, login)); // an attachment kept from before belongs to a file that is no more
        return true;
    case Placing::Present:
        return false;
    case Placing::Failed:
        break;
    }
    throw DatabaseError(QStringLiteral("データベースのファイル「%1」を作成できませんでした。\n\n詳細: %2")
                            .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error))));
}

void Database::create(const QString &path, const DatabaseLogin &login)
{
    if (!createIfMissing(path, login))
        throw DatabaseError(QStringLiteral("データベースのファイル「%1」を作成できませんでした。同じ名前のファイルまたは"
                                           "フォルダが既にあります。").arg(QDir::toNativeSeparators(path)));
}

bool Database::exists(const QString &path, const DatabaseLogin &login)
{
    if (isLocalPath(path))
        return somethingAt(path);
    ConnectionLock lock;
    const QString key = keyOf(path, login);
    if (findKept(key))
        return true;
    Status status;
    try {
        runCall(path, Doing::Connecting, [&] {
            const QByteArray dpb = buildDpb(status, path, login, false);
            IAttachment *att = dispatcher()->attachDatabase(&status, enginePath(path).constData(),
                                                            unsigned(dpb.size()),
                                                            reinterpret_cast<const unsigned char *>(dpb.constData()));
            keepAttachment(key, att);
        });
        return true;
    } catch (const FbException &e) {
        if (isMissingFile(e.getStatus()))
            return false;
        raise(e, path);
    }
}

} // namespace platform
