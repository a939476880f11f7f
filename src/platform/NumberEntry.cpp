#include "platform/NumberEntry.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QVariant>

#include "platform/Grid.h"
#include "platform/HalfWidthNumber.h"

namespace platform {

namespace {
const char *const kNumberEntry = "kobrantNumberEntry";
} // namespace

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
            // Rewritten as an edit of the user's (not setText): the box stays modified, with its undo step, so a
            // number field checks the rewritten text as typed.
            const int cursor = box->cursorPosition();
            box->selectAll();
            box->insert(half);
            box->setCursorPosition(cursor);
        });
    } else if (auto *grid = qobject_cast<Grid *>(control)) {
        // A cell editor already open takes numbers as well.
        for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>())
            SetInputMethodOff(editor);
    }
}

bool IsNumberEntry(const QWidget *control) { return control && control->property(kNumberEntry).toBool(); }

} // namespace platform
