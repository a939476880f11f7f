#include "platform/DatabaseCommit.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <mutex>

#include <cstring>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QHash>
#include <QSet>
#include <QTimer>

#include "platform/DatabaseCall.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseFileCheck.h"

// The end of a writing transaction: the server file it writes looked at, the commit made, and a commit whose answer
// never came said as what it is.

using namespace Firebird;

namespace platform {
namespace {

std::mutex g_mutex;
std::function<void(const QString &path)> g_commitHook; // guarded by g_mutex
QHash<QString, DatabaseLogin> g_serverLogins;          // guarded by g_mutex
// The files looked at by serverFileChange in the main thread's command running now (until its event loop runs).
QSet<QString> g_lookedAt; // guarded by g_mutex

// The number of the transaction tra (MON$TRANSACTION_ID, CURRENT_TRANSACTION); 0 when the server does not say.
qint64 transactionNumber(ITransaction *tra)
{
    const unsigned char items[] = {isc_info_tra_id, isc_info_end};
    unsigned char buffer[64] = {};
    dbdetail::Status status;
    tra->getInfo(&status, sizeof items, items, sizeof buffer, buffer);
    if (buffer[0] != isc_info_tra_id)
        return 0;
    const int length = buffer[1] | (buffer[2] << 8);
    if (length <= 0 || length > 8)
        return 0;
    quint64 value = 0;
    for (int i = length - 1; i >= 0; --i)
        value = (value << 8) | buffer[3 + i];
    return qint64(value);
}

// What a database's header page says: its creation and the next transaction's number.
struct Header {
    QDateTime created;
    qint64 nextTransaction = -1;
};

// When the file att has open was made, as att sees it (a value no transaction moves).
QDateTime creationOf(IAttachment *att)
{
    const unsigned char items[] = {isc_info_creation_date, isc_info_end};
    unsigned char buffer[64] = {};
    dbdetail::Status status;
    att->getInfo(&status, sizeof items, items, sizeof buffer, buffer);
    if (buffer[0] != isc_info_creation_date || (buffer[1] | (buffer[2] << 8)) != 8)
        return {};
    ISC_DATE date;
    ISC_TIME time;
    std::memcpy(&date, buffer + 3, 4);
    std::memcpy(&time, buffer + 7, 4);
    unsigned y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0, frac = 0;
    IUtil *util = dbdetail::master()->getUtilInterface();
    util->decodeDate(date, &y, &m, &d);
    util->decodeTime(time, &hh, &mm, &ss, &frac);
    return QDateTime(QDate(int(y), int(m), int(d)), QTime(int(hh), int(mm), int(ss)));
}

// The header page of the file that stands under path on its server now, as the server's statistics service reads
// it from the file itself (an attachment would reach the file the server has open under that name, even one
// removed or replaced since). found false: no file is there. Raises FbException when the service cannot be used.
Header headerOnServer(const QString &path, const DatabaseLogin &login, bool &found)
{
    dbdetail::Status status;
    IUtil *util = dbdetail::master()->getUtilInterface();
    dbdetail::Ref<IXpbBuilder> attach(util->getXpbBuilder(&status, IXpbBuilder::SPB_ATTACH, nullptr, 0));
    if (!login.userName.isEmpty())
        attach->insertString(&status, isc_spb_user_name, login.userName.toUtf8().constData());
    if (!login.password.isEmpty())
        attach->insertString(&status, isc_spb_password, login.password.toUtf8().constData());
    attach->insertInt(&status, isc_spb_connect_timeout, dbdetail::connectTimeoutSeconds());
    const qsizetype colon = path.indexOf(QLatin1Char(':'));
    const QByteArray manager = path.left(colon).toUtf8() + ":service_mgr";
    dbdetail::Ref<IService> service(dbdetail::dispatcher()->attachServiceManager(
        &status, manager.constData(), attach->getBufferLength(&status), attach->getBuffer(&status)));
    dbdetail::Ref<IXpbBuilder> start(util->getXpbBuilder(&status, IXpbBuilder::SPB_START, nullptr, 0));
    start->insertTag(&status, isc_action_svc_db_stats);
    start->insertString(&status, isc_spb_dbname, path.mid(colon + 1).toUtf8().constData());
    start->insertInt(&status, isc_spb_options, isc_spb_sts_hdr_pages);
    service->start(&status, start->getBufferLength(&status), start->getBuffer(&status));
    // The whole report at once (a few hundred bytes), not line by line: over a link with latency each question
    // costs a round trip.
    QByteArray text;
    const unsigned char ask[] = {isc_info_svc_to_eof};
    for (int pieces = 0; pieces < 16; ++pieces) {
        unsigned char buffer[16384] = {};
        service->query(&status, 0, nullptr, sizeof ask, ask, sizeof buffer, buffer);
        if (buffer[0] != isc_info_svc_to_eof)
            break;
        const int length = buffer[1] | (buffer[2] << 8);
        if (length < 0 || length > int(sizeof buffer) - 4)
            break;
        text += QByteArray(reinterpret_cast<const char *>(buffer + 3), length);
        if (length == 0 || buffer[3 + length] != isc_info_truncated)
            break;
    }
    service->detach(&status);
    service.p = nullptr;
    Header h;
    found = text.contains("Database header page information");
    if (!found && !text.contains("Can't open database file"))
        throw std::runtime_error("no header"); // the service said something else: no look can be made
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        const auto valueAfter = [&line](const char *name) { return line.mid(int(std::strlen(name))).trimmed(); };
        if (line.startsWith("Next transaction"))
            h.nextTransaction = valueAfter("Next transaction").toLongLong();
        else if (line.startsWith("Creation date"))
            h.created = QLocale::c().toDateTime(QString::fromLatin1(valueAfter("Creation date")),
                                                QStringLiteral("MMM d, yyyy h:mm:ss"));
    }
    return h;
}

} // namespace

