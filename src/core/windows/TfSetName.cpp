/*
 * Builds a small fixed-size query with one label, one edit and one default button that ends it
 * with mrOk; the label's text and the edit's content are left to the opener.
 */
#include "core/windows/TfSetName.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Dialogs.h"

TfSetName::TfSetName(QWidget *parent) : platform::Form(parent)
{
    // A query: what is typed names what "作成" makes; closing makes nothing and asks nothing.
    setClosingAsks(false);
    setObjectName(QStringLiteral("fSetName"));
    setWindowTitle(QStringLiteral("名前の登録"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(300, 96);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 14, 80, 22);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(96, 12, 190, 24);
    Button1 = new QPushButton(QStringLiteral("作成"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(106, 54, 88, 28);
    setButtonModalResult(Button1, platform::mrOk);
    setDefaultButton(Button1);
}

void TfSetName::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // The same dialog can be shown again, and after a click the focus would still be on the
    // button; typing should start in the edit.
    Edit1->setFocus();
}
