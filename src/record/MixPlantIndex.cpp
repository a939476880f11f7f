#include "record/MixPlantIndex.h"

#include <QDataStream>
#include <QHash>
#include <QSet>

#include "core/DataFolders.h"
#include "platform/AtomicSaveFile.h"
#include "platform/FileState.h"
#include "platform/LongWork.h"
#include "platform/RegularFile.h"
#include "platform/XmlDocument.h"
#include "record/MixFile.h"

namespace {

using platform::FileState;

struct KnownPlant {
    FileState state;
    QString plant;
};

// What is kept of one folder: by file name (with its extension).
struct FolderIndex {
    QHash<QString, KnownPlant> known;
    bool changed = false; // known holds what the index file does not
};

// The index file: a mark, its layout's version, the number of entries, then per entry the file name, its state and
// its plant (Qt's data stream of Qt 6.4: lengths and numbers big-endian, texts UTF-16).
constexpr quint32 kMark = 0x4B4D5049; // "KMPI"
constexpr quint32 kVersion = 1;
// Far more than a laboratory keeps in a folder; an index that says more is no index of this program's.
constexpr qint64 kMostKept = 200000;

quint64 g_filesRead = 0;

QHash<QString, FolderIndex> &folders()
{
    static QHash<QString, FolderIndex> all;
    return all;
}

QString indexPath(const QString &folder) { return folder + MixPlantIndexFileName(); }

// The entries of the index file of folder; none when it is missing or is not an index of this layout, whole.
QHash<QString, KnownPlant> readIndex(const QString &folder)
{
    const QString path = indexPath(folder);
    QByteArray bytes;
    QString error;
    if (platform::nothingAt(path) || !platform::readRegularFile(path, bytes, error))
        return {};
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 mark = 0, version = 0;
    qint64 count = 0;
    in >> mark >> version >> count;
    if (in.status() != QDataStream::Ok || mark != kMark || version != kVersion || count < 0 || count > kMostKept)
        return {};
    QHash<QString, KnownPlant> known;
    known.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        QString name;
        KnownPlant k;
        in >> name >> k.state.size >> k.state.modifiedNs >> k.state.changedNs >> k.state.number >> k.plant;
        if (in.status() != QDataStream::Ok)
            return {};
        known.insert(name, k);
    }
    return in.atEnd() ? known : QHash<QString, KnownPlant>();
}

void writeIndex(const QString &folder, FolderIndex &index)
{
    if (!index.changed)
        return;
    index.changed = false;
    // Nothing to keep (the mix files gone, or all just written): no file is left in the folder for it.
    if (index.known.isEmpty()) {
        if (platform::isRegularFile(indexPath(folder)))
            platform::removeFile(indexPath(folder));
        return;
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kMark << kVersion << qint64(index.known.size());
    QStringList names = index.known.keys();
    names.sort();
    for (const QString &name : names) {
        const KnownPlant &k = *index.known.constFind(name);
        out << name << k.state.size << k.state.modifiedNs << k.state.changedNs << k.state.number << k.plant;
    }
    // A folder this account may not write, or a full disk: the lists stay right, this start and the next read the
    // files again.
    QString error;
    platform::AtomicSaveFile::save(indexPath(folder), bytes, &error);
}

// What is kept of folder, the index file read at the first look of the run.
FolderIndex &indexOf(const QString &folder)
{
    QHash<QString, FolderIndex> &all = folders();
    auto it = all.find(folder);
    if (it == all.end()) {
        it = all.insert(folder, FolderIndex{});
        it->known = readIndex(folder);
    }
    return *it;
}

// The plant of the mix file at path, read as far as its name.
QString readPlant(const QString &path)
{
    ++g_filesRead;
    return platform::xml::readText(path, {QStringLiteral("配合設計書"), QStringLiteral("プラント情報"), QStringLiteral("プラント名")})
        .value_or(QString());
}

// The plant of file name of folder at path, from what index keeps while the file is as it was, else read (and kept
// when it is settled and was not changed while it was read). lookedAt: a moment before the file was stated.
QString plantOf(FolderIndex &index, const QString &name, const QString &path, qint64 lookedAt)
{
    FileState state;
    const bool stated = platform::fileStateAt(path, state);
    if (stated) {
        const auto it = index.known.constFind(name);
        if (it != index.known.cend() && it->state == state)
            return it->plant;
    }
    // Whatever was kept of the file is no longer its state.
    if (index.known.remove(name) > 0)
        index.changed = true;
    const QString plant = readPlant(path);
    FileState after;
    if (stated && platform::settledBefore(state, lookedAt) && platform::fileStateAt(path, after) && after == state &&
        index.known.size() < kMostKept) {
        index.known.insert(name, {state, plant});
        index.changed = true;
    }
    return plant;
}

} // namespace

QString MixFilePlantName(const QString &path)
{
    const qint64 lookedAt = platform::fileClockNow();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return plantOf(indexOf(path.left(slash + 1)), path.mid(slash + 1), path, lookedAt);
}

namespace MixPlantIndex {

QStringList NamesOfPlant(const QString &folder, const QString &plant)
{
    const QString extension = QStringLiteral(".XGoz");
    const QStringList names = ListNamesWithExtension(folder, extension);
    FolderIndex &index = indexOf(folder);
    const qint64 lookedAt = platform::fileClockNow();
    QStringList result;
    QSet<QString> listed;
    listed.reserve(names.size());
    platform::LongWork work(QStringLiteral("合材データを調べています"), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        work.step(i);
        const QString file = names[i] + extension;
        listed.insert(file);
        try {
            if (plantOf(index, file, folder + file, lookedAt) == plant)
                result << names[i];
        } catch (const platform::XmlError &) {
            // A file that cannot be read names no plant; the rest of the folder is still listed.
        }
    }
    // The files gone since are forgotten.
    for (auto it = index.known.begin(); it != index.known.end();) {
        if (listed.contains(it.key())) {
            ++it;
        } else {
            it = index.known.erase(it);
            index.changed = true;
        }
    }
    writeIndex(folder, index);
    return result;
}

void forgetKept() { folders().clear(); }

quint64 filesRead() { return g_filesRead; }

} // namespace MixPlantIndex
