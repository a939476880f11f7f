/*
 * Cuts strings at a separator, lists the back-data names found in the mix data folder, and passes
 * the layer-kind lookup on to GokakuKindNo.
 */
#include "app/MixChecks.h"

#include <QDir>

#include "calc/acceptance/GokakuHantei.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "platform/FolderEntries.h"

QString GetStrF(const QString &source, const QString &sepStr)
{
    const qsizetype p = sepStr.isEmpty() ? -1 : source.indexOf(sepStr);
    return p < 0 ? QString() : source.left(p);
}

QString GetStrB(const QString &source, const QString &sepStr)
{
    // indexOf finds an empty separator at position 0, so without the isEmpty test the source would
    // lose its first character.
    const qsizetype p = sepStr.isEmpty() ? -1 : source.indexOf(sepStr);
    return p < 0 ? source : source.mid(p + 1);
}

void MakeAtsuXMLList(QStringList &SL)
{
    SL.clear();
    const QString folder = GetMixDataFolder();
    if (!platform::makeWorkingFolder(folder))
        return;
    const QStringList files =
        platform::folderEntries(folder, {QStringLiteral("*.AtsD")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    // The filter's ".AtsD" is 5 characters long, so "abc.AtsD" gives "abc".
    for (const QString &f : files)
        SL << f.left(f.size() - 5);
}

int DefNoOfKosyu(const QString &kosyu) { return GokakuKindNo(kosyu); }

