#pragma once
#include <QByteArray>
#include <QString>

// What this copy of the program last read from or wrote to a mix file: the file's path and a digest of its
// content. Several copies of the program (on one PC or on several sharing the data folder) may open the same mix;
// before a save the stamp tells whether another copy, or anything else, has written the file since, or whether the
// save would land on a file that is not the mix's own, so that a save never silently replaces a newer version or
// another mix.
class TMixFileStamp {
public:
    // Records the file at path as it is on disk now (after it was opened or saved).
    void take(const QString &path);
    // Forgets the file (a new mix that has no file yet).
    void clear();
    // Whether path is the recorded file and what lies on disk there now differs from what was recorded: written
    // since, or made anew where there was none. A file removed since counts as unchanged (a save loses nothing).
    bool changedOnDisk(const QString &path) const;

    // What a save of the mix to path would replace without the user's word.
    enum class Overwrite {
        Nothing,          // no file there, or the recorded file as it was recorded
        ChangedElsewhere, // the recorded file, written since (changedOnDisk)
        OtherFile,        // a file that is not the recorded one: another mix's, or one made since by another copy
    };
    Overwrite overwriteAt(const QString &path) const;
    const QString &path() const { return path_; }

private:
    static QByteArray digestOf(const QString &path, bool *exists);

    QString path_;
    QByteArray digest_;
    bool existed_ = false;
};
