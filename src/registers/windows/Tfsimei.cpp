#include "core/StoredName.h"
#include "registers/windows/Tfsimei.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "core/windows/Tfmeta.h"
#include "platform/CommandGuard.h"
#include "registers/TSimei.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/WindowSupport.h"

Tfsimei::Tfsimei(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fsimei"));
    setWindowTitle(QStringLiteral("氏名登録"));

    auto *menu = new QMenuBar(this);
    QMenu *file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    N1 = file->addAction(QStringLiteral("新規作成(&N)"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = file->addAction(QStringLiteral("削除(&D)"));
    N2->setObjectName(QStringLiteral("N2"));
    N3 = file->addAction(QStringLiteral("閉じる(&C)"));
    N3->setObjectName(QStringLiteral("N3"));

    auto *label = new QLabel(QStringLiteral("氏名"), this);
    label->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new TDropDownComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(200);
    Button1 = new QPushButton(QStringLiteral("登録"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("閉じる"), this);
    Button2->setObjectName(QStringLiteral("Button2"));

    auto *layout = new QGridLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(label, 0, 0);
    layout->addWidget(ComboBox1, 0, 1, 1, 2);
    layout->addWidget(Button1, 1, 1);
    layout->addWidget(Button2, 1, 2);

    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] {
        RunCommand([this] {
            QStringList names;
            Simei().MakeSokuteisyaList(names);
            ComboBox1->setItemsKeepingText(names);
        });
    });
    platform::OnCommand(Button1, &QPushButton::clicked, this, &Tfsimei::Register);
    platform::OnCommand(Button2, &QPushButton::clicked, this, &Tfsimei::Close);
    platform::OnCommand(N3, &QAction::triggered, this, &Tfsimei::Close);
    platform::OnCommand(N1, &QAction::triggered, this, [this] {
        if (!mayReplaceEntries())
            return;
        Simei().sokuteisya.clear();
        ComboBox1->setEditText(QString());
        markEntriesSaved();
    });
    // Leaving with a name typed and not registered offers to register it.
    // Registered so, the name is taken as the window's answer, as after 登録 and 閉じる.
    setSaveOnClosing([this] {
        Register();
        if (!registered_.isEmpty() && !entriesModified())
            setModalResult(platform::mrOk);
    });
    platform::OnCommand(N2, &QAction::triggered, this, &Tfsimei::Delete);
    centreOnScreen();
}

void Tfsimei::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    registered_.clear();
}

void Tfsimei::Register()
{
    // One form of a name: "山田 " is 山田.
    const QString name = RegisterName(ComboBox1->currentText());
    if (name.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("氏名を入力してください。"));
        return;
    }
    // The column SOKUTEISYA is VARCHAR(16); a name refused never reaches the record.
    if (!CheckStoredName(QStringLiteral("氏名"), name, VarcharBytes(16)))
        return;
    Simei().sokuteisya = name;
    if (RunCommand([] { Simei().PutData(); })) {
        registered_ = Simei().sokuteisya;
        ShowStoredName(ComboBox1, name);
        markEntriesSaved();
        fmeta()->showModal();
    }
}

void Tfsimei::Delete()
{
    const QString name = TSimei::KeyOf(ComboBox1->currentText());
    if (name.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("削除する氏名を入力してください。"));
        return;
    }
    Simei().sokuteisya = name;
    bool deleted = false;
    if (!RunCommand([&deleted] { deleted = Simei().DeleteData(); }))
        return; // the box keeps the name: nothing was deleted
    if (!deleted) {
        platform::Dialogs::information(QStringLiteral("氏名「%1」は登録されていないため、削除しませんでした。").arg(name));
        return;
    }
    if (registered_ == name)
        registered_.clear();
    ComboBox1->setEditText(QString());
    markEntriesSaved();
}

void Tfsimei::Close()
{
    if (registered_.isEmpty()) {
        setModalResult(platform::mrCancel); // asks about a name typed and not registered
        return;
    }
    // Answering OK with the name registered before, a name typed since would go without the question Cancel asks.
    if (mayClose() && isVisible())
        setModalResult(platform::mrOk);
}
