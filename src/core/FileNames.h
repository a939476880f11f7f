#pragma once
#include <QString>

// Whether a name (a mix name, a 規格 name …) can become the name of a file in a data folder: not empty,
// no "..", no control character and none of \ / : * ? " < > |. A name that fails would leave the folder or could
// not be written on every system; callers refuse it.
bool IsValidDataFileName(const QString &name);
