#pragma once
#include <deque>
#include <optional>

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/Dialogs.h"

class QAbstractButton;
class QWidget;
namespace platform {
class Form;
}

// Answers message boxes and modal windows in the order a test expects them, and records all that was shown.
// Installed on construction; on destruction the responder it replaced is put back. Something shown with no answer
// left, a box where a window is scripted (or the reverse) and a window of another class than scripted are test
// failures and are answered mrCancel (mrNo for Yes/No boxes); the scripted handler is then not called.
//
//   ScriptedResponder r;
//   r.answer(platform::mrYes);                                  // the next box
//   r.window("TfrmPlant", [](QWidget *w) { ...; return platform::mrOk; });
//   ... run the code ...
//   EXPECT_EQ(r.shown().at(0).text, "現在のデータを削除しますか？");
class ScriptedResponder : public platform::DialogResponder {
public:
    using WindowHandler = std::function<int(QWidget *window)>;

    ScriptedResponder();
    ~ScriptedResponder() override;

    // The next box answers with result; for an input query, input (when given) is the text entered.
    ScriptedResponder &answer(int result, const QString &input = QString());
    // The next box is a window's question before it drops changed entries, answered so that the window closes
    // without storing them: "はい" to "…保存せずに続けますか？", the middle button ("破棄") of a choice.
    ScriptedResponder &discard();
    // For a handler about to close form as its last act: when form holds changed entries, the question it then
    // asks is answered as discard() does, ahead of whatever else is scripted; else nothing is scripted.
    void discardIfAsked(const platform::Form &form);
    // The next modal window, which must be of class windowClass, is handled by handler (it may drive the window's
    // controls) and answers with its result (mrNone: the result the window set itself).
    ScriptedResponder &window(const QString &windowClass, WindowHandler handler);
    // Every box from now on answers with result, without being scripted (handy for code that shows many notices).
    void answerAllWith(int result);
    // Every box from now on whose text contains text answers with result, without being scripted, ahead of
    // answerAllWith (a question that comes at several places of a run, answered one way throughout).
    void answerWhere(const QString &text, int result);

    const std::vector<platform::Shown> &shown() const { return shown_; }
    // Texts of the boxes shown, in order.
    QStringList texts() const;
    bool allAnswered() const { return script_.empty(); }

    int respond(const platform::Shown &shown, QString *input) override;

    // The responder installed now, when it is a ScriptedResponder.
    static ScriptedResponder *installed();

private:
    struct Step {
        bool isWindow = false;
        int result = platform::mrNone;
        QString input;
        bool hasInput = false;
        bool discard = false;
        QString windowClass;
        WindowHandler handler;
    };
    std::deque<Step> script_;
    std::vector<platform::Shown> shown_;
    std::optional<int> answerAll_;
    std::vector<std::pair<QString, int>> answerWhere_;
    platform::DialogResponder *previous_ = nullptr;
};

// A person leaving a window without storing what changed in it: presses closing (its "閉じる" or "キャンセル"), or,
// without a button, leaves as Escape does (reject); the question the window asks about changed entries is answered
// as discard() does through the ScriptedResponder installed.
void CloseDiscarding(QAbstractButton *closing);
void CloseDiscarding(platform::Form &form);
