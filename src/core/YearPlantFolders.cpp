#include "core/YearPlantFolders.h"

#include <algorithm>
#include <list>
#include <utility>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "core/FileNames.h"
#include "core/SettingsStore.h"
#include "platform/Database.h"
#include "platform/DatabaseFileClaim.h"
#include "platform/System.h"

namespace {

const QString kSelectedYear = QStringLiteral("選択年度");
const QString kSelectedPlant = QStringLiteral("選択プラント");

QString join(const QString &folder, const QString &name) { return folder + QDir::separator() + name; }

QString lastComponent(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && (p.endsWith(QDir::separator()) || p.endsWith(QLatin1Char('/'))))
        p.chop(1);
    return QFileInfo(p).fileName();
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QString GetDataRootFolder()
{
    QString docs = QDir::toNativeSeparators(platform::documentsFolder());
    while (docs.size() > 1 && docs.endsWith(QDir::separator()))
        docs.chop(1);
    return join(docs, QStringLiteral("KOBRANT"));
}

void EnsureDataRootFolder() { QDir().mkpath(GetDataRootFolder()); }

void ListSubFolders(const QString &folder, QStringList &items)
{
    items.clear();
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return;
    items = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
}

QStringList SortedSubFolders(const QString &folder)
{
    QStringList names;
    ListSubFolders(folder, names);
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

bool IsValidFolderName(const QString &name) { return IsValidDataFileName(name); }

QString FolderNameError()
{
    return QStringLiteral("名前には \\/:*?\"<>| の文字や制御文字は使用できません。"
                          "「.」または「..」だけの名前も使用できません。");
}

int ChooseListItem(const QStringList &items, const QString &saved)
{
    if (items.isEmpty())
        return -1;
    if (items.size() == 1)
        return 0;
    const int found = int(items.indexOf(saved));
    return found >= 0 ? found : 0;
}

TSelectionRestore RestoreSelection(TDataSelection &selection)
{
    TSelectionRestore r;
    const QString root = GetDataRootFolder();
    r.years = SortedSubFolders(root);
    if (r.years.isEmpty())
        return r;
    r.year = ChooseListItem(r.years, ReadSettingString(kSelectedYear));
    selection.yearFolder = join(root, r.years.at(r.year));
    r.plants = SortedSubFolders(selection.yearFolder);
    if (r.plants.isEmpty()) {
        r.outcome = TSelectionRestore::NoPlant;
        return r;
    }
    r.plant = ChooseListItem(r.plants, ReadSettingString(kSelectedPlant));
    selection.plantFolder = join(selection.yearFolder, r.plants.at(r.plant));
    r.outcome = TSelectionRestore::Chosen;
    return r;
}

bool StoreSelection(const TDataSelection &selection)
{
    if (selection.plantFolder.isEmpty())
        return false;
    WriteSettingString(kSelectedYear, lastComponent(selection.yearFolder));
    WriteSettingString(kSelectedPlant, lastComponent(selection.plantFolder));
    WriteSettingString(QStringLiteral("HaigoDataPath09"), selection.plantFolder);
    WriteSettingString(QStringLiteral("qx09passdata"), selection.plantFolder);
    return true;
}

bool IsYearInUse(const QString &year) { return year == ReadSettingString(kSelectedYear); }

bool IsPlantInUse(const QString &year, const QString &plant)
{
    return IsYearInUse(year) && plant == ReadSettingString(kSelectedPlant);
}

bool CreateNamedFolder(const QString &parent, const QString &name, QString *error)
{
    if (!IsValidFolderName(name)) {
        setError(error, FolderNameError());
        return false;
    }
    const QString folder = join(parent, name);
    if (!QDir().mkpath(folder)) {
        setError(error, QStringLiteral("フォルダを作成できません。\n") + folder);
        return false;
    }
    return true;
}

bool RemoveEmptyFolder(const QString &folder, QString *error)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        setError(error, QStringLiteral("フォルダがありません。\n") + folder);
        return false;
    }
    if (!dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        setError(error, QStringLiteral("フォルダが空ではないため削除できません。\n") + folder);
        return false;
    }
    if (!QDir().rmdir(folder)) {
        setError(error, QStringLiteral("フォルダを削除できません。\n") + folder);
        return false;
    }
    return true;
}

QStringList FilesReplacedByCopy(const QString &source, const QString &target)
{
    QStringList replaced;
    const QDir from(source);
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = from.relativeFilePath(it.next());
        if (QFileInfo::exists(join(target, relative)))
            replaced << relative;
    }
    std::sort(replaced.begin(), replaced.end());
    return replaced;
}

