#include "platform/DatabaseConnection.h"
#include "platform/StatementCounts.h"

#include <atomic>
#include <cmath>
#include <future>
#include <list>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include "platform/Cp932.h"
#include "platform/DatabaseAccountMark.h"
#include "platform/DatabaseCall.h"
#include "platform/DatabaseCommit.h"
#include "platform/DatabaseEngine.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseFileCheck.h"
#include "platform/DatabaseValues.h"

// The connection: the kept attachments, their transactions and the statements run on them.

using namespace Firebird;

namespace platform {
using namespace dbdetail;

namespace {

// The attachments the process keeps, one per file and account (see Database), each with the transaction its selects
// share. Starting a transaction writes the database's header page and a transaction inventory page, each a
// synchronous write: a transaction per select made every list and every start-up check wait for the disk. Selects
// share one read-only read-committed transaction instead (preparingTransaction), so each still sees everything committed
// before it runs, as a transaction of its own did.
const unsigned char kReadingTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};

// The rows of a select read on the thread that attached in the background (Database::attachInBackground).
struct EarlyRows {
    QByteArray text;
    std::vector<Value> values; // of its parameters, in their order in text
    QStringList columns;
    std::vector<std::vector<Value>> rows;
};

struct Kept {
    Kept(QString k, IAttachment *a) : key(std::move(k)), attachment(a), file(identityOf(pathOfKey(key)))
    {
        static quint64 last = 0;
        number = ++last;
    }
    QString key;
    IAttachment *attachment;
    quint64 number; // Database::attachmentNumber
    // The local file the engine opened at the attach, to tell whether the path still names it.
    FileIdentity file;
    // Found no longer under its path and said so: the next statement attaches afresh, without a word.
    bool moved = false;
    ITransaction *reading = nullptr;
    // The transaction of Database::inTransaction while its work runs, and the thread that runs it: statements of
    // that thread on this attachment join it.
    ITransaction *together = nullptr;
    std::thread::id togetherThread;
    // Read with the attachment, for the first statements on it (takeEarlyRows); any other statement forgets them.
    std::vector<EarlyRows> early;
    // The database's next transaction number while nothing has been committed since early was read (readAheadTurn).
    qint64 earlyTurn = 0;
};
std::list<Kept> g_kept; // a list: a statement holds on to its entry while others may be added

// Whether the path of k no longer names the file the engine opened at the attach: the file or its folder was
// removed, or another file was put in its place. The engine keeps a removed file open, so a statement would still
// succeed on it and whatever it stored would go with the file when the program ends.
bool movedAway(const Kept &k) { return k.file.known && identityOf(pathOfKey(k.key)) != k.file; }

} // namespace

namespace dbdetail {

std::recursive_mutex &connectionMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

ConnectionLock::ConnectionLock()
{
    if (inCall())
        return; // the main thread, for which this call runs, holds the lock
    if (callWaiting() && onMainThread())
        throw DatabaseError(QStringLiteral("データベースの前の処理が終わっていないため、行えませんでした。"
                                           "前の処理が終わってから、もう一度行ってください。"));
    connectionMutex().lock();
    locked_ = true;
}

ConnectionLock::~ConnectionLock()
{
    if (locked_)
        connectionMutex().unlock();
}

QString keyOf(const QString &path, const DatabaseLogin &login) { return login.userName + QLatin1Char('\n') + path; }

QString pathOfKey(const QString &key) { return key.mid(key.indexOf(QLatin1Char('\n')) + 1); }

} // namespace dbdetail

