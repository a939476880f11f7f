#pragma once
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

// Whether folder is there as a folder (a link to one included), as QDir::exists says.
bool folderExists(const QString &folder);

// Makes folder the process's working folder (as the system's windows make the data folder theirs); false when it
// cannot.
bool makeWorkingFolder(const QString &folder);

// Makes folder and every folder above it that is missing, as QDir::mkpath does; false when it cannot.
bool makeFolder(const QString &folder);

} // namespace platform
