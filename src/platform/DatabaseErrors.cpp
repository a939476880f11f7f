#include "platform/DatabaseErrors.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/Cp932.h"
#include "platform/DatabaseCall.h"
#include "platform/DatabaseEngine.h"
#include "platform/DatabaseFileCheck.h"

// The translation of the engine's failures into DatabaseError: what went wrong said in the user's terms, judged by
// the engine's status codes; the engine's own text follows only as the detail.

using namespace Firebird;

namespace platform {
namespace {

QString decodeMessage(const char *text)
{
    const QByteArray bytes(text);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    if (!utf8.hasError())
        return s;
    return cp932::decode(bytes);
}

// Longer than this, a path in a message is shown by its beginning and its end: a box shows a few lines of it.
constexpr qsizetype kLongestShown = 160;

QString shortened(const QString &text)
{
    if (text.size() <= kLongestShown)
        return text;
    return text.left(60) + QStringLiteral("…") + text.right(80);
}

} // namespace

DatabaseError::DatabaseError(const QString &message, Kind kind)
    : std::runtime_error(message.toStdString()), message_(message), kind_(kind)
{
}

namespace dbdetail {

QString engineText(const IStatus *status)
{
    // Room for the engine's whole text, paths of a few thousand bytes included: a text cut off would end in the
    // middle of a path, and what it says would be lost.
    QByteArray buffer(32768, '\0');
    master()->getUtilInterface()->formatStatus(buffer.data(), unsigned(buffer.size()), const_cast<IStatus *>(status));
    return decodeMessage(buffer.constData());
}

bool carries(const IStatus *status, std::initializer_list<intptr_t> codes, int error)
{
    for (const intptr_t *v = status->getErrors(); *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2)) {
        if (v[0] == isc_arg_gds && std::find(codes.begin(), codes.end(), v[1]) != codes.end())
            return true;
        if (error != 0 && (v[0] == isc_arg_unix || v[0] == isc_arg_win32) && v[1] == error)
            return true;
    }
    return false;
}

// Whether the engine refused because another transaction changed or holds the same rows: worth running again.
bool isConflict(const IStatus *status)
{
    return carries(status, {isc_update_conflict, isc_deadlock, isc_lock_conflict, isc_lock_timeout});
}

QString serverOf(const QString &path)
{
    if (isLocalPath(path))
        return {};
    const qsizetype scheme = path.indexOf(QStringLiteral("://"));
    if (scheme >= 0)
        return path.mid(scheme + 3).section(QLatin1Char('/'), 0, 0);
    return path.left(path.indexOf(QLatin1Char(':')));
}

namespace {
std::mutex g_shownAsMutex;
QHash<QString, QString> g_shownAs; // guarded by g_shownAsMutex
} // namespace

ShownAs::ShownAs(const QString &hidden, const QString &shown) : hidden_(hidden)
{
    std::lock_guard lock(g_shownAsMutex);
    g_shownAs.insert(hidden, shown);
}

ShownAs::~ShownAs()
{
    std::lock_guard lock(g_shownAsMutex);
    g_shownAs.remove(hidden_);
}

QString shownFile(const QString &path)
{
    std::lock_guard lock(g_shownAsMutex);
    return g_shownAs.value(path, path);
}

QString shownPath(const QString &path) { return shortened(QDir::toNativeSeparators(shownFile(path))); }

QString placeOf(const QString &path)
{
    const QString server = serverOf(path);
    const QString file = server.isEmpty() || path.contains(QStringLiteral("://"))
                             ? shownPath(path)
                             : shortened(path.mid(path.indexOf(QLatin1Char(':')) + 1));
    return server.isEmpty() ? QStringLiteral("データベース「%1」").arg(file)
                            : QStringLiteral("サーバー「%1」のデータベース「%2」").arg(server, file);
}

QString shownEngineText(const IStatus *status)
{
    static const QRegularExpression longName(QStringLiteral("[^\\s\"'「」]{%1,}").arg(kLongestShown + 1));
    QString text = engineText(status);
    for (QRegularExpressionMatch m = longName.match(text); m.hasMatch();) {
        const QString shown = shortened(m.captured());
        text.replace(m.capturedStart(), m.capturedLength(), shown);
        m = longName.match(text, m.capturedStart() + shown.size());
    }
    return text;
}

QString detailOf(const IStatus *status) { return QStringLiteral("\n\n詳細: ") + shownEngineText(status); }

namespace {

// The system's error number a status carries: the number itself from this machine's engine, or, from a server,
// its system's text for the numbers said here (a Linux server's, or a Windows server's for some of them). 0 when
// none.
int carriedSystemError(const IStatus *status)
{
    static const int known[] = {ENOENT, EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EIO, EFBIG, ENAMETOOLONG};
    static const struct {
        const char *text;
        int error;
    } windows[] = {{"The system cannot find the file specified.", ENOENT},
                   {"The system cannot find the path specified.", ENOENT},
                   {"Access is denied.", EACCES},
                   {"There is not enough space on the disk.", ENOSPC},
                   {"The filename or extension is too long.", ENAMETOOLONG}};
    for (const intptr_t *v = status->getErrors(); *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2)) {
        if (v[0] == isc_arg_unix)
            return int(v[1]);
        if (v[0] != isc_arg_interpreted)
            continue;
        const QByteArray text = QByteArray(reinterpret_cast<const char *>(v[1])).trimmed();
        for (const int e : known)
            if (text == std::strerror(e))
                return e;
        for (const auto &w : windows)
            if (text == w.text)
                return w.error;
    }
    return 0;
}

// Whether the engine refused access to the database as a whole (isc_no_priv for the object kind "database": the
// file cannot be opened for writing), not a privilege of the account on a table or procedure of a server.
bool databaseAccessRefused(const IStatus *status)
{
    bool afterNoPriv = false;
    int strings = 0;
    for (const intptr_t *v = status->getErrors(); *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2)) {
        if (v[0] == isc_arg_gds) {
            afterNoPriv = v[1] == isc_no_priv;
            strings = 0;
            continue;
        }
        if (!afterNoPriv || (v[0] != isc_arg_string && v[0] != isc_arg_cstring))
            continue;
        // The arguments: the access asked for, the kind of object, its name.
        if (++strings == 2) {
            const QByteArray kind = v[0] == isc_arg_cstring
                                        ? QByteArray(reinterpret_cast<const char *>(v[2]), int(v[1]))
                                        : QByteArray(reinterpret_cast<const char *>(v[1]));
            if (kind.compare("database", Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

bool isDamage(const IStatus *status)
{
    return carries(status, {isc_db_corrupt, isc_bug_check, isc_badpage, isc_page_type_err, isc_bad_db_format,
                            isc_bad_checksum});
}

} // namespace

DatabaseError::Kind failureKind(const IStatus *status, bool server)
{
    using Kind = DatabaseError::Kind;
    if (isConflict(status))
        return Kind::Conflict;
    // A server refuses a password as a wrong login, and a user name it does not know (or cannot check) as an error
    // during the login: either is the account of the settings.
    if (carries(status, {isc_login, isc_login_error}))
        return Kind::Login;
    if (carries(status, {isc_net_lookup_err, isc_host_unknown}))
        return Kind::UnknownServer;
    if (carries(status, {isc_connect_reject}))
        return Kind::NoAnswer;
    if (carries(status, {isc_net_connect_err, isc_net_connect_listen_err}))
        return Kind::Refused;
    if (isDamage(status))
        return Kind::Damaged;
    const int error = carriedSystemError(status);
    if (error == ENAMETOOLONG)
        return Kind::TooLong;
    if (error == ENOSPC || error == EDQUOT || error == EIO || error == EFBIG)
        return Kind::Disk;
    if (isMissingFile(status) || (server && error == ENOENT))
        return Kind::Missing;
    if (databaseAccessRefused(status) || carries(status, {isc_read_only_database}) || error == EACCES ||
        error == EPERM || error == EROFS)
        return Kind::CannotWrite;
    if (carries(status, {isc_network_error, isc_net_read_err, isc_net_write_err, isc_conn_lost, isc_att_shutdown,
                         isc_shutdown}))
        return Kind::ConnectionLost;
    if (carries(status, {isc_cancelled}))
        return Kind::Stopped;
    return Kind::Other;
}

DatabaseError noAnswerError(const QString &path, const QString &lead, const QString &detail)
{
    return DatabaseError(lead +
                             QStringLiteral("サーバー「%1」から %2 秒待っても応答がありませんでした。サーバーのパソコンとデータベースの"
                                            "サーバーが動いているか、ネットワークの接続を確かめてください。")
                                 .arg(serverOf(path))
                                 .arg(connectTimeoutSeconds()) +
                             detail,
                         DatabaseError::Kind::NoAnswer);
}

void raiseKnownFailure(const IStatus *status, const QString &path, const QString &lead)
{
    using Kind = DatabaseError::Kind;
    const QString server = serverOf(path);
    const Kind kind = failureKind(status, !server.isEmpty());
    QString reason;
    switch (kind) {
    case Kind::NoAnswer:
        // A refusal that came before the connect time-out: something answers at the address, but not as a database
        // server does (a time-out is said by connectStoppably, which knows how long it waited).
        reason = QStringLiteral("サーバー「%1」がデータベースのサーバーとして応答しませんでした。サーバーの名前とポート番号、"
                                "サーバーでデータベースのサーバー（Firebird）が動いているかを確かめてください。")
                     .arg(server);
        break;
    case Kind::Refused:
        reason = QStringLiteral("サーバー「%1」に接続できませんでした（接続を断られたか、サーバーに届きません）。サーバーの"
                                "パソコンでデータベースのサーバー（Firebird）が動いているか、サーバーの名前とポート番号を"
                                "確かめてください。")
                     .arg(server);
        break;
    case Kind::UnknownServer:
        reason = QStringLiteral("サーバー「%1」が見つかりません（この名前のコンピューターがネットワークにありません）。"
                                "サーバーの名前とネットワークの接続を確かめてください。")
                     .arg(server.section(QLatin1Char('/'), 0, 0));
        break;
    case Kind::Login:
        // The account is set in the settings window, where the start offers to go (the password is never said).
        reason = QStringLiteral("サーバー「%1」がユーザー名とパスワードを受け付けませんでした。ユーザー名かパスワードが違います。"
                                "「オプション → 環境設定」の各種設定の「保存場所」にある「データベースのサーバー」の"
                                "ユーザー名とパスワードを確かめてください。")
                     .arg(server);
        break;
    case Kind::Missing:
        if (server.isEmpty())
            return; // the folder is looked at by the caller, which names what is missing
        reason = QStringLiteral("サーバー「%1」にこのデータベースのファイルがありません。サーバーのフォルダとファイルの名前を"
                                "確かめるか、保存場所を設定し直してください。")
                     .arg(server);
        break;
    case Kind::CannotWrite:
        if (server.isEmpty() && !databaseAccessRefused(status) && !carries(status, {isc_read_only_database}))
            return; // a local file or folder: the caller names which one
        reason = QStringLiteral("データベースのエンジンがこのファイルに書き込めません（書き込みの権限がないか、読み取り専用の"
                                "ファイルです）。ファイルとフォルダの権限を確かめるか、保存場所を設定し直してください。");
        break;
    case Kind::TooLong:
        // A local file is said by the length its folder may have (the making names longer files beside it).
        reason = Database::pathLengthProblem(path);
        if (reason.isEmpty())
            reason = QStringLiteral("パス（フォルダとファイルの名前）が長すぎます（%1 バイト）。もっと短いパスのフォルダを"
                                    "選んでください。")
                         .arg(QFile::encodeName(path).size());
        break;
    case Kind::Damaged:
        reason = QStringLiteral("ファイルが壊れているか、データベースのファイルではありません。バックアップのファイルで"
                                "置き換えるか、保存場所を設定し直してください。");
        break;
    default:
        if (carries(status, {isc_wrong_ods})) {
            reason = QStringLiteral("このファイルは別の版のデータベースのエンジンで作られたため、この版のエンジンでは"
                                    "開けません。");
            break;
        }
        if (carries(status, {isc_unavailable})) {
            reason = QStringLiteral("データベースのエンジンを使えません。Firebird のエンジン（サーバーならクライアント）が"
                                    "使えるかを確かめてください。");
            break;
        }
        return;
    }
    throw DatabaseError(lead + reason + detailOf(status), kind);
}

namespace {

// Whether the engine refused a row whose key a stored row holds already (a unique or primary key). The writers of
// the program take turns on a table and look a row up before they add it, so this is no passing clash with another
// writer: running the same work again would be refused again.
bool isDuplicateKey(const IStatus *status) { return carries(status, {isc_unique_key_violation, isc_no_dup}); }

// Whether a refused key is one of the engine's own catalogue (a system index "RDB$INDEX_n" of a system table
// "RDB$..."): two programs making the same table or column at once, never a duplicate of the user's data. The
// indices the engine names for a user table's keys are "RDB$PRIMARYn" and "RDB$FOREIGNn".
bool isCatalogueDuplicate(const IStatus *status)
{
    bool afterDuplicate = false;
    for (const intptr_t *v = status->getErrors(); *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2)) {
        if (v[0] == isc_arg_gds) {
            afterDuplicate = v[1] == isc_unique_key_violation || v[1] == isc_no_dup;
            continue;
        }
        if (!afterDuplicate || (v[0] != isc_arg_string && v[0] != isc_arg_cstring))
            continue;
        const QByteArray name = v[0] == isc_arg_cstring
                                    ? QByteArray(reinterpret_cast<const char *>(v[2]), int(v[1]))
                                    : QByteArray(reinterpret_cast<const char *>(v[1]));
        if (name.startsWith("RDB$") && !name.startsWith("RDB$PRIMARY") && !name.startsWith("RDB$FOREIGN"))
            return true;
    }
    return false;
}

} // namespace

[[noreturn]] void raise(const FbException &e, const QString &path)
{
    using Kind = DatabaseError::Kind;
    const IStatus *status = e.getStatus();
    const QString file = shownPath(path);
    QString message;
    Kind kind = failureKind(status, !isLocalPath(path));
    if (kind == Kind::Conflict)
        message = QStringLiteral("データベース「%1」の同じデータを別のパソコンまたはプログラムが同時に書き込んでいたため、"
                                 "書き込めませんでした。もう一度行ってください。").arg(file);
    else if (isCatalogueDuplicate(status))
        message = QStringLiteral("データベース「%1」の表または列を作成できませんでした。別のパソコンまたはプログラムが"
                                 "同時に同じ表または列を作成していました。もう一度行ってください。").arg(file);
    else if (isDuplicateKey(status))
        message = QStringLiteral("データベース「%1」には同じ名前または番号のデータが既にあるため、書き込めませんでした。"
                                 "名前または番号を確かめてください。").arg(file);
    else if (carries(status, {}, ENOSPC) || carries(status, {}, EDQUOT))
        message = QStringLiteral("データベース「%1」に書き込めませんでした。ディスクの空きが足りません。"
                                 "空きを作ってからもう一度行ってください。").arg(file);
    else if (carries(status, {}, EFBIG))
        message = QStringLiteral("データベース「%1」に書き込めませんでした。ファイルがこれ以上大きくなれません。").arg(file);
    else if (kind == Kind::Damaged && !carries(status, {isc_bad_db_format}))
        message = QStringLiteral("データベース「%1」が壊れているため読み書きできません。"
                                 "バックアップから戻すか、管理者に相談してください。").arg(file);
    else if (kind == Kind::ConnectionLost)
        message = QStringLiteral("データベース「%1」との接続が切れたため読み書きできませんでした。"
                                 "ネットワークとサーバーを確かめてから、もう一度行ってください。").arg(file);
    if (message.isEmpty()) {
        // What only an attach meets (the existence check of a server's file attaches), said as a failed open.
        raiseKnownFailure(status, path, QStringLiteral("データベースのファイル「%1」を開けませんでした。").arg(file));
        if (carries(status, {isc_io_error, isc_io_write_err}))
            message = QStringLiteral("データベース「%1」のファイルを読み書きできませんでした。"
                                     "ディスクまたはネットワークのフォルダを確かめてください。").arg(file);
        else
            message = QStringLiteral("データベース「%1」の処理に失敗しました。").arg(file);
    }
    throw DatabaseError(message + detailOf(status), kind);
}

QString maybeStoredText(bool cut)
{
    return (cut ? QStringLiteral("書き込みの確定の答えを待つ間に接続を切ったため、")
                : QStringLiteral("書き込みの確定の答えを待つ間に接続が切れたため、")) +
           QStringLiteral("保存されたかどうかは分かりません。もう一度保存する前に、保存されているかどうかを確かめてください。"
                          "それより前に保存したデータはそのままです。");
}

[[noreturn]] void raiseCommitFailure(const FbException &e, const QString &path)
{
    const IStatus *status = e.getStatus();
    if (failureKind(status, !isLocalPath(path)) != DatabaseError::Kind::ConnectionLost)
        raise(e, path);
    throw DatabaseError(QStringLiteral("%1との接続が切れました。").arg(placeOf(path)) + maybeStoredText(false) +
                            QStringLiteral("ネットワークとサーバーを確かめてください。") + detailOf(status),
                        DatabaseError::Kind::MaybeStored);
}

} // namespace dbdetail

QString Database::pathLengthProblem(const QString &path)
{
    if (!dbdetail::isLocalPath(path))
        return {};
    const QFileInfo file(path);
    const qsizetype folder = QFile::encodeName(QDir::cleanPath(file.absolutePath())).size();
    // The longest name a making gives in the making folder beside the file: its name + "." + 32 hex digits + ".new"
    // + ".lock".
    const qsizetype longestName = QFile::encodeName(file.fileName()).size() + 1 + 32 + 4 + 5;
    const qsizetype makingFolder = 1 + QFile::encodeName(makingFolderName()).size(); // with its separator
    // The separators, and the terminating zero.
    const qsizetype mostFolder = PATH_MAX - 1 - makingFolder - 1 - longestName;
    if (longestName <= NAME_MAX && folder <= mostFolder)
        return {};
    return QStringLiteral("フォルダ「%1」はパス（フォルダの名前）が長すぎるため（%2 バイト）、データベースのファイル"
                          "「%3」を置けません。パスが %4 バイトまでのフォルダを選んでください。")
        .arg(dbdetail::shownPath(file.absolutePath()))
        .arg(folder)
        .arg(file.fileName())
        .arg(std::max<qsizetype>(0, mostFolder));
}

} // namespace platform
