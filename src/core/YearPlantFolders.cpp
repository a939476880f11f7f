#include "core/YearPlantFolders.h"

#include <algorithm>
#include <list>
#include <tuple>
#include <utility>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/SettingsStore.h"
#include "platform/AtomicSaveFile.h"
#include "platform/CommandCancelled.h"
#include "platform/FileCall.h"
#include "platform/FolderEntries.h"
#include "platform/LongWork.h"
#include "platform/NumberInput.h"
#include "platform/Database.h"
#include "platform/DatabaseFileClaim.h"
#include "platform/RegularFile.h"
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

void EnsureDataRootFolder() { platform::makeFolder(GetDataRootFolder()); }

void ListSubFolders(const QString &folder, QStringList &items)
{
    items = platform::folderEntries(folder, {}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                    QDir::Unsorted);
    // Where the databases are made, when a making runs there: no year's or plant's.
    items.removeAll(platform::Database::makingFolderName());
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
    if (!platform::makeFolder(folder)) {
        setError(error, QStringLiteral("フォルダを作成できません。\n") + folder);
        return false;
    }
    return true;
}

bool RemoveEmptyFolder(const QString &folder, QString *error)
{
    if (!platform::folderExists(folder)) {
        setError(error, QStringLiteral("フォルダがありません。\n") + folder);
        return false;
    }
    // The index of the plants of its mix files that the program keeps beside them is no file of the user's.
    const QStringList entries =
        platform::folderEntries(folder, {}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (entries == QStringList{MixPlantIndexFileName()})
        platform::removeFile(QDir(folder).filePath(entries.first()));
    else if (!entries.isEmpty()) {
        setError(error, QStringLiteral("フォルダが空ではないため削除できません。\n") + folder);
        return false;
    }
    if (!platform::fileCall(folder, platform::FileDoing::Replacing,
                            [name = QFile::encodeName(folder)] { return ::rmdir(name.constData()) == 0; })) {
        setError(error, QStringLiteral("フォルダを削除できません。\n") + folder);
        return false;
    }
    return true;
}

namespace {

// One entry below a plant folder as the hand-over sees it: a folder (made in the target), a regular file (copied)
// or anything else (left where it is, with why).
struct HandOverEntry {
    enum Kind { Folder, File, Skipped };
    QString relative;
    Kind kind = Skipped;
    QString why;
};

QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// What stands at path, without opening it and without following a link into a folder: a link is followed to a
// regular file only. In the thread of a file call (see kindOf).
HandOverEntry::Kind kindAt(const QByteArray &name, QString &why)
{
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        why = systemText(errno);
        return HandOverEntry::Skipped;
    }
    if (S_ISLNK(st.st_mode)) {
        if (::stat(name.constData(), &st) != 0) {
            why = errno == ELOOP ? QStringLiteral("リンクが自分自身を指していて、たどれません。")
                                 : QStringLiteral("リンク先がありません（%1）。").arg(systemText(errno));
            return HandOverEntry::Skipped;
        }
        if (S_ISDIR(st.st_mode)) {
            why = QStringLiteral("フォルダへのリンクです。");
            return HandOverEntry::Skipped;
        }
    }
    if (S_ISDIR(st.st_mode)) {
        // A folder whose names cannot be listed would be handed over empty, its files neither copied nor named.
        if (::access(name.constData(), R_OK | X_OK) != 0) {
            why = QStringLiteral("フォルダの中を読み込めません（%1）。").arg(systemText(errno));
            return HandOverEntry::Skipped;
        }
        return HandOverEntry::Folder;
    }
    if (S_ISREG(st.st_mode))
        return HandOverEntry::File;
    why = S_ISFIFO(st.st_mode)   ? QStringLiteral("名前付きパイプです。")
          : S_ISSOCK(st.st_mode) ? QStringLiteral("ソケットです。")
                                 : QStringLiteral("デバイスです。");
    return HandOverEntry::Skipped;
}

HandOverEntry::Kind kindOf(const QString &path, QString &why)
{
    const auto [kind, reason] = platform::fileCall(path, platform::FileDoing::Looking, [name = QFile::encodeName(path)] {
        QString reason;
        const HandOverEntry::Kind kind = kindAt(name, reason);
        return std::pair{kind, reason};
    });
    why = reason;
    return kind;
}

// Every entry below source, folders before what they hold, in name order.
// work, when given, takes 中止 at each entry: a plant of a laboratory's years holds thousands, each looked at.
void collectEntries(const QString &source, const QString &relative, QList<HandOverEntry> &entries,
                    platform::LongWork *work)
{
    const QStringList names = platform::folderEntries(relative.isEmpty() ? source : join(source, relative), {},
                                                      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                                          QDir::System,
                                                      QDir::Name);
    for (const QString &name : names) {
        if (work)
            work->step(-1);
        // Which plant each mix file names describes the files of this folder only: the target keeps its own.
        if (name == MixPlantIndexFileName())
            continue;
        // A making of a database there runs on (or a killed one's remains are removed) where it is.
        if (name == platform::Database::makingFolderName())
            continue;
        HandOverEntry e;
        e.relative = relative.isEmpty() ? name : join(relative, name);
        e.kind = kindOf(join(source, e.relative), e.why);
        entries << e;
        if (e.kind == HandOverEntry::Folder)
            collectEntries(source, e.relative, entries, work);
    }
}

QList<HandOverEntry> handOverEntries(const QString &source, platform::LongWork *work = nullptr)
{
    QList<HandOverEntry> entries;
    collectEntries(source, QString(), entries, work);
    return entries;
}

bool isDatabaseFile(const QString &path) { return path.endsWith(QStringLiteral(".fdb"), Qt::CaseInsensitive); }

// Copies the regular file from over to through the program's atomic save, to taking from's permissions: the copy
// is written beside to and renamed over it only when complete, so to is replaced last and never missing. False with
// why when from is not a regular file (opened without waiting on a pipe put there meanwhile) or the copy cannot be
// written; to is as it was then. True with why when the copy replaced to but its folder's sync failed. accessNote:
// what a copy that could not take from's permissions says after the hand-over ("" when it took them).
bool copyRegularFile(const QString &from, const QString &to, QString &why, QString &accessNote)
{
    platform::RegularFileReader in;
    if (!in.open(from, why))
        return false;
    platform::AtomicSaveFile out(to);
    if (!out.open()) {
        why = out.errorString();
        return false;
    }
    // A database is shared by the accounts of the laboratory through its group: the copy keeps what the original
    // allows, neither more nor less.
    if (!out.setMode(in.status().st_mode))
        accessNote = platform::accessNotKeptNote(to, in.status().st_mode, out.modeKept());
    constexpr qint64 kChunk = 1 << 20;
    for (;;) {
        const QByteArray chunk = in.read(kChunk, why);
        if (!why.isEmpty()) {
            out.cancel();
            return false;
        }
        if (chunk.isEmpty())
            break;
        if (!out.write(chunk)) {
            out.cancel();
            why = out.errorString();
            return false;
        }
    }
    if (!out.commit()) {
        why = out.errorString();
        // Copied, although the folder's change may not be on the disk yet: a copy made, said (why) after the hand-over.
        return out.replaced();
    }
    return true;
}

} // namespace

