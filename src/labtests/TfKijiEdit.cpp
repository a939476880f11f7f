/*
 * Edits the notes kept for one project and sample, both taken from the shared record Hurui() and
 * not from controls of its own. Each showing reads the notes as lines and joins them; storing
 * splits the text at the same character and marks the entries saved. Both directions first look up
 * Koujimei from the record's CODE, so the record has to hold the wanted code and sample before the
 * window is shown.
 */
#include "labtests/TfKijiEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "labtests/HuruiKiji.h"
#include "labtests/THurui.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

TfKijiEdit::TfKijiEdit(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fKijiEdit"));
    setWindowTitle(QStringLiteral("記事の編集画面"));
    Label1 = platform::NewControl<QLabel>(this, QStringLiteral("Label1"),
                                          QStringLiteral("【記事】　(一覧表の印刷時に使用されます。)"));
    Memo1 = platform::NewControl<QPlainTextEdit>(this, QStringLiteral("Memo1"));
    BitBtn1 = platform::NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("登録"));
    BitBtn2 = platform::NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("閉じる"));
    setButtonModalResult(BitBtn2, platform::mrCancel);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addWidget(Memo1, 1);
    auto *h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(BitBtn1);
    h->addWidget(BitBtn2);
    v->addLayout(h);
    resize(480, 400);
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Leaving with an unsaved note offers the store of "登録".
    setSaveOnClosing([this] { BitBtn1Click(); });
}

void TfKijiEdit::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    if (!event->spontaneous())
        platform::RunCommand([this] { FormShow(); });
}

// The box is emptied before the record is looked up, so without a record it does not keep the
// notes of the sample shown before.
void TfKijiEdit::FormShow()
{
    Memo1->clear();
    THurui *h = Hurui();
    if (!h)
        return;
    h->HuData.Koujimei = h->GetKoujiToCode(h->HuData.CODE);
    Memo1->setPlainText(ReadHuruiKiji(h->HuData.Koujimei, h->HuData.fZairyoName).join(QLatin1Char('\n')));
}

void TfKijiEdit::BitBtn1Click()
{
    THurui *h = Hurui();
    if (!h)
        return;
    const bool haveCode = !h->HuData.CODE.isEmpty();
    const bool haveSample = !h->HuData.fZairyoName.isEmpty();
    // Both checks run before the return, so with neither name set the user gets both warnings in
    // one go.
    if (!haveCode)
        platform::Dialogs::warning(QStringLiteral("工事名を入力してください"));
    if (!haveSample)
        platform::Dialogs::warning(QStringLiteral("試料名を入力してください"));
    if (!haveCode || !haveSample)
        return;
    h->HuData.Koujimei = h->GetKoujiToCode(h->HuData.CODE);
    QString error;
    // A failed write throws, so markEntriesSaved is not reached and the note still counts as
    // unsaved.
    if (!WriteHuruiKiji(h->HuData.Koujimei, h->HuData.fZairyoName, Memo1->toPlainText().split(QLatin1Char('\n')),
                        &error))
        throw platform::CommandError(QStringLiteral("記事を保存できませんでした。\n") + error);
    markEntriesSaved();
}
