#include "platform/UnsavedEntries.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QSpinBox>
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

QList<UnsavedEntries::Entry> UnsavedEntries::entries(bool restorable) const
{
    QList<Entry> t;
    if (window_)
        entriesOf(window_, t, restorable);
    if (panel_)
        entriesOf(panel_, t, restorable);
    return t;
}

void UnsavedEntries::entriesOf(const QWidget *root, QList<Entry> &t, bool restorable)
{
    // Each control with its own entry, so that an entry moved from one control to another counts as a change.
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        Entry e{w, {}};
        if (isEntry(w, root) && entryOf(w, e, restorable))
            t << e;
    }
}

bool UnsavedEntries::entryOf(const QWidget *w, Entry &out, bool restorable)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        out = Entry{e, e->text()};
    else if (const auto *c = qobject_cast<const QComboBox *>(w))
        out = Entry{c, c->isEditable() ? c->currentText() : QString::number(c->currentIndex()) + c->currentText(),
                    c->currentIndex()};
    else if (const auto *s = qobject_cast<const QSpinBox *>(w))
        out = Entry{s, s->text(), s->value()};
    else if (const auto *s = qobject_cast<const QDoubleSpinBox *>(w))
        out = Entry{s, s->text(), s->value()};
    else if (const auto *s = qobject_cast<const QDateTimeEdit *>(w))
        out = Entry{s, s->text(), s->dateTime()};
    else if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        out = Entry{s, s->text()};
    else if (const auto *m = qobject_cast<const QPlainTextEdit *>(w))
        out = Entry{m, m->toPlainText()};
    else if (const auto *m = qobject_cast<const QTextEdit *>(w))
        out = Entry{m, m->toPlainText()};
    else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        out = Entry{w, static_cast<const QAbstractButton *>(w)->isChecked() ? QStringLiteral("1") : QString()};
    else if (const auto *g = qobject_cast<const Grid *>(w)) {
        // The title cells are the window's, not the user's (a window may rename its items), unless the user
        // types into the title column.
        QStringList cells;
        const int firstCol = g->fixedColsEditable() ? 0 : g->fixedCols();
        QVariantList restore;
        if (restorable)
            restore << g->rowCount() << g->colCount() << firstCol;
        for (int r = g->fixedRows(); r < g->rowCount(); ++r)
            for (int c = firstCol; c < g->colCount(); ++c) {
                cells << g->cells(c, r);
                if (restorable)
                    restore << g->cells(c, r);
                if (g->hasCheckBox(c, r)) {
                    cells << (g->checkBoxState(c, r) ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
                    if (restorable)
                        restore << g->checkBoxState(c, r);
                }
            }
        out = Entry{g,
                    QString::number(g->rowCount()) + QLatin1Char('x') + QString::number(g->colCount()) +
                        QLatin1Char('\x1f') + cells.join(QLatin1Char('\x1f')),
                    restore};
    } else
        return false;
    return true;
}

QString UnsavedEntries::ValueOf(const QWidget *control)
{
    Entry e{control, {}};
    if (!control || !entryOf(control, e, false))
        return {};
    return e.value.isNull() ? QStringLiteral("") : e.value;
}

QStringList UnsavedEntries::droppedTyped(const QList<Replaced> &replaced) const
{
    QStringList names;
    if (!marked_)
        return names;
    for (const Replaced &r : replaced) {
        const auto *grid = r.col >= 0 ? qobject_cast<const Grid *>(r.control) : nullptr;
        const QString now = grid ? grid->cells(r.col, r.row) : ValueOf(r.control);
        const QString marked = grid ? savedCell(grid, r.col, r.row) : savedValue(r.control);
        // A control the marked entries do not hold (made since) counts as typed once it shows anything.
        const bool changed = marked.isNull() ? !now.isEmpty() : now != marked;
        // A box the program filled since (a result computed afresh from the entries) holds nothing typed.
        if (const auto *box = qobject_cast<const QLineEdit *>(r.control); box && !box->isModified())
            continue;
        if (changed && (!r.by || *r.by != now))
            names << r.name;
    }
    return names;
}

bool UnsavedEntries::mayReplaceTyped(const QList<Replaced> &replaced, const QString &by, const QString &caption) const
{
    return ConfirmReplace(droppedTyped(replaced), by, caption);
}

void UnsavedEntries::markSaved()
{
    saved_ = entries(true);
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
    for (const Entry &now : entries(true))
        if (inside(now.control))
            for (Entry &saved : saved_)
                if (saved.control == now.control)
                    saved = now;
}

bool UnsavedEntries::sameEntries(const QList<Entry> &a, const QList<Entry> &b)
{
    // Compared control by control: a control that moves among the window's children (a window building a page as
    // it is first shown) changes the order in which they are found, but no entry.
    if (a.size() != b.size())
        return false;
    QHash<const QWidget *, const QString *> values;
    values.reserve(a.size());
    for (const Entry &e : a)
        values.insert(e.control, &e.value);
    for (const Entry &e : b) {
        const auto found = values.constFind(e.control);
        if (found == values.cend() || **found != e.value)
            return false;
    }
    return true;
}

bool UnsavedEntries::modified() const { return marked_ && !sameEntries(entries(), saved_); }

bool UnsavedEntries::modifiedApartFrom(const QList<const QWidget *> &keys) const
{
    if (!marked_)
        return false;
    // A key holds entries of its own (a box) or of the controls in it (a group of radio buttons); only the controls
    // alive now are walked (a marked entry's control may be gone).
    const QList<Entry> now = entries();
    QList<const QWidget *> apartControls;
    for (const Entry &e : now)
        for (const QWidget *w = e.control; w; w = w->parentWidget())
            if (keys.contains(w)) {
                apartControls << e.control;
                break;
            }
    const auto apart = [&apartControls](QList<Entry> list) {
        list.removeIf([&apartControls](const Entry &e) { return apartControls.contains(e.control); });
        return list;
    };
    return !sameEntries(apart(now), apart(saved_));
}

