#pragma once
#include <initializer_list>
#include <utility>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <firebird/Interface.h>

#include "platform/Database.h"

// What the parts of the database layer (the files platform/Database*.cpp) share about the Firebird client library:
// the engine's set-up, status vectors, references to its interfaces, the attach parameters and the translation of
// its failures into DatabaseError. Callers outside the layer use Database.h only.
namespace platform::dbdetail {

constexpr int kDialect = 3;
constexpr unsigned kCharsetSjis = 5; // SJIS_0208
constexpr char kCharsetName[] = "SJIS_0208";
constexpr int kPageSize = 16384;

// How long a schema change or a transaction of inTransaction waits for another program's transaction that holds
// what it needs, before it fails: a program's transactions last a command at most, so this is long enough for any
// of them and still ends a wait on a program that hangs. The schema lock waits as long.
constexpr int kLockTimeoutSeconds = 30;

// How long connecting to a server waits for it to answer before it fails, unless set otherwise
// (Database::setWaitTimes, connectTimeoutSeconds); the engine's default is minutes.
constexpr int kConnectTimeoutSeconds = 10;

// The client library's master interface, with the engine's private root folder, the ICU lookup and UTF-8 file names
// prepared before its first use.
Firebird::IMaster *master();
// The Y-valve that routes a path to the embedded engine or a server; one per process.
Firebird::IProvider *dispatcher();
// The private root folder of the embedded engine, prepared once ("" when it could not be).
const QString &engineRootPrepared();
// The folders the embedded engine works in besides the database files: its lock folder (lock and trace files) and
// its temporary folder, in the root; the system's lock folder when the root could not be prepared.
QStringList engineWorkFolders();
// Why the root could not be prepared ("" when it was), and the root as the user is shown it.
QString engineRootProblem();
QString engineRootShown();

// Told before and after every call of the engine made with a Status, for the stop of a call for the main thread
// (see runCall): only a call inside the engine is left to it when it does not end, and a thread so left never comes
// back to the layer's code (leftEngine does not return on it).
void enteringEngine();
void leftEngine();

// A status vector that throws FbException on error and is disposed of with its scope.
struct Status : Firebird::ThrowStatusWrapper {
    Status() : ThrowStatusWrapper(master()->getStatus()) {}
    ~Status() { dispose(); }
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;
    // Called by the interfaces' wrappers around each call of the engine made with this status.
    static void clearException(Status *status)
    {
        enteringEngine();
        status->ThrowStatusWrapper::clearException();
    }
    static void checkException(Status *status)
    {
        leftEngine();
        ThrowStatusWrapper::checkException(status);
    }
};

// Owns one reference of a Firebird interface; release() for reference-counted objects, dispose() for the rest.
template <class T>
struct Ref {
    T *p = nullptr;
    Ref() = default;
    explicit Ref(T *q) : p(q) {}
    ~Ref() { reset(); }
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
    Ref(Ref &&o) noexcept : p(std::exchange(o.p, nullptr)) {}
    Ref &operator=(Ref &&o) noexcept
    {
        reset(std::exchange(o.p, nullptr));
        return *this;
    }
    void reset(T *q = nullptr)
    {
        if (p) {
            if constexpr (requires(T *t) { t->release(); })
                p->release();
            else
                p->dispose();
        }
        p = q;
    }
    T *operator->() const { return p; }
    T *get() const { return p; }
};

// A plain local path goes to the embedded engine only, so that a missing or locked file is reported as such and
// not as a failed attempt to reach a server; "host:path" and URL forms go through every provider.
bool isLocalPath(const QString &path);
// The attach (or create) parameters of path under login.
QByteArray buildDpb(Firebird::ThrowStatusWrapper &status, const QString &path, const DatabaseLogin &login,
                    bool creating);
// The path as the engine is given it: UTF-8, whatever the locale (see isc_dpb_utf8_filename in buildDpb).
QByteArray enginePath(const QString &path);

// The engine's text of a status, decoded.
QString engineText(const Firebird::IStatus *status);
// Whether the status carries one of codes as an error code, or the system error number error.
bool carries(const Firebird::IStatus *status, std::initializer_list<intptr_t> codes, int error = 0);
// Whether the engine refused because another transaction changed or holds the same rows: worth running again.
bool isConflict(const Firebird::IStatus *status);
// A failed statement on the database at path, said in Japanese: the file, what went wrong in the user's terms and
// what to do, then the engine's own text after "詳細: ".
[[noreturn]] void raise(const Firebird::FbException &e, const QString &path);

} // namespace platform::dbdetail
