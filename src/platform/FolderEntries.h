#pragma once
#include <functional>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

// The program's looks into its folders (the mix data folder, the data root and its years and plants, the folders of
// material and specification files): each a file call (platform/FileCall), so that on a folder that stops answering
// 中止 leaves it within half a second and it raises FileCallStopped - a list that could not be read is never given
// as an empty one. Every look into a data folder goes through here.
namespace platform {

// The names of folder's entries that nameFilters match (all for none), of the kinds filters names, in the order
// sort names, as QDir::entryList gives them, read in one call; empty when the folder does not exist.
QStringList folderEntries(const QString &folder, const QStringList &nameFilters, QDir::Filters filters,
                          QDir::SortFlags sort = QDir::NoSort);

// Reads the names of folder's entries ("." and ".." left out) in the calling thread, within a file call of the caller,
// giving each to each; false when the folder cannot be read. The program's other readings of a folder's list.
bool readFolderNames(const QByteArray &folder, const std::function<void(const QByteArray &name)> &each);

// How many times the program has read a folder's list since it started (folderEntries, readFolderNames): lets a
// test count the listings a command makes, which take time in proportion to the folder, not to the work.
quint64 folderListings();

// Whether folder is there as a folder (a link to one included), as QDir::exists says.
bool folderExists(const QString &folder);

// Makes folder the process's working folder (as the system's windows make the data folder theirs); false when it
// cannot.
bool makeWorkingFolder(const QString &folder);

// Makes folder and every folder above it that is missing, as QDir::mkpath does; false when it cannot.
bool makeFolder(const QString &folder);

} // namespace platform
