#include "registers/windows/TMaterialWindow.h"

#include <algorithm>

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include "core/NumberText.h"
#include "core/StoredName.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/DateTime.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
#include "registers/MaterialFileName.h"
#include "registers/TTourokuSiryou.h"
#include "registers/records/MaterialRecords.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/WindowSupport.h"
#include "core/windows/EntryFields.h"

using platform::NewControl;

namespace {

const QString kNoName = QStringLiteral("材料名を選択してください。");

// The most bytes of a material's name: the name field of each material record (the database column is longer).
constexpr int kMaterialNameBytes = 32;
static_assert(decltype(TIAsfaltKikaku::AsfaltName)::capacity == kMaterialNameBytes &&
              decltype(TIGanryoKikaku::GanryoName)::capacity == kMaterialNameBytes &&
              decltype(TIIsikokikaku::ISikoName)::capacity == kMaterialNameBytes &&
              decltype(TIKaisituzaiKikaku::kaisituName)::capacity == kMaterialNameBytes &&
              decltype(TISaiseikotuzaiKikaku::SaikotuName)::capacity == kMaterialNameBytes &&
              decltype(TISinkotuzaiKikaku::SinkotuName)::capacity == kMaterialNameBytes &&
              decltype(TITenkaZairyoKikaku::ZairyoName)::capacity == kMaterialNameBytes &&
              decltype(TITenkazaiKikaku::TenkaName)::capacity == kMaterialNameBytes,
              "every material window stores its name in a field of the same size");
const QString kDeleteQuestion = QStringLiteral("データを削除しますか？");

// A control put at (x, y): as large as its caption, or, given a width, that wide and 22 pixels high.
template <class W>
W *placed(W *control, int x, int y, int width = -1)
{
    if (width < 0) {
        control->move(x, y);
        control->adjustSize(); // as wide and high as its caption, so that it covers nothing beside or below it
    } else {
        control->setGeometry(x, y, width, 22);
    }
    return control;
}

QAction *materialWindowMakeAction(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

} // namespace

QString MaterialText(const QString &text, bool trim) { return trim ? platform::Trim(text) : text; }

QString MaterialDateText(double day)
{
    return platform::toQDate(day).toString(QStringLiteral("yyyy/MM/dd"));
}

TMaterialWindow::TMaterialWindow(const QString &objectName, const QString &caption, int clientWidth,
                                 int clientHeight, QWidget *parent)
    : platform::Form(parent), clientWidth_(clientWidth), clientHeight_(clientHeight)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setClientSize(clientWidth, clientHeight);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setGeometry(0, 0, clientWidth, 22);
    FileMenu = MainMenu1->addMenu(QStringLiteral("ファイル"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    NewItem = materialWindowMakeAction(FileMenu, "NewItem", QStringLiteral("新規"));
    DeleteMaterialItem = materialWindowMakeAction(FileMenu, "DeleteMaterialItem", QStringLiteral("材料削除"));
    DeleteDateItem = materialWindowMakeAction(FileMenu, "DeleteDateItem", QStringLiteral("日付データ削除"));
    CloseItem = materialWindowMakeAction(FileMenu, "CloseItem", QStringLiteral("閉じる"));

    const int x0 = 12, x1 = 80, w = std::min(260, clientWidth - x1 - 90);
    Label1 = placed(NewControl<QLabel>(this, "Label1", QStringLiteral("材料名")), x0, 34);
    ComboBox1 = placed(NewControl<TDropDownComboBox>(this, "ComboBox1"), x1, 30, w);
    Label2 = placed(NewControl<QLabel>(this, "Label2", QStringLiteral("印刷名")), x0, 61);
    Edit1 = placed(NewControl<QLineEdit>(this, "Edit1"), x1, 57, w);
    Label3 = placed(NewControl<QLabel>(this, "Label3", QStringLiteral("産　地")), x0, 88);
    Edit2 = placed(NewControl<QLineEdit>(this, "Edit2"), x1, 84, w);
    Label4 = placed(NewControl<QLabel>(this, "Label4", QStringLiteral("納入者")), x0, 115);
    Edit3 = placed(NewControl<QLineEdit>(this, "Edit3"), x1, 111, w);
    Label5 = placed(NewControl<QLabel>(this, "Label5", QStringLiteral("試験日")), x0, 142);
    ComboBox2 = placed(NewControl<TDropDownComboBox>(this, "ComboBox2"), x1, 138, 110);
    Label6 = placed(NewControl<QLabel>(this, "Label6", QString()), x1 + 118, 142);
    Label6->setMinimumWidth(80);
    // The texts beside the name are stored in record fields of the name's size: a print name printed on the sheets,
    // the origin and the supplier shown in lists, each one line.
    SetEntryField(Edit1, EntryKind::PrintName, QStringLiteral("印刷名"), kMaterialNameBytes);
    SetEntryField(Edit2, EntryKind::FreeText, QStringLiteral("産地"), kMaterialNameBytes);
    SetEntryField(Edit3, EntryKind::FreeText, QStringLiteral("納入者"), kMaterialNameBytes);

    BitBtn1 = new QPushButton(QStringLiteral("保存"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(clientWidth - 250, clientHeight - 36, 100, 28);
    Button1 = new QPushButton(QStringLiteral("保存して閉じる"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(clientWidth - 140, clientHeight - 36, 128, 28);

    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this,
            [this] { RunCommand([this] { ComboBox1->setItemsKeepingText(registerNameList()); }); });
    platform::OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this] {
        if (mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            loadChosen();
    });
    platform::OnCommand(ComboBox2, &TDropDownComboBox::dropDown, this,
            [this] { RunCommand([this] { ComboBox2->setItemsKeepingText(registerDateList(nameText())); }); });
    platform::OnCommand(ComboBox2, &TDropDownComboBox::chosen, this, [this] {
        const bool mayLoad = (!dateChoiceNeedsName() || !nameText().isEmpty()) &&
                             mayReplaceEntries(ComboBox2, ComboBox2->textBeforeChoice());
        DispYoubi();
        if (mayLoad)
            loadChosen();
    });
    // Only the user's typing refreshes the weekday, not the program's changes of the box.
    platform::OnCommand(ComboBox2->lineEdit(), &QLineEdit::textEdited, this, [this] { DispYoubi(); });

    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { Save(); });
    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { saveAndClose(); });
    platform::OnCommand(NewItem, &QAction::triggered, this, [this] {
        if (!mayReplaceEntries())
            return;
        NewClick();
        markEntriesSaved();
    });
    platform::OnCommand(DeleteMaterialItem, &QAction::triggered, this, [this] { deleteMaterial(); });
    platform::OnCommand(DeleteDateItem, &QAction::triggered, this, [this] { deleteTest(); });
    platform::OnCommand(CloseItem, &QAction::triggered, this, [this] { setModalResult(platform::mrCancel); });
    // Leaving with unsaved entries offers the save of "保存"; the name and the date pick the test shown.
    setSaveOnClosing([this] { Save(); });
    setRecordKeys({ComboBox1, ComboBox2});
}

QString TMaterialWindow::nameText() const { return ComboBox1->currentText(); }
QString TMaterialWindow::dateText() const { return ComboBox2->currentText(); }

void TMaterialWindow::FormClear()
{
    loadedName_.clear();
    loadedDate_.clear();
    ComboBox1->setEditText(QString());
    ComboBox2->setEditText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Label6->clear();
    for (platform::Grid *g : findChildren<platform::Grid *>())
        g->clearNormalCells();
    SetTitle();
}

void TMaterialWindow::FormShow()
{
    FormClear();
    registerClear();
}

void TMaterialWindow::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    if (!event->spontaneous())
        platform::RunCommand([this] {
            FormShow();
            fitToControls();
        });
}

bool TMaterialWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        platform::RunCommand([this] { fitToControls(); });
    return platform::Form::event(event);
}

