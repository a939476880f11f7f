#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QWidget;

namespace platform {

// The entries of a window as it last showed or stored them: the texts of its boxes, combo boxes (the choice of a
// list that cannot be typed into too), spin boxes, notes and grid cells, the ticks of its check boxes and radio
// buttons and of the check boxes in its grids. Controls of another window (a dialog the window owns) and controls
// marked with NotAnEntry are left out.
//
// The program's windows (platform::Form) each keep one and mark it whenever what they show is stored or freshly
// loaded; a window that keeps several sets of entries, stored apart (one per page), keeps one per set.
class UnsavedEntries {
public:
    // The entries of window, and of panel where a part of them stands apart from it (a page's notes and buttons
    // kept in view below its scroll box).
    explicit UnsavedEntries(QWidget *window, QWidget *panel = nullptr);

    // The entries shown now count as stored.
    void markSaved();
    // The entries of control (and of the controls in it) count as stored: a box the program has just filled with
    // what another window stored.
    void markSaved(const QWidget *control);
    // Whether an entry differs from what was marked (all of them count as marked before the first markSaved).
    bool modified() const;
    // The same, leaving the entries of keys out: the boxes that pick the record shown (its name, its date).
    bool modifiedApartFrom(const QList<const QWidget *> &keys) const;
    // Whether the entries were marked at all (a window that keeps its entries in sets of its own does not mark these).
    bool isMarked() const { return marked_; }
    // The entry of control as last marked (a box's text; for a combo box that cannot be typed into, its index and
    // text); null when none is marked for it.
    QString savedValue(const QWidget *control) const;
    // The text of the cell (col, row) of a grid as last marked; null when none is marked for it.
    QString savedCell(const QWidget *grid, int col, int row) const;
    // Shows the marked entries again, once the user has chosen to drop the changes: each control still there gets
    // its marked text, choice, tick or cells back, with its signals held so that the window does not react to it as
    // to a change. Its next showing then offers nothing dropped as if it were stored.
    void restoreSaved();

    // A control that shows no entry of the user's although it can be typed into or ticked (a search box, a page
    // number, an option that is stored the moment it is ticked), with everything inside it.
    static void NotAnEntry(QWidget *control);
    // Whether control, or a control it lies in, is so marked.
    static bool IsNotAnEntry(const QWidget *control);

    // The one question of every window before changed entries are dropped (closing it, or showing another record
    // or an emptied form in their place). It says what is lost: "入力・変更した内容が保存されていません。保存しないと、
    // その内容は失われます。", naming the record when what is given ("「ASP1」に入力・変更した内容が…").
    static QString LossText(const QString &what = {});
    // The question for a window without a save of its own to offer: LossText + "保存せずに続けますか？", はい / いいえ;
    // true (Yes) when the entries may be dropped. caption: the box's title (the window asking; the application's
    // when empty).
    static bool ConfirmDiscard(const QString &what = {}, const QString &caption = {});
    // The same for a window that can store its entries: LossText + "保存しますか？", "保存" / "破棄" / "キャンセル".
    // mrYes, mrNo or mrCancel.
    static int AskSave(const QString &what = {}, const QString &caption = {});
    // The texts of the two questions, as shown.
    static QString DiscardQuestion(const QString &what = {});
    static QString SaveQuestion(const QString &what = {});

    // The one question of every command that puts other values in the place of entries the user typed (初期値,
    // 初期化, a mix file read over the open mix): it names each entry dropped ("「目標粒度」", "「概要」") and what
    // takes their place, はい / いいえ; true (はい) when they may be replaced, いいえ keeping them as they are.
    // Nothing typed among them (dropped empty): nothing is asked and the command goes on.
    static bool ConfirmReplace(const QStringList &dropped, const QString &by, const QString &caption = {});
    static QString ReplaceQuestion(const QStringList &dropped, const QString &by);
    // Whether a command that puts replacement where an entry shows now drops one the user typed: the entry differs
    // from what was last shown or stored (marked) and from what would take its place.
    static bool DropsTyped(const QString &now, const QString &marked, const QString &replacement)
    {
        return now != marked && now != replacement;
    }

    // One entry a command is about to put another value in place of: its control, the name the window gives it
    // in the question, and what the command will show there (as ValueOf gives it; none where that is known only
    // once the command has run).
    // A cell of a grid is one entry of its own (col, row given): a command that puts values into a few cells
    // asks about those the user typed into, not about the rest of the grid.
    struct Replaced {
        const QWidget *control;
        QString name;
        std::optional<QString> by = std::nullopt;
        int col = -1, row = -1;
    };
    // The names of the entries among replaced the user changed since they were last marked and the command would
    // not leave as they are (DropsTyped; one whose replacement is not known, once changed at all), in order. A box
    // counts only while it holds what the user typed there (QLineEdit::isModified): one the program has filled since
    // (a result computed afresh, a preset) holds nothing of the user's.
    QStringList droppedTyped(const QList<Replaced> &replaced) const;
    // Before such a command: the entries it would drop asked about once (ConfirmReplace, naming them and by);
    // true when nothing typed would be dropped or the user says はい.
    bool mayReplaceTyped(const QList<Replaced> &replaced, const QString &by, const QString &caption = {}) const;
    // What control shows now, as the entries compare it: a box's text, a list box's index and text where it takes
    // no typing, a tick as "1", a grid's size and cells joined. Null for a control that holds no entry.
    static QString ValueOf(const QWidget *control);

private:
    // One control's entry (a grid's cells joined), and what puts it back (a spin box's value, a grid's size,
    // cells and ticks).
    struct Entry {
        const QWidget *control;
        QString value;
        QVariant restore = {};
        bool operator==(const Entry &o) const { return control == o.control && value == o.value; }
    };
    static void restore(QWidget *control, const Entry &saved);
    // Whether a and b hold the same entry for each control, in whatever order.
    static bool sameEntries(const QList<Entry> &a, const QList<Entry> &b);
    // The entries now; with what puts each back only when restorable (to be marked), as comparing needs none.
    QList<Entry> entries(bool restorable = false) const;
    static void entriesOf(const QWidget *root, QList<Entry> &out, bool restorable);
    // The entry of one control (false for a control of no entry kind).
    static bool entryOf(const QWidget *w, Entry &out, bool restorable);

    QPointer<QWidget> window_;
    QPointer<QWidget> panel_;
    QList<Entry> saved_;
    bool marked_ = false;
};

} // namespace platform
