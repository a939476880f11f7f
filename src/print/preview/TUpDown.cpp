#include "print/preview/TUpDown.h"
#include "platform/CommandGuard.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>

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
        bool ok = false;
        const int v = text.trimmed().toInt(&ok);
        if (ok && std::clamp(v, min_, max_) != position_) {
            position_ = std::clamp(v, min_, max_);
            emit changed(position_);
        }
    });
}

int TUpDown::current() const
{
    if (!associate_)
        return position_;
    bool ok = false;
    const int v = associate_->text().trimmed().toInt(&ok);
    return ok ? std::clamp(v, min_, max_) : position_;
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
