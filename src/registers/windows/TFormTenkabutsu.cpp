#include "registers/windows/TFormTenkabutsu.h"

#include <QAction>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include "platform/DialogBoxes.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "core/windows/EntryFields.h"
#include "core/NumberText.h"
#include "platform/Controls.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
#include "registers/MaterialFileName.h"
#include "registers/TKongoubutsu.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/WindowSupport.h"

using platform::NewControl;

namespace {

const QString kNothingToDelete = QStringLiteral("削除するデータがありません。");

// An edit of names and places, typed in Japanese.
QLineEdit *japaneseEdit(QWidget *parent, const char *name)
{
    auto *e = NewControl<QLineEdit>(parent, QLatin1String(name));
    e->setAttribute(Qt::WA_InputMethodEnabled, true);
    return e;
}

QAction *makeAction(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

} // namespace

TFormTenkabutsu::TFormTenkabutsu(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormTenkabutsu"));
    setWindowTitle(QStringLiteral("添加物"));
    Kongoubutsu = new TKongoubutsu(this);

    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MainMenu1"));
    FileMenu = menu->addMenu(QStringLiteral("ファイル(&F)"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    N1 = makeAction(FileMenu, "N1", QStringLiteral("新規作成(&N)"));
    FileMenu->addSeparator();
    N2 = makeAction(FileMenu, "N2", QStringLiteral("開く(&O)"));
    FileMenu->addSeparator();
    N3 = makeAction(FileMenu, "N3", QStringLiteral("材料削除(&D)"));
    N4 = makeAction(FileMenu, "N4", QStringLiteral("日付データ削除(&E)"));
    FileMenu->addSeparator();
    N5 = makeAction(FileMenu, "N5", QStringLiteral("閉じる(&C)"));

    ComboBox1 = new TDropDownComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setAttribute(Qt::WA_InputMethodEnabled, true);
    ComboBox1->setMinimumWidth(260);
    Edit1 = japaneseEdit(this, "Edit1");
    Edit2 = japaneseEdit(this, "Edit2");
    Edit3 = japaneseEdit(this, "Edit3");
    // The texts beside the name, each as long as its record field: never cut.
    SetEntryField(Edit1, EntryKind::PrintName, QStringLiteral("印刷名"), platform::TextBytes<decltype(TIKongoubutsuKikaku::PrintName)>);
    SetEntryField(Edit2, EntryKind::FreeText, QStringLiteral("産地"), platform::TextBytes<decltype(TIKongoubutsuKikaku::Santi)>);
    SetEntryField(Edit3, EntryKind::FreeText, QStringLiteral("納入者"), platform::TextBytes<decltype(TIKongoubutsuKikaku::Nonyusya)>);
    ComboBox2 = new TDropDownComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setAttribute(Qt::WA_InputMethodEnabled, false); // dates are typed in half-width digits
    Label6 = NewControl<QLabel>(this, "Label6", QString());
    Label6->setMinimumWidth(80);
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("種別"),
                                  {QStringLiteral("改質剤"), QStringLiteral("添加材料")}, 2, this);

    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(4);
    Ad1->setRowCount(6);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(2);
    Ad1->setFixedColsEditable(true);
    const int widths[4] = {110, 50, 100, 100};
    for (int c = 0; c < 4; ++c)
        Ad1->setColWidths(c, widths[c]);
    Ad1->setColAlignment(1, Qt::AlignCenter);
    Ad1->setColAlignment(2, Qt::AlignCenter);
    Ad1->setColAlignment(3, Qt::AlignCenter);
    Ad1->setEditing(true);
    Ad1->setRangeSelect(true);
    Ad1->setAdvanceOnEnter(true);
    Ad1->setAdvanceDirection(platform::Grid::AdvanceDirection::TopBottom);
    Ad1->setClipboardKeys(true);
    Ad1->setMinimumSize(370, 6 * 24 + 4);
    // Every cell of an item is a text of its record field: its name, its unit, the value measured and the 規格
    // (written as text: a range, "-", "報告").
    SetTextCells(Ad1, EntryKind::FreeText, [](int, int) { return platform::TextBytes<decltype(TIKongoubutsuKikaku::Koumoku)>; });
    QMenu *popup = platform::AddGridClipboardMenu(
        Ad1, {QStringLiteral("PopupMenu1"), QStringLiteral("Copy1"), QStringLiteral("Cut1"), QStringLiteral("Paste1"),
              QStringLiteral("Delete1")});
    if (auto *remove = popup->findChild<QAction *>(QStringLiteral("Delete1")))
        remove->setText(QStringLiteral("削除"));

    BitBtn1 = new QPushButton(QStringLiteral("保存"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("保存して閉じる"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    auto *layout = new QGridLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(NewControl<QLabel>(this, "Label1", QStringLiteral("材料名")), 0, 0);
    layout->addWidget(ComboBox1, 0, 1, 1, 2);
    layout->addWidget(NewControl<QLabel>(this, "Label2", QStringLiteral("印刷名")), 1, 0);
    layout->addWidget(Edit1, 1, 1, 1, 2);
    layout->addWidget(NewControl<QLabel>(this, "Label3", QStringLiteral("産　地")), 2, 0);
    layout->addWidget(Edit2, 2, 1, 1, 2);
    layout->addWidget(NewControl<QLabel>(this, "Label4", QStringLiteral("納入者")), 3, 0);
    layout->addWidget(Edit3, 3, 1, 1, 2);
    layout->addWidget(NewControl<QLabel>(this, "Label5", QStringLiteral("試験日")), 4, 0);
    layout->addWidget(ComboBox2, 4, 1);
    layout->addWidget(Label6, 4, 2);
    layout->addWidget(RadioGroup1, 5, 0, 1, 3);
    layout->addWidget(Ad1, 6, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons, 7, 0, 1, 3);

    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] {
        QStringList names;
        Kongoubutsu->MakeList(names);
        ComboBox1->setItemsKeepingText(names);
    });
    platform::OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this](const QString &name) {
        if (!mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            return;
        ComboBox1->setEditText(name);
        Load();
    });
    platform::OnCommand(ComboBox2, &TDropDownComboBox::dropDown, this, [this] {
        QStringList dates;
        Kongoubutsu->IKongoubutsu.IKikaku.ZairyoName = ComboBox1->currentText();
        Kongoubutsu->MakeHidukeList(dates);
        ComboBox2->setItemsKeepingText(dates);
    });
    platform::OnCommand(ComboBox2, &TDropDownComboBox::chosen, this, [this](const QString &date) {
        if (!mayReplaceEntries(ComboBox2, ComboBox2->textBeforeChoice()))
            return;
        ComboBox2->setEditText(date);
        Load();
    });
    platform::OnCommand(ComboBox2, &QComboBox::editTextChanged, this, [this] { DispYoubi(); });
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { Save(); });
    platform::OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { SaveAndClose(); });
    platform::OnCommand(N1, &QAction::triggered, this, [this] {
        if (!mayReplaceEntries())
            return;
        FormClear();
        markEntriesSaved();
    });
    platform::OnCommand(N2, &QAction::triggered, this, [this] { OpenClick(); });
    platform::OnCommand(N3, &QAction::triggered, this, [this] { DeleteMaterialClick(); });
    platform::OnCommand(N4, &QAction::triggered, this, [this] { DeleteDateClick(); });
    platform::OnCommand(N5, &QAction::triggered, this, [this] { setModalResult(platform::mrCancel); });
    // Leaving with unsaved entries offers the save of "保存".
    setSaveOnClosing([this] { Save(); });
    setRecordKeys({ComboBox1, ComboBox2});

