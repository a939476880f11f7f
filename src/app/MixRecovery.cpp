#include "app/MixRecovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

#include <chrono>

#include <sys/stat.h>
#include <unistd.h>

#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/FileCall.h"
#include "platform/RegularFile.h"
#include "platform/StoredText.h"
#include "platform/XmlDocument.h"
#include "record/DesignStamps.h"
#include "record/LeabMarshallFile.h"
#include "record/LeabSecondFile.h"
#include "record/MixFile.h"
#include "record/TIPData.h"

using platform::Dialogs;

// A recovery file held by this copy: base is its path without the extension; the lock beside it says that a running
// copy has it.
struct TMixRecovery::Claim {
    explicit Claim(const QString &b) : base(b), lock(b + QStringLiteral(".lock")) {}
    QString mixPath() const { return base + QStringLiteral(".XGoz"); }
    // The LEAB test of method (0 the first, 1 the second) kept beside the mix.
    QString leabPath(int method) const { return base + (method == 0 ? kLeabMarshallExtension : kLeabSecondExtension); }

    QString base;
    QLockFile lock;
};

namespace {

QString offerText(const QString &mixName)
{
    const QString what = mixName.isEmpty() ? QStringLiteral("名前のない合材データ")
                                           : QStringLiteral("合材データ「%1」の変更").arg(mixName);
    return QStringLiteral("前回の終了時に保存されなかった%1があります。\n復元しますか？\n"
                          "「いいえ」を選ぶと、この変更は破棄されます。")
        .arg(what);
}

// Whether path is a regular file of this account, as the recovery files this program writes are: a link put in the
// folder (to a user's mix file, which the next recovery write would then replace) or a file of another account is
// none of the program's and is neither offered nor removed.
bool isRecoveryFile(const QString &path)
{
    return platform::fileCall(path, platform::FileDoing::Looking, [name = QFile::encodeName(path)] {
        struct stat st {};
        return ::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    });
}

// Removes what a recovery file left (its mix file, its LEAB tests, its lock) without raising: in a folder that does
// not answer the removal waits on a thread of its own, and the next start finds the files again.
void removeQuietly(const QString &path)
{
    platform::putAwayFiles(path, [path = QString(path.constData(), path.size())] { platform::removeFile(path); });
}

} // namespace

TMixRecovery::TMixRecovery() = default;
// The lock's end removes its file, in a folder that may not answer by then.
TMixRecovery::~TMixRecovery()
{
    if (!own_)
        return;
    const QString lock = own_->base + QStringLiteral(".lock");
    platform::putAway(lock, std::shared_ptr<Claim>(std::move(own_)));
}

std::unique_ptr<TMixRecovery::Claim> TMixRecovery::claimFile(const QString &base)
{
    // The folder is the account's own, which may lie on a network mount that stops answering: the lock is taken by a
    // file call, which 中止 and a termination signal can leave (a lock taken after that is let go by the call).
    return platform::fileCall(base + QStringLiteral(".lock"), platform::FileDoing::Saving,
                              [base = QString(base.constData(), base.size())]() -> std::unique_ptr<Claim> {
                                  auto claim = std::make_unique<Claim>(base);
                                  // A lock left by a copy that has ended is taken over; a lock held for long is not:
                                  // its copy may be running still.
                                  claim->lock.setStaleLockTime(0);
                                  if (!claim->lock.tryLock(0))
                                      return nullptr;
                                  return claim;
                              });
}

QString TMixRecovery::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kobrant/recovery");
}

namespace {

// The setting that carries a failed recovery write to the next start, which says it: "<mix name>\n<reason>".
const QString kFailedWrite = QStringLiteral("RecoveryWriteFailed");

} // namespace

// The recovery is written where nobody answers a box, before the program's end (platform::EndWithin, 4.5 s): its
// folder and the settings file's may not answer. The write has most of that time, the note of its failure the rest.
constexpr std::chrono::milliseconds kWriteLimit{2500};
constexpr std::chrono::milliseconds kNoteLimit{1000};

void TMixRecovery::write(const TIPData &data, const TDesignStamps *stamps, std::array<bool, 2> leab)
{
    QString failure;
    try {
        const platform::CallsEndWithin within(kWriteLimit);
        writeFile(data, stamps, leab);
        return;
    } catch (...) {
        failure = platform::CurrentExceptionMessage();
    }
    {
        // Nobody is there now to be told; the next start says that these changes were not kept.
        const platform::CallsEndWithin within(kNoteLimit);
        WriteSettingString(kFailedWrite, data.KongoubutuName.str() + QLatin1Char('\n') + failure);
    }
    throw platform::CommandError(failure);
}