namespace {

void detachQuietly(IAttachment *att)
{
    unnoteAttachment(att);
    Status status;
    try {
        att->detach(&status);
    } catch (const FbException &) {
        att->release(); // already gone (the server went away, the engine was shut down): only the handle remains
    }
}

// Ends the shared reading transaction of k, if it has one (an attachment with a transaction open cannot detach).
void endReading(Kept &k)
{
    ITransaction *tra = std::exchange(k.reading, nullptr);
    if (!tra)
        return;
    Status status;
    try {
        tra->commit(&status);
    } catch (const FbException &) {
        tra->release(); // the attachment is gone with it: only the handle remains
    }
}

void releaseKept(Kept &k)
{
    endReading(k);
    detachQuietly(k.attachment);
}

// The rows of the select text with the values of its parameters (names, in their order in text) on att, read in
// the reading transaction tra; none when the engine refused it.
std::optional<EarlyRows> readEarly(IAttachment *att, ITransaction *tra, const QByteArray &text,
                                   const std::vector<Value> &values, const QStringList &names, const QString &sql)
{
    Status status;
    try {
        EarlyRows read{text, values, {}, {}};
        {
            Ref<IStatement> stmt(att->prepare(&status, tra, 0, text.constData(), kDialect,
                                              IStatement::PREPARE_PREFETCH_METADATA));
            if (stmt->getType(&status) != isc_info_sql_stmt_select)
                return std::nullopt;
            Ref<IMessageMetadata> inMeta;
            std::vector<unsigned char> inBuffer;
            if (!values.empty()) {
                std::vector<const Value *> given;
                for (const Value &v : values)
                    given.push_back(&v);
                inMeta = inputMetadata(status, stmt.get(), given, names, sql);
                fillInput(status, att, tra, inMeta.get(), given, inBuffer);
            }
            Ref<IMessageMetadata> outMeta(stmt->getOutputMetadata(&status));
            const unsigned count = outMeta->getCount(&status);
            for (unsigned i = 0; i < count; ++i)
                read.columns << QString::fromUtf8(outMeta->getAlias(&status, i)).trimmed().toUpper();
            std::vector<unsigned char> row(outMeta->getMessageLength(&status));
            Ref<IResultSet> cursor(stmt->openCursor(&status, tra, inMeta.get(),
                                                    inBuffer.empty() ? nullptr : inBuffer.data(), outMeta.get(), 0));
            while (cursor->fetchNext(&status, row.data()) == IStatus::RESULT_OK) {
                std::vector<Value> cells(count);
                for (unsigned i = 0; i < count; ++i)
                    cells[i] = readColumn(status, att, tra, outMeta.get(), i, row.data());
                read.rows.push_back(std::move(cells));
            }
            cursor->close(&status);
            cursor.p = nullptr; // closed and released
        }
        return read;
    } catch (...) {
        return std::nullopt;
    }
}

// The database's next transaction number, asked of att, and how many transactions other than the one the engine
// starts to answer are active (none asked when active is nullptr); -1 when the engine does not say.
qint64 nextTransaction(IAttachment *att, qint64 *active = nullptr)
{
    Status status;
    try {
        // The count first: it starts a transaction of its own, after which the header is read for the next number.
        const unsigned char both[] = {isc_info_active_tran_count, isc_info_next_transaction, isc_info_end};
        const unsigned char *items = active ? both : both + 1;
        const unsigned length = active ? sizeof both : sizeof both - 1;
        unsigned char answer[64] = {};
        att->getInfo(&status, length, items, sizeof answer, answer);
        qint64 next = -1;
        for (const unsigned char *p = answer; p + 3 <= answer + sizeof answer && *p != isc_info_end;) {
            const unsigned char item = *p;
            const int size = p[1] | (p[2] << 8); // each value little-endian, after its item and length
            if (size < 1 || size > 8 || p + 3 + size > answer + sizeof answer)
                return -1;
            quint64 value = 0;
            for (int i = size - 1; i >= 0; --i)
                value = (value << 8) | p[3 + i];
            if (item == isc_info_next_transaction)
                next = qint64(value);
            else if (item == isc_info_active_tran_count && active)
                *active = qint64(value);
            else
                return -1; // an error or a truncated answer
            p += 3 + size;
        }
        return next;
    } catch (const FbException &) {
        return -1;
    }
}

// Rows read ahead are as a select would read them as long as nothing has been committed since. What commits later
// is a transaction active while they were read or one begun after: so the rows are read only when no transaction
// is active before their reading transaction begins, and they serve a select only while the database's next
// transaction number is still the one after that reading transaction (no transaction begun since, whoever began
// it). The number to hold, asked before the reading transaction begins; 0 when a transaction is active (its
// commit could come after the reads) or the engine does not say.
qint64 readAheadTurn(IAttachment *att)
{
    qint64 active = -1;
    const qint64 next = nextTransaction(att, &active);
    return next > 0 && active == 0 ? next + 1 : 0; // the reading transaction takes next
}

void endReadingSoon(const QString &key);

// Attachments begun on a thread of their own (Database::attachInBackground), not yet taken into the kept ones.
struct Attached {
    IAttachment *attachment = nullptr;
    // The reading transaction the main thread's first selects share (preparingTransaction), started on the thread:
    // its start writes to the file, and the user-interface thread need not wait for that. The reads ahead ran in it.
    ITransaction *reading = nullptr;
    std::vector<EarlyRows> early;
    qint64 earlyTurn = 0; // Kept::earlyTurn
};
struct Pending {
    QString key;
    std::future<Attached> attachment;
};
std::vector<Pending> g_pending;

// Waits for the attachments begun in the background and keeps those that succeeded; one that failed is forgotten
// (the statement that needs its file attaches again, and reports the failure as always). Every look at the kept
// attachments settles them first.
void settlePending()
{
    std::vector<Pending> pending;
    pending.swap(g_pending);
    for (Pending &p : pending) {
        // The attach waits for the engine and the file's folder: within a call, a stop may leave it there.
        Attached attached;
        fileCall(pathOfKey(p.key), [&p, &attached] { attached = p.attachment.get(); });
        IAttachment *att = attached.attachment;
        if (!att)
            continue;
        bool kept = false;
        for (const Kept &k : g_kept)
            kept = kept || k.key == p.key;
        if (kept) {
            Kept gone{p.key, att};
            gone.reading = attached.reading;
            releaseKept(gone);
        } else {
            g_kept.push_back({p.key, att});
            g_kept.back().early = std::move(attached.early);
            g_kept.back().earlyTurn = attached.earlyTurn;
            if (attached.reading) {
                g_kept.back().reading = attached.reading;
                endReadingSoon(p.key);
            }
        }
    }
}

// Ends the attachment of k, its reading transaction first, noted for 中止 all along: a detach that a server does not
// answer is then cut, which ends the attachment as well. The handle is held until it is unnoted, so that a stop
// never reaches a handle the detach has freed. cut: the connection is cut first (its server did not answer).
void releaseStoppably(Kept &k, bool cut)
{
    IAttachment *att = k.attachment;
    att->addRef();
    noteAttachment(att);
    if (cut) {
        Status status;
        try {
            att->cancelOperation(&status, fb_cancel_abort);
        } catch (const FbException &) {
        }
    }
    endReading(k);
    Status status;
    try {
        att->detach(&status);
    } catch (const FbException &) {
        att->release(); // the connection is gone: only the handle remains
    }
    unnoteAttachment(att);
    att->release();
    // A detach whose connection was cut reports success (the client library takes a broken connection for a
    // detach done): a stop says so all the same, and the other attachments of the server are cut too.
    refuseWhenStopping();
}

// The files of attachments left to the engine (abandonAttachmentsOf): the engine may still write them.
QList<FileIdentity> g_abandonedFiles;

// Ends the marks of the local files no attachment of the process uses any more (see markEngineUse), so that
// another engine's program may use them.
void releaseUnusedMarks()
{
    QList<FileIdentity> inUse = g_abandonedFiles;
    for (const Kept &k : g_kept)
        inUse << k.file;
    for (const Pending &p : g_pending)
        inUse << identityOf(pathOfKey(p.key));
    keepEngineMarksOf(inUse);
}

Kept *findKeptEntry(const QString &key)
{
    settlePending();
    for (Kept &k : g_kept)
        if (k.key == key)
            return &k;
    return nullptr;
}

} // namespace

