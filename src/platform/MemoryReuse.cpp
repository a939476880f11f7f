#include "platform/MemoryReuse.h"

#include <malloc.h>

namespace platform {

void KeepFreedMemoryForReuse()
{
    // Blocks up to 32 MB come from the heap, and up to 64 MB freed at its top stay mapped.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

} // namespace platform
