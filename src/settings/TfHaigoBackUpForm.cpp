#include "settings/TfHaigoBackUpForm.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/RegularFile.h"
#include "settings/HaigoBackup.h"

using platform::Dialogs;
using platform::NewControl;

TfHaigoBackUpForm::TfHaigoBackUpForm(QWidget *parent) : platform::Form(parent)
{
    // The backup command: what is typed is where it writes; closing makes no backup and asks nothing.
    setClosingAsks(false);
    setObjectName(QStringLiteral("fHaigoBackUpForm"));
    setWindowTitle(QStringLiteral("バックアップ保存"));
    auto *g = new QGridLayout(this);
    Label3 = NewControl<QLabel>(this, QStringLiteral("Label3"), QStringLiteral("試験データの保存先"));
    // The database's path: a long one shows its end, whole as the tip, and never widens the window.
    Label5 = platform::Named(new platform::PathLabel(this), "Label5");
    auto *source = new QHBoxLayout;
    source->addWidget(Label3);
    source->addWidget(Label5, 1);
    Label1 = NewControl<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("バックアップ保存先"));
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    Edit1->setEnabled(false);
    platform::MakePathBox(Edit1);
    Label2 = NewControl<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("バックアップのファイル名"));
    Edit2 = NewControl<QLineEdit>(this, QStringLiteral("Edit2"));
    Label4 = NewControl<QLabel>(
        this, QStringLiteral("Label4"),
        QStringLiteral("※バックアップのファイル名には【配合設計】などの文字を入力すると管理しやすくなります。"));
    Label4->setWordWrap(true);
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("バックアップ\n保存"));
    Button2->setMinimumHeight(48);
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("閉じる"));
    g->addLayout(source, 0, 0, 1, 2);
    g->addWidget(Label1, 1, 0, 1, 2);
    g->addWidget(Edit1, 2, 0);
    g->addWidget(Label2, 3, 0); // beside the button, which spans the rows of both edits
    g->addWidget(Edit2, 4, 0);
    g->addWidget(Button2, 2, 1, 3, 1);
    g->addWidget(Label4, 5, 0, 1, 2);
    g->addWidget(Button1, 6, 1);
    g->setColumnStretch(0, 1);
    setButtonModalResult(Button1, platform::mrCancel);
    platform::OnCommand(Button2, &QPushButton::clicked, this, &TfHaigoBackUpForm::Button2Click);
    resize(520, 240);
}

void TfHaigoBackUpForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    centreOnScreen();
    platform::RunCommand([this] { FormShow(); });
}

void TfHaigoBackUpForm::FormShow()
{
    Edit1->setText(GetBackupFolder());
    Edit2->setText(HaigoBackup::DefaultName(platform::now()));
    Label5->setText(GetFileDBNameHaigou());
}

void TfHaigoBackUpForm::Button2Click()
{
    // "　bk1　" is the backup bk1: the file takes the name without the blanks at its ends.
    const QString name = StoredNameOf(Edit2->text());
    const QString refused = HaigoBackup::NameError(Edit2->text());
    if (!refused.isEmpty()) {
        if (!name.isEmpty())
            Dialogs::beep();
        Dialogs::warning(refused);
        return;
    }
    // The stored folder, not the edit: the edit only informs.
    const QString folder = GetBackupFolder();
    if (folder.isEmpty()) {
        Dialogs::warning(QStringLiteral("バックアップの保存先が設定されていません。「保存場所の設定」で設定してください。"));
        return;
    }
    const QString target = HaigoBackup::TargetPath(folder, name);
    if (platform::existsAt(target) && !Dialogs::yesNo(QStringLiteral("データを上書き保存しますか？")))
        return;
    QString error;
    if (!HaigoBackup::CopyDatabase(GetFileDBNameHaigou(), target, error))
        Dialogs::error(error);
}
