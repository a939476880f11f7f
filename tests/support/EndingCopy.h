#pragma once
#include <functional>
#include <optional>
#include <string>

#include <QString>

class QMessageBox;

// A copy of the running test program that plays one case of a test of the program's end: it waits for something
// that does not answer, and the test ends it by a termination signal (or the copy closes itself) and looks at how
// it ended. The test body tells the two parts apart:
//
//   if (const auto copy = endingcopy::thisCopy())
//       return playCase(cases[copy->index], copy->marks);   // marks "waiting" when it waits, then the rest
//   for (int i = 0; ...) { const endingcopy::Ended e = endingcopy::run(i, signal, marks); ... }
namespace endingcopy {

struct Copy {
    int index = 0;
    QString marks; // the folder where the copy writes its marks ("waiting" first)
};

// In a copy that run() started, the case it plays; nullopt in the test program the test runner started.
std::optional<Copy> thisCopy();

struct Ended {
    bool ended = false;     // within 10 s
    qint64 took = 0;        // ms from the signal (or from the mark "waiting") to the end
    bool normalExit = false;
    std::string output;
};

// Starts the running test again in a copy that plays case index, writing its marks into marks; once the copy has
// marked "waiting", sends it SIGTERM at once (signal) or lets it end by itself, and waits for its end (killed after
// 10 s). A copy that never marks "waiting" fails the test. The copy marks "waiting" when it is in the state the
// signal is meant to meet (a call waits, its box stands): markWhen.
Ended run(int index, bool signal, const QString &marks);

// In a copy: writes the file mark as soon as state() holds, looked at from the event loop (every few milliseconds,
// also under the program's boxes and within its waits for a call), once.
void markWhen(const QString &mark, const std::function<bool()> &state);

// In a copy: whether the program's box of a call that waits (with 中止) stands, under another box or not.
bool stopBoxStands();
// Answers each message the program shows with OK (a box without 中止), as a person reading it would.
void answerMessages();

// In a copy: prints the text of a box the program shows ("SAID <text>", its line breaks as \n) for the test to read
// in the output, and answers it as a person who wants nothing changed would: いいえ where it asks, else OK, else
// closes it.
void sayAndAnswer(QMessageBox *box);

} // namespace endingcopy
