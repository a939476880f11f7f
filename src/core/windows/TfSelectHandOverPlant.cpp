/*
 * Lets the user pick a year folder and some of its plant folders, and hands back only their names.
 * Opening the year box lists the folders under the data root, and choosing a year refills the
 * plant list from that folder. The opener reads both answers once the dialog has closed with OK,
 * so it has to keep the dialog alive until then.
 */
#include "core/windows/TfSelectHandOverPlant.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/YearPlantFolders.h"
#include "core/windows/DropDownComboBox.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"

TfSelectHandOverPlant::TfSelectHandOverPlant(QWidget *parent) : platform::Form(parent)
{
    // The plants to hand over, to pick: closing hands none over and asks nothing.
    setClosingAsks(false);
    setObjectName(QStringLiteral("fSelectHandOverPlant"));
    setWindowTitle(QStringLiteral("引き継ぐプラントの選択"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(300, 330);

    auto *yearLabel = new QLabel(QStringLiteral("引継年度"), this);
    yearLabel->setGeometry(12, 14, 70, 22);
    ComboBox1 = new TDropDownComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(86, 12, 200, 24);

    auto *plantLabel = new QLabel(QStringLiteral("プラント"), this);
    plantLabel->setGeometry(12, 46, 70, 22);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
    ListBox1->setGeometry(12, 68, 274, 200);

    Button3 = new QPushButton(QStringLiteral("すべて"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(12, 282, 80, 28);
    Button1 = new QPushButton(QStringLiteral("プラント選択"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(110, 282, 90, 28);
    Button2 = new QPushButton(QStringLiteral("閉じる"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(206, 282, 80, 28);
    // These two buttons need no click handler of their own: the modal result is the whole answer.
    setButtonModalResult(Button1, platform::mrOk);
    setButtonModalResult(Button2, platform::mrCancel);

    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    platform::OnCommand(ComboBox1, &TDropDownComboBox::chosen, this,
                        [this](const QString &year) { ComboBox1Select(year); });
    platform::OnCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

QString TfSelectHandOverPlant::handOverYear() const { return ComboBox1->currentText(); }

QStringList TfSelectHandOverPlant::selectedPlants() const
{
    QStringList plants;
    // Walks the rows instead of asking for selectedItems(), whose order Qt does not promise.
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->isSelected())
            plants << ListBox1->item(i)->text();
    return plants;
}

void TfSelectHandOverPlant::ComboBox1DropDown()
{
    QStringList years;
    ListSubFolders(GetDataRootFolder(), years);
    // The year already in the box has to survive the refill, as handOverYear() reads that text
    // later.
    ComboBox1->setItemsKeepingText(years);
}

void TfSelectHandOverPlant::ComboBox1Select(const QString &year)
{
    // Stays empty when the name is refused, so the list is cleared rather than left with the
    // plants of another year.
    QStringList plants;
    // A typed name is looked up only as one folder of the data root.
    if (IsValidFolderName(year))
        ListSubFolders(GetDataRootFolder() + QDir::separator() + year, plants);
    ListBox1->clear();
    ListBox1->addItems(plants);
}

void TfSelectHandOverPlant::Button3Click()
{
    // With no items item(0) is null, and the next step would dereference it.
    if (ListBox1->count() == 0)
        return;
    // The first item decides for the whole list. With the first unselected and the second
    // selected, both end up selected; with the first selected and the second not, both end up
    // deselected.
    const bool select = !ListBox1->item(0)->isSelected();
    for (int i = 0; i < ListBox1->count(); ++i)
        ListBox1->item(i)->setSelected(select);
}
