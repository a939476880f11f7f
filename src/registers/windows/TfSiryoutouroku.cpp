/*
 * Edits one sample record: the boxes and the global TourokuSiryou register are copied to and fro,
 * and the register's methods read and write the store. Choosing a name, by box or by the search
 * list, ends in ChooseName, which loads the record and shows it. Save checks the entries, asks
 * before another registered name is overwritten, and only then fills the register and stores.
 * Delete works on the entries as they stand in the boxes. loadedName_ and the saved mark are
 * renewed together after a load or a store, so that later questions compare with the record on
 * show.
 */
#include "core/StoredName.h"
#include "registers/windows/TfSiryoutouroku.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "core/windows/EntryFields.h"
#include "core/windows/Tfmeta.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "registers/TTourokuSiryou.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/TfSiryouitiran.h"
#include "registers/windows/WindowSupport.h"

namespace {
// Only this category has the kind group; the same text decides its display, its loading and the
// check in Save.
const QString kShinkotsu = QStringLiteral("新骨材");
}

TfSiryoutouroku::TfSiryoutouroku(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fSiryoutouroku"));
    setWindowTitle(QStringLiteral("試料名の登録"));

    auto *menu = new QMenuBar(this);
    QMenu *file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    N1 = file->addAction(QStringLiteral("新規作成(&N)"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = file->addAction(QStringLiteral("削除(&D)"));
    N2->setObjectName(QStringLiteral("N2"));
    N3 = file->addAction(QStringLiteral("閉じる(&C)"));
    N3->setObjectName(QStringLiteral("N3"));

    auto combo = [this](const char *name) {
        auto *c = new TDropDownComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setMinimumWidth(240);
        return c;
    };
    ComboBox1 = combo("ComboBox1");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    ComboBox2 = combo("ComboBox2");
    ComboBox3 = combo("ComboBox3");
    ComboBox4 = combo("ComboBox4");
    ComboBox4->setEditable(false);
    // The texts of a sample, each as long as its column: never cut.
    SetEntryField(Edit1, EntryKind::PrintName, QStringLiteral("試料名(印刷名)"), VarcharBytes(128));
    SetEntryField(ComboBox2->lineEdit(), EntryKind::FreeText, QStringLiteral("産地"), VarcharBytes(128));
    SetEntryField(ComboBox3->lineEdit(), EntryKind::FreeText, QStringLiteral("納入者"), VarcharBytes(128));
    ComboBox4->addItems(TTourokuSiryou::KubunmeiList());
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("種類"),
                                  {QStringLiteral("粗骨材"), QStringLiteral("細骨材")}, 2, this);
    Button1 = new QPushButton(QStringLiteral("検索"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new QPushButton(QStringLiteral("保存"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button2 = new QPushButton(QStringLiteral("閉じる"), this);
    Button2->setObjectName(QStringLiteral("Button2"));

    auto *layout = new QGridLayout(this);
    layout->setMenuBar(menu);
    // Labels and fields pair by index, which is also the grid row; a new field needs its place in
    // both arrays.
    const char *labels[5] = {"試料名(登録名)", "試料名(印刷名)", "産　地", "納入者", "区分名"};
    QWidget *fields[5] = {ComboBox1, Edit1, ComboBox2, ComboBox3, ComboBox4};
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(QString::fromUtf8(labels[i]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        layout->addWidget(label, i, 0);
        layout->addWidget(fields[i], i, 1);
    }
    layout->addWidget(Button1, 0, 2);
    layout->addWidget(RadioGroup1, 5, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);
    layout->addLayout(buttons, 6, 0, 1, 3);

    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] {
        FormToInstance();
        RunCommand([this] {
            QStringList names;
            TourokuSiryou().GetSiryoumei(names);
            ComboBox1->setItemsKeepingText(names);
        });
    });
    // The box shows the new name already when this runs, so the question gets the text from before
    // the choice.
    platform::OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this] {
        if (mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            ChooseName();
    });
    platform::OnCommand(ComboBox2, &TDropDownComboBox::dropDown, this, [this] {
        RunCommand([this] {
            QStringList list;
            TourokuSiryou().GetSanti(list);
            ComboBox2->setItemsKeepingText(list);
        });
    });
    platform::OnCommand(ComboBox3, &TDropDownComboBox::dropDown, this, [this] {
        RunCommand([this] {
            QStringList list;
            TourokuSiryou().GetNouNyuSya(list);
            ComboBox3->setItemsKeepingText(list);
        });
    });
    platform::OnCommand(ComboBox4, &QComboBox::currentTextChanged, this, [this] { ShowKindGroup(); });
    platform::OnCommand(Button1, &QPushButton::clicked, this, &TfSiryoutouroku::Search);
    platform::OnCommand(Button3, &QPushButton::clicked, this, &TfSiryoutouroku::Save);
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] { setModalResult(platform::mrCancel); });
    platform::OnCommand(N1, &QAction::triggered, this, [this] {
        if (!mayReplaceEntries())
            return;
        ClearForm();
        loadedName_.clear();
        markEntriesSaved();
    });
    platform::OnCommand(N2, &QAction::triggered, this, &TfSiryoutouroku::Delete);
    platform::OnCommand(N3, &QAction::triggered, this, [this] { setModalResult(platform::mrCancel); });
    // Leaving with unsaved entries offers the save of "保存".
    setSaveOnClosing([this] { Save(); });
    setRecordKeys({ComboBox1});

    // Qt selects the first item when a combo box is filled; this takes the category back to none.
    ClearForm();
    centreOnScreen();
}

void TfSiryoutouroku::ClearForm()
{
    ComboBox1->setEditText(QString());
    Edit1->clear();
    ComboBox2->setEditText(QString());
    ComboBox3->setEditText(QString());
    ComboBox4->setCurrentIndex(-1);
    RadioGroup1->setVisible(false);
}

void TfSiryoutouroku::ShowKindGroup() { RadioGroup1->setVisible(ComboBox4->currentText() == kShinkotsu); }

void TfSiryoutouroku::FormToInstance()
{
    TTourokuSiryou &s = TourokuSiryou();
    s.Siryoumei = RegisterName(ComboBox1->currentText());
    s.Printmei = Edit1->text();
    s.Santi = ComboBox2->currentText();
    s.Nounyusya = ComboBox3->currentText();
    // The index as text: "0" for 粗骨材, "1" for 細骨材, "-1" for no choice, copied also while the group
    // is hidden.
    s.Kubun = QString::number(RadioGroup1->itemIndex());
    s.Kubunmei = ComboBox4->currentText();
}

void TfSiryoutouroku::InstanceToForm()
{
    TTourokuSiryou &s = TourokuSiryou();
    ComboBox1->setEditText(s.Siryoumei);
    Edit1->setText(s.Printmei);
    ComboBox2->setEditText(s.Santi);
    ComboBox3->setEditText(s.Nounyusya);
    // An empty text would read as 0 and select 粗骨材; "-1" stands for no choice. s is a reference,
    // so the register itself changes too.
    if (s.Kubun.isEmpty())
        s.Kubun = QStringLiteral("-1");
    ComboBox4->setCurrentIndex(ComboBox4->findText(s.Kubunmei));
    if (s.Kubunmei == kShinkotsu)
        RadioGroup1->setItemIndex(s.Kubun.toInt());
    // currentTextChanged fires only when the text changes, so the group is brought up to date here
    // in any case.
    ShowKindGroup();
}

// The name goes into the register first, because GetData takes no argument and has to find its key
// there; the boxes are then overwritten with the register's fields. loadedName_ is read back from
// the box after that, so it holds the name as shown, in its registered form.
void TfSiryoutouroku::ChooseName()
{
    FormToInstance();
    RunCommand([] { TourokuSiryou().GetData(); });
    InstanceToForm();
    loadedName_ = RegisterName(ComboBox1->currentText());
    markEntriesSaved();
}

void TfSiryoutouroku::Save()
{
    // One form of a name: "新骨材A " is 新骨材A.
    const QString name = RegisterName(ComboBox1->currentText());
    if (name.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("試料名を入力してください。"));
        return;
    }
    // The columns SIRYOUMEI and PRINTMEI are VARCHAR(128).
    if (!CheckStoredName(QStringLiteral("試料名(登録名)"), name, VarcharBytes(128)) ||
        !CheckStoredName(QStringLiteral("試料名(印刷名)"), Edit1->text(), VarcharBytes(128)))
        return;
    // Only 新骨材 needs a kind; for the other categories an index of -1 goes through.
    if (ComboBox4->currentText() == kShinkotsu && RadioGroup1->itemIndex() < 0) {
        platform::Dialogs::information(QStringLiteral("区分を選択してください。"));
        return;
    }
    QStringList registered;
    bool mayStore = false;
    // The names are fetched fresh for the comparison. Both a failed query and a declined question
    // end the save: the first by RunCommand's false, the second by mayStore staying false.
    if (!RunCommand([&] {
            TourokuSiryou().GetSiryoumei(registered);
            mayStore = MayStoreOverOther(name, loadedName_, registered);
        }) ||
        !mayStore)
        return;
    // Reached only when every check has passed, so a refused save doesn't copy the entries into
    // the register.
    FormToInstance();
    if (RunCommand([&] {
            // The row is stored first: if that throws, the list order isn't touched.
            TourokuSiryou().PutData();
            TourokuSiryou().MoveToEndOfNarabi(name);
        })) {
        // The stored name becomes the loaded one, so a second save of it no longer counts as
        // storing over another record.
        loadedName_ = name;
        ShowStoredName(ComboBox1, name);
        markEntriesSaved();
        fmeta()->showModal();
    }
}

