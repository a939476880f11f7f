/*
 * Builds and connects the controls common to the two LEAB simulation windows, and leaves the grid
 * layout, the record and the file access to virtual methods of the derived window. Settings move
 * between the form, the mix record and a simulation file: saving goes from form to record to file,
 * choosing a name goes from file to record to form. Showing the window for another mix than the
 * last one empties form and record before the file is read. The building steps must come before
 * ConnectShared, which connects the controls they make.
 */
#include "calc/leab/LeabSimWindow.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/SystemInfo.h"
#include "core/windows/DropDownComboBox.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
#include "platform/NumberField.h"
#include "platform/ScrollPage.h"
#include "platform/XmlDocument.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/WindowSupport.h"

using platform::NewControl;
using platform::OnCommand;

namespace {

// The density scatter is one setting for both methods: the last one used is offered again.
const QString kScatterSetting = QStringLiteral("MrsLeabMitudoBaratsuki");

} // namespace

// Makes only the outer layout. The public control pointers hold no value until the building steps
// have run: AddCommandButtons and AddRangeGrid need Top from AddNameAndCount, and AddGridMenu
// needs Ad1 from AddRangeGrid.
LeabSimWindow::LeabSimWindow(QWidget *parent, const QString &name, const QString &title) : platform::Form(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    setModal(false);
    Outer = new QVBoxLayout(this);
}

LeabSimWindow::~LeabSimWindow() = default;

void LeabSimWindow::AddFileMenu(QMenuBar *bar)
{
    QMenu *file = bar->addMenu(QStringLiteral("ファイル"));
    N1 = file->addAction(QStringLiteral("新規作成(&N)"));
    N1->setObjectName(QStringLiteral("N1"));
    R1 = file->addAction(QStringLiteral("登録(&R)"));
    R1->setObjectName(QStringLiteral("R1"));
    D1 = file->addAction(QStringLiteral("削除(&D)"));
    D1->setObjectName(QStringLiteral("D1"));
    C1 = file->addAction(QStringLiteral("閉じる(&C)"));
    C1->setObjectName(QStringLiteral("C1"));
    // QLayout keeps a menu bar at the top, outside its margins, so Top still lands below it
    // although it is added later.
    Outer->setMenuBar(bar);
}

void LeabSimWindow::AddNameAndCount()
{
    Top = new QWidget(this);
    QGridLayout *g = TopGrid = new QGridLayout(Top);
    ComboBox1 = NewControl<TDropDownComboBox>(Top, "ComboBox1");
    g->addWidget(new QLabel(QStringLiteral("シミュレーション名"), Top), 0, 0);
    g->addWidget(ComboBox1, 0, 1, 1, 3);
    // The starting 3 is given to Edit1 and to UpDown1 separately, because nothing links the two
    // until ConnectShared calls SetCountField.
    Edit1 = NewControl<QLineEdit>(Top, "Edit1", QStringLiteral("3"));
    UpDown1 = NewControl<QSpinBox>(Top, "UpDown1");
    UpDown1->setRange(1, 5);
    UpDown1->setValue(3);
    g->addWidget(new QLabel(QStringLiteral("供試体の個数"), Top), 1, 0);
    g->addWidget(Edit1, 1, 1);
    g->addWidget(UpDown1, 1, 2);
    Edit2 = NewControl<QLineEdit>(Top, "Edit2");
    UseRangeField(Edit2, QStringLiteral("実際密度のばらつき"));
    g->addWidget(new QLabel(QStringLiteral("実際密度のばらつき"), Top), 2, 0);
    g->addWidget(Edit2, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("※入力例「-0.005_0.005」　「-0.010_0.005」"), Top), 3, 1, 1, 3);
}

