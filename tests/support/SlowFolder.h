#pragma once
#include <memory>

#include <QString>
#include <QStringList>

// A folder on a network drive that answers every call, slowly (each after seconds): while the object lives, every
// file call of the program on the folder or on anything in it waits until the test lets the calls waiting answer
// (answerWaiting) - one object for all the slow folders of a test (it plays them through the one file call hook), as the person at the screen does once a box with 中止 stands. Such a call asks for its box at
// once (platform::callthreads::showBoxNow), as its wait would show it in the end: a call as slow as a box, and the
// test waits for events, not for time.
namespace frozen {

class SlowFolder {
public:
    explicit SlowFolder(const QStringList &folders);
    explicit SlowFolder(const QString &folder) : SlowFolder(QStringList{folder}) {}
    // Lets every call answer, the ones waiting and the ones to come.
    ~SlowFolder();
    SlowFolder(const SlowFolder &) = delete;
    SlowFolder &operator=(const SlowFolder &) = delete;

    // Lets the calls waiting now answer; how many waited.
    int answerWaiting();
    // How many calls waiting now.
    int waiting() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// While the object lives, counts each time a box with 中止 comes up (a box closed and opened again counts twice).
class WaitBoxesShown {
public:
    WaitBoxesShown();
    ~WaitBoxesShown();
    WaitBoxesShown(const WaitBoxesShown &) = delete;
    WaitBoxesShown &operator=(const WaitBoxesShown &) = delete;
    int count() const;

    class Watch;

private:
    std::unique_ptr<Watch> watch_;
};

} // namespace frozen
