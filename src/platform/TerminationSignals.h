#pragma once
#include <chrono>
#include <functional>

namespace platform {

// Makes SIGINT, SIGTERM and SIGHUP (Ctrl+C in a terminal, kill, the end of a desktop session, the terminal closed)
// call onSignal from the event loop, between commands, so the program ends the way the user ends it and never in the
// middle of a save. The embedded database engine installs handlers of its own for SIGINT and SIGTERM when it starts,
// which keep the program running; it passes the signals on to handlers installed before it, and these replace it
// when installed after, so onSignal is called either way. A hang-up ignored when the program started (nohup) stays
// ignored. Call once the event loop's application object exists; a later call replaces onSignal.
void OnTerminationSignal(std::function<void()> onSignal);

// Whether a termination signal came that onSignal has not been called for yet: a wait of the main thread outside
// the event loop (a call of the file system that does not answer) looks, and lets the event loop run at once.
bool TerminationSignalCame();

// Ends the process limit from now at the latest, whatever it is waiting for then (a database engine that does not
// answer, a window system that has gone): for a program ending at a termination signal, once what must be kept is
// written. The exit code is 0, as for an end that came in time.
void EndWithin(std::chrono::milliseconds limit);

// Ends the process with status once the program's own end has run (its windows closed, what must be kept written):
// the database engine is ended within its limit on a thread of its own, and nothing else runs after, so that no
// routine of a library waits at the end for a folder that stopped answering.
[[noreturn]] void EndProcess(int status);

} // namespace platform