bool CopyFolderTree(const QString &source, const QString &target, QString *error)
{
    const QDir from(source);
    if (!from.exists()) {
        setError(error, QStringLiteral("コピー元のフォルダがありません。\n") + source);
        return false;
    }
    if (!QDir().mkpath(target)) {
        setError(error, QStringLiteral("フォルダを作成できません。\n") + target);
        return false;
    }
    QDirIterator it(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString to = join(target, from.relativeFilePath(path));
        if (info.isDir()) {
            if (!QDir().mkpath(to)) {
                setError(error, QStringLiteral("フォルダを作成できません。\n") + to);
                return false;
            }
            continue;
        }
        // The copy goes beside the target first, so a failed copy never leaves the old file half replaced.
        const QString temporary = to + QStringLiteral(".kobrant-copy");
        QFile::remove(temporary);
        if (!QFile::copy(path, temporary)) {
            setError(error, QStringLiteral("ファイルをコピーできません。\n") + path);
            return false;
        }
        if (QFileInfo::exists(to) && !QFile::remove(to)) {
            QFile::remove(temporary);
            setError(error, QStringLiteral("ファイルを置き換えられません。\n") + to);
            return false;
        }
        if (!QFile::rename(temporary, to)) {
            QFile::remove(temporary);
            setError(error, QStringLiteral("ファイルをコピーできません。\n") + to);
            return false;
        }
    }
    return true;
}

namespace {

// What a claim that failed says: the file named, why, and what the user can do.
QString ClaimFailure(const platform::DatabaseFileClaim &claim, platform::DatabaseFileClaim::Result result,
                     const QString &path, bool replaced)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (result == platform::DatabaseFileClaim::InUse)
        return (replaced ? QStringLiteral("「%1」は使用中のため置き換えられません。\n")
                         : QStringLiteral("「%1」は使用中のためコピーできません。\n"))
                   .arg(shown) +
               QStringLiteral("このファイルを開いているプログラム（別に起動している総括表など）を"
                              "終了してから、もう一度引き継いでください。");
    return (replaced ? QStringLiteral("「%1」を開けないため、使用中かどうかを確かめられず、置き換えられません。\n")
                     : QStringLiteral("「%1」を開けないため、使用中かどうかを確かめられず、コピーできません。\n"))
               .arg(shown) +
           QStringLiteral("このファイルの権限や種類を確かめてから、もう一度引き継いでください。\n詳細: ") + claim.failure();
}

// Claims every database file (*.fdb in any case) of the tree below source and its counterpart below target, so
// that none is copied while a database engine writes it and none is replaced under an engine that has it open (see
// DatabaseFileClaim). Other files are no engine's: they are copied as they are. The program's own attachments are
// ended first; its next statement attaches again, to the file then in place. False, with a Japanese message and
// nothing claimed, when a database file is in use or cannot be opened for the claim.
bool ClaimFilesOfCopy(const QString &source, const QString &target, std::list<platform::DatabaseFileClaim> &claims,
                      QString *error)
{
    platform::Database::detachAll();
    const QDir from(source);
    // Without QDir::CaseSensitive the name filter matches in any case.
    QDirIterator it(source, {QStringLiteral("*.fdb")}, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString to = join(target, from.relativeFilePath(path));
        for (const auto &[file, replaced] : {std::pair{to, true}, std::pair{path, false}}) {
            platform::DatabaseFileClaim &claim = claims.emplace_back();
            if (const auto result = claim.claim(file); result != platform::DatabaseFileClaim::Claimed) {
                setError(error, ClaimFailure(claim, result, file, replaced));
                claims.clear();
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool HandOverPlants(const QString &fromYear, const QString &toYear, const QStringList &plants,
                    const std::function<bool(const QString &, const QStringList &)> &confirmReplace, QString *error)
{
    if (!IsValidFolderName(fromYear) || !IsValidFolderName(toYear)) {
        setError(error, FolderNameError());
        return false;
    }
    const QString root = GetDataRootFolder();
    const QString fromFolder = join(root, fromYear);
    if (!QFileInfo(fromFolder).isDir()) {
        setError(error, QStringLiteral("引き継ぐ年度「%1」がありません。").arg(fromYear));
        return false;
    }
    if (fromYear == toYear) {
        setError(error, QStringLiteral("同じ年度には引き継げません。"));
        return false;
    }
    const QString toFolder = join(root, toYear);
    for (const QString &plant : plants) {
        if (!IsValidFolderName(plant)) {
            setError(error, FolderNameError());
            return false;
        }
        const QString source = join(fromFolder, plant);
        const QString target = join(toFolder, plant);
        if (!QFileInfo(source).isDir()) {
            setError(error, QStringLiteral("引き継ぐプラント「%1」がありません。").arg(plant));
            return false;
        }
        const QStringList replaced = FilesReplacedByCopy(source, target);
        if (!replaced.isEmpty() && !(confirmReplace && confirmReplace(plant, replaced)))
            continue;
        if (!QDir().mkpath(target)) {
            setError(error, QStringLiteral("フォルダを作成できません。\n") + target);
            return false;
        }
        std::list<platform::DatabaseFileClaim> claims; // held until the copy is done
        if (!ClaimFilesOfCopy(source, target, claims, error))
            return false;
        if (!CopyFolderTree(source, target, error))
            return false;
    }
    return true;
}
