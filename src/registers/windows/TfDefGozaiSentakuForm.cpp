/*
 * Shows a list of names in a window and reports the one picked. The opener calls SetItems before
 * showing the window modally and reads SelectedName after it closes with OK. OK does not promise a
 * selection, so the opener must be ready for an empty name.
 */
#include "registers/windows/TfDefGozaiSentakuForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

TfDefGozaiSentakuForm::TfDefGozaiSentakuForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fDefGozaiSentakuForm"));
    setWindowTitle(QStringLiteral("合材選択画面"));
    ListView1 = platform::NewControl<QTreeWidget>(this, QStringLiteral("ListView1"));
    SetupListView(ListView1, QString(), 350);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->header()->setSectionsClickable(true);
    Button1 = platform::NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("選択"));
    Button2 = platform::NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("閉じる"));
    setButtonModalResult(Button1, platform::mrOk);
    setButtonModalResult(Button2, platform::mrCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    setClientSize(400, 440);

    platform::OnCommand(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int c) { ColumnClick(c); });
    // A double click on a row has already selected it, so closing with OK here gives SelectedName
    // the same answer as "選択".
    platform::OnCommand(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { setModalResult(platform::mrOk); });
}

void TfDefGozaiSentakuForm::SetItems(const QStringList &names, const QString &heading, int width)
{
    // The old rows go first, so a window that is opened again does not show the names of the time
    // before.
    ListView1->clear();
    ListView1->setHeaderLabels({heading});
    ListView1->setColumnWidth(0, width);
    for (const QString &name : names)
        new QTreeWidgetItem(ListView1, QStringList{name});
}

QString TfDefGozaiSentakuForm::SelectedName() const
{
    // The list allows a single selection, so the first selected row is the only one.
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

void TfDefGozaiSentakuForm::ColumnClick(int column) { sort_.ColumnClick(ListView1, column); }
