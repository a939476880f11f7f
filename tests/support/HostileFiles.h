#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// What may stand under the name of a file the program reads, other than a regular file it can read: each reader is
// run against every entry and must refuse it at once with a message naming the file, leaving it as it was.
namespace hostile {

struct Entry {
    const char *what;                          // for the test's output
    std::function<void(const QString &)> make; // puts the entry under the path (its folder exists)
    QString phrase;                            // a part of the message that says what is wrong
};

// A folder; a named pipe (a reader that waits for a writer never returns); a link to /dev/zero (endless);
// a link that leads nowhere; a sparse file far larger than any file the program reads; and, when the tests do
// not run as root (root reads any file), a file without read permission (mode 0200).
const std::vector<Entry> &entries();

// What may stand under a database file's name besides the entries above, which a database file must meet as well:
// an empty file, a copy of the database file `whole` cut to half and one with the first 200 bytes of its header
// overwritten, a link to itself, two links leading to each other, and, when `other` names one, a copy of the other
// database's file (phrase "のデータベースではない": the program tells the two files apart by their tables).
std::vector<Entry> databaseEntries(const QString &whole, const QString &other = {});

// What stands under path, told apart down to the byte: its kind, a link's target, a regular file's bytes (or, when
// it cannot be read, its size and modification time).
QByteArray snapshot(const QString &path);

} // namespace hostile
