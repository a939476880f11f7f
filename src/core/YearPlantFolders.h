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

// The files of the tree below source whose counterpart already exists below target (paths relative to source).
QStringList FilesReplacedByCopy(const QString &source, const QString &target);
// Copies every file and subfolder of source into target, recursively, replacing files of the same name. Stops at
// the first failure (what was copied before stays) and returns false with a Japanese message.
bool CopyFolderTree(const QString &source, const QString &target, QString *error);

// Hands the plant folders `plants` of year fromYear over into year toYear (both names below the data root): for
// each plant, in order, its folder in toYear is made when missing and the plant folder of fromYear copied into it.
// A plant whose copy would replace files is copied only when confirmReplace(plant, files) says yes; otherwise it is
// left as it is. No file is copied while a database engine has it, or the file it would replace, open (this
// program's own attachments are ended first; another copy of the program, or isql-fb, makes the plant refused).
// Stops at the first failure with a Japanese message: an unknown or refused year or plant name, the same year on both
// sides, a file in use, a copy that fails. Plants handed over before stay handed over.
bool HandOverPlants(const QString &fromYear, const QString &toYear, const QStringList &plants,
                    const std::function<bool(const QString &plant, const QStringList &replaced)> &confirmReplace,
                    QString *error);
