#pragma once
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Dialogs.h"

class QWidget;
class TDesignStepWindows;

// Every window class of the source tree: a class deriving, directly or not, from the program's window base, a dialog
// or a main window, as the headers under src define them. The tests that walk every window hold their lists against
// it, so a window added later is walked or left out with its reason.
QStringList WindowClassesOfSourceTree();

// The window classes of the source tree that NAMED leaves out: the windows a walk over every window misses.
QStringList WindowClassesNotIn(const QSet<QString> &named);

// The base classes of the windows, which no walk opens itself, each with the reason.
const std::map<QString, QString> &WindowBaseClasses();

// The plant window of a first start, answered as a laboratory does: its first plant registered. mrOk.
int RegisterFirstPlant();

// Answers a first start while it lives: a plant registered where the program asks for one, everything else with OK
// (No to a question).
struct FirstPlant : platform::DialogResponder {
    platform::DialogResponder *previous = platform::Dialogs::responder();
    FirstPlant() { platform::Dialogs::setResponder(this); }
    ~FirstPlant() override { platform::Dialogs::setResponder(previous); }
    FirstPlant(const FirstPlant &) = delete;
    FirstPlant &operator=(const FirstPlant &) = delete;
    int respond(const platform::Shown &shown, QString *) override
    {
        if (shown.kind != platform::Shown::Window)
            return shown.buttons == platform::Buttons::Ok ? platform::mrOk : platform::mrNo;
        return shown.windowClass == QStringLiteral("TfFormPlant") ? RegisterFirstPlant() : int(platform::mrOk);
    }
};

// The standard mix in the mix data folder and the windows of a start made, the first start answered (FirstPlant):
// where every test that opens the program's windows begins.
void CreateWindowsOverStandardMix();

// The windows of a design run by class, as the run holds them (and the Marshall simulation made at start-up, which
// only the Marshall step of a run shows), for the tests that open every window.
using StepWindow = QWidget *(*)(TDesignStepWindows &);
const std::map<QString, StepWindow> &StepWindowsOfRun();

// The windows made where they are used (test windows, print windows, dialogs) by class, made as they are there and
// owned by the list given.
using OwnedWindows = std::vector<std::unique_ptr<QWidget>>;
template <class T, class... Args> QWidget *makeOwned(OwnedWindows &owned, Args &&...args)
{
    owned.emplace_back(std::make_unique<T>(std::forward<Args>(args)...));
    return owned.back().get();
}
using WindowMaker = std::function<QWidget *(OwnedWindows &)>;
const std::map<QString, WindowMaker> &WindowsMadeWhereUsed();

// The standard mix opened in the main window (shown first as at a start, the first start answered) and the windows
// of a design run on it.
std::unique_ptr<TDesignStepWindows> OpenRunOverStandardMix();

// The three sets of windows a walk over every window goes through: those made at start-up (in their order), the
// windows of a design run on the standard mix (opened first; the main window hidden afterwards), and those made where
// they are used (made into owned). walk is called on each.
enum class WindowSet { Startup, StepsOfRun, MadeWhereUsed };
inline constexpr WindowSet kWindowSets[] = {WindowSet::Startup, WindowSet::StepsOfRun, WindowSet::MadeWhereUsed};
void ForEachWindow(WindowSet set, OwnedWindows &owned, const std::function<void(QWidget *)> &walk);
// The set's name in a test's name: "StartupWindows", "StepWindows", "WindowsMadeWhereUsed".
const char *WindowSetName(WindowSet set);

// The page of a tab or a stack that holds widget brought forward, as a person does before typing there.
void BringForward(QWidget *widget);

// Whether w is a control of window a person can change now, which the window does not mark as no entry.
bool ChangeableByHand(QWidget *w, QWidget *window);
// Whether w is a control of window that a person can type into now: a box, a list box that takes typing, a note,
// a spin box or a grid, not read-only and not a part of another control.
bool TakesTyping(QWidget *w, QWidget *window);