namespace {

// The regular files of entries (of source) whose counterpart already exists below target.
QStringList filesReplaced(const QList<HandOverEntry> &entries, const QString &target,
                          platform::LongWork *work = nullptr)
{
    QStringList replaced;
    for (const HandOverEntry &e : entries) {
        if (work)
            work->step(-1);
        if (e.kind == HandOverEntry::File && !platform::nothingAt(join(target, e.relative)))
            replaced << e.relative;
    }
    std::sort(replaced.begin(), replaced.end());
    return replaced;
}

// The steps of the progress of one plant's hand-over.
constexpr qint64 kStepsPerPlant = 1000;

} // namespace

QStringList FilesReplacedByCopy(const QString &source, const QString &target)
{
    return filesReplaced(handOverEntries(source), target);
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

// Hands the plant folder source over into target: folders are made, regular files copied (see copyRegularFile),
// and everything else is left where it is and named in skipped with the reason: what is no regular file (a pipe,
// a device, a link that leads nowhere or to itself, a link to a folder), a database file (*.fdb in any case) that a
// database engine has open on either side (see DatabaseFileClaim: the program's own attachments are ended first),
// a file that cannot be read or written. Nothing waits on what stands under a name. False with error only when the
// target folder cannot be made.
// entries are source's (handOverEntries); work steps from done to done + kStepsPerPlant along them.
bool copyPlantFolder(const QString &source, const QString &target, const QList<HandOverEntry> &entries,
                     QStringList &skipped, int &copied, QString *error, platform::LongWork &work, qint64 done)
{
    if (!platform::makeFolder(target)) {
        setError(error, QStringLiteral("フォルダを作成できません。\n") + target);
        return false;
    }
    platform::Database::detachAll();
    const auto skip = [&](const QString &path, const QString &why) {
        skipped << QStringLiteral("「%1」 %2").arg(QDir::toNativeSeparators(path), why);
    };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        work.step(done + i * kStepsPerPlant / entries.size());
        const HandOverEntry &e = entries[i];
        const QString from = join(source, e.relative);
        const QString to = join(target, e.relative);
        switch (e.kind) {
        case HandOverEntry::Skipped:
            skip(from, e.why);
            break;
        case HandOverEntry::Folder:
            if (!platform::makeFolder(to))
                skip(to, QStringLiteral("フォルダを作成できません。"));
            break;
        case HandOverEntry::File: {
            // No database file is copied while an engine writes it, nor replaced under an engine that has it open.
            std::list<platform::DatabaseFileClaim> claims; // held until the copy is in place
            bool claimed = true;
            if (isDatabaseFile(from)) {
                for (const auto &[file, replaced] : {std::pair{to, true}, std::pair{from, false}}) {
                    platform::DatabaseFileClaim &claim = claims.emplace_back();
                    const auto result = claim.claim(file);
                    if (claimed && result != platform::DatabaseFileClaim::Claimed) {
                        skipped << ClaimFailure(claim, result, file, replaced);
                        claimed = false;
                    }
                }
            }
            if (!claimed)
                break;
            // The copy of one file is one call of the file system, as its reads and writes are many.
            const auto [made, why, accessNote] = platform::fileCall(to, platform::FileDoing::Saving, [from, to] {
                QString why, accessNote;
                const bool made = copyRegularFile(from, to, why, accessNote);
                return std::tuple{made, why, accessNote};
            });
            if (made)
                ++copied;
            else
                skip(from, why);
            if (made && !why.isEmpty())
                platform::NoteAfterCommand(why);
            // A copy open to its owner alone where the original is shared is said after the hand-over.
            if (made && !accessNote.isEmpty())
                platform::NoteAfterCommand(accessNote);
            break;
        }
        }
    }
    return true;
}

} // namespace

