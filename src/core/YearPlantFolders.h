#pragma once
#include <functional>

#include <QString>
#include <QStringList>

// The data of each year and each plant lives in a folder of its own below one data root folder:
//   <Documents>/KOBRANT/<year>/<plant>
// A plant folder is a complete data folder (both database files, the mix files, the per-material files); choosing
// one makes it both the quality-control database folder (qx09passdata) and the mix data folder (HaigoDataPath09).
// The path-set files of the storage location dialogs lie in the data root folder too.

// The user's Documents folder followed by "KOBRANT", without a trailing separator.
QString GetDataRootFolder();
// Creates the data root folder (and missing parents) when it is missing.
void EnsureDataRootFolder();

// Clears items, then adds the name (without path) of every immediate subfolder of folder, in the order the file
// system returns them. A missing folder gives an empty list.
void ListSubFolders(const QString &folder, QStringList &items);
// The same names sorted as the data selection lists keep them: by text, without regard to case.
QStringList SortedSubFolders(const QString &folder);

// Whether a typed year, plant or path-set name can become the name of one folder or file in the data root (what
// IsValidDataFileName accepts). A name that fails could leave the data root or nest folders; callers refuse it with
// FolderNameError().
bool IsValidFolderName(const QString &name);
QString FolderNameError();

// The item a data selection list restores: with one item that item; with more the one equal to saved (exact,
// case-sensitive), else the first. -1 for an empty list.
int ChooseListItem(const QStringList &items, const QString &saved);

// The year and plant folders chosen in the data selection window (full paths, "" until chosen). They live for the
// whole run of the program; only "設定" makes them the data locations.
struct TDataSelection {
    QString yearFolder;
    QString plantFolder;
};

// Restoring the selection from the settings 選択年度 and 選択プラント, as each showing of the window does.
struct TSelectionRestore {
    enum Outcome { NoYear, NoPlant, Chosen } outcome = NoYear;
    QStringList years;  // sorted
    int year = -1;      // index into years
    QStringList plants; // sorted; the plants of the chosen year
    int plant = -1;     // index into plants
};
// Lists the year folders and chooses one; then lists its plant folders and chooses one. With no year folder the
// selection is left as it was (NoYear); with a year but no plant folder only the year is chosen (NoPlant).
TSelectionRestore RestoreSelection(TDataSelection &selection);

// Makes the chosen folders the data locations: 選択年度 and 選択プラント := their last path components,
// HaigoDataPath09 and qx09passdata := the plant folder. HaigoDataPath09F and HaigoDataPath09FHaigou keep their
// precedence untouched. Nothing is stored, and false returned, when no plant folder is chosen: the locations of a
// working program are never replaced by empty texts.
bool StoreSelection(const TDataSelection &selection);

// Whether year (resp. the pair year, plant) is the one in use (選択年度, 選択プラント): it must not be deleted.
bool IsYearInUse(const QString &year);
bool IsPlantInUse(const QString &year, const QString &plant);

// Creates folder parent/name (with missing parents). False with a Japanese message when the name is refused or
// the folder cannot be made.
bool CreateNamedFolder(const QString &parent, const QString &name, QString *error);

// Removes folder when it is empty (never recursively). False with a Japanese message when it still holds files or
// folders or cannot be removed.
bool RemoveEmptyFolder(const QString &folder, QString *error);

// The regular files of the tree below source (those a hand-over copies) whose counterpart already exists below
// target (paths relative to source).
QStringList FilesReplacedByCopy(const QString &source, const QString &target);

// Hands the plant folders `plants` of year fromYear over into year toYear (both names below the data root): for
// each plant, in order, its folder in toYear is made when missing and the plant folder of fromYear copied into it.
// A plant whose copy would replace files is copied only when confirmReplace(plant, files) says yes; otherwise it is
// left as it is. Folders are made and regular files copied, each through the program's atomic save (written beside
// its target, which is replaced last by a rename, the folder synced after it), with the original's permissions.
// What cannot be handed over is left where it is and named in skipped, one line each with the reason, and the
// hand-over goes on: anything that is no regular file (a named pipe, a device, a link that leads nowhere or to
// itself, a link to a folder), a database file (*.fdb in any case) that a database engine has open on either side
// (this program's own attachments are ended first; another copy of the program, or isql-fb, holds it), a file that
// cannot be read or written. Nothing waits on what stands under a name. Stops with false and a Japanese message in
// error only when the hand-over cannot be done at all: an unknown or refused year or plant name, the same year on
// both sides, a plant folder that cannot be made. Plants handed over before stay handed over. copied (when given)
// receives how many files were copied, so that what is said of the skipped ones tells whether anything was handed
// over at all (HandOverSkippedHeading). A long hand-over shows its progress with 中止 (platform::LongWork); 中止
// stops it between two files, what was copied staying copied: with stopped given it is set and the hand-over returns
// true, else CommandCancelled passes to the caller.
bool HandOverPlants(const QString &fromYear, const QString &toYear, const QStringList &plants,
                    const std::function<bool(const QString &plant, const QStringList &replaced)> &confirmReplace,
                    QString *error, QStringList *skipped = nullptr, int *copied = nullptr, bool *stopped = nullptr);

// What a finished hand-over says: how many files it handed over into year, and that it was stopped when it was.
QString HandOverDoneMessage(const QString &year, int copied, bool stopped);

// The heading of the list of what a hand-over left where it was: that nothing was handed over (copied 0), or that
// the other files were.
QString HandOverSkippedHeading(int copied);
