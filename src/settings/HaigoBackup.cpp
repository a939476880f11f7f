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
#include "platform/DelphiFormat.h"
#include "platform/FolderEntries.h"
#include "platform/RegularFile.h"

namespace HaigoBackup {

namespace {

const QString kRefused = QStringLiteral("\\/:,;*?\"<>|.");
constexpr int kAttempts = 3;
constexpr qint64 kChunk = 1 << 20;

// Reads the file path through, chunk by chunk, passing each to take (false stops): the SHA-256 of its bytes, empty
// when it cannot be read (error then says why) or take stopped.
QByteArray readThrough(const QString &path, const std::function<bool(const QByteArray &)> &take, QString &error)
{
    platform::RegularFileReader in;
    if (!in.open(path, error))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (;;) {
        const QByteArray chunk = in.read(kChunk, error);
        if (!error.isEmpty())
            return {};
        if (chunk.isEmpty())
            return hash.result();
        if (!take(chunk))
            return {};
        hash.addData(chunk);
    }
}

// The SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray digestOf(const QString &path)
{
    QString error;
    return readThrough(path, [](const QByteArray &) { return true; }, error);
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
    // The attachments this program keeps are ended first: the engine then has written all and lets go of the file.
    platform::Database::detachAll();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        platform::AtomicSaveFile out(target);
        if (!out.open()) {
            error = QStringLiteral("バックアップを保存できません。\n") + out.errorString();
            return false;
        }
        // The backup holds what the database holds: it is open to the same accounts, no more.
        out.setMode(from->st_mode);
        QString readError;
        const QByteArray written = readThrough(source, [&out](const QByteArray &chunk) { return out.write(chunk); }, readError);
        if (written.isEmpty()) {
            error = !out.errorString().isEmpty()
                        ? QStringLiteral("バックアップを保存できません。\n") + out.errorString()
                        : QStringLiteral("データベースのファイルを読み込めません。\n") + readError;
            out.cancel();
            return false;
        }
        // The database may have been written to while it was read: then the copy is not kept, and read again.
        if (written != digestOf(source)) {
            out.cancel();
            continue;
        }
        if (!out.commit()) {
            error = QStringLiteral("バックアップを保存できません。\n") + out.errorString();
            return false;
        }
        return true;
    }
    error = QStringLiteral("データベースが使用中のため、バックアップを保存できませんでした。もう一度実行してください。\n") +
            source;
    return false;
}

} // namespace HaigoBackup
