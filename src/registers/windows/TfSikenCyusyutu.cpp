/*
 * Lets the user arrange two lists, 試料・合材名 in ListView2 and 試験名 in ListView1, and stores each row's
 * position as its order. A TDragListView treats its rows as plain captions: dragging rebuilds the
 * list, and the arrow buttons swap the texts of two neighbours. FormShow fills both lists from
 * TSikenNarabi, and StoreLists writes them back from what the views show. Unsaved changes are
 * found by comparing the captions with the copies markEntriesSaved took.
 */
#include "registers/windows/TfSikenCyusyutu.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TSikenNarabi.h"

TDragListView::TDragListView(QWidget *parent) : QTreeWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
}

QStringList TDragListView::Captions() const
{
    QStringList out;
    for (int i = 0; i < topLevelItemCount(); ++i)
        out << topLevelItem(i)->text(0);
    return out;
}

// Replaces every item, so item pointers, the selection and the current row from before are lost.
// The tree owns the new items.
void TDragListView::SetCaptions(const QStringList &captions)
{
    clear();
    for (const QString &c : captions)
        new QTreeWidgetItem(this, QStringList{c});
}

// Moves the selected rows, as one block, to before row target; a target equal to the row count
// means the end. With rows A, B, C, D and A and C selected, a drop on D gives B, A, C, D.
void TDragListView::DropSelectedBefore(int target)
{
    QList<int> selected;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected())
            selected << i;
    if (selected.isEmpty())
        return;
    const QStringList moved = MoveRowsBefore(Captions(), selected, target);
    // The captions are collected before SetCaptions deletes the items they are read from.
    QStringList names;
    for (int i : selected)
        names << topLevelItem(i)->text(0);
    SetCaptions(moved);
    // The moved rows stay selected where they landed.
    const int first = moved.indexOf(names.first());
    for (int k = 0; k < names.size(); ++k)
        if (QTreeWidgetItem *item = topLevelItem(first + k))
            item->setSelected(true);
    // NoUpdate leaves the selection just made as it is; the plain setCurrentItem would change it.
    setCurrentItem(topLevelItem(first), 0, QItemSelectionModel::NoUpdate);
}

// Moves the current row by step, even when several rows are selected. The items stay in place and
// swap texts, and a step past either end does nothing: row 0 with step -1 gives -1 and returns.
void TDragListView::MoveCurrent(int step)
{
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    const int row = indexOfTopLevelItem(item);
    const int other = row + step;
    if (other < 0 || other >= topLevelItemCount())
        return;
    QTreeWidgetItem *target = topLevelItem(other);
    const QString text = item->text(0);
    item->setText(0, target->text(0));
    target->setText(0, text);
    clearSelection();
    // The current row follows the moved text, so pressing the arrow again carries the same caption
    // further.
    setCurrentItem(target);
}

void TDragListView::dragEnterEvent(QDragEnterEvent *event)
{
    // Rows are taken from the same list and from nowhere else, so a 試験名 cannot be dropped among
    // the 試料・合材名.
    if (event->source() == this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDragListView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() == this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDragListView::dropEvent(QDropEvent *event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QTreeWidgetItem *under = itemAt(event->position().toPoint());
    // A drop below the last row hits no item and counts as a drop at the end.
    const int target = under ? indexOfTopLevelItem(under) : topLevelItemCount();
    platform::RunCommand([&] { DropSelectedBefore(target); });
    // The rows are moved here; the view must not move or remove anything itself.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

TfSikenCyusyutu::TfSikenCyusyutu(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fSikenCyusyutu"));
    setWindowTitle(QStringLiteral("抽出設定・印刷順"));

    ListView2 = new TDragListView(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    SetupListView(ListView2, QStringLiteral("試料・合材名"), 380);
    ListView2->header()->setSectionsClickable(true);
    ListView1 = new TDragListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    SetupListView(ListView1, QStringLiteral("試験名"), 260);
    for (auto *list : {ListView1, ListView2})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto arrow = [this](const char *name, QStyle::StandardPixmap icon) {
        auto *b = platform::NewControl<QPushButton>(this, QString::fromLatin1(name));
        b->setIcon(style()->standardIcon(icon));
        return b;
    };
    BitBtn5 = arrow("BitBtn5", QStyle::SP_ArrowUp);
    BitBtn6 = arrow("BitBtn6", QStyle::SP_ArrowDown);
    BitBtn1 = arrow("BitBtn1", QStyle::SP_ArrowUp);
    BitBtn2 = arrow("BitBtn2", QStyle::SP_ArrowDown);
    CheckBox1 = platform::NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"), QStringLiteral("現場品質管理から抽出"));
    Button1 = platform::NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("保存"));
    Button2 = platform::NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("閉じる"));
    setButtonModalResult(Button2, platform::mrCancel);

    auto *layout = new QGridLayout(this);
    layout->addWidget(ListView2, 0, 0, 3, 1);
    layout->addWidget(BitBtn5, 0, 1);
    layout->addWidget(BitBtn6, 1, 1);
    layout->addWidget(ListView1, 0, 2, 3, 1);
    layout->addWidget(BitBtn1, 0, 3);
    layout->addWidget(BitBtn2, 1, 3);
    layout->setRowStretch(2, 1);
    layout->addWidget(new QLabel(QStringLiteral("最上段の[試料・合材名]をクリックでソートが出来ます"), this), 3, 0, 1, 2);
    layout->addWidget(CheckBox1, 3, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons, 4, 0, 1, 4);
    setClientSize(760, 520);

    platform::OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { ListView2->MoveCurrent(-1); });
    platform::OnCommand(BitBtn6, &QPushButton::clicked, this, [this] { ListView2->MoveCurrent(1); });
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { ListView1->MoveCurrent(-1); });
    platform::OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { ListView1->MoveCurrent(1); });
    platform::OnCommand(ListView2->header(), &QHeaderView::sectionClicked, this, [this](int c) { ColumnClick(c); });
    platform::OnCommand(CheckBox1, &QCheckBox::clicked, this, [](bool checked) {
        WriteSettingString(QStringLiteral("CyusyutuSentakuCheck"), checked ? QStringLiteral("True") : QStringLiteral("False"));
    });
    platform::OnCommand(Button1, &QPushButton::clicked, this, &TfSikenCyusyutu::Button1Click);
    // CheckBox1 is stored the moment it is ticked; the orders by "保存", which leaving with changes offers.
    platform::UnsavedEntries::NotAnEntry(CheckBox1);
    setSaveOnClosing([this] { Button1Click(); });
}