    SetTitle();
    centreOnScreen();
}

TFormTenkabutsu::~TFormTenkabutsu() = default;

void TFormTenkabutsu::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    if (!event->spontaneous())
        RunCommand([this] { FormClear(); });
}

void TFormTenkabutsu::SetTitle()
{
    const char *titles[4] = {"項目", "単位", "性状値", "規格値"};
    for (int c = 0; c < 4; ++c) {
        Ad1->setCells(c, 0, QString::fromUtf8(titles[c]));
        Ad1->setAlignments(c, 0, Qt::AlignCenter);
    }
}

QString TFormTenkabutsu::entriesTitle() const { return RegisterName(ComboBox1->currentText()); }

void TFormTenkabutsu::FormClear()
{
    loadedName_.clear();
    ComboBox1->setEditText(QString());
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    ComboBox2->setEditText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    RadioGroup1->setItemIndex(0);
    Ad1->clearAll();
    SetTitle();
    DispYoubi();
    Kongoubutsu->Clear();
}

void TFormTenkabutsu::DispYoubi() { Label6->setText(LongDayNameOf(ComboBox2->currentText())); }

bool TFormTenkabutsu::CopyFromForm()
{
    const QString date = ComboBox2->currentText();
    if (!IsDateStr(date)) {
        platform::Dialogs::error(QStringLiteral("'%1' は正しい日付ではありません。").arg(date));
        return false;
    }
    TIKongoubutsu &r = Kongoubutsu->IKongoubutsu;
    r.IKikaku.ZairyoName = RegisterName(ComboBox1->currentText());
    r.IKikaku.PrintName = Edit1->text();
    r.IKikaku.Santi = Edit2->text();
    r.IKikaku.Nonyusya = Edit3->text();
    r.IKikaku.Kubun = RadioGroup1->itemIndex() == 1 ? 1 : 0;
    for (int i = 0; i < 5; ++i) {
        r.IKikaku.Koumoku[i] = Ad1->cells(0, i + 1);
        r.IKikaku.tani[i] = Ad1->cells(1, i + 1);
        r.IData.Sikenti[i] = Ad1->cells(2, i + 1);
        r.IKikaku.Kikakuti[i] = Ad1->cells(3, i + 1);
    }
    r.IData.Hiduke = StrToDateOrZero(date);
    return true;
}

