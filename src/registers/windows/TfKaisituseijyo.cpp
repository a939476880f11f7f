/*
 * Edits one named property set in a name box and a grid of fifteen rows. The record
 * KaishitsuSeijo->Seijyo stands between window and table: choosing a name has GetData fill the
 * record and CopyToForm show it, while Save runs CopyFromForm first and PutData after it. Once
 * window and record agree, or after 新規 has emptied the window, markEntriesSaved makes that state
 * the one later changes are measured against. The grid's column titles and property names are
 * ordinary cells, so SetTitle must write them again after the grid has been cleared.
 */
#include "registers/windows/TfKaisituseijyo.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include "core/SystemInfo.h"
#include "platform/Form.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/TKaishitsuSeijo.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/WindowSupport.h"

TfKaisituseijyo::TfKaisituseijyo(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fKaisituseijyo"));
    setWindowTitle(QStringLiteral("改質混入性状"));
    KaishitsuSeijo = new TKaishitsuSeijo(this);

    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *file = menu->addMenu(QStringLiteral("ファイル"));
    N1 = file->addAction(QStringLiteral("新規"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = file->addAction(QStringLiteral("削除"));
    N2->setObjectName(QStringLiteral("N2"));
    N3 = file->addAction(QStringLiteral("閉じる"));
    N3->setObjectName(QStringLiteral("N3"));

    auto *label1 = new QLabel(QStringLiteral("データ名"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new TDropDownComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(300);
    // Data names are typed in Japanese.
    ComboBox1->setAttribute(Qt::WA_InputMethodEnabled, true);

    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(3);
    Ad1->setRowCount(16);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setColWidths(0, 230);
    Ad1->setColWidths(1, 100);
    Ad1->setColWidths(2, 100);
    Ad1->setClipboardKeys(true);
    // The height reckons 24 pixels for each of the 16 rows and 4 more, which is 388; the columns
    // take 230 + 100 + 100 = 430 of the 440 in width. A further row or a wider column needs this
    // line changed as well.
    Ad1->setMinimumSize(440, 16 * 24 + 4);
    UseEntryGridModes(Ad1);
    // The measured properties are numbers, but for the ductility ("100+" is a result) and the two temperatures,
    // which are ranges as the asphalt's are; the 規格 column holds ranges and texts such as "報告". The ductility
    // and the 規格 are texts of their record fields, never cut.
    UseValueCells(
        Ad1, [](int col, int row) { return col == 1 && row != 3 && row != 10 && row != 11; },
        [](int col, int row) { return col == 1 && (row == 10 || row == 11); }, {},
        [](int, int row) { return AsphaltPropertyRule(row); },
        [](int col, int) {
            // The figure for a column comes from the type of the record field CopyFromForm writes
            // it to, so it follows when that field's size changes. Column 0 has titles and gets 0.
            return col == 1   ? platform::TextBytes<decltype(TISeijyo::Sikenti)>
                   : col == 2 ? platform::TextBytes<decltype(TISeijyo::Kikakuti)>
                              : 0;
        });

    BitBtn1 = new QPushButton(QStringLiteral("保存"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("保存して閉じる"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    auto *layout = new QGridLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(label1, 0, 0);
    layout->addWidget(ComboBox1, 0, 1, 1, 2);
    layout->addWidget(Ad1, 1, 0, 1, 3);
    layout->addWidget(BitBtn1, 2, 1, Qt::AlignRight);
    layout->addWidget(BitBtn2, 2, 2, Qt::AlignRight);

    // The names are read afresh at each opening, so sets stored or deleted since the last one are
    // taken into account. The text is kept first, because ChooseName puts it back when the chosen
    // set turns out to be gone.
    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] {
        textBeforeDrop_ = ComboBox1->currentText();
        QStringList names;
        KaishitsuSeijo->MakeList(names);
        ComboBox1->setItemsKeepingText(names);
    });
    platform::OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this](const QString &name) {
        if (mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            ChooseName(name);
    });
    platform::OnCommand(Ad1, &platform::Grid::gridExit, this, [this] { SetImeOff(this); });
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { Save(); });
    platform::OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { SaveAndClose(); });
    platform::OnCommand(N1, &QAction::triggered, this, [this] {
        // A refusal leaves the name box and the grid as they are.
        if (!mayReplaceEntries())
            return;
        FormClear();
        // Without this the emptied window would be compared with the set shown before and count as
        // changed.
        markEntriesSaved();
    });
    // Leaving with unsaved entries offers the save of "保存".
    setSaveOnClosing([this] { Save(); });
    setRecordKeys({ComboBox1});
    platform::OnCommand(N2, &QAction::triggered, this, [this] { DeleteClick(); });
    platform::OnCommand(N3, &QAction::triggered, this, [this] { setModalResult(platform::mrCancel); });

    SetTitle();
    centreOnScreen();
}

TfKaisituseijyo::~TfKaisituseijyo() = default;

void TfKaisituseijyo::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. Clearing then would wipe out what the user has typed.
    if (!event->spontaneous())
        RunCommand([this] { FormClear(); });
}

void TfKaisituseijyo::changeEvent(QEvent *event)
{
    platform::Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && platform::ActivatedOutsideLongWork(*this, *event))
        RunCommand([this] { SetTitle(); });
}

