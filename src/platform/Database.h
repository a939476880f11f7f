#pragma once
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/DateTime.h"

// A thin layer over the Firebird client API (the embedded engine for a plain path, a server for "host:path").
//
//   platform::Database db(path);                 // nothing is opened yet
//   platform::Query q(db);
//   q.setSql({"select DATA from X", "where ZAIRYONAME = :A and SHIKENBI = :B"});
//   q.setString("A", name);
//   q.setDateTime("B", day);
//   q.open();                                    // runs the statement, reads every row, commits
//   for (; !q.eof(); q.next())
//       q.fieldRecord("DATA", record);          // a packed record stored as a blob (setRecord writes one)
//
// What the layer promises:
// - Texts travel in the connection character set SJIS_0208, that is as CP932 bytes, so "①", "～" and "－" stay
//   byte-exact. Paths go to the engine as UTF-8 and are said to be UTF-8, whatever the process's locale.
// - A select run on the program's main thread shares a read-only read-committed transaction that the file's
//   attachment keeps for its reading statements until the event loop next runs (the end of the command), so it
//   sees everything committed before it runs; every other statement, and every statement run on another thread,
//   runs in a transaction of its own that is committed when it succeeds and rolled back when it fails.
// - A statement that changes the schema (create, alter, drop ...) first ends the reading transactions of every
//   attachment the process keeps, so that neither a select run before it in the same command nor one of another
//   attachment of the program holds the table it changes; it waits a bounded time for another program's
//   transaction and then fails, never for ever.
// - Database::inTransaction runs a read-modify-write of rows as one transaction that the engine serialises with
//   every other such transaction on the same tables (in this process, in other copies of the program, on a
//   server), and runs it again when the engine reports a conflict anyway; a conflict that persists is an error.
// - The bookkeeping of the kept attachments is guarded by one lock, so statements may run on any thread.
// - A statement refused for a key that a stored row holds already (a unique or primary key) is not run again: its
//   DatabaseError says that data of that name or number exists.
// - Every failure raises DatabaseError: a Japanese message that names the file and says what went wrong in the
//   user's terms, then "詳細: " and Firebird's own text.
namespace platform {

namespace dbdetail {
// A parameter or column value as the layer keeps it.
enum class Kind { Null, Text, Integer, Double, DateTime, Blob };
struct Value {
    Kind kind = Kind::Null;
    QByteArray bytes; // Text (CP932) and Blob
    qint64 integer = 0;
    double number = 0.0; // Double and DateTime (TDateTime)
    QString text;        // a Text as given, before its characters CP932 lacks became "?"
};
} // namespace dbdetail

class DatabaseError : public std::runtime_error {
public:
    // What went wrong, judged by the engine's status codes (never by its English text), for callers that act on it:
    // the start-up, for one, offers to replace a file by its backup only when the file itself is damaged.
    enum class Kind {
        Other,          // anything not below: a statement refused, a location not set, a name that cannot be ...
        NoAnswer,       // the server did not answer in time (halted, its machine hanging, a cable pulled)
        Refused,        // no database server takes connections at the address (connection refused)
        UnknownServer,  // the server's name is not known to the network
        Login,          // the server refused the account: user name or password wrong
        Missing,        // the database file is not there (on the server or on this machine)
        CannotWrite,    // the engine may not write the file or make it in its folder (permissions, read-only)
        TooLong,        // the path is longer than the system lets a file be named
        Disk,           // the disk is full or failed
        ConnectionLost, // the connection broke during the call
        Stopped,        // 中止 (or no answer within the answer time-out) ended the call; nothing of it was done
        MaybeStored,    // 中止 cut a commit whose answer never came: the data may have been stored
        Damaged,        // the file itself is damaged or no database of ours: a backup can replace it
        Conflict        // another transaction changed or holds the same rows: running it again may succeed
    };
    explicit DatabaseError(const QString &message, Kind kind = Kind::Other);
    QString message() const { return message_; }
    Kind kind() const { return kind_; }
    // Whether the engine refused the statement because another transaction changed or holds the same rows (an
    // update conflict, a deadlock, a lock wait that timed out): the same work may succeed when run again. A row
    // refused because its key is stored already is no conflict: the message says that the data exists.
    bool conflict() const { return kind_ == Kind::Conflict; }
    // Whether the failure ends the command's other database calls (see Database::commandEnded): 中止, a server that
    // did not answer or whose connection broke. A command that stores several parts stops at it, said once.
    bool endsCommand() const
    {
        return kind_ == Kind::Stopped || kind_ == Kind::MaybeStored || kind_ == Kind::NoAnswer ||
               kind_ == Kind::ConnectionLost;
    }

private:
    QString message_;
    Kind kind_ = Kind::Other;
};

// The account a connection names. The embedded engine checks no password; a Firebird server does. Empty parts are
// not sent.
struct DatabaseLogin {
    QString userName;
    QString password;
};

// One database file reached under one account. The process keeps one attachment per file and account: it is made
// at the first statement and then shared by every Database naming the same file and account, so a command never
// pays for attaching again, nor the embedded engine for starting up on the file. Statements on the shared
// attachment each run in a transaction of their own, so sharing it changes nothing a statement sees. The kept
// attachments end with detachAll() or when the program ends.
//
// The embedded engine runs in its shared (SuperClassic) mode, so that several copies of the program, and isql-fb,
// use the same database files at once; see engineRoot().
class Query;

class Database {
public:
    explicit Database(const QString &path, const DatabaseLogin &login = {});
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const QString &path() const { return path_; }
    const DatabaseLogin &login() const { return login_; }
    // Attaches now, unless the attachment is kept already. Raises DatabaseError when the file cannot be opened.
    // Before the engine is given a local file, the file is checked: anything but a regular file that can be read
    // (a folder, a named pipe, a device, a link that leads nowhere or in a circle, no read permission), a file that
    // does not begin as a database does, and one shorter than the pages it counts as used are refused with a
    // Japanese message naming the file and what is wrong, as the file readers refuse (platform/RegularFile).
    void open();

