#include "settings/HaigoBackup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

#include "core/EntryKinds.h"
#include "platform/AtomicSaveFile.h"
#include "platform/Database.h"
#include "platform/NumberInput.h"
#include "platform/DelphiFormat.h"
#include "platform/FileState.h"
#include "platform/FolderEntries.h"
#include "platform/LongWork.h"
#include "platform/RegularFile.h"

namespace HaigoBackup {

namespace {

const QString kRefused = QStringLiteral("\\/:,;*?\"<>|.");
constexpr int kAttempts = 3;
constexpr qint64 kChunk = 1 << 20;

// Reads in through, chunk by chunk, passing each to take (false stops) and its progress to work (when given):
// with digest the SHA-256 of its bytes, else any non-empty mark; empty when it cannot be read (error then says
// why) or take stopped.
QByteArray readThrough(platform::RegularFileReader &in, const std::function<bool(const QByteArray &)> &take,
                       QString &error, platform::LongWork *work, bool digest)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 done = 0;
    for (;;) {
        if (work)
            work->step(done);
        const QByteArray chunk = in.read(kChunk, error);
        if (!error.isEmpty())
            return {};
        if (chunk.isEmpty())
            return digest ? hash.result() : QByteArrayLiteral("copied");
        if (!take(chunk))
            return {};
        if (digest)
            hash.addData(chunk);
        done += chunk.size();
    }
}

// The SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray digestOf(const QString &path)
{
    platform::RegularFileReader in;
    QString error;
    if (!in.open(path, error))
        return {};
    return readThrough(in, [](const QByteArray &) { return true; }, error, nullptr, true);
}

} // namespace

QString DefaultName(platform::TDateTime now)
{
    return QStringLiteral("配合設計") + platform::FormatDateTime(QStringLiteral("yyyy-mm-dd-hh-nn-ss"), now);
}

QString NameError(const QString &typed)
{
    // A name first as every name: without the blanks at its ends, never blank, no control character.
    QString name = typed;
    if (const QString why = EntryRefusal(EntryKind::Name, QStringLiteral("ファイル名"), name); !why.isEmpty())
        return why;
    for (const QChar c : name) {
        if (kRefused.contains(c))
            return QStringLiteral("ファイル名には \\/:,;*?\"<>|. の文字は使用できません。");
    }
    return {};
}

QString TargetPath(const QString &folder, const QString &name)
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path + name + QStringLiteral(".FDB");
}

bool CopyDatabase(const QString &source, const QString &target, QString &error)
{
    if (platform::Database::isServerPath(source)) {
        // The file lies on the server's disk, which this computer does not reach as a file.
        error = QStringLiteral("データベースはサーバー上にあるため、このコンピューターからはバックアップのファイルを"
                               "作れません。\nサーバーでバックアップを取ってください。\n") +
                source;
        return false;
    }
    const std::optional<struct stat> from = platform::fileStatus(source);
    if (!from || !S_ISREG(from->st_mode)) {
        error = QStringLiteral("データベースのファイルが見つかりません。\n") + source;
        return false;
    }
    const QFileInfo to(target);
    if (const std::optional<struct stat> there = platform::fileStatus(target);
        there && there->st_dev == from->st_dev && there->st_ino == from->st_ino) {
        error = QStringLiteral("バックアップの保存先がデータベースのファイルそのものです。\n") + target;
        return false;
    }
    if (!platform::makeFolder(to.absolutePath())) {
        error = QStringLiteral("バックアップの保存先のフォルダを作成できません。\n") + to.absolutePath();
        return false;
    }
    // A large database takes a while: the wait cursor at once, from a second on its progress with 中止, which
    // leaves the target as it was.
    platform::LongWork work(QStringLiteral("バックアップを保存しています"), from->st_size);
    // The attachments this program keeps are ended first: the engine then has written all and lets go of the file.
    platform::Database::detachAll();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        platform::AtomicSaveFile out(target);
        // What a stopped backup left (its name carries its time, no later backup repeats it) goes at the next one.
        out.setSiblingsEnding(QStringLiteral(".FDB"));
        if (!out.open()) {
            error = QStringLiteral("バックアップを保存できません。\n") + out.errorString();
            return false;
        }
        // The backup holds what the database holds: it is open to the same accounts, no more. A mode that cannot be
        // given (a file system that keeps its own) leaves it to its owner alone: said after the backup.
        const bool sameAccess = out.setMode(from->st_mode);
        // Another program may write the database while it is read: the copy is kept only when the file stayed in
        // one state throughout. A file last written a moment before could be written again without its state
        // showing it: its copy is then compared with the file read once more.
        const qint64 begun = platform::fileClockNow();
        platform::RegularFileReader in;
        QString readError;
        if (!in.open(source, readError)) {
            error = QStringLiteral("データベースのファイルを読み込めません。\n") + readError;
            out.cancel();
            return false;
        }
        platform::FileState before, after;
        const bool stated = platform::fileStateOfStatus(in.status(), before);
        const bool settled = stated && platform::settledBefore(before, begun);
        const QByteArray written = readThrough(
            in, [&out](const QByteArray &chunk) { return out.write(chunk); }, readError, &work, !settled);
        if (written.isEmpty()) {
            error = !out.errorString().isEmpty()
                        ? QStringLiteral("バックアップを保存できません。\n") + out.errorString()
                        : QStringLiteral("データベースのファイルを読み込めません。\n") + readError;
            out.cancel();
            return false;
        }
        const bool unchanged = stated && platform::fileStateAt(source, after) && after == before &&
                               (settled || written == digestOf(source));
        if (!unchanged) {
            out.cancel();
            continue;
        }
        if (!out.commit()) {
            // Saved, but the folder's change may not be on the disk yet: said as such, not as a backup not made.
            error = out.replaced() ? out.errorString() : QStringLiteral("バックアップを保存できません。\n") + out.errorString();
            return false;
        }
        if (!sameAccess)
            platform::NoteAfterCommand(platform::accessNotKeptNote(target, from->st_mode, out.modeKept()));
        return true;
    }
    error = QStringLiteral("データベースが使用中のため、バックアップを保存できませんでした。もう一度実行してください。\n") +
            source;
    return false;
}

} // namespace HaigoBackup