void TMixRecovery::writeFile(const TIPData &data, const TDesignStamps *stamps, std::array<bool, 2> leab)
{
    if (!own_) {
        const QString dir = folder();
        if (!platform::fileCall(dir, platform::FileDoing::Making, [dir] { return QDir().mkpath(dir); }))
            throw platform::CommandError(
                QStringLiteral("復元用のフォルダーを作れませんでした。\n%1").arg(QDir::toNativeSeparators(dir)));
        const QString base = dir + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
        own_ = claimFile(base);
        if (!own_)
            throw platform::CommandError(
                QStringLiteral("復元用のファイルを作れませんでした。\n%1").arg(QDir::toNativeSeparators(base)));
    }
    // The LEAB tests first: a mix file beside them is what says they are there, and one left from before goes.
    for (int method = 0; method < 2; ++method) {
        const QString path = own_->leabPath(method);
        if (!leab[size_t(method)]) {
            platform::removeFile(path);
            continue;
        }
        platform::XmlDocument doc(platform::XmlEncoding::Utf16);
        if (method == 0)
            WriteLeabMarshallDocument(data.IMrsLEAB, doc);
        else
            WriteLeabSecondDocument(data.IMrsLEAB2, doc);
        doc.saveOrThrow(path);
    }
    WriteMixFile(data, own_->mixPath(), stamps);
}

void TMixRecovery::discard()
{
    if (!own_)
        return;
    removeQuietly(own_->mixPath());
    for (int method = 0; method < 2; ++method)
        removeQuietly(own_->leabPath(method));
    const QString lock = own_->base + QStringLiteral(".lock");
    platform::putAway(lock, std::shared_ptr<Claim>(std::move(own_)));
}

void TMixRecovery::offer(const TIPData &start,
                         const std::function<void(const TIPData &, const TDesignStamps &)> &restore)
{
    if (const QString failed = ReadSettingString(kFailedWrite); !failed.isEmpty() && !Dialogs::isEnding()) {
        const QString mix = failed.section(QLatin1Char('\n'), 0, 0);
        Dialogs::warning(QStringLiteral("前回の終了時に、%1を復元用のファイルに書けませんでした。"
                                        "この変更は失われています。\n%2")
                             .arg(mix.isEmpty() ? QStringLiteral("名前のない合材データの変更")
                                                : QStringLiteral("合材データ「%1」の変更").arg(mix),
                                  failed.section(QLatin1Char('\n'), 1)),
                         QStringLiteral("変更の復元"));
        WriteSettingString(kFailedWrite, QString());
    }
    const QString dir = folder();
    const QFileInfoList files = platform::fileCall(dir, platform::FileDoing::Listing, [dir] {
        return QDir(dir).entryInfoList({QStringLiteral("*.XGoz")}, QDir::Files | QDir::NoSymLinks,
                                       QDir::Time | QDir::Reversed);
    });
    for (const QFileInfo &file : files) {
        if (Dialogs::isEnding())
            return;
        const QString base = file.absolutePath() + QLatin1Char('/') + file.completeBaseName();
        if ((own_ && own_->base == base) || !isRecoveryFile(file.absoluteFilePath()))
            continue;
        std::unique_ptr<Claim> claim = claimFile(base);
        // Held by a running copy, or taken and removed by a copy that started at the same time.
        if (!claim || !isRecoveryFile(claim->mixPath()))
            continue;
        const QString path = QDir::toNativeSeparators(claim->mixPath());
        auto data = std::make_unique<TIPData>(start);
        TDesignStamps stamps;
        std::array<bool, 2> leab{};
        try {
            ReadMixFile(*data, claim->mixPath(), &stamps);
            stamps.adoptUnstamped(*data);
            for (int method = 0; method < 2; ++method) {
                const QString path = claim->leabPath(method);
                if (!isRecoveryFile(path))
                    continue;
                platform::XmlDocument doc;
                doc.loadOrThrow(path);
                // The texts are read as the file holds them, as the LEAB windows' own reads take them.
                const platform::ReadingStoredTexts reading;
                bool read = false;
                if (method == 0) {
                    data->IMrsLEAB = TIMrsLEAB{};
                    read = ReadLeabMarshallDocument(data->IMrsLEAB, doc);
                } else {
                    data->IMrsLEAB2 = TIMrsLEAB2{};
                    read = ReadLeabSecondDocument(data->IMrsLEAB2, doc);
                }
                if (!read)
                    throw platform::XmlError(QStringLiteral("%1: このファイルの種類のデータではありません。").arg(path));
                leab[size_t(method)] = true;
            }
        } catch (const platform::FileCallStopped &) {
            throw; // the folder did not answer: said once, and the other files wait for the next start
        } catch (...) {
            Dialogs::error(QStringLiteral("前回の終了時に保存された復元用のファイルを読めませんでした。"
                                          "ファイルは削除せずに残します。\n%1\n%2")
                               .arg(path, platform::CurrentExceptionMessage()));
            continue;
        }
        const bool yes = Dialogs::yesNo(offerText(data->KongoubutuName.str()), QStringLiteral("変更の復元"));
        // An answer given by the end of the program is nobody's: the file stays.
        if (Dialogs::isEnding())
            return;
        if (!yes) {
            platform::removeFile(claim->mixPath());
            for (int method = 0; method < 2; ++method)
                platform::removeFile(claim->leabPath(method));
            continue;
        }
        restoredLeab_ = leab;
        restore(*data, stamps);
        discard();
        own_ = std::move(claim);
        return;
    }
}