void LeabSimWindow::AddCommandButtons()
{
    BitBtn3 = NewControl<QPushButton>(Top, "BitBtn3", QStringLiteral("実行"));
    BitBtn4 = NewControl<QPushButton>(Top, "BitBtn4", QStringLiteral("登録"));
    BitBtn5 = NewControl<QPushButton>(Top, "BitBtn5", QStringLiteral("閉じる"));
    TopGrid->addWidget(BitBtn3, 0, 5);
    TopGrid->addWidget(BitBtn4, 1, 5);
    TopGrid->addWidget(BitBtn5, 2, 5);
    BitBtn1 = NewControl<QPushButton>(Top, "BitBtn1", QStringLiteral("すべてつける"));
    BitBtn2 = NewControl<QPushButton>(Top, "BitBtn2", QStringLiteral("すべて外す"));
}

void LeabSimWindow::AddRangeGrid()
{
    Outer->addWidget(Top);
    auto *page = new QWidget;
    Body = new QVBoxLayout(page);
    Body->setContentsMargins(0, 0, 0, 0);
    page_ = platform::NewScrollPage(this, page, QStringLiteral("ScrollBox1"));
    // Stretch 1 gives the scroll page the height the window gains, while Top keeps its own.
    Outer->addWidget(page_, 1);
    Ad1 = NewControl<platform::Grid>(page, "Ad1");
    Ad1->setShowAllCells(true);
    Body->addWidget(Ad1);
    platform::OnCommand(Ad1, &platform::Grid::gridEnter, this, [this] { SetImeOff(Ad1); });
}

void LeabSimWindow::SizeToPage(QSize designSize) { platform::ResizeToShowPage(this, page_, designSize); }

void LeabSimWindow::AddGridMenu(const QString &kugeki)
{
    PopupMenu1 = platform::AddGridClipboardMenu(
        Ad1, {QStringLiteral("PopupMenu1"), QStringLiteral("C2"), QStringLiteral("X2"), QStringLiteral("V2"),
              QStringLiteral("D2")});
    Kugeki1 = PopupMenu1->addAction(kugeki);
    Kugeki1->setObjectName(QStringLiteral("Kugeki1"));
}

// simNames is copied into the connection, because the parameter is gone by the time the list drops
// down. It is asked again at each drop-down, so simulations saved or deleted meanwhile are listed
// correctly, and the text in the box stays.
void LeabSimWindow::ConnectShared(std::function<QStringList()> simNames)
{
    OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this,
              [this, simNames] { ComboBox1->setItemsKeepingText(simNames()); });
    // The box already shows the chosen name when this runs, so the text from before the choice is
    // passed along with the question.
    OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this](const QString &name) {
        if (!mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            return;
        // The order matters: the record is filled, then shown, and only then do the entries count
        // as saved, since CopyToForm itself changes the boxes. A file that raises on reading skips
        // both later steps, so the form keeps its entries and they still count as changed.
        XMLGetData(name);
        CopyToForm();
        markEntriesSaved();
    });
    // Edit1 holds 1 to 5 (a block holds five specimens) and keeps UpDown1 in step, and the other way round.
    SetCountField(Edit1, UpDown1, QStringLiteral("供試体の個数"));
    OnCommand(BitBtn3, &QPushButton::clicked, this, [this] { Execute(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { SaveSim(); });
    OnCommand(R1, &QAction::triggered, this, [this] { SaveSim(); });
    // The window keeps its entries while it is hidden and shows them again for the same mix: closing drops
    // nothing and asks nothing.
    setClosingAsks(false);
    // Another simulation, or an emptied one, in place of changed entries offers their registration first.
    setSaveOnClosing([this] { SaveSim(); });
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { hide(); });
    OnCommand(C1, &QAction::triggered, this, [this] { hide(); });
    OnCommand(N1, &QAction::triggered, this, [this] {
        if (!mayReplaceEntries())
            return;
        // Record and form are both emptied; with the form alone cleared, the old ranges would
        // still be in the record.
        ISimDataClear();
        FormClear();
        markEntriesSaved();
    });
    // An empty name does nothing and says nothing. The message is for a name that DeleteSim finds
    // no file for.
    OnCommand(D1, &QAction::triggered, this, [this] {
        const QString name = RegisterName(ComboBox1->currentText());
        if (!name.isEmpty() && !DeleteSim(name))
            platform::Dialogs::information(
                QStringLiteral("シミュレーション「%1」は登録されていないため、削除しませんでした。").arg(name));
    });
}