bool HandOverPlants(const QString &fromYear, const QString &toYear, const QStringList &plants,
                    const std::function<bool(const QString &, const QStringList &)> &confirmReplace, QString *error,
                    QStringList *skipped, int *copied, bool *stopped)
{
    QStringList notCopied;
    int copiedFiles = 0;
    if (stopped)
        *stopped = false;
    const auto finish = [&](bool done) {
        if (skipped)
            *skipped = notCopied;
        if (copied)
            *copied = copiedFiles;
        return done;
    };
    if (!IsValidFolderName(fromYear) || !IsValidFolderName(toYear)) {
        setError(error, FolderNameError());
        return finish(false);
    }
    const QString root = GetDataRootFolder();
    const QString fromFolder = join(root, fromYear);
    if (!platform::folderExists(fromFolder)) {
        setError(error, QStringLiteral("引き継ぐ年度「%1」がありません。").arg(fromYear));
        return finish(false);
    }
    if (fromYear == toYear) {
        setError(error, QStringLiteral("同じ年度には引き継げません。"));
        return finish(false);
    }
    const QString toFolder = join(root, toYear);
    platform::LongWork work(QStringLiteral("プラントのデータを引き継いでいます"), plants.size() * kStepsPerPlant);
    try {
        // Its box with 中止 stands before the first walk of a plant's folder, which at a laboratory's years of files
        // takes a while, and which a call on a folder that answers slowly waits under.
        work.showBoxNow();
        for (qsizetype p = 0; p < plants.size(); ++p) {
            const QString &plant = plants[p];
            if (!IsValidFolderName(plant)) {
                setError(error, FolderNameError());
                return finish(false);
            }
            const QString source = join(fromFolder, plant);
            const QString target = join(toFolder, plant);
            if (!platform::folderExists(source)) {
                setError(error, QStringLiteral("引き継ぐプラント「%1」がありません。").arg(plant));
                return finish(false);
            }
            const QList<HandOverEntry> entries = handOverEntries(source, &work);
            const QStringList replaced = filesReplaced(entries, target, &work);
            if (!replaced.isEmpty() && !(confirmReplace && confirmReplace(plant, replaced)))
                continue;
            if (!copyPlantFolder(source, target, entries, notCopied, copiedFiles, error, work, p * kStepsPerPlant))
                return finish(false);
        }
    } catch (const platform::CommandCancelled &) {
        // 中止: what was copied stays (each file whole, replaced by a rename), the rest is as it was.
        if (!stopped)
            throw;
        *stopped = true;
    }
    return finish(true);
}

QString HandOverSkippedHeading(int copied)
{
    if (copied == 0)
        return QStringLiteral("何も引き継ぎませんでした。次のものを引き継げませんでした。");
    return QStringLiteral("次のものは引き継ぎませんでした（ほかの%1個のファイルは引き継ぎました）。").arg(copied);
}

QString HandOverDoneMessage(const QString &year, int copied, bool stopped)
{
    if (stopped)
        return QStringLiteral("引継ぎを中止しました。中止までに %1 個のファイルを年度「%2」へ引き継ぎました。").arg(copied).arg(year);
    return QStringLiteral("引継ぎが終わりました。%1 個のファイルを年度「%2」へ引き継ぎました。").arg(copied).arg(year);
}
