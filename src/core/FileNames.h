#pragma once
#include <QString>

// Whether a name (a mix name, a 規格 name …) can become the name of a file in a data folder: not empty, not
// the whole name "." or "..", no control character and none of \ / : * ? " < > | (the path separators among them).
// A name that fails would leave the folder or could not be written on every system; callers refuse it. Any other
// name is a legal file name of the system's files and is accepted, dots inside it too ("密粒度13..改").
bool IsValidDataFileName(const QString &name);

// The message shown when a mix name typed by the user is refused.
QString RefusedMixNameMessage();