void LeabSimWindow::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] {
        const QString mix = PrintMixData().KongoubutuName;
        // A null shownFor_ means never set up. The test is needed because Qt compares a null
        // string equal to an empty one, so a mix without a name would otherwise pass for one
        // already shown.
        if (!shownFor_.isNull() && shownFor_ == mix) {
            ShownAgain();
            return;
        }
        shownFor_ = mix;
        SetUpFor(mix);
    });
}

void LeabSimWindow::SetUpShared(platform::ShortStr<128> &simName, const QString &mix)
{
    // The grid is laid out first, as MakeAd writes its own headers and would overwrite the title
    // set below. The columns are widened only after that title is in place.
    MakeAd();
    FormClear();
    ISimDataClear();
    Ad1->setCells(5, 0, QStringLiteral("空中質量と表乾質量の差"));
    Ad1->widenColsToTitles();
    if (simName.isEmpty())
        simName = mix;
    // A simulation file that cannot be read is said; the window still opens, on the cleared settings.
    try {
        // The record was cleared above, so when there is no file of this name the form shows empty
        // ranges and not those of the previous mix.
        XMLGetData(simName);
    } catch (const platform::XmlError &e) {
        platform::Dialogs::warning(e.message());
    }
    CopyToForm();
    Edit2->setText(ReadSettingString(kScatterSetting));
}

void LeabSimWindow::SaveSim()
{
    // "登録" from the menu takes the focus from no box: a box being typed is checked before anything is stored.
    if (!platform::CheckNumberFields(this))
        return;
    // The name is settled before the form is copied, so a refused name leaves the record as it
    // was.
    const QString name = NameToStore();
    if (name.isEmpty())
        return;
    CopyFromForm();
    if (!PutXMLData(name))
        return;
    // Reached only when the file was written, so the mix does not come to name a simulation that
    // was never stored. Marking the entries as saved comes last for the same reason: after an
    // early return they still count as changed.
    PrintMixData().IMrs.ISimName = name;
    WriteSettingString(kScatterSetting, Edit2->text());
    markEntriesSaved();
}

bool LeabSimWindow::StoreBeforeRun()
{
    if (!platform::CheckNumberFields(this))
        return false;
    // The scatter is kept before the name is looked at, so it is remembered even when the name is
    // then refused and nothing runs.
    WriteSettingString(kScatterSetting, Edit2->text());
    // A run without a name stores no settings; a name is stored as every name is.
    if (StoredNameOf(ComboBox1->currentText()).isEmpty()) {
        // This case needs its own branch, because an empty answer from NameToStore below means
        // stop. The run takes its settings from the record, so the form is still copied; ISimName
        // stays as it was.
        CopyFromForm();
        return true;
    }
    const QString name = NameToStore();
    if (name.isEmpty())
        return false;
    CopyFromForm();
    if (!PutXMLData(name))
        return false;
    PrintMixData().IMrs.ISimName = name;
    return true;
}

void LeabSimWindow::ClearNameAndCount()
{
    ComboBox1->setEditText(QString());
    ComboBox1->clear();
    Edit1->setText(QStringLiteral("3"));
    UpDown1->setValue(3);
}

void LeabSimWindow::ShowCount(const QString &count)
{
    if (count.isEmpty())
        return;
    Edit1->setText(count);
    // QSpinBox clamps to its range, so a count of 9 from a file becomes 5 in UpDown1.
    UpDown1->setValue(StrToIntOrZero(count));
}

QString LeabSimWindow::CurrentName() const { return StoredNameOf(ComboBox1->currentText()); }

QString LeabSimWindow::NameToStore()
{
    // The box shows the name the file is given.
    return TakeTypedName(ComboBox1, QStringLiteral("シミュレーション名"), platform::ShortStr<128>::capacity);
}

QString LeabSimWindow::CountText() const { return Edit1->text(); }

void LeabSimWindow::ShowName(const QString &name) { ComboBox1->setEditText(name); }
