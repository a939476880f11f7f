/*
 * Modal pick lists built on one tree widget. The base window supplies the list, the two answer
 * buttons and room for extra controls; the derived windows set their columns and, for projects,
 * reload their rows at each showing. The answer OK carries no data: the caller reads the current
 * row afterwards through Selected(). The project register window also edits: its two boxes follow
 * the current row, and loading a row, storing and deleting each end by marking the entries saved,
 * so that the question about unsaved typing comes only for text the user typed.
 */
#include "labtests/TfTestPickLists.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/windows/EntryFields.h"
#include "core/SystemInfo.h"
#include "labtests/TKouji.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

TPickComboBox::TPickComboBox(QWidget *parent) : QComboBox(parent)
{
    // This has to come first: a combo box owns a line edit only while it is editable, and both the
    // completer call below and setReadOnly() work on that line edit.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // An editable combo box gets a completer of its own from Qt; without it, typed text is never
    // completed from the items.
    setCompleter(nullptr);
}

void TPickComboBox::setReadOnly(bool on) { lineEdit()->setReadOnly(on); }

// The window lives only for this call and its tree owns the row items, so the two texts are copied
// out before returning.
bool PickKouji(QWidget *parent, QString &code, QString &name, const std::function<QList<TKoujiRow>()> &projects)
{
    TfKoujiItiran list(parent, projects);
    if (list.showModal() != platform::mrOk)
        return false;
    const QTreeWidgetItem *item = list.Selected();
    // OK does not promise a row: "選択" can be pressed on an empty list or with nothing selected,
    // and that counts as no choice.
    if (!item)
        return false;
    code = item->text(0);
    name = item->text(1);
    return true;
}

TfListSentaku::TfListSentaku(const QString &objectName, const QString &caption, QWidget *parent)
    : platform::Form(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    ListView1 = platform::NewControl<QTreeWidget>(this, QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Left empty here; a derived constructor either lays out its own controls in it or hides it.
    extraArea_ = new QWidget(this);
    BitBtn1 = platform::NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("選択"));
    BitBtn2 = platform::NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("閉じる"));
    // Taking the choice leaves the window as closing does: entries typed and not stored are asked about first.
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] {
        // The visibility is tested after the question, so a window no longer shown by then is
        // given no result.
        if (mayClose() && isVisible())
            setModalResult(platform::mrOk);
    });
    setButtonModalResult(BitBtn2, platform::mrCancel);
    auto *v = new QVBoxLayout(this);
    v->addWidget(ListView1, 1);
    v->addWidget(extraArea_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    v->addLayout(buttons);
    resize(640, 420);
    platform::OnCommand(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { setModalResult(platform::mrOk); });
}

void TfListSentaku::SetColumns(const QStringList &titles, const QList<int> &widths)
{
    ListView1->setColumnCount(int(titles.size()));
    ListView1->setHeaderLabels(titles);
    // Widths are scaled and then cut to whole pixels: at a rate of 1.25 a width of 90 gives 112.5,
    // set as 112.
    const double rate = GetDpiRate();
    for (int c = 0; c < widths.size(); ++c)
        ListView1->setColumnWidth(c, int(widths.at(c) * rate));
}

QTreeWidgetItem *TfListSentaku::Selected() const
{
    QTreeWidgetItem *item = ListView1->currentItem();
    // The current row and the selected row are separate things in Qt: a row can stay current after
    // its selection is taken away, and such a row is not an answer.
    return item && item->isSelected() ? item : nullptr;
}

void TfListSentaku::SelectRow(int index)
{
    // An index outside the list yields no item, and the selection then stays as it was.
    if (QTreeWidgetItem *item = ListView1->topLevelItem(index)) {
        ListView1->setCurrentItem(item);
        item->setSelected(true);
    }
}

// --- projects ---------------------------------------------------------------------------------------------------------

namespace {

void fillProjects(QTreeWidget *list, const QList<TKoujiRow> &projects)
{
    // clear() deletes the old items, so a pointer got from Selected() must not be kept across a
    // refill. Each new item is owned by the list it is constructed with.
    list->clear();
    for (const TKoujiRow &row : projects)
        new QTreeWidgetItem(list, {row.Code, row.Name});
}

} // namespace

// The source is kept and called at every Fill(), so whatever a given function refers to must live
// as long as the window.
TfKoujiItiran::TfKoujiItiran(QWidget *parent, std::function<QList<TKoujiRow>()> projects)
    : TfListSentaku(QStringLiteral("fKoujiItiran"), QStringLiteral("工事名一覧"), parent), projects_(std::move(projects))
{
    SetColumns({QStringLiteral("工事ID"), QStringLiteral("工事名")}, {100, 360});
    extraArea_->hide();
}

void TfKoujiItiran::Fill() { fillProjects(ListView1, projects_()); }

void TfKoujiItiran::showEvent(QShowEvent *event)
{
    TfListSentaku::showEvent(event);
    // Show events from the window system, such as a restore after minimising, do not refill the
    // list, so the selected row survives them.
    if (!event->spontaneous())
        platform::RunCommand([this] { Fill(); });
}

