#pragma once
#include <cstdint>

namespace platform {

// A yes/no field of a packed record: one byte, read as on when it is not 0, as the program that wrote the blobs and
// files read it. Another program's record may hold any byte there (a bool holding such a byte would be undefined
// behaviour the moment it is read or copied), so the byte is kept as it is: copying a record copies it, and setting
// the flag to the value it already reads as leaves it alone. A flag changed is stored as 0 or 1.
struct StoredFlag {
    uint8_t byte = 0;

    operator bool() const { return byte != 0; } // NOLINT: read wherever a bool is read
    StoredFlag &operator=(bool on)
    {
        if (on != (byte != 0))
            byte = on ? 1 : 0;
        return *this;
    }
};

static_assert(sizeof(StoredFlag) == 1 && alignof(StoredFlag) == 1);

} // namespace platform
