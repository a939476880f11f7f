#include "app/DataLocationSetup.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include "app/TApplicationWindows.h"
#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/DatabaseSetup.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "platform/Dialogs.h"
#include "platform/FileCall.h"
#include "platform/SettingsBackend.h"
#include "platform/System.h"
#include "settings/TfKankyousettei.h"

namespace {

QString networkFolder()
{
    return ReadSettingString(QStringLiteral("HaigoDataPath09F"));
}

void announce(const QString &folder)
{
    platform::Dialogs::information(folder + QStringLiteral("が初期保存場所です。"));
}

// Says that the database file of kind is made in folder, only when it is: a file already there (left by a run under
// another account, or as the super-user with this account's home) is opened as it is, and whatever keeps it from
// being opened is said then, without a word of making first.
void announceMaking(const QString &folder, int kind)
{
    // Two files are made at a first start: the message names the one it is about.
    if (!CheckFileDBExists(folder, kind))
        platform::Dialogs::information(QStringLiteral("データベースのファイルを作成します。\n%1")
                                           .arg(QDir::toNativeSeparators(QDir(folder).filePath(DBFileNameOfKind(kind)))));
}

QString documentsFolder()
{
    QString folder = platform::documentsFolder();
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    // A new account may have no Documents folder yet; the databases and mix files are made in it at once.
    platform::fileCall(folder, platform::FileDoing::Making, [folder] { return QDir().mkpath(folder); });
    return folder;
}

// Tables the quality-control database needs beyond the full check, made one by one when that database was
// missing at start-up.
const char *const kExtraQualityTables[] = {"SIKENNARABI",
                                           "ENSHINASCYUSYUTUSIKENSIM",
                                           "ENSHINASCYUSYUTUSIKEN",
                                           "ENSHINASCYUSYUTUSIKENHURUISIM",
                                           "GOUZAITOUROKU",
                                           "HINKANPRINTOFFSETDATA"};

// Whether the location setting names a folder that holds the database file: a network folder that lacks the
// file (empty, or not connected) never moves the user off a database that is there.
bool storedDatabaseThere(const char *setting, QString (*path)())
{
    return !ReadSettingString(QString::fromLatin1(setting)).trimmed().isEmpty() && DBFileExists(path());
}

// A database file the program used before and does not find now is not made anew without a word: its data may be
// elsewhere (the file or its folder removed, moved or renamed, the server's folder changed). The user is asked;
// いいえ raises the missing file as the start's failure, whose question offers 各種設定.
void askBeforeMakingUsedDatabaseAgain()
{
    const QString missing = MissingUsedDatabase();
    if (missing.isEmpty())
        return;
    const QString said =
        QStringLiteral("データベースのファイル「%1」がありません。このファイルは前に使っていたものです。ファイルまたはその"
                       "フォルダが削除、移動されたか名前が変わったか、サーバーのフォルダが変わった可能性があります。")
            .arg(QDir::toNativeSeparators(missing));
    const int answer = platform::Dialogs::question(
        said + QStringLiteral("\n\n新しい空のデータベースを作成しますか？（前のデータは入りません）\n"
                              "「いいえ」を選ぶと作成しません。"),
        {}, platform::Buttons::YesNo);
    if (answer != platform::mrYes || platform::Dialogs::isEnding())
        throw platform::DatabaseError(said, platform::DatabaseError::Kind::Missing);
    ForgetUsedDatabase(missing);
}

} // namespace

TWrittenPlaces PlacesTheProgramWrites()
{
    TWrittenPlaces places;
    const QString settings = platform::SettingsBackend::filePath();
    places.named << QFileInfo(settings).absolutePath() << settings << settings + QStringLiteral(".lock");
    const QString engine = platform::Database::engineRoot();
    places.ownFolders << engine << engine + QStringLiteral("/lock") << engine + QStringLiteral("/tmp");
    places.named << platform::documentsFolder();
    // Only folders of this machine count (a server's path is no place of the home); a location not set is none.
    const auto local = [](const char *setting) {
        const QString folder = ReadSettingString(QString::fromLatin1(setting)).trimmed();
        return folder.isEmpty() || platform::Database::isServerPath(folder) ? QString() : folder;
    };
    const auto in = [](const QString &folder, const QString &name) { return QDir(folder).filePath(name); };
    if (const QString folder = local("qx09passdata"); !folder.isEmpty())
        places.named << folder << in(folder, DBFileNameOfKind(dbkQuality));
    if (const QString folder = local("HaigoDataPath09"); !folder.isEmpty())
        places.named << folder << in(folder, DBFileNameOfKind(dbkHaigou));
    // The mix data folder: the files of its own the program keeps there beside the user's mix files.
    const QString mixes = local("HaigoDataPath09FHaigou").isEmpty() ? local("HaigoDataPath09") : local("HaigoDataPath09FHaigou");
    if (!mixes.isEmpty())
        places.named << mixes << in(mixes, QStringLiteral("PLANT.XML")) << in(mixes, MixPlantIndexFileName());
    if (const QString folder = local("qx09backpassdata"); !folder.isEmpty())
        places.named << folder;
    places.named.removeDuplicates();
    return places;
}

