#pragma once
#include <QString>

namespace platform {

// The user's Documents folder (without a trailing separator).
QString documentsFolder();

// The folder of the running program.
QString programFolder();

// The program version, from the build ("0.1.0").
QString programVersion();

} // namespace platform
