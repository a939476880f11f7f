#include "platform/System.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace platform {

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

QString programVersion() { return QStringLiteral(KOBRANT_VERSION); }

} // namespace platform