namespace dbdetail {

IAttachment *findKept(const QString &key)
{
    const Kept *k = findKeptEntry(key);
    return k ? k->attachment : nullptr;
}

bool keptInPlace(const QString &key)
{
    const Kept *k = findKeptEntry(key);
    return k && !k->moved;
}

void forgetKept(const QString &key)
{
    settlePending();
    for (auto it = g_kept.begin(); it != g_kept.end(); ++it) {
        if (it->key == key) {
            releaseKept(*it);
            g_kept.erase(it);
            releaseUnusedMarks();
            return;
        }
    }
}

void keepAttachment(const QString &key, IAttachment *att) { g_kept.push_back({key, att}); }

void abandonAttachmentsOf(const QString &path)
{
    const bool onServer = !serverOf(path).isEmpty();
    // Not settled first: a pending attach of the file may be what the engine does not answer.
    for (auto it = g_kept.begin(); it != g_kept.end();) {
        if (pathOfKey(it->key) != path) {
            ++it;
            continue;
        }
        // A server keeps an attachment, its transaction and the tables that transaction reserved for as long as
        // its connection stands, and a connection nobody uses any more is never closed by the client library: the
        // program's later stores, and other programs', would wait for those reservations. The connection is cut
        // (on a thread of its own, as a cancel is), so that the server ends the attachment, rolling back what it
        // left, as soon as it runs again.
        if (onServer)
            std::thread([att = it->attachment] {
                Status status;
                try {
                    att->cancelOperation(&status, fb_cancel_abort);
                } catch (const FbException &) {
                    // cut already
                }
            }).detach();
        // Its handles stay with the engine, unreleased: releasing them would wait for it.
        g_abandonedFiles << it->file;
        it = g_kept.erase(it);
    }
}

bool dropKept(const QString &key)
{
    Kept *k = findKeptEntry(key);
    if (!k)
        return false;
    endReading(*k);
    unnoteAttachment(k->attachment); // as before a detach: 中止 must never reach an attachment that is gone
    Status status;
    try {
        k->attachment->dropDatabase(&status); // releases the attachment when it succeeds
    } catch (const FbException &) {
        return false;
    }
    g_kept.remove_if([&key](const Kept &e) { return e.key == key; });
    releaseUnusedMarks();
    return true;
}

} // namespace dbdetail