void TfSiryoutouroku::Delete()
{
    FormToInstance();
    const QString name = TourokuSiryou().Siryoumei;
    if (name.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("試料名を選択してください。"));
        return;
    }
    if (!platform::Dialogs::yesNo(QStringLiteral("試料名「%1」を削除しますか？").arg(name)))
        return;
    // The name leaves the list order only with its row: a name whose print name or category differs from the
    // stored row stays registered, and so stays in the order.
    bool deleted = false;
    // DeleteData tells through its result whether a row was deleted; a failure instead makes
    // RunCommand return false and ends the method without the message below.
    if (!RunCommand([&] {
            deleted = TourokuSiryou().DeleteData();
            if (deleted)
                TourokuSiryou().RemoveFromNarabi(TTourokuSiryou::KeyOf(name));
        }))
        return;
    if (!deleted) {
        platform::Dialogs::information(QStringLiteral("試料名「%1」（印刷名「%2」、区分「%3」）は登録されていないため、削除しませんでした。")
                                           .arg(TTourokuSiryou::KeyOf(name), TourokuSiryou().Printmei, TourokuSiryou().Kubunmei));
        return;
    }
    ClearForm();
    RadioGroup1->setItemIndex(0);
    markEntriesSaved();
}

QString TfSiryoutouroku::entriesTitle() const { return RegisterName(ComboBox1->currentText()); }

void TfSiryoutouroku::Search()
{
    TfSiryouitiran list(this);
    if (!RunCommand([&] { list.SetRows(TourokuSiryou().MakeList()); }))
        return;
    TSiryouListRow row;
    // The tests run left to right: the question about unsaved entries comes only after OK with a
    // row selected, and a refusal keeps the window's entries.
    if (list.showModal() != platform::mrOk || !list.SelectedRow(row) || !mayReplaceEntries())
        return;
    TTourokuSiryou &s = TourokuSiryou();
    s.Siryoumei = row.Siryoumei;
    s.Kubunmei = row.Kubunmei;
    // ChooseName begins by copying the boxes to the register, so the row's name and category have
    // to be in the boxes as well, or the old entries would overwrite them.
    ComboBox1->setEditText(s.Siryoumei);
    ComboBox4->setCurrentIndex(ComboBox4->findText(s.Kubunmei));
    ChooseName();
}