    // Creates a new database file: SQL dialect 3, page size 16384, default character set SJIS_0208, and keeps its
    // attachment. The path never enters a statement text. Raises DatabaseError when the file cannot be created (it
    // exists already, the folder is missing or not writable ...); an existing file is never replaced.
    static void create(const QString &path, const DatabaseLogin &login = {});

    // Creates the database file as create() does unless something stands at path already; returns whether this call
    // made it. complete, when given, fills the new file (its tables ...) through the Database it is given and raises
    // DatabaseError when it cannot; the file counts as made only when it has done so. A local file is made and
    // filled under a name of its own in the hidden making folder beside path (makingFolderName()), checked, and only
    // then moved into place without replacing anything, so that no file half made ever stands under the name (for a
    // later start, or another copy of the program), and
    // of several copies making the same file at once one makes it and the others find it made (false). Raises
    // DatabaseError when the file cannot be made; the hidden file is then removed, and a file made shorter than its
    // pages (a disk that filled up) is never placed, so the next call makes it again. A making holds a lock file
    // beside its hidden file while it runs; each call first removes what makings of the same name by copies that
    // have ended (or were killed) left behind. On a server, where nothing can be made under another name, a file
    // that cannot be filled is dropped again; one cut short all the same is left for the caller to complete.
    static bool createIfMissing(const QString &path, const DatabaseLogin &login = {},
                                const std::function<void(Database &made)> &complete = {});

    // The hidden folder inside a data folder in which its database files are made, there only while a making runs
    // or when a killed one left something in it: no file of the user's, which the data folder's listings pass over.
    static QString makingFolderName() { return QStringLiteral(".kobrant-making"); }

    // What the calls of createIfMissing found of makings that have ended and could not remove: another account's
    // in a folder that keeps each account's files to their owner, or one whose lock file this account may not open.
    // One Japanese line per hidden file (its folder, name, size and account), each said once in a run; taken.
    static QStringList takeLeftOverNotices();

    // Makes the database at path again, as createIfMissing makes a missing one, when it holds no table of its own
    // (what a making cut short before its first table leaves; such a file never held anyone's row); returns whether
    // it did. The file is removed only while no engine has it open: locally under a claim (DatabaseFileClaim), on a
    // server by dropping it, which the server refuses while another attachment has it. false, and nothing changed,
    // for a file that holds a table or is in use. Raises DatabaseError when the file cannot be read, removed or made.
    static bool makeAgain(const QString &path, const DatabaseLogin &login,
                          const std::function<void(Database &made)> &complete);

    // Runs work as one transaction on this file: every statement of every Query on the same file and account that
    // work runs on this thread goes into it, selects included (so they see work's own writes), and it is committed
    // when work returns, rolled back when work throws. The tables named are reserved for writing at its start, so
    // the engine lets one such transaction at a time change them, in this process, in other copies of the program
    // and on a server; the others wait for it (a bounded time). A conflict the engine reports anyway rolls back and
    // runs work again from the start, a few times; when it persists, DatabaseError says so (conflict() true). work
    // must therefore only read and write the database and its own state, so that running it again is harmless. A
    // call inside work joins the transaction already running.
    void inTransaction(const QStringList &tables, const std::function<void()> &work);