namespace {

IAttachment *attach(const QString &path, const DatabaseLogin &login)
{
    refuseWhenStopping();
    const QByteArray file = enginePath(path); // refuses a path the engine cannot use before anything else
    refuseUnusableFile(path);
    Status status;
    try {
        const QByteArray dpb = buildDpb(status, path, login, false);
        return connectStoppably(path, file, dpb, false,
                                QStringLiteral("データベースのファイル「%1」を開けませんでした。").arg(shownPath(path)));
    } catch (const FbException &e) {
        raiseFileFailure(e, path, false);
    }
}

// Refuses the statement about to run on k, or the commit of writing, a transaction of k that wrote, when its file
// is no longer under its path (see movedAway). The attachment is ended at once when no transaction of a statement
// is open on it, else at the next statement, so that the next statement attaches to whatever stands under the path
// then, or says that nothing does; the open transaction is rolled back by its statement.
void refuseWhenMoved(Kept &k, ITransaction *writing)
{
    const QString path = pathOfKey(k.key);
    const bool transactionOpen = writing != nullptr;
    // A server's file is looked at only before a write is committed: the attachment cannot tell, and the look
    // through the server's service costs a connection.
    const QString serverChange =
        transactionOpen && !isLocalPath(path) ? serverFileChange(k.key, path, k.attachment, writing) : QString();
    if (!movedAway(k) && serverChange.isEmpty())
        return;
    k.moved = true;
    if (!transactionOpen && !k.together)
        forgetKept(k.key);
    if (!serverChange.isEmpty())
        raiseMovedServerFile(serverChange);
    raiseMovedFile(path);
}

// The kept attachment of the file and account, attaching first when there is none. Every statement reaches its
// attachment here, and a kept one is used only while its path still names the file it opened.
IAttachment *keptAttachment(const QString &key, const QString &path, const DatabaseLogin &login)
{
    if (Kept *k = findKeptEntry(key)) {
        if (k->moved && !k->together)
            forgetKept(key); // refused once already: the path is attached afresh
        else
            refuseWhenMoved(*k, nullptr);
    }
    IAttachment *att = findKept(key);
    if (!att) {
        att = attach(path, login);
        g_kept.push_back({key, att});
    }
    noteAttachment(att);
    return att;
}

// Whether a failure says that the attachment itself is gone (the server stopped or the connection broke, the
// database was shut down by its administrator), so a fresh attachment may succeed where the kept one failed.
bool attachmentLost(IAttachment *att)
{
    Status status;
    try {
        att->ping(&status);
        return false;
    } catch (const FbException &) {
        return true;
    }
}

} // namespace

Database::Database(const QString &path, const DatabaseLogin &login)
    : path_(path), login_(login), key_(keyOf(path, login))
{
    if (!isLocalPath(path_))
        noteServerLogin(key_, login_);
}

Database::~Database() = default;

void Database::open()
{
    ConnectionLock lock;
    runCall(path_, Doing::Connecting, [this] { keptAttachment(key_, path_, login_); });
}

void Database::detachAll()
{
    ConnectionLock lock;
    const auto pathOf = [](const QString &key) { return key.section(QLatin1Char('\n'), 1); };
    if (!g_pending.empty()) {
        try {
            runCall(pathOf(g_pending.front().key), Doing::Disconnecting, [] { settlePending(); });
        } catch (const DatabaseError &) {
            // what was still attaching is taken by the next statement
        }
    }
    // One call per attachment, so that the box names the server that does not answer; after 中止 the others of
    // that server are cut at once rather than waited for in turn.
    QStringList cutServers;
    while (!g_kept.empty()) {
        Kept k = g_kept.front();
        g_kept.pop_front();
        const QString path = pathOf(k.key), server = serverOf(path);
        const bool cut = !server.isEmpty() && cutServers.contains(server);
        try {
            runCall(path, Doing::Disconnecting, [&k, cut] { releaseStoppably(k, cut); });
        } catch (const DatabaseError &) {
            // stopped: the connection was cut, which ends the attachment too
            if (!server.isEmpty())
                cutServers << server;
        }
    }
    releaseUnusedMarks();
}

int Database::keptAttachments()
{
    ConnectionLock lock;
    settlePending();
    return int(g_kept.size());
}

quint64 Database::attachmentNumber(const QString &path, const DatabaseLogin &login)
{
    ConnectionLock lock;
    const Kept *k = findKeptEntry(keyOf(path, login));
    return k && !k->moved ? k->number : 0;
}

Database::Read::Read(const Query &query) : sql(query.sql()), params(query.params_) {}