void UnsavedEntries::restoreSaved()
{
    if (!marked_)
        return;
    // Only controls that are entries now: one taken out since (a page's grid rebuilt) is left as it is.
    for (const Entry &now : entries())
        for (const Entry &saved : std::as_const(saved_))
            if (saved.control == now.control && saved.value != now.value)
                restore(const_cast<QWidget *>(now.control), saved);
}

void UnsavedEntries::restore(QWidget *control, const Entry &saved)
{
    const QSignalBlocker quiet(control);
    if (auto *e = qobject_cast<QLineEdit *>(control)) {
        e->setText(saved.value);
    } else if (auto *c = qobject_cast<QComboBox *>(control)) {
        if (c->isEditable()) {
            const QSignalBlocker quietBox(c->lineEdit());
            c->setEditText(saved.value);
        } else {
            c->setCurrentIndex(saved.restore.toInt());
        }
    } else if (auto *s = qobject_cast<QSpinBox *>(control)) {
        s->setValue(saved.restore.toInt());
    } else if (auto *s = qobject_cast<QDoubleSpinBox *>(control)) {
        s->setValue(saved.restore.toDouble());
    } else if (auto *s = qobject_cast<QDateTimeEdit *>(control)) {
        s->setDateTime(saved.restore.toDateTime());
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(control)) {
        m->setPlainText(saved.value);
    } else if (auto *m = qobject_cast<QTextEdit *>(control)) {
        m->setPlainText(saved.value);
    } else if (auto *b = qobject_cast<QAbstractButton *>(control)) {
        b->setChecked(!saved.value.isEmpty());
    } else if (auto *g = qobject_cast<Grid *>(control)) {
        const QVariantList cells = saved.restore.toList();
        if (cells.size() < 3)
            return;
        g->setRowCount(cells[0].toInt());
        g->setColCount(cells[1].toInt());
        const int firstCol = cells[2].toInt();
        int i = 3;
        for (int r = g->fixedRows(); r < g->rowCount(); ++r)
            for (int c = firstCol; c < g->colCount() && i < cells.size(); ++c) {
                g->setCells(c, r, cells[i++].toString());
                if (g->hasCheckBox(c, r) && i < cells.size())
                    g->setCheckBoxState(c, r, cells[i++].toBool());
            }
    }
}

QString UnsavedEntries::savedValue(const QWidget *control) const
{
    for (const Entry &e : saved_)
        if (e.control == control)
            return e.value.isNull() ? QStringLiteral("") : e.value;
    return {};
}

QString UnsavedEntries::savedCell(const QWidget *grid, int col, int row) const
{
    const auto *g = qobject_cast<const Grid *>(grid);
    if (!g)
        return {};
    for (const Entry &e : saved_) {
        if (e.control != grid)
            continue;
        // As entryOf keeps it: the size, the first column, then the cells row by row, each followed by the tick of
        // its check box where it had one.
        const QVariantList cells = e.restore.toList();
        if (cells.size() < 3)
            return {};
        const int rows = cells[0].toInt(), cols = cells[1].toInt(), firstCol = cells[2].toInt();
        if (row < g->fixedRows() || row >= rows || col < firstCol || col >= cols)
            return {};
        int r = g->fixedRows(), c = firstCol;
        for (qsizetype i = 3; i < cells.size(); ++i) {
            if (cells[i].metaType().id() == QMetaType::Bool)
                continue;
            if (r == row && c == col)
                return cells[i].toString().isNull() ? QStringLiteral("") : cells[i].toString();
            if (++c == cols) {
                c = firstCol;
                ++r;
            }
        }
        return {};
    }
    return {};
}

QString UnsavedEntries::LossText(const QString &what)
{
    const QString head = what.isEmpty() ? QString() : QStringLiteral("「%1」に").arg(what);
    return head + QStringLiteral("入力・変更した内容が保存されていません。保存しないと、その内容は失われます。");
}

QString UnsavedEntries::DiscardQuestion(const QString &what)
{
    return LossText(what) + QStringLiteral("\n保存せずに続けますか？");
}

QString UnsavedEntries::SaveQuestion(const QString &what)
{
    return LossText(what) + QStringLiteral("\n保存しますか？");
}

bool UnsavedEntries::ConfirmDiscard(const QString &what, const QString &caption)
{
    return Dialogs::yesNo(DiscardQuestion(what), caption);
}

QString UnsavedEntries::ReplaceQuestion(const QStringList &dropped, const QString &by)
{
    QStringList names;
    for (const QString &what : dropped)
        names << QStringLiteral("「%1」").arg(what);
    return QStringLiteral("%1に入力・変更した内容を、%2で置き換えます。置き換えると、その内容は失われます。\n"
                          "置き換えますか？")
        .arg(names.join(QStringLiteral("、")), by);
}

bool UnsavedEntries::ConfirmReplace(const QStringList &dropped, const QString &by, const QString &caption)
{
    return dropped.isEmpty() || Dialogs::yesNo(ReplaceQuestion(dropped, by), caption);
}

int UnsavedEntries::AskSave(const QString &what, const QString &caption)
{
    return Dialogs::choice(SaveQuestion(what),
                           {QStringLiteral("保存"), QStringLiteral("破棄"), QStringLiteral("キャンセル")}, caption);
}

} // namespace platform