void Database::setCommitHook(std::function<void(const QString &path)> hook)
{
    std::lock_guard lock(g_mutex);
    g_commitHook = std::move(hook);
}

namespace dbdetail {

void commitWriting(Ref<ITransaction> &tra, const QString &path)
{
    std::function<void(const QString &)> hook;
    {
        std::lock_guard lock(g_mutex);
        hook = g_commitHook;
    }
    if (hook) {
        try {
            hook(path);
        } catch (const DatabaseError &e) {
            if (e.kind() != DatabaseError::Kind::MaybeStored)
                throw;
            // A test playing a commit whose answer never came, on any database: made, then said so.
            Status status;
            tra->commit(&status);
            tra.p = nullptr;
            throw;
        }
    }
    noteCommitting(true); // a stop from now on may cut a commit the engine has made
    Status status;
    try {
        tra->commit(&status);
    } catch (const FbException &e) {
        raiseCommitFailure(e, path);
    }
    tra.p = nullptr; // committed and released
    noteCommitting(false);
}

void noteServerLogin(const QString &key, const DatabaseLogin &login)
{
    std::lock_guard lock(g_mutex);
    g_serverLogins.insert(key, login);
}

QString serverFileChange(const QString &key, const QString &path, IAttachment *att, ITransaction *writing)
{
    DatabaseLogin login;
    {
        std::lock_guard lock(g_mutex);
        const auto it = g_serverLogins.constFind(key);
        if (it == g_serverLogins.constEnd())
            return {}; // made by a creation, which names its own account: looked at from the next attach on
        login = it.value();
        if (onMainThread()) {
            if (g_lookedAt.contains(key))
                return {};
            if (g_lookedAt.isEmpty())
                QTimer::singleShot(0, QCoreApplication::instance(), [] {
                    std::lock_guard lock(g_mutex);
                    g_lookedAt.clear();
                });
        }
    }
    // What the file under the path must show to be the one att has open: its creation, and a next transaction
    // past the writing transaction's own number, which the server wrote to the file's header before it let that
    // transaction begin. Both hold however many transactions and attachments other programs begin meanwhile
    // (those only move the file's counters on), so one look decides; a file that shows less is an older copy.
    const qint64 own = transactionNumber(writing);
    const QDateTime created = creationOf(att);
    if (own == 0)
        return {}; // a server that does not number its transactions: nothing to compare
    Header there;
    bool found = false;
    try {
        // The service connection takes no cancel: a stop of the call leaves the look to run out on its own, and
        // the call ends at once, its transaction rolled back as after any stopped statement.
        struct Look {
            Header header;
            bool found = false;
        };
        const auto look = std::make_shared<Look>();
        runAside([look, path, login] { look->header = headerOnServer(path, login, look->found); });
        there = look->header;
        found = look->found;
    } catch (const DatabaseError &) {
        throw; // stopped
    } catch (const std::runtime_error &) {
        return {};
    } catch (const FbException &e) {
        const DatabaseError::Kind kind = failureKind(e.getStatus(), true);
        if (kind == DatabaseError::Kind::NoAnswer || kind == DatabaseError::Kind::Refused ||
            kind == DatabaseError::Kind::ConnectionLost)
            raise(e, path);
        if (!carries(e.getStatus(), {isc_gstat_open_err}))
            return {}; // a server whose statistics service this account may not use: no look can be made
        found = false; // the file under the path cannot be opened: nothing stands there
    }
    if (!found)
        return QStringLiteral("%1のファイルがありません。プログラムが開いた後で、ファイルまたはそのフォルダが削除されたか"
                              "移動されました。")
            .arg(placeOf(path));
    const bool sameCreation = !created.isValid() || !there.created.isValid() || created == there.created;
    if (!sameCreation || there.nextTransaction < own)
        return QStringLiteral("%1のファイルは、プログラムが開いた後で別のファイルに置き換えられました。").arg(placeOf(path));
    if (onMainThread()) {
        std::lock_guard lock(g_mutex);
        g_lookedAt.insert(key);
    }
    return {};
}

} // namespace dbdetail
} // namespace platform
