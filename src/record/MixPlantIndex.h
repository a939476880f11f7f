#pragma once
#include <QString>
#include <QStringList>

// Which plant each mix file of a folder names, kept so that a plant's mix list reads only the files changed since
// they were last looked at: in memory while the program runs, and in a hidden file beside the mix files
// (MixPlantIndexFileName, core/DataFolders.h) for the next start and for the other copies of the program, of any
// account, that share the folder.
//
// Never wrong: what is kept of a file stands for one state of it (its size, modification and change times to the
// nanosecond and its file number) and is used only while the file is in that state; a file in any other state is read
// again, whoever changed it. Only files last changed some time before they were looked at are kept
// (platform::settledBefore), since a file written again within the same tick of its file system's clock could keep
// its state.
// The index file is a help and nothing more: one that is missing, cut short, another version's, unreadable or no
// regular file is left out of account, and one that cannot be written (a folder of another account, a full disk)
// leaves the lists as right as ever; nothing of it is said to the user. The index file is written through the
// program's atomic save, only when what it would hold changed.
namespace MixPlantIndex {

// The names (without the extension, in name order, as ListNamesWithExtension gives them) of the mix files of folder
// (ending in the separator) whose plant is plant. Files that cannot be read name no plant and are left out. A long
// look through the folder shows its progress with 中止 (platform::LongWork), which raises CommandCancelled.
QStringList NamesOfPlant(const QString &folder, const QString &plant);

// Forgets what is kept in memory, as a new start of the program would (for tests: the index file stays).
void forgetKept();
// How many mix files have been read for their plant since the program started (for tests and benchmarks).
quint64 filesRead();

} // namespace MixPlantIndex
