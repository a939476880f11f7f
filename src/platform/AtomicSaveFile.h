#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace platform {

// The one way every file of the program is saved. The bytes go to a temporary file beside the target, which is
// synced to the disk and renamed over the target; then the folder itself is synced, so that the rename survives
// a power cut right after a save was reported. An interrupted save leaves the previous file as it was.
//
//   AtomicSaveFile out(path);
//   if (!out.open()) … out.errorString();
//   out.write(bytes);                               // as often as needed
//   if (!out.commit()) … out.errorString();          // nothing replaced then
// or, for bytes at hand: if (!AtomicSaveFile::save(path, bytes, &error)) …
//
// errorString() is a Japanese message naming the file, with the system's reason after "詳細: ".
class AtomicSaveFile {
public:
    explicit AtomicSaveFile(const QString &fileName);

    // Creates the temporary file. False when the folder cannot be written.
    bool open();
    // Appends bytes; a failure is kept and makes commit() fail.
    bool write(const QByteArray &bytes);
    // The temporary file, for writers that stream into a QIODevice.
    QIODevice &device() { return file_; }
    // Replaces the target by what was written and syncs the folder. False (the target unchanged) when anything
    // could not be written, synced or renamed.
    bool commit();
    // Drops what was written; the target stays as it was.
    void cancel() { file_.cancelWriting(); }

    QString errorString() const { return error_; }
    QString fileName() const { return fileName_; }

    // open(), write(bytes) and commit() in one call; error (when given) receives errorString().
    static bool save(const QString &fileName, const QByteArray &bytes, QString *error = nullptr);

    // How many saves have synced their folder since the program started: lets a test see that a save went
    // through here.
    static quint64 folderSyncs();

private:
    QString fileName_;
    QSaveFile file_;
    QString error_;
};

// Syncs the folder holding fileName, so that a file created or renamed in it is on the disk. False only when the
// disk reports a failure; a file system that cannot sync folders counts as synced.
bool syncFolderOf(const QString &fileName);

} // namespace platform
