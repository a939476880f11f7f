#include "calc/mix/TAtsuRtsuShiken.h"

#include <cstring>

void TAtsuRtsuShiken::DBClear()
{
    // Every text empty with its unused bytes zero, and Kazu 0: all bytes zero.
    std::memset(static_cast<void *>(&AtsuData), 0, sizeof(AtsuData));
}