bool TfSikenCyusyutu::entriesModified() const
{
    // The order of the captions matters, not the moves made: a row moved away and put back leaves
    // nothing to save.
    return ListView1->Captions() != kindsShown_ || ListView2->Captions() != namesShown_;
}

void TfSikenCyusyutu::markEntriesSaved()
{
    kindsShown_ = ListView1->Captions();
    namesShown_ = ListView2->Captions();
}

TfSikenCyusyutu::~TfSikenCyusyutu() = default;

TSikenNarabi &TfSikenCyusyutu::narabi()
{
    // Created at the first use and then kept for the life of the window.
    if (!narabi_)
        narabi_ = std::make_unique<TSikenNarabi>();
    return *narabi_;
}

void TfSikenCyusyutu::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] { FormShow(); });
}

void TfSikenCyusyutu::FormShow()
{
    TSikenNarabi &n = narabi();
    QStringList kinds = n.MakeList();
    const QStringList names = n.MakeList2();
    // With no order stored yet the default kinds are shown, but this branch writes nothing; they
    // reach the database through 保存.
    if (kinds.isEmpty()) {
        kinds = TSikenNarabi::DefaultSikenmei();
        ListView1->SetCaptions(kinds);
        ListView2->SetCaptions(n.MergedNames(names));
    } else {
        bool added = false;
        // Missing kinds go to the end, so the user's own order is kept: A, B with A and C required
        // becomes A, B, C.
        for (const QString &kind : TSikenNarabi::RequiredSikenmei()) {
            if (!kinds.contains(kind)) {
                kinds << kind;
                added = true;
            }
        }
        ListView1->SetCaptions(kinds);
        // The names must be in the view before StoreLists runs below, because it reads both lists
        // from the views and not from the database.
        ListView2->SetCaptions(n.MergedNames(names));
        // An order lacking a kind every order needs is completed in the database at once.
        if (added)
            StoreLists();
    }
    // A setting not written yet starts as "False", so later reads find a definite value.
    if (ReadSettingString(QStringLiteral("CyusyutuSentakuCheck")).isEmpty())
        WriteSettingString(QStringLiteral("CyusyutuSentakuCheck"), QStringLiteral("False"));
    // setChecked does not emit clicked, so showing the stored value does not write it again.
    CheckBox1->setChecked(ReadSettingString(QStringLiteral("CyusyutuSentakuCheck")) == QStringLiteral("True"));
}

void TfSikenCyusyutu::StoreLists()
{
    TSikenNarabi &n = narabi();
    const QStringList kinds = ListView1->Captions();
    // The row index is the order number, counted from 0, so the third row is stored with 2. All
    // rows are written, because moving one row shifts the numbers of others.
    for (int i = 0; i < kinds.size(); ++i)
        n.PutData(kinds.at(i), i);
    const QStringList names = ListView2->Captions();
    for (int i = 0; i < names.size(); ++i)
        n.PutData2(names.at(i), i);
}

// Serves both 保存 and the save offered on leaving. The lists are written before the notice appears
// and before OK closes the window.
void TfSikenCyusyutu::Button1Click()
{
    StoreLists();
    ShowRegisterSaveNotice();
    setModalResult(platform::mrOk);
}

// Sorting changes the order of the captions, so it counts as an unsaved change and the sorted
// order is what 保存 stores.
void TfSikenCyusyutu::ColumnClick(int column) { sort_.ColumnClick(ListView2, column); }
