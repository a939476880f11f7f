#pragma once
#include <functional>

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

// What the two Marshall simulation stores (".MSm1" numeric, ".MSm2" chart method) share: the block elements of
// their lists, the listing of their files, the refusal of names that cannot be files and the one-time move of an
// old database table into files.
namespace mrssim {

// Block i's element in a list: "N0" + (i + 1), so N01 .. N09, N010 .. N013.
QString EntryName(int i);
// The direct child elements of e in document order (none for a null element).
QList<QDomElement> Children(const QDomElement &e);
// The message for a simulation name that cannot be a file name.
QString RefusedName(const QString &name);
// The names of the files "*<ext>" of the data folder without the extension, sorted.
QStringList FileNames(const QString &ext);

// The move of the table rows `names` into files when the flag file `flagName` of the data folder is missing: every
// name that is a valid file name and has no file yet (exists) is written (write, which raises on failure); the
// flag file, listing all names one per line, is written only after every file was, so an interrupted move is tried
// again and deleting the flag never overwrites a newer file. Returns the names written; nothing when the flag
// stands. Raises platform::CommandError when the flag cannot be written.
QStringList MoveTableToFiles(const QString &flagName, const std::function<QStringList()> &names,
                             const std::function<bool(const QString &)> &exists,
                             const std::function<void(const QString &)> &write);

} // namespace mrssim