TfKoujiTouroku::TfKoujiTouroku(QWidget *parent)
    : TfListSentaku(QStringLiteral("fKoujiTouroku"), QStringLiteral("工事名の登録"), parent)
{
    SetColumns({QStringLiteral("工事ID"), QStringLiteral("工事名")}, {100, 360});
    auto *h = new QHBoxLayout(extraArea_);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("工事ID"), extraArea_));
    Edit1 = platform::NewControl<QLineEdit>(extraArea_, QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(120);
    h->addWidget(Edit1);
    h->addWidget(new QLabel(QStringLiteral("工事名"), extraArea_));
    Edit2 = platform::NewControl<QLineEdit>(extraArea_, QStringLiteral("Edit2"));
    h->addWidget(Edit2, 1);
    // The code is the project's key, taken by the register's rule when it stores; the name is one line of its
    // column, never cut.
    SetEntryField(Edit2, EntryKind::FreeText, QStringLiteral("工事名"), 128);
    Button1 = platform::NewControl<QPushButton>(extraArea_, QStringLiteral("Button1"), QStringLiteral("登録"));
    Button2 = platform::NewControl<QPushButton>(extraArea_, QStringLiteral("Button2"), QStringLiteral("削除"));
    h->addWidget(Button1);
    h->addWidget(Button2);
    using platform::OnCommand;
    OnCommand(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item, QTreeWidgetItem *before) {
        // A project typed and not registered is asked about before a row picked shows another; キャンセル keeps it
        // and the row it was typed beside.
        if (item && !mayReplaceEntries()) {
            // Putting the old row back changes the current item again; with the signals on, this
            // handler would run a second time and repeat the question.
            const QSignalBlocker quiet(ListView1);
            ListView1->setCurrentItem(before);
            return;
        }
        // The item is null when a refill empties the list; the boxes then keep their text, which
        // Register() relies on when it refills before marking the entries saved.
        if (item) {
            Edit1->setText(item->text(0));
            Edit2->setText(item->text(1));
            markEntriesSaved();
        }
    });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Register(); });
    OnCommand(Button2, &QPushButton::clicked, this, [this] { Delete(); });
    // Leaving with a project typed and not registered offers to register it.
    setSaveOnClosing([this] { Register(); });
}

void TfKoujiTouroku::Fill() { fillProjects(ListView1, KoujiList()); }

void TfKoujiTouroku::showEvent(QShowEvent *event)
{
    TfListSentaku::showEvent(event);
    if (!event->spontaneous())
        platform::RunCommand([this] { Fill(); });
}

void TfKoujiTouroku::Register()
{
    // When the store answers false, neither the list nor the saved mark changes, so the typed
    // project is still asked about on leaving.
    if (PutKouji(Edit1->text().trimmed(), Edit2->text().trimmed())) {
        Fill();
        markEntriesSaved();
    }
}

void TfKoujiTouroku::Delete()
{
    const QString code = Edit1->text().trimmed();
    // The code box decides what is deleted, not the selected row, so a typed code works too. A
    // code without a registered name is refused like an empty one.
    if (code.isEmpty() || KoujiNameOfCode(code).isEmpty()) {
        platform::Dialogs::information(QStringLiteral("削除する工事を選択してください。"));
        return;
    }
    if (!platform::Dialogs::yesNo(QStringLiteral("工事「%1」を削除しますか？").arg(code)))
        return;
    DeleteKouji(code);
    Edit1->clear();
    Edit2->clear();
    Fill();
    // Marked last, so that the two emptied boxes do not count as an unsaved entry.
    markEntriesSaved();
}

// --- tests --------------------------------------------------------------------------------------------------------

TfDataItiran::TfDataItiran(QWidget *parent)
    : TfListSentaku(QStringLiteral("fDataItiran"), QStringLiteral("データ一覧"), parent)
{
    extraArea_->hide();
    // Replaces the 640 by 420 set by the base constructor. The columns are not set here, so they
    // are left to the code that fills the list.
    resize(900, 460);
}

TfTakoujiSansyou::TfTakoujiSansyou(QWidget *parent)
    : TfListSentaku(QStringLiteral("fTakoujiSansyou"), QStringLiteral("他工事参照"), parent)
{
    // Code that fills the rows or reads the selected one must keep to this order: day 0, project
    // code 1, project name 2, number 3.
    SetColumns({QStringLiteral("試験日"), QStringLiteral("工事ID"), QStringLiteral("工事名"), QStringLiteral("No")},
               {90, 90, 280, 50});
    auto *h = new QHBoxLayout(extraArea_);
    h->setContentsMargins(0, 0, 0, 0);
    CheckBox1 = platform::NewControl<QCheckBox>(extraArea_, QStringLiteral("CheckBox1"),
                                                QStringLiteral("選択した日付も転記する。"));
    h->addWidget(CheckBox1);
    h->addStretch();
}
