#include "platform/System.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <pwd.h>

namespace platform {

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

namespace {
QString g_programFolderForTesting;
}

QString programFolder()
{
    return g_programFolderForTesting.isEmpty() ? QCoreApplication::applicationDirPath() : g_programFolderForTesting;
}

void setProgramFolderForTesting(const QString &folder) { g_programFolderForTesting = folder; }

QString programVersion() { return QStringLiteral(KOBRANT_VERSION); }

QString accountName(long long id)
{
    if (const passwd *pw = ::getpwuid(uid_t(id)); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(id);
}

QString FolderProblem(const QString &folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    const QFileInfo info(folder);
    if (folder.trimmed().isEmpty())
        return QStringLiteral("保存先のフォルダが指定されていません。");
    if (!info.exists()) {
        // A folder below a file can never be made: name the file that stands in the way.
        for (QFileInfo up(info.absolutePath()); !up.isRoot() && !up.absoluteFilePath().isEmpty();
             up = QFileInfo(up.absolutePath())) {
            if (up.exists()) {
                if (!up.isDir())
                    return QStringLiteral("フォルダ「%1」は作れません。「%2」がフォルダではなくファイルです。")
                        .arg(shown, QDir::toNativeSeparators(up.absoluteFilePath()));
                break;
            }
        }
        return QStringLiteral("フォルダ「%1」が見つかりません。").arg(shown);
    }
    if (!info.isDir())
        return QStringLiteral("「%1」はフォルダではなくファイルです。").arg(shown);
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("kobrant-write-test-XXXXXX.tmp")));
    if (!probe.open() || probe.write("test", 4) != 4 || !probe.flush())
        return QStringLiteral("フォルダ「%1」にファイルを書き込めません。").arg(shown);
    return {};
}

} // namespace platform
