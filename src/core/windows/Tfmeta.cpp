#include "core/windows/Tfmeta.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "platform/CommandGuard.h"
#include "platform/Timer.h"

namespace {
constexpr int kTicksShown = 5;
}

Tfmeta::Tfmeta(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fmeta"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setClientSize(396, 62);

    Label1 = new QLabel(QStringLiteral("データ保存中"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setPixelSize(20);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setGeometry(8, 4, 380, 26);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 2);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(8, 36, 380, 18);

    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setVisible(false);

    Timer1 = new platform::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    Timer1->setInterval(200);
    platform::OnCommand(Timer1, &platform::Timer::tick, this, &Tfmeta::Timer1Timer);
}

int Tfmeta::showModal()
{
    ++showings_;
    centreOnScreen();
    return exec();
}

void Tfmeta::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    count_ = 0;
    ProgressBar1->setValue(0);
    Timer1->setEnabled(true);
}

void Tfmeta::hideEvent(QHideEvent *event)
{
    Timer1->setEnabled(false);
    platform::Form::hideEvent(event);
}

void Tfmeta::Timer1Timer()
{
    ++count_;
    ProgressBar1->setValue(qMin(count_, ProgressBar1->maximum()));
    if (count_ >= kTicksShown) {
        Timer1->setEnabled(false);
        close();
    }
}

Tfmeta *fmeta()
{
    static QPointer<Tfmeta> instance;
    if (!instance) {
        instance = new Tfmeta;
        qAddPostRoutine([] { delete instance.data(); });
    }
    return instance;
}
