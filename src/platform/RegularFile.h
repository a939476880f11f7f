#pragma once
#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

#include <sys/stat.h>

namespace platform {

// Reading the files the program keeps (mix, LEAB, material and company files, the settings store) from a folder
// the user may share with others: whatever stands under a file's name, the reader neither blocks nor runs out of
// memory, and a message says what is wrong. Every call of the file system here is a file call (platform/FileCall):
// on a folder that stops answering, 中止 leaves it within half a second and it raises FileCallStopped.

// The largest file read whole: far above any file the program writes (a mix file with a company logo is well
// under a megabyte), far below what would exhaust memory.
constexpr qint64 kMaxReadBytes = 64 * 1024 * 1024;

// Reads the whole regular file at path into bytes. Anything else under that name is refused without reading or
// waiting: a folder, a named pipe (opened without blocking, so no writer is waited for), a device (a link to
// /dev/zero too), a link that leads nowhere, a file larger than maxBytes. False then, with error set to a
// Japanese message that names the file and says what is wrong; bytes is left empty.
bool readRegularFile(const QString &path, QByteArray &bytes, QString &error, qint64 maxBytes = kMaxReadBytes);

// A regular file open for reading piece by piece (a reader that stops at what it looks for, such as xml::readText):
// opened as readRegularFile opens it (without waiting on a named pipe), each read a file call of its own.
class RegularFileReader {
public:
    RegularFileReader();
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader &) = delete;
    RegularFileReader &operator=(const RegularFileReader &) = delete;

    // Opens path; false with error said as readRegularFile says it when it is not a regular file or cannot be read.
    bool open(const QString &path, QString &error);
    // The file's size when it was opened, and its status then.
    qint64 size() const { return status_.st_size; }
    const struct stat &status() const { return status_; }
    // Up to maxBytes more bytes; empty at the end of the file, or with error set when a read failed.
    QByteArray read(qint64 maxBytes, QString &error);

    struct Descriptor;

private:
    QString path_;
    struct stat status_ {};
    std::shared_ptr<Descriptor> fd_;
};

// Why path cannot be read as a regular file, said as readRegularFile says it ("" when it is a regular file that can
// be opened for reading): for what another program opens by its name (a database file), checked before that
// program sees it. Opens without blocking and reads nothing.
QString regularFileProblem(const QString &path);

// True when nothing at all stands under path: no file, no folder, not even a link that leads nowhere. Readers that
// treat a missing file as "not saved yet" ask this, so that anything else under the name reaches readRegularFile
// and its message instead of passing for missing.
bool nothingAt(const QString &path);

// What stat() says of path (a link followed); nullopt when nothing can be found there (missing, a link that leads
// nowhere, a folder on the way that cannot be entered).
std::optional<struct stat> fileStatus(const QString &path);
// Whether something is found under path (a link followed), as QFileInfo::exists says.
bool existsAt(const QString &path);
// Whether path is (or leads to) a regular file, as QFileInfo::isFile says.
bool isRegularFile(const QString &path);
// Removes the file path (a link itself, never where it leads); false when nothing was removed, with error (when
// given) saying why.
bool removeFile(const QString &path, QString *error = nullptr);

} // namespace platform
