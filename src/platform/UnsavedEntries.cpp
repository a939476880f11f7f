#include "platform/UnsavedEntries.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include "platform/Dialogs.h"
#include "platform/Grid.h"

namespace platform {

namespace {

const char *const kNotAnEntry = "kobrantNotAnEntry";

// Whether w is a control of root's window that holds an entry of its own: not inside a control that is read through
// its owner (the box of a combo box, a spin box or a grid's open cell), not of another window, not marked.
bool isEntry(const QWidget *w, const QWidget *root)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (p->property(kNotAnEntry).toBool())
            return false;
        if (p == root)
            return true;
        if (p->isWindow())
            return false;
        if (p != w && (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
                       qobject_cast<const Grid *>(p)))
            return false;
    }
    return false;
}

} // namespace

UnsavedEntries::UnsavedEntries(QWidget *window, QWidget *panel) : window_(window), panel_(panel) {}

void UnsavedEntries::NotAnEntry(QWidget *control)
{
    if (control)
        control->setProperty(kNotAnEntry, true);
}

bool UnsavedEntries::IsNotAnEntry(const QWidget *control)
{
    for (const QWidget *p = control; p && !p->isWindow(); p = p->parentWidget())
        if (p->property(kNotAnEntry).toBool())
            return true;
    return false;
}

QList<UnsavedEntries::Entry> UnsavedEntries::entries() const
{
    QList<Entry> t;
    if (window_)
        entriesOf(window_, t);
    if (panel_)
        entriesOf(panel_, t);
    return t;
}

void UnsavedEntries::entriesOf(const QWidget *root, QList<Entry> &t)
{
    // Each control in the window's own order (its children are found in creation order), so that an entry moved
    // from one control to another still counts as a change.
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (!isEntry(w, root))
            continue;
        if (const auto *e = qobject_cast<const QLineEdit *>(w))
            t << Entry{e, e->text()};
        else if (const auto *c = qobject_cast<const QComboBox *>(w))
            t << Entry{c, c->isEditable() ? c->currentText() : QString::number(c->currentIndex()) + c->currentText()};
        else if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w))
            t << Entry{s, s->text()};
        else if (const auto *m = qobject_cast<const QPlainTextEdit *>(w))
            t << Entry{m, m->toPlainText()};
        else if (const auto *m = qobject_cast<const QTextEdit *>(w))
            t << Entry{m, m->toPlainText()};
        else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
            t << Entry{w, static_cast<const QAbstractButton *>(w)->isChecked() ? QStringLiteral("1") : QString()};
        else if (const auto *g = qobject_cast<const Grid *>(w)) {
            // The title cells are the window's, not the user's (a window may rename its items), unless the user
            // types into the title column.
            QStringList cells;
            const int firstCol = g->fixedColsEditable() ? 0 : g->fixedCols();
            for (int r = g->fixedRows(); r < g->rowCount(); ++r)
                for (int c = firstCol; c < g->colCount(); ++c) {
                    cells << g->cells(c, r);
                    if (g->hasCheckBox(c, r))
                        cells << (g->checkBoxState(c, r) ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
                }
            t << Entry{g, QString::number(g->rowCount()) + QLatin1Char('x') + QString::number(g->colCount()) +
                              QLatin1Char('\x1f') + cells.join(QLatin1Char('\x1f'))};
        }
    }
}

void UnsavedEntries::markSaved()
{
    saved_ = entries();
    marked_ = true;
}

void UnsavedEntries::markSaved(const QWidget *control)
{
    const auto inside = [control](const QWidget *w) {
        for (; w; w = w->parentWidget())
            if (w == control)
                return true;
        return false;
    };
    for (const Entry &now : entries())
        if (inside(now.control))
            for (Entry &saved : saved_)
                if (saved.control == now.control)
                    saved.value = now.value;
}

bool UnsavedEntries::modified() const { return marked_ && entries() != saved_; }

bool UnsavedEntries::ConfirmDiscard()
{
    return Dialogs::yesNo(QStringLiteral("保存されていないデータがあります。保存せずに閉じますか？"));
}

int UnsavedEntries::AskSave()
{
    return Dialogs::choice(QStringLiteral("保存されていないデータがあります。保存しますか？"),
                           {QStringLiteral("保存"), QStringLiteral("破棄"), QStringLiteral("キャンセル")});
}

} // namespace platform
