#include "app/TplOpenDialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/FolderEntries.h"

TplOpenDialog::TplOpenDialog(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("plOpenDialog"));
    setWindowTitle(QStringLiteral("ファイルを開く"));
    auto *v = new QVBoxLayout(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    v->addWidget(ListBox1);
    auto *h = new QHBoxLayout;
    OKButton = new QPushButton(QStringLiteral("開く"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    h->addStretch();
    h->addWidget(OKButton);
    h->addWidget(CancelButton);
    v->addLayout(h);
    setButtonModalResult(OKButton, platform::mrOk);
    setButtonModalResult(CancelButton, platform::mrCancel);
    platform::OnCommand(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { setModalResult(platform::mrOk); });
    resize(420, 480);
}

void TplOpenDialog::setFolder(const QString &folder, const QString &extension)
{
    extension_ = extension;
    ListBox1->clear();
    const QStringList files =
        platform::folderEntries(folder, {QStringLiteral("*") + extension}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &f : files)
        ListBox1->addItem(f.left(f.size() - extension.size()));
}

QString TplOpenDialog::chosenName() const
{
    const QListWidgetItem *item = ListBox1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}
