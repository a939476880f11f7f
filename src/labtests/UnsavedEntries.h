#pragma once
#include <QPointer>
#include <QStringList>

class QWidget;

// The entries of a test window as they were last shown from, or stored to, the database: the texts of its boxes,
// combo boxes, notes and grid cells. A window marks them whenever what it shows is stored or freshly loaded (shown,
// opened, saved, made new); closing it (閉じる, the close box, Escape) with other entries asks before they are lost.
class TUnsavedEntries {
public:
    explicit TUnsavedEntries(QWidget *window);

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

    QPointer<QWidget> window_;
    QStringList saved_;
};
