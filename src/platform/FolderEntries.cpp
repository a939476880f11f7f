#include "platform/FolderEntries.h"

#include "platform/FileCall.h"

namespace platform {
namespace {
// The call's own copy of a text of the caller.
QString copied(const QString &text) { return QString(text.constData(), text.size()); }
} // namespace

QStringList folderEntries(const QString &folder, const QStringList &nameFilters, QDir::Filters filters,
                          QDir::SortFlags sort)
{
    if (folder.isEmpty())
        return {};
    QStringList filtersCopy;
    for (const QString &filter : nameFilters)
        filtersCopy << copied(filter);
    return fileCall(folder, FileDoing::Listing, [folder = copied(folder), filtersCopy, filters, sort] {
        return QDir(folder).entryList(filtersCopy, filters, sort);
    });
}

bool folderExists(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    return fileCall(folder, FileDoing::Looking, [folder = copied(folder)] { return QDir(folder).exists(); });
}

bool makeWorkingFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    return fileCall(folder, FileDoing::Looking, [folder = copied(folder)] { return QDir::setCurrent(folder); });
}

bool makeFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    return fileCall(folder, FileDoing::Making, [folder = copied(folder)] { return QDir().mkpath(folder); });
}

} // namespace platform
