#pragma once
#include <QPointer>
#include <QStringList>

class QWidget;

// The entries of a test window as they were last shown from, or stored to, the database: the texts of its boxes,
// combo boxes, notes and grid cells. A window marks them whenever what it shows is stored or freshly loaded (shown,
// opened, saved, made new); closing it (閉じる, the close box, Escape) with other entries asks before they are lost.
class TUnsavedEntries {
public:
    // The entries of window, and of panel where a part of them stands apart from it (a page's notes and buttons
    // kept in view below its scroll box).
    explicit TUnsavedEntries(QWidget *window, QWidget *panel = nullptr);

    // The entries shown now count as stored.
    void markSaved();
    // Whether an entry differs from what was marked.
    bool modified() const;
    // Asks "保存されていないデータがあります。保存せずに閉じますか？" when there are unsaved entries; true when the
    // window may close.
    bool confirmDiscard() const { return ConfirmDiscard(modified()); }
    // The same question for a window that keeps several sets of entries (one per page); modified: whether any set
    // holds unsaved entries.
    static bool ConfirmDiscard(bool modified);

private:
    QStringList entries() const;
    static QStringList entriesOf(const QWidget *root);

    QPointer<QWidget> window_;
    QPointer<QWidget> panel_;
    QStringList saved_;
};
