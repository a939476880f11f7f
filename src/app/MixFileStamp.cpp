#include "app/MixFileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {
QString normalised(const QString &path) { return QFileInfo(path).absoluteFilePath(); }
} // namespace

QByteArray TMixFileStamp::digestOf(const QString &path, bool *exists)
{
    QFile file(path);
    *exists = file.open(QIODevice::ReadOnly);
    if (!*exists)
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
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
    if (normalised(path) != path_ && QFileInfo::exists(path))
        return Overwrite::OtherFile;
    return Overwrite::Nothing;
}
