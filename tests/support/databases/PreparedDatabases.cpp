// Linked into the test programs of the areas above core: a new quality-control or mix-design database file is a
// copy of one with every table of its schema instead of an empty file whose tables the test then makes one
// statement at a time. The prepared pair is built once, by the first test process that needs it, into the build
// tree under a name made from the schema's texts, so a schema change builds a new pair; the processes of all test
// programs share it. The core tests make theirs for real, since that is what they test.
#include <cstdio>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "core/schema/HaigouSchema.h"
#include "core/schema/QualitySchema.h"
#include "core/schema/RowKeys.h"
#include "platform/SettingsBackend.h"
#include "platform/Database.h"
#include "support/TestEnvironment.h"

namespace {

bool g_building = false;

QStringList namesOf(std::span<const schema::Table> tables)
{
    QStringList names;
    for (const schema::Table &t : tables)
        names << QLatin1String(t.name);
    return names;
}

// A name for the schema: a digest of every table's CREATE text and column upgrades, and of the row keys.
QString schemaDigest()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (auto tables : {schema::QualityTables(), schema::HaigouTables()}) {
        for (const schema::Table &t : tables) {
            hash.addData(schema::CreateText(t).join(QLatin1Char('\n')).toUtf8());
            for (const schema::UpgradeColumn &u : schema::UpgradeList(t)) {
                hash.addData(QByteArray(u.name));
                hash.addData(QByteArray(u.code));
            }
        }
    }
    for (auto keys : {schema::QualityRowKeys(), schema::HaigouRowKeys()})
        for (const schema::RowKey &k : keys)
            hash.addData(QByteArray(k.table) + '.' + k.column + (k.numbered ? "#" : ""));
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// Builds both files with every table and column in folder, with the program's own checks and under a settings
// file of their own, so that the running test's settings stay untouched.
void build(const QString &folder)
{
    const QByteArray settings = qgetenv("KOBRANT_SETTINGS_FILE");
    qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(folder + QStringLiteral("/settings.json")));
    platform::SettingsBackend::recheck();
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    g_building = true;
    TdekiDm &dm = dekiDm();
    dm.CheckAll();
    dm.CheckTables(namesOf(schema::QualityTables()));
    dm.CheckAllHaigou();
    dm.CheckTablesHaigou(namesOf(schema::HaigouTables()));
    g_building = false;
    platform::Database::detachAll();
    qputenv("KOBRANT_SETTINGS_FILE", settings);
    platform::SettingsBackend::recheck();
}

// The folder of the prepared pair, built when missing. Processes that start together each build into a folder of
// their own and rename it into place; the first rename wins and the others use its pair.
QString preparedFolder()
{
    static const QString folder = [] {
        const QString all = testenv::besideTestProgram(QStringLiteral("prepared-databases"));
        const QString final = all + QLatin1Char('/') + schemaDigest();
        if (QFileInfo::exists(final))
            return final;
        QDir().mkpath(all);
        QTemporaryDir building(all + QStringLiteral("/building-XXXXXX"));
        build(building.path());
        QFile::remove(building.path() + QStringLiteral("/settings.json"));
        if (std::rename(QFile::encodeName(building.path()).constData(), QFile::encodeName(final).constData()) == 0)
            building.setAutoRemove(false);
        return final;
    }();
    return folder;
}

QString preparedFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (g_building || (name != DBFileNameOfKind(dbkQuality) && name != DBFileNameOfKind(dbkHaigou)))
        return QString();
    return preparedFolder() + QLatin1Char('/') + name;
}

const bool installed = [] {
    platform::Database::setCreationSource(preparedFile);
    return true;
}();

} // namespace