void TMaterialWindow::fitToControls()
{
    constexpr int kMargin = 8;
    constexpr int kRowHeight = 36; // the bottom row of buttons, with its margin below
    // The bottom row: the save buttons and whatever the window put on their line.
    QList<QWidget *> bottomRow{BitBtn1, Button1};
    QList<QWidget *> content;
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || w->isHidden() || w == MainMenu1 || bottomRow.contains(w))
            continue;
        if (w->y() >= BitBtn1->y())
            bottomRow << w;
        else
            content << w;
    }

    for (platform::Grid *g : findChildren<platform::Grid *>(Qt::FindDirectChildrenOnly)) {
        if (g->isHidden() || !content.contains(g))
            continue;
        const QRect old = g->geometry();
        g->widenColsToTitles();
        const QSize grown = old.size().expandedTo(g->fullSize());
        if (grown == old.size())
            continue;
        g->resize(grown);
        const int dx = grown.width() - old.width();
        const int dy = grown.height() - old.height();
        for (QWidget *w : content) {
            const QRect r = w->geometry();
            if (w == g)
                continue;
            if (dx > 0 && r.left() >= old.left() + old.width() && r.top() < old.bottom() && r.bottom() > old.top())
                w->move(r.x() + dx, r.y());
            else if (dy > 0 && r.top() >= old.top() + old.height() && r.left() < old.right() && r.right() > old.left())
                w->move(r.x(), r.y() + dy);
        }
    }

    int right = 0, bottom = 0;
    for (QWidget *w : content) {
        right = std::max(right, w->geometry().right() + 1);
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    }
    // The buttons of the window's own on the left of the row, the save buttons on its right.
    int leftButtons = 0;
    for (QWidget *w : bottomRow)
        if (w != BitBtn1 && w != Button1)
            leftButtons = std::max(leftButtons, w->geometry().right() + 1);
    const int saveButtons = clientWidth_ - BitBtn1->x();
    const int width = std::max({clientWidth_, right + kMargin, leftButtons + 2 * kMargin + saveButtons});
    const int rowTop = std::max(BitBtn1->y(), bottom + kMargin);
    const int height = std::max(clientHeight_, rowTop + kRowHeight);
    if (width == clientWidth_ && height == clientHeight_)
        return;
    const int dx = width - clientWidth_;
    const int dy = rowTop - BitBtn1->y();
    for (QWidget *w : bottomRow)
        w->move(w == BitBtn1 || w == Button1 ? w->x() + dx : w->x(), w->y() + dy);
    clientWidth_ = width;
    clientHeight_ = height;
    MainMenu1->resize(width, MainMenu1->height());
    setClientSize(width, height);
}