void TFormTenkabutsu::CopyToForm()
{
    const TIKongoubutsu &r = Kongoubutsu->IKongoubutsu;
    ComboBox1->setEditText(r.IKikaku.ZairyoName.str());
    Edit1->setText(r.IKikaku.PrintName.str());
    Edit2->setText(r.IKikaku.Santi.str());
    Edit3->setText(r.IKikaku.Nonyusya.str());
    RadioGroup1->setItemIndex(r.IKikaku.Kubun == 1 ? 1 : 0);
    for (int i = 0; i < 5; ++i) {
        Ad1->setCells(0, i + 1, r.IKikaku.Koumoku[i].str());
        Ad1->setCells(1, i + 1, r.IKikaku.tani[i].str());
        Ad1->setCells(2, i + 1, r.IData.Sikenti[i].str());
        Ad1->setCells(3, i + 1, r.IKikaku.Kikakuti[i].str());
    }
    ComboBox2->setEditText(TKongoubutsu::DateText(r.IData.Hiduke));
    DispYoubi();
}

void TFormTenkabutsu::Load()
{
    if (!CopyFromForm())
        return;
    const TIKongoubutsu &r = Kongoubutsu->IKongoubutsu;
    Kongoubutsu->GetXMLData(r.IKikaku.ZairyoName.str(), r.IData.Hiduke);
    CopyToForm();
    loadedName_ = RegisterName(ComboBox1->currentText());
    markEntriesSaved();
}

void TFormTenkabutsu::OpenClick()
{
    QFileDialog dialog(this, QStringLiteral("ファイルを開く"), GetMixDataFolder(),
                       QStringLiteral("添加物ファイル (*.XTen)"));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    platform::prepareFileDialog(dialog);
    if (platform::Dialogs::execModal(&dialog) != platform::mrOk || dialog.selectedFiles().isEmpty() ||
        !mayReplaceEntries())
        return;
    // The file chosen is read, wherever it lies; saving then stores it in the mix data folder.
    const QString path = dialog.selectedFiles().constFirst();
    ComboBox1->setEditText(QFileInfo(path).completeBaseName());
    if (Kongoubutsu->GetXMLDataFile(path, Kongoubutsu->IKongoubutsu.IData.Hiduke))
        CopyToForm();
}

bool TFormTenkabutsu::Save()
{
    // The name without the blanks typed at its ends (one additive, one file): the file takes the name its データ名
    // holds, so a name longer than the record's field is refused, never cut to another additive's name.
    const QString name = RegisterName(ComboBox1->currentText());
    if (name.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("材料名を選択してください。"));
        return false;
    }
    if (!CheckStoredName(QStringLiteral("材料名"), name, decltype(TIKongoubutsuKikaku::ZairyoName)::capacity))
        return false;
    const QString refusal = CheckMaterialFileName(name);
    if (!refusal.isEmpty()) {
        platform::Dialogs::warning(refusal);
        return false;
    }
    QStringList registered;
    Kongoubutsu->MakeList(registered);
    if (!MayStoreOverOther(name, loadedName_, registered))
        return false;
    if (!CopyFromForm())
        return false;
    if (!Kongoubutsu->PutData(name))
        return false;
    ComboBox1->setEditText(name);
    loadedName_ = name;
    markEntriesSaved();
    return true;
}

void TFormTenkabutsu::SaveAndClose()
{
    if (Save())
        setModalResult(platform::mrOk);
}

void TFormTenkabutsu::DeleteMaterialClick()
{
    if (ComboBox1->currentText().isEmpty())
        return;
    if (platform::Dialogs::question(QStringLiteral("現在のデータを削除しますか？")) != platform::mrYes)
        return;
    if (!CopyFromForm())
        return;
    if (!Kongoubutsu->DeleteData())
        platform::Dialogs::information(kNothingToDelete);
}

void TFormTenkabutsu::DeleteDateClick()
{
    if (ComboBox1->currentText().isEmpty())
        return;
    if (platform::Dialogs::question(QStringLiteral("現在の日付のデータを削除しますか？")) != platform::mrYes)
        return;
    if (!CopyFromForm())
        return;
    switch (Kongoubutsu->DeleteOneData()) {
    case TKongoubutsu::DeleteResult::Removed: break;
    case TKongoubutsu::DeleteResult::NoFile: platform::Dialogs::information(kNothingToDelete); break;
    case TKongoubutsu::DeleteResult::NoSuchDate:
        platform::Dialogs::information(QStringLiteral("この日付のデータはありません。"));
        break;
    case TKongoubutsu::DeleteResult::OnlyEntry:
        platform::Dialogs::information(QStringLiteral("試験日が一つだけのデータは日付では削除できません。"));
        break;
    }
}
