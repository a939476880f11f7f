#include "calc/NamedControls.h"

#include <QPushButton>

QPushButton *NamedButton(const char *name, const QString &text, QWidget *parent)
{
    auto *b = Named<QPushButton>(name, text, parent);
    b->setAutoDefault(false);
    return b;
}
