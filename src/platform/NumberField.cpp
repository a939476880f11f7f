#include "platform/NumberField.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberEntry.h"

namespace platform {

namespace {

// Watches one box: keeps the text the program last wrote (or the user last had taken) and checks what the user
// types against it.
class NumberFieldWatch : public QObject {
public:
    NumberFieldWatch(QLineEdit *box, FieldCheck check) : QObject(box), box_(box), check_(std::move(check)), taken_(box->text())
    {
        // A text the program writes leaves the box unmodified; what the user types (also as the half-width
        // conversion rewrites it) leaves it modified.
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (!box_->isModified())
                taken_ = text;
        });
        box->installEventFilter(this);
    }

    // True when the box holds a text it takes (or one the user has not touched); otherwise refuses it.
    // Why the box refuses the text it holds, whoever wrote it there; "" when it takes it.
    QString refusal() const
    {
        QString text = box_->text();
        return text.trimmed().isEmpty() ? QString() : check_(text);
    }

    bool check()
    {
        if (checking_ || !box_->isModified())
            return true;
        QString text = box_->text();
        const QString refusal = check_(text);
        if (refusal.isEmpty()) {
            if (text != box_->text()) {
                box_->setText(text); // the form the field keeps (a range read from '95-100' as "95_100")
                box_->setModified(true); // still what the user typed, not a text the program put there
            }
            taken_ = text;
            return true;
        }
        checking_ = true;
        // A text stays as typed, to be mended rather than typed all again (a print name, an origin); a number goes
        // back to the one the box had.
        if (!keepsRefused_)
            box_->setText(taken_);
        box_->selectAll();
        Dialogs::warning(refusal);
        checking_ = false;
        return false;
    }

    void setCheck(FieldCheck check) { check_ = std::move(check); }
    void keepRefused() { keepsRefused_ = true; }
    FieldDeclaration declaration; // what the field says it takes (DeclareField)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == box_) {
            if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !check())
                    return true; // the window's default button does not take a refused Return
            } else if (event->type() == QEvent::FocusOut) {
                // A menu opening over the box does not end its edit; the command chosen checks (CheckNumberFields).
                if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                    check();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QLineEdit> box_;
    FieldCheck check_;
    QString taken_;
    bool checking_ = false;
    bool keepsRefused_ = false;
};

NumberFieldWatch *watchOf(const QLineEdit *box)
{
    if (box)
        for (QObject *child : box->children())
            if (auto *watch = dynamic_cast<NumberFieldWatch *>(child))
                return watch;
    return nullptr;
}

} // namespace

void SetCheckedField(QLineEdit *box, FieldCheck check)
{
    if (!box)
        return;
    SetInputMethodOff(box);
    if (NumberFieldWatch *watch = watchOf(box)) {
        watch->setCheck(std::move(check));
        return;
    }
    new NumberFieldWatch(box, std::move(check));
}

void SetCheckedTextField(QLineEdit *box, FieldCheck check)
{
    if (!box)
        return;
    NumberFieldWatch *watch = watchOf(box);
    if (watch)
        watch->setCheck(std::move(check));
    else
        watch = new NumberFieldWatch(box, std::move(check));
    watch->keepRefused();
}

void SetNumberField(QLineEdit *box, const QString &name, NumberRule rule)
{
    SetCheckedField(box, [name, rule](QString &text) {
        QString why = NumberRefusal(name, text, rule);
        if (why.isEmpty())
            text = NumberFieldText(text, rule);
        return why;
    });
    DeclareField(box, {rule});
}

bool IsNumberField(const QLineEdit *box) { return watchOf(box) != nullptr; }

void DeclareField(QLineEdit *box, const FieldDeclaration &declaration)
{
    if (NumberFieldWatch *watch = watchOf(box))
        watch->declaration = declaration;
}

FieldDeclaration DeclarationOf(const QLineEdit *box)
{
    const NumberFieldWatch *watch = watchOf(box);
    return watch ? watch->declaration : FieldDeclaration{};
}

bool CheckNumberFields(QWidget *window)
{
    if (!window)
        return true;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (NumberFieldWatch *watch = watchOf(box); watch && !watch->check())
            return false;
    // A cell being typed into ends as Enter would end it, through its rule.
    for (Grid *grid : window->findChildren<Grid *>())
        if (!grid->endEdit())
            return false;
    return true;
}

QStringList RefusedEntries(QWidget *window)
{
    QStringList refusals;
    if (!window)
        return refusals;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (NumberFieldWatch *watch = watchOf(box))
            if (QString why = watch->refusal(); !why.isEmpty())
                refusals << why;
    for (Grid *grid : window->findChildren<Grid *>())
        for (int col = 0; col < grid->colCount(); ++col)
            for (int row = 0; row < grid->rowCount(); ++row) {
                QString text = grid->cells(col, row);
                if (text.trimmed().isEmpty() || !grid->isEntryCell(col, row))
                    continue;
                if (QString why = grid->checkCellText(col, row, text); !why.isEmpty())
                    refusals << why;
            }
    return refusals;
}

void NoteRefusedEntries(QWidget *window, const std::function<QString(qsizetype refused)> &heading)
{
    const QStringList refusals = RefusedEntries(window);
    if (refusals.isEmpty())
        return;
    NoteAfterCommand(heading(refusals.size()));
    for (const QString &why : refusals)
        NoteAfterCommand(why);
}

} // namespace platform