    // For test programs: source(path) names a prepared database file that create() copies to path, instead of
    // making an empty database, when it names one ("" for none). Many tests start from new database files, and
    // building the full schema in each would cost most of their time; a copy of one built once costs little.
    static void setCreationSource(std::function<QString(const QString &path)> source);

    // For test programs: hook(path) runs on the thread of the call just before each commit of a transaction that
    // wrote into the database at path is sent, so that a test can cut the connection while the commit travels
    // (nullptr for none).
    static void setCommitHook(std::function<void(const QString &path)> hook);

    // For test programs: the moments of a local making at which another copy of the program may look at the folder,
    // so that a test can act as that copy there. pause(step, lockFile) runs on the making's thread, lockFile naming
    // the making's lock file ("<hidden file>.lock").
    enum class MakingStep {
        LockFileMade, // the lock file is made, not yet locked
        Made,         // the hidden file is made, not yet filled
        Filled,       // a schema change of the filling committed (runs on the thread of the statement)
        Written       // the hidden file is whole, not yet checked or placed
    };
    static void setMakingPause(std::function<void(MakingStep step, const QString &lockFile)> pause);

    // Whether the database exists. A local path is looked up in the file system, where anything under the name
    // counts (a link that leads nowhere, a folder ...: a statement then says what is wrong with it, and nothing is
    // made over it); a server path ("host:path") is asked of the server by attaching, since this machine cannot see
    // the server's files. Raises DatabaseError when the server cannot tell (not reachable, login refused, the file
    // damaged ...).
    static bool exists(const QString &path, const DatabaseLogin &login = {});

    // Whether path names a database on a server ("host:path", "host/port:path", "inet://..."), not a local file. An
    // absolute path is local whatever characters it holds.
    static bool isServerPath(const QString &path);

    // Why the engine cannot use a database at the local path, as Japanese sentences naming the place ("" when
    // nothing in its name stands in the way): a name on the way to it that holds ":", itself or where a link on the
    // way leads, since the engine refuses such paths. Every statement, attach and creation on such a path raises
    // DatabaseError with this text; the windows that choose a folder refuse it with the same words.
    static QString localPathProblem(const QString &path);

    // Why a local database file cannot be made or used at path for the length of its path, as a Japanese sentence
    // naming it ("" when the length stands in no way): the system names no file by a path longer than PATH_MAX
    // bytes, nor by a name longer than NAME_MAX, and making a file (createIfMissing) names a hidden file and its
    // lock file beside it, longer than the file's own name. The windows that choose a folder refuse it with it.
    static QString pathLengthProblem(const QString &path);

    // Runs work while no other copy of the program runs work under the schema lock of the same local file, so that
    // the schema changes that copies starting together would make at once (tables, columns, keys), and that the
    // engine makes them wait for each other over for a long time, are made by one copy after the other; each looks
    // at the catalogue again under the lock and finds what the others made. The lock is a byte-range lock of the
    // file past its end (the engines lock their files as a whole, another way), held for this process: work that
    // takes it again runs at once, another thread waits. A server path, or a file that cannot be opened for the
    // lock (or on a file system without such locks), runs work without it (changes of two copies may then meet, and
    // the caller takes a change found made by another as made). A lock another copy holds beyond the engine's lock
    // time-out (30 s) raises DatabaseError naming the file: work is not run.
    void withSchemaLock(const std::function<void()> &work);

    // Calls of the program's main thread run on a thread of the layer's own while the main thread waits: one that
    // has not ended within beforeBox (2 s) shows a modal box naming the server (or the file) and what is being done,
    // with 中止 (Dialogs::waitBox), so that no key typed meanwhile lands in the window. 中止 cancels the operation
    // on the engine, cutting the connection when the engine cannot take the cancel (a server that does not answer),
    // and leaving the call to the engine when even that does not end it (stallEngineCalls), and the statement
    // raises DatabaseError saying so; nothing of it is committed. A call without an answer within
    // answerTimeout (120 s, above the lock time-out of a transaction) is ended the same way, its connection taken
    // for dead; connecting to a server gives up after connectTimeout (10 s; whole seconds). Tests shorten the times.
    // The program's own file calls wait as long before their box (platform/FileCall). A termination signal shows
    // the box at once, so that the program acts on it.
    static void setWaitTimes(std::chrono::milliseconds beforeBox, std::chrono::milliseconds answerTimeout,
                             std::chrono::seconds connectTimeout = std::chrono::seconds(10));