QString FilesOfAnotherAccountNotice(const QString &home, const TWrittenPlaces &places)
{
    const QString inHome = QDir::cleanPath(home) + QLatin1Char('/');
    const uid_t own = ::geteuid();
    QStringList files;
    QString owner;
    // Whether path is a folder of the home; notes it when it is another account's that this one cannot write.
    const auto look = [&](const QString &path) {
        const QString clean = QDir::cleanPath(path);
        struct stat st {};
        if (!clean.startsWith(inHome) || ::lstat(QFile::encodeName(clean).constData(), &st) != 0)
            return false;
        // A link is followed by whoever uses it, to where it leads (the engine's folder links to the installed
        // engine, the system's).
        if (S_ISLNK(st.st_mode) || st.st_uid == own || ::access(QFile::encodeName(clean).constData(), W_OK) == 0 ||
            files.contains(QDir::toNativeSeparators(clean)))
            return S_ISDIR(st.st_mode);
        files << QDir::toNativeSeparators(clean);
        if (owner.isEmpty())
            owner = platform::accountName(st.st_uid);
        return S_ISDIR(st.st_mode);
    };
    for (const QString &path : places.named)
        look(path);
    for (const QString &folder : places.ownFolders) {
        if (!look(folder))
            continue;
        // The program's own folder: its entries too (the engine's configuration, locks and temporary files); not
        // deeper.
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                 QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &e : entries)
            if (e.fileName() != QLatin1String("intl")) // the engine's character sets: the installed engine's files
                look(e.filePath());
    }
    if (files.isEmpty())
        return {};
    constexpr int kNamed = 12;
    const int more = int(files.size()) - kNamed;
    if (more > 0)
        files = files.mid(0, kNamed) << QStringLiteral("ほか %1 件").arg(more);
    return QStringLiteral("次のファイルとフォルダーは、このアカウント（%1）のホームフォルダーにありますが、別のアカウント"
                          "（%2）のもので、このアカウントでは書き込めません。管理者の権限でプログラムを起動したときに"
                          "作られたと考えられます。\n\n%3\n\nこれらに保存すること（設定、データベース、バックアップ）は"
                          "できません。管理者の権限で、持ち主をこのアカウントに戻してください（例: sudo chown %1 ファイル名）。")
        .arg(platform::accountName(own), owner, files.join(QLatin1Char('\n')));
}

bool SetUpDatabasesAtStartup()
{
    // Files of the home that a run as the super-user with this account's home left: said before anything fails on
    // them.
    if (const QString notice = FilesOfAnotherAccountNotice(QDir::homePath(), PlacesTheProgramWrites()); !notice.isEmpty())
        platform::Dialogs::warning(notice);
    for (;;) {
        QString failure;
        // What a file lacked of a whole one (a making cut short, an older version's file) is made at every start and
        // said in a line, also when the other file then fails.
        QStringList said;
        bool damaged = false, accountRefused = false;
        try {
            askBeforeMakingUsedDatabaseAgain();
            SetUpDataLocations();
            OpenDatabases(&said);
            RememberUsedDatabases();
        } catch (const platform::DatabaseError &e) {
            failure = e.message();
            damaged = e.kind() == platform::DatabaseError::Kind::Damaged;
            accountRefused = e.kind() == platform::DatabaseError::Kind::Login;
        } catch (const platform::FileCallStopped &e) {
            // A data folder that did not answer, left by 中止: said as any other failure of the start.
            failure = e.message();
        }
        for (const QString &line : said)
            platform::Dialogs::information(line);
        if (failure.isEmpty())
            return true;
        if (platform::Dialogs::isEnding())
            return false;
        // The backup is offered only for a file that is itself damaged: for a server that does not answer, a wrong
        // password or a folder that cannot be used, the database is whole, and an older copy would replace it.
        const QString backups = GetBackupFolder();
        const QString advice =
            damaged ? QStringLiteral("「ファイル → バックアップを作成」で作ったバックアップ") +
                          (backups.isEmpty() ? QString() : QStringLiteral("（%1）").arg(QDir::toNativeSeparators(backups))) +
                          QStringLiteral("があれば、そのファイルで置き換えてください。または、「オプション → 環境設定」の"
                                         "各種設定で別のデータフォルダを選んでください。")
                : accountRefused
                    ? QStringLiteral("各種設定でサーバーのユーザー名とパスワードを直すと、起動を続けます。")
                    : QStringLiteral("上のことを確かめてから、もう一度起動してください。または、「オプション → 環境設定」の"
                                     "各種設定で別のデータフォルダを選んでください。");
        const int answer = platform::Dialogs::question(
            failure + QStringLiteral("\n\n") + advice +
                QStringLiteral("\n\n各種設定を開きますか？「いいえ」を選ぶとプログラムを終わります。"),
            {}, platform::Buttons::YesNo);
        if (answer != platform::mrYes || platform::Dialogs::isEnding())
            return false;
        // However the settings window ends (its OK, or closing it with its own "保存"), the start tries again with
        // what is stored then; unchanged, it asks the same question, whose "いいえ" ends the program.
        TfKankyousettei *settings = appWindows().fKankyousettei();
        if (!settings)
            return false;
        settings->showModal();
        if (platform::Dialogs::isEnding())
            return false;
    }
}

