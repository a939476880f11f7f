#pragma once
#include <functional>

#include <QSize>

#include "platform/Form.h"
#include "record/TMixRecordSnapshot.h"

class QLabel;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;
struct TIPData;

// Base of the calculation windows that the design steps lead through: each is shown modally and ends with
// "次へ＞" (OK: on to the next step), "＜前へ" (Retry: back one step) or "閉じる" (Cancel: stop the steps).
// A window reads and writes the mix design record itself; the buttons sit at the foot of its client area,
// below what the window places in body().
//
// "＜前へ" with entries that differ from what the window showed (or commands that changed the record) asks the same
// question before it goes back: "残す" stores them as "次へ＞" does (entriesKept() then true), "破棄" goes back as
// without the question (StepLeaving(mrRetry)); a window that asks about its entries itself when left back
// (asksGoingBack) does that.
// "閉じる", Escape and the close box end the steps alike. When the window's entries differ from what it showed, or
// its commands (再計算, 中央値 ...) changed the record since it showed, it first asks whether to keep them: "残す"
// stores them into the record as "次へ＞" does and ends with Cancel, entriesKept() then true - refused, with the
// window staying open, where "次へ＞" is greyed out (with the same reason) or its store refuses; "破棄" ends with
// the record put back as the window found it when it was shown, whatever its commands wrote into it meanwhile;
// "キャンセル" stays.
class TDesignStepForm : public platform::Form {
    Q_OBJECT
public:
    // objectName and caption of the window; withBack false leaves out "＜前へ" (the first step has none).
    TDesignStepForm(QWidget *parent, const QString &objectName, const QString &caption, bool withBack = true);

    QPushButton *NextButton = nullptr;  // "次へ＞"
    QPushButton *BackButton = nullptr;  // "＜前へ"; nullptr when the window has none
    QPushButton *CloseButton = nullptr; // "閉じる"
    QLabel *NextReason = nullptr;       // beside the buttons: why "次へ＞" is greyed out, empty while it is not

    // Whether the window's last ending with Cancel or Retry kept its entries in the record ("残す").
    bool entriesKept() const { return entriesKept_; }

    // Run after KeepEntriesAtEnd stored the window's entries into the record (the design steps stamp the step).
    std::function<void()> KeptAtEnd;

    // Enables "次へ＞", or greys it out and says why (beside the buttons and as the button's tooltip), so a step
    // never just refuses to go on.
    void SetNextAllowed(bool allowed, const QString &whyNot = {});
    // Why the design as a whole cannot go on from this step, whatever the window computes (the design steps say it
    // for the steps whose inputs an earlier step left unusable); empty for none. While it is set, "次へ＞" stays
    // greyed out with this reason, before any of the window's own.
    void SetDesignRefusal(const QString &why);

    // The step computed again from the record's present inputs without the window being shown: what its showing
    // computes, then what "次へ＞" stores. False, with the record as it was, where the window cannot do it without
    // its user (it would ask something), or would not go on ("次へ＞" greyed out, the design refused at this step, or
    // its store refusing); an error other than a refusal passes on, the record put back.
    bool RecomputeUnseen();

    // At the end of the program with nobody there to answer (a termination signal, the end of the session), while
    // the window is shown: its entries go into the record as "次へ＞" stores them, without a question, so that the
    // recovery of the mix keeps them. Nothing when nothing was entered; an entry that "次へ＞" would refuse stays
    // out (said on the error output). A window the step opened over itself that stores into the record
    // (platform::Form::setKeepAtEnd) puts its entries there first. Whether the record took any.
    bool KeepEntriesAtEnd();

    // Whether the record differs from what it was once the window's showing had filled the window: its commands,
    // or what it stored, changed the record. A window left with "＜前へ" keeps such changes in the record.
    bool changedMix() const;

    // The entries shown count as stored, and so does the record as it is now.
    void markEntriesSaved() override;
    // Whether an entry differs from what the window showed, or the record from what it was then (changedMix).
    bool entriesModified() const override;