void TMaterialWindow::DispYoubi()
{
    Label6->setText(LongDayNameOf(dateText()));
}

void TMaterialWindow::loadChosen()
{
    RunCommand([this] {
        registerGetData(nameText(), dateText());
        CopyToForm();
        NoteRefusedEntriesOfRecord(this, QStringLiteral("材料「%1」の%2の試験").arg(nameText(), dateText()));
        loadedName_ = nameForStore();
        loadedDate_ = dateForStore();
        markEntriesSaved();
    });
}

bool TMaterialWindow::deleteTestChosen() { return registerDeleteTest(nameText(), dateText()); }

QString TMaterialWindow::nameForStore() const { return RegisterName(nameText()); }

bool TMaterialWindow::Save()
{
    if (!checkEntries())
        return false;
    // The name as it is compared and stored, without the blanks typed at its ends: "ASP1 " is ASP1.
    const QString name = nameForStore();
    // A name of blanks would be stored as a material without a name (or under blanks) and could never be picked.
    if (name.isEmpty()) {
        platform::Dialogs::information(kNoName);
        return false;
    }
    // The name is the key of the material's rows and the name in its record: one the record or the code page
    // cannot hold would be stored as another material's name.
    if (!CheckStoredName(QStringLiteral("材料名"), name, kMaterialNameBytes))
        return false;
    // The texts stored beside the name follow their kinds whether typed, pasted or loaded: never cut, never with a
    // tab or a line end.
    if (!TakeEntries({{Edit1, EntryKind::PrintName, QStringLiteral("印刷名"), kMaterialNameBytes},
                      {Edit2, EntryKind::FreeText, QStringLiteral("産地"), kMaterialNameBytes},
                      {Edit3, EntryKind::FreeText, QStringLiteral("納入者"), kMaterialNameBytes}}))
        return false;
    const QString date = dateText();
    if (!IsDateStr(date)) {
        platform::Dialogs::error(QStringLiteral("'%1' は正しい日付ではありません。").arg(date));
        return false;
    }
    // A material whose file cannot be written is not stored at all, so the table and the files stay alike.
    if (hasXmlFile()) {
        const QString refusal = CheckMaterialFileName(name);
        if (!refusal.isEmpty()) {
            platform::Dialogs::warning(refusal);
            return false;
        }
    }
    // A test is the material's name and its date: storing over another test than the one loaded asks first.
    bool mayStore = false;
    if (!RunCommand([&] {
            const QString loaded = loadedName_ == name && loadedDate_ == dateForStore() ? name : QString();
            mayStore = MayStoreOverOther(name, loaded, registerDateList(name).contains(dateForStore()));
        }) ||
        !mayStore)
        return false;
    return RunCommand([this, name] {
        CopyFromForm();
        registerPutData(name, dateForStore());
        registerXMLPutData(name);
        afterSave();
        ShowStoredName(ComboBox1, name);
        loadedName_ = name;
        loadedDate_ = dateForStore();
        markEntriesSaved();
    });
}

