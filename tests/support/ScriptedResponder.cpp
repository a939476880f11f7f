#include "support/ScriptedResponder.h"

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

#include "platform/Form.h"

#include <gtest/gtest.h>

using platform::Shown;

ScriptedResponder::ScriptedResponder() : previous_(platform::Dialogs::responder())
{
    platform::Dialogs::setResponder(this);
}

ScriptedResponder::~ScriptedResponder()
{
    if (platform::Dialogs::responder() == this)
        platform::Dialogs::setResponder(previous_);
}

ScriptedResponder &ScriptedResponder::answer(int result, const QString &input)
{
    Step s;
    s.result = result;
    s.input = input;
    s.hasInput = !input.isNull();
    script_.push_back(std::move(s));
    return *this;
}

ScriptedResponder &ScriptedResponder::discard()
{
    Step s;
    s.discard = true;
    script_.push_back(std::move(s));
    return *this;
}

ScriptedResponder *ScriptedResponder::installed()
{
    return dynamic_cast<ScriptedResponder *>(platform::Dialogs::responder());
}

void CloseDiscarding(QAbstractButton *closing)
{
    if (auto *form = qobject_cast<platform::Form *>(closing->window()))
        if (ScriptedResponder *r = ScriptedResponder::installed())
            r->discardIfAsked(*form);
    closing->click();
}

void CloseDiscarding(platform::Form &form)
{
    if (ScriptedResponder *r = ScriptedResponder::installed())
        r->discardIfAsked(form);
    form.reject();
}

void ScriptedResponder::discardIfAsked(const platform::Form &form)
{
    if (!form.entriesModified())
        return;
    Step s;
    s.discard = true;
    script_.push_front(std::move(s));
}

ScriptedResponder &ScriptedResponder::window(const QString &windowClass, WindowHandler handler)
{
    Step s;
    s.isWindow = true;
    s.windowClass = windowClass;
    s.handler = std::move(handler);
    script_.push_back(std::move(s));
    return *this;
}

void ScriptedResponder::answerAllWith(int result) { answerAll_ = result; }

void ScriptedResponder::answerWhere(const QString &text, int result) { answerWhere_.emplace_back(text, result); }

QStringList ScriptedResponder::texts() const
{
    QStringList out;
    for (const Shown &s : shown_)
        if (s.kind != Shown::Window)
            out << s.text;
    return out;
}

int ScriptedResponder::respond(const Shown &shown, QString *input)
{
    shown_.push_back(shown);
    const bool isWindow = shown.kind == Shown::Window;
    const int fallback = shown.buttons == platform::Buttons::YesNo ? platform::mrNo : platform::mrCancel;

    if (!isWindow && (script_.empty() || script_.front().isWindow))
        for (const auto &[text, result] : answerWhere_)
            if (shown.text.contains(text))
                return result;
    if (!isWindow && answerAll_ && (script_.empty() || script_.front().isWindow))
        return *answerAll_;
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected " << (isWindow ? "window " : "box ") << shown.windowClass.toStdString() << " "
                      << shown.caption.toStdString() << ": " << shown.text.toStdString();
        return fallback;
    }
    Step step = std::move(script_.front());
    script_.pop_front();
    if (step.isWindow != isWindow) {
        ADD_FAILURE() << "expected a " << (step.isWindow ? "window" : "box") << " but was shown "
                      << (isWindow ? "window " : "box ") << shown.windowClass.toStdString() << " "
                      << shown.text.toStdString();
        return fallback;
    }
    if (isWindow) {
        // A handler may cast the window to the class it was scripted for: never hand it another one.
        if (shown.windowClass != step.windowClass) {
            ADD_FAILURE() << "expected window " << step.windowClass.toStdString() << " but was shown window "
                          << shown.windowClass.toStdString() << " " << shown.caption.toStdString();
            return platform::mrCancel;
        }
        return step.handler ? step.handler(shown.window) : platform::mrNone;
    }
    if (step.discard)
        return shown.buttons == platform::Buttons::YesNo ? platform::mrYes : platform::mrNo;
    if (input && step.hasInput)
        *input = step.input;
    return step.result;
}
