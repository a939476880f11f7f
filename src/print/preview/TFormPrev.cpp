#include "print/preview/TFormPrev.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include "core/EntryKinds.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/NumberField.h"
#include "print/preview/EPrevError.h"
#include "print/preview/ScrollBoxWheel.h"
#include "print/preview/TPrevX.h"
#include "record/DesignUse.h"
#include "record/TPrintHaigoritu.h"

namespace print {

using platform::NewControl;

TFormPrev::TFormPrev(QWidget *parent) : platform::Form(parent)
{
    // A preview: its boxes choose the page and the zoom, no entry of the user's; closing asks nothing.
    setClosingAsks(false);
    setObjectName(QStringLiteral("FormPrev"));
    setWindowTitle(QStringLiteral("プレビュー画面"));
    resize(900, 700);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *bar = new QHBoxLayout(Panel1);
    BitBtn1 = NewControl<QPushButton>(Panel1, "BitBtn1", QStringLiteral("<<"));
    Edit1 = NewControl<QLineEdit>(Panel1, "Edit1");
    Edit1->setReadOnly(true);
    // Room for the page text of a long document ("12ページ／34ページ").
    Edit1->setMinimumWidth(Edit1->fontMetrics().horizontalAdvance(QStringLiteral("000ページ／000ページ")) + 16);
    BitBtn2 = NewControl<QPushButton>(Panel1, "BitBtn2", QStringLiteral(">>"));
    BitBtn3 = NewControl<QPushButton>(Panel1, "BitBtn3", QStringLiteral("-"));
    Edit2 = NewControl<QLineEdit>(Panel1, "Edit2");
    Edit2->setReadOnly(true);
    Edit2->setMinimumWidth(Edit2->fontMetrics().horizontalAdvance(QStringLiteral("000％")) + 16);
    BitBtn4 = NewControl<QPushButton>(Panel1, "BitBtn4", QStringLiteral("+"));
    Label1 = new QLabel(QStringLiteral("印刷部数"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit3 = NewControl<QLineEdit>(Panel1, "Edit3");
    // The copies: a whole number more than zero (empty prints one).
    platform::SetNumberField(Edit3, QStringLiteral("印刷部数"), KindRule(EntryKind::WholeNumber, platform::kPositive));
    Button1 = NewControl<QPushButton>(Panel1, "Button1", QStringLiteral("このページを印刷"));
    Button2 = NewControl<QPushButton>(Panel1, "Button2", QStringLiteral("印刷"));
    Button3 = NewControl<QPushButton>(Panel1, "Button3", QStringLiteral("閉じる"));
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn1, Edit1, BitBtn2, BitBtn3, Edit2, BitBtn4, Label1, Edit3,
                                                       Button1, Button2})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(Button3);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    PrevX1 = new TPrevX;
    PrevX1->setObjectName(QStringLiteral("PrevX1"));
    PrevX1->SetZoomScale(80);
    ScrollBox1->setWidget(PrevX1);
    installScrollBoxWheel(ScrollBox1);
    // The tool bar keeps the height its buttons need; the scroll box takes the rest, at any window size.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(ScrollBox1, 1);

    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] {
        PrevX1->SetPageNumber(PrevX1->PageNumber() - 1);
        showPageText();
    });
    platform::OnCommand(BitBtn2, &QPushButton::clicked, this, [this] {
        PrevX1->SetPageNumber(PrevX1->PageNumber() + 1);
        showPageText();
    });
    platform::OnCommand(BitBtn3, &QPushButton::clicked, this, [this] {
        PrevX1->SetZoomScale(PrevX1->ZoomScale() - 10);
        showZoomText();
    });
    platform::OnCommand(BitBtn4, &QPushButton::clicked, this, [this] {
        PrevX1->SetZoomScale(PrevX1->ZoomScale() + 10);
        showZoomText();
    });
    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { printCopies(true); });
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] { printCopies(false); });
    platform::OnCommand(Button3, &QPushButton::clicked, this, [this] { setModalResult(platform::mrCancel); });
}

void TFormPrev::showPageText()
{
    Edit1->setText(QStringLiteral("%1ページ／%2ページ").arg(PrevX1->PageNumber()).arg(PrevX1->PageCount()));
}

void TFormPrev::showZoomText() { Edit2->setText(QString::number(PrevX1->ZoomScale()) + QStringLiteral("％")); }

void TFormPrev::showEvent(QShowEvent *event)
{
    platform::RunCommand([this] {
        showPageText();
        showZoomText();
        Edit3->setText(QStringLiteral("1"));
    });
    platform::Form::showEvent(event);
}

int TFormPrev::copies()
{
    const QString text = Edit3->text();
    if (text.isEmpty()) {
        Edit3->setText(QStringLiteral("1"));
        return 1;
    }
    int n = 0;
    if (!platform::ReadWholeNumber(text, n)) {
        platform::Dialogs::error(QStringLiteral("'%1' は有効な整数値ではありません。").arg(text));
        return -1;
    }
    if (n <= 0) {
        Edit3->setText(QStringLiteral("1"));
        return 1;
    }
    return n;
}

void TFormPrev::printCopies(bool currentPageOnly)
{
    if (!platform::CheckNumberFields(this))
        return;
    if (!builtFrom_.isEmpty()) {
        if (DesignStateOf(PrintHaigoritu().PData) != builtFrom_) {
            platform::Dialogs::warning(QStringLiteral("このプレビューを作った後で、配合データ「%1」が変わりました。\n"
                                                      "プレビューを作り直してから印刷してください。")
                                           .arg(PrintHaigoritu().PData.KongoubutuName.str()));
            return;
        }
        if (!ConfirmDesignUse(QStringLiteral("印刷")))
            return;
    }
    const int n = copies();
    try {
        for (int i = 0; i < n; ++i) {
            PrevX1->SetFromPage(currentPageOnly ? PrevX1->PageNumber() : 1);
            PrevX1->SetToPage(currentPageOnly ? PrevX1->PageNumber() : PrevX1->PageCount());
            PrevX1->Print();
        }
    } catch (const EPrevError &e) {
        platform::Dialogs::error(e.message());
    }
}

} // namespace print
