#include "registers/windows/TFormSelectSikensya.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/windows/EntryFields.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "registers/SinkotuItiranSheet.h"
#include "registers/TSimei.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/Tfsimei.h"
#include "registers/windows/WindowSupport.h"

TFormSelectSikensya::TFormSelectSikensya(QWidget *parent) : platform::Form(parent)
{
    // A tester to pick: closing picks none and asks nothing.
    setClosingAsks(false);
    setObjectName(QStringLiteral("FormSelectSikensya"));
    setWindowTitle(QStringLiteral("試験者選択"));
    auto *label = new QLabel(QStringLiteral("試験者名を選択してください"), this);
    label->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new TDropDownComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(200);
    // The tester is printed on the aggregate test list, picked from the register or typed: a one-line text as long
    // as the list's tester field, never cut.
    SetEntryField(ComboBox1->lineEdit(), EntryKind::FreeText, QStringLiteral("試験者"), kItiranTesterBytes);
    Button1 = new QPushButton(QStringLiteral("氏名登録"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    BitBtn1 = new QPushButton(QStringLiteral("選択"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    setButtonModalResult(BitBtn1, platform::mrOk);

    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(ComboBox1, 1, 0, 1, 2);
    layout->addWidget(Button1, 2, 0);
    layout->addWidget(BitBtn1, 2, 1);

    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] {
        RunCommand([this] {
            QStringList names;
            Simei().MakeSokuteisyaList(names);
            ComboBox1->setItemsKeepingText(names);
        });
    });
    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] {
        Tfsimei window(this);
        if (window.showModal() == platform::mrOk)
            ComboBox1->setEditText(window.RegisteredName());
    });
    centreOnScreen();
}

QString TFormSelectSikensya::SelectedName() const { return ComboBox1->currentText(); }
