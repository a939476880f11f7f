/*
 * Remembers one file by absolute path and SHA-256 digest, so a later save can tell whether it
 * would replace something else. take and clear set the state; overwriteAt asks changedOnDisk
 * first, then looks for a foreign file.
 */
#include "app/MixFileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "platform/RegularFile.h"

namespace {
QString normalised(const QString &path) { return QFileInfo(path).absoluteFilePath(); }
} // namespace

QByteArray TMixFileStamp::digestOf(const QString &path, bool *exists)
{
    QByteArray bytes;
    QString error;
    *exists = platform::readRegularFile(path, bytes, error);
    if (!*exists)
        return {};
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

void TMixFileStamp::take(const QString &path)
{
    path_ = normalised(path);
    digest_ = digestOf(path_, &existed_);
}

void TMixFileStamp::clear()
{
    path_.clear();
    digest_.clear();
    existed_ = false;
}

bool TMixFileStamp::changedOnDisk(const QString &path) const
{
    // With nothing recorded, or for another path, there is no earlier content to compare;
    // overwriteAt then reports an existing file as OtherFile.
    if (path_.isEmpty() || normalised(path) != path_)
        return false;
    bool exists = false;
    const QByteArray now = digestOf(path_, &exists);
    if (!exists)
        return false;
    return !existed_ || now != digest_;
}

TMixFileStamp::Overwrite TMixFileStamp::overwriteAt(const QString &path) const
{
    if (changedOnDisk(path))
        return Overwrite::ChangedElsewhere;
    if (normalised(path) != path_ && platform::existsAt(path))
        return Overwrite::OtherFile;
    return Overwrite::Nothing;
}
