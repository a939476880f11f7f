/*
 * Builds the window's widgets in code; the version text is filled in when the window is shown, and
 * the page address is read afresh at each click, so a changed setting counts at once.
 */
#include "settings/TfverForm.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/System.h"

TfverForm::TfverForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fverForm"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    auto *v = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(350, 297);
    Image1->setAlignment(Qt::AlignCenter);
    // QLabel detects the tags and renders the text as a rich-text heading.
    Image1->setText(QStringLiteral("<h2>配合設計</h2>"));
    v->addWidget(Image1);
    // Made without a parent: addLayout below hands it to the outer layout, which then owns it.
    auto *h = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("バージョン"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    BitBtn1 = new QPushButton(QStringLiteral("ホームページ"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    h->addWidget(Label1);
    // Stretch 1 gives the version text the spare width, keeping the button at the row's end.
    h->addWidget(Label2, 1);
    h->addWidget(BitBtn1);
    v->addLayout(h);
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, &TfverForm::BitBtn1Click);
}

void TfverForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising, and need
    // no refill.
    if (!event->spontaneous())
        platform::RunCommand([this] { FormShow(); });
    centreOnScreen();
}

void TfverForm::FormShow()
{
    Label2->setText(QStringLiteral("Ver.") + platform::programVersion());
}

void TfverForm::BitBtn1Click()
{
    const QString address = ReadSettingString(QStringLiteral("HomePageURL")).trimmed();
    // QUrl lower-cases the scheme, so "HTTPS" passes too; an address typed without a scheme has an
    // empty one and opens nothing.
    const QUrl url(address);
    // Only a web address is opened: the setting never starts a program or opens a local file.
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}
