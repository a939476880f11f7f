#pragma once
#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

// A data folder whose file system stops answering (a frozen network mount), and a person at the screen who presses
// 中止 on the box that waits for it.
namespace frozen {

// While the object lives (or until thaw()), every file call of the program on the folder or on anything in it -
// the reads, saves and lists of its files, and the database layer's calls on a database file in it - waits in
// open() of a named pipe that has no writer, as a stat() or an open() on a frozen mount waits: the program meets a
// real system call that does not return (played through platform::setFileCallHook). thaw() gives the pipe a
// writer, which lets every waiting call go on, and ends the hook; it returns once every call that met the frozen
// folder has left its wait (none is left waiting in the pipe for good). A call that waits so has its box shown at once
// (platform::callthreads::showBoxNow), as its wait before the box would show it in the end. (Unlike a hard network mount, such a wait ends at
// SIGKILL; the tests look at what the program does, not at what the kernel does with a thread it cannot wake.)
class FrozenFolder {
public:
    // passing: how many file calls on the folder still answer before it stops (a freeze point of a command).
    explicit FrozenFolder(const QString &folder, int passing = 0);
    ~FrozenFolder();
    FrozenFolder(const FrozenFolder &) = delete;
    FrozenFolder &operator=(const FrozenFolder &) = delete;
    void thaw();

    // How many calls wait in the folder now: their threads asleep in the kernel in the frozen folder's wait (not
    // only on their way to it). The state a test waits for before it acts on a waiting call (a signal, a stop).
    int waitingCalls() const;

    struct Waits; // the calls on their way to the wait or in it, shared with the hook

private:
    QString folder_, pipe_;
    std::shared_ptr<Waits> waits_;
    bool frozen_ = true;
};

// How many file calls of the program on folder (or on anything in it) command makes: the freeze points of a
// table, FrozenFolder(folder, 0) … FrozenFolder(folder, count - 1).
int fileCallsOf(const QString &folder, const std::function<void()> &command);

// What a command run by a person who presses 中止 on every box with 中止 (and OK on every message) gave.
struct Stopped {
    int boxes = 0;      // boxes with 中止 that stood
    qint64 took = -1;   // ms from the last 中止 to the command's end (its failure leaving it); -1 without a box
    QStringList said;   // the messages, in turn
    bool ranThrough = false;
};

// Runs command as a command of the program (platform::RunCommand) with the real boxes, as that person.
Stopped runStopped(const std::function<void()> &command);

} // namespace frozen
