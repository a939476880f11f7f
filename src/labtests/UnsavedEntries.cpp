#include "labtests/UnsavedEntries.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/Dialogs.h"
#include "platform/Grid.h"

TUnsavedEntries::TUnsavedEntries(QWidget *window, QWidget *panel) : window_(window), panel_(panel) {}

QStringList TUnsavedEntries::entries() const
{
    QStringList t = entriesOf(window_);
    if (panel_)
        t << entriesOf(panel_);
    return t;
}

QStringList TUnsavedEntries::entriesOf(const QWidget *root)
{
    QStringList t;
    if (!root)
        return t;
    // Each control in the window's own order (its children are found in creation order), named so that an entry
    // moved from one control to another still counts as a change.
    for (const QLineEdit *e : root->findChildren<QLineEdit *>()) {
        // Boxes of a combo box or of a grid's open cell are read through their owner.
        const QWidget *owner = e->parentWidget();
        bool inner = false;
        for (; owner && owner != root; owner = owner->parentWidget())
            inner = inner || qobject_cast<const QComboBox *>(owner) || qobject_cast<const platform::Grid *>(owner);
        if (!inner)
            t << e->objectName() + QLatin1Char('=') + e->text();
    }
    for (const QComboBox *c : root->findChildren<QComboBox *>())
        if (c->isEditable())
            t << c->objectName() + QLatin1Char('=') + c->currentText();
    for (const QPlainTextEdit *m : root->findChildren<QPlainTextEdit *>())
        t << m->objectName() + QLatin1Char('=') + m->toPlainText();
    for (const QTextEdit *m : root->findChildren<QTextEdit *>())
        t << m->objectName() + QLatin1Char('=') + m->toPlainText();
    for (const platform::Grid *g : root->findChildren<platform::Grid *>()) {
        t << g->objectName();
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->colCount(); ++c)
                t << g->cells(c, r);
    }
    return t;
}

void TUnsavedEntries::markSaved() { saved_ = entries(); }

bool TUnsavedEntries::modified() const { return entries() != saved_; }

bool TUnsavedEntries::ConfirmDiscard(bool modified)
{
    return !modified ||
           platform::Dialogs::yesNo(QStringLiteral("保存されていないデータがあります。保存せずに閉じますか？"));
}
