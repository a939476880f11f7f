#pragma once
#include <QString>

namespace platform {

// What a failed system call's errno means to the user, in Japanese, as one sentence: a full disk, a read-only disk,
// an input/output error, missing permission … For an errno without a sentence of its own, the system's text with
// the number, so that no message ever says only "Unknown error".
QString systemErrorText(int error);

} // namespace platform
