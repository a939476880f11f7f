#include "platform/Controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace platform {
namespace {

// The width of an everyday folder path: "/home/" and a long user name, "/Documents/KOBRANT/", a year and a plant.
const QString kEverydayPath = QStringLiteral("/home/yamada-laboratory/Documents/KOBRANT/2025年度/第二プラント");

// Keeps the end of the path in view once the box is left; a box being typed in keeps its cursor where it is.
class PathEnd : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                edit->setCursorPosition(int(edit->text().size()));
        return false;
    }
};

void followPath(QLineEdit *edit)
{
    // A path names a file as it is: its characters are kept as typed (KeepTypedTextHeld).
    edit->setProperty("kobrantPathText", true);
    const auto show = [edit](const QString &text) {
        edit->setToolTip(text);
        if (!edit->hasFocus())
            edit->setCursorPosition(int(text.size()));
    };
    QObject::connect(edit, &QLineEdit::textChanged, edit, show);
    edit->installEventFilter(new PathEnd(edit));
    show(edit->text());
}

int everydayWidth(const QWidget *box)
{
    return box->fontMetrics().horizontalAdvance(kEverydayPath) + 16;
}

} // namespace

PathLabel::PathLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QString PathLabel::shownText() const
{
    const int room = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(text(), Qt::ElideLeft, qMax(0, room));
}

QSize PathLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    return {qMin(whole.width(), fontMetrics().horizontalAdvance(QStringLiteral("…/KOBRANT/2025年度"))), whole.height()};
}

bool PathLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (shownText() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void PathLabel::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event); // whole, selectable as any label
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin())),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(), isEnabled(), shown,
                          foregroundRole());
}

void MakePathBox(QLineEdit *box)
{
    followPath(box);
    box->setMinimumWidth(qMax(box->minimumWidth(), everydayWidth(box)));
}

void MakePathBox(QComboBox *box)
{
    if (QLineEdit *edit = box->lineEdit())
        followPath(edit);
    box->setMinimumWidth(qMax(box->minimumWidth(), everydayWidth(box) + 24)); // and its drop-down button
}

} // namespace platform
