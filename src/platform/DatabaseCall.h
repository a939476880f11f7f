#pragma once
#include <functional>
#include <thread>

#include <QString>

#include <firebird/Interface.h>

// How the database layer (platform/Database*.cpp) runs a call on the engine so that an engine or a server that stops
// answering never freezes the program.
namespace platform::dbdetail {

// What a call is doing, as the box that waits for it and the failure that ends it say.
enum class Doing { Connecting, Reading, Writing, Finishing };

// Runs work, a call of the layer on the database at path. On the program's main thread work runs on the layer's
// own thread, as if on the main thread (callerThread, onMainThread) and under the connection lock the main thread
// holds, while the main thread waits: when work has not ended within the wait before the box, the dialog service
// shows a modal box that names the server (or the file) and what is being done, with 中止. 中止, or no answer
// within the answer time-out, cancels the operation running on the attachment work noted (noteAttachment): the
// engine is asked to raise a cancel, and when that does not end work at once the connection is cut. work's failure
// then becomes a DatabaseError that says the command was stopped (or the server did not answer); nothing of the
// call is committed, and what was committed before stays. Work that ended well all the same counts as done. On
// another thread, and for a call within a call, work runs at once.
void runCall(const QString &path, Doing doing, const std::function<void()> &work);

// The attachment the running call of this thread uses from now on, for its 中止; an attachment is unnoted before it
// is released, so that 中止 never reaches one that is gone. Nothing outside a call.
void noteAttachment(Firebird::IAttachment *att);
void unnoteAttachment(Firebird::IAttachment *att);

// Raises DatabaseError when the running call of this thread is being stopped, so that it starts nothing more (an
// attach to a server that does not answer would wait for the connect time-out).
void refuseWhenStopping();

// Whether this thread is the layer's own thread running a call for the main thread.
bool inCall();
// Whether the main thread waits for a call (the event loop of the box may run other code of the main thread).
bool callWaiting();
// The thread that statements of this thread count as: the main thread while a call runs for it.
std::thread::id callerThread();
// Whether statements of this thread count as the main thread's.
bool onMainThread();

} // namespace platform::dbdetail
