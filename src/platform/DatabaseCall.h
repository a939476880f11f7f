#pragma once
#include <functional>
#include <thread>

#include <QString>

#include <firebird/Interface.h>

// How the database layer (platform/Database*.cpp) runs a call on the engine so that an engine or a server that stops
// answering never freezes the program.
namespace platform::dbdetail {

// What a call is doing, as the box that waits for it and the failure that ends it say. Ending and Disconnecting
// put away what earlier calls left (a rollback, the end of a reading transaction, a detach): they still run after
// 中止, which refuses the other calls of the command (see runCall).
enum class Doing { Connecting, Creating, Looking, Reading, Writing, Finishing, Ending, Disconnecting };

// Runs work, a call of the layer on the database at path. On the program's main thread work runs on the layer's
// own thread, as if on the main thread (callerThread, onMainThread) and under the connection lock the main thread
// holds, while the main thread waits: when work has not ended within the wait before the box, the dialog service
// shows a modal box that names the server (or the file) and what is being done, with 中止. 中止, or no answer
// within the answer time-out, cancels the operation running on the attachment work noted (noteAttachment): the
// engine is asked to raise a cancel, and when that does not end work at once the connection is cut; a connection
// still being made is abandoned (connectStoppably). work's failure then becomes a DatabaseError that says the
// command was stopped (or the server did not answer; Kind::Stopped): nothing of the call is committed, and what was
// committed before stays - but a commit cut before its answer came may have been made (Kind::MaybeStored, see
// noteCommitting). Work that ended well all the same counts as done. After 中止 the other calls of the main thread
// are refused with the same error until the command ends (the event loop runs again, or the command guard says so,
// Database::commandEnded), so that a command that looks again after a failure does not wait for the same server
// once more; the calls that put away (Doing::Ending, Doing::Disconnecting) still run. On another thread, and for a
// call within a call, work runs at once.
void runCall(const QString &path, Doing doing, const std::function<void()> &work);

// Attaches to the database (creating: creates it) that the engine is given as file, with the parameters dpb. Within
// a call of the main thread the engine works on a thread of its own, so that 中止 ends the call at once: the connect
// is abandoned, and the attachment, should it still come, is detached then. A connect to a server that found no
// answer within the connect time-out raises DatabaseError (Kind::NoAnswer) with lead ("…を開けませんでした。"),
// since the client library reports it as a refusal; any other failure raises FbException as the engine does.
Firebird::IAttachment *connectStoppably(const QString &path, const QByteArray &file, const QByteArray &dpb,
                                        bool creating, const QString &lead);

// Runs work, engine calls that no cancel reaches (a server's service connection), on a thread of its own within a
// call of the main thread, so that a stop of the call leaves it at once and the call ends as a stopped statement
// does: work then runs on unwaited for and must own all it uses (its results through shared state). Raises
// DatabaseError (Kind::Stopped) when left, work's own failure otherwise. Elsewhere work runs at once.
void runAside(const std::function<void()> &work);

// Runs work, the layer's own calls of the file system on a local database file or its folder (a stat, an open, a
// read of its first pages, a lock), where a stop of the running call can leave them as it leaves a call of the
// engine: a folder on a file system that stops answering (a frozen network mount) holds these calls as it holds the
// engine, and 中止, the answer time-out and a termination signal must still end the command within their limits. A
// thread left in one never comes back to the layer's code. Runs the test hook of Database::setFileCallHook first,
// with path. Calls within calls count as one. Outside a call of the main thread work runs as it is.
void fileCall(const QString &path, const std::function<void()> &work);

// How long connecting to a server waits for it to answer before it fails (Database::setWaitTimes; the engine's
// default is minutes), in whole seconds.
int connectTimeoutSeconds();

// Says whether the running call of this thread is committing now (between the commit's start and its answer), so
// that a stop that cuts it says that the data may have been stored.
void noteCommitting(bool committing);

// The attachment the running call of this thread uses from now on, for its 中止; an attachment is unnoted before it
// is released, so that 中止 never reaches one that is gone. Nothing outside a call.
void noteAttachment(Firebird::IAttachment *att);
void unnoteAttachment(Firebird::IAttachment *att);

// Raises DatabaseError when the running call of this thread is being stopped, so that it starts nothing more (an
// attach to a server that does not answer would wait for the connect time-out).
void refuseWhenStopping();

// Whether a call left to the engine, or a connect abandoned, has not ended: the engine cannot then be shut down at
// the program's end (it would wait for them), nor its attachments detached.
bool abandonedWork();

// Whether this thread is the layer's own thread running a call for the main thread.
bool inCall();
// Whether the main thread waits for a call (the event loop of the box may run other code of the main thread).
bool callWaiting();
// The thread that statements of this thread count as: the main thread while a call runs for it.
std::thread::id callerThread();
// Whether statements of this thread count as the main thread's.
bool onMainThread();

} // namespace platform::dbdetail
