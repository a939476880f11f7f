/*
 * Routes message boxes, questions, input queries and wait boxes to whoever can answer them, and
 * turns the outcome into a modal result. The calls share one order of precedence: an ending
 * program gets a fixed answer at once, then an installed responder answers, then the presenter
 * shows a real box, and with neither a neutral result comes back. The message and question calls
 * all funnel through showBox, while inputQuery and waitBox repeat the order themselves because
 * their results differ. The responder, the presenter and the ending flag are process-wide state,
 * so a change to them affects the next call from anywhere.
 */
#include "platform/Dialogs.h"

#include <QtDebug>

namespace platform {
namespace {

// Neither pointer is owned: nothing here deletes them, so an installed object must outlive its use
// or be replaced with nullptr first.
DialogResponder *g_responder = nullptr;
DialogPresenter *g_presenter = nullptr;
bool g_ending = false;
int g_waitBoxes = 0; // wait boxes standing now, one inside another

// The answer of a box closed without pressing a button.
int closedAnswer(Buttons buttons) { return buttons == Buttons::YesNo ? mrNo : mrCancel; }

int showBox(Shown::Kind kind, const QString &text, const QString &caption, Buttons buttons,
            const QStringList &buttonTexts = {}, const QStringList &items = {})
{
    Shown shown;
    shown.buttonTexts = buttonTexts;
    shown.items = items;
    shown.kind = kind;
    shown.text = text;
    shown.caption = caption.isEmpty() ? Dialogs::applicationTitle() : caption;
    shown.buttons = buttons;
    // A box that stood over the command's calls gives way to what the command says; a question shows over it (the
    // command goes on under it with the answer).
    if (kind != Shown::Question)
        Dialogs::closeStandingWaitBox();
    // Tested before the responder, so even a test's responder is not asked once the program is
    // ending. An Ok box yields mrOk, YesNo yields mrNo, and any other set, such as RetryCancel,
    // yields mrCancel.
    if (g_ending)
        return buttons == Buttons::Ok ? mrOk : closedAnswer(buttons);
    if (g_responder)
        return g_responder->respond(shown, nullptr);
    if (g_presenter)
        return g_presenter->showBox(shown);
    qWarning().noquote() << shown.caption << ':' << text;
    return buttons == Buttons::Ok ? mrOk : closedAnswer(buttons);
}

} // namespace

QString Dialogs::applicationTitle()
{
    const QString name = g_presenter ? g_presenter->displayName() : QString();
    return name.isEmpty() ? QStringLiteral("総括表") : name;
}

void Dialogs::information(const QString &text, const QString &caption) { showBox(Shown::Information, text, caption, Buttons::Ok); }
void Dialogs::warning(const QString &text, const QString &caption) { showBox(Shown::Warning, text, caption, Buttons::Ok); }
void Dialogs::error(const QString &text, const QString &caption) { showBox(Shown::Error, text, caption, Buttons::Ok); }

void Dialogs::listBox(Shown::Kind kind, const QString &heading, const QStringList &items, const QString &caption)
{
    // Heading "A" with items "x" and "y" becomes "A\n\nx\ny"; an empty list leaves the heading
    // alone, without trailing blank lines.
    showBox(kind, items.isEmpty() ? heading : heading + QStringLiteral("\n\n") + items.join(QLatin1Char('\n')), caption,
            Buttons::Ok, {}, items);
}

int Dialogs::question(const QString &text, const QString &caption, Buttons buttons)
{
    return showBox(Shown::Question, text, caption, buttons);
}

int Dialogs::choice(const QString &text, const QStringList &buttonTexts, const QString &caption)
{
    // YesNoCancel fixes the results whatever the texts say, and makes closedAnswer give mrCancel
    // rather than mrNo.
    return showBox(Shown::Question, text, caption, Buttons::YesNoCancel, buttonTexts);
}

bool Dialogs::yesNo(const QString &text, const QString &caption)
{
    return question(text, caption, Buttons::YesNo) == mrYes;
}

bool Dialogs::inputQuery(const QString &caption, const QString &prompt, QString &value)
{
    if (g_ending)
        return false;
    if (g_responder) {
        Shown shown;
        shown.kind = Shown::Input;
        shown.caption = caption;
        shown.text = prompt;
        shown.buttons = Buttons::OkCancel;
        // The responder edits a copy, so the caller's value stays unchanged unless the answer is
        // mrOk.
        QString entered = value;
        const int r = g_responder->respond(shown, &entered);
        if (r != mrOk)
            return false;
        value = entered;
        return true;
    }
    if (g_presenter)
        return g_presenter->inputQuery(caption, prompt, value);
    qWarning().noquote() << caption << ':' << prompt;
    return false;
}

int Dialogs::waitBox(const QString &text, const std::function<bool()> &finished, const QString &caption, bool stand)
{
    if (g_ending) {
        closeStandingWaitBox();
        return mrAbort; // nothing waits for a program that is ending
    }
    Shown shown;
    shown.kind = Shown::Wait;
    shown.text = text;
    shown.caption = caption.isEmpty() ? applicationTitle() : caption;
    shown.buttons = Buttons::Ok;
    shown.buttonTexts = {QStringLiteral("中止")};
    // finished is not called on this path; mrNone sends the caller on to wait without a box.
    if (g_responder)
        return g_responder->respond(shown, nullptr) == mrAbort ? mrAbort : mrNone;
    if (g_presenter) {
        ++g_waitBoxes;
        // The destructor lowers the count after showWaitBox has returned, or if it throws, so
        // waitBoxStanding stays true throughout the box's event loop and nested boxes unwind one
        // by one.
        const struct Standing {
            ~Standing() { --g_waitBoxes; }
        } standing;
        return g_presenter->showWaitBox(shown, finished, stand);
    }
    return mrNone;
}

bool Dialogs::waitBoxStanding() { return g_waitBoxes > 0 || standingWaitBoxShown(); }

bool Dialogs::standingWaitBoxShown() { return g_presenter && g_presenter->standingWaitBoxShown(); }

bool Dialogs::takeStandingWaitBoxStop() { return g_presenter && g_presenter->takeStandingWaitBoxStop(); }

void Dialogs::closeStandingWaitBox()
{
    if (g_presenter)
        g_presenter->closeStandingWaitBox();
}

void Dialogs::setEnding(bool ending) { g_ending = ending; }

bool Dialogs::isEnding() { return g_ending; }

void Dialogs::beep()
{
    if (g_presenter)
        g_presenter->beep();
}

void Dialogs::setResponder(DialogResponder *responder) { g_responder = responder; }
DialogResponder *Dialogs::responder() { return g_responder; }
void Dialogs::setPresenter(DialogPresenter *presenter) { g_presenter = presenter; }

} // namespace platform