void Database::attachInBackground(const QString &path, const DatabaseLogin &login, const std::vector<Read> &reads)
{
    if (!isLocalPath(path))
        return;
    ConnectionLock lock;
    const QString key = keyOf(path, login);
    for (const Pending &p : g_pending)
        if (p.key == key)
            return;
    for (const Kept &k : g_kept)
        if (k.key == key)
            return;
    // The engine's folder, its environment variable and the exit handler are set up here, on the calling thread;
    // the thread only attaches.
    IProvider *provider = dispatcher();
    const QByteArray file = path.toUtf8(); // as enginePath gives it, once the thread found the path usable
    QByteArray dpb;
    try {
        Status status;
        dpb = buildDpb(status, path, login, false);
    } catch (const FbException &) {
        return;
    }
    struct Ahead {
        QByteArray text;
        QStringList names;
        std::vector<Value> values;
        QString sql;
    };
    std::vector<Ahead> texts;
    for (const Read &read : reads) {
        Ahead ahead{{}, {}, {}, read.sql};
        ahead.text = positionalSql(read.sql, ahead.names);
        bool given = true;
        for (const QString &n : ahead.names) {
            const auto it = read.params.constFind(n);
            // A blob value is written before its statement runs: no read ahead writes.
            given = given && it != read.params.constEnd() && it->kind != Kind::Blob;
            if (given)
                ahead.values.push_back(it.value());
        }
        if (!given)
            break; // left to its statement, which says what is missing
        texts.push_back(std::move(ahead));
    }
    auto attach = [provider, path = QString(path.constData(), path.size()), file, dpb, texts]() -> Attached {
        Attached attached;
        // The looks at the file and its mark, on this thread: a data folder that does not answer holds it, never the
        // start. A file that is missing or cannot be used is left to its first statement, which says why; so is one
        // another engine's program has open (the mark refused).
        try {
            if (!Database::localPathProblem(path).isEmpty() || !somethingAt(path) || !localFileProblem(path).isEmpty())
                return {};
            markEngineUse(path);
        } catch (...) {
            return {};
        }
        try {
            Status status;
            attached.attachment = provider->attachDatabase(&status, file.constData(), unsigned(dpb.size()),
                                                           reinterpret_cast<const unsigned char *>(dpb.constData()));
        } catch (...) {
            return {};
        }
        const qint64 turn = texts.empty() ? 0 : readAheadTurn(attached.attachment);
        try {
            Status status;
            attached.reading = attached.attachment->startTransaction(&status, sizeof kReadingTpb, kReadingTpb);
        } catch (...) {
            return attached; // the first select starts it, as always
        }
        if (turn == 0)
            return attached; // another program's work may commit after the reads: their selects read, as always
        attached.earlyTurn = turn;
        // A read that fails leaves the rest to their statements, which say what is wrong.
        for (const Ahead &ahead : texts) {
            std::optional<EarlyRows> rows =
                readEarly(attached.attachment, attached.reading, ahead.text, ahead.values, ahead.names, ahead.sql);
            if (!rows)
                break;
            attached.early.push_back(std::move(*rows));
        }
        return attached;
    };
    g_pending.push_back({key, std::async(std::launch::async, attach)});
}

void Query::open() { run(); }
void Query::execSql() { run(); }

namespace {

// Rolls a transaction of db back unless it was committed (and so released) before the end of the scope.
struct RollbackUnlessCommitted {
    Ref<ITransaction> &tra;
    const Database &db;
    ~RollbackUnlessCommitted()
    {
        if (!tra.get())
            return;
        try {
            runCall(db.path(), Doing::Ending, [this] {
                IAttachment *att = findKept(keyOf(db.path(), db.login()));
                if (!att) {
                    tra.p = nullptr; // its attachment was left to the engine, the transaction with it
                    return;
                }
                noteAttachment(att);
                Status rb;
                try {
                    tra->rollback(&rb);
                    tra.p = nullptr; // a transaction rolled back is released
                } catch (const FbException &) {
                }
            });
        } catch (const DatabaseError &) {
            // stopped: the connection was cut, and the engine rolls back what it leaves
        }
    }
};



// The transaction parameters: read-write read-committed, waiting kLockTimeoutSeconds for a lock, reserving tables
// for protected writing (the engine then lets one such transaction at a time write them).
QByteArray writingTpb(Status &status, const QStringList &tables)
{
    Ref<IXpbBuilder> tpb(master()->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::TPB, nullptr, 0));
    tpb->insertTag(&status, isc_tpb_write);
    tpb->insertTag(&status, isc_tpb_read_committed);
    tpb->insertTag(&status, isc_tpb_rec_version);
    tpb->insertTag(&status, isc_tpb_wait);
    tpb->insertInt(&status, isc_tpb_lock_timeout, kLockTimeoutSeconds);
    QStringList names;
    for (const QString &t : tables)
        names << t.trimmed().toUpper();
    names.sort(); // one order for every transaction, so two never wait for each other's reservations
    names.removeDuplicates();
    for (const QString &t : names) {
        tpb->insertString(&status, isc_tpb_lock_write, cp932::encode(t).constData());
        tpb->insertTag(&status, isc_tpb_protected);
    }
    return QByteArray(reinterpret_cast<const char *>(tpb->getBuffer(&status)), int(tpb->getBufferLength(&status)));
}

ITransaction *startWith(Status &status, IAttachment *att, const QByteArray &tpb)
{
    return att->startTransaction(&status, unsigned(tpb.size()), reinterpret_cast<const unsigned char *>(tpb.constData()));
}

