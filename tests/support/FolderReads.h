#pragma once
#include <QtGlobal>

namespace testenv {

// How many folder entries this process has read so far, by any way of reading a folder's list: the program's file
// layer, QDir and QDirIterator, the standard library, the engine. Counted where every one of them ends, in the C
// library's readdir (this program's own readdir, which counts and hands on to the library's). A look that listed a
// folder behind the file layer's back is counted too, which platform::folderListings cannot do.
quint64 folderEntriesRead();

} // namespace testenv