    // A value of the step that its showing computes from other inputs (the materials, an earlier step), where the
    // stored one differs: typed in a window, or computed before those inputs changed. The stored value is kept
    // unless the user, asked (naming what: where it is, its unit, where the computed one comes from), takes the
    // computed one; equal values (as numbers, or as texts), an empty stored or an empty computed one give the
    // computed one without a question. いいえ is kept with the design (TDesignStamps::answeredFor under key): the
    // question is not asked again until the stored or the computed value changes. Unseen (a computation nobody
    // watches), nothing is asked and the computed value is given.
    struct TKeptValue {
        QString key;    // the answer's name with the design
        QString what;   // "マーシャル試験のアスファルトの密度"
        QString source; // "材料の試験値"
        QString unit;   // " g/cm3"; empty for none
    };
    static QString KeptValue(const TKeptValue &value, const QString &stored, const QString &computed,
                             bool unseen = false);
    // Whether KeptValue would ask (the stored value differs from the computed one).
    static bool KeptValueDiffers(const QString &stored, const QString &computed);

protected:
    // The mix design record the steps work on.
    static TIPData &mixData();
    // The layout above the buttons, for the window's own controls.
    QVBoxLayout *body() const { return body_; }
    // The row of the step buttons along the foot, which never scrolls: a window's own commands that must stay in
    // view on a low screen (print, reset) go at its left.
    QHBoxLayout *buttonRow() const { return buttonRow_; }
    // "次へ＞": the window stores its results into the mix design record; true ends the step with OK, false (or
    // an error, which is shown) keeps the window open with nothing lost. The default stores nothing.
    virtual bool SaveStep() { return true; }
    // For RecomputeUnseen: the showing's filling and computing without showing and without asking anything; false
    // where the window cannot do that. The default: it cannot.
    virtual bool ShowUnseen() { return false; }
    // For RecomputeUnseen, after ShowUnseen: what "次へ＞" stores, without asking anything. The default is
    // StepLeaving(mrOk).
    virtual bool StoreUnseen();
    // Each step window lines its top edge up with the main window's (its owner's) when it is shown.
    void showEvent(QShowEvent *event) override;
    // Makes the window large enough for its whole page (the dialog service keeps it on the screen, where the page
    // then scrolls); done on showing, and again by a window whose showing fills its grids wider or taller.
    void ShowWholePage();

    // Runs, inside the command guard, when one of the three buttons is pressed, before the window ends with
    // result (mrOk, mrRetry or mrCancel). A window that must compute or store before moving on does it here and
    // returns false to stay open; an error thrown here is shown as a message and the window stays open too, so a
    // step never moves on with half its work done. The default asks SaveStep for "次へ＞" and lets the others go.
    virtual bool StepLeaving(int result);

    // The question about changed entries before the window ends with Cancel, and StepLeaving.
    bool mayClose() override;
    // The same before "＜前へ" ends it with Retry.
    bool mayGoBack();
    // Whether the window asks about its entries itself when "＜前へ" leaves it (in StepLeaving(mrRetry)).
    virtual bool asksGoingBack() const { return false; }

private:
    // "残す" of either question: stores what "次へ＞" stores and notes the entries as kept; false to stay open.
    bool keepLikeNext();
    // While "次へ＞" is greyed out "残す" says why, as the button does, and refuses.
    bool refusesLikeNext() const;

    bool entriesKept_ = false;
    bool nextAllowed_ = true; // the window's own answer, as last given to SetNextAllowed
    QString whyNotNext_;
    QString designRefusal_;
    // The record as the window found it when it was shown (put back by "破棄"), and as it was once the showing had
    // filled the window (what changedMix compares with).
    TMixRecordSnapshot foundAtShowing_;
    TMixRecordSnapshot atEntriesSaved_;
    QVBoxLayout *body_ = nullptr;
    QHBoxLayout *buttonRow_ = nullptr;
    // ShowWholePage: the size the window was last sized from, and the size that gave it.
    QSize sizedFrom_;
    QSize sizedTo_;
};

// A step window's caption: title + the mix name, the two cut together to at most maxBytes bytes of CP932 (never
// inside a double-byte character), + the screen code (".G08").
QString StepCaption(const QString &title, const QString &mixName, int maxBytes, const QString &code);
