#include "calc/leab/TfLeabSimForm2.h"

#include <QPointer>

namespace {
QPointer<TfLeabSimForm2> &instance()
{
    static QPointer<TfLeabSimForm2> one;
    return one;
}
} // namespace

TfLeabSimForm2::TfLeabSimForm2(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fLeabSimForm2"));
    setWindowTitle(QStringLiteral("LEABシミュレーション"));
    instance() = this;
}

TfLeabSimForm2 *TfLeabSimForm2::Instance(QWidget *owner)
{
    if (!instance())
        new TfLeabSimForm2(owner);
    return instance();
}

void TfLeabSimForm2::ShowFor(TfLeabMrsSetForm2 *)
{
    TfLeabSimForm2 *f = Instance();
    f->show();
    f->raise();
}
