/*
 * Lists, tests, enters and makes folders by handing a small lambda to fileCall, which may run it
 * on another thread and leave it there when the folder does not answer. The lambdas therefore hold
 * deep copies of the caller's texts. readFolderNames differs: it reads in the calling thread and
 * relies on its caller for the file call.
 */
#include "platform/FolderEntries.h"

#include "platform/FileCall.h"

#include <atomic>
#include <cstring>

#include <dirent.h>

namespace platform {
namespace {
// The call's own copy of a text of the caller.
QString copied(const QString &text) { return QString(text.constData(), text.size()); }

// Atomic, since a listing is counted on whichever thread runs it.
std::atomic<quint64> g_listings{0};
} // namespace

bool readFolderNames(const QByteArray &folder, const std::function<void(const QByteArray &name)> &each)
{
    // Counted before opendir, so a folder that cannot be opened counts too.
    ++g_listings;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return false;
    while (const dirent *entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            each(QByteArray(entry->d_name));
    ::closedir(dir);
    return true;
}

quint64 folderListings() { return g_listings.load(); }

QStringList folderEntries(const QString &folder, const QStringList &nameFilters, QDir::Filters filters,
                          QDir::SortFlags sort)
{
    // QDir takes an empty path for the working folder, whose entries would otherwise be listed
    // here.
    if (folder.isEmpty())
        return {};
    QStringList filtersCopy;
    for (const QString &filter : nameFilters)
        filtersCopy << copied(filter);
    return fileCall(folder, FileDoing::Listing, [folder = copied(folder), filtersCopy, filters, sort] {
        ++g_listings;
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
    // mkpath also succeeds when the folder is already there.
    return fileCall(folder, FileDoing::Making, [folder = copied(folder)] { return QDir().mkpath(folder); });
}

} // namespace platform