QString DefaultBackupFolder()
{
    return documentsFolder() + QStringLiteral("/kobrant-backup");
}

void SetUpDataLocations()
{
    using platform::Dialogs;
    const TdekiDm::MakingMissingFiles making; // each making below is announced first
    TdekiDm &dm = dekiDm();

    // A. The quality-control database.
    {
        const QString net = networkFolder();
        const bool act = net.isEmpty() ? ReadSettingString(QStringLiteral("qx09passdata")).isEmpty()
                                       : !CheckFileDBExists(net, dbkQuality) &&
                                             !storedDatabaseThere("qx09passdata", GetFileDBName);
        if (act) {
            const QString docs = documentsFolder();
            RefuseUnusableDatabaseFolder(docs, dbkQuality);
            announce(docs);
            WriteSettingString(QStringLiteral("qx09passdata"), docs);
            announceMaking(docs, dbkQuality);
            dm.CheckFileDB();
            dm.GetTableList();
            dm.CheckTableAndMake();
            dm.CheckFieldAndMake();
        }
    }

    // B. The mix-design database. A marker file beside the program says the shared folder holds it.
    {
        const QString net = networkFolder();
        bool act;
        if (!net.isEmpty())
            act = !QFileInfo::exists(platform::programFolder() + QStringLiteral("/haigoupass.ttt")) &&
                  !CheckFileDBExists(net, dbkHaigou) && !storedDatabaseThere("HaigoDataPath09", GetFileDBNameHaigou);
        else
            act = ReadSettingString(QStringLiteral("HaigoDataPath09")).isEmpty();
        if (act) {
            const QString docs = documentsFolder();
            RefuseUnusableDatabaseFolder(docs, dbkHaigou);
            announce(docs);
            WriteSettingString(QStringLiteral("HaigoDataPath09"), docs);
            announceMaking(docs, dbkHaigou);
            dm.CheckFileDBHaigou();
            dm.GetTableListHaigou();
            dm.CheckTableAndMakeHaigou();
            dm.CheckFieldAndMakeHaigou();
        }
    }

    // C. The backup folder.
    if (ReadSettingString(QStringLiteral("qx09backpassdata")).isEmpty()) {
        Dialogs::information(
            QStringLiteral("バックアップの保存場所が指定されていません。保存場所を設定してください。"));
        // The program's folder is read-only where the program is installed; the backups go to a folder of the
        // user's own, beside the data.
        const QString folder = DefaultBackupFolder();
        QDir().mkpath(folder);
        announce(folder);
        WriteSettingString(QStringLiteral("qx09backpassdata"), folder);
    }

    // D. A quality-control database missing at the stored location: both databases are brought up to date.
    if (QualityDatabaseMissing()) {
        RefuseUnusableDatabaseFolders();
        Dialogs::information(QStringLiteral("品質管理のデータベースのファイルがありません。作成します。"));
        CreateDatabasesAndTables();
    }
}

void CreateDatabasesAndTables()
{
    QStringList extra;
    for (const char *table : kExtraQualityTables)
        extra << QString::fromLatin1(table);
    CreateDatabasesAndTables(extra);
}
