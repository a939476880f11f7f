#include "print/preview/TfPrevgamen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/NumberField.h"
#include "print/preview/EPrevError.h"
#include "print/preview/ScrollBoxWheel.h"
#include "print/preview/TPrevX.h"
#include "print/preview/TUpDown.h"

namespace print {

using platform::NewControl;

TfPrevgamen::TfPrevgamen(QWidget *parent) : platform::Form(parent)
{
    // A preview: its boxes choose the page and the zoom, no entry of the user's; closing asks nothing.
    setClosingAsks(false);
    setObjectName(QStringLiteral("fPrevgamen"));
    setWindowTitle(QStringLiteral("プレビュー"));
    auto *layout = new QVBoxLayout(this);
    auto *panel = new QHBoxLayout;

    auto *zoomGroup = new QGroupBox(QStringLiteral("表示倍率"), this);
    auto *zl = new QHBoxLayout(zoomGroup);
    Button1 = NewControl<QPushButton>(zoomGroup, "Button1", QStringLiteral("+"));
    Button2 = NewControl<QPushButton>(zoomGroup, "Button2", QStringLiteral("--"));
    zl->addWidget(Button1);
    zl->addWidget(Button2);
    panel->addWidget(zoomGroup);

    auto *pageGroup = new QGroupBox(QStringLiteral("ページ切替"), this);
    auto *pgl = new QHBoxLayout(pageGroup);
    Edit1 = new QLineEdit(QStringLiteral("1"), pageGroup);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    UpDown1 = new TUpDown(Qt::Horizontal, pageGroup);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->SetMin(1);
    UpDown1->SetMax(1);
    UpDown1->SetPosition(1);
    UpDown1->SetAssociate(Edit1);
    // A page beyond the last is refused where it is typed, the reason saying the pages there are: the up-down would
    // bring it back to a page without a word.
    platform::SetCheckedField(Edit1, [this](QString &text) {
        const int pages = std::max({1, UpDown1->Max(), PrevX1->PageCount()});
        const platform::NumberRule rule =
            KindRule(EntryKind::WholeNumber, {.sign = platform::NumberSign::Positive, .max = double(pages)});
        const QString why = platform::NumberRefusal(QStringLiteral("ページ"), text, rule);
        if (why.isEmpty())
            text = platform::NumberFieldText(text, rule);
        return why;
    });
    platform::DeclareField(Edit1, {KindRule(EntryKind::WholeNumber, platform::kPositive)});
    pgl->addWidget(Edit1);
    pgl->addWidget(UpDown1);
    panel->addWidget(pageGroup);

    auto *printGroup = new QGroupBox(QStringLiteral("印刷"), this);
    auto *prl = new QHBoxLayout(printGroup);
    Button3 = NewControl<QPushButton>(printGroup, "Button3", QStringLiteral("すべて印刷"));
    Button4 = NewControl<QPushButton>(printGroup, "Button4", QStringLiteral("このページを印刷"));
    prl->addWidget(Button3);
    prl->addWidget(Button4);
    panel->addWidget(printGroup);
    panel->addStretch();
    BitBtn1 = NewControl<QPushButton>(this, "BitBtn1", QStringLiteral("閉じる"));
    panel->addWidget(BitBtn1);
    layout->addLayout(panel);

    // The scroll box takes the whole client area below the panel, also after a resize.
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    PrevX1 = new TPrevX;
    PrevX1->setObjectName(QStringLiteral("PrevX1"));
    PrevX1->SetZoomScale(70);
    ScrollBox1->setWidget(PrevX1);
    layout->addWidget(ScrollBox1, 1);
    installScrollBoxWheel(ScrollBox1);

    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { PrevX1->SetZoomScale(PrevX1->ZoomScale() + 20); });
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] { PrevX1->SetZoomScale(PrevX1->ZoomScale() - 20); });
    platform::OnCommand(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) { PrevX1->SetPageNumber(StrToIntOrZero(t)); });
    platform::OnCommand(UpDown1, &TUpDown::changed, this, [this](int p) { PrevX1->SetPageNumber(p); });
    platform::OnCommand(Button3, &QPushButton::clicked, this, [this] { printRange(1, PrevX1->PageCount()); });
    platform::OnCommand(Button4, &QPushButton::clicked, this, [this] { printRange(PrevX1->PageNumber(), PrevX1->PageNumber()); });
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { setModalResult(platform::mrCancel); });
}

void TfPrevgamen::showEvent(QShowEvent *event)
{
    maximiseOverPageSize();
    platform::Form::showEvent(event);
}

void TfPrevgamen::printRange(int from, int to)
{
    try {
        PrevX1->SetFromPage(from);
        PrevX1->SetToPage(to);
        PrevX1->Print();
    } catch (const EPrevError &e) {
        platform::Dialogs::error(e.message());
    }
}

} // namespace print