    // After 中止 (or no answer within the answer time-out), and after a server that gave no answer or whose connection
    // broke, the main thread's other database calls of the same command are refused with the same DatabaseError, so
    // that a command that stores several parts, or looks again after a failure, does not wait for the same server
    // once more. The command guard calls commandBegun at the start of each command and commandEnded at its end; a
    // command run within another (the events of a box the outer one shows) ends no stop of the outer one. Outside
    // any command the stop ends when the event loop runs again (or at commandEnded). Calls that only put away (a
    // rollback, a detach) still run.
    static void commandBegun();
    static void commandEnded();

    // A call that a stop (中止, no answer within the answer time-out, the program ending) has not ended within half
    // a second is left to the engine: the main thread goes on at once, the attachments of its file are forgotten
    // without being ended (the next statement attaches afresh), and the next call runs on a new thread of the
    // layer. For tests: stall(true) makes every engine call of a main-thread call wait before it starts, as on an
    // engine that does not answer; a call left meanwhile never runs.
    static void stallEngineCalls(bool stall);

    // For test programs: hook(path) runs on the thread of each of the layer's own calls of the file system on a
    // local database file or its folder (the checks of a file before the engine gets it, the look whether it is
    // still under its path, its engine mark and schema lock), just before the call, where a folder on a file system
    // that stops answering would hold it; a hook that blocks plays such a folder (nullptr for none). Those calls
    // run where a stop can leave them, as the engine's do (see stallEngineCalls). It is the one hook of every file
    // call of the program (platform::setFileCallHook): the reads, saves and lists of the program's files meet it too.
    static void setFileCallHook(std::function<void(const QString &path)> hook);

    // Detaches every kept attachment; the next statement attaches again. For when the files are to be moved,
    // replaced or removed (and between tests). On the main thread each detach is a call as a statement is: one that
    // does not answer shows the box, whose 中止 cuts the connection (a connection cut ends the attachment too); the
    // other attachments to the same server are then cut without waiting. Raises nothing: every attachment is ended.
    static void detachAll();
    // How many attachments the process keeps.
    static int keptAttachments();
    // The number of the attachment the process keeps to the file under path for login, 0 when it keeps none. Every
    // attachment takes a number of its own, so what was learnt of a file through one attachment (that it is whole)
    // is known to hold only while that attachment lasts: a file copied over in place after it ended (a backup, a
    // hand-over) keeps its name and its inode, never the number.
    static quint64 attachmentNumber(const QString &path, const DatabaseLogin &login = {});

    // Begins attaching to a local file that exists and passes the file check of every attach (below) on a thread of
    // its own and returns at once. The first attachment
    // of a process starts the engine (its configuration, plugins and character-set libraries), a good part of the
    // program's start-up, which so runs while the windows are built. The first statement on the file takes the
    // attachment over, waiting for it if need be; if it failed, that statement attaches again and reports the
    // failure as always. Nothing is done for a server path or a missing file.
    // reads: selects run on the same thread once attached, one after the other, in the read-only transaction that the
    // main thread's first selects on the file then share (its start writes to the file): the start's looks at the
    // catalogue and the first reads of its windows, which otherwise keep the user-interface thread waiting for the
    // engine (the first statement on a table loads its description). Their rows serve the
    // first statements on the file if those are these same texts with the same parameter values in this order; any
    // other statement first (a write among them) lets the rest go, and they run as always.
    struct Read {
        Read(const QString &select) : sql(select) {}
        // The statement query holds and the values of its parameters.
        Read(const Query &query);
        QString sql; // as Query::sql gives it
        QHash<QString, dbdetail::Value> params;
    };
    static void attachInBackground(const QString &path, const DatabaseLogin &login = {},
                                   const std::vector<Read> &reads = {});

    // The private configuration folder of the embedded engine, prepared on first use: a firebird.conf that sets
    // the shared server mode, links to the engine's other files (plugins, character sets, messages) in the
    // installed engine's folder, and the engine's working folders "lock" (its lock and trace files) and "tmp" (its
    // temporary files). The environment variables FIREBIRD, FIREBIRD_LOCK and FIREBIRD_TMP point there before the
    // client library is first used, so the program sets the engine's mode and folders itself, works for an account
    // outside the engine's group, and no system file or folder is used or edited. The folder is
    // KOBRANT_FIREBIRD_ROOT when that is set, else kobrant/firebird in the user's cache folder. Running isql-fb
    // with FIREBIRD set to this folder and FIREBIRD_LOCK to its "lock" folder lets it use the files while the
    // program has them open (the shared mode needs one lock table for every process on a file).
    static QString engineRoot();

