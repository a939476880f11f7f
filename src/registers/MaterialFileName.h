#pragma once
#include <QString>

// A material name becomes the name of its XML file in the mix data folder. A name that could leave that folder or
// that the file system refuses is not used as a file name.

// The Japanese message refusing name as a file name, or an empty string when name is usable: it must not be empty,
// hold a path separator, "..", a control character or any of \ / : * ? " < > |.
QString CheckMaterialFileName(const QString &name);