// Ends the shared reading transaction of the attachment kept under key, if it still has one.
// Run by the event loop, which also runs while the main thread waits for a call: then it waits its turn.
void endReadingOf(const QString &key)
{
    if (callWaiting()) {
        QTimer::singleShot(10, QCoreApplication::instance(), [key] { endReadingOf(key); });
        return;
    }
    try {
        ConnectionLock lock;
        runCall(key.section(QLatin1Char('\n'), 1), Doing::Ending, [&key] {
            for (Kept &k : g_kept)
                if (k.key == key) {
                    noteAttachment(k.attachment);
                    endReading(k);
                }
        });
    } catch (const DatabaseError &) {
        // stopped: the connection was cut, and the transaction with it
    }
}

// Ends the shared reading transaction of the attachment kept under key when the event loop next runs.
void endReadingSoon(const QString &key)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [key] { endReadingOf(key); });
}

// Ends the reading transactions of every kept attachment: before a schema change, which the engine refuses or
// makes wait while any transaction of the process has read the table it changes.
void endEveryReading()
{
    for (Kept &k : g_kept)
        endReading(k);
}

// Whether selects of this thread share the attachment's reading transaction: only on the program's main thread,
// whose event loop ends it; another thread's select runs in a transaction of its own.
bool sharesReading() { return onMainThread(); }

// The kept entry of db, attaching first when there is none.
Kept &keptEntry(Database &db)
{
    const QString key = keyOf(db.path(), db.login());
    keptAttachment(key, db.path(), db.login());
    Kept &k = *findKeptEntry(key);
    // A statement other than the first ones read ahead: what it writes may change what they read.
    k.early.clear();
    return k;
}

// Whether a and b are the same parameter value as the engine is given it.
bool sameValue(const Value &a, const Value &b)
{
    return a.kind == b.kind && a.bytes == b.bytes && a.integer == b.integer &&
           (a.number == b.number || (std::isnan(a.number) && std::isnan(b.number)));
}

// Takes the rows read ahead with the attachment of db (Database::attachInBackground) when text with values is the
// next of them.
bool takeEarlyRows(Database &db, const QByteArray &text, const std::vector<const Value *> &values, QStringList &columns,
                   std::vector<std::vector<Value>> &rows)
{
    const QString key = keyOf(db.path(), db.login());
    Kept *k = findKeptEntry(key);
    if (!k || k->early.empty() || k->early.front().text != text || movedAway(*k))
        return false;
    // A select sees everything committed before it runs.
    noteAttachment(k->attachment);
    if (nextTransaction(k->attachment) != k->earlyTurn) {
        k->early.clear();
        return false;
    }
    const std::vector<Value> &read = k->early.front().values;
    if (read.size() != values.size())
        return false;
    for (size_t i = 0; i < read.size(); ++i)
        if (!sameValue(read[i], *values[i]))
            return false;
    columns = std::move(k->early.front().columns);
    rows = std::move(k->early.front().rows);
    k->early.erase(k->early.begin());
    return true;
}

// The transaction of inTransaction that statements of this thread on k join, or nullptr.
ITransaction *joinedTransaction(const Kept &k)
{
    return k.together && k.togetherThread == callerThread() ? k.together : nullptr;
}

// The transaction a statement of this thread prepares in on k: the one of inTransaction it joins, else the shared
// reading transaction (started when there is none; it ends when the event loop next runs), else one of its own.
ITransaction *preparingTransaction(Status &status, Kept &k, Ref<ITransaction> &own)
{
    if (ITransaction *t = joinedTransaction(k))
        return t;
    if (sharesReading()) {
        if (!k.reading) {
            k.reading = k.attachment->startTransaction(&status, sizeof kReadingTpb, kReadingTpb);
            endReadingSoon(k.key);
        }
        return k.reading;
    }
    own.reset(k.attachment->startTransaction(&status, 0, nullptr));
    return own.get();
}

// Prepares text on db's kept attachment in the transaction preparingTransaction chooses. A kept attachment lost
// meanwhile (the server was restarted, the connection broke, the database was shut down) is replaced by a fresh
// one, once: nothing has run on it yet. Not within inTransaction, whose transaction goes with its attachment.
IStatement *prepareOnKept(Database &db, Status &status, const QByteArray &text, Kept *&session, ITransaction *&tra,
                          Ref<ITransaction> &own)
{
    session = &keptEntry(db);
    try {
        tra = preparingTransaction(status, *session, own);
        return session->attachment->prepare(&status, tra, 0, text.constData(), kDialect,
                                            IStatement::PREPARE_PREFETCH_METADATA);
    } catch (const FbException &) {
        if (joinedTransaction(*session) || !attachmentLost(session->attachment))
            throw;
    }
    own.reset();
    forgetKept(session->key);
    session = &keptEntry(db);
    tra = preparingTransaction(status, *session, own);
    return session->attachment->prepare(&status, tra, 0, text.constData(), kDialect,
                                        IStatement::PREPARE_PREFETCH_METADATA);
}

