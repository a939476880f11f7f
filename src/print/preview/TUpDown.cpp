#include "print/preview/TUpDown.h"
#include "platform/CommandGuard.h"
#include "platform/NumberInput.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace print {

TUpDown::TUpDown(Qt::Orientation orientation, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop,
                                  this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *down = new QToolButton(this);
    auto *up = new QToolButton(this);
    down->setArrowType(orientation == Qt::Horizontal ? Qt::LeftArrow : Qt::DownArrow);
    up->setArrowType(orientation == Qt::Horizontal ? Qt::RightArrow : Qt::UpArrow);
    layout->addWidget(down);
    layout->addWidget(up);
    platform::OnCommand(down, &QToolButton::clicked, this, &TUpDown::StepDown);
    platform::OnCommand(up, &QToolButton::clicked, this, &TUpDown::StepUp);
}

void TUpDown::SetAssociate(QLineEdit *edit)
{
    associate_ = edit;
    if (!edit)
        return;
    platform::OnCommand(edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (follow(text))
            typed_ = true;
    });
    // A text the program writes moves the position too, so that the position is always what the box shows. When
    // it ends a typed edit (a number field putting back the text it held before a refused one), those told of the
    // typed positions hear the position it returns to.
    platform::OnCommand(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (associate_->isModified())
            return;
        const bool endsTyping = std::exchange(typed_, false);
        int v = 0;
        const bool ok = platform::ReadWholeNumber(text, v);
        if (!ok || v < min_ || v > max_ || v == position_)
            return; // a number the program writes beyond the range is left to the next step to hold
        position_ = v;
        if (endsTyping)
            emit changed(v);
    });
    // A typed whole number is shown, once its edit ends, as the position it gave ("150" as the bound 100, " 9" as
    // "9"), so that whoever reads the box reads the position.
    platform::OnCommand(edit, &QLineEdit::editingFinished, this, [this] {
        typed_ = false;
        int v = 0;
        if (wholeNumber(associate_->text(), v) && associate_->text() != QString::number(v))
            associate_->setText(QString::number(v));
    });
}

bool TUpDown::wholeNumber(const QString &text, int &clamped) const
{
    int v = 0;
    const bool ok = platform::ReadWholeNumber(text, v);
    if (ok)
        clamped = std::clamp(v, min_, max_);
    return ok;
}

bool TUpDown::follow(const QString &text)
{
    int v = position_;
    if (!wholeNumber(text, v) || v == position_)
        return false;
    position_ = v;
    emit changed(position_);
    return true;
}

int TUpDown::current() const
{
    if (!associate_)
        return position_;
    int v = 0;
    return platform::ReadWholeNumber(associate_->text(), v) ? std::clamp(v, min_, max_) : position_;
}

void TUpDown::SetMin(int v)
{
    min_ = v;
    if (max_ < min_)
        max_ = min_;
    SetPosition(position_);
}

void TUpDown::SetMax(int v)
{
    max_ = std::max(v, min_);
    SetPosition(position_);
}

void TUpDown::SetPosition(int v)
{
    const int p = std::clamp(v, min_, max_);
    const bool moved = p != position_;
    position_ = p;
    if (associate_ && associate_->text() != QString::number(p))
        associate_->setText(QString::number(p));
    if (moved)
        emit changed(p);
}

} // namespace print