void TMaterialWindow::saveAndClose()
{
    if (!Save())
        return;
    // The boxes show what was stored, for callers that read them rather than the result record.
    const QString name = nameForStore();
    const QString date = dateForStore();
    ComboBox1->setEditText(name);
    ComboBox2->setEditText(date);
    setResult(name, date);
    setModalResult(platform::mrOk);
}

void TMaterialWindow::deleteMaterial()
{
    if (nameText().isEmpty())
        return;
    if (platform::Dialogs::question(kDeleteQuestion) != platform::mrYes)
        return;
    RunCommand([this] {
        // The register finds the material by its one key: a name typed with blanks at its ends is the same material.
        if (!registerDeleteMaterial(nameText()))
            return platform::Dialogs::information(
                QStringLiteral("材料「%1」は登録されていないため、削除しませんでした。").arg(nameForStore()));
        markEntriesSaved();
    });
}

void TMaterialWindow::deleteTest()
{
    if (nameText().isEmpty())
        return;
    if (platform::Dialogs::question(kDeleteQuestion) != platform::mrYes)
        return;
    RunCommand([this] {
        if (!deleteTestChosen())
            return platform::Dialogs::information(QStringLiteral("材料「%1」の%2の試験は登録されていないため、削除しませんでした。")
                                                      .arg(nameForStore(), dateForStore()));
        markEntriesSaved();
    });
}

void TMaterialWindow::registerSampleName(const std::function<bool(const QString &)> &isNew, const QString &kubun,
                                         const QString &kubunmei)
{
    // The sample-name register makes sure its tables exist before the material's name is looked up in them.
    // The sample name is the material's name as stored.
    TTourokuSiryou &siryou = TourokuSiryou();
    const QString name = nameForStore();
    if (!isNew(name))
        return;
    siryou.Siryoumei = name;
    siryou.Printmei = Edit1->text();
    siryou.Santi = Edit2->text();
    siryou.Nounyusya = Edit3->text();
    siryou.Kubun = kubun;
    siryou.Kubunmei = kubunmei;
    siryou.PutData();
}

void TMaterialWindow::addClipboardMenu(platform::Grid *grid)
{
    platform::AddGridClipboardMenu(grid, {QStringLiteral("PopupMenu1"), QStringLiteral("Copy1"), QStringLiteral("Cut1"),
                                          QStringLiteral("Paste1"), QStringLiteral("Delete1")});
}

void TMaterialWindow::setTextBoxesImeOn()
{
    // Names and places are typed in Japanese: the boxes ask for the input method.
    for (QWidget *w : {static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Edit2),
                       static_cast<QWidget *>(Edit3)})
        w->setAttribute(Qt::WA_InputMethodEnabled, true);
}