    // Makes folder a root folder for the Firebird engine (embedded or server) with conf as its firebird.conf: links
    // to the installed engine's files, its character-set module placed as a real file (the engine compares that
    // module's real path with the one its configuration names). engineRoot() is one such folder; a test's own
    // server is another. False when no installed engine is found or the folder cannot be written; error (when
    // given) then receives a Japanese message naming what could not be made and, for the configuration, why.
    static bool prepareEngineFolder(const QString &folder, const QByteArray &conf, QString *error = nullptr);

private:
    QString path_;
    DatabaseLogin login_;
    QString key_;
};

// One statement on a connection, with named parameters written ":A", ":B" ... (names compared without regard to
// case; one name may stand several times). Setting the SQL text clears the parameters and the rows.
class Query {
public:
    explicit Query(Database &db);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    // The statement text; the lines are joined with line breaks.
    void setSql(const QStringList &lines);
    void setSql(const QString &text) { setSql(QStringList{text}); }
    void clear() { setSql(QStringList{}); }
    void addLine(const QString &line);
    QString sql() const { return lines_.join(QLatin1Char('\n')); }

    // Parameter values. A parameter named in the text but never set raises DatabaseError when the statement runs.
    // A text that an insert or an update would store in a column is held to the column (platform/StoredText): one
    // longer than the column holds, or with a control character other than a list's tab or line end, raises
    // StoredTextError naming the column before anything is written (the engine would refuse the first with its
    // English text).
    void setString(const QString &name, const QString &value);
    // A text given as the very CP932 bytes a row stores (read with fieldBlob), so that a statement finds that row
    // whichever byte form of its characters another program wrote.
    void setTextBytes(const QString &name, const QByteArray &bytes);
    void setInteger(const QString &name, qint64 value);
    void setDouble(const QString &name, double value);
    void setDateTime(const QString &name, TDateTime value);
    void setBlob(const QString &name, const QByteArray &bytes);
    void setNull(const QString &name);
    template <class Record>
    void setRecord(const QString &name, const Record &record)
    {
        setBlob(name, QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record)));
    }

    // Runs a select and keeps all its rows; the cursor stands on the first row (eof() when there is none).
    void open();
    // Runs any statement (insert, update, delete, DDL); rows of a select are kept as by open().
    void execSql();
    // Runs statements without parameters (schema changes) in one transaction, committed once at the end: all of them
    // take effect or, when one fails, none. Much faster than one commit each when many tables are made.
    void execSqlTogether(const QList<QStringList> &statements);
    // Forgets the rows; the text and the parameters stay.
    void close();

    bool eof() const { return row_ >= rows_.size(); }
    void next() { if (row_ < rows_.size()) ++row_; }
    void first() { row_ = 0; }
    int rowCount() const { return int(rows_.size()); }
    QStringList fieldNames() const { return columns_; }
    bool hasField(const QString &name) const;

    // Values of the current row by column name (without regard to case). A missing column, or reading with no
    // current row, raises DatabaseError. NULL reads as "", 0, 0.0, 0 (no date) and an empty blob.
    bool fieldIsNull(const QString &name) const;
    QString fieldString(const QString &name) const;
    qint64 fieldInteger(const QString &name) const;
    double fieldDouble(const QString &name) const;
    TDateTime fieldDateTime(const QString &name) const;
    // The raw bytes of a blob column (or the CP932 bytes of a text column).
    QByteArray fieldBlob(const QString &name) const;
    // Copies a blob holding a packed record into record: at most sizeof(Record) bytes; when the blob is shorter, the
    // rest of record is left as it was. Returns whether the blob had exactly the record's size.
    template <class Record>
    bool fieldRecord(const QString &name, Record &record) const
    {
        const QByteArray b = fieldBlob(name);
        std::memcpy(&record, b.constData(), std::min<size_t>(size_t(b.size()), sizeof record));
        return size_t(b.size()) == sizeof record;
    }

private:
    friend struct Database::Read;
    using Kind = dbdetail::Kind;
    using Value = dbdetail::Value;
    const Value &field(const QString &name) const;
    void run();
    // The statement of run(), on the engine (a call of the layer's thread for the main thread).
    void runStatement(const QByteArray &text, const std::vector<const Value *> &values, const QStringList &names);

    Database &db_;
    QStringList lines_;
    QHash<QString, Value> params_;
    QStringList columns_;
    std::vector<std::vector<Value>> rows_;
    size_t row_ = 0;
};

} // namespace platform
