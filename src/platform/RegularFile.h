#pragma once
#include <QByteArray>
#include <QString>

class QFile;

namespace platform {

// Reading the files the program keeps (mix, LEAB, material and company files, the settings store) from a folder
// the user may share with others: whatever stands under a file's name, the reader neither blocks nor runs out of
// memory, and a message says what is wrong.

// The largest file read whole: far above any file the program writes (a mix file with a company logo is well
// under a megabyte), far below what would exhaust memory.
constexpr qint64 kMaxReadBytes = 64 * 1024 * 1024;

// Reads the whole regular file at path into bytes. Anything else under that name is refused without reading or
// waiting: a folder, a named pipe (opened without blocking, so no writer is waited for), a device (a link to
// /dev/zero too), a link that leads nowhere, a file larger than maxBytes. False then, with error set to a
// Japanese message that names the file and says what is wrong; bytes is left empty.
bool readRegularFile(const QString &path, QByteArray &bytes, QString &error, qint64 maxBytes = kMaxReadBytes);

// Opens path for reading into file when it is a regular file (without waiting on a named pipe), for a reader that
// reads it piece by piece; false with error said as readRegularFile says it otherwise.
bool openRegularFile(const QString &path, QFile &file, QString &error);

// Why path cannot be read as a regular file, said as readRegularFile says it ("" when it is a regular file that can
// be opened for reading): for what another program opens by its name (a database file), checked before that
// program sees it. Opens without blocking and reads nothing.
QString regularFileProblem(const QString &path);

// True when nothing at all stands under path: no file, no folder, not even a link that leads nowhere. Readers that
// treat a missing file as "not saved yet" ask this, so that anything else under the name reaches readRegularFile
// and its message instead of passing for missing.
bool nothingAt(const QString &path);

} // namespace platform
