#include "platform/NumberEntry.h"

#include <QAbstractSpinBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVariant>

#include "platform/Cp932.h"
#include "platform/Grid.h"
#include "platform/HalfWidthNumber.h"

namespace platform {

namespace {
const char *const kNumberEntry = "kobrantNumberEntry";
const char *const kHeldText = "kobrantHeldText";

// Rewrites the text of BOX as an edit of the user's (not setText): the box stays modified, with its undo step, so a
// field checks the rewritten text as typed.
void rewriteTyped(QLineEdit *box, const QString &text)
{
    const int cursor = box->cursorPosition();
    box->selectAll();
    box->insert(text);
    box->setCursorPosition(cursor);
}

// Whether the text of BOX names a file or is a spin box's number: kept as typed.
bool keepsTypedCharacters(const QLineEdit *box)
{
    if (box->property("kobrantPathText").toBool())
        return true;
    for (const QWidget *w = box->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QFileDialog *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
            return true;
    return false;
}
} // namespace

void KeepTypedTextHeld(QPlainTextEdit *box)
{
    if (!box || box->property(kHeldText).toBool())
        return;
    box->setProperty(kHeldText, true);
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        const QString held = cp932::lookAlikesHeld(text);
        if (held == text || box->isReadOnly())
            return;
        // Each character replaced where it stands, as one edit: the cursor and the rest of the text stay.
        QTextCursor cursor(box->document());
        cursor.beginEditBlock();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == held.at(i))
                continue;
            cursor.setPosition(int(i));
            cursor.setPosition(int(i) + 1, QTextCursor::KeepAnchor);
            cursor.insertText(QString(held.at(i)));
        }
        cursor.endEditBlock();
    });
}

void KeepTypedTextHeld(QLineEdit *box)
{
    if (!box || box->property(kHeldText).toBool())
        return;
    box->setProperty(kHeldText, true);
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        const QString held = cp932::lookAlikesHeld(text);
        if (held != text && !keepsTypedCharacters(box))
            rewriteTyped(box, held);
    });
}

void SetInputMethodOff(QWidget *control)
{
    if (!control)
        return;
    control->setAttribute(Qt::WA_InputMethodEnabled, false);
    control->setInputMethodHints(control->inputMethodHints() | Qt::ImhPreferNumbers | Qt::ImhPreferLatin
                                 | Qt::ImhNoPredictiveText);
    if (control->hasFocus() && qGuiApp)
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
    if (IsNumberEntry(control))
        return;
    control->setProperty(kNumberEntry, true);
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
            const QString half = HalfWidthNumberText(text);
            if (half == text)
                return;
            rewriteTyped(box, half);
        });
    } else if (auto *grid = qobject_cast<Grid *>(control)) {
        // A cell editor already open takes numbers as well.
        for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>())
            SetInputMethodOff(editor);
    }
}

bool IsNumberEntry(const QWidget *control) { return control && control->property(kNumberEntry).toBool(); }

} // namespace platform
