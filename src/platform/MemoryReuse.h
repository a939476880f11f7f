#pragma once

namespace platform {

// Keeps memory the program frees for its next allocations instead of giving it back to the kernel at once. The
// program makes and frees many large temporary blocks (mix records of about 120 KB, grids, pages, the database
// engine's buffers); with the C library's defaults each such free at the top of the heap, and each block above its
// mapping threshold, went back to the kernel and was mapped and zeroed again for the next one. Call once, first
// thing in main().
void KeepFreedMemoryForReuse();

} // namespace platform