// After a failed statement the shared reading transaction of db is ended, so that the next statement starts afresh
// whatever state the failure left it in.
void endReadingAfterFailure(Database &db)
{
    if (Kept *k = findKeptEntry(keyOf(db.path(), db.login())))
        endReading(*k);
}

bool hasBlobValue(const std::vector<const Value *> &values)
{
    return std::any_of(values.begin(), values.end(), [](const Value *v) { return v->kind == Kind::Blob; });
}

// The first word of a statement text (after blanks and comments), in capitals.
QString firstWord(const QString &sql)
{
    int i = 0;
    const int n = int(sql.size());
    for (;;) {
        while (i < n && sql.at(i).isSpace())
            ++i;
        if (sql.mid(i, 2) == QLatin1String("--")) {
            const int end = int(sql.indexOf(QLatin1Char('\n'), i));
            i = end < 0 ? n : end + 1;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const int end = int(sql.indexOf(QLatin1String("*/"), i + 2));
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    int j = i;
    while (j < n && sql.at(j).isLetter())
        ++j;
    return sql.mid(i, j - i).toUpper();
}

// Whether a statement text changes the schema: its first word is one of the definition statements'.
bool isSchemaChange(const QString &sql)
{
    static const QStringList words{QStringLiteral("CREATE"), QStringLiteral("ALTER"),   QStringLiteral("DROP"),
                                   QStringLiteral("RECREATE"), QStringLiteral("COMMENT"), QStringLiteral("GRANT"),
                                   QStringLiteral("REVOKE"), QStringLiteral("DECLARE")};
    return words.contains(firstWord(sql));
}

// Runs schema changes in one transaction of their own on db's kept attachment (within inTransaction, in its
// transaction), after ending every reading transaction of the process.
void runSchemaChanges(Database &db, const QList<QByteArray> &texts)
{
    Status status;
    Ref<ITransaction> own;
    RollbackUnlessCommitted rollback{own, db};
    try {
        Kept &k = keptEntry(db);
        endEveryReading();
        ITransaction *tra = joinedTransaction(k);
        if (!tra) {
            try {
                own.reset(startWith(status, k.attachment, writingTpb(status, {})));
            } catch (const FbException &) {
                if (!attachmentLost(k.attachment))
                    throw;
                forgetKept(k.key);
                Kept &fresh = keptEntry(db);
                own.reset(startWith(status, fresh.attachment, writingTpb(status, {})));
            }
            tra = own.get();
        }
        Kept &session = *findKeptEntry(keyOf(db.path(), db.login()));
        IAttachment *att = session.attachment;
        for (const QByteArray &text : texts)
            att->execute(&status, tra, 0, text.constData(), kDialect, nullptr, nullptr, nullptr, nullptr);
        if (own.get()) {
            refuseWhenMoved(session, own.get());
            commitWriting(own, db.path());
            schemaChanged(session.key);
        }
    } catch (const FbException &e) {
        raise(e, db.path());
    }
}

} // namespace

namespace {
std::atomic<quint64> g_statementsRun{0};
std::atomic<quint64> g_rowsKept{0};
} // namespace

void Query::run()
{
    close();
    QStringList names;
    const QByteArray text = positionalSql(sql(), names);
    std::vector<const Value *> values;
    for (const QString &n : names) {
        const auto it = params_.constFind(n);
        if (it == params_.constEnd())
            throw DatabaseError(QStringLiteral("Parameter :%1 has no value").arg(n));
        values.push_back(&it.value());
    }

    ConnectionLock lock;
    if (values.empty() && isSchemaChange(sql())) {
        runCall(db_.path(), Doing::Writing, [&] { runSchemaChanges(db_, {text}); });
        return;
    }
    const Doing doing = firstWord(sql()) == QLatin1String("SELECT") ? Doing::Reading : Doing::Writing;
    runCall(db_.path(), doing, [&] { runStatement(text, values, names); });
    g_statementsRun.fetch_add(1, std::memory_order_relaxed);
    g_rowsKept.fetch_add(rows_.size(), std::memory_order_relaxed);
}

quint64 statementsRun() { return g_statementsRun.load(); }

quint64 rowsKept() { return g_rowsKept.load(); }

void Query::runStatement(const QByteArray &text, const std::vector<const Value *> &values, const QStringList &names)
{
    if (takeEarlyRows(db_, text, values, columns_, rows_))
        return;
    Status status;
    Ref<ITransaction> own;
    RollbackUnlessCommitted rollback{own, db_}; // declared after own: runs before its release
    try {
        Kept *session = nullptr;
        ITransaction *tra = nullptr;
        Ref<IStatement> stmt(prepareOnKept(db_, status, text, session, tra, own));
        IAttachment *att = session->attachment;
        const unsigned type = stmt->getType(&status);
        // A plain select runs in the transaction it was prepared in; everything else (and a select given a blob,
        // which is written before the statement runs) in a transaction of its own, committed at its end, unless it
        // joins the transaction of inTransaction.
        if (tra == session->reading && (type != isc_info_sql_stmt_select || hasBlobValue(values))) {
            own.reset(att->startTransaction(&status, 0, nullptr));
            tra = own.get();
        }
        Ref<IMessageMetadata> inMeta;
        std::vector<unsigned char> inBuffer;
        if (!values.empty()) {
            inMeta = inputMetadata(status, stmt.get(), values, names, sql());
            fillInput(status, att, tra, inMeta.get(), values, inBuffer);
        }
        void *in = inBuffer.empty() ? nullptr : inBuffer.data();

        if (type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd) {
            Ref<IMessageMetadata> outMeta(stmt->getOutputMetadata(&status));
            const unsigned count = outMeta->getCount(&status);
            for (unsigned i = 0; i < count; ++i)
                columns_ << QString::fromUtf8(outMeta->getAlias(&status, i)).trimmed().toUpper();
            std::vector<unsigned char> row(outMeta->getMessageLength(&status));
            Ref<IResultSet> cursor(stmt->openCursor(&status, tra, inMeta.get(), in, outMeta.get(), 0));
            while (cursor->fetchNext(&status, row.data()) == IStatus::RESULT_OK) {
                std::vector<Value> cells(count);
                for (unsigned i = 0; i < count; ++i)
                    cells[i] = readColumn(status, att, tra, outMeta.get(), i, row.data());
                rows_.push_back(std::move(cells));
            }
            cursor->close(&status);
            cursor.p = nullptr; // closed and released
        } else {
            stmt->execute(&status, tra, inMeta.get(), in, nullptr, nullptr);
        }
        if (own.get()) {
            // What the statement wrote goes to the file under the path, or nowhere.
            if (type != isc_info_sql_stmt_select)
                refuseWhenMoved(*session, own.get());
            commitWriting(own, db_.path());
        }
    } catch (const FbException &e) {
        close();
        endReadingAfterFailure(db_);
        raise(e, db_.path());
    } catch (...) {
        close();
        endReadingAfterFailure(db_);
        throw;
    }
}

void Query::execSqlTogether(const QList<QStringList> &statements)
{
    close();
    if (statements.isEmpty())
        return;
    QList<QByteArray> texts;
    for (const QStringList &lines : statements)
        texts << cp932::encode(lines.join(QLatin1Char('\n')));
    ConnectionLock lock;
    runCall(db_.path(), Doing::Writing, [&] { runSchemaChanges(db_, texts); });
}

void Database::inTransaction(const QStringList &tables, const std::function<void()> &work)
{
    // Copies of the program on this machine also take turns on a local file under its schema lock (taken before
    // the connection lock, as by every holder): the engines' reservation of the tables alone let two copies'
    // transactions now and then both miss the row of a key and both insert it.
    const SchemaTurn turn(path_);
    ConnectionLock lock;
    {
        Kept *k = findKeptEntry(key_);
        if (k && joinedTransaction(*k)) {
            work();
            return;
        }
    }
    constexpr int kAttempts = 8;
    std::minstd_rand random(std::random_device{}());
    auto leave = [this] {
        if (Kept *k = findKeptEntry(key_)) {
            k->together = nullptr;
            k->togetherThread = {};
        }
    };
    for (int attempt = 1;; ++attempt) {
        {
            Status status;
            Ref<ITransaction> tra;
            RollbackUnlessCommitted rollback{tra, *this}; // a failed attempt is rolled back before the next one waits
            try {
                runCall(path_, Doing::Writing, [&] {
                    Kept &k = keptEntry(*this);
                    try {
                        tra.reset(startWith(status, k.attachment, writingTpb(status, tables)));
                    } catch (const FbException &) {
                        if (!attachmentLost(k.attachment))
                            throw;
                        forgetKept(key_);
                        tra.reset(startWith(status, keptEntry(*this).attachment, writingTpb(status, tables)));
                    }
                });
            } catch (const FbException &e) {
                raise(e, path_); // the reservation waited its time out, or the file cannot be reached
            }
            try {
                Kept &k = *findKeptEntry(key_);
                k.together = tra.get();
                k.togetherThread = callerThread();
                work();
                leave();
                runCall(path_, Doing::Finishing, [&] {
                    // Noted before the look at a server's file, whose questions go over the same connection: a
                    // stop must be able to cut it there too.
                    noteAttachment(findKept(key_));
                    if (Kept *k = findKeptEntry(key_))
                        refuseWhenMoved(*k, tra.get());
                    commitWriting(tra, path_);
                });
                return;
            } catch (const FbException &e) {
                leave();
                if (!isConflict(e.getStatus()) || attempt == kAttempts)
                    raise(e, path_);
            } catch (const DatabaseError &e) {
                leave();
                if (!e.conflict() || attempt == kAttempts)
                    throw;
            } catch (...) {
                leave();
                throw;
            }
        }
        // The other writer goes first; a wait of random length keeps two retrying writers from meeting again.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 10 * attempt)(random)));
    }
}

} // namespace platform