void TfKaisituseijyo::SetTitle()
{
    Ad1->setCells(1, 0, QStringLiteral("性状値"));
    Ad1->setCells(2, 0, QStringLiteral("規格値"));
    for (int i = 0; i < 15; ++i)
        Ad1->setCells(0, i + 1, QString::fromUtf8(kSeijyoTitles[i]));
}

void TfKaisituseijyo::FormClear()
{
    ComboBox1->setEditText(QString());
    // clearAll takes the titles away too, which is why SetTitle follows.
    Ad1->clearAll();
    SetTitle();
}

void TfKaisituseijyo::CopyToForm()
{
    const TISeijyo &s = KaishitsuSeijo->Seijyo;
    ComboBox1->setEditText(s.kikakuName.str());
    // Row 0 has the column titles, so index i of the record stands in row i + 1: Sikenti[2] is
    // shown in row 3, one of the rows the constructor leaves out of the number cells. CopyFromForm
    // uses the same shift, and the two must change together.
    for (int i = 0; i < 15; ++i) {
        Ad1->setCells(1, i + 1, s.Sikenti[i].str());
        Ad1->setCells(2, i + 1, s.Kikakuti[i].str());
    }
}

void TfKaisituseijyo::CopyFromForm()
{
    TISeijyo &s = KaishitsuSeijo->Seijyo;
    s.kikakuName = RegisterName(ComboBox1->currentText());
    for (int i = 0; i < 15; ++i) {
        s.Sikenti[i] = platform::Trim(Ad1->cells(1, i + 1));
        s.Kikakuti[i] = platform::Trim(Ad1->cells(2, i + 1));
    }
}

// Loads the set through the record. The window is touched after GetData has succeeded, so a failed
// load leaves the grid alone and just the name box has to be put back.
void TfKaisituseijyo::ChooseName(const QString &name)
{
    if (KaishitsuSeijo->GetData(name)) {
        CopyToForm();
        markEntriesSaved();
        NoteRefusedEntriesOfRecord(this, QStringLiteral("改質混入性状「%1」").arg(KaishitsuSeijo->Seijyo.kikakuName.str()));
        return;
    }
    // A set deleted meanwhile (from another window): the window goes on showing what it showed.
    ComboBox1->setEditText(textBeforeDrop_);
}

bool TfKaisituseijyo::Save()
{
    // The entries are checked before the record is touched, so a refused entry leaves both the
    // record and the table unchanged.
    if (!checkEntries())
        return false;
    // An empty name is refused by the store, which says so.
    const QString name = ComboBox1->currentText();
    // PutData is given just the name; the values reach it through Seijyo, so the copy has to come
    // first.
    CopyFromForm();
    if (!KaishitsuSeijo->PutData(name))
        return false;
    // Shows the name from the record, which CopyFromForm passed through RegisterName, in place of
    // the text as typed. This precedes markEntriesSaved so that the tidied name does not count as
    // a new change.
    ComboBox1->setEditText(KaishitsuSeijo->Seijyo.kikakuName.str());
    markEntriesSaved();
    return true;
}

QString TfKaisituseijyo::entriesTitle() const { return RegisterName(ComboBox1->currentText()); }

void TfKaisituseijyo::SaveAndClose()
{
    if (Save())
        setModalResult(platform::mrOk);
}

void TfKaisituseijyo::DeleteClick()
{
    const QString name = ComboBox1->currentText();
    if (name.isEmpty())
        return;
    // DelData runs after a yes and not otherwise, and the message appears if it returns false. The
    // name box and the grid keep their contents in each case.
    if (platform::Dialogs::question(QStringLiteral("データを削除しますか？")) == platform::mrYes &&
        !KaishitsuSeijo->DelData(name))
        platform::Dialogs::information(QStringLiteral("「%1」は登録されていないため、削除しませんでした。")
                                           .arg(TKaishitsuSeijo::StoredName(name)));
}
