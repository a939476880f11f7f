#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <QDir>
#include <QString>

// How the program's own calls of the file system (reading, saving and listing its files, looking at what stands
// under a name) run, so that a folder whose file system stops answering (a frozen network mount) never freezes the
// program: open(), stat(), readdir(), write(), fsync() and rename() on such a folder wait in the kernel, where
// nothing can end them.
namespace platform {

// A path as the program's messages show it.
inline QString shownFilePath(const QString &path) { return QDir::toNativeSeparators(path); }

// What a call of the file system does, as the box that waits for it and the message of its stop say.
enum class FileDoing {
    Reading,   // reading a file
    Looking,   // looking at what stands under a name (a stat)
    Listing,   // reading a folder's list of files
    Saving,    // writing a file's new contents beside it (the old file stays)
    Replacing, // putting a new file in the place of the old one (a rename), or removing a file
    Making,    // making a folder
};

// A file call that 中止 stopped, or that a stop earlier in the same command refused (the folder did not answer):
// its message names the file or folder and says what was left undone - a read not done, a save not done with the
// old file kept, a list not shown, a replacement that the folder may still make when it answers. The command guard
// shows the message; nothing catches it to go on as if the file were missing or the folder empty.
class FileCallStopped : public std::runtime_error {
public:
    explicit FileCallStopped(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// Runs work, calls of the file system on path (a file or a folder), where 中止 and a termination signal can leave
// it. On the program's main thread work runs on a thread of the file calls' own while the main thread waits: when
// it has not ended within the wait before the box (fileCallWaitBeforeBox), or at once when a termination signal
// came, the dialog service shows a modal box naming path and what is being done, with 中止. 中止 (or the program's
// end) leaves work where it waits and raises FileCallStopped; the thread goes on with work when the folder answers,
// so work must own all it uses (copies of the caller's values, results in shared state that only a caller that was
// not left reads). Later calls of the same command on path's folder, or on anything in it, are refused at once with
// the same message, so a command waits for a folder once: the command ends at the stop. Work's own failure passes
// to the caller. Within a file call, and on other threads, work runs at once; within a call of the database layer
// (platform/DatabaseCall) it runs where that call's stop can leave it. Runs the test hook
// (setFileCallHook) first, with path.
void runFileCall(const QString &path, FileDoing doing, const std::function<void()> &work);

// runFileCall for work that gives a result: the result once work ended, FileCallStopped when it was left.
template <class Work>
auto fileCall(const QString &path, FileDoing doing, Work work) -> std::invoke_result_t<Work &>
{
    using Result = std::invoke_result_t<Work &>;
    if constexpr (std::is_void_v<Result>) {
        runFileCall(path, doing, std::move(work));
    } else {
        auto result = std::make_shared<std::optional<Result>>();
        runFileCall(path, doing, [result, work = std::move(work)]() mutable { result->emplace(work()); });
        return std::move(**result);
    }
}

// Runs work, calls that put away what a save left (closing its descriptors, removing its temporary file), without
// raising: as a file call when path's folder answers; in a folder that a stop of this command left, and when such a
// call is stopped in turn, on a thread of its own that nobody waits for.
void putAwayFiles(const QString &path, std::function<void()> work) noexcept;

// Lets go of holder (what a file's descriptors or a save's temporary file are closed and removed with, when the last
// of its owners lets go) through putAwayFiles: what its end does in the file system waits where a stop can leave it.
template <class T>
void putAway(const QString &path, std::shared_ptr<T> &&holder) noexcept
{
    if (!holder)
        return;
    auto box = std::make_shared<std::shared_ptr<T>>(std::move(holder));
    putAwayFiles(path, [box] { box->reset(); });
}

// How long a call of the main thread waits before its box with 中止 shows: 2 s. The database layer's calls wait as
// long (Database::setWaitTimes sets both).
std::chrono::milliseconds fileCallWaitBeforeBox();
void setFileCallWaitBeforeBox(std::chrono::milliseconds wait);

// Where nobody is there to answer a box (the end at a termination signal, or of the desktop session, keeping what
// must be kept): while an object lives, the main thread's calls (of the file system, and of the database layer) show
// no box and wait at most until limit after the object was made; a call still waiting then is left as by 中止 and
// raises its stop. Nested, the earlier end holds.
class CallsEndWithin {
public:
    explicit CallsEndWithin(std::chrono::milliseconds limit);
    ~CallsEndWithin();
    CallsEndWithin(const CallsEndWithin &) = delete;
    CallsEndWithin &operator=(const CallsEndWithin &) = delete;

private:
    std::optional<std::chrono::steady_clock::time_point> before_;
};
// The end CallsEndWithin set for the main thread's calls, if one stands.
std::optional<std::chrono::steady_clock::time_point> callsEndBy();

// The wait before the box counts what the command has waited already for the same folder: a command whose calls
// there each answer just within the wait (a folder that answers every call after two seconds) shows its box once
// those calls together have waited as long. When the box of a call on path that began at start shows; a call on
// path that ended after waited adds it, when it was slow (a quarter second or more: a quick call adds nothing, and a
// busy machine's moment counts for no folder). Main thread; the next command (or, outside the command guard, the
// next turn of the event loop) begins at nought.
std::chrono::steady_clock::time_point callBoxAt(std::chrono::steady_clock::time_point start, const QString &path);
void callWaited(std::chrono::steady_clock::duration waited, const QString &path);

// A call of the database layer on a file in folder was left where it waited (its folder did not answer): the later
// file calls of the command in folder are refused at once with message, as after a stop of their own.
void fileCallsStoppedIn(const QString &folder, const QString &message);

// A command of the command guard begins and ends: a stop refuses the later file calls of its command only. At the
// end of the outermost one the box that stood over its calls goes.
void fileCallsCommandBegun();
void fileCallsCommandEnded();
// Whether the box a call waits under stays over the rest of the command once the call ended (Dialogs::waitBox's
// stand): on the main thread within the command guard, so that one command shows one box however slow its calls.
bool waitBoxesStand();

// For tests: hook runs with the path of every file call of the program, on the thread of the call, before its
// work - the database layer's calls on its files included - so that a test can make a folder stop answering (the
// hook blocks in a real system call). nullptr ends it.
void setFileCallHook(std::function<void(const QString &path)> hook);
// Runs the hook with path (the database layer runs its own file calls' works through it too).
void runFileCallHook(const QString &path);

// How many calls (of the file system, or of the database layer) were left where they waited and have not ended.
int leftFileCalls();

} // namespace platform
