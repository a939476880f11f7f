/*
 * Stacks two arrow buttons in a bare layout and passes their clicks on as the widget's own
 * signals, holding no value itself.
 */
#include "calc/TArrowButtons.h"

#include <QToolButton>
#include <QVBoxLayout>

TArrowButtons::TArrowButtons(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto arrow = [this, layout](Qt::ArrowType type, const char *name) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setArrowType(type);
        // With no margins or spacing, two buttons 10 high make a pair 20 high.
        b->setFixedSize(16, 10);
        layout->addWidget(b);
        return b;
    };
    Up = arrow(Qt::UpArrow, "Up");
    Down = arrow(Qt::DownArrow, "Down");
    connect(Up, &QToolButton::clicked, this, &TArrowButtons::upClicked);
    connect(Down, &QToolButton::clicked, this, &TArrowButtons::downClicked);
}
